program HostLoopDataLayout;

{ Checks that the binding's HostLoopData has the runners' layout: size and every offset. }

uses uImGuiBackends, uTestChecks;

var
  R: HostLoopData;

function Offset(var Field): PtrUInt;
begin
  Result := PtrUInt(@Field) - PtrUInt(@R);
end;

begin
  CheckEqual(SizeOf(HostLoopData), 72, 'SizeOf(HostLoopData)');
  CheckEqual(Offset(R.Step), 0, 'Step');
  CheckEqual(Offset(R.ClassName), 8, 'ClassName');
  CheckEqual(Offset(R.WindowTitle), 16, 'WindowTitle');
  CheckEqual(Offset(R.WindowStyle), 24, 'WindowStyle');
  CheckEqual(Offset(R.Width), 28, 'Width');
  CheckEqual(Offset(R.Height), 32, 'Height');
  CheckEqual(Offset(R.NoPlotContext), 36, 'NoPlotContext');
  CheckEqual(Offset(R.NoDpiAwareness), 37, 'NoDpiAwareness');
  CheckEqual(Offset(R.Hwnd), 40, 'Hwnd');
  CheckEqual(Offset(R.Device), 48, 'Device');
  CheckEqual(Offset(R.NoVSync), 56, 'NoVSync');
  CheckEqual(Offset(R.ClearColor), 64, 'ClearColor');
  CheckEqual(SizeOf(R.NoVSync), 1, 'SizeOf(Boolean)');
  FinishChecks('HostLoopData layout ok');
end.
