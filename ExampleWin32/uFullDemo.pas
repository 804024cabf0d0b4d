unit uFullDemo;

{ The full demos' host side: besides the step loop it sets the dark style and two
  fonts, loads "directx.png" into a texture of the runner's renderer, opens a Win32
  parent window whose native button quits, and builds five windows every frame.

  Parent window
    "Main parent window" at (0, 0), 500 x 100, with the push button "This is a WIN32
    BUTTON - Press it to Quit" (control id 12345) at (10, 10), 450 x 30; the runner's
    window is owned by it. ParentWndProc turns the button's WM_COMMAND into the
    Shutdown step; it runs inside the runner's message pump, on this thread.

  Configuration
    Between the Init call and the first frame: the dark style, the built-in font and
    "c:\Windows\Fonts\Arial.ttf" at 20 pixels as the default font, the docking and
    multi-viewport configuration flags cleared.

  Windows (placed and sized on first use only)
    The GUI library's and the plotting library's demo windows while their show flags
    are set; "Hello, world!" with text, two check boxes, a slider, the clear-colour
    editor, a counting button and the frame rate; "Another Window" while its flag is
    set; "Quit Window" with the image (if any) at half the free height and "Quit
    application". The first four texts of "Hello, world!" are wide strings passed
    through UnicodeToNarrow and freed right after the call that used them; the two
    formatted lines are formatted by the runtime and passed as UTF-8.

  Quitting
    "Quit application", the native button, closing the runner window or closing the
    parent window (which destroys the runner window it owns): each ends with the
    runner's Shutdown step. The parent window, its class and the texture are left to
    the end of the process. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses uImGuiTypes, uImGuiBackends;

type
  { A texture loader of the runner's renderer: true when the file existed and the
    texture was made, with the image's size. }
  TTextureLoader = function(const FileName: string; var Texture: ImTextureRef;
    var Width, Height: Integer): Boolean;

{ Runs the runner until it has finished, with the demo windows in every frame. }
procedure RunFullDemo(Runner: THostLoopRunner; WindowTitle: PWideChar; LoadTexture: TTextureLoader);

implementation

uses
  Windows,
  SysUtils,
  uImGuiLibrary,
  uImPlotLibrary,
  uImGuiStrings,
  uDemoGlobals;

const
  QuitButtonId = 12345;
  ConfigFlagDocking = $80;
  ConfigFlagViewports = $400;
  CondFirstUseEver = 4;
  ZeroVec2: ImVec2 = (x: 0; y: 0);

function MakeImVec2(X, Y: Single): ImVec2;
begin
  Result.x := X;
  Result.y := Y;
end;

function MakeImVec4(X, Y, Z, W: Single): ImVec4;
begin
  Result.x := X;
  Result.y := Y;
  Result.z := Z;
  Result.w := W;
end;

{ The native button stores the Shutdown step; it runs inside the runner's message pump. }
function ParentWndProc(Wnd: HWND; Msg: UINT; WParam: WPARAM; LParam: LPARAM): LRESULT; stdcall;
begin
  if (Msg = WM_COMMAND) and (LOWORD(WParam) = QuitButtonId) then
  begin
    BackendState.Step := HostLoopStep_Shutdown;
    Result := 0;
    Exit;
  end;
  Result := DefWindowProcW(Wnd, Msg, WParam, LParam);
end;

{ A text of the program for the C API: 8-bit copy, freed right after the call. }
procedure TextNarrow(const S: UnicodeString);
var
  P: PAnsiChar;
begin
  P := UnicodeToNarrow(S);
  igText(P);
  FreeMem(P);
end;

function CheckboxNarrow(const S: UnicodeString; Flag: PBoolean): Boolean;
var
  P: PAnsiChar;
begin
  P := UnicodeToNarrow(S);
  Result := igCheckbox(P, Flag);
  FreeMem(P);
end;

{ A line formatted by the runtime (its locale's decimal separator), passed as UTF-8. }
procedure TextFormatted(const Fmt: string; const Args: array of const);
var
  U: UTF8String;
begin
  U := UTF8Encode(Format(Fmt, Args));
  igText(PAnsiChar(U));
end;

procedure SetNextWindow(X, Y, Width, Height: Single);
begin
  igSetNextWindowPos(MakeImVec2(X, Y), CondFirstUseEver, ZeroVec2);
  igSetNextWindowSize(MakeImVec2(Width, Height), CondFirstUseEver);
end;

{ The windows of one open frame; true when "Quit application" was clicked. }
function DrawDemoUI: Boolean;
var
  IO: ImGuiIOPtr;
  P: PAnsiChar;
  Avail: ImVec2;
  S, Framerate: Double;
begin
  if ShowImGuiDemo then
    igShowDemoWindow(@ShowImGuiDemo);
  if ShowImPlotDemo then
    ImPlot_ShowDemoWindow(@ShowImPlotDemo);

  IO := igGetIO_Nil;
  Framerate := IO^.Framerate;
  SetNextWindow(275, 525, 360, 250);
  P := UnicodeToNarrow('Hello, world!');
  igBegin(P, nil, 0);
  FreeMem(P);
  TextNarrow('This is some useful text.');
  CheckboxNarrow('Demo Window', @ShowImGuiDemo);
  CheckboxNarrow('Another Window', @ShowAnotherWindow);
  igSliderFloat('float', @SliderValue, 0.0, 1.0, nil, 0);
  igColorEdit3('clear color', @DemoClearColor, 0);
  if igButton('Button', ZeroVec2) then
    Inc(Counter);
  igSameLine(0.0, -1.0);
  TextFormatted('counter = %d', [Counter]);
  TextFormatted('Application average %.3f ms/frame (%.1f FPS)',
    [1000.0 / Framerate, Framerate]);
  igEnd;

  if ShowAnotherWindow then
  begin
    SetNextWindow(275, 200, 360, 115);
    igBegin('Another Window', @ShowAnotherWindow, 0);
    igText('Hello from another window!');
    if igButton('Close Me', ZeroVec2) then
      ShowAnotherWindow := False;
    igEnd;
  end;

  SetNextWindow(275, 325, 360, 150);
  igBegin('Quit Window', nil, 0);
  igText('Hello from the Quit window!');
  if DemoTextureWidth <> 0 then
  begin
    // Aspect ratio kept, half of the height still free.
    igGetContentRegionAvail(@Avail);
    S := Avail.y / DemoTextureHeight / 2;
    igImageWithBg(DemoTexture, MakeImVec2(DemoTextureWidth * S, DemoTextureHeight * S),
      ZeroVec2, MakeImVec2(1, 1), MakeImVec4(0, 0, 0, 1), MakeImVec4(1, 1, 1, 1));
  end;
  Result := igButton('Quit application', ZeroVec2);
  igEnd;
end;

{ "Main parent window" with its native quit button; the runner's window will be owned by it. }
function CreateParentWindow: HWND;
var
  WC: TWndClassExW;
  Instance: HINST;
  Button: HWND;
begin
  Instance := GetModuleHandleW(nil);
  FillChar(WC, SizeOf(WC), 0);
  WC.cbSize := SizeOf(WC);
  WC.style := CS_CLASSDC;
  WC.lpfnWndProc := @ParentWndProc;
  WC.hInstance := Instance;
  WC.lpszClassName := 'Main parent window';
  RegisterClassExW(WC);
  Result := CreateWindowExW(0, 'Main parent window', 'Main parent window', WS_OVERLAPPEDWINDOW,
    0, 0, 500, 100, 0, 0, Instance, nil);
  ShowWindow(Result, SW_SHOWDEFAULT);
  UpdateWindow(Result);
  Button := CreateWindowExW(0, 'BUTTON', 'This is a WIN32 BUTTON - Press it to Quit',
    WS_CHILD or WS_VISIBLE or WS_TABSTOP or BS_DEFPUSHBUTTON, 10, 10, 450, 30, Result,
    HMENU(QuitButtonId), Instance, nil);
  ShowWindow(Button, SW_SHOWDEFAULT);
  UpdateWindow(Button);
end;

procedure RunFullDemo(Runner: THostLoopRunner; WindowTitle: PWideChar; LoadTexture: TTextureLoader);
var
  IO: ImGuiIOPtr;
begin
  SliderValue := 0;
  Counter := 0;
  ShowImGuiDemo := True;
  ShowAnotherWindow := True;
  ShowImPlotDemo := True;
  DemoClearColor := MakeImVec4(0.45, 0.55, 0.60, 1.00);

  BackendState.ClassName := 'ImGui Example';
  BackendState.WindowTitle := WindowTitle;
  BackendState.WindowStyle := $00CF0000; // WS_OVERLAPPEDWINDOW
  BackendState.Width := 1280;
  BackendState.Height := 800;
  BackendState.ClearColor := @DemoClearColor;
  BackendState.NoPlotContext := False;
  BackendState.NoDpiAwareness := False;
  BackendState.NoVSync := False;
  BackendState.Hwnd := 0;

  BackendState.Hwnd := CreateParentWindow;
  BackendState.Step := HostLoopStep_Init;
  Runner(@BackendState);
  if BackendState.Step = HostLoopStep_Finished then
    Exit;

  IO := igGetIO_Nil;
  igStyleColorsDark(nil);
  ImFontAtlas_AddFontDefault(IO^.Fonts, nil);
  IO^.FontDefault := ImFontAtlas_AddFontFromFileTTF(IO^.Fonts, 'c:\Windows\Fonts\Arial.ttf', 20.0, nil, nil);
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagDocking;
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagViewports;

  // A missing file leaves the width 0: no image.
  LoadTexture('directx.png', DemoTexture, DemoTextureWidth, DemoTextureHeight);

  BackendState.Step := HostLoopStep_BeginFrame;
  while BackendState.Step <> HostLoopStep_Finished do
  begin
    Runner(@BackendState);
    if (BackendState.Step = HostLoopStep_EndFrame) and DrawDemoUI then
      BackendState.Step := HostLoopStep_Shutdown;
  end;
  // The parent window, its class and the texture stay to the end of the process.
end;

end.
