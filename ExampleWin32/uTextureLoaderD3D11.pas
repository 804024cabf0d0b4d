unit uTextureLoaderD3D11;

{ PNG file to Direct3D 11 texture, made with the device the runner published in
  BackendState.Device; the texture reference gets the texture's shader-resource view. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses uImGuiTypes;

{ True when the file existed and the texture was made; Width and Height are then the
  image's size. False leaves all three outputs untouched. A file that is no PNG raises. }
function LoadTextureFromPng(const FileName: string; var Texture: ImTextureRef;
  var Width, Height: Integer): Boolean;

implementation

uses SysUtils, uD3D11, uPixelBuffer, uDemoGlobals;

function LoadTextureFromPng(const FileName: string; var Texture: ImTextureRef;
  var Width, Height: Integer): Boolean;
var
  Device: PID3D11Device;
  Pixels: TPngPixels;
  Desc: D3D11_TEXTURE2D_DESC;
  Data: D3D11_SUBRESOURCE_DATA;
  ViewDesc: D3D11_SHADER_RESOURCE_VIEW_DESC;
  Tex, View: PComObject;
begin
  Result := False;
  if not FileExists(FileName) then
    Exit;
  if not DecodePngFile(FileName, Pixels) then
    Exit;
  Device := BackendState.Device;
  Tex := nil;
  try
    FillChar(Desc, SizeOf(Desc), 0);
    Desc.Width := Pixels.Width;
    Desc.Height := Pixels.Height;
    Desc.MipLevels := 1;
    Desc.ArraySize := 1;
    Desc.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
    Desc.SampleDesc.Count := 1;
    Desc.Usage := D3D11_USAGE_DEFAULT;
    Desc.BindFlags := D3D11_BIND_SHADER_RESOURCE;
    Data.pSysMem := Pixels.Bitmap.bmBits;
    Data.SysMemPitch := Pixels.Width * 4;
    Data.SysMemSlicePitch := 0;
    if Device^.Vtbl^.CreateTexture2D(Device, @Desc, @Data, Tex) < 0 then
      Tex := nil;
  finally
    FreePixelBuffer(Pixels);
  end;
  if Tex = nil then
    Exit; // the device refused the texture

  FillChar(ViewDesc, SizeOf(ViewDesc), 0);
  ViewDesc.Format := DXGI_FORMAT_R8G8B8A8_UNORM;
  ViewDesc.ViewDimension := D3D11_SRV_DIMENSION_TEXTURE2D;
  ViewDesc.MostDetailedMip := 0;
  ViewDesc.MipLevels := 1;
  View := nil;
  if Device^.Vtbl^.CreateShaderResourceView(Device, Tex, @ViewDesc, View) < 0 then
    View := nil;
  ComRelease(Tex); // the view keeps the texture alive
  if View = nil then
    Exit;
  if Texture._TexID <> 0 then
    ComRelease(PComObject(Texture._TexID));
  Texture._TexID := ImTextureID(View);
  Width := Pixels.Width;
  Height := Pixels.Height;
  Result := True;
end;

end.
