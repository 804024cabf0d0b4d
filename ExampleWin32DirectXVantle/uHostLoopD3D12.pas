unit uHostLoopD3D12;

{ Host-side step runner on Direct3D 12: drives the HostLoopData record through the
  Init, BeginFrame, EndFrame and Shutdown steps of FlatBridge's HostLoopD3D12, with the
  same window, device objects, frame pacing and descriptor-slot allocator, but on the
  host-side backends imgui_impl_win32 and imgui_impl_dx12. It reaches the GUI and
  plotting libraries only through FlatBridge's flat C API.

  Differences from FlatBridge's runner: the window size and the clear colour are
  computed in double precision, no library layout check (the host makes it at start),
  the message pump uses the wide forms, a frame is skipped for occlusion only, and
  platform windows are updated only while multi-viewports are enabled. As there, every
  step runs with all floating-point exceptions masked and gives the host its setting
  back.

  Failed device-creation steps, a failed ResizeBuffers and the allocator's
  preconditions raise EAssertionFailed naming this unit and a fixed line; the one of
  ResizeBuffers, found in the window procedure, is raised by the step during which or
  after which the window procedure ran. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uImGuiTypes, uImGuiBackends, uD3D12, imgui_impl_dx12;

type
  { Hands out the slots of one shader-visible heap as a stack of free indices. The
    heap is not referenced: it is released by the Shutdown step. }
  ExampleDescriptorHeapAllocator = record
    Heap: Pointer;
    HeapType: D3D12_DESCRIPTOR_HEAP_TYPE;
    HeapStartCpu: D3D12_CPU_DESCRIPTOR_HANDLE;
    HeapStartGpu: D3D12_GPU_DESCRIPTOR_HANDLE;
    HeapHandleIncrement: UInt32;
    FreeIndices: ImVector<Int32>;
    procedure Init;
    procedure Destroy;
    procedure Create(device: ID3D12Device; AHeap: ID3D12DescriptorHeap);
    procedure Alloc(out_cpu_desc_handle: PD3D12_CPU_DESCRIPTOR_HANDLE;
      out_gpu_desc_handle: PD3D12_GPU_DESCRIPTOR_HANDLE);
    procedure Free(out_cpu_desc_handle: D3D12_CPU_DESCRIPTOR_HANDLE;
      out_gpu_desc_handle: D3D12_GPU_DESCRIPTOR_HANDLE);
  end;

{ One step of the runner; the host calls it like FlatBridge's runners (same calling
  convention, so either fits a THostLoopRunner variable). }
procedure HostLoopD3D12Step(Data: HostLoopDataPtr); cdecl;

{ The renderer backend's descriptor callbacks (C convention, as the backend calls
  them); both go to the module's allocator. }
procedure AllocSlotCallback(info: ImGui_ImplDX12_InitInfoPtr;
  out_cpu_desc_handle: PD3D12_CPU_DESCRIPTOR_HANDLE; out_gpu_desc_handle: PD3D12_GPU_DESCRIPTOR_HANDLE); cdecl;
procedure FreeSlotCallback(info: ImGui_ImplDX12_InitInfoPtr;
  cpu_desc_handle: D3D12_CPU_DESCRIPTOR_HANDLE; gpu_desc_handle: D3D12_GPU_DESCRIPTOR_HANDLE); cdecl;

implementation

uses SysUtils, uImGuiLibrary, uImPlotLibrary, uDXGI, uWin32Extras, uHostAssertions, imgui_impl_win32;

const
  UNIT_FILE = 'uHostLoopD3D12.pas';

  APP_NUM_FRAMES_IN_FLIGHT = 2;
  APP_NUM_BACK_BUFFERS = 2;
  APP_SRV_HEAP_SIZE = 64;

  ConfigNavEnableKeyboard = $1;
  ConfigNavEnableGamepad = $2;
  ConfigDockingEnable = $80;
  ConfigViewportsEnable = $400;

type
  FrameContext = record
    CommandAllocator: ID3D12CommandAllocator;
    FenceValue: UInt64;    // 0: nothing pending on this slot
  end;
  PFrameContext = ^FrameContext;

var
  WindowClass: TWndClassExW;
  Window: HWND;
  FrameContexts: array[0..APP_NUM_FRAMES_IN_FLIGHT - 1] of FrameContext;
  FrameIndex: UInt32;
  SwapChainOccluded: Boolean;
  pd3dDevice: ID3D12Device;
  pd3dRtvDescHeap: ID3D12DescriptorHeap;
  pd3dSrvDescHeap: ID3D12DescriptorHeap;
  pd3dSrvDescHeapAlloc: ExampleDescriptorHeapAllocator;
  pd3dCommandQueue: ID3D12CommandQueue;
  pd3dCommandList: ID3D12GraphicsCommandList;
  Fence: ID3D12Fence;
  FenceEvent: THandle;
  FenceLastSignaledValue: UInt64;
  SwapChain: IDXGISwapChain3;
  SwapChainWaitableObject: THandle;
  MainRenderTargetResource: array[0..APP_NUM_BACK_BUFFERS - 1] of ID3D12Resource;
  MainRenderTargetDescriptor: array[0..APP_NUM_BACK_BUFFERS - 1] of D3D12_CPU_DESCRIPTOR_HANDLE;
  PendingAssertion: Exception;

{ A failed check names this unit and a fixed line. }
procedure Fail(const Msg: string; Line: Integer);
begin
  RaiseHostAssertion(Msg, UNIT_FILE, Line);
end;

{ A failed check in the window procedure, raised by the runner step: an exception does
  not leave a window procedure that the system calls back (Windows x64 and Wine drop it
  at the callback's boundary). }
procedure RaisePendingAssertion;
var
  E: Exception;
begin
  if PendingAssertion = nil then
    Exit;
  E := PendingAssertion;
  PendingAssertion := nil;
  raise E;
end;

{ ExampleDescriptorHeapAllocator }

procedure ExampleDescriptorHeapAllocator.Init;
begin
  Heap := nil;
  HeapType := D3D12_DESCRIPTOR_HEAP_TYPE_NUM_TYPES;
  FreeIndices.Init;
end;

procedure ExampleDescriptorHeapAllocator.Destroy;
begin
  Heap := nil;
  FreeIndices.Clear;
end;

procedure ExampleDescriptorHeapAllocator.Create(device: ID3D12Device; AHeap: ID3D12DescriptorHeap);
var
  desc: D3D12_DESCRIPTOR_HEAP_DESC;
  n: Integer;
begin
  if not ((Heap = nil) and (FreeIndices.Size = 0)) then
    Fail('Assertion failure', 108);
  Heap := Pointer(AHeap);
  AHeap.GetDesc(desc);
  HeapType := desc.&Type;
  AHeap.GetCPUDescriptorHandleForHeapStart(HeapStartCpu);
  AHeap.GetGPUDescriptorHandleForHeapStart(HeapStartGpu);
  HeapHandleIncrement := device.GetDescriptorHandleIncrementSize(HeapType);
  // Slot 0 goes out first, then ascending while none is freed.
  FreeIndices.Reserve(Integer(desc.NumDescriptors));
  for n := Integer(desc.NumDescriptors) downto 1 do
    FreeIndices.SetData(-1, n - 1);
end;

procedure ExampleDescriptorHeapAllocator.Alloc(out_cpu_desc_handle: PD3D12_CPU_DESCRIPTOR_HANDLE;
  out_gpu_desc_handle: PD3D12_GPU_DESCRIPTOR_HANDLE);
var
  idx: Int32;
begin
  if not (FreeIndices.Size > 0) then
    Fail('Assertion failure', 131);
  idx := FreeIndices.GetData(FreeIndices.Size - 1);
  FreeIndices.DeleteData(FreeIndices.Size - 1);
  out_cpu_desc_handle^.ptr := HeapStartCpu.ptr + UInt64(UInt32(UInt32(idx) * HeapHandleIncrement));
  out_gpu_desc_handle^.ptr := HeapStartGpu.ptr + UInt64(UInt32(UInt32(idx) * HeapHandleIncrement));
end;

procedure ExampleDescriptorHeapAllocator.Free(out_cpu_desc_handle: D3D12_CPU_DESCRIPTOR_HANDLE;
  out_gpu_desc_handle: D3D12_GPU_DESCRIPTOR_HANDLE);
var
  cpu_idx, gpu_idx: Int32;
begin
  cpu_idx := Int32((UInt64(out_cpu_desc_handle.ptr) - UInt64(HeapStartCpu.ptr)) div HeapHandleIncrement);
  gpu_idx := Int32((UInt64(out_gpu_desc_handle.ptr) - UInt64(HeapStartGpu.ptr)) div HeapHandleIncrement);
  if cpu_idx <> gpu_idx then
    Fail('Assertion failure', 144);
  FreeIndices.SetData(-1, cpu_idx);
end;

procedure AllocSlotCallback(info: ImGui_ImplDX12_InitInfoPtr;
  out_cpu_desc_handle: PD3D12_CPU_DESCRIPTOR_HANDLE; out_gpu_desc_handle: PD3D12_GPU_DESCRIPTOR_HANDLE); cdecl;
begin
  pd3dSrvDescHeapAlloc.Alloc(out_cpu_desc_handle, out_gpu_desc_handle);
end;

procedure FreeSlotCallback(info: ImGui_ImplDX12_InitInfoPtr;
  cpu_desc_handle: D3D12_CPU_DESCRIPTOR_HANDLE; gpu_desc_handle: D3D12_GPU_DESCRIPTOR_HANDLE); cdecl;
begin
  pd3dSrvDescHeapAlloc.Free(cpu_desc_handle, gpu_desc_handle);
end;

{ Device objects }

{ Waits for the last submitted frame; one queue executes in order, so that is all of them. }
procedure WaitForLastFrame;
var
  frameCtx: PFrameContext;
  fenceValue: UInt64;
begin
  frameCtx := @FrameContexts[FrameIndex mod APP_NUM_FRAMES_IN_FLIGHT];
  fenceValue := frameCtx^.FenceValue;
  if fenceValue = 0 then
    Exit; // nothing submitted
  frameCtx^.FenceValue := 0;
  if Fence.GetCompletedValue >= fenceValue then
    Exit;
  Fence.SetEventOnCompletion(fenceValue, FenceEvent);
  WaitForSingleObject(FenceEvent, INFINITE);
end;

{ Moves to the next slot: waits for the swap chain's latency object and, when the slot
  still has a frame in flight, for that frame. }
function WaitForNextFrameSlot: PFrameContext;
var
  waitableObjects: array[0..1] of THandle;
  numWaitableObjects: DWORD;
  fenceValue: UInt64;
begin
  FrameIndex := FrameIndex + 1;
  waitableObjects[0] := SwapChainWaitableObject;
  waitableObjects[1] := 0;
  numWaitableObjects := 1;
  Result := @FrameContexts[FrameIndex mod APP_NUM_FRAMES_IN_FLIGHT];
  fenceValue := Result^.FenceValue;
  if fenceValue <> 0 then
  begin
    Result^.FenceValue := 0;
    Fence.SetEventOnCompletion(fenceValue, FenceEvent);
    waitableObjects[1] := FenceEvent;
    numWaitableObjects := 2;
  end;
  WaitForMultipleObjects(numWaitableObjects, @waitableObjects[0], True, INFINITE);
end;

procedure CreateBackBufferViews;
var
  i: Integer;
  pBackBuffer: ID3D12Resource;
begin
  for i := 0 to APP_NUM_BACK_BUFFERS - 1 do
  begin
    pBackBuffer := nil;
    SwapChain.GetBuffer(i, IID_ID3D12Resource, pBackBuffer);
    pd3dDevice.CreateRenderTargetView(pBackBuffer, nil, MainRenderTargetDescriptor[i]);
    MainRenderTargetResource[i] := pBackBuffer;
  end;
end;

procedure ReleaseBackBufferViews;
var
  i: Integer;
begin
  WaitForLastFrame;
  for i := 0 to APP_NUM_BACK_BUFFERS - 1 do
    MainRenderTargetResource[i] := nil;
end;

function CreateD3D12Objects(hWnd: HWND): Boolean;
var
  rect: TRect;
  sd: DXGI_SWAP_CHAIN_DESC1;
  rtvDesc, srvDesc: D3D12_DESCRIPTOR_HEAP_DESC;
  queueDesc: D3D12_COMMAND_QUEUE_DESC;
  rtvDescriptorSize: UInt32;
  rtvHandle: D3D12_CPU_DESCRIPTOR_HANDLE;
  i: Integer;
  dxgiFactory: IDXGIFactory4;
  swapChain1: IDXGISwapChain1;
begin
  Result := False;
  // The window's client size, given explicitly: 0 x 0 means the same on Windows, but
  // Wine's DXGI fails on it.
  FillChar(rect, SizeOf(rect), 0);
  GetClientRect(hWnd, rect);
  FillChar(sd, SizeOf(sd), 0);
  sd.BufferCount := APP_NUM_BACK_BUFFERS;
  sd.Width := UInt32(rect.Right - rect.Left);
  sd.Height := UInt32(rect.Bottom - rect.Top);
  sd.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
  sd.Flags := DXGI_SWAP_CHAIN_FLAG_FRAME_LATENCY_WAITABLE_OBJECT;
  sd.BufferUsage := DXGI_USAGE_RENDER_TARGET_OUTPUT;
  sd.SampleDesc.Count := 1;
  sd.SampleDesc.Quality := 0;
  sd.SwapEffect := DXGI_SWAP_EFFECT_FLIP_DISCARD;
  sd.AlphaMode := DXGI_ALPHA_MODE_UNSPECIFIED;
  sd.Scaling := DXGI_SCALING_STRETCH;
  sd.Stereo := False;

  if D3D12CreateDevice(nil, D3D_FEATURE_LEVEL_11_0, IID_ID3D12Device, pd3dDevice) <> S_OK then
  begin
    Fail('D3D12CreateDevice failed', 479);
    Exit;
  end;

  FillChar(rtvDesc, SizeOf(rtvDesc), 0);
  rtvDesc.&Type := D3D12_DESCRIPTOR_HEAP_TYPE_RTV;
  rtvDesc.NumDescriptors := APP_NUM_BACK_BUFFERS;
  rtvDesc.Flags := D3D12_DESCRIPTOR_HEAP_FLAG_NONE;
  rtvDesc.NodeMask := 1;
  if pd3dDevice.CreateDescriptorHeap(@rtvDesc, IID_ID3D12DescriptorHeap, pd3dRtvDescHeap) <> S_OK then
  begin
    Fail('CreateDescriptorHeap failed', 492);
    Exit;
  end;
  rtvDescriptorSize := pd3dDevice.GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_RTV);
  pd3dRtvDescHeap.GetCPUDescriptorHandleForHeapStart(rtvHandle);
  for i := 0 to APP_NUM_BACK_BUFFERS - 1 do
  begin
    MainRenderTargetDescriptor[i] := rtvHandle;
    rtvHandle.ptr := rtvHandle.ptr + rtvDescriptorSize;
  end;

  FillChar(srvDesc, SizeOf(srvDesc), 0);
  srvDesc.&Type := D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV;
  srvDesc.NumDescriptors := APP_SRV_HEAP_SIZE;
  srvDesc.Flags := D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE;
  if pd3dDevice.CreateDescriptorHeap(@srvDesc, IID_ID3D12DescriptorHeap, pd3dSrvDescHeap) <> S_OK then
  begin
    Fail('CreateDescriptorHeap failed', 513);
    Exit;
  end;
  pd3dSrvDescHeapAlloc.Create(pd3dDevice, pd3dSrvDescHeap);

  FillChar(queueDesc, SizeOf(queueDesc), 0);
  queueDesc.&Type := D3D12_COMMAND_LIST_TYPE_DIRECT;
  queueDesc.Flags := D3D12_COMMAND_QUEUE_FLAG_NONE;
  queueDesc.NodeMask := 1;
  if pd3dDevice.CreateCommandQueue(@queueDesc, IID_ID3D12CommandQueue, pd3dCommandQueue) <> S_OK then
  begin
    Fail('CreateCommandQueue failed', 527);
    Exit;
  end;

  for i := 0 to APP_NUM_FRAMES_IN_FLIGHT - 1 do
    if pd3dDevice.CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_ID3D12CommandAllocator,
      FrameContexts[i].CommandAllocator) <> S_OK then
    begin
      Fail('CreateCommandAllocator failed', 536);
      Exit;
    end;

  if (pd3dDevice.CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, FrameContexts[0].CommandAllocator,
    nil, IID_ID3D12GraphicsCommandList, pd3dCommandList) <> S_OK) or (pd3dCommandList.Close <> S_OK) then
  begin
    Fail('CreateCommandList failed', 544);
    Exit;
  end;

  if pd3dDevice.CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_ID3D12Fence, Fence) <> S_OK then
  begin
    Fail('CreateFence failed', 551);
    Exit;
  end;

  FenceEvent := CreateEventW(nil, False, False, nil);
  if FenceEvent = 0 then
  begin
    Fail('CreateEvent failed', 559);
    Exit;
  end;

  if CreateDXGIFactory1(IID_IDXGIFactory4, dxgiFactory) <> S_OK then
  begin
    Fail('CreateDXGIFactory1 failed', 569);
    Exit;
  end;
  if dxgiFactory.CreateSwapChainForHwnd(pd3dCommandQueue, hWnd, @sd, nil, nil, swapChain1) <> S_OK then
  begin
    Fail('CreateSwapChainForHwnd failed', 575);
    Exit;
  end;
  if swapChain1.QueryInterface(IID_IDXGISwapChain3, SwapChain) <> S_OK then
  begin
    Fail('QueryInterface swapchain failed', 581);
    Exit;
  end;
  swapChain1 := nil;
  dxgiFactory := nil;
  SwapChain.SetMaximumFrameLatency(APP_NUM_BACK_BUFFERS);
  SwapChainWaitableObject := SwapChain.GetFrameLatencyWaitableObject;

  CreateBackBufferViews;
  Result := True;
end;

{ Also serves a failed Init; the slot allocator keeps its state (one run per process). }
procedure ReleaseD3D12Objects;
var
  i: Integer;
begin
  ReleaseBackBufferViews;
  if SwapChain <> nil then
  begin
    SwapChain.SetFullscreenState(False, nil);
    SwapChain := nil;
  end;
  if SwapChainWaitableObject <> 0 then
    CloseHandle(SwapChainWaitableObject);
  for i := 0 to APP_NUM_FRAMES_IN_FLIGHT - 1 do
    FrameContexts[i].CommandAllocator := nil;
  pd3dCommandQueue := nil;
  pd3dCommandList := nil;
  pd3dRtvDescHeap := nil;
  pd3dSrvDescHeap := nil;
  Fence := nil;
  if FenceEvent <> 0 then
  begin
    CloseHandle(FenceEvent);
    FenceEvent := 0;
  end;
  pd3dDevice := nil;
end;

{ At program end: whatever a run that did not reach its Shutdown step still holds. No
  handle is closed here (Shutdown keeps the waitable object's stale value). }
procedure ReleaseHeldInterfaces;
var
  i: Integer;
begin
  for i := 0 to APP_NUM_BACK_BUFFERS - 1 do
    MainRenderTargetResource[i] := nil;
  SwapChain := nil;
  for i := 0 to APP_NUM_FRAMES_IN_FLIGHT - 1 do
    FrameContexts[i].CommandAllocator := nil;
  pd3dCommandQueue := nil;
  pd3dCommandList := nil;
  pd3dRtvDescHeap := nil;
  pd3dSrvDescHeap := nil;
  Fence := nil;
  pd3dDevice := nil;
end;

{ Window procedure }

function HostWindowProc(hWnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM): LRESULT; stdcall;
var
  hr: HRESULT;
begin
  if ImGui_ImplWin32_WndProcHandler(hWnd, msg, wParam, lParam) <> 0 then
    Exit(1);
  case msg of
    WM_SIZE:
      begin
        // Resized at once; a WM_SIZE during window creation finds no device yet.
        if (pd3dDevice <> nil) and (wParam <> SIZE_MINIMIZED) then
        begin
          ReleaseBackBufferViews;
          hr := SwapChain.ResizeBuffers(0, LOWORD(lParam), HIWORD(lParam), DXGI_FORMAT_UNKNOWN,
            DXGI_SWAP_CHAIN_FLAG_FRAME_LATENCY_WAITABLE_OBJECT);
          // The views are rebuilt from what the swap chain holds either way.
          if (hr < 0) and (PendingAssertion = nil) then
            PendingAssertion := HostAssertion('Failed to resize swapchain, error $' + IntToHex(UInt32(hr), 8),
              UNIT_FILE, 721);
          CreateBackBufferViews;
        end;
        Exit(0);
      end;
    WM_SYSCOMMAND:
      if (wParam and $FFF0) = SC_KEYMENU then // Alt alone must not open the window menu
        Exit(0);
    WM_DESTROY:
      begin
        PostQuitMessage(0);
        Exit(0);
      end;
  end;
  Result := DefWindowProcW(hWnd, msg, wParam, lParam);
end;

{ Steps }

procedure Init(Data: HostLoopDataPtr);
var
  scale: Single;
  scale_d: Double;
  origin: TPoint;
  io: ImGuiIOPtr;
  style: ImGuiStylePtr;
  init_info: ImGui_ImplDX12_InitInfo;
begin
  Data^.Step := HostLoopStep_BeginFrame;
  if not Data^.NoDpiAwareness then
    ImGui_ImplWin32_EnableDpiAwareness;
  origin.X := 0;
  origin.Y := 0;
  scale := ImGui_ImplWin32_GetDpiScaleForMonitor(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY));
  scale_d := scale;

  // The instance is the host program's module.
  FillChar(WindowClass, SizeOf(WindowClass), 0);
  WindowClass.cbSize := SizeOf(WindowClass);
  WindowClass.style := CS_CLASSDC;
  WindowClass.lpfnWndProc := @HostWindowProc;
  WindowClass.hInstance := GetModuleHandleW(nil);
  WindowClass.lpszClassName := Data^.ClassName;
  RegisterClassExW(WindowClass);
  Window := CreateWindowExW(0, Data^.ClassName, Data^.WindowTitle, Data^.WindowStyle, 100, 100,
    Trunc(Data^.Width * scale_d), Trunc(Data^.Height * scale_d), HWND(Data^.Hwnd), 0,
    WindowClass.hInstance, nil);
  Data^.Hwnd := NativeUInt(Window);

  if not CreateD3D12Objects(Window) then
  begin
    ReleaseD3D12Objects;
    DestroyWindow(Window);
    UnregisterClassW(WindowClass.lpszClassName, WindowClass.hInstance);
    Data^.Step := HostLoopStep_Finished;
    Exit;
  end;
  Data^.Device := Pointer(pd3dDevice);

  ShowWindow(Window, SW_SHOWDEFAULT);
  UpdateWindow(Window);

  igCreateContext(nil);
  if not Data^.NoPlotContext then
    ImPlot_CreateContext;

  io := igGetIO_Nil;
  io^.ConfigFlags := io^.ConfigFlags or ConfigNavEnableKeyboard;
  io^.ConfigFlags := io^.ConfigFlags or ConfigNavEnableGamepad;
  io^.ConfigFlags := io^.ConfigFlags or ConfigDockingEnable;
  io^.ConfigFlags := io^.ConfigFlags or ConfigViewportsEnable;

  igStyleColorsDark(nil);
  style := igGetStyle;
  ImGuiStyle_ScaleAllSizes(style, scale);
  style^.FontScaleDpi := scale;
  io^.ConfigDpiScaleFonts := True;
  io^.ConfigDpiScaleViewports := True;

  // Platform windows look like the main one; this stays when the host clears the flag.
  if (io^.ConfigFlags and ConfigViewportsEnable) <> 0 then
  begin
    style^.WindowRounding := 0.0;
    style^.Colors[Ord(ImGuiCol_WindowBg)].w := 1.0;
  end;

  ImGui_ImplWin32_Init(Window);

  init_info.Init;
  init_info.Device := pd3dDevice;
  init_info.CommandQueue := pd3dCommandQueue;
  init_info.NumFramesInFlight := APP_NUM_FRAMES_IN_FLIGHT;
  init_info.RTVFormat := DXGI_FORMAT_R8G8B8A8_UNORM;
  init_info.DSVFormat := DXGI_FORMAT_UNKNOWN;
  init_info.SrvDescriptorHeap := pd3dSrvDescHeap;
  init_info.SrvDescriptorAllocFn := @AllocSlotCallback;
  init_info.SrvDescriptorFreeFn := @FreeSlotCallback;
  ImGui_ImplDX12_Init(@init_info);
end;

procedure PumpMessages(Data: HostLoopDataPtr);
var
  msg: TMsg;
begin
  while PeekMessageW(msg, 0, 0, 0, PM_REMOVE) do
  begin
    TranslateMessage(msg);
    DispatchMessageW(msg);
    if msg.message = WM_QUIT then
      Data^.Step := HostLoopStep_Shutdown;
  end;
end;

procedure BeginFrame(Data: HostLoopDataPtr);
begin
  Data^.Step := HostLoopStep_EndFrame;
  PumpMessages(Data);

  // Occluded: no frame this time, unless the pump asked for Shutdown.
  if SwapChainOccluded and (SwapChain.Present(0, DXGI_PRESENT_TEST) = DXGI_STATUS_OCCLUDED) then
  begin
    Sleep(10);
    if Data^.Step <> HostLoopStep_Shutdown then
      Data^.Step := HostLoopStep_BeginFrame;
    Exit;
  end;
  SwapChainOccluded := False;

  ImGui_ImplDX12_NewFrame;
  ImGui_ImplWin32_NewFrame;
  igNewFrame;
end;

procedure EndFrame(Data: HostLoopDataPtr);
var
  c: PSingle;
  r, g, b, a: Double;
  clear_color_with_alpha: array[0..3] of Single;
  frameCtx: PFrameContext;
  backBufferIdx: UInt32;
  barrier: D3D12_RESOURCE_BARRIER;
  hr: HRESULT;
  fenceValue: UInt64;
  syncInterval: UInt32;
begin
  Data^.Step := HostLoopStep_BeginFrame;
  igRender;

  c := Data^.ClearColor;
  r := c[0];
  g := c[1];
  b := c[2];
  a := c[3];
  clear_color_with_alpha[0] := r * a;
  clear_color_with_alpha[1] := g * a;
  clear_color_with_alpha[2] := b * a;
  clear_color_with_alpha[3] := a;

  frameCtx := WaitForNextFrameSlot;
  backBufferIdx := SwapChain.GetCurrentBackBufferIndex;
  frameCtx^.CommandAllocator.Reset;
  pd3dCommandList.Reset(frameCtx^.CommandAllocator, nil);

  // The barrier names the back buffer without a reference of its own.
  FillChar(barrier, SizeOf(barrier), 0);
  barrier.&Type := D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
  barrier.Flags := D3D12_RESOURCE_BARRIER_FLAG_NONE;
  barrier.Transition.pResource := Pointer(MainRenderTargetResource[backBufferIdx]);
  barrier.Transition.Subresource := D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES;
  barrier.Transition.StateBefore := D3D12_RESOURCE_STATE_PRESENT;
  barrier.Transition.StateAfter := D3D12_RESOURCE_STATE_RENDER_TARGET;
  pd3dCommandList.ResourceBarrier(1, @barrier);

  pd3dCommandList.ClearRenderTargetView(MainRenderTargetDescriptor[backBufferIdx], @clear_color_with_alpha[0], 0, nil);
  pd3dCommandList.OMSetRenderTargets(1, @MainRenderTargetDescriptor[backBufferIdx], False, nil);
  pd3dCommandList.SetDescriptorHeaps(1, @pd3dSrvDescHeap);
  ImGui_ImplDX12_RenderDrawData(igGetDrawData, pd3dCommandList);

  barrier.Transition.StateBefore := D3D12_RESOURCE_STATE_RENDER_TARGET;
  barrier.Transition.StateAfter := D3D12_RESOURCE_STATE_PRESENT;
  pd3dCommandList.ResourceBarrier(1, @barrier);
  pd3dCommandList.Close;
  pd3dCommandQueue.ExecuteCommandLists(1, @pd3dCommandList);

  if (igGetIO_Nil^.ConfigFlags and ConfigViewportsEnable) <> 0 then
  begin
    igUpdatePlatformWindows;
    igRenderPlatformWindowsDefault(nil, nil);
  end;

  if Data^.NoVSync then
    syncInterval := 0
  else
    syncInterval := 1;
  hr := SwapChain.Present(syncInterval, 0);
  SwapChainOccluded := hr = DXGI_STATUS_OCCLUDED;

  // Signalled whatever Present returned: the slot's work was submitted.
  fenceValue := FenceLastSignaledValue + 1;
  pd3dCommandQueue.Signal(Fence, fenceValue);
  FenceLastSignaledValue := fenceValue;
  frameCtx^.FenceValue := fenceValue;
end;

procedure Shutdown(Data: HostLoopDataPtr);
begin
  Data^.Step := HostLoopStep_Finished;
  WaitForLastFrame;
  ImGui_ImplDX12_Shutdown;
  ImGui_ImplWin32_Shutdown;
  igDestroyContext(nil);
  if not Data^.NoPlotContext then
    ImPlot_DestroyContext(nil);
  ReleaseD3D12Objects;
  DestroyWindow(Window);
  UnregisterClassW(WindowClass.lpszClassName, WindowClass.hInstance);
end;

procedure HostLoopD3D12Step(Data: HostLoopDataPtr); cdecl;
var
  HostCsr: UInt32;
begin
  // Graphics drivers compute with floating-point exceptions masked; the host's
  // setting comes back on return, as with FlatBridge's runners.
  HostCsr := GetMXCSR;
  SetMXCSR(HostCsr or $1F80);
  try
    // A failed check of a window procedure that ran between two steps.
    RaisePendingAssertion;
    // Step is read once; each step stores the next value before it does its work.
    case Data^.Step of
      HostLoopStep_Init:       Init(Data);
      HostLoopStep_BeginFrame: BeginFrame(Data);
      HostLoopStep_EndFrame:   EndFrame(Data);
      HostLoopStep_Shutdown:   Shutdown(Data);
    end;
    RaisePendingAssertion;
  finally
    SetMXCSR(HostCsr);
  end;
end;

initialization
  pd3dSrvDescHeapAlloc.Init;

finalization
  pd3dSrvDescHeapAlloc.Destroy;
  ReleaseHeldInterfaces;

end.
