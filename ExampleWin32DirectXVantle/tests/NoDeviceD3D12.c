/* A stand-in d3d12.dll on which no device can be made, as on a machine without a
   Direct3D 12 driver. */
#include <windows.h>

__declspec(dllexport) HRESULT WINAPI D3D12CreateDevice(IUnknown* adapter, int level, REFIID riid, void** device)
{
    (void)adapter; (void)level; (void)riid;
    if (device)
        *device = NULL;
    return E_FAIL;
}
