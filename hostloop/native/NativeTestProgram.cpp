// Native test program of one step runner: the runner's source, Dear ImGui and ImPlot are
// built into the program (RUNNER_D3D11, RUNNER_D3D12 or RUNNER_GL3 picks the runner), which
// drives it through HostLoopData like the host-language demos, with the libraries' native API.
// Built for wide-character Win32 (UNICODE); the program exports its runner by name.
#include <windows.h>
#include "HostLoopData.h"
#include "imgui.h"
#include "implot.h"

// C linkage matches the definitions made through HOSTLOOP_API. WinMain calls only the runner that
// RUNNER names, so the other two declarations need no definition at link time.
extern "C" void HostLoopD3D11(HostLoopData* data);
extern "C" void HostLoopD3D12(HostLoopData* data);
extern "C" void HostLoopGL3(HostLoopData* data);

#if defined(RUNNER_D3D11)
#define RUNNER HostLoopD3D11
#define WINDOW_TITLE L"Dear ImGui DirectX11 Example"
#elif defined(RUNNER_D3D12)
#define RUNNER HostLoopD3D12
#define WINDOW_TITLE L"Dear ImGui DirectX12 Example"
#elif defined(RUNNER_GL3)
#define RUNNER HostLoopGL3
#define WINDOW_TITLE L"Dear ImGui OpenGl3 Example"
#endif

static const int QuitButtonId = 12345;

// Static, so that ParentWndProc can reach the record that WinMain passes to the runner. It starts
// zeroed, and the three No... switches are not set later, so the plot context that ShowDemoWindow
// needs is created at Init.
static HostLoopData BackendState;
// ClearColor points here for the whole run, so a colour edited in DrawDemoUI is used by the
// EndFrame of the same frame without being copied.
static float DemoClearColor[4];
static bool ShowImGuiDemo;
static bool ShowAnotherWindow;
static bool ShowImPlotDemo;
static float SliderValue;
static int Counter;

// The native button stores the Shutdown step; it runs inside the runner's message pump.
static LRESULT WINAPI ParentWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND && LOWORD(wParam) == QuitButtonId)
    {
        // BeginFrame stores EndFrame before it pumps, so this later write wins, and
        // HostLoop_SkipFrame keeps it too. WinMain then draws no UI, and its next runner call
        // shuts down.
        BackendState.Step = HostLoopStep_Shutdown;
        return 0;
    }
    return ::DefWindowProcW(hWnd, msg, wParam, lParam);
}

// The demo windows of one frame; true when "Quit application" was clicked.
static bool DrawDemoUI()
{
    if (ShowImGuiDemo)
        ImGui::ShowDemoWindow(&ShowImGuiDemo);
    if (ShowImPlotDemo)
        ImPlot::ShowDemoWindow(&ShowImPlotDemo);

    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(275, 475), ImGuiCond_FirstUseEver, ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(360, 230), ImGuiCond_FirstUseEver);
    ImGui::Begin("Hello, world!");
    ImGui::Text("This is some useful text.");
    ImGui::Checkbox("Demo Window", &ShowImGuiDemo);
    ImGui::Checkbox("Another Window", &ShowAnotherWindow);
    ImGui::SliderFloat("float", &SliderValue, 0.0f, 1.0f, "%.3f");
    ImGui::ColorEdit3("clear color", DemoClearColor);
    if (ImGui::Button("Button"))
        Counter++;
    ImGui::SameLine();
    ImGui::Text("counter = %d", Counter);
    ImGui::Text("Application average %.3f ms/frame (%.1f FPS)", 1000.0f / io.Framerate, io.Framerate);
    ImGui::End();

    // The flag is tested once per frame. The title bar's close box or the button may clear it
    // inside the block, but Begin is still matched by End, and the window is gone from the next
    // frame on.
    if (ShowAnotherWindow)
    {
        ImGui::SetNextWindowPos(ImVec2(275, 225), ImGuiCond_FirstUseEver, ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(360, 115), ImGuiCond_FirstUseEver);
        ImGui::Begin("Another Window", &ShowAnotherWindow);
        ImGui::Text("Hello from another window!");
        if (ImGui::Button("Close Me"))
            ShowAnotherWindow = false;
        ImGui::End();
    }

    ImGui::SetNextWindowPos(ImVec2(275, 350), ImGuiCond_FirstUseEver, ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(360, 115), ImGuiCond_FirstUseEver);
    ImGui::Begin("Quit Window");
    ImGui::Text("Hello from the Quit window!");
    // Kept in a local until after End, because returning from inside the window would leave Begin
    // unmatched.
    bool quit = ImGui::Button("Quit application");
    ImGui::End();
    return quit;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    ShowImGuiDemo = ShowAnotherWindow = ShowImPlotDemo = true;
    DemoClearColor[0] = 0.45f; DemoClearColor[1] = 0.55f; DemoClearColor[2] = 0.60f; DemoClearColor[3] = 1.00f;

    BackendState.ClassName = L"ImGui Example";
    BackendState.WindowTitle = WINDOW_TITLE;
    BackendState.WindowStyle = WS_OVERLAPPEDWINDOW;
    // Unscaled size: on a primary monitor at 150 % the window is created 1920 by 1200.
    BackendState.Width = 1280;
    BackendState.Height = 800;
    BackendState.ClearColor = DemoClearColor;

    // The parent window owns the runner's window; its button quits.
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = { sizeof(wc), CS_CLASSDC, ParentWndProc, 0L, 0L, instance, nullptr, nullptr, nullptr, nullptr, L"Main parent window", nullptr };
    ::RegisterClassExW(&wc);
    HWND parent = ::CreateWindowExW(0, L"Main parent window", L"Main parent window", WS_OVERLAPPEDWINDOW, 0, 0, 500, 100, nullptr, nullptr, instance, nullptr);
    ::ShowWindow(parent, SW_SHOWDEFAULT);
    ::UpdateWindow(parent);
    // For a child window the menu argument carries the control's identifier, which comes back in
    // the low word of wParam with WM_COMMAND.
    HWND button = ::CreateWindowExW(0, L"BUTTON", L"This is a WIN32 BUTTON - Press it to Quit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        10, 10, 450, 30, parent, (HMENU)(INT_PTR)QuitButtonId, instance, nullptr);
    ::ShowWindow(button, SW_SHOWDEFAULT);
    ::UpdateWindow(button);

    // Goes in as the owner and is overwritten with the runner's own window at Init, so it must be
    // set before that call.
    BackendState.Hwnd = parent;
    BackendState.Step = HostLoopStep_Init;
    RUNNER(&BackendState);
    // A failed Init ends in Finished without a GUI context, so the ImGui calls below must not be
    // reached.
    if (BackendState.Step == HostLoopStep_Finished)
        return 0;

    // Resets the colours, including the opaque window background that Init set for platform
    // windows; the square corners stay.
    ImGui::StyleColorsDark();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->AddFontDefault();
    io.FontDefault = io.Fonts->AddFontFromFileTTF("c:\\Windows\\Fonts\\segoeui.ttf", 0.0f); // follows FontSizeBase
    ImGui::GetStyle().FontSizeBase = 20.0f;
    // Init switched both flags on. Clearing them before the first frame keeps all GUI windows
    // inside the runner's window.
    io.ConfigFlags &= ~ImGuiConfigFlags_DockingEnable;
    io.ConfigFlags &= ~ImGuiConfigFlags_ViewportsEnable;

    BackendState.Step = HostLoopStep_BeginFrame;
    while (BackendState.Step != HostLoopStep_Finished)
    {
        RUNNER(&BackendState);
        // Only an open frame leaves EndFrame here, so the UI is drawn between the BeginFrame and
        // EndFrame calls and skipped while minimised. A click on quit replaces EndFrame with
        // Shutdown, and that frame is never rendered.
        if (BackendState.Step == HostLoopStep_EndFrame && DrawDemoUI())
            BackendState.Step = HostLoopStep_Shutdown;
    }
    return 0;
}
