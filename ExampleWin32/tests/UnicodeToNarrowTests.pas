program UnicodeToNarrowTests;

{ UnicodeToNarrow: one byte per UTF-16 code unit (its low byte), then a terminating 0. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses SysUtils, uImGuiStrings, uTestChecks;

type
  TCase = record
    Name: string;
    Text: UnicodeString;
    Bytes: RawByteString; // without the terminating 0
  end;

var
  Cases: array[0..4] of TCase;
  I, J: Integer;
  P: PAnsiChar;
  Seen: string;
  Same: Boolean;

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
    Same := P[Length(Cases[I].Bytes)] = #0;
    for J := 1 to Length(Cases[I].Bytes) do
      Same := Same and (P[J - 1] = Cases[I].Bytes[J]);
    Check(Same, Cases[I].Name + ': bytes ' + Seen);
    FreeMem(P);
  end;
  // Length(s) + 1 bytes are allocated: the memory manager's size of the block.
  P := UnicodeToNarrow('Hello, world!');
  Check(MemSize(P) >= 14, Format('buffer of %d bytes', [MemSize(P)]));
  FreeMem(P);
  FinishChecks(Format('OK: %d cases', [Length(Cases)]));
end.
