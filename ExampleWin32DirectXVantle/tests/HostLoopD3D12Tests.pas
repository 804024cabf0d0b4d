program HostLoopD3D12Tests;

{ The host-side Direct3D 12 runner against FlatBridge.dll. Every mode runs one runner
  from Init to Shutdown, as a process may:
    --picture <runner> [--resize W H]
        one fixed GUI frame, drawn again and again: fixed window positions and sizes,
        the built-in font, no frame-rate text, clear colour (0.8, 0.3, 0.1, 0.75).
        Prints "ready" once the frame is on screen (after --resize: at the new
        client size) and goes on until the window is closed.
    --slots       the descriptor-slot allocator: the module's callbacks after a
                  frame, a private allocator on a 64-slot heap, its assertions.
    --occlusion   Present reports occlusion (a patched swap-chain method): frames
                  are skipped; closing the window then ends in Shutdown.
    --resizefail  ResizeBuffers fails (a patched swap-chain method) on a resize after a
                  frame: the runner's assertion names the result.
    --widechar    a wide WM_CHAR outside the ANSI code page reaches the library intact.
    --pacing      frame pacing against a fence that reports each value late: no
                  allocator is reset, no swap chain resized and no backend shut down
                  before the frames they concern have completed.
    --fps <runner> --seconds S
                  the full demo's frames (DrawDemoUI), NoVSync, for S seconds.
  <runner> is "host" (HostLoopD3D12Step) or "flatbridge" (FlatBridge's HostLoopD3D12).
  Exit code 0 on success; failures are printed. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  Windows, SysUtils, Math, uImGuiTypes, uImGuiLibrary, uImGuiBackends, uD3D12, uDXGI,
  uHostLoopD3D12, uDemoGlobals, uDemoUI, uTestChecks, uMethodTableSpies, uFramePacingSpies;

const
  ClearRGBA: array[0..3] of Single = (0.8, 0.3, 0.1, 0.75);

var
  State: HostLoopData;
  ClearColor: array[0..3] of Single;

procedure Say(const Text: string);
begin
  Writeln(Text);
  Flush(Output);
end;

function RunnerByName(const Name: string): THostLoopRunner;
begin
  if Name = 'flatbridge' then
    Result := @HostLoopD3D12
  else if Name = 'host' then
    Result := @HostLoopD3D12Step
  else
    raise Exception.Create('unknown runner ' + Name);
end;

function Vec2(X, Y: Single): ImVec2;
begin
  Result.x := X;
  Result.y := Y;
end;

{ Init with a 640 x 400 window, contexts configured as the demos do, no ini file. }
procedure StartRunner(Runner: THostLoopRunner; NoVSync: Boolean);
var
  IO: ImGuiIOPtr;
begin
  Move(ClearRGBA, ClearColor, SizeOf(ClearColor));
  FillChar(State, SizeOf(State), 0);
  State.ClassName := 'HostLoopD3D12 Tests';
  State.WindowTitle := 'HostLoopD3D12 Tests';
  State.WindowStyle := $00CF0000;
  State.Width := 640;
  State.Height := 400;
  State.ClearColor := @ClearColor[0];
  State.NoVSync := NoVSync;
  State.Step := HostLoopStep_Init;
  Runner(@State);
  if State.Step = HostLoopStep_Finished then
    raise Exception.Create('Init failed');
  IO := igGetIO_Nil;
  IO^.IniFilename := nil;
  IO^.ConfigFlags := IO^.ConfigFlags and not ($80 or $400);
end;

{ Runs steps until a frame is open (true) or the runner has finished (false). }
function NextFrame(Runner: THostLoopRunner): Boolean;
begin
  repeat
    Runner(@State);
  until State.Step in [HostLoopStep_EndFrame, HostLoopStep_Finished];
  Result := State.Step = HostLoopStep_EndFrame;
end;

procedure FinishRunner(Runner: THostLoopRunner);
begin
  while State.Step <> HostLoopStep_Finished do
  begin
    if State.Step = HostLoopStep_EndFrame then
      State.Step := HostLoopStep_Shutdown;
    Runner(@State);
  end;
end;

{ The fixed frame: nothing in it depends on time, mouse or frame rate. }
procedure DrawFixedFrame;
const
  Always = 1;
var
  Flag: Boolean;
  Value: Single;
  Colour: ImVec4;
begin
  igSetNextWindowPos(Vec2(20, 20), Always, Vec2(0, 0));
  igSetNextWindowSize(Vec2(300, 170), Always);
  igBegin('Fixed window', nil, 0);
  igText('Same picture on both runners.');
  Flag := True;
  igCheckbox('Ticked', @Flag);
  Value := 0.25;
  igSliderFloat('float', @Value, 0.0, 1.0, nil, 0);
  Colour.x := 0.9; Colour.y := 0.2; Colour.z := 0.4; Colour.w := 1.0;
  igColorButton('swatch', Colour, 0, Vec2(40, 20));
  igButton('Button', Vec2(0, 0));
  igEnd;
  igSetNextWindowPos(Vec2(360, 60), Always, Vec2(0, 0));
  igSetNextWindowSize(Vec2(220, 120), Always);
  igBegin('Second window', nil, 0);
  igText('Text in a second window');
  igEnd;
end;

procedure RunPicture(Runner: THostLoopRunner; ResizeWidth, ResizeHeight: Integer);
var
  Frames: Integer;
begin
  StartRunner(Runner, False);
  Frames := 0;
  while NextFrame(Runner) do
  begin
    DrawFixedFrame;
    Inc(Frames);
    if (Frames = 10) and (ResizeWidth > 0) then
      SetWindowPos(HWND(State.Hwnd), 0, 0, 0, ResizeWidth, ResizeHeight, SWP_NOMOVE or SWP_NOZORDER);
    if Frames = 30 then
      Say('ready');
  end;
  FinishRunner(Runner);
end;

function SlotOf(const Cpu: D3D12_CPU_DESCRIPTOR_HANDLE; const Start: D3D12_CPU_DESCRIPTOR_HANDLE;
  Increment: UInt32): Int64;
begin
  Result := Int64(UInt64(Cpu.ptr) - UInt64(Start.ptr)) div Increment;
end;

var
  Allocator: ExampleDescriptorHeapAllocator;
  TestDevice: ID3D12Device;
  TestHeap: ID3D12DescriptorHeap;
  SlotCpu: array[0..2] of D3D12_CPU_DESCRIPTOR_HANDLE;
  SlotGpu: array[0..2] of D3D12_GPU_DESCRIPTOR_HANDLE;

procedure AllocOne;
var
  Cpu: D3D12_CPU_DESCRIPTOR_HANDLE;
  Gpu: D3D12_GPU_DESCRIPTOR_HANDLE;
begin
  Allocator.Alloc(@Cpu, @Gpu);
end;

procedure CreateAgain;
begin
  Allocator.Create(TestDevice, TestHeap);
end;

procedure FreeMismatched;
begin
  Allocator.Free(SlotCpu[0], SlotGpu[1]);
end;

procedure RunSlots;
const
  Assertion = 'Assertion failure (uHostLoopD3D12.pas, line %d)';
var
  Desc: D3D12_DESCRIPTOR_HEAP_DESC;
  Cpu, Cpu2, Cpu3, Start: D3D12_CPU_DESCRIPTOR_HANDLE;
  Gpu, Gpu2, Gpu3, StartGpu: D3D12_GPU_DESCRIPTOR_HANDLE;
  Increment: UInt32;
  i: Integer;
begin
  StartRunner(@HostLoopD3D12Step, True);
  // After a frame the font atlas holds slot 0 of the runner's heap: the callbacks
  // hand out slot 1 next, and a freed slot comes back first.
  Check(NextFrame(@HostLoopD3D12Step), 'a frame opens');
  DrawFixedFrame;
  HostLoopD3D12Step(@State);
  Check(NextFrame(@HostLoopD3D12Step), 'a second frame opens');
  AllocSlotCallback(nil, @Cpu, @Gpu);
  AllocSlotCallback(nil, @Cpu2, @Gpu2);
  Check(Cpu2.ptr > Cpu.ptr, 'two live slots differ, ascending');
  Check(UInt64(Gpu2.ptr) - UInt64(Gpu.ptr) = UInt64(Cpu2.ptr) - UInt64(Cpu.ptr),
    'CPU and GPU handles of the same slots');
  FreeSlotCallback(nil, Cpu, Gpu);
  AllocSlotCallback(nil, @Cpu3, @Gpu3);
  Check((Cpu3.ptr = Cpu.ptr) and (Gpu3.ptr = Gpu.ptr), 'the freed slot is handed out again next');
  FreeSlotCallback(nil, Cpu3, Gpu3);
  FreeSlotCallback(nil, Cpu2, Gpu2);

  // A private allocator on a heap of its own.
  TestDevice := ID3D12Device(State.Device);
  FillChar(Desc, SizeOf(Desc), 0);
  Desc.&Type := D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV;
  Desc.NumDescriptors := 64;
  Desc.Flags := D3D12_DESCRIPTOR_HEAP_FLAG_SHADER_VISIBLE;
  Check(TestDevice.CreateDescriptorHeap(@Desc, IID_ID3D12DescriptorHeap, TestHeap) = S_OK, 'test heap');
  TestHeap.GetCPUDescriptorHandleForHeapStart(Start);
  TestHeap.GetGPUDescriptorHandleForHeapStart(StartGpu);
  Increment := TestDevice.GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
  Allocator.Init;
  Allocator.Create(TestDevice, TestHeap);
  Check(Allocator.HeapHandleIncrement = Increment, 'increment of the heap type');
  for i := 0 to 2 do
  begin
    Allocator.Alloc(@SlotCpu[i], @SlotGpu[i]);
    Check(SlotOf(SlotCpu[i], Start, Increment) = i, Format('allocation %d: slot %d', [i, SlotOf(SlotCpu[i], Start, Increment)]));
    Check(UInt64(SlotGpu[i].ptr) - UInt64(StartGpu.ptr) = UInt64(i) * Increment, Format('allocation %d: GPU handle', [i]));
  end;
  Allocator.Free(SlotCpu[1], SlotGpu[1]);
  Allocator.Alloc(@Cpu, @Gpu);
  Check(SlotOf(Cpu, Start, Increment) = 1, 'freed slot 1 is handed out again');
  CheckAssertion(@FreeMismatched, Format(Assertion, [144]), 'Free of handles of two slots');
  CheckAssertion(@CreateAgain, Format(Assertion, [108]), 'Create on a bound allocator');
  for i := 3 to 63 do
    AllocOne;
  Check(Allocator.FreeIndices.Size = 0, 'all 64 slots handed out');
  CheckAssertion(@AllocOne, Format(Assertion, [131]), 'the 65th request');
  CheckAssertion(@CreateAgain, Format(Assertion, [108]), 'Create on a bound allocator with no free slot');
  Allocator.Destroy;
  Check((Allocator.Heap = nil) and (Allocator.FreeIndices.Data = nil), 'Destroy unbinds and frees');
  TestHeap := nil;
  TestDevice := nil;

  HostLoopD3D12Step(@State);
  FinishRunner(@HostLoopD3D12Step);
end;

{ Occlusion and failed resizes on demand: Wine's swap chain never reports occlusion for
  a window that cannot be seen, and its ResizeBuffers does not fail on a plain window,
  so slots of the swap-chain class's method table (shared by every swap chain of
  dxgi.dll, the runner's too) are replaced: Present reports DXGI_STATUS_OCCLUDED while
  Occluded is set, ResizeBuffers returns ResizeResult while that is not S_OK. }
type
  TPresent = function(Self: Pointer; SyncInterval, Flags: UINT): HRESULT; stdcall;
  TResizeBuffers = function(Self: Pointer; BufferCount, Width, Height: UINT; Format: DXGI_FORMAT;
    Flags: UINT): HRESULT; stdcall;

var
  Occluded: Boolean = False;
  Presents: Integer = 0;
  RealPresent: TPresent = nil;
  ResizeResult: HRESULT = S_OK;
  RealResizeBuffers: TResizeBuffers = nil;

function OccludedPresent(Self: Pointer; SyncInterval, Flags: UINT): HRESULT; stdcall;
begin
  Inc(Presents);
  if Occluded then
    Result := DXGI_STATUS_OCCLUDED
  else
    Result := RealPresent(Self, SyncInterval, Flags);
end;

function FailingResizeBuffers(Self: Pointer; BufferCount, Width, Height: UINT; Format: DXGI_FORMAT;
  Flags: UINT): HRESULT; stdcall;
begin
  if ResizeResult <> S_OK then
    Result := ResizeResult
  else
    Result := RealResizeBuffers(Self, BufferCount, Width, Height, Format, Flags);
end;

procedure HookSwapChainClass;
var
  Chain: IDXGISwapChain1;
  Wnd: HWND;
  Table: PPointer;
begin
  Chain := ProbeSwapChain(ID3D12Device(State.Device), Wnd);
  Table := MethodTable(Pointer(Chain));
  RealPresent := TPresent(PatchSlot(Table, SwapChainPresentSlot, @OccludedPresent));
  RealResizeBuffers := TResizeBuffers(PatchSlot(Table, SwapChainResizeBuffersSlot, @FailingResizeBuffers));
  // The class's table stays patched for the runner's chain.
  Chain := nil;
  DestroyWindow(Wnd);
end;

{ Once a Present reported occlusion, BeginFrame sleeps and opens no frame while a test
  Present still reports it; closing the window then shuts down on the next call. }
procedure RunOcclusion;
var
  Skipped, Frames, FramesBefore: Integer;
  Before: Int32;
begin
  StartRunner(@HostLoopD3D12Step, False);
  HookSwapChainClass;
  Frames := 0;
  Skipped := 0;
  FramesBefore := 0;
  while State.Step <> HostLoopStep_Finished do
  begin
    Before := State.Step;
    HostLoopD3D12Step(@State);
    if (Before = HostLoopStep_BeginFrame) and (State.Step = HostLoopStep_BeginFrame) then
    begin
      Inc(Skipped);
      // Closed while occluded: the quit reaches the pump of a skipped frame.
      if Skipped = 5 then
        PostMessageW(HWND(State.Hwnd), WM_CLOSE, 0, 0);
      if Skipped = 100 then
      begin
        Check(False, 'the quit was lost while occluded');
        Occluded := False;
        State.Step := HostLoopStep_Shutdown;
      end;
    end
    else if State.Step = HostLoopStep_EndFrame then
    begin
      DrawFixedFrame;
      Inc(Frames);
      if Frames = 5 then
      begin
        Occluded := True;
        FramesBefore := Frames;
      end;
    end;
  end;
  Check(Presents > 5, 'Presents went through the probe');
  Check(Skipped = 5, Format('frames skipped while occluded: %d, expected 5', [Skipped]));
  Check(Frames = FramesBefore, Format('%d frames opened while occluded', [Frames - FramesBefore]));
  Check(not IsWindow(HWND(State.Hwnd)), 'window destroyed by Shutdown');
end;

{ A failed ResizeBuffers in the window procedure makes the next runner step raise the
  runner's assertion with the result in hexadecimal; the views are rebuilt all the same,
  so the host may go on to its Shutdown step. }
procedure ResizeAndStep;
begin
  SetWindowPos(HWND(State.Hwnd), 0, 0, 0, 500, 300, SWP_NOMOVE or SWP_NOZORDER);
  ResizeResult := S_OK;
  HostLoopD3D12Step(@State);
end;

procedure RunResizeFailure;
begin
  StartRunner(@HostLoopD3D12Step, True);
  HookSwapChainClass;
  Check(NextFrame(@HostLoopD3D12Step), 'a frame opens');
  DrawFixedFrame;
  HostLoopD3D12Step(@State);
  ResizeResult := HRESULT($887A0001); // DXGI_ERROR_INVALID_CALL
  CheckAssertion(@ResizeAndStep, 'Failed to resize swapchain, error $887A0001 (uHostLoopD3D12.pas, line 721)',
    'resize failure');
  ResizeResult := S_OK;
  State.Step := HostLoopStep_Shutdown;
  HostLoopD3D12Step(@State);
end;

{ A character outside the ANSI code page, posted as a wide WM_CHAR, reaches the GUI
  library intact through the wide message pump (an ANSI pump turns it into '?'). }
procedure RunWideChar;
const
  Zhe = $0416; // CYRILLIC CAPITAL LETTER ZHE, not in code page 1252
var
  IO: ImGuiIOPtr;
  Got: string;
  i: Integer;
begin
  StartRunner(@HostLoopD3D12Step, True);
  Check(NextFrame(@HostLoopD3D12Step), 'a frame opens');
  HostLoopD3D12Step(@State);
  PostMessageW(HWND(State.Hwnd), WM_CHAR, Zhe, 1);
  Check(NextFrame(@HostLoopD3D12Step), 'a second frame opens');
  IO := igGetIO_Nil;
  Got := '';
  for i := 0 to IO^.InputQueueCharacters.Size - 1 do
    Got := Got + Format(' %.4x', [IO^.InputQueueCharacters.GetData(i)]);
  Check(Got = Format(' %.4x', [Zhe]), 'characters of the frame:' + Got);
  State.Step := HostLoopStep_Shutdown;
  HostLoopD3D12Step(@State);
end;

{ Frame pacing against the late GPU of uFramePacingSpies: eight frames, the Present of
  frames 3 and 4 failing, a resize after frame 6, then Shutdown. }
procedure RunPacing;
const
  // The fence value each frame waits for beside the latency object: none while its slot
  // had no frame yet, then the slot's frame before last; none after the resize, which
  // waited for the last frame of its slot.
  ExpectedFenceWait: array[1..8] of UInt64 = (0, 0, 1, 2, 3, 4, 5, 0);
var
  Device: ID3D12Device;
  i, ResizesBefore: Integer;
begin
  Check(D3D12CreateDevice(nil, D3D_FEATURE_LEVEL_11_0, IID_ID3D12Device, Device) = S_OK, 'probe device');
  InstallFramePacingSpies(Device);
  Device := nil;
  StartRunner(@HostLoopD3D12Step, True);
  for i := 1 to 8 do
  begin
    Check(NextFrame(@HostLoopD3D12Step), Format('frame %d opens', [i]));
    DrawFixedFrame;
    Frame := i;
    FailPresent := i in [3, 4];
    HostLoopD3D12Step(@State);
    FailPresent := False;
    Frame := 0;
    if i = 6 then
    begin
      ResizesBefore := ResizeCount;
      SetWindowPos(HWND(State.Hwnd), 0, 0, 0, 500, 300, SWP_NOMOVE or SWP_NOZORDER);
      CheckEqual(ResizeCount - ResizesBefore, 1, 'ResizeBuffers calls of the resize');
    end;
  end;
  Check(NextFrame(@HostLoopD3D12Step), 'a frame opens after the eighth');
  ShuttingDown := True;
  State.Step := HostLoopStep_Shutdown;
  HostLoopD3D12Step(@State);
  Check(State.Step = HostLoopStep_Finished, 'Shutdown finishes');
  Check(ShutdownSeen, 'the backends'' shutdown was seen');

  for i := 1 to 8 do
  begin
    Check(Waits[i].Waitable, Format('frame %d does not wait for the latency object', [i]));
    CheckEqual(Waits[i].FenceValue, ExpectedFenceWait[i], Format('frame %d: fence value waited for', [i]));
  end;
  Check(ResetOrder = '1 0 1 0 1 0 1 0', 'the allocators reset in the order "' + ResetOrder + '"');
  CheckEqual(PresentCount, 8, 'Presents');
  CheckEqual(SignalCount, 8, 'signals of the frame fence');
end;

procedure RunFps(Runner: THostLoopRunner; Seconds: Double);
var
  Frames: Integer;
  Start, Now, Frequency: Int64;
begin
  StartRunner(Runner, True);
  ConfigureDemoContext;
  BackendState.ClearColor := State.ClearColor;
  SliderValue := 0;
  ShowImGuiDemo := True;
  ShowAnotherWindow := True;
  ShowImPlotDemo := True;
  QueryPerformanceFrequency(Frequency);
  Frames := -30; // warm-up frames are not counted
  Start := 0;
  while NextFrame(Runner) do
  begin
    DrawDemoUI(nil);
    Inc(Frames);
    if Frames = 0 then
      QueryPerformanceCounter(Start);
    if Frames > 0 then
    begin
      QueryPerformanceCounter(Now);
      if (Now - Start) / Frequency >= Seconds then
      begin
        Say(Format('fps %.1f', [Frames / ((Now - Start) / Frequency)], DefaultFormatSettings));
        State.Step := HostLoopStep_Shutdown;
      end;
    end;
  end;
  FinishRunner(Runner);
end;

begin
  SetExceptionMask(GetExceptionMask + [exInvalidOp, exDenormalized, exZeroDivide, exOverflow,
    exUnderflow, exPrecision]);
  if ParamStr(1) = '--picture' then
  begin
    if ParamStr(3) = '--resize' then
      RunPicture(RunnerByName(ParamStr(2)), StrToInt(ParamStr(4)), StrToInt(ParamStr(5)))
    else
      RunPicture(RunnerByName(ParamStr(2)), 0, 0);
  end
  else if ParamStr(1) = '--slots' then
    RunSlots
  else if ParamStr(1) = '--occlusion' then
    RunOcclusion
  else if ParamStr(1) = '--resizefail' then
    RunResizeFailure
  else if ParamStr(1) = '--widechar' then
    RunWideChar
  else if ParamStr(1) = '--pacing' then
    RunPacing
  else if ParamStr(1) = '--fps' then
    RunFps(RunnerByName(ParamStr(2)), StrToFloat(ParamStr(4), DefaultFormatSettings))
  else
  begin
    Writeln('usage: HostLoopD3D12Tests --picture|--slots|--occlusion|--resizefail|--widechar|--pacing|--fps ...');
    Halt(2);
  end;
  FinishChecks('PASS');
end.
