// Exports of the flat layer that do more than forward: float limits, the ImWchar vector
// for hosts, and the platform window position/size callbacks for hosts whose functions
// cannot return a record the way the library calls them.
#include "imgui.h"
#include "cimgui.h"

#include <float.h>
#include <string.h>

namespace {

typedef void (*PlatformVec2Callback)(ImGuiViewport* vp, ImVec2* out);

// Kept in ImGuiIO::BackendLanguageUserData of each context; never released.
struct PlatformCallbackStore {
    PlatformVec2Callback GetWindowPos;
    PlatformVec2Callback GetWindowSize;
};

PlatformCallbackStore* GetPlatformCallbackStore() {
    ImGuiIO& io = ImGui::GetIO();
    if (io.BackendLanguageUserData == NULL) {
        void* mem = ImGui::MemAlloc(sizeof(PlatformCallbackStore));
        if (mem != NULL) memset(mem, 0, sizeof(PlatformCallbackStore));
        io.BackendLanguageUserData = mem;
    }
    return static_cast<PlatformCallbackStore*>(io.BackendLanguageUserData);
}

// Compiled with the library's own convention for a record result.
ImVec2 GetWindowPosHook(ImGuiViewport* vp) {
    ImVec2 result(0.0f, 0.0f);
    PlatformCallbackStore* store = GetPlatformCallbackStore();
    if (store != NULL && store->GetWindowPos != NULL) store->GetWindowPos(vp, &result);
    return result;
}

ImVec2 GetWindowSizeHook(ImGuiViewport* vp) {
    ImVec2 result(0.0f, 0.0f);
    PlatformCallbackStore* store = GetPlatformCallbackStore();
    if (store != NULL && store->GetWindowSize != NULL) store->GetWindowSize(vp, &result);
    return result;
}

} // namespace

CIMGUI_API float igGET_FLT_MAX() { return FLT_MAX; }

CIMGUI_API float igGET_FLT_MIN() { return FLT_MIN; }

CIMGUI_API ImVector_ImWchar* ImVector_ImWchar_create() {
    void* mem = ImGui::MemAlloc(sizeof(ImVector_ImWchar));
    if (mem == NULL) return NULL;
    return IM_PLACEMENT_NEW(mem) ImVector_ImWchar();
}

CIMGUI_API void ImVector_ImWchar_destroy(ImVector_ImWchar* self) {
    if (self == NULL) return;
    self->~ImVector_ImWchar();
    ImGui::MemFree(self);
}

// Makes the caller's memory an empty vector; whatever it held before is not freed.
CIMGUI_API void ImVector_ImWchar_Init(ImVector_ImWchar* p) { IM_PLACEMENT_NEW(p) ImVector_ImWchar(); }

// Releases the buffer only; the fields are left as they are.
CIMGUI_API void ImVector_ImWchar_UnInit(ImVector_ImWchar* p) { p->~ImVector_ImWchar(); }

// Without a store (allocation failed) nothing can be kept, so no hook is installed.
CIMGUI_API void ImGuiPlatformIO_Set_Platform_GetWindowPos(ImGuiPlatformIO* platform_io, void (*user_callback)(ImGuiViewport* vp, ImVec2* out_pos)) {
    PlatformCallbackStore* store = GetPlatformCallbackStore();
    if (store == NULL) return;
    store->GetWindowPos = user_callback;
    platform_io->Platform_GetWindowPos = GetWindowPosHook;
}

CIMGUI_API void ImGuiPlatformIO_Set_Platform_GetWindowSize(ImGuiPlatformIO* platform_io, void (*user_callback)(ImGuiViewport* vp, ImVec2* out_size)) {
    PlatformCallbackStore* store = GetPlatformCallbackStore();
    if (store == NULL) return;
    store->GetWindowSize = user_callback;
    platform_io->Platform_GetWindowSize = GetWindowSizeHook;
}
