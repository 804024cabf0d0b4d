unit uPngImage;

{ The PNG image and the bitmap that the texture loaders decode with: a PNG image loaded
  from a stream (fcl-image's PNG reader), and a bitmap that takes the image over as
  32-bit pixels, offering each row top row first as four bytes per pixel in the order
  B, G, R, A. Images without an alpha channel get an opaque one, so every bitmap has
  32-bit scan lines whatever the PNG's colour type. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Classes, FPImage;

type
  TPngImage = record
    Image: TFPMemoryImage;
  end;

  TImageBitmap = record
    Width: Integer;
    Height: Integer;
    Bits: array of Byte; // Height rows of Width * 4 bytes
  end;

{ Decodes the PNG held by Stream; raises the reader's exception on data that is no PNG. }
procedure PngImageLoadFromStream(var Png: TPngImage; Stream: TStream);
procedure PngImageFree(var Png: TPngImage);

procedure BitmapAssign(var Bitmap: TImageBitmap; const Png: TPngImage);
function BitmapScanLine(const Bitmap: TImageBitmap; Y: Integer): PByte;
procedure BitmapFree(var Bitmap: TImageBitmap);

implementation

uses FPReadPNG;

procedure PngImageLoadFromStream(var Png: TPngImage; Stream: TStream);
var
  Reader: TFPReaderPNG;
begin
  PngImageFree(Png);
  Png.Image := TFPMemoryImage.Create(0, 0);
  Reader := TFPReaderPNG.Create;
  try
    Png.Image.LoadFromStream(Stream, Reader);
  finally
    Reader.Free;
  end;
end;

procedure PngImageFree(var Png: TPngImage);
begin
  Png.Image.Free;
  Png.Image := nil;
end;

procedure BitmapAssign(var Bitmap: TImageBitmap; const Png: TPngImage);
var
  X, Y: Integer;
  C: TFPColor;
  P: PByte;
begin
  Bitmap.Width := Png.Image.Width;
  Bitmap.Height := Png.Image.Height;
  SetLength(Bitmap.Bits, Bitmap.Width * Bitmap.Height * 4);
  for Y := 0 to Bitmap.Height - 1 do
  begin
    P := BitmapScanLine(Bitmap, Y);
    for X := 0 to Bitmap.Width - 1 do
    begin
      // fcl-image keeps 16 bits per channel; an 8-bit value v is stored as v * 257.
      C := Png.Image.Colors[X, Y];
      P[0] := C.Blue shr 8;
      P[1] := C.Green shr 8;
      P[2] := C.Red shr 8;
      P[3] := C.Alpha shr 8;
      Inc(P, 4);
    end;
  end;
end;

function BitmapScanLine(const Bitmap: TImageBitmap; Y: Integer): PByte;
begin
  Result := @Bitmap.Bits[Y * Bitmap.Width * 4];
end;

procedure BitmapFree(var Bitmap: TImageBitmap);
begin
  Bitmap.Bits := nil;
  Bitmap.Width := 0;
  Bitmap.Height := 0;
end;

end.
