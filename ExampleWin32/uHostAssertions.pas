unit uHostAssertions;

{ The assertions of the host units: EAssertionFailed with the text
  "<Msg> (<SourceFile>, line <Line>)", the line a fixed one that each check names. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses SysUtils;

function HostAssertion(const Msg, SourceFile: string; Line: Integer): EAssertionFailed;
procedure RaiseHostAssertion(const Msg, SourceFile: string; Line: Integer);

implementation

function HostAssertion(const Msg, SourceFile: string; Line: Integer): EAssertionFailed;
begin
  Result := EAssertionFailed.CreateFmt('%s (%s, line %d)', [Msg, SourceFile, Line]);
end;

procedure RaiseHostAssertion(const Msg, SourceFile: string; Line: Integer);
begin
  raise HostAssertion(Msg, SourceFile, Line);
end;

end.
