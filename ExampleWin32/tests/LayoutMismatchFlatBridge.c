/* A stand-in FlatBridge.dll for the hosts' start-up check: it exports what the minimal
   and the full demos (DemoD3DVantle too) import, and its layout check expects an ImGuiIO
   of another size, as a library built with another configuration would. Nothing else of
   it may be reached. */
#include <stddef.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>

/* Puts a function into the DLL's export table. A program that imports a missing name at load time
   would not start, so it would never get as far as the layout check. */
#define EXPORT __declspec(dllexport)

EXPORT const char* igGetVersion(void) { return "1.92.3"; }

EXPORT bool igDebugCheckVersionAndDataLayout(const char* version, size_t sz_io, size_t sz_style,
                                             size_t sz_vec2, size_t sz_vec4, size_t sz_vert, size_t sz_idx)
{
    (void)version;
    /* One differing size is enough for false. A host that passes 3064 for sz_io fails here even
       when its other five sizes match, while one that passes 3056 with those five gets true. */
    return sz_io == 3056 && sz_style == 1284 && sz_vec2 == 8 && sz_vec4 == 16 && sz_vert == 20 && sz_idx == 2;
}

static void Unreachable(const char* name)
{
    fprintf(stderr, "stand-in FlatBridge.dll: %s called after a failed layout check\n", name);
    /* Ends the whole process, so control does not come back to the caller. The return statements
       after the calls below only give the non-void functions a value for the compiler. */
    exit(99);
}

EXPORT void* igGetIO_Nil(void) { Unreachable("igGetIO_Nil"); return NULL; }
EXPORT bool igBegin(const char* name, bool* open, int flags) { (void)name; (void)open; (void)flags; Unreachable("igBegin"); return false; }
EXPORT void igText(const char* fmt, ...) { (void)fmt; Unreachable("igText"); }
/* ImGui's button size is an ImVec2 passed by value. The x64 Windows calling convention passes an
   8-byte struct like a 64-bit integer, so this signature fits without a declaration of the struct. */
EXPORT bool igButton(const char* label, unsigned long long size) { (void)label; (void)size; Unreachable("igButton"); return false; }
EXPORT void igEnd(void) { Unreachable("igEnd"); }
/* The runner data stays an untyped pointer because nothing reads through it, which spares this
   library a copy of the struct. */
EXPORT void HostLoopD3D11(void* data) { (void)data; Unreachable("HostLoopD3D11"); }
EXPORT void HostLoopD3D12(void* data) { (void)data; Unreachable("HostLoopD3D12"); }
EXPORT void HostLoopGL3(void* data) { (void)data; Unreachable("HostLoopGL3"); }

/* The full demos' further imports; none may be reached either. */
#define UNREACHABLE(name) EXPORT void name(void) { Unreachable(#name); }
/* The macro uses its argument both as the exported symbol and, through #name, as the text of the
   message, so the two cannot drift apart. The functions declare no parameters because they end the
   process without looking at what was passed. */
UNREACHABLE(igStyleColorsDark)
UNREACHABLE(ImFontAtlas_AddFontDefault)
UNREACHABLE(ImFontAtlas_AddFontFromFileTTF)
UNREACHABLE(igShowDemoWindow)
UNREACHABLE(ImPlot_ShowDemoWindow)
UNREACHABLE(igSetNextWindowPos)
UNREACHABLE(igSetNextWindowSize)
UNREACHABLE(igCheckbox)
UNREACHABLE(igSliderFloat)
UNREACHABLE(igColorEdit3)
UNREACHABLE(igSameLine)
UNREACHABLE(igGetContentRegionAvail)
UNREACHABLE(igImageWithBg)

/* DemoD3DVantle's further imports: those of the host-side backends and runner. */
UNREACHABLE(ImDrawCmd_GetTexID)
UNREACHABLE(ImGuiIO_AddFocusEvent)
UNREACHABLE(ImGuiIO_AddInputCharacter)
UNREACHABLE(ImGuiIO_AddInputCharacterUTF16)
UNREACHABLE(ImGuiIO_AddKeyEvent)
UNREACHABLE(ImGuiIO_AddMouseButtonEvent)
UNREACHABLE(ImGuiIO_AddMousePosEvent)
UNREACHABLE(ImGuiIO_AddMouseSourceEvent)
UNREACHABLE(ImGuiIO_AddMouseViewportEvent)
UNREACHABLE(ImGuiIO_AddMouseWheelEvent)
UNREACHABLE(ImGuiIO_SetKeyEventNativeData)
UNREACHABLE(ImGuiPlatformIO_Set_Platform_GetWindowPos)
UNREACHABLE(ImGuiPlatformIO_Set_Platform_GetWindowSize)
UNREACHABLE(ImGuiStyle_ScaleAllSizes)
UNREACHABLE(ImPlot_CreateContext)
UNREACHABLE(ImPlot_DestroyContext)
UNREACHABLE(ImTextureData_GetPixelsAt)
UNREACHABLE(ImTextureData_GetTexID)
UNREACHABLE(ImTextureData_SetStatus)
UNREACHABLE(ImTextureData_SetTexID)
UNREACHABLE(igCreateContext)
UNREACHABLE(igDestroyContext)
UNREACHABLE(igDestroyPlatformWindows)
UNREACHABLE(igFindViewportByID)
UNREACHABLE(igGetCurrentContext)
UNREACHABLE(igGetDrawData)
UNREACHABLE(igGetIO_ContextPtr)
UNREACHABLE(igGetMainViewport)
UNREACHABLE(igGetMouseCursor)
UNREACHABLE(igGetPlatformIO_ContextPtr)
UNREACHABLE(igGetPlatformIO_Nil)
UNREACHABLE(igGetStyle)
UNREACHABLE(igIsKeyDown_Nil)
UNREACHABLE(igMemAlloc)
UNREACHABLE(igMemFree)
UNREACHABLE(igNewFrame)
UNREACHABLE(igRender)
UNREACHABLE(igRenderPlatformWindowsDefault)
UNREACHABLE(igUpdatePlatformWindows)
