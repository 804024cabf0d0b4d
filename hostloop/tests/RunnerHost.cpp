// Host test program for the step runners of FlatBridge.dll: loads the library by name at
// run time, fills HostLoopData like the minimal demos and drives the loop with a quit
// window built through the flat C API. Options shape the run for the tests and benchmark:
//   --runner d3d11|d3d12|gl3   which runner (default d3d11)
//   --no-plot-context --no-dpi-awareness --no-vsync --keep-viewports
//   --clear r,g,b,a            clear colour (default 0.45,0.55,0.60,1)
//   --frames N                 quit after N built frames; --seconds S: after S seconds
//   --print-size               print the window and client size after Init, and how often
//                              FlatBridge.dll asked for DPI awareness
//   --expect-sync-interval N   every Present asks for sync interval N (Direct3D), or the swap
//                              interval of the window is N in every frame (OpenGL)
//   --print-layout             print the screen positions of the quit window and its button
//   --check-inert              Step 4, 7 and -1 on entry change nothing, before and after the run
//   --minimise-cycle           after the first frame: minimised, calls open no frame and sleep;
//                              restored, frames are built again
//   --demo-ui                  build what Dear ImGui's examples build (demo window, "Hello, world!")
//                              instead of the quit window, for the benchmark
//   --fps                      print frames per second of the loop and the machine's core count
//   --expect-windows M.N       the system must report Windows version M.N
//   --resize-cycle             (d3d11, gl3) after the first frames: sizes from WM_SIZE reach the
//                              render target at the next frame, once, never while a side is 0 (Direct3D 11),
//                              and never from a minimising WM_SIZE
//   --minimised-quit close|request|host  after the first frame, minimised, while calls are skipped:
//                              the runner window is closed, the host stores Shutdown between calls,
//                              or a host window procedure stores it during the pump; the run still ends
// While a Direct3D runner's window is minimised, its Present reports occlusion as on Windows
// (Wine's DXGI never does).
// Every run also checks that the Win32 backend inside FlatBridge.dll takes the DPI path of
// the Windows version the system reports (Windows 10: thread awareness and per-monitor DPI;
// before Windows 8.1: the process-wide switch and the screen's DPI), seen through spies in
// the library's import table.
// Exit code 0 only when the loop ended with Step 4 and every requested check held.
#include <windows.h>
#include <d3d11.h>
#include <d3d12.h>
#include <dxgi1_4.h>
#include <GL/gl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "HostLoopData.h"
#include "TestSupport.h"

struct ImVec2 { float x, y; };
struct ImGuiIO_Head { int ConfigFlags; };
typedef void (*HostLoopFn)(HostLoopData*);

static struct FlatApi
{
    HostLoopFn Runner;
    bool (*igDebugCheckVersionAndDataLayout)(const char*, size_t, size_t, size_t, size_t, size_t, size_t);
    const char* (*igGetVersion)();
    ImGuiIO_Head* (*igGetIO_Nil)();
    bool (*igBegin)(const char*, bool*, int);
    void (*igText)(const char*, ...);
    bool (*igButton)(const char*, ImVec2);
    void (*igEnd)();
    void (*igGetItemRectMin)(ImVec2*);
    void (*igGetItemRectMax)(ImVec2*);
    void (*igGetWindowPos)(ImVec2*);
    void (*igShowDemoWindow)(bool*);
    bool (*igCheckbox)(const char*, bool*);
    bool (*igSliderFloat)(const char*, float*, float, float, const char*, int);
    bool (*igColorEdit3)(const char*, float*, int);
    void (*igSameLine)(float, float);
} Api;

static struct Options
{
    const char* Runner = "d3d11";
    bool NoPlotContext = false, NoDpiAwareness = false, NoVSync = false, KeepViewports = false;
    float Clear[4] = { 0.45f, 0.55f, 0.60f, 1.00f };
    int Frames = -1;
    int ExpectSyncInterval = -1;
    double Seconds = -1.0;
    bool PrintSize = false, PrintLayout = false, CheckInert = false, MinimiseCycle = false, DemoUi = false, Fps = false;
    const char* ExpectWindows = nullptr;
    bool ResizeCycle = false;
    const char* MinimisedQuit = nullptr;
} Opt;

static HostLoopData BackendState;
static int Failures = 0;

#define CHECK(cond, ...) do { if (!(cond)) { printf("FAIL: " __VA_ARGS__); printf("\n"); Failures++; } } while (0)

// The DPI calls of the library's Win32 backend, each kind noted once, in call order.
static struct DpiSpies
{
    char Calls[256];
    int (WINAPI* GetDeviceCaps)(HDC, int);
} Dpi;

static void NoteDpiCall(const char* call)
{
    if (strstr(Dpi.Calls, call))
        return;
    if (Dpi.Calls[0])
        strncat(Dpi.Calls, " ", sizeof(Dpi.Calls) - strlen(Dpi.Calls) - 1);
    strncat(Dpi.Calls, call, sizeof(Dpi.Calls) - strlen(Dpi.Calls) - 1);
}

static int WINAPI SpyGetDeviceCaps(HDC dc, int index)
{
    if (index == LOGPIXELSX)
        NoteDpiCall("GetDeviceCaps(LOGPIXELSX)");
    return Dpi.GetDeviceCaps(dc, index);
}

// What Init must have called: awareness (unless NoDpiAwareness), then the primary monitor's scale.
static void CheckDpiCalls()
{
    OSVERSIONINFOEXW version = { sizeof(version) };
    ((LONG (WINAPI*)(OSVERSIONINFOEXW*))(void*)GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion"))(&version);
    const bool windows10 = version.dwMajorVersion >= 10, windows81 = windows10 || (version.dwMajorVersion == 6 && version.dwMinorVersion >= 3);
    const char* awareness = windows10 ? "SetThreadDpiAwarenessContext " : windows81 ? "SetProcessDpiAwareness " : "SetProcessDPIAware ";
    char expected[256];
    snprintf(expected, sizeof(expected), "%s%s", Opt.NoDpiAwareness ? "" : awareness, windows81 ? "GetDpiForMonitor" : "GetDeviceCaps(LOGPIXELSX)");
    printf("dpi calls on Windows %lu.%lu: %s\n", version.dwMajorVersion, version.dwMinorVersion, Dpi.Calls);
    char reported[32];
    snprintf(reported, sizeof(reported), "%lu.%lu", version.dwMajorVersion, version.dwMinorVersion);
    CHECK(!Opt.ExpectWindows || strcmp(reported, Opt.ExpectWindows) == 0, "the system reports Windows %s, not %s", reported, Opt.ExpectWindows);
    CHECK(strcmp(Dpi.Calls, expected) == 0, "Init's DPI calls \"%s\", expected \"%s\"", Dpi.Calls, expected);
}

static void* Need(HMODULE dll, const char* name)
{
    void* p = (void*)GetProcAddress(dll, name);
    if (!p)
    {
        printf("FlatBridge.dll has no export %s\n", name);
        exit(2);
    }
    return p;
}

// Calls of FlatBridge.dll that switch DPI awareness: the Vista call it imports and the later
// ones it looks up by name. (Wine makes every process DPI aware from the start, so the
// awareness read back after Init tells nothing.)
static int DpiAwarenessCalls = 0;
static FARPROC (WINAPI* RealGetProcAddress)(HMODULE, LPCSTR) = GetProcAddress;
static void* RealSetThreadDpiAwarenessContext;
static void* RealSetProcessDpiAwareness;
static BOOL WINAPI CountedSetProcessDPIAware() { DpiAwarenessCalls++; NoteDpiCall("SetProcessDPIAware"); return SetProcessDPIAware(); }
static void* WINAPI CountedSetThreadDpiAwarenessContext(void* context)
{
    DpiAwarenessCalls++;
    return ((void* (WINAPI*)(void*))RealSetThreadDpiAwarenessContext)(context);
}
static HRESULT WINAPI CountedSetProcessDpiAwareness(int awareness)
{
    DpiAwarenessCalls++;
    return ((HRESULT (WINAPI*)(int))RealSetProcessDpiAwareness)(awareness);
}
static FARPROC WINAPI LookUp(HMODULE module, LPCSTR name)
{
    FARPROC p = RealGetProcAddress(module, name);
    if (!IS_INTRESOURCE(name) && (!strcmp(name, "SetThreadDpiAwarenessContext") || !strcmp(name, "SetProcessDpiAwareness") || !strcmp(name, "GetDpiForMonitor")))
        NoteDpiCall(name);
    if (p && !IS_INTRESOURCE(name) && !strcmp(name, "SetThreadDpiAwarenessContext"))
        return RealSetThreadDpiAwarenessContext = (void*)p, (FARPROC)CountedSetThreadDpiAwarenessContext;
    if (p && !IS_INTRESOURCE(name) && !strcmp(name, "SetProcessDpiAwareness"))
        return RealSetProcessDpiAwareness = (void*)p, (FARPROC)CountedSetProcessDpiAwareness;
    return p;
}

static void LoadFlatBridge()
{
    HMODULE dll = LoadLibraryW(L"FlatBridge.dll");
    if (!dll)
    {
        printf("cannot load FlatBridge.dll (error %lu)\n", GetLastError());
        exit(2);
    }
    const char* runner = strcmp(Opt.Runner, "d3d12") == 0 ? "HostLoopD3D12" : strcmp(Opt.Runner, "gl3") == 0 ? "HostLoopGL3" : "HostLoopD3D11";
#define LOAD(name) *(void**)&Api.name = Need(dll, #name)
    *(void**)&Api.Runner = Need(dll, runner);
    LOAD(igDebugCheckVersionAndDataLayout); LOAD(igGetVersion); LOAD(igGetIO_Nil);
    LOAD(igBegin); LOAD(igText); LOAD(igButton); LOAD(igEnd);
    if (Opt.PrintLayout) { LOAD(igGetItemRectMin); LOAD(igGetItemRectMax); LOAD(igGetWindowPos); }
    if (Opt.DemoUi) { LOAD(igShowDemoWindow); LOAD(igCheckbox); LOAD(igSliderFloat); LOAD(igColorEdit3); LOAD(igSameLine); }
#undef LOAD
    *(void**)&Dpi.GetDeviceCaps = (void*)GetProcAddress(GetModuleHandleW(L"gdi32.dll"), "GetDeviceCaps");
    if (TestSupport_HookImport(dll, "SetProcessDPIAware", (void*)CountedSetProcessDPIAware) == 0 ||
        TestSupport_HookImport(dll, "GetProcAddress", (void*)LookUp) == 0 ||
        TestSupport_HookImport(dll, "GetDeviceCaps", (void*)SpyGetDeviceCaps) == 0)
    {
        printf("FlatBridge.dll does not import SetProcessDPIAware, GetProcAddress and GetDeviceCaps\n");
        exit(2);
    }
}

static void ParseOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; i++)
    {
        const char* a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : "";
        if (!strcmp(a, "--runner")) { Opt.Runner = next; i++; }
        else if (!strcmp(a, "--no-plot-context")) Opt.NoPlotContext = true;
        else if (!strcmp(a, "--no-dpi-awareness")) Opt.NoDpiAwareness = true;
        else if (!strcmp(a, "--no-vsync")) Opt.NoVSync = true;
        else if (!strcmp(a, "--keep-viewports")) Opt.KeepViewports = true;
        else if (!strcmp(a, "--clear")) { sscanf(next, "%f,%f,%f,%f", &Opt.Clear[0], &Opt.Clear[1], &Opt.Clear[2], &Opt.Clear[3]); i++; }
        else if (!strcmp(a, "--frames")) { Opt.Frames = atoi(next); i++; }
        else if (!strcmp(a, "--expect-sync-interval")) { Opt.ExpectSyncInterval = atoi(next); i++; }
        else if (!strcmp(a, "--seconds")) { Opt.Seconds = atof(next); i++; }
        else if (!strcmp(a, "--print-size")) Opt.PrintSize = true;
        else if (!strcmp(a, "--print-layout")) Opt.PrintLayout = true;
        else if (!strcmp(a, "--check-inert")) Opt.CheckInert = true;
        else if (!strcmp(a, "--minimise-cycle")) Opt.MinimiseCycle = true;
        else if (!strcmp(a, "--demo-ui")) Opt.DemoUi = true;
        else if (!strcmp(a, "--fps")) Opt.Fps = true;
        else if (!strcmp(a, "--expect-windows")) { Opt.ExpectWindows = next; i++; }
        else if (!strcmp(a, "--resize-cycle")) Opt.ResizeCycle = true;
        else if (!strcmp(a, "--minimised-quit")) { Opt.MinimisedQuit = next; i++; }
        else { printf("unknown option %s\n", a); exit(2); }
    }
}

// Steps no call may act on: the record must come back byte for byte.
static void CheckInertSteps(const char* when)
{
    const int steps[] = { HostLoopStep_Finished, 7, -1 };
    for (int step : steps)
    {
        HostLoopData before = BackendState;
        before.Step = step;
        HostLoopData data = before;
        Api.Runner(&data);
        CHECK(memcmp(&data, &before, sizeof(data)) == 0, "%s: Step %d on entry changed the record", when, step);
    }
    CHECK(FindWindowW(BackendState.ClassName, nullptr) == nullptr, "%s: an inert call left a window", when);
}

// The sync intervals the runner's Present calls ask for. Every swap chain of one kind shares
// its method table, so a swap chain made here on the runner's device leads to the runner's.
static struct PresentLog { int Count, Other, Occluded, Resizes; UINT ResizeWidth, ResizeHeight; } Presents;
typedef HRESULT (STDMETHODCALLTYPE* PresentFn)(IDXGISwapChain*, UINT, UINT);
typedef HRESULT (STDMETHODCALLTYPE* ResizeBuffersFn)(IDXGISwapChain*, UINT, UINT, UINT, DXGI_FORMAT, UINT);
static PresentFn OriginalPresent;
static ResizeBuffersFn OriginalResizeBuffers;

static HRESULT STDMETHODCALLTYPE LoggedPresent(IDXGISwapChain* self, UINT sync_interval, UINT flags)
{
    if (!(flags & DXGI_PRESENT_TEST))
    {
        Presents.Count++;
        if ((int)sync_interval != Opt.ExpectSyncInterval)
            Presents.Other++;
    }
    // As on Windows: a minimised window is occluded, and nothing is presented.
    if (IsIconic((HWND)BackendState.Hwnd))
    {
        Presents.Occluded++;
        return DXGI_STATUS_OCCLUDED;
    }
    return OriginalPresent(self, sync_interval, flags);
}

static HRESULT STDMETHODCALLTYPE LoggedResizeBuffers(IDXGISwapChain* self, UINT count, UINT width, UINT height, DXGI_FORMAT format, UINT flags)
{
    Presents.Resizes++;
    Presents.ResizeWidth = width;
    Presents.ResizeHeight = height;
    return OriginalResizeBuffers(self, count, width, height, format, flags);
}

static void LogPresents()
{
    HWND hwnd = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    IDXGISwapChain* swap_chain = nullptr;
    IDXGIFactory4* factory = nullptr;
    CreateDXGIFactory1(IID_PPV_ARGS(&factory));
    if (strcmp(Opt.Runner, "d3d12") == 0)
    {
        ID3D12CommandQueue* queue = nullptr;
        D3D12_COMMAND_QUEUE_DESC qd = {};
        ((ID3D12Device*)BackendState.Device)->CreateCommandQueue(&qd, IID_PPV_ARGS(&queue));
        DXGI_SWAP_CHAIN_DESC1 sd = {};
        sd.Width = sd.Height = 64;
        sd.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
        sd.SampleDesc.Count = 1;
        sd.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
        sd.BufferCount = 2;
        sd.SwapEffect = DXGI_SWAP_EFFECT_FLIP_DISCARD;
        IDXGISwapChain1* sc1 = nullptr;
        if (queue && factory->CreateSwapChainForHwnd(queue, hwnd, &sd, nullptr, nullptr, &sc1) == S_OK)
            swap_chain = sc1;
        if (queue) queue->Release();
    }
    else
    {
        DXGI_SWAP_CHAIN_DESC sd = {};
        sd.BufferCount = 2;
        sd.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
        sd.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
        sd.OutputWindow = hwnd;
        sd.SampleDesc.Count = 1;
        sd.Windowed = TRUE;
        factory->CreateSwapChain((IUnknown*)BackendState.Device, &sd, &swap_chain);
    }
    CHECK(swap_chain != nullptr, "no swap chain on the runner's device");
    if (swap_chain)
    {
        void** table = *(void***)swap_chain;
        const int present = 8, resize_buffers = 13; // IUnknown (3), IDXGIObject (4), IDXGIDeviceSubObject (1), then Present ... ResizeBuffers
        DWORD old;
        VirtualProtect(&table[present], (resize_buffers - present + 1) * sizeof(void*), PAGE_READWRITE, &old);
        OriginalPresent = (PresentFn)table[present];
        table[present] = (void*)LoggedPresent;
        OriginalResizeBuffers = (ResizeBuffersFn)table[resize_buffers];
        table[resize_buffers] = (void*)LoggedResizeBuffers;
        VirtualProtect(&table[present], (resize_buffers - present + 1) * sizeof(void*), old, &old);
        swap_chain->Release();
    }
    if (factory) factory->Release();
    DestroyWindow(hwnd);
}

// The swap interval of the window whose GL context is current.
static int SwapInterval()
{
    auto get_interval = (int (WINAPI*)())(void*)wglGetProcAddress("wglGetSwapIntervalEXT");
    return get_interval ? get_interval() : -1;
}

static bool DrawQuitWindow(bool print_layout)
{
    Api.igBegin("Quit Window", nullptr, 0);
    Api.igText("Hello from the Quit window!");
    bool result = Api.igButton("Quit application", ImVec2{ 0, 0 });
    if (print_layout)
    {
        // GUI coordinates are relative to the client area, or screen coordinates with viewports on.
        ImVec2 bmin, bmax, wpos;
        Api.igGetItemRectMin(&bmin);
        Api.igGetItemRectMax(&bmax);
        Api.igGetWindowPos(&wpos);
        POINT origin = { 0, 0 };
        ClientToScreen((HWND)BackendState.Hwnd, &origin);
        POINT shift = Opt.KeepViewports ? POINT{ 0, 0 } : origin;
        printf("layout client %ld %ld window %d %d button %d %d %d %d\n", origin.x, origin.y,
            (int)wpos.x + (int)shift.x, (int)wpos.y + (int)shift.y,
            (int)bmin.x + (int)shift.x, (int)bmin.y + (int)shift.y, (int)bmax.x + (int)shift.x, (int)bmax.y + (int)shift.y);
    }
    Api.igEnd();
    return result;
}

// Minimised, every BeginFrame sleeps and opens no frame; restored, frames come back.
// Minimises the runner window after a finished frame. The Direct3D 11 runner has no test of
// its own for a minimised window: it renders once more, and that Present reports occlusion.
static void Minimise()
{
    HWND hwnd = (HWND)BackendState.Hwnd;
    ShowWindow(hwnd, SW_MINIMIZE);
    CHECK(IsIconic(hwnd), "the window did not minimise");
    if (strcmp(Opt.Runner, "d3d11") != 0)
        return;
    Api.Runner(&BackendState);
    CHECK(BackendState.Step == HostLoopStep_EndFrame, "first minimised call: Step %d, no frame opened", BackendState.Step);
    // Nothing is built in it: windows first laid out on a 0 x 0 display stay small.
    int occluded = Presents.Occluded;
    Api.Runner(&BackendState);
    CHECK(Presents.Occluded == occluded + 1, "the minimised frame was not presented");
}

static void MinimiseCycle()
{
    HWND hwnd = (HWND)BackendState.Hwnd;
    Minimise();
    const int calls = 10;
    double start = TestSupport_NowMs();
    for (int i = 0; i < calls; i++)
    {
        Api.Runner(&BackendState);
        CHECK(BackendState.Step == HostLoopStep_BeginFrame, "minimised: call %d left Step %d", i, BackendState.Step);
        if (BackendState.Step != HostLoopStep_BeginFrame)
            return;
    }
    double elapsed = TestSupport_NowMs() - start;
    // 0.5 ms for the rounding of the two clock readings.
    CHECK(elapsed >= calls * 10 - 0.5, "minimised: %d calls took %.1f ms, not 10 ms each", calls, elapsed);
    ShowWindow(hwnd, SW_RESTORE);
    Api.Runner(&BackendState);
    CHECK(BackendState.Step == HostLoopStep_EndFrame, "restored: Step %d, no frame opened", BackendState.Step);
    printf("minimise cycle: %d skipped calls in %.0f ms\n", calls, elapsed);
}

// A host window whose procedure stores the Shutdown step, as a host's own window may while
// the runner's pump dispatches to it.
static LRESULT CALLBACK QuitHostWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_APP)
    {
        BackendState.Step = HostLoopStep_Shutdown;
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

// Minimised, calls are skipped; a quit that arrives meanwhile still ends the run.
static void MinimisedQuit()
{
    Minimise();
    HWND hwnd = (HWND)BackendState.Hwnd;
    Api.Runner(&BackendState);
    CHECK(BackendState.Step == HostLoopStep_BeginFrame, "minimised: Step %d, the call was not skipped", BackendState.Step);
    if (!strcmp(Opt.MinimisedQuit, "request"))
    {
        BackendState.Step = HostLoopStep_Shutdown;
        Api.Runner(&BackendState);
        CHECK(BackendState.Step == HostLoopStep_Finished, "Shutdown stored between skipped calls: Step %d", BackendState.Step);
        return;
    }
    if (!strcmp(Opt.MinimisedQuit, "host"))
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = QuitHostWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"Quit host window";
        RegisterClassW(&wc);
        HWND host = CreateWindowW(L"Quit host window", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
        PostMessageW(host, WM_APP, 0, 0);
        double start = TestSupport_NowMs();
        Api.Runner(&BackendState);
        double elapsed = TestSupport_NowMs() - start;
        CHECK(BackendState.Step == HostLoopStep_Shutdown, "Shutdown stored by a host window during a skipped call: Step %d", BackendState.Step);
        CHECK(IsIconic(hwnd), "the runner window is no longer minimised");
        CHECK(elapsed >= 9.5, "the call that saw the host's Shutdown was not skipped (%.1f ms)", elapsed);
        DestroyWindow(host);
    }
    else
    {
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        Api.Runner(&BackendState);
        CHECK(BackendState.Step == HostLoopStep_Shutdown, "runner window closed during a skipped call: Step %d", BackendState.Step);
        CHECK(!IsWindow(hwnd), "the runner window was not destroyed");
    }
    BackendState.Step = HostLoopStep_Shutdown; // ends the run also after a failed check
    Api.Runner(&BackendState);
    CHECK(BackendState.Step == HostLoopStep_Finished, "the call after the quit: Step %d", BackendState.Step);
}

// What the frame renders into: the Direct3D 11 runner's bound back buffer, or the OpenGL
// viewport; 0 x 0 when no render target is bound.
static SIZE TargetSize()
{
    SIZE size = { 0, 0 };
    if (strcmp(Opt.Runner, "gl3") == 0)
    {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        size.cx = viewport[2];
        size.cy = viewport[3];
        return size;
    }
    ID3D11DeviceContext* context = nullptr;
    ((ID3D11Device*)BackendState.Device)->GetImmediateContext(&context);
    ID3D11RenderTargetView* view = nullptr;
    context->OMGetRenderTargets(1, &view, nullptr);
    if (view)
    {
        ID3D11Resource* resource = nullptr;
        view->GetResource(&resource);
        ID3D11Texture2D* texture = nullptr;
        resource->QueryInterface(IID_PPV_ARGS(&texture));
        D3D11_TEXTURE2D_DESC desc = {};
        texture->GetDesc(&desc);
        size.cx = desc.Width;
        size.cy = desc.Height;
        texture->Release();
        resource->Release();
        view->Release();
    }
    context->Release();
    return size;
}

// One whole frame with the quit window.
static void Frame()
{
    Api.Runner(&BackendState);
    CHECK(BackendState.Step == HostLoopStep_EndFrame, "no frame opened (Step %d)", BackendState.Step);
    if (BackendState.Step != HostLoopStep_EndFrame)
        return;
    DrawQuitWindow(false);
    Api.Runner(&BackendState);
}

static void CheckTarget(const char* when, LONG width, LONG height, int resizes)
{
    SIZE size = TargetSize();
    CHECK(size.cx == width && size.cy == height, "%s: render target %ld x %ld, expected %ld x %ld", when, size.cx, size.cy, width, height);
    if (strcmp(Opt.Runner, "d3d11") == 0)
        CHECK(Presents.Resizes == resizes, "%s: %d buffer resizes, expected %d", when, Presents.Resizes, resizes);
}

// After a finished frame: window sizes reach the render target at the next frame.
static void ResizeCycle()
{
    HWND hwnd = (HWND)BackendState.Hwnd;
    const bool d3d11 = strcmp(Opt.Runner, "d3d11") == 0;
    RECT client, window;
    GetClientRect(hwnd, &client);
    GetWindowRect(hwnd, &window);
    int resizes = Presents.Resizes;
    CheckTarget("first frames", client.right, client.bottom, resizes);

    // A resize of the window: its WM_SIZE is kept for the next frame.
    SetWindowPos(hwnd, nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT resized;
    GetClientRect(hwnd, &resized);
    CHECK(resized.right != client.right && resized.bottom != client.bottom, "the window kept its client size");
    CheckTarget("resized, before the next frame", client.right, client.bottom, resizes);
    Frame();
    CheckTarget("resized, next frame", resized.right, resized.bottom, d3d11 ? ++resizes : 0);
    Frame();
    CheckTarget("resized, frame after", resized.right, resized.bottom, resizes);

    // Several WM_SIZE in one pump: one resize, to the last size.
    PostMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    PostMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 360));
    Frame();
    CheckTarget("two WM_SIZE in one pump", 640, 360, d3d11 ? ++resizes : 0);

    // A side of 0: Direct3D 11 keeps the buffers until a size with both sides arrives.
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(0, 300));
    Frame();
    if (d3d11)
        CheckTarget("width 0", 640, 360, resizes);
    else
        CheckTarget("width 0", 0, 300, 0);
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 0));
    Frame();
    if (d3d11)
        CheckTarget("height 0", 640, 360, resizes);
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(720, 450));
    Frame();
    CheckTarget("both sides again", 720, 450, d3d11 ? ++resizes : 0);

    // The WM_SIZE of a minimisation is ignored.
    SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(160, 24));
    Frame();
    CheckTarget("minimising WM_SIZE", 720, 450, resizes);

    // Back to the first size.
    SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Frame();
    CheckTarget("first size again", client.right, client.bottom, d3d11 ? ++resizes : 0);
    printf("resize cycle: %d buffer resizes\n", Presents.Resizes);
}

// The frame of Dear ImGui's example programs, for a like-for-like benchmark.
static void DrawDemoUi(float framerate)
{
    static bool show_demo_window = true, show_another_window = false;
    static float f = 0.0f;
    static int counter = 0;
    if (show_demo_window)
        Api.igShowDemoWindow(&show_demo_window);
    Api.igBegin("Hello, world!", nullptr, 0);
    Api.igText("This is some useful text.");
    Api.igCheckbox("Demo Window", &show_demo_window);
    Api.igCheckbox("Another Window", &show_another_window);
    Api.igSliderFloat("float", &f, 0.0f, 1.0f, "%.3f", 0);
    Api.igColorEdit3("clear color", Opt.Clear, 0);
    if (Api.igButton("Button", ImVec2{ 0, 0 }))
        counter++;
    Api.igSameLine(0.0f, -1.0f);
    Api.igText("counter = %d", counter);
    Api.igText("Application average %.3f ms/frame (%.1f FPS)", 1000.0f / framerate, framerate);
    Api.igEnd();
}

int main(int argc, char** argv)
{
    TestSupport_Install();
    ParseOptions(argc, argv);
    LoadFlatBridge();

    if (!Api.igDebugCheckVersionAndDataLayout(Api.igGetVersion(), 3064, 1284, 8, 16, 20, 2))
    {
        printf("DLL struct sizes validation error\n");
        return 2;
    }

    BackendState.ClassName = L"ImGui Example";
    BackendState.WindowTitle = strcmp(Opt.Runner, "gl3") == 0 ? L"Dear ImGui OpenGl Example" : L"Dear ImGui DirectX Example";
    BackendState.WindowStyle = 0x00CF0000;
    BackendState.Width = 1280;
    BackendState.Height = 800;
    BackendState.ClearColor = Opt.Clear;
    BackendState.NoPlotContext = Opt.NoPlotContext;
    BackendState.NoDpiAwareness = Opt.NoDpiAwareness;
    BackendState.NoVSync = Opt.NoVSync;
    BackendState.Hwnd = nullptr;

    if (Opt.CheckInert)
        CheckInertSteps("before Init");

    BackendState.Step = HostLoopStep_Init;
    Api.Runner(&BackendState);
    if (BackendState.Step == HostLoopStep_Finished)
    {
        printf("Init failed\n");
        return 1;
    }
    CheckDpiCalls();

    if (Opt.PrintSize)
    {
        RECT wr, cr;
        GetWindowRect((HWND)BackendState.Hwnd, &wr);
        GetClientRect((HWND)BackendState.Hwnd, &cr);
        printf("window %ld x %ld client %ld x %ld\n", wr.right - wr.left, wr.bottom - wr.top, cr.right, cr.bottom);
        printf("dpi awareness calls %d\n", DpiAwarenessCalls);
    }
    const bool gl = strcmp(Opt.Runner, "gl3") == 0;
    if ((Opt.ExpectSyncInterval >= 0 || Opt.MinimiseCycle || Opt.MinimisedQuit || Opt.ResizeCycle) && !gl)
        LogPresents();
    int swap_intervals_seen = 0;

    if (!Opt.KeepViewports)
    {
        ImGuiIO_Head* io = Api.igGetIO_Nil();
        io->ConfigFlags &= ~0x80;  // ImGuiConfigFlags_DockingEnable
        io->ConfigFlags &= ~0x400; // ImGuiConfigFlags_ViewportsEnable
    }

    int frames = 0;
    bool layout_printed = false;
    LARGE_INTEGER freq, start, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&start);
    while (BackendState.Step != HostLoopStep_Finished)
    {
        Api.Runner(&BackendState);
        if (BackendState.Step != HostLoopStep_EndFrame)
            continue;
        // Print the layout once the window has its settled size (second frame on).
        bool print = Opt.PrintLayout && !layout_printed && frames >= 2;
        if (Opt.DemoUi)
            DrawDemoUi(frames > 0 ? 60.0f : 0.0f);
        else if (DrawQuitWindow(print))
        {
            printf("quit button pressed\n");
            BackendState.Step = HostLoopStep_Shutdown;
        }
        layout_printed |= print;
        frames++;
        if (Opt.ExpectSyncInterval >= 0 && gl)
        {
            int interval = SwapInterval();
            CHECK(interval == Opt.ExpectSyncInterval, "frame %d: swap interval %d", frames, interval);
            swap_intervals_seen++;
        }
        if ((Opt.ResizeCycle || Opt.MinimisedQuit) && frames == 2 && BackendState.Step == HostLoopStep_EndFrame)
        {
            Api.Runner(&BackendState); // finish the open frame first
            if (Opt.ResizeCycle)
                ResizeCycle();
            else
                MinimisedQuit();
            continue;
        }
        if (Opt.MinimiseCycle && frames == 1 && BackendState.Step == HostLoopStep_EndFrame)
        {
            Api.Runner(&BackendState); // finish the open frame first
            MinimiseCycle();
            if (BackendState.Step == HostLoopStep_EndFrame)
                DrawQuitWindow(false);
        }
        QueryPerformanceCounter(&now);
        double elapsed = (double)(now.QuadPart - start.QuadPart) / (double)freq.QuadPart;
        if ((Opt.Frames >= 0 && frames >= Opt.Frames) || (Opt.Seconds >= 0 && elapsed >= Opt.Seconds))
            if (BackendState.Step == HostLoopStep_EndFrame)
            {
                // Finish the open frame, then quit.
                Api.Runner(&BackendState);
                BackendState.Step = HostLoopStep_Shutdown;
            }
    }
    QueryPerformanceCounter(&now);
    double elapsed = (double)(now.QuadPart - start.QuadPart) / (double)freq.QuadPart;

    if (Opt.CheckInert)
        CheckInertSteps("after Shutdown");
    if (Opt.ExpectSyncInterval >= 0)
    {
        int seen = gl ? swap_intervals_seen : Presents.Count;
        CHECK(seen > 0 && Presents.Other == 0, "%d of %d presents with another sync interval than %d", Presents.Other, seen, Opt.ExpectSyncInterval);
        printf("sync interval %d in %d %s\n", Opt.ExpectSyncInterval, seen, gl ? "frames" : "presents");
    }
    if (Opt.Fps)
    {
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        printf("fps %s %.1f frames %d seconds %.2f cores %lu\n", Opt.Runner, frames / elapsed, frames, elapsed, si.dwNumberOfProcessors);
    }
    printf("frames %d Step %d\n", frames, BackendState.Step);
    return Failures == 0 && BackendState.Step == HostLoopStep_Finished ? 0 : 1;
}
