// What the three step runners share: export and assertion macros, the window class and
// window, the message pump, the GUI configuration made at Init, the step dispatch and the
// common part of the window procedure.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <assert.h>
#include "HostLoopData.h"

#define HOSTLOOP_API extern "C" __declspec(dllexport)

// Runner assertions go through the C runtime like IM_ASSERT does (expression, file, line).
// Their lines are fixed numbers that hosts and tests compare, so each site names its own.
#ifdef __FILE_NAME__
#define HOSTLOOP_SOURCE_NAME __FILE_NAME__
#else
#define HOSTLOOP_SOURCE_NAME __FILE__
#endif
#ifdef _MSC_VER
#define HOSTLOOP_ASSERT(_EXPR, _LINE) ((_EXPR) ? (void)0 : _wassert(_CRT_WIDE(#_EXPR), _CRT_WIDE(HOSTLOOP_SOURCE_NAME), (unsigned)(_LINE)))
#else
#define HOSTLOOP_ASSERT(_EXPR, _LINE) ((_EXPR) ? (void)0 : _assert(#_EXPR, HOSTLOOP_SOURCE_NAME, (unsigned)(_LINE)))
#endif

// The window class registered at Init (it keeps the instance and the class-name pointer
// for Shutdown) and the runner window. One per runner kind.
struct HostLoopWindow
{
    WNDCLASSEXW Class;
    HWND        Hwnd;
};

// The four steps of one runner; HostLoop_Dispatch calls the one that Step names.
struct HostLoopSteps
{
    void (*Init)(HostLoopData* data);
    void (*BeginFrame)(HostLoopData* data);
    void (*EndFrame)(HostLoopData* data);
    void (*Shutdown)(HostLoopData* data);
};

void    HostLoop_Dispatch(HostLoopData* data, const HostLoopSteps& steps);
float   HostLoop_CreateWindow(HostLoopWindow* window, HostLoopData* data, WNDPROC wnd_proc);
void    HostLoop_DestroyWindow(HostLoopWindow* window);
void    HostLoop_CreateContexts(HostLoopData* data, float scale);
void    HostLoop_DestroyContexts(const HostLoopData* data);
void    HostLoop_PumpMessages(HostLoopData* data);
void    HostLoop_SkipFrame(HostLoopData* data);
LRESULT HostLoop_DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
