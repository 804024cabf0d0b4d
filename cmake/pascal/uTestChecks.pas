unit uTestChecks;

{ The checks of the Pascal test programs. A failed check prints "FAIL: <what>" and is
  counted; FinishChecks ends the program with exit code 1 when any check failed. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses SysUtils;

var
  Failures: Integer = 0;      // failed checks of the whole program
  CaseFailures: Integer = 0;  // failed checks since the program last set it to 0

procedure Check(Condition: Boolean; const What: string);
procedure CheckEqual(Actual, Expected: Int64; const What: string);
procedure CheckHex(Actual, Expected: UInt32; const What: string);

{ The message of the EAssertionFailed that Proc raises, or '' when it raises none;
  other exceptions pass. }
function RaisedBy(Proc: TProcedure): string;

{ Runs Proc and checks that it raises EAssertionFailed with the message Expected. }
procedure CheckAssertion(Proc: TProcedure; const Expected, What: string);

{ Ends the program: after a failed check prints their number and halts with exit code 1,
  else prints PassText (when not empty). }
procedure FinishChecks(const PassText: string);

implementation

procedure Check(Condition: Boolean; const What: string);
begin
  if not Condition then
  begin
    Writeln('FAIL: ', What);
    Inc(Failures);
    Inc(CaseFailures);
  end;
end;

procedure CheckEqual(Actual, Expected: Int64; const What: string);
begin
  Check(Actual = Expected, Format('%s: got %d, expected %d', [What, Actual, Expected]));
end;

procedure CheckHex(Actual, Expected: UInt32; const What: string);
begin
  Check(Actual = Expected, Format('%s: got $%.8x, expected $%.8x', [What, Actual, Expected]));
end;

function RaisedBy(Proc: TProcedure): string;
begin
  Result := '';
  try
    Proc;
  except
    on E: EAssertionFailed do
      Result := E.Message;
  end;
end;

procedure CheckAssertion(Proc: TProcedure; const Expected, What: string);
var
  Raised: string;
begin
  Raised := RaisedBy(Proc);
  Check(Raised = Expected, Format('%s: raised "%s", expected "%s"', [What, Raised, Expected]));
end;

procedure FinishChecks(const PassText: string);
begin
  if Failures > 0 then
  begin
    Writeln(Failures, ' failed check(s)');
    Halt(1);
  end;
  if PassText <> '' then
    Writeln(PassText);
end;

end.
