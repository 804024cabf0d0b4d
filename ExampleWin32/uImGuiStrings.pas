unit uImGuiStrings;

{ The binding's string function for texts handed to the C API. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

{ A new NUL-terminated 8-bit copy of S: the low byte of each UTF-16 code unit, then a 0.
  Not UTF-8: characters from U+0100 on turn into the character of their low byte.
  The caller owns the buffer and frees it with FreeMem. }
function UnicodeToNarrow(const S: UnicodeString): PAnsiChar;

implementation

function UnicodeToNarrow(const S: UnicodeString): PAnsiChar;
var
  I: Integer;
begin
  GetMem(Result, Length(S) + 1);
  for I := 1 to Length(S) do
    Result[I - 1] := AnsiChar(Ord(S[I]) and $FF);
  Result[Length(S)] := #0;
end;

end.
