// Cost of a call through a FlatBridge export against the same call into a statically
// linked copy of the library, for a plain forward, a result-pointer form and a variadic
// export. Each side drives its own context. Prints nanoseconds per call and the ratio.
#define NOMINMAX
#include <windows.h>

#include <stdio.h>

#include <algorithm>

#include "imgui.h"
#include "cimgui.h"

static double Seconds() {
    static LARGE_INTEGER freq = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(freq.QuadPart);
}

template <typename F> static double Measure(int n, F f) {
    double best = 1e9;
    for (int round = 0; round < 5; round++) {
        double t0 = Seconds();
        for (int i = 0; i < n; i++) f(i);
        best = std::min(best, (Seconds() - t0) / n);
    }
    return best * 1e9;
}

static void Report(const char* what, double exported, double direct) {
    printf("%-28s export %8.2f ns   direct %8.2f ns   ratio %.3f\n", what, exported, direct, exported / direct);
}

#define LOAD(name) auto p_##name = reinterpret_cast<decltype(&::name)>(reinterpret_cast<void*>(GetProcAddress(dll, #name)))

int main() {
    HMODULE dll = LoadLibraryA("FlatBridge.dll");
    if (!dll) return 2;
    LOAD(igCreateContext);
    LOAD(igGetIO_Nil);
    LOAD(igNewFrame);
    LOAD(igEndFrame);
    LOAD(igBegin);
    LOAD(igEnd);
    LOAD(igGetFontSize);
    LOAD(igGetMousePos);
    LOAD(igText);
    LOAD(igGetCursorPosX);
    LOAD(igSetCursorPosY);

    auto setup = [](ImGuiIO* io) {
        io->IniFilename = nullptr;
        io->DisplaySize = ImVec2(800, 600);
        io->DeltaTime = 1.0f / 60.0f;
        io->BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    };
    p_igCreateContext(nullptr);
    setup(p_igGetIO_Nil());
    ImGui::CreateContext();
    setup(&ImGui::GetIO());

    volatile float sink = 0;
    const int n = 20000000;
    Report("plain forward (GetFontSize)", Measure(n, [&](int) { sink = p_igGetFontSize(); }),
           Measure(n, [&](int) { sink = ImGui::GetFontSize(); }));
    Report("result pointer (GetMousePos)", Measure(n, [&](int) { ImVec2 v; p_igGetMousePos(&v); sink = v.x; }),
           Measure(n, [&](int) { ImVec2 v = ImGui::GetMousePos(); sink = v.x; }));

    // Text inside one window; the cursor is reset so that the window does not grow.
    p_igNewFrame();
    p_igBegin("bench", nullptr, 0);
    ImGui::NewFrame();
    ImGui::Begin("bench", nullptr, 0);
    const int m = 200000;
    double exported = Measure(m, [&](int i) { p_igSetCursorPosY(0); p_igText("value %d", i); });
    double direct = Measure(m, [&](int i) { ImGui::SetCursorPosY(0); ImGui::Text("value %d", i); });
    Report("variadic (Text)", exported, direct);
    p_igEnd();
    p_igEndFrame();
    ImGui::End();
    ImGui::EndFrame();
    return 0;
}
