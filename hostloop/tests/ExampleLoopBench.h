// Forced into Dear ImGui's own example programs for the benchmark: counts the frames of
// their loop and ends it after BENCH_SECONDS (default 5), printing frames per second.
// BENCH_NOVSYNC=1 makes their Present calls use sync interval 0. A swap chain asked for
// with size 0 x 0 (the client size on Windows; Wine's Direct3D 12 fails on it) gets the
// window's client size.
#pragma once
#include "imgui.h"
#include "imgui_impl_win32.h"
#include <windows.h>
#include <dxgi1_4.h>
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

static inline UINT ExampleLoopBench_SyncInterval(UINT interval)
{
    const char* novsync = getenv("BENCH_NOVSYNC");
    return novsync && atoi(novsync) ? 0 : interval;
}
#define Present(interval, flags) Present(ExampleLoopBench_SyncInterval(interval), flags)

static inline const DXGI_SWAP_CHAIN_DESC1* ExampleLoopBench_SwapChainSize(HWND hwnd, const DXGI_SWAP_CHAIN_DESC1* desc)
{
    static DXGI_SWAP_CHAIN_DESC1 sized;
    sized = *desc;
    RECT rc;
    if ((sized.Width == 0 || sized.Height == 0) && GetClientRect(hwnd, &rc))
    {
        sized.Width = (UINT)(rc.right - rc.left);
        sized.Height = (UINT)(rc.bottom - rc.top);
    }
    return &sized;
}
#define CreateSwapChainForHwnd(device, hwnd, desc, fullscreen, output, swap_chain) \
    CreateSwapChainForHwnd(device, hwnd, ExampleLoopBench_SwapChainSize(hwnd, desc), fullscreen, output, swap_chain)
