// A runner's Init when its device cannot be made: the runner source is built into this
// program with the device-creation call replaced by a scripted one (RUNNER_D3D11,
// RUNNER_D3D12 or RUNNER_GL3 picks the runner). Init must end with Step 4, leave no
// window and no class, make no GUI context and leave Device untouched.
#include <windows.h>
#include <stdio.h>
#include <vector>
#include "TestSupport.h"

#if defined(RUNNER_D3D11)
#include <d3d11.h>
// Results for the hardware and the WARP attempt; CallReal: the real function's result.
static const HRESULT CallReal = (HRESULT)0x7FFF0001;
// Indexed by driver type: slot 1 answers a WARP request, slot 0 any other type. main refills both
// before each case.
static HRESULT g_Results[2];
static std::vector<D3D_DRIVER_TYPE> g_DriverTypes;
// Logs the requested driver type before choosing the result, so failed attempts count too. Any
// result but CallReal returns at once with the output pointers unwritten.
static HRESULT WINAPI ScriptedCreateDevice(IDXGIAdapter* a, D3D_DRIVER_TYPE type, HMODULE m, UINT f, const D3D_FEATURE_LEVEL* l, UINT n, UINT v,
    const DXGI_SWAP_CHAIN_DESC* d, IDXGISwapChain** s, ID3D11Device** dev, D3D_FEATURE_LEVEL* o, ID3D11DeviceContext** c)
{
    g_DriverTypes.push_back(type);
    HRESULT hr = g_Results[type == D3D_DRIVER_TYPE_WARP ? 1 : 0];
    return hr == CallReal ? D3D11CreateDeviceAndSwapChain(a, type, m, f, l, n, v, d, s, dev, o, c) : hr;
}
// Defined only after the scripted function, whose own call must still reach the real one; placed
// above it, that call would recurse.
#define D3D11CreateDeviceAndSwapChain ScriptedCreateDevice
#include "../HostLoopD3D11.cpp"
#undef D3D11CreateDeviceAndSwapChain
#define RUNNER HostLoopD3D11
#endif

#if defined(RUNNER_D3D12)
#include <d3d12.h>
static int g_CreateCalls = 0;
// Fails every time and leaves the output pointer unwritten. The count lets main notice a runner
// that tries again.
static HRESULT WINAPI ScriptedCreateDevice(IUnknown*, D3D_FEATURE_LEVEL, REFIID, void**)
{
    g_CreateCalls++;
    return E_FAIL;
}
#define D3D12CreateDevice ScriptedCreateDevice
#include "../HostLoopD3D12.cpp"
#undef D3D12CreateDevice
#define RUNNER HostLoopD3D12
#endif

#if defined(RUNNER_GL3)
// Choosing fails when g_ChooseFails is set; setting the format fails when g_SetFails is set.
static bool g_ChooseFails, g_SetFails;
// Returns 0, the failure value of ChoosePixelFormat, before the real function is asked.
static int WINAPI ScriptedChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd)
{
    return g_ChooseFails ? 0 : ChoosePixelFormat(dc, pfd);
}
static BOOL WINAPI ScriptedSetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* pfd)
{
    return g_SetFails ? FALSE : SetPixelFormat(dc, format, pfd);
}
#define ChoosePixelFormat ScriptedChoosePixelFormat
#define SetPixelFormat ScriptedSetPixelFormat
#include "../HostLoopGL3.cpp"
#undef ChoosePixelFormat
#undef SetPixelFormat
#define RUNNER HostLoopGL3
#endif

#include "imgui.h"

static int Failures = 0;
// The message must be a string literal, since it is joined to "FAIL: " at compile time. A failed
// check is counted and the run goes on.
#define CHECK(cond, ...) do { if (!(cond)) { printf("FAIL: " __VA_ARGS__); printf("\n"); Failures++; } } while (0)

// Only compared, never dereferenced: a failed Init must leave this value in Device, a successful
// one must replace it.
static void* const DeviceSentinel = (void*)0x5151;
static const wchar_t* const ClassName = L"HostLoop Device Failure";

// Runs Init; returns the record. On success, shuts down again.
static HostLoopData RunInit(bool expect_success, const char* name)
{
    // Static because the returned record still points to it after this function ends.
    static const float clear[4] = { 0, 0, 0, 1 };
    HostLoopData data = {};
    data.ClassName = ClassName;
    data.WindowTitle = L"Device failure";
    data.WindowStyle = WS_OVERLAPPEDWINDOW;
    data.Width = 320;
    data.Height = 200;
    data.Device = DeviceSentinel;
    data.ClearColor = clear;
    data.Step = HostLoopStep_Init;
    RUNNER(&data);
    WNDCLASSEXW wc = { sizeof(wc) };
    // Asked before any Shutdown, so the answer describes what Init alone left behind; only the
    // failure branch uses it.
    bool class_left = GetClassInfoExW(GetModuleHandleW(nullptr), ClassName, &wc) != FALSE;
    if (expect_success)
    {
        CHECK(data.Step == HostLoopStep_BeginFrame, "%s: Step %d after Init", name, data.Step);
        CHECK(data.Device != DeviceSentinel, "%s: Device not published", name);
        data.Step = HostLoopStep_Shutdown;
        RUNNER(&data);
    }
    else
    {
        CHECK(data.Step == HostLoopStep_Finished, "%s: Step %d after a failed Init", name, data.Step);
        CHECK(data.Device == DeviceSentinel, "%s: Device written", name);
        // A non-null handle that is no longer a window shows that Init got as far as creating the
        // window and then destroyed it.
        CHECK(data.Hwnd != nullptr && !IsWindow((HWND)data.Hwnd), "%s: the window was not made or not destroyed", name);
        CHECK(!class_left, "%s: the window class is still registered", name);
        CHECK(ImGui::GetCurrentContext() == nullptr, "%s: a GUI context was made", name);
    }
    return data;
}

int main()
{
    TestSupport_Install();
#if defined(RUNNER_D3D11)
    struct Case { const char* Name; HRESULT Hardware, Warp; bool Success; std::vector<D3D_DRIVER_TYPE> Tried; };
    // The second case would succeed on WARP, so a runner that falls back after E_OUTOFMEMORY is
    // caught by both its Step and its attempts. S_FALSE passes the SUCCEEDED macro, so the third
    // case catches a runner that tests with that instead of comparing with S_OK.
    const Case cases[] = {
        { "no hardware, no WARP", DXGI_ERROR_UNSUPPORTED, E_FAIL, false, { D3D_DRIVER_TYPE_HARDWARE, D3D_DRIVER_TYPE_WARP } },
        { "hardware fails otherwise", E_OUTOFMEMORY, CallReal, false, { D3D_DRIVER_TYPE_HARDWARE } },
        { "only S_OK is success", DXGI_ERROR_UNSUPPORTED, S_FALSE, false, { D3D_DRIVER_TYPE_HARDWARE, D3D_DRIVER_TYPE_WARP } },
        { "no hardware, WARP works", DXGI_ERROR_UNSUPPORTED, CallReal, true, { D3D_DRIVER_TYPE_HARDWARE, D3D_DRIVER_TYPE_WARP } },
    };
    for (const Case& c : cases)
    {
        g_Results[0] = c.Hardware;
        g_Results[1] = c.Warp;
        g_DriverTypes.clear();
        RunInit(c.Success, c.Name);
        // Compares order as well as number: hardware must come before WARP.
        CHECK(g_DriverTypes == c.Tried, "%s: %d creation attempts", c.Name, (int)g_DriverTypes.size());
    }
#elif defined(RUNNER_D3D12)
    RunInit(false, "no D3D12 device");
    CHECK(g_CreateCalls == 1, "%d device creation attempts", g_CreateCalls);
#elif defined(RUNNER_GL3)
    g_ChooseFails = true;
    RunInit(false, "no pixel format");
    // Choosing must work again, or the second run would stop before it reaches SetPixelFormat.
    g_ChooseFails = false;
    g_SetFails = true;
    RunInit(false, "pixel format not set");
#endif
    printf("%s\n", Failures ? "FAILED" : "passed");
    return Failures ? 1 : 0;
}
