/* The flat C headers as a C program sees them: value records with their sizes, and calls
   through prototypes of cimgui.h and cimplot.h. */
#include <windows.h>
#include <float.h>
#include <stdio.h>
#include <string.h>

#define CIMGUI_DEFINE_ENUMS_AND_STRUCTS
#include "cimgui.h"
#include "cimplot.h"

/* Checks the flat headers from the C side in two stages. The typedefs stop the build when a
   record's size differs from the expected one, since an array length of -1 is an error.
   CHeaderChecks then looks up exports in the DLL it is handed, calls them through the header
   prototypes and compares the results. It returns 1 when they agree, or 0 at the first mismatch
   with a message in the caller's buffer. */
typedef char check_vec2[sizeof(ImVec2) == 8 ? 1 : -1];
typedef char check_vec4[sizeof(ImVec4) == 16 ? 1 : -1];
typedef char check_color[sizeof(ImColor) == 16 ? 1 : -1];
typedef char check_texref[sizeof(ImTextureRef) == 16 ? 1 : -1];
/* Two 4-byte ints and an 8-byte pointer make 16, so this holds only in a 64-bit build. */
typedef char check_wvec[sizeof(ImVector_ImWchar) == 16 ? 1 : -1];
typedef char check_plot_point[sizeof(ImPlotPoint) == 16 ? 1 : -1];
typedef char check_plot_rect[sizeof(ImPlotRect) == 32 ? 1 : -1];
typedef char check_plot_time[sizeof(ImPlotTime) == 16 ? 1 : -1];
typedef char check_plot_tick[sizeof(ImPlotTick) == 40 ? 1 : -1];
typedef char check_plot_spec[sizeof(ImPlotDateTimeSpec) == 12 ? 1 : -1];
typedef char check_plot_axis[sizeof(ImPlotAxis) == 376 ? 1 : -1];

/* The pointer type comes from the header's own prototype. Needs a variable named dll in scope and
   yields null for an absent export. */
#define LOAD(name) __typeof__(&name) p_##name = (__typeof__(&name))(void*)GetProcAddress(dll, #name)

int CHeaderChecks(HMODULE dll, char* failure, size_t size) {
    LOAD(ImVec2_ImVec2_Float);
    LOAD(ImVec2_destroy);
    LOAD(igGET_FLT_MAX);
    LOAD(igColorConvertFloat4ToU32);
    LOAD(ImPlot_ImRemap_double);
    ImVec2* v;
    /* Packs to 0xFF0000FF below: red 255 in the low byte, alpha 255 in the top one. */
    ImVec4 red = {1.0f, 0.0f, 0.0f, 1.0f};
    if (!p_ImVec2_ImVec2_Float || !p_ImVec2_destroy || !p_igGET_FLT_MAX || !p_igColorConvertFloat4ToU32 ||
        !p_ImPlot_ImRemap_double) {
        snprintf(failure, size, "missing export");
        return 0;
    }
    v = p_ImVec2_ImVec2_Float(1.0f, 2.0f);
    if (!v || v->x != 1.0f || v->y != 2.0f) {
        snprintf(failure, size, "ImVec2_ImVec2_Float(1, 2) from C");
        return 0;
    }
    p_ImVec2_destroy(v);
    if (p_igGET_FLT_MAX() != FLT_MAX) {
        snprintf(failure, size, "igGET_FLT_MAX from C");
        return 0;
    }
    /* a 16-byte record by value from C */
    if (p_igColorConvertFloat4ToU32(red) != 0xFF0000FFu) {
        snprintf(failure, size, "igColorConvertFloat4ToU32 from C");
        return 0;
    }
    /* 0.5 is halfway through 0..1 and 15 halfway through 10..20; these values are exact in binary,
       so != is enough. */
    if (p_ImPlot_ImRemap_double(0.5, 0.0, 1.0, 10.0, 20.0) != 15.0) {
        snprintf(failure, size, "ImPlot_ImRemap_double from C");
        return 0;
    }
    return 1;
}
