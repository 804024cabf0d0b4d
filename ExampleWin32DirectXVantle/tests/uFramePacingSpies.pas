unit uFramePacingSpies;

{ A GPU that finishes the runner's frames only when the runner waits for them, for tests
  of its frame pacing: under Wine and lavapipe a missing wait shows no wrong pixel.

  Slots of the method tables of the Direct3D 12 device, queue, command allocator and
  fence classes and of the DXGI swap chain class are replaced (each table is shared by
  every object of its class, the runner's too), and so are the program's imports of the
  two kernel32 waits and of FlatBridge's igGetCurrentContext. The runner's fence reports
  a value as completed only once the runner has waited for it, on an event set with
  SetEventOnCompletion, and the GPU has really finished it. A Reset of one of the
  runner's command allocators, a ResizeBuffers and the start of the renderer backend's
  shutdown check that what they concern has completed; the waits, Presents and signals
  of each frame are recorded. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uD3D12;

const
  MaxFrames = 16;

type
  TFrameWait = record
    Waitable: Boolean;    // the swap chain's latency object was in the set
    FenceValue: UInt64;   // the fence value waited for together with it; 0: none
  end;

var
  Frame: Integer = 0;               // set by the test: the frame whose EndFrame step runs
  FailPresent: Boolean = False;     // Present returns DXGI_ERROR_DEVICE_RESET after presenting
  ShuttingDown: Boolean = False;    // set by the test before the Shutdown step

  Waits: array[1..MaxFrames] of TFrameWait;
  ResetOrder: string = '';          // the runner's allocators (0, 1 in order of creation) as reset
  PresentCount: Integer = 0;        // Presents of a frame (not DXGI_PRESENT_TEST)
  SignalCount: Integer = 0;         // signals of the runner's fence
  ResizeCount: Integer = 0;         // ResizeBuffers calls once installed
  ShutdownSeen: Boolean = False;    // the backend's shutdown began while ShuttingDown

{ Installs the spies through Device (any device of the adapter) and a probe swap chain
  on it. The runner's two command allocators and its fence are the first of their kind
  created afterwards. }
procedure InstallFramePacingSpies(Device: ID3D12Device);

implementation

uses SysUtils, Math, uDXGI, uImportSpies, uMethodTableSpies, uTestChecks;

type
  TCreateCommandQueue = function(Self: Pointer; Desc: Pointer; riid: PGUID; Queue: PPointer): HRESULT; stdcall;
  TCreateCommandAllocator = function(Self: Pointer; ListType: UINT; riid: PGUID; Allocator: PPointer): HRESULT; stdcall;
  TCreateFence = function(Self: Pointer; InitialValue: UInt64; Flags: UINT; riid: PGUID; Fence: PPointer): HRESULT; stdcall;
  TReset = function(Self: Pointer): HRESULT; stdcall;
  TGetCompletedValue = function(Self: Pointer): UInt64; stdcall;
  TSetEventOnCompletion = function(Self: Pointer; Value: UInt64; Event: THandle): HRESULT; stdcall;
  TSignal = function(Self: Pointer; Fence: Pointer; Value: UInt64): HRESULT; stdcall;
  TPresent = function(Self: Pointer; SyncInterval, Flags: UINT): HRESULT; stdcall;
  TResizeBuffers = function(Self: Pointer; BufferCount, Width, Height: UINT; Format: DXGI_FORMAT;
    Flags: UINT): HRESULT; stdcall;
  TGetFrameLatencyWaitableObject = function(Self: Pointer): THandle; stdcall;
  TWaitForSingleObject = function(Handle: THandle; Milliseconds: DWORD): DWORD; stdcall;
  TWaitForMultipleObjects = function(Count: DWORD; Handles: PWOHandleArray; WaitAll: BOOL;
    Milliseconds: DWORD): DWORD; stdcall;
  TGetCurrentContext = function: Pointer; cdecl;

const
  DXGI_ERROR_DEVICE_RESET = HRESULT($887A0007);
  CompletionTimeoutMs = 10000;

var
  RealCreateCommandQueue: TCreateCommandQueue;
  RealCreateCommandAllocator: TCreateCommandAllocator;
  RealCreateFence: TCreateFence;
  RealReset: TReset = nil;
  RealGetCompletedValue: TGetCompletedValue = nil;
  RealSetEventOnCompletion: TSetEventOnCompletion = nil;
  RealSignal: TSignal = nil;
  RealPresent: TPresent;
  RealResizeBuffers: TResizeBuffers;
  RealGetFrameLatencyWaitableObject: TGetFrameLatencyWaitableObject;
  RealWaitForSingleObject: TWaitForSingleObject;
  RealWaitForMultipleObjects: TWaitForMultipleObjects;
  RealGetCurrentContext: TGetCurrentContext;

  Armed: Boolean = False;
  RunnerAllocators: array[0..1] of Pointer;
  AllocatorsSeen: Integer = 0;
  RunnerFence: Pointer = nil;
  WaitableObject: THandle = 0;
  CurrentAllocator: Integer = -1;          // the allocator of the frame being recorded
  SlotValue: array[0..1] of UInt64;        // the value signalled after each allocator's last frame
  LastSignalled: UInt64 = 0;
  Completed: UInt64 = 0;                   // the fence values up to this one have completed
  PendingEvent: THandle = 0;               // set with SetEventOnCompletion, not yet waited for
  PendingValue: UInt64 = 0;
  PresentsSinceSignal: Integer = 0;

function Where: string;
begin
  if Frame > 0 then
    Result := Format('frame %d: ', [Frame])
  else if ShuttingDown then
    Result := 'Shutdown: '
  else
    Result := '';
end;

{ The runner waits on Handle: when that is the event of its pending fence value, the
  value completes (once the GPU has really finished it) and the event is set. }
procedure CompleteOnWait(Handle: THandle);
var
  Start: DWORD;
begin
  if (PendingEvent = 0) or (Handle <> PendingEvent) then
    Exit;
  Start := GetTickCount;
  while RealGetCompletedValue(RunnerFence) < PendingValue do
  begin
    if GetTickCount - Start > CompletionTimeoutMs then
    begin
      Check(False, Format('%sfence value %d did not complete on the GPU', [Where, PendingValue]));
      Break;
    end;
    Sleep(1);
  end;
  Completed := Max(Completed, PendingValue);
  PendingEvent := 0;
  SetEvent(Handle);
end;

function SpyReset(Self: Pointer): HRESULT; stdcall;
var
  k: Integer;
begin
  for k := 0 to AllocatorsSeen - 1 do
    if Self = RunnerAllocators[k] then
    begin
      ResetOrder := Trim(ResetOrder + ' ' + IntToStr(k));
      Check(Completed >= SlotValue[k], Format('%sallocator %d reset while its frame (fence value %d) may still run; completed: %d',
        [Where, k, SlotValue[k], Completed]));
      CurrentAllocator := k;
    end;
  Result := RealReset(Self);
end;

function SpyGetCompletedValue(Self: Pointer): UInt64; stdcall;
begin
  Result := RealGetCompletedValue(Self);
  if Self = RunnerFence then
    Result := Min(Result, Completed);
end;

function SpySetEventOnCompletion(Self: Pointer; Value: UInt64; Event: THandle): HRESULT; stdcall;
begin
  if Self <> RunnerFence then
    Exit(RealSetEventOnCompletion(Self, Value, Event));
  Check(PendingEvent = 0, Format('%sfence value %d set on an event, never waited for', [Where, PendingValue]));
  PendingEvent := Event;
  PendingValue := Value;
  Result := S_OK;
end;

function SpySignal(Self: Pointer; Fence: Pointer; Value: UInt64): HRESULT; stdcall;
begin
  if Fence = RunnerFence then
  begin
    Inc(SignalCount);
    Check(Value = LastSignalled + 1, Format('%sfence signalled with %d after %d', [Where, Value, LastSignalled]));
    Check(PresentsSinceSignal = 1, Format('%s%d Presents before the signal', [Where, PresentsSinceSignal]));
    PresentsSinceSignal := 0;
    LastSignalled := Value;
    if CurrentAllocator >= 0 then
      SlotValue[CurrentAllocator] := Value;
  end;
  Result := RealSignal(Self, Fence, Value);
end;

function SpyCreateCommandQueue(Self: Pointer; Desc: Pointer; riid: PGUID; Queue: PPointer): HRESULT; stdcall;
begin
  Result := RealCreateCommandQueue(Self, Desc, riid, Queue);
  if (Result = S_OK) and not Assigned(RealSignal) then
    RealSignal := TSignal(PatchSlot(MethodTable(Queue^), QueueSignalSlot, @SpySignal));
end;

function SpyCreateCommandAllocator(Self: Pointer; ListType: UINT; riid: PGUID; Allocator: PPointer): HRESULT; stdcall;
begin
  Result := RealCreateCommandAllocator(Self, ListType, riid, Allocator);
  if Result <> S_OK then
    Exit;
  if not Assigned(RealReset) then
    RealReset := TReset(PatchSlot(MethodTable(Allocator^), AllocatorResetSlot, @SpyReset));
  if Armed and (AllocatorsSeen < Length(RunnerAllocators)) then
  begin
    RunnerAllocators[AllocatorsSeen] := Allocator^;
    Inc(AllocatorsSeen);
  end;
end;

function SpyCreateFence(Self: Pointer; InitialValue: UInt64; Flags: UINT; riid: PGUID; Fence: PPointer): HRESULT; stdcall;
var
  Table: PPointer;
begin
  Result := RealCreateFence(Self, InitialValue, Flags, riid, Fence);
  if Result <> S_OK then
    Exit;
  if not Assigned(RealGetCompletedValue) then
  begin
    Table := MethodTable(Fence^);
    RealGetCompletedValue := TGetCompletedValue(PatchSlot(Table, FenceGetCompletedValueSlot, @SpyGetCompletedValue));
    RealSetEventOnCompletion := TSetEventOnCompletion(PatchSlot(Table, FenceSetEventOnCompletionSlot,
      @SpySetEventOnCompletion));
  end;
  if Armed and (RunnerFence = nil) then
    RunnerFence := Fence^;
end;

function SpyPresent(Self: Pointer; SyncInterval, Flags: UINT): HRESULT; stdcall;
begin
  if (Flags and DXGI_PRESENT_TEST) = 0 then
  begin
    Inc(PresentCount);
    Inc(PresentsSinceSignal);
  end;
  Result := RealPresent(Self, SyncInterval, Flags);
  if FailPresent then
    Result := DXGI_ERROR_DEVICE_RESET;
end;

function SpyResizeBuffers(Self: Pointer; BufferCount, Width, Height: UINT; Format: DXGI_FORMAT;
  Flags: UINT): HRESULT; stdcall;
begin
  if Armed then
  begin
    Inc(ResizeCount);
    Check(Completed >= LastSignalled, SysUtils.Format('%sResizeBuffers while fence value %d may still run; completed: %d',
      [Where, LastSignalled, Completed]));
  end;
  Result := RealResizeBuffers(Self, BufferCount, Width, Height, Format, Flags);
end;

function SpyGetFrameLatencyWaitableObject(Self: Pointer): THandle; stdcall;
begin
  Result := RealGetFrameLatencyWaitableObject(Self);
  if Armed then
    WaitableObject := Result;
end;

function SpyWaitForSingleObject(Handle: THandle; Milliseconds: DWORD): DWORD; stdcall;
begin
  CompleteOnWait(Handle);
  Result := RealWaitForSingleObject(Handle, Milliseconds);
end;

function SpyWaitForMultipleObjects(Count: DWORD; Handles: PWOHandleArray; WaitAll: BOOL;
  Milliseconds: DWORD): DWORD; stdcall;
var
  i: Integer;
  Wait: TFrameWait;
begin
  Wait.Waitable := False;
  Wait.FenceValue := 0;
  for i := 0 to Integer(Count) - 1 do
  begin
    if (WaitableObject <> 0) and (Handles^[i] = WaitableObject) then
      Wait.Waitable := True;
    if (PendingEvent <> 0) and (Handles^[i] = PendingEvent) then
      Wait.FenceValue := PendingValue;
  end;
  if (Frame >= Low(Waits)) and (Frame <= High(Waits)) then
    Waits[Frame] := Wait;
  for i := 0 to Integer(Count) - 1 do
    CompleteOnWait(Handles^[i]);
  Result := RealWaitForMultipleObjects(Count, Handles, WaitAll, Milliseconds);
end;

function SpyGetCurrentContext: Pointer; cdecl;
begin
  if ShuttingDown and not ShutdownSeen then
  begin
    ShutdownSeen := True;
    Check(Completed >= LastSignalled, Format('the backends shut down while fence value %d may still run; completed: %d',
      [LastSignalled, Completed]));
  end;
  Result := RealGetCurrentContext();
end;

procedure InstallFramePacingSpies(Device: ID3D12Device);
var
  Table: PPointer;
  Chain: IDXGISwapChain1;
  Wnd: HWND;
begin
  Table := MethodTable(Pointer(Device));
  RealCreateCommandQueue := TCreateCommandQueue(PatchSlot(Table, DeviceCreateCommandQueueSlot, @SpyCreateCommandQueue));
  RealCreateCommandAllocator := TCreateCommandAllocator(PatchSlot(Table, DeviceCreateCommandAllocatorSlot,
    @SpyCreateCommandAllocator));
  RealCreateFence := TCreateFence(PatchSlot(Table, DeviceCreateFenceSlot, @SpyCreateFence));

  // The probe chain's queue puts the queue spy in.
  Chain := ProbeSwapChain(Device, Wnd);
  Table := MethodTable(Pointer(Chain));
  RealPresent := TPresent(PatchSlot(Table, SwapChainPresentSlot, @SpyPresent));
  RealResizeBuffers := TResizeBuffers(PatchSlot(Table, SwapChainResizeBuffersSlot, @SpyResizeBuffers));
  RealGetFrameLatencyWaitableObject := TGetFrameLatencyWaitableObject(PatchSlot(Table,
    SwapChainGetFrameLatencyWaitableObjectSlot, @SpyGetFrameLatencyWaitableObject));
  Chain := nil;
  DestroyWindow(Wnd);
  Check(Assigned(RealSignal), 'the queue spy is in');

  RealWaitForSingleObject := TWaitForSingleObject(HookImport('kernel32.dll', 'WaitForSingleObject',
    @SpyWaitForSingleObject));
  RealWaitForMultipleObjects := TWaitForMultipleObjects(HookImport('kernel32.dll', 'WaitForMultipleObjects',
    @SpyWaitForMultipleObjects));
  RealGetCurrentContext := TGetCurrentContext(HookImport('FlatBridge.dll', 'igGetCurrentContext',
    @SpyGetCurrentContext));
  Check(Assigned(RealWaitForSingleObject) and Assigned(RealWaitForMultipleObjects) and Assigned(RealGetCurrentContext),
    'the import spies are in');
  Armed := True;
end;

end.
