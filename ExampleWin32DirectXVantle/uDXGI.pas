unit uDXGI;

{ DXGI declarations used by the host-side Direct3D 12 backend and runner: formats,
  swap-chain description, IDXGIFactory4 and IDXGISwapChain3. Method tables follow the
  vtable order of the Windows headers; methods nobody calls are kept as placeholder
  slots (names with a leading underscore) so that every later slot stays in place.
  CreateDXGIFactory1 is bound from dxgi.dll on first use. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$MINENUMSIZE 4}

interface

uses Windows;

type
  DXGI_FORMAT = UINT;
  DXGI_USAGE = UINT;
  DXGI_SCALING = UINT;
  DXGI_SWAP_EFFECT = UINT;
  DXGI_ALPHA_MODE = UINT;

const
  DXGI_FORMAT_UNKNOWN = 0;
  DXGI_FORMAT_R32G32_FLOAT = 16;
  DXGI_FORMAT_R8G8B8A8_UNORM = 28;
  DXGI_FORMAT_R16_UINT = 57;

  DXGI_USAGE_RENDER_TARGET_OUTPUT = $20;

  DXGI_SCALING_STRETCH = 0;
  DXGI_SCALING_NONE = 1;

  DXGI_SWAP_EFFECT_FLIP_DISCARD = 4;

  DXGI_ALPHA_MODE_UNSPECIFIED = 0;

  DXGI_SWAP_CHAIN_FLAG_FRAME_LATENCY_WAITABLE_OBJECT = $40;

  DXGI_PRESENT_TEST = $1;
  DXGI_STATUS_OCCLUDED = HRESULT($087A0001);

type
  DXGI_SAMPLE_DESC = record
    Count: UINT;
    Quality: UINT;
  end;

  { 48 bytes. }
  DXGI_SWAP_CHAIN_DESC1 = record
    Width: UINT;
    Height: UINT;
    Format: DXGI_FORMAT;
    Stereo: BOOL;
    SampleDesc: DXGI_SAMPLE_DESC;
    BufferUsage: DXGI_USAGE;
    BufferCount: UINT;
    Scaling: DXGI_SCALING;
    SwapEffect: DXGI_SWAP_EFFECT;
    AlphaMode: DXGI_ALPHA_MODE;
    Flags: UINT;
  end;
  PDXGI_SWAP_CHAIN_DESC1 = ^DXGI_SWAP_CHAIN_DESC1;

  IDXGIObject = interface(IUnknown)
    ['{AEC22FB8-76F3-4639-9BE0-28EB43A67A2E}']
    procedure _SetPrivateData; stdcall;
    procedure _SetPrivateDataInterface; stdcall;
    procedure _GetPrivateData; stdcall;
    procedure _GetParent; stdcall;
  end;

  IDXGIDeviceSubObject = interface(IDXGIObject)
    ['{3D3E0379-F9DE-4D58-BB6C-18D62992F1A6}']
    procedure _GetDevice; stdcall;
  end;

  IDXGISwapChain = interface(IDXGIDeviceSubObject)
    ['{310D36A0-D2E7-4C0A-AA04-6A9D23B8886A}']
    function Present(SyncInterval: UINT; Flags: UINT): HRESULT; stdcall;
    function GetBuffer(Buffer: UINT; const riid: TGUID; out ppSurface): HRESULT; stdcall;
    { pTarget: an IDXGIOutput or nil. }
    function SetFullscreenState(Fullscreen: BOOL; pTarget: Pointer): HRESULT; stdcall;
    procedure _GetFullscreenState; stdcall;
    procedure _GetDesc; stdcall;
    function ResizeBuffers(BufferCount: UINT; Width: UINT; Height: UINT; NewFormat: DXGI_FORMAT;
      SwapChainFlags: UINT): HRESULT; stdcall;
    procedure _ResizeTarget; stdcall;
    procedure _GetContainingOutput; stdcall;
    procedure _GetFrameStatistics; stdcall;
    procedure _GetLastPresentCount; stdcall;
  end;

  IDXGISwapChain1 = interface(IDXGISwapChain)
    ['{790A45F7-0D42-4876-983A-0A55CFE6F4AA}']
    procedure _GetDesc1; stdcall;
    procedure _GetFullscreenDesc; stdcall;
    procedure _GetHwnd; stdcall;
    procedure _GetCoreWindow; stdcall;
    procedure _Present1; stdcall;
    procedure _IsTemporaryMonoSupported; stdcall;
    procedure _GetRestrictToOutput; stdcall;
    procedure _SetBackgroundColor; stdcall;
    procedure _GetBackgroundColor; stdcall;
    procedure _SetRotation; stdcall;
    procedure _GetRotation; stdcall;
  end;

  IDXGISwapChain2 = interface(IDXGISwapChain1)
    ['{A8BE2AC4-199F-4946-B331-79599FB98DE7}']
    procedure _SetSourceSize; stdcall;
    procedure _GetSourceSize; stdcall;
    function SetMaximumFrameLatency(MaxLatency: UINT): HRESULT; stdcall;
    procedure _GetMaximumFrameLatency; stdcall;
    function GetFrameLatencyWaitableObject: THandle; stdcall;
    procedure _SetMatrixTransform; stdcall;
    procedure _GetMatrixTransform; stdcall;
  end;

  IDXGISwapChain3 = interface(IDXGISwapChain2)
    ['{94D99BDB-F1F8-4AB0-B236-7DA0170EDAB1}']
    function GetCurrentBackBufferIndex: UINT; stdcall;
    procedure _CheckColorSpaceSupport; stdcall;
    procedure _SetColorSpace1; stdcall;
    procedure _ResizeBuffers1; stdcall;
  end;

  IDXGIFactory = interface(IDXGIObject)
    ['{7B7166EC-21C7-44AE-B21A-C9AE321AE369}']
    procedure _EnumAdapters; stdcall;
    procedure _MakeWindowAssociation; stdcall;
    procedure _GetWindowAssociation; stdcall;
    procedure _CreateSwapChain; stdcall;
    procedure _CreateSoftwareAdapter; stdcall;
  end;

  IDXGIFactory1 = interface(IDXGIFactory)
    ['{770AAE78-F26F-4DBA-A829-253C83D1B387}']
    procedure _EnumAdapters1; stdcall;
    procedure _IsCurrent; stdcall;
  end;

  IDXGIFactory2 = interface(IDXGIFactory1)
    ['{50C83A1C-E072-4C48-87B0-3630FA36A6D0}']
    procedure _IsWindowedStereoEnabled; stdcall;
    { pDevice: for Direct3D 12 the command queue. pFullscreenDesc, pRestrictToOutput: nil here. }
    function CreateSwapChainForHwnd(pDevice: IUnknown; hWnd: HWND; pDesc: PDXGI_SWAP_CHAIN_DESC1;
      pFullscreenDesc: Pointer; pRestrictToOutput: Pointer; out ppSwapChain: IDXGISwapChain1): HRESULT; stdcall;
    procedure _CreateSwapChainForCoreWindow; stdcall;
    procedure _GetSharedResourceAdapterLuid; stdcall;
    procedure _RegisterStereoStatusWindow; stdcall;
    procedure _RegisterStereoStatusEvent; stdcall;
    procedure _UnregisterStereoStatus; stdcall;
    procedure _RegisterOcclusionStatusWindow; stdcall;
    procedure _RegisterOcclusionStatusEvent; stdcall;
    procedure _UnregisterOcclusionStatus; stdcall;
    procedure _CreateSwapChainForComposition; stdcall;
  end;

  IDXGIFactory3 = interface(IDXGIFactory2)
    ['{25483823-CD46-4C7D-86CA-47AA95B837BD}']
    procedure _GetCreationFlags; stdcall;
  end;

  IDXGIFactory4 = interface(IDXGIFactory3)
    ['{1BC6EA02-EF36-464F-BF0C-21CA39E5168A}']
    procedure _EnumAdapterByLuid; stdcall;
    procedure _EnumWarpAdapter; stdcall;
  end;

const
  IID_IDXGISwapChain3: TGUID = '{94D99BDB-F1F8-4AB0-B236-7DA0170EDAB1}';
  IID_IDXGIFactory4: TGUID = '{1BC6EA02-EF36-464F-BF0C-21CA39E5168A}';

{ Loads dxgi.dll on the first call; without it (or without the entry) the result is
  HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND) or (ERROR_PROC_NOT_FOUND). }
function CreateDXGIFactory1(const riid: TGUID; out ppFactory): HRESULT;

implementation

type
  TCreateDXGIFactory1 = function(const riid: TGUID; out ppFactory): HRESULT; stdcall;

var
  DxgiModule: HMODULE = 0;
  CreateDXGIFactory1Entry: TCreateDXGIFactory1 = nil;

function CreateDXGIFactory1(const riid: TGUID; out ppFactory): HRESULT;
begin
  Pointer(ppFactory) := nil;
  if not Assigned(CreateDXGIFactory1Entry) then
  begin
    if DxgiModule = 0 then
      DxgiModule := LoadLibraryA('dxgi.dll');
    if DxgiModule = 0 then
      Exit(HRESULT($8007007E));
    CreateDXGIFactory1Entry := TCreateDXGIFactory1(GetProcAddress(DxgiModule, 'CreateDXGIFactory1'));
    if not Assigned(CreateDXGIFactory1Entry) then
      Exit(HRESULT($8007007F));
  end;
  Result := CreateDXGIFactory1Entry(riid, ppFactory);
end;

end.
