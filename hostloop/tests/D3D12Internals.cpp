// The Direct3D 12 runner from the inside: its source is built into this program with the
// two wait calls recorded, so frame slots, fence values and waits can be checked.
//   D3D12Internals            allocator cases, then Init, frames, resize, minimise, Shutdown
//   D3D12Internals --shutdown-after-init   Shutdown right after Init waits for nothing
#include <windows.h>
#include <d3d12.h>
#include <dxgi1_4.h>
#include <stdio.h>
#include <string.h>
#include <vector>
#include "TestSupport.h"

// One entry for each WaitForMultipleObjects call of the runner, with the handles in the order
// passed. Nothing clears it, so checks on absolute counts need a process in which no earlier test
// has waited.
static std::vector<std::vector<HANDLE>> g_MultiWaits;
static int g_SingleWaits = 0;
// Copies the handles, as the caller's array need not outlive the call, then performs the real wait
// so that the runner keeps its normal timing and synchronisation.
static DWORD WINAPI RecordWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL all, DWORD ms)
{
    g_MultiWaits.push_back(std::vector<HANDLE>(handles, handles + count));
    return WaitForMultipleObjects(count, handles, all, ms);
}
static DWORD WINAPI RecordWaitForSingleObject(HANDLE handle, DWORD ms)
{
    g_SingleWaits++;
    return WaitForSingleObject(handle, ms);
}
// The macros come after the system headers and the two recorders, so the recorders still call the
// real functions and only the runner's source is redirected. Including that source also puts its
// static variables and functions within reach of the tests.
#define WaitForMultipleObjects RecordWaitForMultipleObjects
#define WaitForSingleObject RecordWaitForSingleObject
#include "../HostLoopD3D12.cpp"
#undef WaitForMultipleObjects
#undef WaitForSingleObject

static int Failures = 0;
// Counts a failure and carries on, so code that depends on the condition needs its own return or
// guard. The message must start with a string literal, because it is joined to the prefix at
// compile time.
#define CHECK(cond, ...) do { if (!(cond)) { printf("FAIL: " __VA_ARGS__); printf("\n"); Failures++; } } while (0)

// Compares the recorded assertion with the expected expression, file and line. The line is the
// fixed number named at the assertion site, so it does not move when the runner's source is
// edited.
static void CheckAssertion(const char* what, const char* expr, unsigned line)
{
    const TestAssertions& a = g_TestAssertions;
    CHECK(a.Count > 0, "%s: no assertion", what);
    if (a.Count == 0)
        return;
    CHECK(strcmp(a.Expr, expr) == 0, "%s: assertion \"%s\", expected \"%s\"", what, a.Expr, expr);
    CHECK(strcmp(a.File, "HostLoopD3D12.cpp") == 0, "%s: assertion file %s", what, a.File);
    CHECK(a.Line == line, "%s: assertion line %u, expected %u", what, a.Line, line);
}

// Runs three independent cases over one real heap, each with a fresh allocator in its own scope.
// The allocators are gone before the heap and the device are released.
static void TestAllocator()
{
    ID3D12Device* device = nullptr;
    ID3D12DescriptorHeap* heap = nullptr;
    D3D12CreateDevice(nullptr, D3D_FEATURE_LEVEL_11_0, IID_PPV_ARGS(&device));
    CHECK(device != nullptr, "no D3D12 device");
    if (!device)
        return;
    D3D12_DESCRIPTOR_HEAP_DESC desc = {};
    desc.Type = D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV;
    desc.NumDescriptors = 64;
    desc.Flags = D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE;
    device->CreateDescriptorHeap(&desc, IID_PPV_ARGS(&heap));
    const SIZE_T cpu0 = heap->GetCPUDescriptorHandleForHeapStart().ptr;
    const UINT64 gpu0 = heap->GetGPUDescriptorHandleForHeapStart().ptr;
    const UINT inc = device->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    // Turns a handle pair back into a slot number. With an increment of 32, an offset of 96 is
    // slot 3. If the GPU handle says 4 instead, the result is -1003, which can match no expected
    // slot and still shows the CPU side.
    auto slot_of = [&](D3D12_CPU_DESCRIPTOR_HANDLE c, D3D12_GPU_DESCRIPTOR_HANDLE g) {
        int cs = (int)((c.ptr - cpu0) / inc), gs = (int)((g.ptr - gpu0) / inc);
        return cs == gs ? cs : -1000 - cs;
    };
    D3D12_CPU_DESCRIPTOR_HANDLE c;
    D3D12_GPU_DESCRIPTOR_HANDLE g;

    {
        ExampleDescriptorHeapAllocator a;
        CHECK(a.Heap == nullptr && a.HeapType == D3D12_DESCRIPTOR_HEAP_TYPE_NUM_TYPES && a.FreeIndices.empty(), "unbound allocator state");
        a.Create(device, heap);
        CHECK(a.HeapType == D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV && a.HeapHandleIncrement == inc && a.FreeIndices.Size == 64, "bound allocator state");
        // A fresh allocator hands out the lowest slots first: 0, 1, 2.
        for (int expected = 0; expected < 3; expected++)
        {
            a.Alloc(&c, &g);
            CHECK(slot_of(c, g) == expected, "alloc %d gave slot %d", expected, slot_of(c, g));
        }
        // Slots 0 to 2 are in use here. Getting 1 again rather than 3 shows that a freed slot is
        // reused before untouched ones.
        a.Free({ cpu0 + 1 * inc }, { gpu0 + 1 * inc });
        a.Alloc(&c, &g);
        CHECK(slot_of(c, g) == 1, "free 1 then alloc gave slot %d", slot_of(c, g));

        TestSupport_ResetAssertions();
        // The CPU handle names slot 3 and the GPU handle slot 4. A pair that disagrees must raise
        // the assertion, and the test relies on the call returning afterwards.
        a.Free({ cpu0 + 3 * inc }, { gpu0 + 4 * inc });
        CheckAssertion("mismatched handles", "cpu_idx == gpu_idx", 78);
    }
    {
        ExampleDescriptorHeapAllocator a;
        a.Create(device, heap);
        TestSupport_ResetAssertions();
        a.Create(device, heap);
        CheckAssertion("second Create", "Heap == nullptr && FreeIndices.empty()", 50);
    }
    {
        ExampleDescriptorHeapAllocator a;
        a.Create(device, heap);
        TestSupport_ResetAssertions();
        // Uses up the whole heap, slots 0 to 63, which must succeed without an assertion; only the
        // next request is one too many.
        for (int i = 0; i < 64; i++)
            a.Alloc(&c, &g);
        CHECK(g_TestAssertions.Count == 0, "64 allocs asserted");
        CHECK(slot_of(c, g) == 63, "64th alloc gave slot %d", slot_of(c, g));
        a.Alloc(&c, &g); // asserts; the vector's own checks follow
        CheckAssertion("65th alloc", "FreeIndices.Size > 0", 68);
        // Sets the list back to a plain empty state after the request on an exhausted heap, before
        // the destructor runs at the end of the scope.
        a.FreeIndices.Size = 0;
    }
    heap->Release();
    device->Release();
}

static const float ClearColor[4] = { 1.0f, 0.0f, 0.0f, 0.5f };

// Can be returned by value because its pointers refer to string literals and a static array. Hwnd
// stays null, so the runner's window has no owner.
static HostLoopData MakeRecord()
{
    HostLoopData data = {};
    data.ClassName = L"HostLoop D3D12 Internals";
    data.WindowTitle = L"D3D12 internals";
    data.WindowStyle = WS_OVERLAPPEDWINDOW;
    data.Width = 640;
    data.Height = 400;
    data.ClearColor = ClearColor;
    data.NoVSync = true;
    data.Step = HostLoopStep_Init;
    return data;
}

// Two runner calls make one frame, with no widgets submitted. The check in between matters: if
// BeginFrame skipped the frame, the second call would be another BeginFrame and nothing would be
// rendered.
static void Frame(HostLoopData* data)
{
    HostLoopD3D12(data);
    CHECK(data->Step == HostLoopStep_EndFrame, "BeginFrame left Step %d", data->Step);
    HostLoopD3D12(data);
}

// Takes one runner through its whole life in a single process. The sections depend on their order,
// since each starts from the frame index, fence value and wait counts left by the one before.
static void TestFrames()
{
    HostLoopData data = MakeRecord();
    HostLoopD3D12(&data);
    CHECK(data.Step == HostLoopStep_BeginFrame, "Init left Step %d", data.Step);
    if (data.Step != HostLoopStep_BeginFrame)
        return;
    CHECK(data.Device == g_pd3dDevice && data.Device != nullptr, "Init did not publish the device");
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags &= ~(ImGuiConfigFlags_DockingEnable | ImGuiConfigFlags_ViewportsEnable);

    // The backend's callbacks reach the module allocator.
    {
        int free_before = g_pd3dSrvDescHeapAlloc.FreeIndices.Size;
        D3D12_CPU_DESCRIPTOR_HANDLE c1, c2;
        D3D12_GPU_DESCRIPTOR_HANDLE g1, g2;
        // The slot taken first is freed and must come back on the next request, which proves that
        // both callbacks work on the same list. The last free leaves the list as it was found.
        AllocSlotCallback(nullptr, &c1, &g1);
        CHECK(g_pd3dSrvDescHeapAlloc.Heap == g_pd3dSrvDescHeap && g_pd3dSrvDescHeapAlloc.FreeIndices.Size == free_before - 1, "AllocSlotCallback missed the module allocator");
        FreeSlotCallback(nullptr, c1, g1);
        AllocSlotCallback(nullptr, &c2, &g2);
        CHECK(c2.ptr == c1.ptr && g2.ptr == g1.ptr, "FreeSlotCallback did not return the slot");
        FreeSlotCallback(nullptr, c2, g2);
    }

    // Slots alternate 1, 0, 1, 0; the first wait is on the latency object alone.
    const UINT expected_slots[] = { 1, 0, 1, 0 };
    for (int i = 0; i < 4; i++)
    {
        Frame(&data);
        UINT slot = g_frameIndex % APP_NUM_FRAMES_IN_FLIGHT;
        // The slot just submitted must hold the newest fence value, and each frame signals exactly
        // one more, so the four frames give 1, 2, 3 and 4.
        CHECK(slot == expected_slots[i], "frame %d used slot %u", i, slot);
        CHECK(g_frameContext[slot].FenceValue == g_fenceLastSignaledValue && g_fenceLastSignaledValue == (UINT64)(i + 1),
            "frame %d: slot fence %llu, last signalled %llu", i, (unsigned long long)g_frameContext[slot].FenceValue, (unsigned long long)g_fenceLastSignaledValue);
    }
    CHECK(g_MultiWaits.size() == 4, "%d frame waits", (int)g_MultiWaits.size());
    // CHECK does not stop the test, so this guard keeps the indexing below within range when the
    // count is wrong.
    if (g_MultiWaits.size() == 4)
    {
        CHECK(g_MultiWaits[0].size() == 1 && g_MultiWaits[0][0] == g_hSwapChainWaitableObject, "first EndFrame waited on %d objects", (int)g_MultiWaits[0].size());
        CHECK(g_MultiWaits[1].size() == 1, "second EndFrame waited on %d objects", (int)g_MultiWaits[1].size());
        // The second frame uses slot 0 for the first time and has no fence to wait for. The third
        // returns to slot 1, which still carries value 1 from the first frame, so the fence event
        // joins the latency object.
        CHECK(g_MultiWaits[2].size() == 2 && g_MultiWaits[2][1] == g_fenceEvent, "third EndFrame did not wait for the slot's fence");
    }

    // A resize with a frame in flight waits for it and rebuilds both views; the frame index stays.
    {
        UINT index = g_frameIndex;
        UINT slot = index % APP_NUM_FRAMES_IN_FLIGHT;
        CHECK(g_frameContext[slot].FenceValue != 0, "no frame in flight before the resize");
        TestSupport_ResetAssertions();
        // Windows delivers WM_SIZE to a window of the calling thread before SetWindowPos returns,
        // so the results can be checked without pumping. 500 by 300 is the outer size, which is
        // why the buffers are compared with the client rectangle.
        SetWindowPos(g_Window.Hwnd, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
        RECT rc;
        GetClientRect(g_Window.Hwnd, &rc);
        // A cleared slot value shows that the resize took the frame as finished, and the completed
        // fence value shows that the GPU really had reached it.
        CHECK(g_frameContext[slot].FenceValue == 0 && g_fence->GetCompletedValue() >= g_fenceLastSignaledValue, "the resize did not wait for the frame in flight");
        CHECK(g_frameIndex == index, "the resize changed the frame index");
        for (int i = 0; i < APP_NUM_BACK_BUFFERS; i++)
        {
            ID3D12Resource* buffer = g_mainRenderTargetResource[i];
            CHECK(buffer != nullptr, "back buffer %d missing after the resize", i);
            if (buffer)
            {
                D3D12_RESOURCE_DESC d = buffer->GetDesc();
                CHECK(d.Width == (UINT64)rc.right && d.Height == (UINT)rc.bottom, "back buffer %d is %llux%u, client %ldx%ld", i, (unsigned long long)d.Width, d.Height, rc.right, rc.bottom);
            }
        }
        CHECK(g_TestAssertions.Count == 0, "the resize asserted: %s", g_TestAssertions.Expr);
        Frame(&data);
        // Four frames ended on slot 0, so the first one after the resize must use slot 1.
        CHECK(g_frameIndex % APP_NUM_FRAMES_IN_FLIGHT == (slot + 1) % APP_NUM_FRAMES_IN_FLIGHT, "slots stopped alternating after the resize");
    }

    // Minimised: each BeginFrame sleeps and submits nothing.
    {
        ShowWindow(g_Window.Hwnd, SW_MINIMIZE);
        UINT index = g_frameIndex;
        UINT64 signalled = g_fenceLastSignaledValue;
        size_t waits = g_MultiWaits.size();
        int single_waits = g_SingleWaits;
        double start = TestSupport_NowMs();
        for (int i = 0; i < 5; i++)
        {
            HostLoopD3D12(&data);
            CHECK(data.Step == HostLoopStep_BeginFrame, "minimised BeginFrame left Step %d", data.Step);
        }
        double elapsed = TestSupport_NowMs() - start;
        // Each skipped frame sleeps 10 ms, so five take about 50 ms; half a millisecond is allowed
        // for timer error, which makes the limit 49.5 ms.
        CHECK(elapsed >= 5 * 10 - 0.5, "5 minimised calls took %.1f ms", elapsed);
        // Frame index, fence value and both wait counts must all be unchanged, since a skipped
        // frame may neither submit nor wait.
        CHECK(g_frameIndex == index && g_fenceLastSignaledValue == signalled && g_MultiWaits.size() == waits && g_SingleWaits == single_waits,
            "minimised BeginFrame touched the GPU");
        // The window must be restored first, or BeginFrame would skip again and Frame would report
        // the wrong step.
        ShowWindow(g_Window.Hwnd, SW_RESTORE);
        Frame(&data);
        CHECK(g_fenceLastSignaledValue == signalled + 1, "no frame after restoring");
    }

    data.Step = HostLoopStep_Shutdown;
    HostLoopD3D12(&data);
    // The record keeps the old window handle after Shutdown, so IsWindow can confirm that the
    // window was destroyed.
    CHECK(data.Step == HostLoopStep_Finished && g_pd3dDevice == nullptr && !IsWindow((HWND)data.Hwnd), "Shutdown incomplete");
}

// Needs a process of its own, because it expects both wait records to be untouched. No frame has
// been submitted, so Shutdown has nothing to wait for. The elapsed time is printed for information
// and not checked.
static void TestShutdownAfterInit()
{
    HostLoopData data = MakeRecord();
    HostLoopD3D12(&data);
    CHECK(data.Step == HostLoopStep_BeginFrame, "Init left Step %d", data.Step);
    double start = TestSupport_NowMs();
    data.Step = HostLoopStep_Shutdown;
    HostLoopD3D12(&data);
    double elapsed = TestSupport_NowMs() - start;
    CHECK(data.Step == HostLoopStep_Finished, "Shutdown left Step %d", data.Step);
    CHECK(g_SingleWaits == 0 && g_MultiWaits.empty(), "Shutdown right after Init waited");
    printf("shutdown after init: %.0f ms\n", elapsed);
}

int main(int argc, char** argv)
{
    TestSupport_Install();
    // The hook must be in place before any test provokes an assertion, otherwise the C runtime
    // would handle it and the run would not continue.
    CHECK(TestSupport_HookAssert(GetModuleHandleW(nullptr)) > 0, "no _assert import to hook");
    if (argc > 1 && strcmp(argv[1], "--shutdown-after-init") == 0)
        TestShutdownAfterInit();
    else
    {
        // Goes first with a device of its own, which is released before the runner's Init. It adds
        // no recorded waits, so TestFrames can count from zero.
        TestAllocator();
        TestFrames();
    }
    printf("%s\n", Failures ? "FAILED" : "passed");
    return Failures ? 1 : 0;
}
