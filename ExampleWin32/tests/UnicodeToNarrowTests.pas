program UnicodeToNarrowTests;

{ UnicodeToNarrow: one byte per UTF-16 code unit (its low byte), then a terminating 0. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses SysUtils, uImGuiStrings;

type
  TCase = record
    Name: string;
    Text: UnicodeString;
    Bytes: RawByteString; // without the terminating 0
  end;

var
  Cases: array[0..4] of TCase;
  Failures: Integer = 0;
  I, J: Integer;
  P: PAnsiChar;
  Seen: string;

procedure AddCase(Index: Integer; const Name: string; const Text: UnicodeString; const Bytes: RawByteString);
begin
  Cases[Index].Name := Name;
  Cases[Index].Text := Text;
  Cases[Index].Bytes := Bytes;
end;

begin
  AddCase(0, 'ASCII text', 'Hello, world!', 'Hello, world!');
  AddCase(1, 'euro sign U+20AC', 'a' + WideChar($20AC) + 'b', 'a'#$AC'b');
  AddCase(2, 'empty', '', '');
  AddCase(3, 'Latin-1 U+00E9 and U+00FF', WideChar($E9) + WideChar($FF), #$E9#$FF);
  AddCase(4, 'U+0100 and a surrogate pair', WideChar($100) + WideChar($D83D) + WideChar($DE00), #$00#$3D#$00);
  for I := Low(Cases) to High(Cases) do
  begin
    P := UnicodeToNarrow(Cases[I].Text);
    Seen := '';
    for J := 0 to Length(Cases[I].Bytes) do
      Seen := Seen + IntToHex(Ord(P[J]), 2) + ' ';
    // Every byte of the expected text, then the terminating 0.
    for J := 1 to Length(Cases[I].Bytes) + 1 do
      if ((J <= Length(Cases[I].Bytes)) and (P[J - 1] <> Cases[I].Bytes[J])) or
         ((J = Length(Cases[I].Bytes) + 1) and (P[J - 1] <> #0)) then
      begin
        Writeln('FAIL ', Cases[I].Name, ': bytes ', Seen);
        Inc(Failures);
        Break;
      end;
    FreeMem(P);
  end;
  // Length(s) + 1 bytes are allocated: the memory manager's size of the block.
  P := UnicodeToNarrow('Hello, world!');
  if MemSize(P) < 14 then
  begin
    Writeln('FAIL buffer of ', MemSize(P), ' bytes');
    Inc(Failures);
  end;
  FreeMem(P);
  if Failures = 0 then
    Writeln('OK: ', Length(Cases), ' cases')
  else
    Halt(1);
end.
