// Auto generated file based on ImGui V1.92.3
unit uImPlotTypes;

{$MINENUMSIZE 4}

interface

uses
  uImGuiTypes;

type
  time_t                                   = Int64;
  doublePtr                                = ^Double;
  ImPlotTransform                          = function (value: double; user_data: Pointer): double; cdecl;
  tmPtr                                    = ^tm;
  tmPtrPtr                                 = ^tmPtr;
  ImAxis_Ptr                               = ^ImAxis_;
  ImAxis_PtrPtr                            = ^ImAxis_Ptr;
  ImPlotAxisFlags_Ptr                      = ^ImPlotAxisFlags_;
  ImPlotAxisFlags_PtrPtr                   = ^ImPlotAxisFlags_Ptr;
  ImPlotBarGroupsFlags_Ptr                 = ^ImPlotBarGroupsFlags_;
  ImPlotBarGroupsFlags_PtrPtr              = ^ImPlotBarGroupsFlags_Ptr;
  ImPlotBarsFlags_Ptr                      = ^ImPlotBarsFlags_;
  ImPlotBarsFlags_PtrPtr                   = ^ImPlotBarsFlags_Ptr;
  ImPlotBin_Ptr                            = ^ImPlotBin_;
  ImPlotBin_PtrPtr                         = ^ImPlotBin_Ptr;
  ImPlotCol_Ptr                            = ^ImPlotCol_;
  ImPlotCol_PtrPtr                         = ^ImPlotCol_Ptr;
  ImPlotColormapScaleFlags_Ptr             = ^ImPlotColormapScaleFlags_;
  ImPlotColormapScaleFlags_PtrPtr          = ^ImPlotColormapScaleFlags_Ptr;
  ImPlotColormap_Ptr                       = ^ImPlotColormap_;
  ImPlotColormap_PtrPtr                    = ^ImPlotColormap_Ptr;
  ImPlotCond_Ptr                           = ^ImPlotCond_;
  ImPlotCond_PtrPtr                        = ^ImPlotCond_Ptr;
  ImPlotDateFmt_Ptr                        = ^ImPlotDateFmt_;
  ImPlotDateFmt_PtrPtr                     = ^ImPlotDateFmt_Ptr;
  ImPlotDigitalFlags_Ptr                   = ^ImPlotDigitalFlags_;
  ImPlotDigitalFlags_PtrPtr                = ^ImPlotDigitalFlags_Ptr;
  ImPlotDragToolFlags_Ptr                  = ^ImPlotDragToolFlags_;
  ImPlotDragToolFlags_PtrPtr               = ^ImPlotDragToolFlags_Ptr;
  ImPlotDummyFlags_Ptr                     = ^ImPlotDummyFlags_;
  ImPlotDummyFlags_PtrPtr                  = ^ImPlotDummyFlags_Ptr;
  ImPlotErrorBarsFlags_Ptr                 = ^ImPlotErrorBarsFlags_;
  ImPlotErrorBarsFlags_PtrPtr              = ^ImPlotErrorBarsFlags_Ptr;
  ImPlotFlags_Ptr                          = ^ImPlotFlags_;
  ImPlotFlags_PtrPtr                       = ^ImPlotFlags_Ptr;
  ImPlotHeatmapFlags_Ptr                   = ^ImPlotHeatmapFlags_;
  ImPlotHeatmapFlags_PtrPtr                = ^ImPlotHeatmapFlags_Ptr;
  ImPlotHistogramFlags_Ptr                 = ^ImPlotHistogramFlags_;
  ImPlotHistogramFlags_PtrPtr              = ^ImPlotHistogramFlags_Ptr;
  ImPlotImageFlags_Ptr                     = ^ImPlotImageFlags_;
  ImPlotImageFlags_PtrPtr                  = ^ImPlotImageFlags_Ptr;
  ImPlotInfLinesFlags_Ptr                  = ^ImPlotInfLinesFlags_;
  ImPlotInfLinesFlags_PtrPtr               = ^ImPlotInfLinesFlags_Ptr;
  ImPlotItemFlags_Ptr                      = ^ImPlotItemFlags_;
  ImPlotItemFlags_PtrPtr                   = ^ImPlotItemFlags_Ptr;
  ImPlotLegendFlags_Ptr                    = ^ImPlotLegendFlags_;
  ImPlotLegendFlags_PtrPtr                 = ^ImPlotLegendFlags_Ptr;
  ImPlotLineFlags_Ptr                      = ^ImPlotLineFlags_;
  ImPlotLineFlags_PtrPtr                   = ^ImPlotLineFlags_Ptr;
  ImPlotLocation_Ptr                       = ^ImPlotLocation_;
  ImPlotLocation_PtrPtr                    = ^ImPlotLocation_Ptr;
  ImPlotMarker_Ptr                         = ^ImPlotMarker_;
  ImPlotMarker_PtrPtr                      = ^ImPlotMarker_Ptr;
  ImPlotMouseTextFlags_Ptr                 = ^ImPlotMouseTextFlags_;
  ImPlotMouseTextFlags_PtrPtr              = ^ImPlotMouseTextFlags_Ptr;
  ImPlotPieChartFlags_Ptr                  = ^ImPlotPieChartFlags_;
  ImPlotPieChartFlags_PtrPtr               = ^ImPlotPieChartFlags_Ptr;
  ImPlotScale_Ptr                          = ^ImPlotScale_;
  ImPlotScale_PtrPtr                       = ^ImPlotScale_Ptr;
  ImPlotScatterFlags_Ptr                   = ^ImPlotScatterFlags_;
  ImPlotScatterFlags_PtrPtr                = ^ImPlotScatterFlags_Ptr;
  ImPlotShadedFlags_Ptr                    = ^ImPlotShadedFlags_;
  ImPlotShadedFlags_PtrPtr                 = ^ImPlotShadedFlags_Ptr;
  ImPlotStairsFlags_Ptr                    = ^ImPlotStairsFlags_;
  ImPlotStairsFlags_PtrPtr                 = ^ImPlotStairsFlags_Ptr;
  ImPlotStemsFlags_Ptr                     = ^ImPlotStemsFlags_;
  ImPlotStemsFlags_PtrPtr                  = ^ImPlotStemsFlags_Ptr;
  ImPlotStyleVar_Ptr                       = ^ImPlotStyleVar_;
  ImPlotStyleVar_PtrPtr                    = ^ImPlotStyleVar_Ptr;
  ImPlotSubplotFlags_Ptr                   = ^ImPlotSubplotFlags_;
  ImPlotSubplotFlags_PtrPtr                = ^ImPlotSubplotFlags_Ptr;
  ImPlotTextFlags_Ptr                      = ^ImPlotTextFlags_;
  ImPlotTextFlags_PtrPtr                   = ^ImPlotTextFlags_Ptr;
  ImPlotTimeFmt_Ptr                        = ^ImPlotTimeFmt_;
  ImPlotTimeFmt_PtrPtr                     = ^ImPlotTimeFmt_Ptr;
  ImPlotTimeUnit_Ptr                       = ^ImPlotTimeUnit_;
  ImPlotTimeUnit_PtrPtr                    = ^ImPlotTimeUnit_Ptr;
  Formatter_Time_DataPtr                   = ^Formatter_Time_Data;
  Formatter_Time_DataPtrPtr                = ^Formatter_Time_DataPtr;
  ImPlotAlignmentDataPtr                   = ^ImPlotAlignmentData;
  ImPlotAlignmentDataPtrPtr                = ^ImPlotAlignmentDataPtr;
  ImPlotAnnotationPtr                      = ^ImPlotAnnotation;
  ImPlotAnnotationPtrPtr                   = ^ImPlotAnnotationPtr;
  ImPlotAnnotationCollectionPtr            = ^ImPlotAnnotationCollection;
  ImPlotAnnotationCollectionPtrPtr         = ^ImPlotAnnotationCollectionPtr;
  ImPlotAxisPtr                            = ^ImPlotAxis;
  ImPlotAxisPtrPtr                         = ^ImPlotAxisPtr;
  ImPlotColormapDataPtr                    = ^ImPlotColormapData;
  ImPlotColormapDataPtrPtr                 = ^ImPlotColormapDataPtr;
  ImPlotContextPtr                         = ^ImPlotContext;
  ImPlotContextPtrPtr                      = ^ImPlotContextPtr;
  ImPlotDateTimeSpecPtr                    = ^ImPlotDateTimeSpec;
  ImPlotDateTimeSpecPtrPtr                 = ^ImPlotDateTimeSpecPtr;
  ImPlotInputMapPtr                        = ^ImPlotInputMap;
  ImPlotInputMapPtrPtr                     = ^ImPlotInputMapPtr;
  ImPlotItemPtr                            = ^ImPlotItem;
  ImPlotItemPtrPtr                         = ^ImPlotItemPtr;
  ImPlotItemGroupPtr                       = ^ImPlotItemGroup;
  ImPlotItemGroupPtrPtr                    = ^ImPlotItemGroupPtr;
  ImPlotLegendPtr                          = ^ImPlotLegend;
  ImPlotLegendPtrPtr                       = ^ImPlotLegendPtr;
  ImPlotNextItemDataPtr                    = ^ImPlotNextItemData;
  ImPlotNextItemDataPtrPtr                 = ^ImPlotNextItemDataPtr;
  ImPlotNextPlotDataPtr                    = ^ImPlotNextPlotData;
  ImPlotNextPlotDataPtrPtr                 = ^ImPlotNextPlotDataPtr;
  ImPlotPlotPtr                            = ^ImPlotPlot;
  ImPlotPlotPtrPtr                         = ^ImPlotPlotPtr;
  ImPlotPointPtr                           = ^ImPlotPoint;
  ImPlotPointPtrPtr                        = ^ImPlotPointPtr;
  ImPlotPointErrorPtr                      = ^ImPlotPointError;
  ImPlotPointErrorPtrPtr                   = ^ImPlotPointErrorPtr;
  ImPlotRangePtr                           = ^ImPlotRange;
  ImPlotRangePtrPtr                        = ^ImPlotRangePtr;
  ImPlotRectPtr                            = ^ImPlotRect;
  ImPlotRectPtrPtr                         = ^ImPlotRectPtr;
  ImPlotStylePtr                           = ^ImPlotStyle;
  ImPlotStylePtrPtr                        = ^ImPlotStylePtr;
  ImPlotSubplotPtr                         = ^ImPlotSubplot;
  ImPlotSubplotPtrPtr                      = ^ImPlotSubplotPtr;
  ImPlotTagPtr                             = ^ImPlotTag;
  ImPlotTagPtrPtr                          = ^ImPlotTagPtr;
  ImPlotTagCollectionPtr                   = ^ImPlotTagCollection;
  ImPlotTagCollectionPtrPtr                = ^ImPlotTagCollectionPtr;
  ImPlotTickPtr                            = ^ImPlotTick;
  ImPlotTickPtrPtr                         = ^ImPlotTickPtr;
  ImPlotTickerPtr                          = ^ImPlotTicker;
  ImPlotTickerPtrPtr                       = ^ImPlotTickerPtr;
  ImPlotTimePtr                            = ^ImPlotTime;
  ImPlotTimePtrPtr                         = ^ImPlotTimePtr;
  time_tPtr                                = ^Int64;
  time_tPtrPtr                             = ^time_tPtr;
  ImAxisPtr                                = ^int;
  ImAxisPtrPtr                             = ^ImAxisPtr;
  ImPlotAxisFlagsPtr                       = ^int;
  ImPlotAxisFlagsPtrPtr                    = ^ImPlotAxisFlagsPtr;
  ImPlotBarGroupsFlagsPtr                  = ^int;
  ImPlotBarGroupsFlagsPtrPtr               = ^ImPlotBarGroupsFlagsPtr;
  ImPlotBarsFlagsPtr                       = ^int;
  ImPlotBarsFlagsPtrPtr                    = ^ImPlotBarsFlagsPtr;
  ImPlotBinPtr                             = ^int;
  ImPlotBinPtrPtr                          = ^ImPlotBinPtr;
  ImPlotColPtr                             = ^int;
  ImPlotColPtrPtr                          = ^ImPlotColPtr;
  ImPlotColormapPtr                        = ^int;
  ImPlotColormapPtrPtr                     = ^ImPlotColormapPtr;
  ImPlotColormapScaleFlagsPtr              = ^int;
  ImPlotColormapScaleFlagsPtrPtr           = ^ImPlotColormapScaleFlagsPtr;
  ImPlotCondPtr                            = ^int;
  ImPlotCondPtrPtr                         = ^ImPlotCondPtr;
  ImPlotDateFmtPtr                         = ^int;
  ImPlotDateFmtPtrPtr                      = ^ImPlotDateFmtPtr;
  ImPlotDigitalFlagsPtr                    = ^int;
  ImPlotDigitalFlagsPtrPtr                 = ^ImPlotDigitalFlagsPtr;
  ImPlotDragToolFlagsPtr                   = ^int;
  ImPlotDragToolFlagsPtrPtr                = ^ImPlotDragToolFlagsPtr;
  ImPlotDummyFlagsPtr                      = ^int;
  ImPlotDummyFlagsPtrPtr                   = ^ImPlotDummyFlagsPtr;
  ImPlotErrorBarsFlagsPtr                  = ^int;
  ImPlotErrorBarsFlagsPtrPtr               = ^ImPlotErrorBarsFlagsPtr;
  ImPlotFlagsPtr                           = ^int;
  ImPlotFlagsPtrPtr                        = ^ImPlotFlagsPtr;
  ImPlotFormatterPtr                       = ^ImPlotFormatter;
  ImPlotGetterPtr                          = ^ImPlotGetter;
  ImPlotHeatmapFlagsPtr                    = ^int;
  ImPlotHeatmapFlagsPtrPtr                 = ^ImPlotHeatmapFlagsPtr;
  ImPlotHistogramFlagsPtr                  = ^int;
  ImPlotHistogramFlagsPtrPtr               = ^ImPlotHistogramFlagsPtr;
  ImPlotImageFlagsPtr                      = ^int;
  ImPlotImageFlagsPtrPtr                   = ^ImPlotImageFlagsPtr;
  ImPlotInfLinesFlagsPtr                   = ^int;
  ImPlotInfLinesFlagsPtrPtr                = ^ImPlotInfLinesFlagsPtr;
  ImPlotItemFlagsPtr                       = ^int;
  ImPlotItemFlagsPtrPtr                    = ^ImPlotItemFlagsPtr;
  ImPlotLegendFlagsPtr                     = ^int;
  ImPlotLegendFlagsPtrPtr                  = ^ImPlotLegendFlagsPtr;
  ImPlotLineFlagsPtr                       = ^int;
  ImPlotLineFlagsPtrPtr                    = ^ImPlotLineFlagsPtr;
  ImPlotLocationPtr                        = ^int;
  ImPlotLocationPtrPtr                     = ^ImPlotLocationPtr;
  ImPlotLocatorPtr                         = ^ImPlotLocator;
  ImPlotMarkerPtr                          = ^int;
  ImPlotMarkerPtrPtr                       = ^ImPlotMarkerPtr;
  ImPlotMouseTextFlagsPtr                  = ^int;
  ImPlotMouseTextFlagsPtrPtr               = ^ImPlotMouseTextFlagsPtr;
  ImPlotPieChartFlagsPtr                   = ^int;
  ImPlotPieChartFlagsPtrPtr                = ^ImPlotPieChartFlagsPtr;
  ImPlotScalePtr                           = ^int;
  ImPlotScalePtrPtr                        = ^ImPlotScalePtr;
  ImPlotScatterFlagsPtr                    = ^int;
  ImPlotScatterFlagsPtrPtr                 = ^ImPlotScatterFlagsPtr;
  ImPlotShadedFlagsPtr                     = ^int;
  ImPlotShadedFlagsPtrPtr                  = ^ImPlotShadedFlagsPtr;
  ImPlotStairsFlagsPtr                     = ^int;
  ImPlotStairsFlagsPtrPtr                  = ^ImPlotStairsFlagsPtr;
  ImPlotStemsFlagsPtr                      = ^int;
  ImPlotStemsFlagsPtrPtr                   = ^ImPlotStemsFlagsPtr;
  ImPlotStyleVarPtr                        = ^int;
  ImPlotStyleVarPtrPtr                     = ^ImPlotStyleVarPtr;
  ImPlotSubplotFlagsPtr                    = ^int;
  ImPlotSubplotFlagsPtrPtr                 = ^ImPlotSubplotFlagsPtr;
  ImPlotTextFlagsPtr                       = ^int;
  ImPlotTextFlagsPtrPtr                    = ^ImPlotTextFlagsPtr;
  ImPlotTimeFmtPtr                         = ^int;
  ImPlotTimeFmtPtrPtr                      = ^ImPlotTimeFmtPtr;
  ImPlotTimeUnitPtr                        = ^int;
  ImPlotTimeUnitPtrPtr                     = ^ImPlotTimeUnitPtr;
  ImPlotTransformPtr                       = ^ImPlotTransform;
  ImPool_ImPlotAlignmentDataPtr            = ^ImPool_ImPlotAlignmentData;
  ImPool_ImPlotAlignmentDataPtrPtr         = ^ImPool_ImPlotAlignmentDataPtr;
  ImPool_ImPlotItemPtr                     = ^ImPool_ImPlotItem;
  ImPool_ImPlotItemPtrPtr                  = ^ImPool_ImPlotItemPtr;
  ImPool_ImPlotPlotPtr                     = ^ImPool_ImPlotPlot;
  ImPool_ImPlotPlotPtrPtr                  = ^ImPool_ImPlotPlotPtr;
  ImPool_ImPlotSubplotPtr                  = ^ImPool_ImPlotSubplot;
  ImPool_ImPlotSubplotPtrPtr               = ^ImPool_ImPlotSubplotPtr;
  ImVector_ImPlotAlignmentDataPtr          = ^ImVector_ImPlotAlignmentData;
  ImVector_ImPlotAlignmentDataPtrPtr       = ^ImVector_ImPlotAlignmentDataPtr;
  ImVector_ImPlotAnnotationPtr             = ^ImVector_ImPlotAnnotation;
  ImVector_ImPlotAnnotationPtrPtr          = ^ImVector_ImPlotAnnotationPtr;
  ImVector_ImPlotColormapPtr               = ^ImVector_ImPlotColormap;
  ImVector_ImPlotColormapPtrPtr            = ^ImVector_ImPlotColormapPtr;
  ImVector_ImPlotRangePtr                  = ^ImVector_ImPlotRange;
  ImVector_ImPlotRangePtrPtr               = ^ImVector_ImPlotRangePtr;
  ImVector_ImPlotTagPtr                    = ^ImVector_ImPlotTag;
  ImVector_ImPlotTagPtrPtr                 = ^ImVector_ImPlotTagPtr;
  ImVector_ImPlotTickPtr                   = ^ImVector_ImPlotTick;
  ImVector_ImPlotTickPtrPtr                = ^ImVector_ImPlotTickPtr;
  ImVector_ImS16Ptr                        = ^ImVector_ImS16;
  ImVector_ImS16PtrPtr                     = ^ImVector_ImS16Ptr;
  ImVector_ImS32Ptr                        = ^ImVector_ImS32;
  ImVector_ImS32PtrPtr                     = ^ImVector_ImS32Ptr;
  ImVector_ImS64Ptr                        = ^ImVector_ImS64;
  ImVector_ImS64PtrPtr                     = ^ImVector_ImS64Ptr;
  ImVector_ImS8Ptr                         = ^ImVector_ImS8;
  ImVector_ImS8PtrPtr                      = ^ImVector_ImS8Ptr;
  ImVector_ImU64Ptr                        = ^ImVector_ImU64;
  ImVector_ImU64PtrPtr                     = ^ImVector_ImU64Ptr;
  ImVector_boolPtr                         = ^ImVector_bool;
  ImVector_boolPtrPtr                      = ^ImVector_boolPtr;
  ImVector_doublePtr                       = ^ImVector_double;
  ImVector_doublePtrPtr                    = ^ImVector_doublePtr;
  ImAxis                                   = int;
  ImPlotAxisFlags                          = int;
  ImPlotBarGroupsFlags                     = int;
  ImPlotBarsFlags                          = int;
  ImPlotBin                                = int;
  ImPlotCol                                = int;
  ImPlotColormap                           = int;
  ImPlotColormapScaleFlags                 = int;
  ImPlotCond                               = int;
  ImPlotDateFmt                            = int;
  ImPlotDigitalFlags                       = int;
  ImPlotDragToolFlags                      = int;
  ImPlotDummyFlags                         = int;
  ImPlotErrorBarsFlags                     = int;
  ImPlotFlags                              = int;
  ImPlotFormatter                          = function (value: Double; buff: ImCharPtr; size: int; user_data: Pointer): int; cdecl;
  ImPlotHeatmapFlags                       = int;
  ImPlotHistogramFlags                     = int;
  ImPlotImageFlags                         = int;
  ImPlotInfLinesFlags                      = int;
  ImPlotItemFlags                          = int;
  ImPlotLegendFlags                        = int;
  ImPlotLineFlags                          = int;
  ImPlotLocation                           = int;
  ImPlotMarker                             = int;
  ImPlotMouseTextFlags                     = int;
  ImPlotPieChartFlags                      = int;
  ImPlotScale                              = int;
  ImPlotScatterFlags                       = int;
  ImPlotShadedFlags                        = int;
  ImPlotStairsFlags                        = int;
  ImPlotStemsFlags                         = int;
  ImPlotStyleVar                           = int;
  ImPlotSubplotFlags                       = int;
  ImPlotTextFlags                          = int;
  ImPlotTimeFmt                            = int;
  ImPlotTimeUnit                           = int;

  ImAxis_ = (
    ImAxis_X1                                                    = 0,
    ImAxis_X2                                                    = 1,
    ImAxis_X3                                                    = 2,
    ImAxis_Y1                                                    = 3,
    ImAxis_Y2                                                    = 4,
    ImAxis_Y3                                                    = 5,
    ImAxis_COUNT                                                 = 6
  );

  ImPlotAxisFlags_ = (
    ImPlotAxisFlags_None                                         = 0,
    ImPlotAxisFlags_NoLabel                                      = 1 shl 0,
    ImPlotAxisFlags_NoGridLines                                  = 1 shl 1,
    ImPlotAxisFlags_NoTickMarks                                  = 1 shl 2,
    ImPlotAxisFlags_NoTickLabels                                 = 1 shl 3,
    ImPlotAxisFlags_NoInitialFit                                 = 1 shl 4,
    ImPlotAxisFlags_NoMenus                                      = 1 shl 5,
    ImPlotAxisFlags_NoSideSwitch                                 = 1 shl 6,
    ImPlotAxisFlags_NoHighlight                                  = 1 shl 7,
    ImPlotAxisFlags_Opposite                                     = 1 shl 8,
    ImPlotAxisFlags_Foreground                                   = 1 shl 9,
    ImPlotAxisFlags_Invert                                       = 1 shl 10,
    ImPlotAxisFlags_AutoFit                                      = 1 shl 11,
    ImPlotAxisFlags_RangeFit                                     = 1 shl 12,
    ImPlotAxisFlags_PanStretch                                   = 1 shl 13,
    ImPlotAxisFlags_LockMin                                      = 1 shl 14,
    ImPlotAxisFlags_LockMax                                      = 1 shl 15,
    ImPlotAxisFlags_Lock                                         = Integer(ImPlotAxisFlags_LockMin) or Integer(ImPlotAxisFlags_LockMax),
    ImPlotAxisFlags_NoDecorations                                = Integer(ImPlotAxisFlags_NoLabel) or Integer(ImPlotAxisFlags_NoGridLines) or Integer(ImPlotAxisFlags_NoTickMarks) or Integer(ImPlotAxisFlags_NoTickLabels),
    ImPlotAxisFlags_AuxDefault                                   = Integer(ImPlotAxisFlags_NoGridLines) or Integer(ImPlotAxisFlags_Opposite)
  );

  ImPlotBarGroupsFlags_ = (
    ImPlotBarGroupsFlags_None                                    = 0,
    ImPlotBarGroupsFlags_Horizontal                              = 1 shl 10,
    ImPlotBarGroupsFlags_Stacked                                 = 1 shl 11
  );

  ImPlotBarsFlags_ = (
    ImPlotBarsFlags_None                                         = 0,
    ImPlotBarsFlags_Horizontal                                   = 1 shl 10
  );

  ImPlotBin_ = (
    ImPlotBin_Sqrt                                               = -1,
    ImPlotBin_Sturges                                            = -2,
    ImPlotBin_Rice                                               = -3,
    ImPlotBin_Scott                                              = -4
  );

  ImPlotCol_ = (
    ImPlotCol_Line                                               = 0,
    ImPlotCol_Fill                                               = 1,
    ImPlotCol_MarkerOutline                                      = 2,
    ImPlotCol_MarkerFill                                         = 3,
    ImPlotCol_ErrorBar                                           = 4,
    ImPlotCol_FrameBg                                            = 5,
    ImPlotCol_PlotBg                                             = 6,
    ImPlotCol_PlotBorder                                         = 7,
    ImPlotCol_LegendBg                                           = 8,
    ImPlotCol_LegendBorder                                       = 9,
    ImPlotCol_LegendText                                         = 10,
    ImPlotCol_TitleText                                          = 11,
    ImPlotCol_InlayText                                          = 12,
    ImPlotCol_AxisText                                           = 13,
    ImPlotCol_AxisGrid                                           = 14,
    ImPlotCol_AxisTick                                           = 15,
    ImPlotCol_AxisBg                                             = 16,
    ImPlotCol_AxisBgHovered                                      = 17,
    ImPlotCol_AxisBgActive                                       = 18,
    ImPlotCol_Selection                                          = 19,
    ImPlotCol_Crosshairs                                         = 20,
    ImPlotCol_COUNT                                              = 21
  );

  ImPlotColormapScaleFlags_ = (
    ImPlotColormapScaleFlags_None                                = 0,
    ImPlotColormapScaleFlags_NoLabel                             = 1 shl 0,
    ImPlotColormapScaleFlags_Opposite                            = 1 shl 1,
    ImPlotColormapScaleFlags_Invert                              = 1 shl 2
  );

  ImPlotColormap_ = (
    ImPlotColormap_Deep                                          = 0,
    ImPlotColormap_Dark                                          = 1,
    ImPlotColormap_Pastel                                        = 2,
    ImPlotColormap_Paired                                        = 3,
    ImPlotColormap_Viridis                                       = 4,
    ImPlotColormap_Plasma                                        = 5,
    ImPlotColormap_Hot                                           = 6,
    ImPlotColormap_Cool                                          = 7,
    ImPlotColormap_Pink                                          = 8,
    ImPlotColormap_Jet                                           = 9,
    ImPlotColormap_Twilight                                      = 10,
    ImPlotColormap_RdBu                                          = 11,
    ImPlotColormap_BrBG                                          = 12,
    ImPlotColormap_PiYG                                          = 13,
    ImPlotColormap_Spectral                                      = 14,
    ImPlotColormap_Greys                                         = 15
  );

  ImPlotDateFmt_ = (
    ImPlotDateFmt_None                                           = 0,
    ImPlotDateFmt_DayMo                                          = 1,
    ImPlotDateFmt_DayMoYr                                        = 2,
    ImPlotDateFmt_MoYr                                           = 3,
    ImPlotDateFmt_Mo                                             = 4,
    ImPlotDateFmt_Yr                                             = 5
  );

  ImPlotDigitalFlags_ = (
    ImPlotDigitalFlags_None                                      = 0
  );

  ImPlotDragToolFlags_ = (
    ImPlotDragToolFlags_None                                     = 0,
    ImPlotDragToolFlags_NoCursors                                = 1 shl 0,
    ImPlotDragToolFlags_NoFit                                    = 1 shl 1,
    ImPlotDragToolFlags_NoInputs                                 = 1 shl 2,
    ImPlotDragToolFlags_Delayed                                  = 1 shl 3
  );

  ImPlotDummyFlags_ = (
    ImPlotDummyFlags_None                                        = 0
  );

  ImPlotErrorBarsFlags_ = (
    ImPlotErrorBarsFlags_None                                    = 0,
    ImPlotErrorBarsFlags_Horizontal                              = 1 shl 10
  );

  ImPlotFlags_ = (
    ImPlotFlags_None                                             = 0,
    ImPlotFlags_NoTitle                                          = 1 shl 0,
    ImPlotFlags_NoLegend                                         = 1 shl 1,
    ImPlotFlags_NoMouseText                                      = 1 shl 2,
    ImPlotFlags_NoInputs                                         = 1 shl 3,
    ImPlotFlags_NoMenus                                          = 1 shl 4,
    ImPlotFlags_NoBoxSelect                                      = 1 shl 5,
    ImPlotFlags_NoFrame                                          = 1 shl 6,
    ImPlotFlags_Equal                                            = 1 shl 7,
    ImPlotFlags_Crosshairs                                       = 1 shl 8,
    ImPlotFlags_CanvasOnly                                       = Integer(ImPlotFlags_NoTitle) or Integer(ImPlotFlags_NoLegend) or Integer(ImPlotFlags_NoMenus) or Integer(ImPlotFlags_NoBoxSelect) or Integer(ImPlotFlags_NoMouseText)
  );

  ImPlotHeatmapFlags_ = (
    ImPlotHeatmapFlags_None                                      = 0,
    ImPlotHeatmapFlags_ColMajor                                  = 1 shl 10
  );

  ImPlotHistogramFlags_ = (
    ImPlotHistogramFlags_None                                    = 0,
    ImPlotHistogramFlags_Horizontal                              = 1 shl 10,
    ImPlotHistogramFlags_Cumulative                              = 1 shl 11,
    ImPlotHistogramFlags_Density                                 = 1 shl 12,
    ImPlotHistogramFlags_NoOutliers                              = 1 shl 13,
    ImPlotHistogramFlags_ColMajor                                = 1 shl 14
  );

  ImPlotImageFlags_ = (
    ImPlotImageFlags_None                                        = 0
  );

  ImPlotInfLinesFlags_ = (
    ImPlotInfLinesFlags_None                                     = 0,
    ImPlotInfLinesFlags_Horizontal                               = 1 shl 10
  );

  ImPlotItemFlags_ = (
    ImPlotItemFlags_None                                         = 0,
    ImPlotItemFlags_NoLegend                                     = 1 shl 0,
    ImPlotItemFlags_NoFit                                        = 1 shl 1
  );

  ImPlotLegendFlags_ = (
    ImPlotLegendFlags_None                                       = 0,
    ImPlotLegendFlags_NoButtons                                  = 1 shl 0,
    ImPlotLegendFlags_NoHighlightItem                            = 1 shl 1,
    ImPlotLegendFlags_NoHighlightAxis                            = 1 shl 2,
    ImPlotLegendFlags_NoMenus                                    = 1 shl 3,
    ImPlotLegendFlags_Outside                                    = 1 shl 4,
    ImPlotLegendFlags_Horizontal                                 = 1 shl 5,
    ImPlotLegendFlags_Sort                                       = 1 shl 6,
    ImPlotLegendFlags_Reverse                                    = 1 shl 7
  );

  ImPlotLineFlags_ = (
    ImPlotLineFlags_None                                         = 0,
    ImPlotLineFlags_Segments                                     = 1 shl 10,
    ImPlotLineFlags_Loop                                         = 1 shl 11,
    ImPlotLineFlags_SkipNaN                                      = 1 shl 12,
    ImPlotLineFlags_NoClip                                       = 1 shl 13,
    ImPlotLineFlags_Shaded                                       = 1 shl 14
  );

  ImPlotLocation_ = (
    ImPlotLocation_Center                                        = 0,
    ImPlotLocation_North                                         = 1 shl 0,
    ImPlotLocation_South                                         = 1 shl 1,
    ImPlotLocation_West                                          = 1 shl 2,
    ImPlotLocation_East                                          = 1 shl 3,
    ImPlotLocation_NorthWest                                     = Integer(ImPlotLocation_North) or Integer(ImPlotLocation_West),
    ImPlotLocation_NorthEast                                     = Integer(ImPlotLocation_North) or Integer(ImPlotLocation_East),
    ImPlotLocation_SouthWest                                     = Integer(ImPlotLocation_South) or Integer(ImPlotLocation_West),
    ImPlotLocation_SouthEast                                     = Integer(ImPlotLocation_South) or Integer(ImPlotLocation_East)
  );

  ImPlotMarker_ = (
    ImPlotMarker_None                                            = -1,
    ImPlotMarker_Circle                                          = 0,
    ImPlotMarker_Square                                          = 1,
    ImPlotMarker_Diamond                                         = 2,
    ImPlotMarker_Up                                              = 3,
    ImPlotMarker_Down                                            = 4,
    ImPlotMarker_Left                                            = 5,
    ImPlotMarker_Right                                           = 6,
    ImPlotMarker_Cross                                           = 7,
    ImPlotMarker_Plus                                            = 8,
    ImPlotMarker_Asterisk                                        = 9,
    ImPlotMarker_COUNT                                           = 10
  );

  ImPlotMouseTextFlags_ = (
    ImPlotMouseTextFlags_None                                    = 0,
    ImPlotMouseTextFlags_NoAuxAxes                               = 1 shl 0,
    ImPlotMouseTextFlags_NoFormat                                = 1 shl 1,
    ImPlotMouseTextFlags_ShowAlways                              = 1 shl 2
  );

  ImPlotPieChartFlags_ = (
    ImPlotPieChartFlags_None                                     = 0,
    ImPlotPieChartFlags_Normalize                                = 1 shl 10,
    ImPlotPieChartFlags_IgnoreHidden                             = 1 shl 11,
    ImPlotPieChartFlags_Exploding                                = 1 shl 12
  );

  ImPlotScale_ = (
    ImPlotScale_Linear                                           = 0,
    ImPlotScale_Time                                             = 1,
    ImPlotScale_Log10                                            = 2,
    ImPlotScale_SymLog                                           = 3
  );

  ImPlotScatterFlags_ = (
    ImPlotScatterFlags_None                                      = 0,
    ImPlotScatterFlags_NoClip                                    = 1 shl 10
  );

  ImPlotShadedFlags_ = (
    ImPlotShadedFlags_None                                       = 0
  );

  ImPlotStairsFlags_ = (
    ImPlotStairsFlags_None                                       = 0,
    ImPlotStairsFlags_PreStep                                    = 1 shl 10,
    ImPlotStairsFlags_Shaded                                     = 1 shl 11
  );

  ImPlotStemsFlags_ = (
    ImPlotStemsFlags_None                                        = 0,
    ImPlotStemsFlags_Horizontal                                  = 1 shl 10
  );

  ImPlotStyleVar_ = (
    ImPlotStyleVar_LineWeight                                    = 0,
    ImPlotStyleVar_Marker                                        = 1,
    ImPlotStyleVar_MarkerSize                                    = 2,
    ImPlotStyleVar_MarkerWeight                                  = 3,
    ImPlotStyleVar_FillAlpha                                     = 4,
    ImPlotStyleVar_ErrorBarSize                                  = 5,
    ImPlotStyleVar_ErrorBarWeight                                = 6,
    ImPlotStyleVar_DigitalBitHeight                              = 7,
    ImPlotStyleVar_DigitalBitGap                                 = 8,
    ImPlotStyleVar_PlotBorderSize                                = 9,
    ImPlotStyleVar_MinorAlpha                                    = 10,
    ImPlotStyleVar_MajorTickLen                                  = 11,
    ImPlotStyleVar_MinorTickLen                                  = 12,
    ImPlotStyleVar_MajorTickSize                                 = 13,
    ImPlotStyleVar_MinorTickSize                                 = 14,
    ImPlotStyleVar_MajorGridSize                                 = 15,
    ImPlotStyleVar_MinorGridSize                                 = 16,
    ImPlotStyleVar_PlotPadding                                   = 17,
    ImPlotStyleVar_LabelPadding                                  = 18,
    ImPlotStyleVar_LegendPadding                                 = 19,
    ImPlotStyleVar_LegendInnerPadding                            = 20,
    ImPlotStyleVar_LegendSpacing                                 = 21,
    ImPlotStyleVar_MousePosPadding                               = 22,
    ImPlotStyleVar_AnnotationPadding                             = 23,
    ImPlotStyleVar_FitPadding                                    = 24,
    ImPlotStyleVar_PlotDefaultSize                               = 25,
    ImPlotStyleVar_PlotMinSize                                   = 26,
    ImPlotStyleVar_COUNT                                         = 27
  );

  ImPlotSubplotFlags_ = (
    ImPlotSubplotFlags_None                                      = 0,
    ImPlotSubplotFlags_NoTitle                                   = 1 shl 0,
    ImPlotSubplotFlags_NoLegend                                  = 1 shl 1,
    ImPlotSubplotFlags_NoMenus                                   = 1 shl 2,
    ImPlotSubplotFlags_NoResize                                  = 1 shl 3,
    ImPlotSubplotFlags_NoAlign                                   = 1 shl 4,
    ImPlotSubplotFlags_ShareItems                                = 1 shl 5,
    ImPlotSubplotFlags_LinkRows                                  = 1 shl 6,
    ImPlotSubplotFlags_LinkCols                                  = 1 shl 7,
    ImPlotSubplotFlags_LinkAllX                                  = 1 shl 8,
    ImPlotSubplotFlags_LinkAllY                                  = 1 shl 9,
    ImPlotSubplotFlags_ColMajor                                  = 1 shl 10
  );

  ImPlotTextFlags_ = (
    ImPlotTextFlags_None                                         = 0,
    ImPlotTextFlags_Vertical                                     = 1 shl 10
  );

  ImPlotTimeFmt_ = (
    ImPlotTimeFmt_None                                           = 0,
    ImPlotTimeFmt_Us                                             = 1,
    ImPlotTimeFmt_SUs                                            = 2,
    ImPlotTimeFmt_SMs                                            = 3,
    ImPlotTimeFmt_S                                              = 4,
    ImPlotTimeFmt_MinSMs                                         = 5,
    ImPlotTimeFmt_HrMinSMs                                       = 6,
    ImPlotTimeFmt_HrMinS                                         = 7,
    ImPlotTimeFmt_HrMin                                          = 8,
    ImPlotTimeFmt_Hr                                             = 9
  );

  ImPlotTimeUnit_ = (
    ImPlotTimeUnit_Us                                            = 0,
    ImPlotTimeUnit_Ms                                            = 1,
    ImPlotTimeUnit_S                                             = 2,
    ImPlotTimeUnit_Min                                           = 3,
    ImPlotTimeUnit_Hr                                            = 4,
    ImPlotTimeUnit_Day                                           = 5,
    ImPlotTimeUnit_Mo                                            = 6,
    ImPlotTimeUnit_Yr                                            = 7,
    ImPlotTimeUnit_COUNT                                         = 8
  );

  ImPlotCond_ = (
    ImPlotCond_None                                              = Ord(ImGuiCond_None),
    ImPlotCond_Always                                            = Ord(ImGuiCond_Always),
    ImPlotCond_Once                                              = Ord(ImGuiCond_Once)
  );

  tm = record
    tm_sec                                        : int;
    tm_min                                        : int;
    tm_hour                                       : int;
    tm_mday                                       : int;
    tm_mon                                        : int;
    tm_year                                       : int;
    tm_wday                                       : int;
    tm_yday                                       : int;
    tm_isdst                                      : int;
  end;

  ImPlotAlignmentData = record
    Vertical                                      : Boolean;
    PadA                                          : float;
    PadB                                          : float;
    PadAMax                                       : float;
    PadBMax                                       : float;
  end;

  ImPlotDateTimeSpec = record
    Date                                          : ImPlotDateFmt;
    Time                                          : ImPlotTimeFmt;
    UseISO8601                                    : Boolean;
    Use24HourClock                                : Boolean;
  end;

  ImPlotInputMap = record
    Pan                                           : ImGuiMouseButton;
    PanMod                                        : int;
    Fit                                           : ImGuiMouseButton;
    Select                                        : ImGuiMouseButton;
    SelectCancel                                  : ImGuiMouseButton;
    SelectMod                                     : int;
    SelectHorzMod                                 : int;
    SelectVertMod                                 : int;
    Menu                                          : ImGuiMouseButton;
    OverrideMod                                   : int;
    ZoomMod                                       : int;
    ZoomRate                                      : float;
  end;

  ImPlotPoint = record
    x                                             : Double;
    y                                             : Double;
  end;

  ImPlotPointError = record
    X                                             : Double;
    Y                                             : Double;
    Neg                                           : Double;
    Pos                                           : Double;
  end;

  ImPlotRange = record
    Min                                           : Double;
    Max                                           : Double;
  end;

  ImPlotTag = record
    Axis                                          : ImAxis;
    Value                                         : Double;
    ColorBg                                       : ImU32;
    ColorFg                                       : ImU32;
    TextOffset                                    : int;
  end;

  ImPlotTime = record
    S                                             : time_t;
    Us                                            : int;
  end;

  Formatter_Time_Data = record
    Time                                          : ImPlotTime;
    Spec                                          : ImPlotDateTimeSpec;
    UserFormatter                                 : ImPlotFormatter;
    UserFormatterData                             : Pointer;
  end;

  ImPlotAnnotation = record
    Pos                                           : ImVec2;
    Offset                                        : ImVec2;
    ColorBg                                       : ImU32;
    ColorFg                                       : ImU32;
    TextOffset                                    : int;
    Clamp                                         : Boolean;
  end;

  TImPlotNextItemData_ColorsPtr                   = ^TImPlotNextItemData_Colors;
  TImPlotNextItemData_Colors                      = array[0..4] of ImVec4;
  ImPlotNextItemData = record
    Colors                                        : TImPlotNextItemData_Colors;
    LineWeight                                    : float;
    Marker                                        : ImPlotMarker;
    MarkerSize                                    : float;
    MarkerWeight                                  : float;
    FillAlpha                                     : float;
    ErrorBarSize                                  : float;
    ErrorBarWeight                                : float;
    DigitalBitHeight                              : float;
    DigitalBitGap                                 : float;
    RenderLine                                    : Boolean;
    RenderFill                                    : Boolean;
    RenderMarkerLine                              : Boolean;
    RenderMarkerFill                              : Boolean;
    HasHidden                                     : Boolean;
    Hidden                                        : Boolean;
    HiddenCond                                    : ImPlotCond;
  end;

  TImPlotNextPlotData_RangeCondPtr                = ^TImPlotNextPlotData_RangeCond;
  TImPlotNextPlotData_RangeCond                   = array[0..Ord(Ord(ImAxis_COUNT))-1] of ImPlotCond;
  TImPlotNextPlotData_RangePtr                    = ^TImPlotNextPlotData_Range;
  TImPlotNextPlotData_Range                       = array[0..Ord(Ord(ImAxis_COUNT))-1] of ImPlotRange;
  TImPlotNextPlotData_HasRangePtr                 = ^TImPlotNextPlotData_HasRange;
  TImPlotNextPlotData_HasRange                    = array[0..Ord(Ord(ImAxis_COUNT))-1] of Boolean;
  TImPlotNextPlotData_FitPtr                      = ^TImPlotNextPlotData_Fit;
  TImPlotNextPlotData_Fit                         = array[0..Ord(Ord(ImAxis_COUNT))-1] of Boolean;
  TImPlotNextPlotData_LinkedMinPtr                = ^TImPlotNextPlotData_LinkedMin;
  TImPlotNextPlotData_LinkedMin                   = array[0..Ord(Ord(ImAxis_COUNT))-1] of DoublePtr;
  TImPlotNextPlotData_LinkedMaxPtr                = ^TImPlotNextPlotData_LinkedMax;
  TImPlotNextPlotData_LinkedMax                   = array[0..Ord(Ord(ImAxis_COUNT))-1] of DoublePtr;
  ImPlotNextPlotData = record
    RangeCond                                     : TImPlotNextPlotData_RangeCond;
    Range                                         : TImPlotNextPlotData_Range;
    HasRange                                      : TImPlotNextPlotData_HasRange;
    Fit                                           : TImPlotNextPlotData_Fit;
    LinkedMin                                     : TImPlotNextPlotData_LinkedMin;
    LinkedMax                                     : TImPlotNextPlotData_LinkedMax;
  end;

  ImPlotRect = record
    X                                             : ImPlotRange;
    Y                                             : ImPlotRange;
  end;

  TImPlotStyle_ColorsPtr                          = ^TImPlotStyle_Colors;
  TImPlotStyle_Colors                             = array[0..Ord(Ord(ImPlotCol_COUNT))-1] of ImVec4;
  ImPlotStyle = record
    LineWeight                                    : float;
    Marker                                        : int;
    MarkerSize                                    : float;
    MarkerWeight                                  : float;
    FillAlpha                                     : float;
    ErrorBarSize                                  : float;
    ErrorBarWeight                                : float;
    DigitalBitHeight                              : float;
    DigitalBitGap                                 : float;
    PlotBorderSize                                : float;
    MinorAlpha                                    : float;
    MajorTickLen                                  : ImVec2;
    MinorTickLen                                  : ImVec2;
    MajorTickSize                                 : ImVec2;
    MinorTickSize                                 : ImVec2;
    MajorGridSize                                 : ImVec2;
    MinorGridSize                                 : ImVec2;
    PlotPadding                                   : ImVec2;
    LabelPadding                                  : ImVec2;
    LegendPadding                                 : ImVec2;
    LegendInnerPadding                            : ImVec2;
    LegendSpacing                                 : ImVec2;
    MousePosPadding                               : ImVec2;
    AnnotationPadding                             : ImVec2;
    FitPadding                                    : ImVec2;
    PlotDefaultSize                               : ImVec2;
    PlotMinSize                                   : ImVec2;
    Colors                                        : TImPlotStyle_Colors;
    Colormap                                      : ImPlotColormap;
    UseLocalTime                                  : Boolean;
    UseISO8601                                    : Boolean;
    Use24HourClock                                : Boolean;
  end;

  ImPlotTick = record
    PlotPos                                       : Double;
    PixelPos                                      : float;
    LabelSize                                     : ImVec2;
    TextOffset                                    : int;
    Major                                         : Boolean;
    ShowLabel                                     : Boolean;
    Level                                         : int;
    Idx                                           : int;
  end;

  ImPlotAnnotationCollection = record
    Annotations                                   : ImVector<ImPlotAnnotation>;
    TextBuffer                                    : ImGuiTextBuffer;
    Size                                          : int;
  end;

  ImPlotItem = record
    ID                                            : ImGuiID;
    Color                                         : ImU32;
    LegendHoverRect                               : ImRect;
    NameOffset                                    : int;
    Show                                          : Boolean;
    LegendHovered                                 : Boolean;
    SeenThisFrame                                 : Boolean;
  end;

  ImPlotLegend = record
    Flags                                         : ImPlotLegendFlags;
    PreviousFlags                                 : ImPlotLegendFlags;
    Location                                      : ImPlotLocation;
    PreviousLocation                              : ImPlotLocation;
    Scroll                                        : ImVec2;
    Indices                                       : ImVector<int>;
    Labels                                        : ImGuiTextBuffer;
    Rect                                          : ImRect;
    RectClamped                                   : ImRect;
    Hovered                                       : Boolean;
    Held                                          : Boolean;
    CanGoInside                                   : Boolean;
  end;

  ImPlotTagCollection = record
    Tags                                          : ImVector<ImPlotTag>;
    TextBuffer                                    : ImGuiTextBuffer;
    Size                                          : int;
  end;

  ImPlotTicker = record
    Ticks                                         : ImVector<ImPlotTick>;
    TextBuffer                                    : ImGuiTextBuffer;
    MaxSize                                       : ImVec2;
    LateSize                                      : ImVec2;
    Levels                                        : int;
  end;

  ImPlotGetter                             = function (idx: int; user_data: Pointer): ImPlotPoint; cdecl;
  ImPlotLocator                            = procedure(ticker: ImPlotTickerPtr; range: ImPlotRange; pixels: float; vertical: Boolean; formatter: ImPlotFormatter; formatter_data: Pointer); cdecl;
  ImVector_ImGuiColorMod                   = ImVector<ImGuiColorMod>;
  ImVector_ImPlotAlignmentData             = ImVector<ImPlotAlignmentData>;
  ImVector_ImPlotAnnotation                = ImVector<ImPlotAnnotation>;
  ImVector_ImPlotColormap                  = ImVector<ImPlotColormap>;
  ImVector_ImPlotRange                     = ImVector<ImPlotRange>;
  ImVector_ImPlotTag                       = ImVector<ImPlotTag>;
  ImVector_ImPlotTick                      = ImVector<ImPlotTick>;
  ImVector_ImS16                           = ImVector<ImS16>;
  ImVector_ImS32                           = ImVector<ImS32>;
  ImVector_ImS64                           = ImVector<ImS64>;
  ImVector_ImS8                            = ImVector<ImS8>;
  ImVector_ImU16                           = ImVector<ImU16>;
  ImVector_ImU32                           = ImVector<ImU32>;
  ImVector_ImU64                           = ImVector<ImU64>;
  ImVector_ImU8                            = ImVector<ImU8>;
  ImVector_bool                            = ImVector<bool>;
  ImVector_double                          = ImVector<double>;
  ImVector_float                           = ImVector<float>;
  ImVector_int                             = ImVector<int>;

  TImPlotAxis_FormatSpecPtr                       = ^TImPlotAxis_FormatSpec;
  TImPlotAxis_FormatSpec                          = array[0..15] of ImChar;
  ImPlotAxis = record
    ID                                            : ImGuiID;
    Flags                                         : ImPlotAxisFlags;
    PreviousFlags                                 : ImPlotAxisFlags;
    Range                                         : ImPlotRange;
    RangeCond                                     : ImPlotCond;
    Scale                                         : ImPlotScale;
    FitExtents                                    : ImPlotRange;
    OrthoAxis                                     : ImPlotAxisPtr;
    ConstraintRange                               : ImPlotRange;
    ConstraintZoom                                : ImPlotRange;
    Ticker                                        : ImPlotTicker;
    Formatter                                     : ImPlotFormatter;
    FormatterData                                 : Pointer;
    FormatSpec                                    : TImPlotAxis_FormatSpec;
    Locator                                       : ImPlotLocator;
    LinkedMin                                     : DoublePtr;
    LinkedMax                                     : DoublePtr;
    PickerLevel                                   : int;
    PickerTimeMin                                 : ImPlotTime;
    PickerTimeMax                                 : ImPlotTime;
    TransformForward                              : ImPlotTransform;
    TransformInverse                              : ImPlotTransform;
    TransformData                                 : Pointer;
    PixelMin                                      : float;
    PixelMax                                      : float;
    ScaleMin                                      : Double;
    ScaleMax                                      : Double;
    ScaleToPixel                                  : Double;
    Datum1                                        : float;
    Datum2                                        : float;
    HoverRect                                     : ImRect;
    LabelOffset                                   : int;
    ColorMaj                                      : ImU32;
    ColorMin                                      : ImU32;
    ColorTick                                     : ImU32;
    ColorTxt                                      : ImU32;
    ColorBg                                       : ImU32;
    ColorHov                                      : ImU32;
    ColorAct                                      : ImU32;
    ColorHiLi                                     : ImU32;
    Enabled                                       : Boolean;
    Vertical                                      : Boolean;
    FitThisFrame                                  : Boolean;
    HasRange                                      : Boolean;
    HasFormatSpec                                 : Boolean;
    ShowDefaultTicks                              : Boolean;
    Hovered                                       : Boolean;
    Held                                          : Boolean;
  end;

  ImPlotColormapData = record
    Keys                                          : ImVector<ImU32>;
    KeyCounts                                     : ImVector<int>;
    KeyOffsets                                    : ImVector<int>;
    Tables                                        : ImVector<ImU32>;
    TableSizes                                    : ImVector<int>;
    TableOffsets                                  : ImVector<int>;
    Text                                          : ImGuiTextBuffer;
    TextOffsets                                   : ImVector<int>;
    Quals                                         : ImVector<Boolean>;
    Map                                           : ImGuiStorage;
    Count                                         : int;
  end;

  ImPlotItemGroup = record
    ID                                            : ImGuiID;
    Legend                                        : ImPlotLegend;
    ItemPool                                      : ImPool<ImPlotItem>;
    ColormapIdx                                   : int;
  end;

  TImPlotPlot_AxesPtr                             = ^TImPlotPlot_Axes;
  TImPlotPlot_Axes                                = array[0..Ord(Ord(ImAxis_COUNT))-1] of ImPlotAxis;
  ImPlotPlot = record
    ID                                            : ImGuiID;
    Flags                                         : ImPlotFlags;
    PreviousFlags                                 : ImPlotFlags;
    MouseTextLocation                             : ImPlotLocation;
    MouseTextFlags                                : ImPlotMouseTextFlags;
    Axes                                          : TImPlotPlot_Axes;
    TextBuffer                                    : ImGuiTextBuffer;
    Items                                         : ImPlotItemGroup;
    CurrentX                                      : ImAxis;
    CurrentY                                      : ImAxis;
    FrameRect                                     : ImRect;
    CanvasRect                                    : ImRect;
    PlotRect                                      : ImRect;
    AxesRect                                      : ImRect;
    SelectRect                                    : ImRect;
    SelectStart                                   : ImVec2;
    TitleOffset                                   : int;
    JustCreated                                   : Boolean;
    Initialized                                   : Boolean;
    SetupLocked                                   : Boolean;
    FitThisFrame                                  : Boolean;
    Hovered                                       : Boolean;
    Held                                          : Boolean;
    Selecting                                     : Boolean;
    Selected                                      : Boolean;
    ContextLocked                                 : Boolean;
  end;

  TImPlotSubplot_TempSizesPtr                     = ^TImPlotSubplot_TempSizes;
  TImPlotSubplot_TempSizes                        = array[0..1] of float;
  ImPlotSubplot = record
    ID                                            : ImGuiID;
    Flags                                         : ImPlotSubplotFlags;
    PreviousFlags                                 : ImPlotSubplotFlags;
    Items                                         : ImPlotItemGroup;
    Rows                                          : int;
    Cols                                          : int;
    CurrentIdx                                    : int;
    FrameRect                                     : ImRect;
    GridRect                                      : ImRect;
    CellSize                                      : ImVec2;
    RowAlignmentData                              : ImVector<ImPlotAlignmentData>;
    ColAlignmentData                              : ImVector<ImPlotAlignmentData>;
    RowRatios                                     : ImVector<float>;
    ColRatios                                     : ImVector<float>;
    RowLinkData                                   : ImVector<ImPlotRange>;
    ColLinkData                                   : ImVector<ImPlotRange>;
    TempSizes                                     : TImPlotSubplot_TempSizes;
    FrameHovered                                  : Boolean;
    HasTitle                                      : Boolean;
  end;

  ImPlotContext = record
    Plots                                         : ImPool<ImPlotPlot>;
    Subplots                                      : ImPool<ImPlotSubplot>;
    CurrentPlot                                   : ImPlotPlotPtr;
    CurrentSubplot                                : ImPlotSubplotPtr;
    CurrentItems                                  : ImPlotItemGroupPtr;
    CurrentItem                                   : ImPlotItemPtr;
    PreviousItem                                  : ImPlotItemPtr;
    CTicker                                       : ImPlotTicker;
    Annotations                                   : ImPlotAnnotationCollection;
    Tags                                          : ImPlotTagCollection;
    Style                                         : ImPlotStyle;
    ColorModifiers                                : ImVector<ImGuiColorMod>;
    StyleModifiers                                : ImVector<ImGuiStyleMod>;
    ColormapData                                  : ImPlotColormapData;
    ColormapModifiers                             : ImVector<ImPlotColormap>;
    Tm                                            : tm;
    TempDouble1                                   : ImVector<Double>;
    TempDouble2                                   : ImVector<Double>;
    TempInt1                                      : ImVector<int>;
    DigitalPlotItemCnt                            : int;
    DigitalPlotOffset                             : int;
    NextPlotData                                  : ImPlotNextPlotData;
    NextItemData                                  : ImPlotNextItemData;
    InputMap                                      : ImPlotInputMap;
    OpenContextThisFrame                          : Boolean;
    MousePosStringBuilder                         : ImGuiTextBuffer;
    SortItems                                     : ImPlotItemGroupPtr;
    AlignmentData                                 : ImPool<ImPlotAlignmentData>;
    CurrentAlignmentH                             : ImPlotAlignmentDataPtr;
    CurrentAlignmentV                             : ImPlotAlignmentDataPtr;
  end;

  ImPool_ImPlotAlignmentData               = ImPool<ImPlotAlignmentData>;
  ImPool_ImPlotItem                        = ImPool<ImPlotItem>;
  ImPool_ImPlotPlot                        = ImPool<ImPlotPlot>;
  ImPool_ImPlotSubplot                     = ImPool<ImPlotSubplot>;
  ImVector_ImGuiStyleMod                   = ImVector<ImGuiStyleMod>;

implementation

end.
