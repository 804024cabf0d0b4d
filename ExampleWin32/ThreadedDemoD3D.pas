program ThreadedDemoD3D;

{ The Direct3D 11 runner of FlatBridge on a worker thread next to a form: the form
  "Main parent window" with its quit button stays responsive on this thread, the
  worker shows the demo windows in the runner's window, which the form owns. Every
  quit path ends the runner loop; the worker then closes the form, which ends the
  application with exit code 0. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE GUI}

uses
  uApplicationErrors,
  uForms,
  ThreadedDemoD3DMain;

begin
  Application.Initialize;
  Application.MainFormOnTaskbar := True;
  Application.CreateForm(TForm1, Form1);
  Application.Run;
end.
