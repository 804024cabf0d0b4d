unit uLayoutCheck;

{ The start-up check of every host: the library's record sizes must be the binding's.
  The assertion names a fixed position of the host's program source, as the runners'
  assertions do, so the report stays the same however the source is edited. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

{ Compares ImGuiIO, ImGuiStyle, ImVec2, ImVec4, ImDrawVert and ImDrawIdx with the
  library's (whose own assertion reports a difference first); on a mismatch raises
  "DLL struct sizes validation error (<SourceFile>, line <Line>)". }
procedure CheckLibraryLayout(const SourceFile: string; Line: Integer);

implementation

uses uImGuiTypes, uImGuiLibrary, uHostAssertions;

procedure CheckLibraryLayout(const SourceFile: string; Line: Integer);
begin
  if not igDebugCheckVersionAndDataLayout(igGetVersion,
    SizeOf(ImGuiIO), SizeOf(ImGuiStyle), SizeOf(ImVec2), SizeOf(ImVec4),
    SizeOf(ImDrawVert), SizeOf(ImDrawIdx)) then
    RaiseHostAssertion('DLL struct sizes validation error', SourceFile, Line);
end;

end.
