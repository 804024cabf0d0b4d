// The plotting context a runner makes and destroys, seen natively: the runner source is
// built into this program (RUNNER_D3D11, RUNNER_D3D12 or RUNNER_GL3 picks the runner).
// One Init to Shutdown run per process:
//   PlotContext<R>                    NoPlotContext false: Init makes a plotting context,
//                                     frames plot with it, Shutdown destroys it
//   PlotContext<R> --no-plot-context  NoPlotContext true: a host-made context stays current
//                                     through Init, frames and Shutdown
//     --no-host-context               and with no context at all, Init makes none (one made
//                                     next to a host's would not become current)
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "TestSupport.h"

#if defined(RUNNER_D3D11)
#include "../HostLoopD3D11.cpp"
#define RUNNER HostLoopD3D11
#elif defined(RUNNER_D3D12)
#include "../HostLoopD3D12.cpp"
#define RUNNER HostLoopD3D12
#elif defined(RUNNER_GL3)
#include "../HostLoopGL3.cpp"
#define RUNNER HostLoopGL3
#endif

#include "imgui.h"
#include "implot.h"

static int Failures = 0;
#define CHECK(cond, ...) do { if (!(cond)) { printf("FAIL: " __VA_ARGS__); printf("\n"); Failures++; } } while (0)

static const float ClearColor[4] = { 0.45f, 0.55f, 0.60f, 1.00f };

// Init, three frames (plotting whenever a plotting context is current) and Shutdown, with
// 'host' the context the host made beforehand or null. NoPlotContext true: every step leaves
// 'host' current. False: Init makes one, the frames keep it, Shutdown leaves none.
static void Run(const char* name, bool no_plot_context, ImPlotContext* host)
{
    HostLoopData data = {};
    data.ClassName = L"HostLoop Plot Context";
    data.WindowTitle = L"Plot context";
    data.WindowStyle = WS_OVERLAPPEDWINDOW;
    data.Width = 640;
    data.Height = 400;
    data.ClearColor = ClearColor;
    data.NoPlotContext = no_plot_context;
    data.NoVSync = true;
    data.Step = HostLoopStep_Init;
    RUNNER(&data);
    CHECK(data.Step == HostLoopStep_BeginFrame, "%s: Init left Step %d", name, data.Step);
    if (data.Step != HostLoopStep_BeginFrame)
        return;

    ImPlotContext* made = ImPlot::GetCurrentContext();
    if (no_plot_context)
        CHECK(made == host, "%s: Init left plotting context %p, not the host's %p", name, (void*)made, (void*)host);
    else
        CHECK(made != nullptr, "%s: Init made no plotting context", name);
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags &= ~(ImGuiConfigFlags_DockingEnable | ImGuiConfigFlags_ViewportsEnable);

    static const float ys[] = { 0.0f, 1.0f, 0.5f, 2.0f };
    for (int frame = 0; frame < 3; frame++)
    {
        RUNNER(&data);
        CHECK(data.Step == HostLoopStep_EndFrame, "%s: BeginFrame left Step %d", name, data.Step);
        if (data.Step != HostLoopStep_EndFrame)
            return;
        ImPlotContext* current = ImPlot::GetCurrentContext();
        CHECK(current == made, "%s: frame %d: plotting context %p, after Init %p", name, frame, (void*)current, (void*)made);
        ImGui::Begin("Plot");
        if (current && ImPlot::BeginPlot("Line"))
        {
            ImPlot::PlotLine("y", ys, 4);
            ImPlot::EndPlot();
        }
        ImGui::End();
        RUNNER(&data);
        CHECK(data.Step == HostLoopStep_BeginFrame, "%s: EndFrame left Step %d", name, data.Step);
    }

    data.Step = HostLoopStep_Shutdown;
    RUNNER(&data);
    CHECK(data.Step == HostLoopStep_Finished, "%s: Shutdown left Step %d", name, data.Step);
    ImPlotContext* left = ImPlot::GetCurrentContext();
    if (no_plot_context)
        CHECK(left == host, "%s: Shutdown left plotting context %p, not the host's %p", name, (void*)left, (void*)host);
    else
        CHECK(left == nullptr, "%s: Shutdown left plotting context %p", name, (void*)left);
    CHECK(ImGui::GetCurrentContext() == nullptr, "%s: Shutdown left the GUI context", name);
}

int main(int argc, char** argv)
{
    TestSupport_Install();
    bool no_plot_context = false, no_host_context = false;
    for (int i = 1; i < argc; i++)
    {
        if (!strcmp(argv[i], "--no-plot-context")) no_plot_context = true;
        else if (!strcmp(argv[i], "--no-host-context")) no_host_context = true;
        else { printf("unknown option %s\n", argv[i]); return 2; }
    }
    CHECK(ImPlot::GetCurrentContext() == nullptr, "a plotting context before Init");
    if (!no_plot_context)
        Run("NoPlotContext false", false, nullptr);
    else if (no_host_context)
        Run("NoPlotContext true, no host context", true, nullptr);
    else
    {
        ImPlotContext* host = ImPlot::CreateContext();
        Run("NoPlotContext true, host context", true, host);
        if (ImPlot::GetCurrentContext() == host)
            ImPlot::DestroyContext(host);
    }
    printf("%s\n", Failures ? "FAILED" : "passed");
    return Failures ? 1 : 0;
}
