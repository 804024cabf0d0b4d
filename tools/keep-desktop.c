/* Keeps a Wine session's desktop up: started once per session, it makes Wine start its
   desktop process (explorer) and stays, so the desktop does not close between programs.
   Otherwise each program's first window starts the desktop anew, and under load that took
   longer than Wine waits ("The explorer process failed to start": no window, no device).
   Prints "ready" once it has a window on the desktop. */
#include <windows.h>
#include <stdio.h>

int main(void)
{
    int i;
    for (i = 0; i < 600; i++)
    {
        if (CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL) && GetDesktopWindow())
        {
            printf("ready\n");
            fflush(stdout);
            for (;;)
                Sleep(INFINITE);
        }
        Sleep(100);
    }
    return 1;
}
