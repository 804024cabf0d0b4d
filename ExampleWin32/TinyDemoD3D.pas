program TinyDemoD3D;

{ The smallest host of the Direct3D 11 runner of FlatBridge: it checks the library's
  record layout against the binding's, then runs the runner with one window that holds
  a line of text and a button that quits. Every floating-point exception is masked
  first, as the library computes with them masked; nothing else is set up: no style
  or font, no parent window. The program imports the runner and seven functions of
  the C API; it ends with exit code 0 on every quit path and after a
  failed Init, and a failed check goes to the runtime's handler of unhandled
  exceptions. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE GUI}

uses
  Math,
  uApplicationErrors,
  uImGuiBackends,
  uLayoutCheck,
  uTinyDemo;

begin
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
  CheckLibraryLayout('TinyDemoD3D.pas', 73);
  RunTinyDemo(@HostLoopD3D11, 'Dear ImGui DirectX Example');
end.
