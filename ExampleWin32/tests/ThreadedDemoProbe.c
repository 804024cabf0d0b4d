/* Looks at the threaded demo's windows from another process and prints what it finds:
     form <found 0/1>
     client <width> <height>      (the form's client area)
     button <caption>
     runner <found 0/1> owner <1 when the form owns the runner window> */
#include <windows.h>
#include <stdio.h>

int wmain(void)
{
    HWND form = FindWindowW(L"TForm1", L"Main parent window");
    HWND button = form ? FindWindowExW(form, NULL, L"BUTTON", NULL) : NULL;
    HWND runner = FindWindowW(L"ImGui Example", L"Dear ImGui DirectX Example");
    wchar_t caption[256] = L"";
    DWORD_PTR length = 0;
    if (button)
        SendMessageTimeoutW(button, WM_GETTEXT, 256, (LPARAM)caption, SMTO_ABORTIFHUNG, 2000, &length);
    RECT client = {0, 0, 0, 0};
    if (form)
        GetClientRect(form, &client);
    printf("form %d\n", form != NULL);
    printf("client %ld %ld\n", client.right, client.bottom);
    printf("button %ls\n", caption);
    printf("runner %d owner %d\n", runner != NULL, runner != NULL && form != NULL && GetWindow(runner, GW_OWNER) == form);
    return 0;
}
