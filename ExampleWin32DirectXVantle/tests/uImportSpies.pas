unit uImportSpies;

{ Points import-address-table entries of the running program at a replacement, so a
  test sees which system or library functions the code under test calls and with what.
  The replacement reaches the real function through the address HookImport returns. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

{ Replaces every entry of the program's import table that holds the export Name of the
  loaded module Dll by Spy; returns the real address (nil when nothing was replaced). }
function HookImport(const Dll, Name: AnsiString; Spy: Pointer): Pointer;

implementation

uses
  Windows;

type
  TImportDescriptor = packed record
    OriginalFirstThunk, TimeDateStamp, ForwarderChain, Name, FirstThunk: UInt32;
  end;
  PImportDescriptor = ^TImportDescriptor;

function HookImport(const Dll, Name: AnsiString; Spy: Pointer): Pointer;
const
  NtHeaderToDataDirectory = 4 + 20 + 112;  // signature, file header, 64-bit optional header fields
  ImportDirectory = 1;
var
  Base: PByte;
  Real: Pointer;
  Directory: PUInt32;
  Descriptor: PImportDescriptor;
  Slot: PPointer;
  Old: DWORD;
begin
  Result := nil;
  Real := GetProcAddress(GetModuleHandleA(PAnsiChar(Dll)), PAnsiChar(Name));
  if Real = nil then
    Exit;
  Base := PByte(HInstance);
  Directory := PUInt32(Base + PInt32(Base + $3C)^ + NtHeaderToDataDirectory + ImportDirectory * 8);
  if Directory^ = 0 then
    Exit;
  Descriptor := PImportDescriptor(Base + Directory^);
  while Descriptor^.Name <> 0 do
  begin
    Slot := PPointer(Base + Descriptor^.FirstThunk);
    while Slot^ <> nil do
    begin
      if Slot^ = Real then
      begin
        VirtualProtect(Slot, SizeOf(Pointer), PAGE_READWRITE, Old);
        Slot^ := Spy;
        VirtualProtect(Slot, SizeOf(Pointer), Old, Old);
        Result := Real;
      end;
      Inc(Slot);
    end;
    Inc(Descriptor);
  end;
end;

end.
