// Step runner on Direct3D 11: a discard-effect swap chain on the runner window, one
// render-target view on its back buffer, and Dear ImGui's Win32 and DX11 backends.
#include "HostLoopWin32.h"
#include "imgui.h"
#include "imgui_impl_win32.h"
#include "imgui_impl_dx11.h"
#include <d3d11.h>

// Hands HostLoop_Dispatch four steps that run a Dear ImGui window on one swap chain. BeginFrame
// and EndFrame name each other in data->Step and so alternate, while Shutdown and a failed Init
// set Finished. Window, device and swap chain live in file statics, so there is one instance per
// module. The window procedure only records a new size, and BeginFrame applies it before ImGui
// opens a frame. EndFrame draws, presents and notes occlusion for the next BeginFrame.
extern IMGUI_IMPL_API LRESULT ImGui_ImplWin32_WndProcHandler(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Module state
static HostLoopWindow           g_Window;
static ID3D11Device*            g_pd3dDevice = nullptr;
static ID3D11DeviceContext*     g_pd3dDeviceContext = nullptr;
static IDXGISwapChain*          g_pSwapChain = nullptr;
// Keeps the back buffer referenced, so it must be released before ResizeBuffers, which fails while
// such a reference is left.
static ID3D11RenderTargetView*  g_mainRenderTargetView = nullptr;
static bool                     g_SwapChainOccluded = false;
// Client size waiting to be applied by BeginFrame; 0 in either one means no resize is due.
static UINT                     g_ResizeWidth = 0, g_ResizeHeight = 0;

static void CreateBackBufferView()
{
    ID3D11Texture2D* pBackBuffer = nullptr;
    g_pSwapChain->GetBuffer(0, IID_PPV_ARGS(&pBackBuffer));
    g_pd3dDevice->CreateRenderTargetView(pBackBuffer, nullptr, &g_mainRenderTargetView);
    // The view holds its own reference to the texture, so the one from GetBuffer can go.
    pBackBuffer->Release();
}

static void ReleaseBackBufferView()
{
    if (g_mainRenderTargetView) { g_mainRenderTargetView->Release(); g_mainRenderTargetView = nullptr; }
}

static bool CreateD3D11Objects(HWND hWnd)
{
    DXGI_SWAP_CHAIN_DESC sd = {};
    sd.BufferCount = 2;
    sd.BufferDesc.Width = 0;    // the window's client size
    sd.BufferDesc.Height = 0;
    sd.BufferDesc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    sd.BufferDesc.RefreshRate.Numerator = 60;
    sd.BufferDesc.RefreshRate.Denominator = 1;
    sd.Flags = DXGI_SWAP_CHAIN_FLAG_ALLOW_MODE_SWITCH;
    sd.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    sd.OutputWindow = hWnd;
    sd.SampleDesc.Count = 1;
    sd.SampleDesc.Quality = 0;
    sd.Windowed = TRUE;
    sd.SwapEffect = DXGI_SWAP_EFFECT_DISCARD;

    D3D_FEATURE_LEVEL featureLevel;
    // Highest first: the runtime takes the first level in the list that the device supports.
    const D3D_FEATURE_LEVEL featureLevelArray[2] = { D3D_FEATURE_LEVEL_11_0, D3D_FEATURE_LEVEL_10_0 };
    HRESULT res = D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_HARDWARE, nullptr, 0, featureLevelArray, 2, D3D11_SDK_VERSION, &sd, &g_pSwapChain, &g_pd3dDevice, &featureLevel, &g_pd3dDeviceContext);
    if (res == DXGI_ERROR_UNSUPPORTED) // no hardware device: the WARP software rasterizer
        res = D3D11CreateDeviceAndSwapChain(nullptr, D3D_DRIVER_TYPE_WARP, nullptr, 0, featureLevelArray, 2, D3D11_SDK_VERSION, &sd, &g_pSwapChain, &g_pd3dDevice, &featureLevel, &g_pd3dDeviceContext);
    if (res != S_OK)
        return false;

    CreateBackBufferView();
    return true;
}

// Also runs after a failed creation, so each pointer is tested before release and then cleared.
// The device goes last.
static void ReleaseD3D11Objects()
{
    ReleaseBackBufferView();
    if (g_pSwapChain) { g_pSwapChain->Release(); g_pSwapChain = nullptr; }
    if (g_pd3dDeviceContext) { g_pd3dDeviceContext->Release(); g_pd3dDeviceContext = nullptr; }
    if (g_pd3dDevice) { g_pd3dDevice->Release(); g_pd3dDevice = nullptr; }
}

static LRESULT WINAPI HostWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (ImGui_ImplWin32_WndProcHandler(hWnd, msg, wParam, lParam))
        return 1;
    if (msg == WM_SIZE)
    {
        // Queued: the next frame resizes once, however many WM_SIZE one pump brings.
        if (wParam != SIZE_MINIMIZED)
        {
            // The low word is the width and the high word the height: 0x02580320 gives 800 x 600.
            g_ResizeWidth = (UINT)LOWORD(lParam);
            g_ResizeHeight = (UINT)HIWORD(lParam);
        }
        return 0;
    }
    return HostLoop_DefWindowProc(hWnd, msg, wParam, lParam);
}

static void Init(HostLoopData* data)
{
    data->Step = HostLoopStep_BeginFrame;
    float scale = HostLoop_CreateWindow(&g_Window, data, HostWindowProc);
    // On failure no ImGui context or backend exists yet, so only the D3D objects and the window
    // are undone.
    if (!CreateD3D11Objects(g_Window.Hwnd))
    {
        ReleaseD3D11Objects();
        HostLoop_DestroyWindow(&g_Window);
        data->Step = HostLoopStep_Finished;
        return;
    }
    data->Device = g_pd3dDevice;

    ::ShowWindow(g_Window.Hwnd, SW_SHOWDEFAULT);
    ::UpdateWindow(g_Window.Hwnd);

    // Contexts come first because both backends store their state in the current ImGui context.
    HostLoop_CreateContexts(data, scale);
    ImGui_ImplWin32_Init(g_Window.Hwnd);
    ImGui_ImplDX11_Init(g_pd3dDevice, g_pd3dDeviceContext);
}

static void BeginFrame(HostLoopData* data)
{
    data->Step = HostLoopStep_EndFrame;
    HostLoop_PumpMessages(data);

    // DXGI_PRESENT_TEST shows nothing and only reports whether the window is still covered. While
    // it is, no ImGui frame is opened.
    if (g_SwapChainOccluded && g_pSwapChain->Present(0, DXGI_PRESENT_TEST) == DXGI_STATUS_OCCLUDED)
    {
        HostLoop_SkipFrame(data);
        return;
    }
    g_SwapChainOccluded = false;

    if (g_ResizeWidth != 0 && g_ResizeHeight != 0)
    {
        ReleaseBackBufferView();
        // A count of 0 and DXGI_FORMAT_UNKNOWN keep the existing buffer count and format.
        g_pSwapChain->ResizeBuffers(0, g_ResizeWidth, g_ResizeHeight, DXGI_FORMAT_UNKNOWN, 0);
        g_ResizeWidth = g_ResizeHeight = 0;
        CreateBackBufferView();
    }

    ImGui_ImplDX11_NewFrame();
    // Supplies the display size, elapsed time and input that ImGui::NewFrame reads, so it must run
    // before it.
    ImGui_ImplWin32_NewFrame();
    ImGui::NewFrame();
}

static void EndFrame(HostLoopData* data)
{
    data->Step = HostLoopStep_BeginFrame;
    ImGui::Render();

    const float* c = data->ClearColor;
    // Premultiplies the colour by alpha: (0.4, 0.8, 1.0, 0.5) clears to (0.2, 0.4, 0.5, 0.5).
    const float clear_color_with_alpha[4] = { c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3] };
    // The DX11 backend draws into whatever target is bound, so this precedes RenderDrawData.
    g_pd3dDeviceContext->OMSetRenderTargets(1, &g_mainRenderTargetView, nullptr);
    g_pd3dDeviceContext->ClearRenderTargetView(g_mainRenderTargetView, clear_color_with_alpha);
    ImGui_ImplDX11_RenderDrawData(ImGui::GetDrawData());

    if (ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_ViewportsEnable)
    {
        ImGui::UpdatePlatformWindows();
        ImGui::RenderPlatformWindowsDefault();
    }

    // Sync interval 1 waits for the vertical blank; 0 does not.
    HRESULT hr = g_pSwapChain->Present(data->NoVSync ? 0 : 1, 0);
    g_SwapChainOccluded = (hr == DXGI_STATUS_OCCLUDED);
}

static void Shutdown(HostLoopData* data)
{
    data->Step = HostLoopStep_Finished;
    // The backends go before the contexts that hold their state and before the module drops its
    // device.
    ImGui_ImplDX11_Shutdown();
    ImGui_ImplWin32_Shutdown();
    HostLoop_DestroyContexts(data);
    ReleaseD3D11Objects();
    HostLoop_DestroyWindow(&g_Window);
}

HOSTLOOP_API void HostLoopD3D11(HostLoopData* data)
{
    static const HostLoopSteps steps = { Init, BeginFrame, EndFrame, Shutdown };
    HostLoop_Dispatch(data, steps);
}
