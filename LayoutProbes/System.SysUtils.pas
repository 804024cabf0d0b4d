// The scoped name of SysUtils for Free Pascal 3.2.2, which has none: the one
// routine the binding probe uses.
unit System.SysUtils;

interface

function Format(const Fmt: string; const Args: array of const): string;

implementation

uses
  SysUtils;

function Format(const Fmt: string; const Args: array of const): string;
begin
  Result := SysUtils.Format(Fmt, Args);
end;

end.
