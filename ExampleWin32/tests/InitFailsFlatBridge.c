/* A stand-in FlatBridge.dll for the demos whose runners fail their Init step: each reports
   the owner window it was given and answers HostLoopStep_Finished. Nothing of the GUI may
   be reached after that. When Init came from a thread other than the owner window's, the
   process end reports whether that thread had ended first. Built with LEAVE_OUT_IGEND it
   lacks igEnd, which every demo imports. */
#include <windows.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define EXPORT __attribute__((dllexport))

typedef struct HostLoopData {
    int Step;
    const wchar_t* ClassName;
    const wchar_t* WindowTitle;
    unsigned int WindowStyle;
    int Width, Height;
    bool NoPlotContext, NoDpiAwareness;
    HWND Hwnd;
    void* Device;
    bool NoVSync;
    float* ClearColor;
} HostLoopData;

EXPORT const char* igGetVersion(void) { return "1.92.3"; }

EXPORT bool igDebugCheckVersionAndDataLayout(const char* version, size_t sz_io, size_t sz_style,
                                             size_t sz_vec2, size_t sz_vec4, size_t sz_vert, size_t sz_idx)
{
    (void)version;
    return sz_io == 3064 && sz_style == 1284 && sz_vec2 == 8 && sz_vec4 == 16 && sz_vert == 20 && sz_idx == 2;
}

static void Unreachable(const char* name)
{
    fprintf(stderr, "stand-in FlatBridge.dll: %s called after a failed Init step\n", name);
    fflush(stderr);
    exit(99);
}

static DWORD g_InitThread;          /* the thread of Init when it is not the owner's */
static volatile LONG g_InitThreadEnded;

/* Runs when the Init thread ends, before its DLL_THREAD_DETACH: the slow end lets a process
   that does not wait for the thread end first. */
static void WINAPI SlowThreadEnd(void* value)
{
    (void)value;
    Sleep(300);
}

static void FailInit(HostLoopData* data)
{
    wchar_t cls[64] = L"";
    if (data->Step != 0)
        Unreachable("the runner after Init");
    GetClassNameW(data->Hwnd, cls, 64);
    bool other = GetWindowThreadProcessId(data->Hwnd, NULL) != GetCurrentThreadId();
    if (other)
    {
        g_InitThread = GetCurrentThreadId();
        FlsSetValue(FlsAlloc(SlowThreadEnd), data);
    }
    fprintf(stderr, "stand-in FlatBridge.dll: Init, owner class %ls, other thread %d\n", cls, other);
    fflush(stderr);
    data->Step = 4;
}

/* A thread that the process's end cuts off gets no DLL_THREAD_DETACH. */
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    if (reason == DLL_THREAD_DETACH && g_InitThread && GetCurrentThreadId() == g_InitThread)
        InterlockedExchange(&g_InitThreadEnded, 1);
    if (reason == DLL_PROCESS_DETACH && reserved && g_InitThread)
    {
        const char* text = g_InitThreadEnded ? "stand-in FlatBridge.dll: the Init thread ended before the process\n"
                                             : "stand-in FlatBridge.dll: the Init thread was still running at the process end\n";
        DWORD written;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, (DWORD)strlen(text), &written, NULL);
    }
    return TRUE;
}

EXPORT void HostLoopD3D11(HostLoopData* data) { FailInit(data); }
EXPORT void HostLoopGL3(HostLoopData* data) { FailInit(data); }

#define UNREACHABLE(name) EXPORT void name(void) { Unreachable(#name); }
UNREACHABLE(igGetIO_Nil)
UNREACHABLE(igBegin)
UNREACHABLE(igText)
UNREACHABLE(igButton)
#ifndef LEAVE_OUT_IGEND
UNREACHABLE(igEnd)
#endif
UNREACHABLE(igStyleColorsDark)
UNREACHABLE(ImFontAtlas_AddFontDefault)
UNREACHABLE(ImFontAtlas_AddFontFromFileTTF)
UNREACHABLE(igShowDemoWindow)
UNREACHABLE(ImPlot_ShowDemoWindow)
UNREACHABLE(igSetNextWindowPos)
UNREACHABLE(igSetNextWindowSize)
UNREACHABLE(igCheckbox)
UNREACHABLE(igSliderFloat)
UNREACHABLE(igColorEdit3)
UNREACHABLE(igSameLine)
UNREACHABLE(igGetContentRegionAvail)
UNREACHABLE(igImageWithBg)
