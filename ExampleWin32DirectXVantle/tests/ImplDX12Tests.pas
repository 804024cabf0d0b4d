program ImplDX12Tests;

{ The host-side Direct3D 12 renderer backend against FlatBridge.dll and a real Direct3D 12
  device: backend state after each entry point, draw data built here (so every count,
  clip rectangle and callback is known) rendered into an offscreen target and read back,
  textures created, updated and destroyed through a small descriptor allocator of the
  test's own, the five viewport callbacks on a real window and swap chain, and failure
  checks reached through Direct3D calls that stand-ins refuse one at a time. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  Windows, SysUtils, Math, uImGuiTypes, uImGuiLibrary, uDXGI, uD3D12, imgui_impl_dx12, uTestChecks,
  uTestWindows, uImportSpies;

const
  RT_W = 128;
  RT_H = 96;
  RT_PITCH = RT_W * 4;
  ClearRGBA: array[0..3] of Single = (0.2, 0.4, 0.8, 1.0);     // red <> blue
  ClearPixel = $FFCC6633;                                          // A B G R as read back
  NumFrames = 2;
  HeapSlots = 64;

type
  TTestCase = record
    Name: string;
    Run: TProcedure;
  end;

  { A draw list of the test's own: the backend reads only the vectors. }
  TTestList = record
    List: ImDrawList;
    Vtx: array of ImDrawVert;
    Idx: array of ImDrawIdx;
    Cmds: array of ImDrawCmd;
  end;

var
  Wnd: HWND = 0;
  Context: ImGuiContextPtr = nil;

  Device: ID3D12Device;
  Queue: ID3D12CommandQueue;
  Allocator: ID3D12CommandAllocator;
  CmdList: ID3D12GraphicsCommandList;
  Fence: ID3D12Fence;
  FenceValue: UInt64 = 0;
  FenceEvent: THandle = 0;
  SrvHeap: ID3D12DescriptorHeap;
  RtvHeap: ID3D12DescriptorHeap;
  RenderTarget: ID3D12Resource;
  Readback: ID3D12Resource;
  RtvHandle: D3D12_CPU_DESCRIPTOR_HANDLE;
  Pixels: array[0..RT_H - 1, 0..RT_W - 1] of UInt32;

  // The test's descriptor allocator.
  SlotUsed: array[0..HeapSlots - 1] of Boolean;
  SlotIncrement: UInt32;
  HeapCpuStart: D3D12_CPU_DESCRIPTOR_HANDLE;
  HeapGpuStart: D3D12_GPU_DESCRIPTOR_HANDLE;
  AllocCalls, FreeCalls: Integer;
  LastInfo: ImGui_ImplDX12_InitInfoPtr;
  LastFreedSlot: Integer;

  Lists: array[0..3] of TTestList;
  ListPtrs: array[0..3] of ImDrawListPtr;
  ListCount: Integer;
  DD: ImDrawData;
  TexVector: ImVector_ImTextureDataPtr;
  TexPtrs: array[0..3] of ImTextureDataPtr;

  CallbackCalls: Integer;
  CallbackList: ImDrawListPtr;
  CallbackCmd: ImDrawCmdPtr;
  CallbackState: ImGui_ImplDX12_RenderStatePtr;
  CallbackStateDevice, CallbackStateList: Pointer;

{ Checks }

{ Runs Proc and checks that it fails with the backend assertion Msg at Line. }
procedure CheckBackendAssertion(Proc: TProcedure; const Msg: string; Line: Integer; const What: string);
begin
  CheckAssertion(Proc, Format('%s (imgui_impl_dx12.pas, line %d)', [Msg, Line]), What);
end;

function RefCountOf(const Obj: IUnknown): Integer;
begin
  Obj._AddRef;
  Result := Obj._Release;
end;

{ Library records }

function IO: ImGuiIOPtr;
begin
  Result := igGetIO_Nil;
end;

function PlatformIO: ImGuiPlatformIOPtr;
begin
  Result := igGetPlatformIO_Nil;
end;

function BD: ImGui_ImplDX12_DataPtr;
begin
  Result := ImGui_ImplDX12_GetBackendData;
end;

function MainVD: ImGui_ImplDX12_ViewportDataPtr;
begin
  Result := igGetMainViewport^.RendererUserData;
end;

function Vec2(x, y: Single): ImVec2;
begin
  Result.x := x;
  Result.y := y;
end;

function Col32(r, g, b, a: Byte): UInt32;
begin
  Result := (UInt32(a) shl 24) or (UInt32(b) shl 16) or (UInt32(g) shl 8) or r;
end;

{ The test's descriptor allocator: a slot per heap descriptor, lowest free first. }

procedure AllocSlot(info: ImGui_ImplDX12_InitInfoPtr; out_cpu_desc_handle: PD3D12_CPU_DESCRIPTOR_HANDLE;
  out_gpu_desc_handle: PD3D12_GPU_DESCRIPTOR_HANDLE); cdecl;
var
  i: Integer;
begin
  Inc(AllocCalls);
  LastInfo := info;
  for i := 0 to HeapSlots - 1 do
    if not SlotUsed[i] then
    begin
      SlotUsed[i] := True;
      out_cpu_desc_handle^.ptr := HeapCpuStart.ptr + SIZE_T(i) * SlotIncrement;
      out_gpu_desc_handle^.ptr := HeapGpuStart.ptr + UInt64(i) * SlotIncrement;
      Exit;
    end;
  raise Exception.Create('test allocator: no free slot');
end;

procedure FreeSlot(info: ImGui_ImplDX12_InitInfoPtr; cpu_desc_handle: D3D12_CPU_DESCRIPTOR_HANDLE;
  out_gpu_desc_handle: D3D12_GPU_DESCRIPTOR_HANDLE); cdecl;
var
  cpu_slot, gpu_slot: Integer;
begin
  Inc(FreeCalls);
  LastInfo := info;
  cpu_slot := (cpu_desc_handle.ptr - HeapCpuStart.ptr) div SlotIncrement;
  gpu_slot := (out_gpu_desc_handle.ptr - HeapGpuStart.ptr) div SlotIncrement;
  if cpu_slot <> gpu_slot then
    raise Exception.Create('test allocator: handles of different slots');
  SlotUsed[cpu_slot] := False;
  LastFreedSlot := cpu_slot;
end;

function SlotOfGpuHandle(h: UInt64): Integer;
begin
  Result := (h - HeapGpuStart.ptr) div SlotIncrement;
end;

function UsedSlots: Integer;
var
  i: Integer;
begin
  Result := 0;
  for i := 0 to HeapSlots - 1 do
    if SlotUsed[i] then
      Inc(Result);
end;

{ Direct3D 12 fixture }

procedure Fail(const What: string);
begin
  Writeln('FATAL: ', What);
  Halt(2);
end;

function WindowProc(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM): LRESULT; stdcall;
begin
  Result := DefWindowProcW(hwnd, msg, wParam, lParam);
end;

procedure Transition(List: ID3D12GraphicsCommandList; Resource: ID3D12Resource; Before, After: UINT);
var
  Barrier: D3D12_RESOURCE_BARRIER;
begin
  FillChar(Barrier, SizeOf(Barrier), 0);
  Barrier.&Type := D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
  Barrier.Transition.pResource := Pointer(Resource);
  Barrier.Transition.Subresource := D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES;
  Barrier.Transition.StateBefore := Before;
  Barrier.Transition.StateAfter := After;
  List.ResourceBarrier(1, @Barrier);
end;

procedure CreateFixture;
var
  HeapDesc: D3D12_DESCRIPTOR_HEAP_DESC;
  QueueDesc: D3D12_COMMAND_QUEUE_DESC;
  Props: D3D12_HEAP_PROPERTIES;
  Desc: D3D12_RESOURCE_DESC;
  hr: HRESULT;
  Attempt: Integer;
begin
  // Under heavy load the software Vulkan device has now and then failed to come up once.
  for Attempt := 1 to 3 do
  begin
    hr := D3D12CreateDevice(nil, D3D_FEATURE_LEVEL_11_0, IID_ID3D12Device, Device);
    if hr = S_OK then
      Break;
    Writeln(Format('D3D12CreateDevice attempt %d: $%.8x', [Attempt, UInt32(hr)]));
    Sleep(500);
  end;
  if hr <> S_OK then
    Fail('D3D12CreateDevice');

  FillChar(HeapDesc, SizeOf(HeapDesc), 0);
  HeapDesc.&Type := D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV;
  HeapDesc.NumDescriptors := HeapSlots;
  HeapDesc.Flags := D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE;
  if Device.CreateDescriptorHeap(@HeapDesc, IID_ID3D12DescriptorHeap, SrvHeap) <> S_OK then
    Fail('SRV heap');
  SrvHeap.GetDesc(HeapDesc);
  if (HeapDesc.NumDescriptors <> HeapSlots) or (HeapDesc.Flags <> 1) then
    Fail('SRV heap description');
  SlotIncrement := Device.GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
  SrvHeap.GetCPUDescriptorHandleForHeapStart(HeapCpuStart);
  SrvHeap.GetGPUDescriptorHandleForHeapStart(HeapGpuStart);

  FillChar(HeapDesc, SizeOf(HeapDesc), 0);
  HeapDesc.&Type := D3D12_DESCRIPTOR_HEAP_TYPE_RTV;
  HeapDesc.NumDescriptors := 1;
  if Device.CreateDescriptorHeap(@HeapDesc, IID_ID3D12DescriptorHeap, RtvHeap) <> S_OK then
    Fail('RTV heap');
  RtvHeap.GetCPUDescriptorHandleForHeapStart(RtvHandle);

  FillChar(QueueDesc, SizeOf(QueueDesc), 0);
  QueueDesc.&Type := D3D12_COMMAND_LIST_TYPE_DIRECT;
  if Device.CreateCommandQueue(@QueueDesc, IID_ID3D12CommandQueue, Queue) <> S_OK then
    Fail('command queue');
  if Device.CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_ID3D12CommandAllocator, Allocator) <> S_OK then
    Fail('command allocator');
  if Device.CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, Allocator, nil,
    IID_ID3D12GraphicsCommandList, CmdList) <> S_OK then
    Fail('command list');
  CmdList.Close;
  if Device.CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_ID3D12Fence, Fence) <> S_OK then
    Fail('fence');
  FenceEvent := CreateEventW(nil, False, False, nil);

  // Offscreen render target, and a buffer to read it back.
  FillChar(Props, SizeOf(Props), 0);
  Props.&Type := D3D12_HEAP_TYPE_DEFAULT;
  FillChar(Desc, SizeOf(Desc), 0);
  Desc.Dimension := D3D12_RESOURCE_DIMENSION_TEXTURE2D;
  Desc.Width := RT_W;
  Desc.Height := RT_H;
  Desc.DepthOrArraySize := 1;
  Desc.MipLevels := 1;
  Desc.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
  Desc.SampleDesc.Count := 1;
  Desc.Flags := D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET;
  if Device.CreateCommittedResource(@Props, 0, @Desc, D3D12_RESOURCE_STATE_RENDER_TARGET, nil,
    IID_ID3D12Resource, RenderTarget) <> S_OK then
    Fail('render target');
  Device.CreateRenderTargetView(RenderTarget, nil, RtvHandle);

  Props.&Type := D3D12_HEAP_TYPE_READBACK;
  FillChar(Desc, SizeOf(Desc), 0);
  Desc.Dimension := D3D12_RESOURCE_DIMENSION_BUFFER;
  Desc.Width := RT_PITCH * RT_H;
  Desc.Height := 1;
  Desc.DepthOrArraySize := 1;
  Desc.MipLevels := 1;
  Desc.SampleDesc.Count := 1;
  Desc.Layout := D3D12_TEXTURE_LAYOUT_ROW_MAJOR;
  if Device.CreateCommittedResource(@Props, 0, @Desc, D3D12_RESOURCE_STATE_COPY_DEST, nil,
    IID_ID3D12Resource, Readback) <> S_OK then
    Fail('readback buffer');
end;

procedure ReleaseFixture;
begin
  Readback := nil;
  RenderTarget := nil;
  Fence := nil;
  CloseHandle(FenceEvent);
  CmdList := nil;
  Allocator := nil;
  Queue := nil;
  RtvHeap := nil;
  SrvHeap := nil;
  Device := nil;
end;

procedure WaitQueue(AQueue: ID3D12CommandQueue);
begin
  Inc(FenceValue);
  AQueue.Signal(Fence, FenceValue);
  Fence.SetEventOnCompletion(FenceValue, FenceEvent);
  WaitForSingleObject(FenceEvent, 10000);
end;

procedure BeginList;
begin
  Allocator.Reset;
  CmdList.Reset(Allocator, nil);
end;

procedure SubmitList;
begin
  CmdList.Close;
  Queue.ExecuteCommandLists(1, @CmdList);
  WaitQueue(Queue);
end;

{ Copies Resource (a RT_W x RT_H RGBA8 texture in state State) into Pixels. }
procedure ReadPixelsOf(Resource: ID3D12Resource; State: UINT);
var
  Src, Dst: D3D12_TEXTURE_COPY_LOCATION;
  Range: D3D12_RANGE;
  Mapped: Pointer;
begin
  Transition(CmdList, Resource, State, D3D12_RESOURCE_STATE_COPY_SOURCE);
  FillChar(Src, SizeOf(Src), 0);
  Src.pResource := Pointer(Resource);
  Src.&Type := D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX;
  FillChar(Dst, SizeOf(Dst), 0);
  Dst.pResource := Pointer(Readback);
  Dst.&Type := D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT;
  Dst.PlacedFootprint.Footprint.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
  Dst.PlacedFootprint.Footprint.Width := RT_W;
  Dst.PlacedFootprint.Footprint.Height := RT_H;
  Dst.PlacedFootprint.Footprint.Depth := 1;
  Dst.PlacedFootprint.Footprint.RowPitch := RT_PITCH;
  CmdList.CopyTextureRegion(@Dst, 0, 0, 0, @Src, nil);
  Transition(CmdList, Resource, D3D12_RESOURCE_STATE_COPY_SOURCE, State);
  SubmitList;
  Range.&Begin := 0;
  Range.&End := RT_PITCH * RT_H;
  if Readback.Map(0, @Range, Mapped) <> S_OK then
    Fail('readback map');
  Move(Mapped^, Pixels, SizeOf(Pixels));
  Range.&End := 0;
  Readback.Unmap(0, @Range);
end;

{ Renders DD into the offscreen target (cleared first) and reads it back. }
procedure RenderDD;
begin
  BeginList;
  CmdList.OMSetRenderTargets(1, @RtvHandle, False, nil);
  CmdList.ClearRenderTargetView(RtvHandle, @ClearRGBA[0], 0, nil);
  CmdList.SetDescriptorHeaps(1, @SrvHeap);
  ImGui_ImplDX12_RenderDrawData(@DD, CmdList);
  ReadPixelsOf(RenderTarget, D3D12_RESOURCE_STATE_RENDER_TARGET);
end;

{ Draw data of the test's own }

procedure ResetDrawData(W, H: Single);
var
  i: Integer;
begin
  for i := 0 to High(Lists) do
  begin
    SetLength(Lists[i].Vtx, 0);
    SetLength(Lists[i].Idx, 0);
    SetLength(Lists[i].Cmds, 0);
    FillChar(Lists[i].List, SizeOf(ImDrawList), 0);
    ListPtrs[i] := @Lists[i].List;
  end;
  ListCount := 0;
  FillChar(DD, SizeOf(DD), 0);
  DD.Valid := True;
  DD.DisplaySize := Vec2(W, H);
  DD.FramebufferScale := Vec2(1, 1);
  DD.OwnerViewport := igGetMainViewport;
  DD.Textures := nil;
end;

function NewList: Integer;
begin
  Result := ListCount;
  Inc(ListCount);
end;

procedure AddCmd(L: Integer; ClipX1, ClipY1, ClipX2, ClipY2: Single; TexID: ImTextureID;
  IdxOffset, ElemCount: UInt32; Callback: ImDrawCallback);
var
  n: Integer;
begin
  n := Length(Lists[L].Cmds);
  SetLength(Lists[L].Cmds, n + 1);
  FillChar(Lists[L].Cmds[n], SizeOf(ImDrawCmd), 0);
  Lists[L].Cmds[n].ClipRect.x := ClipX1;
  Lists[L].Cmds[n].ClipRect.y := ClipY1;
  Lists[L].Cmds[n].ClipRect.z := ClipX2;
  Lists[L].Cmds[n].ClipRect.w := ClipY2;
  Lists[L].Cmds[n].TexRef._TexID := TexID;
  Lists[L].Cmds[n].IdxOffset := IdxOffset;
  Lists[L].Cmds[n].ElemCount := ElemCount;
  Lists[L].Cmds[n].UserCallback := Callback;
end;

{ Appends a quad (4 vertices, 6 indices) and returns the index offset of its indices. }
function AddQuad(L: Integer; X1, Y1, X2, Y2, U1, V1, U2, V2: Single; Col: UInt32): UInt32;
var
  v, i: Integer;
begin
  v := Length(Lists[L].Vtx);
  i := Length(Lists[L].Idx);
  SetLength(Lists[L].Vtx, v + 4);
  SetLength(Lists[L].Idx, i + 6);
  Lists[L].Vtx[v + 0].pos := Vec2(X1, Y1); Lists[L].Vtx[v + 0].uv := Vec2(U1, V1);
  Lists[L].Vtx[v + 1].pos := Vec2(X2, Y1); Lists[L].Vtx[v + 1].uv := Vec2(U2, V1);
  Lists[L].Vtx[v + 2].pos := Vec2(X2, Y2); Lists[L].Vtx[v + 2].uv := Vec2(U2, V2);
  Lists[L].Vtx[v + 3].pos := Vec2(X1, Y2); Lists[L].Vtx[v + 3].uv := Vec2(U1, V2);
  Lists[L].Vtx[v + 0].col := Col; Lists[L].Vtx[v + 1].col := Col;
  Lists[L].Vtx[v + 2].col := Col; Lists[L].Vtx[v + 3].col := Col;
  Lists[L].Idx[i + 0] := v; Lists[L].Idx[i + 1] := v + 1; Lists[L].Idx[i + 2] := v + 2;
  Lists[L].Idx[i + 3] := v; Lists[L].Idx[i + 4] := v + 2; Lists[L].Idx[i + 5] := v + 3;
  Result := i;
end;

{ A textured quad drawn with one command clipped to the display. }
procedure AddTexturedQuad(L: Integer; X1, Y1, X2, Y2: Single; Col: UInt32; TexID: ImTextureID);
var
  Off: UInt32;
begin
  Off := AddQuad(L, X1, Y1, X2, Y2, 0, 0, 1, 1, Col);
  AddCmd(L, DD.DisplayPos.x, DD.DisplayPos.y, DD.DisplayPos.x + DD.DisplaySize.x,
    DD.DisplayPos.y + DD.DisplaySize.y, TexID, Off, 6, nil);
end;

{ Fixes the vectors and totals after the arrays are complete. }
procedure FinishDrawData;
var
  i: Integer;
begin
  DD.TotalVtxCount := 0;
  DD.TotalIdxCount := 0;
  for i := 0 to ListCount - 1 do
    with Lists[i] do
    begin
      List.VtxBuffer.Size := Length(Vtx);
      List.VtxBuffer.Capacity := Length(Vtx);
      List.VtxBuffer.Data := Pointer(Vtx);
      List.IdxBuffer.Size := Length(Idx);
      List.IdxBuffer.Capacity := Length(Idx);
      List.IdxBuffer.Data := Pointer(Idx);
      List.CmdBuffer.Size := Length(Cmds);
      List.CmdBuffer.Capacity := Length(Cmds);
      List.CmdBuffer.Data := Pointer(Cmds);
      Inc(DD.TotalVtxCount, Length(Vtx));
      Inc(DD.TotalIdxCount, Length(Idx));
    end;
  DD.CmdListsCount := ListCount;
  DD.CmdLists.Size := ListCount;
  DD.CmdLists.Capacity := Length(ListPtrs);
  DD.CmdLists.Data := @ListPtrs[0];
end;

{ Textures of the library's kind, owned by the test }

function NewTexture(W, H: Integer; Col: UInt32): ImTextureDataPtr;
var
  x, y: Integer;
begin
  Result := ImTextureData_ImTextureData();
  ImTextureData_Create(Result, ImTextureFormat_RGBA32, W, H);
  for y := 0 to H - 1 do
    for x := 0 to W - 1 do
      PUInt32(ImTextureData_GetPixelsAt(Result, x, y))^ := Col;
end;

procedure FreeTexture(Tex: ImTextureDataPtr);
begin
  ImGui_ImplDX12_DestroyTexture(Tex);
  ImTextureData_destroy(Tex);
end;

{ A plain white texture, created once, for draws that only show vertex colours. }
var
  WhiteTex: ImTextureDataPtr = nil;

function WhiteID: ImTextureID;
begin
  if WhiteTex = nil then
  begin
    WhiteTex := NewTexture(4, 4, $FFFFFFFF);
    ImGui_ImplDX12_UpdateTexture(WhiteTex);
  end;
  Result := ImTextureData_GetTexID(WhiteTex);
end;

{ Init variants }

procedure InitInfoDefault(out Info: ImGui_ImplDX12_InitInfo);
begin
  Info.Init;
  Info.Device := Device;
  Info.CommandQueue := Queue;
  Info.NumFramesInFlight := NumFrames;
  Info.RTVFormat := DXGI_FORMAT_R8G8B8A8_UNORM;
  Info.DSVFormat := DXGI_FORMAT_UNKNOWN;
  Info.SrvDescriptorHeap := SrvHeap;
  Info.SrvDescriptorAllocFn := AllocSlot;
  Info.SrvDescriptorFreeFn := FreeSlot;
end;

procedure InitDefault;
var
  Info: ImGui_ImplDX12_InitInfo;
begin
  InitInfoDefault(Info);
  ImGui_ImplDX12_Init(@Info);
end;

procedure InitWithoutQueue;
var
  Info: ImGui_ImplDX12_InitInfo;
begin
  InitInfoDefault(Info);
  Info.CommandQueue := nil;
  ImGui_ImplDX12_Init(@Info);
end;

procedure InitWithoutFreeFn;
var
  Info: ImGui_ImplDX12_InitInfo;
begin
  InitInfoDefault(Info);
  Info.SrvDescriptorFreeFn := nil;
  ImGui_ImplDX12_Init(@Info);
end;

procedure ShutdownCall;
begin
  ImGui_ImplDX12_Shutdown;
end;

procedure NewFrameCall;
begin
  ImGui_ImplDX12_NewFrame;
end;

procedure CreateDeviceObjectsCall;
begin
  ImGui_ImplDX12_CreateDeviceObjects;
end;

procedure RenderDDCall;
begin
  RenderDD;
end;

{ Cases }

procedure TestDeclarations;
type
  TSizeCase = record
    Name: string;
    Actual, Expected: Integer;
  end;
var
  Pso: D3D12_GRAPHICS_PIPELINE_STATE_DESC;
  Loc: D3D12_TEXTURE_COPY_LOCATION;
  Param: D3D12_ROOT_PARAMETER;
  Srv: D3D12_SHADER_RESOURCE_VIEW_DESC;
  Ds: D3D12_DEPTH_STENCIL_DESC;
  Barrier: D3D12_RESOURCE_BARRIER;
  IOr: ImGuiIO;
  PIOr: ImGuiPlatformIO;
  Vp: ImGuiViewport;
  Td: ImTextureData;
  Dd_: ImDrawData;
  Dl: ImDrawList;
  Dc: ImDrawCmd;
  Cases: array of TSizeCase;
  i: Integer;

  procedure Add(const Name: string; Actual, Expected: Integer);
  begin
    SetLength(Cases, Length(Cases) + 1);
    Cases[High(Cases)].Name := Name;
    Cases[High(Cases)].Actual := Actual;
    Cases[High(Cases)].Expected := Expected;
  end;

begin
  // Sizes and offsets as the Windows headers give them for x64.
  Add('D3D12_GRAPHICS_PIPELINE_STATE_DESC', SizeOf(Pso), 656);
  Add('PSO.BlendState', PByte(@Pso.BlendState) - PByte(@Pso), 120);
  Add('PSO.SampleMask', PByte(@Pso.SampleMask) - PByte(@Pso), 448);
  Add('PSO.RasterizerState', PByte(@Pso.RasterizerState) - PByte(@Pso), 452);
  Add('PSO.DepthStencilState', PByte(@Pso.DepthStencilState) - PByte(@Pso), 496);
  Add('PSO.InputLayout', PByte(@Pso.InputLayout) - PByte(@Pso), 552);
  Add('PSO.NumRenderTargets', PByte(@Pso.NumRenderTargets) - PByte(@Pso), 576);
  Add('PSO.DSVFormat', PByte(@Pso.DSVFormat) - PByte(@Pso), 612);
  Add('PSO.NodeMask', PByte(@Pso.NodeMask) - PByte(@Pso), 624);
  Add('PSO.Flags', PByte(@Pso.Flags) - PByte(@Pso), 648);
  Add('D3D12_BLEND_DESC', SizeOf(D3D12_BLEND_DESC), 328);
  Add('D3D12_RASTERIZER_DESC', SizeOf(D3D12_RASTERIZER_DESC), 44);
  Add('D3D12_DEPTH_STENCIL_DESC', SizeOf(Ds), 52);
  Add('DS.FrontFace', PByte(@Ds.FrontFace) - PByte(@Ds), 20);
  Add('D3D12_RESOURCE_BARRIER', SizeOf(Barrier), 32);
  Add('Barrier.Transition', PByte(@Barrier.Transition) - PByte(@Barrier), 8);
  Add('D3D12_ROOT_PARAMETER', SizeOf(Param), 32);
  Add('Param.ShaderVisibility', PByte(@Param.ShaderVisibility) - PByte(@Param), 24);
  Add('D3D12_SHADER_RESOURCE_VIEW_DESC', SizeOf(Srv), 40);
  Add('Srv.Texture2D', PByte(@Srv.Texture2D) - PByte(@Srv), 16);
  Add('D3D12_TEXTURE_COPY_LOCATION', SizeOf(Loc), 48);
  Add('Loc.PlacedFootprint', PByte(@Loc.PlacedFootprint) - PByte(@Loc), 16);
  Add('D3D12_RESOURCE_DESC', SizeOf(D3D12_RESOURCE_DESC), 56);
  Add('D3D12_STATIC_SAMPLER_DESC', SizeOf(D3D12_STATIC_SAMPLER_DESC), 52);
  Add('D3D12_ROOT_SIGNATURE_DESC', SizeOf(D3D12_ROOT_SIGNATURE_DESC), 40);
  Add('D3D12_INPUT_ELEMENT_DESC', SizeOf(D3D12_INPUT_ELEMENT_DESC), 32);
  Add('D3D12_HEAP_PROPERTIES', SizeOf(D3D12_HEAP_PROPERTIES), 20);
  Add('D3D12_VIEWPORT', SizeOf(D3D12_VIEWPORT), 24);
  Add('D3D12_VERTEX_BUFFER_VIEW', SizeOf(D3D12_VERTEX_BUFFER_VIEW), 16);
  Add('D3D12_INDEX_BUFFER_VIEW', SizeOf(D3D12_INDEX_BUFFER_VIEW), 16);
  Add('D3D12_PLACED_SUBRESOURCE_FOOTPRINT', SizeOf(D3D12_PLACED_SUBRESOURCE_FOOTPRINT), 32);
  Add('DXGI_SWAP_CHAIN_DESC1', SizeOf(DXGI_SWAP_CHAIN_DESC1), 48);
  Add('ImGui_ImplDX12_InitInfo', SizeOf(ImGui_ImplDX12_InitInfo), 64);
  // The library's records as the backend reads them (x64, library 1.92.3).
  Add('ImGuiIO.BackendFlags', PByte(@IOr.BackendFlags) - PByte(@IOr), 4);
  Add('ImGuiIO.BackendRendererName', PByte(@IOr.BackendRendererName) - PByte(@IOr), 152);
  Add('ImGuiIO.BackendRendererUserData', PByte(@IOr.BackendRendererUserData) - PByte(@IOr), 168);
  Add('ImGuiPlatformIO.Renderer_RenderState', PByte(@PIOr.Renderer_RenderState) - PByte(@PIOr), 72);
  Add('ImGuiPlatformIO.Renderer_CreateWindow', PByte(@@PIOr.Renderer_CreateWindow) - PByte(@PIOr), 240);
  Add('ImGuiPlatformIO.Renderer_SwapBuffers', PByte(@@PIOr.Renderer_SwapBuffers) - PByte(@PIOr), 272);
  Add('ImGuiPlatformIO.Textures', PByte(@PIOr.Textures) - PByte(@PIOr), 296);
  Add('ImGuiViewport.Flags', PByte(@Vp.Flags) - PByte(@Vp), 4);
  Add('ImGuiViewport.Size', PByte(@Vp.Size) - PByte(@Vp), 16);
  Add('ImGuiViewport.DrawData', PByte(@Vp.DrawData) - PByte(@Vp), 56);
  Add('ImGuiViewport.RendererUserData', PByte(@Vp.RendererUserData) - PByte(@Vp), 64);
  Add('ImGuiViewport.PlatformHandleRaw', PByte(@Vp.PlatformHandleRaw) - PByte(@Vp), 88);
  Add('ImTextureData.Status', PByte(@Td.Status) - PByte(@Td), 4);
  Add('ImTextureData.TexID', PByte(@Td.TexID) - PByte(@Td), 16);
  Add('ImTextureData.BytesPerPixel', PByte(@Td.BytesPerPixel) - PByte(@Td), 36);
  Add('ImTextureData.UpdateRect', PByte(@Td.UpdateRect) - PByte(@Td), 56);
  Add('ImTextureData.UnusedFrames', PByte(@Td.UnusedFrames) - PByte(@Td), 80);
  Add('ImTextureData.RefCount', PByte(@Td.RefCount) - PByte(@Td), 84);
  Add('ImDrawData.TotalIdxCount', PByte(@Dd_.TotalIdxCount) - PByte(@Dd_), 8);
  Add('ImDrawData.CmdLists', PByte(@Dd_.CmdLists) - PByte(@Dd_), 16);
  Add('ImDrawData.FramebufferScale', PByte(@Dd_.FramebufferScale) - PByte(@Dd_), 48);
  Add('ImDrawData.Textures', PByte(@Dd_.Textures) - PByte(@Dd_), 64);
  Add('ImDrawList.VtxBuffer', PByte(@Dl.VtxBuffer) - PByte(@Dl), 32);
  Add('ImDrawCmd.VtxOffset', PByte(@Dc.VtxOffset) - PByte(@Dc), 32);
  Add('ImDrawCmd.UserCallback', PByte(@@Dc.UserCallback) - PByte(@Dc), 48);
  Add('ImDrawCmd', SizeOf(ImDrawCmd), 72);
  Add('ImDrawVert', SizeOf(ImDrawVert), 20);
  Add('vertex shader source', Length(ImGui_ImplDX12_VertexShaderSource), 459);
  Add('pixel shader source', Length(ImGui_ImplDX12_PixelShaderSource), 294);
  for i := 0 to High(Cases) do
    CheckEqual(Cases[i].Actual, Cases[i].Expected, Cases[i].Name);
end;

{ Method slots: every declared method is called on a stand-in object whose vtable entry k
  records k, and the slot must be the method's position in the Windows headers' order. }
const
  BlobOrder = // ID3D10Blob, 5 slots
    'QueryInterface AddRef Release GetBufferPointer GetBufferSize ';
  ResourceOrder = // ID3D12Resource, 15 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetDevice Map Unmap GetDesc GetGPUVirtualAddress WriteToSubresource ' +
    'ReadFromSubresource GetHeapProperties ';
  AllocatorOrder = // ID3D12CommandAllocator, 9 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetDevice Reset ';
  FenceOrder = // ID3D12Fence, 11 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetDevice GetCompletedValue SetEventOnCompletion Signal ';
  HeapOrder = // ID3D12DescriptorHeap, 11 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetDevice GetDesc GetCPUDescriptorHandleForHeapStart ' +
    'GetGPUDescriptorHandleForHeapStart ';
  ListOrder = // ID3D12GraphicsCommandList, 60 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetDevice GetType Close Reset ClearState DrawInstanced DrawIndexedInstanced ' +
    'Dispatch CopyBufferRegion CopyTextureRegion CopyResource CopyTiles ResolveSubresource ' +
    'IASetPrimitiveTopology RSSetViewports RSSetScissorRects OMSetBlendFactor ' +
    'OMSetStencilRef SetPipelineState ResourceBarrier ExecuteBundle SetDescriptorHeaps ' +
    'SetComputeRootSignature SetGraphicsRootSignature SetComputeRootDescriptorTable ' +
    'SetGraphicsRootDescriptorTable SetComputeRoot32BitConstant ' +
    'SetGraphicsRoot32BitConstant SetComputeRoot32BitConstants ' +
    'SetGraphicsRoot32BitConstants SetComputeRootConstantBufferView ' +
    'SetGraphicsRootConstantBufferView SetComputeRootShaderResourceView ' +
    'SetGraphicsRootShaderResourceView SetComputeRootUnorderedAccessView ' +
    'SetGraphicsRootUnorderedAccessView IASetIndexBuffer IASetVertexBuffers SOSetTargets ' +
    'OMSetRenderTargets ClearDepthStencilView ClearRenderTargetView ' +
    'ClearUnorderedAccessViewUint ClearUnorderedAccessViewFloat DiscardResource BeginQuery ' +
    'EndQuery ResolveQueryData SetPredication SetMarker BeginEvent EndEvent ' +
    'ExecuteIndirect ';
  QueueOrder = // ID3D12CommandQueue, 19 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetDevice UpdateTileMappings CopyTileMappings ExecuteCommandLists SetMarker ' +
    'BeginEvent EndEvent Signal Wait GetTimestampFrequency GetClockCalibration GetDesc ';
  DeviceOrder = // ID3D12Device, 44 slots
    'QueryInterface AddRef Release GetPrivateData SetPrivateData SetPrivateDataInterface ' +
    'SetName GetNodeCount CreateCommandQueue CreateCommandAllocator ' +
    'CreateGraphicsPipelineState CreateComputePipelineState CreateCommandList ' +
    'CheckFeatureSupport CreateDescriptorHeap GetDescriptorHandleIncrementSize ' +
    'CreateRootSignature CreateConstantBufferView CreateShaderResourceView ' +
    'CreateUnorderedAccessView CreateRenderTargetView CreateDepthStencilView CreateSampler ' +
    'CopyDescriptors CopyDescriptorsSimple GetResourceAllocationInfo ' +
    'GetCustomHeapProperties CreateCommittedResource CreateHeap CreatePlacedResource ' +
    'CreateReservedResource CreateSharedHandle OpenSharedHandle OpenSharedHandleByName ' +
    'MakeResident Evict CreateFence GetDeviceRemovedReason GetCopyableFootprints ' +
    'CreateQueryHeap SetStablePowerState CreateCommandSignature GetResourceTiling ' +
    'GetAdapterLuid ';
  SwapChainOrder = // IDXGISwapChain3, 40 slots
    'QueryInterface AddRef Release SetPrivateData SetPrivateDataInterface GetPrivateData ' +
    'GetParent GetDevice Present GetBuffer SetFullscreenState GetFullscreenState GetDesc ' +
    'ResizeBuffers ResizeTarget GetContainingOutput GetFrameStatistics GetLastPresentCount ' +
    'GetDesc1 GetFullscreenDesc GetHwnd GetCoreWindow Present1 IsTemporaryMonoSupported ' +
    'GetRestrictToOutput SetBackgroundColor GetBackgroundColor SetRotation GetRotation ' +
    'SetSourceSize GetSourceSize SetMaximumFrameLatency GetMaximumFrameLatency ' +
    'GetFrameLatencyWaitableObject SetMatrixTransform GetMatrixTransform ' +
    'GetCurrentBackBufferIndex CheckColorSpaceSupport SetColorSpace1 ResizeBuffers1 ';
  FactoryOrder = // IDXGIFactory4, 28 slots
    'QueryInterface AddRef Release SetPrivateData SetPrivateDataInterface GetPrivateData ' +
    'GetParent EnumAdapters MakeWindowAssociation GetWindowAssociation CreateSwapChain ' +
    'CreateSoftwareAdapter EnumAdapters1 IsCurrent IsWindowedStereoEnabled ' +
    'CreateSwapChainForHwnd CreateSwapChainForCoreWindow GetSharedResourceAdapterLuid ' +
    'RegisterStereoStatusWindow RegisterStereoStatusEvent UnregisterStereoStatus ' +
    'RegisterOcclusionStatusWindow RegisterOcclusionStatusEvent UnregisterOcclusionStatus ' +
    'CreateSwapChainForComposition GetCreationFlags EnumAdapterByLuid EnumWarpAdapter ';

var
  SlotHit: Integer;
  SlotThunks: PByte = nil;
  SlotVtable: array[0..63] of Pointer;
  SlotObject: record
    Vtbl: Pointer;
  end;
  SlotOrder: string;
  SlotIface: string;

procedure BuildSlotThunks;
var
  k: Integer;
  p: PByte;
  Target: Pointer;
begin
  SlotThunks := VirtualAlloc(nil, Length(SlotVtable) * 32, MEM_COMMIT or MEM_RESERVE, PAGE_EXECUTE_READWRITE);
  Target := @SlotHit;
  for k := 0 to High(SlotVtable) do
  begin
    p := SlotThunks + k * 32;
    p[0] := $48; p[1] := $B8; Move(Target, p[2], 8);      // mov rax, @SlotHit
    p[10] := $C7; p[11] := $00; Move(k, p[12], 4);         // mov dword [rax], k
    p[16] := $31; p[17] := $C0;                            // xor eax, eax
    p[18] := $C3;                                          // ret
    SlotVtable[k] := p;
  end;
  SlotObject.Vtbl := @SlotVtable[0];
  SlotHit := -1;
end;

function WordIndex(const Words, Name: string): Integer;
var
  Rest, W: string;
  n: Integer;
begin
  Rest := Words;
  Result := 0;
  while Rest <> '' do
  begin
    n := Pos(' ', Rest);
    W := Copy(Rest, 1, n - 1);
    Delete(Rest, 1, n);
    if W = Name then
      Exit;
    Inc(Result);
  end;
  Result := -1;
end;

procedure Slot(const Name: string);
var
  Expected: Integer;
begin
  Expected := WordIndex(SlotOrder, Name);
  Check(Expected >= 0, SlotIface + '.' + Name + ' is in the headers');
  CheckEqual(SlotHit, Expected, 'slot of ' + SlotIface + '.' + Name);
  SlotHit := -1;
end;

procedure StandIn(out Intf; const Iface, Order: string);
begin
  Pointer(Intf) := @SlotObject;
  SlotIface := Iface;
  SlotOrder := Order;
end;

procedure TestMethodSlots;
var
  Blob: ID3DBlob;
  Res: ID3D12Resource;
  Alloc: ID3D12CommandAllocator;
  Fen: ID3D12Fence;
  Heap: ID3D12DescriptorHeap;
  List: ID3D12GraphicsCommandList;
  Que: ID3D12CommandQueue;
  Dev: ID3D12Device;
  Swap: IDXGISwapChain3;
  Factory: IDXGIFactory4;
  Swap1: IDXGISwapChain1;
  P: Pointer;
  ResDesc: D3D12_RESOURCE_DESC;
  HeapDesc: D3D12_DESCRIPTOR_HEAP_DESC;
  Cpu: D3D12_CPU_DESCRIPTOR_HANDLE;
  Gpu: D3D12_GPU_DESCRIPTOR_HANDLE;
begin
  BuildSlotThunks;
  Cpu.ptr := 0;
  Gpu.ptr := 0;
  P := nil;

  StandIn(Blob, 'ID3DBlob', BlobOrder);
  Blob.QueryInterface(IID_ID3DBlob, P); Slot('QueryInterface');
  Blob.GetBufferPointer; Slot('GetBufferPointer');
  Blob.GetBufferSize; Slot('GetBufferSize');

  StandIn(Res, 'ID3D12Resource', ResourceOrder);
  Res.Map(0, nil, P); Slot('Map');
  Res.Unmap(0, nil); Slot('Unmap');
  Res.GetDesc(ResDesc); Slot('GetDesc');
  Res.GetGPUVirtualAddress; Slot('GetGPUVirtualAddress');
  Res._GetHeapProperties; Slot('GetHeapProperties');

  StandIn(Alloc, 'ID3D12CommandAllocator', AllocatorOrder);
  Alloc.Reset; Slot('Reset');

  StandIn(Fen, 'ID3D12Fence', FenceOrder);
  Fen.GetCompletedValue; Slot('GetCompletedValue');
  Fen.SetEventOnCompletion(0, 0); Slot('SetEventOnCompletion');
  Fen.Signal(0); Slot('Signal');

  StandIn(Heap, 'ID3D12DescriptorHeap', HeapOrder);
  Heap.GetDesc(HeapDesc); Slot('GetDesc');
  Heap.GetCPUDescriptorHandleForHeapStart(Cpu); Slot('GetCPUDescriptorHandleForHeapStart');
  Heap.GetGPUDescriptorHandleForHeapStart(Gpu); Slot('GetGPUDescriptorHandleForHeapStart');

  StandIn(List, 'ID3D12GraphicsCommandList', ListOrder);
  List.Close; Slot('Close');
  List.Reset(nil, nil); Slot('Reset');
  List.DrawIndexedInstanced(0, 0, 0, 0, 0); Slot('DrawIndexedInstanced');
  List.CopyTextureRegion(nil, 0, 0, 0, nil, nil); Slot('CopyTextureRegion');
  List.IASetPrimitiveTopology(0); Slot('IASetPrimitiveTopology');
  List.RSSetViewports(0, nil); Slot('RSSetViewports');
  List.RSSetScissorRects(0, nil); Slot('RSSetScissorRects');
  List.OMSetBlendFactor(nil); Slot('OMSetBlendFactor');
  List.SetPipelineState(nil); Slot('SetPipelineState');
  List.ResourceBarrier(0, nil); Slot('ResourceBarrier');
  List.SetDescriptorHeaps(0, nil); Slot('SetDescriptorHeaps');
  List.SetGraphicsRootSignature(nil); Slot('SetGraphicsRootSignature');
  List.SetGraphicsRootDescriptorTable(0, Gpu); Slot('SetGraphicsRootDescriptorTable');
  List.SetGraphicsRoot32BitConstants(0, 0, nil, 0); Slot('SetGraphicsRoot32BitConstants');
  List.IASetIndexBuffer(nil); Slot('IASetIndexBuffer');
  List.IASetVertexBuffers(0, 0, nil); Slot('IASetVertexBuffers');
  List.OMSetRenderTargets(0, nil, False, nil); Slot('OMSetRenderTargets');
  List.ClearRenderTargetView(Cpu, nil, 0, nil); Slot('ClearRenderTargetView');
  List._ExecuteIndirect; Slot('ExecuteIndirect');

  StandIn(Que, 'ID3D12CommandQueue', QueueOrder);
  Que.ExecuteCommandLists(0, nil); Slot('ExecuteCommandLists');
  Que.Signal(nil, 0); Slot('Signal');
  Que.Wait(nil, 0); Slot('Wait');
  Que._GetDesc; Slot('GetDesc');

  StandIn(Dev, 'ID3D12Device', DeviceOrder);
  Dev.CreateCommandQueue(nil, IID_ID3D12CommandQueue, P); Slot('CreateCommandQueue');
  Dev.CreateCommandAllocator(0, IID_ID3D12CommandAllocator, P); Slot('CreateCommandAllocator');
  Dev.CreateGraphicsPipelineState(nil, IID_ID3D12PipelineState, P); Slot('CreateGraphicsPipelineState');
  Dev.CreateCommandList(0, 0, nil, nil, IID_ID3D12GraphicsCommandList, P); Slot('CreateCommandList');
  Dev.CreateDescriptorHeap(nil, IID_ID3D12DescriptorHeap, P); Slot('CreateDescriptorHeap');
  Dev.GetDescriptorHandleIncrementSize(0); Slot('GetDescriptorHandleIncrementSize');
  Dev.CreateRootSignature(0, nil, 0, IID_ID3D12RootSignature, P); Slot('CreateRootSignature');
  Dev.CreateShaderResourceView(nil, nil, Cpu); Slot('CreateShaderResourceView');
  Dev.CreateRenderTargetView(nil, nil, Cpu); Slot('CreateRenderTargetView');
  Dev.CreateCommittedResource(nil, 0, nil, 0, nil, IID_ID3D12Resource, P); Slot('CreateCommittedResource');
  Dev.CreateFence(0, 0, IID_ID3D12Fence, P); Slot('CreateFence');
  Dev._GetAdapterLuid; Slot('GetAdapterLuid');

  StandIn(Swap, 'IDXGISwapChain3', SwapChainOrder);
  Swap.Present(0, 0); Slot('Present');
  Swap.GetBuffer(0, IID_ID3D12Resource, P); Slot('GetBuffer');
  Swap.SetFullscreenState(False, nil); Slot('SetFullscreenState');
  Swap.ResizeBuffers(0, 0, 0, 0, 0); Slot('ResizeBuffers');
  Swap.SetMaximumFrameLatency(0); Slot('SetMaximumFrameLatency');
  Swap.GetFrameLatencyWaitableObject; Slot('GetFrameLatencyWaitableObject');
  Swap.GetCurrentBackBufferIndex; Slot('GetCurrentBackBufferIndex');
  Swap._ResizeBuffers1; Slot('ResizeBuffers1');

  StandIn(Factory, 'IDXGIFactory4', FactoryOrder);
  Swap1 := nil;
  Factory.CreateSwapChainForHwnd(nil, 0, nil, nil, nil, Swap1); Slot('CreateSwapChainForHwnd');
  Factory._EnumWarpAdapter; Slot('EnumWarpAdapter');

  // The stand-ins are no objects: drop them without Release.
  Pointer(Blob) := nil; Pointer(Res) := nil; Pointer(Alloc) := nil; Pointer(Fen) := nil;
  Pointer(Heap) := nil; Pointer(List) := nil; Pointer(Que) := nil; Pointer(Dev) := nil;
  Pointer(Swap) := nil; Pointer(Factory) := nil; Pointer(Swap1) := nil;
  VirtualFree(SlotThunks, 0, MEM_RELEASE);
end;

procedure TestBeforeInit;
begin
  CheckBackendAssertion(NewFrameCall, 'Context or backend not initialized! Did you call ImGui_ImplDX12_Init()?', 1365,
    'NewFrame before Init');
  CheckBackendAssertion(ShutdownCall, 'ImGui_ImplDX12_Shutdown no renderer backend to shutdown, or already shutdown?',
    1332, 'Shutdown before Init');
  CheckBackendAssertion(CreateDeviceObjectsCall, 'ImGui_ImplDX12_CreateDeviceObjects bd.pd3dDevice not assigned', 928,
    'CreateDeviceObjects before Init');
  ImGui_ImplDX12_InvalidateDeviceObjects;  // no backend: nothing to do
  Check(IO^.BackendRendererUserData = nil, 'no backend data before Init');
end;

procedure TestInitCallbacks;
type
  TFlagCase = record
    ConfigFlags: Integer;
    Installed: Boolean;
  end;
const
  FlagCases: array[0..2] of TFlagCase = (
    (ConfigFlags: 0; Installed: False),
    (ConfigFlags: $1; Installed: False),           // another flag alone
    (ConfigFlags: $400 or $1; Installed: True));
var
  i: Integer;
  Saved: Integer;
begin
  Saved := IO^.ConfigFlags;
  for i := 0 to High(FlagCases) do
  begin
    PlatformIO^.Renderer_CreateWindow := nil;
    PlatformIO^.Renderer_DestroyWindow := nil;
    PlatformIO^.Renderer_SetWindowSize := nil;
    PlatformIO^.Renderer_RenderWindow := nil;
    PlatformIO^.Renderer_SwapBuffers := nil;
    IO^.ConfigFlags := FlagCases[i].ConfigFlags;
    InitDefault;
    with PlatformIO^ do
      if FlagCases[i].Installed then
        Check((@Renderer_CreateWindow = @ImGui_ImplDX12_CreateWindow) and
          (@Renderer_DestroyWindow = @ImGui_ImplDX12_DestroyWindow) and
          (@Renderer_SetWindowSize = @ImGui_ImplDX12_SetWindowSize) and
          (@Renderer_RenderWindow = @ImGui_ImplDX12_RenderWindow) and
          (@Renderer_SwapBuffers = @ImGui_ImplDX12_SwapBuffers),
          Format('flags $%x: all five renderer callbacks installed', [FlagCases[i].ConfigFlags]))
      else
        Check(not Assigned(Renderer_CreateWindow) and not Assigned(Renderer_DestroyWindow) and
          not Assigned(Renderer_SetWindowSize) and not Assigned(Renderer_RenderWindow) and
          not Assigned(Renderer_SwapBuffers),
          Format('flags $%x: no renderer callback installed', [FlagCases[i].ConfigFlags]));
    ImGui_ImplDX12_Shutdown;
  end;
  IO^.ConfigFlags := Saved;
end;

procedure TestInitAssertions;
begin
  CheckBackendAssertion(InitWithoutQueue, 'Assertion failure', 1294, 'Init without command queue');
  Check(IO^.BackendRendererUserData = nil, 'failed Init installs nothing');
  CheckBackendAssertion(InitWithoutFreeFn, 'Assertion failure', 1317, 'Init without free callback');
  CheckBackendAssertion(InitDefault, 'ImGui_ImplDX12_Init already initialized a renderer backend!', 1285, 'Init twice');
  ImGui_ImplDX12_Shutdown;
end;

var
  DeviceRefsAtStart: Integer;

procedure TestInitState;
var
  i: Integer;
  FlagsBefore, QueueRefs, HeapRefs, DeviceRefs: Integer;
  Info: ImGui_ImplDX12_InitInfo;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  SizesOk, BuffersNull: Boolean;
begin
  FlagsBefore := IO^.BackendFlags;
  DeviceRefs := RefCountOf(Device);
  QueueRefs := RefCountOf(Queue);
  HeapRefs := RefCountOf(SrvHeap);
  IO^.ConfigFlags := IO^.ConfigFlags or $400;
  InitInfoDefault(Info);
  Info.UserData := Pointer(1234);
  Check(ImGui_ImplDX12_Init(@Info), 'Init returns true');
  Info.Init;  // the caller may discard its record
  Check(Info.Device = nil, 'InitInfo.Init clears the record');

  CheckHex(IO^.BackendFlags, FlagsBefore or $8 or $10 or $1000, 'backend flags after Init');
  Check((IO^.BackendRendererName <> nil) and (StrComp(IO^.BackendRendererName, 'imgui_impl_dx12') = 0),
    'backend renderer name');
  Check(BD <> nil, 'backend data installed');
  Check(BD = IO^.BackendRendererUserData, 'backend data is BackendRendererUserData');
  Check(Pointer(BD^.pd3dDevice) = Pointer(Device), 'device copied');
  Check(Pointer(BD^.pCommandQueue) = Pointer(Queue), 'queue copied');
  Check(Pointer(BD^.pd3dSrvDescHeap) = Pointer(SrvHeap), 'heap copied');
  Check(Pointer(BD^.InitInfo.Device) = Pointer(Device), 'InitInfo copy kept');
  Check(BD^.InitInfo.UserData = Pointer(1234), 'UserData copied');
  CheckEqual(BD^.numFramesInFlight, NumFrames, 'frames in flight');
  CheckEqual(BD^.RTVFormat, DXGI_FORMAT_R8G8B8A8_UNORM, 'RTV format');
  CheckEqual(BD^.DSVFormat, DXGI_FORMAT_UNKNOWN, 'DSV format');
  Check((BD^.pPipelineState = nil) and (BD^.pRootSignature = nil), 'no device objects at Init');
  CheckEqual(RefCountOf(Device), DeviceRefs, 'no reference on the device');
  CheckEqual(RefCountOf(Queue), QueueRefs, 'no reference on the queue');
  CheckEqual(RefCountOf(SrvHeap), HeapRefs, 'no reference on the heap');

  vd := MainVD;
  Check(vd <> nil, 'main viewport data');
  if vd = nil then
    Exit;
  CheckHex(vd^.FrameIndex, $7FFFFFFF, 'main viewport FrameIndex');
  CheckEqual(vd^.NumFramesInFlight, NumFrames, 'main viewport frames in flight');
  SizesOk := True;
  BuffersNull := True;
  for i := 0 to 15 do
  begin
    SizesOk := SizesOk and (vd^.FrameRenderBuffers[i].VertexBufferSize = 5000) and
      (vd^.FrameRenderBuffers[i].IndexBufferSize = 10000);
    BuffersNull := BuffersNull and (vd^.FrameRenderBuffers[i].VertexBuffer = nil) and
      (vd^.FrameRenderBuffers[i].IndexBuffer = nil) and (vd^.FrameCtx[i].CommandAllocator = nil) and
      (vd^.FrameCtx[i].RenderTarget = nil);
  end;
  Check(SizesOk, '16 frame slots of 5000 vertices and 10000 indices');
  Check(BuffersNull, 'no buffers in the frame slots');
  Check((vd^.CommandQueue = nil) and (vd^.SwapChain = nil) and (vd^.Fence = nil) and (vd^.FenceEvent = 0),
    'main viewport owns no queue, swap chain or fence');
end;

procedure TestNewFrame;
var
  Pipeline, RootSignature: Pointer;
begin
  ImGui_ImplDX12_NewFrame;
  Check(BD^.pPipelineState <> nil, 'NewFrame makes the pipeline');
  Check(BD^.pRootSignature <> nil, 'NewFrame makes the root signature');
  Pipeline := Pointer(BD^.pPipelineState);
  RootSignature := Pointer(BD^.pRootSignature);
  ImGui_ImplDX12_NewFrame;
  Check((Pointer(BD^.pPipelineState) = Pipeline) and (Pointer(BD^.pRootSignature) = RootSignature),
    'a second NewFrame keeps both');
  ImGui_ImplDX12_InvalidateDeviceObjects;
  Check((BD^.pPipelineState = nil) and (BD^.pRootSignature = nil), 'invalidation releases both');
  ImGui_ImplDX12_NewFrame;
  Check((BD^.pPipelineState <> nil) and (BD^.pRootSignature <> nil), 'NewFrame after invalidation rebuilds');
  Check(ImGui_ImplDX12_CreateDeviceObjects, 'CreateDeviceObjects with objects present');
  Check(BD^.pPipelineState <> nil, 'pipeline after re-creation');

  // A pipeline the device refuses (no such render-target format): no text of its own,
  // NewFrame reports it.
  ImGui_ImplDX12_InvalidateDeviceObjects;
  BD^.RTVFormat := 9999;
  CheckBackendAssertion(NewFrameCall, 'ImGui_ImplDX12_CreateDeviceObjects() failed!', 1369, 'refused pipeline');
  Check(BD^.pPipelineState = nil, 'no pipeline after a refused one');
  BD^.RTVFormat := DXGI_FORMAT_R8G8B8A8_UNORM;
  ImGui_ImplDX12_NewFrame;
  Check(BD^.pPipelineState <> nil, 'pipeline once the format is right');
end;

procedure TestShaderErrors;
type
  TShaderCase = record
    Pixel: Boolean;
    Prefix: string;
    Line: Integer;
  end;
const
  Cases: array[0..1] of TShaderCase = (
    (Pixel: True; Prefix: 'ImGui_ImplDX12_CreateDeviceObjects D3DCompile pixelShader failure - '; Line: 1172),
    (Pixel: False; Prefix: 'ImGui_ImplDX12_CreateDeviceObjects D3DCompile vertexShader failure - '; Line: 1096));
var
  SavedVS, SavedPS: AnsiString;
  Raised, Suffix, ErrorText: string;
  i: Integer;
begin
  SavedVS := ImGui_ImplDX12_VertexShaderSource;
  SavedPS := ImGui_ImplDX12_PixelShaderSource;
  for i := 0 to High(Cases) do
  begin
    if Cases[i].Pixel then
      ImGui_ImplDX12_PixelShaderSource := 'float4 main() : SV_Target { return missing_value; }'
    else
      ImGui_ImplDX12_VertexShaderSource := 'float4 main() : SV_POSITION { return missing_value; }';
    ImGui_ImplDX12_InvalidateDeviceObjects;
    Raised := RaisedBy(NewFrameCall);
    Suffix := Format(' (imgui_impl_dx12.pas, line %d)', [Cases[i].Line]);
    Check(Copy(Raised, 1, Length(Cases[i].Prefix)) = Cases[i].Prefix,
      Format('compile error reported: "%s"', [Raised]));
    Check(Copy(Raised, Length(Raised) - Length(Suffix) + 1, Length(Suffix)) = Suffix,
      Format('compile error line: "%s"', [Raised]));
    ErrorText := Copy(Raised, Length(Cases[i].Prefix) + 1, Length(Raised) - Length(Cases[i].Prefix) - Length(Suffix));
    Check(Length(Trim(ErrorText)) > 0, 'the compiler''s text follows the prefix');
    Check(BD^.pPipelineState = nil, 'no pipeline after a compile error');
    ImGui_ImplDX12_VertexShaderSource := SavedVS;
    ImGui_ImplDX12_PixelShaderSource := SavedPS;
  end;
  ImGui_ImplDX12_NewFrame;
  Check(BD^.pPipelineState <> nil, 'pipeline after the sources are restored');
end;

function Near(Actual, Expected: UInt32; Tolerance: Integer): Boolean;
var
  c: Integer;
begin
  Result := True;
  for c := 0 to 3 do
    if Abs(Integer((Actual shr (8 * c)) and $FF) - Integer((Expected shr (8 * c)) and $FF)) > Tolerance then
      Result := False;
end;

procedure CheckPixel(x, y: Integer; Expected: UInt32; const What: string);
begin
  CheckHex(Pixels[y][x], Expected, Format('%s: pixel (%d, %d)', [What, x, y]));
end;

procedure TestRenderPixels;
const
  C1 = $FF5A28C8;   // r 200, g 40, b 90
  C2 = $FF20D010;
  C3 = $FFA0A000;
var
  Tex: ImTextureDataPtr;
  TexID: ImTextureID;
  L, Off: Integer;
begin
  Tex := NewTexture(4, 4, C1);
  ImGui_ImplDX12_UpdateTexture(Tex);
  TexID := ImTextureData_GetTexID(Tex);

  // A white quad on a coloured texture shows the texture; a second list's quad needs the
  // global offsets; a third list draws its second quad through VtxOffset.
  ResetDrawData(RT_W, RT_H);
  L := NewList;
  AddTexturedQuad(L, 16, 16, 48, 40, $FFFFFFFF, TexID);
  L := NewList;
  AddQuad(L, 0, 0, 1, 1, 0, 0, 1, 1, $FFFFFFFF);                  // indices 0..5, not drawn
  AddTexturedQuad(L, 60, 16, 80, 40, C2, WhiteID);                 // its command: IdxOffset 6
  L := NewList;
  AddQuad(L, 0, 0, 1, 1, 0, 0, 1, 1, $FFFFFFFF);                  // vertices 0..3, not drawn
  Off := AddQuad(L, 90, 50, 120, 90, 0, 0, 1, 1, C3);              // vertices 4..7
  Lists[L].Idx[Off] := 0; Lists[L].Idx[Off + 1] := 1; Lists[L].Idx[Off + 2] := 2;
  Lists[L].Idx[Off + 3] := 0; Lists[L].Idx[Off + 4] := 2; Lists[L].Idx[Off + 5] := 3;
  AddCmd(L, 0, 0, RT_W, RT_H, WhiteID, Off, 6, nil);
  Lists[L].Cmds[0].VtxOffset := 4;
  FinishDrawData;
  RenderDD;
  CheckPixel(20, 20, C1, 'texture colour');
  CheckPixel(47, 39, C1, 'texture colour at the quad''s last pixel');
  CheckPixel(48, 20, ClearPixel, 'right of the quad');
  CheckPixel(5, 5, ClearPixel, 'clear colour');
  CheckPixel(70, 30, C2, 'second list (global offsets)');
  CheckPixel(100, 60, C3, 'command with VtxOffset');
  CheckPixel(0, 0, ClearPixel, 'quad skipped by VtxOffset');

  // Blending: colour by source alpha, alpha accumulated.
  ResetDrawData(RT_W, RT_H);
  L := NewList;
  AddTexturedQuad(L, 0, 0, 64, 48, Col32(255, 0, 0, 128), WhiteID);
  FinishDrawData;
  RenderDD;
  Check(Near(Pixels[10][10], Col32(153, 51, 102, 255), 1),
    Format('blended pixel: got $%.8x, expected about $%.8x', [Pixels[10][10], Col32(153, 51, 102, 255)]));

  // Scissor: the clip rectangle cuts the quad.
  ResetDrawData(RT_W, RT_H);
  L := NewList;
  Off := AddQuad(L, 50, 0, 100, 50, 0, 0, 1, 1, C2);
  AddCmd(L, 60, 10, 80, 30, WhiteID, Off, 6, nil);
  Off := AddQuad(L, 0, 60, 40, 90, 0, 0, 1, 1, C3);
  AddCmd(L, -30, 60, -10, 90, WhiteID, Off, 6, nil);             // wholly left: skipped
  Off := AddQuad(L, 0, 60, 40, 90, 0, 0, 1, 1, C1);
  AddCmd(L, 10, 70, 5, 90, WhiteID, Off, 6, nil);                 // empty: skipped
  Off := AddQuad(L, 90, 60, 120, 90, 0, 0, 1, 1, C1);
  AddCmd(L, -0.5, 60, 100.9, 89.9, WhiteID, Off, 6, nil);         // truncated to 0, 60, 100, 89
  FinishDrawData;
  RenderDD;
  CheckPixel(65, 15, C2, 'inside the clip rectangle');
  CheckPixel(79, 29, C2, 'last pixel inside the clip rectangle');
  CheckPixel(55, 15, ClearPixel, 'left of the clip rectangle');
  CheckPixel(80, 15, ClearPixel, 'right of the clip rectangle');
  CheckPixel(65, 30, ClearPixel, 'below the clip rectangle');
  CheckPixel(20, 75, ClearPixel, 'skipped commands draw nothing');
  CheckPixel(99, 70, C1, 'scissor right edge truncated');
  CheckPixel(100, 70, ClearPixel, 'scissor right edge truncated, outside');
  CheckPixel(95, 88, C1, 'scissor bottom truncated');
  CheckPixel(95, 89, ClearPixel, 'scissor bottom truncated, outside');

  // Framebuffer scale 2: viewport and scissor scaled, projection over the display size.
  ResetDrawData(RT_W div 2, RT_H div 2);
  DD.FramebufferScale := Vec2(2, 2);
  L := NewList;
  Off := AddQuad(L, 8, 8, 40, 20, 0, 0, 1, 1, C2);
  AddCmd(L, 0, 0, 30, 48, WhiteID, Off, 6, nil);
  FinishDrawData;
  RenderDD;
  CheckPixel(16, 16, C2, 'scaled quad corner');
  CheckPixel(15, 20, ClearPixel, 'left of the scaled quad');
  CheckPixel(59, 39, C2, 'scaled scissor, inside');
  CheckPixel(60, 20, ClearPixel, 'scaled scissor, outside');
  CheckPixel(30, 40, ClearPixel, 'below the scaled quad');

  // Display position: projection and clip rectangles are relative to it.
  ResetDrawData(RT_W, RT_H);
  DD.DisplayPos := Vec2(100, 200);
  L := NewList;
  AddTexturedQuad(L, 116, 216, 148, 240, C3, WhiteID);
  FinishDrawData;
  RenderDD;
  CheckPixel(16, 16, C3, 'quad at the display position');
  CheckPixel(15, 16, ClearPixel, 'left of it');
  CheckPixel(47, 39, C3, 'its last pixel');

  FreeTexture(Tex);
end;

procedure DestroySlots;
var
  i: Integer;
begin
  for i := 0 to 15 do
    ImGui_ImplDX12_DestroyRenderBuffers(MainVD^.FrameRenderBuffers[i]);
end;

function SlotHasBuffers(i: Integer): Boolean;
begin
  Result := (MainVD^.FrameRenderBuffers[i].VertexBuffer <> nil) and (MainVD^.FrameRenderBuffers[i].IndexBuffer <> nil);
end;

procedure TestFrameSlots;
type
  TSlotCase = record
    Before, After: UInt32;
    Slot: Integer;
  end;
const
  Cases: array[0..4] of TSlotCase = (
    (Before: $7FFFFFFF; After: 0; Slot: 0),
    (Before: 0; After: 1; Slot: 1),
    (Before: 1; After: 2; Slot: 0),
    (Before: $7FFFFFFE; After: $7FFFFFFF; Slot: 1),
    (Before: 6; After: 7; Slot: 1));
var
  i: Integer;
begin
  ResetDrawData(RT_W, RT_H);
  AddTexturedQuad(NewList, 10, 10, 20, 20, $FFFFFFFF, WhiteID);
  FinishDrawData;
  for i := 0 to High(Cases) do
  begin
    DestroySlots;
    MainVD^.FrameIndex := Cases[i].Before;
    RenderDD;
    CheckHex(MainVD^.FrameIndex, Cases[i].After, Format('FrameIndex after $%x', [Cases[i].Before]));
    Check(SlotHasBuffers(Cases[i].Slot) and not SlotHasBuffers(1 - Cases[i].Slot),
      Format('FrameIndex $%x renders into slot %d', [Cases[i].After, Cases[i].Slot]));
  end;
  // The slots alternate over consecutive frames and the wrap goes 0x7FFFFFFF -> 0.
  MainVD^.FrameIndex := $7FFFFFFE;
  RenderDD;
  RenderDD;
  CheckHex(MainVD^.FrameIndex, 0, 'FrameIndex wraps to 0');
end;

procedure SetVertexCounts(Vertices, Indices: Integer);
var
  L: Integer;
begin
  ResetDrawData(RT_W, RT_H);
  L := NewList;
  SetLength(Lists[L].Vtx, Vertices);
  FillChar(Lists[L].Vtx[0], Vertices * SizeOf(ImDrawVert), 0);
  SetLength(Lists[L].Idx, Indices);
  FillChar(Lists[L].Idx[0], Indices * SizeOf(ImDrawIdx), 0);
  FinishDrawData;
end;

function BufferBytes(Resource: ID3D12Resource): UInt64;
var
  Desc: D3D12_RESOURCE_DESC;
begin
  Resource.GetDesc(Desc);
  Result := Desc.Width;
end;

procedure TestBufferGrowth;
var
  Slot1Vtx: Pointer;
  fr0, fr1: ImGui_ImplDX12_RenderBuffersPtr;
begin
  DestroySlots;
  fr0 := @MainVD()^.FrameRenderBuffers[0];
  fr1 := @MainVD()^.FrameRenderBuffers[1];
  MainVD^.FrameIndex := $7FFFFFFF;
  SetVertexCounts(0, 0);
  RenderDD;                                  // slot 0
  RenderDD;                                  // slot 1
  CheckEqual(fr0^.VertexBufferSize, 5000, 'empty frame: vertex capacity');
  CheckEqual(fr0^.IndexBufferSize, 10000, 'empty frame: index capacity');
  CheckEqual(BufferBytes(fr0^.VertexBuffer), 100000, 'empty frame: vertex buffer bytes');
  CheckEqual(BufferBytes(fr0^.IndexBuffer), 20000, 'empty frame: index buffer bytes');
  Slot1Vtx := Pointer(fr1^.VertexBuffer);

  SetVertexCounts(12000, 15000);
  RenderDD;                                  // slot 0 grows
  CheckEqual(fr0^.VertexBufferSize, 17000, '12000 vertices: capacity');
  CheckEqual(BufferBytes(fr0^.VertexBuffer), 340000, '12000 vertices: bytes');
  CheckEqual(fr0^.IndexBufferSize, 25000, '15000 indices: capacity');
  CheckEqual(BufferBytes(fr0^.IndexBuffer), 50000, '15000 indices: bytes');
  CheckEqual(fr1^.VertexBufferSize, 5000, 'the other slot keeps its size');

  SetVertexCounts(5000, 10000);
  RenderDD;                                  // slot 1: exactly its capacity, no new buffer
  Check(Pointer(fr1^.VertexBuffer) = Slot1Vtx, 'a full but sufficient buffer is kept');
  CheckEqual(fr1^.VertexBufferSize, 5000, 'capacity kept');
  SetVertexCounts(5001, 10);
  RenderDD;                                  // slot 0: big enough
  CheckEqual(fr0^.VertexBufferSize, 17000, 'buffers do not shrink');
  SetVertexCounts(5001, 10);
  RenderDD;                                  // slot 1: one vertex too many
  CheckEqual(fr1^.VertexBufferSize, 10001, 'growth by one vertex over capacity');
  CheckEqual(fr1^.IndexBufferSize, 10000, 'index capacity unchanged');
end;

procedure TestEmptyFrame;
var
  x, y, Wrong: Integer;
begin
  DestroySlots;
  MainVD^.FrameIndex := $7FFFFFFF;
  ResetDrawData(RT_W, RT_H);
  FinishDrawData;
  RenderDD;
  Check(SlotHasBuffers(0), 'empty frame creates the slot''s buffers');
  CheckEqual(MainVD^.FrameRenderBuffers[0].VertexBufferSize, 5000, 'empty frame vertex capacity');
  CheckEqual(MainVD^.FrameRenderBuffers[0].IndexBufferSize, 10000, 'empty frame index capacity');
  Wrong := 0;
  for y := 0 to RT_H - 1 do
    for x := 0 to RT_W - 1 do
      if Pixels[y][x] <> ClearPixel then
        Inc(Wrong);
  CheckEqual(Wrong, 0, 'empty frame draws nothing');
end;

procedure TestDisplaySizeZero;
type
  TSizeCase = record
    W, H: Single;
  end;
const
  Cases: array[0..2] of TSizeCase = ((W: 0; H: 600), (W: 600; H: 0), (W: -1; H: 10));
var
  Tex: ImTextureDataPtr;
  i, Allocs: Integer;
begin
  Tex := NewTexture(8, 8, $FFFFFFFF);
  for i := 0 to High(Cases) do
  begin
    ResetDrawData(Cases[i].W, Cases[i].H);
    AddTexturedQuad(NewList, 0, 0, 10, 10, $FFFFFFFF, WhiteID);
    FinishDrawData;
    TexPtrs[0] := Tex;
    TexVector.Size := 1;
    TexVector.Capacity := 1;
    TexVector.Data := @TexPtrs[0];
    DD.Textures := @TexVector;
    MainVD^.FrameIndex := 3;
    Allocs := AllocCalls;
    RenderDD;
    CheckEqual(MainVD^.FrameIndex, 3, Format('display %gx%g: FrameIndex kept', [Cases[i].W, Cases[i].H]));
    Check(Tex^.Status = ImTextureStatus_WantCreate, 'texture update left waiting');
    CheckEqual(AllocCalls, Allocs, 'no descriptor taken');
    CheckPixel(5, 5, ClearPixel, 'nothing drawn');
  end;
  ImTextureData_destroy(Tex);
end;

procedure TestCallback(parent_list: ImDrawListPtr; cmd: ImDrawCmdPtr); cdecl;
var
  Tiny: D3D12_VIEWPORT;
begin
  Inc(CallbackCalls);
  CallbackList := parent_list;
  CallbackCmd := cmd;
  CallbackState := igGetPlatformIO_Nil^.Renderer_RenderState;
  if CallbackState <> nil then
  begin
    CallbackStateDevice := Pointer(CallbackState^.Device);
    CallbackStateList := Pointer(CallbackState^.CommandList);
    // Leaves the list with a viewport of one pixel: only a reset brings the backend's back.
    FillChar(Tiny, SizeOf(Tiny), 0);
    Tiny.Width := 1;
    Tiny.Height := 1;
    Tiny.MaxDepth := 1;
    CallbackState^.CommandList.RSSetViewports(1, @Tiny);
  end;
end;

procedure TestCallbacks;
const
  C1 = $FF3060F0;
var
  L, Off: Integer;
  ResetMarker: ImDrawCallback;
begin
  ResetMarker := ImDrawCallback(Pointer(NativeInt(-8)));
  CallbackCalls := 0;
  CallbackState := nil;

  // callback, quad (drawn into the callback's tiny viewport), reset, quad (full viewport)
  ResetDrawData(RT_W, RT_H);
  L := NewList;
  AddCmd(L, 0, 0, 0, 0, 0, 0, 0, TestCallback);
  Off := AddQuad(L, 10, 10, 40, 40, 0, 0, 1, 1, C1);
  AddCmd(L, 0, 0, RT_W, RT_H, WhiteID, Off, 6, nil);
  AddCmd(L, 0, 0, 0, 0, 0, 0, 0, ResetMarker);
  Off := AddQuad(L, 60, 10, 90, 40, 0, 0, 1, 1, C1);
  AddCmd(L, 0, 0, RT_W, RT_H, WhiteID, Off, 6, nil);
  FinishDrawData;
  RenderDD;
  CheckEqual(CallbackCalls, 1, 'user callback called once (the reset marker is not called)');
  Check(CallbackList = ListPtrs[0], 'callback gets its draw list');
  Check(CallbackCmd = @Lists[0].Cmds[0], 'callback gets its command');
  Check(CallbackState <> nil, 'render state published during the callbacks');
  Check(CallbackStateDevice = Pointer(Device), 'render state device');
  Check(CallbackStateList = Pointer(CmdList), 'render state command list');
  Check(igGetPlatformIO_Nil^.Renderer_RenderState = nil, 'render state cleared afterwards');
  CheckPixel(20, 20, ClearPixel, 'draw after the callback uses the callback''s state');
  CheckPixel(70, 20, C1, 'draw after the reset marker uses the backend''s state');
end;

procedure RenderWithWrongTotals;
begin
  BeginList;
  try
    CmdList.OMSetRenderTargets(1, @RtvHandle, False, nil);
    CmdList.SetDescriptorHeaps(1, @SrvHeap);
    ImGui_ImplDX12_RenderDrawData(@DD, CmdList);
  finally
    CmdList.Close;
  end;
end;

procedure TestWrittenBytes;
begin
  ResetDrawData(RT_W, RT_H);
  AddTexturedQuad(NewList, 0, 0, 10, 10, $FFFFFFFF, WhiteID);
  FinishDrawData;
  Dec(DD.TotalVtxCount);
  CheckBackendAssertion(RenderWithWrongTotals, 'Assertion failure', 542, 'vertex count differs from the lists');
  Inc(DD.TotalVtxCount);
  Inc(DD.TotalIdxCount);
  CheckBackendAssertion(RenderWithWrongTotals, 'Assertion failure', 545, 'index count differs from the lists');
  Dec(DD.TotalIdxCount);
  Check(igGetPlatformIO_Nil^.Renderer_RenderState = nil, 'no render state left');
end;

function Pattern(x, y: Integer): UInt32;
begin
  Result := Col32(x and 255, (y * 2) and 255, 50 + (x shr 8) * 100, 255);
end;

procedure TestTextureCreate;
var
  Tex: ImTextureDataPtr;
  backend_tex: ImGui_ImplDX12_TexturePtr;
  x, y, L, Off, Allocs, Wrong: Integer;
  Desc: D3D12_RESOURCE_DESC;
begin
  Tex := ImTextureData_ImTextureData();
  ImTextureData_Create(Tex, ImTextureFormat_RGBA32, 512, 128);
  for y := 0 to 127 do
    for x := 0 to 511 do
      PUInt32(ImTextureData_GetPixelsAt(Tex, x, y))^ := Pattern(x, y);
  CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_WantCreate), 'new texture wants creation');

  // Through the draw data's texture list; the command samples texels 1:1.
  ResetDrawData(RT_W, RT_H);
  L := NewList;
  Off := AddQuad(L, 0, 0, RT_W, RT_H, 0, 0, RT_W / 512, RT_H / 128, $FFFFFFFF);
  AddCmd(L, 0, 0, RT_W, RT_H, 0, Off, 6, nil);
  Lists[L].Cmds[0].TexRef._TexData := Tex;
  FinishDrawData;
  TexPtrs[0] := Tex;
  TexVector.Size := 1;
  TexVector.Capacity := 1;
  TexVector.Data := @TexPtrs[0];
  DD.Textures := @TexVector;
  Allocs := AllocCalls;
  LastInfo := nil;
  RenderDD;

  CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_OK), 'status OK after creation');
  CheckEqual(AllocCalls, Allocs + 1, 'one descriptor taken');
  Check(LastInfo = @BD()^.InitInfo, 'allocator gets the backend''s InitInfo');
  backend_tex := Tex^.BackendUserData;
  Check(backend_tex <> nil, 'backend record kept in BackendUserData');
  if backend_tex = nil then
    Exit;
  CheckEqual(Tex^.TexID, backend_tex^.SrvGpuDescHandle.ptr, 'id is the GPU handle');
  CheckEqual(SlotOfGpuHandle(Tex^.TexID) * SlotIncrement + HeapGpuStart.ptr, Tex^.TexID, 'id is a slot''s handle');
  CheckEqual(backend_tex^.SrvCpuDescHandle.ptr - HeapCpuStart.ptr, Tex^.TexID - HeapGpuStart.ptr,
    'CPU and GPU handle of the same slot');
  backend_tex^.pTextureResource.GetDesc(Desc);
  Check((Desc.Dimension = D3D12_RESOURCE_DIMENSION_TEXTURE2D) and (Desc.Width = 512) and (Desc.Height = 128) and
    (Desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM) and (Desc.MipLevels = 1), 'texture resource description');
  Wrong := 0;
  for y := 0 to RT_H - 1 do
    for x := 0 to RT_W - 1 do
      if Pixels[y][x] <> Pattern(x, y) then
        Inc(Wrong);
  CheckEqual(Wrong, 0, 'texels uploaded with the 2048-byte pitch');
  if Wrong > 0 then
    Writeln(Format('  pixel (1, 1) $%.8x, expected $%.8x', [Pixels[1][1], Pattern(1, 1)]));
  FreeTexture(Tex);
end;

{ The one Direct3D, DXGI or CreateEventW call the stand-ins refuse while a case has armed it;
  fNone outside. }
type
  TFault = (fNone, fUploadBuffer, fQueueSignal, fCommandQueue, fRenderTargetSet, fEventOnCompletion,
    fCompileVertex, fCompilePixel, fFence, fEvent, fCommandAllocator, fLastAllocator, fCommandList,
    fMap, fListClose, fFactory, fSwapChain, fSwapChainSet, fRtvHeap);

var
  Fault: TFault = fNone;
  FaultViewport: ImGuiViewport;

{ Waits until Fence has reached Value. }
procedure WaitFence(Fence: ID3D12Fence; Value: UInt64);
var
  Event: THandle;
begin
  Event := CreateEventW(nil, False, False, nil);
  Fence.SetEventOnCompletion(Value, Event);
  WaitForSingleObject(Event, 10000);
  CloseHandle(Event);
end;

{ A fence that forwards to a real one; with fEventOnCompletion it refuses
  SetEventOnCompletion, but sets the event, so a backend that ignores the refusal goes on
  instead of waiting for ever. }
type
  TFenceSpy = class(TInterfacedObject, ID3D12Fence)
  public
    Real: ID3D12Fence;
    procedure _GetPrivateData; stdcall;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _SetName; stdcall;
    procedure _GetDevice; stdcall;
    function GetCompletedValue: UInt64; stdcall;
    function SetEventOnCompletion(Value: UInt64; hEvent: THandle): HRESULT; stdcall;
    function Signal(Value: UInt64): HRESULT; stdcall;
  end;

var
  // The fence spy in use, by interface pointer, for the queue spy to unwrap.
  FenceSpy: TFenceSpy;
  FenceSpyPointer: Pointer;

procedure TFenceSpy._GetPrivateData; stdcall; begin end;
procedure TFenceSpy._SetPrivateData; stdcall; begin end;
procedure TFenceSpy._SetPrivateDataInterface; stdcall; begin end;
procedure TFenceSpy._SetName; stdcall; begin end;
procedure TFenceSpy._GetDevice; stdcall; begin end;

function TFenceSpy.GetCompletedValue: UInt64; stdcall;
begin
  Result := Real.GetCompletedValue;
end;

function TFenceSpy.SetEventOnCompletion(Value: UInt64; hEvent: THandle): HRESULT; stdcall;
begin
  if Fault = fEventOnCompletion then
  begin
    SetEvent(hEvent);
    Exit(E_FAIL);
  end;
  Result := Real.SetEventOnCompletion(Value, hEvent);
end;

function TFenceSpy.Signal(Value: UInt64): HRESULT; stdcall;
begin
  Result := Real.Signal(Value);
end;

{ A command list and a queue that forward to real ones and log what the backend records:
  one line per call, with the values the checks compare. }
type
  TListSpy = class(TInterfacedObject, ID3D12GraphicsCommandList)
  public
    Real: ID3D12GraphicsCommandList;
    Log: array of string;
    procedure Note(const Line: string);
    procedure _GetPrivateData; stdcall;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _SetName; stdcall;
    procedure _GetDevice; stdcall;
    procedure _GetType; stdcall;
    function Close: HRESULT; stdcall;
    function Reset(pAllocator: ID3D12CommandAllocator; pInitialState: ID3D12PipelineState): HRESULT;
      stdcall;
    procedure _ClearState; stdcall;
    procedure _DrawInstanced; stdcall;
    procedure DrawIndexedInstanced(IndexCountPerInstance: UINT; InstanceCount: UINT;
      StartIndexLocation: UINT; BaseVertexLocation: Integer; StartInstanceLocation: UINT); stdcall;
    procedure _Dispatch; stdcall;
    procedure _CopyBufferRegion; stdcall;
    procedure CopyTextureRegion(pDst: PD3D12_TEXTURE_COPY_LOCATION; DstX: UINT; DstY: UINT; DstZ: UINT;
      pSrc: PD3D12_TEXTURE_COPY_LOCATION; pSrcBox: PD3D12_BOX); stdcall;
    procedure _CopyResource; stdcall;
    procedure _CopyTiles; stdcall;
    procedure _ResolveSubresource; stdcall;
    procedure IASetPrimitiveTopology(PrimitiveTopology: D3D_PRIMITIVE_TOPOLOGY); stdcall;
    procedure RSSetViewports(NumViewports: UINT; pViewports: PD3D12_VIEWPORT); stdcall;
    procedure RSSetScissorRects(NumRects: UINT; pRects: PD3D12_RECT); stdcall;
    procedure OMSetBlendFactor(BlendFactor: PSingle); stdcall;
    procedure _OMSetStencilRef; stdcall;
    procedure SetPipelineState(pPipelineState: ID3D12PipelineState); stdcall;
    procedure ResourceBarrier(NumBarriers: UINT; pBarriers: PD3D12_RESOURCE_BARRIER); stdcall;
    procedure _ExecuteBundle; stdcall;
    procedure SetDescriptorHeaps(NumDescriptorHeaps: UINT; ppDescriptorHeaps: Pointer); stdcall;
    procedure _SetComputeRootSignature; stdcall;
    procedure SetGraphicsRootSignature(pRootSignature: ID3D12RootSignature); stdcall;
    procedure _SetComputeRootDescriptorTable; stdcall;
    procedure SetGraphicsRootDescriptorTable(RootParameterIndex: UINT;
      BaseDescriptor: D3D12_GPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _SetComputeRoot32BitConstant; stdcall;
    procedure _SetGraphicsRoot32BitConstant; stdcall;
    procedure _SetComputeRoot32BitConstants; stdcall;
    procedure SetGraphicsRoot32BitConstants(RootParameterIndex: UINT; Num32BitValuesToSet: UINT;
      pSrcData: Pointer; DestOffsetIn32BitValues: UINT); stdcall;
    procedure _SetComputeRootConstantBufferView; stdcall;
    procedure _SetGraphicsRootConstantBufferView; stdcall;
    procedure _SetComputeRootShaderResourceView; stdcall;
    procedure _SetGraphicsRootShaderResourceView; stdcall;
    procedure _SetComputeRootUnorderedAccessView; stdcall;
    procedure _SetGraphicsRootUnorderedAccessView; stdcall;
    procedure IASetIndexBuffer(pView: PD3D12_INDEX_BUFFER_VIEW); stdcall;
    procedure IASetVertexBuffers(StartSlot: UINT; NumViews: UINT; pViews: PD3D12_VERTEX_BUFFER_VIEW);
      stdcall;
    procedure _SOSetTargets; stdcall;
    procedure OMSetRenderTargets(NumRenderTargetDescriptors: UINT;
      pRenderTargetDescriptors: PD3D12_CPU_DESCRIPTOR_HANDLE; RTsSingleHandleToDescriptorRange: LongBool;
      pDepthStencilDescriptor: PD3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _ClearDepthStencilView; stdcall;
    procedure ClearRenderTargetView(RenderTargetView: D3D12_CPU_DESCRIPTOR_HANDLE; ColorRGBA: PSingle;
      NumRects: UINT; pRects: PD3D12_RECT); stdcall;
    procedure _ClearUnorderedAccessViewUint; stdcall;
    procedure _ClearUnorderedAccessViewFloat; stdcall;
    procedure _DiscardResource; stdcall;
    procedure _BeginQuery; stdcall;
    procedure _EndQuery; stdcall;
    procedure _ResolveQueryData; stdcall;
    procedure _SetPredication; stdcall;
    procedure _SetMarker; stdcall;
    procedure _BeginEvent; stdcall;
    procedure _EndEvent; stdcall;
    procedure _ExecuteIndirect; stdcall;
  end;

  TQueueSpy = class(TInterfacedObject, ID3D12CommandQueue)
  public
    Real: ID3D12CommandQueue;
    Log: array of string;
    procedure _GetPrivateData; stdcall;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _SetName; stdcall;
    procedure _GetDevice; stdcall;
    procedure _UpdateTileMappings; stdcall;
    procedure _CopyTileMappings; stdcall;
    procedure ExecuteCommandLists(NumCommandLists: UINT; ppCommandLists: Pointer); stdcall;
    procedure _SetMarker; stdcall;
    procedure _BeginEvent; stdcall;
    procedure _EndEvent; stdcall;
    function Signal(pFence: ID3D12Fence; Value: UInt64): HRESULT; stdcall;
    function Wait(pFence: ID3D12Fence; Value: UInt64): HRESULT; stdcall;
    procedure _GetTimestampFrequency; stdcall;
    procedure _GetClockCalibration; stdcall;
    procedure _GetDesc; stdcall;
  end;

var
  // Lists the device spy made, by interface pointer, for the queue spy to unwrap.
  SpyLists: array of TListSpy;
  SpyListPointers: array of Pointer;
  WrapLists: Boolean = False;

{ Wraps a real list (taking over its reference) and returns the spy's interface pointer
  with one reference for the caller. }
function WrapList(RealList: Pointer): Pointer;
var
  SpyObj: TListSpy;
  Intf: ID3D12GraphicsCommandList;
begin
  SpyObj := TListSpy.Create;
  Pointer(SpyObj.Real) := RealList;
  Intf := SpyObj;
  Result := Pointer(Intf);
  Pointer(Intf) := nil;
  SpyObj._AddRef;  // kept for the checks after the backend has released the list
  SetLength(SpyLists, Length(SpyLists) + 1);
  SpyLists[High(SpyLists)] := SpyObj;
  SetLength(SpyListPointers, Length(SpyListPointers) + 1);
  SpyListPointers[High(SpyListPointers)] := Result;
end;

function Num(Value: Single): string;
begin
  Result := FloatToStrF(Value, ffGeneral, 6, 0);
end;

function SlotOfGpu(h: UInt64): string;
begin
  if (h >= HeapGpuStart.ptr) and (h < HeapGpuStart.ptr + UInt64(HeapSlots) * SlotIncrement) then
    Result := IntToStr((h - HeapGpuStart.ptr) div SlotIncrement)
  else
    Result := '?' + IntToHex(h, 8);
end;

procedure TListSpy.Note(const Line: string);
begin
  SetLength(Log, Length(Log) + 1);
  Log[High(Log)] := Line;
end;

procedure TListSpy._GetPrivateData; stdcall; begin end;
procedure TListSpy._SetPrivateData; stdcall; begin end;
procedure TListSpy._SetPrivateDataInterface; stdcall; begin end;
procedure TListSpy._SetName; stdcall; begin end;
procedure TListSpy._GetDevice; stdcall; begin end;
procedure TListSpy._GetType; stdcall; begin end;
procedure TListSpy._ClearState; stdcall; begin end;
procedure TListSpy._DrawInstanced; stdcall; begin end;
procedure TListSpy._Dispatch; stdcall; begin end;
procedure TListSpy._CopyBufferRegion; stdcall; begin end;
procedure TListSpy._CopyResource; stdcall; begin end;
procedure TListSpy._CopyTiles; stdcall; begin end;
procedure TListSpy._ResolveSubresource; stdcall; begin end;
procedure TListSpy._OMSetStencilRef; stdcall; begin end;
procedure TListSpy._ExecuteBundle; stdcall; begin end;
procedure TListSpy._SetComputeRootSignature; stdcall; begin end;
procedure TListSpy._SetComputeRootDescriptorTable; stdcall; begin end;
procedure TListSpy._SetComputeRoot32BitConstant; stdcall; begin end;
procedure TListSpy._SetGraphicsRoot32BitConstant; stdcall; begin end;
procedure TListSpy._SetComputeRoot32BitConstants; stdcall; begin end;
procedure TListSpy._SetComputeRootConstantBufferView; stdcall; begin end;
procedure TListSpy._SetGraphicsRootConstantBufferView; stdcall; begin end;
procedure TListSpy._SetComputeRootShaderResourceView; stdcall; begin end;
procedure TListSpy._SetGraphicsRootShaderResourceView; stdcall; begin end;
procedure TListSpy._SetComputeRootUnorderedAccessView; stdcall; begin end;
procedure TListSpy._SetGraphicsRootUnorderedAccessView; stdcall; begin end;
procedure TListSpy._SOSetTargets; stdcall; begin end;
procedure TListSpy._ClearDepthStencilView; stdcall; begin end;
procedure TListSpy._ClearUnorderedAccessViewUint; stdcall; begin end;
procedure TListSpy._ClearUnorderedAccessViewFloat; stdcall; begin end;
procedure TListSpy._DiscardResource; stdcall; begin end;
procedure TListSpy._BeginQuery; stdcall; begin end;
procedure TListSpy._EndQuery; stdcall; begin end;
procedure TListSpy._ResolveQueryData; stdcall; begin end;
procedure TListSpy._SetPredication; stdcall; begin end;
procedure TListSpy._SetMarker; stdcall; begin end;
procedure TListSpy._BeginEvent; stdcall; begin end;
procedure TListSpy._EndEvent; stdcall; begin end;
procedure TListSpy._ExecuteIndirect; stdcall; begin end;

function TListSpy.Close: HRESULT; stdcall;
begin
  Note('Close');
  Result := Real.Close;
  // Refused once really closed, so the list is left as a closed one is.
  if Fault = fListClose then
    Result := E_FAIL;
end;

function TListSpy.Reset(pAllocator: ID3D12CommandAllocator; pInitialState: ID3D12PipelineState): HRESULT; stdcall;
begin
  Note('Reset');
  Result := Real.Reset(pAllocator, pInitialState);
end;

procedure TListSpy.DrawIndexedInstanced(IndexCountPerInstance: UINT; InstanceCount: UINT;
  StartIndexLocation: UINT; BaseVertexLocation: Integer; StartInstanceLocation: UINT); stdcall;
begin
  Note(Format('Draw %d %d %d %d %d', [IndexCountPerInstance, InstanceCount, StartIndexLocation,
    BaseVertexLocation, StartInstanceLocation]));
  Real.DrawIndexedInstanced(IndexCountPerInstance, InstanceCount, StartIndexLocation, BaseVertexLocation,
    StartInstanceLocation);
end;

procedure TListSpy.CopyTextureRegion(pDst: PD3D12_TEXTURE_COPY_LOCATION; DstX: UINT; DstY: UINT; DstZ: UINT;
  pSrc: PD3D12_TEXTURE_COPY_LOCATION; pSrcBox: PD3D12_BOX); stdcall;
begin
  with pSrc^.PlacedFootprint do
    Note(Format('Copy to type %d sub %d at %d,%d,%d from type %d offset %d format %d %dx%dx%d pitch %d box %s',
      [pDst^.&Type, pDst^.SubresourceIndex, DstX, DstY, DstZ, pSrc^.&Type, Offset, Footprint.Format,
      Footprint.Width, Footprint.Height, Footprint.Depth, Footprint.RowPitch, BoolToStr(pSrcBox <> nil, 'set', 'none')]));
  Real.CopyTextureRegion(pDst, DstX, DstY, DstZ, pSrc, pSrcBox);
end;

procedure TListSpy.IASetPrimitiveTopology(PrimitiveTopology: D3D_PRIMITIVE_TOPOLOGY); stdcall;
begin
  Note(Format('Topology %d', [PrimitiveTopology]));
  Real.IASetPrimitiveTopology(PrimitiveTopology);
end;

procedure TListSpy.RSSetViewports(NumViewports: UINT; pViewports: PD3D12_VIEWPORT); stdcall;
begin
  with pViewports^ do
    Note(Format('Viewports %d: %s %s %s %s %s %s', [NumViewports, Num(TopLeftX), Num(TopLeftY), Num(Width),
      Num(Height), Num(MinDepth), Num(MaxDepth)]));
  Real.RSSetViewports(NumViewports, pViewports);
end;

procedure TListSpy.RSSetScissorRects(NumRects: UINT; pRects: PD3D12_RECT); stdcall;
begin
  with pRects^ do
    Note(Format('Scissors %d: %d %d %d %d', [NumRects, Left, Top, Right, Bottom]));
  Real.RSSetScissorRects(NumRects, pRects);
end;

procedure TListSpy.OMSetBlendFactor(BlendFactor: PSingle); stdcall;
begin
  Note(Format('BlendFactor %s %s %s %s', [Num(BlendFactor[0]), Num(BlendFactor[1]), Num(BlendFactor[2]),
    Num(BlendFactor[3])]));
  Real.OMSetBlendFactor(BlendFactor);
end;

procedure TListSpy.SetPipelineState(pPipelineState: ID3D12PipelineState); stdcall;
begin
  Note('Pipeline ' + BoolToStr(Pointer(pPipelineState) = Pointer(BD^.pPipelineState), 'backend', 'other'));
  Real.SetPipelineState(pPipelineState);
end;

procedure TListSpy.ResourceBarrier(NumBarriers: UINT; pBarriers: PD3D12_RESOURCE_BARRIER); stdcall;
begin
  with pBarriers^ do
    Note(Format('Barriers %d: type %d flags %d sub $%x $%x -> $%x', [NumBarriers, &Type, Flags,
      Transition.Subresource, Transition.StateBefore, Transition.StateAfter]));
  Real.ResourceBarrier(NumBarriers, pBarriers);
end;

procedure TListSpy.SetDescriptorHeaps(NumDescriptorHeaps: UINT; ppDescriptorHeaps: Pointer); stdcall;
begin
  Note(Format('Heaps %d', [NumDescriptorHeaps]));
  Real.SetDescriptorHeaps(NumDescriptorHeaps, ppDescriptorHeaps);
end;

procedure TListSpy.SetGraphicsRootSignature(pRootSignature: ID3D12RootSignature); stdcall;
begin
  Note('RootSignature ' + BoolToStr(Pointer(pRootSignature) = Pointer(BD^.pRootSignature), 'backend', 'other'));
  Real.SetGraphicsRootSignature(pRootSignature);
end;

procedure TListSpy.SetGraphicsRootDescriptorTable(RootParameterIndex: UINT;
  BaseDescriptor: D3D12_GPU_DESCRIPTOR_HANDLE); stdcall;
begin
  Note(Format('Table %d: slot %s', [RootParameterIndex, SlotOfGpu(BaseDescriptor.ptr)]));
  Real.SetGraphicsRootDescriptorTable(RootParameterIndex, BaseDescriptor);
end;

procedure TListSpy.SetGraphicsRoot32BitConstants(RootParameterIndex: UINT; Num32BitValuesToSet: UINT;
  pSrcData: Pointer; DestOffsetIn32BitValues: UINT); stdcall;
var
  Line: string;
  i: Integer;
begin
  Line := Format('Constants %d %d %d:', [RootParameterIndex, Num32BitValuesToSet, DestOffsetIn32BitValues]);
  for i := 0 to Integer(Num32BitValuesToSet) - 1 do
    Line := Line + ' ' + Num(PSingle(PByte(pSrcData) + 4 * i)^);
  Note(Line);
  Real.SetGraphicsRoot32BitConstants(RootParameterIndex, Num32BitValuesToSet, pSrcData, DestOffsetIn32BitValues);
end;

procedure TListSpy.IASetIndexBuffer(pView: PD3D12_INDEX_BUFFER_VIEW); stdcall;
begin
  Note(Format('IndexBuffer %d bytes format %d at slot buffer: %s', [pView^.SizeInBytes, pView^.Format,
    BoolToStr(pView^.BufferLocation <> 0, 'yes', 'no')]));
  Real.IASetIndexBuffer(pView);
end;

procedure TListSpy.IASetVertexBuffers(StartSlot: UINT; NumViews: UINT; pViews: PD3D12_VERTEX_BUFFER_VIEW); stdcall;
begin
  Note(Format('VertexBuffers %d %d: %d bytes stride %d at slot buffer: %s', [StartSlot, NumViews,
    pViews^.SizeInBytes, pViews^.StrideInBytes, BoolToStr(pViews^.BufferLocation <> 0, 'yes', 'no')]));
  Real.IASetVertexBuffers(StartSlot, NumViews, pViews);
end;

procedure TListSpy.OMSetRenderTargets(NumRenderTargetDescriptors: UINT;
  pRenderTargetDescriptors: PD3D12_CPU_DESCRIPTOR_HANDLE; RTsSingleHandleToDescriptorRange: LongBool;
  pDepthStencilDescriptor: PD3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
begin
  Note(Format('RenderTargets %d', [NumRenderTargetDescriptors]));
  Real.OMSetRenderTargets(NumRenderTargetDescriptors, pRenderTargetDescriptors, RTsSingleHandleToDescriptorRange,
    pDepthStencilDescriptor);
end;

procedure TListSpy.ClearRenderTargetView(RenderTargetView: D3D12_CPU_DESCRIPTOR_HANDLE; ColorRGBA: PSingle;
  NumRects: UINT; pRects: PD3D12_RECT); stdcall;
begin
  Note('Clear');
  Real.ClearRenderTargetView(RenderTargetView, ColorRGBA, NumRects, pRects);
end;

procedure TQueueSpy._GetPrivateData; stdcall; begin end;
procedure TQueueSpy._SetPrivateData; stdcall; begin end;
procedure TQueueSpy._SetPrivateDataInterface; stdcall; begin end;
procedure TQueueSpy._SetName; stdcall; begin end;
procedure TQueueSpy._GetDevice; stdcall; begin end;
procedure TQueueSpy._UpdateTileMappings; stdcall; begin end;
procedure TQueueSpy._CopyTileMappings; stdcall; begin end;
procedure TQueueSpy._SetMarker; stdcall; begin end;
procedure TQueueSpy._BeginEvent; stdcall; begin end;
procedure TQueueSpy._EndEvent; stdcall; begin end;
procedure TQueueSpy._GetTimestampFrequency; stdcall; begin end;
procedure TQueueSpy._GetClockCalibration; stdcall; begin end;
procedure TQueueSpy._GetDesc; stdcall; begin end;

procedure TQueueSpy.ExecuteCommandLists(NumCommandLists: UINT; ppCommandLists: Pointer); stdcall;
var
  Lists: array of Pointer;
  i, k: Integer;
begin
  SetLength(Log, Length(Log) + 1);
  Log[High(Log)] := Format('Execute %d', [NumCommandLists]);
  SetLength(Lists, NumCommandLists);
  for i := 0 to Integer(NumCommandLists) - 1 do
  begin
    Lists[i] := PPointer(PByte(ppCommandLists) + i * SizeOf(Pointer))^;
    for k := 0 to High(SpyListPointers) do
      if SpyListPointers[k] = Lists[i] then
        Lists[i] := Pointer(SpyLists[k].Real);
  end;
  Real.ExecuteCommandLists(NumCommandLists, @Lists[0]);
end;

function TQueueSpy.Signal(pFence: ID3D12Fence; Value: UInt64): HRESULT; stdcall;
var
  F: ID3D12Fence;
begin
  SetLength(Log, Length(Log) + 1);
  Log[High(Log)] := Format('Signal %d', [Value]);
  F := pFence;
  if (FenceSpy <> nil) and (Pointer(pFence) = FenceSpyPointer) then
    F := FenceSpy.Real;
  Result := Real.Signal(F, Value);
  // Refused only once the queue has finished, so a failure path releases nothing in
  // flight and a backend that ignores the refusal finds the value reached.
  if Fault = fQueueSignal then
  begin
    WaitFence(F, Value);
    Result := E_FAIL;
  end;
end;

function TQueueSpy.Wait(pFence: ID3D12Fence; Value: UInt64): HRESULT; stdcall;
begin
  SetLength(Log, Length(Log) + 1);
  Log[High(Log)] := Format('Wait %d', [Value]);
  Result := Real.Wait(pFence, Value);
end;

{ An upload buffer that forwards to a real one; with fMap it refuses Map. }
type
  TResourceSpy = class(TInterfacedObject, ID3D12Resource)
  public
    Real: ID3D12Resource;
    procedure _GetPrivateData; stdcall;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _SetName; stdcall;
    procedure _GetDevice; stdcall;
    function Map(Subresource: UINT; pReadRange: PD3D12_RANGE; out ppData: Pointer): HRESULT; stdcall;
    procedure Unmap(Subresource: UINT; pWrittenRange: PD3D12_RANGE); stdcall;
    procedure GetDesc(out Desc: D3D12_RESOURCE_DESC); stdcall;
    function GetGPUVirtualAddress: D3D12_GPU_VIRTUAL_ADDRESS; stdcall;
    procedure _WriteToSubresource; stdcall;
    procedure _ReadFromSubresource; stdcall;
    procedure _GetHeapProperties; stdcall;
  end;

{ A device that forwards every call the backend makes to the real one and notes the
  descriptions of committed resources and shader-resource views. }
type
  TResourceNote = record
    HeapType, Dimension: UINT;
    Width: UInt64;
    Height: UINT;
    Format, Layout, Flags, State: UINT;
  end;

  TDeviceSpy = class(TInterfacedObject, ID3D12Device)
  public
    Real: ID3D12Device;
    Resources: array of TResourceNote;
    Views: array of D3D12_SHADER_RESOURCE_VIEW_DESC;
    Pipelines: Integer;
    Pipeline: D3D12_GRAPHICS_PIPELINE_STATE_DESC;
    Elements: array of D3D12_INPUT_ELEMENT_DESC;
    SemanticNames: array of AnsiString;
    VSVersion, PSVersion: UInt32;
    RootBlob: array of Byte;
    RootNodeMask: UINT;
    procedure NotePipeline(pDesc: PD3D12_GRAPHICS_PIPELINE_STATE_DESC);
    procedure NoteResource(pHeapProperties: PD3D12_HEAP_PROPERTIES; pDesc: PD3D12_RESOURCE_DESC;
      State: D3D12_RESOURCE_STATES);
    procedure NoteView(pDesc: PD3D12_SHADER_RESOURCE_VIEW_DESC);
    procedure _GetPrivateData; stdcall;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _SetName; stdcall;
    procedure _GetNodeCount; stdcall;
    function CreateCommandQueue(pDesc: PD3D12_COMMAND_QUEUE_DESC; const riid: TGUID;
      out ppCommandQueue): HRESULT; stdcall;
    function CreateCommandAllocator(&Type: D3D12_COMMAND_LIST_TYPE; const riid: TGUID;
      out ppCommandAllocator): HRESULT; stdcall;
    function CreateGraphicsPipelineState(pDesc: PD3D12_GRAPHICS_PIPELINE_STATE_DESC; const riid: TGUID;
      out ppPipelineState): HRESULT; stdcall;
    procedure _CreateComputePipelineState; stdcall;
    function CreateCommandList(NodeMask: UINT; &Type: D3D12_COMMAND_LIST_TYPE;
      pCommandAllocator: ID3D12CommandAllocator; pInitialState: ID3D12PipelineState; const riid: TGUID;
      out ppCommandList): HRESULT; stdcall;
    procedure _CheckFeatureSupport; stdcall;
    function CreateDescriptorHeap(pDescriptorHeapDesc: PD3D12_DESCRIPTOR_HEAP_DESC; const riid: TGUID;
      out ppvHeap): HRESULT; stdcall;
    function GetDescriptorHandleIncrementSize(DescriptorHeapType: D3D12_DESCRIPTOR_HEAP_TYPE): UINT; stdcall;
    function CreateRootSignature(NodeMask: UINT; pBlobWithRootSignature: Pointer;
      BlobLengthInBytes: UInt64; const riid: TGUID; out ppvRootSignature): HRESULT; stdcall;
    procedure _CreateConstantBufferView; stdcall;
    procedure CreateShaderResourceView(pResource: ID3D12Resource; pDesc: PD3D12_SHADER_RESOURCE_VIEW_DESC;
      DestDescriptor: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _CreateUnorderedAccessView; stdcall;
    procedure CreateRenderTargetView(pResource: ID3D12Resource; pDesc: Pointer;
      DestDescriptor: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
    procedure _CreateDepthStencilView; stdcall;
    procedure _CreateSampler; stdcall;
    procedure _CopyDescriptors; stdcall;
    procedure _CopyDescriptorsSimple; stdcall;
    procedure _GetResourceAllocationInfo; stdcall;
    procedure _GetCustomHeapProperties; stdcall;
    function CreateCommittedResource(pHeapProperties: PD3D12_HEAP_PROPERTIES; HeapFlags: UINT;
      pDesc: PD3D12_RESOURCE_DESC; InitialResourceState: D3D12_RESOURCE_STATES;
      pOptimizedClearValue: Pointer; const riidResource: TGUID; out ppvResource): HRESULT; stdcall;
    procedure _CreateHeap; stdcall;
    procedure _CreatePlacedResource; stdcall;
    procedure _CreateReservedResource; stdcall;
    procedure _CreateSharedHandle; stdcall;
    procedure _OpenSharedHandle; stdcall;
    procedure _OpenSharedHandleByName; stdcall;
    procedure _MakeResident; stdcall;
    procedure _Evict; stdcall;
    function CreateFence(InitialValue: UInt64; Flags: UINT; const riid: TGUID; out ppFence): HRESULT; stdcall;
    procedure _GetDeviceRemovedReason; stdcall;
    procedure _GetCopyableFootprints; stdcall;
    procedure _CreateQueryHeap; stdcall;
    procedure _SetStablePowerState; stdcall;
    procedure _CreateCommandSignature; stdcall;
    procedure _GetResourceTiling; stdcall;
    procedure _GetAdapterLuid; stdcall;
  end;

procedure TResourceSpy._GetPrivateData; stdcall; begin end;
procedure TResourceSpy._SetPrivateData; stdcall; begin end;
procedure TResourceSpy._SetPrivateDataInterface; stdcall; begin end;
procedure TResourceSpy._SetName; stdcall; begin end;
procedure TResourceSpy._GetDevice; stdcall; begin end;
procedure TResourceSpy._WriteToSubresource; stdcall; begin end;
procedure TResourceSpy._ReadFromSubresource; stdcall; begin end;
procedure TResourceSpy._GetHeapProperties; stdcall; begin end;

function TResourceSpy.Map(Subresource: UINT; pReadRange: PD3D12_RANGE; out ppData: Pointer): HRESULT; stdcall;
begin
  if Fault = fMap then
  begin
    ppData := nil;
    Exit(E_FAIL);
  end;
  Result := Real.Map(Subresource, pReadRange, ppData);
end;

procedure TResourceSpy.Unmap(Subresource: UINT; pWrittenRange: PD3D12_RANGE); stdcall;
begin
  Real.Unmap(Subresource, pWrittenRange);
end;

procedure TResourceSpy.GetDesc(out Desc: D3D12_RESOURCE_DESC); stdcall;
begin
  Real.GetDesc(Desc);
end;

function TResourceSpy.GetGPUVirtualAddress: D3D12_GPU_VIRTUAL_ADDRESS; stdcall;
begin
  Result := Real.GetGPUVirtualAddress;
end;

{ The viewport record of FaultViewport (set from the first step of CreateWindow on). }
function FaultRecord: ImGui_ImplDX12_ViewportDataPtr;
begin
  Result := FaultViewport.RendererUserData;
end;

procedure TDeviceSpy.NoteResource(pHeapProperties: PD3D12_HEAP_PROPERTIES; pDesc: PD3D12_RESOURCE_DESC;
  State: D3D12_RESOURCE_STATES);
var
  n: Integer;
begin
  n := Length(Resources);
  SetLength(Resources, n + 1);
  Resources[n].HeapType := pHeapProperties^.&Type;
  Resources[n].Dimension := pDesc^.Dimension;
  Resources[n].Width := pDesc^.Width;
  Resources[n].Height := pDesc^.Height;
  Resources[n].Format := pDesc^.Format;
  Resources[n].Layout := pDesc^.Layout;
  Resources[n].Flags := pDesc^.Flags;
  Resources[n].State := State;
end;

{ Version token of a DXBC container's shader chunk (SHDR for model 4, SHEX for model 5). }
function ShaderVersion(const Code: D3D12_SHADER_BYTECODE): UInt32;
var
  Base: PByte;
  Count, i: UInt32;
  Chunk: PByte;
begin
  Result := 0;
  Base := Code.pShaderBytecode;
  if (Base = nil) or (Code.BytecodeLength < 32) then
    Exit;
  Count := PUInt32(Base + 28)^;
  for i := 0 to Count - 1 do
  begin
    Chunk := Base + PUInt32(Base + 32 + 4 * i)^;
    if (PUInt32(Chunk)^ = $52444853 {SHDR}) or (PUInt32(Chunk)^ = $58454853 {SHEX}) then
      Exit(PUInt32(Chunk + 8)^);
  end;
end;

procedure TDeviceSpy.NotePipeline(pDesc: PD3D12_GRAPHICS_PIPELINE_STATE_DESC);
var
  i: Integer;
begin
  Inc(Pipelines);
  Pipeline := pDesc^;
  SetLength(Elements, pDesc^.InputLayout.NumElements);
  SetLength(SemanticNames, pDesc^.InputLayout.NumElements);
  for i := 0 to High(Elements) do
  begin
    Elements[i] := PD3D12_INPUT_ELEMENT_DESC(PByte(pDesc^.InputLayout.pInputElementDescs) +
      i * SizeOf(D3D12_INPUT_ELEMENT_DESC))^;
    SemanticNames[i] := Elements[i].SemanticName;
  end;
  VSVersion := ShaderVersion(pDesc^.VS);
  PSVersion := ShaderVersion(pDesc^.PS);
  // The pointers live only during the call.
  Pipeline.VS.pShaderBytecode := nil;
  Pipeline.PS.pShaderBytecode := nil;
  Pipeline.InputLayout.pInputElementDescs := nil;
end;

procedure TDeviceSpy.NoteView(pDesc: PD3D12_SHADER_RESOURCE_VIEW_DESC);
begin
  SetLength(Views, Length(Views) + 1);
  Views[High(Views)] := pDesc^;
end;

procedure TDeviceSpy._GetPrivateData; stdcall; begin end;
procedure TDeviceSpy._SetPrivateData; stdcall; begin end;
procedure TDeviceSpy._SetPrivateDataInterface; stdcall; begin end;
procedure TDeviceSpy._SetName; stdcall; begin end;
procedure TDeviceSpy._GetNodeCount; stdcall; begin end;
function TDeviceSpy.CreateCommandQueue(pDesc: PD3D12_COMMAND_QUEUE_DESC; const riid: TGUID;
  out ppCommandQueue): HRESULT; stdcall;
begin
  if Fault = fCommandQueue then
  begin
    Pointer(ppCommandQueue) := nil;
    Exit(E_OUTOFMEMORY);
  end;
  Result := Real.CreateCommandQueue(pDesc, riid, ppCommandQueue);
end;

function TDeviceSpy.CreateCommandAllocator(&Type: D3D12_COMMAND_LIST_TYPE; const riid: TGUID;
  out ppCommandAllocator): HRESULT; stdcall;
begin
  // fLastAllocator: the viewport's last frame context, once the ones before it have theirs.
  if (Fault = fCommandAllocator) or
    ((Fault = fLastAllocator) and (FaultRecord^.FrameCtx[NumFrames - 2].CommandAllocator <> nil)) then
  begin
    Pointer(ppCommandAllocator) := nil;
    Exit(E_OUTOFMEMORY);
  end;
  Result := Real.CreateCommandAllocator(&Type, riid, ppCommandAllocator);
end;

function TDeviceSpy.CreateGraphicsPipelineState(pDesc: PD3D12_GRAPHICS_PIPELINE_STATE_DESC;
  const riid: TGUID; out ppPipelineState): HRESULT; stdcall;
begin
  NotePipeline(pDesc);
  Result := Real.CreateGraphicsPipelineState(pDesc, riid, ppPipelineState);
end;

procedure TDeviceSpy._CreateComputePipelineState; stdcall; begin end;
function TDeviceSpy.CreateCommandList(NodeMask: UINT; &Type: D3D12_COMMAND_LIST_TYPE;
  pCommandAllocator: ID3D12CommandAllocator; pInitialState: ID3D12PipelineState; const riid: TGUID;
  out ppCommandList): HRESULT; stdcall;
begin
  if Fault = fCommandList then
  begin
    Pointer(ppCommandList) := nil;
    Exit(E_OUTOFMEMORY);
  end;
  Result := Real.CreateCommandList(NodeMask, &Type, pCommandAllocator, pInitialState, riid,
    ppCommandList);
  if (WrapLists or (Fault = fListClose)) and (Result = S_OK) then
    Pointer(ppCommandList) := WrapList(Pointer(ppCommandList));
end;

procedure TDeviceSpy._CheckFeatureSupport; stdcall; begin end;
function TDeviceSpy.CreateDescriptorHeap(pDescriptorHeapDesc: PD3D12_DESCRIPTOR_HEAP_DESC;
  const riid: TGUID; out ppvHeap): HRESULT; stdcall;
begin
  if (Fault = fRtvHeap) and (pDescriptorHeapDesc^.&Type = D3D12_DESCRIPTOR_HEAP_TYPE_RTV) then
  begin
    Pointer(ppvHeap) := nil;
    Exit(E_OUTOFMEMORY);
  end;
  Result := Real.CreateDescriptorHeap(pDescriptorHeapDesc, riid, ppvHeap);
  // The viewport's render-target heap comes just before its buffers are taken: leave a
  // render target in the last frame context (a reference of its own, released with it).
  if (Fault = fRenderTargetSet) and (pDescriptorHeapDesc^.&Type = D3D12_DESCRIPTOR_HEAP_TYPE_RTV) then
    ImGui_ImplDX12_ViewportDataPtr(FaultViewport.RendererUserData)^.FrameCtx[NumFrames - 1].RenderTarget :=
      RenderTarget;
end;

function TDeviceSpy.GetDescriptorHandleIncrementSize(DescriptorHeapType: D3D12_DESCRIPTOR_HEAP_TYPE): UINT;
  stdcall;
begin
  Result := Real.GetDescriptorHandleIncrementSize(DescriptorHeapType);
end;

function TDeviceSpy.CreateRootSignature(NodeMask: UINT; pBlobWithRootSignature: Pointer;
  BlobLengthInBytes: UInt64; const riid: TGUID; out ppvRootSignature): HRESULT; stdcall;
begin
  RootNodeMask := NodeMask;
  SetLength(RootBlob, BlobLengthInBytes);
  Move(pBlobWithRootSignature^, RootBlob[0], BlobLengthInBytes);
  Result := Real.CreateRootSignature(NodeMask, pBlobWithRootSignature, BlobLengthInBytes, riid,
    ppvRootSignature);
end;

procedure TDeviceSpy._CreateConstantBufferView; stdcall; begin end;
procedure TDeviceSpy.CreateShaderResourceView(pResource: ID3D12Resource;
  pDesc: PD3D12_SHADER_RESOURCE_VIEW_DESC; DestDescriptor: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
begin
  NoteView(pDesc);
  Real.CreateShaderResourceView(pResource, pDesc, DestDescriptor);
end;

procedure TDeviceSpy._CreateUnorderedAccessView; stdcall; begin end;
procedure TDeviceSpy.CreateRenderTargetView(pResource: ID3D12Resource; pDesc: Pointer;
  DestDescriptor: D3D12_CPU_DESCRIPTOR_HANDLE); stdcall;
begin
  Real.CreateRenderTargetView(pResource, pDesc, DestDescriptor);
end;

procedure TDeviceSpy._CreateDepthStencilView; stdcall; begin end;
procedure TDeviceSpy._CreateSampler; stdcall; begin end;
procedure TDeviceSpy._CopyDescriptors; stdcall; begin end;
procedure TDeviceSpy._CopyDescriptorsSimple; stdcall; begin end;
procedure TDeviceSpy._GetResourceAllocationInfo; stdcall; begin end;
procedure TDeviceSpy._GetCustomHeapProperties; stdcall; begin end;
function TDeviceSpy.CreateCommittedResource(pHeapProperties: PD3D12_HEAP_PROPERTIES; HeapFlags: UINT;
  pDesc: PD3D12_RESOURCE_DESC; InitialResourceState: D3D12_RESOURCE_STATES; pOptimizedClearValue: Pointer;
  const riidResource: TGUID; out ppvResource): HRESULT; stdcall;
var
  ResourceSpy: TResourceSpy;
begin
  NoteResource(pHeapProperties, pDesc, InitialResourceState);
  if (Fault = fUploadBuffer) and (pHeapProperties^.&Type = D3D12_HEAP_TYPE_UPLOAD) then
  begin
    Pointer(ppvResource) := nil;
    Exit(E_OUTOFMEMORY);
  end;
  Result := Real.CreateCommittedResource(pHeapProperties, HeapFlags, pDesc, InitialResourceState,
    pOptimizedClearValue, riidResource, ppvResource);
  if (Fault = fMap) and (pHeapProperties^.&Type = D3D12_HEAP_TYPE_UPLOAD) and (Result = S_OK) then
  begin
    ResourceSpy := TResourceSpy.Create;
    Pointer(ResourceSpy.Real) := Pointer(ppvResource);  // takes over the reference
    Pointer(ppvResource) := nil;
    ID3D12Resource(ppvResource) := ResourceSpy;
  end;
end;

procedure TDeviceSpy._CreateHeap; stdcall; begin end;
procedure TDeviceSpy._CreatePlacedResource; stdcall; begin end;
procedure TDeviceSpy._CreateReservedResource; stdcall; begin end;
procedure TDeviceSpy._CreateSharedHandle; stdcall; begin end;
procedure TDeviceSpy._OpenSharedHandle; stdcall; begin end;
procedure TDeviceSpy._OpenSharedHandleByName; stdcall; begin end;
procedure TDeviceSpy._MakeResident; stdcall; begin end;
procedure TDeviceSpy._Evict; stdcall; begin end;
function TDeviceSpy.CreateFence(InitialValue: UInt64; Flags: UINT; const riid: TGUID;
  out ppFence): HRESULT; stdcall;
begin
  if Fault = fFence then
  begin
    Pointer(ppFence) := nil;
    Exit(E_OUTOFMEMORY);
  end;
  Result := Real.CreateFence(InitialValue, Flags, riid, ppFence);
end;

procedure TDeviceSpy._GetDeviceRemovedReason; stdcall; begin end;
procedure TDeviceSpy._GetCopyableFootprints; stdcall; begin end;
procedure TDeviceSpy._CreateQueryHeap; stdcall; begin end;
procedure TDeviceSpy._SetStablePowerState; stdcall; begin end;
procedure TDeviceSpy._CreateCommandSignature; stdcall; begin end;
procedure TDeviceSpy._GetResourceTiling; stdcall; begin end;
procedure TDeviceSpy._GetAdapterLuid; stdcall; begin end;
procedure CheckResource(const Note: TResourceNote; HeapType, Dimension: UINT; Width: UInt64; Height, Fmt,
  Layout, State: UINT; const What: string);
begin
  Check((Note.HeapType = HeapType) and (Note.Dimension = Dimension) and (Note.Width = Width) and
    (Note.Height = Height) and (Note.Format = Fmt) and (Note.Layout = Layout) and (Note.Flags = 0) and
    (Note.State = State),
    Format('%s: heap %d, dimension %d, %d x %d, format %d, layout %d, flags %d, state $%x', [What, Note.HeapType,
    Note.Dimension, Note.Width, Note.Height, Note.Format, Note.Layout, Note.Flags, Note.State]));
end;

procedure TestResourceDescriptions;
type
  TPitchCase = record
    W, H: Integer;
    UploadBytes: UInt64;
  end;
const
  PitchCases: array[0..3] of TPitchCase = (
    (W: 33; H: 3; UploadBytes: 768),        // 132-byte rows in 256-byte steps
    (W: 64; H: 2; UploadBytes: 512),        // exactly 256
    (W: 65; H: 2; UploadBytes: 1024),       // 260 -> 512
    (W: 1; H: 1; UploadBytes: 256));
var
  SpyObj: TDeviceSpy;
  Spy: ID3D12Device;
  Saved: Pointer;
  Tex: ImTextureDataPtr;
  i: Integer;
begin
  SpyObj := TDeviceSpy.Create;
  SpyObj.Real := Device;
  Spy := SpyObj;
  Saved := Pointer(BD^.pd3dDevice);
  Pointer(BD^.pd3dDevice) := Pointer(Spy);
  Tex := nil;
  try
    // Creation: the texture in the copy-destination state, then an upload buffer of
    // 2048-byte rows.
    Tex := NewTexture(512, 128, $FFFFFFFF);
    ImGui_ImplDX12_UpdateTexture(Tex);
    CheckEqual(Length(SpyObj.Resources), 2, 'resources made for a new texture');
    if Length(SpyObj.Resources) = 2 then
    begin
      CheckResource(SpyObj.Resources[0], D3D12_HEAP_TYPE_DEFAULT, D3D12_RESOURCE_DIMENSION_TEXTURE2D, 512, 128,
        DXGI_FORMAT_R8G8B8A8_UNORM, D3D12_TEXTURE_LAYOUT_UNKNOWN, D3D12_RESOURCE_STATE_COPY_DEST, 'texture');
      CheckResource(SpyObj.Resources[1], D3D12_HEAP_TYPE_UPLOAD, D3D12_RESOURCE_DIMENSION_BUFFER, 262144, 1,
        DXGI_FORMAT_UNKNOWN, D3D12_TEXTURE_LAYOUT_ROW_MAJOR, D3D12_RESOURCE_STATE_GENERIC_READ, 'upload buffer');
    end;
    CheckEqual(Length(SpyObj.Views), 1, 'one shader-resource view');
    if Length(SpyObj.Views) = 1 then
      with SpyObj.Views[0] do
        Check((Format = DXGI_FORMAT_R8G8B8A8_UNORM) and (ViewDimension = D3D12_SRV_DIMENSION_TEXTURE2D) and
          (Shader4ComponentMapping = $1688) and (Texture2D.MostDetailedMip = 0) and (Texture2D.MipLevels = 1) and
          (Texture2D.PlaneSlice = 0) and (Texture2D.ResourceMinLODClamp = 0), 'view description');

    // Updates: one upload buffer each, rows rounded up to 256 bytes.
    for i := 0 to High(PitchCases) do
    begin
      SetLength(SpyObj.Resources, 0);
      Tex^.UpdateRect.x := 7;
      Tex^.UpdateRect.y := 9;
      Tex^.UpdateRect.w := PitchCases[i].W;
      Tex^.UpdateRect.h := PitchCases[i].H;
      ImTextureData_SetStatus(Tex, ImTextureStatus_WantUpdates);
      ImGui_ImplDX12_UpdateTexture(Tex);
      CheckEqual(Length(SpyObj.Resources), 1, 'one resource per update');
      if Length(SpyObj.Resources) = 1 then
        CheckResource(SpyObj.Resources[0], D3D12_HEAP_TYPE_UPLOAD, D3D12_RESOURCE_DIMENSION_BUFFER,
          PitchCases[i].UploadBytes, 1, DXGI_FORMAT_UNKNOWN, D3D12_TEXTURE_LAYOUT_ROW_MAJOR,
          D3D12_RESOURCE_STATE_GENERIC_READ, Format('upload of a %d x %d rectangle', [PitchCases[i].W, PitchCases[i].H]));
    end;

    // Frame buffers: upload heap, generic read, row-major buffers of the capacity.
    SetLength(SpyObj.Resources, 0);
    DestroySlots;
    MainVD^.FrameIndex := $7FFFFFFF;
    SetVertexCounts(7, 9);
    RenderDD;
    CheckEqual(Length(SpyObj.Resources), 2, 'vertex and index buffer of a frame slot');
    if Length(SpyObj.Resources) = 2 then
    begin
      CheckResource(SpyObj.Resources[0], D3D12_HEAP_TYPE_UPLOAD, D3D12_RESOURCE_DIMENSION_BUFFER, 5007 * 20, 1,
        DXGI_FORMAT_UNKNOWN, D3D12_TEXTURE_LAYOUT_ROW_MAJOR, D3D12_RESOURCE_STATE_GENERIC_READ, 'vertex buffer');
      CheckResource(SpyObj.Resources[1], D3D12_HEAP_TYPE_UPLOAD, D3D12_RESOURCE_DIMENSION_BUFFER, 10009 * 2, 1,
        DXGI_FORMAT_UNKNOWN, D3D12_TEXTURE_LAYOUT_ROW_MAJOR, D3D12_RESOURCE_STATE_GENERIC_READ, 'index buffer');
    end;
  finally
    Pointer(BD^.pd3dDevice) := Saved;
  end;
  if Tex <> nil then
    FreeTexture(Tex);
  Spy := nil;
end;

{ The root signature the Part's description serializes to, for comparison. }
function ExpectedRootSignature: TBytes;
var
  Range: D3D12_DESCRIPTOR_RANGE;
  Params: array[0..1] of D3D12_ROOT_PARAMETER;
  Sampler: D3D12_STATIC_SAMPLER_DESC;
  Desc: D3D12_ROOT_SIGNATURE_DESC;
  Serialize: TD3D12SerializeRootSignature;
  Blob: ID3DBlob;
  MaxLod: UInt32;
begin
  Result := nil;
  FillChar(Range, SizeOf(Range), 0);
  Range.RangeType := D3D12_DESCRIPTOR_RANGE_TYPE_SRV;
  Range.NumDescriptors := 1;
  FillChar(Params, SizeOf(Params), 0);
  Params[0].ParameterType := D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS;
  Params[0].Union.Constants.Num32BitValues := 16;
  Params[0].ShaderVisibility := D3D12_SHADER_VISIBILITY_VERTEX;
  Params[1].ParameterType := D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE;
  Params[1].Union.DescriptorTable.NumDescriptorRanges := 1;
  Params[1].Union.DescriptorTable.pDescriptorRanges := @Range;
  Params[1].ShaderVisibility := D3D12_SHADER_VISIBILITY_PIXEL;
  FillChar(Sampler, SizeOf(Sampler), 0);
  Sampler.Filter := $15;
  Sampler.AddressU := 3;
  Sampler.AddressV := 3;
  Sampler.AddressW := 3;
  Sampler.ComparisonFunc := 8;
  MaxLod := $7F7FFFFF;
  Sampler.MaxLOD := PSingle(@MaxLod)^;
  Sampler.ShaderVisibility := D3D12_SHADER_VISIBILITY_PIXEL;
  FillChar(Desc, SizeOf(Desc), 0);
  Desc.NumParameters := 2;
  Desc.pParameters := @Params[0];
  Desc.NumStaticSamplers := 1;
  Desc.pStaticSamplers := @Sampler;
  Desc.Flags := $1D;
  Serialize := TD3D12SerializeRootSignature(GetProcAddress(GetModuleHandleA('d3d12.dll'),
    'D3D12SerializeRootSignature'));
  if Assigned(Serialize) and (Serialize(@Desc, D3D_ROOT_SIGNATURE_VERSION_1, Blob, nil) = S_OK) then
  begin
    SetLength(Result, Blob.GetBufferSize);
    Move(Blob.GetBufferPointer^, Result[0], Length(Result));
  end;
end;

procedure TestPipelineDescription;
var
  SpyObj: TDeviceSpy;
  Spy: ID3D12Device;
  Saved: Pointer;
  Expected: TBytes;
  P: D3D12_GRAPHICS_PIPELINE_STATE_DESC;
  Blend: D3D12_RENDER_TARGET_BLEND_DESC;
  Zero: D3D12_RENDER_TARGET_BLEND_DESC;
  i: Integer;
  OthersZero: Boolean;
begin
  SpyObj := TDeviceSpy.Create;
  SpyObj.Real := Device;
  Spy := SpyObj;
  Saved := Pointer(BD^.pd3dDevice);
  ImGui_ImplDX12_InvalidateDeviceObjects;
  Pointer(BD^.pd3dDevice) := Pointer(Spy);
  try
    ImGui_ImplDX12_NewFrame;
  finally
    Pointer(BD^.pd3dDevice) := Saved;
  end;
  CheckEqual(SpyObj.Pipelines, 1, 'one pipeline made');

  // Root signature: the blob of the described signature, node mask 0.
  Expected := ExpectedRootSignature;
  Check(Length(Expected) > 0, 'reference root signature serialized');
  Check((Length(SpyObj.RootBlob) = Length(Expected)) and
    CompareMem(@SpyObj.RootBlob[0], @Expected[0], Length(Expected)), 'root signature as described');
  CheckEqual(SpyObj.RootNodeMask, 0, 'root signature node mask');

  P := SpyObj.Pipeline;
  Check(P.pRootSignature = Pointer(BD^.pRootSignature), 'pipeline on the backend''s root signature');
  CheckHex(SpyObj.VSVersion, $00010050, 'vertex shader model vs_5_0');
  CheckHex(SpyObj.PSVersion, $00000040, 'pixel shader model ps_4_0');
  CheckEqual(P.NodeMask, 1, 'node mask');
  CheckEqual(P.PrimitiveTopologyType, D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE, 'topology type');
  CheckHex(P.SampleMask, $7FFFFFFF, 'sample mask');
  CheckEqual(P.NumRenderTargets, 1, 'render targets');
  CheckEqual(P.RTVFormats[0], DXGI_FORMAT_R8G8B8A8_UNORM, 'RTV format');
  CheckEqual(P.RTVFormats[1], 0, 'second RTV format');
  CheckEqual(P.DSVFormat, DXGI_FORMAT_UNKNOWN, 'DSV format');
  Check((P.SampleDesc.Count = 1) and (P.SampleDesc.Quality = 0), 'one sample');
  CheckEqual(P.Flags, 0, 'pipeline flags');
  CheckEqual(P.IBStripCutValue, 0, 'strip cut value');
  Check((P.DS.BytecodeLength = 0) and (P.HS.BytecodeLength = 0) and (P.GS.BytecodeLength = 0) and
    (P.StreamOutput.NumEntries = 0), 'no other stages');

  // Input layout of ImDrawVert.
  CheckEqual(Length(SpyObj.Elements), 3, 'input elements');
  if Length(SpyObj.Elements) = 3 then
  begin
    Check((SpyObj.SemanticNames[0] = 'POSITION') and (SpyObj.Elements[0].Format = DXGI_FORMAT_R32G32_FLOAT) and
      (SpyObj.Elements[0].AlignedByteOffset = 0), 'POSITION element');
    Check((SpyObj.SemanticNames[1] = 'TEXCOORD') and (SpyObj.Elements[1].Format = DXGI_FORMAT_R32G32_FLOAT) and
      (SpyObj.Elements[1].AlignedByteOffset = 8), 'TEXCOORD element');
    Check((SpyObj.SemanticNames[2] = 'COLOR') and (SpyObj.Elements[2].Format = DXGI_FORMAT_R8G8B8A8_UNORM) and
      (SpyObj.Elements[2].AlignedByteOffset = 16), 'COLOR element');
    for i := 0 to 2 do
      Check((SpyObj.Elements[i].SemanticIndex = 0) and (SpyObj.Elements[i].InputSlot = 0) and
        (SpyObj.Elements[i].InputSlotClass = 0) and (SpyObj.Elements[i].InstanceDataStepRate = 0),
        'element ' + IntToStr(i) + ': slot 0, per vertex');
  end;

  // Blend: render target 0 only.
  Check(not P.BlendState.AlphaToCoverageEnable and not P.BlendState.IndependentBlendEnable,
    'no alpha to coverage, no independent blend');
  Blend := P.BlendState.RenderTarget[0];
  Check(Blend.BlendEnable and not Blend.LogicOpEnable and (Blend.SrcBlend = D3D12_BLEND_SRC_ALPHA) and
    (Blend.DestBlend = D3D12_BLEND_INV_SRC_ALPHA) and (Blend.BlendOp = D3D12_BLEND_OP_ADD) and
    (Blend.SrcBlendAlpha = D3D12_BLEND_ONE) and (Blend.DestBlendAlpha = D3D12_BLEND_INV_SRC_ALPHA) and
    (Blend.BlendOpAlpha = D3D12_BLEND_OP_ADD) and (Blend.RenderTargetWriteMask = $F), 'render target 0 blending');
  FillChar(Zero, SizeOf(Zero), 0);
  OthersZero := True;
  for i := 1 to 7 do
    OthersZero := OthersZero and CompareMem(@P.BlendState.RenderTarget[i], @Zero, SizeOf(Zero));
  Check(OthersZero, 'other render targets zero');

  with P.RasterizerState do
    Check((FillMode = D3D12_FILL_MODE_SOLID) and (CullMode = D3D12_CULL_MODE_NONE) and not FrontCounterClockwise and
      (DepthBias = 0) and (DepthBiasClamp = 0) and (SlopeScaledDepthBias = 0) and DepthClipEnable and
      not MultisampleEnable and not AntialiasedLineEnable and (ForcedSampleCount = 0) and
      (ConservativeRaster = 0), 'rasterizer state');
  with P.DepthStencilState do
    Check(not DepthEnable and (DepthWriteMask = D3D12_DEPTH_WRITE_MASK_ALL) and
      (DepthFunc = D3D12_COMPARISON_FUNC_ALWAYS) and not StencilEnable and (StencilReadMask = 0) and
      (StencilWriteMask = 0) and
      (FrontFace.StencilFailOp = 1) and (FrontFace.StencilDepthFailOp = 1) and (FrontFace.StencilPassOp = 1) and
      (FrontFace.StencilFunc = 8) and CompareMem(@FrontFace, @BackFace, SizeOf(FrontFace)), 'depth-stencil state');
  Spy := nil;
end;

procedure CheckLog(const Log: array of string; const Expected: array of string; const What: string);
var
  i: Integer;
  Same: Boolean;
begin
  Same := Length(Log) = Length(Expected);
  for i := 0 to Min(Length(Log), Length(Expected)) - 1 do
    if Log[i] <> Expected[i] then
      Same := False;
  Check(Same, What + ': recorded commands differ');
  if not Same then
  begin
    for i := 0 to Max(Length(Log), Length(Expected)) - 1 do
      if (i >= Length(Log)) or (i >= Length(Expected)) or (Log[i] <> Expected[i]) then
      begin
        if i < Length(Log) then
          Writeln('    got      ', i, ': ', Log[i])
        else
          Writeln('    got      ', i, ': (nothing)');
        if i < Length(Expected) then
          Writeln('    expected ', i, ': ', Expected[i])
        else
          Writeln('    expected ', i, ': (nothing)');
        Break;
      end;
  end;
end;

{ The backend's device and queue replaced by spies that forward to the real ones. }
type
  TBackendSpies = record
    DevObj: TDeviceSpy;
    QueueObj: TQueueSpy;
    Dev: ID3D12Device;
    Que: ID3D12CommandQueue;
    SavedDevice, SavedQueue: Pointer;
  end;

procedure InstallSpies(var S: TBackendSpies);
begin
  S.DevObj := TDeviceSpy.Create;
  S.DevObj.Real := Device;
  S.Dev := S.DevObj;
  S.QueueObj := TQueueSpy.Create;
  S.QueueObj.Real := Queue;
  S.Que := S.QueueObj;
  S.SavedDevice := Pointer(BD^.pd3dDevice);
  S.SavedQueue := Pointer(BD^.pCommandQueue);
  Pointer(BD^.pd3dDevice) := Pointer(S.Dev);
  Pointer(BD^.pCommandQueue) := Pointer(S.Que);
end;

procedure RemoveSpies(var S: TBackendSpies);
begin
  Pointer(BD^.pd3dDevice) := S.SavedDevice;
  Pointer(BD^.pCommandQueue) := S.SavedQueue;
end;

procedure TestRecordedCommands;
var
  ListObj: TListSpy;
  List: ID3D12GraphicsCommandList;
  Spies: TBackendSpies;
  L, Off, Slot, VtxCap, IdxCap: Integer;
  Setup: array[0..7] of string;
  Tex: ImTextureDataPtr;
begin
  WhiteID;
  Slot := SlotOfGpuHandle(WhiteID);

  // Draw data at display position (10, 20), size 100 x 50: a command, one starting half a
  // pixel left of the display, an empty one, a reset, and a second list with VtxOffset.
  DestroySlots;
  MainVD^.FrameIndex := $7FFFFFFF;
  ResetDrawData(100, 50);
  DD.DisplayPos := Vec2(10, 20);
  L := NewList;
  Off := AddQuad(L, 10, 20, 20, 30, 0, 0, 1, 1, $FFFFFFFF);
  AddCmd(L, 10, 20, 60, 70, WhiteID, Off, 6, nil);
  Off := AddQuad(L, 10, 20, 20, 30, 0, 0, 1, 1, $FFFFFFFF);
  AddCmd(L, 9.5, 20.7, 40.9, 35, WhiteID, Off, 6, nil);
  AddCmd(L, 30, 20, 30, 70, WhiteID, Off, 6, nil);
  AddCmd(L, 0, 0, 0, 0, 0, 0, 0, ImDrawCallback(Pointer(NativeInt(-8))));
  L := NewList;
  AddQuad(L, 10, 20, 20, 30, 0, 0, 1, 1, $FFFFFFFF);
  Off := AddQuad(L, 10, 20, 20, 30, 0, 0, 1, 1, $FFFFFFFF);
  AddCmd(L, 10, 20, 110, 70, WhiteID, Off, 5, nil);
  Lists[L].Cmds[0].VtxOffset := 2;
  FinishDrawData;

  ListObj := TListSpy.Create;
  ListObj.Real := CmdList;
  List := ListObj;
  BeginList;
  CmdList.OMSetRenderTargets(1, @RtvHandle, False, nil);
  CmdList.SetDescriptorHeaps(1, @SrvHeap);
  ImGui_ImplDX12_RenderDrawData(@DD, List);
  CmdList.Close;
  VtxCap := MainVD^.FrameRenderBuffers[0].VertexBufferSize;
  IdxCap := MainVD^.FrameRenderBuffers[0].IndexBufferSize;
  Setup[0] := 'Viewports 1: 0 0 100 50 0 1';
  Setup[1] := Format('VertexBuffers 0 1: %d bytes stride 20 at slot buffer: yes', [VtxCap * 20]);
  Setup[2] := Format('IndexBuffer %d bytes format 57 at slot buffer: yes', [IdxCap * 2]);
  Setup[3] := 'Topology 4';
  Setup[4] := 'Pipeline backend';
  Setup[5] := 'RootSignature backend';
  Setup[6] := 'Constants 0 16 0: 0.02 0 0 0 0 -0.04 0 0 0 0 0.5 0 -1.2 1.8 0.5 1';
  Setup[7] := 'BlendFactor 0 0 0 0';
  CheckLog(ListObj.Log, [Setup[0], Setup[1], Setup[2], Setup[3], Setup[4], Setup[5], Setup[6], Setup[7],
    'Scissors 1: 0 0 50 50', Format('Table 1: slot %d', [Slot]), 'Draw 6 1 0 0 0',
    'Scissors 1: 0 0 30 15', Format('Table 1: slot %d', [Slot]), 'Draw 6 1 6 0 0',
    Setup[0], Setup[1], Setup[2], Setup[3], Setup[4], Setup[5], Setup[6], Setup[7],
    'Scissors 1: 0 0 100 50', Format('Table 1: slot %d', [Slot]), 'Draw 5 1 18 10 0'], 'draw data');
  CheckEqual(VtxCap, 5000 + 16, 'slot vertex capacity');
  List := nil;

  // Texture uploads on the backend's own list: created in the copy-destination state (no
  // barrier before the copy), updated from the pixel-shader state.
  InstallSpies(Spies);
  WrapLists := True;
  Tex := nil;
  try
    Tex := NewTexture(512, 128, $FFFFFFFF);
    ImGui_ImplDX12_UpdateTexture(Tex);
    CheckEqual(Length(SpyLists), 1, 'one upload list for the creation');
    if Length(SpyLists) = 1 then
      CheckLog(SpyLists[0].Log, [
        'Copy to type 0 sub 0 at 0,0,0 from type 1 offset 0 format 28 512x128x1 pitch 2048 box none',
        'Barriers 1: type 0 flags 0 sub $FFFFFFFF $400 -> $80',
        'Close'], 'texture creation');
    Tex^.UpdateRect.x := 5;
    Tex^.UpdateRect.y := 2;
    Tex^.UpdateRect.w := 33;
    Tex^.UpdateRect.h := 3;
    ImTextureData_SetStatus(Tex, ImTextureStatus_WantUpdates);
    ImGui_ImplDX12_UpdateTexture(Tex);
    CheckEqual(Length(SpyLists), 2, 'one upload list for the update');
    if Length(SpyLists) = 2 then
      CheckLog(SpyLists[1].Log, [
        'Barriers 1: type 0 flags 0 sub $FFFFFFFF $80 -> $400',
        'Copy to type 0 sub 0 at 5,2,0 from type 1 offset 0 format 28 33x3x1 pitch 256 box none',
        'Barriers 1: type 0 flags 0 sub $FFFFFFFF $400 -> $80',
        'Close'], 'texture update');
    CheckLog(Spies.QueueObj.Log, ['Execute 1', 'Signal 1', 'Execute 1', 'Signal 1'], 'upload submissions');
  finally
    WrapLists := False;
    RemoveSpies(Spies);
  end;
  if Tex <> nil then
    FreeTexture(Tex);
  for L := 0 to High(SpyLists) do
    SpyLists[L]._Release;
  SetLength(SpyLists, 0);
  SetLength(SpyListPointers, 0);
  Spies.Dev := nil;
  Spies.Que := nil;
end;

procedure TestTextureUpdate;
const
  A = $FF102030;
  B = $FFE0C0A0;
  RX = 5; RY = 2; RW = 33; RH = 3;
var
  Tex: ImTextureDataPtr;
  x, y, L, Off, Wrong: Integer;
  Inside: Boolean;
begin
  Tex := NewTexture(64, 16, A);
  ImGui_ImplDX12_UpdateTexture(Tex);
  for y := RY to RY + RH - 1 do
    for x := RX to RX + RW - 1 do
      PUInt32(ImTextureData_GetPixelsAt(Tex, x, y))^ := B;
  // Outside the update rectangle the CPU copy changes too: those texels must not be sent.
  PUInt32(ImTextureData_GetPixelsAt(Tex, RX + RW, RY))^ := B;
  PUInt32(ImTextureData_GetPixelsAt(Tex, RX, RY + RH))^ := B;
  Tex^.UpdateRect.x := RX;
  Tex^.UpdateRect.y := RY;
  Tex^.UpdateRect.w := RW;
  Tex^.UpdateRect.h := RH;
  ImTextureData_SetStatus(Tex, ImTextureStatus_WantUpdates);
  ImGui_ImplDX12_UpdateTexture(Tex);
  CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_OK), 'status OK after the update');

  ResetDrawData(RT_W, RT_H);
  L := NewList;
  Off := AddQuad(L, 0, 0, 64, 16, 0, 0, 1, 1, $FFFFFFFF);
  AddCmd(L, 0, 0, RT_W, RT_H, Tex^.TexID, Off, 6, nil);
  FinishDrawData;
  RenderDD;
  Wrong := 0;
  for y := 0 to 15 do
    for x := 0 to 63 do
    begin
      Inside := (x >= RX) and (x < RX + RW) and (y >= RY) and (y < RY + RH);
      if (Inside and (Pixels[y][x] <> B)) or (not Inside and (Pixels[y][x] <> A)) then
        Inc(Wrong);
    end;
  CheckEqual(Wrong, 0, '33-pixel rectangle (pitch 132 to 256) updated exactly');
  FreeTexture(Tex);
end;

procedure TestTextureDestroy;
type
  TDestroyCase = record
    UnusedFrames: Integer;
    Destroyed: Boolean;
  end;
const
  Cases: array[0..3] of TDestroyCase = (
    (UnusedFrames: 0; Destroyed: False),
    (UnusedFrames: 1; Destroyed: False),
    (UnusedFrames: 2; Destroyed: True),
    (UnusedFrames: 5; Destroyed: True));
var
  Tex: ImTextureDataPtr;
  i, Frees, Slot: Integer;
begin
  for i := 0 to High(Cases) do
  begin
    Tex := NewTexture(4, 4, $FFFFFFFF);
    ImGui_ImplDX12_UpdateTexture(Tex);
    Slot := SlotOfGpuHandle(Tex^.TexID);
    ImTextureData_SetStatus(Tex, ImTextureStatus_WantDestroy);
    Tex^.UnusedFrames := Cases[i].UnusedFrames;
    Frees := FreeCalls;
    ImGui_ImplDX12_UpdateTexture(Tex);
    if Cases[i].Destroyed then
    begin
      CheckEqual(FreeCalls, Frees + 1, Format('UnusedFrames %d: slot freed', [Cases[i].UnusedFrames]));
      CheckEqual(LastFreedSlot, Slot, 'the texture''s own slot freed');
      Check(not SlotUsed[Slot], 'slot back in the allocator');
      CheckEqual(Tex^.TexID, 0, 'id cleared');
      CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_Destroyed), 'status Destroyed');
      Check(Tex^.BackendUserData = nil, 'backend record freed');
      Frees := FreeCalls;
      ImGui_ImplDX12_UpdateTexture(Tex);
      CheckEqual(FreeCalls, Frees, 'a destroyed texture stays as it is');
      CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_Destroyed), 'still Destroyed');
    end
    else
    begin
      CheckEqual(FreeCalls, Frees, Format('UnusedFrames %d: texture kept', [Cases[i].UnusedFrames]));
      CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_WantDestroy), 'still WantDestroy');
      Check(Tex^.TexID <> 0, 'id kept');
    end;
    FreeTexture(Tex);
  end;

  // No backend record: nothing to do.
  Tex := NewTexture(4, 4, $FFFFFFFF);
  Frees := FreeCalls;
  ImGui_ImplDX12_DestroyTexture(Tex);
  CheckEqual(FreeCalls, Frees, 'DestroyTexture without backend record frees nothing');
  CheckEqual(Ord(Tex^.Status), Ord(ImTextureStatus_WantCreate), 'status untouched');
  ImTextureData_destroy(Tex);
end;

procedure TestTextureSlots;
var
  T1, T2, T3: ImTextureDataPtr;
  Slot1: Integer;
begin
  T1 := NewTexture(4, 4, $FFFFFFFF);
  T2 := NewTexture(4, 4, $FFFFFFFF);
  ImGui_ImplDX12_UpdateTexture(T1);
  ImGui_ImplDX12_UpdateTexture(T2);
  Check(T1^.TexID <> T2^.TexID, 'two textures, two descriptor slots');
  Slot1 := SlotOfGpuHandle(T1^.TexID);
  ImGui_ImplDX12_DestroyTexture(T1);
  CheckEqual(LastFreedSlot, Slot1, 'destroying the first returns its slot');
  T3 := NewTexture(4, 4, $FFFFFFFF);
  ImGui_ImplDX12_UpdateTexture(T3);
  CheckEqual(SlotOfGpuHandle(T3^.TexID), Slot1, 'the freed slot is handed out again');
  FreeTexture(T1);
  FreeTexture(T2);
  FreeTexture(T3);
end;

var
  AssertTex: ImTextureDataPtr;

procedure UpdateAssertTex;
begin
  ImGui_ImplDX12_UpdateTexture(AssertTex);
end;

procedure DestroyAssertTex;
begin
  ImGui_ImplDX12_DestroyTexture(AssertTex);
end;

procedure TestTextureAssertions;
var
  Allocs: Integer;
begin
  AssertTex := NewTexture(4, 4, $FFFFFFFF);
  ImTextureData_SetTexID(AssertTex, 99);
  CheckBackendAssertion(UpdateAssertTex, 'Assertion failure', 674, 'create with an id set');
  ImTextureData_SetTexID(AssertTex, 0);
  AssertTex^.BackendUserData := Pointer(1);
  CheckBackendAssertion(UpdateAssertTex, 'Assertion failure', 674, 'create with a backend record');
  AssertTex^.BackendUserData := nil;
  ImTextureData_SetStatus(AssertTex, ImTextureStatus_Destroyed);
  ImTextureData_Create(AssertTex, ImTextureFormat_Alpha8, 4, 4);
  Allocs := AllocCalls;
  CheckBackendAssertion(UpdateAssertTex, 'Assertion failure', 675, 'create an Alpha8 texture');
  CheckEqual(AllocCalls, Allocs, 'no descriptor for a refused texture');
  ImTextureData_SetStatus(AssertTex, ImTextureStatus_Destroyed);
  ImTextureData_Create(AssertTex, ImTextureFormat_RGBA32, 4, 4);
  ImGui_ImplDX12_UpdateTexture(AssertTex);
  AssertTex^.Format := ImTextureFormat_Alpha8;
  ImTextureData_SetStatus(AssertTex, ImTextureStatus_WantUpdates);
  AssertTex^.UpdateRect.w := 1;
  AssertTex^.UpdateRect.h := 1;
  CheckBackendAssertion(UpdateAssertTex, 'Assertion failure', 725, 'update an Alpha8 texture');
  AssertTex^.Format := ImTextureFormat_RGBA32;
  Inc(AssertTex^.TexID);
  CheckBackendAssertion(DestroyAssertTex, 'Assertion failure', 618, 'destroy with a foreign id');
  Dec(AssertTex^.TexID);
  FreeTexture(AssertTex);
end;

{ One frame of the library itself, rendered by the backend. }
procedure LibraryFrame;
var
  Open: Boolean;
begin
  ImGui_ImplDX12_NewFrame;
  IO^.DisplaySize := Vec2(RT_W, RT_H);
  IO^.DeltaTime := 1 / 60;
  igNewFrame;
  Open := True;
  igSetNextWindowPos(Vec2(4, 4), Ord(ImGuiCond_Always), Vec2(0, 0));
  igSetNextWindowSize(Vec2(100, 60), Ord(ImGuiCond_Always));
  igBegin('Test', @Open, 0);
  igTextUnformatted('Hello', nil);
  igEnd;
  igRender;
  BeginList;
  CmdList.OMSetRenderTargets(1, @RtvHandle, False, nil);
  CmdList.ClearRenderTargetView(RtvHandle, @ClearRGBA[0], 0, nil);
  CmdList.SetDescriptorHeaps(1, @SrvHeap);
  ImGui_ImplDX12_RenderDrawData(igGetDrawData, CmdList);
  ReadPixelsOf(RenderTarget, D3D12_RESOURCE_STATE_RENDER_TARGET);
end;

function AtlasTexture: ImTextureDataPtr;
begin
  if PlatformIO^.Textures.Size > 0 then
    Result := PlatformIO^.Textures.GetData(0)
  else
    Result := nil;
end;

procedure TestInvalidate;
var
  Atlas: ImTextureDataPtr;
  AtlasID: ImTextureID;
  Frees: Integer;
begin
  LibraryFrame;
  Atlas := AtlasTexture;
  Check(Atlas <> nil, 'the library has a font atlas texture');
  if Atlas = nil then
    Exit;
  CheckEqual(Ord(Atlas^.Status), Ord(ImTextureStatus_OK), 'atlas created by the backend');
  Check(Atlas^.TexID <> 0, 'atlas has an id');
  Check(Pixels[10][10] <> ClearPixel, 'the library''s window is drawn');
  AtlasID := Atlas^.TexID;

  // Shared with another context: left alone.
  Atlas^.RefCount := 2;
  Frees := FreeCalls;
  ImGui_ImplDX12_InvalidateDeviceObjects;
  CheckEqual(FreeCalls, Frees, 'a shared texture is kept');
  CheckEqual(Atlas^.TexID, AtlasID, 'its id too');
  Check(BD^.pPipelineState = nil, 'pipeline released');
  Atlas^.RefCount := 1;
  ImGui_ImplDX12_NewFrame;
  Check(BD^.pPipelineState <> nil, 'pipeline rebuilt');

  ImGui_ImplDX12_InvalidateDeviceObjects;
  CheckEqual(FreeCalls, Frees + 1, 'the context''s own texture is destroyed');
  CheckEqual(Atlas^.TexID, 0, 'atlas id cleared');
  CheckEqual(Ord(Atlas^.Status), Ord(ImTextureStatus_Destroyed), 'atlas Destroyed');
  Check((BD^.pPipelineState = nil) and (BD^.pRootSignature = nil), 'device objects released');

  // The library asks for the atlas again and the next frame draws as before.
  LibraryFrame;
  Check(BD^.pPipelineState <> nil, 'device objects rebuilt by NewFrame');
  CheckEqual(Ord(Atlas^.Status), Ord(ImTextureStatus_OK), 'atlas created again');
  Check(Pixels[10][10] <> ClearPixel, 'the library''s window is drawn again');
end;

var
  TestVD: ImGui_ImplDX12_ViewportData;

procedure DestroyTestVD;
begin
  TestVD.Destroy;
end;

procedure TestViewportDataDestroy;
type
  TFieldCase = record
    Name: string;
    Line: Integer;           // 0: no assertion
  end;
const
  Cases: array[0..10] of TFieldCase = (
    (Name: 'CommandQueue'; Line: 307),
    (Name: 'CommandList'; Line: 307),
    (Name: 'RtvDescHeap'; Line: 308),
    (Name: 'SwapChain'; Line: 309),
    (Name: 'Fence'; Line: 310),
    (Name: 'FenceEvent'; Line: 311),
    (Name: 'FrameCtx[1].CommandAllocator'; Line: 315),
    (Name: 'FrameCtx[0].RenderTarget'; Line: 315),
    (Name: 'FrameRenderBuffers[1].IndexBuffer'; Line: 316),
    (Name: 'FrameRenderBuffers[0].VertexBuffer'; Line: 316),
    (Name: 'FrameCtx[2].CommandAllocator'; Line: 0));   // past NumFramesInFlight
var
  i: Integer;
  Field: PPointer;
begin
  FillChar(TestVD, SizeOf(TestVD), 0);
  TestVD.Init(NumFrames);
  Check(RaisedBy(DestroyTestVD) = '', 'Destroy of a released record passes');
  for i := 0 to High(Cases) do
  begin
    case i of
      0: Field := @TestVD.CommandQueue;
      1: Field := @TestVD.CommandList;
      2: Field := @TestVD.RtvDescHeap;
      3: Field := @TestVD.SwapChain;
      4: Field := @TestVD.Fence;
      5: Field := @TestVD.FenceEvent;
      6: Field := @TestVD.FrameCtx[1].CommandAllocator;
      7: Field := @TestVD.FrameCtx[0].RenderTarget;
      8: Field := @TestVD.FrameRenderBuffers[1].IndexBuffer;
      9: Field := @TestVD.FrameRenderBuffers[0].VertexBuffer;
    else
      Field := @TestVD.FrameCtx[2].CommandAllocator;
    end;
    Field^ := Pointer(1);   // a plain mark: no object, no reference
    if Cases[i].Line = 0 then
      Check(RaisedBy(DestroyTestVD) = '', Cases[i].Name + ' is not checked')
    else
      CheckBackendAssertion(DestroyTestVD, 'Assertion failure', Cases[i].Line, Cases[i].Name + ' set');
    Field^ := nil;
  end;
end;

var
  TestViewport, BareViewport: ImGuiViewport;
  ViewportWindow: HWND = 0;

procedure CreateBareViewportWindow;
begin
  PlatformIO^.Renderer_CreateWindow(@BareViewport);
end;

function BackBufferDesc(vd: ImGui_ImplDX12_ViewportDataPtr; i: Integer): D3D12_RESOURCE_DESC;
begin
  FillChar(Result, SizeOf(Result), 0);
  if vd^.FrameCtx[i].RenderTarget <> nil then
    vd^.FrameCtx[i].RenderTarget.GetDesc(Result);
end;

{ Reads back buffer b of the viewport after its queue has finished. }
procedure ReadBackBuffer(vd: ImGui_ImplDX12_ViewportDataPtr; b: UInt32);
var
  SavedQueue: ID3D12CommandQueue;
begin
  SavedQueue := Queue;
  Queue := vd^.CommandQueue;   // same queue: runs after the viewport's frame
  try
    BeginList;
    ReadPixelsOf(vd^.FrameCtx[b].RenderTarget, D3D12_RESOURCE_STATE_PRESENT);
  finally
    Queue := SavedQueue;
  end;
end;

procedure FillBackBuffer(vd: ImGui_ImplDX12_ViewportDataPtr; b: UInt32);
var
  SavedQueue: ID3D12CommandQueue;
begin
  SavedQueue := Queue;
  Queue := vd^.CommandQueue;
  try
    BeginList;
    Transition(CmdList, vd^.FrameCtx[b].RenderTarget, D3D12_RESOURCE_STATE_PRESENT, D3D12_RESOURCE_STATE_RENDER_TARGET);
    CmdList.ClearRenderTargetView(vd^.FrameCtx[b].RenderTargetCpuDescriptors, @ClearRGBA[0], 0, nil);
    Transition(CmdList, vd^.FrameCtx[b].RenderTarget, D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_PRESENT);
    SubmitList;
  finally
    Queue := SavedQueue;
  end;
end;

var
  LateFence: ID3D12Fence;
  LateValue: UInt64;

function SignalLate(Parameter: Pointer): PtrInt;
begin
  Sleep(300);
  LateFence.Signal(LateValue);
  Result := 0;
end;

procedure TestViewportWindow;
const
  C1 = $FF2080E0;
  Black = $FF000000;
var
  vd: ImGui_ImplDX12_ViewportDataPtr;
  Desc: D3D12_RESOURCE_DESC;
  b: UInt32;
  Signaled: UInt64;
  RtvIncrement: UInt32;
  i: Integer;
  Ok: Boolean;
  Started, Elapsed: UInt64;
  Thread: TThreadID;
begin
  ViewportWindow := CreateTestWindow('ImplDX12Tests', @WindowProc, 400, 100, RT_W + 16, RT_H + 39);
  FillChar(TestViewport, SizeOf(TestViewport), 0);
  TestViewport.PlatformHandle := Pointer(12345);        // not a window: the raw handle wins
  TestViewport.PlatformHandleRaw := Pointer(ViewportWindow);
  TestViewport.Size := Vec2(RT_W, RT_H);
  PlatformIO^.Renderer_CreateWindow(@TestViewport);
  vd := TestViewport.RendererUserData;
  Check(vd <> nil, 'CreateWindow stores viewport data');
  if vd = nil then
    Exit;
  Check((vd^.CommandQueue <> nil) and (vd^.CommandList <> nil) and (vd^.Fence <> nil) and (vd^.FenceEvent <> 0),
    'queue, list, fence and event made');
  Check((vd^.SwapChain <> nil) and (vd^.RtvDescHeap <> nil), 'swap chain and RTV heap made');
  CheckHex(vd^.FrameIndex, $7FFFFFFF, 'FrameIndex before the first frame');
  CheckEqual(vd^.NumFramesInFlight, NumFrames, 'frames in flight');
  RtvIncrement := Device.GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_RTV);
  CheckEqual(vd^.FrameCtx[1].RenderTargetCpuDescriptors.ptr - vd^.FrameCtx[0].RenderTargetCpuDescriptors.ptr,
    RtvIncrement, 'render-target descriptors one increment apart');
  Ok := True;
  for i := 0 to NumFrames - 1 do
  begin
    Desc := BackBufferDesc(vd, i);
    Ok := Ok and (vd^.FrameCtx[i].CommandAllocator <> nil) and (Desc.Width = RT_W) and (Desc.Height = RT_H) and
      (Desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM);
    Ok := Ok and (vd^.FrameRenderBuffers[i].VertexBufferSize = 0) and (vd^.FrameRenderBuffers[i].IndexBufferSize = 0);
  end;
  Check(Ok, 'allocators, back buffers of the viewport''s size, frame slots of capacity 0');
  Check(vd^.FrameCtx[NumFrames].CommandAllocator = nil, 'no allocator past the frames in flight');

  // A frame: cleared to black, the quad drawn, presented; the wait covers the GPU work.
  ResetDrawData(RT_W, RT_H);
  DD.OwnerViewport := @TestViewport;
  AddTexturedQuad(NewList, 10, 10, 40, 30, C1, WhiteID);
  FinishDrawData;
  TestViewport.DrawData := @DD;
  b := vd^.SwapChain.GetCurrentBackBufferIndex;
  CheckEqual(b, 0, 'first back buffer');
  PlatformIO^.Renderer_RenderWindow(@TestViewport, nil);
  CheckEqual(vd^.FrameIndex, 0, 'RenderWindow renders frame 0');
  CheckEqual(vd^.FenceSignaledValue, 1, 'RenderWindow signals the fence');
  Check(vd^.FrameRenderBuffers[0].VertexBufferSize = 5000 + 4, 'slot buffers sized for the first frame');
  ReadBackBuffer(vd, b);
  CheckPixel(20, 20, C1, 'viewport frame: quad');
  CheckPixel(100, 80, Black, 'viewport frame: cleared to black');
  PlatformIO^.Renderer_SwapBuffers(@TestViewport, nil);
  Check(vd^.Fence.GetCompletedValue >= vd^.FenceSignaledValue, 'SwapBuffers waits for the frame');
  CheckEqual(vd^.SwapChain.GetCurrentBackBufferIndex, 1, 'next back buffer after Present');

  // NoRendererClear keeps what the buffer held.
  TestViewport.Flags := $100;
  b := vd^.SwapChain.GetCurrentBackBufferIndex;
  FillBackBuffer(vd, b);
  PlatformIO^.Renderer_RenderWindow(@TestViewport, nil);
  ReadBackBuffer(vd, b);
  CheckPixel(20, 20, C1, 'NoRendererClear: quad');
  CheckPixel(100, 80, ClearPixel, 'NoRendererClear: not cleared');
  PlatformIO^.Renderer_SwapBuffers(@TestViewport, nil);
  CheckEqual(vd^.FenceSignaledValue, 2, 'one signal per frame');
  TestViewport.Flags := 0;

  // Resize: new back buffers of the new size, and frames go on.
  PlatformIO^.Renderer_SetWindowSize(@TestViewport, Vec2(100.7, 70.2));
  Desc := BackBufferDesc(vd, 0);
  Check((Desc.Width = 100) and (Desc.Height = 70), Format('back buffer 0 after resize: %dx%d', [Desc.Width, Desc.Height]));
  Desc := BackBufferDesc(vd, 1);
  Check((Desc.Width = 100) and (Desc.Height = 70), Format('back buffer 1 after resize: %dx%d', [Desc.Width, Desc.Height]));
  CheckEqual(vd^.FenceSignaledValue, 3, 'the resize waits through its own signal');
  TestViewport.Size := Vec2(100, 70);
  DD.DisplaySize := Vec2(100, 70);
  PlatformIO^.Renderer_RenderWindow(@TestViewport, nil);
  PlatformIO^.Renderer_SwapBuffers(@TestViewport, nil);
  Check(vd^.Fence.GetCompletedValue >= vd^.FenceSignaledValue, 'frame after resize finished');

  // SwapBuffers returns only once the fence has reached FenceSignaledValue: here a value
  // that a thread signals from the CPU a while later.
  Inc(vd^.FenceSignaledValue);
  Pointer(LateFence) := Pointer(vd^.Fence);
  LateValue := vd^.FenceSignaledValue;
  Started := GetTickCount64;
  Thread := BeginThread(SignalLate, nil);
  PlatformIO^.Renderer_SwapBuffers(@TestViewport, nil);
  Elapsed := GetTickCount64 - Started;
  WaitForThreadTerminate(Thread, 5000);
  CloseThread(Thread);
  Pointer(LateFence) := nil;
  Check(Elapsed >= 250, Format('SwapBuffers waited %d ms for the fence', [Elapsed]));
  CheckEqual(vd^.Fence.GetCompletedValue, LateValue, 'fence value at return');

  Signaled := vd^.FenceSignaledValue;
  ImGui_ImplDX12_WaitForPendingOperations(vd);
  CheckEqual(vd^.FenceSignaledValue, Signaled + 1, 'WaitForPendingOperations signals once');
  CheckEqual(vd^.Fence.GetCompletedValue, Signaled + 1, 'and waits for it');
  ImGui_ImplDX12_WaitForPendingOperations(nil);

  PlatformIO^.Renderer_DestroyWindow(@TestViewport);
  Check(TestViewport.RendererUserData = nil, 'DestroyWindow clears RendererUserData');
  PlatformIO^.Renderer_DestroyWindow(@TestViewport);   // nothing left: only clears the field
  Check(TestViewport.RendererUserData = nil, 'DestroyWindow without data');

  // No window handle at all.
  FillChar(BareViewport, SizeOf(BareViewport), 0);
  BareViewport.Size := Vec2(64, 64);
  CheckBackendAssertion(CreateBareViewportWindow, 'Assertion failure', 1409, 'CreateWindow without a window handle');
  Check(BareViewport.RendererUserData <> nil, 'the record is stored before the check');
  PlatformIO^.Renderer_DestroyWindow(@BareViewport);
  Check(BareViewport.RendererUserData = nil, 'and released by DestroyWindow');
  DestroyWindow(ViewportWindow);
end;

{ D3DCompile is looked up by name at the first compile: the lookup hands out a stand-in
  that forwards to it, or with fCompileVertex / fCompilePixel refuses that shader's
  target and gives no error text. }
type
  TGetProcAddressFn = function(Module: HMODULE; Name: PAnsiChar): Pointer; stdcall;
  TD3DCompileFn = function(pSrcData: Pointer; SrcDataSize: SIZE_T; pSourceName: PAnsiChar;
    pDefines: Pointer; pInclude: Pointer; pEntrypoint: PAnsiChar; pTarget: PAnsiChar;
    Flags1: UINT; Flags2: UINT; ppCode: PPointer; ppErrorMsgs: PPointer): HRESULT; stdcall;

var
  RealGetProcAddress: TGetProcAddressFn;
  RealD3DCompile: TD3DCompileFn;

function CompileStandIn(pSrcData: Pointer; SrcDataSize: SIZE_T; pSourceName: PAnsiChar;
  pDefines: Pointer; pInclude: Pointer; pEntrypoint: PAnsiChar; pTarget: PAnsiChar;
  Flags1: UINT; Flags2: UINT; ppCode: PPointer; ppErrorMsgs: PPointer): HRESULT; stdcall;
begin
  if ((Fault = fCompileVertex) and (StrComp(pTarget, 'vs_5_0') = 0)) or
    ((Fault = fCompilePixel) and (StrComp(pTarget, 'ps_4_0') = 0)) then
  begin
    ppCode^ := nil;
    ppErrorMsgs^ := nil;
    Exit(E_FAIL);
  end;
  Result := RealD3DCompile(pSrcData, SrcDataSize, pSourceName, pDefines, pInclude, pEntrypoint, pTarget,
    Flags1, Flags2, ppCode, ppErrorMsgs);
end;

{ CreateDXGIFactory1 is looked up the same way at the first window: its stand-in refuses
  with fFactory, and with fSwapChain / fSwapChainSet hands out a factory that refuses the
  swap chain or, once the real one is made, leaves it in the viewport's record already. }
type
  TCreateFactoryFn = function(const riid: TGUID; out ppFactory): HRESULT; stdcall;

  TFactorySpy = class(TInterfacedObject, IDXGIFactory4)
  public
    Real: IDXGIFactory4;
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _GetPrivateData; stdcall;
    procedure _GetParent; stdcall;
    procedure _EnumAdapters; stdcall;
    procedure _MakeWindowAssociation; stdcall;
    procedure _GetWindowAssociation; stdcall;
    procedure _CreateSwapChain; stdcall;
    procedure _CreateSoftwareAdapter; stdcall;
    procedure _EnumAdapters1; stdcall;
    procedure _IsCurrent; stdcall;
    procedure _IsWindowedStereoEnabled; stdcall;
    function CreateSwapChainForHwnd(pDevice: IUnknown; hWnd: HWND; pDesc: PDXGI_SWAP_CHAIN_DESC1;
      pFullscreenDesc: Pointer; pRestrictToOutput: Pointer; out ppSwapChain: IDXGISwapChain1): HRESULT; stdcall;
    procedure _CreateSwapChainForCoreWindow; stdcall;
    procedure _GetSharedResourceAdapterLuid; stdcall;
    procedure _RegisterStereoStatusWindow; stdcall;
    procedure _RegisterStereoStatusEvent; stdcall;
    procedure _UnregisterStereoStatus; stdcall;
    procedure _RegisterOcclusionStatusWindow; stdcall;
    procedure _RegisterOcclusionStatusEvent; stdcall;
    procedure _UnregisterOcclusionStatus; stdcall;
    procedure _CreateSwapChainForComposition; stdcall;
    procedure _GetCreationFlags; stdcall;
    procedure _EnumAdapterByLuid; stdcall;
    procedure _EnumWarpAdapter; stdcall;
  end;

var
  RealCreateFactory: TCreateFactoryFn;

procedure TFactorySpy._SetPrivateData; stdcall; begin end;
procedure TFactorySpy._SetPrivateDataInterface; stdcall; begin end;
procedure TFactorySpy._GetPrivateData; stdcall; begin end;
procedure TFactorySpy._GetParent; stdcall; begin end;
procedure TFactorySpy._EnumAdapters; stdcall; begin end;
procedure TFactorySpy._MakeWindowAssociation; stdcall; begin end;
procedure TFactorySpy._GetWindowAssociation; stdcall; begin end;
procedure TFactorySpy._CreateSwapChain; stdcall; begin end;
procedure TFactorySpy._CreateSoftwareAdapter; stdcall; begin end;
procedure TFactorySpy._EnumAdapters1; stdcall; begin end;
procedure TFactorySpy._IsCurrent; stdcall; begin end;
procedure TFactorySpy._IsWindowedStereoEnabled; stdcall; begin end;
procedure TFactorySpy._CreateSwapChainForCoreWindow; stdcall; begin end;
procedure TFactorySpy._GetSharedResourceAdapterLuid; stdcall; begin end;
procedure TFactorySpy._RegisterStereoStatusWindow; stdcall; begin end;
procedure TFactorySpy._RegisterStereoStatusEvent; stdcall; begin end;
procedure TFactorySpy._UnregisterStereoStatus; stdcall; begin end;
procedure TFactorySpy._RegisterOcclusionStatusWindow; stdcall; begin end;
procedure TFactorySpy._RegisterOcclusionStatusEvent; stdcall; begin end;
procedure TFactorySpy._UnregisterOcclusionStatus; stdcall; begin end;
procedure TFactorySpy._CreateSwapChainForComposition; stdcall; begin end;
procedure TFactorySpy._GetCreationFlags; stdcall; begin end;
procedure TFactorySpy._EnumAdapterByLuid; stdcall; begin end;
procedure TFactorySpy._EnumWarpAdapter; stdcall; begin end;

function TFactorySpy.CreateSwapChainForHwnd(pDevice: IUnknown; hWnd: HWND; pDesc: PDXGI_SWAP_CHAIN_DESC1;
  pFullscreenDesc: Pointer; pRestrictToOutput: Pointer; out ppSwapChain: IDXGISwapChain1): HRESULT; stdcall;
begin
  if Fault = fSwapChain then
  begin
    ppSwapChain := nil;
    Exit(E_FAIL);
  end;
  Result := Real.CreateSwapChainForHwnd(pDevice, hWnd, pDesc, pFullscreenDesc, pRestrictToOutput, ppSwapChain);
  if (Fault = fSwapChainSet) and (Result = S_OK) then
    ppSwapChain.QueryInterface(IID_IDXGISwapChain3, FaultRecord^.SwapChain);
end;

function CreateFactoryStandIn(const riid: TGUID; out ppFactory): HRESULT; stdcall;
var
  Spy: TFactorySpy;
begin
  if Fault = fFactory then
  begin
    Pointer(ppFactory) := nil;
    Exit(E_NOINTERFACE);
  end;
  Result := RealCreateFactory(riid, ppFactory);
  if (Fault in [fSwapChain, fSwapChainSet]) and (Result = S_OK) then
  begin
    Spy := TFactorySpy.Create;
    Pointer(Spy.Real) := Pointer(ppFactory);  // takes over the reference
    Pointer(ppFactory) := nil;
    IDXGIFactory4(ppFactory) := Spy;
  end;
end;

function SpyGetProcAddress(Module: HMODULE; Name: PAnsiChar): Pointer; stdcall;
begin
  Result := RealGetProcAddress(Module, Name);
  if (NativeUInt(Name) <= $FFFF) or (Result = nil) then
    Exit;
  if StrComp(Name, 'D3DCompile') = 0 then
  begin
    RealD3DCompile := TD3DCompileFn(Result);
    Result := @CompileStandIn;
  end
  else if StrComp(Name, 'CreateDXGIFactory1') = 0 then
  begin
    RealCreateFactory := TCreateFactoryFn(Result);
    Result := @CreateFactoryStandIn;
  end;
end;

{ CreateEventW, with fEvent, makes no event. }
type
  TCreateEventFn = function(lpEventAttributes: Pointer; bManualReset, bInitialState: BOOL;
    lpName: PWideChar): THandle; stdcall;

var
  RealCreateEvent: TCreateEventFn;

function SpyCreateEvent(lpEventAttributes: Pointer; bManualReset, bInitialState: BOOL;
  lpName: PWideChar): THandle; stdcall;
begin
  if Fault = fEvent then
  begin
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    Exit(0);
  end;
  Result := RealCreateEvent(lpEventAttributes, bManualReset, bInitialState, lpName);
end;

var
  FaultWindow: HWND = 0;
  FaultTex: ImTextureDataPtr = nil;
  FaultVD: ImGui_ImplDX12_ViewportData;

procedure CreateFaultTexture;
begin
  FaultTex := NewTexture(4, 4, $FFFFFFFF);
  ImGui_ImplDX12_UpdateTexture(FaultTex);
end;

procedure CreateFaultWindow;
begin
  FillChar(FaultViewport, SizeOf(FaultViewport), 0);
  FaultViewport.PlatformHandleRaw := Pointer(FaultWindow);
  FaultViewport.Size := Vec2(RT_W, RT_H);
  ImGui_ImplDX12_CreateWindow(@FaultViewport);
end;

{ A viewport record of the test's own, on the queue spy and a fence spy. }
procedure WaitFaultVD;
var
  RealFence: ID3D12Fence;
  Spy: ID3D12Fence;
begin
  FaultVD.Init(NumFrames);
  Device.CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_ID3D12Fence, RealFence);
  FenceSpy := TFenceSpy.Create;
  FenceSpy.Real := RealFence;
  Spy := FenceSpy;
  FenceSpyPointer := Pointer(Spy);
  FaultVD.CommandQueue := BD^.pCommandQueue;
  FaultVD.Fence := Spy;
  FaultVD.FenceEvent := CreateEventW(nil, False, False, nil);
  ImGui_ImplDX12_WaitForPendingOperations(@FaultVD);
end;

{ The members of a viewport record that are set, in the record's order. }
function RecordMembers(vd: ImGui_ImplDX12_ViewportDataPtr): string;

  procedure Add(IsSet: Boolean; const Name: string);
  begin
    if IsSet then
      Result := Trim(Result + ' ' + Name);
  end;

var
  i: Integer;
begin
  Result := '';
  Add(vd^.CommandQueue <> nil, 'queue');
  for i := 0 to NumFrames - 1 do
    Add(vd^.FrameCtx[i].CommandAllocator <> nil, 'alloc' + IntToStr(i));
  Add(vd^.CommandList <> nil, 'list');
  Add(vd^.Fence <> nil, 'fence');
  Add(vd^.FenceEvent <> 0, 'event');
  Add(vd^.SwapChain <> nil, 'swapchain');
  Add(vd^.RtvDescHeap <> nil, 'heap');
  for i := 0 to NumFrames - 1 do
    Add(vd^.FrameCtx[i].RenderTarget <> nil, 'rt' + IntToStr(i));
end;

procedure TestFailedCalls;
type
  TFailCase = record
    Call: string;
    Fault: TFault;
    Act: TProcedure;
    Msg: string;
    Line: Integer;
    Left: string;  // CreateWindow: the record's members made before the failure
  end;
const
  Cases: array[0..21] of TFailCase = (
    (Call: 'texture upload: CreateCommittedResource of the upload buffer'; Fault: fUploadBuffer;
      Act: CreateFaultTexture; Msg: 'Assertion failure'; Line: 776; Left: ''),
    (Call: 'texture upload: CreateFence'; Fault: fFence; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 781; Left: ''),
    (Call: 'texture upload: CreateEventW'; Fault: fEvent; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 784; Left: ''),
    (Call: 'texture upload: CreateCommandAllocator'; Fault: fCommandAllocator; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 789; Left: ''),
    (Call: 'texture upload: CreateCommandList'; Fault: fCommandList; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 794; Left: ''),
    (Call: 'texture upload: Map of the upload buffer'; Fault: fMap; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 801; Left: ''),
    (Call: 'texture upload: Close of the upload list'; Fault: fListClose; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 856; Left: ''),
    (Call: 'texture upload: queue Signal'; Fault: fQueueSignal; Act: CreateFaultTexture;
      Msg: 'Assertion failure'; Line: 861; Left: ''),
    (Call: 'NewFrame: D3DCompile vs_5_0 without error text'; Fault: fCompileVertex; Act: NewFrameCall;
      Msg: 'ImGui_ImplDX12_CreateDeviceObjects D3DCompile vertexShader failure'; Line: 1099; Left: ''),
    (Call: 'NewFrame: D3DCompile ps_4_0 without error text'; Fault: fCompilePixel; Act: NewFrameCall;
      Msg: 'ImGui_ImplDX12_CreateDeviceObjects D3DCompile pixelShader failure'; Line: 1175; Left: ''),
    (Call: 'CreateWindow: CreateCommandQueue'; Fault: fCommandQueue; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1419; Left: ''),
    (Call: 'CreateWindow: CreateCommandAllocator of the last frame context'; Fault: fLastAllocator;
      Act: CreateFaultWindow; Msg: 'Assertion failure'; Line: 1425; Left: 'queue alloc0'),
    (Call: 'CreateWindow: CreateCommandList'; Fault: fCommandList; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1430; Left: 'queue alloc0 alloc1'),
    (Call: 'CreateWindow: CreateFence'; Fault: fFence; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1435; Left: 'queue alloc0 alloc1 list'),
    (Call: 'CreateWindow: CreateEventW'; Fault: fEvent; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1438; Left: 'queue alloc0 alloc1 list fence'),
    (Call: 'CreateWindow: CreateDXGIFactory1'; Fault: fFactory; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1457; Left: 'queue alloc0 alloc1 list fence event'),
    (Call: 'CreateWindow: CreateSwapChainForHwnd'; Fault: fSwapChain; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1461; Left: 'queue alloc0 alloc1 list fence event'),
    (Call: 'CreateWindow: a swap chain already set'; Fault: fSwapChainSet; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1467; Left: 'queue alloc0 alloc1 list fence event swapchain'),
    (Call: 'CreateWindow: CreateDescriptorHeap of the render targets'; Fault: fRtvHeap; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1482; Left: 'queue alloc0 alloc1 list fence event swapchain'),
    (Call: 'CreateWindow: a render target already set'; Fault: fRenderTargetSet; Act: CreateFaultWindow;
      Msg: 'Assertion failure'; Line: 1494; Left: 'queue alloc0 alloc1 list fence event swapchain heap rt0 rt1'),
    (Call: 'WaitForPendingOperations: queue Signal'; Fault: fQueueSignal; Act: WaitFaultVD;
      Msg: 'Assertion failure'; Line: 1516; Left: ''),
    (Call: 'WaitForPendingOperations: SetEventOnCompletion'; Fault: fEventOnCompletion; Act: WaitFaultVD;
      Msg: 'Assertion failure'; Line: 1519; Left: ''));
var
  Spies: TBackendSpies;
  i, L: Integer;
begin
  Check(Assigned(RealD3DCompile), 'D3DCompile bound through its stand-in');
  FaultWindow := CreateTestWindow('ImplDX12Tests', @WindowProc, 400, 100, RT_W + 16, RT_H + 39);
  InstallSpies(Spies);
  try
    for i := 0 to High(Cases) do
    begin
      if @Cases[i].Act = @NewFrameCall then
        ImGui_ImplDX12_InvalidateDeviceObjects;
      Fault := Cases[i].Fault;
      try
        CheckBackendAssertion(Cases[i].Act, Cases[i].Msg, Cases[i].Line, Cases[i].Call + ' refused');
      finally
        Fault := fNone;
      end;

      // What the failure leaves, and the way back.
      if @Cases[i].Act = @CreateFaultTexture then
      begin
        CheckEqual(Ord(FaultTex^.Status), Ord(ImTextureStatus_WantCreate),
          Cases[i].Call + ': upload not reported done');
        Check((FaultTex^.BackendUserData <> nil) and (ImTextureData_GetTexID(FaultTex) <> 0),
          Cases[i].Call + ': texture and view made before the upload');
        FreeTexture(FaultTex);
        FaultTex := nil;
        for L := 0 to High(SpyLists) do
          SpyLists[L]._Release;
        SetLength(SpyLists, 0);
        SetLength(SpyListPointers, 0);
      end
      else if @Cases[i].Act = @NewFrameCall then
      begin
        Check(BD^.pPipelineState = nil, Cases[i].Call + ': no pipeline');
        ImGui_ImplDX12_NewFrame;
        Check(BD^.pPipelineState <> nil, Cases[i].Call + ': pipeline once the compiler accepts');
      end
      else if @Cases[i].Act = @CreateFaultWindow then
      begin
        Check(FaultRecord <> nil, Cases[i].Call + ': record stored at once');
        if FaultRecord <> nil then
          Check(RecordMembers(FaultRecord) = Cases[i].Left,
            Format('%s: members made "%s", expected "%s"', [Cases[i].Call, RecordMembers(FaultRecord),
            Cases[i].Left]));
        ImGui_ImplDX12_DestroyWindow(@FaultViewport);
        Check(FaultViewport.RendererUserData = nil, Cases[i].Call + ': DestroyWindow releases the record');
      end
      else
      begin
        CheckEqual(FaultVD.FenceSignaledValue, 1, Cases[i].Call + ': FenceSignaledValue advanced');
        FaultVD.CommandQueue := nil;
        FaultVD.Fence := nil;
        CloseHandle(FaultVD.FenceEvent);
        FaultVD.FenceEvent := 0;
        FenceSpy := nil;
        FenceSpyPointer := nil;
      end;
    end;
  finally
    RemoveSpies(Spies);
  end;
  Spies.Dev := nil;
  Spies.Que := nil;
  DestroyWindow(FaultWindow);
end;

procedure TestShutdown;
var
  FlagsBefore: Integer;
  Frees: Integer;
  Other: ImGuiViewport;
begin
  // Textures of the test's own first; the atlas is the library's and goes with the backend.
  if WhiteTex <> nil then
    FreeTexture(WhiteTex);
  WhiteTex := nil;
  CheckEqual(UsedSlots, 1, 'only the atlas holds a slot');
  FlagsBefore := IO^.BackendFlags;
  Frees := FreeCalls;
  ImGui_ImplDX12_Shutdown;
  CheckHex(IO^.BackendFlags, FlagsBefore and not ($8 or $10 or $1000), 'backend flags after Shutdown');
  Check(IO^.BackendRendererName = nil, 'backend name cleared');
  Check(IO^.BackendRendererUserData = nil, 'backend data cleared');
  Check(igGetMainViewport^.RendererUserData = nil, 'main viewport data freed');
  CheckEqual(FreeCalls, Frees + 1, 'the atlas''s slot is freed');
  CheckEqual(UsedSlots, 0, 'every slot back');
  Check((AtlasTexture <> nil) and (AtlasTexture^.TexID = 0), 'atlas id cleared');
  CheckEqual(RefCountOf(Device), DeviceRefsAtStart, 'every device object of the backend released');
  CheckBackendAssertion(ShutdownCall, 'ImGui_ImplDX12_Shutdown no renderer backend to shutdown, or already shutdown?',
    1332, 'Shutdown twice');

  // Without backend data DestroyWindow leaves a viewport as it is.
  FillChar(Other, SizeOf(Other), 0);
  Other.RendererUserData := Pointer(1234);
  ImGui_ImplDX12_DestroyWindow(@Other);
  Check(Other.RendererUserData = Pointer(1234), 'DestroyWindow without backend data');
end;

const
  Cases: array[0..27] of TTestCase = (
    (Name: 'declarations'; Run: TestDeclarations),
    (Name: 'method slots'; Run: TestMethodSlots),
    (Name: 'before Init'; Run: TestBeforeInit),
    (Name: 'Init and viewport callbacks'; Run: TestInitCallbacks),
    (Name: 'Init assertions'; Run: TestInitAssertions),
    (Name: 'Init state'; Run: TestInitState),
    (Name: 'NewFrame'; Run: TestNewFrame),
    (Name: 'shader errors'; Run: TestShaderErrors),
    (Name: 'rendered pixels'; Run: TestRenderPixels),
    (Name: 'frame slots'; Run: TestFrameSlots),
    (Name: 'buffer growth'; Run: TestBufferGrowth),
    (Name: 'empty frame'; Run: TestEmptyFrame),
    (Name: 'display size 0'; Run: TestDisplaySizeZero),
    (Name: 'draw callbacks'; Run: TestCallbacks),
    (Name: 'written bytes'; Run: TestWrittenBytes),
    (Name: 'texture create'; Run: TestTextureCreate),
    (Name: 'texture update'; Run: TestTextureUpdate),
    (Name: 'resource descriptions'; Run: TestResourceDescriptions),
    (Name: 'pipeline description'; Run: TestPipelineDescription),
    (Name: 'recorded commands'; Run: TestRecordedCommands),
    (Name: 'texture destroy'; Run: TestTextureDestroy),
    (Name: 'texture slots'; Run: TestTextureSlots),
    (Name: 'texture assertions'; Run: TestTextureAssertions),
    (Name: 'failed Direct3D calls'; Run: TestFailedCalls),
    (Name: 'invalidate'; Run: TestInvalidate),
    (Name: 'viewport data checks'; Run: TestViewportDataDestroy),
    (Name: 'viewport window'; Run: TestViewportWindow),
    (Name: 'Shutdown'; Run: TestShutdown));

var
  i, Passed, Failed: Integer;
begin
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
  DeleteFile('imgui.ini');
  Wnd := CreateTestWindow('ImplDX12Tests', @WindowProc, 100, 100, 320, 240);
  CreateFixture;
  DeviceRefsAtStart := RefCountOf(Device);
  // Before the first compile, which looks D3DCompile up.
  RealGetProcAddress := HookImport('kernel32.dll', 'GetProcAddress', @SpyGetProcAddress);
  if not Assigned(RealGetProcAddress) then
    Fail('GetProcAddress hook');
  RealCreateEvent := HookImport('kernel32.dll', 'CreateEventW', @SpyCreateEvent);
  if not Assigned(RealCreateEvent) then
    Fail('CreateEventW hook');
  Context := igCreateContext(nil);
  IO^.IniFilename := nil;
  IO^.DisplaySize := Vec2(RT_W, RT_H);
  IO^.DeltaTime := 1 / 60;

  Passed := 0;
  Failed := 0;
  for i := 0 to High(Cases) do
  begin
    Writeln('case: ', Cases[i].Name);
    CaseFailures := 0;
    try
      Cases[i].Run;
    except
      on E: Exception do
        Check(False, Format('unexpected %s: %s', [E.ClassName, E.Message]));
    end;
    if CaseFailures = 0 then
      Inc(Passed)
    else
      Inc(Failed);
  end;

  igDestroyContext(Context);
  ReleaseFixture;
  DestroyWindow(Wnd);
  Writeln(Format('ImplDX12Tests: %d passed, %d failed', [Passed, Failed]));
  FinishChecks('');
end.
