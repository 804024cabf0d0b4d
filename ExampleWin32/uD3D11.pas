unit uD3D11;

{ The few Direct3D 11 declarations the hosts use: the device's texture and view makers,
  their descriptions, and the IUnknown methods of the objects they return. The COM objects
  are reached through their method tables, so every reference count change is explicit. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$MINENUMSIZE 4}
{$A8}

interface

const
  DXGI_FORMAT_R8G8B8A8_UNORM = 28;
  D3D11_USAGE_DEFAULT = 0;
  D3D11_BIND_SHADER_RESOURCE = 8;
  D3D11_SRV_DIMENSION_TEXTURE2D = 4;

type
  DXGI_SAMPLE_DESC = record
    Count: UInt32;
    Quality: UInt32;
  end;

  D3D11_TEXTURE2D_DESC = record
    Width: UInt32;
    Height: UInt32;
    MipLevels: UInt32;
    ArraySize: UInt32;
    Format: UInt32;
    SampleDesc: DXGI_SAMPLE_DESC;
    Usage: UInt32;
    BindFlags: UInt32;
    CPUAccessFlags: UInt32;
    MiscFlags: UInt32;
  end;
  PD3D11_TEXTURE2D_DESC = ^D3D11_TEXTURE2D_DESC;

  D3D11_SUBRESOURCE_DATA = record
    pSysMem: Pointer;
    SysMemPitch: UInt32;
    SysMemSlicePitch: UInt32;
  end;
  PD3D11_SUBRESOURCE_DATA = ^D3D11_SUBRESOURCE_DATA;

  { The Texture2D member of the view description's union; the union is 16 bytes. }
  D3D11_SHADER_RESOURCE_VIEW_DESC = record
    Format: UInt32;
    ViewDimension: UInt32;
    case Integer of
      0: (MostDetailedMip: UInt32; MipLevels: UInt32);
      1: (Union: array[0..3] of UInt32);
  end;
  PD3D11_SHADER_RESOURCE_VIEW_DESC = ^D3D11_SHADER_RESOURCE_VIEW_DESC;

  { Any COM object: its method table begins with IUnknown's three methods. }
  PComObject = ^TComObject;
  TUnknownVtbl = record
    QueryInterface: function(This: PComObject; const IID: TGUID; out Obj: Pointer): HRESULT; stdcall;
    AddRef: function(This: PComObject): UInt32; stdcall;
    Release: function(This: PComObject): UInt32; stdcall;
  end;
  TComObject = record
    Vtbl: ^TUnknownVtbl;
  end;

  PID3D11Device = ^ID3D11Device;
  ID3D11DeviceVtbl = record
    Unknown: TUnknownVtbl;
    CreateBuffer: Pointer;
    CreateTexture1D: Pointer;
    CreateTexture2D: function(This: PID3D11Device; Desc: PD3D11_TEXTURE2D_DESC;
      InitialData: PD3D11_SUBRESOURCE_DATA; out Texture2D: PComObject): HRESULT; stdcall;
    CreateTexture3D: Pointer;
    CreateShaderResourceView: function(This: PID3D11Device; Resource: PComObject;
      Desc: PD3D11_SHADER_RESOURCE_VIEW_DESC; out View: PComObject): HRESULT; stdcall;
  end;
  ID3D11Device = record
    Vtbl: ^ID3D11DeviceVtbl;
  end;

{ Release of any COM object; returns the count left. }
function ComRelease(Obj: PComObject): UInt32;
function ComAddRef(Obj: PComObject): UInt32;

implementation

function ComRelease(Obj: PComObject): UInt32;
begin
  Result := Obj^.Vtbl^.Release(Obj);
end;

function ComAddRef(Obj: PComObject): UInt32;
begin
  Result := Obj^.Vtbl^.AddRef(Obj);
end;

end.
