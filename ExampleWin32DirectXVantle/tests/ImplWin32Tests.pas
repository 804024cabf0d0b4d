program ImplWin32Tests;

{ The host-side Win32 platform backend against FlatBridge.dll: a real Win32 window and
  GUI context, messages sent to the window, and what reaches the library through
  ImGuiIO and the library's input queue. Spies in the program's import table show the
  system and library calls the backend makes.
  Options: --dpi N, the display's DPI (default 96); --windows 10|7, the Windows version
  the session reports (default 10). }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE CONSOLE}

uses
  Windows, SysUtils, Math, uImGuiTypes, uImGuiLibrary, imgui_impl_win32, uWin32Extras, uImportSpies,
  uTestChecks, uTestWindows;

const
  FLT_MAX: Single = 3.4028235e38;

var
  Wnd: HWND = 0;
  Context: ImGuiContextPtr = nil;
  Dpi: Integer = 96;
  Windows10: Boolean = True;
  ExpectedScale: Single = 1.0;

function WindowProc(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM): LRESULT; stdcall;
begin
  if ImGui_ImplWin32_WndProcHandler(hwnd, msg, wParam, lParam) <> 0 then
    Exit(1);
  Result := DefWindowProcW(hwnd, msg, wParam, lParam);
end;

function IO: ImGuiIOPtr;
begin
  Result := igGetIO_Nil;
end;

function PlatformIO: ImGuiPlatformIOPtr;
begin
  Result := igGetPlatformIO_Nil;
end;

function MainViewport: ImGuiViewportPtr;
begin
  Result := igGetMainViewport;
end;

function BackendData: ImGui_ImplWin32_DataPtr;
begin
  Result := ImGui_ImplWin32_GetBackendData;
end;

function QueuedEvents: Integer;
begin
  Result := Context^.InputEventsQueue.Size;
end;

{ A library frame alone: the events queued by the handler are applied, nothing else
  is added. The state is read between igNewFrame and igEndFrame. }
procedure BeginLibraryFrame;
begin
  igNewFrame;
end;

procedure EndFrame;
begin
  igEndFrame;
end;

procedure LibraryFrame;
begin
  BeginLibraryFrame;
  EndFrame;
end;

procedure Send(Msg: UINT; wParam: WPARAM; lParam: LPARAM);
begin
  SendMessageW(Wnd, Msg, wParam, lParam);
end;

{ Straight to the handler, past the window's default processing (which would open
  the window menu for system keys). }
procedure Handle(Msg: UINT; wParam: WPARAM; lParam: LPARAM);
begin
  ImGui_ImplWin32_WndProcHandler(Wnd, Msg, wParam, lParam);
end;

function SameRect(const A, B: TRect): Boolean;
begin
  Result := (A.Left = B.Left) and (A.Top = B.Top) and (A.Right = B.Right) and (A.Bottom = B.Bottom);
end;

function GetWindowRectOf(Window: HWND): TRect;
begin
  GetWindowRect(Window, Result);
end;

function PointParam(X, Y: Integer): LPARAM;
begin
  Result := LPARAM((X and $FFFF) or ((Y and $FFFF) shl 16));
end;


{ Spies. Each records its call in Log while its kind is listed in Recorded, then calls
  the real function (unless told to fail or to hide an export). Win32 results are
  Windows.BOOL: the binding's bool is one byte. }

type
  TGetProcAddressFn = function(Module: HMODULE; Name: PAnsiChar): Pointer; stdcall;
  TGetKeyStateFn = function(Vk: Integer): SHORT; stdcall;
  TGetCursorPosFn = function(var Point: TPoint): Windows.BOOL; stdcall;
  TGetDeviceCapsFn = function(DC: HDC; Index: Integer): Integer; stdcall;
  TSetProcessDPIAwareFn = function: Windows.BOOL; stdcall;
  TGetDpiForMonitorFn = function(Monitor: HMONITOR; DpiType: Integer; out DpiX, DpiY: UINT): HRESULT; stdcall;
  TSetThreadDpiAwarenessContextFn = function(Context: THandle): THandle; stdcall;
  TSetProcessDpiAwarenessFn = function(Value: Integer): HRESULT; stdcall;
  TAddKeyEventFn = procedure(self: ImGuiIOPtr; key: ImGuiKey; down: Boolean); cdecl;
  TSetKeyEventNativeDataFn = procedure(self: ImGuiIOPtr; key: ImGuiKey; keycode, scancode, legacy: Integer); cdecl;
  TAddMousePosEventFn = procedure(self: ImGuiIOPtr; x, y: Single); cdecl;
  TAddMouseViewportEventFn = procedure(self: ImGuiIOPtr; id: ImGuiID); cdecl;

var
  Log: string = '';
  Recorded: string = '';
  HiddenExports: string = '';   // names the GetProcAddress spy reports missing
  CursorPosFails: Boolean = False;
  FakeKeyState: Boolean = False;
  HeldKeys: set of Byte = [];
  RealGetProcAddress: TGetProcAddressFn;
  RealGetKeyState: TGetKeyStateFn;
  RealGetCursorPos: TGetCursorPosFn;
  RealGetDeviceCaps: TGetDeviceCapsFn;
  RealSetProcessDPIAware: TSetProcessDPIAwareFn;
  RealGetDpiForMonitor: TGetDpiForMonitorFn;
  RealSetThreadDpiAwarenessContext: TSetThreadDpiAwarenessContextFn;
  RealSetProcessDpiAwareness: TSetProcessDpiAwarenessFn;
  RealAddKeyEvent: TAddKeyEventFn;
  RealSetKeyEventNativeData: TSetKeyEventNativeDataFn;
  RealAddMousePosEvent: TAddMousePosEventFn;
  RealAddMouseViewportEvent: TAddMouseViewportEventFn;
  LastDpiMonitor: HMONITOR;

procedure Note(const Kind, Call: string);
begin
  if Pos(' ' + Kind + ' ', ' ' + Recorded + ' ') > 0 then
  begin
    if Log <> '' then
      Log := Log + ' ';
    Log := Log + Call;
  end;
end;

{ Starts a new log of the calls of the given kinds (space-separated). }
procedure StartLog(const Kinds: string);
begin
  Log := '';
  Recorded := Kinds;
end;

procedure CheckLog(const Expected, What: string);
begin
  Check(Log = Expected, Format('%s: calls "%s", expected "%s"', [What, Log, Expected]));
  Recorded := '';
end;

function SpyGetDpiForMonitor(Monitor: HMONITOR; DpiType: Integer; out DpiX, DpiY: UINT): HRESULT; stdcall;
begin
  Note('dpi', Format('GetDpiForMonitor(%d)', [DpiType]));
  LastDpiMonitor := Monitor;
  Result := RealGetDpiForMonitor(Monitor, DpiType, DpiX, DpiY);
end;

function SpySetThreadDpiAwarenessContext(Context: THandle): THandle; stdcall;
begin
  Note('dpi', Format('SetThreadDpiAwarenessContext(%d)', [NativeInt(Context)]));
  Result := RealSetThreadDpiAwarenessContext(Context);
end;

function SpySetProcessDpiAwareness(Value: Integer): HRESULT; stdcall;
begin
  Note('dpi', Format('SetProcessDpiAwareness(%d)', [Value]));
  Result := RealSetProcessDpiAwareness(Value);
end;

{ Looking up one of the DPI functions gives the backend its spy. }
function SpyGetProcAddress(Module: HMODULE; Name: PAnsiChar): Pointer; stdcall;
var
  Text: string;
begin
  Result := RealGetProcAddress(Module, Name);
  if NativeUInt(Name) <= $FFFF then
    Exit;
  Text := string(AnsiString(Name));
  if (Text <> 'GetDpiForMonitor') and (Text <> 'SetThreadDpiAwarenessContext') and
    (Text <> 'SetProcessDpiAwareness') then
    Exit;
  Note('dpi', 'GetProcAddress(' + Text + ')');
  if Pos(' ' + Text + ' ', ' ' + HiddenExports + ' ') > 0 then
    Exit(nil);
  if Result = nil then
    Exit;
  if Text = 'GetDpiForMonitor' then
  begin
    RealGetDpiForMonitor := Result;
    Result := @SpyGetDpiForMonitor;
  end
  else if Text = 'SetThreadDpiAwarenessContext' then
  begin
    RealSetThreadDpiAwarenessContext := Result;
    Result := @SpySetThreadDpiAwarenessContext;
  end
  else
  begin
    RealSetProcessDpiAwareness := Result;
    Result := @SpySetProcessDpiAwareness;
  end;
end;

function SpyGetKeyState(Vk: Integer): SHORT; stdcall;
begin
  if not FakeKeyState then
    Exit(RealGetKeyState(Vk));
  if (Vk >= 0) and (Vk <= 255) and (Byte(Vk) in HeldKeys) then
    Result := SHORT($FF80)
  else
    Result := 0;
end;

function SpyGetCursorPos(var Point: TPoint): Windows.BOOL; stdcall;
begin
  if CursorPosFails then
    Exit(False);
  Result := RealGetCursorPos(Point);
end;

function SpyGetDeviceCaps(DC: HDC; Index: Integer): Integer; stdcall;
begin
  Note('dpi', Format('GetDeviceCaps(%d)', [Index]));
  Result := RealGetDeviceCaps(DC, Index);
end;

function SpySetProcessDPIAware: Windows.BOOL; stdcall;
begin
  Note('dpi', 'SetProcessDPIAware');
  Result := RealSetProcessDPIAware();
end;

procedure SpyAddKeyEvent(self: ImGuiIOPtr; key: ImGuiKey; down: Boolean); cdecl;
begin
  Note('keys', Format('Key(%d,%d)', [Ord(key), Ord(down)]));
  RealAddKeyEvent(self, key, down);
end;

procedure SpySetKeyEventNativeData(self: ImGuiIOPtr; key: ImGuiKey; keycode, scancode, legacy: Integer); cdecl;
begin
  Note('keys', Format('NativeData(%d,%x,%d,%d)', [Ord(key), keycode, scancode, legacy]));
  RealSetKeyEventNativeData(self, key, keycode, scancode, legacy);
end;

procedure SpyAddMousePosEvent(self: ImGuiIOPtr; x, y: Single); cdecl;
begin
  Note('mouse', Format('MousePos(%g,%g)', [x, y]));
  RealAddMousePosEvent(self, x, y);
end;

procedure SpyAddMouseViewportEvent(self: ImGuiIOPtr; id: ImGuiID); cdecl;
begin
  Note('mouse', Format('MouseViewport(%x)', [id]));
  RealAddMouseViewportEvent(self, id);
end;

procedure InstallSpies;
begin
  RealGetProcAddress := HookImport('kernel32.dll', 'GetProcAddress', @SpyGetProcAddress);
  RealGetKeyState := HookImport('user32.dll', 'GetKeyState', @SpyGetKeyState);
  RealGetCursorPos := HookImport('user32.dll', 'GetCursorPos', @SpyGetCursorPos);
  RealSetProcessDPIAware := HookImport('user32.dll', 'SetProcessDPIAware', @SpySetProcessDPIAware);
  RealGetDeviceCaps := HookImport('gdi32.dll', 'GetDeviceCaps', @SpyGetDeviceCaps);
  RealAddKeyEvent := HookImport('FlatBridge.dll', 'ImGuiIO_AddKeyEvent', @SpyAddKeyEvent);
  RealSetKeyEventNativeData := HookImport('FlatBridge.dll', 'ImGuiIO_SetKeyEventNativeData', @SpySetKeyEventNativeData);
  RealAddMousePosEvent := HookImport('FlatBridge.dll', 'ImGuiIO_AddMousePosEvent', @SpyAddMousePosEvent);
  RealAddMouseViewportEvent := HookImport('FlatBridge.dll', 'ImGuiIO_AddMouseViewportEvent', @SpyAddMouseViewportEvent);
  Check(Assigned(RealGetProcAddress) and Assigned(RealGetKeyState) and Assigned(RealGetCursorPos) and
    Assigned(RealSetProcessDPIAware) and Assigned(RealGetDeviceCaps) and Assigned(RealAddKeyEvent) and
    Assigned(RealSetKeyEventNativeData) and Assigned(RealAddMousePosEvent) and
    Assigned(RealAddMouseViewportEvent), 'every spy installed');
end;

procedure ParseOptions;
var
  i: Integer;
begin
  i := 1;
  while i <= ParamCount do
  begin
    if (ParamStr(i) = '--dpi') and (i < ParamCount) then
    begin
      Dpi := StrToInt(ParamStr(i + 1));
      Inc(i);
    end
    else if (ParamStr(i) = '--windows') and (i < ParamCount) then
    begin
      Windows10 := ParamStr(i + 1) = '10';
      Inc(i);
    end;
    Inc(i);
  end;
  ExpectedScale := Dpi / 96;
end;

{ Key map }

type
  TKeyCase = record
    Vk: WPARAM;
    Scancode: Integer;
    Extended: Boolean;
    Key: Integer;
  end;

const
  KeyCases: array[0..22] of TKeyCase = (
    (Vk: $0D; Scancode: 28; Extended: True; Key: 627),    // keypad Enter
    (Vk: $0D; Scancode: 28; Extended: False; Key: 525),   // Enter
    (Vk: $6F; Scancode: 53; Extended: True; Key: 623),    // keypad '/'
    (Vk: $BF; Scancode: 53; Extended: False; Key: 600),   // '/'
    (Vk: $E2; Scancode: 86; Extended: False; Key: 631),   // VK_OEM_102 through its scancode
    (Vk: $E9; Scancode: 0; Extended: False; Key: 0),      // in neither table
    (Vk: $30; Scancode: 0; Extended: False; Key: 536),
    (Vk: $39; Scancode: 0; Extended: False; Key: 545),
    (Vk: $41; Scancode: 0; Extended: False; Key: 546),
    (Vk: $5A; Scancode: 0; Extended: False; Key: 571),
    (Vk: $60; Scancode: 0; Extended: False; Key: 612),
    (Vk: $69; Scancode: 0; Extended: False; Key: 621),
    (Vk: $70; Scancode: 0; Extended: False; Key: 572),
    (Vk: $87; Scancode: 0; Extended: False; Key: 595),
    (Vk: $2C; Scancode: 0; Extended: False; Key: 610),
    (Vk: $A5; Scancode: 0; Extended: False; Key: 533),
    (Vk: $A7; Scancode: 0; Extended: False; Key: 630),
    (Vk: $DE; Scancode: 0; Extended: False; Key: 596),
    (Vk: $5D; Scancode: 0; Extended: False; Key: 535),
    (Vk: $6D; Scancode: 0; Extended: False; Key: 625),
    (Vk: $FF; Scancode: 12; Extended: False; Key: 598),   // scancode table: Minus
    (Vk: $FF; Scancode: 41; Extended: False; Key: 606),   // GraveAccent
    (Vk: $41; Scancode: 12; Extended: False; Key: 546));  // the virtual key wins

procedure TestKeyMap;
var
  i, Mapped, Code: Integer;
  Param: LPARAM;
begin
  for i := 0 to High(KeyCases) do
    with KeyCases[i] do
    begin
      Param := LPARAM(Scancode shl 16);
      if Extended then
        Param := Param or (1 shl 24);
      CheckEqual(ImGui_ImplWin32_KeyEventToImGuiKey(Vk, Param), Key,
        Format('key map of vk %x, scancode %d', [Vk, Scancode]));
    end;
  Mapped := 0;
  for Code := 0 to 255 do
    if ImGui_ImplWin32_KeyEventToImGuiKey(Code, 0) <> 0 then
      Inc(Mapped);
  CheckEqual(Mapped, 117, 'virtual keys mapped');
end;

{ Mouse source from the message's extra information }

type
  TSourceCase = record
    ExtraInfo: LPARAM;
    Source: Integer;
  end;

const
  SourceCases: array[0..6] of TSourceCase = (
    (ExtraInfo: 0; Source: 0),
    (ExtraInfo: LPARAM($FF515780); Source: 1),
    (ExtraInfo: LPARAM($FF5157FF); Source: 1),
    (ExtraInfo: LPARAM($FF515700); Source: 2),
    (ExtraInfo: LPARAM($FF51577F); Source: 2),
    (ExtraInfo: LPARAM($FF515680); Source: 0),
    (ExtraInfo: LPARAM($12FF515780); Source: 1));  // the upper 32 bits are ignored

procedure TestMouseSource;
var
  i: Integer;
begin
  for i := 0 to High(SourceCases) do
    CheckEqual(ImGui_ImplWin32_MouseSourceFromExtraInfo(SourceCases[i].ExtraInfo),
      SourceCases[i].Source, Format('mouse source of extra info %x', [SourceCases[i].ExtraInfo]));
end;

{ Initialisation and shutdown }

procedure InitAgain;
begin
  ImGui_ImplWin32_InitEx(Wnd, False);
end;

procedure ShutdownAgain;
begin
  ImGui_ImplWin32_Shutdown;
end;

procedure NewFrameWithoutInit;
begin
  ImGui_ImplWin32_NewFrame;
end;

procedure TestBeforeInit;
begin
  Check(BackendData = nil, 'no backend data before Init');
  CheckEqual(ImGui_ImplWin32_WndProcHandler(Wnd, WM_SETCURSOR, Wnd, HTCLIENT), 0,
    'cursor message before Init');
  CheckEqual(QueuedEvents, 0, 'no event before Init');
  Send(WM_MOUSEMOVE, 0, PointParam(10, 10));
  CheckEqual(QueuedEvents, 0, 'no event from a move before Init');
  CheckAssertion(NewFrameWithoutInit, 'ImGui_ImplWin32_NewFrame context or backend not initialized? ' +
    'Did you call ImGui_ImplWin32_Init()? (imgui_impl_win32.pas, line 590)', 'NewFrame before Init');
  CheckAssertion(ShutdownAgain, 'ImGui_ImplWin32_Shutdown no platform backend to shutdown, ' +
    'or already shutdown? (imgui_impl_win32.pas, line 346)', 'Shutdown before Init');
  igSetCurrentContext(nil);
  CheckEqual(ImGui_ImplWin32_WndProcHandler(Wnd, WM_SETCURSOR, Wnd, HTCLIENT), 0,
    'cursor message without a context');
  igSetCurrentContext(Context);
end;

procedure TestInit;
var
  FlagsBefore: Integer;
  Monitor: ImGuiPlatformMonitor;
begin
  FlagsBefore := IO^.BackendFlags;
  Check(ImGui_ImplWin32_Init(Wnd), 'Init succeeds');
  Check(BackendData <> nil, 'backend data published');
  Check(IO^.BackendPlatformUserData = BackendData, 'BackendPlatformUserData is the backend data');
  Check((IO^.BackendPlatformName <> nil) and (StrComp(IO^.BackendPlatformName, 'imgui_impl_win32') = 0),
    'backend name');
  CheckEqual(IO^.BackendFlags, FlagsBefore or $6, 'backend flags after Init');
  Check(BackendData^.hWnd = Wnd, 'backend window');
  CheckEqual(BackendData^.CurrentCursor, 11, 'cursor before the first frame');
  Check(BackendData^.CounterFrequency > 0, 'counter frequency');
  Check(GetPropA(Wnd, 'IMGUI_CONTEXT') = THandle(Context), 'window property IMGUI_CONTEXT');
  Check(MainViewport^.PlatformHandle = Pointer(Wnd), 'main viewport PlatformHandle');
  Check(MainViewport^.PlatformHandleRaw = Pointer(Wnd), 'main viewport PlatformHandleRaw');
  Check(not BackendData^.MonitorsDirty, 'monitor list fresh after Init');
  CheckEqual(PlatformIO^.Monitors.Size, GetSystemMetrics(SM_CMONITORS), 'monitors listed');
  if PlatformIO^.Monitors.Size > 0 then
  begin
    Monitor := PlatformIO^.Monitors.GetData(0);
    Check(Monitor.DpiScale = ExpectedScale, Format('primary monitor scale %g at %d DPI', [Monitor.DpiScale, Dpi]));
    Check((Monitor.MainPos.x = 0) and (Monitor.MainPos.y = 0), 'primary monitor first');
    CheckEqual(Round(Monitor.MainSize.x), GetSystemMetrics(SM_CXSCREEN), 'primary monitor width');
    Check(Monitor.PlatformHandle <> nil, 'monitor handle');
  end;
  CheckAssertion(InitAgain, 'ImGui_ImplWin32_InitEx already initialized a platform backend! ' +
    '(imgui_impl_win32.pas, line 283)', 'InitEx twice');
  Check(ImGui_ImplWin32_GetDpiScaleForHwnd(Wnd) = ExpectedScale, 'window scale');
  Check(ImGui_ImplWin32_OsVersionAtLeast(6, 0), 'version at least 6.0');
  Check(not ImGui_ImplWin32_OsVersionAtLeast(99, 0), 'version not 99.0');
end;


{ DPI: the switch and the scale query take the Windows 10 and 8.1 paths where the
  version says so; the scale is the DPI over 96, not rounded. }

{ On Windows 10 the thread's per-monitor awareness (version 2); without that function
  shcore's per-monitor awareness of the process; without both, and before Windows 8.1,
  the process-wide switch. No backend data yet: only the awareness changes. }
procedure TestDpiAwareness;
begin
  StartLog('dpi');
  ImGui_ImplWin32_EnableDpiAwareness;
  if not Windows10 then
  begin
    CheckLog('SetProcessDPIAware', 'DPI switch before Windows 8.1');
    Exit;
  end;
  CheckLog('GetProcAddress(SetThreadDpiAwarenessContext) SetThreadDpiAwarenessContext(-4)',
    'DPI switch on Windows 10');
  HiddenExports := 'SetThreadDpiAwarenessContext';
  StartLog('dpi');
  ImGui_ImplWin32_EnableDpiAwareness;
  CheckLog('GetProcAddress(SetThreadDpiAwarenessContext) GetProcAddress(SetProcessDpiAwareness) ' +
    'SetProcessDpiAwareness(2)', 'DPI switch without the thread function');
  HiddenExports := 'SetThreadDpiAwarenessContext SetProcessDpiAwareness';
  StartLog('dpi');
  ImGui_ImplWin32_EnableDpiAwareness;
  CheckLog('GetProcAddress(SetThreadDpiAwarenessContext) GetProcAddress(SetProcessDpiAwareness) ' +
    'SetProcessDPIAware', 'DPI switch without either function');
  HiddenExports := '';
end;

procedure TestDpiScale;
var
  Monitor: HMONITOR;
  Scale: Single;
begin
  Monitor := MonitorFromWindow(Wnd, MONITOR_DEFAULTTONEAREST);
  StartLog('dpi');
  Scale := ImGui_ImplWin32_GetDpiScaleForMonitor(Monitor);
  Check(Scale = ExpectedScale, Format('monitor scale %g at %d DPI', [Scale, Dpi]));
  if Windows10 then
  begin
    CheckLog('GetDpiForMonitor(0)', 'effective DPI of the monitor');
    Check(LastDpiMonitor = Monitor, 'DPI asked of the given monitor');
  end
  else
    CheckLog('GetDeviceCaps(88) GetDeviceCaps(90)', 'DPI of the screen before Windows 8.1');
end;

procedure TestNewFrame;
var
  Client: TRect;
begin
  GetClientRect(Wnd, Client);
  ImGui_ImplWin32_NewFrame;
  CheckEqual(Round(IO^.DisplaySize.x), Client.Right, 'display width from the client rectangle');
  CheckEqual(Round(IO^.DisplaySize.y), Client.Bottom, 'display height from the client rectangle');
  CheckEqual(BackendData^.CurrentCursor, igGetMouseCursor, 'first frame applies the cursor');
  LibraryFrame;
  Sleep(50);
  ImGui_ImplWin32_NewFrame;
  Check((IO^.DeltaTime >= 0.04) and (IO^.DeltaTime < 5.0),
    Format('DeltaTime from the performance counter: %g', [IO^.DeltaTime]));
  LibraryFrame;
  SetWindowPos(Wnd, 0, 0, 0, 500, 300, SWP_NOMOVE or SWP_NOZORDER);
  GetClientRect(Wnd, Client);
  ImGui_ImplWin32_NewFrame;
  CheckEqual(Round(IO^.DisplaySize.x), Client.Right, 'display width after resize');
  CheckEqual(Round(IO^.DisplaySize.y), Client.Bottom, 'display height after resize');
  LibraryFrame;
end;

procedure TestMouse;
begin
  Send(WM_MOUSEMOVE, 0, PointParam(30, 40));
  CheckEqual(BackendData^.MouseArea, 1, 'client move tracks the client area');
  Check(BackendData^.MouseWindow = Wnd, 'mouse window');
  BeginLibraryFrame;
  Check((IO^.MousePos.x = 30) and (IO^.MousePos.y = 40), 'mouse position');
  EndFrame;

  Send(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(30, 40));
  Check(GetCapture = Wnd, 'first press captures the mouse');
  CheckEqual(BackendData^.MouseButtons, 1, 'held buttons after left press');
  BeginLibraryFrame;
  Check(IO^.MouseDown[0], 'left button down');
  EndFrame;
  Send(WM_MOUSEMOVE, MK_LBUTTON, PointParam(-5, -12));
  BeginLibraryFrame;
  Check((IO^.MousePos.x = -5) and (IO^.MousePos.y = -12), 'negative client coordinates');
  EndFrame;
  Send(WM_RBUTTONDOWN, MK_RBUTTON, PointParam(30, 40));
  CheckEqual(BackendData^.MouseButtons, 3, 'held buttons after right press');
  BeginLibraryFrame;
  Check(IO^.MouseDown[0] and IO^.MouseDown[1], 'left and right buttons down');
  EndFrame;
  Send(WM_LBUTTONUP, 0, PointParam(30, 40));
  Check(GetCapture = Wnd, 'capture kept while the right button is held');
  BeginLibraryFrame;
  Check(not IO^.MouseDown[0] and IO^.MouseDown[1], 'left released, right held');
  EndFrame;
  Send(WM_RBUTTONUP, 0, PointParam(30, 40));
  Check(GetCapture = 0, 'capture released with the last button');
  BeginLibraryFrame;
  Check(not IO^.MouseDown[1], 'right button released');
  EndFrame;

  // A double click: press, release, double-click press, release.
  Send(WM_LBUTTONDOWN, 0, PointParam(30, 40));
  LibraryFrame;
  Send(WM_LBUTTONUP, 0, PointParam(30, 40));
  LibraryFrame;
  Send(WM_LBUTTONDBLCLK, 0, PointParam(30, 40));
  BeginLibraryFrame;
  Check(IO^.MouseDown[0], 'double click presses button 0');
  EndFrame;
  Send(WM_LBUTTONUP, 0, PointParam(30, 40));
  BeginLibraryFrame;
  Check(not IO^.MouseDown[0], 'second release of button 0');
  EndFrame;

  Send(WM_MBUTTONDOWN, 0, 0);
  Send(WM_XBUTTONDOWN, XBUTTON1 shl 16, 0);
  Send(WM_XBUTTONDOWN, XBUTTON2 shl 16, 0);
  CheckEqual(BackendData^.MouseButtons, 4 or 8 or 16, 'middle and extra buttons held');
  Send(WM_XBUTTONUP, XBUTTON2 shl 16, 0);
  Send(WM_XBUTTONUP, XBUTTON1 shl 16, 0);
  Send(WM_MBUTTONUP, 0, 0);
  CheckEqual(BackendData^.MouseButtons, 0, 'middle and extra buttons released');
  Check(GetCapture = 0, 'no capture after the extra buttons');
  LibraryFrame;
  LibraryFrame;
  LibraryFrame;
  LibraryFrame;
  LibraryFrame;
  LibraryFrame;

  // Another window holds the capture: the held-button mask is forgotten.
  BackendData^.MouseButtons := 2;
  Send(WM_LBUTTONDOWN, 0, 0);
  CheckEqual(BackendData^.MouseButtons, 1, 'mask forgotten when another window holds the capture');
  Send(WM_LBUTTONUP, 0, 0);
  LibraryFrame;
  LibraryFrame;

  Send(WM_MOUSEWHEEL, WPARAM((-120 and $FFFF) shl 16), 0);
  BeginLibraryFrame;
  Check((IO^.MouseWheel = -1.0) and (IO^.MouseWheelH = 0), 'wheel towards the user');
  EndFrame;
  Send(WM_MOUSEWHEEL, WPARAM(120 shl 16), 0);
  BeginLibraryFrame;
  Check(IO^.MouseWheel = 1.0, 'wheel away from the user');
  EndFrame;
  Send(WM_MOUSEHWHEEL, WPARAM(120 shl 16), 0);
  BeginLibraryFrame;
  Check((IO^.MouseWheelH = -1.0) and (IO^.MouseWheel = 0), 'horizontal tilt to the right');
  EndFrame;

  // Leave of the other area is ignored; leave of the tracked area reports the mouse gone.
  Send(WM_NCMOUSELEAVE, 0, 0);
  CheckEqual(BackendData^.MouseArea, 1, 'non-client leave ignored while the client area is tracked');
  Send(WM_MOUSELEAVE, 0, 0);
  CheckEqual(BackendData^.MouseArea, 0, 'client leave ends the tracking');
  Check(BackendData^.MouseWindow = 0, 'client leave forgets the mouse window');
  BeginLibraryFrame;
  Check((IO^.MousePos.x = -FLT_MAX) and (IO^.MousePos.y = -FLT_MAX),
    Format('mouse gone after leave: %g, %g', [IO^.MousePos.x, IO^.MousePos.y]));
  EndFrame;

  Send(WM_NCMOUSEMOVE, HTCAPTION, 0);
  CheckEqual(BackendData^.MouseArea, 2, 'non-client move tracks the non-client area');
  Send(WM_MOUSEMOVE, 0, PointParam(1, 2));
  CheckEqual(BackendData^.MouseArea, 1, 'client move switches the tracked area');
  LibraryFrame;
end;

procedure HoldInLibrary(Key: ImGuiKey; Down: Boolean);
begin
  ImGuiIO_AddKeyEvent(IO, Key, Down);
  LibraryFrame;
end;

{ The library drops a key event that repeats the key's last state, so the counts
  below are of events that change something. }
procedure TestKeys;
var
  Before: Integer;
begin
  Before := QueuedEvents;
  Send(WM_KEYDOWN, Ord('A'), 30 shl 16);
  CheckEqual(QueuedEvents - Before, 1, 'key press queues the key');
  BeginLibraryFrame;
  Check(igIsKeyDown_Nil(ImGuiKey_A), 'A down');
  Check(igIsKeyPressed_Bool(ImGuiKey_A, False), 'A pressed');
  Check(not igIsKeyDown_Nil(ImGuiMod_Ctrl), 'Ctrl not held');
  EndFrame;
  Send(WM_KEYUP, Ord('A'), 30 shl 16);
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiKey_A), 'A released');
  EndFrame;

  Handle(WM_SYSKEYDOWN, VK_F10, 68 shl 16);
  BeginLibraryFrame;
  Check(igIsKeyDown_Nil(ImGuiKey_F10), 'system key F10 down');
  EndFrame;
  Handle(WM_SYSKEYUP, VK_F10, 68 shl 16);
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiKey_F10), 'system key F10 up');
  EndFrame;

  Send(WM_KEYDOWN, VK_RETURN, (28 shl 16) or (1 shl 24));
  BeginLibraryFrame;
  Check(igIsKeyDown_Nil(ImGuiKey_KeypadEnter) and not igIsKeyDown_Nil(ImGuiKey_Enter), 'keypad Enter');
  EndFrame;
  Send(WM_KEYUP, VK_RETURN, (28 shl 16) or (1 shl 24));
  LibraryFrame;

  Before := QueuedEvents;
  Send(WM_KEYUP, VK_SNAPSHOT, 55 shl 16);
  CheckEqual(QueuedEvents - Before, 2, 'PrintScreen up: press and release');
  BeginLibraryFrame;
  Check(igIsKeyPressed_Bool(ImGuiKey_PrintScreen, False), 'PrintScreen pressed on key-up');
  EndFrame;
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiKey_PrintScreen), 'PrintScreen released next');
  EndFrame;

  // The library holds Ctrl, the keyboard does not: a key message sends the modifiers.
  HoldInLibrary(ImGuiMod_Ctrl, True);
  Before := QueuedEvents;
  Send(WM_KEYDOWN, 256, 30 shl 16);
  CheckEqual(QueuedEvents - Before, 0, 'key message with wParam 256: no event');
  Send(WM_KEYUP, $E9, 0);
  CheckEqual(QueuedEvents - Before, 1, 'unmapped key: the modifier events only');
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiMod_Ctrl), 'Ctrl released by the modifier update');
  EndFrame;

  // Generic Shift key-up with both sides up on the keyboard releases both side keys.
  ImGuiIO_AddKeyEvent(IO, ImGuiKey_LeftShift, True);
  HoldInLibrary(ImGuiKey_RightShift, True);
  Before := QueuedEvents;
  Send(WM_KEYUP, VK_SHIFT, 42 shl 16);
  CheckEqual(QueuedEvents - Before, 2, 'Shift up: both side keys');
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiKey_LeftShift) and not igIsKeyDown_Nil(ImGuiKey_RightShift),
    'both Shift keys released');
  EndFrame;

  // Left Shift whose key-up was lost is released by the next frame start.
  Send(WM_KEYDOWN, VK_LSHIFT, 42 shl 16);
  LibraryFrame;
  Check(igIsKeyDown_Nil(ImGuiKey_LeftShift), 'LeftShift held');
  ImGui_ImplWin32_NewFrame;
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiKey_LeftShift), 'lost LeftShift key-up repaired');
  EndFrame;

  // Left Shift released while right Shift is still held, its key-up lost: the frame
  // start releases the left key alone, with its virtual key and no scancode.
  ImGuiIO_AddKeyEvent(IO, ImGuiKey_LeftShift, True);
  HoldInLibrary(ImGuiKey_RightShift, True);
  FakeKeyState := True;
  HeldKeys := [VK_SHIFT, VK_RSHIFT];
  StartLog('keys');
  ImGui_ImplWin32_NewFrame;
  CheckLog('Key(528,0) NativeData(528,A0,-1,0)', 'left Shift repaired while right Shift is held');
  BeginLibraryFrame;
  Check(not igIsKeyDown_Nil(ImGuiKey_LeftShift) and igIsKeyDown_Nil(ImGuiKey_RightShift),
    'left Shift released, right Shift held');
  EndFrame;
  HeldKeys := [];
  StartLog('keys');
  ImGui_ImplWin32_NewFrame;
  CheckLog('Key(532,0) NativeData(532,A1,-1,0)', 'right Shift repaired');
  LibraryFrame;
  FakeKeyState := False;
end;

procedure TestCharactersAndFocus;
begin
  Send(WM_CHAR, $E9, 0);
  Send(WM_CHAR, 0, 0);
  Send(WM_CHAR, $10000, 0);
  BeginLibraryFrame;
  CheckEqual(IO^.InputQueueCharacters.Size, 1, 'one character queued');
  if IO^.InputQueueCharacters.Size = 1 then
    CheckEqual(IO^.InputQueueCharacters.GetData(0), $E9, 'character e-acute');
  EndFrame;
  Send(WM_CHAR, $D83D, 0);
  Send(WM_CHAR, $DE00, 0);
  BeginLibraryFrame;
  CheckEqual(IO^.InputQueueCharacters.Size, 1, 'surrogate pair gives one character');
  EndFrame;

  Send(WM_KILLFOCUS, 0, 0);
  BeginLibraryFrame;
  Check(IO^.AppFocusLost, 'focus lost');
  EndFrame;
  Send(WM_SETFOCUS, 0, 0);
  BeginLibraryFrame;
  Check(not IO^.AppFocusLost, 'focus regained');
  EndFrame;
end;

function AnsiWindowProc(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM): LRESULT; stdcall;
begin
  Result := DefWindowProcA(hwnd, msg, wParam, lParam);
end;

{ WM_CHAR of a window that is not a Unicode window goes through the keyboard's code page. }
procedure TestAnsiCharacters;
var
  WindowClass: TWndClassExA;
  AnsiWnd: HWND;
begin
  FillChar(WindowClass, SizeOf(WindowClass), 0);
  WindowClass.cbSize := SizeOf(WindowClass);
  WindowClass.lpfnWndProc := @AnsiWindowProc;
  WindowClass.hInstance := HInstance;
  WindowClass.lpszClassName := 'ImplWin32TestsAnsi';
  RegisterClassExA(WindowClass);
  AnsiWnd := CreateWindowExA(0, 'ImplWin32TestsAnsi', 'ansi', WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
    0, 0, HInstance, nil);
  Check(not IsWindowUnicode(AnsiWnd), 'ANSI test window');
  BackendData^.CodePage := 1252;
  ImGui_ImplWin32_WndProcHandler(AnsiWnd, WM_CHAR, $141, 0);  // only the low byte counts
  ImGui_ImplWin32_WndProcHandler(AnsiWnd, WM_CHAR, $80, 0);   // euro sign in code page 1252
  BeginLibraryFrame;
  CheckEqual(IO^.InputQueueCharacters.Size, 2, 'two characters from the ANSI window');
  if IO^.InputQueueCharacters.Size = 2 then
  begin
    CheckEqual(IO^.InputQueueCharacters.GetData(0), Ord('A'), 'ANSI character A');
    CheckEqual(IO^.InputQueueCharacters.GetData(1), $20AC, 'ANSI euro sign');
  end;
  EndFrame;
  DestroyWindow(AnsiWnd);
end;

procedure TestCursorAndDisplay;
var
  Suggested, Window: TRect;
  MonitorStorage: Pointer;
begin
  CheckEqual(ImGui_ImplWin32_WndProcHandler(Wnd, WM_SETCURSOR, Wnd, HTCLIENT), 1,
    'cursor message over the client area handled');
  CheckEqual(ImGui_ImplWin32_WndProcHandler(Wnd, WM_SETCURSOR, Wnd, HTCAPTION), 0,
    'cursor message over the caption left to the window');
  IO^.ConfigFlags := IO^.ConfigFlags or Ord(ImGuiConfigFlags_NoMouseCursorChange);
  CheckEqual(ImGui_ImplWin32_WndProcHandler(Wnd, WM_SETCURSOR, Wnd, HTCLIENT), 0,
    'cursor message with NoMouseCursorChange');
  IO^.ConfigFlags := IO^.ConfigFlags and not Ord(ImGuiConfigFlags_NoMouseCursorChange);

  Send(WM_SETTINGCHANGE, 46, 0);
  Check(not BackendData^.MonitorsDirty, 'other setting change leaves the monitors');
  MonitorStorage := PlatformIO^.Monitors.Data;
  Send(WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  Check(BackendData^.MonitorsDirty, 'work-area change marks the monitors');
  ImGui_ImplWin32_NewFrame;
  Check(not BackendData^.MonitorsDirty, 'frame start rebuilds the monitors');
  Check(PlatformIO^.Monitors.Data = MonitorStorage, 'rebuild reuses the list storage');
  CheckEqual(PlatformIO^.Monitors.Size, GetSystemMetrics(SM_CMONITORS), 'monitors rebuilt');
  LibraryFrame;
  Send(WM_DISPLAYCHANGE, 32, 0);
  Check(BackendData^.MonitorsDirty, 'display change marks the monitors');
  ImGui_ImplWin32_EnableDpiAwareness;
  Check(BackendData^.MonitorsDirty, 'DPI switch marks the monitors');
  ImGui_ImplWin32_NewFrame;
  LibraryFrame;

  SetRect(Suggested, 40, 30, 440, 330);
  IO^.ConfigDpiScaleViewports := False;
  GetWindowRect(Wnd, Window);
  Send(WM_DPICHANGED, (120 shl 16) or 120, LPARAM(@Suggested));
  Check(SameRect(Window, GetWindowRectOf(Wnd)), 'DPI change without ConfigDpiScaleViewports leaves the window');
  IO^.ConfigDpiScaleViewports := True;
  Send(WM_DPICHANGED, (120 shl 16) or 120, LPARAM(@Suggested));
  Check(SameRect(GetWindowRectOf(Wnd), Suggested), 'DPI change moves the window to the suggested rectangle');
  IO^.ConfigDpiScaleViewports := False;

  // Cursor requests at the frame start.
  IO^.MouseDrawCursor := True;
  ImGui_ImplWin32_NewFrame;
  CheckEqual(BackendData^.CurrentCursor, -1, 'cursor hidden while the library draws it');
  LibraryFrame;
  IO^.MouseDrawCursor := False;
  IO^.ConfigFlags := IO^.ConfigFlags or Ord(ImGuiConfigFlags_NoMouseCursorChange);
  ImGui_ImplWin32_NewFrame;
  CheckEqual(BackendData^.CurrentCursor, igGetMouseCursor, 'cursor followed with NoMouseCursorChange');
  Check(not ImGui_ImplWin32_UpdateMouseCursor(IO, 0), 'cursor update refused with NoMouseCursorChange');
  LibraryFrame;
  IO^.ConfigFlags := IO^.ConfigFlags and not Ord(ImGuiConfigFlags_NoMouseCursorChange);
  Check(ImGui_ImplWin32_UpdateMouseCursor(IO, 99), 'unknown cursor shows the arrow');
end;

{ WM_DESTROY of the tracked window reports the mouse gone. }
procedure TestDestroyOfTrackedWindow;
begin
  Send(WM_MOUSEMOVE, 0, PointParam(5, 5));
  CheckEqual(BackendData^.MouseArea, 1, 'tracked before destroy');
  Send(WM_DESTROY, 0, 0);
  CheckEqual(BackendData^.MouseArea, 0, 'destroy ends the tracking');
  Check(BackendData^.MouseWindow = 0, 'destroy forgets the mouse window');
  BeginLibraryFrame;
  Check(IO^.MousePos.x = -FLT_MAX, 'mouse gone after destroy');
  EndFrame;
end;

{ Platform windows: the installed operations on a viewport record of the test's own. }

var
  TestViewport: ImGuiViewport;
  AlphaArgument: Single;

function TestViewportData: ImGui_ImplWin32_ViewportDataPtr;
begin
  Result := TestViewport.PlatformUserData;
end;

procedure SetAlpha;
begin
  PlatformIO^.Platform_SetWindowAlpha(@TestViewport, AlphaArgument);
end;

procedure ShowWithoutWindow;
begin
  PlatformIO^.Platform_ShowWindow(@TestViewport);
end;

procedure TitleWithoutWindow;
begin
  PlatformIO^.Platform_SetWindowTitle(@TestViewport, 'x');
end;

procedure DpiScaleWithoutWindow;
begin
  PlatformIO^.Platform_GetWindowDpiScale(@TestViewport);
end;

{ Runs Proc with TestViewport listed among the platform viewports. }
procedure WithTestViewportListed(Proc: TProcedure);
var
  Saved: ImVector_ImGuiViewportPtr;
  Listed: array[0..1] of ImGuiViewportPtr;
begin
  Saved := PlatformIO^.Viewports;
  Listed[0] := MainViewport;
  Listed[1] := @TestViewport;
  PlatformIO^.Viewports.Size := 2;
  PlatformIO^.Viewports.Capacity := 2;
  PlatformIO^.Viewports.Data := @Listed[0];
  Proc;
  PlatformIO^.Viewports := Saved;
end;

procedure SendClose;
begin
  SendMessageW(TestViewportData^.Hwnd, WM_CLOSE, 0, 0);
end;

procedure SendHitTest;
begin
  CheckEqual(SendMessageW(TestViewportData^.Hwnd, WM_NCHITTEST, 0, PointParam(150, 80)), HTTRANSPARENT,
    'hit test of a NoInputs window');
end;


procedure CallNewFrame;
begin
  ImGui_ImplWin32_NewFrame;
end;

{ Runs ImGui_ImplWin32_NewFrame with the mouse calls logged, then a library frame. }
procedure MouseFrame;
begin
  StartLog('mouse');
  ImGui_ImplWin32_NewFrame;
  Recorded := '';
  LibraryFrame;
end;

{ The same with TestViewport listed: the library's frame waits until the list is restored. }
procedure MouseFrameWithTestViewport;
begin
  StartLog('mouse');
  ImGui_ImplWin32_NewFrame;
  Recorded := '';
end;

function CursorPos: TPoint;
begin
  GetCursorPos(Result);
end;

{ The frame start's mouse update: while the application is focused and no window is
  tracked, the cursor's position (client coordinates, or screen coordinates with
  viewports on); the viewport under the cursor in every frame; the cursor moved where
  the library asks. }
procedure TestMouseData;
var
  Origin, Before: TPoint;
  Other: HWND;
  MainId: ImGuiID;
  SavedWindow: HWND;
begin
  MainId := MainViewport^.ID;
  Origin.x := 0;
  Origin.y := 0;
  ClientToScreen(Wnd, Origin);
  SetForegroundWindow(Wnd);
  Check(GetForegroundWindow = Wnd, 'test window in the foreground');
  Send(WM_MOUSEMOVE, 0, PointParam(5, 5));
  Send(WM_MOUSELEAVE, 0, 0);
  CheckEqual(BackendData^.MouseArea, 0, 'no tracking');

  SetCursorPos(Origin.x + 25, Origin.y + 35);
  MouseFrame;
  CheckLog(Format('MousePos(25,35) MouseViewport(%x)', [MainId]), 'focused, untracked');
  SetCursorPos(Origin.x + 26, Origin.y + 37);
  MouseFrame;
  CheckLog(Format('MousePos(26,37) MouseViewport(%x)', [MainId]), 'focused, untracked, next frame');
  MouseFrame;
  CheckLog(Format('MousePos(26,37) MouseViewport(%x)', [MainId]), 'focused, untracked, unmoved');

  Send(WM_MOUSEMOVE, 0, PointParam(26, 37));
  MouseFrame;
  CheckLog(Format('MouseViewport(%x)', [MainId]), 'tracked: no position from the frame start');
  Send(WM_MOUSELEAVE, 0, 0);

  IO^.ConfigFlags := IO^.ConfigFlags or Ord(ImGuiConfigFlags_ViewportsEnable);
  StartLog('mouse');
  ImGui_ImplWin32_NewFrame;
  CheckLog(Format('MousePos(%d,%d) MouseViewport(%x)', [Origin.x + 26, Origin.y + 37, MainId]),
    'screen coordinates with viewports on');
  IO^.ConfigFlags := IO^.ConfigFlags and not Ord(ImGuiConfigFlags_ViewportsEnable);
  LibraryFrame;

  SetCursorPos(1500, 1100);
  MouseFrame;
  CheckLog(Format('MousePos(%d,%d) MouseViewport(0)', [1500 - Origin.x, 1100 - Origin.y]),
    'cursor over no viewport');

  // Another window in the foreground: no position, the hovered viewport all the same.
  Other := CreateWindowExW(0, 'STATIC', 'other', WS_POPUP or WS_VISIBLE or SS_NOTIFY, 1200, 900, 300, 200,
    0, 0, HInstance, nil);
  SetForegroundWindow(Other);
  Check(GetForegroundWindow = Other, 'other window in the foreground');
  SetCursorPos(Origin.x + 25, Origin.y + 35);
  MouseFrame;
  CheckLog(Format('MouseViewport(%x)', [MainId]), 'another window in the foreground');
  IO^.WantSetMousePos := True;
  IO^.MousePos := MakeImVec2(60, 60);
  MouseFrame;
  Check((CursorPos.x = Origin.x + 25) and (CursorPos.y = Origin.y + 35),
    'the cursor stays while another window is in the foreground');
  // ... unless that window is one of the platform viewports.
  FillChar(TestViewport, SizeOf(TestViewport), 0);
  TestViewport.ID := $4321;
  TestViewport.PlatformHandle := Pointer(Other);
  WithTestViewportListed(MouseFrameWithTestViewport);
  LibraryFrame;
  CheckLog(Format('MousePos(25,35) MouseViewport(%x)', [MainId]), 'a platform window in the foreground');
  SetCursorPos(1250, 950);
  WithTestViewportListed(MouseFrameWithTestViewport);
  LibraryFrame;
  CheckLog(Format('MousePos(%d,%d) MouseViewport(4321)', [1250 - Origin.x, 950 - Origin.y]),
    'cursor over a platform window');
  DestroyWindow(Other);

  // The library asks to move the cursor: client position truncated toward zero, no
  // position event; the hovered viewport is the one under the cursor before the move.
  SetForegroundWindow(Wnd);
  SetCursorPos(Origin.x + 25, Origin.y + 35);
  IO^.WantSetMousePos := True;
  IO^.MousePos := MakeImVec2(37.7, -2.6);
  MouseFrame;
  CheckLog(Format('MouseViewport(%x)', [MainId]), 'cursor moved by the library');
  Before := CursorPos;
  Check((Before.x = Origin.x + 37) and (Before.y = Origin.y - 2),
    Format('cursor moved to %d, %d of the client area, expected 37, -2', [Before.x - Origin.x, Before.y - Origin.y]));

  CursorPosFails := True;
  MouseFrame;
  CursorPosFails := False;
  CheckLog('MouseViewport(0)', 'cursor position unavailable');

  SavedWindow := BackendData^.hWnd;
  BackendData^.hWnd := 0;
  CheckAssertion(CallNewFrame, 'ImGui_ImplWin32_UpdateMouseData handle failure (imgui_impl_win32.pas, line 469)',
    'mouse update without a window');
  BackendData^.hWnd := SavedWindow;
  LibraryFrame;
end;

procedure TestPlatformWindows;
type
  TStyleCase = record
    Flags: Integer;
    Style, ExStyle: UInt32;
  end;
const
  StyleCases: array[0..3] of TStyleCase = (
    (Flags: 0; Style: WS_OVERLAPPEDWINDOW; ExStyle: WS_EX_APPWINDOW),
    (Flags: $8; Style: WS_POPUP; ExStyle: WS_EX_APPWINDOW),
    (Flags: $10; Style: WS_OVERLAPPEDWINDOW; ExStyle: WS_EX_TOOLWINDOW),
    (Flags: $8 or $10 or $400; Style: WS_POPUP; ExStyle: WS_EX_TOOLWINDOW or WS_EX_TOPMOST));
  Title: UTF8String = #$D0#$9F#$D1#$80#$D0#$B8#$D0#$B2#$D0#$B5#$D1#$82;  // Cyrillic "Privet"
var
  i: Integer;
  Style, ExStyle: UInt32;
  MainData: ImGui_ImplWin32_ViewportDataPtr;
  Window: HWND;
  Pos, Size: ImVec2;
  Client: TRect;
  Text: array[0..63] of WideChar;
begin
  for i := 0 to High(StyleCases) do
  begin
    ImGui_ImplWin32_StyleFromViewportFlags(StyleCases[i].Flags, Style, ExStyle);
    CheckEqual(Style, StyleCases[i].Style, Format('style of flags %x', [StyleCases[i].Flags]));
    CheckEqual(ExStyle, StyleCases[i].ExStyle, Format('extended style of flags %x', [StyleCases[i].Flags]));
  end;

  MainData := MainViewport^.PlatformUserData;
  Check((MainData <> nil) and (MainData^.Hwnd = Wnd) and not MainData^.OwnsWindow, 'main viewport data');
  Check(Assigned(PlatformIO^.Platform_CreateWindow) and Assigned(PlatformIO^.Platform_OnChangedViewport)
    and Assigned(PlatformIO^.Platform_GetWindowPos) and Assigned(PlatformIO^.Platform_GetWindowSize),
    'platform operations installed');
  Check(not Assigned(PlatformIO^.Platform_RenderWindow), 'render operation left alone');
  Check(PlatformIO^.Platform_GetWindowDpiScale(MainViewport) = ExpectedScale, 'main window scale');

  FillChar(TestViewport, SizeOf(TestViewport), 0);
  TestViewport.ID := $1234;
  TestViewport.Pos := MakeImVec2(100, 50);
  TestViewport.Size := MakeImVec2(300, 200);
  TestViewport.ParentViewportId := MainViewport^.ID;
  TestViewport.PlatformRequestResize := True;
  PlatformIO^.Platform_CreateWindow(@TestViewport);
  Window := TestViewportData^.Hwnd;
  Check(IsWindow(Window), 'platform window created');
  Check(TestViewportData^.OwnsWindow, 'platform window owned');
  Check(TestViewportData^.OwnerHwnd = Wnd, 'owner is the parent viewport''s window');
  Check(TestViewport.PlatformHandle = Pointer(Window), 'PlatformHandle of the platform window');
  Check(not TestViewport.PlatformRequestResize, 'no resize request after create');
  Check(GetPropA(Window, 'IMGUI_CONTEXT') = THandle(Context), 'platform window property');
  PlatformIO^.Platform_ShowWindow(@TestViewport);
  Check(IsWindowVisible(Window), 'platform window shown');
  Check(GetWindow(Window, GW_OWNER) = Wnd, 'owner restored after show');
  GetClientRect(Window, Client);
  CheckEqual(Client.Right, 300, 'client width of the platform window');
  CheckEqual(Client.Bottom, 200, 'client height of the platform window');
  // The library's own form of the two getters: result pointer first.
  Pos := PlatformIO^.Platform_GetWindowPos(@TestViewport);
  Size := PlatformIO^.Platform_GetWindowSize(@TestViewport);
  Check((Pos.x = 100) and (Pos.y = 50), Format('client origin %g, %g', [Pos.x, Pos.y]));
  Check((Size.x = 300) and (Size.y = 200), Format('client size %g, %g', [Size.x, Size.y]));
  PlatformIO^.Platform_SetWindowPos(@TestViewport, MakeImVec2(120, 70));
  PlatformIO^.Platform_SetWindowSize(@TestViewport, MakeImVec2(250, 150));
  Pos := PlatformIO^.Platform_GetWindowPos(@TestViewport);
  Size := PlatformIO^.Platform_GetWindowSize(@TestViewport);
  Check((Pos.x = 120) and (Pos.y = 70), Format('client origin after move %g, %g', [Pos.x, Pos.y]));
  Check((Size.x = 250) and (Size.y = 150), Format('client size after resize %g, %g', [Size.x, Size.y]));
  Check(not PlatformIO^.Platform_GetWindowMinimized(@TestViewport), 'not minimised');
  Check(PlatformIO^.Platform_GetWindowDpiScale(@TestViewport) = ExpectedScale, 'platform window scale');

  PlatformIO^.Platform_SetWindowTitle(@TestViewport, PAnsiChar(Title));
  GetWindowTextW(Window, Text, Length(Text));
  Check(WideString(Text) = UTF8Decode(Title), 'title of non-Latin characters');

  PlatformIO^.Platform_SetWindowAlpha(@TestViewport, 0.5);
  Check((GetWindowLongPtrW(Window, GWL_EXSTYLE) and WS_EX_LAYERED) <> 0, 'alpha 0.5 makes the window layered');
  PlatformIO^.Platform_SetWindowAlpha(@TestViewport, 1.0);
  Check((GetWindowLongPtrW(Window, GWL_EXSTYLE) and WS_EX_LAYERED) = 0, 'alpha 1 removes the layered style');
  AlphaArgument := 1.5;
  CheckAssertion(SetAlpha, 'Assertion failure (imgui_impl_win32.pas, line 1670)', 'alpha 1.5');
  AlphaArgument := NaN;
  CheckAssertion(SetAlpha, 'Assertion failure (imgui_impl_win32.pas, line 1670)', 'alpha NaN');

  TestViewport.PlatformRequestMove := False;
  TestViewport.PlatformRequestResize := False;
  PlatformIO^.Platform_UpdateWindow(@TestViewport);
  Check(not TestViewport.PlatformRequestMove and not TestViewport.PlatformRequestResize,
    'update with unchanged flags changes nothing');
  TestViewport.Flags := $400;
  PlatformIO^.Platform_UpdateWindow(@TestViewport);
  Check(TestViewport.PlatformRequestMove and TestViewport.PlatformRequestResize, 'TopMost sets both requests');
  Check((GetWindowLongPtrW(Window, GWL_EXSTYLE) and WS_EX_TOPMOST) <> 0, 'window topmost');
  TestViewport.PlatformRequestMove := False;
  TestViewport.PlatformRequestResize := False;
  TestViewport.Flags := 0;
  PlatformIO^.Platform_UpdateWindow(@TestViewport);
  Check(TestViewport.PlatformRequestMove and TestViewport.PlatformRequestResize,
    'TopMost cleared sets both requests');
  CheckEqual(TestViewportData^.ExStyle, WS_EX_APPWINDOW, 'extended style after TopMost cleared');

  WithTestViewportListed(SendClose);
  Check(TestViewport.PlatformRequestClose, 'WM_CLOSE requests the close');
  Check(IsWindow(Window), 'WM_CLOSE leaves the window');
  TestViewport.Flags := $80;
  WithTestViewportListed(SendHitTest);
  TestViewport.Flags := 0;

  SetCapture(Window);
  PlatformIO^.Platform_DestroyWindow(@TestViewport);
  Check(not IsWindow(Window), 'platform window destroyed');
  Check(GetCapture = Wnd, 'capture moved to the host window');
  ReleaseCapture;
  Check((TestViewport.PlatformUserData = nil) and (TestViewport.PlatformHandle = nil),
    'viewport fields cleared');
  PlatformIO^.Platform_DestroyWindow(@TestViewport);  // no data: only clears the fields
  CheckAssertion(ShowWithoutWindow, 'Assertion failure (imgui_impl_win32.pas, line 1447)', 'show without window');
  CheckAssertion(TitleWithoutWindow, 'Assertion failure (imgui_impl_win32.pas, line 1648)', 'title without window');
  CheckAssertion(DpiScaleWithoutWindow, 'Assertion failure (imgui_impl_win32.pas, line 1690)',
    'DPI scale without window');
end;

procedure TestShutdown;
var
  FlagsBefore: Integer;
begin
  FlagsBefore := IO^.BackendFlags;
  ImGui_ImplWin32_Shutdown;
  Check(IO^.BackendPlatformUserData = nil, 'backend data cleared');
  Check(IO^.BackendPlatformName = nil, 'backend name cleared');
  CheckEqual(IO^.BackendFlags, FlagsBefore and not 7, 'backend flags after Shutdown');
  Check(GetPropA(Wnd, 'IMGUI_CONTEXT') = 0, 'window property cleared');
  CheckEqual(ImGui_ImplWin32_WndProcHandler(Wnd, WM_SETCURSOR, Wnd, HTCLIENT), 0,
    'cursor message after Shutdown');
  CheckAssertion(ShutdownAgain, 'ImGui_ImplWin32_Shutdown no platform backend to shutdown, ' +
    'or already shutdown? (imgui_impl_win32.pas, line 346)', 'Shutdown twice');
  Check(IsWindow(Wnd), 'host window kept by Shutdown');
  Check((MainViewport^.PlatformUserData = nil) and (MainViewport^.PlatformHandle = nil),
    'main viewport data released by Shutdown');
  Check(ImGui_ImplWin32_Init(Wnd), 'Init after Shutdown');
  ImGui_ImplWin32_Shutdown;
end;

begin
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
  DeleteFile('imgui.ini');
  ParseOptions;
  InstallSpies;
  TestDpiAwareness;
  Wnd := CreateTestWindow('ImplWin32Tests', @WindowProc, 100, 100, 640, 480);
  Check(Wnd <> 0, 'test window created');
  Context := igCreateContext(nil);
  IO^.IniFilename := nil;
  IO^.BackendFlags := IO^.BackendFlags or Ord(ImGuiBackendFlags_RendererHasTextures);
  IO^.DisplaySize := MakeImVec2(640, 480);
  IO^.DeltaTime := 1 / 60;

  TestKeyMap;
  TestMouseSource;
  TestBeforeInit;
  TestInit;
  TestDpiScale;
  TestNewFrame;
  TestMouse;
  TestKeys;
  TestCharactersAndFocus;
  TestAnsiCharacters;
  TestCursorAndDisplay;
  TestDestroyOfTrackedWindow;
  TestMouseData;
  TestPlatformWindows;
  TestShutdown;

  igDestroyContext(Context);
  DestroyWindow(Wnd);
  FinishChecks('ImplWin32Tests: all checks passed');
end.
