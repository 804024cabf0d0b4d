program DemoD3D;

{ The full host of the Direct3D 11 runner of FlatBridge.

  Besides the step loop it masks a floating-point exception, sets the dark style and
  two fonts, loads a PNG image into a texture of the runner's renderer, opens a Win32
  parent window whose native button quits, and builds five windows every frame.

  Start-up
    The invalid-operation exception is added to the thread's masked floating-point
    exceptions before the first call into the library: the GUI library and the
    graphics drivers compute with it masked, as C programs do.
    The first call into the library then compares the library's record sizes with
    the binding's (ImGuiIO, ImGuiStyle, ImVec2, ImVec4, ImDrawVert, ImDrawIdx). On a
    difference the library's own assertion reports the record first; then this
    program raises its assertion and goes no further.

  The record
    BackendState, in uDemoGlobals, is the runner's state record: class "ImGui
    Example", the title "Dear ImGui DirectX Example", the overlapped window
    style, 1280 x 800 before DPI scaling, DemoClearColor as the clear colour, a
    plotting context, DPI awareness and vertical sync. The host fills every field,
    stores the Init step and calls the runner once; Init fails only when no device
    or pixel format can be had, and then leaves the Finished step.

  Parent window
    Before the Init call the program registers the class "Main parent window" and
    opens a window of that name at (0, 0), 500 x 100, with the push button "This is
    a WIN32 BUTTON - Press it to Quit" (control id 12345) at (10, 10), 450 x 30. The
    runner's window is created as a window owned by it. ParentWndProc turns the
    button's WM_COMMAND into the Shutdown step; it runs inside the runner's message
    pump, on this thread, while a BeginFrame step is under way. It handles no
    WM_DESTROY: only the destruction of the runner window posts the quit.

  Configuration
    Between the Init call and the first frame the host sets the dark style, adds the
    built-in font and "c:\Windows\Fonts\Arial.ttf" at 20 pixels, which becomes the
    default font, and clears the docking and the multi-viewport configuration
    flags, so no window can leave the main one.

  Globals
    uDemoGlobals holds the program's state, static and zero at load: BackendState;
    DemoClearColor, (0.45, 0.55, 0.60, 1.00) at start; the show flags of the two
    demo windows and of "Another Window", true at start and one byte each, as the
    GUI library reads and writes them through bool*; SliderValue and Counter, 0 at
    start; DemoTexture with the image's size in pixels, a width of 0 meaning no
    image. The texture loader reads BackendState.Device from there.

  Strings
    Texts handed to the C API are NUL-terminated 8-bit strings. Labels are constants
    of the program, passed as pointers to their first character. UnicodeToNarrow
    keeps the low byte of each UTF-16 code unit, so only characters up to U+00FF
    survive it; the two formatted lines are converted to UTF-8 instead. Finished
    texts go to igText as the format; none of them holds a '%'.

  Plotting
    The runner's Init step makes the plotting context next to the GUI context, and
    its Shutdown step destroys it after the GUI context; the plotting library's demo
    window draws with it.

  Scale
    The runner multiplies the window size by the primary monitor's DPI scale and
    scales the style and the fonts by it; the positions and sizes the program gives
    its windows are in the GUI library's unscaled units.

  Texture
    "directx.png" in the current directory is loaded once, after the fonts and
    before the first frame, by the Direct3D 11 loader of uTextureLoaderD3D11:
    - the file is decoded into 8-bit R, G, B, A pixels, rows packed at width * 4
      bytes, top row first, held in the memory of a 32-bit DIB section;
    - a texture of that size is made with the device that the runner's Init step
      published in BackendState.Device: one mip level, array size 1, format
      DXGI_FORMAT_R8G8B8A8_UNORM, one sample, default usage, bound as a shader
      resource, no CPU access, no misc flags, initialised from the pixels;
    - the DIB section is deleted once the texture holds the pixels;
    - a shader-resource view of the texture (2D, most detailed mip 0, one mip
      level) goes into DemoTexture._TexID, and the loader drops its own reference
      to the texture, which the view keeps alive;
    - a view already held in DemoTexture is released when a new one is made.
    The runner's renderer draws the image through that view like any other texture
    of the GUI library. Texture and view live until the process ends. A missing
    file leaves DemoTextureWidth at 0, and the quit window shows no image; a file
    that is no PNG raises the decoder's exception, which ends the program.
    The device is the runner's: the program adds no reference to it and releases
    nothing of it.

  Rendering
    Direct3D 11 through the runner: it clears the back buffer with the clear colour
    premultiplied by its alpha, renders the GUI's draw data and presents with a sync
    interval of 1. The program itself makes no Direct3D call but the two of the
    texture loader.
    While the window is occluded or being resized the runner does the waiting and
    the resizing itself: an occluded window costs one 10 ms sleep per BeginFrame
    call and renders nothing, and a new client size gets a new render target at the
    next frame.

  Device
    BackendState.Device is valid from a successful Init call to the Shutdown call;
    the texture is made in between, before the first frame.

  The loop
    Each call does one step and stores the next one. After a call that leaves the
    EndFrame step a frame is open, and DrawDemoUI builds the windows through the C
    API before the next call renders and presents them. The Step field is stored
    as BeginFrame before the loop, the value the Init step has already left. The
    loop ends when a call leaves the Finished step, and the program never stores
    Init again: a runner runs once per process.

  Windows
    Placed and sized on first use only; "imgui.ini" keeps them where the user left
    them.
    - The GUI library's demo window and the plotting library's demo window, each
      while its show flag is set; their close boxes clear the flags.
    - "Hello, world!" at (275, 525), 360 x 250: a line of text, the check boxes
      "Demo Window" and "Another Window", the slider "float" (0 to 1), the colour
      editor "clear color" that changes the clear colour from the next frame on,
      "Button" with its click counter, and the frame time and rate, both formatted
      by the runtime with the user's decimal separator.
    - "Another Window" at (275, 200), 360 x 115, while its flag is set: a line of
      text and "Close Me"; the button and the close box both hide it.
    - "Quit Window" at (275, 325), 360 x 150: a line of text, the image (if any) at
      half the height still free with its aspect ratio kept, and "Quit application".
    The first four texts of "Hello, world!" are the program's wide strings, passed
    through UnicodeToNarrow and freed right after the call that used them.

  Quitting
    Every way ends with the runner's Shutdown step:
    - "Quit application" stores the Shutdown step after the frame was built, so the
      next call tears everything down with that frame open;
    - the native button stores it from inside the message pump: that BeginFrame
      call still opens a frame, the host builds nothing, and the next call shuts
      down;
    - closing the runner window reaches the pump as WM_QUIT, which the runner turns
      into the Shutdown step itself;
    - closing the parent window destroys the runner window it owns, whose
      WM_DESTROY posts that quit.

  Imports
    The runner and twenty functions of the C API: igGetVersion,
    igDebugCheckVersionAndDataLayout, igGetIO_Nil, igStyleColorsDark,
    ImFontAtlas_AddFontDefault, ImFontAtlas_AddFontFromFileTTF, igShowDemoWindow,
    ImPlot_ShowDemoWindow, igSetNextWindowPos, igSetNextWindowSize, igBegin, igText,
    igCheckbox, igSliderFloat, igColorEdit3, igButton, igSameLine,
    igGetContentRegionAvail, igImageWithBg and igEnd. A missing library or name
    stops the program before its first line.

  Failures
    A failed Init step ends the program at once, without a message. An unreadable
    font file is reported by the GUI library's assertion "Could not load font
    file!"; passed over, the built-in font stays the default. A "directx.png" that
    is no PNG ends the program through the runtime's handler.

  Threads
    Everything runs on the program's one thread: the runner's window and the parent
    window belong to it, the runner's message pump empties that thread's queue, and
    every call of the C API is made between two runner calls.

  Settings
    The GUI library reads and writes its settings file "imgui.ini" in the current
    directory; the program leaves its name at the default.

  Exit
    The program returns from RunDemo and ends with exit code 0 on every quit path
    and after a failed Init; the parent window, its class and the texture are left
    to the end of the process. A failed assertion or exception goes to the
    runtime's handler of unhandled exceptions instead. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE GUI}
{$ASSERTIONS ON}

uses
  Windows,
  SysUtils,
  Math,
  uApplicationErrors,
  uImGuiTypes,
  uImGuiLibrary,
  uImPlotLibrary,
  uImGuiStrings,
  uImGuiBackends,
  uDemoGlobals,
  uTextureLoaderD3D11;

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

function LayoutMatches: Boolean;
begin
  Result := igDebugCheckVersionAndDataLayout(igGetVersion,
    SizeOf(ImGuiIO), SizeOf(ImGuiStyle), SizeOf(ImVec2), SizeOf(ImVec4),
    SizeOf(ImDrawVert), SizeOf(ImDrawIdx));
end;

procedure RunDemo;
var
  IO: ImGuiIOPtr;
begin
  SetExceptionMask(GetExceptionMask + [exInvalidOp]);
  Assert(LayoutMatches, 'DLL struct sizes validation error');

  SliderValue := 0;
  Counter := 0;
  ShowImGuiDemo := True;
  ShowAnotherWindow := True;
  ShowImPlotDemo := True;
  DemoClearColor := MakeImVec4(0.45, 0.55, 0.60, 1.00);

  BackendState.ClassName := 'ImGui Example';
  BackendState.WindowTitle := 'Dear ImGui DirectX Example';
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
  HostLoopD3D11(@BackendState);
  if BackendState.Step = HostLoopStep_Finished then
    Exit;

  IO := igGetIO_Nil;
  igStyleColorsDark(nil);
  ImFontAtlas_AddFontDefault(IO^.Fonts, nil);
  IO^.FontDefault := ImFontAtlas_AddFontFromFileTTF(IO^.Fonts, 'c:\Windows\Fonts\Arial.ttf', 20.0, nil, nil);
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagDocking;
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagViewports;

  // A missing file leaves the width 0: no image.
  LoadTextureFromPng('directx.png', DemoTexture, DemoTextureWidth, DemoTextureHeight);

  BackendState.Step := HostLoopStep_BeginFrame;
  while BackendState.Step <> HostLoopStep_Finished do
  begin
    HostLoopD3D11(@BackendState);
    if (BackendState.Step = HostLoopStep_EndFrame) and DrawDemoUI then
      BackendState.Step := HostLoopStep_Shutdown;
  end;
  // The parent window, its class and the texture stay to the end of the process.
end;

begin
  RunDemo;
end.
