unit uD3DCompiler;

{ D3DCompile of d3dcompiler_47.dll, bound on first use (Windows 8.1 and later, and Wine,
  ship that file; the DLL is loaded only when a shader is compiled). }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uD3D12;

const
  D3DCOMPILER_DLL = 'd3dcompiler_47.dll';

{ pDefines (D3D_SHADER_MACRO array) and pInclude (ID3DInclude) may be nil. Without the
  DLL or its entry the result is HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND) or
  (ERROR_PROC_NOT_FOUND) and both blobs are nil. }
function D3DCompile(pSrcData: Pointer; SrcDataSize: SIZE_T; pSourceName: PAnsiChar;
  pDefines: Pointer; pInclude: Pointer; pEntrypoint: PAnsiChar; pTarget: PAnsiChar;
  Flags1: UINT; Flags2: UINT; out ppCode: ID3DBlob; out ppErrorMsgs: ID3DBlob): HRESULT;

implementation

type
  TD3DCompile = function(pSrcData: Pointer; SrcDataSize: SIZE_T; pSourceName: PAnsiChar;
    pDefines: Pointer; pInclude: Pointer; pEntrypoint: PAnsiChar; pTarget: PAnsiChar;
    Flags1: UINT; Flags2: UINT; out ppCode: ID3DBlob; out ppErrorMsgs: ID3DBlob): HRESULT; stdcall;

var
  CompilerModule: HMODULE = 0;
  D3DCompileEntry: TD3DCompile = nil;

function D3DCompile(pSrcData: Pointer; SrcDataSize: SIZE_T; pSourceName: PAnsiChar;
  pDefines: Pointer; pInclude: Pointer; pEntrypoint: PAnsiChar; pTarget: PAnsiChar;
  Flags1: UINT; Flags2: UINT; out ppCode: ID3DBlob; out ppErrorMsgs: ID3DBlob): HRESULT;
begin
  ppCode := nil;
  ppErrorMsgs := nil;
  if not Assigned(D3DCompileEntry) then
  begin
    if CompilerModule = 0 then
      CompilerModule := LoadLibraryA(D3DCOMPILER_DLL);
    if CompilerModule = 0 then
      Exit(HRESULT($8007007E));
    D3DCompileEntry := TD3DCompile(GetProcAddress(CompilerModule, 'D3DCompile'));
    if not Assigned(D3DCompileEntry) then
      Exit(HRESULT($8007007F));
  end;
  Result := D3DCompileEntry(pSrcData, SrcDataSize, pSourceName, pDefines, pInclude, pEntrypoint,
    pTarget, Flags1, Flags2, ppCode, ppErrorMsgs);
end;

end.
