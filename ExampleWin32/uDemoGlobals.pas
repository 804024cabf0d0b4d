unit uDemoGlobals;

{ The full demos' globals: the runner record, the clear colour, the show flags, the
  widgets' values and the image's texture. Static, zero at load. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses uImGuiTypes, uImGuiBackends;

var
  BackendState: HostLoopData;
  DemoClearColor: ImVec4;
  ShowImGuiDemo: Boolean;      // one byte each: the GUI library writes them through bool*
  ShowAnotherWindow: Boolean;
  ShowImPlotDemo: Boolean;
  SliderValue: Single;
  Counter: Int32;
  DemoTexture: ImTextureRef;
  DemoTextureWidth: Int32;     // 0: no image
  DemoTextureHeight: Int32;

implementation

end.
