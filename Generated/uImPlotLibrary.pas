// Auto generated file based on ImGui V1.92.3
unit uImPlotLibrary;

interface

uses
  uImGuiTypes,
  uImPlotTypes;

const
  IMGUI_DLL = 'FlatBridge.dll';

type
  ImPlot_PlotBarsG_getter    = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;
  ImPlot_PlotDigitalG_getter = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;
  ImPlot_PlotLineG_getter    = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;
  ImPlot_PlotScatterG_getter = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;
  ImPlot_PlotShadedG_getter1 = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;
  ImPlot_PlotShadedG_getter2 = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;
  ImPlot_PlotStairsG_getter  = procedure(data: Pointer; idx: int; point: ImPlotPointPtr); cdecl;

  procedure ImPlotAlignmentData_Begin(
              self : ImPlotAlignmentDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAlignmentData_End(
              self : ImPlotAlignmentDataPtr); cdecl; external IMGUI_DLL;

  function  ImPlotAlignmentData_ImPlotAlignmentData(): ImPlotAlignmentDataPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotAlignmentData_Reset(
              self : ImPlotAlignmentDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAlignmentData_Update(
              self    : ImPlotAlignmentDataPtr;
              pad_a   : floatPtr              ;
              pad_b   : floatPtr              ;
              delta_a : floatPtr              ;
              delta_b : floatPtr              ); cdecl; external IMGUI_DLL;

  procedure ImPlotAlignmentData_destroy(
              self : ImPlotAlignmentDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAnnotationCollection_Append(
                    self  : ImPlotAnnotationCollectionPtr;
              const pos   : ImVec2                       ;
              const off   : ImVec2                       ;
                    bg    : ImU32                        ;
                    fg    : ImU32                        ;
                    clamp : bool                         ;
              const fmt   : ImCharPtr                    ) varargs; cdecl; external IMGUI_DLL;

  procedure ImPlotAnnotationCollection_AppendV(
                    self  : ImPlotAnnotationCollectionPtr;
              const pos   : ImVec2                       ;
              const off   : ImVec2                       ;
                    bg    : ImU32                        ;
                    fg    : ImU32                        ;
                    clamp : bool                         ;
              const fmt   : ImCharPtr                    ;
                    args  : va_list                      ); cdecl; external IMGUI_DLL;

  function  ImPlotAnnotationCollection_GetText(
              self : ImPlotAnnotationCollectionPtr;
              idx  : int                          ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotAnnotationCollection_ImPlotAnnotationCollection(): ImPlotAnnotationCollectionPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotAnnotationCollection_Reset(
              self : ImPlotAnnotationCollectionPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAnnotationCollection_destroy(
              self : ImPlotAnnotationCollectionPtr); cdecl; external IMGUI_DLL;

  function  ImPlotAnnotation_ImPlotAnnotation(): ImPlotAnnotationPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotAnnotation_destroy(
              self : ImPlotAnnotationPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_ApplyFit(
              self    : ImPlotAxisPtr;
              padding : float        ); cdecl; external IMGUI_DLL;

  function  ImPlotAxis_CanInitFit(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_Constrain(
              self : ImPlotAxisPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_ExtendFit(
              self : ImPlotAxisPtr;
              v    : Double       ); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_ExtendFitWith(
              self  : ImPlotAxisPtr;
              alt   : ImPlotAxisPtr;
              v     : Double       ;
              v_alt : Double       ); cdecl; external IMGUI_DLL;

  function  ImPlotAxis_GetAspect(
              self : ImPlotAxisPtr): Double; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_HasGridLines(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_HasLabel(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_HasMenus(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_HasTickLabels(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_HasTickMarks(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_ImPlotAxis(): ImPlotAxisPtr; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsAutoFitting(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsForeground(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsInputLocked(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsInputLockedMax(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsInputLockedMin(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsInverted(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsLocked(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsLockedMax(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsLockedMin(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsOpposite(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsPanLocked(
              self       : ImPlotAxisPtr;
              increasing : bool         ): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_IsRangeLocked(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_PixelSize(
              self : ImPlotAxisPtr): float; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_PixelsToPlot(
              self : ImPlotAxisPtr;
              pix  : float        ): Double; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_PlotToPixels(
              self : ImPlotAxisPtr;
              plt  : Double       ): float; cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_PullLinks(
              self : ImPlotAxisPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_PushLinks(
              self : ImPlotAxisPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_Reset(
              self : ImPlotAxisPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_SetAspect(
              self         : ImPlotAxisPtr;
              unit_per_pix : Double       ); cdecl; external IMGUI_DLL;

  function  ImPlotAxis_SetMax(
              self  : ImPlotAxisPtr;
              _max  : Double       ;
              force : bool         ): bool; cdecl; external IMGUI_DLL;

  function  ImPlotAxis_SetMin(
              self  : ImPlotAxisPtr;
              _min  : Double       ;
              force : bool         ): bool; cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_SetRange_double(
              self : ImPlotAxisPtr;
              v1   : Double       ;
              v2   : Double       ); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_SetRange_PlotRange(
                    self  : ImPlotAxisPtr;
              const range : ImPlotRange  ); cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_UpdateTransformCache(
              self : ImPlotAxisPtr); cdecl; external IMGUI_DLL;

  function  ImPlotAxis_WillRender(
              self : ImPlotAxisPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImPlotAxis_destroy(
              self : ImPlotAxisPtr); cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_Append(
                    self  : ImPlotColormapDataPtr;
              const name  : ImCharPtr            ;
              const keys  : ImU32Ptr             ;
                    count : int                  ;
                    qual  : bool                 ): int; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetIndex(
                    self : ImPlotColormapDataPtr;
              const name : ImCharPtr            ): ImPlotColormap; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetKeyColor(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ;
              idx  : int                  ): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetKeyCount(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ): int; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetKeys(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ): ImU32Ptr; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetName(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetTable(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ): ImU32Ptr; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetTableColor(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ;
              idx  : int                  ): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_GetTableSize(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ): int; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_ImPlotColormapData(): ImPlotColormapDataPtr; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_IsQual(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ): bool; cdecl; external IMGUI_DLL;

  function  ImPlotColormapData_LerpTable(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ;
              t    : float                ): ImU32; cdecl; external IMGUI_DLL;

  procedure ImPlotColormapData_RebuildTables(
              self : ImPlotColormapDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotColormapData_SetKeyColor(
              self  : ImPlotColormapDataPtr;
              cmap  : ImPlotColormap       ;
              idx   : int                  ;
              value : ImU32                ); cdecl; external IMGUI_DLL;

  procedure ImPlotColormapData__AppendTable(
              self : ImPlotColormapDataPtr;
              cmap : ImPlotColormap       ); cdecl; external IMGUI_DLL;

  procedure ImPlotColormapData_destroy(
              self : ImPlotColormapDataPtr); cdecl; external IMGUI_DLL;

  function  ImPlotDateTimeSpec_ImPlotDateTimeSpec_Nil(): ImPlotDateTimeSpecPtr; cdecl; external IMGUI_DLL;

  function  ImPlotDateTimeSpec_ImPlotDateTimeSpec_PlotDateFmt(
              date_fmt      : ImPlotDateFmt;
              time_fmt      : ImPlotTimeFmt;
              use_24_hr_clk : bool         ;
              use_iso_8601  : bool         ): ImPlotDateTimeSpecPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotDateTimeSpec_destroy(
              self : ImPlotDateTimeSpecPtr); cdecl; external IMGUI_DLL;

  function  ImPlotInputMap_ImPlotInputMap(): ImPlotInputMapPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotInputMap_destroy(
              self : ImPlotInputMapPtr); cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetItem_ID(
              self : ImPlotItemGroupPtr;
              id   : ImGuiID           ): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetItem_Str(
                    self     : ImPlotItemGroupPtr;
              const label_id : ImCharPtr         ): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetItemByIndex(
              self : ImPlotItemGroupPtr;
              i    : int               ): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetItemCount(
              self : ImPlotItemGroupPtr): int; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetItemID(
                    self     : ImPlotItemGroupPtr;
              const label_id : ImCharPtr         ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetItemIndex(
              self : ImPlotItemGroupPtr;
              item : ImPlotItemPtr     ): int; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetLegendCount(
              self : ImPlotItemGroupPtr): int; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetLegendItem(
              self : ImPlotItemGroupPtr;
              i    : int               ): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetLegendLabel(
              self : ImPlotItemGroupPtr;
              i    : int               ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_GetOrAddItem(
              self : ImPlotItemGroupPtr;
              id   : ImGuiID           ): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlotItemGroup_ImPlotItemGroup(): ImPlotItemGroupPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotItemGroup_Reset(
              self : ImPlotItemGroupPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotItemGroup_destroy(
              self : ImPlotItemGroupPtr); cdecl; external IMGUI_DLL;

  function  ImPlotItem_ImPlotItem(): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotItem_destroy(
              self : ImPlotItemPtr); cdecl; external IMGUI_DLL;

  function  ImPlotLegend_ImPlotLegend(): ImPlotLegendPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotLegend_Reset(
              self : ImPlotLegendPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotLegend_destroy(
              self : ImPlotLegendPtr); cdecl; external IMGUI_DLL;

  function  ImPlotNextItemData_ImPlotNextItemData(): ImPlotNextItemDataPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotNextItemData_Reset(
              self : ImPlotNextItemDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotNextItemData_destroy(
              self : ImPlotNextItemDataPtr); cdecl; external IMGUI_DLL;

  function  ImPlotNextPlotData_ImPlotNextPlotData(): ImPlotNextPlotDataPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotNextPlotData_Reset(
              self : ImPlotNextPlotDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotNextPlotData_destroy(
              self : ImPlotNextPlotDataPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotPlot_ClearTextBuffer(
              self : ImPlotPlotPtr); cdecl; external IMGUI_DLL;

  function  ImPlotPlot_EnabledAxesX(
              self : ImPlotPlotPtr): int; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_EnabledAxesY(
              self : ImPlotPlotPtr): int; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_GetAxisLabel(
                    self : ImPlotPlotPtr;
              const axis : ImPlotAxis   ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_GetTitle(
              self : ImPlotPlotPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_HasTitle(
              self : ImPlotPlotPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_ImPlotPlot(): ImPlotPlotPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_IsInputLocked(
              self : ImPlotPlotPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImPlotPlot_SetAxisLabel(
                    self   : ImPlotPlotPtr;
                    axis   : ImPlotAxisPtr;
              const &label : ImCharPtr    ); cdecl; external IMGUI_DLL;

  procedure ImPlotPlot_SetTitle(
                    self  : ImPlotPlotPtr;
              const title : ImCharPtr    ); cdecl; external IMGUI_DLL;

  function  ImPlotPlot_XAxis_Nil(
              self : ImPlotPlotPtr;
              i    : int          ): ImPlotAxisPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_XAxis__const(
              self : ImPlotPlotPtr;
              i    : int          ): ImPlotAxisPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_YAxis_Nil(
              self : ImPlotPlotPtr;
              i    : int          ): ImPlotAxisPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPlot_YAxis__const(
              self : ImPlotPlotPtr;
              i    : int          ): ImPlotAxisPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotPlot_destroy(
              self : ImPlotPlotPtr); cdecl; external IMGUI_DLL;

  function  ImPlotPointError_ImPlotPointError(
              x   : Double;
              y   : Double;
              neg : Double;
              pos : Double): ImPlotPointErrorPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotPointError_destroy(
              self : ImPlotPointErrorPtr); cdecl; external IMGUI_DLL;

  function  ImPlotPoint_ImPlotPoint_Nil(): ImPlotPointPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPoint_ImPlotPoint_double(
              _x : Double;
              _y : Double): ImPlotPointPtr; cdecl; external IMGUI_DLL;

  function  ImPlotPoint_ImPlotPoint_Vec2(
              const p : ImVec2): ImPlotPointPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotPoint_destroy(
              self : ImPlotPointPtr); cdecl; external IMGUI_DLL;

  function  ImPlotRange_Clamp(
              self  : ImPlotRangePtr;
              value : Double        ): Double; cdecl; external IMGUI_DLL;

  function  ImPlotRange_Contains(
              self  : ImPlotRangePtr;
              value : Double        ): bool; cdecl; external IMGUI_DLL;

  function  ImPlotRange_ImPlotRange_Nil(): ImPlotRangePtr; cdecl; external IMGUI_DLL;

  function  ImPlotRange_ImPlotRange_double(
              _min : Double;
              _max : Double): ImPlotRangePtr; cdecl; external IMGUI_DLL;

  function  ImPlotRange_Size(
              self : ImPlotRangePtr): Double; cdecl; external IMGUI_DLL;

  procedure ImPlotRange_destroy(
              self : ImPlotRangePtr); cdecl; external IMGUI_DLL;

  procedure ImPlotRect_Clamp_PlotPoInt(
                    pOut : ImPlotPointPtr;
                    self : ImPlotRectPtr ;
              const p    : ImPlotPoint   ); cdecl; external IMGUI_DLL;

  procedure ImPlotRect_Clamp_double(
              pOut : ImPlotPointPtr;
              self : ImPlotRectPtr ;
              x    : Double        ;
              y    : Double        ); cdecl; external IMGUI_DLL;

  function  ImPlotRect_Contains_PlotPoInt(
                    self : ImPlotRectPtr;
              const p    : ImPlotPoint  ): bool; cdecl; external IMGUI_DLL;

  function  ImPlotRect_Contains_double(
              self : ImPlotRectPtr;
              x    : Double       ;
              y    : Double       ): bool; cdecl; external IMGUI_DLL;

  function  ImPlotRect_ImPlotRect_Nil(): ImPlotRectPtr; cdecl; external IMGUI_DLL;

  function  ImPlotRect_ImPlotRect_double(
              x_min : Double;
              x_max : Double;
              y_min : Double;
              y_max : Double): ImPlotRectPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotRect_Max(
              pOut : ImPlotPointPtr;
              self : ImPlotRectPtr ); cdecl; external IMGUI_DLL;

  procedure ImPlotRect_Min(
              pOut : ImPlotPointPtr;
              self : ImPlotRectPtr ); cdecl; external IMGUI_DLL;

  procedure ImPlotRect_Size(
              pOut : ImPlotPointPtr;
              self : ImPlotRectPtr ); cdecl; external IMGUI_DLL;

  procedure ImPlotRect_destroy(
              self : ImPlotRectPtr); cdecl; external IMGUI_DLL;

  function  ImPlotStyle_ImPlotStyle(): ImPlotStylePtr; cdecl; external IMGUI_DLL;

  procedure ImPlotStyle_destroy(
              self : ImPlotStylePtr); cdecl; external IMGUI_DLL;

  function  ImPlotSubplot_ImPlotSubplot(): ImPlotSubplotPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotSubplot_destroy(
              self : ImPlotSubplotPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotTagCollection_Append(
                    self  : ImPlotTagCollectionPtr;
                    axis  : ImAxis                ;
                    value : Double                ;
                    bg    : ImU32                 ;
                    fg    : ImU32                 ;
              const fmt   : ImCharPtr             ) varargs; cdecl; external IMGUI_DLL;

  procedure ImPlotTagCollection_AppendV(
                    self  : ImPlotTagCollectionPtr;
                    axis  : ImAxis                ;
                    value : Double                ;
                    bg    : ImU32                 ;
                    fg    : ImU32                 ;
              const fmt   : ImCharPtr             ;
                    args  : va_list               ); cdecl; external IMGUI_DLL;

  function  ImPlotTagCollection_GetText(
              self : ImPlotTagCollectionPtr;
              idx  : int                   ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotTagCollection_ImPlotTagCollection(): ImPlotTagCollectionPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotTagCollection_Reset(
              self : ImPlotTagCollectionPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotTagCollection_destroy(
              self : ImPlotTagCollectionPtr); cdecl; external IMGUI_DLL;

  function  ImPlotTick_ImPlotTick(
              value      : Double;
              major      : bool  ;
              level      : int   ;
              show_label : bool  ): ImPlotTickPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotTick_destroy(
              self : ImPlotTickPtr); cdecl; external IMGUI_DLL;

  function  ImPlotTicker_AddTick_doubleStr(
                    self       : ImPlotTickerPtr;
                    value      : Double         ;
                    major      : bool           ;
                    level      : int            ;
                    show_label : bool           ;
              const &label     : ImCharPtr      ): ImPlotTickPtr; cdecl; external IMGUI_DLL;

  function  ImPlotTicker_AddTick_doublePlotFormatter(
              self       : ImPlotTickerPtr;
              value      : Double         ;
              major      : bool           ;
              level      : int            ;
              show_label : bool           ;
              formatter  : ImPlotFormatter;
              data       : Pointer        ): ImPlotTickPtr; cdecl; external IMGUI_DLL;

  function  ImPlotTicker_AddTick_PlotTick(
              self : ImPlotTickerPtr;
              tick : ImPlotTick     ): ImPlotTickPtr; cdecl; external IMGUI_DLL;

  function  ImPlotTicker_GetText_Int(
              self : ImPlotTickerPtr;
              idx  : int            ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotTicker_GetText_PlotTick(
                    self : ImPlotTickerPtr;
              const tick : ImPlotTick     ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlotTicker_ImPlotTicker(): ImPlotTickerPtr; cdecl; external IMGUI_DLL;

  procedure ImPlotTicker_OverrideSizeLate(
                    self : ImPlotTickerPtr;
              const size : ImVec2         ); cdecl; external IMGUI_DLL;

  procedure ImPlotTicker_Reset(
              self : ImPlotTickerPtr); cdecl; external IMGUI_DLL;

  function  ImPlotTicker_TickCount(
              self : ImPlotTickerPtr): int; cdecl; external IMGUI_DLL;

  procedure ImPlotTicker_destroy(
              self : ImPlotTickerPtr); cdecl; external IMGUI_DLL;

  procedure ImPlotTime_FromDouble(
              pOut : ImPlotTimePtr;
              t    : Double       ); cdecl; external IMGUI_DLL;

  function  ImPlotTime_ImPlotTime_Nil(): ImPlotTimePtr; cdecl; external IMGUI_DLL;

  function  ImPlotTime_ImPlotTime_time_t(
              s  : time_t;
              us : int   ): ImPlotTimePtr; cdecl; external IMGUI_DLL;

  procedure ImPlotTime_RollOver(
              self : ImPlotTimePtr); cdecl; external IMGUI_DLL;

  function  ImPlotTime_ToDouble(
              self : ImPlotTimePtr): Double; cdecl; external IMGUI_DLL;

  procedure ImPlotTime_destroy(
              self : ImPlotTimePtr); cdecl; external IMGUI_DLL;

  function  ImPlot_AddColormap_Vec4Ptr(
              const name : ImCharPtr;
              const cols : ImVec4Ptr;
                    size : int      ;
                    qual : bool     ): ImPlotColormap; cdecl; external IMGUI_DLL;

  function  ImPlot_AddColormap_U32Ptr(
              const name : ImCharPtr;
              const cols : ImU32Ptr ;
                    size : int      ;
                    qual : bool     ): ImPlotColormap; cdecl; external IMGUI_DLL;

  procedure ImPlot_AddTextCentered(
                    DrawList   : ImDrawListPtr;
                    top_center : ImVec2       ;
                    col        : ImU32        ;
              const text_begin : ImCharPtr    ;
              const text_end   : ImCharPtr    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_AddTextVertical(
                    DrawList   : ImDrawListPtr;
                    pos        : ImVec2       ;
                    col        : ImU32        ;
              const text_begin : ImCharPtr    ;
              const text_end   : ImCharPtr    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_AddTime(
                    pOut  : ImPlotTimePtr ;
              const t     : ImPlotTime    ;
                    &unit : ImPlotTimeUnit;
                    count : int           ); cdecl; external IMGUI_DLL;

  function  ImPlot_AllAxesInputLocked(
              axes  : ImPlotAxisPtr;
              count : int          ): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_Annotation_Bool(
                    x          : Double;
                    y          : Double;
              const col        : ImVec4;
              const pix_offset : ImVec2;
                    clamp      : bool  ;
                    round      : bool  ); cdecl; external IMGUI_DLL;

  procedure ImPlot_Annotation_Str(
                    x          : Double   ;
                    y          : Double   ;
              const col        : ImVec4   ;
              const pix_offset : ImVec2   ;
                    clamp      : bool     ;
              const fmt        : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure ImPlot_AnnotationV(
                    x          : Double   ;
                    y          : Double   ;
              const col        : ImVec4   ;
              const pix_offset : ImVec2   ;
                    clamp      : bool     ;
              const fmt        : ImCharPtr;
                    args       : va_list  ); cdecl; external IMGUI_DLL;

  function  ImPlot_AnyAxesHeld(
              axes  : ImPlotAxisPtr;
              count : int          ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_AnyAxesHovered(
              axes  : ImPlotAxisPtr;
              count : int          ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_AnyAxesInputLocked(
              axes  : ImPlotAxisPtr;
              count : int          ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginAlignedPlots(
              const group_id : ImCharPtr;
                    vertical : bool     ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginDragDropSourceAxis(
              axis  : ImAxis            ;
              flags : ImGuiDragDropFlags): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginDragDropSourceItem(
              const label_id : ImCharPtr         ;
                    flags    : ImGuiDragDropFlags): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginDragDropSourcePlot(
              flags : ImGuiDragDropFlags): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginDragDropTargetAxis(
              axis : ImAxis): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginDragDropTargetLegend(): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginDragDropTargetPlot(): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginItem(
              const label_id     : ImCharPtr      ;
                    flags        : ImPlotItemFlags;
                    recolor_from : ImPlotCol      ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginLegendPopup(
              const label_id     : ImCharPtr       ;
                    mouse_button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginPlot(
              const title_id : ImCharPtr  ;
              const size     : ImVec2     ;
                    flags    : ImPlotFlags): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_BeginSubplots(
              const title_id   : ImCharPtr         ;
                    rows       : int               ;
                    cols       : int               ;
              const size       : ImVec2            ;
                    flags      : ImPlotSubplotFlags;
                    row_ratios : floatPtr          ;
                    col_ratios : floatPtr          ): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_BustColorCache(
              const plot_title_id : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_BustItemCache(); cdecl; external IMGUI_DLL;

  procedure ImPlot_BustPlotCache(); cdecl; external IMGUI_DLL;

  function  ImPlot_CalcHoverColor(
              col : ImU32): ImU32; cdecl; external IMGUI_DLL;

  procedure ImPlot_CalcLegendSize(
                    pOut     : ImVec2Ptr         ;
                    items    : ImPlotItemGroupPtr;
              const pad      : ImVec2            ;
              const spacing  : ImVec2            ;
                    vertical : bool              ); cdecl; external IMGUI_DLL;

  function  ImPlot_CalcTextColor_Vec4(
              const bg : ImVec4): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_CalcTextColor_U32(
              bg : ImU32): ImU32; cdecl; external IMGUI_DLL;

  procedure ImPlot_CalcTextSizeVertical(
                    pOut : ImVec2Ptr;
              const text : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_FloatPtr(
              const values    : floatPtr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_doublePtr(
              const values    : PDouble    ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_S8Ptr(
              const values    : ImS8Ptr    ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_U8Ptr(
              const values    : ImU8Ptr    ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_S16Ptr(
              const values    : ImS16Ptr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_U16Ptr(
              const values    : ImU16Ptr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_S32Ptr(
              const values    : ImS32Ptr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_U32Ptr(
              const values    : ImU32Ptr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_S64Ptr(
              const values    : ImS64Ptr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CalculateBins_U64Ptr(
              const values    : ImU64Ptr   ;
                    count     : int        ;
                    meth      : ImPlotBin  ;
              const range     : ImPlotRange;
                    bins_out  : intPtr     ;
                    width_out : PDouble    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_CancelPlotSelection(); cdecl; external IMGUI_DLL;

  procedure ImPlot_CeilTime(
                    pOut  : ImPlotTimePtr ;
              const t     : ImPlotTime    ;
                    &unit : ImPlotTimeUnit); cdecl; external IMGUI_DLL;

  procedure ImPlot_ClampLabelPos(
                    pOut : ImVec2Ptr;
                    pos  : ImVec2   ;
              const size : ImVec2   ;
              const Min  : ImVec2   ;
              const Max  : ImVec2   ); cdecl; external IMGUI_DLL;

  function  ImPlot_ClampLegendRect(
                    legend_rect : ImRectPtr;
              const outer_rect  : ImRect   ;
              const pad         : ImVec2   ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ColormapButton(
              const &label : ImCharPtr     ;
              const size   : ImVec2        ;
                    cmap   : ImPlotColormap): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_ColormapIcon(
              cmap : ImPlotColormap); cdecl; external IMGUI_DLL;

  procedure ImPlot_ColormapScale(
              const &label    : ImCharPtr               ;
                    scale_min : Double                  ;
                    scale_max : Double                  ;
              const size      : ImVec2                  ;
              const format    : ImCharPtr               ;
                    flags     : ImPlotColormapScaleFlags;
                    cmap      : ImPlotColormap          ); cdecl; external IMGUI_DLL;

  function  ImPlot_ColormapSlider(
              const &label : ImCharPtr     ;
                    t      : floatPtr      ;
                    &out   : ImVec4Ptr     ;
              const format : ImCharPtr     ;
                    cmap   : ImPlotColormap): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_CombineDateTime(
                    pOut      : ImPlotTimePtr;
              const date_part : ImPlotTime   ;
              const time_part : ImPlotTime   ); cdecl; external IMGUI_DLL;

  function  ImPlot_CreateContext(): ImPlotContextPtr; cdecl; external IMGUI_DLL;

  procedure ImPlot_DestroyContext(
              ctx : ImPlotContextPtr); cdecl; external IMGUI_DLL;

  function  ImPlot_DragLineX(
                    id          : int                ;
                    x           : PDouble            ;
              const col         : ImVec4             ;
                    thickness   : float              ;
                    flags       : ImPlotDragToolFlags;
                    out_clicked : boolPtr            ;
                    out_hovered : boolPtr            ;
                    out_held    : boolPtr            ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_DragLineY(
                    id          : int                ;
                    y           : PDouble            ;
              const col         : ImVec4             ;
                    thickness   : float              ;
                    flags       : ImPlotDragToolFlags;
                    out_clicked : boolPtr            ;
                    out_hovered : boolPtr            ;
                    out_held    : boolPtr            ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_DragPoint(
                    id          : int                ;
                    x           : PDouble            ;
                    y           : PDouble            ;
              const col         : ImVec4             ;
                    size        : float              ;
                    flags       : ImPlotDragToolFlags;
                    out_clicked : boolPtr            ;
                    out_hovered : boolPtr            ;
                    out_held    : boolPtr            ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_DragRect(
                    id          : int                ;
                    x1          : PDouble            ;
                    y1          : PDouble            ;
                    x2          : PDouble            ;
                    y2          : PDouble            ;
              const col         : ImVec4             ;
                    flags       : ImPlotDragToolFlags;
                    out_clicked : boolPtr            ;
                    out_hovered : boolPtr            ;
                    out_held    : boolPtr            ): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_EndAlignedPlots(); cdecl; external IMGUI_DLL;

  procedure ImPlot_EndDragDropSource(); cdecl; external IMGUI_DLL;

  procedure ImPlot_EndDragDropTarget(); cdecl; external IMGUI_DLL;

  procedure ImPlot_EndItem(); cdecl; external IMGUI_DLL;

  procedure ImPlot_EndLegendPopup(); cdecl; external IMGUI_DLL;

  procedure ImPlot_EndPlot(); cdecl; external IMGUI_DLL;

  procedure ImPlot_EndSubplots(); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_Float_Ptr(
              buffer : ImVector_floatPtr;
              n      : int              ;
              vmin   : float            ;
              vmax   : float            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_double_Ptr(
              buffer : ImVector_DoublePtr;
              n      : int               ;
              vmin   : Double            ;
              vmax   : Double            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_S8_Ptr(
              buffer : ImVector_ImS8Ptr;
              n      : int             ;
              vmin   : ImS8            ;
              vmax   : ImS8            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_U8_Ptr(
              buffer : ImVector_ImU8Ptr;
              n      : int             ;
              vmin   : ImU8            ;
              vmax   : ImU8            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_S16_Ptr(
              buffer : ImVector_ImS16Ptr;
              n      : int              ;
              vmin   : ImS16            ;
              vmax   : ImS16            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_U16_Ptr(
              buffer : ImVector_ImU16Ptr;
              n      : int              ;
              vmin   : ImU16            ;
              vmax   : ImU16            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_S32_Ptr(
              buffer : ImVector_ImS32Ptr;
              n      : int              ;
              vmin   : ImS32            ;
              vmax   : ImS32            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_U32_Ptr(
              buffer : ImVector_ImU32Ptr;
              n      : int              ;
              vmin   : ImU32            ;
              vmax   : ImU32            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_S64_Ptr(
              buffer : ImVector_ImS64Ptr;
              n      : int              ;
              vmin   : ImS64            ;
              vmax   : ImS64            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FillRange_Vector_U64_Ptr(
              buffer : ImVector_ImU64Ptr;
              n      : int              ;
              vmin   : ImU64            ;
              vmax   : ImU64            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_FitPoint(
              const p : ImPlotPoint); cdecl; external IMGUI_DLL;

  procedure ImPlot_FitPointX(
              x : Double); cdecl; external IMGUI_DLL;

  procedure ImPlot_FitPointY(
              y : Double); cdecl; external IMGUI_DLL;

  function  ImPlot_FitThisFrame(): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_FloorTime(
                    pOut  : ImPlotTimePtr ;
              const t     : ImPlotTime    ;
                    &unit : ImPlotTimeUnit); cdecl; external IMGUI_DLL;

  function  ImPlot_FormatDate(
              const t            : ImPlotTime   ;
                    buffer       : ImCharPtr    ;
                    size         : int          ;
                    fmt          : ImPlotDateFmt;
                    use_iso_8601 : bool         ): int; cdecl; external IMGUI_DLL;

  function  ImPlot_FormatDateTime(
              const t      : ImPlotTime        ;
                    buffer : ImCharPtr         ;
                    size   : int               ;
                    fmt    : ImPlotDateTimeSpec): int; cdecl; external IMGUI_DLL;

  function  ImPlot_FormatTime(
              const t             : ImPlotTime   ;
                    buffer        : ImCharPtr    ;
                    size          : int          ;
                    fmt           : ImPlotTimeFmt;
                    use_24_hr_clk : bool         ): int; cdecl; external IMGUI_DLL;

  function  ImPlot_Formatter_Default(
              value : Double   ;
              buff  : ImCharPtr;
              size  : int      ;
              data  : Pointer  ): int; cdecl; external IMGUI_DLL;

  function  ImPlot_Formatter_Logit(
              value : Double   ;
              buff  : ImCharPtr;
              size  : int      ;
              arg3  : Pointer  ): int; cdecl; external IMGUI_DLL;

  function  ImPlot_Formatter_Time(
              arg0 : Double   ;
              buff : ImCharPtr;
              size : int      ;
              data : Pointer  ): int; cdecl; external IMGUI_DLL;

  procedure ImPlot_GetAutoColor(
              pOut : ImVec4Ptr;
              idx  : ImPlotCol); cdecl; external IMGUI_DLL;

  procedure ImPlot_GetColormapColor(
              pOut : ImVec4Ptr     ;
              idx  : int           ;
              cmap : ImPlotColormap); cdecl; external IMGUI_DLL;

  function  ImPlot_GetColormapColorU32(
              idx  : int           ;
              cmap : ImPlotColormap): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_GetColormapCount(): int; cdecl; external IMGUI_DLL;

  function  ImPlot_GetColormapIndex(
              const name : ImCharPtr): ImPlotColormap; cdecl; external IMGUI_DLL;

  function  ImPlot_GetColormapName(
              cmap : ImPlotColormap): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetColormapSize(
              cmap : ImPlotColormap): int; cdecl; external IMGUI_DLL;

  function  ImPlot_GetCurrentContext(): ImPlotContextPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetCurrentItem(): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetCurrentPlot(): ImPlotPlotPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetDaysInMonth(
              year  : int;
              month : int): int; cdecl; external IMGUI_DLL;

  function  ImPlot_GetGmtTime(
              const t   : ImPlotTime;
                    ptm : tmPtr     ): tmPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetInputMap(): ImPlotInputMapPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetItem(
              const label_id : ImCharPtr): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetItemData(): ImPlotNextItemDataPtr; cdecl; external IMGUI_DLL;

  procedure ImPlot_GetLastItemColor(
              pOut : ImVec4Ptr); cdecl; external IMGUI_DLL;

  function  ImPlot_GetLocTime(
              const t   : ImPlotTime;
                    ptm : tmPtr     ): tmPtr; cdecl; external IMGUI_DLL;

  procedure ImPlot_GetLocationPos(
                    pOut       : ImVec2Ptr     ;
              const outer_rect : ImRect        ;
              const inner_size : ImVec2        ;
                    location   : ImPlotLocation;
              const pad        : ImVec2        ); cdecl; external IMGUI_DLL;

  function  ImPlot_GetMarkerName(
              idx : ImPlotMarker): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetMonth(
              const t : ImPlotTime): int; cdecl; external IMGUI_DLL;

  function  ImPlot_GetPlot(
              const title : ImCharPtr): ImPlotPlotPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetPlotDrawList(): ImDrawListPtr; cdecl; external IMGUI_DLL;

  procedure ImPlot_GetPlotLimits(
              pOut   : ImPlotRectPtr;
              x_axis : ImAxis       ;
              y_axis : ImAxis       ); cdecl; external IMGUI_DLL;

  procedure ImPlot_GetPlotMousePos(
              pOut   : ImPlotPointPtr;
              x_axis : ImAxis        ;
              y_axis : ImAxis        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_GetPlotPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_GetPlotSelection(
              pOut   : ImPlotRectPtr;
              x_axis : ImAxis       ;
              y_axis : ImAxis       ); cdecl; external IMGUI_DLL;

  procedure ImPlot_GetPlotSize(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  ImPlot_GetStyle(): ImPlotStylePtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetStyleColorName(
              idx : ImPlotCol): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetStyleColorU32(
              idx : ImPlotCol): ImU32; cdecl; external IMGUI_DLL;

  procedure ImPlot_GetStyleColorVec4(
              pOut : ImVec4Ptr;
              idx  : ImPlotCol); cdecl; external IMGUI_DLL;

  function  ImPlot_GetTime(
              const t   : ImPlotTime;
                    ptm : tmPtr     ): tmPtr; cdecl; external IMGUI_DLL;

  function  ImPlot_GetYear(
              const t : ImPlotTime): int; cdecl; external IMGUI_DLL;

  procedure ImPlot_HideNextItem(
              hidden : bool      ;
              cond   : ImPlotCond); cdecl; external IMGUI_DLL;

  function  ImPlot_ImAlmostEqual(
              v1  : Double;
              v2  : Double;
              ulp : int   ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImAlphaU32(
              col   : ImU32;
              alpha : float): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImAsinh_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImAsinh_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImConstrainInf(
              val : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImConstrainLog(
              val : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImConstrainNan(
              val : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImConstrainTime(
              val : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImLerpU32(
              const colors : ImU32Ptr;
                    size   : int     ;
                    t      : float   ): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImLog10_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImLog10_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_FloatPtr(
              const values : floatPtr;
                    count  : int     ): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_doublePtr(
              const values : PDouble;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_S8Ptr(
              const values : ImS8Ptr;
                    count  : int    ): ImS8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_U8Ptr(
              const values : ImU8Ptr;
                    count  : int    ): ImU8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_S16Ptr(
              const values : ImS16Ptr;
                    count  : int     ): ImS16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_U16Ptr(
              const values : ImU16Ptr;
                    count  : int     ): ImU16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_S32Ptr(
              const values : ImS32Ptr;
                    count  : int     ): ImS32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_U32Ptr(
              const values : ImU32Ptr;
                    count  : int     ): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_S64Ptr(
              const values : ImS64Ptr;
                    count  : int     ): ImS64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMaxArray_U64Ptr(
              const values : ImU64Ptr;
                    count  : int     ): ImU64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_FloatPtr(
              const values : floatPtr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_doublePtr(
              const values : PDouble;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_S8Ptr(
              const values : ImS8Ptr;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_U8Ptr(
              const values : ImU8Ptr;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_S16Ptr(
              const values : ImS16Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_U16Ptr(
              const values : ImU16Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_S32Ptr(
              const values : ImS32Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_U32Ptr(
              const values : ImU32Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_S64Ptr(
              const values : ImS64Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMean_U64Ptr(
              const values : ImU64Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_FloatPtr(
              const values : floatPtr;
                    count  : int     ): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_doublePtr(
              const values : PDouble;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_S8Ptr(
              const values : ImS8Ptr;
                    count  : int    ): ImS8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_U8Ptr(
              const values : ImU8Ptr;
                    count  : int    ): ImU8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_S16Ptr(
              const values : ImS16Ptr;
                    count  : int     ): ImS16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_U16Ptr(
              const values : ImU16Ptr;
                    count  : int     ): ImU16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_S32Ptr(
              const values : ImS32Ptr;
                    count  : int     ): ImS32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_U32Ptr(
              const values : ImU32Ptr;
                    count  : int     ): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_S64Ptr(
              const values : ImS64Ptr;
                    count  : int     ): ImS64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImMinArray_U64Ptr(
              const values : ImU64Ptr;
                    count  : int     ): ImU64; cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_FloatPtr(
              const values  : floatPtr;
                    count   : int     ;
                    min_out : floatPtr;
                    max_out : floatPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_doublePtr(
              const values  : PDouble;
                    count   : int    ;
                    min_out : PDouble;
                    max_out : PDouble); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_S8Ptr(
              const values  : ImS8Ptr;
                    count   : int    ;
                    min_out : ImS8Ptr;
                    max_out : ImS8Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_U8Ptr(
              const values  : ImU8Ptr;
                    count   : int    ;
                    min_out : ImU8Ptr;
                    max_out : ImU8Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_S16Ptr(
              const values  : ImS16Ptr;
                    count   : int     ;
                    min_out : ImS16Ptr;
                    max_out : ImS16Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_U16Ptr(
              const values  : ImU16Ptr;
                    count   : int     ;
                    min_out : ImU16Ptr;
                    max_out : ImU16Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_S32Ptr(
              const values  : ImS32Ptr;
                    count   : int     ;
                    min_out : ImS32Ptr;
                    max_out : ImS32Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_U32Ptr(
              const values  : ImU32Ptr;
                    count   : int     ;
                    min_out : ImU32Ptr;
                    max_out : ImU32Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_S64Ptr(
              const values  : ImS64Ptr;
                    count   : int     ;
                    min_out : ImS64Ptr;
                    max_out : ImS64Ptr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ImMinMaxArray_U64Ptr(
              const values  : ImU64Ptr;
                    count   : int     ;
                    min_out : ImU64Ptr;
                    max_out : ImU64Ptr); cdecl; external IMGUI_DLL;

  function  ImPlot_ImMixU32(
              a : ImU32;
              b : ImU32;
              s : ImU32): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImNan(
              val : Double): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImNanOrInf(
              val : Double): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_Float(
              min_a : float;
              max_a : float;
              min_b : float;
              max_b : float): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_double(
              min_a : Double;
              max_a : Double;
              min_b : Double;
              max_b : Double): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_S8(
              min_a : ImS8;
              max_a : ImS8;
              min_b : ImS8;
              max_b : ImS8): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_U8(
              min_a : ImU8;
              max_a : ImU8;
              min_b : ImU8;
              max_b : ImU8): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_S16(
              min_a : ImS16;
              max_a : ImS16;
              min_b : ImS16;
              max_b : ImS16): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_U16(
              min_a : ImU16;
              max_a : ImU16;
              min_b : ImU16;
              max_b : ImU16): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_S32(
              min_a : ImS32;
              max_a : ImS32;
              min_b : ImS32;
              max_b : ImS32): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_U32(
              min_a : ImU32;
              max_a : ImU32;
              min_b : ImU32;
              max_b : ImU32): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_S64(
              min_a : ImS64;
              max_a : ImS64;
              min_b : ImS64;
              max_b : ImS64): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImOverlaps_U64(
              min_a : ImU64;
              max_a : ImU64;
              min_b : ImU64;
              max_b : ImU64): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ImPosMod(
              l : int;
              r : int): int; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_Float(
              x  : float;
              x0 : float;
              x1 : float;
              y0 : float;
              y1 : float): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_double(
              x  : Double;
              x0 : Double;
              x1 : Double;
              y0 : Double;
              y1 : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_S8(
              x  : ImS8;
              x0 : ImS8;
              x1 : ImS8;
              y0 : ImS8;
              y1 : ImS8): ImS8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_U8(
              x  : ImU8;
              x0 : ImU8;
              x1 : ImU8;
              y0 : ImU8;
              y1 : ImU8): ImU8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_S16(
              x  : ImS16;
              x0 : ImS16;
              x1 : ImS16;
              y0 : ImS16;
              y1 : ImS16): ImS16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_U16(
              x  : ImU16;
              x0 : ImU16;
              x1 : ImU16;
              y0 : ImU16;
              y1 : ImU16): ImU16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_S32(
              x  : ImS32;
              x0 : ImS32;
              x1 : ImS32;
              y0 : ImS32;
              y1 : ImS32): ImS32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_U32(
              x  : ImU32;
              x0 : ImU32;
              x1 : ImU32;
              y0 : ImU32;
              y1 : ImU32): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_S64(
              x  : ImS64;
              x0 : ImS64;
              x1 : ImS64;
              y0 : ImS64;
              y1 : ImS64): ImS64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap_U64(
              x  : ImU64;
              x0 : ImU64;
              x1 : ImU64;
              y0 : ImU64;
              y1 : ImU64): ImU64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_Float(
              x  : float;
              x0 : float;
              x1 : float): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_double(
              x  : Double;
              x0 : Double;
              x1 : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_S8(
              x  : ImS8;
              x0 : ImS8;
              x1 : ImS8): ImS8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_U8(
              x  : ImU8;
              x0 : ImU8;
              x1 : ImU8): ImU8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_S16(
              x  : ImS16;
              x0 : ImS16;
              x1 : ImS16): ImS16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_U16(
              x  : ImU16;
              x0 : ImU16;
              x1 : ImU16): ImU16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_S32(
              x  : ImS32;
              x0 : ImS32;
              x1 : ImS32): ImS32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_U32(
              x  : ImU32;
              x0 : ImU32;
              x1 : ImU32): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_S64(
              x  : ImS64;
              x0 : ImS64;
              x1 : ImS64): ImS64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImRemap01_U64(
              x  : ImU64;
              x0 : ImU64;
              x1 : ImU64): ImU64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSinh_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSinh_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_FloatPtr(
              const values : floatPtr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_doublePtr(
              const values : PDouble;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_S8Ptr(
              const values : ImS8Ptr;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_U8Ptr(
              const values : ImU8Ptr;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_S16Ptr(
              const values : ImS16Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_U16Ptr(
              const values : ImU16Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_S32Ptr(
              const values : ImS32Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_U32Ptr(
              const values : ImU32Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_S64Ptr(
              const values : ImS64Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImStdDev_U64Ptr(
              const values : ImU64Ptr;
                    count  : int     ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_FloatPtr(
              const values : floatPtr;
                    count  : int     ): float; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_doublePtr(
              const values : PDouble;
                    count  : int    ): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_S8Ptr(
              const values : ImS8Ptr;
                    count  : int    ): ImS8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_U8Ptr(
              const values : ImU8Ptr;
                    count  : int    ): ImU8; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_S16Ptr(
              const values : ImS16Ptr;
                    count  : int     ): ImS16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_U16Ptr(
              const values : ImU16Ptr;
                    count  : int     ): ImU16; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_S32Ptr(
              const values : ImS32Ptr;
                    count  : int     ): ImS32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_U32Ptr(
              const values : ImU32Ptr;
                    count  : int     ): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_S64Ptr(
              const values : ImS64Ptr;
                    count  : int     ): ImS64; cdecl; external IMGUI_DLL;

  function  ImPlot_ImSum_U64Ptr(
              const values : ImU64Ptr;
                    count  : int     ): ImU64; cdecl; external IMGUI_DLL;

  procedure ImPlot_Initialize(
              ctx : ImPlotContextPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_Intersection(
                    pOut : ImVec2Ptr;
              const a1   : ImVec2   ;
              const a2   : ImVec2   ;
              const b1   : ImVec2   ;
              const b2   : ImVec2   ); cdecl; external IMGUI_DLL;

  function  ImPlot_IsAxisHovered(
              axis : ImAxis): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsColorAuto_Vec4(
              const col : ImVec4): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsColorAuto_PlotCol(
              idx : ImPlotCol): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsLeapYear(
              year : int): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsLegendEntryHovered(
              const label_id : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsPlotHovered(): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsPlotSelected(): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_IsSubplotsHovered(): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_ItemIcon_Vec4(
              const col : ImVec4); cdecl; external IMGUI_DLL;

  procedure ImPlot_ItemIcon_U32(
              col : ImU32); cdecl; external IMGUI_DLL;

  procedure ImPlot_LabelAxisValue(
              const axis  : ImPlotAxis;
                    value : Double    ;
                    buff  : ImCharPtr ;
                    size  : int       ;
                    round : bool      ); cdecl; external IMGUI_DLL;

  procedure ImPlot_Locator_Default(
                    ticker         : ImPlotTickerPtr;
              const range          : ImPlotRange    ;
                    pixels         : float          ;
                    vertical       : bool           ;
                    formatter      : ImPlotFormatter;
                    formatter_data : Pointer        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_Locator_Log10(
                    ticker         : ImPlotTickerPtr;
              const range          : ImPlotRange    ;
                    pixels         : float          ;
                    vertical       : bool           ;
                    formatter      : ImPlotFormatter;
                    formatter_data : Pointer        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_Locator_SymLog(
                    ticker         : ImPlotTickerPtr;
              const range          : ImPlotRange    ;
                    pixels         : float          ;
                    vertical       : bool           ;
                    formatter      : ImPlotFormatter;
                    formatter_data : Pointer        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_Locator_Time(
                    ticker         : ImPlotTickerPtr;
              const range          : ImPlotRange    ;
                    pixels         : float          ;
                    vertical       : bool           ;
                    formatter      : ImPlotFormatter;
                    formatter_data : Pointer        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_MakeTime(
              pOut  : ImPlotTimePtr;
              year  : int          ;
              month : int          ;
              day   : int          ;
              hour  : int          ;
              min   : int          ;
              sec   : int          ;
              us    : int          ); cdecl; external IMGUI_DLL;

  procedure ImPlot_MapInputDefault(
              dst : ImPlotInputMapPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_MapInputReverse(
              dst : ImPlotInputMapPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_MkGmtTime(
              pOut : ImPlotTimePtr;
              ptm  : tmPtr        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_MkLocTime(
              pOut : ImPlotTimePtr;
              ptm  : tmPtr        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_MkTime(
              pOut : ImPlotTimePtr;
              ptm  : tmPtr        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_NextColormapColor(
              pOut : ImVec4Ptr); cdecl; external IMGUI_DLL;

  function  ImPlot_NextColormapColorU32(): ImU32; cdecl; external IMGUI_DLL;

  function  ImPlot_NiceNum(
              x     : Double;
              round : bool  ): Double; cdecl; external IMGUI_DLL;

  procedure ImPlot_Now(
              pOut : ImPlotTimePtr); cdecl; external IMGUI_DLL;

  function  ImPlot_OrderOfMagnitude(
              val : Double): int; cdecl; external IMGUI_DLL;

  function  ImPlot_OrderToPrecision(
              order : int): int; cdecl; external IMGUI_DLL;

  procedure ImPlot_PixelsToPlot_Vec2(
                    pOut   : ImPlotPointPtr;
              const pix    : ImVec2        ;
                    x_axis : ImAxis        ;
                    y_axis : ImAxis        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PixelsToPlot_Float(
              pOut   : ImPlotPointPtr;
              x      : float         ;
              y      : float         ;
              x_axis : ImAxis        ;
              y_axis : ImAxis        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_FloatPtr(
                    label_ids   : ImStringPtr         ;
              const values      : floatPtr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_doublePtr(
                    label_ids   : ImStringPtr         ;
              const values      : PDouble             ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_S8Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImS8Ptr             ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_U8Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImU8Ptr             ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_S16Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImS16Ptr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_U16Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImU16Ptr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_S32Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImS32Ptr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_U32Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImU32Ptr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_S64Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImS64Ptr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarGroups_U64Ptr(
                    label_ids   : ImStringPtr         ;
              const values      : ImU64Ptr            ;
                    item_count  : int                 ;
                    group_count : int                 ;
                    group_size  : Double              ;
                    shift       : Double              ;
                    flags       : ImPlotBarGroupsFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_FloatPtrInt(
              const label_id : ImCharPtr      ;
              const values   : floatPtr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_doublePtrInt(
              const label_id : ImCharPtr      ;
              const values   : PDouble        ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S8PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS8Ptr        ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U8PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU8Ptr        ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S16PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS16Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U16PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU16Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S32PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS32Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U32PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU32Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S64PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS64Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U64PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU64Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    shift    : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_FloatPtrFloatPtr(
              const label_id : ImCharPtr      ;
              const xs       : floatPtr       ;
              const ys       : floatPtr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_doublePtrdoublePtr(
              const label_id : ImCharPtr      ;
              const xs       : PDouble        ;
              const ys       : PDouble        ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S8PtrS8Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS8Ptr        ;
              const ys       : ImS8Ptr        ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U8PtrU8Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU8Ptr        ;
              const ys       : ImU8Ptr        ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S16PtrS16Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS16Ptr       ;
              const ys       : ImS16Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U16PtrU16Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU16Ptr       ;
              const ys       : ImU16Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S32PtrS32Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS32Ptr       ;
              const ys       : ImS32Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U32PtrU32Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU32Ptr       ;
              const ys       : ImU32Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_S64PtrS64Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS64Ptr       ;
              const ys       : ImS64Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBars_U64PtrU64Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU64Ptr       ;
              const ys       : ImU64Ptr       ;
                    count    : int            ;
                    bar_size : Double         ;
                    flags    : ImPlotBarsFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotBarsG(
              const label_id : ImCharPtr              ;
                    getter   : ImPlot_PlotBarsG_getter;
                    data     : Pointer                ;
                    count    : int                    ;
                    bar_size : Double                 ;
                    flags    : ImPlotBarsFlags        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_FloatPtr(
              const label_id : ImCharPtr         ;
              const xs       : floatPtr          ;
              const ys       : floatPtr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_doublePtr(
              const label_id : ImCharPtr         ;
              const xs       : PDouble           ;
              const ys       : PDouble           ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_S8Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS8Ptr           ;
              const ys       : ImS8Ptr           ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_U8Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU8Ptr           ;
              const ys       : ImU8Ptr           ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_S16Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS16Ptr          ;
              const ys       : ImS16Ptr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_U16Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU16Ptr          ;
              const ys       : ImU16Ptr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_S32Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS32Ptr          ;
              const ys       : ImS32Ptr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_U32Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU32Ptr          ;
              const ys       : ImU32Ptr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_S64Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS64Ptr          ;
              const ys       : ImS64Ptr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigital_U64Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU64Ptr          ;
              const ys       : ImU64Ptr          ;
                    count    : int               ;
                    flags    : ImPlotDigitalFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDigitalG(
              const label_id : ImCharPtr                 ;
                    getter   : ImPlot_PlotDigitalG_getter;
                    data     : Pointer                   ;
                    count    : int                       ;
                    flags    : ImPlotDigitalFlags        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotDummy(
              const label_id : ImCharPtr       ;
                    flags    : ImPlotDummyFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_FloatPtrFloatPtrFloatPtrInt(
              const label_id : ImCharPtr           ;
              const xs       : floatPtr            ;
              const ys       : floatPtr            ;
              const err      : floatPtr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_doublePtrdoublePtrdoublePtrInt(
              const label_id : ImCharPtr           ;
              const xs       : PDouble             ;
              const ys       : PDouble             ;
              const err      : PDouble             ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S8PtrS8PtrS8PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImS8Ptr             ;
              const ys       : ImS8Ptr             ;
              const err      : ImS8Ptr             ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U8PtrU8PtrU8PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImU8Ptr             ;
              const ys       : ImU8Ptr             ;
              const err      : ImU8Ptr             ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S16PtrS16PtrS16PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImS16Ptr            ;
              const ys       : ImS16Ptr            ;
              const err      : ImS16Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U16PtrU16PtrU16PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImU16Ptr            ;
              const ys       : ImU16Ptr            ;
              const err      : ImU16Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S32PtrS32PtrS32PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImS32Ptr            ;
              const ys       : ImS32Ptr            ;
              const err      : ImS32Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U32PtrU32PtrU32PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImU32Ptr            ;
              const ys       : ImU32Ptr            ;
              const err      : ImU32Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S64PtrS64PtrS64PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImS64Ptr            ;
              const ys       : ImS64Ptr            ;
              const err      : ImS64Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U64PtrU64PtrU64PtrInt(
              const label_id : ImCharPtr           ;
              const xs       : ImU64Ptr            ;
              const ys       : ImU64Ptr            ;
              const err      : ImU64Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_FloatPtrFloatPtrFloatPtrFloatPtr(
              const label_id : ImCharPtr           ;
              const xs       : floatPtr            ;
              const ys       : floatPtr            ;
              const neg      : floatPtr            ;
              const pos      : floatPtr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_doublePtrdoublePtrdoublePtrdoublePtr(
              const label_id : ImCharPtr           ;
              const xs       : PDouble             ;
              const ys       : PDouble             ;
              const neg      : PDouble             ;
              const pos      : PDouble             ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S8PtrS8PtrS8PtrS8Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS8Ptr             ;
              const ys       : ImS8Ptr             ;
              const neg      : ImS8Ptr             ;
              const pos      : ImS8Ptr             ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U8PtrU8PtrU8PtrU8Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU8Ptr             ;
              const ys       : ImU8Ptr             ;
              const neg      : ImU8Ptr             ;
              const pos      : ImU8Ptr             ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S16PtrS16PtrS16PtrS16Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS16Ptr            ;
              const ys       : ImS16Ptr            ;
              const neg      : ImS16Ptr            ;
              const pos      : ImS16Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U16PtrU16PtrU16PtrU16Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU16Ptr            ;
              const ys       : ImU16Ptr            ;
              const neg      : ImU16Ptr            ;
              const pos      : ImU16Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S32PtrS32PtrS32PtrS32Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS32Ptr            ;
              const ys       : ImS32Ptr            ;
              const neg      : ImS32Ptr            ;
              const pos      : ImS32Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U32PtrU32PtrU32PtrU32Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU32Ptr            ;
              const ys       : ImU32Ptr            ;
              const neg      : ImU32Ptr            ;
              const pos      : ImU32Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_S64PtrS64PtrS64PtrS64Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS64Ptr            ;
              const ys       : ImS64Ptr            ;
              const neg      : ImS64Ptr            ;
              const pos      : ImS64Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotErrorBars_U64PtrU64PtrU64PtrU64Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU64Ptr            ;
              const ys       : ImU64Ptr            ;
              const neg      : ImU64Ptr            ;
              const pos      : ImU64Ptr            ;
                    count    : int                 ;
                    flags    : ImPlotErrorBarsFlags;
                    offset   : int                 ;
                    stride   : int                 ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_FloatPtr(
              const label_id   : ImCharPtr         ;
              const values     : floatPtr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_doublePtr(
              const label_id   : ImCharPtr         ;
              const values     : PDouble           ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_S8Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImS8Ptr           ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_U8Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImU8Ptr           ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_S16Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImS16Ptr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_U16Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImU16Ptr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_S32Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImS32Ptr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_U32Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImU32Ptr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_S64Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImS64Ptr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotHeatmap_U64Ptr(
              const label_id   : ImCharPtr         ;
              const values     : ImU64Ptr          ;
                    rows       : int               ;
                    cols       : int               ;
                    scale_min  : Double            ;
                    scale_max  : Double            ;
              const label_fmt  : ImCharPtr         ;
              const bounds_min : ImPlotPoint       ;
              const bounds_max : ImPlotPoint       ;
                    flags      : ImPlotHeatmapFlags); cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_FloatPtr(
              const label_id  : ImCharPtr           ;
              const values    : floatPtr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_doublePtr(
              const label_id  : ImCharPtr           ;
              const values    : PDouble             ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_S8Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImS8Ptr             ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_U8Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImU8Ptr             ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_S16Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImS16Ptr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_U16Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImU16Ptr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_S32Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImS32Ptr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_U32Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImU32Ptr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_S64Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImS64Ptr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram_U64Ptr(
              const label_id  : ImCharPtr           ;
              const values    : ImU64Ptr            ;
                    count     : int                 ;
                    bins      : int                 ;
                    bar_scale : Double              ;
                    range     : ImPlotRange         ;
                    flags     : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_FloatPtr(
              const label_id : ImCharPtr           ;
              const xs       : floatPtr            ;
              const ys       : floatPtr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_doublePtr(
              const label_id : ImCharPtr           ;
              const xs       : PDouble             ;
              const ys       : PDouble             ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_S8Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS8Ptr             ;
              const ys       : ImS8Ptr             ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_U8Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU8Ptr             ;
              const ys       : ImU8Ptr             ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_S16Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS16Ptr            ;
              const ys       : ImS16Ptr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_U16Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU16Ptr            ;
              const ys       : ImU16Ptr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_S32Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS32Ptr            ;
              const ys       : ImS32Ptr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_U32Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU32Ptr            ;
              const ys       : ImU32Ptr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_S64Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImS64Ptr            ;
              const ys       : ImS64Ptr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_PlotHistogram2D_U64Ptr(
              const label_id : ImCharPtr           ;
              const xs       : ImU64Ptr            ;
              const ys       : ImU64Ptr            ;
                    count    : int                 ;
                    x_bins   : int                 ;
                    y_bins   : int                 ;
                    range    : ImPlotRect          ;
                    flags    : ImPlotHistogramFlags): Double; cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotImage(
              const label_id   : ImCharPtr       ;
                    tex_ref    : ImTextureRef    ;
              const bounds_min : ImPlotPoint     ;
              const bounds_max : ImPlotPoint     ;
              const uv0        : ImVec2          ;
              const uv1        : ImVec2          ;
              const tint_col   : ImVec4          ;
                    flags      : ImPlotImageFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_FloatPtr(
              const label_id : ImCharPtr          ;
              const values   : floatPtr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_doublePtr(
              const label_id : ImCharPtr          ;
              const values   : PDouble            ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_S8Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImS8Ptr            ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_U8Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImU8Ptr            ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_S16Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImS16Ptr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_U16Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImU16Ptr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_S32Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImS32Ptr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_U32Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImU32Ptr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_S64Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImS64Ptr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotInfLines_U64Ptr(
              const label_id : ImCharPtr          ;
              const values   : ImU64Ptr           ;
                    count    : int                ;
                    flags    : ImPlotInfLinesFlags;
                    offset   : int                ;
                    stride   : int                ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_FloatPtrInt(
              const label_id : ImCharPtr      ;
              const values   : floatPtr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_doublePtrInt(
              const label_id : ImCharPtr      ;
              const values   : PDouble        ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S8PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS8Ptr        ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U8PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU8Ptr        ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S16PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS16Ptr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U16PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU16Ptr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S32PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS32Ptr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U32PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU32Ptr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S64PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImS64Ptr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U64PtrInt(
              const label_id : ImCharPtr      ;
              const values   : ImU64Ptr       ;
                    count    : int            ;
                    xscale   : Double         ;
                    xstart   : Double         ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_FloatPtrFloatPtr(
              const label_id : ImCharPtr      ;
              const xs       : floatPtr       ;
              const ys       : floatPtr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_doublePtrdoublePtr(
              const label_id : ImCharPtr      ;
              const xs       : PDouble        ;
              const ys       : PDouble        ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S8PtrS8Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS8Ptr        ;
              const ys       : ImS8Ptr        ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U8PtrU8Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU8Ptr        ;
              const ys       : ImU8Ptr        ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S16PtrS16Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS16Ptr       ;
              const ys       : ImS16Ptr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U16PtrU16Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU16Ptr       ;
              const ys       : ImU16Ptr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S32PtrS32Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS32Ptr       ;
              const ys       : ImS32Ptr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U32PtrU32Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU32Ptr       ;
              const ys       : ImU32Ptr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_S64PtrS64Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImS64Ptr       ;
              const ys       : ImS64Ptr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLine_U64PtrU64Ptr(
              const label_id : ImCharPtr      ;
              const xs       : ImU64Ptr       ;
              const ys       : ImU64Ptr       ;
                    count    : int            ;
                    flags    : ImPlotLineFlags;
                    offset   : int            ;
                    stride   : int            ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotLineG(
              const label_id : ImCharPtr              ;
                    getter   : ImPlot_PlotLineG_getter;
                    data     : Pointer                ;
                    count    : int                    ;
                    flags    : ImPlotLineFlags        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_FloatPtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : floatPtr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_doublePtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : PDouble            ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S8PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImS8Ptr            ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U8PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImU8Ptr            ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S16PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImS16Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U16PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImU16Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S32PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImS32Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U32PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImU32Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S64PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImS64Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U64PtrPlotFormatter(
                    label_ids : ImStringPtr        ;
              const values    : ImU64Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
                    fmt       : ImPlotFormatter    ;
                    fmt_data  : Pointer            ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_FloatPtrStr(
                    label_ids : ImStringPtr        ;
              const values    : floatPtr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_doublePtrStr(
                    label_ids : ImStringPtr        ;
              const values    : PDouble            ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S8PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImS8Ptr            ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U8PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImU8Ptr            ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S16PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImS16Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U16PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImU16Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S32PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImS32Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U32PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImU32Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_S64PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImS64Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotPieChart_U64PtrStr(
                    label_ids : ImStringPtr        ;
              const values    : ImU64Ptr           ;
                    count     : int                ;
                    x         : Double             ;
                    y         : Double             ;
                    radius    : Double             ;
              const label_fmt : ImCharPtr          ;
                    angle0    : Double             ;
                    flags     : ImPlotPieChartFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_FloatPtrInt(
              const label_id : ImCharPtr         ;
              const values   : floatPtr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_doublePtrInt(
              const label_id : ImCharPtr         ;
              const values   : PDouble           ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S8PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImS8Ptr           ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U8PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImU8Ptr           ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S16PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImS16Ptr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U16PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImU16Ptr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S32PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImS32Ptr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U32PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImU32Ptr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S64PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImS64Ptr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U64PtrInt(
              const label_id : ImCharPtr         ;
              const values   : ImU64Ptr          ;
                    count    : int               ;
                    xscale   : Double            ;
                    xstart   : Double            ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_FloatPtrFloatPtr(
              const label_id : ImCharPtr         ;
              const xs       : floatPtr          ;
              const ys       : floatPtr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_doublePtrdoublePtr(
              const label_id : ImCharPtr         ;
              const xs       : PDouble           ;
              const ys       : PDouble           ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S8PtrS8Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS8Ptr           ;
              const ys       : ImS8Ptr           ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U8PtrU8Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU8Ptr           ;
              const ys       : ImU8Ptr           ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S16PtrS16Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS16Ptr          ;
              const ys       : ImS16Ptr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U16PtrU16Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU16Ptr          ;
              const ys       : ImU16Ptr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S32PtrS32Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS32Ptr          ;
              const ys       : ImS32Ptr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U32PtrU32Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU32Ptr          ;
              const ys       : ImU32Ptr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_S64PtrS64Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImS64Ptr          ;
              const ys       : ImS64Ptr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatter_U64PtrU64Ptr(
              const label_id : ImCharPtr         ;
              const xs       : ImU64Ptr          ;
              const ys       : ImU64Ptr          ;
                    count    : int               ;
                    flags    : ImPlotScatterFlags;
                    offset   : int               ;
                    stride   : int               ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotScatterG(
              const label_id : ImCharPtr                 ;
                    getter   : ImPlot_PlotScatterG_getter;
                    data     : Pointer                   ;
                    count    : int                       ;
                    flags    : ImPlotScatterFlags        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_FloatPtrInt(
              const label_id : ImCharPtr        ;
              const values   : floatPtr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_doublePtrInt(
              const label_id : ImCharPtr        ;
              const values   : PDouble          ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S8PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS8Ptr          ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U8PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU8Ptr          ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S16PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS16Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U16PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU16Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S32PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS32Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U32PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU32Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S64PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS64Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U64PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU64Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_FloatPtrFloatPtrInt(
              const label_id : ImCharPtr        ;
              const xs       : floatPtr         ;
              const ys       : floatPtr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_doublePtrdoublePtrInt(
              const label_id : ImCharPtr        ;
              const xs       : PDouble          ;
              const ys       : PDouble          ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S8PtrS8PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImS8Ptr          ;
              const ys       : ImS8Ptr          ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U8PtrU8PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImU8Ptr          ;
              const ys       : ImU8Ptr          ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S16PtrS16PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImS16Ptr         ;
              const ys       : ImS16Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U16PtrU16PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImU16Ptr         ;
              const ys       : ImU16Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S32PtrS32PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImS32Ptr         ;
              const ys       : ImS32Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U32PtrU32PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImU32Ptr         ;
              const ys       : ImU32Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S64PtrS64PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImS64Ptr         ;
              const ys       : ImS64Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U64PtrU64PtrInt(
              const label_id : ImCharPtr        ;
              const xs       : ImU64Ptr         ;
              const ys       : ImU64Ptr         ;
                    count    : int              ;
                    yref     : Double           ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_FloatPtrFloatPtrFloatPtr(
              const label_id : ImCharPtr        ;
              const xs       : floatPtr         ;
              const ys1      : floatPtr         ;
              const ys2      : floatPtr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_doublePtrdoublePtrdoublePtr(
              const label_id : ImCharPtr        ;
              const xs       : PDouble          ;
              const ys1      : PDouble          ;
              const ys2      : PDouble          ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S8PtrS8PtrS8Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS8Ptr          ;
              const ys1      : ImS8Ptr          ;
              const ys2      : ImS8Ptr          ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U8PtrU8PtrU8Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU8Ptr          ;
              const ys1      : ImU8Ptr          ;
              const ys2      : ImU8Ptr          ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S16PtrS16PtrS16Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS16Ptr         ;
              const ys1      : ImS16Ptr         ;
              const ys2      : ImS16Ptr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U16PtrU16PtrU16Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU16Ptr         ;
              const ys1      : ImU16Ptr         ;
              const ys2      : ImU16Ptr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S32PtrS32PtrS32Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS32Ptr         ;
              const ys1      : ImS32Ptr         ;
              const ys2      : ImS32Ptr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U32PtrU32PtrU32Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU32Ptr         ;
              const ys1      : ImU32Ptr         ;
              const ys2      : ImU32Ptr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_S64PtrS64PtrS64Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS64Ptr         ;
              const ys1      : ImS64Ptr         ;
              const ys2      : ImS64Ptr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShaded_U64PtrU64PtrU64Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU64Ptr         ;
              const ys1      : ImU64Ptr         ;
              const ys2      : ImU64Ptr         ;
                    count    : int              ;
                    flags    : ImPlotShadedFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotShadedG(
              const label_id : ImCharPtr                 ;
                    getter1  : ImPlot_PlotShadedG_getter1;
                    data1    : Pointer                   ;
                    getter2  : ImPlot_PlotShadedG_getter2;
                    data2    : Pointer                   ;
                    count    : int                       ;
                    flags    : ImPlotShadedFlags         ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_FloatPtrInt(
              const label_id : ImCharPtr        ;
              const values   : floatPtr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_doublePtrInt(
              const label_id : ImCharPtr        ;
              const values   : PDouble          ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S8PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS8Ptr          ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U8PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU8Ptr          ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S16PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS16Ptr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U16PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU16Ptr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S32PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS32Ptr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U32PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU32Ptr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S64PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImS64Ptr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U64PtrInt(
              const label_id : ImCharPtr        ;
              const values   : ImU64Ptr         ;
                    count    : int              ;
                    xscale   : Double           ;
                    xstart   : Double           ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_FloatPtrFloatPtr(
              const label_id : ImCharPtr        ;
              const xs       : floatPtr         ;
              const ys       : floatPtr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_doublePtrdoublePtr(
              const label_id : ImCharPtr        ;
              const xs       : PDouble          ;
              const ys       : PDouble          ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S8PtrS8Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS8Ptr          ;
              const ys       : ImS8Ptr          ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U8PtrU8Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU8Ptr          ;
              const ys       : ImU8Ptr          ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S16PtrS16Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS16Ptr         ;
              const ys       : ImS16Ptr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U16PtrU16Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU16Ptr         ;
              const ys       : ImU16Ptr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S32PtrS32Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS32Ptr         ;
              const ys       : ImS32Ptr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U32PtrU32Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU32Ptr         ;
              const ys       : ImU32Ptr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_S64PtrS64Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImS64Ptr         ;
              const ys       : ImS64Ptr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairs_U64PtrU64Ptr(
              const label_id : ImCharPtr        ;
              const xs       : ImU64Ptr         ;
              const ys       : ImU64Ptr         ;
                    count    : int              ;
                    flags    : ImPlotStairsFlags;
                    offset   : int              ;
                    stride   : int              ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStairsG(
              const label_id : ImCharPtr                ;
                    getter   : ImPlot_PlotStairsG_getter;
                    data     : Pointer                  ;
                    count    : int                      ;
                    flags    : ImPlotStairsFlags        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_FloatPtrInt(
              const label_id : ImCharPtr       ;
              const values   : floatPtr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_doublePtrInt(
              const label_id : ImCharPtr       ;
              const values   : PDouble         ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S8PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImS8Ptr         ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U8PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImU8Ptr         ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S16PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImS16Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U16PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImU16Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S32PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImS32Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U32PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImU32Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S64PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImS64Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U64PtrInt(
              const label_id : ImCharPtr       ;
              const values   : ImU64Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    scale    : Double          ;
                    start    : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_FloatPtrFloatPtr(
              const label_id : ImCharPtr       ;
              const xs       : floatPtr        ;
              const ys       : floatPtr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_doublePtrdoublePtr(
              const label_id : ImCharPtr       ;
              const xs       : PDouble         ;
              const ys       : PDouble         ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S8PtrS8Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImS8Ptr         ;
              const ys       : ImS8Ptr         ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U8PtrU8Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImU8Ptr         ;
              const ys       : ImU8Ptr         ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S16PtrS16Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImS16Ptr        ;
              const ys       : ImS16Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U16PtrU16Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImU16Ptr        ;
              const ys       : ImU16Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S32PtrS32Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImS32Ptr        ;
              const ys       : ImS32Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U32PtrU32Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImU32Ptr        ;
              const ys       : ImU32Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_S64PtrS64Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImS64Ptr        ;
              const ys       : ImS64Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotStems_U64PtrU64Ptr(
              const label_id : ImCharPtr       ;
              const xs       : ImU64Ptr        ;
              const ys       : ImU64Ptr        ;
                    count    : int             ;
                    ref      : Double          ;
                    flags    : ImPlotStemsFlags;
                    offset   : int             ;
                    stride   : int             ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotText(
              const text       : ImCharPtr      ;
                    x          : Double         ;
                    y          : Double         ;
              const pix_offset : ImVec2         ;
                    flags      : ImPlotTextFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotToPixels_PlotPoInt(
                    pOut   : ImVec2Ptr  ;
              const plt    : ImPlotPoint;
                    x_axis : ImAxis     ;
                    y_axis : ImAxis     ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PlotToPixels_double(
              pOut   : ImVec2Ptr;
              x      : Double   ;
              y      : Double   ;
              x_axis : ImAxis   ;
              y_axis : ImAxis   ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PopColormap(
              count : int); cdecl; external IMGUI_DLL;

  procedure ImPlot_PopPlotClipRect(); cdecl; external IMGUI_DLL;

  procedure ImPlot_PopStyleColor(
              count : int); cdecl; external IMGUI_DLL;

  procedure ImPlot_PopStyleVar(
              count : int); cdecl; external IMGUI_DLL;

  function  ImPlot_Precision(
              val : Double): int; cdecl; external IMGUI_DLL;

  procedure ImPlot_PushColormap_PlotColormap(
              cmap : ImPlotColormap); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushColormap_Str(
              const name : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushPlotClipRect(
              expand : float); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushStyleColor_U32(
              idx : ImPlotCol;
              col : ImU32    ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushStyleColor_Vec4(
                    idx : ImPlotCol;
              const col : ImVec4   ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushStyleVar_Float(
              idx : ImPlotStyleVar;
              val : float         ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushStyleVar_Int(
              idx : ImPlotStyleVar;
              val : int           ); cdecl; external IMGUI_DLL;

  procedure ImPlot_PushStyleVar_Vec2(
                    idx : ImPlotStyleVar;
              const val : ImVec2        ); cdecl; external IMGUI_DLL;

  function  ImPlot_RangesOverlap(
              const r1 : ImPlotRange;
              const r2 : ImPlotRange): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_RegisterOrGetItem(
              const label_id     : ImCharPtr      ;
                    flags        : ImPlotItemFlags;
                    just_created : boolPtr        ): ImPlotItemPtr; cdecl; external IMGUI_DLL;

  procedure ImPlot_RenderColorBar(
              const colors     : ImU32Ptr     ;
                    size       : int          ;
                    DrawList   : ImDrawListPtr;
              const bounds     : ImRect       ;
                    vert       : bool         ;
                    reversed   : bool         ;
                    continuous : bool         ); cdecl; external IMGUI_DLL;

  procedure ImPlot_ResetCtxForNextAlignedPlots(
              ctx : ImPlotContextPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ResetCtxForNextPlot(
              ctx : ImPlotContextPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ResetCtxForNextSubplot(
              ctx : ImPlotContextPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_RoundTime(
                    pOut  : ImPlotTimePtr ;
              const t     : ImPlotTime    ;
                    &unit : ImPlotTimeUnit); cdecl; external IMGUI_DLL;

  function  ImPlot_RoundTo(
              val  : Double;
              prec : int   ): Double; cdecl; external IMGUI_DLL;

  procedure ImPlot_SampleColormap(
              pOut : ImVec4Ptr     ;
              t    : float         ;
              cmap : ImPlotColormap); cdecl; external IMGUI_DLL;

  function  ImPlot_SampleColormapU32(
              t    : float         ;
              cmap : ImPlotColormap): ImU32; cdecl; external IMGUI_DLL;

  procedure ImPlot_SetAxes(
              x_axis : ImAxis;
              y_axis : ImAxis); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetAxis(
              axis : ImAxis); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetCurrentContext(
              ctx : ImPlotContextPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetImGuiContext(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextAxesLimits(
              x_min : Double    ;
              x_max : Double    ;
              y_min : Double    ;
              y_max : Double    ;
              cond  : ImPlotCond); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextAxesToFit(); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextAxisLimits(
              axis  : ImAxis    ;
              v_min : Double    ;
              v_max : Double    ;
              cond  : ImPlotCond); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextAxisLinks(
              axis     : ImAxis ;
              link_min : PDouble;
              link_max : PDouble); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextAxisToFit(
              axis : ImAxis); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextErrorBarStyle(
              const col    : ImVec4;
                    size   : float ;
                    weight : float ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextFillStyle(
              const col       : ImVec4;
                    alpha_mod : float ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextLineStyle(
              const col    : ImVec4;
                    weight : float ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetNextMarkerStyle(
                    marker  : ImPlotMarker;
                    size    : float       ;
              const fill    : ImVec4      ;
                    weight  : float       ;
              const outline : ImVec4      ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxes(
              const x_label : ImCharPtr      ;
              const y_label : ImCharPtr      ;
                    x_flags : ImPlotAxisFlags;
                    y_flags : ImPlotAxisFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxesLimits(
              x_min : Double    ;
              x_max : Double    ;
              y_min : Double    ;
              y_max : Double    ;
              cond  : ImPlotCond); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxis(
                    axis   : ImAxis         ;
              const &label : ImCharPtr      ;
                    flags  : ImPlotAxisFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisFormat_Str(
                    axis : ImAxis   ;
              const fmt  : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisFormat_PlotFormatter(
              axis      : ImAxis         ;
              formatter : ImPlotFormatter;
              data      : Pointer        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisLimits(
              axis  : ImAxis    ;
              v_min : Double    ;
              v_max : Double    ;
              cond  : ImPlotCond); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisLimitsConstraints(
              axis  : ImAxis;
              v_min : Double;
              v_max : Double); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisLinks(
              axis     : ImAxis ;
              link_min : PDouble;
              link_max : PDouble); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisScale_PlotScale(
              axis  : ImAxis     ;
              scale : ImPlotScale); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisScale_PlotTransform(
              axis    : ImAxis         ;
              forward : ImPlotTransform;
              inverse : ImPlotTransform;
              data    : Pointer        ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisTicks_doublePtr(
                    axis         : ImAxis     ;
              const values       : PDouble    ;
                    n_ticks      : int        ;
                    labels       : ImStringPtr;
                    keep_default : bool       ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisTicks_double(
              axis         : ImAxis     ;
              v_min        : Double     ;
              v_max        : Double     ;
              n_ticks      : int        ;
              labels       : ImStringPtr;
              keep_default : bool       ); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupAxisZoomConstraints(
              axis  : ImAxis;
              z_min : Double;
              z_max : Double); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupFinish(); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupLegend(
              location : ImPlotLocation   ;
              flags    : ImPlotLegendFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupLock(); cdecl; external IMGUI_DLL;

  procedure ImPlot_SetupMouseText(
              location : ImPlotLocation      ;
              flags    : ImPlotMouseTextFlags); cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowAltLegend(
              const title_id     : ImCharPtr;
                    vertical     : bool     ;
              const size         : ImVec2   ;
                    interactable : bool     ); cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowAxisContextMenu(
              axis         : ImPlotAxisPtr;
              equal_axis   : ImPlotAxisPtr;
              time_allowed : bool         ); cdecl; external IMGUI_DLL;

  function  ImPlot_ShowColormapSelector(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ShowDatePicker(
              const id    : ImCharPtr    ;
                    level : intPtr       ;
                    t     : ImPlotTimePtr;
              const t1    : ImPlotTimePtr;
              const t2    : ImPlotTimePtr): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowDemoWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  function  ImPlot_ShowInputMapSelector(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ShowLegendContextMenu(
              legend  : ImPlotLegendPtr;
              visible : bool           ): bool; cdecl; external IMGUI_DLL;

  function  ImPlot_ShowLegendEntries(
                    items        : ImPlotItemGroupPtr;
              const legend_bb    : ImRect            ;
                    interactable : bool              ;
              const pad          : ImVec2            ;
              const spacing      : ImVec2            ;
                    vertical     : bool              ;
                    DrawList     : ImDrawListPtr     ): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowMetricsWindow(
              p_popen : boolPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowPlotContextMenu(
              plot : ImPlotPlotPtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowStyleEditor(
              ref : ImPlotStylePtr); cdecl; external IMGUI_DLL;

  function  ImPlot_ShowStyleSelector(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowSubplotsContextMenu(
              subplot : ImPlotSubplotPtr); cdecl; external IMGUI_DLL;

  function  ImPlot_ShowTimePicker(
              const id : ImCharPtr    ;
                    t  : ImPlotTimePtr): bool; cdecl; external IMGUI_DLL;

  procedure ImPlot_ShowUserGuide(); cdecl; external IMGUI_DLL;

  procedure ImPlot_StyleColorsAuto(
              dst : ImPlotStylePtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_StyleColorsClassic(
              dst : ImPlotStylePtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_StyleColorsDark(
              dst : ImPlotStylePtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_StyleColorsLight(
              dst : ImPlotStylePtr); cdecl; external IMGUI_DLL;

  procedure ImPlot_SubplotNextCell(); cdecl; external IMGUI_DLL;

  procedure ImPlot_TagX_Bool(
                    x     : Double;
              const col   : ImVec4;
                    round : bool  ); cdecl; external IMGUI_DLL;

  procedure ImPlot_TagX_Str(
                    x   : Double   ;
              const col : ImVec4   ;
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure ImPlot_TagXV(
                    x    : Double   ;
              const col  : ImVec4   ;
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure ImPlot_TagY_Bool(
                    y     : Double;
              const col   : ImVec4;
                    round : bool  ); cdecl; external IMGUI_DLL;

  procedure ImPlot_TagY_Str(
                    y   : Double   ;
              const col : ImVec4   ;
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure ImPlot_TagYV(
                    y    : Double   ;
              const col  : ImVec4   ;
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure ImPlot_Today(
              pOut : ImPlotTimePtr); cdecl; external IMGUI_DLL;

  function  ImPlot_TransformForward_Log10(
              v    : Double ;
              arg1 : Pointer): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_TransformForward_Logit(
              v    : Double ;
              arg1 : Pointer): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_TransformForward_SymLog(
              v    : Double ;
              arg1 : Pointer): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_TransformInverse_Log10(
              v    : Double ;
              arg1 : Pointer): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_TransformInverse_Logit(
              v    : Double ;
              arg1 : Pointer): Double; cdecl; external IMGUI_DLL;

  function  ImPlot_TransformInverse_SymLog(
              v    : Double ;
              arg1 : Pointer): Double; cdecl; external IMGUI_DLL;


implementation

end.
