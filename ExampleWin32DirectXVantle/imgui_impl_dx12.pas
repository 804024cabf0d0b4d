unit imgui_impl_dx12;

{ Host-side Direct3D 12 renderer backend: renders the GUI library's draw data on a
  command list of the caller, keeps the library's textures on the GPU (synchronous
  uploads through a command list of its own) and can render secondary viewports into
  swap chains of their own. The library is reached through FlatBridge only.

  The caller owns the device, the command queue and the shader-visible descriptor
  heap; descriptors for textures come from and go back to the caller's
  SrvDescriptorAllocFn / SrvDescriptorFreeFn. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uImGuiTypes, uDXGI, uD3D12;

type
  ImGui_ImplDX12_InitInfoPtr = ^ImGui_ImplDX12_InitInfo;

  SrvDescriptorAllocFnProc = procedure(info: ImGui_ImplDX12_InitInfoPtr;
    out_cpu_desc_handle: PD3D12_CPU_DESCRIPTOR_HANDLE; out_gpu_desc_handle: PD3D12_GPU_DESCRIPTOR_HANDLE); cdecl;
  SrvDescriptorFreeFnProc = procedure(info: ImGui_ImplDX12_InitInfoPtr;
    cpu_desc_handle: D3D12_CPU_DESCRIPTOR_HANDLE; out_gpu_desc_handle: D3D12_GPU_DESCRIPTOR_HANDLE); cdecl;

  { What the caller hands to ImGui_ImplDX12_Init; the backend keeps a copy. }
  ImGui_ImplDX12_InitInfo = record
    Device: ID3D12Device;
    CommandQueue: ID3D12CommandQueue;       // used for texture uploads
    NumFramesInFlight: Integer;             // 1 to 16
    RTVFormat: DXGI_FORMAT;
    DSVFormat: DXGI_FORMAT;
    UserData: Pointer;
    SrvDescriptorHeap: ID3D12DescriptorHeap;
    SrvDescriptorAllocFn: SrvDescriptorAllocFnProc;
    SrvDescriptorFreeFn: SrvDescriptorFreeFnProc;
    { Zero-fills the record. }
    procedure Init;
  end;

  { Backend data, one per GUI context, kept in ImGuiIO.BackendRendererUserData. The
    device, queue and heap are the caller's: the block holds no reference on them. }
  ImGui_ImplDX12_Data = record
    InitInfo: ImGui_ImplDX12_InitInfo;
    pd3dDevice: ID3D12Device;
    pRootSignature: ID3D12RootSignature;
    pPipelineState: ID3D12PipelineState;
    pCommandQueue: ID3D12CommandQueue;
    RTVFormat: DXGI_FORMAT;
    DSVFormat: DXGI_FORMAT;
    pd3dSrvDescHeap: ID3D12DescriptorHeap;
    numFramesInFlight: UInt32;
  end;
  ImGui_ImplDX12_DataPtr = ^ImGui_ImplDX12_Data;

  { Vertex and index buffer of one frame slot; sizes are capacities in elements. }
  ImGui_ImplDX12_RenderBuffers = record
    IndexBuffer: ID3D12Resource;
    VertexBuffer: ID3D12Resource;
    IndexBufferSize: Integer;
    VertexBufferSize: Integer;
  end;
  ImGui_ImplDX12_RenderBuffersPtr = ^ImGui_ImplDX12_RenderBuffers;

  ImGui_ImplDX12_FrameContext = record
    CommandAllocator: ID3D12CommandAllocator;
    RenderTarget: ID3D12Resource;
    RenderTargetCpuDescriptors: D3D12_CPU_DESCRIPTOR_HANDLE;
  end;
  ImGui_ImplDX12_FrameContextPtr = ^ImGui_ImplDX12_FrameContext;

  { Per-viewport data, kept in ImGuiViewport.RendererUserData. The main viewport uses
    FrameIndex and FrameRenderBuffers only. }
  ImGui_ImplDX12_ViewportData = record
    CommandQueue: ID3D12CommandQueue;
    CommandList: ID3D12GraphicsCommandList;
    RtvDescHeap: ID3D12DescriptorHeap;
    SwapChain: IDXGISwapChain3;
    Fence: ID3D12Fence;
    FenceSignaledValue: UInt64;
    FenceEvent: THandle;
    NumFramesInFlight: UInt32;
    FrameCtx: array[0..15] of ImGui_ImplDX12_FrameContext;
    FrameIndex: UInt32;
    FrameRenderBuffers: array[0..15] of ImGui_ImplDX12_RenderBuffers;
    procedure Init(num_frames_in_flight: UInt32);
    { Checks that everything was released. }
    procedure Destroy;
  end;
  ImGui_ImplDX12_ViewportDataPtr = ^ImGui_ImplDX12_ViewportData;

  { Backend part of one texture, kept in ImTextureData.BackendUserData. }
  ImGui_ImplDX12_Texture = record
    pTextureResource: ID3D12Resource;
    SrvCpuDescHandle: D3D12_CPU_DESCRIPTOR_HANDLE;
    SrvGpuDescHandle: D3D12_GPU_DESCRIPTOR_HANDLE;
  end;
  ImGui_ImplDX12_TexturePtr = ^ImGui_ImplDX12_Texture;

  { Published in ImGuiPlatformIO.Renderer_RenderState while draw commands are issued;
    plain copies, no references held. }
  ImGui_ImplDX12_RenderState = record
    Device: ID3D12Device;
    CommandList: ID3D12GraphicsCommandList;
  end;
  ImGui_ImplDX12_RenderStatePtr = ^ImGui_ImplDX12_RenderState;

var
  { HLSL sources of the two shaders, compiled when the device objects are made. }
  ImGui_ImplDX12_VertexShaderSource: AnsiString;
  ImGui_ImplDX12_PixelShaderSource: AnsiString;

function ImGui_ImplDX12_Init(init_info: ImGui_ImplDX12_InitInfoPtr): Boolean;
procedure ImGui_ImplDX12_Shutdown;
procedure ImGui_ImplDX12_NewFrame;
procedure ImGui_ImplDX12_RenderDrawData(draw_data: ImDrawDataPtr; graphics_command_list: ID3D12GraphicsCommandList);

function ImGui_ImplDX12_GetBackendData: ImGui_ImplDX12_DataPtr;
function ImGui_ImplDX12_CreateDeviceObjects: Boolean;
procedure ImGui_ImplDX12_InvalidateDeviceObjects;
procedure ImGui_ImplDX12_DestroyRenderBuffers(var render_buffers: ImGui_ImplDX12_RenderBuffers);
procedure ImGui_ImplDX12_SetupRenderState(draw_data: ImDrawDataPtr; command_list: ID3D12GraphicsCommandList;
  fr: ImGui_ImplDX12_RenderBuffersPtr);
procedure ImGui_ImplDX12_UpdateTexture(tex: ImTextureDataPtr);
procedure ImGui_ImplDX12_DestroyTexture(tex: ImTextureDataPtr);

procedure ImGui_ImplDX12_InitMultiViewportSupport;
procedure ImGui_ImplDX12_ShutdownMultiViewportSupport;
procedure ImGui_ImplDX12_CreateWindow(viewport: ImGuiViewportPtr); cdecl;
procedure ImGui_ImplDX12_DestroyWindow(viewport: ImGuiViewportPtr); cdecl;
procedure ImGui_ImplDX12_SetWindowSize(viewport: ImGuiViewportPtr; size: ImVec2); cdecl;
procedure ImGui_ImplDX12_RenderWindow(viewport: ImGuiViewportPtr; render_arg: Pointer); cdecl;
procedure ImGui_ImplDX12_SwapBuffers(viewport: ImGuiViewportPtr; render_arg: Pointer); cdecl;
procedure ImGui_ImplDX12_WaitForPendingOperations(vd: ImGui_ImplDX12_ViewportDataPtr);

{ Releases an interface variable of any interface type if it is set, and nulls it. }
procedure SafeRelease(var obj);

implementation

uses SysUtils, uImGuiLibrary, uD3DCompiler, uHostAssertions;

const
  UNIT_FILE = 'imgui_impl_dx12.pas';
  RendererName: PAnsiChar = 'imgui_impl_dx12';
  AssertionFailure = 'Assertion failure';

  ConfigViewportsEnable = $400;
  BackendRendererHasVtxOffset = $8;
  BackendRendererHasTextures = $10;
  BackendRendererHasViewports = $1000;
  ViewportNoRendererClear = $100;
  ResetRenderStateMarker = -8;
  FrameIndexUnset = $7FFFFFFF;
  SizeOfDrawVert = 20;
  SizeOfDrawIdx = 2;
  VertexHeadroom = 5000;
  IndexHeadroom = 10000;

function SwitchToThread: BOOL; stdcall; external 'kernel32.dll';

{ A failed check names this unit and a fixed line. }
procedure Check(Condition: Boolean; const Msg: string; Line: Integer);
begin
  if not Condition then
    RaiseHostAssertion(Msg, UNIT_FILE, Line);
end;

procedure SafeRelease(var obj);
begin
  if IUnknown(obj) <> nil then
    IUnknown(obj) := nil;
end;

{ ImGui_ImplDX12_InitInfo }

procedure ImGui_ImplDX12_InitInfo.Init;
begin
  Device := nil;
  CommandQueue := nil;
  SrvDescriptorHeap := nil;
  FillChar(Self, SizeOf(Self), 0);
end;

{ ImGui_ImplDX12_ViewportData }

procedure ImGui_ImplDX12_ViewportData.Init(num_frames_in_flight: UInt32);
var
  i: Integer;
begin
  CommandQueue := nil;
  CommandList := nil;
  RtvDescHeap := nil;
  SwapChain := nil;
  Fence := nil;
  FenceSignaledValue := 0;
  FenceEvent := 0;
  NumFramesInFlight := num_frames_in_flight;
  FrameIndex := FrameIndexUnset;
  for i := 0 to High(FrameCtx) do
  begin
    FrameCtx[i].CommandAllocator := nil;
    FrameCtx[i].RenderTarget := nil;
    FrameCtx[i].RenderTargetCpuDescriptors.ptr := 0;
    FrameRenderBuffers[i].IndexBuffer := nil;
    FrameRenderBuffers[i].VertexBuffer := nil;
    FrameRenderBuffers[i].VertexBufferSize := VertexHeadroom;
    FrameRenderBuffers[i].IndexBufferSize := IndexHeadroom;
  end;
end;

procedure ImGui_ImplDX12_ViewportData.Destroy;
var
  i: UInt32;
begin
  Check((CommandQueue = nil) and (CommandList = nil), AssertionFailure, 307);
  Check(RtvDescHeap = nil, AssertionFailure, 308);
  Check(SwapChain = nil, AssertionFailure, 309);
  Check(Fence = nil, AssertionFailure, 310);
  Check(FenceEvent = 0, AssertionFailure, 311);
  i := 0;
  while i < NumFramesInFlight do
  begin
    Check((FrameCtx[i].CommandAllocator = nil) and (FrameCtx[i].RenderTarget = nil), AssertionFailure, 315);
    Check((FrameRenderBuffers[i].IndexBuffer = nil) and (FrameRenderBuffers[i].VertexBuffer = nil),
      AssertionFailure, 316);
    Inc(i);
  end;
end;

function ImGui_ImplDX12_GetBackendData: ImGui_ImplDX12_DataPtr;
begin
  if igGetCurrentContext = nil then
    Result := nil
  else
    Result := igGetIO_Nil^.BackendRendererUserData;
end;

procedure ImGui_ImplDX12_DestroyRenderBuffers(var render_buffers: ImGui_ImplDX12_RenderBuffers);
begin
  SafeRelease(render_buffers.IndexBuffer);
  SafeRelease(render_buffers.VertexBuffer);
  render_buffers.IndexBufferSize := 0;
  render_buffers.VertexBufferSize := 0;
end;

{ Rendering }

{ The raw value of a command's callback pointer (the reset marker is not a function). }
function CallbackValue(pcmd: ImDrawCmdPtr): NativeInt;
begin
  Move(pcmd^.UserCallback, Result, SizeOf(Result));
end;

procedure ImGui_ImplDX12_SetupRenderState(draw_data: ImDrawDataPtr; command_list: ID3D12GraphicsCommandList;
  fr: ImGui_ImplDX12_RenderBuffersPtr);
var
  bd: ImGui_ImplDX12_DataPtr;
  L, R, T, B: Single;
  mvp: array[0..3, 0..3] of Single;
  vp: D3D12_VIEWPORT;
  vbv: D3D12_VERTEX_BUFFER_VIEW;
  ibv: D3D12_INDEX_BUFFER_VIEW;
  blend_factor: array[0..3] of Single;
begin
  bd := ImGui_ImplDX12_GetBackendData;

  // Orthographic projection: DisplayPos at the top left, DisplayPos + DisplaySize at the bottom right.
  L := draw_data^.DisplayPos.x;
  R := draw_data^.DisplayPos.x + draw_data^.DisplaySize.x;
  T := draw_data^.DisplayPos.y;
  B := draw_data^.DisplayPos.y + draw_data^.DisplaySize.y;
  FillChar(mvp, SizeOf(mvp), 0);
  mvp[0, 0] := 2.0 / (R - L);
  mvp[1, 1] := 2.0 / (T - B);
  mvp[2, 2] := 0.5;
  mvp[3, 0] := (R + L) / (L - R);
  mvp[3, 1] := (T + B) / (B - T);
  mvp[3, 2] := 0.5;
  mvp[3, 3] := 1.0;

  FillChar(vp, SizeOf(vp), 0);
  vp.Width := draw_data^.DisplaySize.x * draw_data^.FramebufferScale.x;
  vp.Height := draw_data^.DisplaySize.y * draw_data^.FramebufferScale.y;
  vp.MinDepth := 0.0;
  vp.MaxDepth := 1.0;
  vp.TopLeftX := 0;
  vp.TopLeftY := 0;
  command_list.RSSetViewports(1, @vp);

  // The views cover the buffers' whole capacity.
  FillChar(vbv, SizeOf(vbv), 0);
  vbv.BufferLocation := fr^.VertexBuffer.GetGPUVirtualAddress;
  vbv.SizeInBytes := UInt32(fr^.VertexBufferSize) * SizeOfDrawVert;
  vbv.StrideInBytes := SizeOfDrawVert;
  command_list.IASetVertexBuffers(0, 1, @vbv);
  FillChar(ibv, SizeOf(ibv), 0);
  ibv.BufferLocation := fr^.IndexBuffer.GetGPUVirtualAddress;
  ibv.SizeInBytes := UInt32(fr^.IndexBufferSize) * SizeOfDrawIdx;
  ibv.Format := DXGI_FORMAT_R16_UINT;
  command_list.IASetIndexBuffer(@ibv);
  command_list.IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  command_list.SetPipelineState(bd^.pPipelineState);
  command_list.SetGraphicsRootSignature(bd^.pRootSignature);
  command_list.SetGraphicsRoot32BitConstants(0, 16, @mvp, 0);

  FillChar(blend_factor, SizeOf(blend_factor), 0);
  command_list.OMSetBlendFactor(@blend_factor[0]);
end;

{ An upload-heap buffer of the given size in bytes. }
function CreateUploadBuffer(device: ID3D12Device; size: UInt64; out resource: ID3D12Resource): HRESULT;
var
  props: D3D12_HEAP_PROPERTIES;
  desc: D3D12_RESOURCE_DESC;
begin
  FillChar(props, SizeOf(props), 0);
  props.&Type := D3D12_HEAP_TYPE_UPLOAD;
  props.CPUPageProperty := D3D12_CPU_PAGE_PROPERTY_UNKNOWN;
  props.MemoryPoolPreference := D3D12_MEMORY_POOL_UNKNOWN;
  FillChar(desc, SizeOf(desc), 0);
  desc.Dimension := D3D12_RESOURCE_DIMENSION_BUFFER;
  desc.Alignment := 0;
  desc.Width := size;
  desc.Height := 1;
  desc.DepthOrArraySize := 1;
  desc.MipLevels := 1;
  desc.Format := DXGI_FORMAT_UNKNOWN;
  desc.SampleDesc.Count := 1;
  desc.SampleDesc.Quality := 0;
  desc.Layout := D3D12_TEXTURE_LAYOUT_ROW_MAJOR;
  desc.Flags := D3D12_RESOURCE_FLAG_NONE;
  Result := device.CreateCommittedResource(@props, D3D12_HEAP_FLAG_NONE, @desc,
    D3D12_RESOURCE_STATE_GENERIC_READ, nil, IID_ID3D12Resource, resource);
end;

procedure ImGui_ImplDX12_RenderDrawData(draw_data: ImDrawDataPtr; graphics_command_list: ID3D12GraphicsCommandList);
var
  bd: ImGui_ImplDX12_DataPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  fr: ImGui_ImplDX12_RenderBuffersPtr;
  platform_io: ImGuiPlatformIOPtr;
  tex: ImTextureDataPtr;
  draw_list: ImDrawListPtr;
  pcmd: ImDrawCmdPtr;
  range: D3D12_RANGE;
  vtx_resource, idx_resource: Pointer;
  vtx_dst, idx_dst: PByte;
  render_state: ImGui_ImplDX12_RenderState;
  global_vtx_offset, global_idx_offset: Integer;
  clip_off, clip_scale, clip_min, clip_max: ImVec2;
  scissor: D3D12_RECT;
  texture_handle: D3D12_GPU_DESCRIPTOR_HANDLE;
  i, n, cmd_i: Integer;
begin
  // Nothing to draw for a minimised window.
  if (draw_data^.DisplaySize.x <= 0.0) or (draw_data^.DisplaySize.y <= 0.0) then
    Exit;

  // Bring the textures up to date before anything is recorded.
  if draw_data^.Textures <> nil then
    for i := 0 to draw_data^.Textures^.Size - 1 do
    begin
      tex := draw_data^.Textures^.GetData(i);
      if tex^.Status <> ImTextureStatus_OK then
        ImGui_ImplDX12_UpdateTexture(tex);
    end;

  bd := ImGui_ImplDX12_GetBackendData;
  vd := draw_data^.OwnerViewport^.RendererUserData;
  if vd^.FrameIndex = FrameIndexUnset then
    vd^.FrameIndex := 0
  else
    Inc(vd^.FrameIndex);
  fr := @vd^.FrameRenderBuffers[vd^.FrameIndex mod bd^.numFramesInFlight];

  // Buffers only grow, with headroom.
  if (fr^.VertexBuffer = nil) or (fr^.VertexBufferSize < draw_data^.TotalVtxCount) then
  begin
    SafeRelease(fr^.VertexBuffer);
    fr^.VertexBufferSize := draw_data^.TotalVtxCount + VertexHeadroom;
    if CreateUploadBuffer(bd^.pd3dDevice, UInt64(fr^.VertexBufferSize) * SizeOfDrawVert, fr^.VertexBuffer) < 0 then
      Exit;
  end;
  if (fr^.IndexBuffer = nil) or (fr^.IndexBufferSize < draw_data^.TotalIdxCount) then
  begin
    SafeRelease(fr^.IndexBuffer);
    fr^.IndexBufferSize := draw_data^.TotalIdxCount + IndexHeadroom;
    if CreateUploadBuffer(bd^.pd3dDevice, UInt64(fr^.IndexBufferSize) * SizeOfDrawIdx, fr^.IndexBuffer) < 0 then
      Exit;
  end;

  // Copy all vertices and indices into the slot's buffers, lists back to back.
  range.&Begin := 0;
  range.&End := 0;
  if fr^.VertexBuffer.Map(0, @range, vtx_resource) <> S_OK then
    Exit;
  if fr^.IndexBuffer.Map(0, @range, idx_resource) <> S_OK then
    Exit;
  vtx_dst := vtx_resource;
  idx_dst := idx_resource;
  for n := 0 to draw_data^.CmdLists.Size - 1 do
  begin
    draw_list := draw_data^.CmdLists.GetData(n);
    Move(draw_list^.VtxBuffer.Data^, vtx_dst^, draw_list^.VtxBuffer.Size * SizeOfDrawVert);
    Move(draw_list^.IdxBuffer.Data^, idx_dst^, draw_list^.IdxBuffer.Size * SizeOfDrawIdx);
    Inc(vtx_dst, draw_list^.VtxBuffer.Size * SizeOfDrawVert);
    Inc(idx_dst, draw_list^.IdxBuffer.Size * SizeOfDrawIdx);
  end;

  // Unmapping with the written range keeps the driver from flushing the whole buffer.
  range.&Begin := 0;
  range.&End := SIZE_T(vtx_dst - PByte(vtx_resource));
  Check(range.&End = SIZE_T(draw_data^.TotalVtxCount) * SizeOfDrawVert, AssertionFailure, 542);
  fr^.VertexBuffer.Unmap(0, @range);
  range.&Begin := 0;
  range.&End := SIZE_T(idx_dst - PByte(idx_resource));
  Check(range.&End = SIZE_T(draw_data^.TotalIdxCount) * SizeOfDrawIdx, AssertionFailure, 545);
  fr^.IndexBuffer.Unmap(0, @range);

  ImGui_ImplDX12_SetupRenderState(draw_data, graphics_command_list, fr);

  // Draw callbacks reach the device and the list through Renderer_RenderState. The
  // record holds plain copies: no reference is taken or dropped.
  platform_io := igGetPlatformIO_Nil;
  Pointer(render_state.Device) := Pointer(bd^.pd3dDevice);
  Pointer(render_state.CommandList) := Pointer(graphics_command_list);
  platform_io^.Renderer_RenderState := @render_state;
  try
    global_vtx_offset := 0;
    global_idx_offset := 0;
    clip_off := draw_data^.DisplayPos;
    clip_scale := draw_data^.FramebufferScale;
    for n := 0 to draw_data^.CmdLists.Size - 1 do
    begin
      draw_list := draw_data^.CmdLists.GetData(n);
      for cmd_i := 0 to draw_list^.CmdBuffer.Size - 1 do
      begin
        pcmd := draw_list^.CmdBuffer.GetDataPtr(cmd_i);
        if Assigned(pcmd^.UserCallback) then
        begin
          if CallbackValue(pcmd) = ResetRenderStateMarker then
            ImGui_ImplDX12_SetupRenderState(draw_data, graphics_command_list, fr)
          else
            pcmd^.UserCallback(draw_list, pcmd);
        end
        else
        begin
          // Clip rectangle in framebuffer space.
          clip_min.x := (pcmd^.ClipRect.x - clip_off.x) * clip_scale.x;
          clip_min.y := (pcmd^.ClipRect.y - clip_off.y) * clip_scale.y;
          clip_max.x := (pcmd^.ClipRect.z - clip_off.x) * clip_scale.x;
          clip_max.y := (pcmd^.ClipRect.w - clip_off.y) * clip_scale.y;
          if (clip_max.x <= clip_min.x) or (clip_max.y <= clip_min.y) then
            Continue;
          scissor.Left := Trunc(clip_min.x);
          scissor.Top := Trunc(clip_min.y);
          scissor.Right := Trunc(clip_max.x);
          scissor.Bottom := Trunc(clip_max.y);
          graphics_command_list.RSSetScissorRects(1, @scissor);
          // The texture id is the GPU handle of the texture's shader-resource view.
          texture_handle.ptr := ImDrawCmd_GetTexID(pcmd);
          graphics_command_list.SetGraphicsRootDescriptorTable(1, texture_handle);
          graphics_command_list.DrawIndexedInstanced(pcmd^.ElemCount, 1,
            pcmd^.IdxOffset + UInt32(global_idx_offset), Integer(pcmd^.VtxOffset) + global_vtx_offset, 0);
        end;
      end;
      Inc(global_idx_offset, draw_list^.IdxBuffer.Size);
      Inc(global_vtx_offset, draw_list^.VtxBuffer.Size);
    end;
  finally
    platform_io^.Renderer_RenderState := nil;
    Pointer(render_state.Device) := nil;
    Pointer(render_state.CommandList) := nil;
  end;
end;

{ Textures }

procedure ImGui_ImplDX12_DestroyTexture(tex: ImTextureDataPtr);
var
  bd: ImGui_ImplDX12_DataPtr;
  backend_tex: ImGui_ImplDX12_TexturePtr;
begin
  backend_tex := tex^.BackendUserData;
  if backend_tex = nil then
    Exit;
  Check(backend_tex^.SrvGpuDescHandle.ptr = tex^.TexID, AssertionFailure, 618);
  bd := ImGui_ImplDX12_GetBackendData;
  bd^.InitInfo.SrvDescriptorFreeFn(@bd^.InitInfo, backend_tex^.SrvCpuDescHandle, backend_tex^.SrvGpuDescHandle);
  SafeRelease(backend_tex^.pTextureResource);
  backend_tex^.SrvCpuDescHandle.ptr := 0;
  backend_tex^.SrvGpuDescHandle.ptr := 0;
  Dispose(backend_tex);

  ImTextureData_SetTexID(tex, 0);
  ImTextureData_SetStatus(tex, ImTextureStatus_Destroyed);
  tex^.BackendUserData := nil;
end;

procedure TransitionBarrier(command_list: ID3D12GraphicsCommandList; resource: ID3D12Resource;
  state_before, state_after: D3D12_RESOURCE_STATES);
var
  barrier: D3D12_RESOURCE_BARRIER;
begin
  FillChar(barrier, SizeOf(barrier), 0);
  barrier.&Type := D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
  barrier.Flags := D3D12_RESOURCE_BARRIER_FLAG_NONE;
  barrier.Transition.pResource := Pointer(resource);
  barrier.Transition.Subresource := D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES;
  barrier.Transition.StateBefore := state_before;
  barrier.Transition.StateAfter := state_after;
  command_list.ResourceBarrier(1, @barrier);
end;

procedure ImGui_ImplDX12_UpdateTexture(tex: ImTextureDataPtr);
var
  bd: ImGui_ImplDX12_DataPtr;
  backend_tex: ImGui_ImplDX12_TexturePtr;
  need_barrier_before_copy: Boolean;
  props: D3D12_HEAP_PROPERTIES;
  desc: D3D12_RESOURCE_DESC;
  srv_desc: D3D12_SHADER_RESOURCE_VIEW_DESC;
  texture, upload_buffer: ID3D12Resource;
  fence: ID3D12Fence;
  cmd_alloc: ID3D12CommandAllocator;
  cmd_list: ID3D12GraphicsCommandList;
  event: THandle;
  upload_x, upload_y, upload_w, upload_h: Integer;
  upload_pitch_src, upload_pitch_dst, upload_size: UInt32;
  range: D3D12_RANGE;
  mapped: Pointer;
  src_location, dst_location: D3D12_TEXTURE_COPY_LOCATION;
  hr: HRESULT;
  y: Integer;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  need_barrier_before_copy := True;

  if tex^.Status = ImTextureStatus_WantCreate then
  begin
    Check((ImTextureData_GetTexID(tex) = 0) and (tex^.BackendUserData = nil), AssertionFailure, 674);
    Check(tex^.Format = ImTextureFormat_RGBA32, AssertionFailure, 675);
    New(backend_tex);
    backend_tex^.SrvCpuDescHandle.ptr := 0;
    backend_tex^.SrvGpuDescHandle.ptr := 0;
    bd^.InitInfo.SrvDescriptorAllocFn(@bd^.InitInfo, @backend_tex^.SrvCpuDescHandle, @backend_tex^.SrvGpuDescHandle);

    FillChar(props, SizeOf(props), 0);
    props.&Type := D3D12_HEAP_TYPE_DEFAULT;
    props.CPUPageProperty := D3D12_CPU_PAGE_PROPERTY_UNKNOWN;
    props.MemoryPoolPreference := D3D12_MEMORY_POOL_UNKNOWN;
    FillChar(desc, SizeOf(desc), 0);
    desc.Dimension := D3D12_RESOURCE_DIMENSION_TEXTURE2D;
    desc.Alignment := 0;
    desc.Width := UInt64(tex^.Width);
    desc.Height := UInt32(tex^.Height);
    desc.DepthOrArraySize := 1;
    desc.MipLevels := 1;
    desc.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count := 1;
    desc.SampleDesc.Quality := 0;
    desc.Layout := D3D12_TEXTURE_LAYOUT_UNKNOWN;
    desc.Flags := D3D12_RESOURCE_FLAG_NONE;
    bd^.pd3dDevice.CreateCommittedResource(@props, D3D12_HEAP_FLAG_NONE, @desc,
      D3D12_RESOURCE_STATE_COPY_DEST, nil, IID_ID3D12Resource, texture);

    FillChar(srv_desc, SizeOf(srv_desc), 0);
    srv_desc.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
    srv_desc.ViewDimension := D3D12_SRV_DIMENSION_TEXTURE2D;
    srv_desc.Shader4ComponentMapping := D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING;
    srv_desc.Texture2D.MostDetailedMip := 0;
    srv_desc.Texture2D.MipLevels := 1;
    srv_desc.Texture2D.ResourceMinLODClamp := 0.0;
    bd^.pd3dDevice.CreateShaderResourceView(texture, @srv_desc, backend_tex^.SrvCpuDescHandle);

    backend_tex^.pTextureResource := texture;
    texture := nil;
    ImTextureData_SetTexID(tex, backend_tex^.SrvGpuDescHandle.ptr);
    tex^.BackendUserData := backend_tex;
    // A new texture is already in the copy-destination state.
    need_barrier_before_copy := False;
  end;

  if (tex^.Status = ImTextureStatus_WantCreate) or (tex^.Status = ImTextureStatus_WantUpdates) then
  begin
    backend_tex := tex^.BackendUserData;
    Check(tex^.Format = ImTextureFormat_RGBA32, AssertionFailure, 725);

    // The whole texture at creation, else the bounding rectangle of the changes.
    if tex^.Status = ImTextureStatus_WantCreate then
    begin
      upload_x := 0;
      upload_y := 0;
      upload_w := tex^.Width;
      upload_h := tex^.Height;
    end
    else
    begin
      upload_x := tex^.UpdateRect.x;
      upload_y := tex^.UpdateRect.y;
      upload_w := tex^.UpdateRect.w;
      upload_h := tex^.UpdateRect.h;
    end;

    // Rows of a placed footprint start at multiples of 256 bytes.
    upload_pitch_src := UInt32(upload_w * tex^.BytesPerPixel);
    upload_pitch_dst := (upload_pitch_src + D3D12_TEXTURE_DATA_PITCH_ALIGNMENT - 1) and
      not UInt32(D3D12_TEXTURE_DATA_PITCH_ALIGNMENT - 1);
    upload_size := upload_pitch_dst * UInt32(upload_h);

    hr := CreateUploadBuffer(bd^.pd3dDevice, upload_size, upload_buffer);
    Check(hr >= 0, AssertionFailure, 776);

    hr := bd^.pd3dDevice.CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_ID3D12Fence, fence);
    Check(hr >= 0, AssertionFailure, 781);
    event := CreateEventW(nil, False, False, nil);
    Check(event <> 0, AssertionFailure, 784);
    hr := bd^.pd3dDevice.CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_ID3D12CommandAllocator, cmd_alloc);
    Check(hr >= 0, AssertionFailure, 789);
    hr := bd^.pd3dDevice.CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, cmd_alloc, nil,
      IID_ID3D12GraphicsCommandList, cmd_list);
    Check(hr >= 0, AssertionFailure, 794);

    range.&Begin := 0;
    range.&End := upload_size;
    hr := upload_buffer.Map(0, @range, mapped);
    Check(hr >= 0, AssertionFailure, 801);
    for y := 0 to upload_h - 1 do
      Move(ImTextureData_GetPixelsAt(tex, upload_x, upload_y + y)^,
        (PByte(mapped) + NativeUInt(UInt32(y)) * upload_pitch_dst)^, upload_pitch_src);
    upload_buffer.Unmap(0, @range);

    if need_barrier_before_copy then
      TransitionBarrier(cmd_list, backend_tex^.pTextureResource,
        D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE, D3D12_RESOURCE_STATE_COPY_DEST);

    FillChar(src_location, SizeOf(src_location), 0);
    src_location.pResource := Pointer(upload_buffer);
    src_location.&Type := D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT;
    src_location.PlacedFootprint.Offset := 0;
    src_location.PlacedFootprint.Footprint.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
    src_location.PlacedFootprint.Footprint.Width := UInt32(upload_w);
    src_location.PlacedFootprint.Footprint.Height := UInt32(upload_h);
    src_location.PlacedFootprint.Footprint.Depth := 1;
    src_location.PlacedFootprint.Footprint.RowPitch := upload_pitch_dst;
    FillChar(dst_location, SizeOf(dst_location), 0);
    dst_location.pResource := Pointer(backend_tex^.pTextureResource);
    dst_location.&Type := D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX;
    dst_location.SubresourceIndex := 0;
    cmd_list.CopyTextureRegion(@dst_location, UInt32(upload_x), UInt32(upload_y), 0, @src_location, nil);

    TransitionBarrier(cmd_list, backend_tex^.pTextureResource,
      D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE);

    // Submit and wait: the upload is done when this function goes on.
    hr := cmd_list.Close;
    Check(hr >= 0, AssertionFailure, 856);
    bd^.pCommandQueue.ExecuteCommandLists(1, @cmd_list);
    hr := bd^.pCommandQueue.Signal(fence, 1);
    Check(hr >= 0, AssertionFailure, 861);
    fence.SetEventOnCompletion(1, event);
    WaitForSingleObject(event, INFINITE);

    cmd_list := nil;
    cmd_alloc := nil;
    CloseHandle(event);
    fence := nil;
    upload_buffer := nil;
    ImTextureData_SetStatus(tex, ImTextureStatus_OK);
  end;

  // Destroy only when no frame in flight can still use the texture.
  if (tex^.Status = ImTextureStatus_WantDestroy) and (UInt32(tex^.UnusedFrames) >= bd^.numFramesInFlight) then
    ImGui_ImplDX12_DestroyTexture(tex);
end;

{ Device objects }

{ Compiles one of the two shaders (Name: vertexShader or pixelShader) for Target; a
  compile error fails the check at ErrorLine with the compiler's text, or at NoTextLine
  when the compiler gives none. }
function CompileShader(const Source: AnsiString; Target: PAnsiChar; const Name: string;
  ErrorLine, NoTextLine: Integer; out shader_blob: ID3DBlob): Boolean;
var
  error_blob: ID3DBlob;
begin
  Result := D3DCompile(PAnsiChar(Source), Length(Source), nil, nil, nil, 'main', Target, 0, 0,
    shader_blob, error_blob) >= 0;
  if Result then
    Exit;
  if error_blob <> nil then
    Check(False, 'ImGui_ImplDX12_CreateDeviceObjects D3DCompile ' + Name + ' failure - ' +
      string(AnsiString(PAnsiChar(error_blob.GetBufferPointer))), ErrorLine)
  else
    Check(False, 'ImGui_ImplDX12_CreateDeviceObjects D3DCompile ' + Name + ' failure', NoTextLine);
end;

function ImGui_ImplDX12_CreateDeviceObjects: Boolean;
const
  LocalD3D12Paths: array[0..2] of PAnsiChar = ('.\d3d12.dll', '.\d3d12on7\d3d12.dll', '.\12on7\d3d12.dll');
var
  bd: ImGui_ImplDX12_DataPtr;
  desc_range: D3D12_DESCRIPTOR_RANGE;
  param: array[0..1] of D3D12_ROOT_PARAMETER;
  static_sampler: D3D12_STATIC_SAMPLER_DESC;
  desc: D3D12_ROOT_SIGNATURE_DESC;
  d3d12_dll: HMODULE;
  serialize_root_signature: TD3D12SerializeRootSignature;
  blob, vertex_shader_blob, pixel_shader_blob: ID3DBlob;
  pso_desc: D3D12_GRAPHICS_PIPELINE_STATE_DESC;
  local_layout: array[0..2] of D3D12_INPUT_ELEMENT_DESC;
  max_lod_bits: UInt32;
  i: Integer;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  if (bd = nil) or (bd^.pd3dDevice = nil) then
  begin
    Check(False, 'ImGui_ImplDX12_CreateDeviceObjects bd.pd3dDevice not assigned', 928);
    Exit(False);
  end;
  if bd^.pPipelineState <> nil then
    ImGui_ImplDX12_InvalidateDeviceObjects;

  // Root signature: 16 constants (projection) for the vertex shader, one SRV table and
  // one static sampler for the pixel shader.
  FillChar(desc_range, SizeOf(desc_range), 0);
  desc_range.RangeType := D3D12_DESCRIPTOR_RANGE_TYPE_SRV;
  desc_range.NumDescriptors := 1;
  desc_range.BaseShaderRegister := 0;
  desc_range.RegisterSpace := 0;
  desc_range.OffsetInDescriptorsFromTableStart := 0;

  FillChar(param, SizeOf(param), 0);
  param[0].ParameterType := D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS;
  param[0].Union.Constants.ShaderRegister := 0;
  param[0].Union.Constants.RegisterSpace := 0;
  param[0].Union.Constants.Num32BitValues := 16;
  param[0].ShaderVisibility := D3D12_SHADER_VISIBILITY_VERTEX;
  param[1].ParameterType := D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE;
  param[1].Union.DescriptorTable.NumDescriptorRanges := 1;
  param[1].Union.DescriptorTable.pDescriptorRanges := @desc_range;
  param[1].ShaderVisibility := D3D12_SHADER_VISIBILITY_PIXEL;

  FillChar(static_sampler, SizeOf(static_sampler), 0);
  static_sampler.Filter := D3D12_FILTER_MIN_MAG_MIP_LINEAR;
  static_sampler.AddressU := D3D12_TEXTURE_ADDRESS_MODE_CLAMP;
  static_sampler.AddressV := D3D12_TEXTURE_ADDRESS_MODE_CLAMP;
  static_sampler.AddressW := D3D12_TEXTURE_ADDRESS_MODE_CLAMP;
  static_sampler.MipLODBias := 0.0;
  static_sampler.MaxAnisotropy := 0;
  static_sampler.ComparisonFunc := D3D12_COMPARISON_FUNC_ALWAYS;
  static_sampler.BorderColor := D3D12_STATIC_BORDER_COLOR_TRANSPARENT_BLACK;
  static_sampler.MinLOD := 0.0;
  max_lod_bits := $7F7FFFFF;  // the largest finite float
  static_sampler.MaxLOD := PSingle(@max_lod_bits)^;
  static_sampler.ShaderRegister := 0;
  static_sampler.RegisterSpace := 0;
  static_sampler.ShaderVisibility := D3D12_SHADER_VISIBILITY_PIXEL;

  FillChar(desc, SizeOf(desc), 0);
  desc.NumParameters := Length(param);
  desc.pParameters := @param[0];
  desc.NumStaticSamplers := 1;
  desc.pStaticSamplers := @static_sampler;
  desc.Flags := D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT or
    D3D12_ROOT_SIGNATURE_FLAG_DENY_HULL_SHADER_ROOT_ACCESS or
    D3D12_ROOT_SIGNATURE_FLAG_DENY_DOMAIN_SHADER_ROOT_ACCESS or
    D3D12_ROOT_SIGNATURE_FLAG_DENY_GEOMETRY_SHADER_ROOT_ACCESS;

  // The serializer is taken from the loaded d3d12.dll, else from a local copy
  // (D3D12On7 layouts), else from the system. The module is never freed.
  d3d12_dll := GetModuleHandleA('d3d12.dll');
  if d3d12_dll = 0 then
  begin
    for i := 0 to High(LocalD3D12Paths) do
    begin
      d3d12_dll := LoadLibraryA(LocalD3D12Paths[i]);
      if d3d12_dll <> 0 then
        Break;
    end;
    if d3d12_dll = 0 then
      d3d12_dll := LoadLibraryA('d3d12.dll');
    if d3d12_dll = 0 then
      Exit(False);
  end;
  serialize_root_signature := TD3D12SerializeRootSignature(GetProcAddress(d3d12_dll, 'D3D12SerializeRootSignature'));
  if not Assigned(serialize_root_signature) then
    Exit(False);
  if serialize_root_signature(@desc, D3D_ROOT_SIGNATURE_VERSION_1, blob, nil) <> S_OK then
    Exit(False);
  bd^.pd3dDevice.CreateRootSignature(0, blob.GetBufferPointer, blob.GetBufferSize,
    IID_ID3D12RootSignature, bd^.pRootSignature);
  blob := nil;

  // Pipeline state.
  FillChar(pso_desc, SizeOf(pso_desc), 0);
  pso_desc.NodeMask := 1;
  pso_desc.PrimitiveTopologyType := D3D12_PRIMITIVE_TOPOLOGY_TYPE_TRIANGLE;
  pso_desc.pRootSignature := Pointer(bd^.pRootSignature);
  pso_desc.SampleMask := $7FFFFFFF;
  pso_desc.NumRenderTargets := 1;
  pso_desc.RTVFormats[0] := bd^.RTVFormat;
  pso_desc.DSVFormat := bd^.DSVFormat;
  pso_desc.SampleDesc.Count := 1;
  pso_desc.Flags := D3D12_PIPELINE_STATE_FLAG_NONE;

  if not CompileShader(ImGui_ImplDX12_VertexShaderSource, 'vs_5_0', 'vertexShader', 1096, 1099,
    vertex_shader_blob) then
    Exit(False);
  pso_desc.VS.pShaderBytecode := vertex_shader_blob.GetBufferPointer;
  pso_desc.VS.BytecodeLength := vertex_shader_blob.GetBufferSize;

  // Input layout of the 20-byte ImDrawVert.
  FillChar(local_layout, SizeOf(local_layout), 0);
  local_layout[0].SemanticName := 'POSITION';
  local_layout[0].Format := DXGI_FORMAT_R32G32_FLOAT;
  local_layout[0].AlignedByteOffset := 0;
  local_layout[1].SemanticName := 'TEXCOORD';
  local_layout[1].Format := DXGI_FORMAT_R32G32_FLOAT;
  local_layout[1].AlignedByteOffset := 8;
  local_layout[2].SemanticName := 'COLOR';
  local_layout[2].Format := DXGI_FORMAT_R8G8B8A8_UNORM;
  local_layout[2].AlignedByteOffset := 16;
  for i := 0 to High(local_layout) do
  begin
    local_layout[i].SemanticIndex := 0;
    local_layout[i].InputSlot := 0;
    local_layout[i].InputSlotClass := D3D12_INPUT_CLASSIFICATION_PER_VERTEX_DATA;
    local_layout[i].InstanceDataStepRate := 0;
  end;
  pso_desc.InputLayout.pInputElementDescs := @local_layout[0];
  pso_desc.InputLayout.NumElements := Length(local_layout);

  if not CompileShader(ImGui_ImplDX12_PixelShaderSource, 'ps_4_0', 'pixelShader', 1172, 1175,
    pixel_shader_blob) then
  begin
    vertex_shader_blob := nil;
    Exit(False);
  end;
  pso_desc.PS.pShaderBytecode := pixel_shader_blob.GetBufferPointer;
  pso_desc.PS.BytecodeLength := pixel_shader_blob.GetBufferSize;

  // Blending: colour over the target by source alpha, alpha accumulated.
  pso_desc.BlendState.AlphaToCoverageEnable := False;
  pso_desc.BlendState.IndependentBlendEnable := False;
  with pso_desc.BlendState.RenderTarget[0] do
  begin
    BlendEnable := True;
    LogicOpEnable := False;
    SrcBlend := D3D12_BLEND_SRC_ALPHA;
    DestBlend := D3D12_BLEND_INV_SRC_ALPHA;
    BlendOp := D3D12_BLEND_OP_ADD;
    SrcBlendAlpha := D3D12_BLEND_ONE;
    DestBlendAlpha := D3D12_BLEND_INV_SRC_ALPHA;
    BlendOpAlpha := D3D12_BLEND_OP_ADD;
    RenderTargetWriteMask := D3D12_COLOR_WRITE_ENABLE_ALL;
  end;

  with pso_desc.RasterizerState do
  begin
    FillMode := D3D12_FILL_MODE_SOLID;
    CullMode := D3D12_CULL_MODE_NONE;
    FrontCounterClockwise := False;
    DepthBias := 0;
    DepthBiasClamp := 0.0;
    SlopeScaledDepthBias := 0.0;
    DepthClipEnable := True;
    MultisampleEnable := False;
    AntialiasedLineEnable := False;
    ForcedSampleCount := 0;
    ConservativeRaster := D3D12_CONSERVATIVE_RASTERIZATION_MODE_OFF;
  end;

  with pso_desc.DepthStencilState do
  begin
    DepthEnable := False;
    DepthWriteMask := D3D12_DEPTH_WRITE_MASK_ALL;
    DepthFunc := D3D12_COMPARISON_FUNC_ALWAYS;
    StencilEnable := False;
    StencilReadMask := 0;
    StencilWriteMask := 0;
    FrontFace.StencilFailOp := D3D12_STENCIL_OP_KEEP;
    FrontFace.StencilDepthFailOp := D3D12_STENCIL_OP_KEEP;
    FrontFace.StencilPassOp := D3D12_STENCIL_OP_KEEP;
    FrontFace.StencilFunc := D3D12_COMPARISON_FUNC_ALWAYS;
    BackFace := FrontFace;
  end;

  Result := bd^.pd3dDevice.CreateGraphicsPipelineState(@pso_desc, IID_ID3D12PipelineState,
    bd^.pPipelineState) = S_OK;
  vertex_shader_blob := nil;
  pixel_shader_blob := nil;
end;

procedure ImGui_ImplDX12_InvalidateDeviceObjects;
var
  bd: ImGui_ImplDX12_DataPtr;
  platform_io: ImGuiPlatformIOPtr;
  tex: ImTextureDataPtr;
  i: Integer;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  if (bd = nil) or (bd^.pd3dDevice = nil) then
    Exit;
  SafeRelease(bd^.pRootSignature);
  SafeRelease(bd^.pPipelineState);

  // Textures shared with other contexts (a higher count) are left alone.
  platform_io := igGetPlatformIO_Nil;
  for i := 0 to platform_io^.Textures.Size - 1 do
  begin
    tex := platform_io^.Textures.GetData(i);
    if tex^.RefCount = 1 then
      ImGui_ImplDX12_DestroyTexture(tex);
  end;
end;

{ Start, frame, end }

function ImGui_ImplDX12_Init(init_info: ImGui_ImplDX12_InitInfoPtr): Boolean;
var
  io: ImGuiIOPtr;
  bd: ImGui_ImplDX12_DataPtr;
  main_viewport: ImGuiViewportPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
begin
  io := igGetIO_Nil;
  Check(io^.BackendRendererUserData = nil, 'ImGui_ImplDX12_Init already initialized a renderer backend!', 1285);

  // A raw copy: the block holds no reference on the caller's objects.
  bd := AllocMem(SizeOf(ImGui_ImplDX12_Data));
  Move(init_info^, bd^.InitInfo, SizeOf(ImGui_ImplDX12_InitInfo));
  init_info := @bd^.InitInfo;

  Pointer(bd^.pd3dDevice) := Pointer(init_info^.Device);
  Check(init_info^.CommandQueue <> nil, AssertionFailure, 1294);
  Pointer(bd^.pCommandQueue) := Pointer(init_info^.CommandQueue);
  bd^.RTVFormat := init_info^.RTVFormat;
  bd^.DSVFormat := init_info^.DSVFormat;
  bd^.numFramesInFlight := UInt32(init_info^.NumFramesInFlight);
  Pointer(bd^.pd3dSrvDescHeap) := Pointer(init_info^.SrvDescriptorHeap);

  io^.BackendRendererUserData := bd;
  io^.BackendRendererName := RendererName;
  io^.BackendFlags := io^.BackendFlags or BackendRendererHasVtxOffset;
  io^.BackendFlags := io^.BackendFlags or BackendRendererHasTextures;
  io^.BackendFlags := io^.BackendFlags or BackendRendererHasViewports;
  if (io^.ConfigFlags and ConfigViewportsEnable) <> 0 then
    ImGui_ImplDX12_InitMultiViewportSupport;

  // The caller owns the main window's swap chain and list: only the frame slots are used.
  main_viewport := igGetMainViewport;
  New(vd);
  vd^.Init(bd^.numFramesInFlight);
  main_viewport^.RendererUserData := vd;

  Check(Assigned(init_info^.SrvDescriptorAllocFn) and Assigned(init_info^.SrvDescriptorFreeFn),
    AssertionFailure, 1317);
  Result := True;
end;

procedure ImGui_ImplDX12_Shutdown;
var
  bd: ImGui_ImplDX12_DataPtr;
  io: ImGuiIOPtr;
  main_viewport: ImGuiViewportPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  i: UInt32;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  Check(bd <> nil, 'ImGui_ImplDX12_Shutdown no renderer backend to shutdown, or already shutdown?', 1332);
  io := igGetIO_Nil;

  main_viewport := igGetMainViewport;
  vd := main_viewport^.RendererUserData;
  if vd <> nil then
  begin
    i := 0;
    while i < bd^.numFramesInFlight do
    begin
      ImGui_ImplDX12_DestroyRenderBuffers(vd^.FrameRenderBuffers[i]);
      Inc(i);
    end;
    vd^.Destroy;
    Dispose(vd);
    main_viewport^.RendererUserData := nil;
  end;

  ImGui_ImplDX12_ShutdownMultiViewportSupport;
  ImGui_ImplDX12_InvalidateDeviceObjects;

  io^.BackendRendererName := nil;
  io^.BackendRendererUserData := nil;
  io^.BackendFlags := io^.BackendFlags and not (BackendRendererHasVtxOffset or BackendRendererHasTextures or
    BackendRendererHasViewports);

  // The caller's objects were copied without a reference: drop the copies unreleased.
  FillChar(bd^.InitInfo, SizeOf(bd^.InitInfo), 0);
  Pointer(bd^.pd3dDevice) := nil;
  Pointer(bd^.pCommandQueue) := nil;
  Pointer(bd^.pd3dSrvDescHeap) := nil;
  FreeMem(bd);
end;

procedure ImGui_ImplDX12_NewFrame;
var
  bd: ImGui_ImplDX12_DataPtr;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  Check(bd <> nil, 'Context or backend not initialized! Did you call ImGui_ImplDX12_Init()?', 1365);
  if bd^.pPipelineState = nil then
    if not ImGui_ImplDX12_CreateDeviceObjects then
      Check(False, 'ImGui_ImplDX12_CreateDeviceObjects() failed!', 1369);
end;

{ Secondary viewports }

procedure ImGui_ImplDX12_CreateWindow(viewport: ImGuiViewportPtr); cdecl;
var
  bd: ImGui_ImplDX12_DataPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  hwnd_: HWND;
  queue_desc: D3D12_COMMAND_QUEUE_DESC;
  res: HRESULT;
  i: UInt32;
  sd1: DXGI_SWAP_CHAIN_DESC1;
  dxgi_factory: IDXGIFactory4;
  swap_chain: IDXGISwapChain1;
  heap_desc: D3D12_DESCRIPTOR_HEAP_DESC;
  rtv_descriptor_size: SIZE_T;
  rtv_handle: D3D12_CPU_DESCRIPTOR_HANDLE;
  back_buffer: ID3D12Resource;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  New(vd);
  vd^.Init(bd^.numFramesInFlight);
  viewport^.RendererUserData := vd;

  // Some backends set PlatformHandleRaw to the native window and PlatformHandle to their own.
  if viewport^.PlatformHandleRaw <> nil then
    hwnd_ := HWND(viewport^.PlatformHandleRaw)
  else
    hwnd_ := HWND(viewport^.PlatformHandle);
  Check(hwnd_ <> 0, AssertionFailure, 1409);

  vd^.FrameIndex := FrameIndexUnset;

  FillChar(queue_desc, SizeOf(queue_desc), 0);
  queue_desc.&Type := D3D12_COMMAND_LIST_TYPE_DIRECT;
  queue_desc.Priority := D3D12_COMMAND_QUEUE_PRIORITY_NORMAL;
  queue_desc.Flags := D3D12_COMMAND_QUEUE_FLAG_NONE;
  queue_desc.NodeMask := 0;
  res := bd^.pd3dDevice.CreateCommandQueue(@queue_desc, IID_ID3D12CommandQueue, vd^.CommandQueue);
  Check(res = S_OK, AssertionFailure, 1419);

  i := 0;
  while i < bd^.numFramesInFlight do
  begin
    res := bd^.pd3dDevice.CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_DIRECT, IID_ID3D12CommandAllocator,
      vd^.FrameCtx[i].CommandAllocator);
    Check(res = S_OK, AssertionFailure, 1425);
    Inc(i);
  end;

  res := bd^.pd3dDevice.CreateCommandList(0, D3D12_COMMAND_LIST_TYPE_DIRECT, vd^.FrameCtx[0].CommandAllocator,
    nil, IID_ID3D12GraphicsCommandList, vd^.CommandList);
  Check(res = S_OK, AssertionFailure, 1430);
  vd^.CommandList.Close;

  res := bd^.pd3dDevice.CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_ID3D12Fence, vd^.Fence);
  Check(res = S_OK, AssertionFailure, 1435);
  vd^.FenceEvent := CreateEventW(nil, False, False, nil);
  Check(vd^.FenceEvent <> 0, AssertionFailure, 1438);

  FillChar(sd1, SizeOf(sd1), 0);
  sd1.BufferCount := bd^.numFramesInFlight;
  sd1.Width := UInt32(Trunc(viewport^.Size.x));
  sd1.Height := UInt32(Trunc(viewport^.Size.y));
  sd1.Format := bd^.RTVFormat;
  sd1.BufferUsage := DXGI_USAGE_RENDER_TARGET_OUTPUT;
  sd1.SampleDesc.Count := 1;
  sd1.SampleDesc.Quality := 0;
  sd1.SwapEffect := DXGI_SWAP_EFFECT_FLIP_DISCARD;
  sd1.AlphaMode := DXGI_ALPHA_MODE_UNSPECIFIED;
  sd1.Scaling := DXGI_SCALING_NONE;
  sd1.Stereo := False;

  res := CreateDXGIFactory1(IID_IDXGIFactory4, dxgi_factory);
  Check(res = S_OK, AssertionFailure, 1457);
  res := dxgi_factory.CreateSwapChainForHwnd(vd^.CommandQueue, hwnd_, @sd1, nil, nil, swap_chain);
  Check(res = S_OK, AssertionFailure, 1461);
  dxgi_factory := nil;

  Check(vd^.SwapChain = nil, AssertionFailure, 1467);
  swap_chain.QueryInterface(IID_IDXGISwapChain3, vd^.SwapChain);
  swap_chain := nil;

  if vd^.SwapChain <> nil then
  begin
    FillChar(heap_desc, SizeOf(heap_desc), 0);
    heap_desc.&Type := D3D12_DESCRIPTOR_HEAP_TYPE_RTV;
    heap_desc.NumDescriptors := bd^.numFramesInFlight;
    heap_desc.Flags := D3D12_DESCRIPTOR_HEAP_FLAG_NONE;
    heap_desc.NodeMask := 1;
    res := bd^.pd3dDevice.CreateDescriptorHeap(@heap_desc, IID_ID3D12DescriptorHeap, vd^.RtvDescHeap);
    Check(res = S_OK, AssertionFailure, 1482);

    rtv_descriptor_size := bd^.pd3dDevice.GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_RTV);
    vd^.RtvDescHeap.GetCPUDescriptorHandleForHeapStart(rtv_handle);
    i := 0;
    while i < bd^.numFramesInFlight do
    begin
      vd^.FrameCtx[i].RenderTargetCpuDescriptors := rtv_handle;
      Inc(rtv_handle.ptr, rtv_descriptor_size);
      Inc(i);
    end;

    i := 0;
    while i < bd^.numFramesInFlight do
    begin
      Check(vd^.FrameCtx[i].RenderTarget = nil, AssertionFailure, 1494);
      vd^.SwapChain.GetBuffer(i, IID_ID3D12Resource, back_buffer);
      bd^.pd3dDevice.CreateRenderTargetView(back_buffer, nil, vd^.FrameCtx[i].RenderTargetCpuDescriptors);
      vd^.FrameCtx[i].RenderTarget := back_buffer;
      back_buffer := nil;
      Inc(i);
    end;
  end;

  // Capacities 0: the first frame sizes the buffers for its own geometry.
  i := 0;
  while i < bd^.numFramesInFlight do
  begin
    ImGui_ImplDX12_DestroyRenderBuffers(vd^.FrameRenderBuffers[i]);
    Inc(i);
  end;
end;

procedure ImGui_ImplDX12_WaitForPendingOperations(vd: ImGui_ImplDX12_ViewportDataPtr);
var
  hr: HRESULT;
begin
  if (vd <> nil) and (vd^.CommandQueue <> nil) and (vd^.Fence <> nil) and (vd^.FenceEvent <> 0) then
  begin
    Inc(vd^.FenceSignaledValue);
    hr := vd^.CommandQueue.Signal(vd^.Fence, vd^.FenceSignaledValue);
    Check(hr = S_OK, AssertionFailure, 1516);
    WaitForSingleObject(vd^.FenceEvent, 0);  // clears a stale signal of the auto-reset event
    hr := vd^.Fence.SetEventOnCompletion(vd^.FenceSignaledValue, vd^.FenceEvent);
    Check(hr = S_OK, AssertionFailure, 1519);
    WaitForSingleObject(vd^.FenceEvent, INFINITE);
  end;
end;

procedure ImGui_ImplDX12_DestroyWindow(viewport: ImGuiViewportPtr); cdecl;
var
  bd: ImGui_ImplDX12_DataPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  i: UInt32;
begin
  // The main viewport has no record here once ImGui_ImplDX12_Shutdown has freed it.
  bd := ImGui_ImplDX12_GetBackendData;
  if bd = nil then
    Exit;
  vd := viewport^.RendererUserData;
  if vd <> nil then
  begin
    ImGui_ImplDX12_WaitForPendingOperations(vd);
    SafeRelease(vd^.CommandQueue);
    SafeRelease(vd^.CommandList);
    SafeRelease(vd^.SwapChain);
    SafeRelease(vd^.RtvDescHeap);
    SafeRelease(vd^.Fence);
    CloseHandle(vd^.FenceEvent);
    vd^.FenceEvent := 0;
    i := 0;
    while i < bd^.numFramesInFlight do
    begin
      SafeRelease(vd^.FrameCtx[i].RenderTarget);
      SafeRelease(vd^.FrameCtx[i].CommandAllocator);
      ImGui_ImplDX12_DestroyRenderBuffers(vd^.FrameRenderBuffers[i]);
      Inc(i);
    end;
    vd^.Destroy;
    Dispose(vd);
  end;
  viewport^.RendererUserData := nil;
end;

procedure ImGui_ImplDX12_SetWindowSize(viewport: ImGuiViewportPtr; size: ImVec2); cdecl;
var
  bd: ImGui_ImplDX12_DataPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  back_buffer: ID3D12Resource;
  i: UInt32;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  vd := viewport^.RendererUserData;
  ImGui_ImplDX12_WaitForPendingOperations(vd);
  i := 0;
  while i < bd^.numFramesInFlight do
  begin
    SafeRelease(vd^.FrameCtx[i].RenderTarget);
    Inc(i);
  end;

  if vd^.SwapChain <> nil then
  begin
    vd^.SwapChain.ResizeBuffers(0, UInt32(Trunc(size.x)), UInt32(Trunc(size.y)), DXGI_FORMAT_UNKNOWN, 0);
    i := 0;
    while i < bd^.numFramesInFlight do
    begin
      vd^.SwapChain.GetBuffer(i, IID_ID3D12Resource, back_buffer);
      bd^.pd3dDevice.CreateRenderTargetView(back_buffer, nil, vd^.FrameCtx[i].RenderTargetCpuDescriptors);
      vd^.FrameCtx[i].RenderTarget := back_buffer;
      back_buffer := nil;
      Inc(i);
    end;
  end;
end;

procedure ImGui_ImplDX12_RenderWindow(viewport: ImGuiViewportPtr; render_arg: Pointer); cdecl;
const
  ClearColor: array[0..3] of Single = (0.0, 0.0, 0.0, 1.0);
var
  bd: ImGui_ImplDX12_DataPtr;
  vd: ImGui_ImplDX12_ViewportDataPtr;
  frame_context: ImGui_ImplDX12_FrameContextPtr;
  back_buffer_idx: UInt32;
  cmd_list: ID3D12GraphicsCommandList;
  heap: Pointer;
begin
  bd := ImGui_ImplDX12_GetBackendData;
  vd := viewport^.RendererUserData;
  frame_context := @vd^.FrameCtx[vd^.FrameIndex mod bd^.numFramesInFlight];
  back_buffer_idx := vd^.SwapChain.GetCurrentBackBufferIndex;

  cmd_list := vd^.CommandList;
  frame_context^.CommandAllocator.Reset;
  cmd_list.Reset(frame_context^.CommandAllocator, nil);
  TransitionBarrier(cmd_list, vd^.FrameCtx[back_buffer_idx].RenderTarget,
    D3D12_RESOURCE_STATE_PRESENT, D3D12_RESOURCE_STATE_RENDER_TARGET);
  cmd_list.OMSetRenderTargets(1, @vd^.FrameCtx[back_buffer_idx].RenderTargetCpuDescriptors, False, nil);
  if (viewport^.Flags and ViewportNoRendererClear) = 0 then
    cmd_list.ClearRenderTargetView(vd^.FrameCtx[back_buffer_idx].RenderTargetCpuDescriptors, @ClearColor[0], 0, nil);
  heap := Pointer(bd^.pd3dSrvDescHeap);
  cmd_list.SetDescriptorHeaps(1, @heap);

  ImGui_ImplDX12_RenderDrawData(viewport^.DrawData, cmd_list);

  TransitionBarrier(cmd_list, vd^.FrameCtx[back_buffer_idx].RenderTarget,
    D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_PRESENT);
  cmd_list.Close;

  vd^.CommandQueue.Wait(vd^.Fence, vd^.FenceSignaledValue);
  vd^.CommandQueue.ExecuteCommandLists(1, @cmd_list);
  Inc(vd^.FenceSignaledValue);
  vd^.CommandQueue.Signal(vd^.Fence, vd^.FenceSignaledValue);
end;

procedure ImGui_ImplDX12_SwapBuffers(viewport: ImGuiViewportPtr; render_arg: Pointer); cdecl;
var
  vd: ImGui_ImplDX12_ViewportDataPtr;
begin
  vd := viewport^.RendererUserData;
  vd^.SwapChain.Present(0, 0);
  while vd^.Fence.GetCompletedValue < vd^.FenceSignaledValue do
    SwitchToThread;
end;

procedure ImGui_ImplDX12_InitMultiViewportSupport;
var
  platform_io: ImGuiPlatformIOPtr;
begin
  platform_io := igGetPlatformIO_Nil;
  platform_io^.Renderer_CreateWindow := ImGui_ImplDX12_CreateWindow;
  platform_io^.Renderer_DestroyWindow := ImGui_ImplDX12_DestroyWindow;
  platform_io^.Renderer_SetWindowSize := ImGui_ImplDX12_SetWindowSize;
  platform_io^.Renderer_RenderWindow := ImGui_ImplDX12_RenderWindow;
  platform_io^.Renderer_SwapBuffers := ImGui_ImplDX12_SwapBuffers;
end;

procedure ImGui_ImplDX12_ShutdownMultiViewportSupport;
begin
  igDestroyPlatformWindows;
end;

initialization
  ImGui_ImplDX12_VertexShaderSource :=
    'cbuffer vertexBuffer : register(b0) '#10 +
    '{'#10 +
    '  float4x4 ProjectionMatrix; '#10 +
    '};'#10 +
    'struct VS_INPUT'#10 +
    '{'#10 +
    '  float2 pos : POSITION;'#10 +
    '  float4 col : COLOR0;'#10 +
    '  float2 uv  : TEXCOORD0;'#10 +
    '};'#10 +
    #10 +
    'struct PS_INPUT'#10 +
    '{'#10 +
    '  float4 pos : SV_POSITION;'#10 +
    '  float4 col : COLOR0;'#10 +
    '  float2 uv  : TEXCOORD0;'#10 +
    '};'#10 +
    #10 +
    'PS_INPUT main(VS_INPUT input)'#10 +
    '{'#10 +
    '  PS_INPUT output;'#10 +
    '  output.pos = mul( ProjectionMatrix, float4(input.pos.xy, 0.f, 1.f));'#10 +
    '  output.col = input.col;'#10 +
    '  output.uv  = input.uv;'#10 +
    '  return output;'#10 +
    '}'#10;
  ImGui_ImplDX12_PixelShaderSource :=
    'struct PS_INPUT'#10 +
    '{'#10 +
    'float4 pos : SV_POSITION;'#10 +
    'float4 col : COLOR0;'#10 +
    'float2 uv  : TEXCOORD0;'#10 +
    '};'#10 +
    'SamplerState sampler0 : register(s0);'#10 +
    'Texture2D texture0 : register(t0);'#10 +
    #10 +
    'float4 main(PS_INPUT input) : SV_Target'#10 +
    '{'#10 +
    'float4 out_col = input.col * texture0.Sample(sampler0, input.uv); '#10 +
    'return out_col; '#10 +
    '}'#10;
end.
