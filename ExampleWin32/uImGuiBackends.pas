unit uImGuiBackends;

{ The step runners of FlatBridge: the state record they share with the host,
  its step values and the three runner imports. }

{$IFDEF FPC}
  {$MODE DELPHI}
  {$IFNDEF FPC_WIN64_CDECL_CONSTREC_BYVALUE}
    {$FATAL This unit needs the project's Free Pascal for win64 (tools/setup)}
  {$ENDIF}
{$ENDIF}
{$MINENUMSIZE 4}
{$A8}

interface

const
  FLATBRIDGE_DLL = 'FlatBridge.dll';

  HostLoopStep_Init       = 0;
  HostLoopStep_BeginFrame = 1;
  HostLoopStep_EndFrame   = 2;
  HostLoopStep_Shutdown   = 3;
  HostLoopStep_Finished   = 4;

type
  { 72 bytes, natural x64 alignment; passed by pointer to every runner call. }
  HostLoopData = record
    Step: Int32;
    ClassName: PWideChar;
    WindowTitle: PWideChar;
    WindowStyle: UInt32;
    Width: Int32;
    Height: Int32;
    NoPlotContext: Boolean;
    NoDpiAwareness: Boolean;
    Hwnd: NativeUInt;
    Device: Pointer;
    NoVSync: Boolean;
    ClearColor: PSingle;
  end;
  HostLoopDataPtr = ^HostLoopData;

  { Any of the three runners. }
  THostLoopRunner = procedure(Data: HostLoopDataPtr); cdecl;

procedure HostLoopD3D11(Data: HostLoopDataPtr); cdecl; external FLATBRIDGE_DLL;
procedure HostLoopD3D12(Data: HostLoopDataPtr); cdecl; external FLATBRIDGE_DLL;
procedure HostLoopGL3(Data: HostLoopDataPtr); cdecl; external FLATBRIDGE_DLL;

implementation

end.
