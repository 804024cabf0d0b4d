program TinyDemoD3D;

{ The smallest host of the Direct3D 11 runner of FlatBridge.

  It shows the bare host side of the step protocol and nothing else: no
  floating-point mask, no style or font set-up, no parent window.

  Start-up
    The first call into the library compares the library's record sizes with the
    binding's (ImGuiIO, ImGuiStyle, ImVec2, ImVec4, ImDrawVert, ImDrawIdx). On a
    difference the library's own assertion reports the record first; then this
    program raises its assertion and goes no further.

  The record
    BackendState is the runner's state record. The host fills every field, stores
    the Init step and calls the runner once; Init fails only when no device or
    pixel format can be had, and then leaves the Finished step.

  Configuration
    Between the Init call and the first frame the host clears the docking and the
    multi-viewport configuration flags, so no window can leave the main one.

  The loop
    Each call does one step and stores the next one. After a call that leaves the
    EndFrame step a frame is open, and the host builds its window through the C
    API before the next call renders and presents it.

  Quitting
    "Quit application" stores the Shutdown step after the frame was built, so the
    next call tears everything down with that frame open. Closing the window
    reaches the runner's message pump as WM_QUIT, which turns into the Shutdown
    step by itself. Either way the program ends with exit code 0.

  Imports
    The runner and seven functions of the C API: igGetVersion,
    igDebugCheckVersionAndDataLayout, igGetIO_Nil, igBegin, igText, igButton and
    igEnd. A missing library or name stops the program before its first line.

  Threads
    Everything runs on the program's one thread: the runner's window belongs to it,
    its message pump empties that thread's queue, and every call of the C API is
    made between two runner calls.

  Settings
    The GUI library reads and writes its settings file "imgui.ini" in the current
    directory; the program leaves its name at the default.

  Exit
    The program returns from RunDemo and ends with exit code 0 on every quit path
    and after a failed Init; a failed assertion goes to the runtime's handler of
    unhandled exceptions instead. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE GUI}
{$ASSERTIONS ON}

uses
  uApplicationErrors,
  uImGuiTypes,
  uImGuiLibrary,
  uImGuiBackends,
  uTinyDemo;

function LayoutMatches: Boolean;
begin
  Result := igDebugCheckVersionAndDataLayout(igGetVersion,
    SizeOf(ImGuiIO), SizeOf(ImGuiStyle), SizeOf(ImVec2), SizeOf(ImVec4),
    SizeOf(ImDrawVert), SizeOf(ImDrawIdx));
end;

procedure RunDemo;
begin
  Assert(LayoutMatches, 'DLL struct sizes validation error');
  RunTinyDemo(@HostLoopD3D11, 'Dear ImGui DirectX Example');
end;

begin
  RunDemo;
end.
