unit uFullDemo;

{ The full demos' host side: besides the step loop it sets the dark style and two
  fonts, loads "directx.png" into a texture of the runner's renderer (not so
  RunFullDemoWithoutImage), opens a Win32 parent window whose native button quits, and
  builds five windows every frame. The runner is FlatBridge's or one of the host with
  the same calling convention.

  Parent window
    "Main parent window" at (0, 0), 500 x 100, with the push button "This is a WIN32
    BUTTON - Press it to Quit" (control id 12345) at (10, 10), 450 x 30; the runner's
    window is owned by it. ParentWndProc turns the button's WM_COMMAND into the
    Shutdown step; it runs inside the runner's message pump, on this thread.

  Configuration
    Between the Init call and the first frame: the dark style, the built-in font and
    "c:\Windows\Fonts\Arial.ttf" at 20 pixels as the default font, the docking and
    multi-viewport configuration flags cleared.

  Windows
    Those of uDemoUI, with the image (if any) in "Quit Window" at half the free
    height above "Quit application".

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

{ The same without an image: no texture is made and "Quit Window" holds only its
  text and button (nothing of the image's is linked in). }
procedure RunFullDemoWithoutImage(Runner: THostLoopRunner; WindowTitle: PWideChar);

implementation

uses
  Windows,
  uImGuiLibrary,
  uDemoGlobals,
  uDemoUI;

const
  QuitButtonId = 12345;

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

{ The image in "Quit Window", if any: aspect ratio kept, half of the height still free. }
procedure DrawQuitWindowImage;
var
  Avail: ImVec2;
  S: Double;
begin
  if DemoTextureWidth = 0 then
    Exit;
  igGetContentRegionAvail(@Avail);
  S := Avail.y / DemoTextureHeight / 2;
  igImageWithBg(DemoTexture, MakeImVec2(DemoTextureWidth * S, DemoTextureHeight * S),
    ZeroVec2, MakeImVec2(1, 1), MakeImVec4(0, 0, 0, 1), MakeImVec4(1, 1, 1, 1));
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

{ LoadTexture and QuitWindowContent are both set or both nil. }
procedure RunDemoLoop(Runner: THostLoopRunner; WindowTitle: PWideChar; LoadTexture: TTextureLoader;
  QuitWindowContent: TQuitWindowContent);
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

  ConfigureDemoContext;

  // A missing file leaves the width 0: no image.
  if Assigned(LoadTexture) then
    LoadTexture('directx.png', DemoTexture, DemoTextureWidth, DemoTextureHeight);

  BackendState.Step := HostLoopStep_BeginFrame;
  while BackendState.Step <> HostLoopStep_Finished do
  begin
    Runner(@BackendState);
    if (BackendState.Step = HostLoopStep_EndFrame) and DrawDemoUI(QuitWindowContent) then
      BackendState.Step := HostLoopStep_Shutdown;
  end;
  // The parent window, its class and the texture stay to the end of the process.
end;

procedure RunFullDemo(Runner: THostLoopRunner; WindowTitle: PWideChar; LoadTexture: TTextureLoader);
begin
  RunDemoLoop(Runner, WindowTitle, LoadTexture, @DrawQuitWindowImage);
end;

procedure RunFullDemoWithoutImage(Runner: THostLoopRunner; WindowTitle: PWideChar);
begin
  RunDemoLoop(Runner, WindowTitle, nil, nil);
end;

end.
