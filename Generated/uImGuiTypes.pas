// Auto generated file based on ImGui V1.92.3
unit uImGuiTypes;

{$MINENUMSIZE 4}

interface

const
  BITCOUNT                        = 155;
  CHUNKS                          = 6;
  IM_UNICODE_CODEPOINT_MAX        = $FFFF;
  IM_DRAWLIST_TEX_LINES_WIDTH_MAX = 32;
  IM_DRAWLIST_ARCFAST_TABLE_SIZE  = 48;

type
  ImS8                                     = Int8;
  ImU8                                     = Byte;
  ImS16                                    = SmallInt;
  ImU16                                    = Word;
  ImU32                                    = Cardinal;
  ImS64                                    = Int64;
  ImU64                                    = UInt64;
  int                                      = Integer;
  float                                    = Single;
  ImChar                                   = AnsiChar;
  ImCharPtr                                = PAnsiChar;
  size_t                                   = NativeUInt;
  bool                                     = Boolean;
  FILEPtr                                  = Pointer;
  ImStbTexteditStatePtr                    = Pointer;
  unsigned_char                            = Byte;
  ImGuiDockNodeSettings                    = record end;
  ImGuiDockNodeSettingsPtr                 = ^ImGuiDockNodeSettings;
  ImGuiDockRequest                         = record end;
  ImGuiDockRequestPtr                      = ^ImGuiDockRequest;
  stbrp_node_im                            = record end;
  stbrp_node_imPtr                         = ^stbrp_node_im;
  const_char                               = AnsiChar;
  ImVector_TPtrPtr                         = ^ImVector_TPtr;
  ImBitArrayForNamedKeysPtr                = ^ImBitArrayForNamedKeys;
  va_list                                  = Pointer;
  ImStringPtr                              = ^ImCharPtr;
  ImGuiMemFreeFunc                         = procedure(ptr: Pointer; user_data: Pointer); cdecl;
  ImDrawListPtr                            = ^ImDrawList;
  ImDrawListSharedDataPtr                  = ^ImDrawListSharedData;
  ImFontPtr                                = ^ImFont;
  ImFontAtlasPtr                           = ^ImFontAtlas;
  ImFontConfigPtr                          = ^ImFontConfig;
  ImGuiViewportPtr                         = ^ImGuiViewport;
  ImGuiViewportPPtr                        = ^ImGuiViewportP;
  ImGuiWindowPtr                           = ^ImGuiWindow;
  ImTextureDataPtr                         = ^ImTextureData;
  const_charPtr                            = ^const_char;
  ImDrawFlags_Ptr                          = ^ImDrawFlags_;
  ImDrawFlags_PtrPtr                       = ^ImDrawFlags_Ptr;
  ImDrawListFlags_Ptr                      = ^ImDrawListFlags_;
  ImDrawListFlags_PtrPtr                   = ^ImDrawListFlags_Ptr;
  ImDrawTextFlags_Ptr                      = ^ImDrawTextFlags_;
  ImDrawTextFlags_PtrPtr                   = ^ImDrawTextFlags_Ptr;
  ImFontAtlasFlags_Ptr                     = ^ImFontAtlasFlags_;
  ImFontAtlasFlags_PtrPtr                  = ^ImFontAtlasFlags_Ptr;
  ImFontFlags_Ptr                          = ^ImFontFlags_;
  ImFontFlags_PtrPtr                       = ^ImFontFlags_Ptr;
  ImGuiActivateFlags_Ptr                   = ^ImGuiActivateFlags_;
  ImGuiActivateFlags_PtrPtr                = ^ImGuiActivateFlags_Ptr;
  ImGuiAxisPtr                             = ^ImGuiAxis;
  ImGuiAxisPtrPtr                          = ^ImGuiAxisPtr;
  ImGuiBackendFlags_Ptr                    = ^ImGuiBackendFlags_;
  ImGuiBackendFlags_PtrPtr                 = ^ImGuiBackendFlags_Ptr;
  ImGuiButtonFlagsPrivate_Ptr              = ^ImGuiButtonFlagsPrivate_;
  ImGuiButtonFlagsPrivate_PtrPtr           = ^ImGuiButtonFlagsPrivate_Ptr;
  ImGuiButtonFlags_Ptr                     = ^ImGuiButtonFlags_;
  ImGuiButtonFlags_PtrPtr                  = ^ImGuiButtonFlags_Ptr;
  ImGuiChildFlags_Ptr                      = ^ImGuiChildFlags_;
  ImGuiChildFlags_PtrPtr                   = ^ImGuiChildFlags_Ptr;
  ImGuiCol_Ptr                             = ^ImGuiCol_;
  ImGuiCol_PtrPtr                          = ^ImGuiCol_Ptr;
  ImGuiColorEditFlags_Ptr                  = ^ImGuiColorEditFlags_;
  ImGuiColorEditFlags_PtrPtr               = ^ImGuiColorEditFlags_Ptr;
  ImGuiComboFlagsPrivate_Ptr               = ^ImGuiComboFlagsPrivate_;
  ImGuiComboFlagsPrivate_PtrPtr            = ^ImGuiComboFlagsPrivate_Ptr;
  ImGuiComboFlags_Ptr                      = ^ImGuiComboFlags_;
  ImGuiComboFlags_PtrPtr                   = ^ImGuiComboFlags_Ptr;
  ImGuiCond_Ptr                            = ^ImGuiCond_;
  ImGuiCond_PtrPtr                         = ^ImGuiCond_Ptr;
  ImGuiConfigFlags_Ptr                     = ^ImGuiConfigFlags_;
  ImGuiConfigFlags_PtrPtr                  = ^ImGuiConfigFlags_Ptr;
  ImGuiContextHookTypePtr                  = ^ImGuiContextHookType;
  ImGuiContextHookTypePtrPtr               = ^ImGuiContextHookTypePtr;
  ImGuiDataAuthority_Ptr                   = ^ImGuiDataAuthority_;
  ImGuiDataAuthority_PtrPtr                = ^ImGuiDataAuthority_Ptr;
  ImGuiDataTypePrivate_Ptr                 = ^ImGuiDataTypePrivate_;
  ImGuiDataTypePrivate_PtrPtr              = ^ImGuiDataTypePrivate_Ptr;
  ImGuiDataType_Ptr                        = ^ImGuiDataType_;
  ImGuiDataType_PtrPtr                     = ^ImGuiDataType_Ptr;
  ImGuiDebugLogFlags_Ptr                   = ^ImGuiDebugLogFlags_;
  ImGuiDebugLogFlags_PtrPtr                = ^ImGuiDebugLogFlags_Ptr;
  ImGuiDirPtr                              = ^ImGuiDir;
  ImGuiDirPtrPtr                           = ^ImGuiDirPtr;
  ImGuiDockNodeFlagsPrivate_Ptr            = ^ImGuiDockNodeFlagsPrivate_;
  ImGuiDockNodeFlagsPrivate_PtrPtr         = ^ImGuiDockNodeFlagsPrivate_Ptr;
  ImGuiDockNodeFlags_Ptr                   = ^ImGuiDockNodeFlags_;
  ImGuiDockNodeFlags_PtrPtr                = ^ImGuiDockNodeFlags_Ptr;
  ImGuiDockNodeStatePtr                    = ^ImGuiDockNodeState;
  ImGuiDockNodeStatePtrPtr                 = ^ImGuiDockNodeStatePtr;
  ImGuiDragDropFlags_Ptr                   = ^ImGuiDragDropFlags_;
  ImGuiDragDropFlags_PtrPtr                = ^ImGuiDragDropFlags_Ptr;
  ImGuiFocusRequestFlags_Ptr               = ^ImGuiFocusRequestFlags_;
  ImGuiFocusRequestFlags_PtrPtr            = ^ImGuiFocusRequestFlags_Ptr;
  ImGuiFocusedFlags_Ptr                    = ^ImGuiFocusedFlags_;
  ImGuiFocusedFlags_PtrPtr                 = ^ImGuiFocusedFlags_Ptr;
  ImGuiHoveredFlagsPrivate_Ptr             = ^ImGuiHoveredFlagsPrivate_;
  ImGuiHoveredFlagsPrivate_PtrPtr          = ^ImGuiHoveredFlagsPrivate_Ptr;
  ImGuiHoveredFlags_Ptr                    = ^ImGuiHoveredFlags_;
  ImGuiHoveredFlags_PtrPtr                 = ^ImGuiHoveredFlags_Ptr;
  ImGuiInputEventTypePtr                   = ^ImGuiInputEventType;
  ImGuiInputEventTypePtrPtr                = ^ImGuiInputEventTypePtr;
  ImGuiInputFlagsPrivate_Ptr               = ^ImGuiInputFlagsPrivate_;
  ImGuiInputFlagsPrivate_PtrPtr            = ^ImGuiInputFlagsPrivate_Ptr;
  ImGuiInputFlags_Ptr                      = ^ImGuiInputFlags_;
  ImGuiInputFlags_PtrPtr                   = ^ImGuiInputFlags_Ptr;
  ImGuiInputSourcePtr                      = ^ImGuiInputSource;
  ImGuiInputSourcePtrPtr                   = ^ImGuiInputSourcePtr;
  ImGuiInputTextFlagsPrivate_Ptr           = ^ImGuiInputTextFlagsPrivate_;
  ImGuiInputTextFlagsPrivate_PtrPtr        = ^ImGuiInputTextFlagsPrivate_Ptr;
  ImGuiInputTextFlags_Ptr                  = ^ImGuiInputTextFlags_;
  ImGuiInputTextFlags_PtrPtr               = ^ImGuiInputTextFlags_Ptr;
  ImGuiItemFlagsPrivate_Ptr                = ^ImGuiItemFlagsPrivate_;
  ImGuiItemFlagsPrivate_PtrPtr             = ^ImGuiItemFlagsPrivate_Ptr;
  ImGuiItemFlags_Ptr                       = ^ImGuiItemFlags_;
  ImGuiItemFlags_PtrPtr                    = ^ImGuiItemFlags_Ptr;
  ImGuiItemStatusFlags_Ptr                 = ^ImGuiItemStatusFlags_;
  ImGuiItemStatusFlags_PtrPtr              = ^ImGuiItemStatusFlags_Ptr;
  ImGuiKeyPtr                              = ^ImGuiKey;
  ImGuiKeyPtrPtr                           = ^ImGuiKeyPtr;
  ImGuiLayoutType_Ptr                      = ^ImGuiLayoutType_;
  ImGuiLayoutType_PtrPtr                   = ^ImGuiLayoutType_Ptr;
  ImGuiListClipperFlags_Ptr                = ^ImGuiListClipperFlags_;
  ImGuiListClipperFlags_PtrPtr             = ^ImGuiListClipperFlags_Ptr;
  ImGuiLocKeyPtr                           = ^ImGuiLocKey;
  ImGuiLocKeyPtrPtr                        = ^ImGuiLocKeyPtr;
  ImGuiLogFlags_Ptr                        = ^ImGuiLogFlags_;
  ImGuiLogFlags_PtrPtr                     = ^ImGuiLogFlags_Ptr;
  ImGuiMouseButton_Ptr                     = ^ImGuiMouseButton_;
  ImGuiMouseButton_PtrPtr                  = ^ImGuiMouseButton_Ptr;
  ImGuiMouseCursor_Ptr                     = ^ImGuiMouseCursor_;
  ImGuiMouseCursor_PtrPtr                  = ^ImGuiMouseCursor_Ptr;
  ImGuiMouseSourcePtr                      = ^ImGuiMouseSource;
  ImGuiMouseSourcePtrPtr                   = ^ImGuiMouseSourcePtr;
  ImGuiMultiSelectFlags_Ptr                = ^ImGuiMultiSelectFlags_;
  ImGuiMultiSelectFlags_PtrPtr             = ^ImGuiMultiSelectFlags_Ptr;
  ImGuiNavLayerPtr                         = ^ImGuiNavLayer;
  ImGuiNavLayerPtrPtr                      = ^ImGuiNavLayerPtr;
  ImGuiNavMoveFlags_Ptr                    = ^ImGuiNavMoveFlags_;
  ImGuiNavMoveFlags_PtrPtr                 = ^ImGuiNavMoveFlags_Ptr;
  ImGuiNavRenderCursorFlags_Ptr            = ^ImGuiNavRenderCursorFlags_;
  ImGuiNavRenderCursorFlags_PtrPtr         = ^ImGuiNavRenderCursorFlags_Ptr;
  ImGuiNextItemDataFlags_Ptr               = ^ImGuiNextItemDataFlags_;
  ImGuiNextItemDataFlags_PtrPtr            = ^ImGuiNextItemDataFlags_Ptr;
  ImGuiNextWindowDataFlags_Ptr             = ^ImGuiNextWindowDataFlags_;
  ImGuiNextWindowDataFlags_PtrPtr          = ^ImGuiNextWindowDataFlags_Ptr;
  ImGuiOldColumnFlags_Ptr                  = ^ImGuiOldColumnFlags_;
  ImGuiOldColumnFlags_PtrPtr               = ^ImGuiOldColumnFlags_Ptr;
  ImGuiPlotTypePtr                         = ^ImGuiPlotType;
  ImGuiPlotTypePtrPtr                      = ^ImGuiPlotTypePtr;
  ImGuiPopupFlags_Ptr                      = ^ImGuiPopupFlags_;
  ImGuiPopupFlags_PtrPtr                   = ^ImGuiPopupFlags_Ptr;
  ImGuiPopupPositionPolicyPtr              = ^ImGuiPopupPositionPolicy;
  ImGuiPopupPositionPolicyPtrPtr           = ^ImGuiPopupPositionPolicyPtr;
  ImGuiScrollFlags_Ptr                     = ^ImGuiScrollFlags_;
  ImGuiScrollFlags_PtrPtr                  = ^ImGuiScrollFlags_Ptr;
  ImGuiSelectableFlagsPrivate_Ptr          = ^ImGuiSelectableFlagsPrivate_;
  ImGuiSelectableFlagsPrivate_PtrPtr       = ^ImGuiSelectableFlagsPrivate_Ptr;
  ImGuiSelectableFlags_Ptr                 = ^ImGuiSelectableFlags_;
  ImGuiSelectableFlags_PtrPtr              = ^ImGuiSelectableFlags_Ptr;
  ImGuiSelectionRequestTypePtr             = ^ImGuiSelectionRequestType;
  ImGuiSelectionRequestTypePtrPtr          = ^ImGuiSelectionRequestTypePtr;
  ImGuiSeparatorFlags_Ptr                  = ^ImGuiSeparatorFlags_;
  ImGuiSeparatorFlags_PtrPtr               = ^ImGuiSeparatorFlags_Ptr;
  ImGuiSliderFlagsPrivate_Ptr              = ^ImGuiSliderFlagsPrivate_;
  ImGuiSliderFlagsPrivate_PtrPtr           = ^ImGuiSliderFlagsPrivate_Ptr;
  ImGuiSliderFlags_Ptr                     = ^ImGuiSliderFlags_;
  ImGuiSliderFlags_PtrPtr                  = ^ImGuiSliderFlags_Ptr;
  ImGuiSortDirectionPtr                    = ^ImGuiSortDirection;
  ImGuiSortDirectionPtrPtr                 = ^ImGuiSortDirectionPtr;
  ImGuiStyleVar_Ptr                        = ^ImGuiStyleVar_;
  ImGuiStyleVar_PtrPtr                     = ^ImGuiStyleVar_Ptr;
  ImGuiTabBarFlagsPrivate_Ptr              = ^ImGuiTabBarFlagsPrivate_;
  ImGuiTabBarFlagsPrivate_PtrPtr           = ^ImGuiTabBarFlagsPrivate_Ptr;
  ImGuiTabBarFlags_Ptr                     = ^ImGuiTabBarFlags_;
  ImGuiTabBarFlags_PtrPtr                  = ^ImGuiTabBarFlags_Ptr;
  ImGuiTabItemFlagsPrivate_Ptr             = ^ImGuiTabItemFlagsPrivate_;
  ImGuiTabItemFlagsPrivate_PtrPtr          = ^ImGuiTabItemFlagsPrivate_Ptr;
  ImGuiTabItemFlags_Ptr                    = ^ImGuiTabItemFlags_;
  ImGuiTabItemFlags_PtrPtr                 = ^ImGuiTabItemFlags_Ptr;
  ImGuiTableBgTarget_Ptr                   = ^ImGuiTableBgTarget_;
  ImGuiTableBgTarget_PtrPtr                = ^ImGuiTableBgTarget_Ptr;
  ImGuiTableColumnFlags_Ptr                = ^ImGuiTableColumnFlags_;
  ImGuiTableColumnFlags_PtrPtr             = ^ImGuiTableColumnFlags_Ptr;
  ImGuiTableFlags_Ptr                      = ^ImGuiTableFlags_;
  ImGuiTableFlags_PtrPtr                   = ^ImGuiTableFlags_Ptr;
  ImGuiTableRowFlags_Ptr                   = ^ImGuiTableRowFlags_;
  ImGuiTableRowFlags_PtrPtr                = ^ImGuiTableRowFlags_Ptr;
  ImGuiTextFlags_Ptr                       = ^ImGuiTextFlags_;
  ImGuiTextFlags_PtrPtr                    = ^ImGuiTextFlags_Ptr;
  ImGuiTooltipFlags_Ptr                    = ^ImGuiTooltipFlags_;
  ImGuiTooltipFlags_PtrPtr                 = ^ImGuiTooltipFlags_Ptr;
  ImGuiTreeNodeFlagsPrivate_Ptr            = ^ImGuiTreeNodeFlagsPrivate_;
  ImGuiTreeNodeFlagsPrivate_PtrPtr         = ^ImGuiTreeNodeFlagsPrivate_Ptr;
  ImGuiTreeNodeFlags_Ptr                   = ^ImGuiTreeNodeFlags_;
  ImGuiTreeNodeFlags_PtrPtr                = ^ImGuiTreeNodeFlags_Ptr;
  ImGuiTypingSelectFlags_Ptr               = ^ImGuiTypingSelectFlags_;
  ImGuiTypingSelectFlags_PtrPtr            = ^ImGuiTypingSelectFlags_Ptr;
  ImGuiViewportFlags_Ptr                   = ^ImGuiViewportFlags_;
  ImGuiViewportFlags_PtrPtr                = ^ImGuiViewportFlags_Ptr;
  ImGuiWindowDockStyleColPtr               = ^ImGuiWindowDockStyleCol;
  ImGuiWindowDockStyleColPtrPtr            = ^ImGuiWindowDockStyleColPtr;
  ImGuiWindowFlags_Ptr                     = ^ImGuiWindowFlags_;
  ImGuiWindowFlags_PtrPtr                  = ^ImGuiWindowFlags_Ptr;
  ImGuiWindowRefreshFlags_Ptr              = ^ImGuiWindowRefreshFlags_;
  ImGuiWindowRefreshFlags_PtrPtr           = ^ImGuiWindowRefreshFlags_Ptr;
  ImTextureFormatPtr                       = ^ImTextureFormat;
  ImTextureFormatPtrPtr                    = ^ImTextureFormatPtr;
  ImTextureStatusPtr                       = ^ImTextureStatus;
  ImTextureStatusPtrPtr                    = ^ImTextureStatusPtr;
  ImBitVectorPtr                           = ^ImBitVector;
  ImBitVectorPtrPtr                        = ^ImBitVectorPtr;
  ImColorPtr                               = ^ImColor;
  ImColorPtrPtr                            = ^ImColorPtr;
  ImDrawChannelPtr                         = ^ImDrawChannel;
  ImDrawChannelPtrPtr                      = ^ImDrawChannelPtr;
  ImDrawCmdPtr                             = ^ImDrawCmd;
  ImDrawCmdPtrPtr                          = ^ImDrawCmdPtr;
  ImDrawCmdHeaderPtr                       = ^ImDrawCmdHeader;
  ImDrawCmdHeaderPtrPtr                    = ^ImDrawCmdHeaderPtr;
  ImDrawDataPtr                            = ^ImDrawData;
  ImDrawDataPtrPtr                         = ^ImDrawDataPtr;
  ImDrawDataBuilderPtr                     = ^ImDrawDataBuilder;
  ImDrawDataBuilderPtrPtr                  = ^ImDrawDataBuilderPtr;
  ImDrawListPtrPtr                         = ^ImDrawListPtr;
  ImDrawListSharedDataPtrPtr               = ^ImDrawListSharedDataPtr;
  ImDrawListSplitterPtr                    = ^ImDrawListSplitter;
  ImDrawListSplitterPtrPtr                 = ^ImDrawListSplitterPtr;
  ImDrawVertPtr                            = ^ImDrawVert;
  ImDrawVertPtrPtr                         = ^ImDrawVertPtr;
  ImFontPtrPtr                             = ^ImFontPtr;
  ImFontAtlasPtrPtr                        = ^ImFontAtlasPtr;
  ImFontAtlasBuilderPtr                    = ^ImFontAtlasBuilder;
  ImFontAtlasBuilderPtrPtr                 = ^ImFontAtlasBuilderPtr;
  ImFontAtlasPostProcessDataPtr            = ^ImFontAtlasPostProcessData;
  ImFontAtlasPostProcessDataPtrPtr         = ^ImFontAtlasPostProcessDataPtr;
  ImFontAtlasRectPtr                       = ^ImFontAtlasRect;
  ImFontAtlasRectPtrPtr                    = ^ImFontAtlasRectPtr;
  ImFontAtlasRectEntryPtr                  = ^ImFontAtlasRectEntry;
  ImFontAtlasRectEntryPtrPtr               = ^ImFontAtlasRectEntryPtr;
  ImFontBakedPtr                           = ^ImFontBaked;
  ImFontBakedPtrPtr                        = ^ImFontBakedPtr;
  ImFontConfigPtrPtr                       = ^ImFontConfigPtr;
  ImFontGlyphPtr                           = ^ImFontGlyph;
  ImFontGlyphPtrPtr                        = ^ImFontGlyphPtr;
  ImFontGlyphRangesBuilderPtr              = ^ImFontGlyphRangesBuilder;
  ImFontGlyphRangesBuilderPtrPtr           = ^ImFontGlyphRangesBuilderPtr;
  ImFontLoaderPtr                          = ^ImFontLoader;
  ImFontLoaderPtrPtr                       = ^ImFontLoaderPtr;
  ImFontStackDataPtr                       = ^ImFontStackData;
  ImFontStackDataPtrPtr                    = ^ImFontStackDataPtr;
  ImGuiBoxSelectStatePtr                   = ^ImGuiBoxSelectState;
  ImGuiBoxSelectStatePtrPtr                = ^ImGuiBoxSelectStatePtr;
  ImGuiColorModPtr                         = ^ImGuiColorMod;
  ImGuiColorModPtrPtr                      = ^ImGuiColorModPtr;
  ImGuiComboPreviewDataPtr                 = ^ImGuiComboPreviewData;
  ImGuiComboPreviewDataPtrPtr              = ^ImGuiComboPreviewDataPtr;
  ImGuiContextPtr                          = ^ImGuiContext;
  ImGuiContextPtrPtr                       = ^ImGuiContextPtr;
  ImGuiContextHookPtr                      = ^ImGuiContextHook;
  ImGuiContextHookPtrPtr                   = ^ImGuiContextHookPtr;
  ImGuiDataTypeInfoPtr                     = ^ImGuiDataTypeInfo;
  ImGuiDataTypeInfoPtrPtr                  = ^ImGuiDataTypeInfoPtr;
  ImGuiDataTypeStoragePtr                  = ^ImGuiDataTypeStorage;
  ImGuiDataTypeStoragePtrPtr               = ^ImGuiDataTypeStoragePtr;
  ImGuiDeactivatedItemDataPtr              = ^ImGuiDeactivatedItemData;
  ImGuiDeactivatedItemDataPtrPtr           = ^ImGuiDeactivatedItemDataPtr;
  ImGuiDebugAllocEntryPtr                  = ^ImGuiDebugAllocEntry;
  ImGuiDebugAllocEntryPtrPtr               = ^ImGuiDebugAllocEntryPtr;
  ImGuiDebugAllocInfoPtr                   = ^ImGuiDebugAllocInfo;
  ImGuiDebugAllocInfoPtrPtr                = ^ImGuiDebugAllocInfoPtr;
  ImGuiDockContextPtr                      = ^ImGuiDockContext;
  ImGuiDockContextPtrPtr                   = ^ImGuiDockContextPtr;
  ImGuiDockNodePtr                         = ^ImGuiDockNode;
  ImGuiDockNodePtrPtr                      = ^ImGuiDockNodePtr;
  ImGuiErrorRecoveryStatePtr               = ^ImGuiErrorRecoveryState;
  ImGuiErrorRecoveryStatePtrPtr            = ^ImGuiErrorRecoveryStatePtr;
  ImGuiFocusScopeDataPtr                   = ^ImGuiFocusScopeData;
  ImGuiFocusScopeDataPtrPtr                = ^ImGuiFocusScopeDataPtr;
  ImGuiGroupDataPtr                        = ^ImGuiGroupData;
  ImGuiGroupDataPtrPtr                     = ^ImGuiGroupDataPtr;
  ImGuiIDStackToolPtr                      = ^ImGuiIDStackTool;
  ImGuiIDStackToolPtrPtr                   = ^ImGuiIDStackToolPtr;
  ImGuiIOPtr                               = ^ImGuiIO;
  ImGuiIOPtrPtr                            = ^ImGuiIOPtr;
  ImGuiInputEventPtr                       = ^ImGuiInputEvent;
  ImGuiInputEventPtrPtr                    = ^ImGuiInputEventPtr;
  ImGuiInputEventAppFocusedPtr             = ^ImGuiInputEventAppFocused;
  ImGuiInputEventAppFocusedPtrPtr          = ^ImGuiInputEventAppFocusedPtr;
  ImGuiInputEventKeyPtr                    = ^ImGuiInputEventKey;
  ImGuiInputEventKeyPtrPtr                 = ^ImGuiInputEventKeyPtr;
  ImGuiInputEventMouseButtonPtr            = ^ImGuiInputEventMouseButton;
  ImGuiInputEventMouseButtonPtrPtr         = ^ImGuiInputEventMouseButtonPtr;
  ImGuiInputEventMousePosPtr               = ^ImGuiInputEventMousePos;
  ImGuiInputEventMousePosPtrPtr            = ^ImGuiInputEventMousePosPtr;
  ImGuiInputEventMouseViewportPtr          = ^ImGuiInputEventMouseViewport;
  ImGuiInputEventMouseViewportPtrPtr       = ^ImGuiInputEventMouseViewportPtr;
  ImGuiInputEventMouseWheelPtr             = ^ImGuiInputEventMouseWheel;
  ImGuiInputEventMouseWheelPtrPtr          = ^ImGuiInputEventMouseWheelPtr;
  ImGuiInputEventTextPtr                   = ^ImGuiInputEventText;
  ImGuiInputEventTextPtrPtr                = ^ImGuiInputEventTextPtr;
  ImGuiInputTextCallbackDataPtr            = ^ImGuiInputTextCallbackData;
  ImGuiInputTextCallbackDataPtrPtr         = ^ImGuiInputTextCallbackDataPtr;
  ImGuiInputTextDeactivatedStatePtr        = ^ImGuiInputTextDeactivatedState;
  ImGuiInputTextDeactivatedStatePtrPtr     = ^ImGuiInputTextDeactivatedStatePtr;
  ImGuiInputTextStatePtr                   = ^ImGuiInputTextState;
  ImGuiInputTextStatePtrPtr                = ^ImGuiInputTextStatePtr;
  ImGuiKeyDataPtr                          = ^ImGuiKeyData;
  ImGuiKeyDataPtrPtr                       = ^ImGuiKeyDataPtr;
  ImGuiKeyOwnerDataPtr                     = ^ImGuiKeyOwnerData;
  ImGuiKeyOwnerDataPtrPtr                  = ^ImGuiKeyOwnerDataPtr;
  ImGuiKeyRoutingDataPtr                   = ^ImGuiKeyRoutingData;
  ImGuiKeyRoutingDataPtrPtr                = ^ImGuiKeyRoutingDataPtr;
  ImGuiKeyRoutingTablePtr                  = ^ImGuiKeyRoutingTable;
  ImGuiKeyRoutingTablePtrPtr               = ^ImGuiKeyRoutingTablePtr;
  ImGuiLastItemDataPtr                     = ^ImGuiLastItemData;
  ImGuiLastItemDataPtrPtr                  = ^ImGuiLastItemDataPtr;
  ImGuiListClipperPtr                      = ^ImGuiListClipper;
  ImGuiListClipperPtrPtr                   = ^ImGuiListClipperPtr;
  ImGuiListClipperDataPtr                  = ^ImGuiListClipperData;
  ImGuiListClipperDataPtrPtr               = ^ImGuiListClipperDataPtr;
  ImGuiListClipperRangePtr                 = ^ImGuiListClipperRange;
  ImGuiListClipperRangePtrPtr              = ^ImGuiListClipperRangePtr;
  ImGuiLocEntryPtr                         = ^ImGuiLocEntry;
  ImGuiLocEntryPtrPtr                      = ^ImGuiLocEntryPtr;
  ImGuiMenuColumnsPtr                      = ^ImGuiMenuColumns;
  ImGuiMenuColumnsPtrPtr                   = ^ImGuiMenuColumnsPtr;
  ImGuiMetricsConfigPtr                    = ^ImGuiMetricsConfig;
  ImGuiMetricsConfigPtrPtr                 = ^ImGuiMetricsConfigPtr;
  ImGuiMultiSelectIOPtr                    = ^ImGuiMultiSelectIO;
  ImGuiMultiSelectIOPtrPtr                 = ^ImGuiMultiSelectIOPtr;
  ImGuiMultiSelectStatePtr                 = ^ImGuiMultiSelectState;
  ImGuiMultiSelectStatePtrPtr              = ^ImGuiMultiSelectStatePtr;
  ImGuiMultiSelectTempDataPtr              = ^ImGuiMultiSelectTempData;
  ImGuiMultiSelectTempDataPtrPtr           = ^ImGuiMultiSelectTempDataPtr;
  ImGuiNavItemDataPtr                      = ^ImGuiNavItemData;
  ImGuiNavItemDataPtrPtr                   = ^ImGuiNavItemDataPtr;
  ImGuiNextItemDataPtr                     = ^ImGuiNextItemData;
  ImGuiNextItemDataPtrPtr                  = ^ImGuiNextItemDataPtr;
  ImGuiNextWindowDataPtr                   = ^ImGuiNextWindowData;
  ImGuiNextWindowDataPtrPtr                = ^ImGuiNextWindowDataPtr;
  ImGuiOldColumnDataPtr                    = ^ImGuiOldColumnData;
  ImGuiOldColumnDataPtrPtr                 = ^ImGuiOldColumnDataPtr;
  ImGuiOldColumnsPtr                       = ^ImGuiOldColumns;
  ImGuiOldColumnsPtrPtr                    = ^ImGuiOldColumnsPtr;
  ImGuiOnceUponAFramePtr                   = ^ImGuiOnceUponAFrame;
  ImGuiOnceUponAFramePtrPtr                = ^ImGuiOnceUponAFramePtr;
  ImGuiPayloadPtr                          = ^ImGuiPayload;
  ImGuiPayloadPtrPtr                       = ^ImGuiPayloadPtr;
  ImGuiPlatformIOPtr                       = ^ImGuiPlatformIO;
  ImGuiPlatformIOPtrPtr                    = ^ImGuiPlatformIOPtr;
  ImGuiPlatformImeDataPtr                  = ^ImGuiPlatformImeData;
  ImGuiPlatformImeDataPtrPtr               = ^ImGuiPlatformImeDataPtr;
  ImGuiPlatformMonitorPtr                  = ^ImGuiPlatformMonitor;
  ImGuiPlatformMonitorPtrPtr               = ^ImGuiPlatformMonitorPtr;
  ImGuiPopupDataPtr                        = ^ImGuiPopupData;
  ImGuiPopupDataPtrPtr                     = ^ImGuiPopupDataPtr;
  ImGuiPtrOrIndexPtr                       = ^ImGuiPtrOrIndex;
  ImGuiPtrOrIndexPtrPtr                    = ^ImGuiPtrOrIndexPtr;
  ImGuiSelectionBasicStoragePtr            = ^ImGuiSelectionBasicStorage;
  ImGuiSelectionBasicStoragePtrPtr         = ^ImGuiSelectionBasicStoragePtr;
  ImGuiSelectionExternalStoragePtr         = ^ImGuiSelectionExternalStorage;
  ImGuiSelectionExternalStoragePtrPtr      = ^ImGuiSelectionExternalStoragePtr;
  ImGuiSelectionRequestPtr                 = ^ImGuiSelectionRequest;
  ImGuiSelectionRequestPtrPtr              = ^ImGuiSelectionRequestPtr;
  ImGuiSettingsHandlerPtr                  = ^ImGuiSettingsHandler;
  ImGuiSettingsHandlerPtrPtr               = ^ImGuiSettingsHandlerPtr;
  ImGuiShrinkWidthItemPtr                  = ^ImGuiShrinkWidthItem;
  ImGuiShrinkWidthItemPtrPtr               = ^ImGuiShrinkWidthItemPtr;
  ImGuiSizeCallbackDataPtr                 = ^ImGuiSizeCallbackData;
  ImGuiSizeCallbackDataPtrPtr              = ^ImGuiSizeCallbackDataPtr;
  ImGuiStackLevelInfoPtr                   = ^ImGuiStackLevelInfo;
  ImGuiStackLevelInfoPtrPtr                = ^ImGuiStackLevelInfoPtr;
  ImGuiStoragePtr                          = ^ImGuiStorage;
  ImGuiStoragePtrPtr                       = ^ImGuiStoragePtr;
  ImGuiStoragePairPtr                      = ^ImGuiStoragePair;
  ImGuiStoragePairPtrPtr                   = ^ImGuiStoragePairPtr;
  ImGuiStylePtr                            = ^ImGuiStyle;
  ImGuiStylePtrPtr                         = ^ImGuiStylePtr;
  ImGuiStyleModPtr                         = ^ImGuiStyleMod;
  ImGuiStyleModPtrPtr                      = ^ImGuiStyleModPtr;
  ImGuiStyleVarInfoPtr                     = ^ImGuiStyleVarInfo;
  ImGuiStyleVarInfoPtrPtr                  = ^ImGuiStyleVarInfoPtr;
  ImGuiTabBarPtr                           = ^ImGuiTabBar;
  ImGuiTabBarPtrPtr                        = ^ImGuiTabBarPtr;
  ImGuiTabItemPtr                          = ^ImGuiTabItem;
  ImGuiTabItemPtrPtr                       = ^ImGuiTabItemPtr;
  ImGuiTablePtr                            = ^ImGuiTable;
  ImGuiTablePtrPtr                         = ^ImGuiTablePtr;
  ImGuiTableCellDataPtr                    = ^ImGuiTableCellData;
  ImGuiTableCellDataPtrPtr                 = ^ImGuiTableCellDataPtr;
  ImGuiTableColumnPtr                      = ^ImGuiTableColumn;
  ImGuiTableColumnPtrPtr                   = ^ImGuiTableColumnPtr;
  ImGuiTableColumnSettingsPtr              = ^ImGuiTableColumnSettings;
  ImGuiTableColumnSettingsPtrPtr           = ^ImGuiTableColumnSettingsPtr;
  ImGuiTableColumnSortSpecsPtr             = ^ImGuiTableColumnSortSpecs;
  ImGuiTableColumnSortSpecsPtrPtr          = ^ImGuiTableColumnSortSpecsPtr;
  ImGuiTableHeaderDataPtr                  = ^ImGuiTableHeaderData;
  ImGuiTableHeaderDataPtrPtr               = ^ImGuiTableHeaderDataPtr;
  ImGuiTableInstanceDataPtr                = ^ImGuiTableInstanceData;
  ImGuiTableInstanceDataPtrPtr             = ^ImGuiTableInstanceDataPtr;
  ImGuiTableSettingsPtr                    = ^ImGuiTableSettings;
  ImGuiTableSettingsPtrPtr                 = ^ImGuiTableSettingsPtr;
  ImGuiTableSortSpecsPtr                   = ^ImGuiTableSortSpecs;
  ImGuiTableSortSpecsPtrPtr                = ^ImGuiTableSortSpecsPtr;
  ImGuiTableTempDataPtr                    = ^ImGuiTableTempData;
  ImGuiTableTempDataPtrPtr                 = ^ImGuiTableTempDataPtr;
  ImGuiTextBufferPtr                       = ^ImGuiTextBuffer;
  ImGuiTextBufferPtrPtr                    = ^ImGuiTextBufferPtr;
  ImGuiTextFilterPtr                       = ^ImGuiTextFilter;
  ImGuiTextFilterPtrPtr                    = ^ImGuiTextFilterPtr;
  ImGuiTextIndexPtr                        = ^ImGuiTextIndex;
  ImGuiTextIndexPtrPtr                     = ^ImGuiTextIndexPtr;
  ImGuiTextRangePtr                        = ^ImGuiTextRange;
  ImGuiTextRangePtrPtr                     = ^ImGuiTextRangePtr;
  ImGuiTreeNodeStackDataPtr                = ^ImGuiTreeNodeStackData;
  ImGuiTreeNodeStackDataPtrPtr             = ^ImGuiTreeNodeStackDataPtr;
  ImGuiTypingSelectRequestPtr              = ^ImGuiTypingSelectRequest;
  ImGuiTypingSelectRequestPtrPtr           = ^ImGuiTypingSelectRequestPtr;
  ImGuiTypingSelectStatePtr                = ^ImGuiTypingSelectState;
  ImGuiTypingSelectStatePtrPtr             = ^ImGuiTypingSelectStatePtr;
  ImGuiViewportPtrPtr                      = ^ImGuiViewportPtr;
  ImGuiViewportPPtrPtr                     = ^ImGuiViewportPPtr;
  ImGuiWindowPtrPtr                        = ^ImGuiWindowPtr;
  ImGuiWindowClassPtr                      = ^ImGuiWindowClass;
  ImGuiWindowClassPtrPtr                   = ^ImGuiWindowClassPtr;
  ImGuiWindowDockStylePtr                  = ^ImGuiWindowDockStyle;
  ImGuiWindowDockStylePtrPtr               = ^ImGuiWindowDockStylePtr;
  ImGuiWindowSettingsPtr                   = ^ImGuiWindowSettings;
  ImGuiWindowSettingsPtrPtr                = ^ImGuiWindowSettingsPtr;
  ImGuiWindowStackDataPtr                  = ^ImGuiWindowStackData;
  ImGuiWindowStackDataPtrPtr               = ^ImGuiWindowStackDataPtr;
  ImGuiWindowTempDataPtr                   = ^ImGuiWindowTempData;
  ImGuiWindowTempDataPtrPtr                = ^ImGuiWindowTempDataPtr;
  ImRectPtr                                = ^ImRect;
  ImRectPtrPtr                             = ^ImRectPtr;
  ImTextureDataPtrPtr                      = ^ImTextureDataPtr;
  ImTextureRectPtr                         = ^ImTextureRect;
  ImTextureRectPtrPtr                      = ^ImTextureRectPtr;
  ImTextureRefPtr                          = ^ImTextureRef;
  ImTextureRefPtrPtr                       = ^ImTextureRefPtr;
  ImVec1Ptr                                = ^ImVec1;
  ImVec1PtrPtr                             = ^ImVec1Ptr;
  ImVec2Ptr                                = ^ImVec2;
  ImVec2PtrPtr                             = ^ImVec2Ptr;
  ImVec2iPtr                               = ^ImVec2i;
  ImVec2iPtrPtr                            = ^ImVec2iPtr;
  ImVec2ihPtr                              = ^ImVec2ih;
  ImVec2ihPtrPtr                           = ^ImVec2ihPtr;
  ImVec4Ptr                                = ^ImVec4;
  ImVec4PtrPtr                             = ^ImVec4Ptr;
  stbrp_context_opaquePtr                  = ^stbrp_context_opaque;
  stbrp_context_opaquePtrPtr               = ^stbrp_context_opaquePtr;
  TImGuiInputEventUnionPtr                 = ^TImGuiInputEventUnion;
  TImGuiInputEventUnionPtrPtr              = ^TImGuiInputEventUnionPtr;
  TImGuiStoragePairUnionPtr                = ^TImGuiStoragePairUnion;
  TImGuiStoragePairUnionPtrPtr             = ^TImGuiStoragePairUnionPtr;
  TImGuiStyleModUnionPtr                   = ^TImGuiStyleModUnion;
  TImGuiStyleModUnionPtrPtr                = ^TImGuiStyleModUnionPtr;
  ImS8Ptr                                  = ^Int8;
  ImS8PtrPtr                               = ^ImS8Ptr;
  ImU8Ptr                                  = ^Byte;
  ImU8PtrPtr                               = ^ImU8Ptr;
  ImS16Ptr                                 = ^SmallInt;
  ImS16PtrPtr                              = ^ImS16Ptr;
  ImU16Ptr                                 = ^Word;
  ImU16PtrPtr                              = ^ImU16Ptr;
  ImU32Ptr                                 = ^Cardinal;
  ImU32PtrPtr                              = ^ImU32Ptr;
  ImS64Ptr                                 = ^Int64;
  ImS64PtrPtr                              = ^ImS64Ptr;
  ImU64Ptr                                 = ^UInt64;
  ImU64PtrPtr                              = ^ImU64Ptr;
  intPtr                                   = ^Integer;
  intPtrPtr                                = ^intPtr;
  floatPtr                                 = ^Single;
  floatPtrPtr                              = ^floatPtr;
  ImCharPtrPtr                             = ^ImCharPtr;
  ImCharPtrPtrPtr                          = ^ImCharPtrPtr;
  size_tPtr                                = ^NativeUInt;
  size_tPtrPtr                             = ^size_tPtr;
  boolPtr                                  = ^Boolean;
  boolPtrPtr                               = ^boolPtr;
  FILEPtrPtr                               = ^Pointer;
  FILEPtrPtrPtr                            = ^FILEPtrPtr;
  ImVector_TPtrPtrPtr                      = ^ImVector_TPtrPtr;
  ImStbTexteditStatePtrPtr                 = ^Pointer;
  ImStbTexteditStatePtrPtrPtr              = ^ImStbTexteditStatePtrPtr;
  unsigned_charPtr                         = ^Byte;
  unsigned_charPtrPtr                      = ^unsigned_charPtr;
  ImGuiDockNodeSettingsPtrPtr              = ^ImGuiDockNodeSettingsPtr;
  ImGuiDockRequestPtrPtr                   = ^ImGuiDockRequestPtr;
  stbrp_node_imPtrPtr                      = ^stbrp_node_imPtr;
  const_charPtrPtr                         = ^const_charPtr;
  ImBitArrayForNamedKeysPtrPtr             = ^ImBitArrayForNamedKeysPtr;
  va_listPtr                               = ^Pointer;
  va_listPtrPtr                            = ^va_listPtr;
  ImBitArrayPtrPtr                         = ^ImU32Ptr;
  ImBitArrayPtrPtrPtr                      = ^ImBitArrayPtrPtr;
  ImDrawCallbackPtr                        = ^ImDrawCallback;
  ImDrawFlagsPtr                           = ^int;
  ImDrawFlagsPtrPtr                        = ^ImDrawFlagsPtr;
  ImDrawIdxPtr                             = ^ImU16;
  ImDrawIdxPtrPtr                          = ^ImDrawIdxPtr;
  ImDrawListFlagsPtr                       = ^int;
  ImDrawListFlagsPtrPtr                    = ^ImDrawListFlagsPtr;
  ImDrawTextFlagsPtr                       = ^int;
  ImDrawTextFlagsPtrPtr                    = ^ImDrawTextFlagsPtr;
  ImFileHandlePtr                          = ^FILEPtr;
  ImFileHandlePtrPtr                       = ^ImFileHandlePtr;
  ImFontAtlasFlagsPtr                      = ^int;
  ImFontAtlasFlagsPtrPtr                   = ^ImFontAtlasFlagsPtr;
  ImFontAtlasRectIdPtr                     = ^int;
  ImFontAtlasRectIdPtrPtr                  = ^ImFontAtlasRectIdPtr;
  ImFontFlagsPtr                           = ^int;
  ImFontFlagsPtrPtr                        = ^ImFontFlagsPtr;
  ImGuiActivateFlagsPtr                    = ^int;
  ImGuiActivateFlagsPtrPtr                 = ^ImGuiActivateFlagsPtr;
  ImGuiBackendFlagsPtr                     = ^int;
  ImGuiBackendFlagsPtrPtr                  = ^ImGuiBackendFlagsPtr;
  ImGuiButtonFlagsPtr                      = ^int;
  ImGuiButtonFlagsPtrPtr                   = ^ImGuiButtonFlagsPtr;
  ImGuiChildFlagsPtr                       = ^int;
  ImGuiChildFlagsPtrPtr                    = ^ImGuiChildFlagsPtr;
  ImGuiColPtr                              = ^int;
  ImGuiColPtrPtr                           = ^ImGuiColPtr;
  ImGuiColorEditFlagsPtr                   = ^int;
  ImGuiColorEditFlagsPtrPtr                = ^ImGuiColorEditFlagsPtr;
  ImGuiComboFlagsPtr                       = ^int;
  ImGuiComboFlagsPtrPtr                    = ^ImGuiComboFlagsPtr;
  ImGuiCondPtr                             = ^int;
  ImGuiCondPtrPtr                          = ^ImGuiCondPtr;
  ImGuiConfigFlagsPtr                      = ^int;
  ImGuiConfigFlagsPtrPtr                   = ^ImGuiConfigFlagsPtr;
  ImGuiContextHookCallbackPtr              = ^ImGuiContextHookCallback;
  ImGuiDataAuthorityPtr                    = ^int;
  ImGuiDataAuthorityPtrPtr                 = ^ImGuiDataAuthorityPtr;
  ImGuiDataTypePtr                         = ^int;
  ImGuiDataTypePtrPtr                      = ^ImGuiDataTypePtr;
  ImGuiDebugLogFlagsPtr                    = ^int;
  ImGuiDebugLogFlagsPtrPtr                 = ^ImGuiDebugLogFlagsPtr;
  ImGuiDockNodeFlagsPtr                    = ^int;
  ImGuiDockNodeFlagsPtrPtr                 = ^ImGuiDockNodeFlagsPtr;
  ImGuiDragDropFlagsPtr                    = ^int;
  ImGuiDragDropFlagsPtrPtr                 = ^ImGuiDragDropFlagsPtr;
  ImGuiErrorCallbackPtr                    = ^ImGuiErrorCallback;
  ImGuiFocusRequestFlagsPtr                = ^int;
  ImGuiFocusRequestFlagsPtrPtr             = ^ImGuiFocusRequestFlagsPtr;
  ImGuiFocusedFlagsPtr                     = ^int;
  ImGuiFocusedFlagsPtrPtr                  = ^ImGuiFocusedFlagsPtr;
  ImGuiHoveredFlagsPtr                     = ^int;
  ImGuiHoveredFlagsPtrPtr                  = ^ImGuiHoveredFlagsPtr;
  ImGuiIDPtr                               = ^ImU32;
  ImGuiIDPtrPtr                            = ^ImGuiIDPtr;
  ImGuiInputFlagsPtr                       = ^int;
  ImGuiInputFlagsPtrPtr                    = ^ImGuiInputFlagsPtr;
  ImGuiInputTextCallbackPtr                = ^ImGuiInputTextCallback;
  ImGuiInputTextFlagsPtr                   = ^int;
  ImGuiInputTextFlagsPtrPtr                = ^ImGuiInputTextFlagsPtr;
  ImGuiItemFlagsPtr                        = ^int;
  ImGuiItemFlagsPtrPtr                     = ^ImGuiItemFlagsPtr;
  ImGuiItemStatusFlagsPtr                  = ^int;
  ImGuiItemStatusFlagsPtrPtr               = ^ImGuiItemStatusFlagsPtr;
  ImGuiKeyChordPtr                         = ^int;
  ImGuiKeyChordPtrPtr                      = ^ImGuiKeyChordPtr;
  ImGuiKeyRoutingIndexPtr                  = ^ImS16;
  ImGuiKeyRoutingIndexPtrPtr               = ^ImGuiKeyRoutingIndexPtr;
  ImGuiLayoutTypePtr                       = ^int;
  ImGuiLayoutTypePtrPtr                    = ^ImGuiLayoutTypePtr;
  ImGuiListClipperFlagsPtr                 = ^int;
  ImGuiListClipperFlagsPtrPtr              = ^ImGuiListClipperFlagsPtr;
  ImGuiLogFlagsPtr                         = ^int;
  ImGuiLogFlagsPtrPtr                      = ^ImGuiLogFlagsPtr;
  ImGuiMemAllocFuncPtr                     = ^ImGuiMemAllocFunc;
  ImGuiMemFreeFuncPtr                      = ^ImGuiMemFreeFunc;
  ImGuiMouseButtonPtr                      = ^int;
  ImGuiMouseButtonPtrPtr                   = ^ImGuiMouseButtonPtr;
  ImGuiMouseCursorPtr                      = ^int;
  ImGuiMouseCursorPtrPtr                   = ^ImGuiMouseCursorPtr;
  ImGuiMultiSelectFlagsPtr                 = ^int;
  ImGuiMultiSelectFlagsPtrPtr              = ^ImGuiMultiSelectFlagsPtr;
  ImGuiNavMoveFlagsPtr                     = ^int;
  ImGuiNavMoveFlagsPtrPtr                  = ^ImGuiNavMoveFlagsPtr;
  ImGuiNavRenderCursorFlagsPtr             = ^int;
  ImGuiNavRenderCursorFlagsPtrPtr          = ^ImGuiNavRenderCursorFlagsPtr;
  ImGuiNextItemDataFlagsPtr                = ^int;
  ImGuiNextItemDataFlagsPtrPtr             = ^ImGuiNextItemDataFlagsPtr;
  ImGuiNextWindowDataFlagsPtr              = ^int;
  ImGuiNextWindowDataFlagsPtrPtr           = ^ImGuiNextWindowDataFlagsPtr;
  ImGuiOldColumnFlagsPtr                   = ^int;
  ImGuiOldColumnFlagsPtrPtr                = ^ImGuiOldColumnFlagsPtr;
  ImGuiPopupFlagsPtr                       = ^int;
  ImGuiPopupFlagsPtrPtr                    = ^ImGuiPopupFlagsPtr;
  ImGuiScrollFlagsPtr                      = ^int;
  ImGuiScrollFlagsPtrPtr                   = ^ImGuiScrollFlagsPtr;
  ImGuiSelectableFlagsPtr                  = ^int;
  ImGuiSelectableFlagsPtrPtr               = ^ImGuiSelectableFlagsPtr;
  ImGuiSelectionUserDataPtr                = ^ImS64;
  ImGuiSelectionUserDataPtrPtr             = ^ImGuiSelectionUserDataPtr;
  ImGuiSeparatorFlagsPtr                   = ^int;
  ImGuiSeparatorFlagsPtrPtr                = ^ImGuiSeparatorFlagsPtr;
  ImGuiSizeCallbackPtr                     = ^ImGuiSizeCallback;
  ImGuiSliderFlagsPtr                      = ^int;
  ImGuiSliderFlagsPtrPtr                   = ^ImGuiSliderFlagsPtr;
  ImGuiStyleVarPtr                         = ^int;
  ImGuiStyleVarPtrPtr                      = ^ImGuiStyleVarPtr;
  ImGuiTabBarFlagsPtr                      = ^int;
  ImGuiTabBarFlagsPtrPtr                   = ^ImGuiTabBarFlagsPtr;
  ImGuiTabItemFlagsPtr                     = ^int;
  ImGuiTabItemFlagsPtrPtr                  = ^ImGuiTabItemFlagsPtr;
  ImGuiTableBgTargetPtr                    = ^int;
  ImGuiTableBgTargetPtrPtr                 = ^ImGuiTableBgTargetPtr;
  ImGuiTableColumnFlagsPtr                 = ^int;
  ImGuiTableColumnFlagsPtrPtr              = ^ImGuiTableColumnFlagsPtr;
  ImGuiTableColumnIdxPtr                   = ^ImS16;
  ImGuiTableColumnIdxPtrPtr                = ^ImGuiTableColumnIdxPtr;
  ImGuiTableDrawChannelIdxPtr              = ^ImU16;
  ImGuiTableDrawChannelIdxPtrPtr           = ^ImGuiTableDrawChannelIdxPtr;
  ImGuiTableFlagsPtr                       = ^int;
  ImGuiTableFlagsPtrPtr                    = ^ImGuiTableFlagsPtr;
  ImGuiTableRowFlagsPtr                    = ^int;
  ImGuiTableRowFlagsPtrPtr                 = ^ImGuiTableRowFlagsPtr;
  ImGuiTextFlagsPtr                        = ^int;
  ImGuiTextFlagsPtrPtr                     = ^ImGuiTextFlagsPtr;
  ImGuiTooltipFlagsPtr                     = ^int;
  ImGuiTooltipFlagsPtrPtr                  = ^ImGuiTooltipFlagsPtr;
  ImGuiTreeNodeFlagsPtr                    = ^int;
  ImGuiTreeNodeFlagsPtrPtr                 = ^ImGuiTreeNodeFlagsPtr;
  ImGuiTypingSelectFlagsPtr                = ^int;
  ImGuiTypingSelectFlagsPtrPtr             = ^ImGuiTypingSelectFlagsPtr;
  ImGuiViewportFlagsPtr                    = ^int;
  ImGuiViewportFlagsPtrPtr                 = ^ImGuiViewportFlagsPtr;
  ImGuiWindowFlagsPtr                      = ^int;
  ImGuiWindowFlagsPtrPtr                   = ^ImGuiWindowFlagsPtr;
  ImGuiWindowRefreshFlagsPtr               = ^int;
  ImGuiWindowRefreshFlagsPtrPtr            = ^ImGuiWindowRefreshFlagsPtr;
  ImPoolIdxPtr                             = ^int;
  ImPoolIdxPtrPtr                          = ^ImPoolIdxPtr;
  ImS32Ptr                                 = ^int;
  ImS32PtrPtr                              = ^ImS32Ptr;
  ImTextureIDPtr                           = ^ImU64;
  ImTextureIDPtrPtr                        = ^ImTextureIDPtr;
  ImWcharPtr                               = ^ImWchar16;
  ImWcharPtrPtr                            = ^ImWcharPtr;
  ImWchar16Ptr                             = ^ImU16;
  ImWchar16PtrPtr                          = ^ImWchar16Ptr;
  ImWchar32Ptr                             = ^ImU32;
  ImWchar32PtrPtr                          = ^ImWchar32Ptr;
  ImChunkStream_ImGuiTableSettingsPtr      = ^ImChunkStream_ImGuiTableSettings;
  ImChunkStream_ImGuiTableSettingsPtrPtr   = ^ImChunkStream_ImGuiTableSettingsPtr;
  ImChunkStream_ImGuiWindowSettingsPtr     = ^ImChunkStream_ImGuiWindowSettings;
  ImChunkStream_ImGuiWindowSettingsPtrPtr  = ^ImChunkStream_ImGuiWindowSettingsPtr;
  ImPool_ImGuiMultiSelectStatePtr          = ^ImPool_ImGuiMultiSelectState;
  ImPool_ImGuiMultiSelectStatePtrPtr       = ^ImPool_ImGuiMultiSelectStatePtr;
  ImPool_ImGuiTabBarPtr                    = ^ImPool_ImGuiTabBar;
  ImPool_ImGuiTabBarPtrPtr                 = ^ImPool_ImGuiTabBarPtr;
  ImPool_ImGuiTablePtr                     = ^ImPool_ImGuiTable;
  ImPool_ImGuiTablePtrPtr                  = ^ImPool_ImGuiTablePtr;
  ImSpan_ImGuiTableCellDataPtr             = ^ImSpan_ImGuiTableCellData;
  ImSpan_ImGuiTableCellDataPtrPtr          = ^ImSpan_ImGuiTableCellDataPtr;
  ImSpan_ImGuiTableColumnPtr               = ^ImSpan_ImGuiTableColumn;
  ImSpan_ImGuiTableColumnPtrPtr            = ^ImSpan_ImGuiTableColumnPtr;
  ImSpan_ImGuiTableColumnIdxPtr            = ^ImSpan_ImGuiTableColumnIdx;
  ImSpan_ImGuiTableColumnIdxPtrPtr         = ^ImSpan_ImGuiTableColumnIdxPtr;
  ImStableVector_ImFontBakedPtr            = ^ImStableVector_ImFontBaked;
  ImStableVector_ImFontBakedPtrPtr         = ^ImStableVector_ImFontBakedPtr;
  ImVector_ImDrawChannelPtr                = ^ImVector_ImDrawChannel;
  ImVector_ImDrawChannelPtrPtr             = ^ImVector_ImDrawChannelPtr;
  ImVector_ImDrawCmdPtr                    = ^ImVector_ImDrawCmd;
  ImVector_ImDrawCmdPtrPtr                 = ^ImVector_ImDrawCmdPtr;
  ImVector_ImDrawIdxPtr                    = ^ImVector_ImDrawIdx;
  ImVector_ImDrawIdxPtrPtr                 = ^ImVector_ImDrawIdxPtr;
  ImVector_ImDrawListPtrPtr                = ^ImVector_ImDrawListPtr;
  ImVector_ImDrawListPtrPtrPtr             = ^ImVector_ImDrawListPtrPtr;
  ImVector_ImDrawListSharedDataPtrPtr      = ^ImVector_ImDrawListSharedDataPtr;
  ImVector_ImDrawListSharedDataPtrPtrPtr   = ^ImVector_ImDrawListSharedDataPtrPtr;
  ImVector_ImDrawVertPtr                   = ^ImVector_ImDrawVert;
  ImVector_ImDrawVertPtrPtr                = ^ImVector_ImDrawVertPtr;
  ImVector_ImFontPtrPtr                    = ^ImVector_ImFontPtr;
  ImVector_ImFontPtrPtrPtr                 = ^ImVector_ImFontPtrPtr;
  ImVector_ImFontAtlasPtrPtr               = ^ImVector_ImFontAtlasPtr;
  ImVector_ImFontAtlasPtrPtrPtr            = ^ImVector_ImFontAtlasPtrPtr;
  ImVector_ImFontAtlasRectEntryPtr         = ^ImVector_ImFontAtlasRectEntry;
  ImVector_ImFontAtlasRectEntryPtrPtr      = ^ImVector_ImFontAtlasRectEntryPtr;
  ImVector_ImFontConfigPtrPtr              = ^ImVector_ImFontConfigPtr;
  ImVector_ImFontConfigPtrPtrPtr           = ^ImVector_ImFontConfigPtrPtr;
  ImVector_ImFontGlyphPtr                  = ^ImVector_ImFontGlyph;
  ImVector_ImFontGlyphPtrPtr               = ^ImVector_ImFontGlyphPtr;
  ImVector_ImFontStackDataPtr              = ^ImVector_ImFontStackData;
  ImVector_ImFontStackDataPtrPtr           = ^ImVector_ImFontStackDataPtr;
  ImVector_ImGuiColorModPtr                = ^ImVector_ImGuiColorMod;
  ImVector_ImGuiColorModPtrPtr             = ^ImVector_ImGuiColorModPtr;
  ImVector_ImGuiContextHookPtr             = ^ImVector_ImGuiContextHook;
  ImVector_ImGuiContextHookPtrPtr          = ^ImVector_ImGuiContextHookPtr;
  ImVector_ImGuiDockNodeSettingsPtr        = ^ImVector_ImGuiDockNodeSettings;
  ImVector_ImGuiDockNodeSettingsPtrPtr     = ^ImVector_ImGuiDockNodeSettingsPtr;
  ImVector_ImGuiDockRequestPtr             = ^ImVector_ImGuiDockRequest;
  ImVector_ImGuiDockRequestPtrPtr          = ^ImVector_ImGuiDockRequestPtr;
  ImVector_ImGuiFocusScopeDataPtr          = ^ImVector_ImGuiFocusScopeData;
  ImVector_ImGuiFocusScopeDataPtrPtr       = ^ImVector_ImGuiFocusScopeDataPtr;
  ImVector_ImGuiGroupDataPtr               = ^ImVector_ImGuiGroupData;
  ImVector_ImGuiGroupDataPtrPtr            = ^ImVector_ImGuiGroupDataPtr;
  ImVector_ImGuiIDPtr                      = ^ImVector_ImGuiID;
  ImVector_ImGuiIDPtrPtr                   = ^ImVector_ImGuiIDPtr;
  ImVector_ImGuiInputEventPtr              = ^ImVector_ImGuiInputEvent;
  ImVector_ImGuiInputEventPtrPtr           = ^ImVector_ImGuiInputEventPtr;
  ImVector_ImGuiItemFlagsPtr               = ^ImVector_ImGuiItemFlags;
  ImVector_ImGuiItemFlagsPtrPtr            = ^ImVector_ImGuiItemFlagsPtr;
  ImVector_ImGuiKeyRoutingDataPtr          = ^ImVector_ImGuiKeyRoutingData;
  ImVector_ImGuiKeyRoutingDataPtrPtr       = ^ImVector_ImGuiKeyRoutingDataPtr;
  ImVector_ImGuiListClipperDataPtr         = ^ImVector_ImGuiListClipperData;
  ImVector_ImGuiListClipperDataPtrPtr      = ^ImVector_ImGuiListClipperDataPtr;
  ImVector_ImGuiListClipperRangePtr        = ^ImVector_ImGuiListClipperRange;
  ImVector_ImGuiListClipperRangePtrPtr     = ^ImVector_ImGuiListClipperRangePtr;
  ImVector_ImGuiMultiSelectTempDataPtr     = ^ImVector_ImGuiMultiSelectTempData;
  ImVector_ImGuiMultiSelectTempDataPtrPtr  = ^ImVector_ImGuiMultiSelectTempDataPtr;
  ImVector_ImGuiOldColumnDataPtr           = ^ImVector_ImGuiOldColumnData;
  ImVector_ImGuiOldColumnDataPtrPtr        = ^ImVector_ImGuiOldColumnDataPtr;
  ImVector_ImGuiOldColumnsPtr              = ^ImVector_ImGuiOldColumns;
  ImVector_ImGuiOldColumnsPtrPtr           = ^ImVector_ImGuiOldColumnsPtr;
  ImVector_ImGuiPlatformMonitorPtr         = ^ImVector_ImGuiPlatformMonitor;
  ImVector_ImGuiPlatformMonitorPtrPtr      = ^ImVector_ImGuiPlatformMonitorPtr;
  ImVector_ImGuiPopupDataPtr               = ^ImVector_ImGuiPopupData;
  ImVector_ImGuiPopupDataPtrPtr            = ^ImVector_ImGuiPopupDataPtr;
  ImVector_ImGuiPtrOrIndexPtr              = ^ImVector_ImGuiPtrOrIndex;
  ImVector_ImGuiPtrOrIndexPtrPtr           = ^ImVector_ImGuiPtrOrIndexPtr;
  ImVector_ImGuiSelectionRequestPtr        = ^ImVector_ImGuiSelectionRequest;
  ImVector_ImGuiSelectionRequestPtrPtr     = ^ImVector_ImGuiSelectionRequestPtr;
  ImVector_ImGuiSettingsHandlerPtr         = ^ImVector_ImGuiSettingsHandler;
  ImVector_ImGuiSettingsHandlerPtrPtr      = ^ImVector_ImGuiSettingsHandlerPtr;
  ImVector_ImGuiShrinkWidthItemPtr         = ^ImVector_ImGuiShrinkWidthItem;
  ImVector_ImGuiShrinkWidthItemPtrPtr      = ^ImVector_ImGuiShrinkWidthItemPtr;
  ImVector_ImGuiStackLevelInfoPtr          = ^ImVector_ImGuiStackLevelInfo;
  ImVector_ImGuiStackLevelInfoPtrPtr       = ^ImVector_ImGuiStackLevelInfoPtr;
  ImVector_ImGuiStoragePairPtr             = ^ImVector_ImGuiStoragePair;
  ImVector_ImGuiStoragePairPtrPtr          = ^ImVector_ImGuiStoragePairPtr;
  ImVector_ImGuiStyleModPtr                = ^ImVector_ImGuiStyleMod;
  ImVector_ImGuiStyleModPtrPtr             = ^ImVector_ImGuiStyleModPtr;
  ImVector_ImGuiTabItemPtr                 = ^ImVector_ImGuiTabItem;
  ImVector_ImGuiTabItemPtrPtr              = ^ImVector_ImGuiTabItemPtr;
  ImVector_ImGuiTableColumnSortSpecsPtr    = ^ImVector_ImGuiTableColumnSortSpecs;
  ImVector_ImGuiTableColumnSortSpecsPtrPtr = ^ImVector_ImGuiTableColumnSortSpecsPtr;
  ImVector_ImGuiTableHeaderDataPtr         = ^ImVector_ImGuiTableHeaderData;
  ImVector_ImGuiTableHeaderDataPtrPtr      = ^ImVector_ImGuiTableHeaderDataPtr;
  ImVector_ImGuiTableInstanceDataPtr       = ^ImVector_ImGuiTableInstanceData;
  ImVector_ImGuiTableInstanceDataPtrPtr    = ^ImVector_ImGuiTableInstanceDataPtr;
  ImVector_ImGuiTableTempDataPtr           = ^ImVector_ImGuiTableTempData;
  ImVector_ImGuiTableTempDataPtrPtr        = ^ImVector_ImGuiTableTempDataPtr;
  ImVector_ImGuiTextRangePtr               = ^ImVector_ImGuiTextRange;
  ImVector_ImGuiTextRangePtrPtr            = ^ImVector_ImGuiTextRangePtr;
  ImVector_ImGuiTreeNodeStackDataPtr       = ^ImVector_ImGuiTreeNodeStackData;
  ImVector_ImGuiTreeNodeStackDataPtrPtr    = ^ImVector_ImGuiTreeNodeStackDataPtr;
  ImVector_ImGuiViewportPtrPtr             = ^ImVector_ImGuiViewportPtr;
  ImVector_ImGuiViewportPtrPtrPtr          = ^ImVector_ImGuiViewportPtrPtr;
  ImVector_ImGuiViewportPPtrPtr            = ^ImVector_ImGuiViewportPPtr;
  ImVector_ImGuiViewportPPtrPtrPtr         = ^ImVector_ImGuiViewportPPtrPtr;
  ImVector_ImGuiWindowPtrPtr               = ^ImVector_ImGuiWindowPtr;
  ImVector_ImGuiWindowPtrPtrPtr            = ^ImVector_ImGuiWindowPtrPtr;
  ImVector_ImGuiWindowStackDataPtr         = ^ImVector_ImGuiWindowStackData;
  ImVector_ImGuiWindowStackDataPtrPtr      = ^ImVector_ImGuiWindowStackDataPtr;
  ImVector_ImTextureDataPtrPtr             = ^ImVector_ImTextureDataPtr;
  ImVector_ImTextureDataPtrPtrPtr          = ^ImVector_ImTextureDataPtrPtr;
  ImVector_ImTextureRectPtr                = ^ImVector_ImTextureRect;
  ImVector_ImTextureRectPtrPtr             = ^ImVector_ImTextureRectPtr;
  ImVector_ImTextureRefPtr                 = ^ImVector_ImTextureRef;
  ImVector_ImTextureRefPtrPtr              = ^ImVector_ImTextureRefPtr;
  ImVector_ImU16Ptr                        = ^ImVector_ImU16;
  ImVector_ImU16PtrPtr                     = ^ImVector_ImU16Ptr;
  ImVector_ImU32Ptr                        = ^ImVector_ImU32;
  ImVector_ImU32PtrPtr                     = ^ImVector_ImU32Ptr;
  ImVector_ImU8Ptr                         = ^ImVector_ImU8;
  ImVector_ImU8PtrPtr                      = ^ImVector_ImU8Ptr;
  ImVector_ImVec2Ptr                       = ^ImVector_ImVec2;
  ImVector_ImVec2PtrPtr                    = ^ImVector_ImVec2Ptr;
  ImVector_ImVec4Ptr                       = ^ImVector_ImVec4;
  ImVector_ImVec4PtrPtr                    = ^ImVector_ImVec4Ptr;
  ImVector_ImWcharPtr                      = ^ImVector_ImWchar;
  ImVector_ImWcharPtrPtr                   = ^ImVector_ImWcharPtr;
  ImVector_charPtr                         = ^ImVector_char;
  ImVector_charPtrPtr                      = ^ImVector_charPtr;
  ImVector_const_charPtrPtr                = ^ImVector_const_charPtr;
  ImVector_const_charPtrPtrPtr             = ^ImVector_const_charPtrPtr;
  ImVector_floatPtr                        = ^ImVector_float;
  ImVector_floatPtrPtr                     = ^ImVector_floatPtr;
  ImVector_intPtr                          = ^ImVector_int;
  ImVector_intPtrPtr                       = ^ImVector_intPtr;
  ImVector_stbrp_node_imPtr                = ^ImVector_stbrp_node_im;
  ImVector_stbrp_node_imPtrPtr             = ^ImVector_stbrp_node_imPtr;
  ImVector_unsigned_charPtr                = ^ImVector_unsigned_char;
  ImVector_unsigned_charPtrPtr             = ^ImVector_unsigned_charPtr;
  ImBitArrayPtr                            = ImU32Ptr;
  ImDrawCallback                           = procedure(parent_list: ImDrawListPtr; cmd: ImDrawCmdPtr); cdecl;
  ImDrawFlags                              = int;
  ImDrawIdx                                = ImU16;
  ImDrawListFlags                          = int;
  ImDrawTextFlags                          = int;
  ImFileHandle                             = FILEPtr;
  ImFontAtlasFlags                         = int;
  ImFontAtlasRectId                        = int;
  ImFontFlags                              = int;
  ImGuiActivateFlags                       = int;
  ImGuiBackendFlags                        = int;
  ImGuiButtonFlags                         = int;
  ImGuiChildFlags                          = int;
  ImGuiCol                                 = int;
  ImGuiColorEditFlags                      = int;
  ImGuiComboFlags                          = int;
  ImGuiCond                                = int;
  ImGuiConfigFlags                         = int;
  ImGuiContextHookCallback                 = procedure(ctx: ImGuiContextPtr; hook: ImGuiContextHookPtr); cdecl;
  ImGuiDataAuthority                       = int;
  ImGuiDataType                            = int;
  ImGuiDebugLogFlags                       = int;
  ImGuiDockNodeFlags                       = int;
  ImGuiDragDropFlags                       = int;
  ImGuiErrorCallback                       = procedure(ctx: ImGuiContextPtr; user_data: Pointer; msg: ImCharPtr); cdecl;
  ImGuiFocusRequestFlags                   = int;
  ImGuiFocusedFlags                        = int;
  ImGuiHoveredFlags                        = int;
  ImGuiID                                  = ImU32;
  ImGuiInputFlags                          = int;
  ImGuiInputTextCallback                   = function (data: ImGuiInputTextCallbackDataPtr): int; cdecl;
  ImGuiInputTextFlags                      = int;
  ImGuiItemFlags                           = int;
  ImGuiItemStatusFlags                     = int;
  ImGuiKeyChord                            = int;
  ImGuiKeyRoutingIndex                     = ImS16;
  ImGuiLayoutType                          = int;
  ImGuiListClipperFlags                    = int;
  ImGuiLogFlags                            = int;
  ImGuiMemAllocFunc                        = function (sz: size_t; user_data: Pointer): Pointer; cdecl;
  ImGuiMouseButton                         = int;
  ImGuiMouseCursor                         = int;
  ImGuiMultiSelectFlags                    = int;
  ImGuiNavMoveFlags                        = int;
  ImGuiNavRenderCursorFlags                = int;
  ImGuiNextItemDataFlags                   = int;
  ImGuiNextWindowDataFlags                 = int;
  ImGuiOldColumnFlags                      = int;
  ImGuiPopupFlags                          = int;
  ImGuiScrollFlags                         = int;
  ImGuiSelectableFlags                     = int;
  ImGuiSelectionUserData                   = ImS64;
  ImGuiSeparatorFlags                      = int;
  ImGuiSizeCallback                        = procedure(data: ImGuiSizeCallbackDataPtr); cdecl;
  ImGuiSliderFlags                         = int;
  ImGuiStyleVar                            = int;
  ImGuiTabBarFlags                         = int;
  ImGuiTabItemFlags                        = int;
  ImGuiTableBgTarget                       = int;
  ImGuiTableColumnFlags                    = int;
  ImGuiTableColumnIdx                      = ImS16;
  ImGuiTableDrawChannelIdx                 = ImU16;
  ImGuiTableFlags                          = int;
  ImGuiTableRowFlags                       = int;
  ImGuiTextFlags                           = int;
  ImGuiTooltipFlags                        = int;
  ImGuiTreeNodeFlags                       = int;
  ImGuiTypingSelectFlags                   = int;
  ImGuiViewportFlags                       = int;
  ImGuiWindowFlags                         = int;
  ImGuiWindowRefreshFlags                  = int;
  ImPoolIdx                                = int;
  ImS32                                    = int;
  ImTextureID                              = ImU64;
  ImWchar16                                = ImU16;
  ImWchar32                                = ImU32;
  ImWchar                                  = ImWchar16;

  ImDrawFlags_ = (
    ImDrawFlags_None                                             = 0,
    ImDrawFlags_Closed                                           = 1 shl 0,
    ImDrawFlags_RoundCornersTopLeft                              = 1 shl 4,
    ImDrawFlags_RoundCornersTopRight                             = 1 shl 5,
    ImDrawFlags_RoundCornersBottomLeft                           = 1 shl 6,
    ImDrawFlags_RoundCornersBottomRight                          = 1 shl 7,
    ImDrawFlags_RoundCornersNone                                 = 1 shl 8,
    ImDrawFlags_RoundCornersTop                                  = Integer(ImDrawFlags_RoundCornersTopLeft) or Integer(ImDrawFlags_RoundCornersTopRight),
    ImDrawFlags_RoundCornersBottom                               = Integer(ImDrawFlags_RoundCornersBottomLeft) or Integer(ImDrawFlags_RoundCornersBottomRight),
    ImDrawFlags_RoundCornersLeft                                 = Integer(ImDrawFlags_RoundCornersBottomLeft) or Integer(ImDrawFlags_RoundCornersTopLeft),
    ImDrawFlags_RoundCornersRight                                = Integer(ImDrawFlags_RoundCornersBottomRight) or Integer(ImDrawFlags_RoundCornersTopRight),
    ImDrawFlags_RoundCornersAll                                  = Integer(ImDrawFlags_RoundCornersTopLeft) or Integer(ImDrawFlags_RoundCornersTopRight) or Integer(ImDrawFlags_RoundCornersBottomLeft) or Integer(ImDrawFlags_RoundCornersBottomRight),
    ImDrawFlags_RoundCornersDefault_                             = Integer(ImDrawFlags_RoundCornersAll),
    ImDrawFlags_RoundCornersMask_                                = Integer(ImDrawFlags_RoundCornersAll) or Integer(ImDrawFlags_RoundCornersNone)
  );

  ImDrawListFlags_ = (
    ImDrawListFlags_None                                         = 0,
    ImDrawListFlags_AntiAliasedLines                             = 1 shl 0,
    ImDrawListFlags_AntiAliasedLinesUseTex                       = 1 shl 1,
    ImDrawListFlags_AntiAliasedFill                              = 1 shl 2,
    ImDrawListFlags_AllowVtxOffset                               = 1 shl 3
  );

  ImDrawTextFlags_ = (
    ImDrawTextFlags_None                                         = 0,
    ImDrawTextFlags_CpuFineClip                                  = 1 shl 0,
    ImDrawTextFlags_WrapKeepBlanks                               = 1 shl 1,
    ImDrawTextFlags_StopOnNewLine                                = 1 shl 2
  );

  ImFontAtlasFlags_ = (
    ImFontAtlasFlags_None                                        = 0,
    ImFontAtlasFlags_NoPowerOfTwoHeight                          = 1 shl 0,
    ImFontAtlasFlags_NoMouseCursors                              = 1 shl 1,
    ImFontAtlasFlags_NoBakedLines                                = 1 shl 2
  );

  ImFontFlags_ = (
    ImFontFlags_None                                             = 0,
    ImFontFlags_NoLoadError                                      = 1 shl 1,
    ImFontFlags_NoLoadGlyphs                                     = 1 shl 2,
    ImFontFlags_LockBakedSizes                                   = 1 shl 3
  );

  ImGuiActivateFlags_ = (
    ImGuiActivateFlags_None                                      = 0,
    ImGuiActivateFlags_PreferInput                               = 1 shl 0,
    ImGuiActivateFlags_PreferTweak                               = 1 shl 1,
    ImGuiActivateFlags_TryToPreserveState                        = 1 shl 2,
    ImGuiActivateFlags_FromTabbing                               = 1 shl 3,
    ImGuiActivateFlags_FromShortcut                              = 1 shl 4,
    ImGuiActivateFlags_FromFocusApi                              = 1 shl 5
  );

  ImGuiAxis = (
    ImGuiAxis_None                                               = -1,
    ImGuiAxis_X                                                  = 0,
    ImGuiAxis_Y                                                  = 1
  );

  ImGuiBackendFlags_ = (
    ImGuiBackendFlags_None                                       = 0,
    ImGuiBackendFlags_HasGamepad                                 = 1 shl 0,
    ImGuiBackendFlags_HasMouseCursors                            = 1 shl 1,
    ImGuiBackendFlags_HasSetMousePos                             = 1 shl 2,
    ImGuiBackendFlags_RendererHasVtxOffset                       = 1 shl 3,
    ImGuiBackendFlags_RendererHasTextures                        = 1 shl 4,
    ImGuiBackendFlags_PlatformHasViewports                       = 1 shl 10,
    ImGuiBackendFlags_HasMouseHoveredViewport                    = 1 shl 11,
    ImGuiBackendFlags_RendererHasViewports                       = 1 shl 12
  );

  ImGuiButtonFlagsPrivate_ = (
    ImGuiButtonFlags_PressedOnClick                              = 1 shl 4,
    ImGuiButtonFlags_PressedOnClickRelease                       = 1 shl 5,
    ImGuiButtonFlags_PressedOnClickReleaseAnywhere               = 1 shl 6,
    ImGuiButtonFlags_PressedOnRelease                            = 1 shl 7,
    ImGuiButtonFlags_PressedOnDoubleClick                        = 1 shl 8,
    ImGuiButtonFlags_PressedOnDragDropHold                       = 1 shl 9,
    ImGuiButtonFlags_FlattenChildren                             = 1 shl 11,
    ImGuiButtonFlags_AllowOverlap                                = 1 shl 12,
    ImGuiButtonFlags_AlignTextBaseLine                           = 1 shl 15,
    ImGuiButtonFlags_NoKeyModsAllowed                            = 1 shl 16,
    ImGuiButtonFlags_NoHoldingActiveId                           = 1 shl 17,
    ImGuiButtonFlags_NoNavFocus                                  = 1 shl 18,
    ImGuiButtonFlags_NoHoveredOnFocus                            = 1 shl 19,
    ImGuiButtonFlags_NoSetKeyOwner                               = 1 shl 20,
    ImGuiButtonFlags_NoTestKeyOwner                              = 1 shl 21,
    ImGuiButtonFlags_NoFocus                                     = 1 shl 22,
    ImGuiButtonFlags_PressedOnMask_                              = Integer(ImGuiButtonFlags_PressedOnClick) or Integer(ImGuiButtonFlags_PressedOnClickRelease) or Integer(ImGuiButtonFlags_PressedOnClickReleaseAnywhere) or Integer(ImGuiButtonFlags_PressedOnRelease) or Integer(ImGuiButtonFlags_PressedOnDoubleClick) or Integer(ImGuiButtonFlags_PressedOnDragDropHold),
    ImGuiButtonFlags_PressedOnDefault_                           = Integer(ImGuiButtonFlags_PressedOnClickRelease)
  );

  ImGuiButtonFlags_ = (
    ImGuiButtonFlags_None                                        = 0,
    ImGuiButtonFlags_MouseButtonLeft                             = 1 shl 0,
    ImGuiButtonFlags_MouseButtonRight                            = 1 shl 1,
    ImGuiButtonFlags_MouseButtonMiddle                           = 1 shl 2,
    ImGuiButtonFlags_MouseButtonMask_                            = Integer(ImGuiButtonFlags_MouseButtonLeft) or Integer(ImGuiButtonFlags_MouseButtonRight) or Integer(ImGuiButtonFlags_MouseButtonMiddle),
    ImGuiButtonFlags_EnableNav                                   = 1 shl 3
  );

  ImGuiChildFlags_ = (
    ImGuiChildFlags_None                                         = 0,
    ImGuiChildFlags_Borders                                      = 1 shl 0,
    ImGuiChildFlags_AlwaysUseWindowPadding                       = 1 shl 1,
    ImGuiChildFlags_ResizeX                                      = 1 shl 2,
    ImGuiChildFlags_ResizeY                                      = 1 shl 3,
    ImGuiChildFlags_AutoResizeX                                  = 1 shl 4,
    ImGuiChildFlags_AutoResizeY                                  = 1 shl 5,
    ImGuiChildFlags_AlwaysAutoResize                             = 1 shl 6,
    ImGuiChildFlags_FrameStyle                                   = 1 shl 7,
    ImGuiChildFlags_NavFlattened                                 = 1 shl 8
  );

  ImGuiCol_ = (
    ImGuiCol_Text                                                = 0,
    ImGuiCol_TextDisabled                                        = 1,
    ImGuiCol_WindowBg                                            = 2,
    ImGuiCol_ChildBg                                             = 3,
    ImGuiCol_PopupBg                                             = 4,
    ImGuiCol_Border                                              = 5,
    ImGuiCol_BorderShadow                                        = 6,
    ImGuiCol_FrameBg                                             = 7,
    ImGuiCol_FrameBgHovered                                      = 8,
    ImGuiCol_FrameBgActive                                       = 9,
    ImGuiCol_TitleBg                                             = 10,
    ImGuiCol_TitleBgActive                                       = 11,
    ImGuiCol_TitleBgCollapsed                                    = 12,
    ImGuiCol_MenuBarBg                                           = 13,
    ImGuiCol_ScrollbarBg                                         = 14,
    ImGuiCol_ScrollbarGrab                                       = 15,
    ImGuiCol_ScrollbarGrabHovered                                = 16,
    ImGuiCol_ScrollbarGrabActive                                 = 17,
    ImGuiCol_CheckMark                                           = 18,
    ImGuiCol_SliderGrab                                          = 19,
    ImGuiCol_SliderGrabActive                                    = 20,
    ImGuiCol_Button                                              = 21,
    ImGuiCol_ButtonHovered                                       = 22,
    ImGuiCol_ButtonActive                                        = 23,
    ImGuiCol_Header                                              = 24,
    ImGuiCol_HeaderHovered                                       = 25,
    ImGuiCol_HeaderActive                                        = 26,
    ImGuiCol_Separator                                           = 27,
    ImGuiCol_SeparatorHovered                                    = 28,
    ImGuiCol_SeparatorActive                                     = 29,
    ImGuiCol_ResizeGrip                                          = 30,
    ImGuiCol_ResizeGripHovered                                   = 31,
    ImGuiCol_ResizeGripActive                                    = 32,
    ImGuiCol_InputTextCursor                                     = 33,
    ImGuiCol_TabHovered                                          = 34,
    ImGuiCol_Tab                                                 = 35,
    ImGuiCol_TabSelected                                         = 36,
    ImGuiCol_TabSelectedOverline                                 = 37,
    ImGuiCol_TabDimmed                                           = 38,
    ImGuiCol_TabDimmedSelected                                   = 39,
    ImGuiCol_TabDimmedSelectedOverline                           = 40,
    ImGuiCol_DockingPreview                                      = 41,
    ImGuiCol_DockingEmptyBg                                      = 42,
    ImGuiCol_PlotLines                                           = 43,
    ImGuiCol_PlotLinesHovered                                    = 44,
    ImGuiCol_PlotHistogram                                       = 45,
    ImGuiCol_PlotHistogramHovered                                = 46,
    ImGuiCol_TableHeaderBg                                       = 47,
    ImGuiCol_TableBorderStrong                                   = 48,
    ImGuiCol_TableBorderLight                                    = 49,
    ImGuiCol_TableRowBg                                          = 50,
    ImGuiCol_TableRowBgAlt                                       = 51,
    ImGuiCol_TextLink                                            = 52,
    ImGuiCol_TextSelectedBg                                      = 53,
    ImGuiCol_TreeLines                                           = 54,
    ImGuiCol_DragDropTarget                                      = 55,
    ImGuiCol_NavCursor                                           = 56,
    ImGuiCol_NavWindowingHighlight                               = 57,
    ImGuiCol_NavWindowingDimBg                                   = 58,
    ImGuiCol_ModalWindowDimBg                                    = 59,
    ImGuiCol_COUNT                                               = 60
  );

  ImGuiColorEditFlags_ = (
    ImGuiColorEditFlags_None                                     = 0,
    ImGuiColorEditFlags_NoAlpha                                  = 1 shl 1,
    ImGuiColorEditFlags_NoPicker                                 = 1 shl 2,
    ImGuiColorEditFlags_NoOptions                                = 1 shl 3,
    ImGuiColorEditFlags_NoSmallPreview                           = 1 shl 4,
    ImGuiColorEditFlags_NoInputs                                 = 1 shl 5,
    ImGuiColorEditFlags_NoTooltip                                = 1 shl 6,
    ImGuiColorEditFlags_NoLabel                                  = 1 shl 7,
    ImGuiColorEditFlags_NoSidePreview                            = 1 shl 8,
    ImGuiColorEditFlags_NoDragDrop                               = 1 shl 9,
    ImGuiColorEditFlags_NoBorder                                 = 1 shl 10,
    ImGuiColorEditFlags_AlphaOpaque                              = 1 shl 11,
    ImGuiColorEditFlags_AlphaNoBg                                = 1 shl 12,
    ImGuiColorEditFlags_AlphaPreviewHalf                         = 1 shl 13,
    ImGuiColorEditFlags_AlphaBar                                 = 1 shl 16,
    ImGuiColorEditFlags_HDR                                      = 1 shl 19,
    ImGuiColorEditFlags_DisplayRGB                               = 1 shl 20,
    ImGuiColorEditFlags_DisplayHSV                               = 1 shl 21,
    ImGuiColorEditFlags_DisplayHex                               = 1 shl 22,
    ImGuiColorEditFlags_Uint8                                    = 1 shl 23,
    ImGuiColorEditFlags_Float                                    = 1 shl 24,
    ImGuiColorEditFlags_PickerHueBar                             = 1 shl 25,
    ImGuiColorEditFlags_PickerHueWheel                           = 1 shl 26,
    ImGuiColorEditFlags_InputRGB                                 = 1 shl 27,
    ImGuiColorEditFlags_InputHSV                                 = 1 shl 28,
    ImGuiColorEditFlags_DefaultOptions_                          = Integer(ImGuiColorEditFlags_Uint8) or Integer(ImGuiColorEditFlags_DisplayRGB) or Integer(ImGuiColorEditFlags_InputRGB) or Integer(ImGuiColorEditFlags_PickerHueBar),
    ImGuiColorEditFlags_AlphaMask_                               = Integer(ImGuiColorEditFlags_NoAlpha) or Integer(ImGuiColorEditFlags_AlphaOpaque) or Integer(ImGuiColorEditFlags_AlphaNoBg) or Integer(ImGuiColorEditFlags_AlphaPreviewHalf),
    ImGuiColorEditFlags_DisplayMask_                             = Integer(ImGuiColorEditFlags_DisplayRGB) or Integer(ImGuiColorEditFlags_DisplayHSV) or Integer(ImGuiColorEditFlags_DisplayHex),
    ImGuiColorEditFlags_DataTypeMask_                            = Integer(ImGuiColorEditFlags_Uint8) or Integer(ImGuiColorEditFlags_Float),
    ImGuiColorEditFlags_PickerMask_                              = Integer(ImGuiColorEditFlags_PickerHueWheel) or Integer(ImGuiColorEditFlags_PickerHueBar),
    ImGuiColorEditFlags_InputMask_                               = Integer(ImGuiColorEditFlags_InputRGB) or Integer(ImGuiColorEditFlags_InputHSV)
  );

  ImGuiComboFlagsPrivate_ = (
    ImGuiComboFlags_CustomPreview                                = 1 shl 20
  );

  ImGuiComboFlags_ = (
    ImGuiComboFlags_None                                         = 0,
    ImGuiComboFlags_PopupAlignLeft                               = 1 shl 0,
    ImGuiComboFlags_HeightSmall                                  = 1 shl 1,
    ImGuiComboFlags_HeightRegular                                = 1 shl 2,
    ImGuiComboFlags_HeightLarge                                  = 1 shl 3,
    ImGuiComboFlags_HeightLargest                                = 1 shl 4,
    ImGuiComboFlags_NoArrowButton                                = 1 shl 5,
    ImGuiComboFlags_NoPreview                                    = 1 shl 6,
    ImGuiComboFlags_WidthFitPreview                              = 1 shl 7,
    ImGuiComboFlags_HeightMask_                                  = Integer(ImGuiComboFlags_HeightSmall) or Integer(ImGuiComboFlags_HeightRegular) or Integer(ImGuiComboFlags_HeightLarge) or Integer(ImGuiComboFlags_HeightLargest)
  );

  ImGuiCond_ = (
    ImGuiCond_None                                               = 0,
    ImGuiCond_Always                                             = 1 shl 0,
    ImGuiCond_Once                                               = 1 shl 1,
    ImGuiCond_FirstUseEver                                       = 1 shl 2,
    ImGuiCond_Appearing                                          = 1 shl 3
  );

  ImGuiConfigFlags_ = (
    ImGuiConfigFlags_None                                        = 0,
    ImGuiConfigFlags_NavEnableKeyboard                           = 1 shl 0,
    ImGuiConfigFlags_NavEnableGamepad                            = 1 shl 1,
    ImGuiConfigFlags_NoMouse                                     = 1 shl 4,
    ImGuiConfigFlags_NoMouseCursorChange                         = 1 shl 5,
    ImGuiConfigFlags_NoKeyboard                                  = 1 shl 6,
    ImGuiConfigFlags_DockingEnable                               = 1 shl 7,
    ImGuiConfigFlags_ViewportsEnable                             = 1 shl 10,
    ImGuiConfigFlags_IsSRGB                                      = 1 shl 20,
    ImGuiConfigFlags_IsTouchScreen                               = 1 shl 21
  );

  ImGuiContextHookType = (
    ImGuiContextHookType_NewFramePre                             = 0,
    ImGuiContextHookType_NewFramePost                            = 1,
    ImGuiContextHookType_EndFramePre                             = 2,
    ImGuiContextHookType_EndFramePost                            = 3,
    ImGuiContextHookType_RenderPre                               = 4,
    ImGuiContextHookType_RenderPost                              = 5,
    ImGuiContextHookType_Shutdown                                = 6,
    ImGuiContextHookType_PendingRemoval_                         = 7
  );

  ImGuiDataAuthority_ = (
    ImGuiDataAuthority_Auto                                      = 0,
    ImGuiDataAuthority_DockNode                                  = 1,
    ImGuiDataAuthority_Window                                    = 2
  );

  ImGuiDataType_ = (
    ImGuiDataType_S8                                             = 0,
    ImGuiDataType_U8                                             = 1,
    ImGuiDataType_S16                                            = 2,
    ImGuiDataType_U16                                            = 3,
    ImGuiDataType_S32                                            = 4,
    ImGuiDataType_U32                                            = 5,
    ImGuiDataType_S64                                            = 6,
    ImGuiDataType_U64                                            = 7,
    ImGuiDataType_Float                                          = 8,
    ImGuiDataType_Double                                         = 9,
    ImGuiDataType_Bool                                           = 10,
    ImGuiDataType_String                                         = 11,
    ImGuiDataType_COUNT                                          = 12
  );

  ImGuiDebugLogFlags_ = (
    ImGuiDebugLogFlags_None                                      = 0,
    ImGuiDebugLogFlags_EventError                                = 1 shl 0,
    ImGuiDebugLogFlags_EventActiveId                             = 1 shl 1,
    ImGuiDebugLogFlags_EventFocus                                = 1 shl 2,
    ImGuiDebugLogFlags_EventPopup                                = 1 shl 3,
    ImGuiDebugLogFlags_EventNav                                  = 1 shl 4,
    ImGuiDebugLogFlags_EventClipper                              = 1 shl 5,
    ImGuiDebugLogFlags_EventSelection                            = 1 shl 6,
    ImGuiDebugLogFlags_EventIO                                   = 1 shl 7,
    ImGuiDebugLogFlags_EventFont                                 = 1 shl 8,
    ImGuiDebugLogFlags_EventInputRouting                         = 1 shl 9,
    ImGuiDebugLogFlags_EventDocking                              = 1 shl 10,
    ImGuiDebugLogFlags_EventViewport                             = 1 shl 11,
    ImGuiDebugLogFlags_EventMask_                                = Integer(ImGuiDebugLogFlags_EventError) or Integer(ImGuiDebugLogFlags_EventActiveId) or Integer(ImGuiDebugLogFlags_EventFocus) or Integer(ImGuiDebugLogFlags_EventPopup) or Integer(ImGuiDebugLogFlags_EventNav) or Integer(ImGuiDebugLogFlags_EventClipper) or Integer(ImGuiDebugLogFlags_EventSelection) or Integer(ImGuiDebugLogFlags_EventIO) or Integer(ImGuiDebugLogFlags_EventFont) or Integer(ImGuiDebugLogFlags_EventInputRouting) or Integer(ImGuiDebugLogFlags_EventDocking) or Integer(ImGuiDebugLogFlags_EventViewport),
    ImGuiDebugLogFlags_OutputToTTY                               = 1 shl 20,
    ImGuiDebugLogFlags_OutputToTestEngine                        = 1 shl 21
  );

  ImGuiDir = (
    ImGuiDir_None                                                = -1,
    ImGuiDir_Left                                                = 0,
    ImGuiDir_Right                                               = 1,
    ImGuiDir_Up                                                  = 2,
    ImGuiDir_Down                                                = 3,
    ImGuiDir_COUNT                                               = 4
  );

  ImGuiDockNodeFlags_ = (
    ImGuiDockNodeFlags_None                                      = 0,
    ImGuiDockNodeFlags_KeepAliveOnly                             = 1 shl 0,
    ImGuiDockNodeFlags_NoDockingOverCentralNode                  = 1 shl 2,
    ImGuiDockNodeFlags_PassthruCentralNode                       = 1 shl 3,
    ImGuiDockNodeFlags_NoDockingSplit                            = 1 shl 4,
    ImGuiDockNodeFlags_NoResize                                  = 1 shl 5,
    ImGuiDockNodeFlags_AutoHideTabBar                            = 1 shl 6,
    ImGuiDockNodeFlags_NoUndocking                               = 1 shl 7
  );

  ImGuiDockNodeState = (
    ImGuiDockNodeState_Unknown                                   = 0,
    ImGuiDockNodeState_HostWindowHiddenBecauseSingleWindow       = 1,
    ImGuiDockNodeState_HostWindowHiddenBecauseWindowsAreResizing = 2,
    ImGuiDockNodeState_HostWindowVisible                         = 3
  );

  ImGuiDragDropFlags_ = (
    ImGuiDragDropFlags_None                                      = 0,
    ImGuiDragDropFlags_SourceNoPreviewTooltip                    = 1 shl 0,
    ImGuiDragDropFlags_SourceNoDisableHover                      = 1 shl 1,
    ImGuiDragDropFlags_SourceNoHoldToOpenOthers                  = 1 shl 2,
    ImGuiDragDropFlags_SourceAllowNullID                         = 1 shl 3,
    ImGuiDragDropFlags_SourceExtern                              = 1 shl 4,
    ImGuiDragDropFlags_PayloadAutoExpire                         = 1 shl 5,
    ImGuiDragDropFlags_PayloadNoCrossContext                     = 1 shl 6,
    ImGuiDragDropFlags_PayloadNoCrossProcess                     = 1 shl 7,
    ImGuiDragDropFlags_AcceptBeforeDelivery                      = 1 shl 10,
    ImGuiDragDropFlags_AcceptNoDrawDefaultRect                   = 1 shl 11,
    ImGuiDragDropFlags_AcceptNoPreviewTooltip                    = 1 shl 12,
    ImGuiDragDropFlags_AcceptPeekOnly                            = Integer(ImGuiDragDropFlags_AcceptBeforeDelivery) or Integer(ImGuiDragDropFlags_AcceptNoDrawDefaultRect)
  );

  ImGuiFocusRequestFlags_ = (
    ImGuiFocusRequestFlags_None                                  = 0,
    ImGuiFocusRequestFlags_RestoreFocusedChild                   = 1 shl 0,
    ImGuiFocusRequestFlags_UnlessBelowModal                      = 1 shl 1
  );

  ImGuiFocusedFlags_ = (
    ImGuiFocusedFlags_None                                       = 0,
    ImGuiFocusedFlags_ChildWindows                               = 1 shl 0,
    ImGuiFocusedFlags_RootWindow                                 = 1 shl 1,
    ImGuiFocusedFlags_AnyWindow                                  = 1 shl 2,
    ImGuiFocusedFlags_NoPopupHierarchy                           = 1 shl 3,
    ImGuiFocusedFlags_DockHierarchy                              = 1 shl 4,
    ImGuiFocusedFlags_RootAndChildWindows                        = Integer(ImGuiFocusedFlags_RootWindow) or Integer(ImGuiFocusedFlags_ChildWindows)
  );

  ImGuiHoveredFlags_ = (
    ImGuiHoveredFlags_None                                       = 0,
    ImGuiHoveredFlags_ChildWindows                               = 1 shl 0,
    ImGuiHoveredFlags_RootWindow                                 = 1 shl 1,
    ImGuiHoveredFlags_AnyWindow                                  = 1 shl 2,
    ImGuiHoveredFlags_NoPopupHierarchy                           = 1 shl 3,
    ImGuiHoveredFlags_DockHierarchy                              = 1 shl 4,
    ImGuiHoveredFlags_AllowWhenBlockedByPopup                    = 1 shl 5,
    ImGuiHoveredFlags_AllowWhenBlockedByActiveItem               = 1 shl 7,
    ImGuiHoveredFlags_AllowWhenOverlappedByItem                  = 1 shl 8,
    ImGuiHoveredFlags_AllowWhenOverlappedByWindow                = 1 shl 9,
    ImGuiHoveredFlags_AllowWhenDisabled                          = 1 shl 10,
    ImGuiHoveredFlags_NoNavOverride                              = 1 shl 11,
    ImGuiHoveredFlags_AllowWhenOverlapped                        = Integer(ImGuiHoveredFlags_AllowWhenOverlappedByItem) or Integer(ImGuiHoveredFlags_AllowWhenOverlappedByWindow),
    ImGuiHoveredFlags_RectOnly                                   = Integer(ImGuiHoveredFlags_AllowWhenBlockedByPopup) or Integer(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) or Integer(ImGuiHoveredFlags_AllowWhenOverlapped),
    ImGuiHoveredFlags_RootAndChildWindows                        = Integer(ImGuiHoveredFlags_RootWindow) or Integer(ImGuiHoveredFlags_ChildWindows),
    ImGuiHoveredFlags_ForTooltip                                 = 1 shl 12,
    ImGuiHoveredFlags_Stationary                                 = 1 shl 13,
    ImGuiHoveredFlags_DelayNone                                  = 1 shl 14,
    ImGuiHoveredFlags_DelayShort                                 = 1 shl 15,
    ImGuiHoveredFlags_DelayNormal                                = 1 shl 16,
    ImGuiHoveredFlags_NoSharedDelay                              = 1 shl 17
  );

  ImGuiInputEventType = (
    ImGuiInputEventType_None                                     = 0,
    ImGuiInputEventType_MousePos                                 = 1,
    ImGuiInputEventType_MouseWheel                               = 2,
    ImGuiInputEventType_MouseButton                              = 3,
    ImGuiInputEventType_MouseViewport                            = 4,
    ImGuiInputEventType_Key                                      = 5,
    ImGuiInputEventType_Text                                     = 6,
    ImGuiInputEventType_Focus                                    = 7,
    ImGuiInputEventType_COUNT                                    = 8
  );

  ImGuiInputFlags_ = (
    ImGuiInputFlags_None                                         = 0,
    ImGuiInputFlags_Repeat                                       = 1 shl 0,
    ImGuiInputFlags_RouteActive                                  = 1 shl 10,
    ImGuiInputFlags_RouteFocused                                 = 1 shl 11,
    ImGuiInputFlags_RouteGlobal                                  = 1 shl 12,
    ImGuiInputFlags_RouteAlways                                  = 1 shl 13,
    ImGuiInputFlags_RouteOverFocused                             = 1 shl 14,
    ImGuiInputFlags_RouteOverActive                              = 1 shl 15,
    ImGuiInputFlags_RouteUnlessBgFocused                         = 1 shl 16,
    ImGuiInputFlags_RouteFromRootWindow                          = 1 shl 17,
    ImGuiInputFlags_Tooltip                                      = 1 shl 18
  );

  ImGuiInputSource = (
    ImGuiInputSource_None                                        = 0,
    ImGuiInputSource_Mouse                                       = 1,
    ImGuiInputSource_Keyboard                                    = 2,
    ImGuiInputSource_Gamepad                                     = 3,
    ImGuiInputSource_COUNT                                       = 4
  );

  ImGuiInputTextFlagsPrivate_ = (
    ImGuiInputTextFlags_Multiline                                = 1 shl 26,
    ImGuiInputTextFlags_MergedItem                               = 1 shl 27,
    ImGuiInputTextFlags_LocalizeDecimalPoint                     = 1 shl 28
  );

  ImGuiInputTextFlags_ = (
    ImGuiInputTextFlags_None                                     = 0,
    ImGuiInputTextFlags_CharsDecimal                             = 1 shl 0,
    ImGuiInputTextFlags_CharsHexadecimal                         = 1 shl 1,
    ImGuiInputTextFlags_CharsScientific                          = 1 shl 2,
    ImGuiInputTextFlags_CharsUppercase                           = 1 shl 3,
    ImGuiInputTextFlags_CharsNoBlank                             = 1 shl 4,
    ImGuiInputTextFlags_AllowTabInput                            = 1 shl 5,
    ImGuiInputTextFlags_EnterReturnsTrue                         = 1 shl 6,
    ImGuiInputTextFlags_EscapeClearsAll                          = 1 shl 7,
    ImGuiInputTextFlags_CtrlEnterForNewLine                      = 1 shl 8,
    ImGuiInputTextFlags_ReadOnly                                 = 1 shl 9,
    ImGuiInputTextFlags_Password                                 = 1 shl 10,
    ImGuiInputTextFlags_AlwaysOverwrite                          = 1 shl 11,
    ImGuiInputTextFlags_AutoSelectAll                            = 1 shl 12,
    ImGuiInputTextFlags_ParseEmptyRefVal                         = 1 shl 13,
    ImGuiInputTextFlags_DisplayEmptyRefVal                       = 1 shl 14,
    ImGuiInputTextFlags_NoHorizontalScroll                       = 1 shl 15,
    ImGuiInputTextFlags_NoUndoRedo                               = 1 shl 16,
    ImGuiInputTextFlags_ElideLeft                                = 1 shl 17,
    ImGuiInputTextFlags_CallbackCompletion                       = 1 shl 18,
    ImGuiInputTextFlags_CallbackHistory                          = 1 shl 19,
    ImGuiInputTextFlags_CallbackAlways                           = 1 shl 20,
    ImGuiInputTextFlags_CallbackCharFilter                       = 1 shl 21,
    ImGuiInputTextFlags_CallbackResize                           = 1 shl 22,
    ImGuiInputTextFlags_CallbackEdit                             = 1 shl 23,
    ImGuiInputTextFlags_WordWrap                                 = 1 shl 24
  );

  ImGuiItemFlags_ = (
    ImGuiItemFlags_None                                          = 0,
    ImGuiItemFlags_NoTabStop                                     = 1 shl 0,
    ImGuiItemFlags_NoNav                                         = 1 shl 1,
    ImGuiItemFlags_NoNavDefaultFocus                             = 1 shl 2,
    ImGuiItemFlags_ButtonRepeat                                  = 1 shl 3,
    ImGuiItemFlags_AutoClosePopups                               = 1 shl 4,
    ImGuiItemFlags_AllowDuplicateId                              = 1 shl 5
  );

  ImGuiItemStatusFlags_ = (
    ImGuiItemStatusFlags_None                                    = 0,
    ImGuiItemStatusFlags_HoveredRect                             = 1 shl 0,
    ImGuiItemStatusFlags_HasDisplayRect                          = 1 shl 1,
    ImGuiItemStatusFlags_Edited                                  = 1 shl 2,
    ImGuiItemStatusFlags_ToggledSelection                        = 1 shl 3,
    ImGuiItemStatusFlags_ToggledOpen                             = 1 shl 4,
    ImGuiItemStatusFlags_HasDeactivated                          = 1 shl 5,
    ImGuiItemStatusFlags_Deactivated                             = 1 shl 6,
    ImGuiItemStatusFlags_HoveredWindow                           = 1 shl 7,
    ImGuiItemStatusFlags_Visible                                 = 1 shl 8,
    ImGuiItemStatusFlags_HasClipRect                             = 1 shl 9,
    ImGuiItemStatusFlags_HasShortcut                             = 1 shl 10
  );

  ImGuiKey = (
    ImGuiKey_None                                                = 0,
    ImGuiKey_NamedKey_BEGIN                                      = 512,
    ImGuiKey_Tab                                                 = 512,
    ImGuiKey_LeftArrow                                           = 513,
    ImGuiKey_RightArrow                                          = 514,
    ImGuiKey_UpArrow                                             = 515,
    ImGuiKey_DownArrow                                           = 516,
    ImGuiKey_PageUp                                              = 517,
    ImGuiKey_PageDown                                            = 518,
    ImGuiKey_Home                                                = 519,
    ImGuiKey_End                                                 = 520,
    ImGuiKey_Insert                                              = 521,
    ImGuiKey_Delete                                              = 522,
    ImGuiKey_Backspace                                           = 523,
    ImGuiKey_Space                                               = 524,
    ImGuiKey_Enter                                               = 525,
    ImGuiKey_Escape                                              = 526,
    ImGuiKey_LeftCtrl                                            = 527,
    ImGuiKey_LeftShift                                           = 528,
    ImGuiKey_LeftAlt                                             = 529,
    ImGuiKey_LeftSuper                                           = 530,
    ImGuiKey_RightCtrl                                           = 531,
    ImGuiKey_RightShift                                          = 532,
    ImGuiKey_RightAlt                                            = 533,
    ImGuiKey_RightSuper                                          = 534,
    ImGuiKey_Menu                                                = 535,
    ImGuiKey_0                                                   = 536,
    ImGuiKey_1                                                   = 537,
    ImGuiKey_2                                                   = 538,
    ImGuiKey_3                                                   = 539,
    ImGuiKey_4                                                   = 540,
    ImGuiKey_5                                                   = 541,
    ImGuiKey_6                                                   = 542,
    ImGuiKey_7                                                   = 543,
    ImGuiKey_8                                                   = 544,
    ImGuiKey_9                                                   = 545,
    ImGuiKey_A                                                   = 546,
    ImGuiKey_B                                                   = 547,
    ImGuiKey_C                                                   = 548,
    ImGuiKey_D                                                   = 549,
    ImGuiKey_E                                                   = 550,
    ImGuiKey_F                                                   = 551,
    ImGuiKey_G                                                   = 552,
    ImGuiKey_H                                                   = 553,
    ImGuiKey_I                                                   = 554,
    ImGuiKey_J                                                   = 555,
    ImGuiKey_K                                                   = 556,
    ImGuiKey_L                                                   = 557,
    ImGuiKey_M                                                   = 558,
    ImGuiKey_N                                                   = 559,
    ImGuiKey_O                                                   = 560,
    ImGuiKey_P                                                   = 561,
    ImGuiKey_Q                                                   = 562,
    ImGuiKey_R                                                   = 563,
    ImGuiKey_S                                                   = 564,
    ImGuiKey_T                                                   = 565,
    ImGuiKey_U                                                   = 566,
    ImGuiKey_V                                                   = 567,
    ImGuiKey_W                                                   = 568,
    ImGuiKey_X                                                   = 569,
    ImGuiKey_Y                                                   = 570,
    ImGuiKey_Z                                                   = 571,
    ImGuiKey_F1                                                  = 572,
    ImGuiKey_F2                                                  = 573,
    ImGuiKey_F3                                                  = 574,
    ImGuiKey_F4                                                  = 575,
    ImGuiKey_F5                                                  = 576,
    ImGuiKey_F6                                                  = 577,
    ImGuiKey_F7                                                  = 578,
    ImGuiKey_F8                                                  = 579,
    ImGuiKey_F9                                                  = 580,
    ImGuiKey_F10                                                 = 581,
    ImGuiKey_F11                                                 = 582,
    ImGuiKey_F12                                                 = 583,
    ImGuiKey_F13                                                 = 584,
    ImGuiKey_F14                                                 = 585,
    ImGuiKey_F15                                                 = 586,
    ImGuiKey_F16                                                 = 587,
    ImGuiKey_F17                                                 = 588,
    ImGuiKey_F18                                                 = 589,
    ImGuiKey_F19                                                 = 590,
    ImGuiKey_F20                                                 = 591,
    ImGuiKey_F21                                                 = 592,
    ImGuiKey_F22                                                 = 593,
    ImGuiKey_F23                                                 = 594,
    ImGuiKey_F24                                                 = 595,
    ImGuiKey_Apostrophe                                          = 596,
    ImGuiKey_Comma                                               = 597,
    ImGuiKey_Minus                                               = 598,
    ImGuiKey_Period                                              = 599,
    ImGuiKey_Slash                                               = 600,
    ImGuiKey_Semicolon                                           = 601,
    ImGuiKey_Equal                                               = 602,
    ImGuiKey_LeftBracket                                         = 603,
    ImGuiKey_Backslash                                           = 604,
    ImGuiKey_RightBracket                                        = 605,
    ImGuiKey_GraveAccent                                         = 606,
    ImGuiKey_CapsLock                                            = 607,
    ImGuiKey_ScrollLock                                          = 608,
    ImGuiKey_NumLock                                             = 609,
    ImGuiKey_PrintScreen                                         = 610,
    ImGuiKey_Pause                                               = 611,
    ImGuiKey_Keypad0                                             = 612,
    ImGuiKey_Keypad1                                             = 613,
    ImGuiKey_Keypad2                                             = 614,
    ImGuiKey_Keypad3                                             = 615,
    ImGuiKey_Keypad4                                             = 616,
    ImGuiKey_Keypad5                                             = 617,
    ImGuiKey_Keypad6                                             = 618,
    ImGuiKey_Keypad7                                             = 619,
    ImGuiKey_Keypad8                                             = 620,
    ImGuiKey_Keypad9                                             = 621,
    ImGuiKey_KeypadDecimal                                       = 622,
    ImGuiKey_KeypadDivide                                        = 623,
    ImGuiKey_KeypadMultiply                                      = 624,
    ImGuiKey_KeypadSubtract                                      = 625,
    ImGuiKey_KeypadAdd                                           = 626,
    ImGuiKey_KeypadEnter                                         = 627,
    ImGuiKey_KeypadEqual                                         = 628,
    ImGuiKey_AppBack                                             = 629,
    ImGuiKey_AppForward                                          = 630,
    ImGuiKey_Oem102                                              = 631,
    ImGuiKey_GamepadStart                                        = 632,
    ImGuiKey_GamepadBack                                         = 633,
    ImGuiKey_GamepadFaceLeft                                     = 634,
    ImGuiKey_GamepadFaceRight                                    = 635,
    ImGuiKey_GamepadFaceUp                                       = 636,
    ImGuiKey_GamepadFaceDown                                     = 637,
    ImGuiKey_GamepadDpadLeft                                     = 638,
    ImGuiKey_GamepadDpadRight                                    = 639,
    ImGuiKey_GamepadDpadUp                                       = 640,
    ImGuiKey_GamepadDpadDown                                     = 641,
    ImGuiKey_GamepadL1                                           = 642,
    ImGuiKey_GamepadR1                                           = 643,
    ImGuiKey_GamepadL2                                           = 644,
    ImGuiKey_GamepadR2                                           = 645,
    ImGuiKey_GamepadL3                                           = 646,
    ImGuiKey_GamepadR3                                           = 647,
    ImGuiKey_GamepadLStickLeft                                   = 648,
    ImGuiKey_GamepadLStickRight                                  = 649,
    ImGuiKey_GamepadLStickUp                                     = 650,
    ImGuiKey_GamepadLStickDown                                   = 651,
    ImGuiKey_GamepadRStickLeft                                   = 652,
    ImGuiKey_GamepadRStickRight                                  = 653,
    ImGuiKey_GamepadRStickUp                                     = 654,
    ImGuiKey_GamepadRStickDown                                   = 655,
    ImGuiKey_MouseLeft                                           = 656,
    ImGuiKey_MouseRight                                          = 657,
    ImGuiKey_MouseMiddle                                         = 658,
    ImGuiKey_MouseX1                                             = 659,
    ImGuiKey_MouseX2                                             = 660,
    ImGuiKey_MouseWheelX                                         = 661,
    ImGuiKey_MouseWheelY                                         = 662,
    ImGuiKey_ReservedForModCtrl                                  = 663,
    ImGuiKey_ReservedForModShift                                 = 664,
    ImGuiKey_ReservedForModAlt                                   = 665,
    ImGuiKey_ReservedForModSuper                                 = 666,
    ImGuiKey_NamedKey_END                                        = 667,
    ImGuiKey_NamedKey_COUNT                                      = Integer(ImGuiKey_NamedKey_END) - Integer(ImGuiKey_NamedKey_BEGIN),
    ImGuiMod_None                                                = 0,
    ImGuiMod_Ctrl                                                = 1 shl 12,
    ImGuiMod_Shift                                               = 1 shl 13,
    ImGuiMod_Alt                                                 = 1 shl 14,
    ImGuiMod_Super                                               = 1 shl 15,
    ImGuiMod_Mask_                                               = $F000
  );

  ImGuiLayoutType_ = (
    ImGuiLayoutType_Horizontal                                   = 0,
    ImGuiLayoutType_Vertical                                     = 1
  );

  ImGuiListClipperFlags_ = (
    ImGuiListClipperFlags_None                                   = 0,
    ImGuiListClipperFlags_NoSetTableRowCounters                  = 1 shl 0
  );

  ImGuiLocKey = (
    ImGuiLocKey_VersionStr                                       = 0,
    ImGuiLocKey_TableSizeOne                                     = 1,
    ImGuiLocKey_TableSizeAllFit                                  = 2,
    ImGuiLocKey_TableSizeAllDefault                              = 3,
    ImGuiLocKey_TableResetOrder                                  = 4,
    ImGuiLocKey_WindowingMainMenuBar                             = 5,
    ImGuiLocKey_WindowingPopup                                   = 6,
    ImGuiLocKey_WindowingUntitled                                = 7,
    ImGuiLocKey_OpenLink_s                                       = 8,
    ImGuiLocKey_CopyLink                                         = 9,
    ImGuiLocKey_DockingHideTabBar                                = 10,
    ImGuiLocKey_DockingHoldShiftToDock                           = 11,
    ImGuiLocKey_DockingDragToUndockOrMoveNode                    = 12,
    ImGuiLocKey_COUNT                                            = 13
  );

  ImGuiLogFlags_ = (
    ImGuiLogFlags_None                                           = 0,
    ImGuiLogFlags_OutputTTY                                      = 1 shl 0,
    ImGuiLogFlags_OutputFile                                     = 1 shl 1,
    ImGuiLogFlags_OutputBuffer                                   = 1 shl 2,
    ImGuiLogFlags_OutputClipboard                                = 1 shl 3,
    ImGuiLogFlags_OutputMask_                                    = Integer(ImGuiLogFlags_OutputTTY) or Integer(ImGuiLogFlags_OutputFile) or Integer(ImGuiLogFlags_OutputBuffer) or Integer(ImGuiLogFlags_OutputClipboard)
  );

  ImGuiMouseButton_ = (
    ImGuiMouseButton_Left                                        = 0,
    ImGuiMouseButton_Right                                       = 1,
    ImGuiMouseButton_Middle                                      = 2,
    ImGuiMouseButton_COUNT                                       = 5
  );

  ImGuiMouseCursor_ = (
    ImGuiMouseCursor_None                                        = -1,
    ImGuiMouseCursor_Arrow                                       = 0,
    ImGuiMouseCursor_TextInput                                   = 1,
    ImGuiMouseCursor_ResizeAll                                   = 2,
    ImGuiMouseCursor_ResizeNS                                    = 3,
    ImGuiMouseCursor_ResizeEW                                    = 4,
    ImGuiMouseCursor_ResizeNESW                                  = 5,
    ImGuiMouseCursor_ResizeNWSE                                  = 6,
    ImGuiMouseCursor_Hand                                        = 7,
    ImGuiMouseCursor_Wait                                        = 8,
    ImGuiMouseCursor_Progress                                    = 9,
    ImGuiMouseCursor_NotAllowed                                  = 10,
    ImGuiMouseCursor_COUNT                                       = 11
  );

  ImGuiMouseSource = (
    ImGuiMouseSource_Mouse                                       = 0,
    ImGuiMouseSource_TouchScreen                                 = 1,
    ImGuiMouseSource_Pen                                         = 2,
    ImGuiMouseSource_COUNT                                       = 3
  );

  ImGuiMultiSelectFlags_ = (
    ImGuiMultiSelectFlags_None                                   = 0,
    ImGuiMultiSelectFlags_SingleSelect                           = 1 shl 0,
    ImGuiMultiSelectFlags_NoSelectAll                            = 1 shl 1,
    ImGuiMultiSelectFlags_NoRangeSelect                          = 1 shl 2,
    ImGuiMultiSelectFlags_NoAutoSelect                           = 1 shl 3,
    ImGuiMultiSelectFlags_NoAutoClear                            = 1 shl 4,
    ImGuiMultiSelectFlags_NoAutoClearOnReselect                  = 1 shl 5,
    ImGuiMultiSelectFlags_BoxSelect1d                            = 1 shl 6,
    ImGuiMultiSelectFlags_BoxSelect2d                            = 1 shl 7,
    ImGuiMultiSelectFlags_BoxSelectNoScroll                      = 1 shl 8,
    ImGuiMultiSelectFlags_ClearOnEscape                          = 1 shl 9,
    ImGuiMultiSelectFlags_ClearOnClickVoid                       = 1 shl 10,
    ImGuiMultiSelectFlags_ScopeWindow                            = 1 shl 11,
    ImGuiMultiSelectFlags_ScopeRect                              = 1 shl 12,
    ImGuiMultiSelectFlags_SelectOnClick                          = 1 shl 13,
    ImGuiMultiSelectFlags_SelectOnClickRelease                   = 1 shl 14,
    ImGuiMultiSelectFlags_NavWrapX                               = 1 shl 16
  );

  ImGuiNavLayer = (
    ImGuiNavLayer_Main                                           = 0,
    ImGuiNavLayer_Menu                                           = 1,
    ImGuiNavLayer_COUNT                                          = 2
  );

  ImGuiNavMoveFlags_ = (
    ImGuiNavMoveFlags_None                                       = 0,
    ImGuiNavMoveFlags_LoopX                                      = 1 shl 0,
    ImGuiNavMoveFlags_LoopY                                      = 1 shl 1,
    ImGuiNavMoveFlags_WrapX                                      = 1 shl 2,
    ImGuiNavMoveFlags_WrapY                                      = 1 shl 3,
    ImGuiNavMoveFlags_WrapMask_                                  = Integer(ImGuiNavMoveFlags_LoopX) or Integer(ImGuiNavMoveFlags_LoopY) or Integer(ImGuiNavMoveFlags_WrapX) or Integer(ImGuiNavMoveFlags_WrapY),
    ImGuiNavMoveFlags_AllowCurrentNavId                          = 1 shl 4,
    ImGuiNavMoveFlags_AlsoScoreVisibleSet                        = 1 shl 5,
    ImGuiNavMoveFlags_ScrollToEdgeY                              = 1 shl 6,
    ImGuiNavMoveFlags_Forwarded                                  = 1 shl 7,
    ImGuiNavMoveFlags_DebugNoResult                              = 1 shl 8,
    ImGuiNavMoveFlags_FocusApi                                   = 1 shl 9,
    ImGuiNavMoveFlags_IsTabbing                                  = 1 shl 10,
    ImGuiNavMoveFlags_IsPageMove                                 = 1 shl 11,
    ImGuiNavMoveFlags_Activate                                   = 1 shl 12,
    ImGuiNavMoveFlags_NoSelect                                   = 1 shl 13,
    ImGuiNavMoveFlags_NoSetNavCursorVisible                      = 1 shl 14,
    ImGuiNavMoveFlags_NoClearActiveId                            = 1 shl 15
  );

  ImGuiNavRenderCursorFlags_ = (
    ImGuiNavRenderCursorFlags_None                               = 0,
    ImGuiNavRenderCursorFlags_Compact                            = 1 shl 1,
    ImGuiNavRenderCursorFlags_AlwaysDraw                         = 1 shl 2,
    ImGuiNavRenderCursorFlags_NoRounding                         = 1 shl 3
  );

  ImGuiNextItemDataFlags_ = (
    ImGuiNextItemDataFlags_None                                  = 0,
    ImGuiNextItemDataFlags_HasWidth                              = 1 shl 0,
    ImGuiNextItemDataFlags_HasOpen                               = 1 shl 1,
    ImGuiNextItemDataFlags_HasShortcut                           = 1 shl 2,
    ImGuiNextItemDataFlags_HasRefVal                             = 1 shl 3,
    ImGuiNextItemDataFlags_HasStorageID                          = 1 shl 4
  );

  ImGuiNextWindowDataFlags_ = (
    ImGuiNextWindowDataFlags_None                                = 0,
    ImGuiNextWindowDataFlags_HasPos                              = 1 shl 0,
    ImGuiNextWindowDataFlags_HasSize                             = 1 shl 1,
    ImGuiNextWindowDataFlags_HasContentSize                      = 1 shl 2,
    ImGuiNextWindowDataFlags_HasCollapsed                        = 1 shl 3,
    ImGuiNextWindowDataFlags_HasSizeConstraint                   = 1 shl 4,
    ImGuiNextWindowDataFlags_HasFocus                            = 1 shl 5,
    ImGuiNextWindowDataFlags_HasBgAlpha                          = 1 shl 6,
    ImGuiNextWindowDataFlags_HasScroll                           = 1 shl 7,
    ImGuiNextWindowDataFlags_HasWindowFlags                      = 1 shl 8,
    ImGuiNextWindowDataFlags_HasChildFlags                       = 1 shl 9,
    ImGuiNextWindowDataFlags_HasRefreshPolicy                    = 1 shl 10,
    ImGuiNextWindowDataFlags_HasViewport                         = 1 shl 11,
    ImGuiNextWindowDataFlags_HasDock                             = 1 shl 12,
    ImGuiNextWindowDataFlags_HasWindowClass                      = 1 shl 13
  );

  ImGuiOldColumnFlags_ = (
    ImGuiOldColumnFlags_None                                     = 0,
    ImGuiOldColumnFlags_NoBorder                                 = 1 shl 0,
    ImGuiOldColumnFlags_NoResize                                 = 1 shl 1,
    ImGuiOldColumnFlags_NoPreserveWidths                         = 1 shl 2,
    ImGuiOldColumnFlags_NoForceWithinWindow                      = 1 shl 3,
    ImGuiOldColumnFlags_GrowParentContentsSize                   = 1 shl 4
  );

  ImGuiPlotType = (
    ImGuiPlotType_Lines                                          = 0,
    ImGuiPlotType_Histogram                                      = 1
  );

  ImGuiPopupFlags_ = (
    ImGuiPopupFlags_None                                         = 0,
    ImGuiPopupFlags_MouseButtonLeft                              = 0,
    ImGuiPopupFlags_MouseButtonRight                             = 1,
    ImGuiPopupFlags_MouseButtonMiddle                            = 2,
    ImGuiPopupFlags_MouseButtonMask_                             = $1F,
    ImGuiPopupFlags_MouseButtonDefault_                          = 1,
    ImGuiPopupFlags_NoReopen                                     = 1 shl 5,
    ImGuiPopupFlags_NoOpenOverExistingPopup                      = 1 shl 7,
    ImGuiPopupFlags_NoOpenOverItems                              = 1 shl 8,
    ImGuiPopupFlags_AnyPopupId                                   = 1 shl 10,
    ImGuiPopupFlags_AnyPopupLevel                                = 1 shl 11,
    ImGuiPopupFlags_AnyPopup                                     = Integer(ImGuiPopupFlags_AnyPopupId) or Integer(ImGuiPopupFlags_AnyPopupLevel)
  );

  ImGuiPopupPositionPolicy = (
    ImGuiPopupPositionPolicy_Default                             = 0,
    ImGuiPopupPositionPolicy_ComboBox                            = 1,
    ImGuiPopupPositionPolicy_Tooltip                             = 2
  );

  ImGuiScrollFlags_ = (
    ImGuiScrollFlags_None                                        = 0,
    ImGuiScrollFlags_KeepVisibleEdgeX                            = 1 shl 0,
    ImGuiScrollFlags_KeepVisibleEdgeY                            = 1 shl 1,
    ImGuiScrollFlags_KeepVisibleCenterX                          = 1 shl 2,
    ImGuiScrollFlags_KeepVisibleCenterY                          = 1 shl 3,
    ImGuiScrollFlags_AlwaysCenterX                               = 1 shl 4,
    ImGuiScrollFlags_AlwaysCenterY                               = 1 shl 5,
    ImGuiScrollFlags_NoScrollParent                              = 1 shl 6,
    ImGuiScrollFlags_MaskX_                                      = Integer(ImGuiScrollFlags_KeepVisibleEdgeX) or Integer(ImGuiScrollFlags_KeepVisibleCenterX) or Integer(ImGuiScrollFlags_AlwaysCenterX),
    ImGuiScrollFlags_MaskY_                                      = Integer(ImGuiScrollFlags_KeepVisibleEdgeY) or Integer(ImGuiScrollFlags_KeepVisibleCenterY) or Integer(ImGuiScrollFlags_AlwaysCenterY)
  );

  ImGuiSelectableFlagsPrivate_ = (
    ImGuiSelectableFlags_NoHoldingActiveID                       = 1 shl 20,
    ImGuiSelectableFlags_SelectOnClick                           = 1 shl 22,
    ImGuiSelectableFlags_SelectOnRelease                         = 1 shl 23,
    ImGuiSelectableFlags_SpanAvailWidth                          = 1 shl 24,
    ImGuiSelectableFlags_SetNavIdOnHover                         = 1 shl 25,
    ImGuiSelectableFlags_NoPadWithHalfSpacing                    = 1 shl 26,
    ImGuiSelectableFlags_NoSetKeyOwner                           = 1 shl 27
  );

  ImGuiSelectableFlags_ = (
    ImGuiSelectableFlags_None                                    = 0,
    ImGuiSelectableFlags_NoAutoClosePopups                       = 1 shl 0,
    ImGuiSelectableFlags_SpanAllColumns                          = 1 shl 1,
    ImGuiSelectableFlags_AllowDoubleClick                        = 1 shl 2,
    ImGuiSelectableFlags_Disabled                                = 1 shl 3,
    ImGuiSelectableFlags_AllowOverlap                            = 1 shl 4,
    ImGuiSelectableFlags_Highlight                               = 1 shl 5,
    ImGuiSelectableFlags_SelectOnNav                             = 1 shl 6
  );

  ImGuiSelectionRequestType = (
    ImGuiSelectionRequestType_None                               = 0,
    ImGuiSelectionRequestType_SetAll                             = 1,
    ImGuiSelectionRequestType_SetRange                           = 2
  );

  ImGuiSeparatorFlags_ = (
    ImGuiSeparatorFlags_None                                     = 0,
    ImGuiSeparatorFlags_Horizontal                               = 1 shl 0,
    ImGuiSeparatorFlags_Vertical                                 = 1 shl 1,
    ImGuiSeparatorFlags_SpanAllColumns                           = 1 shl 2
  );

  ImGuiSliderFlagsPrivate_ = (
    ImGuiSliderFlags_Vertical                                    = 1 shl 20,
    ImGuiSliderFlags_ReadOnly                                    = 1 shl 21
  );

  ImGuiSliderFlags_ = (
    ImGuiSliderFlags_None                                        = 0,
    ImGuiSliderFlags_Logarithmic                                 = 1 shl 5,
    ImGuiSliderFlags_NoRoundToFormat                             = 1 shl 6,
    ImGuiSliderFlags_NoInput                                     = 1 shl 7,
    ImGuiSliderFlags_WrapAround                                  = 1 shl 8,
    ImGuiSliderFlags_ClampOnInput                                = 1 shl 9,
    ImGuiSliderFlags_ClampZeroRange                              = 1 shl 10,
    ImGuiSliderFlags_NoSpeedTweaks                               = 1 shl 11,
    ImGuiSliderFlags_AlwaysClamp                                 = Integer(ImGuiSliderFlags_ClampOnInput) or Integer(ImGuiSliderFlags_ClampZeroRange),
    ImGuiSliderFlags_InvalidMask_                                = $7000000F
  );

  ImGuiSortDirection = (
    ImGuiSortDirection_None                                      = 0,
    ImGuiSortDirection_Ascending                                 = 1,
    ImGuiSortDirection_Descending                                = 2
  );

  ImGuiStyleVar_ = (
    ImGuiStyleVar_Alpha                                          = 0,
    ImGuiStyleVar_DisabledAlpha                                  = 1,
    ImGuiStyleVar_WindowPadding                                  = 2,
    ImGuiStyleVar_WindowRounding                                 = 3,
    ImGuiStyleVar_WindowBorderSize                               = 4,
    ImGuiStyleVar_WindowMinSize                                  = 5,
    ImGuiStyleVar_WindowTitleAlign                               = 6,
    ImGuiStyleVar_ChildRounding                                  = 7,
    ImGuiStyleVar_ChildBorderSize                                = 8,
    ImGuiStyleVar_PopupRounding                                  = 9,
    ImGuiStyleVar_PopupBorderSize                                = 10,
    ImGuiStyleVar_FramePadding                                   = 11,
    ImGuiStyleVar_FrameRounding                                  = 12,
    ImGuiStyleVar_FrameBorderSize                                = 13,
    ImGuiStyleVar_ItemSpacing                                    = 14,
    ImGuiStyleVar_ItemInnerSpacing                               = 15,
    ImGuiStyleVar_IndentSpacing                                  = 16,
    ImGuiStyleVar_CellPadding                                    = 17,
    ImGuiStyleVar_ScrollbarSize                                  = 18,
    ImGuiStyleVar_ScrollbarRounding                              = 19,
    ImGuiStyleVar_ScrollbarPadding                               = 20,
    ImGuiStyleVar_GrabMinSize                                    = 21,
    ImGuiStyleVar_GrabRounding                                   = 22,
    ImGuiStyleVar_ImageBorderSize                                = 23,
    ImGuiStyleVar_TabRounding                                    = 24,
    ImGuiStyleVar_TabBorderSize                                  = 25,
    ImGuiStyleVar_TabMinWidthBase                                = 26,
    ImGuiStyleVar_TabMinWidthShrink                              = 27,
    ImGuiStyleVar_TabBarBorderSize                               = 28,
    ImGuiStyleVar_TabBarOverlineSize                             = 29,
    ImGuiStyleVar_TableAngledHeadersAngle                        = 30,
    ImGuiStyleVar_TableAngledHeadersTextAlign                    = 31,
    ImGuiStyleVar_TreeLinesSize                                  = 32,
    ImGuiStyleVar_TreeLinesRounding                              = 33,
    ImGuiStyleVar_ButtonTextAlign                                = 34,
    ImGuiStyleVar_SelectableTextAlign                            = 35,
    ImGuiStyleVar_SeparatorTextBorderSize                        = 36,
    ImGuiStyleVar_SeparatorTextAlign                             = 37,
    ImGuiStyleVar_SeparatorTextPadding                           = 38,
    ImGuiStyleVar_DockingSeparatorSize                           = 39,
    ImGuiStyleVar_COUNT                                          = 40
  );

  ImGuiTabBarFlagsPrivate_ = (
    ImGuiTabBarFlags_DockNode                                    = 1 shl 20,
    ImGuiTabBarFlags_IsFocused                                   = 1 shl 21,
    ImGuiTabBarFlags_SaveSettings                                = 1 shl 22
  );

  ImGuiTabBarFlags_ = (
    ImGuiTabBarFlags_None                                        = 0,
    ImGuiTabBarFlags_Reorderable                                 = 1 shl 0,
    ImGuiTabBarFlags_AutoSelectNewTabs                           = 1 shl 1,
    ImGuiTabBarFlags_TabListPopupButton                          = 1 shl 2,
    ImGuiTabBarFlags_NoCloseWithMiddleMouseButton                = 1 shl 3,
    ImGuiTabBarFlags_NoTabListScrollingButtons                   = 1 shl 4,
    ImGuiTabBarFlags_NoTooltip                                   = 1 shl 5,
    ImGuiTabBarFlags_DrawSelectedOverline                        = 1 shl 6,
    ImGuiTabBarFlags_FittingPolicyMixed                          = 1 shl 7,
    ImGuiTabBarFlags_FittingPolicyShrink                         = 1 shl 8,
    ImGuiTabBarFlags_FittingPolicyScroll                         = 1 shl 9,
    ImGuiTabBarFlags_FittingPolicyMask_                          = Integer(ImGuiTabBarFlags_FittingPolicyMixed) or Integer(ImGuiTabBarFlags_FittingPolicyShrink) or Integer(ImGuiTabBarFlags_FittingPolicyScroll),
    ImGuiTabBarFlags_FittingPolicyDefault_                       = Integer(ImGuiTabBarFlags_FittingPolicyMixed)
  );

  ImGuiTabItemFlags_ = (
    ImGuiTabItemFlags_None                                       = 0,
    ImGuiTabItemFlags_UnsavedDocument                            = 1 shl 0,
    ImGuiTabItemFlags_SetSelected                                = 1 shl 1,
    ImGuiTabItemFlags_NoCloseWithMiddleMouseButton               = 1 shl 2,
    ImGuiTabItemFlags_NoPushId                                   = 1 shl 3,
    ImGuiTabItemFlags_NoTooltip                                  = 1 shl 4,
    ImGuiTabItemFlags_NoReorder                                  = 1 shl 5,
    ImGuiTabItemFlags_Leading                                    = 1 shl 6,
    ImGuiTabItemFlags_Trailing                                   = 1 shl 7,
    ImGuiTabItemFlags_NoAssumedClosure                           = 1 shl 8
  );

  ImGuiTableBgTarget_ = (
    ImGuiTableBgTarget_None                                      = 0,
    ImGuiTableBgTarget_RowBg0                                    = 1,
    ImGuiTableBgTarget_RowBg1                                    = 2,
    ImGuiTableBgTarget_CellBg                                    = 3
  );

  ImGuiTableColumnFlags_ = (
    ImGuiTableColumnFlags_None                                   = 0,
    ImGuiTableColumnFlags_Disabled                               = 1 shl 0,
    ImGuiTableColumnFlags_DefaultHide                            = 1 shl 1,
    ImGuiTableColumnFlags_DefaultSort                            = 1 shl 2,
    ImGuiTableColumnFlags_WidthStretch                           = 1 shl 3,
    ImGuiTableColumnFlags_WidthFixed                             = 1 shl 4,
    ImGuiTableColumnFlags_NoResize                               = 1 shl 5,
    ImGuiTableColumnFlags_NoReorder                              = 1 shl 6,
    ImGuiTableColumnFlags_NoHide                                 = 1 shl 7,
    ImGuiTableColumnFlags_NoClip                                 = 1 shl 8,
    ImGuiTableColumnFlags_NoSort                                 = 1 shl 9,
    ImGuiTableColumnFlags_NoSortAscending                        = 1 shl 10,
    ImGuiTableColumnFlags_NoSortDescending                       = 1 shl 11,
    ImGuiTableColumnFlags_NoHeaderLabel                          = 1 shl 12,
    ImGuiTableColumnFlags_NoHeaderWidth                          = 1 shl 13,
    ImGuiTableColumnFlags_PreferSortAscending                    = 1 shl 14,
    ImGuiTableColumnFlags_PreferSortDescending                   = 1 shl 15,
    ImGuiTableColumnFlags_IndentEnable                           = 1 shl 16,
    ImGuiTableColumnFlags_IndentDisable                          = 1 shl 17,
    ImGuiTableColumnFlags_AngledHeader                           = 1 shl 18,
    ImGuiTableColumnFlags_IsEnabled                              = 1 shl 24,
    ImGuiTableColumnFlags_IsVisible                              = 1 shl 25,
    ImGuiTableColumnFlags_IsSorted                               = 1 shl 26,
    ImGuiTableColumnFlags_IsHovered                              = 1 shl 27,
    ImGuiTableColumnFlags_WidthMask_                             = Integer(ImGuiTableColumnFlags_WidthStretch) or Integer(ImGuiTableColumnFlags_WidthFixed),
    ImGuiTableColumnFlags_IndentMask_                            = Integer(ImGuiTableColumnFlags_IndentEnable) or Integer(ImGuiTableColumnFlags_IndentDisable),
    ImGuiTableColumnFlags_StatusMask_                            = Integer(ImGuiTableColumnFlags_IsEnabled) or Integer(ImGuiTableColumnFlags_IsVisible) or Integer(ImGuiTableColumnFlags_IsSorted) or Integer(ImGuiTableColumnFlags_IsHovered),
    ImGuiTableColumnFlags_NoDirectResize_                        = 1 shl 30
  );

  ImGuiTableFlags_ = (
    ImGuiTableFlags_None                                         = 0,
    ImGuiTableFlags_Resizable                                    = 1 shl 0,
    ImGuiTableFlags_Reorderable                                  = 1 shl 1,
    ImGuiTableFlags_Hideable                                     = 1 shl 2,
    ImGuiTableFlags_Sortable                                     = 1 shl 3,
    ImGuiTableFlags_NoSavedSettings                              = 1 shl 4,
    ImGuiTableFlags_ContextMenuInBody                            = 1 shl 5,
    ImGuiTableFlags_RowBg                                        = 1 shl 6,
    ImGuiTableFlags_BordersInnerH                                = 1 shl 7,
    ImGuiTableFlags_BordersOuterH                                = 1 shl 8,
    ImGuiTableFlags_BordersInnerV                                = 1 shl 9,
    ImGuiTableFlags_BordersOuterV                                = 1 shl 10,
    ImGuiTableFlags_BordersH                                     = Integer(ImGuiTableFlags_BordersInnerH) or Integer(ImGuiTableFlags_BordersOuterH),
    ImGuiTableFlags_BordersV                                     = Integer(ImGuiTableFlags_BordersInnerV) or Integer(ImGuiTableFlags_BordersOuterV),
    ImGuiTableFlags_BordersInner                                 = Integer(ImGuiTableFlags_BordersInnerV) or Integer(ImGuiTableFlags_BordersInnerH),
    ImGuiTableFlags_BordersOuter                                 = Integer(ImGuiTableFlags_BordersOuterV) or Integer(ImGuiTableFlags_BordersOuterH),
    ImGuiTableFlags_Borders                                      = Integer(ImGuiTableFlags_BordersInner) or Integer(ImGuiTableFlags_BordersOuter),
    ImGuiTableFlags_NoBordersInBody                              = 1 shl 11,
    ImGuiTableFlags_NoBordersInBodyUntilResize                   = 1 shl 12,
    ImGuiTableFlags_SizingFixedFit                               = 1 shl 13,
    ImGuiTableFlags_SizingFixedSame                              = 2 shl 13,
    ImGuiTableFlags_SizingStretchProp                            = 3 shl 13,
    ImGuiTableFlags_SizingStretchSame                            = 4 shl 13,
    ImGuiTableFlags_NoHostExtendX                                = 1 shl 16,
    ImGuiTableFlags_NoHostExtendY                                = 1 shl 17,
    ImGuiTableFlags_NoKeepColumnsVisible                         = 1 shl 18,
    ImGuiTableFlags_PreciseWidths                                = 1 shl 19,
    ImGuiTableFlags_NoClip                                       = 1 shl 20,
    ImGuiTableFlags_PadOuterX                                    = 1 shl 21,
    ImGuiTableFlags_NoPadOuterX                                  = 1 shl 22,
    ImGuiTableFlags_NoPadInnerX                                  = 1 shl 23,
    ImGuiTableFlags_ScrollX                                      = 1 shl 24,
    ImGuiTableFlags_ScrollY                                      = 1 shl 25,
    ImGuiTableFlags_SortMulti                                    = 1 shl 26,
    ImGuiTableFlags_SortTristate                                 = 1 shl 27,
    ImGuiTableFlags_HighlightHoveredColumn                       = 1 shl 28,
    ImGuiTableFlags_SizingMask_                                  = Integer(ImGuiTableFlags_SizingFixedFit) or Integer(ImGuiTableFlags_SizingFixedSame) or Integer(ImGuiTableFlags_SizingStretchProp) or Integer(ImGuiTableFlags_SizingStretchSame)
  );

  ImGuiTableRowFlags_ = (
    ImGuiTableRowFlags_None                                      = 0,
    ImGuiTableRowFlags_Headers                                   = 1 shl 0
  );

  ImGuiTextFlags_ = (
    ImGuiTextFlags_None                                          = 0,
    ImGuiTextFlags_NoWidthForLargeClippedText                    = 1 shl 0
  );

  ImGuiTooltipFlags_ = (
    ImGuiTooltipFlags_None                                       = 0,
    ImGuiTooltipFlags_OverridePrevious                           = 1 shl 1
  );

  ImGuiTreeNodeFlags_ = (
    ImGuiTreeNodeFlags_None                                      = 0,
    ImGuiTreeNodeFlags_Selected                                  = 1 shl 0,
    ImGuiTreeNodeFlags_Framed                                    = 1 shl 1,
    ImGuiTreeNodeFlags_AllowOverlap                              = 1 shl 2,
    ImGuiTreeNodeFlags_NoTreePushOnOpen                          = 1 shl 3,
    ImGuiTreeNodeFlags_NoAutoOpenOnLog                           = 1 shl 4,
    ImGuiTreeNodeFlags_DefaultOpen                               = 1 shl 5,
    ImGuiTreeNodeFlags_OpenOnDoubleClick                         = 1 shl 6,
    ImGuiTreeNodeFlags_OpenOnArrow                               = 1 shl 7,
    ImGuiTreeNodeFlags_Leaf                                      = 1 shl 8,
    ImGuiTreeNodeFlags_Bullet                                    = 1 shl 9,
    ImGuiTreeNodeFlags_FramePadding                              = 1 shl 10,
    ImGuiTreeNodeFlags_SpanAvailWidth                            = 1 shl 11,
    ImGuiTreeNodeFlags_SpanFullWidth                             = 1 shl 12,
    ImGuiTreeNodeFlags_SpanLabelWidth                            = 1 shl 13,
    ImGuiTreeNodeFlags_SpanAllColumns                            = 1 shl 14,
    ImGuiTreeNodeFlags_LabelSpanAllColumns                       = 1 shl 15,
    ImGuiTreeNodeFlags_NavLeftJumpsToParent                      = 1 shl 17,
    ImGuiTreeNodeFlags_CollapsingHeader                          = Integer(ImGuiTreeNodeFlags_Framed) or Integer(ImGuiTreeNodeFlags_NoTreePushOnOpen) or Integer(ImGuiTreeNodeFlags_NoAutoOpenOnLog),
    ImGuiTreeNodeFlags_DrawLinesNone                             = 1 shl 18,
    ImGuiTreeNodeFlags_DrawLinesFull                             = 1 shl 19,
    ImGuiTreeNodeFlags_DrawLinesToNodes                          = 1 shl 20
  );

  ImGuiTypingSelectFlags_ = (
    ImGuiTypingSelectFlags_None                                  = 0,
    ImGuiTypingSelectFlags_AllowBackspace                        = 1 shl 0,
    ImGuiTypingSelectFlags_AllowSingleCharMode                   = 1 shl 1
  );

  ImGuiViewportFlags_ = (
    ImGuiViewportFlags_None                                      = 0,
    ImGuiViewportFlags_IsPlatformWindow                          = 1 shl 0,
    ImGuiViewportFlags_IsPlatformMonitor                         = 1 shl 1,
    ImGuiViewportFlags_OwnedByApp                                = 1 shl 2,
    ImGuiViewportFlags_NoDecoration                              = 1 shl 3,
    ImGuiViewportFlags_NoTaskBarIcon                             = 1 shl 4,
    ImGuiViewportFlags_NoFocusOnAppearing                        = 1 shl 5,
    ImGuiViewportFlags_NoFocusOnClick                            = 1 shl 6,
    ImGuiViewportFlags_NoInputs                                  = 1 shl 7,
    ImGuiViewportFlags_NoRendererClear                           = 1 shl 8,
    ImGuiViewportFlags_NoAutoMerge                               = 1 shl 9,
    ImGuiViewportFlags_TopMost                                   = 1 shl 10,
    ImGuiViewportFlags_CanHostOtherWindows                       = 1 shl 11,
    ImGuiViewportFlags_IsMinimized                               = 1 shl 12,
    ImGuiViewportFlags_IsFocused                                 = 1 shl 13
  );

  ImGuiWindowDockStyleCol = (
    ImGuiWindowDockStyleCol_Text                                 = 0,
    ImGuiWindowDockStyleCol_TabHovered                           = 1,
    ImGuiWindowDockStyleCol_TabFocused                           = 2,
    ImGuiWindowDockStyleCol_TabSelected                          = 3,
    ImGuiWindowDockStyleCol_TabSelectedOverline                  = 4,
    ImGuiWindowDockStyleCol_TabDimmed                            = 5,
    ImGuiWindowDockStyleCol_TabDimmedSelected                    = 6,
    ImGuiWindowDockStyleCol_TabDimmedSelectedOverline            = 7,
    ImGuiWindowDockStyleCol_COUNT                                = 8
  );

  ImGuiWindowFlags_ = (
    ImGuiWindowFlags_None                                        = 0,
    ImGuiWindowFlags_NoTitleBar                                  = 1 shl 0,
    ImGuiWindowFlags_NoResize                                    = 1 shl 1,
    ImGuiWindowFlags_NoMove                                      = 1 shl 2,
    ImGuiWindowFlags_NoScrollbar                                 = 1 shl 3,
    ImGuiWindowFlags_NoScrollWithMouse                           = 1 shl 4,
    ImGuiWindowFlags_NoCollapse                                  = 1 shl 5,
    ImGuiWindowFlags_AlwaysAutoResize                            = 1 shl 6,
    ImGuiWindowFlags_NoBackground                                = 1 shl 7,
    ImGuiWindowFlags_NoSavedSettings                             = 1 shl 8,
    ImGuiWindowFlags_NoMouseInputs                               = 1 shl 9,
    ImGuiWindowFlags_MenuBar                                     = 1 shl 10,
    ImGuiWindowFlags_HorizontalScrollbar                         = 1 shl 11,
    ImGuiWindowFlags_NoFocusOnAppearing                          = 1 shl 12,
    ImGuiWindowFlags_NoBringToFrontOnFocus                       = 1 shl 13,
    ImGuiWindowFlags_AlwaysVerticalScrollbar                     = 1 shl 14,
    ImGuiWindowFlags_AlwaysHorizontalScrollbar                   = 1 shl 15,
    ImGuiWindowFlags_NoNavInputs                                 = 1 shl 16,
    ImGuiWindowFlags_NoNavFocus                                  = 1 shl 17,
    ImGuiWindowFlags_UnsavedDocument                             = 1 shl 18,
    ImGuiWindowFlags_NoDocking                                   = 1 shl 19,
    ImGuiWindowFlags_NoNav                                       = Integer(ImGuiWindowFlags_NoNavInputs) or Integer(ImGuiWindowFlags_NoNavFocus),
    ImGuiWindowFlags_NoDecoration                                = Integer(ImGuiWindowFlags_NoTitleBar) or Integer(ImGuiWindowFlags_NoResize) or Integer(ImGuiWindowFlags_NoScrollbar) or Integer(ImGuiWindowFlags_NoCollapse),
    ImGuiWindowFlags_NoInputs                                    = Integer(ImGuiWindowFlags_NoMouseInputs) or Integer(ImGuiWindowFlags_NoNavInputs) or Integer(ImGuiWindowFlags_NoNavFocus),
    ImGuiWindowFlags_DockNodeHost                                = 1 shl 23,
    ImGuiWindowFlags_ChildWindow                                 = 1 shl 24,
    ImGuiWindowFlags_Tooltip                                     = 1 shl 25,
    ImGuiWindowFlags_Popup                                       = 1 shl 26,
    ImGuiWindowFlags_Modal                                       = 1 shl 27,
    ImGuiWindowFlags_ChildMenu                                   = 1 shl 28
  );

  ImGuiWindowRefreshFlags_ = (
    ImGuiWindowRefreshFlags_None                                 = 0,
    ImGuiWindowRefreshFlags_TryToAvoidRefresh                    = 1 shl 0,
    ImGuiWindowRefreshFlags_RefreshOnHover                       = 1 shl 1,
    ImGuiWindowRefreshFlags_RefreshOnFocus                       = 1 shl 2
  );

  ImTextureFormat = (
    ImTextureFormat_RGBA32                                       = 0,
    ImTextureFormat_Alpha8                                       = 1
  );

  ImTextureStatus = (
    ImTextureStatus_OK                                           = 0,
    ImTextureStatus_Destroyed                                    = 1,
    ImTextureStatus_WantCreate                                   = 2,
    ImTextureStatus_WantUpdates                                  = 3,
    ImTextureStatus_WantDestroy                                  = 4
  );

  ImGuiDataTypePrivate_ = (
    ImGuiDataType_Pointer                                        = Ord(ImGuiDataType_COUNT),
    ImGuiDataType_ID                                             = 13
  );

  ImGuiDockNodeFlagsPrivate_ = (
    ImGuiDockNodeFlags_DockSpace                                 = 1 shl 10,
    ImGuiDockNodeFlags_CentralNode                               = 1 shl 11,
    ImGuiDockNodeFlags_NoTabBar                                  = 1 shl 12,
    ImGuiDockNodeFlags_HiddenTabBar                              = 1 shl 13,
    ImGuiDockNodeFlags_NoWindowMenuButton                        = 1 shl 14,
    ImGuiDockNodeFlags_NoCloseButton                             = 1 shl 15,
    ImGuiDockNodeFlags_NoResizeX                                 = 1 shl 16,
    ImGuiDockNodeFlags_NoResizeY                                 = 1 shl 17,
    ImGuiDockNodeFlags_DockedWindowsInFocusRoute                 = 1 shl 18,
    ImGuiDockNodeFlags_NoDockingSplitOther                       = 1 shl 19,
    ImGuiDockNodeFlags_NoDockingOverMe                           = 1 shl 20,
    ImGuiDockNodeFlags_NoDockingOverOther                        = 1 shl 21,
    ImGuiDockNodeFlags_NoDockingOverEmpty                        = 1 shl 22,
    ImGuiDockNodeFlags_NoDocking                                 = Integer(ImGuiDockNodeFlags_NoDockingOverMe) or Integer(ImGuiDockNodeFlags_NoDockingOverOther) or Integer(ImGuiDockNodeFlags_NoDockingOverEmpty) or Ord(ImGuiDockNodeFlags_NoDockingSplit) or Integer(ImGuiDockNodeFlags_NoDockingSplitOther),
    ImGuiDockNodeFlags_SharedFlagsInheritMask_                   = not(0),
    ImGuiDockNodeFlags_NoResizeFlagsMask_                        = Ord(ImGuiDockNodeFlags_NoResize) or Integer(ImGuiDockNodeFlags_NoResizeX) or Integer(ImGuiDockNodeFlags_NoResizeY),
    ImGuiDockNodeFlags_LocalFlagsTransferMask_                   = Ord(ImGuiDockNodeFlags_NoDockingSplit) or Integer(ImGuiDockNodeFlags_NoResizeFlagsMask_) or Ord(ImGuiDockNodeFlags_AutoHideTabBar) or Integer(ImGuiDockNodeFlags_CentralNode) or Integer(ImGuiDockNodeFlags_NoTabBar) or Integer(ImGuiDockNodeFlags_HiddenTabBar) or Integer(ImGuiDockNodeFlags_NoWindowMenuButton) or Integer(ImGuiDockNodeFlags_NoCloseButton),
    ImGuiDockNodeFlags_SavedFlagsMask_                           = Integer(ImGuiDockNodeFlags_NoResizeFlagsMask_) or Integer(ImGuiDockNodeFlags_DockSpace) or Integer(ImGuiDockNodeFlags_CentralNode) or Integer(ImGuiDockNodeFlags_NoTabBar) or Integer(ImGuiDockNodeFlags_HiddenTabBar) or Integer(ImGuiDockNodeFlags_NoWindowMenuButton) or Integer(ImGuiDockNodeFlags_NoCloseButton)
  );

  ImGuiHoveredFlagsPrivate_ = (
    ImGuiHoveredFlags_DelayMask_                                 = Ord(ImGuiHoveredFlags_DelayNone) or Ord(ImGuiHoveredFlags_DelayShort) or Ord(ImGuiHoveredFlags_DelayNormal) or Ord(ImGuiHoveredFlags_NoSharedDelay),
    ImGuiHoveredFlags_AllowedMaskForIsWindowHovered              = Ord(ImGuiHoveredFlags_ChildWindows) or Ord(ImGuiHoveredFlags_RootWindow) or Ord(ImGuiHoveredFlags_AnyWindow) or Ord(ImGuiHoveredFlags_NoPopupHierarchy) or Ord(ImGuiHoveredFlags_DockHierarchy) or Ord(ImGuiHoveredFlags_AllowWhenBlockedByPopup) or Ord(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) or Ord(ImGuiHoveredFlags_ForTooltip) or Ord(ImGuiHoveredFlags_Stationary),
    ImGuiHoveredFlags_AllowedMaskForIsItemHovered                = Ord(ImGuiHoveredFlags_AllowWhenBlockedByPopup) or Ord(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) or Ord(ImGuiHoveredFlags_AllowWhenOverlapped) or Ord(ImGuiHoveredFlags_AllowWhenDisabled) or Ord(ImGuiHoveredFlags_NoNavOverride) or Ord(ImGuiHoveredFlags_ForTooltip) or Ord(ImGuiHoveredFlags_Stationary) or Integer(ImGuiHoveredFlags_DelayMask_)
  );

  ImGuiInputFlagsPrivate_ = (
    ImGuiInputFlags_RepeatRateDefault                            = 1 shl 1,
    ImGuiInputFlags_RepeatRateNavMove                            = 1 shl 2,
    ImGuiInputFlags_RepeatRateNavTweak                           = 1 shl 3,
    ImGuiInputFlags_RepeatUntilRelease                           = 1 shl 4,
    ImGuiInputFlags_RepeatUntilKeyModsChange                     = 1 shl 5,
    ImGuiInputFlags_RepeatUntilKeyModsChangeFromNone             = 1 shl 6,
    ImGuiInputFlags_RepeatUntilOtherKeyPress                     = 1 shl 7,
    ImGuiInputFlags_LockThisFrame                                = 1 shl 20,
    ImGuiInputFlags_LockUntilRelease                             = 1 shl 21,
    ImGuiInputFlags_CondHovered                                  = 1 shl 22,
    ImGuiInputFlags_CondActive                                   = 1 shl 23,
    ImGuiInputFlags_CondDefault_                                 = Integer(ImGuiInputFlags_CondHovered) or Integer(ImGuiInputFlags_CondActive),
    ImGuiInputFlags_RepeatRateMask_                              = Integer(ImGuiInputFlags_RepeatRateDefault) or Integer(ImGuiInputFlags_RepeatRateNavMove) or Integer(ImGuiInputFlags_RepeatRateNavTweak),
    ImGuiInputFlags_RepeatUntilMask_                             = Integer(ImGuiInputFlags_RepeatUntilRelease) or Integer(ImGuiInputFlags_RepeatUntilKeyModsChange) or Integer(ImGuiInputFlags_RepeatUntilKeyModsChangeFromNone) or Integer(ImGuiInputFlags_RepeatUntilOtherKeyPress),
    ImGuiInputFlags_RepeatMask_                                  = Ord(ImGuiInputFlags_Repeat) or Integer(ImGuiInputFlags_RepeatRateMask_) or Integer(ImGuiInputFlags_RepeatUntilMask_),
    ImGuiInputFlags_CondMask_                                    = Integer(ImGuiInputFlags_CondHovered) or Integer(ImGuiInputFlags_CondActive),
    ImGuiInputFlags_RouteTypeMask_                               = Ord(ImGuiInputFlags_RouteActive) or Ord(ImGuiInputFlags_RouteFocused) or Ord(ImGuiInputFlags_RouteGlobal) or Ord(ImGuiInputFlags_RouteAlways),
    ImGuiInputFlags_RouteOptionsMask_                            = Ord(ImGuiInputFlags_RouteOverFocused) or Ord(ImGuiInputFlags_RouteOverActive) or Ord(ImGuiInputFlags_RouteUnlessBgFocused) or Ord(ImGuiInputFlags_RouteFromRootWindow),
    ImGuiInputFlags_SupportedByIsKeyPressed                      = Integer(ImGuiInputFlags_RepeatMask_),
    ImGuiInputFlags_SupportedByIsMouseClicked                    = Ord(ImGuiInputFlags_Repeat),
    ImGuiInputFlags_SupportedByShortcut                          = Integer(ImGuiInputFlags_RepeatMask_) or Integer(ImGuiInputFlags_RouteTypeMask_) or Integer(ImGuiInputFlags_RouteOptionsMask_),
    ImGuiInputFlags_SupportedBySetNextItemShortcut               = Integer(ImGuiInputFlags_RepeatMask_) or Integer(ImGuiInputFlags_RouteTypeMask_) or Integer(ImGuiInputFlags_RouteOptionsMask_) or Ord(ImGuiInputFlags_Tooltip),
    ImGuiInputFlags_SupportedBySetKeyOwner                       = Integer(ImGuiInputFlags_LockThisFrame) or Integer(ImGuiInputFlags_LockUntilRelease),
    ImGuiInputFlags_SupportedBySetItemKeyOwner                   = Integer(ImGuiInputFlags_SupportedBySetKeyOwner) or Integer(ImGuiInputFlags_CondMask_)
  );

  ImGuiItemFlagsPrivate_ = (
    ImGuiItemFlags_Disabled                                      = 1 shl 10,
    ImGuiItemFlags_ReadOnly                                      = 1 shl 11,
    ImGuiItemFlags_MixedValue                                    = 1 shl 12,
    ImGuiItemFlags_NoWindowHoverableCheck                        = 1 shl 13,
    ImGuiItemFlags_AllowOverlap                                  = 1 shl 14,
    ImGuiItemFlags_NoNavDisableMouseHover                        = 1 shl 15,
    ImGuiItemFlags_NoMarkEdited                                  = 1 shl 16,
    ImGuiItemFlags_NoFocus                                       = 1 shl 17,
    ImGuiItemFlags_Inputable                                     = 1 shl 20,
    ImGuiItemFlags_HasSelectionUserData                          = 1 shl 21,
    ImGuiItemFlags_IsMultiSelect                                 = 1 shl 22,
    ImGuiItemFlags_Default_                                      = Ord(ImGuiItemFlags_AutoClosePopups)
  );

  ImGuiTabItemFlagsPrivate_ = (
    ImGuiTabItemFlags_SectionMask_                               = Ord(ImGuiTabItemFlags_Leading) or Ord(ImGuiTabItemFlags_Trailing),
    ImGuiTabItemFlags_NoCloseButton                              = 1 shl 20,
    ImGuiTabItemFlags_Button                                     = 1 shl 21,
    ImGuiTabItemFlags_Invisible                                  = 1 shl 22,
    ImGuiTabItemFlags_Unsorted                                   = 1 shl 23
  );

  ImGuiTreeNodeFlagsPrivate_ = (
    ImGuiTreeNodeFlags_NoNavFocus                                = 1 shl 27,
    ImGuiTreeNodeFlags_ClipLabelForTrailingButton                = 1 shl 28,
    ImGuiTreeNodeFlags_UpsideDownArrow                           = 1 shl 29,
    ImGuiTreeNodeFlags_OpenOnMask_                               = Ord(ImGuiTreeNodeFlags_OpenOnDoubleClick) or Ord(ImGuiTreeNodeFlags_OpenOnArrow),
    ImGuiTreeNodeFlags_DrawLinesMask_                            = Ord(ImGuiTreeNodeFlags_DrawLinesNone) or Ord(ImGuiTreeNodeFlags_DrawLinesFull) or Ord(ImGuiTreeNodeFlags_DrawLinesToNodes)
  );

  ImFontAtlasPostProcessData = record
    FontAtlas                                     : ImFontAtlasPtr;
    Font                                          : ImFontPtr;
    FontSrc                                       : ImFontConfigPtr;
    FontBaked                                     : ImFontBakedPtr;
    Glyph                                         : ImFontGlyphPtr;
    Pixels                                        : Pointer;
    Format                                        : ImTextureFormat;
    Pitch                                         : int;
    Width                                         : int;
    Height                                        : int;
  end;

  ImFontAtlasRectEntry = record
    TargetIndex                                   : int; // :20
    // Generation                                 : ImU32:10;
    // IsUsed                                     : ImU32:1;
  end;

  ImFontGlyph = record
    Colored                                       : ImU32; // :1
    // Visible                                    : ImU32:1;
    // SourceIdx                                  : ImU32:4;
    // Codepoint                                  : ImU32:26;
    AdvanceX                                      : float;
    X0                                            : float;
    Y0                                            : float;
    X1                                            : float;
    Y1                                            : float;
    U0                                            : float;
    V0                                            : float;
    U1                                            : float;
    V1                                            : float;
    PackId                                        : int;
  end;

  ImFontLoader = record
    Name                                          : ImCharPtr;
    LoaderInit                                    : function (atlas: ImFontAtlasPtr): bool; cdecl;
    LoaderShutdown                                : procedure(atlas: ImFontAtlasPtr); cdecl;
    FontSrcInit                                   : function (atlas: ImFontAtlasPtr; src: ImFontConfigPtr): bool; cdecl;
    FontSrcDestroy                                : procedure(atlas: ImFontAtlasPtr; src: ImFontConfigPtr); cdecl;
    FontSrcContainsGlyph                          : function (atlas: ImFontAtlasPtr; src: ImFontConfigPtr; codepoint: ImWchar): bool; cdecl;
    FontBakedInit                                 : function (atlas: ImFontAtlasPtr; src: ImFontConfigPtr; baked: ImFontBakedPtr; loader_data_for_baked_src: Pointer): bool; cdecl;
    FontBakedDestroy                              : procedure(atlas: ImFontAtlasPtr; src: ImFontConfigPtr; baked: ImFontBakedPtr; loader_data_for_baked_src: Pointer); cdecl;
    FontBakedLoadGlyph                            : function (atlas: ImFontAtlasPtr; src: ImFontConfigPtr; baked: ImFontBakedPtr; loader_data_for_baked_src: Pointer; codepoint: ImWchar; out_glyph: ImFontGlyphPtr; out_advance_x: floatPtr): bool; cdecl;
    FontBakedSrcLoaderDataSize                    : size_t;
  end;

  ImFontStackData = record
    Font                                          : ImFontPtr;
    FontSizeBeforeScaling                         : float;
    FontSizeAfterScaling                          : float;
  end;

  ImGuiContextHook = record
    HookId                                        : ImGuiID;
    &Type                                         : ImGuiContextHookType;
    Owner                                         : ImGuiID;
    Callback                                      : ImGuiContextHookCallback;
    UserData                                      : Pointer;
  end;

  ImGuiDataTypeInfo = record
    Size                                          : size_t;
    Name                                          : ImCharPtr;
    PrintFmt                                      : ImCharPtr;
    ScanFmt                                       : ImCharPtr;
  end;

  TImGuiDataTypeStorage_DataPtr                   = ^TImGuiDataTypeStorage_Data;
  TImGuiDataTypeStorage_Data                      = array[0..7] of ImU8;
  ImGuiDataTypeStorage = record
    Data                                          : TImGuiDataTypeStorage_Data;
  end;

  ImGuiDeactivatedItemData = record
    ID                                            : ImGuiID;
    ElapseFrame                                   : int;
    HasBeenEditedBefore                           : Boolean;
    IsAlive                                       : Boolean;
  end;

  ImGuiDebugAllocEntry = record
    FrameCount                                    : int;
    AllocCount                                    : ImS16;
    FreeCount                                     : ImS16;
  end;

  ImGuiErrorRecoveryState = record
    SizeOfWindowStack                             : ImS16;
    SizeOfIDStack                                 : ImS16;
    SizeOfTreeStack                               : ImS16;
    SizeOfColorStack                              : ImS16;
    SizeOfStyleVarStack                           : ImS16;
    SizeOfFontStack                               : ImS16;
    SizeOfFocusScopeStack                         : ImS16;
    SizeOfGroupStack                              : ImS16;
    SizeOfItemFlagsStack                          : ImS16;
    SizeOfBeginPopupStack                         : ImS16;
    SizeOfDisabledStack                           : ImS16;
  end;

  ImGuiFocusScopeData = record
    ID                                            : ImGuiID;
    WindowID                                      : ImGuiID;
  end;

  ImGuiInputEventAppFocused = record
    Focused                                       : Boolean;
  end;

  ImGuiInputEventKey = record
    Key                                           : ImGuiKey;
    Down                                          : Boolean;
    AnalogValue                                   : float;
  end;

  ImGuiInputEventMouseButton = record
    Button                                        : int;
    Down                                          : Boolean;
    MouseSource                                   : ImGuiMouseSource;
  end;

  ImGuiInputEventMousePos = record
    PosX                                          : float;
    PosY                                          : float;
    MouseSource                                   : ImGuiMouseSource;
  end;

  ImGuiInputEventMouseViewport = record
    HoveredViewportID                             : ImGuiID;
  end;

  ImGuiInputEventMouseWheel = record
    WheelX                                        : float;
    WheelY                                        : float;
    MouseSource                                   : ImGuiMouseSource;
  end;

  ImGuiInputEventText = record
    Char                                          : ImU32;
  end;

  ImGuiInputTextCallbackData = record
    Ctx                                           : ImGuiContextPtr;
    EventFlag                                     : ImGuiInputTextFlags;
    Flags                                         : ImGuiInputTextFlags;
    UserData                                      : Pointer;
    EventChar                                     : ImWchar;
    EventKey                                      : ImGuiKey;
    Buf                                           : ImCharPtr;
    BufTextLen                                    : int;
    BufSize                                       : int;
    BufDirty                                      : Boolean;
    CursorPos                                     : int;
    SelectionStart                                : int;
    SelectionEnd                                  : int;
  end;

  ImGuiKeyData = record
    Down                                          : Boolean;
    DownDuration                                  : float;
    DownDurationPrev                              : float;
    AnalogValue                                   : float;
  end;

  ImGuiKeyOwnerData = record
    OwnerCurr                                     : ImGuiID;
    OwnerNext                                     : ImGuiID;
    LockThisFrame                                 : Boolean;
    LockUntilRelease                              : Boolean;
  end;

  ImGuiKeyRoutingData = record
    NextEntryIndex                                : ImGuiKeyRoutingIndex;
    Mods                                          : ImU16;
    RoutingCurrScore                              : ImU8;
    RoutingNextScore                              : ImU8;
    RoutingCurr                                   : ImGuiID;
    RoutingNext                                   : ImGuiID;
  end;

  ImGuiListClipper = record
    Ctx                                           : ImGuiContextPtr;
    DisplayStart                                  : int;
    DisplayEnd                                    : int;
    ItemsCount                                    : int;
    ItemsHeight                                   : float;
    StartPosY                                     : Double;
    StartSeekOffsetY                              : Double;
    TempData                                      : Pointer;
    Flags                                         : ImGuiListClipperFlags;
  end;

  ImGuiListClipperRange = record
    Min                                           : int;
    Max                                           : int;
    PosToIndexConvert                             : Boolean;
    PosToIndexOffsetMin                           : ImS8;
    PosToIndexOffsetMax                           : ImS8;
  end;

  ImGuiLocEntry = record
    Key                                           : ImGuiLocKey;
    Text                                          : ImCharPtr;
  end;

  TImGuiMenuColumns_WidthsPtr                     = ^TImGuiMenuColumns_Widths;
  TImGuiMenuColumns_Widths                        = array[0..3] of ImU16;
  ImGuiMenuColumns = record
    TotalWidth                                    : ImU32;
    NextTotalWidth                                : ImU32;
    Spacing                                       : ImU16;
    OffsetIcon                                    : ImU16;
    OffsetLabel                                   : ImU16;
    OffsetShortcut                                : ImU16;
    OffsetMark                                    : ImU16;
    Widths                                        : TImGuiMenuColumns_Widths;
  end;

  ImGuiMetricsConfig = record
    ShowDebugLog                                  : Boolean;
    ShowIDStackTool                               : Boolean;
    ShowWindowsRects                              : Boolean;
    ShowWindowsBeginOrder                         : Boolean;
    ShowTablesRects                               : Boolean;
    ShowDrawCmdMesh                               : Boolean;
    ShowDrawCmdBoundingBoxes                      : Boolean;
    ShowTextEncodingViewer                        : Boolean;
    ShowTextureUsedRect                           : Boolean;
    ShowDockingNodes                              : Boolean;
    ShowWindowsRectsType                          : int;
    ShowTablesRectsType                           : int;
    HighlightMonitorIdx                           : int;
    HighlightViewportID                           : ImGuiID;
    ShowFontPreview                               : Boolean;
  end;

  ImGuiMultiSelectState = record
    Window                                        : ImGuiWindowPtr;
    ID                                            : ImGuiID;
    LastFrameActive                               : int;
    LastSelectionSize                             : int;
    RangeSelected                                 : ImS8;
    NavIdSelected                                 : ImS8;
    RangeSrcItem                                  : ImGuiSelectionUserData;
    NavIdItem                                     : ImGuiSelectionUserData;
  end;

  ImGuiOnceUponAFrame = record
    RefFrame                                      : int;
  end;

  TImGuiPayload_DataTypePtr                       = ^TImGuiPayload_DataType;
  TImGuiPayload_DataType                          = array[0..Ord(32 + 1)-1] of ImChar;
  ImGuiPayload = record
    Data                                          : Pointer;
    DataSize                                      : int;
    SourceId                                      : ImGuiID;
    SourceParentId                                : ImGuiID;
    DataFrameCount                                : int;
    DataType                                      : TImGuiPayload_DataType;
    Preview                                       : Boolean;
    Delivery                                      : Boolean;
  end;

  ImGuiPtrOrIndex = record
    Ptr                                           : Pointer;
    Index                                         : int;
  end;

  ImGuiSelectionExternalStorage = record
    UserData                                      : Pointer;
    AdapterSetItemSelected                        : procedure(self: ImGuiSelectionExternalStoragePtr; idx: int; selected: Boolean); cdecl;
  end;

  ImGuiSelectionRequest = record
    &Type                                         : ImGuiSelectionRequestType;
    Selected                                      : Boolean;
    RangeDirection                                : ImS8;
    RangeFirstItem                                : ImGuiSelectionUserData;
    RangeLastItem                                 : ImGuiSelectionUserData;
  end;

  ImGuiSettingsHandler = record
    TypeName                                      : ImCharPtr;
    TypeHash                                      : ImGuiID;
    ClearAllFn                                    : procedure(ctx: ImGuiContextPtr; handler: ImGuiSettingsHandlerPtr); cdecl;
    ReadInitFn                                    : procedure(ctx: ImGuiContextPtr; handler: ImGuiSettingsHandlerPtr); cdecl;
    ReadOpenFn                                    : function (ctx: ImGuiContextPtr; handler: ImGuiSettingsHandlerPtr; name: ImCharPtr): Pointer; cdecl;
    ReadLineFn                                    : procedure(ctx: ImGuiContextPtr; handler: ImGuiSettingsHandlerPtr; entry: Pointer; line: ImCharPtr); cdecl;
    ApplyAllFn                                    : procedure(ctx: ImGuiContextPtr; handler: ImGuiSettingsHandlerPtr); cdecl;
    WriteAllFn                                    : procedure(ctx: ImGuiContextPtr; handler: ImGuiSettingsHandlerPtr; out_buf: ImGuiTextBufferPtr); cdecl;
    UserData                                      : Pointer;
  end;

  ImGuiShrinkWidthItem = record
    Index                                         : int;
    Width                                         : float;
    InitialWidth                                  : float;
  end;

  ImGuiStackLevelInfo = record
    ID                                            : ImGuiID;
    QueryFrameCount                               : ImS8;
    QuerySuccess                                  : Boolean;
    DataType                                      : ImS8;
    DescOffset                                    : int;
  end;

  ImGuiStyleVarInfo = record
    Count                                         : ImU32; // :8
    // DataType                                   : ImGuiDataType:8;
    // Offset                                     : ImU32:16;
  end;

  ImGuiTabItem = record
    ID                                            : ImGuiID;
    Flags                                         : ImGuiTabItemFlags;
    Window                                        : ImGuiWindowPtr;
    LastFrameVisible                              : int;
    LastFrameSelected                             : int;
    Offset                                        : float;
    Width                                         : float;
    ContentWidth                                  : float;
    RequestedWidth                                : float;
    NameOffset                                    : ImS32;
    BeginOrder                                    : ImS16;
    IndexDuringLayout                             : ImS16;
    WantClose                                     : Boolean;
  end;

  ImGuiTableCellData = record
    BgColor                                       : ImU32;
    Column                                        : ImGuiTableColumnIdx;
  end;

  ImGuiTableColumnSettings = record
    WidthOrWeight                                 : float;
    UserID                                        : ImGuiID;
    Index                                         : ImGuiTableColumnIdx;
    DisplayOrder                                  : ImGuiTableColumnIdx;
    SortOrder                                     : ImGuiTableColumnIdx;
    SortDirection                                 : ImU8; // :2
    // IsEnabled                                  : ImS8:2;
    // IsStretch                                  : ImU8:1;
  end;

  ImGuiTableColumnSortSpecs = record
    ColumnUserID                                  : ImGuiID;
    ColumnIndex                                   : ImS16;
    SortOrder                                     : ImS16;
    SortDirection                                 : ImGuiSortDirection;
  end;

  ImGuiTableHeaderData = record
    Index                                         : ImGuiTableColumnIdx;
    TextColor                                     : ImU32;
    BgColor0                                      : ImU32;
    BgColor1                                      : ImU32;
  end;

  ImGuiTableInstanceData = record
    TableInstanceID                               : ImGuiID;
    LastOuterHeight                               : float;
    LastTopHeadersRowHeight                       : float;
    LastFrozenHeight                              : float;
    HoveredRowLast                                : int;
    HoveredRowNext                                : int;
  end;

  ImGuiTableSettings = record
    ID                                            : ImGuiID;
    SaveFlags                                     : ImGuiTableFlags;
    RefScale                                      : float;
    ColumnsCount                                  : ImGuiTableColumnIdx;
    ColumnsCountMax                               : ImGuiTableColumnIdx;
    WantApply                                     : Boolean;
  end;

  ImGuiTableSortSpecs = record
    Specs                                         : ImGuiTableColumnSortSpecsPtr;
    SpecsCount                                    : int;
    SpecsDirty                                    : Boolean;
  end;

  ImGuiTextRange = record
    b                                             : ImCharPtr;
    e                                             : ImCharPtr;
  end;

  ImGuiTypingSelectRequest = record
    Flags                                         : ImGuiTypingSelectFlags;
    SearchBufferLen                               : int;
    SearchBuffer                                  : ImCharPtr;
    SelectRequest                                 : Boolean;
    SingleCharMode                                : Boolean;
    SingleCharSize                                : ImS8;
  end;

  ImGuiWindowClass = record
    ClassId                                       : ImGuiID;
    ParentViewportId                              : ImGuiID;
    FocusRouteParentWindowId                      : ImGuiID;
    ViewportFlagsOverrideSet                      : ImGuiViewportFlags;
    ViewportFlagsOverrideClear                    : ImGuiViewportFlags;
    TabItemFlagsOverrideSet                       : ImGuiTabItemFlags;
    DockNodeFlagsOverrideSet                      : ImGuiDockNodeFlags;
    DockingAlwaysTabBar                           : Boolean;
    DockingAllowUnclassed                         : Boolean;
  end;

  TImGuiWindowDockStyle_ColorsPtr                 = ^TImGuiWindowDockStyle_Colors;
  TImGuiWindowDockStyle_Colors                    = array[0..Ord(Ord(ImGuiWindowDockStyleCol_COUNT))-1] of ImU32;
  ImGuiWindowDockStyle = record
    Colors                                        : TImGuiWindowDockStyle_Colors;
  end;

  ImTextureRect = record
    x                                             : ImU16;
    y                                             : ImU16;
    w                                             : ImU16;
    h                                             : ImU16;
  end;

  ImTextureRef = record
    _TexData                                      : ImTextureDataPtr;
    _TexID                                        : ImTextureID;
  end;

  ImVec1 = record
    x                                             : float;
  end;

  ImVec2 = record
    x                                             : float;
    y                                             : float;
  end;

  ImVec2i = record
    x                                             : int;
    y                                             : int;
  end;

  ImVec2ih = record
    x                                             : ImS16;
    y                                             : ImS16;
  end;

  ImVec4 = record
    x                                             : float;
    y                                             : float;
    z                                             : float;
    w                                             : float;
  end;

  Tstbrp_context_opaque_dataPtr                   = ^Tstbrp_context_opaque_data;
  Tstbrp_context_opaque_data                      = array[0..79] of ImChar;
  stbrp_context_opaque = record
    data                                          : Tstbrp_context_opaque_data;
  end;

  ImVector<T> = record
    Size                                          : int;
    Capacity                                      : int;
    Data                                          : ^T;
    type PT = ^T                                ;
    procedure Init                              ; cdecl;
    procedure Clear                             ; cdecl;
    procedure Reserve(ACapacity: Integer)       ; cdecl;
    procedure Resize(ANewSize: Integer)         ; cdecl;
    function GetDataPtr(AIndex: Integer): PT    ; cdecl;
    procedure SetData(AIndex: Integer; AData: T); cdecl;
    function GetData(AIndex: Integer): T        ; cdecl;
    procedure DeleteData(AIndex: Integer)       ; cdecl;
    function FindIndex(AData: T): Integer       ; cdecl;
    procedure Swap(var ARecord: ImVector<T>)    ; cdecl;
  end;

  TImBitArray_StoragePtr                          = ^TImBitArray_Storage;
  TImBitArray_Storage                             = array[0..Ord((Ord(BITCOUNT )+ 31) shr 5)-1] of ImU32;
  ImBitArray<T> = record
    Storage                                       : TImBitArray_Storage;
  end;

  ImSpan<T> = record
    Data                                          : ^T;
    DataEnd                                       : ^T;
  end;

  TImSpanAllocator_OffsetsPtr                     = ^TImSpanAllocator_Offsets;
  TImSpanAllocator_Offsets                        = array[0..Ord(Ord(CHUNKS))-1] of int;
  TImSpanAllocator_SizesPtr                       = ^TImSpanAllocator_Sizes;
  TImSpanAllocator_Sizes                          = array[0..Ord(Ord(CHUNKS))-1] of int;
  ImSpanAllocator<T> = record
    BasePtr                                       : ImCharPtr;
    CurrOff                                       : int;
    CurrIdx                                       : int;
    Offsets                                       : TImSpanAllocator_Offsets;
    Sizes                                         : TImSpanAllocator_Sizes;
  end;

  ImBitVector = record
    Storage                                       : ImVector<ImU32>;
  end;

  ImColor = record
    Value                                         : ImVec4;
  end;

  ImDrawCmd = record
    ClipRect                                      : ImVec4;
    TexRef                                        : ImTextureRef;
    VtxOffset                                     : ImU32;
    IdxOffset                                     : ImU32;
    ElemCount                                     : ImU32;
    UserCallback                                  : ImDrawCallback;
    UserCallbackData                              : Pointer;
    UserCallbackDataSize                          : int;
    UserCallbackDataOffset                        : int;
  end;

  ImDrawCmdHeader = record
    ClipRect                                      : ImVec4;
    TexRef                                        : ImTextureRef;
    VtxOffset                                     : ImU32;
  end;

  ImDrawVert = record
    pos                                           : ImVec2;
    uv                                            : ImVec2;
    col                                           : ImU32;
  end;

  ImFontAtlasRect = record
    x                                             : ImU16;
    y                                             : ImU16;
    w                                             : ImU16;
    h                                             : ImU16;
    uv0                                           : ImVec2;
    uv1                                           : ImVec2;
  end;

  ImFontBaked = record
    IndexAdvanceX                                 : ImVector<float>;
    FallbackAdvanceX                              : float;
    Size                                          : float;
    RasterizerDensity                             : float;
    IndexLookup                                   : ImVector<ImU16>;
    Glyphs                                        : ImVector<ImFontGlyph>;
    FallbackGlyphIndex                            : int;
    Ascent                                        : float;
    Descent                                       : float;
    MetricsTotalSurface                           : ImU32; // :26
    // WantDestroy                                : ImU32:1;
    // LoadNoFallback                             : ImU32:1;
    // LoadNoRenderOnLayout                       : ImU32:1;
    LastUsedFrame                                 : int;
    BakedId                                       : ImGuiID;
    ContainerFont                                 : ImFontPtr;
    FontLoaderDatas                               : Pointer;
  end;

  TImFontConfig_NamePtr                           = ^TImFontConfig_Name;
  TImFontConfig_Name                              = array[0..39] of ImChar;
  ImFontConfig = record
    Name                                          : TImFontConfig_Name;
    FontData                                      : Pointer;
    FontDataSize                                  : int;
    FontDataOwnedByAtlas                          : Boolean;
    MergeMode                                     : Boolean;
    PixelSnapH                                    : Boolean;
    PixelSnapV                                    : Boolean;
    OversampleH                                   : ImS8;
    OversampleV                                   : ImS8;
    EllipsisChar                                  : ImWchar;
    SizePixels                                    : float;
    GlyphRanges                                   : ImWcharPtr;
    GlyphExcludeRanges                            : ImWcharPtr;
    GlyphOffset                                   : ImVec2;
    GlyphMinAdvanceX                              : float;
    GlyphMaxAdvanceX                              : float;
    GlyphExtraAdvanceX                            : float;
    FontNo                                        : ImU32;
    FontLoaderFlags                               : ImU32;
    RasterizerMultiply                            : float;
    RasterizerDensity                             : float;
    Flags                                         : ImFontFlags;
    DstFont                                       : ImFontPtr;
    FontLoader                                    : ImFontLoaderPtr;
    FontLoaderData                                : Pointer;
  end;

  ImFontGlyphRangesBuilder = record
    UsedChars                                     : ImVector<ImU32>;
  end;

  ImGuiColorMod = record
    Col                                           : ImGuiCol;
    BackupValue                                   : ImVec4;
  end;

  TImGuiDebugAllocInfo_LastEntriesBufPtr          = ^TImGuiDebugAllocInfo_LastEntriesBuf;
  TImGuiDebugAllocInfo_LastEntriesBuf             = array[0..5] of ImGuiDebugAllocEntry;
  ImGuiDebugAllocInfo = record
    TotalAllocCount                               : int;
    TotalFreeCount                                : int;
    LastEntriesIdx                                : ImS16;
    LastEntriesBuf                                : TImGuiDebugAllocInfo_LastEntriesBuf;
  end;

  ImGuiGroupData = record
    WindowID                                      : ImGuiID;
    BackupCursorPos                               : ImVec2;
    BackupCursorMaxPos                            : ImVec2;
    BackupCursorPosPrevLine                       : ImVec2;
    BackupIndent                                  : ImVec1;
    BackupGroupOffset                             : ImVec1;
    BackupCurrLineSize                            : ImVec2;
    BackupCurrLineTextBaseOffset                  : float;
    BackupActiveIdIsAlive                         : ImGuiID;
    BackupDeactivatedIdIsAlive                    : Boolean;
    BackupHoveredIdIsAlive                        : Boolean;
    BackupIsSameLine                              : Boolean;
    EmitItem                                      : Boolean;
  end;

  TImGuiIO_MouseDownPtr                           = ^TImGuiIO_MouseDown;
  TImGuiIO_MouseDown                              = array[0..4] of Boolean;
  TImGuiIO_KeysDataPtr                            = ^TImGuiIO_KeysData;
  TImGuiIO_KeysData                               = array[0..Ord(Ord(ImGuiKey_NamedKey_COUNT))-1] of ImGuiKeyData;
  TImGuiIO_MouseClickedPosPtr                     = ^TImGuiIO_MouseClickedPos;
  TImGuiIO_MouseClickedPos                        = array[0..4] of ImVec2;
  TImGuiIO_MouseClickedTimePtr                    = ^TImGuiIO_MouseClickedTime;
  TImGuiIO_MouseClickedTime                       = array[0..4] of Double;
  TImGuiIO_MouseClickedPtr                        = ^TImGuiIO_MouseClicked;
  TImGuiIO_MouseClicked                           = array[0..4] of Boolean;
  TImGuiIO_MouseDoubleClickedPtr                  = ^TImGuiIO_MouseDoubleClicked;
  TImGuiIO_MouseDoubleClicked                     = array[0..4] of Boolean;
  TImGuiIO_MouseClickedCountPtr                   = ^TImGuiIO_MouseClickedCount;
  TImGuiIO_MouseClickedCount                      = array[0..4] of ImU16;
  TImGuiIO_MouseClickedLastCountPtr               = ^TImGuiIO_MouseClickedLastCount;
  TImGuiIO_MouseClickedLastCount                  = array[0..4] of ImU16;
  TImGuiIO_MouseReleasedPtr                       = ^TImGuiIO_MouseReleased;
  TImGuiIO_MouseReleased                          = array[0..4] of Boolean;
  TImGuiIO_MouseReleasedTimePtr                   = ^TImGuiIO_MouseReleasedTime;
  TImGuiIO_MouseReleasedTime                      = array[0..4] of Double;
  TImGuiIO_MouseDownOwnedPtr                      = ^TImGuiIO_MouseDownOwned;
  TImGuiIO_MouseDownOwned                         = array[0..4] of Boolean;
  TImGuiIO_MouseDownOwnedUnlessPopupClosePtr      = ^TImGuiIO_MouseDownOwnedUnlessPopupClose;
  TImGuiIO_MouseDownOwnedUnlessPopupClose         = array[0..4] of Boolean;
  TImGuiIO_MouseDownDurationPtr                   = ^TImGuiIO_MouseDownDuration;
  TImGuiIO_MouseDownDuration                      = array[0..4] of float;
  TImGuiIO_MouseDownDurationPrevPtr               = ^TImGuiIO_MouseDownDurationPrev;
  TImGuiIO_MouseDownDurationPrev                  = array[0..4] of float;
  TImGuiIO_MouseDragMaxDistanceAbsPtr             = ^TImGuiIO_MouseDragMaxDistanceAbs;
  TImGuiIO_MouseDragMaxDistanceAbs                = array[0..4] of ImVec2;
  TImGuiIO_MouseDragMaxDistanceSqrPtr             = ^TImGuiIO_MouseDragMaxDistanceSqr;
  TImGuiIO_MouseDragMaxDistanceSqr                = array[0..4] of float;
  ImGuiIO = record
    ConfigFlags                                   : ImGuiConfigFlags;
    BackendFlags                                  : ImGuiBackendFlags;
    DisplaySize                                   : ImVec2;
    DisplayFramebufferScale                       : ImVec2;
    DeltaTime                                     : float;
    IniSavingRate                                 : float;
    IniFilename                                   : ImCharPtr;
    LogFilename                                   : ImCharPtr;
    UserData                                      : Pointer;
    Fonts                                         : ImFontAtlasPtr;
    FontDefault                                   : ImFontPtr;
    FontAllowUserScaling                          : Boolean;
    ConfigNavSwapGamepadButtons                   : Boolean;
    ConfigNavMoveSetMousePos                      : Boolean;
    ConfigNavCaptureKeyboard                      : Boolean;
    ConfigNavEscapeClearFocusItem                 : Boolean;
    ConfigNavEscapeClearFocusWindow               : Boolean;
    ConfigNavCursorVisibleAuto                    : Boolean;
    ConfigNavCursorVisibleAlways                  : Boolean;
    ConfigDockingNoSplit                          : Boolean;
    ConfigDockingWithShift                        : Boolean;
    ConfigDockingAlwaysTabBar                     : Boolean;
    ConfigDockingTransparentPayload               : Boolean;
    ConfigViewportsNoAutoMerge                    : Boolean;
    ConfigViewportsNoTaskBarIcon                  : Boolean;
    ConfigViewportsNoDecoration                   : Boolean;
    ConfigViewportsNoDefaultParent                : Boolean;
    ConfigViewportPlatformFocusSetsImGuiFocus     : Boolean;
    ConfigDpiScaleFonts                           : Boolean;
    ConfigDpiScaleViewports                       : Boolean;
    MouseDrawCursor                               : Boolean;
    ConfigMacOSXBehaviors                         : Boolean;
    ConfigInputTrickleEventQueue                  : Boolean;
    ConfigInputTextCursorBlink                    : Boolean;
    ConfigInputTextEnterKeepActive                : Boolean;
    ConfigDragClickToInputText                    : Boolean;
    ConfigWindowsResizeFromEdges                  : Boolean;
    ConfigWindowsMoveFromTitleBarOnly             : Boolean;
    ConfigWindowsCopyContentsWithCtrlC            : Boolean;
    ConfigScrollbarScrollByPage                   : Boolean;
    ConfigMemoryCompactTimer                      : float;
    MouseDoubleClickTime                          : float;
    MouseDoubleClickMaxDist                       : float;
    MouseDragThreshold                            : float;
    KeyRepeatDelay                                : float;
    KeyRepeatRate                                 : float;
    ConfigErrorRecovery                           : Boolean;
    ConfigErrorRecoveryEnableAssert               : Boolean;
    ConfigErrorRecoveryEnableDebugLog             : Boolean;
    ConfigErrorRecoveryEnableTooltip              : Boolean;
    ConfigDebugIsDebuggerPresent                  : Boolean;
    ConfigDebugHighlightIdConflicts               : Boolean;
    ConfigDebugHighlightIdConflictsShowItemPicker : Boolean;
    ConfigDebugBeginReturnValueOnce               : Boolean;
    ConfigDebugBeginReturnValueLoop               : Boolean;
    ConfigDebugIgnoreFocusLoss                    : Boolean;
    ConfigDebugIniSettings                        : Boolean;
    BackendPlatformName                           : ImCharPtr;
    BackendRendererName                           : ImCharPtr;
    BackendPlatformUserData                       : Pointer;
    BackendRendererUserData                       : Pointer;
    BackendLanguageUserData                       : Pointer;
    WantCaptureMouse                              : Boolean;
    WantCaptureKeyboard                           : Boolean;
    WantTextInput                                 : Boolean;
    WantSetMousePos                               : Boolean;
    WantSaveIniSettings                           : Boolean;
    NavActive                                     : Boolean;
    NavVisible                                    : Boolean;
    Framerate                                     : float;
    MetricsRenderVertices                         : int;
    MetricsRenderIndices                          : int;
    MetricsRenderWindows                          : int;
    MetricsActiveWindows                          : int;
    MouseDelta                                    : ImVec2;
    Ctx                                           : ImGuiContextPtr;
    MousePos                                      : ImVec2;
    MouseDown                                     : TImGuiIO_MouseDown;
    MouseWheel                                    : float;
    MouseWheelH                                   : float;
    MouseSource                                   : ImGuiMouseSource;
    MouseHoveredViewport                          : ImGuiID;
    KeyCtrl                                       : Boolean;
    KeyShift                                      : Boolean;
    KeyAlt                                        : Boolean;
    KeySuper                                      : Boolean;
    KeyMods                                       : ImGuiKeyChord;
    KeysData                                      : TImGuiIO_KeysData;
    WantCaptureMouseUnlessPopupClose              : Boolean;
    MousePosPrev                                  : ImVec2;
    MouseClickedPos                               : TImGuiIO_MouseClickedPos;
    MouseClickedTime                              : TImGuiIO_MouseClickedTime;
    MouseClicked                                  : TImGuiIO_MouseClicked;
    MouseDoubleClicked                            : TImGuiIO_MouseDoubleClicked;
    MouseClickedCount                             : TImGuiIO_MouseClickedCount;
    MouseClickedLastCount                         : TImGuiIO_MouseClickedLastCount;
    MouseReleased                                 : TImGuiIO_MouseReleased;
    MouseReleasedTime                             : TImGuiIO_MouseReleasedTime;
    MouseDownOwned                                : TImGuiIO_MouseDownOwned;
    MouseDownOwnedUnlessPopupClose                : TImGuiIO_MouseDownOwnedUnlessPopupClose;
    MouseWheelRequestAxisSwap                     : Boolean;
    MouseCtrlLeftAsRightClick                     : Boolean;
    MouseDownDuration                             : TImGuiIO_MouseDownDuration;
    MouseDownDurationPrev                         : TImGuiIO_MouseDownDurationPrev;
    MouseDragMaxDistanceAbs                       : TImGuiIO_MouseDragMaxDistanceAbs;
    MouseDragMaxDistanceSqr                       : TImGuiIO_MouseDragMaxDistanceSqr;
    PenPressure                                   : float;
    AppFocusLost                                  : Boolean;
    AppAcceptingEvents                            : Boolean;
    InputQueueSurrogate                           : ImWchar16;
    InputQueueCharacters                          : ImVector<ImWchar>;
  end;

  ImGuiInputTextDeactivatedState = record
    ID                                            : ImGuiID;
    TextA                                         : ImVector<ImChar>;
  end;

  ImGuiInputTextState = record
    Ctx                                           : ImGuiContextPtr;
    Stb                                           : ImStbTexteditStatePtr;
    Flags                                         : ImGuiInputTextFlags;
    ID                                            : ImGuiID;
    TextLen                                       : int;
    TextSrc                                       : ImCharPtr;
    TextA                                         : ImVector<ImChar>;
    TextToRevertTo                                : ImVector<ImChar>;
    CallbackTextBackup                            : ImVector<ImChar>;
    BufCapacity                                   : int;
    Scroll                                        : ImVec2;
    LineCount                                     : int;
    WrapWidth                                     : float;
    CursorAnim                                    : float;
    CursorFollow                                  : Boolean;
    CursorCenterY                                 : Boolean;
    SelectedAllMouseLock                          : Boolean;
    Edited                                        : Boolean;
    WantReloadUserBuf                             : Boolean;
    LastMoveDirectionLR                           : ImS8;
    ReloadSelectionStart                          : int;
    ReloadSelectionEnd                            : int;
  end;

  TImGuiKeyRoutingTable_IndexPtr                  = ^TImGuiKeyRoutingTable_Index;
  TImGuiKeyRoutingTable_Index                     = array[0..Ord(Ord(ImGuiKey_NamedKey_COUNT))-1] of ImGuiKeyRoutingIndex;
  ImGuiKeyRoutingTable = record
    Index                                         : TImGuiKeyRoutingTable_Index;
    Entries                                       : ImVector<ImGuiKeyRoutingData>;
    EntriesNext                                   : ImVector<ImGuiKeyRoutingData>;
  end;

  ImGuiListClipperData = record
    ListClipper                                   : ImGuiListClipperPtr;
    LossynessOffset                               : float;
    StepNo                                        : int;
    ItemsFrozen                                   : int;
    Ranges                                        : ImVector<ImGuiListClipperRange>;
  end;

  ImGuiMultiSelectIO = record
    Requests                                      : ImVector<ImGuiSelectionRequest>;
    RangeSrcItem                                  : ImGuiSelectionUserData;
    NavIdItem                                     : ImGuiSelectionUserData;
    NavIdSelected                                 : Boolean;
    RangeSrcReset                                 : Boolean;
    ItemsCount                                    : int;
  end;

  ImGuiNextItemData = record
    HasFlags                                      : ImGuiNextItemDataFlags;
    ItemFlags                                     : ImGuiItemFlags;
    FocusScopeId                                  : ImGuiID;
    SelectionUserData                             : ImGuiSelectionUserData;
    Width                                         : float;
    Shortcut                                      : ImGuiKeyChord;
    ShortcutFlags                                 : ImGuiInputFlags;
    OpenVal                                       : Boolean;
    OpenCond                                      : ImU8;
    RefVal                                        : ImGuiDataTypeStorage;
    StorageId                                     : ImGuiID;
  end;

  ImGuiPlatformImeData = record
    WantVisible                                   : Boolean;
    WantTextInput                                 : Boolean;
    InputPos                                      : ImVec2;
    InputLineHeight                               : float;
    ViewportId                                    : ImGuiID;
  end;

  ImGuiPlatformMonitor = record
    MainPos                                       : ImVec2;
    MainSize                                      : ImVec2;
    WorkPos                                       : ImVec2;
    WorkSize                                      : ImVec2;
    DpiScale                                      : float;
    PlatformHandle                                : Pointer;
  end;

  ImGuiPopupData = record
    PopupId                                       : ImGuiID;
    Window                                        : ImGuiWindowPtr;
    RestoreNavWindow                              : ImGuiWindowPtr;
    ParentNavLayer                                : int;
    OpenFrameCount                                : int;
    OpenParentId                                  : ImGuiID;
    OpenPopupPos                                  : ImVec2;
    OpenMousePos                                  : ImVec2;
  end;

  ImGuiSizeCallbackData = record
    UserData                                      : Pointer;
    Pos                                           : ImVec2;
    CurrentSize                                   : ImVec2;
    DesiredSize                                   : ImVec2;
  end;

  TImGuiStyle_ColorsPtr                           = ^TImGuiStyle_Colors;
  TImGuiStyle_Colors                              = array[0..Ord(Ord(ImGuiCol_COUNT))-1] of ImVec4;
  ImGuiStyle = record
    FontSizeBase                                  : float;
    FontScaleMain                                 : float;
    FontScaleDpi                                  : float;
    Alpha                                         : float;
    DisabledAlpha                                 : float;
    WindowPadding                                 : ImVec2;
    WindowRounding                                : float;
    WindowBorderSize                              : float;
    WindowBorderHoverPadding                      : float;
    WindowMinSize                                 : ImVec2;
    WindowTitleAlign                              : ImVec2;
    WindowMenuButtonPosition                      : ImGuiDir;
    ChildRounding                                 : float;
    ChildBorderSize                               : float;
    PopupRounding                                 : float;
    PopupBorderSize                               : float;
    FramePadding                                  : ImVec2;
    FrameRounding                                 : float;
    FrameBorderSize                               : float;
    ItemSpacing                                   : ImVec2;
    ItemInnerSpacing                              : ImVec2;
    CellPadding                                   : ImVec2;
    TouchExtraPadding                             : ImVec2;
    IndentSpacing                                 : float;
    ColumnsMinSpacing                             : float;
    ScrollbarSize                                 : float;
    ScrollbarRounding                             : float;
    ScrollbarPadding                              : float;
    GrabMinSize                                   : float;
    GrabRounding                                  : float;
    LogSliderDeadzone                             : float;
    ImageBorderSize                               : float;
    TabRounding                                   : float;
    TabBorderSize                                 : float;
    TabMinWidthBase                               : float;
    TabMinWidthShrink                             : float;
    TabCloseButtonMinWidthSelected                : float;
    TabCloseButtonMinWidthUnselected              : float;
    TabBarBorderSize                              : float;
    TabBarOverlineSize                            : float;
    TableAngledHeadersAngle                       : float;
    TableAngledHeadersTextAlign                   : ImVec2;
    TreeLinesFlags                                : ImGuiTreeNodeFlags;
    TreeLinesSize                                 : float;
    TreeLinesRounding                             : float;
    ColorButtonPosition                           : ImGuiDir;
    ButtonTextAlign                               : ImVec2;
    SelectableTextAlign                           : ImVec2;
    SeparatorTextBorderSize                       : float;
    SeparatorTextAlign                            : ImVec2;
    SeparatorTextPadding                          : ImVec2;
    DisplayWindowPadding                          : ImVec2;
    DisplaySafeAreaPadding                        : ImVec2;
    DockingNodeHasCloseButton                     : Boolean;
    DockingSeparatorSize                          : float;
    MouseCursorScale                              : float;
    AntiAliasedLines                              : Boolean;
    AntiAliasedLinesUseTex                        : Boolean;
    AntiAliasedFill                               : Boolean;
    CurveTessellationTol                          : float;
    CircleTessellationMaxError                    : float;
    Colors                                        : TImGuiStyle_Colors;
    HoverStationaryDelay                          : float;
    HoverDelayShort                               : float;
    HoverDelayNormal                              : float;
    HoverFlagsForTooltipMouse                     : ImGuiHoveredFlags;
    HoverFlagsForTooltipNav                       : ImGuiHoveredFlags;
    _MainScale                                    : float;
    _NextFrameFontSizeBase                        : float;
  end;

  ImGuiTextBuffer = record
    Buf                                           : ImVector<ImChar>;
  end;

  TImGuiTextFilter_InputBufPtr                    = ^TImGuiTextFilter_InputBuf;
  TImGuiTextFilter_InputBuf                       = array[0..255] of ImChar;
  ImGuiTextFilter = record
    InputBuf                                      : TImGuiTextFilter_InputBuf;
    Filters                                       : ImVector<ImGuiTextRange>;
    CountGrep                                     : int;
  end;

  ImGuiTextIndex = record
    Offsets                                       : ImVector<int>;
    EndOffset                                     : int;
  end;

  TImGuiTypingSelectState_SearchBufferPtr         = ^TImGuiTypingSelectState_SearchBuffer;
  TImGuiTypingSelectState_SearchBuffer            = array[0..63] of ImChar;
  ImGuiTypingSelectState = record
    Request                                       : ImGuiTypingSelectRequest;
    SearchBuffer                                  : TImGuiTypingSelectState_SearchBuffer;
    FocusScope                                    : ImGuiID;
    LastRequestFrame                              : int;
    LastRequestTime                               : float;
    SingleCharModeLock                            : Boolean;
  end;

  ImGuiViewport = record
    ID                                            : ImGuiID;
    Flags                                         : ImGuiViewportFlags;
    Pos                                           : ImVec2;
    Size                                          : ImVec2;
    FramebufferScale                              : ImVec2;
    WorkPos                                       : ImVec2;
    WorkSize                                      : ImVec2;
    DpiScale                                      : float;
    ParentViewportId                              : ImGuiID;
    DrawData                                      : ImDrawDataPtr;
    RendererUserData                              : Pointer;
    PlatformUserData                              : Pointer;
    PlatformHandle                                : Pointer;
    PlatformHandleRaw                             : Pointer;
    PlatformWindowCreated                         : Boolean;
    PlatformRequestMove                           : Boolean;
    PlatformRequestResize                         : Boolean;
    PlatformRequestClose                          : Boolean;
  end;

  ImGuiWindowSettings = record
    ID                                            : ImGuiID;
    Pos                                           : ImVec2ih;
    Size                                          : ImVec2ih;
    ViewportPos                                   : ImVec2ih;
    ViewportId                                    : ImGuiID;
    DockId                                        : ImGuiID;
    ClassId                                       : ImGuiID;
    DockOrder                                     : ImS16;
    Collapsed                                     : Boolean;
    IsChild                                       : Boolean;
    WantApply                                     : Boolean;
    WantDelete                                    : Boolean;
  end;

  ImRect = record
    Min                                           : ImVec2;
    Max                                           : ImVec2;
  end;

  ImTextureData = record
    UniqueID                                      : int;
    Status                                        : ImTextureStatus;
    BackendUserData                               : Pointer;
    TexID                                         : ImTextureID;
    Format                                        : ImTextureFormat;
    Width                                         : int;
    Height                                        : int;
    BytesPerPixel                                 : int;
    Pixels                                        : ImU8Ptr;
    UsedRect                                      : ImTextureRect;
    UpdateRect                                    : ImTextureRect;
    Updates                                       : ImVector<ImTextureRect>;
    UnusedFrames                                  : int;
    RefCount                                      : ImU16;
    UseColors                                     : Boolean;
    WantDestroyNextFrame                          : Boolean;
  end;

  ImChunkStream<T> = record
    Buf                                           : ImVector<ImChar>;
  end;

  ImDrawChannel = record
    _CmdBuffer                                    : ImVector<ImDrawCmd>;
    _IdxBuffer                                    : ImVector<ImDrawIdx>;
  end;

  ImGuiBoxSelectState = record
    ID                                            : ImGuiID;
    IsActive                                      : Boolean;
    IsStarting                                    : Boolean;
    IsStartedFromVoid                             : Boolean;
    IsStartedSetNavIdOnce                         : Boolean;
    RequestClear                                  : Boolean;
    KeyMods                                       : ImGuiKeyChord; // :16
    StartPosRel                                   : ImVec2;
    EndPosRel                                     : ImVec2;
    ScrollAccum                                   : ImVec2;
    Window                                        : ImGuiWindowPtr;
    UnclipMode                                    : Boolean;
    UnclipRect                                    : ImRect;
    BoxSelectRectPrev                             : ImRect;
    BoxSelectRectCurr                             : ImRect;
  end;

  ImGuiComboPreviewData = record
    PreviewRect                                   : ImRect;
    BackupCursorPos                               : ImVec2;
    BackupCursorMaxPos                            : ImVec2;
    BackupCursorPosPrevLine                       : ImVec2;
    BackupPrevLineTextBaseOffset                  : float;
    BackupLayout                                  : ImGuiLayoutType;
  end;

  ImGuiIDStackTool = record
    LastActiveFrame                               : int;
    StackLevel                                    : int;
    QueryMainId                                   : ImGuiID;
    Results                                       : ImVector<ImGuiStackLevelInfo>;
    QueryHookActive                               : Boolean;
    OptHexEncodeNonAsciiChars                     : Boolean;
    OptCopyToClipboardOnCtrlC                     : Boolean;
    CopyToClipboardLastTime                       : float;
    ResultPathsBuf                                : ImGuiTextBuffer;
    ResultTempBuf                                 : ImGuiTextBuffer;
  end;

  ImGuiLastItemData = record
    ID                                            : ImGuiID;
    ItemFlags                                     : ImGuiItemFlags;
    StatusFlags                                   : ImGuiItemStatusFlags;
    Rect                                          : ImRect;
    NavRect                                       : ImRect;
    DisplayRect                                   : ImRect;
    ClipRect                                      : ImRect;
    Shortcut                                      : ImGuiKeyChord;
  end;

  ImGuiMultiSelectTempData = record
    IO                                            : ImGuiMultiSelectIO;
    Storage                                       : ImGuiMultiSelectStatePtr;
    FocusScopeId                                  : ImGuiID;
    Flags                                         : ImGuiMultiSelectFlags;
    ScopeRectMin                                  : ImVec2;
    BackupCursorMaxPos                            : ImVec2;
    LastSubmittedItem                             : ImGuiSelectionUserData;
    BoxSelectId                                   : ImGuiID;
    KeyMods                                       : ImGuiKeyChord;
    LoopRequestSetAll                             : ImS8;
    IsEndIO                                       : Boolean;
    IsFocused                                     : Boolean;
    IsKeyboardSetRange                            : Boolean;
    NavIdPassedBy                                 : Boolean;
    RangeSrcPassedBy                              : Boolean;
    RangeDstPassedBy                              : Boolean;
  end;

  ImGuiNavItemData = record
    Window                                        : ImGuiWindowPtr;
    ID                                            : ImGuiID;
    FocusScopeId                                  : ImGuiID;
    RectRel                                       : ImRect;
    ItemFlags                                     : ImGuiItemFlags;
    DistBox                                       : float;
    DistCenter                                    : float;
    DistAxial                                     : float;
    SelectionUserData                             : ImGuiSelectionUserData;
  end;

  ImGuiNextWindowData = record
    HasFlags                                      : ImGuiNextWindowDataFlags;
    PosCond                                       : ImGuiCond;
    SizeCond                                      : ImGuiCond;
    CollapsedCond                                 : ImGuiCond;
    DockCond                                      : ImGuiCond;
    PosVal                                        : ImVec2;
    PosPivotVal                                   : ImVec2;
    SizeVal                                       : ImVec2;
    ContentSizeVal                                : ImVec2;
    ScrollVal                                     : ImVec2;
    WindowFlags                                   : ImGuiWindowFlags;
    ChildFlags                                    : ImGuiChildFlags;
    PosUndock                                     : Boolean;
    CollapsedVal                                  : Boolean;
    SizeConstraintRect                            : ImRect;
    SizeCallback                                  : ImGuiSizeCallback;
    SizeCallbackUserData                          : Pointer;
    BgAlphaVal                                    : float;
    ViewportId                                    : ImGuiID;
    DockId                                        : ImGuiID;
    WindowClass                                   : ImGuiWindowClass;
    MenuBarOffsetMinVal                           : ImVec2;
    RefreshFlagsVal                               : ImGuiWindowRefreshFlags;
  end;

  ImGuiOldColumnData = record
    OffsetNorm                                    : float;
    OffsetNormBeforeResize                        : float;
    Flags                                         : ImGuiOldColumnFlags;
    ClipRect                                      : ImRect;
  end;

  ImGuiTabBar = record
    Window                                        : ImGuiWindowPtr;
    Tabs                                          : ImVector<ImGuiTabItem>;
    Flags                                         : ImGuiTabBarFlags;
    ID                                            : ImGuiID;
    SelectedTabId                                 : ImGuiID;
    NextSelectedTabId                             : ImGuiID;
    VisibleTabId                                  : ImGuiID;
    CurrFrameVisible                              : int;
    PrevFrameVisible                              : int;
    BarRect                                       : ImRect;
    BarRectPrevWidth                              : float;
    CurrTabsContentsHeight                        : float;
    PrevTabsContentsHeight                        : float;
    WidthAllTabs                                  : float;
    WidthAllTabsIdeal                             : float;
    ScrollingAnim                                 : float;
    ScrollingTarget                               : float;
    ScrollingTargetDistToVisibility               : float;
    ScrollingSpeed                                : float;
    ScrollingRectMinX                             : float;
    ScrollingRectMaxX                             : float;
    SeparatorMinX                                 : float;
    SeparatorMaxX                                 : float;
    ReorderRequestTabId                           : ImGuiID;
    ReorderRequestOffset                          : ImS16;
    BeginCount                                    : ImS8;
    WantLayout                                    : Boolean;
    VisibleTabWasSubmitted                        : Boolean;
    TabsAddedNew                                  : Boolean;
    ScrollButtonEnabled                           : Boolean;
    TabsActiveCount                               : ImS16;
    LastTabItemIdx                                : ImS16;
    ItemSpacingY                                  : float;
    FramePadding                                  : ImVec2;
    BackupCursorPos                               : ImVec2;
    TabsNames                                     : ImGuiTextBuffer;
  end;

  ImGuiTableColumn = record
    Flags                                         : ImGuiTableColumnFlags;
    WidthGiven                                    : float;
    MinX                                          : float;
    MaxX                                          : float;
    WidthRequest                                  : float;
    WidthAuto                                     : float;
    WidthMax                                      : float;
    StretchWeight                                 : float;
    InitStretchWeightOrWidth                      : float;
    ClipRect                                      : ImRect;
    UserID                                        : ImGuiID;
    WorkMinX                                      : float;
    WorkMaxX                                      : float;
    ItemWidth                                     : float;
    ContentMaxXFrozen                             : float;
    ContentMaxXUnfrozen                           : float;
    ContentMaxXHeadersUsed                        : float;
    ContentMaxXHeadersIdeal                       : float;
    NameOffset                                    : ImS16;
    DisplayOrder                                  : ImGuiTableColumnIdx;
    IndexWithinEnabledSet                         : ImGuiTableColumnIdx;
    PrevEnabledColumn                             : ImGuiTableColumnIdx;
    NextEnabledColumn                             : ImGuiTableColumnIdx;
    SortOrder                                     : ImGuiTableColumnIdx;
    DrawChannelCurrent                            : ImGuiTableDrawChannelIdx;
    DrawChannelFrozen                             : ImGuiTableDrawChannelIdx;
    DrawChannelUnfrozen                           : ImGuiTableDrawChannelIdx;
    IsEnabled                                     : Boolean;
    IsUserEnabled                                 : Boolean;
    IsUserEnabledNextFrame                        : Boolean;
    IsVisibleX                                    : Boolean;
    IsVisibleY                                    : Boolean;
    IsRequestOutput                               : Boolean;
    IsSkipItems                                   : Boolean;
    IsPreserveWidthAuto                           : Boolean;
    NavLayerCurrent                               : ImS8;
    AutoFitQueue                                  : ImU8;
    CannotSkipItemsQueue                          : ImU8;
    SortDirection                                 : ImU8; // :2
    // SortDirectionsAvailCount                   : ImU8:2;
    // SortDirectionsAvailMask                    : ImU8:4;
    SortDirectionsAvailList                       : ImU8;
  end;

  ImGuiTreeNodeStackData = record
    ID                                            : ImGuiID;
    TreeFlags                                     : ImGuiTreeNodeFlags;
    ItemFlags                                     : ImGuiItemFlags;
    NavRect                                       : ImRect;
    DrawLinesX1                                   : float;
    DrawLinesToNodesY2                            : float;
    DrawLinesTableColumn                          : ImGuiTableColumnIdx;
  end;

  ImDrawListSplitter = record
    _Current                                      : int;
    _Count                                        : int;
    _Channels                                     : ImVector<ImDrawChannel>;
  end;

  TImGuiTable_RowBgColorPtr                       = ^TImGuiTable_RowBgColor;
  TImGuiTable_RowBgColor                          = array[0..1] of ImU32;
  ImGuiTable = record
    ID                                            : ImGuiID;
    Flags                                         : ImGuiTableFlags;
    RawData                                       : Pointer;
    TempData                                      : ImGuiTableTempDataPtr;
    Columns                                       : ImSpan<ImGuiTableColumn>;
    DisplayOrderToIndex                           : ImSpan<ImGuiTableColumnIdx>;
    RowCellData                                   : ImSpan<ImGuiTableCellData>;
    EnabledMaskByDisplayOrder                     : ImBitArrayPtr;
    EnabledMaskByIndex                            : ImBitArrayPtr;
    VisibleMaskByIndex                            : ImBitArrayPtr;
    SettingsLoadedFlags                           : ImGuiTableFlags;
    SettingsOffset                                : int;
    LastFrameActive                               : int;
    ColumnsCount                                  : int;
    CurrentRow                                    : int;
    CurrentColumn                                 : int;
    InstanceCurrent                               : ImS16;
    InstanceInteracted                            : ImS16;
    RowPosY1                                      : float;
    RowPosY2                                      : float;
    RowMinHeight                                  : float;
    RowCellPaddingY                               : float;
    RowTextBaseline                               : float;
    RowIndentOffsetX                              : float;
    RowFlags                                      : ImGuiTableRowFlags; // :16
    // LastRowFlags                               : ImGuiTableRowFlags:16;
    RowBgColorCounter                             : int;
    RowBgColor                                    : TImGuiTable_RowBgColor;
    BorderColorStrong                             : ImU32;
    BorderColorLight                              : ImU32;
    BorderX1                                      : float;
    BorderX2                                      : float;
    HostIndentX                                   : float;
    MinColumnWidth                                : float;
    OuterPaddingX                                 : float;
    CellPaddingX                                  : float;
    CellSpacingX1                                 : float;
    CellSpacingX2                                 : float;
    InnerWidth                                    : float;
    ColumnsGivenWidth                             : float;
    ColumnsAutoFitWidth                           : float;
    ColumnsStretchSumWeights                      : float;
    ResizedColumnNextWidth                        : float;
    ResizeLockMinContentsX2                       : float;
    RefScale                                      : float;
    AngledHeadersHeight                           : float;
    AngledHeadersSlope                            : float;
    OuterRect                                     : ImRect;
    InnerRect                                     : ImRect;
    WorkRect                                      : ImRect;
    InnerClipRect                                 : ImRect;
    BgClipRect                                    : ImRect;
    Bg0ClipRectForDrawCmd                         : ImRect;
    Bg2ClipRectForDrawCmd                         : ImRect;
    HostClipRect                                  : ImRect;
    HostBackupInnerClipRect                       : ImRect;
    OuterWindow                                   : ImGuiWindowPtr;
    InnerWindow                                   : ImGuiWindowPtr;
    ColumnsNames                                  : ImGuiTextBuffer;
    DrawSplitter                                  : ImDrawListSplitterPtr;
    InstanceDataFirst                             : ImGuiTableInstanceData;
    InstanceDataExtra                             : ImVector<ImGuiTableInstanceData>;
    SortSpecsSingle                               : ImGuiTableColumnSortSpecs;
    SortSpecsMulti                                : ImVector<ImGuiTableColumnSortSpecs>;
    SortSpecs                                     : ImGuiTableSortSpecs;
    SortSpecsCount                                : ImGuiTableColumnIdx;
    ColumnsEnabledCount                           : ImGuiTableColumnIdx;
    ColumnsEnabledFixedCount                      : ImGuiTableColumnIdx;
    DeclColumnsCount                              : ImGuiTableColumnIdx;
    AngledHeadersCount                            : ImGuiTableColumnIdx;
    HoveredColumnBody                             : ImGuiTableColumnIdx;
    HoveredColumnBorder                           : ImGuiTableColumnIdx;
    HighlightColumnHeader                         : ImGuiTableColumnIdx;
    AutoFitSingleColumn                           : ImGuiTableColumnIdx;
    ResizedColumn                                 : ImGuiTableColumnIdx;
    LastResizedColumn                             : ImGuiTableColumnIdx;
    HeldHeaderColumn                              : ImGuiTableColumnIdx;
    ReorderColumn                                 : ImGuiTableColumnIdx;
    ReorderColumnDir                              : ImGuiTableColumnIdx;
    LeftMostEnabledColumn                         : ImGuiTableColumnIdx;
    RightMostEnabledColumn                        : ImGuiTableColumnIdx;
    LeftMostStretchedColumn                       : ImGuiTableColumnIdx;
    RightMostStretchedColumn                      : ImGuiTableColumnIdx;
    ContextPopupColumn                            : ImGuiTableColumnIdx;
    FreezeRowsRequest                             : ImGuiTableColumnIdx;
    FreezeRowsCount                               : ImGuiTableColumnIdx;
    FreezeColumnsRequest                          : ImGuiTableColumnIdx;
    FreezeColumnsCount                            : ImGuiTableColumnIdx;
    RowCellDataCurrent                            : ImGuiTableColumnIdx;
    DummyDrawChannel                              : ImGuiTableDrawChannelIdx;
    Bg2DrawChannelCurrent                         : ImGuiTableDrawChannelIdx;
    Bg2DrawChannelUnfrozen                        : ImGuiTableDrawChannelIdx;
    NavLayer                                      : ImS8;
    IsLayoutLocked                                : Boolean;
    IsInsideRow                                   : Boolean;
    IsInitializing                                : Boolean;
    IsSortSpecsDirty                              : Boolean;
    IsUsingHeaders                                : Boolean;
    IsContextPopupOpen                            : Boolean;
    DisableDefaultContextMenu                     : Boolean;
    IsSettingsRequestLoad                         : Boolean;
    IsSettingsDirty                               : Boolean;
    IsDefaultDisplayOrder                         : Boolean;
    IsResetAllRequest                             : Boolean;
    IsResetDisplayOrderRequest                    : Boolean;
    IsUnfrozenRows                                : Boolean;
    IsDefaultSizingPolicy                         : Boolean;
    IsActiveIdAliveBeforeTable                    : Boolean;
    IsActiveIdInTable                             : Boolean;
    HasScrollbarYCurr                             : Boolean;
    HasScrollbarYPrev                             : Boolean;
    MemoryCompacted                               : Boolean;
    HostSkipItems                                 : Boolean;
  end;

  ImGuiWindowStackData = record
    Window                                        : ImGuiWindowPtr;
    ParentLastItemDataBackup                      : ImGuiLastItemData;
    StackSizesInBegin                             : ImGuiErrorRecoveryState;
    DisabledOverrideReenable                      : Boolean;
    DisabledOverrideReenableAlphaBackup           : float;
  end;

  ImDrawList = record
    CmdBuffer                                     : ImVector<ImDrawCmd>;
    IdxBuffer                                     : ImVector<ImDrawIdx>;
    VtxBuffer                                     : ImVector<ImDrawVert>;
    Flags                                         : ImDrawListFlags;
    _VtxCurrentIdx                                : ImU32;
    _Data                                         : ImDrawListSharedDataPtr;
    _VtxWritePtr                                  : ImDrawVertPtr;
    _IdxWritePtr                                  : ImDrawIdxPtr;
    _Path                                         : ImVector<ImVec2>;
    _CmdHeader                                    : ImDrawCmdHeader;
    _Splitter                                     : ImDrawListSplitter;
    _ClipRectStack                                : ImVector<ImVec4>;
    _TextureStack                                 : ImVector<ImTextureRef>;
    _CallbacksDataBuf                             : ImVector<ImU8>;
    _FringeScale                                  : float;
    _OwnerName                                    : ImCharPtr;
  end;

  ImGuiOldColumns = record
    ID                                            : ImGuiID;
    Flags                                         : ImGuiOldColumnFlags;
    IsFirstFrame                                  : Boolean;
    IsBeingResized                                : Boolean;
    Current                                       : int;
    Count                                         : int;
    OffMinX                                       : float;
    OffMaxX                                       : float;
    LineMinY                                      : float;
    LineMaxY                                      : float;
    HostCursorPosY                                : float;
    HostCursorMaxPosX                             : float;
    HostInitialClipRect                           : ImRect;
    HostBackupClipRect                            : ImRect;
    HostBackupParentWorkRect                      : ImRect;
    Columns                                       : ImVector<ImGuiOldColumnData>;
    Splitter                                      : ImDrawListSplitter;
  end;

  ImGuiTableTempData = record
    TableIndex                                    : int;
    LastTimeActive                                : float;
    AngledHeadersExtraWidth                       : float;
    AngledHeadersRequests                         : ImVector<ImGuiTableHeaderData>;
    UserOuterSize                                 : ImVec2;
    DrawSplitter                                  : ImDrawListSplitter;
    HostBackupWorkRect                            : ImRect;
    HostBackupParentWorkRect                      : ImRect;
    HostBackupPrevLineSize                        : ImVec2;
    HostBackupCurrLineSize                        : ImVec2;
    HostBackupCursorMaxPos                        : ImVec2;
    HostBackupColumnsOffset                       : ImVec1;
    HostBackupItemWidth                           : float;
    HostBackupItemWidthStackSize                  : int;
  end;

  TImGuiInputEventUnion = record
    case Integer of
      0: (MousePos      : ImGuiInputEventMousePos);
      1: (MouseWheel    : ImGuiInputEventMouseWheel);
      2: (MouseButton   : ImGuiInputEventMouseButton);
      3: (MouseViewport : ImGuiInputEventMouseViewport);
      4: (Key           : ImGuiInputEventKey);
      5: (Text          : ImGuiInputEventText);
      6: (AppFocused    : ImGuiInputEventAppFocused);
  end;

  TImGuiStoragePairUnion = record
    case Integer of
      0: (val_i         : int);
      1: (val_f         : float);
      2: (val_p         : Pointer);
  end;

  TImGuiStyleModUnion = record
    case Integer of
      0: (BackupInt     : array[0..1] of int);
      1: (BackupFloat   : array[0..1] of float);
  end;

  ImVector_TPtr                            = ImVector<Pointer>;
  ImBitArrayForNamedKeys                   = ImBitArray<Integer>;
  ImChunkStream_ImGuiTableSettings         = ImChunkStream<ImGuiTableSettings>;
  ImChunkStream_ImGuiWindowSettings        = ImChunkStream<ImGuiWindowSettings>;
  ImSpan_ImGuiTableCellData                = ImSpan<ImGuiTableCellData>;
  ImSpan_ImGuiTableColumn                  = ImSpan<ImGuiTableColumn>;
  ImSpan_ImGuiTableColumnIdx               = ImSpan<ImGuiTableColumnIdx>;
  ImVector_ImDrawChannel                   = ImVector<ImDrawChannel>;
  ImVector_ImDrawCmd                       = ImVector<ImDrawCmd>;
  ImVector_ImDrawIdx                       = ImVector<ImDrawIdx>;
  ImVector_ImDrawListPtr                   = ImVector<ImDrawListPtr>;
  ImVector_ImDrawListSharedDataPtr         = ImVector<ImDrawListSharedDataPtr>;
  ImVector_ImDrawVert                      = ImVector<ImDrawVert>;
  ImVector_ImFontPtr                       = ImVector<ImFontPtr>;
  ImVector_ImFontAtlasPtr                  = ImVector<ImFontAtlasPtr>;
  ImVector_ImFontAtlasRectEntry            = ImVector<ImFontAtlasRectEntry>;
  ImVector_ImFontConfig                    = ImVector<ImFontConfig>;
  ImVector_ImFontConfigPtr                 = ImVector<ImFontConfigPtr>;
  ImVector_ImFontGlyph                     = ImVector<ImFontGlyph>;
  ImVector_ImFontStackData                 = ImVector<ImFontStackData>;
  ImVector_ImGuiColorMod                   = ImVector<ImGuiColorMod>;
  ImVector_ImGuiContextHook                = ImVector<ImGuiContextHook>;
  ImVector_ImGuiDockNodeSettings           = ImVector<ImGuiDockNodeSettings>;
  ImVector_ImGuiDockRequest                = ImVector<ImGuiDockRequest>;
  ImVector_ImGuiFocusScopeData             = ImVector<ImGuiFocusScopeData>;
  ImVector_ImGuiGroupData                  = ImVector<ImGuiGroupData>;
  ImVector_ImGuiID                         = ImVector<ImGuiID>;
  ImVector_ImGuiItemFlags                  = ImVector<ImGuiItemFlags>;
  ImVector_ImGuiKeyRoutingData             = ImVector<ImGuiKeyRoutingData>;
  ImVector_ImGuiListClipperData            = ImVector<ImGuiListClipperData>;
  ImVector_ImGuiListClipperRange           = ImVector<ImGuiListClipperRange>;
  ImVector_ImGuiMultiSelectTempData        = ImVector<ImGuiMultiSelectTempData>;
  ImVector_ImGuiOldColumnData              = ImVector<ImGuiOldColumnData>;
  ImVector_ImGuiOldColumns                 = ImVector<ImGuiOldColumns>;
  ImVector_ImGuiPlatformMonitor            = ImVector<ImGuiPlatformMonitor>;
  ImVector_ImGuiPopupData                  = ImVector<ImGuiPopupData>;
  ImVector_ImGuiPtrOrIndex                 = ImVector<ImGuiPtrOrIndex>;
  ImVector_ImGuiSelectionRequest           = ImVector<ImGuiSelectionRequest>;
  ImVector_ImGuiSettingsHandler            = ImVector<ImGuiSettingsHandler>;
  ImVector_ImGuiShrinkWidthItem            = ImVector<ImGuiShrinkWidthItem>;
  ImVector_ImGuiStackLevelInfo             = ImVector<ImGuiStackLevelInfo>;
  ImVector_ImGuiTabItem                    = ImVector<ImGuiTabItem>;
  ImVector_ImGuiTableColumnSortSpecs       = ImVector<ImGuiTableColumnSortSpecs>;
  ImVector_ImGuiTableHeaderData            = ImVector<ImGuiTableHeaderData>;
  ImVector_ImGuiTableInstanceData          = ImVector<ImGuiTableInstanceData>;
  ImVector_ImGuiTableTempData              = ImVector<ImGuiTableTempData>;
  ImVector_ImGuiTextRange                  = ImVector<ImGuiTextRange>;
  ImVector_ImGuiTreeNodeStackData          = ImVector<ImGuiTreeNodeStackData>;
  ImVector_ImGuiViewportPtr                = ImVector<ImGuiViewportPtr>;
  ImVector_ImGuiViewportPPtr               = ImVector<ImGuiViewportPPtr>;
  ImVector_ImGuiWindowPtr                  = ImVector<ImGuiWindowPtr>;
  ImVector_ImGuiWindowStackData            = ImVector<ImGuiWindowStackData>;
  ImVector_ImTextureDataPtr                = ImVector<ImTextureDataPtr>;
  ImVector_ImTextureRect                   = ImVector<ImTextureRect>;
  ImVector_ImTextureRef                    = ImVector<ImTextureRef>;
  ImVector_ImU16                           = ImVector<ImU16>;
  ImVector_ImU32                           = ImVector<ImU32>;
  ImVector_ImU8                            = ImVector<ImU8>;
  ImVector_ImVec2                          = ImVector<ImVec2>;
  ImVector_ImVec4                          = ImVector<ImVec4>;
  ImVector_ImWchar                         = ImVector<ImWchar>;
  ImVector_char                            = ImVector<ImChar>;
  ImVector_const_charPtr                   = ImVector<const_charPtr>;
  ImVector_float                           = ImVector<float>;
  ImVector_int                             = ImVector<int>;
  ImVector_stbrp_node_im                   = ImVector<stbrp_node_im>;
  ImVector_unsigned_char                   = ImVector<unsigned_char>;

  ImDrawData = record
    Valid                                         : Boolean;
    CmdListsCount                                 : int;
    TotalIdxCount                                 : int;
    TotalVtxCount                                 : int;
    CmdLists                                      : ImVector_ImDrawListPtr;
    DisplayPos                                    : ImVec2;
    DisplaySize                                   : ImVec2;
    FramebufferScale                              : ImVec2;
    OwnerViewport                                 : ImGuiViewportPtr;
    Textures                                      : ImVector_ImTextureDataPtrPtr;
  end;

  TImDrawDataBuilder_LayersPtr                    = ^TImDrawDataBuilder_Layers;
  TImDrawDataBuilder_Layers                       = array[0..1] of ImVector_ImDrawListPtrPtr;
  ImDrawDataBuilder = record
    Layers                                        : TImDrawDataBuilder_Layers;
    LayerData1                                    : ImVector_ImDrawListPtr;
  end;

  TImDrawListSharedData_ArcFastVtxPtr             = ^TImDrawListSharedData_ArcFastVtx;
  TImDrawListSharedData_ArcFastVtx                = array[0..Ord(Ord(IM_DRAWLIST_ARCFAST_TABLE_SIZE))-1] of ImVec2;
  TImDrawListSharedData_CircleSegmentCountsPtr    = ^TImDrawListSharedData_CircleSegmentCounts;
  TImDrawListSharedData_CircleSegmentCounts       = array[0..63] of ImU8;
  ImDrawListSharedData = record
    TexUvWhitePixel                               : ImVec2;
    TexUvLines                                    : ImVec4Ptr;
    FontAtlas                                     : ImFontAtlasPtr;
    Font                                          : ImFontPtr;
    FontSize                                      : float;
    FontScale                                     : float;
    CurveTessellationTol                          : float;
    CircleSegmentMaxError                         : float;
    InitialFringeScale                            : float;
    InitialFlags                                  : ImDrawListFlags;
    ClipRectFullscreen                            : ImVec4;
    TempBuffer                                    : ImVector<ImVec2>;
    DrawLists                                     : ImVector_ImDrawListPtr;
    Context                                       : ImGuiContextPtr;
    ArcFastVtx                                    : TImDrawListSharedData_ArcFastVtx;
    ArcFastRadiusCutoff                           : float;
    CircleSegmentCounts                           : TImDrawListSharedData_CircleSegmentCounts;
  end;

  TImFontAtlas_TexUvLinesPtr                      = ^TImFontAtlas_TexUvLines;
  TImFontAtlas_TexUvLines                         = array[0..Ord(Ord(IM_DRAWLIST_TEX_LINES_WIDTH_MAX )+ 1)-1] of ImVec4;
  ImFontAtlas = record
    Flags                                         : ImFontAtlasFlags;
    TexDesiredFormat                              : ImTextureFormat;
    TexGlyphPadding                               : int;
    TexMinWidth                                   : int;
    TexMinHeight                                  : int;
    TexMaxWidth                                   : int;
    TexMaxHeight                                  : int;
    UserData                                      : Pointer;
    TexRef                                        : ImTextureRef;
    TexData                                       : ImTextureDataPtr;
    TexList                                       : ImVector_ImTextureDataPtr;
    Locked                                        : Boolean;
    RendererHasTextures                           : Boolean;
    TexIsBuilt                                    : Boolean;
    TexPixelsUseColors                            : Boolean;
    TexUvScale                                    : ImVec2;
    TexUvWhitePixel                               : ImVec2;
    Fonts                                         : ImVector_ImFontPtr;
    Sources                                       : ImVector<ImFontConfig>;
    TexUvLines                                    : TImFontAtlas_TexUvLines;
    TexNextUniqueID                               : int;
    FontNextUniqueID                              : int;
    DrawListSharedDatas                           : ImVector_ImDrawListSharedDataPtr;
    Builder                                       : ImFontAtlasBuilderPtr;
    FontLoader                                    : ImFontLoaderPtr;
    FontLoaderName                                : ImCharPtr;
    FontLoaderData                                : Pointer;
    FontLoaderFlags                               : ImU32;
    RefCount                                      : int;
    OwnerContext                                  : ImGuiContextPtr;
  end;

  TImGuiDockNode_ChildNodesPtr                    = ^TImGuiDockNode_ChildNodes;
  TImGuiDockNode_ChildNodes                       = array[0..1] of ImGuiDockNodePtr;
  ImGuiDockNode = record
    ID                                            : ImGuiID;
    SharedFlags                                   : ImGuiDockNodeFlags;
    LocalFlags                                    : ImGuiDockNodeFlags;
    LocalFlagsInWindows                           : ImGuiDockNodeFlags;
    MergedFlags                                   : ImGuiDockNodeFlags;
    State                                         : ImGuiDockNodeState;
    ParentNode                                    : ImGuiDockNodePtr;
    ChildNodes                                    : TImGuiDockNode_ChildNodes;
    Windows                                       : ImVector_ImGuiWindowPtr;
    TabBar                                        : ImGuiTabBarPtr;
    Pos                                           : ImVec2;
    Size                                          : ImVec2;
    SizeRef                                       : ImVec2;
    SplitAxis                                     : ImGuiAxis;
    WindowClass                                   : ImGuiWindowClass;
    LastBgColor                                   : ImU32;
    HostWindow                                    : ImGuiWindowPtr;
    VisibleWindow                                 : ImGuiWindowPtr;
    CentralNode                                   : ImGuiDockNodePtr;
    OnlyNodeWithWindows                           : ImGuiDockNodePtr;
    CountNodeWithWindows                          : int;
    LastFrameAlive                                : int;
    LastFrameActive                               : int;
    LastFrameFocused                              : int;
    LastFocusedNodeId                             : ImGuiID;
    SelectedTabId                                 : ImGuiID;
    WantCloseTabId                                : ImGuiID;
    RefViewportId                                 : ImGuiID;
    AuthorityForPos                               : ImGuiDataAuthority; // :3
    // AuthorityForSize                           : ImGuiDataAuthority:3;
    // AuthorityForViewport                       : ImGuiDataAuthority:3;
    // IsVisible                                  : Boolean:1;
    // IsFocused                                  : Boolean:1;
    // IsBgDrawnThisFrame                         : Boolean:1;
    // HasCloseButton                             : Boolean:1;
    // HasWindowMenuButton                        : Boolean:1;
    // HasCentralNodeChild                        : Boolean:1;
    // WantCloseAll                               : Boolean:1;
    // WantLockSizeOnce                           : Boolean:1;
    // WantMouseMove                              : Boolean:1;
    // WantHiddenTabBarUpdate                     : Boolean:1;
    // WantHiddenTabBarToggle                     : Boolean:1;
  end;

  ImGuiInputEvent = record
    &Type                                         : ImGuiInputEventType;
    Source                                        : ImGuiInputSource;
    EventId                                       : ImU32;
    ImGuiInputEventUnion                          : TImGuiInputEventUnion;
    AddedByTestEngine                             : Boolean;
  end;

  ImGuiPlatformIO = record
    Platform_GetClipboardTextFn                   : function (ctx: ImGuiContextPtr): ImCharPtr; cdecl;
    Platform_SetClipboardTextFn                   : procedure(ctx: ImGuiContextPtr; text: ImCharPtr); cdecl;
    Platform_ClipboardUserData                    : Pointer;
    Platform_OpenInShellFn                        : function (ctx: ImGuiContextPtr; path: ImCharPtr): bool; cdecl;
    Platform_OpenInShellUserData                  : Pointer;
    Platform_SetImeDataFn                         : procedure(ctx: ImGuiContextPtr; viewport: ImGuiViewportPtr; data: ImGuiPlatformImeDataPtr); cdecl;
    Platform_ImeUserData                          : Pointer;
    Platform_LocaleDecimalPoint                   : ImWchar;
    Renderer_TextureMaxWidth                      : int;
    Renderer_TextureMaxHeight                     : int;
    Renderer_RenderState                          : Pointer;
    Platform_CreateWindow                         : procedure(vp: ImGuiViewportPtr); cdecl;
    Platform_DestroyWindow                        : procedure(vp: ImGuiViewportPtr); cdecl;
    Platform_ShowWindow                           : procedure(vp: ImGuiViewportPtr); cdecl;
    Platform_SetWindowPos                         : procedure(vp: ImGuiViewportPtr; pos: ImVec2); cdecl;
    Platform_GetWindowPos                         : function (vp: ImGuiViewportPtr): ImVec2; cdecl;
    Platform_SetWindowSize                        : procedure(vp: ImGuiViewportPtr; size: ImVec2); cdecl;
    Platform_GetWindowSize                        : function (vp: ImGuiViewportPtr): ImVec2; cdecl;
    Platform_GetWindowFramebufferScale            : function (vp: ImGuiViewportPtr): ImVec2; cdecl;
    Platform_SetWindowFocus                       : procedure(vp: ImGuiViewportPtr); cdecl;
    Platform_GetWindowFocus                       : function (vp: ImGuiViewportPtr): bool; cdecl;
    Platform_GetWindowMinimized                   : function (vp: ImGuiViewportPtr): bool; cdecl;
    Platform_SetWindowTitle                       : procedure(vp: ImGuiViewportPtr; str: ImCharPtr); cdecl;
    Platform_SetWindowAlpha                       : procedure(vp: ImGuiViewportPtr; alpha: float); cdecl;
    Platform_UpdateWindow                         : procedure(vp: ImGuiViewportPtr); cdecl;
    Platform_RenderWindow                         : procedure(vp: ImGuiViewportPtr; render_arg: Pointer); cdecl;
    Platform_SwapBuffers                          : procedure(vp: ImGuiViewportPtr; render_arg: Pointer); cdecl;
    Platform_GetWindowDpiScale                    : function (vp: ImGuiViewportPtr): float; cdecl;
    Platform_OnChangedViewport                    : procedure(vp: ImGuiViewportPtr); cdecl;
    Platform_GetWindowWorkAreaInsets              : function (vp: ImGuiViewportPtr): ImVec4; cdecl;
    Platform_CreateVkSurface                      : function (vp: ImGuiViewportPtr; vk_inst: ImU64; vk_allocators: Pointer; out_vk_surface: ImU64Ptr): int; cdecl;
    Renderer_CreateWindow                         : procedure(vp: ImGuiViewportPtr); cdecl;
    Renderer_DestroyWindow                        : procedure(vp: ImGuiViewportPtr); cdecl;
    Renderer_SetWindowSize                        : procedure(vp: ImGuiViewportPtr; size: ImVec2); cdecl;
    Renderer_RenderWindow                         : procedure(vp: ImGuiViewportPtr; render_arg: Pointer); cdecl;
    Renderer_SwapBuffers                          : procedure(vp: ImGuiViewportPtr; render_arg: Pointer); cdecl;
    Monitors                                      : ImVector<ImGuiPlatformMonitor>;
    Textures                                      : ImVector_ImTextureDataPtr;
    Viewports                                     : ImVector_ImGuiViewportPtr;
  end;

  ImGuiStoragePair = record
    key                                           : ImGuiID;
    ImGuiStoragePairUnion                         : TImGuiStoragePairUnion;
  end;

  ImGuiStyleMod = record
    VarIdx                                        : ImGuiStyleVar;
    ImGuiStyleModUnion                            : TImGuiStyleModUnion;
  end;

  ImGuiWindowTempData = record
    CursorPos                                     : ImVec2;
    CursorPosPrevLine                             : ImVec2;
    CursorStartPos                                : ImVec2;
    CursorMaxPos                                  : ImVec2;
    IdealMaxPos                                   : ImVec2;
    CurrLineSize                                  : ImVec2;
    PrevLineSize                                  : ImVec2;
    CurrLineTextBaseOffset                        : float;
    PrevLineTextBaseOffset                        : float;
    IsSameLine                                    : Boolean;
    IsSetPos                                      : Boolean;
    Indent                                        : ImVec1;
    ColumnsOffset                                 : ImVec1;
    GroupOffset                                   : ImVec1;
    CursorStartPosLossyness                       : ImVec2;
    NavLayerCurrent                               : ImGuiNavLayer;
    NavLayersActiveMask                           : ImS16;
    NavLayersActiveMaskNext                       : ImS16;
    NavIsScrollPushableX                          : Boolean;
    NavHideHighlightOneFrame                      : Boolean;
    NavWindowHasScrollY                           : Boolean;
    MenuBarAppending                              : Boolean;
    MenuBarOffset                                 : ImVec2;
    MenuColumns                                   : ImGuiMenuColumns;
    TreeDepth                                     : int;
    TreeHasStackDataDepthMask                     : ImU32;
    TreeRecordsClippedNodesY2Mask                 : ImU32;
    ChildWindows                                  : ImVector_ImGuiWindowPtr;
    StateStorage                                  : ImGuiStoragePtr;
    CurrentColumns                                : ImGuiOldColumnsPtr;
    CurrentTableIdx                               : int;
    LayoutType                                    : ImGuiLayoutType;
    ParentLayoutType                              : ImGuiLayoutType;
    ModalDimBgColor                               : ImU32;
    WindowItemStatusFlags                         : ImGuiItemStatusFlags;
    ChildItemStatusFlags                          : ImGuiItemStatusFlags;
    DockTabItemStatusFlags                        : ImGuiItemStatusFlags;
    DockTabItemRect                               : ImRect;
    ItemWidth                                     : float;
    TextWrapPos                                   : float;
    ItemWidthStack                                : ImVector<float>;
    TextWrapPosStack                              : ImVector<float>;
  end;

  ImStableVector<T> = record
    Size                                          : int;
    Capacity                                      : int;
    Blocks                                        : ImVector_TPtr;
  end;

  ImGuiStorage = record
    Data                                          : ImVector<ImGuiStoragePair>;
  end;

  TImGuiViewportP_BgFgDrawListsLastFramePtr       = ^TImGuiViewportP_BgFgDrawListsLastFrame;
  TImGuiViewportP_BgFgDrawListsLastFrame          = array[0..1] of int;
  TImGuiViewportP_BgFgDrawListsPtr                = ^TImGuiViewportP_BgFgDrawLists;
  TImGuiViewportP_BgFgDrawLists                   = array[0..1] of ImDrawListPtr;
  ImGuiViewportP = record
    _ImGuiViewport                                : ImGuiViewport;
    Window                                        : ImGuiWindowPtr;
    Idx                                           : int;
    LastFrameActive                               : int;
    LastFocusedStampCount                         : int;
    LastNameHash                                  : ImGuiID;
    LastPos                                       : ImVec2;
    LastSize                                      : ImVec2;
    Alpha                                         : float;
    LastAlpha                                     : float;
    LastFocusedHadNavWindow                       : Boolean;
    PlatformMonitor                               : ImS16;
    BgFgDrawListsLastFrame                        : TImGuiViewportP_BgFgDrawListsLastFrame;
    BgFgDrawLists                                 : TImGuiViewportP_BgFgDrawLists;
    DrawDataP                                     : ImDrawData;
    DrawDataBuilder                               : ImDrawDataBuilder;
    LastPlatformPos                               : ImVec2;
    LastPlatformSize                              : ImVec2;
    LastRendererSize                              : ImVec2;
    WorkInsetMin                                  : ImVec2;
    WorkInsetMax                                  : ImVec2;
    BuildWorkInsetMin                             : ImVec2;
    BuildWorkInsetMax                             : ImVec2;
  end;

  TImFont_Used8kPagesMapPtr                       = ^TImFont_Used8kPagesMap;
  TImFont_Used8kPagesMap                          = array[0..Ord((Ord(IM_UNICODE_CODEPOINT_MAX)+ 1) div 8192 div 8)-1] of ImU8;
  ImFont = record
    LastBaked                                     : ImFontBakedPtr;
    ContainerAtlas                                : ImFontAtlasPtr;
    Flags                                         : ImFontFlags;
    CurrentRasterizerDensity                      : float;
    FontId                                        : ImGuiID;
    LegacySize                                    : float;
    Sources                                       : ImVector_ImFontConfigPtr;
    EllipsisChar                                  : ImWchar;
    FallbackChar                                  : ImWchar;
    Used8kPagesMap                                : TImFont_Used8kPagesMap;
    EllipsisAutoBake                              : Boolean;
    RemapPairs                                    : ImGuiStorage;
  end;

  ImFontAtlasBuilder = record
    PackContext                                   : stbrp_context_opaque;
    PackNodes                                     : ImVector<stbrp_node_im>;
    Rects                                         : ImVector<ImTextureRect>;
    RectsIndex                                    : ImVector<ImFontAtlasRectEntry>;
    TempBuffer                                    : ImVector<unsigned_char>;
    RectsIndexFreeListStart                       : int;
    RectsPackedCount                              : int;
    RectsPackedSurface                            : int;
    RectsDiscardedCount                           : int;
    RectsDiscardedSurface                         : int;
    FrameCount                                    : int;
    MaxRectSize                                   : ImVec2i;
    MaxRectBounds                                 : ImVec2i;
    LockDisableResize                             : Boolean;
    PreloadedAllGlyphsRanges                      : Boolean;
    BakedPool                                     : ImStableVector<ImFontBaked>;
    BakedMap                                      : ImGuiStorage;
    BakedDiscardedCount                           : int;
    PackIdMouseCursors                            : ImFontAtlasRectId;
    PackIdLinesTexData                            : ImFontAtlasRectId;
  end;

  ImGuiDockContext = record
    Nodes                                         : ImGuiStorage;
    Requests                                      : ImVector<ImGuiDockRequest>;
    NodesSettings                                 : ImVector<ImGuiDockNodeSettings>;
    WantFullRebuild                               : Boolean;
  end;

  ImGuiSelectionBasicStorage = record
    Size                                          : int;
    PreserveOrder                                 : Boolean;
    UserData                                      : Pointer;
    AdapterIndexToStorageId                       : function (self: ImGuiSelectionBasicStoragePtr; idx: int): ImGuiID; cdecl;
    _SelectionOrder                               : int;
    _Storage                                      : ImGuiStorage;
  end;

  TImGuiWindow_NavLastIdsPtr                      = ^TImGuiWindow_NavLastIds;
  TImGuiWindow_NavLastIds                         = array[0..Ord(Ord(ImGuiNavLayer_COUNT))-1] of ImGuiID;
  TImGuiWindow_NavRectRelPtr                      = ^TImGuiWindow_NavRectRel;
  TImGuiWindow_NavRectRel                         = array[0..Ord(Ord(ImGuiNavLayer_COUNT))-1] of ImRect;
  TImGuiWindow_NavPreferredScoringPosRelPtr       = ^TImGuiWindow_NavPreferredScoringPosRel;
  TImGuiWindow_NavPreferredScoringPosRel          = array[0..Ord(Ord(ImGuiNavLayer_COUNT))-1] of ImVec2;
  ImGuiWindow = record
    Ctx                                           : ImGuiContextPtr;
    Name                                          : ImCharPtr;
    ID                                            : ImGuiID;
    Flags                                         : ImGuiWindowFlags;
    FlagsPreviousFrame                            : ImGuiWindowFlags;
    ChildFlags                                    : ImGuiChildFlags;
    WindowClass                                   : ImGuiWindowClass;
    Viewport                                      : ImGuiViewportPPtr;
    ViewportId                                    : ImGuiID;
    ViewportPos                                   : ImVec2;
    ViewportAllowPlatformMonitorExtend            : int;
    Pos                                           : ImVec2;
    Size                                          : ImVec2;
    SizeFull                                      : ImVec2;
    ContentSize                                   : ImVec2;
    ContentSizeIdeal                              : ImVec2;
    ContentSizeExplicit                           : ImVec2;
    WindowPadding                                 : ImVec2;
    WindowRounding                                : float;
    WindowBorderSize                              : float;
    TitleBarHeight                                : float;
    MenuBarHeight                                 : float;
    DecoOuterSizeX1                               : float;
    DecoOuterSizeY1                               : float;
    DecoOuterSizeX2                               : float;
    DecoOuterSizeY2                               : float;
    DecoInnerSizeX1                               : float;
    DecoInnerSizeY1                               : float;
    NameBufLen                                    : int;
    MoveId                                        : ImGuiID;
    TabId                                         : ImGuiID;
    ChildId                                       : ImGuiID;
    PopupId                                       : ImGuiID;
    Scroll                                        : ImVec2;
    ScrollMax                                     : ImVec2;
    ScrollTarget                                  : ImVec2;
    ScrollTargetCenterRatio                       : ImVec2;
    ScrollTargetEdgeSnapDist                      : ImVec2;
    ScrollbarSizes                                : ImVec2;
    ScrollbarX                                    : Boolean;
    ScrollbarY                                    : Boolean;
    ScrollbarXStabilizeEnabled                    : Boolean;
    ScrollbarXStabilizeToggledHistory             : ImU8;
    ViewportOwned                                 : Boolean;
    Active                                        : Boolean;
    WasActive                                     : Boolean;
    WriteAccessed                                 : Boolean;
    Collapsed                                     : Boolean;
    WantCollapseToggle                            : Boolean;
    SkipItems                                     : Boolean;
    SkipRefresh                                   : Boolean;
    Appearing                                     : Boolean;
    Hidden                                        : Boolean;
    IsFallbackWindow                              : Boolean;
    IsExplicitChild                               : Boolean;
    HasCloseButton                                : Boolean;
    ResizeBorderHovered                           : ImS8;
    ResizeBorderHeld                              : ImS8;
    BeginCount                                    : ImS16;
    BeginCountPreviousFrame                       : ImS16;
    BeginOrderWithinParent                        : ImS16;
    BeginOrderWithinContext                       : ImS16;
    FocusOrder                                    : ImS16;
    AutoFitFramesX                                : ImS8;
    AutoFitFramesY                                : ImS8;
    AutoFitOnlyGrows                              : Boolean;
    AutoPosLastDirection                          : ImGuiDir;
    HiddenFramesCanSkipItems                      : ImS8;
    HiddenFramesCannotSkipItems                   : ImS8;
    HiddenFramesForRenderOnly                     : ImS8;
    DisableInputsFrames                           : ImS8;
    SetWindowPosAllowFlags                        : ImGuiCond; // :8
    // SetWindowSizeAllowFlags                    : ImGuiCond:8;
    // SetWindowCollapsedAllowFlags               : ImGuiCond:8;
    // SetWindowDockAllowFlags                    : ImGuiCond:8;
    SetWindowPosVal                               : ImVec2;
    SetWindowPosPivot                             : ImVec2;
    IDStack                                       : ImVector<ImGuiID>;
    DC                                            : ImGuiWindowTempData;
    OuterRectClipped                              : ImRect;
    InnerRect                                     : ImRect;
    InnerClipRect                                 : ImRect;
    WorkRect                                      : ImRect;
    ParentWorkRect                                : ImRect;
    ClipRect                                      : ImRect;
    ContentRegionRect                             : ImRect;
    HitTestHoleSize                               : ImVec2ih;
    HitTestHoleOffset                             : ImVec2ih;
    LastFrameActive                               : int;
    LastFrameJustFocused                          : int;
    LastTimeActive                                : float;
    ItemWidthDefault                              : float;
    StateStorage                                  : ImGuiStorage;
    ColumnsStorage                                : ImVector<ImGuiOldColumns>;
    FontWindowScale                               : float;
    FontWindowScaleParents                        : float;
    FontRefSize                                   : float;
    SettingsOffset                                : int;
    DrawList                                      : ImDrawListPtr;
    DrawListInst                                  : ImDrawList;
    ParentWindow                                  : ImGuiWindowPtr;
    ParentWindowInBeginStack                      : ImGuiWindowPtr;
    RootWindow                                    : ImGuiWindowPtr;
    RootWindowPopupTree                           : ImGuiWindowPtr;
    RootWindowDockTree                            : ImGuiWindowPtr;
    RootWindowForTitleBarHighlight                : ImGuiWindowPtr;
    RootWindowForNav                              : ImGuiWindowPtr;
    ParentWindowForFocusRoute                     : ImGuiWindowPtr;
    NavLastChildNavWindow                         : ImGuiWindowPtr;
    NavLastIds                                    : TImGuiWindow_NavLastIds;
    NavRectRel                                    : TImGuiWindow_NavRectRel;
    NavPreferredScoringPosRel                     : TImGuiWindow_NavPreferredScoringPosRel;
    NavRootFocusScopeId                           : ImGuiID;
    MemoryDrawListIdxCapacity                     : int;
    MemoryDrawListVtxCapacity                     : int;
    MemoryCompacted                               : Boolean;
    DockIsActive                                  : Boolean; // :1
    // DockNodeIsVisible                          : Boolean:1;
    // DockTabIsVisible                           : Boolean:1;
    // DockTabWantClose                           : Boolean:1;
    DockOrder                                     : ImS16;
    DockStyle                                     : ImGuiWindowDockStyle;
    DockNode                                      : ImGuiDockNodePtr;
    DockNodeAsHost                                : ImGuiDockNodePtr;
    DockId                                        : ImGuiID;
  end;

  ImPool<T> = record
    Buf                                           : ImVector<T>;
    Map                                           : ImGuiStorage;
    FreeIdx                                       : ImPoolIdx;
    AliveCount                                    : ImPoolIdx;
  end;

  TImGuiContext_ContextNamePtr                    = ^TImGuiContext_ContextName;
  TImGuiContext_ContextName                       = array[0..15] of ImChar;
  TImGuiContext_KeysOwnerDataPtr                  = ^TImGuiContext_KeysOwnerData;
  TImGuiContext_KeysOwnerData                     = array[0..Ord(Ord(ImGuiKey_NamedKey_COUNT))-1] of ImGuiKeyOwnerData;
  TImGuiContext_DragDropPayloadBufLocalPtr        = ^TImGuiContext_DragDropPayloadBufLocal;
  TImGuiContext_DragDropPayloadBufLocal           = array[0..15] of ImU8;
  TImGuiContext_LocalizationTablePtr              = ^TImGuiContext_LocalizationTable;
  TImGuiContext_LocalizationTable                 = array[0..Ord(Ord(ImGuiLocKey_COUNT))-1] of ImCharPtr;
  TImGuiContext_FramerateSecPerFramePtr           = ^TImGuiContext_FramerateSecPerFrame;
  TImGuiContext_FramerateSecPerFrame              = array[0..59] of float;
  TImGuiContext_TempKeychordNamePtr               = ^TImGuiContext_TempKeychordName;
  TImGuiContext_TempKeychordName                  = array[0..63] of ImChar;
  ImGuiContext = record
    Initialized                                   : Boolean;
    IO                                            : ImGuiIO;
    PlatformIO                                    : ImGuiPlatformIO;
    Style                                         : ImGuiStyle;
    ConfigFlagsCurrFrame                          : ImGuiConfigFlags;
    ConfigFlagsLastFrame                          : ImGuiConfigFlags;
    FontAtlases                                   : ImVector_ImFontAtlasPtr;
    Font                                          : ImFontPtr;
    FontBaked                                     : ImFontBakedPtr;
    FontSize                                      : float;
    FontSizeBase                                  : float;
    FontBakedScale                                : float;
    FontRasterizerDensity                         : float;
    CurrentDpiScale                               : float;
    DrawListSharedData                            : ImDrawListSharedData;
    Time                                          : Double;
    FrameCount                                    : int;
    FrameCountEnded                               : int;
    FrameCountPlatformEnded                       : int;
    FrameCountRendered                            : int;
    WithinEndChildID                              : ImGuiID;
    WithinFrameScope                              : Boolean;
    WithinFrameScopeWithImplicitWindow            : Boolean;
    GcCompactAll                                  : Boolean;
    TestEngineHookItems                           : Boolean;
    TestEngine                                    : Pointer;
    ContextName                                   : TImGuiContext_ContextName;
    InputEventsQueue                              : ImVector<ImGuiInputEvent>;
    InputEventsTrail                              : ImVector<ImGuiInputEvent>;
    InputEventsNextMouseSource                    : ImGuiMouseSource;
    InputEventsNextEventId                        : ImU32;
    Windows                                       : ImVector_ImGuiWindowPtr;
    WindowsFocusOrder                             : ImVector_ImGuiWindowPtr;
    WindowsTempSortBuffer                         : ImVector_ImGuiWindowPtr;
    CurrentWindowStack                            : ImVector<ImGuiWindowStackData>;
    WindowsById                                   : ImGuiStorage;
    WindowsActiveCount                            : int;
    WindowsBorderHoverPadding                     : float;
    DebugBreakInWindow                            : ImGuiID;
    CurrentWindow                                 : ImGuiWindowPtr;
    HoveredWindow                                 : ImGuiWindowPtr;
    HoveredWindowUnderMovingWindow                : ImGuiWindowPtr;
    HoveredWindowBeforeClear                      : ImGuiWindowPtr;
    MovingWindow                                  : ImGuiWindowPtr;
    WheelingWindow                                : ImGuiWindowPtr;
    WheelingWindowRefMousePos                     : ImVec2;
    WheelingWindowStartFrame                      : int;
    WheelingWindowScrolledFrame                   : int;
    WheelingWindowReleaseTimer                    : float;
    WheelingWindowWheelRemainder                  : ImVec2;
    WheelingAxisAvg                               : ImVec2;
    DebugDrawIdConflictsId                        : ImGuiID;
    DebugHookIdInfoId                             : ImGuiID;
    HoveredId                                     : ImGuiID;
    HoveredIdPreviousFrame                        : ImGuiID;
    HoveredIdPreviousFrameItemCount               : int;
    HoveredIdTimer                                : float;
    HoveredIdNotActiveTimer                       : float;
    HoveredIdAllowOverlap                         : Boolean;
    HoveredIdIsDisabled                           : Boolean;
    ItemUnclipByLog                               : Boolean;
    ActiveId                                      : ImGuiID;
    ActiveIdIsAlive                               : ImGuiID;
    ActiveIdTimer                                 : float;
    ActiveIdIsJustActivated                       : Boolean;
    ActiveIdAllowOverlap                          : Boolean;
    ActiveIdNoClearOnFocusLoss                    : Boolean;
    ActiveIdHasBeenPressedBefore                  : Boolean;
    ActiveIdHasBeenEditedBefore                   : Boolean;
    ActiveIdHasBeenEditedThisFrame                : Boolean;
    ActiveIdFromShortcut                          : Boolean;
    ActiveIdDisabledId                            : ImGuiID;
    ActiveIdMouseButton                           : int; // :8
    ActiveIdClickOffset                           : ImVec2;
    ActiveIdWindow                                : ImGuiWindowPtr;
    ActiveIdSource                                : ImGuiInputSource;
    ActiveIdPreviousFrame                         : ImGuiID;
    DeactivatedItemData                           : ImGuiDeactivatedItemData;
    ActiveIdValueOnActivation                     : ImGuiDataTypeStorage;
    LastActiveId                                  : ImGuiID;
    LastActiveIdTimer                             : float;
    LastKeyModsChangeTime                         : Double;
    LastKeyModsChangeFromNoneTime                 : Double;
    LastKeyboardKeyPressTime                      : Double;
    KeysMayBeCharInput                            : ImBitArrayForNamedKeys;
    KeysOwnerData                                 : TImGuiContext_KeysOwnerData;
    KeysRoutingTable                              : ImGuiKeyRoutingTable;
    ActiveIdUsingNavDirMask                       : ImU32;
    ActiveIdUsingAllKeyboardKeys                  : Boolean;
    DebugBreakInShortcutRouting                   : ImGuiKeyChord;
    CurrentFocusScopeId                           : ImGuiID;
    CurrentItemFlags                              : ImGuiItemFlags;
    DebugLocateId                                 : ImGuiID;
    NextItemData                                  : ImGuiNextItemData;
    LastItemData                                  : ImGuiLastItemData;
    NextWindowData                                : ImGuiNextWindowData;
    DebugShowGroupRects                           : Boolean;
    DebugFlashStyleColorIdx                       : ImGuiCol;
    ColorStack                                    : ImVector<ImGuiColorMod>;
    StyleVarStack                                 : ImVector<ImGuiStyleMod>;
    FontStack                                     : ImVector<ImFontStackData>;
    FocusScopeStack                               : ImVector<ImGuiFocusScopeData>;
    ItemFlagsStack                                : ImVector<ImGuiItemFlags>;
    GroupStack                                    : ImVector<ImGuiGroupData>;
    OpenPopupStack                                : ImVector<ImGuiPopupData>;
    BeginPopupStack                               : ImVector<ImGuiPopupData>;
    TreeNodeStack                                 : ImVector<ImGuiTreeNodeStackData>;
    Viewports                                     : ImVector_ImGuiViewportPPtr;
    CurrentViewport                               : ImGuiViewportPPtr;
    MouseViewport                                 : ImGuiViewportPPtr;
    MouseLastHoveredViewport                      : ImGuiViewportPPtr;
    PlatformLastFocusedViewportId                 : ImGuiID;
    FallbackMonitor                               : ImGuiPlatformMonitor;
    PlatformMonitorsFullWorkRect                  : ImRect;
    ViewportCreatedCount                          : int;
    PlatformWindowsCreatedCount                   : int;
    ViewportFocusedStampCount                     : int;
    NavCursorVisible                              : Boolean;
    NavHighlightItemUnderNav                      : Boolean;
    NavMousePosDirty                              : Boolean;
    NavIdIsAlive                                  : Boolean;
    NavId                                         : ImGuiID;
    NavWindow                                     : ImGuiWindowPtr;
    NavFocusScopeId                               : ImGuiID;
    NavLayer                                      : ImGuiNavLayer;
    NavActivateId                                 : ImGuiID;
    NavActivateDownId                             : ImGuiID;
    NavActivatePressedId                          : ImGuiID;
    NavActivateFlags                              : ImGuiActivateFlags;
    NavFocusRoute                                 : ImVector<ImGuiFocusScopeData>;
    NavHighlightActivatedId                       : ImGuiID;
    NavHighlightActivatedTimer                    : float;
    NavNextActivateId                             : ImGuiID;
    NavNextActivateFlags                          : ImGuiActivateFlags;
    NavInputSource                                : ImGuiInputSource;
    NavLastValidSelectionUserData                 : ImGuiSelectionUserData;
    NavCursorHideFrames                           : ImS8;
    NavAnyRequest                                 : Boolean;
    NavInitRequest                                : Boolean;
    NavInitRequestFromMove                        : Boolean;
    NavInitResult                                 : ImGuiNavItemData;
    NavMoveSubmitted                              : Boolean;
    NavMoveScoringItems                           : Boolean;
    NavMoveForwardToNextFrame                     : Boolean;
    NavMoveFlags                                  : ImGuiNavMoveFlags;
    NavMoveScrollFlags                            : ImGuiScrollFlags;
    NavMoveKeyMods                                : ImGuiKeyChord;
    NavMoveDir                                    : ImGuiDir;
    NavMoveDirForDebug                            : ImGuiDir;
    NavMoveClipDir                                : ImGuiDir;
    NavScoringRect                                : ImRect;
    NavScoringNoClipRect                          : ImRect;
    NavScoringDebugCount                          : int;
    NavTabbingDir                                 : int;
    NavTabbingCounter                             : int;
    NavMoveResultLocal                            : ImGuiNavItemData;
    NavMoveResultLocalVisible                     : ImGuiNavItemData;
    NavMoveResultOther                            : ImGuiNavItemData;
    NavTabbingResultFirst                         : ImGuiNavItemData;
    NavJustMovedFromFocusScopeId                  : ImGuiID;
    NavJustMovedToId                              : ImGuiID;
    NavJustMovedToFocusScopeId                    : ImGuiID;
    NavJustMovedToKeyMods                         : ImGuiKeyChord;
    NavJustMovedToIsTabbing                       : Boolean;
    NavJustMovedToHasSelectionData                : Boolean;
    ConfigNavWindowingWithGamepad                 : Boolean;
    ConfigNavWindowingKeyNext                     : ImGuiKeyChord;
    ConfigNavWindowingKeyPrev                     : ImGuiKeyChord;
    NavWindowingTarget                            : ImGuiWindowPtr;
    NavWindowingTargetAnim                        : ImGuiWindowPtr;
    NavWindowingListWindow                        : ImGuiWindowPtr;
    NavWindowingTimer                             : float;
    NavWindowingHighlightAlpha                    : float;
    NavWindowingInputSource                       : ImGuiInputSource;
    NavWindowingToggleLayer                       : Boolean;
    NavWindowingToggleKey                         : ImGuiKey;
    NavWindowingAccumDeltaPos                     : ImVec2;
    NavWindowingAccumDeltaSize                    : ImVec2;
    DimBgRatio                                    : float;
    DragDropActive                                : Boolean;
    DragDropWithinSource                          : Boolean;
    DragDropWithinTarget                          : Boolean;
    DragDropSourceFlags                           : ImGuiDragDropFlags;
    DragDropSourceFrameCount                      : int;
    DragDropMouseButton                           : int;
    DragDropPayload                               : ImGuiPayload;
    DragDropTargetRect                            : ImRect;
    DragDropTargetClipRect                        : ImRect;
    DragDropTargetId                              : ImGuiID;
    DragDropAcceptFlags                           : ImGuiDragDropFlags;
    DragDropAcceptIdCurrRectSurface               : float;
    DragDropAcceptIdCurr                          : ImGuiID;
    DragDropAcceptIdPrev                          : ImGuiID;
    DragDropAcceptFrameCount                      : int;
    DragDropHoldJustPressedId                     : ImGuiID;
    DragDropPayloadBufHeap                        : ImVector<unsigned_char>;
    DragDropPayloadBufLocal                       : TImGuiContext_DragDropPayloadBufLocal;
    ClipperTempDataStacked                        : int;
    ClipperTempData                               : ImVector<ImGuiListClipperData>;
    CurrentTable                                  : ImGuiTablePtr;
    DebugBreakInTable                             : ImGuiID;
    TablesTempDataStacked                         : int;
    TablesTempData                                : ImVector<ImGuiTableTempData>;
    Tables                                        : ImPool<ImGuiTable>;
    TablesLastTimeActive                          : ImVector<float>;
    DrawChannelsTempMergeBuffer                   : ImVector<ImDrawChannel>;
    CurrentTabBar                                 : ImGuiTabBarPtr;
    TabBars                                       : ImPool<ImGuiTabBar>;
    CurrentTabBarStack                            : ImVector_ImGuiPtrOrIndex;
    ShrinkWidthBuffer                             : ImVector<ImGuiShrinkWidthItem>;
    BoxSelectState                                : ImGuiBoxSelectState;
    CurrentMultiSelect                            : ImGuiMultiSelectTempDataPtr;
    MultiSelectTempDataStacked                    : int;
    MultiSelectTempData                           : ImVector<ImGuiMultiSelectTempData>;
    MultiSelectStorage                            : ImPool<ImGuiMultiSelectState>;
    HoverItemDelayId                              : ImGuiID;
    HoverItemDelayIdPreviousFrame                 : ImGuiID;
    HoverItemDelayTimer                           : float;
    HoverItemDelayClearTimer                      : float;
    HoverItemUnlockedStationaryId                 : ImGuiID;
    HoverWindowUnlockedStationaryId               : ImGuiID;
    MouseCursor                                   : ImGuiMouseCursor;
    MouseStationaryTimer                          : float;
    MouseLastValidPos                             : ImVec2;
    InputTextState                                : ImGuiInputTextState;
    InputTextLineIndex                            : ImGuiTextIndex;
    InputTextDeactivatedState                     : ImGuiInputTextDeactivatedState;
    InputTextPasswordFontBackupBaked              : ImFontBaked;
    InputTextPasswordFontBackupFlags              : ImFontFlags;
    TempInputId                                   : ImGuiID;
    DataTypeZeroValue                             : ImGuiDataTypeStorage;
    BeginMenuDepth                                : int;
    BeginComboDepth                               : int;
    ColorEditOptions                              : ImGuiColorEditFlags;
    ColorEditCurrentID                            : ImGuiID;
    ColorEditSavedID                              : ImGuiID;
    ColorEditSavedHue                             : float;
    ColorEditSavedSat                             : float;
    ColorEditSavedColor                           : ImU32;
    ColorPickerRef                                : ImVec4;
    ComboPreviewData                              : ImGuiComboPreviewData;
    WindowResizeBorderExpectedRect                : ImRect;
    WindowResizeRelativeMode                      : Boolean;
    ScrollbarSeekMode                             : ImS16;
    ScrollbarClickDeltaToGrabCenter               : float;
    SliderGrabClickOffset                         : float;
    SliderCurrentAccum                            : float;
    SliderCurrentAccumDirty                       : Boolean;
    DragCurrentAccumDirty                         : Boolean;
    DragCurrentAccum                              : float;
    DragSpeedDefaultRatio                         : float;
    DisabledAlphaBackup                           : float;
    DisabledStackSize                             : ImS16;
    TooltipOverrideCount                          : ImS16;
    TooltipPreviousWindow                         : ImGuiWindowPtr;
    ClipboardHandlerData                          : ImVector<ImChar>;
    MenusIdSubmittedThisFrame                     : ImVector<ImGuiID>;
    TypingSelectState                             : ImGuiTypingSelectState;
    PlatformImeData                               : ImGuiPlatformImeData;
    PlatformImeDataPrev                           : ImGuiPlatformImeData;
    UserTextures                                  : ImVector_ImTextureDataPtr;
    DockContext                                   : ImGuiDockContext;
    DockNodeWindowMenuHandler                     : procedure(ctx: ImGuiContextPtr; node: ImGuiDockNodePtr; tab_bar: ImGuiTabBarPtr); cdecl;
    SettingsLoaded                                : Boolean;
    SettingsDirtyTimer                            : float;
    SettingsIniData                               : ImGuiTextBuffer;
    SettingsHandlers                              : ImVector<ImGuiSettingsHandler>;
    SettingsWindows                               : ImChunkStream<ImGuiWindowSettings>;
    SettingsTables                                : ImChunkStream<ImGuiTableSettings>;
    Hooks                                         : ImVector<ImGuiContextHook>;
    HookIdNext                                    : ImGuiID;
    LocalizationTable                             : TImGuiContext_LocalizationTable;
    LogEnabled                                    : Boolean;
    LogFlags                                      : ImGuiLogFlags;
    LogWindow                                     : ImGuiWindowPtr;
    LogFile                                       : ImFileHandle;
    LogBuffer                                     : ImGuiTextBuffer;
    LogNextPrefix                                 : ImCharPtr;
    LogNextSuffix                                 : ImCharPtr;
    LogLinePosY                                   : float;
    LogLineFirstItem                              : Boolean;
    LogDepthRef                                   : int;
    LogDepthToExpand                              : int;
    LogDepthToExpandDefault                       : int;
    ErrorCallback                                 : ImGuiErrorCallback;
    ErrorCallbackUserData                         : Pointer;
    ErrorTooltipLockedPos                         : ImVec2;
    ErrorFirst                                    : Boolean;
    ErrorCountCurrentFrame                        : int;
    StackSizesInNewFrame                          : ImGuiErrorRecoveryState;
    StackSizesInBeginForCurrentWindow             : ImGuiErrorRecoveryStatePtr;
    DebugDrawIdConflictsCount                     : int;
    DebugLogFlags                                 : ImGuiDebugLogFlags;
    DebugLogBuf                                   : ImGuiTextBuffer;
    DebugLogIndex                                 : ImGuiTextIndex;
    DebugLogSkippedErrors                         : int;
    DebugLogAutoDisableFlags                      : ImGuiDebugLogFlags;
    DebugLogAutoDisableFrames                     : ImU8;
    DebugLocateFrames                             : ImU8;
    DebugBreakInLocateId                          : Boolean;
    DebugBreakKeyChord                            : ImGuiKeyChord;
    DebugBeginReturnValueCullDepth                : ImS8;
    DebugItemPickerActive                         : Boolean;
    DebugItemPickerMouseButton                    : ImU8;
    DebugItemPickerBreakId                        : ImGuiID;
    DebugFlashStyleColorTime                      : float;
    DebugFlashStyleColorBackup                    : ImVec4;
    DebugMetricsConfig                            : ImGuiMetricsConfig;
    DebugIDStackTool                              : ImGuiIDStackTool;
    DebugAllocInfo                                : ImGuiDebugAllocInfo;
    DebugHoveredDockNode                          : ImGuiDockNodePtr;
    FramerateSecPerFrame                          : TImGuiContext_FramerateSecPerFrame;
    FramerateSecPerFrameIdx                       : int;
    FramerateSecPerFrameCount                     : int;
    FramerateSecPerFrameAccum                     : float;
    WantCaptureMouseNextFrame                     : int;
    WantCaptureKeyboardNextFrame                  : int;
    WantTextInputNextFrame                        : int;
    TempBuffer                                    : ImVector<ImChar>;
    TempKeychordName                              : TImGuiContext_TempKeychordName;
  end;

  ImPool_ImGuiMultiSelectState             = ImPool<ImGuiMultiSelectState>;
  ImPool_ImGuiTabBar                       = ImPool<ImGuiTabBar>;
  ImPool_ImGuiTable                        = ImPool<ImGuiTable>;
  ImStableVector_ImFontBaked               = ImStableVector<ImFontBaked>;
  ImVector_ImGuiInputEvent                 = ImVector<ImGuiInputEvent>;
  ImVector_ImGuiStoragePair                = ImVector<ImGuiStoragePair>;
  ImVector_ImGuiStyleMod                   = ImVector<ImGuiStyleMod>;

implementation

procedure ImVector<T>.Init;
begin
  Capacity := 0;
  Size := 0;
  Data := nil;
end;

procedure ImVector<T>.Clear;
begin
  if Data <> nil then
    FreeMem(Data);
  Init;
end;

procedure ImVector<T>.Reserve(ACapacity: Integer);
var
  NewData: PT;
begin
  if ACapacity <= Capacity then
    Exit;
  GetMem(NewData, NativeInt(ACapacity) * SizeOf(T));
  FillChar(NewData^, NativeInt(ACapacity) * SizeOf(T), 0);
  if Data <> nil then
  begin
    Move(Data^, NewData^, NativeInt(Size) * SizeOf(T));
    FreeMem(Data);
  end;
  Data := NewData;
  Capacity := ACapacity;
end;

procedure ImVector<T>.Resize(ANewSize: Integer);
var
  NewCapacity: Integer;
begin
  if ANewSize > Capacity then
  begin
    if Capacity = 0 then
      NewCapacity := 8
    else
      NewCapacity := Capacity + Capacity div 2;
    if ANewSize > NewCapacity then
      NewCapacity := ANewSize;
    Reserve(NewCapacity);
  end;
  Size := ANewSize;
end;

function ImVector<T>.GetDataPtr(AIndex: Integer): PT;
begin
  if (AIndex >= 0) and (AIndex < Size) then
    Result := PT(NativeUInt(Data) + NativeUInt(AIndex) * SizeOf(T))
  else
    Result := nil;
end;

procedure ImVector<T>.SetData(AIndex: Integer; AData: T);
var
  Target: Integer;
begin
  Target := AIndex;
  if Target < 0 then
    Target := Size;
  if Target >= Capacity then
    Reserve(Target + 1);
  if Target >= Size then
    Size := Target + 1;
  Move(AData, GetDataPtr(Target)^, SizeOf(T));
end;

function ImVector<T>.GetData(AIndex: Integer): T;
var
  Element: PT;
begin
  Element := GetDataPtr(AIndex);
  if Element <> nil then
    Move(Element^, Result, SizeOf(T))
  else
    FillChar(Result, SizeOf(T), 0);
end;

procedure ImVector<T>.DeleteData(AIndex: Integer);
begin
  if (AIndex < 0) or (AIndex >= Size) then
    Exit;
  if AIndex < Size - 1 then
    Move(GetDataPtr(AIndex + 1)^, GetDataPtr(AIndex)^, NativeInt(Size - AIndex - 1) * SizeOf(T));
  Dec(Size);
end;

function ImVector<T>.FindIndex(AData: T): Integer;
var
  Index, ByteIndex: Integer;
  Element, Wanted: PByte;
begin
  Wanted := PByte(@AData);
  for Index := 0 to Size - 1 do
  begin
    Element := PByte(GetDataPtr(Index));
    ByteIndex := 0;
    while (ByteIndex < SizeOf(T)) and (PByte(NativeUInt(Element) + NativeUInt(ByteIndex))^ =
      PByte(NativeUInt(Wanted) + NativeUInt(ByteIndex))^) do
      Inc(ByteIndex);
    if ByteIndex = SizeOf(T) then
      Exit(Index);
  end;
  Result := -1;
end;

procedure ImVector<T>.Swap(var ARecord: ImVector<T>);
var
  Saved: ImVector<T>;
begin
  Saved := Self;
  Self := ARecord;
  ARecord := Saved;
end;

end.
