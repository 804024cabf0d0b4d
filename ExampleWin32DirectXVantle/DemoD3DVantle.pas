program DemoD3DVantle;

{ The full demo on the host-side Direct3D 12 runner: the demo windows of the GUI and
  plotting libraries, "Hello, world!", "Another Window" and "Quit Window" (text and
  button, no image), and a Win32 parent window whose native button quits, drawn by
  the host-side Win32 and Direct3D 12 backends. FlatBridge is reached through its flat
  C API only; no runner of it is used. All floating-point exceptions are masked before
  the first call into the library, as the library and the graphics drivers compute
  with them masked; then the library's record layout is checked against the binding's.
  A failed check or assertion goes to the runtime's handler of unhandled exceptions;
  every quit path and a failed Init end with exit code 0. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE GUI}

uses
  Math,
  uApplicationErrors,
  uLayoutCheck,
  uFullDemo,
  uHostLoopD3D12;

begin
  SetExceptionMask(GetExceptionMask + [exInvalidOp, exDenormalized, exZeroDivide, exOverflow,
    exUnderflow, exPrecision]);
  CheckLibraryLayout('DemoD3DVantle.pas', 362);
  RunFullDemoWithoutImage(@HostLoopD3D12Step, 'Dear ImGui DirectX12 Example');
end.
