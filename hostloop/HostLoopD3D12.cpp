// Step runner on Direct3D 12: a flip-model swap chain with a frame-latency waitable object,
// two frame contexts, one command list, one fence, a 64-descriptor shader-visible heap
// handed out to Dear ImGui's DX12 backend by ExampleDescriptorHeapAllocator.
#include "HostLoopWin32.h"
#include "imgui.h"
#include "imgui_impl_win32.h"
#include "imgui_impl_dx12.h"
#include <d3d12.h>
#include <dxgi1_4.h>

// Runs a Dear ImGui window on D3D12 through four steps given to HostLoop_Dispatch, with BeginFrame
// and EndFrame alternating by way of data->Step. EndFrame takes the next frame slot, waits until
// the GPU has finished with it, records and submits one command list, presents, then signals the
// fence and stores that value in the slot. Resizing and teardown rely on the same values to wait
// for the GPU before releasing buffers. The ImGui backend draws its texture descriptors from the
// module's allocator through two callbacks. All of this state is in file statics.
extern IMGUI_IMPL_API LRESULT ImGui_ImplWin32_WndProcHandler(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Command allocators in rotation, and thus frames the CPU may have submitted but not finished. The
// backend is given the same number.
static const int APP_NUM_FRAMES_IN_FLIGHT = 2;
// Back buffers are picked by the swap chain's own index, not by g_frameIndex. The value also
// serves as the maximum frame latency.
static const int APP_NUM_BACK_BUFFERS = 2;
// Limit on descriptors held at one time: with none freed, the 65th Alloc finds the stack empty.
static const int APP_SRV_HEAP_SIZE = 64;

// A slot's recording memory and the fence value that makes it reusable. An allocator must not be
// reset while the GPU still runs commands recorded from it, so the slot is reused only once
// FenceValue has been reached.
struct FrameContext
{
    ID3D12CommandAllocator*     CommandAllocator;
    UINT64                      FenceValue;     // 0: nothing pending on this slot
};

// Hands out the slots of one shader-visible heap as a stack of free indices.
struct ExampleDescriptorHeapAllocator
{
    // Borrowed: Create adds no reference, and the heap is released through g_pd3dSrvDescHeap.
    ID3D12DescriptorHeap*       Heap = nullptr;
    D3D12_DESCRIPTOR_HEAP_TYPE  HeapType = D3D12_DESCRIPTOR_HEAP_TYPE_NUM_TYPES;
    D3D12_CPU_DESCRIPTOR_HANDLE HeapStartCpu;
    D3D12_GPU_DESCRIPTOR_HANDLE HeapStartGpu;
    // Bytes between neighbouring slots. The size depends on the device, so it is queried in Create
    // and has no value before that.
    UINT                        HeapHandleIncrement;
    ImVector<int>               FreeIndices;

    // Works once per allocator, since it requires no heap and an empty free list. The heap must be
    // shader-visible for its GPU start handle to be usable.
    void Create(ID3D12Device* device, ID3D12DescriptorHeap* heap)
    {
        HOSTLOOP_ASSERT(Heap == nullptr && FreeIndices.empty(), 50);
        Heap = heap;
        D3D12_DESCRIPTOR_HEAP_DESC desc = heap->GetDesc();
        HeapType = desc.Type;
        HeapStartCpu = Heap->GetCPUDescriptorHandleForHeapStart();
        HeapStartGpu = Heap->GetGPUDescriptorHandleForHeapStart();
        HeapHandleIncrement = device->GetDescriptorHandleIncrementSize(HeapType);
        // Slot 0 goes out first, then ascending while none is freed.
        FreeIndices.reserve((int)desc.NumDescriptors);
        // For 64 descriptors this pushes 63 down to 0, which leaves 0 at the back where Alloc
        // takes it.
        for (int n = desc.NumDescriptors; n > 0; n--)
            FreeIndices.push_back(n - 1);
    }
    // Pops one index and returns the CPU and GPU handles of that same slot. With an increment of
    // 32, index 3 lies 96 bytes past each start.
    void Alloc(D3D12_CPU_DESCRIPTOR_HANDLE* out_cpu_desc_handle, D3D12_GPU_DESCRIPTOR_HANDLE* out_gpu_desc_handle)
    {
        HOSTLOOP_ASSERT(FreeIndices.Size > 0, 68);
        int idx = FreeIndices.back();
        FreeIndices.pop_back();
        out_cpu_desc_handle->ptr = HeapStartCpu.ptr + (UINT)(idx * HeapHandleIncrement);
        out_gpu_desc_handle->ptr = HeapStartGpu.ptr + (UINT)(idx * HeapHandleIncrement);
    }
    // Reverses the arithmetic of Alloc: 96 bytes past the start with an increment of 32 is slot 3.
    // The freed slot is the next to be handed out. A pair must be freed once only, as an index
    // pushed twice would be given to two owners.
    void Free(D3D12_CPU_DESCRIPTOR_HANDLE out_cpu_desc_handle, D3D12_GPU_DESCRIPTOR_HANDLE out_gpu_desc_handle)
    {
        int cpu_idx = (int)((out_cpu_desc_handle.ptr - HeapStartCpu.ptr) / HeapHandleIncrement);
        int gpu_idx = (int)((out_gpu_desc_handle.ptr - HeapStartGpu.ptr) / HeapHandleIncrement);
        // Handles that disagree do not come from the same Alloc call.
        HOSTLOOP_ASSERT(cpu_idx == gpu_idx, 78);
        FreeIndices.push_back(cpu_idx);
    }
};

// Module state
static HostLoopWindow                 g_Window;
static FrameContext                   g_frameContext[APP_NUM_FRAMES_IN_FLIGHT] = {};
// Number of the last frame slot taken, used modulo the slot count. It is raised before use, so the
// first frame gets slot 1.
static UINT                           g_frameIndex = 0;
static bool                           g_SwapChainOccluded = false;
static ID3D12Device*                  g_pd3dDevice = nullptr;
static ID3D12DescriptorHeap*          g_pd3dRtvDescHeap = nullptr;
static ID3D12DescriptorHeap*          g_pd3dSrvDescHeap = nullptr;
static ExampleDescriptorHeapAllocator g_pd3dSrvDescHeapAlloc;
static ID3D12CommandQueue*            g_pd3dCommandQueue = nullptr;
static ID3D12GraphicsCommandList*     g_pd3dCommandList = nullptr;
static ID3D12Fence*                   g_fence = nullptr;
static HANDLE                         g_fenceEvent = nullptr;
// Last value sent to the fence. It rises by one per presented frame, starting with 1, which leaves
// 0 free to mean nothing pending.
static UINT64                         g_fenceLastSignaledValue = 0;
static IDXGISwapChain3*               g_pSwapChain = nullptr;
// Signalled when the swap chain can take another frame. It is a plain handle, closed with
// CloseHandle.
static HANDLE                         g_hSwapChainWaitableObject = nullptr;
// Kept for the barriers in EndFrame, which need the resource itself. These references must be
// dropped before ResizeBuffers.
static ID3D12Resource*                g_mainRenderTargetResource[APP_NUM_BACK_BUFFERS] = {};
// Heap positions set once at creation; a resize writes new views into the same places.
static D3D12_CPU_DESCRIPTOR_HANDLE    g_mainRenderTargetDescriptor[APP_NUM_BACK_BUFFERS] = {};

// The backend's descriptor callbacks; both go to the module's one allocator.
static void AllocSlotCallback(ImGui_ImplDX12_InitInfo*, D3D12_CPU_DESCRIPTOR_HANDLE* out_cpu_handle, D3D12_GPU_DESCRIPTOR_HANDLE* out_gpu_handle)
{
    g_pd3dSrvDescHeapAlloc.Alloc(out_cpu_handle, out_gpu_handle);
}

static void FreeSlotCallback(ImGui_ImplDX12_InitInfo*, D3D12_CPU_DESCRIPTOR_HANDLE cpu_handle, D3D12_GPU_DESCRIPTOR_HANDLE gpu_handle)
{
    g_pd3dSrvDescHeapAlloc.Free(cpu_handle, gpu_handle);
}

// Waits for the last submitted frame; one queue executes in order, so that is all of them.
static void WaitForLastFrame()
{
    // g_frameIndex moves only when EndFrame takes a slot, so between frames it still names the
    // last one submitted.
    FrameContext* frameCtx = &g_frameContext[g_frameIndex % APP_NUM_FRAMES_IN_FLIGHT];
    UINT64 fenceValue = frameCtx->FenceValue;
    if (fenceValue == 0)
        return; // nothing submitted
    // Marks the slot idle ahead of the wait, so neither a repeated call nor WaitForNextFrameSlot
    // waits for this value again.
    frameCtx->FenceValue = 0;
    if (g_fence->GetCompletedValue() >= fenceValue)
        return;
    // The event resets itself when the wait ends, ready for the next use.
    g_fence->SetEventOnCompletion(fenceValue, g_fenceEvent);
    ::WaitForSingleObject(g_fenceEvent, INFINITE);
}

// Moves to the next slot: waits for the swap chain's latency object and, when the slot
// still has a frame in flight, for that frame.
static FrameContext* WaitForNextFrameSlot()
{
    // Going from 4 to 5 selects slot 1, last used by frame 3, while frame 4 in slot 0 may still be
    // running.
    g_frameIndex = g_frameIndex + 1;
    // The second entry stays null and uncounted unless the slot has a fence value to wait for.
    HANDLE waitableObjects[] = { g_hSwapChainWaitableObject, nullptr };
    DWORD numWaitableObjects = 1;

    FrameContext* frameCtx = &g_frameContext[g_frameIndex % APP_NUM_FRAMES_IN_FLIGHT];
    UINT64 fenceValue = frameCtx->FenceValue;
    if (fenceValue != 0)
    {
        frameCtx->FenceValue = 0;
        g_fence->SetEventOnCompletion(fenceValue, g_fenceEvent);
        waitableObjects[1] = g_fenceEvent;
        // The wait below passes TRUE, so both the swap chain and the old frame must be ready.
        numWaitableObjects = 2;
    }
    ::WaitForMultipleObjects(numWaitableObjects, waitableObjects, TRUE, INFINITE);
    return frameCtx;
}

static void CreateBackBufferViews()
{
    for (UINT i = 0; i < APP_NUM_BACK_BUFFERS; i++)
    {
        ID3D12Resource* pBackBuffer = nullptr;
        g_pSwapChain->GetBuffer(i, IID_PPV_ARGS(&pBackBuffer));
        g_pd3dDevice->CreateRenderTargetView(pBackBuffer, nullptr, g_mainRenderTargetDescriptor[i]);
        // The reference from GetBuffer is kept here, not released; ReleaseBackBufferViews gives it
        // back.
        g_mainRenderTargetResource[i] = pBackBuffer;
    }
}

static void ReleaseBackBufferViews()
{
    // A submitted command list may still use these buffers, and D3D12 does not keep them alive for
    // it.
    WaitForLastFrame();
    for (UINT i = 0; i < APP_NUM_BACK_BUFFERS; i++)
        if (g_mainRenderTargetResource[i]) { g_mainRenderTargetResource[i]->Release(); g_mainRenderTargetResource[i] = nullptr; }
}

// Builds the objects in order of dependency: the device first, then heaps, queue, allocators, list
// and fence, and last the swap chain, which needs the queue. It returns false at the first failure
// and leaves the objects made so far in the statics for ReleaseD3D12Objects.
static bool CreateD3D12Objects(HWND hWnd)
{
    // The window's client size, given explicitly: 0 x 0 means the same on Windows, but
    // Wine's DXGI fails on it.
    RECT rect = {};
    ::GetClientRect(hWnd, &rect);
    DXGI_SWAP_CHAIN_DESC1 sd = {};
    sd.BufferCount = APP_NUM_BACK_BUFFERS;
    sd.Width = (UINT)(rect.right - rect.left);
    sd.Height = (UINT)(rect.bottom - rect.top);
    sd.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    sd.Flags = DXGI_SWAP_CHAIN_FLAG_FRAME_LATENCY_WAITABLE_OBJECT;
    sd.BufferUsage = DXGI_USAGE_RENDER_TARGET_OUTPUT;
    sd.SampleDesc.Count = 1;
    sd.SampleDesc.Quality = 0;
    // D3D12 needs a flip-model effect, which in turn needs at least two buffers and a sample count
    // of 1.
    sd.SwapEffect = DXGI_SWAP_EFFECT_FLIP_DISCARD;
    sd.AlphaMode = DXGI_ALPHA_MODE_UNSPECIFIED;
    sd.Scaling = DXGI_SCALING_STRETCH;
    sd.Stereo = FALSE;

    if (D3D12CreateDevice(nullptr, D3D_FEATURE_LEVEL_11_0, IID_PPV_ARGS(&g_pd3dDevice)) != S_OK)
        return false;

    {
        D3D12_DESCRIPTOR_HEAP_DESC desc = {};
        desc.Type = D3D12_DESCRIPTOR_HEAP_TYPE_RTV;
        desc.NumDescriptors = APP_NUM_BACK_BUFFERS;
        desc.Flags = D3D12_DESCRIPTOR_HEAP_FLAG_NONE;
        desc.NodeMask = 1;
        if (g_pd3dDevice->CreateDescriptorHeap(&desc, IID_PPV_ARGS(&g_pd3dRtvDescHeap)) != S_OK)
            return false;
        SIZE_T rtvDescriptorSize = g_pd3dDevice->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_RTV);
        D3D12_CPU_DESCRIPTOR_HANDLE rtvHandle = g_pd3dRtvDescHeap->GetCPUDescriptorHandleForHeapStart();
        for (UINT i = 0; i < APP_NUM_BACK_BUFFERS; i++)
        {
            g_mainRenderTargetDescriptor[i] = rtvHandle;
            // The step between descriptors differs by device, so the queried size is used.
            rtvHandle.ptr += rtvDescriptorSize;
        }
    }

    {
        D3D12_DESCRIPTOR_HEAP_DESC desc = {};
        desc.Type = D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV;
        desc.NumDescriptors = APP_SRV_HEAP_SIZE;
        // Shaders read ImGui's textures through this heap, which requires the shader-visible flag.
        desc.Flags = D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE;
        if (g_pd3dDevice->CreateDescriptorHeap(&desc, IID_PPV_ARGS(&g_pd3dSrvDescHeap)) != S_OK)
            return false;
        g_pd3dSrvDescHeapAlloc.Create(g_pd3dDevice, g_pd3dSrvDescHeap);
    }

    {
        D3D12_COMMAND_QUEUE_DESC desc = {};
        desc.Type = D3D12_COMMAND_LIST_TYPE_DIRECT;
        desc.Flags = D3D12_COMMAND_QUEUE_FLAG_NONE;
        desc.NodeMask = 1;
        if (g_pd3dDevice->CreateCommandQueue(&desc, IID_PPV_ARGS(&g_pd3dCommandQueue)) != S_OK)
            return false;
    }

    for (UINT i = 0; i < APP_NUM_FRAMES_IN_FLIGHT; i++)
        if (g_pd3dDevice->CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_PPV_ARGS(&g_frameContext[i].CommandAllocator)) != S_OK)
            return false;

    // A new command list is open for recording. It is closed at once because EndFrame starts with
    // Reset, which needs a closed list.
    if (g_pd3dDevice->CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, g_frameContext[0].CommandAllocator, nullptr, IID_PPV_ARGS(&g_pd3dCommandList)) != S_OK ||
        g_pd3dCommandList->Close() != S_OK)
        return false;

    // Starts at 0, below the first value signalled, so frame 1 does not look finished early.
    if (g_pd3dDevice->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(&g_fence)) != S_OK)
        return false;

    // Auto-reset and unsignalled at first, so one completed wait uses up one signal.
    g_fenceEvent = ::CreateEvent(nullptr, FALSE, FALSE, nullptr);
    if (g_fenceEvent == nullptr)
        return false;

    {
        IDXGIFactory4* dxgiFactory = nullptr;
        IDXGISwapChain1* swapChain1 = nullptr;
        if (CreateDXGIFactory1(IID_PPV_ARGS(&dxgiFactory)) != S_OK)
            return false;
        // In D3D12 the swap chain is created on the command queue rather than on the device.
        if (dxgiFactory->CreateSwapChainForHwnd(g_pd3dCommandQueue, hWnd, &sd, nullptr, nullptr, &swapChain1) != S_OK)
            return false;
        // This interface provides GetCurrentBackBufferIndex and the latency calls. The query adds
        // a reference of its own, so swapChain1 can be released.
        if (swapChain1->QueryInterface(IID_PPV_ARGS(&g_pSwapChain)) != S_OK)
            return false;
        swapChain1->Release();
        dxgiFactory->Release();
        // Lets two frames queue up before the waitable object holds back the next one.
        g_pSwapChain->SetMaximumFrameLatency(APP_NUM_BACK_BUFFERS);
        g_hSwapChainWaitableObject = g_pSwapChain->GetFrameLatencyWaitableObject();
    }

    CreateBackBufferViews();
    return true;
}

// Also serves a failed Init; the slot allocator keeps its state (one run per process).
static void ReleaseD3D12Objects()
{
    // After a failed Init no slot has a fence value, so the wait inside returns without touching
    // g_fence, which may still be null.
    ReleaseBackBufferViews();
    // DXGI does not allow a swap chain to be released in full screen, so it is put in windowed
    // mode first.
    if (g_pSwapChain) { g_pSwapChain->SetFullscreenState(false, nullptr); g_pSwapChain->Release(); g_pSwapChain = nullptr; }
    if (g_hSwapChainWaitableObject != nullptr) { ::CloseHandle(g_hSwapChainWaitableObject); }
    for (UINT i = 0; i < APP_NUM_FRAMES_IN_FLIGHT; i++)
        if (g_frameContext[i].CommandAllocator) { g_frameContext[i].CommandAllocator->Release(); g_frameContext[i].CommandAllocator = nullptr; }
    if (g_pd3dCommandQueue) { g_pd3dCommandQueue->Release(); g_pd3dCommandQueue = nullptr; }
    if (g_pd3dCommandList) { g_pd3dCommandList->Release(); g_pd3dCommandList = nullptr; }
    if (g_pd3dRtvDescHeap) { g_pd3dRtvDescHeap->Release(); g_pd3dRtvDescHeap = nullptr; }
    if (g_pd3dSrvDescHeap) { g_pd3dSrvDescHeap->Release(); g_pd3dSrvDescHeap = nullptr; }
    if (g_fence) { g_fence->Release(); g_fence = nullptr; }
    if (g_fenceEvent) { ::CloseHandle(g_fenceEvent); g_fenceEvent = nullptr; }
    if (g_pd3dDevice) { g_pd3dDevice->Release(); g_pd3dDevice = nullptr; }
}

static LRESULT WINAPI HostWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (ImGui_ImplWin32_WndProcHandler(hWnd, msg, wParam, lParam))
        return 1;
    if (msg == WM_SIZE)
    {
        // Resized at once; a WM_SIZE during window creation finds no device yet.
        if (g_pd3dDevice != nullptr && wParam != SIZE_MINIMIZED)
        {
            WaitForLastFrame();
            ReleaseBackBufferViews();
            // The waitable flag has to be repeated as given at creation, or the call fails. 0 and
            // DXGI_FORMAT_UNKNOWN keep the buffer count and format.
            HRESULT result = g_pSwapChain->ResizeBuffers(0, (UINT)LOWORD(lParam), (UINT)HIWORD(lParam), DXGI_FORMAT_UNKNOWN, DXGI_SWAP_CHAIN_FLAG_FRAME_LATENCY_WAITABLE_OBJECT);
            HOSTLOOP_ASSERT(SUCCEEDED(result) && "Failed to resize swapchain.", 557);
            CreateBackBufferViews();
        }
        return 0;
    }
    return HostLoop_DefWindowProc(hWnd, msg, wParam, lParam);
}

static void Init(HostLoopData* data)
{
    data->Step = HostLoopStep_BeginFrame;
    float scale = HostLoop_CreateWindow(&g_Window, data, HostWindowProc);
    // The failure path runs before any ImGui context or backend exists, so it undoes only the D3D
    // objects and the window.
    if (!CreateD3D12Objects(g_Window.Hwnd))
    {
        ReleaseD3D12Objects();
        HostLoop_DestroyWindow(&g_Window);
        data->Step = HostLoopStep_Finished;
        return;
    }
    data->Device = g_pd3dDevice;

    ::ShowWindow(g_Window.Hwnd, SW_SHOWDEFAULT);
    ::UpdateWindow(g_Window.Hwnd);

    HostLoop_CreateContexts(data, scale);
    ImGui_ImplWin32_Init(g_Window.Hwnd);

    ImGui_ImplDX12_InitInfo init_info = {};
    init_info.Device = g_pd3dDevice;
    init_info.CommandQueue = g_pd3dCommandQueue;
    // The backend cycles its vertex and index buffers over this many frames. Fewer than the slots
    // in flight would let it overwrite data the GPU is still reading.
    init_info.NumFramesInFlight = APP_NUM_FRAMES_IN_FLIGHT;
    // Must equal the swap chain's format, because the backend builds its pipeline state for it.
    init_info.RTVFormat = DXGI_FORMAT_R8G8B8A8_UNORM;
    init_info.DSVFormat = DXGI_FORMAT_UNKNOWN;
    init_info.SrvDescriptorHeap = g_pd3dSrvDescHeap;
    // The backend may call this whenever it creates a texture, so the allocator must be set up
    // before and outlive the backend.
    init_info.SrvDescriptorAllocFn = AllocSlotCallback;
    init_info.SrvDescriptorFreeFn = FreeSlotCallback;
    ImGui_ImplDX12_Init(&init_info);
}

static void BeginFrame(HostLoopData* data)
{
    data->Step = HostLoopStep_EndFrame;
    HostLoop_PumpMessages(data);

    // A minimized window is skipped as well; its WM_SIZE leaves the buffers at their old size.
    if ((g_SwapChainOccluded && g_pSwapChain->Present(0, DXGI_PRESENT_TEST) == DXGI_STATUS_OCCLUDED) || ::IsIconic(g_Window.Hwnd))
    {
        HostLoop_SkipFrame(data);
        return;
    }
    g_SwapChainOccluded = false;

    ImGui_ImplDX12_NewFrame();
    ImGui_ImplWin32_NewFrame();
    ImGui::NewFrame();
}

static void EndFrame(HostLoopData* data)
{
    data->Step = HostLoopStep_BeginFrame;
    ImGui::Render();

    const float* c = data->ClearColor;
    const float clear_color_with_alpha[4] = { c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3] };

    // Taken here and not in BeginFrame, so a skipped frame uses no slot and g_frameIndex stays on
    // the last submitted one.
    FrameContext* frameCtx = WaitForNextFrameSlot();
    UINT backBufferIdx = g_pSwapChain->GetCurrentBackBufferIndex();
    // Permitted because the wait above showed that the GPU is done with this slot's commands.
    frameCtx->CommandAllocator->Reset();
    g_pd3dCommandList->Reset(frameCtx->CommandAllocator, nullptr);

    D3D12_RESOURCE_BARRIER barrier = {};
    barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
    barrier.Flags = D3D12_RESOURCE_BARRIER_FLAG_NONE;
    // The back buffer index and the frame slot advance separately, so the target is looked up by
    // the former.
    barrier.Transition.pResource = g_mainRenderTargetResource[backBufferIdx];
    barrier.Transition.Subresource = D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES;
    barrier.Transition.StateBefore = D3D12_RESOURCE_STATE_PRESENT;
    barrier.Transition.StateAfter = D3D12_RESOURCE_STATE_RENDER_TARGET;
    g_pd3dCommandList->ResourceBarrier(1, &barrier);

    g_pd3dCommandList->ClearRenderTargetView(g_mainRenderTargetDescriptor[backBufferIdx], clear_color_with_alpha, 0, nullptr);
    g_pd3dCommandList->OMSetRenderTargets(1, &g_mainRenderTargetDescriptor[backBufferIdx], FALSE, nullptr);
    // The backend's draw commands refer to texture descriptors in this heap, so it must be bound
    // before they are recorded.
    g_pd3dCommandList->SetDescriptorHeaps(1, &g_pd3dSrvDescHeap);
    ImGui_ImplDX12_RenderDrawData(ImGui::GetDrawData(), g_pd3dCommandList);

    // The same barrier in reverse: a back buffer has to be in the PRESENT state when Present is
    // called.
    barrier.Transition.StateBefore = D3D12_RESOURCE_STATE_RENDER_TARGET;
    barrier.Transition.StateAfter = D3D12_RESOURCE_STATE_PRESENT;
    g_pd3dCommandList->ResourceBarrier(1, &barrier);
    g_pd3dCommandList->Close();
    g_pd3dCommandQueue->ExecuteCommandLists(1, (ID3D12CommandList* const*)&g_pd3dCommandList);

    if (ImGui::GetIO().ConfigFlags & ImGuiConfigFlags_ViewportsEnable)
    {
        // Windows moved outside the main one are created, drawn and presented here by the
        // backends, apart from the command list above.
        ImGui::UpdatePlatformWindows();
        ImGui::RenderPlatformWindowsDefault();
    }

    HRESULT hr = g_pSwapChain->Present(data->NoVSync ? 0 : 1, 0);
    g_SwapChainOccluded = (hr == DXGI_STATUS_OCCLUDED);

    // Signalled whatever Present returned: the slot's work was submitted.
    UINT64 fenceValue = g_fenceLastSignaledValue + 1;
    // The queue reaches this signal only after the frame's commands, so the value proves that they
    // have finished.
    g_pd3dCommandQueue->Signal(g_fence, fenceValue);
    g_fenceLastSignaledValue = fenceValue;
    // Stored last: from here on the slot counts as in flight, for example with 7 for the seventh
    // frame presented.
    frameCtx->FenceValue = fenceValue;
}

static void Shutdown(HostLoopData* data)
{
    data->Step = HostLoopStep_Finished;
    // The backend is about to free buffers and textures that the last submitted frame may still be
    // using.
    WaitForLastFrame();
    // Returns its descriptors through FreeSlotCallback, so it must come before ReleaseD3D12Objects
    // releases the heap.
    ImGui_ImplDX12_Shutdown();
    ImGui_ImplWin32_Shutdown();
    HostLoop_DestroyContexts(data);
    ReleaseD3D12Objects();
    HostLoop_DestroyWindow(&g_Window);
}

HOSTLOOP_API void HostLoopD3D12(HostLoopData* data)
{
    static const HostLoopSteps steps = { Init, BeginFrame, EndFrame, Shutdown };
    HostLoop_Dispatch(data, steps);
}
