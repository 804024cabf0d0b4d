unit uWin32Extras;

{ Win32 declarations used by the host-side platform backend and runner that Free Pascal's
  Windows unit lacks. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows;

const
  TME_NONCLIENT = $00000010;
  MONITORINFOF_PRIMARY = 1;
  MONITOR_DEFAULTTOPRIMARY = 1;
  MONITOR_DEFAULTTONEAREST = 2;
  VER_MINORVERSION = $0000001;
  VER_MAJORVERSION = $0000002;
  VER_GREATER_EQUAL = 3;

type
  HMONITOR = THandle;

  { MONITORINFO, 40 bytes. }
  TMonitorInfo = record
    cbSize: DWORD;
    rcMonitor: TRect;
    rcWork: TRect;
    dwFlags: DWORD;
  end;
  PMonitorInfo = ^TMonitorInfo;

  { OSVERSIONINFOEXW, 284 bytes. }
  TOSVersionInfoExW = record
    dwOSVersionInfoSize: DWORD;
    dwMajorVersion: DWORD;
    dwMinorVersion: DWORD;
    dwBuildNumber: DWORD;
    dwPlatformId: DWORD;
    szCSDVersion: array[0..127] of WideChar;
    wServicePackMajor: Word;
    wServicePackMinor: Word;
    wSuiteMask: Word;
    wProductType: Byte;
    wReserved: Byte;
  end;

  TMonitorEnumProc = function(Monitor: HMONITOR; DC: HDC; Rect: PRect; Data: LPARAM): BOOL; stdcall;

  TRtlVerifyVersionInfo = function(var VersionInfo: TOSVersionInfoExW; TypeMask: DWORD;
    ConditionMask: UInt64): LongInt; stdcall;
  TGetDpiForMonitor = function(Monitor: HMONITOR; DpiType: Integer; out DpiX, DpiY: UINT): HRESULT; stdcall;
  TSetThreadDpiAwarenessContext = function(Context: THandle): THandle; stdcall;
  TSetProcessDpiAwareness = function(Value: Integer): HRESULT; stdcall;

function VerSetConditionMask(ConditionMask: UInt64; TypeMask: DWORD; Condition: Byte): UInt64;
  stdcall; external 'kernel32.dll';
function EnumDisplayMonitors(DC: HDC; Clip: PRect; Callback: TMonitorEnumProc; Data: LPARAM): BOOL;
  stdcall; external 'user32.dll';
function GetMonitorInfoW(Monitor: HMONITOR; Info: PMonitorInfo): BOOL; stdcall; external 'user32.dll';
function MonitorFromPoint(Pt: TPoint; Flags: DWORD): HMONITOR; stdcall; external 'user32.dll';
function MonitorFromWindow(Wnd: HWND; Flags: DWORD): HMONITOR; stdcall; external 'user32.dll';
function SetProcessDPIAware: BOOL; stdcall; external 'user32.dll';

implementation

end.
