unit uMethodTableSpies;

{ Replaces slots of a COM class's method table, which every object of the class shares
  (those the code under test creates for itself too), so a test sees and steers calls on
  objects it never holds. The slot numbers count the methods of the base interfaces. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uD3D12, uDXGI;

const
  // ID3D12Device: IUnknown 3, ID3D12Object 4, GetNodeCount
  DeviceCreateCommandQueueSlot = 8;
  DeviceCreateCommandAllocatorSlot = 9;
  DeviceCreateFenceSlot = 36;
  // ID3D12CommandAllocator: IUnknown 3, ID3D12Object 4, ID3D12DeviceChild 1
  AllocatorResetSlot = 8;
  // ID3D12Fence: the same bases
  FenceGetCompletedValueSlot = 8;
  FenceSetEventOnCompletionSlot = 9;
  // ID3D12CommandQueue: the same bases, then the tile mappings, ExecuteCommandLists and
  // the three marker methods
  QueueSignalSlot = 14;
  // IDXGISwapChain: IUnknown 3, IDXGIObject 4, IDXGIDeviceSubObject 1
  SwapChainPresentSlot = 8;
  SwapChainResizeBuffersSlot = 13;  // after GetBuffer, Set/GetFullscreenState, GetDesc
  SwapChainGetFrameLatencyWaitableObjectSlot = 33;  // IDXGISwapChain2's fifth

{ The method table of a COM object. }
function MethodTable(Obj: Pointer): PPointer;

{ Replaces a method-table slot; returns the method it held. }
function PatchSlot(Table: PPointer; Slot: Integer; Method: Pointer): Pointer;

{ A swap chain of its own on a queue of Device, in a window of its own, for the method
  table of the class; the caller drops the chain, then destroys the window. }
function ProbeSwapChain(Device: ID3D12Device; out Wnd: HWND): IDXGISwapChain1;

implementation

uses uTestChecks;

function MethodTable(Obj: Pointer): PPointer;
begin
  Result := PPointer(PPointer(Obj)^);
end;

function PatchSlot(Table: PPointer; Slot: Integer; Method: Pointer): Pointer;
var
  OldProtect: DWORD;
begin
  Inc(Table, Slot);
  Result := Table^;
  VirtualProtect(Table, SizeOf(Pointer), PAGE_EXECUTE_READWRITE, OldProtect);
  Table^ := Method;
  VirtualProtect(Table, SizeOf(Pointer), OldProtect, OldProtect);
end;

function ProbeSwapChain(Device: ID3D12Device; out Wnd: HWND): IDXGISwapChain1;
var
  QueueDesc: D3D12_COMMAND_QUEUE_DESC;
  Queue: ID3D12CommandQueue;
  Factory: IDXGIFactory4;
  Desc: DXGI_SWAP_CHAIN_DESC1;
begin
  FillChar(QueueDesc, SizeOf(QueueDesc), 0);
  Check(Device.CreateCommandQueue(@QueueDesc, IID_ID3D12CommandQueue, Queue) = S_OK, 'queue of the probe chain');
  Check(CreateDXGIFactory1(IID_IDXGIFactory4, Factory) = S_OK, 'factory of the probe chain');
  Wnd := CreateWindowExW(0, 'STATIC', 'probe', WS_POPUP, 0, 0, 64, 64, 0, 0, 0, nil);
  FillChar(Desc, SizeOf(Desc), 0);
  Desc.Width := 64;
  Desc.Height := 64;
  Desc.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
  Desc.SampleDesc.Count := 1;
  Desc.BufferUsage := DXGI_USAGE_RENDER_TARGET_OUTPUT;
  Desc.BufferCount := 2;
  Desc.SwapEffect := DXGI_SWAP_EFFECT_FLIP_DISCARD;
  Check(Factory.CreateSwapChainForHwnd(Queue, Wnd, @Desc, nil, nil, Result) = S_OK, 'probe swap chain');
end;

end.
