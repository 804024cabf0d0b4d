program ThreadedDemoCaptionTests;

{ The threaded demo's timer rule: the quit button's caption counts " 001" ... " 999",
  " 000", " 001" ... in its last four characters and keeps its length. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses SysUtils, ThreadedDemoD3DMain, uTestChecks;

const
  Start = 'This is a WIN32 BUTTON - Press it to Quit 000';
  Stem = 'This is a WIN32 BUTTON - Press it to Quit ';

var
  Caption: UnicodeString;
  Tag, I: Integer;

begin
  Caption := Start;
  Tag := 0;
  for I := 1 to 2001 do
  begin
    Caption := NextQuitCaption(Caption, Tag);
    Check(Length(Caption) = Length(Start), Format('tick %d: length %d', [I, Length(Caption)]));
    Check(Copy(Caption, 1, Length(Stem)) = Stem, Format('tick %d: caption "%s"', [I, string(Caption)]));
    Check(Tag = I mod 1000, Format('tick %d: tag %d', [I, Tag]));
    Check(Copy(Caption, Length(Caption) - 2, 3) = UnicodeString(Format('%.3d', [I mod 1000])),
      Format('tick %d: caption "%s"', [I, string(Caption)]));
    case I of
      1: Check(Caption = Stem + '001', 'first tick: "' + string(Caption) + '"');
      999: Check(Caption = Stem + '999', 'tick 999: "' + string(Caption) + '"');
      1000: Check(Caption = Stem + '000', 'tick 1000: "' + string(Caption) + '"');
    end;
  end;
  FinishChecks('PASS: 2001 ticks');
end.
