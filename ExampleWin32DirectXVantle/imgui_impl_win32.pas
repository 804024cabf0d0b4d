unit imgui_impl_win32;

{ Host-side Win32 platform backend: feeds window size, time, mouse, keyboard, focus
  and monitors of one Win32 window into the GUI library through FlatBridge, and
  applies the library's cursor requests. No gamepad support. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uImGuiTypes;

type
  { Backend data, one per GUI context, kept in ImGuiIO.BackendPlatformUserData. }
  ImGui_ImplWin32_Data = record
    hWnd: HWND;
    MouseWindow: HWND;
    MouseArea: Integer;          // 0 none, 1 client area, 2 non-client area
    MouseButtons: Integer;       // bit n = GUI mouse button n held
    LastCounter: Int64;
    CounterFrequency: Int64;
    CurrentCursor: Integer;
    CodePage: UInt32;
    MonitorsDirty: Boolean;
  end;
  ImGui_ImplWin32_DataPtr = ^ImGui_ImplWin32_Data;

  { Per-viewport data, kept in ImGuiViewport.PlatformUserData. }
  ImGui_ImplWin32_ViewportData = record
    Hwnd: HWND;
    OwnerHwnd: HWND;
    OwnsWindow: LongBool;
    Style: UInt32;
    ExStyle: UInt32;
  end;
  ImGui_ImplWin32_ViewportDataPtr = ^ImGui_ImplWin32_ViewportData;

function ImGui_ImplWin32_Init(hwnd: HWND): Boolean;
function ImGui_ImplWin32_InitEx(hwnd: HWND; platform_has_own_dc: Boolean): Boolean;
procedure ImGui_ImplWin32_Shutdown;
procedure ImGui_ImplWin32_NewFrame;

function ImGui_ImplWin32_WndProcHandler(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM): LRESULT;
function ImGui_ImplWin32_WndProcHandlerEx(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM;
  io: ImGuiIOPtr): LRESULT;
function ImGui_ImplWin32_KeyEventToImGuiKey(wParam: WPARAM; lParam: LPARAM): Integer;

procedure ImGui_ImplWin32_EnableDpiAwareness;
function ImGui_ImplWin32_GetDpiScaleForMonitor(monitor: THandle): Single;
function ImGui_ImplWin32_GetDpiScaleForHwnd(hwnd: HWND): Single;
procedure ImGui_ImplWin32_UpdateMonitors;
function ImGui_ImplWin32_OsVersionAtLeast(major, minor: Word): Boolean;

function ImGui_ImplWin32_GetBackendData: ImGui_ImplWin32_DataPtr; overload;
function ImGui_ImplWin32_GetBackendData(io: ImGuiIOPtr): ImGui_ImplWin32_DataPtr; overload;
function ImGui_ImplWin32_UpdateMouseCursor(io: ImGuiIOPtr; cursor: Integer): Boolean;
function ImGui_ImplWin32_FindViewportByPlatformHandle(platform_io: ImGuiPlatformIOPtr;
  hwnd: HWND): ImGuiViewportPtr;
{ Mouse source (0 mouse, 1 touch screen, 2 pen) of a message's extra information. }
function ImGui_ImplWin32_MouseSourceFromExtraInfo(extra_info: LPARAM): Integer;
function ImGui_ImplWin32_GetMouseSourceFromMessageExtraInfo: Integer;
function MakeImVec2(x, y: Single): ImVec2;

procedure ImGui_ImplWin32_StyleFromViewportFlags(flags: Integer; out style, ex_style: UInt32);
function ImGui_ImplWin32_WndProcHandler_PlatformWindow(hwnd: HWND; msg: UINT; wParam: WPARAM;
  lParam: LPARAM): LRESULT; stdcall;

implementation

uses SysUtils, uImGuiLibrary, uWin32Extras, uHostAssertions;

const
  UNIT_FILE = 'imgui_impl_win32.pas';
  FLT_MAX = 3.4028235e38;
  PlatformName: PAnsiChar = 'imgui_impl_win32';
  ContextProperty: PAnsiChar = 'IMGUI_CONTEXT';

  ConfigNoMouseCursorChange = $20;
  ConfigViewportsEnable = $400;
  BackendHasGamepad = $1;
  BackendHasMouseCursors = $2;
  BackendHasSetMousePos = $4;
  CursorCount = 11;

  KeyLeftShift = 528; KeyLeftCtrl = 527; KeyLeftAlt = 529; KeyLeftSuper = 530;
  KeyRightShift = 532; KeyRightCtrl = 531; KeyRightAlt = 533; KeyRightSuper = 534;
  KeyPrintScreen = 610; KeyKeypadEnter = 627;
  ModCtrl = $1000; ModShift = $2000; ModAlt = $4000; ModSuper = $8000;

var
  User32Module: HMODULE = 0;
  ShcoreModule: HMODULE = 0;
  RtlVerifyVersionInfoEntry: TRtlVerifyVersionInfo = nil;
  GetDpiForMonitorEntry: TGetDpiForMonitor = nil;

{ A failed check names this unit and a fixed line. }
procedure Check(Condition: Boolean; const Msg: string; Line: Integer);
begin
  if not Condition then
    RaiseHostAssertion(Msg, UNIT_FILE, Line);
end;

function MakeImVec2(x, y: Single): ImVec2;
begin
  Result.x := x;
  Result.y := y;
end;

function ImGui_ImplWin32_GetBackendData: ImGui_ImplWin32_DataPtr;
begin
  if igGetCurrentContext = nil then
    Result := nil
  else
    Result := igGetIO_Nil^.BackendPlatformUserData;
end;

function ImGui_ImplWin32_GetBackendData(io: ImGuiIOPtr): ImGui_ImplWin32_DataPtr;
begin
  Result := io^.BackendPlatformUserData;
end;

function IsVkDown(vk: Integer): Boolean;
begin
  Result := (GetKeyState(vk) and $8000) <> 0;
end;

procedure ImGui_ImplWin32_AddKeyEvent(io: ImGuiIOPtr; key: Integer; down: Boolean;
  native_keycode, native_scancode: Integer);
begin
  ImGuiIO_AddKeyEvent(io, ImGuiKey(key), down);
  ImGuiIO_SetKeyEventNativeData(io, ImGuiKey(key), native_keycode, native_scancode, 0);
end;

procedure ImGui_ImplWin32_UpdateKeyModifiers(io: ImGuiIOPtr);
begin
  ImGuiIO_AddKeyEvent(io, ImGuiKey(ModCtrl), IsVkDown(VK_CONTROL));
  ImGuiIO_AddKeyEvent(io, ImGuiKey(ModShift), IsVkDown(VK_SHIFT));
  ImGuiIO_AddKeyEvent(io, ImGuiKey(ModAlt), IsVkDown(VK_MENU));
  ImGuiIO_AddKeyEvent(io, ImGuiKey(ModSuper), IsVkDown(VK_LWIN) or IsVkDown(VK_RWIN));
end;

{ Releases keys whose key-up message Windows did not deliver. }
procedure ImGui_ImplWin32_ProcessKeyEventsWorkarounds(io: ImGuiIOPtr);
const
  Keys: array[0..3] of Integer = (KeyLeftShift, KeyRightShift, KeyLeftSuper, KeyRightSuper);
  Vks: array[0..3] of Integer = (VK_LSHIFT, VK_RSHIFT, VK_LWIN, VK_RWIN);
var
  i: Integer;
begin
  for i := 0 to High(Keys) do
    if igIsKeyDown_Nil(ImGuiKey(Keys[i])) and not IsVkDown(Vks[i]) then
      ImGui_ImplWin32_AddKeyEvent(io, Keys[i], False, Vks[i], -1);
end;

procedure ImGui_ImplWin32_UpdateKeyboardCodePage(io: ImGuiIOPtr);
var
  bd: ImGui_ImplWin32_DataPtr;
  locale: LCID;
begin
  bd := ImGui_ImplWin32_GetBackendData(io);
  locale := (UInt32(NativeUInt(GetKeyboardLayout(0))) shr 16) and $FFFF;
  if GetLocaleInfoA(locale, LOCALE_RETURN_NUMBER or LOCALE_IDEFAULTANSICODEPAGE,
    PAnsiChar(@bd^.CodePage), SizeOf(bd^.CodePage)) = 0 then
    bd^.CodePage := 0;
end;

function ImGui_ImplWin32_UpdateMouseCursor(io: ImGuiIOPtr; cursor: Integer): Boolean;
const
  Shapes: array[0..CursorCount - 1] of Word = (
    32512 {IDC_ARROW}, 32513 {IDC_IBEAM}, 32646 {IDC_SIZEALL}, 32645 {IDC_SIZENS},
    32644 {IDC_SIZEWE}, 32643 {IDC_SIZENESW}, 32642 {IDC_SIZENWSE}, 32649 {IDC_HAND},
    32514 {IDC_WAIT}, 32650 {IDC_APPSTARTING}, 32648 {IDC_NO});
var
  shape: Word;
begin
  if (io^.ConfigFlags and ConfigNoMouseCursorChange) <> 0 then
    Exit(False);
  if (cursor = -1) or io^.MouseDrawCursor then
    SetCursor(0)
  else
  begin
    if (cursor >= 0) and (cursor < CursorCount) then
      shape := Shapes[cursor]
    else
      shape := Shapes[0];
    SetCursor(LoadCursorW(0, PWideChar(NativeUInt(shape))));
  end;
  Result := True;
end;

function ImGui_ImplWin32_FindViewportByPlatformHandle(platform_io: ImGuiPlatformIOPtr;
  hwnd: HWND): ImGuiViewportPtr;
var
  i: Integer;
begin
  for i := 0 to platform_io^.Viewports.Size - 1 do
  begin
    Result := platform_io^.Viewports.GetData(i);
    if Result^.PlatformHandle = Pointer(hwnd) then
      Exit;
  end;
  Result := nil;
end;

procedure ImGui_ImplWin32_UpdateMouseData(io: ImGuiIOPtr; platform_io: ImGuiPlatformIOPtr);
var
  bd: ImGui_ImplWin32_DataPtr;
  screen_pos, p: TPoint;
  has_pos, is_app_focused: Boolean;
  focused, hovered: HWND;
  viewport: ImGuiViewportPtr;
  id: ImGuiID;
begin
  bd := ImGui_ImplWin32_GetBackendData(io);
  Check(bd^.hWnd <> 0, 'ImGui_ImplWin32_UpdateMouseData handle failure', 469);
  screen_pos.x := 0;
  screen_pos.y := 0;
  has_pos := GetCursorPos(screen_pos);
  focused := GetForegroundWindow;
  is_app_focused := (focused <> 0) and ((focused = bd^.hWnd) or IsChild(focused, bd^.hWnd) or
    (ImGui_ImplWin32_FindViewportByPlatformHandle(platform_io, focused) <> nil));
  if is_app_focused then
  begin
    if io^.WantSetMousePos then
    begin
      p.x := Trunc(io^.MousePos.x);
      p.y := Trunc(io^.MousePos.y);
      if ClientToScreen(bd^.hWnd, p) then
        SetCursorPos(p.x, p.y);
    end
    else if (bd^.MouseArea = 0) and has_pos then
    begin
      p := screen_pos;
      if (io^.ConfigFlags and ConfigViewportsEnable) = 0 then
        ScreenToClient(bd^.hWnd, p);
      ImGuiIO_AddMousePosEvent(io, p.x, p.y);
    end;
  end;
  id := 0;
  if has_pos then
  begin
    hovered := WindowFromPoint(screen_pos);
    if hovered <> 0 then
    begin
      viewport := ImGui_ImplWin32_FindViewportByPlatformHandle(platform_io, hovered);
      if viewport <> nil then
        id := viewport^.ID;
    end;
  end;
  ImGuiIO_AddMouseViewportEvent(io, id);
end;

procedure ImGui_ImplWin32_UpdateGamepads(io: ImGuiIOPtr);
begin
  // No gamepad support.
end;

function ImGui_ImplWin32_MouseSourceFromExtraInfo(extra_info: LPARAM): Integer;
var
  e: UInt64;
begin
  e := UInt64(extra_info) and $FFFFFF80;
  if e = $FF515700 then
    Result := Ord(ImGuiMouseSource_Pen)
  else if e = $FF515780 then
    Result := Ord(ImGuiMouseSource_TouchScreen)
  else
    Result := Ord(ImGuiMouseSource_Mouse);
end;

function ImGui_ImplWin32_GetMouseSourceFromMessageExtraInfo: Integer;
begin
  Result := ImGui_ImplWin32_MouseSourceFromExtraInfo(GetMessageExtraInfo);
end;

procedure ImGui_ImplWin32_InitMultiViewportSupport(platform_has_own_dc: Boolean); forward;
procedure ImGui_ImplWin32_ShutdownMultiViewportSupport; forward;

function ImGui_ImplWin32_InitEx(hwnd: HWND; platform_has_own_dc: Boolean): Boolean;
var
  io: ImGuiIOPtr;
  bd: ImGui_ImplWin32_DataPtr;
  frequency, counter: Int64;
  main_viewport: ImGuiViewportPtr;
begin
  io := igGetIO_Nil;
  Check(io^.BackendPlatformUserData = nil,
    'ImGui_ImplWin32_InitEx already initialized a platform backend!', 283);
  if not QueryPerformanceFrequency(frequency) then
    Exit(False);
  if not QueryPerformanceCounter(counter) then
    Exit(False);

  New(bd);
  FillChar(bd^, SizeOf(bd^), 0);
  io^.BackendPlatformUserData := bd;
  io^.BackendPlatformName := PlatformName;
  io^.BackendFlags := io^.BackendFlags or BackendHasMouseCursors;
  io^.BackendFlags := io^.BackendFlags or BackendHasSetMousePos;

  bd^.hWnd := hwnd;
  bd^.CounterFrequency := frequency;
  bd^.LastCounter := counter;
  bd^.CurrentCursor := CursorCount;
  ImGui_ImplWin32_UpdateKeyboardCodePage(io);
  ImGui_ImplWin32_UpdateMonitors;

  main_viewport := igGetMainViewport;
  main_viewport^.PlatformHandle := Pointer(hwnd);
  main_viewport^.PlatformHandleRaw := Pointer(hwnd);
  SetPropA(hwnd, ContextProperty, THandle(igGetCurrentContext));
  ImGui_ImplWin32_InitMultiViewportSupport(platform_has_own_dc);
  Result := True;
end;

function ImGui_ImplWin32_Init(hwnd: HWND): Boolean;
begin
  Result := ImGui_ImplWin32_InitEx(hwnd, False);
end;

procedure ImGui_ImplWin32_Shutdown;
var
  bd: ImGui_ImplWin32_DataPtr;
  io: ImGuiIOPtr;
begin
  bd := ImGui_ImplWin32_GetBackendData;
  Check(bd <> nil, 'ImGui_ImplWin32_Shutdown no platform backend to shutdown, or already shutdown?', 346);
  io := igGetIO_Nil;
  SetPropA(bd^.hWnd, ContextProperty, 0);
  ImGui_ImplWin32_ShutdownMultiViewportSupport;
  io^.BackendPlatformName := nil;
  io^.BackendPlatformUserData := nil;
  io^.BackendFlags := io^.BackendFlags and not (BackendHasGamepad or BackendHasMouseCursors or
    BackendHasSetMousePos);
  Dispose(bd);
end;

procedure ImGui_ImplWin32_NewFrame;
var
  bd: ImGui_ImplWin32_DataPtr;
  io: ImGuiIOPtr;
  platform_io: ImGuiPlatformIOPtr;
  rect: TRect;
  now: Int64;
  cursor: Integer;
begin
  bd := ImGui_ImplWin32_GetBackendData;
  Check(bd <> nil, 'ImGui_ImplWin32_NewFrame context or backend not initialized? ' +
    'Did you call ImGui_ImplWin32_Init()?', 590);
  io := igGetIO_Nil;
  platform_io := igGetPlatformIO_Nil;

  FillChar(rect, SizeOf(rect), 0);
  GetClientRect(bd^.hWnd, rect);
  io^.DisplaySize := MakeImVec2(rect.Right - rect.Left, rect.Bottom - rect.Top);
  if bd^.MonitorsDirty then
    ImGui_ImplWin32_UpdateMonitors;

  if not QueryPerformanceCounter(now) then
    now := 0;
  io^.DeltaTime := (now - bd^.LastCounter) / bd^.CounterFrequency;
  bd^.LastCounter := now;

  ImGui_ImplWin32_UpdateMouseData(io, platform_io);
  ImGui_ImplWin32_ProcessKeyEventsWorkarounds(io);

  if io^.MouseDrawCursor then
    cursor := -1
  else
    cursor := igGetMouseCursor;
  if cursor <> bd^.CurrentCursor then
  begin
    bd^.CurrentCursor := cursor;
    ImGui_ImplWin32_UpdateMouseCursor(io, cursor);
  end;
  ImGui_ImplWin32_UpdateGamepads(io);
end;

{ Key map }

function VirtualKeyToImGuiKey(vk: WPARAM): Integer;
begin
  case vk of
    $30..$39: Result := 536 + Integer(vk - $30);
    $41..$5A: Result := 546 + Integer(vk - $41);
    $60..$69: Result := 612 + Integer(vk - $60);
    $70..$87: Result := 572 + Integer(vk - $70);
    $08: Result := 523;  // Backspace
    $09: Result := 512;  // Tab
    $0D: Result := 525;  // Enter
    $13: Result := 611;  // Pause
    $14: Result := 607;  // CapsLock
    $1B: Result := 526;  // Escape
    $20: Result := 524;  // Space
    $21: Result := 517;  // PageUp
    $22: Result := 518;  // PageDown
    $23: Result := 520;  // End
    $24: Result := 519;  // Home
    $25: Result := 513;  // LeftArrow
    $26: Result := 515;  // UpArrow
    $27: Result := 514;  // RightArrow
    $28: Result := 516;  // DownArrow
    $2C: Result := 610;  // PrintScreen
    $2D: Result := 521;  // Insert
    $2E: Result := 522;  // Delete
    $5B: Result := 530;  // LeftSuper
    $5C: Result := 534;  // RightSuper
    $5D: Result := 535;  // Menu
    $6A: Result := 624;  // KeypadMultiply
    $6B: Result := 626;  // KeypadAdd
    $6D: Result := 625;  // KeypadSubtract
    $6E: Result := 622;  // KeypadDecimal
    $6F: Result := 623;  // KeypadDivide
    $90: Result := 609;  // NumLock
    $91: Result := 608;  // ScrollLock
    $A0: Result := 528;  // LeftShift
    $A1: Result := 532;  // RightShift
    $A2: Result := 527;  // LeftCtrl
    $A3: Result := 531;  // RightCtrl
    $A4: Result := 529;  // LeftAlt
    $A5: Result := 533;  // RightAlt
    $A6: Result := 629;  // AppBack
    $A7: Result := 630;  // AppForward
    $BA: Result := 601;  // Semicolon
    $BB: Result := 602;  // Equal
    $BC: Result := 597;  // Comma
    $BD: Result := 598;  // Minus
    $BE: Result := 599;  // Period
    $BF: Result := 600;  // Slash
    $C0: Result := 606;  // GraveAccent
    $DB: Result := 603;  // LeftBracket
    $DC: Result := 604;  // Backslash
    $DD: Result := 605;  // RightBracket
    $DE: Result := 596;  // Apostrophe
  else
    Result := 0;
  end;
end;

function ScancodeToImGuiKey(scancode: Integer): Integer;
begin
  case scancode of
    12: Result := 598;  // Minus
    13: Result := 602;  // Equal
    26: Result := 603;  // LeftBracket
    27: Result := 605;  // RightBracket
    39: Result := 601;  // Semicolon
    40: Result := 596;  // Apostrophe
    41: Result := 606;  // GraveAccent
    43: Result := 604;  // Backslash
    51: Result := 597;  // Comma
    52: Result := 599;  // Period
    53: Result := 600;  // Slash
    86: Result := 631;  // Oem102
  else
    Result := 0;
  end;
end;

function ImGui_ImplWin32_KeyEventToImGuiKey(wParam: WPARAM; lParam: LPARAM): Integer;
begin
  if (wParam = VK_RETURN) and ((lParam and (1 shl 24)) <> 0) then
    Exit(KeyKeypadEnter);
  Result := VirtualKeyToImGuiKey(wParam);
  if Result = 0 then
    Result := ScancodeToImGuiKey((lParam shr 16) and $FF);
end;

{ Message handler }

procedure TrackMouse(hwnd: HWND; flags: DWORD);
var
  tme: TTrackMouseEvent;
begin
  FillChar(tme, SizeOf(tme), 0);
  tme.cbSize := SizeOf(tme);
  tme.dwFlags := flags;
  tme.hwndTrack := hwnd;
  tme.dwHoverTime := 0;
  TrackMouseEvent(tme);
end;

function ImGui_ImplWin32_WndProcHandler(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM): LRESULT;
begin
  if igGetCurrentContext = nil then
    Exit(0);
  Result := ImGui_ImplWin32_WndProcHandlerEx(hwnd, msg, wParam, lParam, igGetIO_Nil);
end;

function ImGui_ImplWin32_WndProcHandlerEx(hwnd: HWND; msg: UINT; wParam: WPARAM; lParam: LPARAM;
  io: ImGuiIOPtr): LRESULT;
var
  bd: ImGui_ImplWin32_DataPtr;
  source, area, button, key, vk, scancode: Integer;
  down: Boolean;
  pos: TPoint;
  wide: WideChar;
  narrow: AnsiChar;
  r: PRect;

  procedure AddSideKey(side_vk, side_key: Integer);
  begin
    if IsVkDown(side_vk) = down then
      ImGui_ImplWin32_AddKeyEvent(io, side_key, down, side_vk, scancode);
  end;

begin
  Result := 0;
  bd := ImGui_ImplWin32_GetBackendData(io);
  if bd = nil then
    Exit;
  case msg of
    WM_MOUSEMOVE, WM_NCMOUSEMOVE:
      begin
        source := ImGui_ImplWin32_GetMouseSourceFromMessageExtraInfo;
        if msg = WM_MOUSEMOVE then area := 1 else area := 2;
        bd^.MouseWindow := hwnd;
        if bd^.MouseArea <> area then
        begin
          if bd^.MouseArea <> 0 then
            TrackMouse(hwnd, TME_CANCEL);
          if area = 1 then
            TrackMouse(hwnd, TME_LEAVE)
          else
            TrackMouse(hwnd, TME_LEAVE or TME_NONCLIENT);
          bd^.MouseArea := area;
        end;
        pos.x := SmallInt(lParam and $FFFF);
        pos.y := SmallInt((lParam shr 16) and $FFFF);
        if (msg = WM_MOUSEMOVE) and ((io^.ConfigFlags and ConfigViewportsEnable) <> 0) then
          ClientToScreen(hwnd, pos);
        if (msg = WM_NCMOUSEMOVE) and ((io^.ConfigFlags and ConfigViewportsEnable) = 0) then
          ScreenToClient(hwnd, pos);
        ImGuiIO_AddMouseSourceEvent(io, ImGuiMouseSource(source));
        ImGuiIO_AddMousePosEvent(io, pos.x, pos.y);
      end;
    WM_MOUSELEAVE, WM_NCMOUSELEAVE:
      begin
        if msg = WM_MOUSELEAVE then area := 1 else area := 2;
        if bd^.MouseArea = area then
        begin
          if bd^.MouseWindow = hwnd then
            bd^.MouseWindow := 0;
          bd^.MouseArea := 0;
          ImGuiIO_AddMousePosEvent(io, -FLT_MAX, -FLT_MAX);
        end;
      end;
    WM_DESTROY:
      if (bd^.MouseWindow = hwnd) and (bd^.MouseArea <> 0) then
      begin
        TrackMouse(hwnd, TME_CANCEL);
        bd^.MouseWindow := 0;
        bd^.MouseArea := 0;
        ImGuiIO_AddMousePosEvent(io, -FLT_MAX, -FLT_MAX);
      end;
    WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK,
    WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_XBUTTONDOWN, WM_XBUTTONDBLCLK:
      begin
        source := ImGui_ImplWin32_GetMouseSourceFromMessageExtraInfo;
        case msg of
          WM_LBUTTONDOWN, WM_LBUTTONDBLCLK: button := 0;
          WM_RBUTTONDOWN, WM_RBUTTONDBLCLK: button := 1;
          WM_MBUTTONDOWN, WM_MBUTTONDBLCLK: button := 2;
        else
          if ((wParam shr 16) and $FFFF) = XBUTTON1 then button := 3 else button := 4;
        end;
        // Another window has taken the capture: forget the held buttons.
        if (bd^.MouseButtons <> 0) and (GetCapture <> hwnd) then
          bd^.MouseButtons := 0;
        if (bd^.MouseButtons = 0) and (GetCapture = 0) then
          SetCapture(hwnd);
        bd^.MouseButtons := bd^.MouseButtons or (1 shl button);
        ImGuiIO_AddMouseSourceEvent(io, ImGuiMouseSource(source));
        ImGuiIO_AddMouseButtonEvent(io, button, True);
      end;
    WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP, WM_XBUTTONUP:
      begin
        source := ImGui_ImplWin32_GetMouseSourceFromMessageExtraInfo;
        case msg of
          WM_LBUTTONUP: button := 0;
          WM_RBUTTONUP: button := 1;
          WM_MBUTTONUP: button := 2;
        else
          if ((wParam shr 16) and $FFFF) = XBUTTON1 then button := 3 else button := 4;
        end;
        bd^.MouseButtons := bd^.MouseButtons and not (1 shl button);
        if (bd^.MouseButtons = 0) and (GetCapture = hwnd) then
          ReleaseCapture;
        ImGuiIO_AddMouseSourceEvent(io, ImGuiMouseSource(source));
        ImGuiIO_AddMouseButtonEvent(io, button, False);
      end;
    WM_MOUSEWHEEL:
      ImGuiIO_AddMouseWheelEvent(io, 0, SmallInt((wParam shr 16) and $FFFF) / 120);
    WM_MOUSEHWHEEL:
      ImGuiIO_AddMouseWheelEvent(io, -SmallInt((wParam shr 16) and $FFFF) / 120, 0);
    WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP:
      if wParam < 256 then
      begin
        down := (msg = WM_KEYDOWN) or (msg = WM_SYSKEYDOWN);
        ImGui_ImplWin32_UpdateKeyModifiers(io);
        key := ImGui_ImplWin32_KeyEventToImGuiKey(wParam, lParam);
        vk := Integer(wParam);
        scancode := (lParam shr 16) and $FF;
        // Windows sends no key-down message for PrintScreen.
        if (key = KeyPrintScreen) and not down then
          ImGui_ImplWin32_AddKeyEvent(io, key, True, vk, scancode);
        if key <> 0 then
          ImGui_ImplWin32_AddKeyEvent(io, key, down, vk, scancode);
        case vk of
          VK_SHIFT:
            begin
              AddSideKey(VK_LSHIFT, KeyLeftShift);
              AddSideKey(VK_RSHIFT, KeyRightShift);
            end;
          VK_CONTROL:
            begin
              AddSideKey(VK_LCONTROL, KeyLeftCtrl);
              AddSideKey(VK_RCONTROL, KeyRightCtrl);
            end;
          VK_MENU:
            begin
              AddSideKey(VK_LMENU, KeyLeftAlt);
              AddSideKey(VK_RMENU, KeyRightAlt);
            end;
        end;
      end;
    WM_SETFOCUS, WM_KILLFOCUS:
      ImGuiIO_AddFocusEvent(io, msg = WM_SETFOCUS);
    WM_INPUTLANGCHANGE:
      ImGui_ImplWin32_UpdateKeyboardCodePage(io);
    WM_CHAR:
      if IsWindowUnicode(hwnd) then
      begin
        if (wParam > 0) and (wParam < $10000) then
          ImGuiIO_AddInputCharacterUTF16(io, ImWchar16(wParam));
      end
      else
      begin
        wide := #0;
        narrow := AnsiChar(wParam and $FF);
        MultiByteToWideChar(bd^.CodePage, MB_PRECOMPOSED, @narrow, 1, @wide, 1);
        ImGuiIO_AddInputCharacter(io, Ord(wide));
      end;
    WM_SETCURSOR:
      if ((lParam and $FFFF) = HTCLIENT) and ImGui_ImplWin32_UpdateMouseCursor(io, bd^.CurrentCursor) then
        Result := 1;
    WM_SETTINGCHANGE:
      if wParam = SPI_SETWORKAREA then
        bd^.MonitorsDirty := True;
    WM_DISPLAYCHANGE:
      bd^.MonitorsDirty := True;
    WM_DPICHANGED:
      if io^.ConfigDpiScaleViewports then
      begin
        r := PRect(lParam);
        SetWindowPos(hwnd, 0, r^.Left, r^.Top, r^.Right - r^.Left, r^.Bottom - r^.Top,
          SWP_NOZORDER or SWP_NOACTIVATE);
      end;
  end;
end;

{ DPI and monitors }

function ImGui_ImplWin32_OsVersionAtLeast(major, minor: Word): Boolean;
var
  ntdll: HMODULE;
  info: TOSVersionInfoExW;
  mask: UInt64;
begin
  if not Assigned(RtlVerifyVersionInfoEntry) then
  begin
    ntdll := GetModuleHandleA('ntdll.dll');
    if ntdll <> 0 then
      RtlVerifyVersionInfoEntry := TRtlVerifyVersionInfo(GetProcAddress(ntdll, 'RtlVerifyVersionInfo'));
  end;
  if not Assigned(RtlVerifyVersionInfoEntry) then
    Exit(False);
  FillChar(info, SizeOf(info), 0);
  info.dwOSVersionInfoSize := SizeOf(info);
  info.dwMajorVersion := major;
  info.dwMinorVersion := minor;
  mask := VerSetConditionMask(VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL),
    VER_MINORVERSION, VER_GREATER_EQUAL);
  Result := RtlVerifyVersionInfoEntry(info, VER_MAJORVERSION or VER_MINORVERSION, mask) = 0;
end;

function IsWindows10OrGreater: Boolean;
begin
  Result := ImGui_ImplWin32_OsVersionAtLeast(10, 0);
end;

function IsWindows8Point1OrGreater: Boolean;
begin
  Result := ImGui_ImplWin32_OsVersionAtLeast(6, 3);
end;

procedure ImGui_ImplWin32_EnableDpiAwareness;
const
  DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 = THandle(-4);
  PROCESS_PER_MONITOR_DPI_AWARE = 2;
var
  bd: ImGui_ImplWin32_DataPtr;
  SetThreadDpiAwarenessContextEntry: TSetThreadDpiAwarenessContext;
  SetProcessDpiAwarenessEntry: TSetProcessDpiAwareness;
begin
  bd := ImGui_ImplWin32_GetBackendData;
  if bd <> nil then
    bd^.MonitorsDirty := True;
  if IsWindows10OrGreater then
  begin
    SetThreadDpiAwarenessContextEntry :=
      TSetThreadDpiAwarenessContext(GetProcAddress(User32Module, 'SetThreadDpiAwarenessContext'));
    if Assigned(SetThreadDpiAwarenessContextEntry) then
    begin
      SetThreadDpiAwarenessContextEntry(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
      Exit;
    end;
  end;
  if IsWindows8Point1OrGreater and (ShcoreModule <> 0) then
  begin
    SetProcessDpiAwarenessEntry :=
      TSetProcessDpiAwareness(GetProcAddress(ShcoreModule, 'SetProcessDpiAwareness'));
    if Assigned(SetProcessDpiAwarenessEntry) then
    begin
      SetProcessDpiAwarenessEntry(PROCESS_PER_MONITOR_DPI_AWARE);
      Exit;
    end;
  end;
  SetProcessDPIAware;
end;

function ImGui_ImplWin32_GetDpiScaleForMonitor(monitor: THandle): Single;
const
  MDT_EFFECTIVE_DPI = 0;
var
  xdpi, ydpi: UINT;
  dc: HDC;
begin
  xdpi := 96;
  ydpi := 96;
  if IsWindows8Point1OrGreater then
  begin
    if not Assigned(GetDpiForMonitorEntry) and (ShcoreModule <> 0) then
      GetDpiForMonitorEntry := TGetDpiForMonitor(GetProcAddress(ShcoreModule, 'GetDpiForMonitor'));
    if Assigned(GetDpiForMonitorEntry) then
    begin
      GetDpiForMonitorEntry(monitor, MDT_EFFECTIVE_DPI, xdpi, ydpi);
      Check(xdpi = ydpi, 'Assertion failure', 1256);
      Exit(xdpi / 96.0);
    end;
  end;
  dc := GetDC(0);
  xdpi := GetDeviceCaps(dc, LOGPIXELSX);
  ydpi := GetDeviceCaps(dc, LOGPIXELSY);
  Check(xdpi = ydpi, 'Assertion failure', 1265);
  ReleaseDC(0, dc);
  Result := xdpi / 96.0;
end;

function ImGui_ImplWin32_GetDpiScaleForHwnd(hwnd: HWND): Single;
begin
  Result := ImGui_ImplWin32_GetDpiScaleForMonitor(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST));
end;

{ Inserts a monitor into the library's list at index; grows the storage through the
  library's allocator, which releases it when the context is destroyed. }
procedure InsertMonitor(var monitors: ImVector_ImGuiPlatformMonitor; index: Integer;
  const monitor: ImGuiPlatformMonitor);
var
  capacity: Integer;
  data: ImGuiPlatformMonitorPtr;
  base: PByte;
begin
  if monitors.Size = monitors.Capacity then
  begin
    if monitors.Capacity = 0 then capacity := 8 else capacity := monitors.Capacity * 2;
    data := igMemAlloc(capacity * SizeOf(ImGuiPlatformMonitor));
    if monitors.Data <> nil then
    begin
      Move(monitors.Data^, data^, monitors.Size * SizeOf(ImGuiPlatformMonitor));
      igMemFree(monitors.Data);
    end;
    monitors.Data := Pointer(data);
    monitors.Capacity := capacity;
  end;
  base := PByte(monitors.Data);
  if index < monitors.Size then
    Move(base[index * SizeOf(ImGuiPlatformMonitor)], base[(index + 1) * SizeOf(ImGuiPlatformMonitor)],
      (monitors.Size - index) * SizeOf(ImGuiPlatformMonitor));
  Move(monitor, base[index * SizeOf(ImGuiPlatformMonitor)], SizeOf(ImGuiPlatformMonitor));
  Inc(monitors.Size);
end;

function ImGui_ImplWin32_AddMonitor(monitor: HMONITOR; dc: HDC; rect: PRect; data: LPARAM): Windows.BOOL; stdcall;
var
  info: TMonitorInfo;
  element: ImGuiPlatformMonitor;
  monitors: ImVector_ImGuiPlatformMonitorPtr;
  platform_io: ImGuiPlatformIOPtr;
begin
  Result := True;
  FillChar(info, SizeOf(info), 0);
  info.cbSize := SizeOf(info);
  if not GetMonitorInfoW(monitor, @info) then
    Exit;
  FillChar(element, SizeOf(element), 0);
  element.MainPos := MakeImVec2(info.rcMonitor.Left, info.rcMonitor.Top);
  element.MainSize := MakeImVec2(info.rcMonitor.Right - info.rcMonitor.Left,
    info.rcMonitor.Bottom - info.rcMonitor.Top);
  element.WorkPos := MakeImVec2(info.rcWork.Left, info.rcWork.Top);
  element.WorkSize := MakeImVec2(info.rcWork.Right - info.rcWork.Left, info.rcWork.Bottom - info.rcWork.Top);
  element.DpiScale := ImGui_ImplWin32_GetDpiScaleForMonitor(monitor);
  element.PlatformHandle := Pointer(monitor);
  if element.DpiScale <= 0 then
    Exit;
  platform_io := igGetPlatformIO_Nil;
  monitors := @platform_io^.Monitors;
  if (info.dwFlags and MONITORINFOF_PRIMARY) <> 0 then
    InsertMonitor(monitors^, 0, element)
  else
    InsertMonitor(monitors^, monitors^.Size, element);
end;

procedure ImGui_ImplWin32_UpdateMonitors;
var
  bd: ImGui_ImplWin32_DataPtr;
  platform_io: ImGuiPlatformIOPtr;
begin
  bd := ImGui_ImplWin32_GetBackendData;
  platform_io := igGetPlatformIO_Nil;
  platform_io^.Monitors.Size := 0;
  EnumDisplayMonitors(0, nil, ImGui_ImplWin32_AddMonitor, 0);
  bd^.MonitorsDirty := False;
end;

{ Platform windows }

const
  PlatformClassName: PWideChar = 'ImGui Platform';
  ViewportFlagsOwnedByApp = $4;
  ViewportFlagsNoDecoration = $8;
  ViewportFlagsNoTaskBarIcon = $10;
  ViewportFlagsNoFocusOnAppearing = $20;
  ViewportFlagsNoFocusOnClick = $40;
  ViewportFlagsNoInputs = $80;
  ViewportFlagsTopMost = $400;

function ViewportData(viewport: ImGuiViewportPtr): ImGui_ImplWin32_ViewportDataPtr;
begin
  Result := viewport^.PlatformUserData;
end;

{ Viewport data of an operation that needs the window. }
function WindowData(viewport: ImGuiViewportPtr; line: Integer): ImGui_ImplWin32_ViewportDataPtr;
begin
  Result := ViewportData(viewport);
  Check((Result <> nil) and (Result^.Hwnd <> 0), 'Assertion failure', line);
end;

function NewViewportData: ImGui_ImplWin32_ViewportDataPtr;
begin
  New(Result);
  FillChar(Result^, SizeOf(Result^), 0);
end;

procedure ImGui_ImplWin32_StyleFromViewportFlags(flags: Integer; out style, ex_style: UInt32);
begin
  if (flags and ViewportFlagsNoDecoration) <> 0 then
    style := WS_POPUP
  else
    style := WS_OVERLAPPEDWINDOW;
  if (flags and ViewportFlagsNoTaskBarIcon) <> 0 then
    ex_style := WS_EX_TOOLWINDOW
  else
    ex_style := WS_EX_APPWINDOW;
  if (flags and ViewportFlagsTopMost) <> 0 then
    ex_style := ex_style or WS_EX_TOPMOST;
end;

function ImGui_ImplWin32_HwndFromViewportID(id: ImGuiID): HWND;
var
  viewport: ImGuiViewportPtr;
begin
  Result := 0;
  if id = 0 then
    Exit;
  viewport := igFindViewportByID(id);
  if viewport <> nil then
    Result := HWND(viewport^.PlatformHandle);
end;

procedure ImGui_ImplWin32_RefreshStyleFromWindow(viewport: ImGuiViewportPtr);
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
begin
  vd := WindowData(viewport, 1554);
  vd^.Style := UInt32(GetWindowLongPtrW(vd^.Hwnd, GWL_STYLE));
  vd^.ExStyle := UInt32(GetWindowLongPtrW(vd^.Hwnd, GWL_EXSTYLE));
end;

{ Window rectangle around a client rectangle given by position and size. }
function OuterRect(vd: ImGui_ImplWin32_ViewportDataPtr; x, y, w, h: Double): TRect;
begin
  Result.Left := Trunc(x);
  Result.Top := Trunc(y);
  Result.Right := Trunc(x + w);
  Result.Bottom := Trunc(y + h);
  AdjustWindowRectEx(Result, vd^.Style, False, vd^.ExStyle);
end;

procedure ImGui_ImplWin32_CreateWindow(viewport: ImGuiViewportPtr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  r: TRect;
begin
  vd := NewViewportData;
  viewport^.PlatformUserData := vd;
  ImGui_ImplWin32_StyleFromViewportFlags(viewport^.Flags, vd^.Style, vd^.ExStyle);
  vd^.OwnerHwnd := ImGui_ImplWin32_HwndFromViewportID(viewport^.ParentViewportId);
  r := OuterRect(vd, viewport^.Pos.x, viewport^.Pos.y, viewport^.Size.x, viewport^.Size.y);
  vd^.Hwnd := CreateWindowExW(vd^.ExStyle, PlatformClassName, 'Untitled', vd^.Style, r.Left, r.Top,
    r.Right - r.Left, r.Bottom - r.Top, vd^.OwnerHwnd, 0, GetModuleHandleW(nil), nil);
  vd^.OwnsWindow := True;
  viewport^.PlatformRequestResize := False;
  viewport^.PlatformHandle := Pointer(vd^.Hwnd);
  viewport^.PlatformHandleRaw := Pointer(vd^.Hwnd);
  SetPropA(vd^.Hwnd, ContextProperty, THandle(igGetCurrentContext));
end;

procedure ImGui_ImplWin32_DestroyWindow(viewport: ImGuiViewportPtr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  bd: ImGui_ImplWin32_DataPtr;
begin
  vd := ViewportData(viewport);
  if vd <> nil then
  begin
    bd := ImGui_ImplWin32_GetBackendData;
    // A drag started in a disappearing window still gets its button release.
    if (GetCapture = vd^.Hwnd) and (bd <> nil) then
    begin
      ReleaseCapture;
      SetCapture(bd^.hWnd);
    end;
    if (vd^.Hwnd <> 0) and vd^.OwnsWindow then
      DestroyWindow(vd^.Hwnd);
    vd^.Hwnd := 0;
    Dispose(vd);
  end;
  viewport^.PlatformUserData := nil;
  viewport^.PlatformHandle := nil;
end;

procedure ImGui_ImplWin32_ShowWindow(viewport: ImGuiViewportPtr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
begin
  vd := WindowData(viewport, 1447);
  // Without its owner, showing the window does not bring the owner to the front.
  if vd^.OwnerHwnd <> 0 then
    SetWindowLongPtrW(vd^.Hwnd, GWLP_HWNDPARENT, 0);
  if (viewport^.Flags and ViewportFlagsNoFocusOnAppearing) <> 0 then
    ShowWindow(vd^.Hwnd, SW_SHOWNA)
  else
    ShowWindow(vd^.Hwnd, SW_SHOW);
  if vd^.OwnerHwnd <> 0 then
    SetWindowLongPtrW(vd^.Hwnd, GWLP_HWNDPARENT, LONG_PTR(vd^.OwnerHwnd));
end;

procedure ImGui_ImplWin32_UpdateWindow(viewport: ImGuiViewportPtr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  new_parent, insert_after: HWND;
  new_style, new_ex_style, flags: UInt32;
  topmost_changed: Boolean;
  r: TRect;
begin
  vd := WindowData(viewport, 1477);
  new_parent := ImGui_ImplWin32_HwndFromViewportID(viewport^.ParentViewportId);
  if new_parent <> vd^.OwnerHwnd then
  begin
    vd^.OwnerHwnd := new_parent;
    SetWindowLongPtrW(vd^.Hwnd, GWLP_HWNDPARENT, LONG_PTR(new_parent));
  end;
  ImGui_ImplWin32_StyleFromViewportFlags(viewport^.Flags, new_style, new_ex_style);
  if (new_style <> vd^.Style) or (new_ex_style <> vd^.ExStyle) then
  begin
    topmost_changed := ((vd^.ExStyle xor new_ex_style) and WS_EX_TOPMOST) <> 0;
    if not topmost_changed then
      insert_after := 0
    else if (viewport^.Flags and ViewportFlagsTopMost) <> 0 then
      insert_after := HWND_TOPMOST
    else
      insert_after := HWND_NOTOPMOST;
    if topmost_changed then
      flags := 0
    else
      flags := SWP_NOZORDER;
    vd^.Style := new_style;
    vd^.ExStyle := new_ex_style;
    SetWindowLongPtrW(vd^.Hwnd, GWL_STYLE, LONG_PTR(vd^.Style));
    SetWindowLongPtrW(vd^.Hwnd, GWL_EXSTYLE, LONG_PTR(vd^.ExStyle));
    r := OuterRect(vd, viewport^.Pos.x, viewport^.Pos.y, viewport^.Size.x, viewport^.Size.y);
    SetWindowPos(vd^.Hwnd, insert_after, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top,
      flags or SWP_NOACTIVATE or SWP_FRAMECHANGED);
    ShowWindow(vd^.Hwnd, SW_SHOWNA);  // needed after a style change
    viewport^.PlatformRequestMove := True;
    viewport^.PlatformRequestResize := True;
  end;
end;

procedure ImGui_ImplWin32_GetWindowPos(viewport: ImGuiViewportPtr; out_pos: ImVec2Ptr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  p: TPoint;
begin
  vd := WindowData(viewport, 1541);
  p.x := 0;
  p.y := 0;
  ClientToScreen(vd^.Hwnd, p);
  out_pos^ := MakeImVec2(p.x, p.y);
end;

procedure ImGui_ImplWin32_SetWindowPos(viewport: ImGuiViewportPtr; pos: ImVec2); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  r: TRect;
begin
  vd := WindowData(viewport, 1566);
  if (viewport^.Flags and ViewportFlagsOwnedByApp) <> 0 then
    ImGui_ImplWin32_RefreshStyleFromWindow(viewport);
  r := OuterRect(vd, pos.x, pos.y, 0, 0);
  SetWindowPos(vd^.Hwnd, 0, r.Left, r.Top, 0, 0, SWP_NOZORDER or SWP_NOSIZE or SWP_NOACTIVATE);
end;

procedure ImGui_ImplWin32_GetWindowSize(viewport: ImGuiViewportPtr; out_size: ImVec2Ptr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  r: TRect;
begin
  vd := WindowData(viewport, 1584);
  FillChar(r, SizeOf(r), 0);
  GetClientRect(vd^.Hwnd, r);
  out_size^ := MakeImVec2(r.Right - r.Left, r.Bottom - r.Top);
end;

procedure ImGui_ImplWin32_SetWindowSize(viewport: ImGuiViewportPtr; size: ImVec2); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  r: TRect;
begin
  vd := WindowData(viewport, 1596);
  if (viewport^.Flags and ViewportFlagsOwnedByApp) <> 0 then
    ImGui_ImplWin32_RefreshStyleFromWindow(viewport);
  r := OuterRect(vd, 0, 0, size.x, size.y);
  SetWindowPos(vd^.Hwnd, 0, 0, 0, r.Right - r.Left, r.Bottom - r.Top,
    SWP_NOZORDER or SWP_NOMOVE or SWP_NOACTIVATE);
end;

procedure ImGui_ImplWin32_SetWindowFocus(viewport: ImGuiViewportPtr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
begin
  vd := WindowData(viewport, 1613);
  BringWindowToTop(vd^.Hwnd);
  SetForegroundWindow(vd^.Hwnd);
  SetFocus(vd^.Hwnd);
end;

function ImGui_ImplWin32_GetWindowFocus(viewport: ImGuiViewportPtr): Boolean; cdecl;
begin
  Result := GetForegroundWindow = WindowData(viewport, 1625)^.Hwnd;
end;

function ImGui_ImplWin32_GetWindowMinimized(viewport: ImGuiViewportPtr): Boolean; cdecl;
begin
  Result := IsIconic(WindowData(viewport, 1635)^.Hwnd);
end;

procedure ImGui_ImplWin32_SetWindowTitle(viewport: ImGuiViewportPtr; title: ImCharPtr); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  n: Integer;
  title_w: ImVector<ImWchar16>;
begin
  vd := WindowData(viewport, 1648);
  n := MultiByteToWideChar(CP_UTF8, 0, title, -1, nil, 0);
  title_w.Init;
  title_w.Resize(n);
  MultiByteToWideChar(CP_UTF8, 0, title, -1, PWideChar(title_w.Data), n);
  // The default procedure gives Unicode text to a window that is not a Unicode window too.
  DefWindowProcW(vd^.Hwnd, WM_SETTEXT, 0, LPARAM(title_w.Data));
  title_w.Clear;
end;

procedure ImGui_ImplWin32_SetWindowAlpha(viewport: ImGuiViewportPtr; alpha: Single); cdecl;
var
  vd: ImGui_ImplWin32_ViewportDataPtr;
  style: LONG_PTR;
begin
  vd := WindowData(viewport, 1669);
  Check((alpha >= 0.0) and (alpha <= 1.0), 'Assertion failure', 1670);
  style := GetWindowLongPtrW(vd^.Hwnd, GWL_EXSTYLE);
  if alpha < 1.0 then
  begin
    SetWindowLongPtrW(vd^.Hwnd, GWL_EXSTYLE, style or WS_EX_LAYERED);
    SetLayeredWindowAttributes(vd^.Hwnd, 0, Trunc(255 * alpha), LWA_ALPHA);
  end
  else
    SetWindowLongPtrW(vd^.Hwnd, GWL_EXSTYLE, style and not LONG_PTR(WS_EX_LAYERED));
end;

function ImGui_ImplWin32_GetWindowDpiScale(viewport: ImGuiViewportPtr): Single; cdecl;
begin
  Result := ImGui_ImplWin32_GetDpiScaleForHwnd(WindowData(viewport, 1690)^.Hwnd);
end;

procedure ImGui_ImplWin32_OnChangedViewport(viewport: ImGuiViewportPtr); cdecl;
begin
end;

function ImGui_ImplWin32_WndProcHandler_PlatformWindow(hwnd: HWND; msg: UINT; wParam: WPARAM;
  lParam: LPARAM): LRESULT; stdcall;
var
  ctx: ImGuiContextPtr;
  io: ImGuiIOPtr;
  platform_io: ImGuiPlatformIOPtr;
  viewport: ImGuiViewportPtr;
begin
  ctx := ImGuiContextPtr(GetPropA(hwnd, ContextProperty));
  if ctx = nil then
    Exit(DefWindowProcW(hwnd, msg, wParam, lParam));
  io := igGetIO_ContextPtr(ctx);
  platform_io := igGetPlatformIO_ContextPtr(ctx);
  Result := 0;
  if ImGui_ImplWin32_WndProcHandlerEx(hwnd, msg, wParam, lParam, io) <> 0 then
    Result := 1
  else
  begin
    viewport := ImGui_ImplWin32_FindViewportByPlatformHandle(platform_io, hwnd);
    if viewport <> nil then
      case msg of
        WM_CLOSE:
          begin
            // The library closes the window.
            viewport^.PlatformRequestClose := True;
            Exit(0);
          end;
        WM_MOVE:
          viewport^.PlatformRequestMove := True;
        WM_SIZE:
          viewport^.PlatformRequestResize := True;
        WM_MOUSEACTIVATE:
          if (viewport^.Flags and ViewportFlagsNoFocusOnClick) <> 0 then
            Result := MA_NOACTIVATE;
        WM_NCHITTEST:
          // The window under this one receives the mouse.
          if (viewport^.Flags and ViewportFlagsNoInputs) <> 0 then
            Result := HTTRANSPARENT;
      end;
  end;
  if Result = 0 then
    Result := DefWindowProcW(hwnd, msg, wParam, lParam);
end;

procedure ImGui_ImplWin32_InitMultiViewportSupport(platform_has_own_dc: Boolean);
var
  wcex: TWndClassExW;
  platform_io: ImGuiPlatformIOPtr;
  bd: ImGui_ImplWin32_DataPtr;
  vd: ImGui_ImplWin32_ViewportDataPtr;
  main_viewport: ImGuiViewportPtr;
begin
  FillChar(wcex, SizeOf(wcex), 0);
  wcex.cbSize := SizeOf(wcex);
  wcex.style := CS_HREDRAW or CS_VREDRAW;
  if platform_has_own_dc then
    wcex.style := wcex.style or CS_OWNDC;
  wcex.lpfnWndProc := @ImGui_ImplWin32_WndProcHandler_PlatformWindow;
  wcex.hInstance := GetModuleHandleW(nil);
  wcex.hbrBackground := HBRUSH(COLOR_BACKGROUND + 1);
  wcex.lpszClassName := PlatformClassName;
  RegisterClassExW(wcex);

  ImGui_ImplWin32_UpdateMonitors;

  platform_io := igGetPlatformIO_Nil;
  platform_io^.Platform_CreateWindow := ImGui_ImplWin32_CreateWindow;
  platform_io^.Platform_DestroyWindow := ImGui_ImplWin32_DestroyWindow;
  platform_io^.Platform_ShowWindow := ImGui_ImplWin32_ShowWindow;
  platform_io^.Platform_SetWindowPos := ImGui_ImplWin32_SetWindowPos;
  // The library returns ImVec2 through a hidden pointer: FlatBridge installs adapters.
  ImGuiPlatformIO_Set_Platform_GetWindowPos(platform_io, ImGui_ImplWin32_GetWindowPos);
  platform_io^.Platform_SetWindowSize := ImGui_ImplWin32_SetWindowSize;
  ImGuiPlatformIO_Set_Platform_GetWindowSize(platform_io, ImGui_ImplWin32_GetWindowSize);
  platform_io^.Platform_SetWindowFocus := ImGui_ImplWin32_SetWindowFocus;
  platform_io^.Platform_GetWindowFocus := ImGui_ImplWin32_GetWindowFocus;
  platform_io^.Platform_GetWindowMinimized := ImGui_ImplWin32_GetWindowMinimized;
  platform_io^.Platform_SetWindowTitle := ImGui_ImplWin32_SetWindowTitle;
  platform_io^.Platform_SetWindowAlpha := ImGui_ImplWin32_SetWindowAlpha;
  platform_io^.Platform_UpdateWindow := ImGui_ImplWin32_UpdateWindow;
  platform_io^.Platform_GetWindowDpiScale := ImGui_ImplWin32_GetWindowDpiScale;
  platform_io^.Platform_OnChangedViewport := ImGui_ImplWin32_OnChangedViewport;

  bd := ImGui_ImplWin32_GetBackendData;
  vd := NewViewportData;
  vd^.Hwnd := bd^.hWnd;
  vd^.OwnsWindow := False;
  main_viewport := igGetMainViewport;
  main_viewport^.PlatformUserData := vd;
end;

procedure ImGui_ImplWin32_ShutdownMultiViewportSupport;
begin
  UnregisterClassW(PlatformClassName, GetModuleHandleW(nil));
  igDestroyPlatformWindows;
end;

initialization
  User32Module := LoadLibraryA('user32.dll');
  ShcoreModule := LoadLibraryA('shcore.dll');
end.
