program BindingAbiTest;

{ Calls FlatBridge.dll through the generated units alone and checks that what crosses
  the boundary arrives intact: the layout check with the binding's own sizes, strings,
  result pointers, ImVec2 passed as const, bool results, a varargs call and callbacks
  from the library into Pascal; the plotting units: contexts and typed element exports. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  uImGuiTypes, uImGuiLibrary, uImPlotTypes, uImPlotLibrary, uTestChecks;

var
  Allocations: Integer = 0;
  Releases: Integer = 0;
  SizeCallbackCalls: Integer = 0;
  SizeCallbackTag: Integer = 7;
  SizeCallbackUserData: Pointer = nil;

function Vec2(X, Y: Single): ImVec2;
begin
  Result.x := X;
  Result.y := Y;
end;

function SameVec2(const A, B: ImVec2): Boolean;
begin
  Result := (A.x = B.x) and (A.y = B.y);
end;

function CountingAlloc(Size: ImU64; UserData: Pointer): Pointer; cdecl;
begin
  Inc(Allocations);
  GetMem(Result, Size);
end;

procedure CountingFree(Ptr: Pointer; UserData: Pointer); cdecl;
begin
  if Ptr <> nil then
  begin
    Inc(Releases);
    FreeMem(Ptr);
  end;
end;

procedure FixedSize(Data: ImGuiSizeCallbackDataPtr); cdecl;
begin
  Inc(SizeCallbackCalls);
  SizeCallbackUserData := Data^.UserData;
  Data^.DesiredSize := Vec2(321, 210);
end;

procedure NewFrame;
var
  IO: ImGuiIOPtr;
begin
  IO := igGetIO_Nil;
  IO^.DisplaySize := Vec2(800, 600);
  IO^.DeltaTime := 1 / 60;
  igNewFrame;
end;

procedure BuildWindow(Frame: Integer);
var
  Pos, Size, TextSize, Expected: ImVec2;
begin
  igSetNextWindowPos(Vec2(123, 45), Ord(ImGuiCond_Always), Vec2(0, 0));
  igSetNextWindowSizeConstraints(Vec2(0, 0), Vec2(1000, 1000), @FixedSize, @SizeCallbackTag);
  Check(igBegin('ABI', nil, 0), 'igBegin returns true for a visible window');
  Check(not igIsWindowCollapsed, 'igIsWindowCollapsed returns false');

  igGetWindowPos(@Pos);
  Check(SameVec2(Pos, Vec2(123, 45)), 'the position set by value comes back through the result pointer');
  if Frame > 0 then
  begin
    igGetWindowSize(@Size);
    Check(SameVec2(Size, Vec2(321, 210)), 'the size callback''s result reached the library');
  end;

  // A varargs call with a string and an integer lays out the text they format to.
  igText('%s|%d', PAnsiChar('ABCDEFGH'), Integer(12345));
  igGetItemRectSize(@TextSize);
  igCalcTextSize(@Expected, 'ABCDEFGH|12345', nil, False, -1);
  Check((Expected.x > 0) and SameVec2(TextSize, Expected), 'igText formats its varargs arguments');
  igEnd;
end;

var
  Context: ImGuiContextPtr;
  IO: ImGuiIOPtr;
  Frame: Integer;
  PlotContext, SecondPlotContext: ImPlotContextPtr;
  Bytes: array[0..3] of ImU8 = (1, 2, 3, 10);
begin
  Check(igDebugCheckVersionAndDataLayout(igGetVersion, SizeOf(ImGuiIO), SizeOf(ImGuiStyle),
    SizeOf(ImVec2), SizeOf(ImVec4), SizeOf(ImDrawVert), SizeOf(ImDrawIdx)),
    'the layout check accepts the binding''s record sizes');
  Check(AnsiString(igGetVersion) = '1.92.3', 'igGetVersion gives 1.92.3');

  igSetAllocatorFunctions(@CountingAlloc, @CountingFree, nil);
  Context := igCreateContext(nil);
  Check(Context <> nil, 'igCreateContext gives a context');
  Check(Allocations > 0, 'the library allocates through the Pascal allocator');
  IO := igGetIO_Nil;
  IO^.BackendFlags := IO^.BackendFlags or Ord(ImGuiBackendFlags_RendererHasTextures);
  IO^.IniFilename := nil;

  for Frame := 0 to 2 do
  begin
    NewFrame;
    BuildWindow(Frame);
    igRender;
  end;
  Check(SizeCallbackCalls > 0, 'the size callback is called');
  Check(SizeCallbackUserData = @SizeCallbackTag, 'the size callback gets its user data');

  PlotContext := ImPlot_CreateContext;
  Check((PlotContext <> nil) and (ImPlot_GetCurrentContext = PlotContext), 'the first plotting context becomes current');
  SecondPlotContext := ImPlot_CreateContext;
  Check(ImPlot_GetCurrentContext = PlotContext, 'a second plotting context leaves the first current');
  ImPlot_DestroyContext(SecondPlotContext);
  Check(ImPlot_ImRemap_S32(5, 0, 10, 0, 100) = 50, 'ImPlot_ImRemap_S32 returns a 32-bit integer');
  Check(ImPlot_ImMean_U8Ptr(@Bytes[0], 4) = 4.0, 'ImPlot_ImMean_U8Ptr returns a double');
  Check(ImPlot_ImSum_U8Ptr(@Bytes[0], 4) = 16, 'ImPlot_ImSum_U8Ptr returns a byte');
  ImPlot_DestroyContext(nil);
  Check(ImPlot_GetCurrentContext = nil, 'destroying the current plotting context leaves none current');

  igDestroyContext(Context);
  Check(Allocations = Releases, 'every allocation is released');

  FinishChecks('binding ABI ok');
end.
