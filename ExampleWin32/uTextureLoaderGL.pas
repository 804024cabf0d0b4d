unit uTextureLoaderGL;

{ PNG file to OpenGL texture, made in the GL context that the runner's Init step left
  current; the texture reference gets the texture name in the low half of its id. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses uImGuiTypes;

{ True when the file existed and the texture was made; Width and Height are then the
  image's size. False leaves all three outputs untouched. A file that is no PNG raises.
  The new texture stays bound. }
function LoadTextureFromPng(const FileName: string; var Texture: ImTextureRef;
  var Width, Height: Integer): Boolean;

implementation

uses SysUtils, uOpenGL, uPixelBuffer;

function LoadTextureFromPng(const FileName: string; var Texture: ImTextureRef;
  var Width, Height: Integer): Boolean;
var
  Pixels: TPngPixels;
  Name: GLuint;
begin
  Result := False;
  if not FileExists(FileName) then
    Exit;
  if not DecodePngFile(FileName, Pixels) then
    Exit;
  try
    Name := 0;
    glGenTextures(1, @Name);
    glBindTexture(GL_TEXTURE_2D, Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Pixels.Width, Pixels.Height, 0, GL_RGBA,
      GL_UNSIGNED_BYTE, Pixels.Bitmap.bmBits);
  finally
    FreePixelBuffer(Pixels);
  end;
  Texture._TexID := Name; // the high half stays 0
  Width := Pixels.Width;
  Height := Pixels.Height;
  Result := True;
end;

end.
