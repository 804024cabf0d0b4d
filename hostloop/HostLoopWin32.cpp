// What the three step runners share (see HostLoopWin32.h).
#include "HostLoopWin32.h"
#include "imgui.h"
#include "imgui_impl_win32.h"
#include "implot.h"
#include <xmmintrin.h>

// The generic names: FlatBridge is built for ANSI Win32 (PeekMessageA, DispatchMessageA);
// the native test programs define UNICODE and so keep text input outside the ANSI code page.
void HostLoop_Dispatch(HostLoopData* data, const HostLoopSteps& steps)
{
    // Graphics drivers compute with the C default of masked floating-point exceptions.
    // Hosts whose runtime unmasks them (Pascal, Delphi) would see a driver's invalid
    // operation as a fault, so every step runs masked and the host's MXCSR comes back.
    const unsigned int host_csr = _mm_getcsr();
    _mm_setcsr(host_csr | _MM_MASK_MASK);

    // Step is read once; each step stores the next value before it does its work.
    switch (data->Step)
    {
    case HostLoopStep_Init:       steps.Init(data); break;
    case HostLoopStep_BeginFrame: steps.BeginFrame(data); break;
    case HostLoopStep_EndFrame:   steps.EndFrame(data); break;
    case HostLoopStep_Shutdown:   steps.Shutdown(data); break;
    default: break; // Finished, or a value no step knows
    }

    _mm_setcsr(host_csr);
}

// DPI awareness, the primary monitor's scale, window class and window. Returns the scale.
float HostLoop_CreateWindow(HostLoopWindow* window, HostLoopData* data, WNDPROC wnd_proc)
{
    if (!data->NoDpiAwareness)
        ImGui_ImplWin32_EnableDpiAwareness();
    float scale = ImGui_ImplWin32_GetDpiScaleForMonitor(::MonitorFromPoint(POINT{ 0, 0 }, MONITOR_DEFAULTTOPRIMARY));

    // The instance is the host program's module, not this library's.
    window->Class = { sizeof(WNDCLASSEXW), CS_CLASSDC, wnd_proc, 0L, 0L, ::GetModuleHandleW(nullptr), nullptr, nullptr, nullptr, nullptr, data->ClassName, nullptr };
    ::RegisterClassExW(&window->Class);
    window->Hwnd = ::CreateWindowExW(0, data->ClassName, data->WindowTitle, data->WindowStyle, 100, 100,
        (int)((float)data->Width * scale), (int)((float)data->Height * scale), (HWND)data->Hwnd, nullptr, window->Class.hInstance, nullptr);
    data->Hwnd = window->Hwnd;
    return scale;
}

void HostLoop_DestroyWindow(HostLoopWindow* window)
{
    ::DestroyWindow(window->Hwnd);
    ::UnregisterClassW(window->Class.lpszClassName, window->Class.hInstance);
}

// Version check, contexts, configuration flags and style, as Dear ImGui's examples set them up.
void HostLoop_CreateContexts(HostLoopData* data, float scale)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    if (!data->NoPlotContext)
        ImPlot::CreateContext();

    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
    io.ConfigFlags |= ImGuiConfigFlags_DockingEnable;
    io.ConfigFlags |= ImGuiConfigFlags_ViewportsEnable;

    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(scale);
    style.FontScaleDpi = scale;
    io.ConfigDpiScaleFonts = true;
    io.ConfigDpiScaleViewports = true;

    // Platform windows look like the main one; this stays when the host clears the flag.
    if (io.ConfigFlags & ImGuiConfigFlags_ViewportsEnable)
    {
        style.WindowRounding = 0.0f;
        style.Colors[ImGuiCol_WindowBg].w = 1.0f;
    }
}

// The plotting context goes after the GUI context.
void HostLoop_DestroyContexts(const HostLoopData* data)
{
    ImGui::DestroyContext();
    if (!data->NoPlotContext)
        ImPlot::DestroyContext();
}

// Empties the queue of every window of this thread; WM_QUIT asks for the Shutdown step.
void HostLoop_PumpMessages(HostLoopData* data)
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0U, 0U, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        if (msg.message == WM_QUIT)
            data->Step = HostLoopStep_Shutdown;
    }
}

// Minimised or occluded: no frame this time, unless the pump asked for Shutdown.
void HostLoop_SkipFrame(HostLoopData* data)
{
    ::Sleep(10);
    if (data->Step != HostLoopStep_Shutdown)
        data->Step = HostLoopStep_BeginFrame;
}

// The part of every runner's window procedure after its own WM_SIZE handling.
LRESULT HostLoop_DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_SYSCOMMAND:
        if ((wParam & 0xfff0) == SC_KEYMENU) // Alt alone must not open the window menu
            return 0;
        break;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(hWnd, msg, wParam, lParam);
}
