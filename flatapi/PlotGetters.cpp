// The plotting getter forms: the host's getter fills a point through a pointer; the
// library calls a getter that returns the point. A stored host getter and a fixed
// adapter per getter role bridge the two while the export runs.
#include "implot.h"
#include "cimplot.h"

namespace {

typedef void (*CPointGetter)(void* data, int idx, ImPlotPoint* point);

CPointGetter StoredPointGetter = NULL;
CPointGetter StoredPointGetter2 = NULL; // second getter of ImPlot_PlotShadedG

ImPlotPoint PointGetterThunk(int idx, void* user_data) {
    ImPlotPoint point(0.0, 0.0);
    StoredPointGetter(user_data, idx, &point);
    return point;
}

ImPlotPoint PointGetterThunk2(int idx, void* user_data) {
    ImPlotPoint point(0.0, 0.0);
    StoredPointGetter2(user_data, idx, &point);
    return point;
}

} // namespace

CIMGUI_API void ImPlot_PlotLineG(const char* label_id, CPointGetter getter, void* data, int count, ImPlotLineFlags flags) {
    StoredPointGetter = getter;
    ImPlot::PlotLineG(label_id, PointGetterThunk, data, count, flags);
}

CIMGUI_API void ImPlot_PlotScatterG(const char* label_id, CPointGetter getter, void* data, int count, ImPlotScatterFlags flags) {
    StoredPointGetter = getter;
    ImPlot::PlotScatterG(label_id, PointGetterThunk, data, count, flags);
}

CIMGUI_API void ImPlot_PlotStairsG(const char* label_id, CPointGetter getter, void* data, int count, ImPlotStairsFlags flags) {
    StoredPointGetter = getter;
    ImPlot::PlotStairsG(label_id, PointGetterThunk, data, count, flags);
}

CIMGUI_API void ImPlot_PlotShadedG(const char* label_id, CPointGetter getter1, void* data1, CPointGetter getter2, void* data2,
                                   int count, ImPlotShadedFlags flags) {
    StoredPointGetter = getter1;
    StoredPointGetter2 = getter2;
    ImPlot::PlotShadedG(label_id, PointGetterThunk, data1, PointGetterThunk2, data2, count, flags);
}

CIMGUI_API void ImPlot_PlotBarsG(const char* label_id, CPointGetter getter, void* data, int count, double bar_size,
                                 ImPlotBarsFlags flags) {
    StoredPointGetter = getter;
    ImPlot::PlotBarsG(label_id, PointGetterThunk, data, count, bar_size, flags);
}

CIMGUI_API void ImPlot_PlotDigitalG(const char* label_id, CPointGetter getter, void* data, int count, ImPlotDigitalFlags flags) {
    StoredPointGetter = getter;
    ImPlot::PlotDigitalG(label_id, PointGetterThunk, data, count, flags);
}
