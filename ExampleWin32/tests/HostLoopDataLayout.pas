program HostLoopDataLayout;

{ Checks that the binding's HostLoopData has the runners' layout: size and every offset. }

uses uImGuiBackends;

var
  Failures: Integer = 0;
  R: HostLoopData;

procedure Check(const Name: string; Actual, Expected: PtrUInt);
begin
  if Actual <> Expected then
  begin
    Writeln(Name, ': ', Actual, ', expected ', Expected);
    Inc(Failures);
  end;
end;

function Offset(var Field): PtrUInt;
begin
  Result := PtrUInt(@Field) - PtrUInt(@R);
end;

begin
  Check('SizeOf(HostLoopData)', SizeOf(HostLoopData), 72);
  Check('Step', Offset(R.Step), 0);
  Check('ClassName', Offset(R.ClassName), 8);
  Check('WindowTitle', Offset(R.WindowTitle), 16);
  Check('WindowStyle', Offset(R.WindowStyle), 24);
  Check('Width', Offset(R.Width), 28);
  Check('Height', Offset(R.Height), 32);
  Check('NoPlotContext', Offset(R.NoPlotContext), 36);
  Check('NoDpiAwareness', Offset(R.NoDpiAwareness), 37);
  Check('Hwnd', Offset(R.Hwnd), 40);
  Check('Device', Offset(R.Device), 48);
  Check('NoVSync', Offset(R.NoVSync), 56);
  Check('ClearColor', Offset(R.ClearColor), 64);
  Check('SizeOf(Boolean)', SizeOf(R.NoVSync), 1);
  if Failures = 0 then
    Writeln('HostLoopData layout ok');
  Halt(Ord(Failures <> 0));
end.
