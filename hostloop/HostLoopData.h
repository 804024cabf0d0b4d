// The runner state record shared by hosts and the step runners, and its step values.
#pragma once

#include <stdint.h>
#include <stddef.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum HostLoopStep
{
    HostLoopStep_Init = 0,
    HostLoopStep_BeginFrame = 1,
    HostLoopStep_EndFrame = 2,
    HostLoopStep_Shutdown = 3,
    HostLoopStep_Finished = 4,
};

typedef struct HostLoopData
{
    int32_t Step;                // what the next runner call does
    const wchar_t* ClassName;    // window class; must outlive the Shutdown step
    const wchar_t* WindowTitle;
    uint32_t WindowStyle;
    int32_t Width;               // before DPI scaling
    int32_t Height;
    bool NoPlotContext;
    bool NoDpiAwareness;
    void* Hwnd;                  // in: owner window or null; out: the runner's window
    void* Device;                // out: ID3D11Device* / ID3D12Device*, null for OpenGL
    bool NoVSync;
    const float* ClearColor;     // RGBA, read at every EndFrame
} HostLoopData;

#ifdef __cplusplus
}
static_assert(sizeof(HostLoopData) == 72, "HostLoopData must be 72 bytes");
static_assert(offsetof(HostLoopData, Step) == 0 && offsetof(HostLoopData, ClassName) == 8 &&
              offsetof(HostLoopData, WindowTitle) == 16 && offsetof(HostLoopData, WindowStyle) == 24 &&
              offsetof(HostLoopData, Width) == 28 && offsetof(HostLoopData, Height) == 32 &&
              offsetof(HostLoopData, NoPlotContext) == 36 && offsetof(HostLoopData, NoDpiAwareness) == 37 &&
              offsetof(HostLoopData, Hwnd) == 40 && offsetof(HostLoopData, Device) == 48 &&
              offsetof(HostLoopData, NoVSync) == 56 && offsetof(HostLoopData, ClearColor) == 64,
              "HostLoopData field offsets");
#endif
