program ImVectorTest;

{ The generic vector of uImGuiTypes: its 16-byte layout and the behaviour of its
  ten methods on host-owned vectors. }

uses uImGuiTypes, uTestChecks;

type
  IntVector = ImVector<Integer>;

// Size, Capacity and the elements from index 0 to Size - 1, read through the storage.
procedure CheckInts(const Name: string; const V: IntVector; Capacity: Integer; const Elements: array of Integer);
var
  I: Integer;
begin
  CheckEqual(V.Size, Length(Elements), Name + '.Size');
  CheckEqual(V.Capacity, Capacity, Name + '.Capacity');
  for I := 0 to High(Elements) do
    CheckEqual(PInteger(NativeUInt(V.Data) + NativeUInt(I) * 4)^, Elements[I], Name + '[' + Chr(Ord('0') + I) + ']');
end;

procedure Layout;
var
  V: IntVector;
  Chars: ImVector<Word>;
  Monitors: ImVector_ImGuiPlatformMonitor;
begin
  CheckEqual(SizeOf(IntVector), 16, 'SizeOf(ImVector<Integer>)');
  CheckEqual(SizeOf(Chars), 16, 'SizeOf(ImVector<Word>)');
  CheckEqual(SizeOf(Monitors), 16, 'SizeOf(ImVector_ImGuiPlatformMonitor)');
  CheckEqual(NativeUInt(@V.Size) - NativeUInt(@V), 0, 'Offset Size');
  CheckEqual(NativeUInt(@V.Capacity) - NativeUInt(@V), 4, 'Offset Capacity');
  CheckEqual(NativeUInt(@V.Data) - NativeUInt(@V), 8, 'Offset Data');
end;

procedure FreshVector;
var
  V: IntVector;
begin
  V.Init;
  Check(V.GetDataPtr(0) = nil, 'fresh GetDataPtr(0) = nil');
  CheckEqual(V.GetData(0), 0, 'fresh GetData(0)');
  CheckEqual(V.FindIndex(0), -1, 'fresh FindIndex');
  V.DeleteData(0);
  CheckInts('fresh after DeleteData', V, 0, []);
  Check(V.Data = nil, 'fresh Data = nil');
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
  Check(V.GetDataPtr(2) = nil, 'GetDataPtr(2) = nil');
  Check(V.GetDataPtr(-1) = nil, 'GetDataPtr(-1) = nil');
  CheckEqual(V.GetData(1), 8, 'GetData(1)');
  CheckEqual(V.GetData(2), 0, 'GetData(2)');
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
  CheckEqual(V.Capacity, 20, 'Resize(20).Capacity');
  Storage := V.Data;
  V.Resize(0);
  CheckInts('Resize(0)', V, 20, []);
  Check(V.Data = Storage, 'Resize(0) keeps Data');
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
  Check(V.Data = Storage, 'Reserve not above Capacity keeps Data');
  CheckInts('Reserve not above Capacity', V, 4, [1, 2, 3]);
  V.DeleteData(2);
  V.Reserve(6);
  // The element behind Size is not carried over.
  CheckInts('Reserve(6)', V, 6, [1, 2]);
  CheckEqual(PInteger(NativeUInt(V.Data) + 8)^, 0, 'Reserve(6) zero behind Size');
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
  CheckEqual(V.FindIndex(6), 1, 'FindIndex of a duplicate');
  CheckEqual(V.FindIndex(4), 0, 'FindIndex first');
  CheckEqual(V.FindIndex(7), -1, 'FindIndex missing');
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
  Check(A.Data = Storage, 'Swap moves the storage');
  CheckInts('Swap emptied', B, 0, []);
  Check(B.Data = nil, 'Swap emptied Data');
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
  Check(V.Data = nil, 'Clear Data');

  V.Resize(3);
  Storage := V.Data;
  V.Init;
  CheckInts('Init', V, 0, []);
  Check(V.Data = nil, 'Init Data');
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
  Check((Back.MainPos.x = 10) and (Back.DpiScale = 1.25), 'monitor 0');
  Check(Monitors.GetDataPtr(1)^.MainPos.x = 20, 'monitor 1 by address');
  CheckEqual(Monitors.FindIndex(M), 1, 'monitor FindIndex');
  Monitors.Clear;

  Chars.Init;
  Chars.Reserve(5);
  CheckEqual(Chars.Capacity, 5, 'chars Capacity');
  CheckEqual(Chars.Size, 0, 'chars Size');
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
  FinishChecks('ImVector ok');
end.
