// Forced into Dear ImGui's own example programs for the benchmark: counts the frames of
// their loop and ends it after BENCH_SECONDS (default 5), printing frames per second.
#pragma once
#include "imgui.h"
#include "imgui_impl_win32.h"
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static inline void ExampleLoopBench_Frame()
{
    static LARGE_INTEGER freq, start;
    static int frames = -1;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (frames < 0)
    {
        QueryPerformanceFrequency(&freq);
        start = now;
        frames = 0;
        return;
    }
    frames++;
    double elapsed = (double)(now.QuadPart - start.QuadPart) / (double)freq.QuadPart;
    const char* limit = getenv("BENCH_SECONDS");
    if (elapsed >= (limit ? atof(limit) : 5.0) && frames > 0)
    {
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        printf("fps example %.1f frames %d seconds %.2f cores %lu\n", frames / elapsed, frames, elapsed, si.dwNumberOfProcessors);
        fflush(stdout);
        frames = -1000000000;
        PostQuitMessage(0);
    }
}
#define ImGui_ImplWin32_NewFrame() (ExampleLoopBench_Frame(), ImGui_ImplWin32_NewFrame())
