unit ThreadedDemoD3DMain;

{ The threaded demo's form and its worker thread.

  The form "Main parent window" holds a push button that quits and a timer that
  renumbers the button's caption once a second; it lives on the user-interface thread.
  The worker thread makes every library and runner call: the layout check, the runner
  record, the runner loop with the form's window as owner of the runner's window, and
  the demo windows without the image. It ends by sending WM_CLOSE to the form.

  Threads meet at three points only: the button's quit request (an atomic flag that the
  worker turns into the Shutdown step between runner calls; the user-interface thread
  never writes the record), the final WM_CLOSE, and the form's destruction, which waits
  for the worker to end. The form's own close box raises the same quit request instead
  of closing, so the process never ends while the worker is inside the runner loop; the
  form closes on the worker's WM_CLOSE. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows, uForms;

type
  TForm1 = class(TForm)
  private
    FThreadId: Cardinal;
    FThread: Integer;          // thread handle; Windows handle values fit in 32 bits
  public
    btnQuit: TButton;
    Timer1: TTimer;
    procedure ReadResource; override;
    procedure FormCreate(Sender: TObject);
    procedure FormDestroy(Sender: TObject);
    procedure FormCloseQuery(Sender: TObject; var CanClose: Boolean);
    procedure btnQuitClick(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
  end;

var
  Form1: TForm1;

{ One tick of the button's counter: Tag + 1, 0 after 999; the caption's last four
  characters become a blank and the tag as at least three digits. }
function NextQuitCaption(const Caption: UnicodeString; var Tag: Integer): UnicodeString;

implementation

uses
  SysUtils,
  Math,
  uImGuiBackends,
  uLayoutCheck,
  uDemoGlobals,
  uDemoUI;

var
  QuitRequest: LongInt;        // 1: the form asked the worker to quit
  LoopEnded: LongInt;          // 1: the worker's runner loop is over

procedure RequestQuit;
begin
  InterlockedExchange(QuitRequest, 1);
end;

function QuitRequested: Boolean;
begin
  Result := InterlockedCompareExchange(QuitRequest, 0, 0) <> 0;
end;

{ Reports an exception raised on the worker the way the main thread's handler does,
  then ends the process. }
procedure ReportWorkerException;
begin
  if Assigned(ExceptProc) then
    ExceptProc(ExceptObject, ExceptAddr, ExceptFrameCount, ExceptFrames);
  Halt(217);
end;

procedure RunRunnerLoop(FormWnd: HWND);
begin
  SliderValue := 0;
  Counter := 0;
  ShowImGuiDemo := True;
  ShowAnotherWindow := True;
  ShowImPlotDemo := True;
  DemoClearColor := MakeImVec4(0.45, 0.55, 0.60, 1.00);

  BackendState.ClassName := 'ImGui Example';
  BackendState.WindowTitle := 'Dear ImGui DirectX Example';
  BackendState.WindowStyle := $00CF0000; // WS_OVERLAPPEDWINDOW
  BackendState.Width := 1280;
  BackendState.Height := 800;
  BackendState.ClearColor := @DemoClearColor;
  BackendState.NoPlotContext := False;
  BackendState.NoDpiAwareness := False;
  BackendState.NoVSync := False;
  // The runner's window is owned by the form, a window of the other thread.
  BackendState.Hwnd := FormWnd;
  BackendState.Step := HostLoopStep_Init;
  HostLoopD3D11(@BackendState);
  if BackendState.Step = HostLoopStep_Finished then
    Exit;

  ConfigureDemoContext;

  BackendState.Step := HostLoopStep_BeginFrame;
  while BackendState.Step <> HostLoopStep_Finished do
  begin
    HostLoopD3D11(@BackendState);
    if QuitRequested and (BackendState.Step <> HostLoopStep_Finished) then
      BackendState.Step := HostLoopStep_Shutdown
    else if (BackendState.Step = HostLoopStep_EndFrame) and DrawDemoUI(nil) then
      BackendState.Step := HostLoopStep_Shutdown;
  end;
end;

{ The worker thread: all GUI work, then WM_CLOSE to the form (also after a failed
  Init step); the message's result is the thread's exit code. }
function ImGuiThreadFunc(Parameter: Pointer): PtrInt;
var
  FormWnd: HWND;
begin
  FormWnd := HWND(Parameter);
  try
    SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
    CheckLibraryLayout('ThreadedDemoD3DMain.pas', 180);
    RunRunnerLoop(FormWnd);
  except
    ReportWorkerException;
  end;
  InterlockedExchange(LoopEnded, 1);
  Result := SendMessageW(FormWnd, WM_CLOSE, 0, 0);
end;

function NextQuitCaption(const Caption: UnicodeString; var Tag: Integer): UnicodeString;
begin
  Tag := Tag + 1;
  if Tag > 999 then
    Tag := 0;
  Result := Copy(Caption, 1, Length(Caption) - 4) + UnicodeString(Format(' %3.3d', [Tag]));
end;

{ TForm1 }

procedure TForm1.ReadResource;
begin
  Left := 10;
  Top := 10;
  ClientWidth := 484;
  ClientHeight := 61;
  Caption := 'Main parent window';
  Color := clBtnFace;
  Font.Name := 'Tahoma';
  Font.Height := -11;
  OnCreate := FormCreate;
  OnDestroy := FormDestroy;
  OnCloseQuery := FormCloseQuery;

  btnQuit.Left := 10;
  btnQuit.Top := 10;
  btnQuit.Width := 450;
  btnQuit.Height := 30;
  btnQuit.Caption := 'This is a WIN32 BUTTON - Press it to Quit 000';
  btnQuit.TabOrder := 0;
  btnQuit.OnClick := btnQuitClick;
  AddButton(btnQuit);

  Timer1.Interval := 1000;
  Timer1.Enabled := True;
  Timer1.OnTimer := Timer1Timer;
  AddTimer(Timer1);
end;

procedure TForm1.FormCreate(Sender: TObject);
var
  ThreadId: TThreadID;
begin
  Left := 10;
  Top := 10;
  // Started at once, with the form's window (created here) as its parameter.
  FThread := Integer(BeginThread(nil, 0, ImGuiThreadFunc, Pointer(Handle), 0, ThreadId));
  FThreadId := Cardinal(ThreadId);
end;

{ The worker's final WM_CLOSE has been handled by now, so the worker is on its way out:
  the process waits for it to end before it ends. A thread cut off by the process's end
  can die holding a lock of the system's graphics code that the exit then waits for in
  vain. Messages sent to this thread meanwhile are handled, so the wait cannot block a
  SendMessageW of the worker. }
procedure TForm1.FormDestroy(Sender: TObject);
var
  Thread: THandle;
  Msg: TMsg;
begin
  // Sign-extended back to a handle.
  Thread := THandle(NativeInt(FThread));
  while MsgWaitForMultipleObjects(1, Thread, False, INFINITE, QS_SENDMESSAGE) = WAIT_OBJECT_0 + 1 do
    PeekMessageW(Msg, 0, 0, 0, PM_NOREMOVE);
  CloseHandle(Thread);
end;

{ Before the worker's loop has ended, closing the form asks the worker to quit. }
procedure TForm1.FormCloseQuery(Sender: TObject; var CanClose: Boolean);
begin
  CanClose := InterlockedCompareExchange(LoopEnded, 0, 0) <> 0;
  if not CanClose then
    RequestQuit;
end;

procedure TForm1.btnQuitClick(Sender: TObject);
begin
  RequestQuit;
end;

{ The caption's last four characters count " 000" to " 999" and round again. }
procedure TForm1.Timer1Timer(Sender: TObject);
var
  Tag: Integer;
begin
  Tag := btnQuit.Tag;
  btnQuit.SetCaption(NextQuitCaption(btnQuit.Caption, Tag));
  btnQuit.Tag := Tag;
end;

end.
