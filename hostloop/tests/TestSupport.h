// Test-program support: no run may wait on a dialog, a crash fails the run, and an
// assertion of the C runtime can be observed and passed over.
#pragma once
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// A crash prints its code and address and exits non-zero instead of opening a dialog.
static LONG WINAPI TestSupport_OnUnhandledException(EXCEPTION_POINTERS* info)
{
    void* at = info->ExceptionRecord->ExceptionAddress;
    HMODULE module = nullptr;
    char name[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, (LPCSTR)at, &module))
        GetModuleFileNameA(module, name, MAX_PATH);
    fprintf(stderr, "unhandled exception 0x%08lx at %p (%s+0x%llx)\n", info->ExceptionRecord->ExceptionCode, at, name,
        (unsigned long long)((char*)at - (char*)module));
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

static void TestSupport_Install()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    _set_error_mode(_OUT_TO_STDERR);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(TestSupport_OnUnhandledException);
}

// Milliseconds from the performance counter. GetTickCount follows a tick that Wine's server
// updates, which on a loaded machine lags by several milliseconds.
static double TestSupport_NowMs()
{
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1000.0 / freq.QuadPart;
}

// The assertions seen since the last reset: count and the first one's expression, file, line.
struct TestAssertions
{
    int Count;
    char Expr[256];
    char File[260];
    unsigned Line;
};
static TestAssertions g_TestAssertions;

static void __cdecl TestSupport_OnAssert(const char* expr, const char* file, unsigned line)
{
    TestAssertions& a = g_TestAssertions;
    if (a.Count++ == 0)
    {
        snprintf(a.Expr, sizeof(a.Expr), "%s", expr);
        snprintf(a.File, sizeof(a.File), "%s", file);
        a.Line = line;
    }
}

static void TestSupport_ResetAssertions() { memset(&g_TestAssertions, 0, sizeof(g_TestAssertions)); }

// Points the import-address-table entries of one module (a program, or FlatBridge.dll) for
// the imported function <name> at <replacement>. Returns the number of entries patched.
static int TestSupport_HookImport(HMODULE module, const char* name, void* replacement)
{
    BYTE* base = (BYTE*)module;
    IMAGE_NT_HEADERS* nt = (IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int patched = 0;
    for (IMAGE_IMPORT_DESCRIPTOR* imp = (IMAGE_IMPORT_DESCRIPTOR*)(base + dir.VirtualAddress); dir.VirtualAddress && imp->Name; imp++)
    {
        IMAGE_THUNK_DATA* names = (IMAGE_THUNK_DATA*)(base + (imp->OriginalFirstThunk ? imp->OriginalFirstThunk : imp->FirstThunk));
        IMAGE_THUNK_DATA* slots = (IMAGE_THUNK_DATA*)(base + imp->FirstThunk);
        for (; names->u1.AddressOfData; names++, slots++)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            if (strcmp((const char*)((IMAGE_IMPORT_BY_NAME*)(base + names->u1.AddressOfData))->Name, name) != 0)
                continue;
            DWORD old;
            VirtualProtect(&slots->u1.Function, sizeof(void*), PAGE_READWRITE, &old);
            slots->u1.Function = (ULONG_PTR)replacement;
            VirtualProtect(&slots->u1.Function, sizeof(void*), old, &old);
            patched++;
        }
    }
    return patched;
}

// The C runtime's _assert of one module goes to TestSupport_OnAssert.
static int TestSupport_HookAssert(HMODULE module)
{
    return TestSupport_HookImport(module, "_assert", (void*)&TestSupport_OnAssert);
}
