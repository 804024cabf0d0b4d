unit uTinyDemo;

{ The minimal demos' host side of the step protocol: the record, the Init call, the
  loop, and one window with a line of text and a button that quits. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses uImGuiBackends;

{ Runs the runner until it has finished; returns when the window is closed or
  "Quit application" was clicked. }
procedure RunTinyDemo(Runner: THostLoopRunner; WindowTitle: PWideChar);

{ Builds the window inside the open frame; true on the frame the button was clicked. }
function DrawQuitWindow: Boolean;

implementation

uses uImGuiTypes, uImGuiLibrary;

const
  FitLabel: ImVec2 = (x: 0; y: 0);
  ConfigFlagDocking = $80;
  ConfigFlagViewports = $400;

var
  BackendState: HostLoopData;
  DemoClearColor: ImVec4;

function DrawQuitWindow: Boolean;
begin
  igBegin('Quit Window', nil, 0);
  igText('Hello from the Quit window!');
  Result := igButton('Quit application', FitLabel);
  igEnd;
end;

procedure RunTinyDemo(Runner: THostLoopRunner; WindowTitle: PWideChar);
var
  IO: ImGuiIOPtr;
begin
  DemoClearColor.x := 0.45;
  DemoClearColor.y := 0.55;
  DemoClearColor.z := 0.60;
  DemoClearColor.w := 1.00;

  BackendState.ClassName := 'ImGui Example';
  BackendState.WindowTitle := WindowTitle;
  BackendState.WindowStyle := $00CF0000; // WS_OVERLAPPEDWINDOW
  BackendState.Width := 1280;
  BackendState.Height := 800;
  BackendState.ClearColor := @DemoClearColor;
  BackendState.NoPlotContext := False;
  BackendState.NoDpiAwareness := False;
  BackendState.NoVSync := False;
  BackendState.Hwnd := 0;
  BackendState.Step := HostLoopStep_Init;
  Runner(@BackendState);
  if BackendState.Step = HostLoopStep_Finished then
    Exit;

  IO := igGetIO_Nil;
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagDocking;
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagViewports;

  // Init has left Step at BeginFrame.
  while BackendState.Step <> HostLoopStep_Finished do
  begin
    Runner(@BackendState);
    if (BackendState.Step = HostLoopStep_EndFrame) and DrawQuitWindow then
      BackendState.Step := HostLoopStep_Shutdown;
  end;
end;

end.
