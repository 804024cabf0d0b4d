// The scoped name of SysUtils for Free Pascal 3.2.2, which has none: the one
// routine the binding probe uses, and the end of a program that an exception
// leaves unhandled: the runtime's report, then exit code 1 (Free Pascal's own
// end is exit code 217).
unit System.SysUtils;

interface

function Format(const Fmt: string; const Args: array of const): string;

implementation

uses
  SysUtils;

var
  RuntimeReport: TExceptProc;

function Format(const Fmt: string; const Args: array of const): string;
begin
  Result := SysUtils.Format(Fmt, Args);
end;

procedure ReportAndEnd(Obj: TObject; Addr: CodePointer; FrameCount: Longint; Frames: PCodePointer);
begin
  if Assigned(RuntimeReport) then
    RuntimeReport(Obj, Addr, FrameCount, Frames);
  Halt(1);
end;

initialization
  RuntimeReport := ExceptProc;
  ExceptProc := @ReportAndEnd;
end.
