unit uPixelBuffer;

{ The pixel memory the texture loaders fill and upload: a 32-bit DIB section used only as
  memory, holding a PNG file's pixels as R, G, B, A bytes, rows packed at width * 4 bytes,
  top row first. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows;

type
  { A decoded PNG file: the image's size and the pixel buffer holding its pixels. }
  TPngPixels = record
    Width: Integer;
    Height: Integer;
    Bitmap: BITMAP;   // bmBits: the pixels
    Handle: HBITMAP;
  end;

{ Pixel memory for a Width x Height image: a DIB section whose width is Width rounded up to
  a multiple of 4, zero-filled. Handle is 0 when the section could not be made. }
procedure CreatePixelBuffer(Width, Height: Integer; out Bitmap: BITMAP; out Handle: HBITMAP);

{ Decodes the PNG file into a new pixel buffer. False when no pixel buffer could be made;
  data that is no PNG raises the decoder's exception. }
function DecodePngFile(const FileName: string; out Pixels: TPngPixels): Boolean;

{ Deletes the DIB section and clears the pixel pointer. }
procedure FreePixelBuffer(var Pixels: TPngPixels);

implementation

uses Classes, SysUtils, uPngImage;

procedure CreatePixelBuffer(Width, Height: Integer; out Bitmap: BITMAP; out Handle: HBITMAP);
var
  W: Integer;
  Header: BITMAPINFO;
  Bits: Pointer;
begin
  FillChar(Bitmap, SizeOf(Bitmap), 0);
  W := (Width + 3) and not 3;
  FillChar(Header, SizeOf(Header), 0);
  Header.bmiHeader.biSize := SizeOf(BITMAPINFOHEADER);
  Header.bmiHeader.biWidth := W;
  Header.bmiHeader.biHeight := Height;
  Header.bmiHeader.biPlanes := 1;
  Header.bmiHeader.biBitCount := 32;
  Header.bmiHeader.biCompression := BI_RGB;
  Bits := nil;
  Handle := CreateDIBSection(0, Header, DIB_RGB_COLORS, Bits, 0, 0);
  if Handle = 0 then
    Exit;
  Bitmap.bmType := 0;
  Bitmap.bmWidth := W;
  Bitmap.bmHeight := Height;
  Bitmap.bmWidthBytes := W * 4;
  Bitmap.bmPlanes := 1;
  Bitmap.bmBitsPixel := 32;
  Bitmap.bmBits := Bits;
  FillChar(Bits^, W * Height * 4, 0);
end;

function DecodePngFile(const FileName: string; out Pixels: TPngPixels): Boolean;
var
  Stream: TFileStream;
  Png: TPngImage;
  Image: TImageBitmap;
  X, Y: Integer;
  Src, Dst: PByte;
begin
  Result := False;
  FillChar(Pixels, SizeOf(Pixels), 0);
  Png.Image := nil;
  Stream := TFileStream.Create(FileName, fmOpenRead or fmShareDenyWrite);
  try
    PngImageLoadFromStream(Png, Stream);
    BitmapAssign(Image, Png);
    CreatePixelBuffer(Image.Width, Image.Height, Pixels.Bitmap, Pixels.Handle);
    if Pixels.Handle = 0 then
      Exit;
    Pixels.Width := Image.Width;
    Pixels.Height := Image.Height;
    // B, G, R, A in the bitmap become R, G, B, A in the buffer.
    Dst := Pixels.Bitmap.bmBits;
    for Y := 0 to Image.Height - 1 do
    begin
      Src := BitmapScanLine(Image, Y);
      for X := 0 to Image.Width - 1 do
      begin
        Dst[0] := Src[2];
        Dst[1] := Src[1];
        Dst[2] := Src[0];
        Dst[3] := Src[3];
        Inc(Src, 4);
        Inc(Dst, 4);
      end;
    end;
    Result := True;
  finally
    BitmapFree(Image);
    PngImageFree(Png);
    Stream.Free;
  end;
end;

procedure FreePixelBuffer(var Pixels: TPngPixels);
begin
  if Pixels.Handle <> 0 then
    DeleteObject(Pixels.Handle);
  Pixels.Handle := 0;
  Pixels.Bitmap.bmBits := nil;
end;

end.
