program TextureLoaderTests;

{ The texture loaders' shared pixel path and the Direct3D 11 loader, on the fixtures that
  texture_loader.sh writes into the current directory:
  - CreatePixelBuffer: width rounded up to a multiple of 4, 32-bit, zero-filled;
  - each PNG colour type decodes to R, G, B, A rows packed at width * 4 bytes;
  - a missing file gives false and leaves the outputs untouched (both loaders);
  - data that is no PNG raises;
  - Direct3D 11: the view holds the image, and a second load into the same reference
    releases the first view. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

uses Windows, SysUtils, Math, uImGuiTypes, uD3D11, uPixelBuffer, uDemoGlobals,
  uTextureLoaderD3D11, uTextureLoaderGL, uTestChecks;

const
  D3D_DRIVER_TYPE_HARDWARE = 1;
  D3D11_SDK_VERSION = 7;

function D3D11CreateDevice(Adapter: Pointer; DriverType: UInt32; Software: HMODULE; Flags: UInt32;
  FeatureLevels: Pointer; NumFeatureLevels, SDKVersion: UInt32; out Device: PID3D11Device;
  FeatureLevel: Pointer; out Context: PComObject): HRESULT; stdcall; external 'd3d11.dll';

type
  TPixels = array[0..5] of UInt32; // 3 x 2, R G B A bytes as little-endian words

  TPngCase = record
    FileName: string;
    Pixels: TPixels;
  end;

function RGBA(R, G, B, A: Byte): UInt32;
begin
  Result := R or (G shl 8) or (B shl 16) or (UInt32(A) shl 24);
end;

procedure TestCreatePixelBuffer;
const
  Widths: array[0..6] of record Width, Rounded: Integer; end =
    ((Width: 1; Rounded: 4), (Width: 3; Rounded: 4), (Width: 4; Rounded: 4), (Width: 5; Rounded: 8),
     (Width: 6; Rounded: 8), (Width: 8; Rounded: 8), (Width: 9; Rounded: 12));
var
  I, J: Integer;
  Bmp: Windows.BITMAP;
  Handle: HBITMAP;
  AllZero: Boolean;
begin
  for I := Low(Widths) to High(Widths) do
  begin
    CreatePixelBuffer(Widths[I].Width, 3, Bmp, Handle);
    Check(Handle <> 0, Format('width %d: no DIB section', [Widths[I].Width]));
    if Handle = 0 then
      Continue;
    Check((Bmp.bmType = 0) and (Bmp.bmWidth = Widths[I].Rounded) and (Bmp.bmHeight = 3) and
      (Bmp.bmWidthBytes = Widths[I].Rounded * 4) and (Bmp.bmPlanes = 1) and (Bmp.bmBitsPixel = 32) and
      (Bmp.bmBits <> nil), Format('width %d: bitmap record %d x %d, %d bytes a row, %d planes, %d bits',
      [Widths[I].Width, Bmp.bmWidth, Bmp.bmHeight, Bmp.bmWidthBytes, Bmp.bmPlanes, Bmp.bmBitsPixel]));
    AllZero := True;
    for J := 0 to Widths[I].Rounded * 3 * 4 - 1 do
      AllZero := AllZero and (PByte(Bmp.bmBits)[J] = 0);
    Check(AllZero, Format('width %d: pixels not zero', [Widths[I].Width]));
    DeleteObject(Handle);
  end;
end;

procedure TestDecode(const C: TPngCase);
var
  Pixels: TPngPixels;
  I: Integer;
  Words: PUInt32;
  Seen: string;
begin
  if not DecodePngFile(C.FileName, Pixels) then
  begin
    Check(False, C.FileName + ': no pixel buffer');
    Exit;
  end;
  Check((Pixels.Width = 3) and (Pixels.Height = 2), Format('%s: size %d x %d', [C.FileName, Pixels.Width, Pixels.Height]));
  Check(Pixels.Bitmap.bmWidth = 4, Format('%s: DIB section %d wide', [C.FileName, Pixels.Bitmap.bmWidth]));
  // Rows of 12 bytes, packed: pixel i of the image is word i.
  Words := Pixels.Bitmap.bmBits;
  Seen := '';
  for I := 0 to High(C.Pixels) do
    Seen := Seen + IntToHex(Words[I], 8) + ' ';
  for I := 0 to High(C.Pixels) do
    if Words[I] <> C.Pixels[I] then
    begin
      Check(False, C.FileName + ': pixels (ABGR words) ' + Seen);
      Break;
    end;
  // The two words after the image belong to the DIB's rounding and stay 0.
  Check((Words[6] = 0) and (Words[7] = 0), C.FileName + ': bytes beyond the packed rows were written');
  FreePixelBuffer(Pixels);
  Check((Pixels.Handle = 0) and (Pixels.Bitmap.bmBits = nil), C.FileName + ': pixel buffer not freed');
end;

procedure TestDecodeCases;
var
  Cases: array[0..3] of TPngCase;
  I: Integer;
begin
  Cases[0].FileName := 'rgba.png';
  Cases[0].Pixels[0] := RGBA($30, $20, $10, $40); Cases[0].Pixels[1] := RGBA($FF, 0, 0, $FF);
  Cases[0].Pixels[2] := RGBA(0, $FF, 0, $80);     Cases[0].Pixels[3] := RGBA(0, 0, $FF, $FF);
  Cases[0].Pixels[4] := RGBA($FF, $FF, $FF, 0);   Cases[0].Pixels[5] := RGBA($80, $80, $80, $FF);
  // Without an alpha channel every pixel is opaque.
  Cases[1] := Cases[0];
  Cases[1].FileName := 'rgb.png';
  for I := 0 to High(Cases[1].Pixels) do
    Cases[1].Pixels[I] := Cases[1].Pixels[I] or $FF000000;
  Cases[2].FileName := 'palette.png';
  Cases[2].Pixels[0] := RGBA($30, $20, $10, $FF); Cases[2].Pixels[1] := RGBA($FF, 0, 0, $FF);
  Cases[2].Pixels[2] := RGBA($FF, $FF, $FF, 0);   Cases[2].Pixels[3] := RGBA(0, 0, $FF, $FF);
  Cases[2].Pixels[4] := RGBA($FF, $FF, $FF, 0);   Cases[2].Pixels[5] := RGBA($80, $80, $80, $FF);
  Cases[3].FileName := 'grey.png';
  Cases[3].Pixels[0] := RGBA($10, $10, $10, $FF); Cases[3].Pixels[1] := RGBA($80, $80, $80, $FF);
  Cases[3].Pixels[2] := RGBA($FF, $FF, $FF, $FF); Cases[3].Pixels[3] := RGBA(0, 0, 0, $FF);
  Cases[3].Pixels[4] := RGBA($40, $40, $40, $FF); Cases[3].Pixels[5] := RGBA($C0, $C0, $C0, $FF);
  for I := Low(Cases) to High(Cases) do
    TestDecode(Cases[I]);
end;

procedure TestMissingAndInvalid;
var
  Tex: ImTextureRef;
  W, H: Integer;
  Raised: Boolean;
  Pixels: TPngPixels;
begin
  Tex._TexData := Pointer(PtrUInt($1234));
  Tex._TexID := $5678;
  W := 11;
  H := 22;
  Check(not uTextureLoaderD3D11.LoadTextureFromPng('missing.png', Tex, W, H), 'Direct3D 11: missing file gave true');
  Check(not uTextureLoaderGL.LoadTextureFromPng('missing.png', Tex, W, H), 'OpenGL: missing file gave true');
  Check((Tex._TexData = Pointer(PtrUInt($1234))) and (Tex._TexID = $5678) and (W = 11) and (H = 22),
    'missing file: outputs changed');
  Raised := False;
  try
    DecodePngFile('not-a.png', Pixels);
  except
    on E: Exception do
      Raised := True;
  end;
  Check(Raised, 'no exception for data that is no PNG');
end;

procedure TestD3D11Loader;
var
  Device: PID3D11Device;
  Context: PComObject;
  Tex: ImTextureRef;
  W, H: Integer;
  First: PComObject;
  Mask: TFPUExceptionMask;
  Made: Boolean;
begin
  Mask := GetExceptionMask;
  SetExceptionMask([Low(TFPUException)..High(TFPUException)]);
  Made := D3D11CreateDevice(nil, D3D_DRIVER_TYPE_HARDWARE, 0, 0, nil, 0, D3D11_SDK_VERSION, Device, nil, Context) >= 0;
  SetExceptionMask(Mask);
  if not Made then
  begin
    Check(False, 'Direct3D 11: no device');
    Exit;
  end;
  BackendState.Device := Device;
  FillChar(Tex, SizeOf(Tex), 0);
  W := 0;
  H := 0;
  Check(uTextureLoaderD3D11.LoadTextureFromPng('rgba.png', Tex, W, H), 'Direct3D 11: first load failed');
  Check((W = 3) and (H = 2) and (Tex._TexID <> 0) and (Tex._TexData = nil),
    Format('Direct3D 11: first load gave %d x %d, id %x', [W, H, Tex._TexID]));
  if Tex._TexID = 0 then
    Exit;
  // Hold one more reference to the first view: after the second load only ours is left.
  First := PComObject(Tex._TexID);
  ComAddRef(First);
  Check(uTextureLoaderD3D11.LoadTextureFromPng('rgb.png', Tex, W, H), 'Direct3D 11: second load failed');
  Check((Tex._TexID <> 0) and (PComObject(Tex._TexID) <> First), 'Direct3D 11: second load kept the first view');
  Check(ComRelease(First) = 0, 'Direct3D 11: the second load did not release the first view');
  ComRelease(PComObject(Tex._TexID));
  ComRelease(Context);
  ComRelease(PComObject(Device));
end;

begin
  // As in the demos: graphics drivers compute with invalid operations masked.
  SetExceptionMask(GetExceptionMask + [exInvalidOp]);
  TestCreatePixelBuffer;
  TestDecodeCases;
  TestMissingAndInvalid;
  TestD3D11Loader;
  FinishChecks('OK');
end.
