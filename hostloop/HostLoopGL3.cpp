// Step runner on OpenGL 3 through WGL: one double-buffered pixel format per window, one GL
// context shared by the main window and every platform window, Dear ImGui's Win32 and
// OpenGL 3 backends, and the viewport hooks that give platform windows their own surface.
#include "HostLoopWin32.h"
#include "imgui.h"
#include "imgui_impl_win32.h"
#include "imgui_impl_opengl3.h"
#include <GL/gl.h>

extern IMGUI_IMPL_API LRESULT ImGui_ImplWin32_WndProcHandler(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The drawing surface of one window: its device context, once its pixel format is set.
struct GlSurface { HDC hDC; };

// Module state
static HostLoopWindow   g_Window;
static HGLRC            g_hRC;          // shared by all surfaces; made by the first one
static GlSurface        g_MainSurface;
static int              g_Width;        // client size from the last WM_SIZE that was no minimisation
static int              g_Height;

static bool CreateGlSurface(HWND hWnd, GlSurface* surface)
{
    HDC hDc = ::GetDC(hWnd);
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;

    const int pf = ::ChoosePixelFormat(hDc, &pfd);
    if (pf == 0)
        return false;
    if (::SetPixelFormat(hDc, pf, &pfd) == FALSE)
        return false;
    ::ReleaseDC(hWnd, hDc);

    surface->hDC = ::GetDC(hWnd);
    if (!g_hRC)
        g_hRC = wglCreateContext(surface->hDC);
    return true;
}

static void ReleaseGlSurface(HWND hWnd, GlSurface* surface)
{
    wglMakeCurrent(nullptr, nullptr);
    ::ReleaseDC(hWnd, surface->hDC);
}

// Platform windows draw with the shared context, made current on their own surface.
static void OnRendererCreateWindow(ImGuiViewport* viewport)
{
    HOSTLOOP_ASSERT(viewport->RendererUserData == NULL, 47);
    GlSurface* surface = IM_NEW(GlSurface)();
    CreateGlSurface((HWND)viewport->PlatformHandle, surface);
    viewport->RendererUserData = surface;
}

static void OnRendererDestroyWindow(ImGuiViewport* viewport)
{
    if (viewport->RendererUserData != NULL)
    {
        GlSurface* surface = (GlSurface*)viewport->RendererUserData;
        ReleaseGlSurface((HWND)viewport->PlatformHandle, surface);
        IM_DELETE(surface);
        viewport->RendererUserData = NULL;
    }
}

static void OnPlatformRenderWindow(ImGuiViewport* viewport, void*)
{
    if (GlSurface* surface = (GlSurface*)viewport->RendererUserData)
        wglMakeCurrent(surface->hDC, g_hRC);
}

static void OnRendererSwapBuffers(ImGuiViewport* viewport, void*)
{
    if (GlSurface* surface = (GlSurface*)viewport->RendererUserData)
        ::SwapBuffers(surface->hDC);
}

static LRESULT WINAPI HostWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (ImGui_ImplWin32_WndProcHandler(hWnd, msg, wParam, lParam))
        return 1;
    if (msg == WM_SIZE)
    {
        if (wParam != SIZE_MINIMIZED)
        {
            g_Width = LOWORD(lParam);
            g_Height = HIWORD(lParam);
        }
        return 0;
    }
    return HostLoop_DefWindowProc(hWnd, msg, wParam, lParam);
}

static void Init(HostLoopData* data)
{
    data->Step = HostLoopStep_BeginFrame;
    float scale = HostLoop_CreateWindow(&g_Window, data, HostWindowProc);
    if (!CreateGlSurface(g_Window.Hwnd, &g_MainSurface))
    {
        ReleaseGlSurface(g_Window.Hwnd, &g_MainSurface);
        HostLoop_DestroyWindow(&g_Window);
        data->Step = HostLoopStep_Finished;
        return;
    }
    wglMakeCurrent(g_MainSurface.hDC, g_hRC);
    data->Device = nullptr;

    ::ShowWindow(g_Window.Hwnd, SW_SHOWDEFAULT);
    ::UpdateWindow(g_Window.Hwnd);

    HostLoop_CreateContexts(data, scale);
    ImGui_ImplWin32_InitForOpenGL(g_Window.Hwnd);
    ImGui_ImplOpenGL3_Init(nullptr);

    // None of the backends may have taken these callbacks.
    if (ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_ViewportsEnable)
    {
        ImGuiPlatformIO& platform_io = ImGui::GetPlatformIO();
        HOSTLOOP_ASSERT(platform_io.Renderer_CreateWindow == 0, 159);
        HOSTLOOP_ASSERT(platform_io.Renderer_DestroyWindow == 0, 160);
        HOSTLOOP_ASSERT(platform_io.Renderer_SwapBuffers == 0, 161);
        HOSTLOOP_ASSERT(platform_io.Platform_RenderWindow == 0, 162);
        platform_io.Renderer_CreateWindow = OnRendererCreateWindow;
        platform_io.Renderer_DestroyWindow = OnRendererDestroyWindow;
        platform_io.Renderer_SwapBuffers = OnRendererSwapBuffers;
        platform_io.Platform_RenderWindow = OnPlatformRenderWindow;
    }
}

static void BeginFrame(HostLoopData* data)
{
    data->Step = HostLoopStep_EndFrame;
    HostLoop_PumpMessages(data);

    if (::IsIconic(g_Window.Hwnd))
    {
        HostLoop_SkipFrame(data);
        return;
    }

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplWin32_NewFrame();
    ImGui::NewFrame();
}

static void EndFrame(HostLoopData* data)
{
    data->Step = HostLoopStep_BeginFrame;
    ImGui::Render();

    const float* c = data->ClearColor;
    glViewport(0, 0, g_Width, g_Height);
    glClearColor(c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    if (ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_ViewportsEnable)
    {
        ImGui::UpdatePlatformWindows();
        ImGui::RenderPlatformWindowsDefault();
        wglMakeCurrent(g_MainSurface.hDC, g_hRC); // the platform windows left theirs current
    }

    // NoVSync is not read: the swap interval is the driver's default.
    ::SwapBuffers(g_MainSurface.hDC);
}

static void Shutdown(HostLoopData* data)
{
    data->Step = HostLoopStep_Finished;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplWin32_Shutdown();
    HostLoop_DestroyContexts(data);
    ReleaseGlSurface(g_Window.Hwnd, &g_MainSurface);
    wglDeleteContext(g_hRC);
    HostLoop_DestroyWindow(&g_Window);
}

HOSTLOOP_API void HostLoopGL3(HostLoopData* data)
{
    static const HostLoopSteps steps = { Init, BeginFrame, EndFrame, Shutdown };
    HostLoop_Dispatch(data, steps);
}
