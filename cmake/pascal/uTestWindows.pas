unit uTestWindows;

{ The real Win32 windows of the Pascal test programs. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows;

{ A shown WS_OVERLAPPEDWINDOW window at (X, Y), Width x Height, of the window class
  Name (registered with WndProc on the first call) and with the title Name. }
function CreateTestWindow(const Name: UnicodeString; WndProc: WNDPROC; X, Y, Width, Height: Integer): HWND;

implementation

function CreateTestWindow(const Name: UnicodeString; WndProc: WNDPROC; X, Y, Width, Height: Integer): HWND;
var
  WindowClass: TWndClassExW;
begin
  FillChar(WindowClass, SizeOf(WindowClass), 0);
  WindowClass.cbSize := SizeOf(WindowClass);
  WindowClass.style := CS_CLASSDC;
  WindowClass.lpfnWndProc := WndProc;
  WindowClass.hInstance := HInstance;
  WindowClass.lpszClassName := PWideChar(Name);
  RegisterClassExW(WindowClass);
  Result := CreateWindowExW(0, PWideChar(Name), PWideChar(Name), WS_OVERLAPPEDWINDOW,
    X, Y, Width, Height, 0, 0, HInstance, nil);
  ShowWindow(Result, SW_SHOWNORMAL);
  UpdateWindow(Result);
end;

end.
