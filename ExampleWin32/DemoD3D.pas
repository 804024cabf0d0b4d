program DemoD3D;

{ The full host of the Direct3D 11 runner of FlatBridge: the demo windows of the GUI
  and plotting libraries, "Hello, world!", "Another Window" and "Quit Window" with the
  image "directx.png" through the Direct3D 11 texture loader, and a Win32 parent window
  whose native button quits. Every floating-point exception is masked before the
  first call into the library, as the library and the graphics drivers compute with
  them masked (with invalid operation masked alone, text at a new font size overflows
  in the library's font code); then the library's record layout is checked against
  the binding's.
  A failed check or exception goes to the runtime's handler of unhandled exceptions;
  every quit path and a failed Init end with exit code 0. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE GUI}

uses
  Math,
  uApplicationErrors,
  uImGuiBackends,
  uLayoutCheck,
  uFullDemo,
  uTextureLoaderD3D11;

begin
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
  CheckLibraryLayout('DemoD3D.pas', 347);
  RunFullDemo(@HostLoopD3D11, 'Dear ImGui DirectX Example', @LoadTextureFromPng);
end.
