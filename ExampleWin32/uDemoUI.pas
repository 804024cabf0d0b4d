unit uDemoUI;

{ The GUI configuration and the demo windows shared by the runner-based demos, over
  the globals of uDemoGlobals.

  Windows (placed and sized on first use only)
    The GUI library's and the plotting library's demo windows while their show flags
    are set; "Hello, world!" with text, two check boxes, a slider, the clear-colour
    editor, a counting button and the frame rate; "Another Window" while its flag is
    set; "Quit Window" with "Hello from the Quit window!", what the caller adds (the
    full demos' image) and "Quit application". The first four texts of "Hello, world!"
    are wide strings passed through UnicodeToNarrow and freed right after the call
    that used them; the two formatted lines are formatted by the runtime and passed
    as UTF-8. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses uImGuiTypes;

type
  { Drawn in "Quit Window" between its text and its button. }
  TQuitWindowContent = procedure;

const
  CondFirstUseEver = 4;
  ZeroVec2: ImVec2 = (x: 0; y: 0);

function MakeImVec2(X, Y: Single): ImVec2;
function MakeImVec4(X, Y, Z, W: Single): ImVec4;

{ Between the Init step and the first frame: the dark style, the built-in font and
  "c:\Windows\Fonts\Arial.ttf" at 20 pixels as the default font, the docking and
  multi-viewport configuration flags cleared. }
procedure ConfigureDemoContext;

{ The windows of one open frame; true when "Quit application" was clicked.
  QuitWindowContent may be nil. }
function DrawDemoUI(QuitWindowContent: TQuitWindowContent): Boolean;

implementation

uses
  SysUtils,
  uImGuiLibrary,
  uImPlotLibrary,
  uImGuiStrings,
  uDemoGlobals;

function MakeImVec2(X, Y: Single): ImVec2;
begin
  Result.x := X;
  Result.y := Y;
end;

function MakeImVec4(X, Y, Z, W: Single): ImVec4;
begin
  Result.x := X;
  Result.y := Y;
  Result.z := Z;
  Result.w := W;
end;

{ A text of the program for the C API: 8-bit copy, freed right after the call. }
procedure TextNarrow(const S: UnicodeString);
var
  P: PAnsiChar;
begin
  P := UnicodeToNarrow(S);
  igText(P);
  FreeMem(P);
end;

function CheckboxNarrow(const S: UnicodeString; Flag: PBoolean): Boolean;
var
  P: PAnsiChar;
begin
  P := UnicodeToNarrow(S);
  Result := igCheckbox(P, Flag);
  FreeMem(P);
end;

{ A line formatted by the runtime (its locale's decimal separator), passed as UTF-8. }
procedure TextFormatted(const Fmt: string; const Args: array of const);
var
  U: UTF8String;
begin
  U := UTF8Encode(Format(Fmt, Args));
  igText(PAnsiChar(U));
end;

procedure SetNextWindow(X, Y, Width, Height: Single);
begin
  igSetNextWindowPos(MakeImVec2(X, Y), CondFirstUseEver, ZeroVec2);
  igSetNextWindowSize(MakeImVec2(Width, Height), CondFirstUseEver);
end;

procedure ConfigureDemoContext;
const
  ConfigFlagDocking = $80;
  ConfigFlagViewports = $400;
var
  IO: ImGuiIOPtr;
begin
  IO := igGetIO_Nil;
  igStyleColorsDark(nil);
  ImFontAtlas_AddFontDefault(IO^.Fonts, nil);
  IO^.FontDefault := ImFontAtlas_AddFontFromFileTTF(IO^.Fonts, 'c:\Windows\Fonts\Arial.ttf', 20.0, nil, nil);
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagDocking;
  IO^.ConfigFlags := IO^.ConfigFlags and not ConfigFlagViewports;
end;

function DrawDemoUI(QuitWindowContent: TQuitWindowContent): Boolean;
var
  IO: ImGuiIOPtr;
  P: PAnsiChar;
  Framerate: Double;
begin
  if ShowImGuiDemo then
    igShowDemoWindow(@ShowImGuiDemo);
  if ShowImPlotDemo then
    ImPlot_ShowDemoWindow(@ShowImPlotDemo);

  IO := igGetIO_Nil;
  Framerate := IO^.Framerate;
  SetNextWindow(275, 525, 360, 250);
  P := UnicodeToNarrow('Hello, world!');
  igBegin(P, nil, 0);
  FreeMem(P);
  TextNarrow('This is some useful text.');
  CheckboxNarrow('Demo Window', @ShowImGuiDemo);
  CheckboxNarrow('Another Window', @ShowAnotherWindow);
  igSliderFloat('float', @SliderValue, 0.0, 1.0, nil, 0);
  igColorEdit3('clear color', @DemoClearColor, 0);
  if igButton('Button', ZeroVec2) then
    Inc(Counter);
  igSameLine(0.0, -1.0);
  TextFormatted('counter = %d', [Counter]);
  TextFormatted('Application average %.3f ms/frame (%.1f FPS)',
    [1000.0 / Framerate, Framerate]);
  igEnd;

  if ShowAnotherWindow then
  begin
    SetNextWindow(275, 200, 360, 115);
    igBegin('Another Window', @ShowAnotherWindow, 0);
    igText('Hello from another window!');
    if igButton('Close Me', ZeroVec2) then
      ShowAnotherWindow := False;
    igEnd;
  end;

  SetNextWindow(275, 325, 360, 150);
  igBegin('Quit Window', nil, 0);
  igText('Hello from the Quit window!');
  if Assigned(QuitWindowContent) then
    QuitWindowContent;
  Result := igButton('Quit application', ZeroVec2);
  igEnd;
end;

end.
