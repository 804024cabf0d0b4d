unit uApplicationErrors;

{ The hosts' handler of unhandled exceptions, as an application object would install
  it: the exception's class and message go to the standard error stream when the
  process has one (started from a console or a test harness), otherwise into a
  message box titled "Application Error". The process then ends with exit code 217. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

implementation

uses Windows, SysUtils;

function HasErrorStream: Boolean;
var
  H: THandle;
begin
  H := GetStdHandle(STD_ERROR_HANDLE);
  Result := (H <> 0) and (H <> INVALID_HANDLE_VALUE) and (GetFileType(H) <> FILE_TYPE_UNKNOWN);
end;

procedure ReportUnhandledException(Obj: TObject; Addr: CodePointer; FrameCount: Longint; Frames: PCodePointer);
var
  Text: UTF8String;
  Written: DWORD;
begin
  if Obj is Exception then
    Text := UTF8String(Obj.ClassName + ': ' + Exception(Obj).Message)
  else
    Text := UTF8String('Exception ' + Obj.ClassName);
  if HasErrorStream then
  begin
    Text := 'Application Error' + #13#10 + Text + #13#10;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), PAnsiChar(Text)^, Length(Text), Written, nil);
  end
  else
    MessageBoxW(0, PWideChar(UnicodeString(Text)), 'Application Error', MB_OK or MB_ICONSTOP or MB_TASKMODAL);
end;

initialization
  ExceptProc := @ReportUnhandledException;
end.
