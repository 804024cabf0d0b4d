program ImVectorTest;

{ The generic vector of uImGuiTypes: its 16-byte layout and the behaviour of its
  ten methods on host-owned vectors. }

uses uImGuiTypes;

type
  IntVector = ImVector<Integer>;

var
  Failures: Integer = 0;

procedure Check(const Name: string; Actual, Expected: Int64);
begin
  if Actual <> Expected then
  begin
    Writeln(Name, ': ', Actual, ', expected ', Expected);
    Inc(Failures);
  end;
end;

procedure CheckTrue(const Name: string; Condition: Boolean);
begin
  if not Condition then
  begin
    Writeln(Name, ': false');
    Inc(Failures);
  end;
end;

// Size, Capacity and the elements from index 0 to Size - 1, read through the storage.
procedure CheckInts(const Name: string; const V: IntVector; Capacity: Integer; const Elements: array of Integer);
var
  I: Integer;
begin
  Check(Name + '.Size', V.Size, Length(Elements));
  Check(Name + '.Capacity', V.Capacity, Capacity);
  for I := 0 to High(Elements) do
    Check(Name + '[' + Chr(Ord('0') + I) + ']', PInteger(NativeUInt(V.Data) + NativeUInt(I) * 4)^, Elements[I]);
end;

procedure Layout;
var
  V: IntVector;
  Chars: ImVector<Word>;
  Monitors: ImVector_ImGuiPlatformMonitor;
begin
  Check('SizeOf(ImVector<Integer>)', SizeOf(IntVector), 16);
  Check('SizeOf(ImVector<Word>)', SizeOf(Chars), 16);
  Check('SizeOf(ImVector_ImGuiPlatformMonitor)', SizeOf(Monitors), 16);
  Check('Offset Size', NativeUInt(@V.Size) - NativeUInt(@V), 0);
  Check('Offset Capacity', NativeUInt(@V.Capacity) - NativeUInt(@V), 4);
  Check('Offset Data', NativeUInt(@V.Data) - NativeUInt(@V), 8);
end;

procedure FreshVector;
var
  V: IntVector;
begin
  V.Init;
  CheckTrue('fresh GetDataPtr(0) = nil', V.GetDataPtr(0) = nil);
  Check('fresh GetData(0)', V.GetData(0), 0);
  Check('fresh FindIndex', V.FindIndex(0), -1);
  V.DeleteData(0);
  CheckInts('fresh after DeleteData', V, 0, []);
  CheckTrue('fresh Data = nil', V.Data = nil);
end;

procedure Appends;
var
  V: IntVector;
begin
  V.Init;
  V.SetData(-1, 7);
  CheckInts('one append', V, 1, [7]);
  V.SetData(-1, 8);
  CheckInts('two appends', V, 2, [7, 8]);
  V.SetData(0, 5);
  CheckInts('overwrite', V, 2, [5, 8]);
  CheckTrue('GetDataPtr(2) = nil', V.GetDataPtr(2) = nil);
  CheckTrue('GetDataPtr(-1) = nil', V.GetDataPtr(-1) = nil);
  Check('GetData(1)', V.GetData(1), 8);
  Check('GetData(2)', V.GetData(2), 0);
  V.Clear;

  V.Init;
  V.SetData(5, 9);
  CheckInts('SetData(5) on empty', V, 6, [0, 0, 0, 0, 0, 9]);
  V.Clear;
end;

procedure Growth;
var
  V: IntVector;
  Storage: Pointer;
begin
  V.Init;
  V.Resize(3);
  CheckInts('Resize(3)', V, 8, [0, 0, 0]);
  V.SetData(1, 4);
  V.Resize(9);
  CheckInts('Resize(9)', V, 12, [0, 4, 0, 0, 0, 0, 0, 0, 0]);
  V.Resize(20);
  Check('Resize(20).Capacity', V.Capacity, 20);
  Storage := V.Data;
  V.Resize(0);
  CheckInts('Resize(0)', V, 20, []);
  CheckTrue('Resize(0) keeps Data', V.Data = Storage);
  V.Clear;
end;

procedure Reserving;
var
  V: IntVector;
  Storage: Pointer;
begin
  V.Init;
  V.Reserve(4);
  V.SetData(-1, 1);
  V.SetData(-1, 2);
  V.SetData(-1, 3);
  Storage := V.Data;
  V.Reserve(4);
  V.Reserve(2);
  CheckTrue('Reserve not above Capacity keeps Data', V.Data = Storage);
  CheckInts('Reserve not above Capacity', V, 4, [1, 2, 3]);
  V.DeleteData(2);
  V.Reserve(6);
  // The element behind Size is not carried over.
  CheckInts('Reserve(6)', V, 6, [1, 2]);
  Check('Reserve(6) zero behind Size', PInteger(NativeUInt(V.Data) + 8)^, 0);
  V.Clear;
end;

procedure Deleting;
var
  V: IntVector;
begin
  V.Init;
  V.SetData(-1, 1);
  V.SetData(-1, 2);
  V.SetData(-1, 3);
  V.DeleteData(3);
  V.DeleteData(-1);
  CheckInts('DeleteData outside', V, 3, [1, 2, 3]);
  V.DeleteData(0);
  CheckInts('DeleteData(0)', V, 3, [2, 3]);
  V.DeleteData(1);
  CheckInts('DeleteData(last)', V, 3, [2]);
  V.Clear;
end;

procedure Finding;
var
  V: IntVector;
begin
  V.Init;
  V.SetData(-1, 4);
  V.SetData(-1, 6);
  V.SetData(-1, 5);
  V.SetData(-1, 6);
  Check('FindIndex of a duplicate', V.FindIndex(6), 1);
  Check('FindIndex first', V.FindIndex(4), 0);
  Check('FindIndex missing', V.FindIndex(7), -1);
  V.Clear;
end;

procedure Swapping;
var
  A, B: IntVector;
  Storage: Pointer;
begin
  A.Init;
  B.Init;
  B.SetData(-1, 1);
  B.SetData(-1, 2);
  Storage := B.Data;
  A.Swap(B);
  CheckInts('Swap filled', A, 2, [1, 2]);
  CheckTrue('Swap moves the storage', A.Data = Storage);
  CheckInts('Swap emptied', B, 0, []);
  CheckTrue('Swap emptied Data', B.Data = nil);
  A.Clear;
end;

procedure ClearAndInit;
var
  V: IntVector;
  Storage: Pointer;
begin
  V.Init;
  V.Resize(3);
  V.Clear;
  CheckInts('Clear', V, 0, []);
  CheckTrue('Clear Data', V.Data = nil);

  V.Resize(3);
  Storage := V.Data;
  V.Init;
  CheckInts('Init', V, 0, []);
  CheckTrue('Init Data', V.Data = nil);
  // Init forgets the storage without freeing it; it is still ours to free.
  FreeMem(Storage);
end;

procedure Records;
var
  Monitors: ImVector_ImGuiPlatformMonitor;
  M, Back: ImGuiPlatformMonitor;
  Chars: ImVector<Word>;
begin
  FillChar(M, SizeOf(M), 0);
  M.MainPos.x := 10;
  M.DpiScale := 1.25;
  Monitors.Init;
  Monitors.Reserve(2);
  Monitors.SetData(-1, M);
  M.MainPos.x := 20;
  Monitors.SetData(-1, M);
  Back := Monitors.GetData(0);
  CheckTrue('monitor 0', (Back.MainPos.x = 10) and (Back.DpiScale = 1.25));
  CheckTrue('monitor 1 by address', Monitors.GetDataPtr(1)^.MainPos.x = 20);
  Check('monitor FindIndex', Monitors.FindIndex(M), 1);
  Monitors.Clear;

  Chars.Init;
  Chars.Reserve(5);
  Check('chars Capacity', Chars.Capacity, 5);
  Check('chars Size', Chars.Size, 0);
  Chars.Clear;
end;

begin
  Layout;
  FreshVector;
  Appends;
  Growth;
  Reserving;
  Deleting;
  Finding;
  Swapping;
  ClearAndInit;
  Records;
  if Failures = 0 then
    Writeln('ImVector ok');
  Halt(Ord(Failures <> 0));
end.
