/* HostLoopData.h as a C host includes it: the header compiles as C and the record has
   the layout the runners expect. */
#include "HostLoopData.h"

_Static_assert(sizeof(HostLoopData) == 72, "HostLoopData must be 72 bytes");
_Static_assert(offsetof(HostLoopData, NoPlotContext) == 36 && offsetof(HostLoopData, NoDpiAwareness) == 37 &&
               offsetof(HostLoopData, Hwnd) == 40 && offsetof(HostLoopData, NoVSync) == 56 &&
               offsetof(HostLoopData, ClearColor) == 64, "HostLoopData field offsets");

int main(void)
{
    HostLoopData data = { HostLoopStep_Init };
    data.NoVSync = true;
    return data.Step;
}
