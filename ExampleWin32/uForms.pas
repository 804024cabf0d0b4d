unit uForms;

{ A small window toolkit on plain Win32 for the threaded demo: an application object
  with its message loop, a form class, and the push button and timer a form holds.

  A form's window is created on demand, the first time its Handle is read; its
  buttons and timers are made with it. The form's class name is its Pascal class
  name. Closing the main form ends the application's message loop; the application
  then frees the form. }

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses Windows;

const
  clBtnFace = COLOR_BTNFACE;

type
  TNotifyEvent = procedure(Sender: TObject) of object;
  TCloseQueryEvent = procedure(Sender: TObject; var CanClose: Boolean) of object;

  TFormFont = record
    Name: UnicodeString;
    Height: Integer;           // negative: character height in pixels
  end;

  { A push button of a form; OnClick runs on the form's thread. }
  TButton = record
    Left, Top, Width, Height: Integer;
    Caption: UnicodeString;
    TabOrder: Integer;
    Tag: Integer;
    OnClick: TNotifyEvent;
    Handle: HWND;
    { Stores Caption and shows it. }
    procedure SetCaption(const Value: UnicodeString);
  end;
  PButton = ^TButton;

  { A window timer of a form; OnTimer runs on the form's thread. }
  TTimer = record
    Interval: Cardinal;        // milliseconds
    Enabled: Boolean;
    OnTimer: TNotifyEvent;
  end;
  PTimer = ^TTimer;

  TForm = class
  private
    FHandle: HWND;
    FFont: HFONT;
    FButtons: array of PButton;
    FTimers: array of PTimer;
    function GetHandle: HWND;
    procedure CreateHandle;
    function WndProc(Wnd: HWND; Msg: UINT; WParam: WPARAM; LParam: LPARAM): LRESULT;
  protected
    { Controls to create with the window: the fields of a derived form. }
    procedure AddButton(var Button: TButton);
    procedure AddTimer(var Timer: TTimer);
  public
    Left, Top, ClientWidth, ClientHeight: Integer;
    Caption: UnicodeString;
    Color: Integer;            // a system colour index
    Font: TFormFont;
    OnCreate: TNotifyEvent;
    OnDestroy: TNotifyEvent;
    OnCloseQuery: TCloseQueryEvent;
    { Sets the properties and controls, then runs OnCreate. }
    constructor Create; virtual;
    destructor Destroy; override;
    { The form's properties and controls, as a form resource would declare them. }
    procedure ReadResource; virtual;
    { Asks the form to close, as its close box does. }
    procedure Close;
    property Handle: HWND read GetHandle;
  end;
  TFormClass = class of TForm;

  TApplication = record
    MainFormOnTaskbar: Boolean;
    MainForm: TForm;
    procedure Initialize;
    { Creates a form; the first becomes the main form (it is still nil while the
      first form's OnCreate runs). }
    procedure CreateForm(FormClass: TFormClass; var Reference);
    { Shows the main form and runs the message loop until the main form is closed;
      then frees the main form. }
    procedure Run;
  end;

var
  Application: TApplication;

implementation

const
  ButtonIdBase = 100;
  TimerIdBase = 1;

function FormWndProc(Wnd: HWND; Msg: UINT; WParam: WPARAM; LParam: LPARAM): LRESULT; stdcall;
var
  Form: TForm;
begin
  if Msg = WM_NCCREATE then
  begin
    Form := TForm(PCREATESTRUCT(LParam)^.lpCreateParams);
    Form.FHandle := Wnd;
    SetWindowLongPtrW(Wnd, GWLP_USERDATA, LONG_PTR(Form));
  end
  else
    Form := TForm(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
  if Form <> nil then
    Result := Form.WndProc(Wnd, Msg, WParam, LParam)
  else
    Result := DefWindowProcW(Wnd, Msg, WParam, LParam);
end;

{ TButton }

procedure TButton.SetCaption(const Value: UnicodeString);
begin
  Caption := Value;
  if Handle <> 0 then
    SetWindowTextW(Handle, PWideChar(Caption));
end;

{ TForm }

constructor TForm.Create;
begin
  inherited Create;
  Color := clBtnFace;
  ReadResource;
  if Assigned(OnCreate) then
    OnCreate(Self);
end;

destructor TForm.Destroy;
begin
  if Assigned(OnDestroy) then
    OnDestroy(Self);
  if FHandle <> 0 then
    DestroyWindow(FHandle);
  if FFont <> 0 then
    DeleteObject(FFont);
  inherited Destroy;
end;

procedure TForm.ReadResource;
begin
end;

procedure TForm.AddButton(var Button: TButton);
begin
  SetLength(FButtons, Length(FButtons) + 1);
  FButtons[High(FButtons)] := @Button;
end;

procedure TForm.AddTimer(var Timer: TTimer);
begin
  SetLength(FTimers, Length(FTimers) + 1);
  FTimers[High(FTimers)] := @Timer;
end;

function TForm.GetHandle: HWND;
begin
  if FHandle = 0 then
    CreateHandle;
  Result := FHandle;
end;

procedure TForm.CreateHandle;
var
  WC: TWndClassExW;
  Instance: HINST;
  ClassName: UnicodeString;
  R: TRect;
  Style, ExStyle: DWORD;
  I: Integer;
  B: PButton;
begin
  Instance := GetModuleHandleW(nil);
  ClassName := UnicodeString(Self.ClassName);
  FillChar(WC, SizeOf(WC), 0);
  WC.cbSize := SizeOf(WC);
  WC.style := CS_DBLCLKS;
  WC.lpfnWndProc := @FormWndProc;
  WC.hInstance := Instance;
  WC.hCursor := LoadCursor(0, IDC_ARROW);
  WC.hbrBackground := HBRUSH(Color + 1);
  WC.lpszClassName := PWideChar(ClassName);
  RegisterClassExW(WC);

  Style := WS_OVERLAPPEDWINDOW;
  ExStyle := 0;
  if Application.MainFormOnTaskbar and ((Application.MainForm = nil) or (Application.MainForm = Self)) then
    ExStyle := WS_EX_APPWINDOW;
  R.Left := 0;
  R.Top := 0;
  R.Right := ClientWidth;
  R.Bottom := ClientHeight;
  AdjustWindowRectEx(R, Style, False, ExStyle);
  CreateWindowExW(ExStyle, PWideChar(ClassName), PWideChar(Caption), Style, Left, Top,
    R.Right - R.Left, R.Bottom - R.Top, 0, 0, Instance, Self);

  FFont := CreateFontW(Font.Height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, PWideChar(Font.Name));
  for I := 0 to High(FButtons) do
  begin
    B := FButtons[I];
    B^.Handle := CreateWindowExW(0, 'BUTTON', PWideChar(B^.Caption),
      WS_CHILD or WS_VISIBLE or WS_TABSTOP or BS_PUSHBUTTON, B^.Left, B^.Top, B^.Width, B^.Height,
      FHandle, HMENU(ButtonIdBase + I), Instance, nil);
    SendMessageW(B^.Handle, WM_SETFONT, WPARAM(FFont), 0);
  end;
  for I := 0 to High(FTimers) do
    if FTimers[I]^.Enabled then
      SetTimer(FHandle, TimerIdBase + I, FTimers[I]^.Interval, nil);
end;

procedure TForm.Close;
begin
  SendMessageW(Handle, WM_CLOSE, 0, 0);
end;

function TForm.WndProc(Wnd: HWND; Msg: UINT; WParam: WPARAM; LParam: LPARAM): LRESULT;
var
  Index: Integer;
  CanClose: Boolean;
begin
  Result := 0;
  case Msg of
    WM_COMMAND:
      begin
        Index := Integer(LOWORD(WParam)) - ButtonIdBase;
        if (HIWORD(WParam) = BN_CLICKED) and (Index >= 0) and (Index <= High(FButtons)) then
        begin
          if Assigned(FButtons[Index]^.OnClick) then
            FButtons[Index]^.OnClick(Self);
          Exit;
        end;
      end;
    WM_TIMER:
      begin
        Index := Integer(WParam) - TimerIdBase;
        if (Index >= 0) and (Index <= High(FTimers)) then
        begin
          if Assigned(FTimers[Index]^.OnTimer) then
            FTimers[Index]^.OnTimer(Self);
          Exit;
        end;
      end;
    WM_CLOSE:
      begin
        CanClose := True;
        if Assigned(OnCloseQuery) then
          OnCloseQuery(Self, CanClose);
        if CanClose then
          DestroyWindow(Wnd);
        Exit;
      end;
    WM_DESTROY:
      if Self = Application.MainForm then
        PostQuitMessage(0);
    WM_NCDESTROY:
      FHandle := 0;
  end;
  Result := DefWindowProcW(Wnd, Msg, WParam, LParam);
end;

{ TApplication }

procedure TApplication.Initialize;
begin
  MainForm := nil;
end;

procedure TApplication.CreateForm(FormClass: TFormClass; var Reference);
var
  Form: TForm;
begin
  Form := FormClass.Create;
  TForm(Reference) := Form;
  if MainForm = nil then
    MainForm := Form;
end;

procedure TApplication.Run;
var
  Msg: TMsg;
begin
  if MainForm = nil then
    Exit;
  ShowWindow(MainForm.Handle, SW_SHOWNORMAL);
  UpdateWindow(MainForm.Handle);
  while GetMessageW(Msg, 0, 0, 0) do
  begin
    TranslateMessage(Msg);
    DispatchMessageW(Msg);
  end;
  MainForm.Free;
  MainForm := nil;
end;

end.
