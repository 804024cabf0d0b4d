unit uOpenGL;

{ The OpenGL 1.1 functions and constants the hosts use, from opengl32.dll. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

const
  OPENGL32 = 'opengl32.dll';
  GL_TEXTURE_2D = $0DE1;
  GL_TEXTURE_MAG_FILTER = $2800;
  GL_TEXTURE_MIN_FILTER = $2801;
  GL_LINEAR = $2601;
  GL_UNPACK_ROW_LENGTH = $0CF2;
  GL_RGBA = $1908;
  GL_UNSIGNED_BYTE = $1401;

type
  GLenum = UInt32;
  GLint = Int32;
  GLuint = UInt32;
  GLsizei = Int32;
  PGLuint = ^GLuint;

procedure glGenTextures(n: GLsizei; textures: PGLuint); stdcall; external OPENGL32;
procedure glBindTexture(target: GLenum; texture: GLuint); stdcall; external OPENGL32;
procedure glTexParameteri(target, pname: GLenum; param: GLint); stdcall; external OPENGL32;
procedure glPixelStorei(pname: GLenum; param: GLint); stdcall; external OPENGL32;
procedure glTexImage2D(target: GLenum; level, internalformat: GLint; width, height: GLsizei;
  border: GLint; format, type_: GLenum; pixels: Pointer); stdcall; external OPENGL32;

implementation

end.
