// Auto generated file based on ImGui V1.92.3
unit uImGuiLibrary;

interface

uses
  uImGuiTypes;

const
  IMGUI_DLL = 'FlatBridge.dll';

type
  ImGuiPlatformIO_Set_Platform_GetWindowPos_user_callback  = procedure(vp: ImGuiViewportPtr; out_pos: ImVec2Ptr); cdecl;
  ImGuiPlatformIO_Set_Platform_GetWindowSize_user_callback = procedure(vp: ImGuiViewportPtr; out_size: ImVec2Ptr); cdecl;
  igCombo_FnStrPtr_getter                                  = function (user_data: Pointer; idx: int): ImCharPtr; cdecl;
  igImQsort_compare_func                                   = function (const p1: Pointer; const p2: Pointer): int; cdecl;
  igListBox_FnStrPtr_getter                                = function (user_data: Pointer; idx: int): ImCharPtr; cdecl;
  igPlotEx_values_getter                                   = function (data: Pointer; idx: int): float; cdecl;
  igPlotHistogram_FnFloatPtr_values_getter                 = function (data: Pointer; idx: int): float; cdecl;
  igPlotLines_FnFloatPtr_values_getter                     = function (data: Pointer; idx: int): float; cdecl;
  igTypingSelectFindBestLeadingMatch_get_item_name_func    = function (p1: Pointer; p2: int): ImCharPtr; cdecl;
  igTypingSelectFindMatch_get_item_name_func               = function (p1: Pointer; p2: int): ImCharPtr; cdecl;
  igTypingSelectFindNextSingleCharMatch_get_item_name_func = function (p1: Pointer; p2: int): ImCharPtr; cdecl;

  procedure ImBitVector_Clear(
              self : ImBitVectorPtr); cdecl; external IMGUI_DLL;

  procedure ImBitVector_ClearBit(
              self : ImBitVectorPtr;
              n    : int           ); cdecl; external IMGUI_DLL;

  procedure ImBitVector_Create(
              self : ImBitVectorPtr;
              sz   : int           ); cdecl; external IMGUI_DLL;

  procedure ImBitVector_SetBit(
              self : ImBitVectorPtr;
              n    : int           ); cdecl; external IMGUI_DLL;

  function  ImBitVector_TestBit(
              self : ImBitVectorPtr;
              n    : int           ): bool; cdecl; external IMGUI_DLL;

  procedure ImColor_HSV(
              pOut : ImColorPtr;
              h    : float     ;
              s    : float     ;
              v    : float     ;
              a    : float     ); cdecl; external IMGUI_DLL;

  function  ImColor_ImColor_Nil(): ImColorPtr; cdecl; external IMGUI_DLL;

  function  ImColor_ImColor_Float(
              r : float;
              g : float;
              b : float;
              a : float): ImColorPtr; cdecl; external IMGUI_DLL;

  function  ImColor_ImColor_Vec4(
              const col : ImVec4): ImColorPtr; cdecl; external IMGUI_DLL;

  function  ImColor_ImColor_Int(
              r : int;
              g : int;
              b : int;
              a : int): ImColorPtr; cdecl; external IMGUI_DLL;

  function  ImColor_ImColor_U32(
              rgba : ImU32): ImColorPtr; cdecl; external IMGUI_DLL;

  procedure ImColor_SetHSV(
              self : ImColorPtr;
              h    : float     ;
              s    : float     ;
              v    : float     ;
              a    : float     ); cdecl; external IMGUI_DLL;

  procedure ImColor_destroy(
              self : ImColorPtr); cdecl; external IMGUI_DLL;

  function  ImDrawCmd_GetTexID(
              self : ImDrawCmdPtr): ImTextureID; cdecl; external IMGUI_DLL;

  function  ImDrawCmd_ImDrawCmd(): ImDrawCmdPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawCmd_destroy(
              self : ImDrawCmdPtr); cdecl; external IMGUI_DLL;

  function  ImDrawDataBuilder_ImDrawDataBuilder(): ImDrawDataBuilderPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawDataBuilder_destroy(
              self : ImDrawDataBuilderPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawData_AddDrawList(
              self      : ImDrawDataPtr;
              draw_list : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawData_Clear(
              self : ImDrawDataPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawData_DeIndexAllBuffers(
              self : ImDrawDataPtr); cdecl; external IMGUI_DLL;

  function  ImDrawData_ImDrawData(): ImDrawDataPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawData_ScaleClipRects(
                    self     : ImDrawDataPtr;
              const fb_scale : ImVec2       ); cdecl; external IMGUI_DLL;

  procedure ImDrawData_destroy(
              self : ImDrawDataPtr); cdecl; external IMGUI_DLL;

  function  ImDrawListSharedData_ImDrawListSharedData(): ImDrawListSharedDataPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawListSharedData_SetCircleTessellationMaxError(
              self      : ImDrawListSharedDataPtr;
              max_error : float                  ); cdecl; external IMGUI_DLL;

  procedure ImDrawListSharedData_destroy(
              self : ImDrawListSharedDataPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawListSplitter_Clear(
              self : ImDrawListSplitterPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawListSplitter_ClearFreeMemory(
              self : ImDrawListSplitterPtr); cdecl; external IMGUI_DLL;

  function  ImDrawListSplitter_ImDrawListSplitter(): ImDrawListSplitterPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawListSplitter_Merge(
              self      : ImDrawListSplitterPtr;
              draw_list : ImDrawListPtr        ); cdecl; external IMGUI_DLL;

  procedure ImDrawListSplitter_SetCurrentChannel(
              self        : ImDrawListSplitterPtr;
              draw_list   : ImDrawListPtr        ;
              channel_idx : int                  ); cdecl; external IMGUI_DLL;

  procedure ImDrawListSplitter_Split(
              self      : ImDrawListSplitterPtr;
              draw_list : ImDrawListPtr        ;
              count     : int                  ); cdecl; external IMGUI_DLL;

  procedure ImDrawListSplitter_destroy(
              self : ImDrawListSplitterPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddBezierCubic(
                    self         : ImDrawListPtr;
              const p1           : ImVec2       ;
              const p2           : ImVec2       ;
              const p3           : ImVec2       ;
              const p4           : ImVec2       ;
                    col          : ImU32        ;
                    thickness    : float        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddBezierQuadratic(
                    self         : ImDrawListPtr;
              const p1           : ImVec2       ;
              const p2           : ImVec2       ;
              const p3           : ImVec2       ;
                    col          : ImU32        ;
                    thickness    : float        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddCallback(
              self          : ImDrawListPtr ;
              callback      : ImDrawCallback;
              userdata      : Pointer       ;
              userdata_size : size_t        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddCircle(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    col          : ImU32        ;
                    num_segments : int          ;
                    thickness    : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddCircleFilled(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    col          : ImU32        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddConcavePolyFilled(
                    self       : ImDrawListPtr;
              const points     : ImVec2Ptr    ;
                    num_points : int          ;
                    col        : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddConvexPolyFilled(
                    self       : ImDrawListPtr;
              const points     : ImVec2Ptr    ;
                    num_points : int          ;
                    col        : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddDrawCmd(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddEllipse(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
              const radius       : ImVec2       ;
                    col          : ImU32        ;
                    rot          : float        ;
                    num_segments : int          ;
                    thickness    : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddEllipseFilled(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
              const radius       : ImVec2       ;
                    col          : ImU32        ;
                    rot          : float        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddImage(
                    self    : ImDrawListPtr;
                    tex_ref : ImTextureRef ;
              const p_min   : ImVec2       ;
              const p_max   : ImVec2       ;
              const uv_min  : ImVec2       ;
              const uv_max  : ImVec2       ;
                    col     : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddImageQuad(
                    self    : ImDrawListPtr;
                    tex_ref : ImTextureRef ;
              const p1      : ImVec2       ;
              const p2      : ImVec2       ;
              const p3      : ImVec2       ;
              const p4      : ImVec2       ;
              const uv1     : ImVec2       ;
              const uv2     : ImVec2       ;
              const uv3     : ImVec2       ;
              const uv4     : ImVec2       ;
                    col     : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddImageRounded(
                    self     : ImDrawListPtr;
                    tex_ref  : ImTextureRef ;
              const p_min    : ImVec2       ;
              const p_max    : ImVec2       ;
              const uv_min   : ImVec2       ;
              const uv_max   : ImVec2       ;
                    col      : ImU32        ;
                    rounding : float        ;
                    flags    : ImDrawFlags  ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddLine(
                    self      : ImDrawListPtr;
              const p1        : ImVec2       ;
              const p2        : ImVec2       ;
                    col       : ImU32        ;
                    thickness : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddNgon(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    col          : ImU32        ;
                    num_segments : int          ;
                    thickness    : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddNgonFilled(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    col          : ImU32        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddPolyline(
                    self       : ImDrawListPtr;
              const points     : ImVec2Ptr    ;
                    num_points : int          ;
                    col        : ImU32        ;
                    flags      : ImDrawFlags  ;
                    thickness  : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddQuad(
                    self      : ImDrawListPtr;
              const p1        : ImVec2       ;
              const p2        : ImVec2       ;
              const p3        : ImVec2       ;
              const p4        : ImVec2       ;
                    col       : ImU32        ;
                    thickness : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddQuadFilled(
                    self : ImDrawListPtr;
              const p1   : ImVec2       ;
              const p2   : ImVec2       ;
              const p3   : ImVec2       ;
              const p4   : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddRect(
                    self      : ImDrawListPtr;
              const p_min     : ImVec2       ;
              const p_max     : ImVec2       ;
                    col       : ImU32        ;
                    rounding  : float        ;
                    flags     : ImDrawFlags  ;
                    thickness : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddRectFilled(
                    self     : ImDrawListPtr;
              const p_min    : ImVec2       ;
              const p_max    : ImVec2       ;
                    col      : ImU32        ;
                    rounding : float        ;
                    flags    : ImDrawFlags  ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddRectFilledMultiColor(
                    self          : ImDrawListPtr;
              const p_min         : ImVec2       ;
              const p_max         : ImVec2       ;
                    col_upr_left  : ImU32        ;
                    col_upr_right : ImU32        ;
                    col_bot_right : ImU32        ;
                    col_bot_left  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddText_Vec2(
                    self       : ImDrawListPtr;
              const pos        : ImVec2       ;
                    col        : ImU32        ;
              const text_begin : ImCharPtr    ;
              const text_end   : ImCharPtr    ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddText_FontPtr(
                    self               : ImDrawListPtr;
                    font               : ImFontPtr    ;
                    font_size          : float        ;
              const pos                : ImVec2       ;
                    col                : ImU32        ;
              const text_begin         : ImCharPtr    ;
              const text_end           : ImCharPtr    ;
                    wrap_width         : float        ;
              const cpu_fine_clip_rect : ImVec4Ptr    ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddTriangle(
                    self      : ImDrawListPtr;
              const p1        : ImVec2       ;
              const p2        : ImVec2       ;
              const p3        : ImVec2       ;
                    col       : ImU32        ;
                    thickness : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_AddTriangleFilled(
                    self : ImDrawListPtr;
              const p1   : ImVec2       ;
              const p2   : ImVec2       ;
              const p3   : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_ChannelsMerge(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_ChannelsSetCurrent(
              self : ImDrawListPtr;
              n    : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_ChannelsSplit(
              self  : ImDrawListPtr;
              count : int          ); cdecl; external IMGUI_DLL;

  function  ImDrawList_CloneOutput(
              self : ImDrawListPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawList_GetClipRectMax(
              pOut : ImVec2Ptr    ;
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_GetClipRectMin(
              pOut : ImVec2Ptr    ;
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  function  ImDrawList_ImDrawList(
              shared_data : ImDrawListSharedDataPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathArcTo(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    a_min        : float        ;
                    a_max        : float        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathArcToFast(
                    self        : ImDrawListPtr;
              const center      : ImVec2       ;
                    radius      : float        ;
                    a_min_of_12 : int          ;
                    a_max_of_12 : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathBezierCubicCurveTo(
                    self         : ImDrawListPtr;
              const p2           : ImVec2       ;
              const p3           : ImVec2       ;
              const p4           : ImVec2       ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathBezierQuadraticCurveTo(
                    self         : ImDrawListPtr;
              const p2           : ImVec2       ;
              const p3           : ImVec2       ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathClear(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathEllipticalArcTo(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
              const radius       : ImVec2       ;
                    rot          : float        ;
                    a_min        : float        ;
                    a_max        : float        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathFillConcave(
              self : ImDrawListPtr;
              col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathFillConvex(
              self : ImDrawListPtr;
              col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathLineTo(
                    self : ImDrawListPtr;
              const pos  : ImVec2       ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathLineToMergeDuplicate(
                    self : ImDrawListPtr;
              const pos  : ImVec2       ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathRect(
                    self     : ImDrawListPtr;
              const rect_min : ImVec2       ;
              const rect_max : ImVec2       ;
                    rounding : float        ;
                    flags    : ImDrawFlags  ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PathStroke(
              self      : ImDrawListPtr;
              col       : ImU32        ;
              flags     : ImDrawFlags  ;
              thickness : float        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PopClipRect(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PopTexture(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimQuadUV(
                    self : ImDrawListPtr;
              const a    : ImVec2       ;
              const b    : ImVec2       ;
              const c    : ImVec2       ;
              const d    : ImVec2       ;
              const uv_a : ImVec2       ;
              const uv_b : ImVec2       ;
              const uv_c : ImVec2       ;
              const uv_d : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimRect(
                    self : ImDrawListPtr;
              const a    : ImVec2       ;
              const b    : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimRectUV(
                    self : ImDrawListPtr;
              const a    : ImVec2       ;
              const b    : ImVec2       ;
              const uv_a : ImVec2       ;
              const uv_b : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimReserve(
              self      : ImDrawListPtr;
              idx_count : int          ;
              vtx_count : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimUnreserve(
              self      : ImDrawListPtr;
              idx_count : int          ;
              vtx_count : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimVtx(
                    self : ImDrawListPtr;
              const pos  : ImVec2       ;
              const uv   : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimWriteIdx(
              self : ImDrawListPtr;
              idx  : ImDrawIdx    ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PrimWriteVtx(
                    self : ImDrawListPtr;
              const pos  : ImVec2       ;
              const uv   : ImVec2       ;
                    col  : ImU32        ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PushClipRect(
                    self                             : ImDrawListPtr;
              const clip_rect_min                    : ImVec2       ;
              const clip_rect_max                    : ImVec2       ;
                    intersect_with_current_clip_rect : bool         ); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PushClipRectFullScreen(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_PushTexture(
              self    : ImDrawListPtr;
              tex_ref : ImTextureRef ); cdecl; external IMGUI_DLL;

  function  ImDrawList__CalcCircleAutoSegmentCount(
              self   : ImDrawListPtr;
              radius : float        ): int; cdecl; external IMGUI_DLL;

  procedure ImDrawList__ClearFreeMemory(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__OnChangedClipRect(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__OnChangedTexture(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__OnChangedVtxOffset(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__PathArcToFastEx(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    a_min_sample : int          ;
                    a_max_sample : int          ;
                    a_step       : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList__PathArcToN(
                    self         : ImDrawListPtr;
              const center       : ImVec2       ;
                    radius       : float        ;
                    a_min        : float        ;
                    a_max        : float        ;
                    num_segments : int          ); cdecl; external IMGUI_DLL;

  procedure ImDrawList__PopUnusedDrawCmd(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__ResetForNewFrame(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__SetDrawListSharedData(
              self : ImDrawListPtr          ;
              data : ImDrawListSharedDataPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList__SetTexture(
              self    : ImDrawListPtr;
              tex_ref : ImTextureRef ); cdecl; external IMGUI_DLL;

  procedure ImDrawList__TryMergeDrawCmds(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure ImDrawList_destroy(
              self : ImDrawListPtr); cdecl; external IMGUI_DLL;

  function  ImFontAtlasBuilder_ImFontAtlasBuilder(): ImFontAtlasBuilderPtr; cdecl; external IMGUI_DLL;

  procedure ImFontAtlasBuilder_destroy(
              self : ImFontAtlasBuilderPtr); cdecl; external IMGUI_DLL;

  function  ImFontAtlasRect_ImFontAtlasRect(): ImFontAtlasRectPtr; cdecl; external IMGUI_DLL;

  procedure ImFontAtlasRect_destroy(
              self : ImFontAtlasRectPtr); cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddCustomRect(
              self   : ImFontAtlasPtr    ;
              width  : int               ;
              height : int               ;
              out_r  : ImFontAtlasRectPtr): ImFontAtlasRectId; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddFont(
                    self     : ImFontAtlasPtr ;
              const font_cfg : ImFontConfigPtr): ImFontPtr; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddFontDefault(
                    self     : ImFontAtlasPtr ;
              const font_cfg : ImFontConfigPtr): ImFontPtr; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddFontFromFileTTF(
                    self         : ImFontAtlasPtr ;
              const filename     : ImCharPtr      ;
                    size_pixels  : float          ;
              const font_cfg     : ImFontConfigPtr;
              const glyph_ranges : ImWcharPtr     ): ImFontPtr; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddFontFromMemoryCompressedBase85TTF(
                    self                        : ImFontAtlasPtr ;
              const compressed_font_data_base85 : ImCharPtr      ;
                    size_pixels                 : float          ;
              const font_cfg                    : ImFontConfigPtr;
              const glyph_ranges                : ImWcharPtr     ): ImFontPtr; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddFontFromMemoryCompressedTTF(
                    self                      : ImFontAtlasPtr ;
              const compressed_font_data      : Pointer        ;
                    compressed_font_data_size : int            ;
                    size_pixels               : float          ;
              const font_cfg                  : ImFontConfigPtr;
              const glyph_ranges              : ImWcharPtr     ): ImFontPtr; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_AddFontFromMemoryTTF(
                    self           : ImFontAtlasPtr ;
                    font_data      : Pointer        ;
                    font_data_size : int            ;
                    size_pixels    : float          ;
              const font_cfg       : ImFontConfigPtr;
              const glyph_ranges   : ImWcharPtr     ): ImFontPtr; cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_Clear(
              self : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_ClearFonts(
              self : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_ClearInputData(
              self : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_ClearTexData(
              self : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_CompactCache(
              self : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  function  ImFontAtlas_GetCustomRect(
              self  : ImFontAtlasPtr    ;
              id    : ImFontAtlasRectId ;
              out_r : ImFontAtlasRectPtr): bool; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_GetGlyphRangesDefault(
              self : ImFontAtlasPtr): ImWcharPtr; cdecl; external IMGUI_DLL;

  function  ImFontAtlas_ImFontAtlas(): ImFontAtlasPtr; cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_RemoveCustomRect(
              self : ImFontAtlasPtr   ;
              id   : ImFontAtlasRectId); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_RemoveFont(
              self : ImFontAtlasPtr;
              font : ImFontPtr     ); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_SetFontLoader(
                    self        : ImFontAtlasPtr ;
              const font_loader : ImFontLoaderPtr); cdecl; external IMGUI_DLL;

  procedure ImFontAtlas_destroy(
              self : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure ImFontBaked_ClearOutputData(
              self : ImFontBakedPtr); cdecl; external IMGUI_DLL;

  function  ImFontBaked_FindGlyph(
              self : ImFontBakedPtr;
              c    : ImWchar       ): ImFontGlyphPtr; cdecl; external IMGUI_DLL;

  function  ImFontBaked_FindGlyphNoFallback(
              self : ImFontBakedPtr;
              c    : ImWchar       ): ImFontGlyphPtr; cdecl; external IMGUI_DLL;

  function  ImFontBaked_GetCharAdvance(
              self : ImFontBakedPtr;
              c    : ImWchar       ): float; cdecl; external IMGUI_DLL;

  function  ImFontBaked_ImFontBaked(): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  function  ImFontBaked_IsGlyphLoaded(
              self : ImFontBakedPtr;
              c    : ImWchar       ): bool; cdecl; external IMGUI_DLL;

  procedure ImFontBaked_destroy(
              self : ImFontBakedPtr); cdecl; external IMGUI_DLL;

  function  ImFontConfig_ImFontConfig(): ImFontConfigPtr; cdecl; external IMGUI_DLL;

  procedure ImFontConfig_destroy(
              self : ImFontConfigPtr); cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_AddChar(
              self : ImFontGlyphRangesBuilderPtr;
              c    : ImWchar                    ); cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_AddRanges(
                    self   : ImFontGlyphRangesBuilderPtr;
              const ranges : ImWcharPtr                 ); cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_AddText(
                    self     : ImFontGlyphRangesBuilderPtr;
              const text     : ImCharPtr                  ;
              const text_end : ImCharPtr                  ); cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_BuildRanges(
              self       : ImFontGlyphRangesBuilderPtr;
              out_ranges : ImVector_ImWcharPtr        ); cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_Clear(
              self : ImFontGlyphRangesBuilderPtr); cdecl; external IMGUI_DLL;

  function  ImFontGlyphRangesBuilder_GetBit(
              self : ImFontGlyphRangesBuilderPtr;
              n    : size_t                     ): bool; cdecl; external IMGUI_DLL;

  function  ImFontGlyphRangesBuilder_ImFontGlyphRangesBuilder(): ImFontGlyphRangesBuilderPtr; cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_SetBit(
              self : ImFontGlyphRangesBuilderPtr;
              n    : size_t                     ); cdecl; external IMGUI_DLL;

  procedure ImFontGlyphRangesBuilder_destroy(
              self : ImFontGlyphRangesBuilderPtr); cdecl; external IMGUI_DLL;

  function  ImFontGlyph_ImFontGlyph(): ImFontGlyphPtr; cdecl; external IMGUI_DLL;

  procedure ImFontGlyph_destroy(
              self : ImFontGlyphPtr); cdecl; external IMGUI_DLL;

  function  ImFontLoader_ImFontLoader(): ImFontLoaderPtr; cdecl; external IMGUI_DLL;

  procedure ImFontLoader_destroy(
              self : ImFontLoaderPtr); cdecl; external IMGUI_DLL;

  procedure ImFont_AddRemapChar(
              self           : ImFontPtr;
              from_codepoint : ImWchar  ;
              to_codepoint   : ImWchar  ); cdecl; external IMGUI_DLL;

  procedure ImFont_CalcTextSizeA(
                    pOut          : ImVec2Ptr   ;
                    self          : ImFontPtr   ;
                    size          : float       ;
                    max_width     : float       ;
                    wrap_width    : float       ;
              const text_begin    : ImCharPtr   ;
              const text_end      : ImCharPtr   ;
              const out_remaining : ImCharPtrPtr); cdecl; external IMGUI_DLL;

  function  ImFont_CalcWordWrapPosition(
                    self       : ImFontPtr;
                    size       : float    ;
              const text       : ImCharPtr;
              const text_end   : ImCharPtr;
                    wrap_width : float    ): ImCharPtr; cdecl; external IMGUI_DLL;

  procedure ImFont_ClearOutputData(
              self : ImFontPtr); cdecl; external IMGUI_DLL;

  function  ImFont_GetDebugName(
              self : ImFontPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImFont_GetFontBaked(
              self      : ImFontPtr;
              font_size : float    ;
              density   : float    ): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  function  ImFont_ImFont(): ImFontPtr; cdecl; external IMGUI_DLL;

  function  ImFont_IsGlyphInFont(
              self : ImFontPtr;
              c    : ImWchar  ): bool; cdecl; external IMGUI_DLL;

  function  ImFont_IsGlyphRangeUnused(
              self    : ImFontPtr;
              c_begin : ImU32    ;
              c_last  : ImU32    ): bool; cdecl; external IMGUI_DLL;

  function  ImFont_IsLoaded(
              self : ImFontPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImFont_RenderChar(
                    self          : ImFontPtr    ;
                    draw_list     : ImDrawListPtr;
                    size          : float        ;
              const pos           : ImVec2       ;
                    col           : ImU32        ;
                    c             : ImWchar      ;
              const cpu_fine_clip : ImVec4Ptr    ); cdecl; external IMGUI_DLL;

  procedure ImFont_RenderText(
                    self       : ImFontPtr      ;
                    draw_list  : ImDrawListPtr  ;
                    size       : float          ;
              const pos        : ImVec2         ;
                    col        : ImU32          ;
              const clip_rect  : ImVec4         ;
              const text_begin : ImCharPtr      ;
              const text_end   : ImCharPtr      ;
                    wrap_width : float          ;
                    flags      : ImDrawTextFlags); cdecl; external IMGUI_DLL;

  procedure ImFont_destroy(
              self : ImFontPtr); cdecl; external IMGUI_DLL;

  function  ImGuiBoxSelectState_ImGuiBoxSelectState(): ImGuiBoxSelectStatePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiBoxSelectState_destroy(
              self : ImGuiBoxSelectStatePtr); cdecl; external IMGUI_DLL;

  function  ImGuiComboPreviewData_ImGuiComboPreviewData(): ImGuiComboPreviewDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiComboPreviewData_destroy(
              self : ImGuiComboPreviewDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiContextHook_ImGuiContextHook(): ImGuiContextHookPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiContextHook_destroy(
              self : ImGuiContextHookPtr); cdecl; external IMGUI_DLL;

  function  ImGuiContext_ImGuiContext(
              shared_font_atlas : ImFontAtlasPtr): ImGuiContextPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiContext_destroy(
              self : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  function  ImGuiDebugAllocInfo_ImGuiDebugAllocInfo(): ImGuiDebugAllocInfoPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiDebugAllocInfo_destroy(
              self : ImGuiDebugAllocInfoPtr); cdecl; external IMGUI_DLL;

  function  ImGuiDockContext_ImGuiDockContext(): ImGuiDockContextPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiDockContext_destroy(
              self : ImGuiDockContextPtr); cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_ImGuiDockNode(
              id : ImGuiID): ImGuiDockNodePtr; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsCentralNode(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsDockSpace(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsEmpty(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsFloatingNode(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsHiddenTabBar(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsLeafNode(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsNoTabBar(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsRootNode(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiDockNode_IsSplitNode(
              self : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  procedure ImGuiDockNode_Rect(
              pOut : ImRectPtr       ;
              self : ImGuiDockNodePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiDockNode_SetLocalFlags(
              self  : ImGuiDockNodePtr  ;
              flags : ImGuiDockNodeFlags); cdecl; external IMGUI_DLL;

  procedure ImGuiDockNode_UpdateMergedFlags(
              self : ImGuiDockNodePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiDockNode_destroy(
              self : ImGuiDockNodePtr); cdecl; external IMGUI_DLL;

  function  ImGuiErrorRecoveryState_ImGuiErrorRecoveryState(): ImGuiErrorRecoveryStatePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiErrorRecoveryState_destroy(
              self : ImGuiErrorRecoveryStatePtr); cdecl; external IMGUI_DLL;

  function  ImGuiIDStackTool_ImGuiIDStackTool(): ImGuiIDStackToolPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiIDStackTool_destroy(
              self : ImGuiIDStackToolPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddFocusEvent(
              self    : ImGuiIOPtr;
              focused : bool      ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddInputCharacter(
              self : ImGuiIOPtr;
              c    : ImU32     ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddInputCharacterUTF16(
              self : ImGuiIOPtr;
              c    : ImWchar16 ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddInputCharactersUTF8(
                    self : ImGuiIOPtr;
              const str  : ImCharPtr ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddKeyAnalogEvent(
              self : ImGuiIOPtr;
              key  : ImGuiKey  ;
              down : bool      ;
              v    : float     ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddKeyEvent(
              self : ImGuiIOPtr;
              key  : ImGuiKey  ;
              down : bool      ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddMouseButtonEvent(
              self   : ImGuiIOPtr;
              button : int       ;
              down   : bool      ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddMousePosEvent(
              self : ImGuiIOPtr;
              x    : float     ;
              y    : float     ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddMouseSourceEvent(
              self   : ImGuiIOPtr      ;
              source : ImGuiMouseSource); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddMouseViewportEvent(
              self : ImGuiIOPtr;
              id   : ImGuiID   ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_AddMouseWheelEvent(
              self    : ImGuiIOPtr;
              wheel_x : float     ;
              wheel_y : float     ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_ClearEventsQueue(
              self : ImGuiIOPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_ClearInputKeys(
              self : ImGuiIOPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_ClearInputMouse(
              self : ImGuiIOPtr); cdecl; external IMGUI_DLL;

  function  ImGuiIO_ImGuiIO(): ImGuiIOPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiIO_SetAppAcceptingEvents(
              self             : ImGuiIOPtr;
              accepting_events : bool      ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_SetKeyEventNativeData(
              self                : ImGuiIOPtr;
              key                 : ImGuiKey  ;
              native_keycode      : int       ;
              native_scancode     : int       ;
              native_legacy_index : int       ); cdecl; external IMGUI_DLL;

  procedure ImGuiIO_destroy(
              self : ImGuiIOPtr); cdecl; external IMGUI_DLL;

  function  ImGuiInputEvent_ImGuiInputEvent(): ImGuiInputEventPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiInputEvent_destroy(
              self : ImGuiInputEventPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextCallbackData_ClearSelection(
              self : ImGuiInputTextCallbackDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextCallbackData_DeleteChars(
              self        : ImGuiInputTextCallbackDataPtr;
              pos         : int                          ;
              bytes_count : int                          ); cdecl; external IMGUI_DLL;

  function  ImGuiInputTextCallbackData_HasSelection(
              self : ImGuiInputTextCallbackDataPtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiInputTextCallbackData_ImGuiInputTextCallbackData(): ImGuiInputTextCallbackDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextCallbackData_InsertChars(
                    self     : ImGuiInputTextCallbackDataPtr;
                    pos      : int                          ;
              const text     : ImCharPtr                    ;
              const text_end : ImCharPtr                    ); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextCallbackData_SelectAll(
              self : ImGuiInputTextCallbackDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextCallbackData_destroy(
              self : ImGuiInputTextCallbackDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextDeactivatedState_ClearFreeMemory(
              self : ImGuiInputTextDeactivatedStatePtr); cdecl; external IMGUI_DLL;

  function  ImGuiInputTextDeactivatedState_ImGuiInputTextDeactivatedState(): ImGuiInputTextDeactivatedStatePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextDeactivatedState_destroy(
              self : ImGuiInputTextDeactivatedStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_ClearFreeMemory(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_ClearSelection(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_ClearText(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_CursorAnimReset(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_CursorClamp(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  function  ImGuiInputTextState_GetCursorPos(
              self : ImGuiInputTextStatePtr): int; cdecl; external IMGUI_DLL;

  function  ImGuiInputTextState_GetPreferredOffsetX(
              self : ImGuiInputTextStatePtr): float; cdecl; external IMGUI_DLL;

  function  ImGuiInputTextState_GetSelectionEnd(
              self : ImGuiInputTextStatePtr): int; cdecl; external IMGUI_DLL;

  function  ImGuiInputTextState_GetSelectionStart(
              self : ImGuiInputTextStatePtr): int; cdecl; external IMGUI_DLL;

  function  ImGuiInputTextState_HasSelection(
              self : ImGuiInputTextStatePtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiInputTextState_ImGuiInputTextState(): ImGuiInputTextStatePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_OnCharPressed(
              self : ImGuiInputTextStatePtr;
              c    : ImU32                 ); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_OnKeyPressed(
              self : ImGuiInputTextStatePtr;
              key  : int                   ); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_ReloadUserBufAndKeepSelection(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_ReloadUserBufAndMoveToEnd(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_ReloadUserBufAndSelectAll(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_SelectAll(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiInputTextState_destroy(
              self : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  function  ImGuiKeyOwnerData_ImGuiKeyOwnerData(): ImGuiKeyOwnerDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiKeyOwnerData_destroy(
              self : ImGuiKeyOwnerDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiKeyRoutingData_ImGuiKeyRoutingData(): ImGuiKeyRoutingDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiKeyRoutingData_destroy(
              self : ImGuiKeyRoutingDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiKeyRoutingTable_Clear(
              self : ImGuiKeyRoutingTablePtr); cdecl; external IMGUI_DLL;

  function  ImGuiKeyRoutingTable_ImGuiKeyRoutingTable(): ImGuiKeyRoutingTablePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiKeyRoutingTable_destroy(
              self : ImGuiKeyRoutingTablePtr); cdecl; external IMGUI_DLL;

  function  ImGuiLastItemData_ImGuiLastItemData(): ImGuiLastItemDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiLastItemData_destroy(
              self : ImGuiLastItemDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiListClipperData_ImGuiListClipperData(): ImGuiListClipperDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiListClipperData_Reset(
              self    : ImGuiListClipperDataPtr;
              clipper : ImGuiListClipperPtr    ); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipperData_destroy(
              self : ImGuiListClipperDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipperRange_FromIndices(
              pOut : ImGuiListClipperRangePtr;
              min  : int                     ;
              max  : int                     ); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipperRange_FromPositions(
              pOut    : ImGuiListClipperRangePtr;
              y1      : float                   ;
              y2      : float                   ;
              off_min : int                     ;
              off_max : int                     ); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipper_Begin(
              self         : ImGuiListClipperPtr;
              items_count  : int                ;
              items_height : float              ); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipper_End(
              self : ImGuiListClipperPtr); cdecl; external IMGUI_DLL;

  function  ImGuiListClipper_ImGuiListClipper(): ImGuiListClipperPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiListClipper_IncludeItemByIndex(
              self       : ImGuiListClipperPtr;
              item_index : int                ); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipper_IncludeItemsByIndex(
              self       : ImGuiListClipperPtr;
              item_begin : int                ;
              item_end   : int                ); cdecl; external IMGUI_DLL;

  procedure ImGuiListClipper_SeekCursorForItem(
              self       : ImGuiListClipperPtr;
              item_index : int                ); cdecl; external IMGUI_DLL;

  function  ImGuiListClipper_Step(
              self : ImGuiListClipperPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImGuiListClipper_destroy(
              self : ImGuiListClipperPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiMenuColumns_CalcNextTotalWidth(
              self           : ImGuiMenuColumnsPtr;
              update_offsets : bool               ); cdecl; external IMGUI_DLL;

  function  ImGuiMenuColumns_DeclColumns(
              self       : ImGuiMenuColumnsPtr;
              w_icon     : float              ;
              w_label    : float              ;
              w_shortcut : float              ;
              w_mark     : float              ): float; cdecl; external IMGUI_DLL;

  function  ImGuiMenuColumns_ImGuiMenuColumns(): ImGuiMenuColumnsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiMenuColumns_Update(
              self               : ImGuiMenuColumnsPtr;
              spacing            : float              ;
              window_reappearing : bool               ); cdecl; external IMGUI_DLL;

  procedure ImGuiMenuColumns_destroy(
              self : ImGuiMenuColumnsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiMultiSelectState_ImGuiMultiSelectState(): ImGuiMultiSelectStatePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiMultiSelectState_destroy(
              self : ImGuiMultiSelectStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiMultiSelectTempData_Clear(
              self : ImGuiMultiSelectTempDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiMultiSelectTempData_ClearIO(
              self : ImGuiMultiSelectTempDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiMultiSelectTempData_ImGuiMultiSelectTempData(): ImGuiMultiSelectTempDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiMultiSelectTempData_destroy(
              self : ImGuiMultiSelectTempDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiNavItemData_Clear(
              self : ImGuiNavItemDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiNavItemData_ImGuiNavItemData(): ImGuiNavItemDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiNavItemData_destroy(
              self : ImGuiNavItemDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiNextItemData_ClearFlags(
              self : ImGuiNextItemDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiNextItemData_ImGuiNextItemData(): ImGuiNextItemDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiNextItemData_destroy(
              self : ImGuiNextItemDataPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiNextWindowData_ClearFlags(
              self : ImGuiNextWindowDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiNextWindowData_ImGuiNextWindowData(): ImGuiNextWindowDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiNextWindowData_destroy(
              self : ImGuiNextWindowDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiOldColumnData_ImGuiOldColumnData(): ImGuiOldColumnDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiOldColumnData_destroy(
              self : ImGuiOldColumnDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiOldColumns_ImGuiOldColumns(): ImGuiOldColumnsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiOldColumns_destroy(
              self : ImGuiOldColumnsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiOnceUponAFrame_ImGuiOnceUponAFrame(): ImGuiOnceUponAFramePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiOnceUponAFrame_destroy(
              self : ImGuiOnceUponAFramePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiPayload_Clear(
              self : ImGuiPayloadPtr); cdecl; external IMGUI_DLL;

  function  ImGuiPayload_ImGuiPayload(): ImGuiPayloadPtr; cdecl; external IMGUI_DLL;

  function  ImGuiPayload_IsDataType(
                    self  : ImGuiPayloadPtr;
              const &type : ImCharPtr      ): bool; cdecl; external IMGUI_DLL;

  function  ImGuiPayload_IsDelivery(
              self : ImGuiPayloadPtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiPayload_IsPreview(
              self : ImGuiPayloadPtr): bool; cdecl; external IMGUI_DLL;

  procedure ImGuiPayload_destroy(
              self : ImGuiPayloadPtr); cdecl; external IMGUI_DLL;

  function  ImGuiPlatformIO_ImGuiPlatformIO(): ImGuiPlatformIOPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiPlatformIO_Set_Platform_GetWindowPos(
              platform_io   : ImGuiPlatformIOPtr                                     ;
              user_callback : ImGuiPlatformIO_Set_Platform_GetWindowPos_user_callback); cdecl; external IMGUI_DLL;

  procedure ImGuiPlatformIO_Set_Platform_GetWindowSize(
              platform_io   : ImGuiPlatformIOPtr                                      ;
              user_callback : ImGuiPlatformIO_Set_Platform_GetWindowSize_user_callback); cdecl; external IMGUI_DLL;

  procedure ImGuiPlatformIO_destroy(
              self : ImGuiPlatformIOPtr); cdecl; external IMGUI_DLL;

  function  ImGuiPlatformImeData_ImGuiPlatformImeData(): ImGuiPlatformImeDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiPlatformImeData_destroy(
              self : ImGuiPlatformImeDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiPlatformMonitor_ImGuiPlatformMonitor(): ImGuiPlatformMonitorPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiPlatformMonitor_destroy(
              self : ImGuiPlatformMonitorPtr); cdecl; external IMGUI_DLL;

  function  ImGuiPopupData_ImGuiPopupData(): ImGuiPopupDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiPopupData_destroy(
              self : ImGuiPopupDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiPtrOrIndex_ImGuiPtrOrIndex_Ptr(
              ptr : Pointer): ImGuiPtrOrIndexPtr; cdecl; external IMGUI_DLL;

  function  ImGuiPtrOrIndex_ImGuiPtrOrIndex_Int(
              index : int): ImGuiPtrOrIndexPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiPtrOrIndex_destroy(
              self : ImGuiPtrOrIndexPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionBasicStorage_ApplyRequests(
              self  : ImGuiSelectionBasicStoragePtr;
              ms_io : ImGuiMultiSelectIOPtr        ); cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionBasicStorage_Clear(
              self : ImGuiSelectionBasicStoragePtr); cdecl; external IMGUI_DLL;

  function  ImGuiSelectionBasicStorage_Contains(
              self : ImGuiSelectionBasicStoragePtr;
              id   : ImGuiID                      ): bool; cdecl; external IMGUI_DLL;

  function  ImGuiSelectionBasicStorage_GetNextSelectedItem(
              self      : ImGuiSelectionBasicStoragePtr;
              opaque_it : PPointer                     ;
              out_id    : ImGuiIDPtr                   ): bool; cdecl; external IMGUI_DLL;

  function  ImGuiSelectionBasicStorage_GetStorageIdFromIndex(
              self : ImGuiSelectionBasicStoragePtr;
              idx  : int                          ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImGuiSelectionBasicStorage_ImGuiSelectionBasicStorage(): ImGuiSelectionBasicStoragePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionBasicStorage_SetItemSelected(
              self     : ImGuiSelectionBasicStoragePtr;
              id       : ImGuiID                      ;
              selected : bool                         ); cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionBasicStorage_Swap(
              self : ImGuiSelectionBasicStoragePtr;
              r    : ImGuiSelectionBasicStoragePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionBasicStorage_destroy(
              self : ImGuiSelectionBasicStoragePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionExternalStorage_ApplyRequests(
              self  : ImGuiSelectionExternalStoragePtr;
              ms_io : ImGuiMultiSelectIOPtr           ); cdecl; external IMGUI_DLL;

  function  ImGuiSelectionExternalStorage_ImGuiSelectionExternalStorage(): ImGuiSelectionExternalStoragePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiSelectionExternalStorage_destroy(
              self : ImGuiSelectionExternalStoragePtr); cdecl; external IMGUI_DLL;

  function  ImGuiSettingsHandler_ImGuiSettingsHandler(): ImGuiSettingsHandlerPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiSettingsHandler_destroy(
              self : ImGuiSettingsHandlerPtr); cdecl; external IMGUI_DLL;

  function  ImGuiStackLevelInfo_ImGuiStackLevelInfo(): ImGuiStackLevelInfoPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiStackLevelInfo_destroy(
              self : ImGuiStackLevelInfoPtr); cdecl; external IMGUI_DLL;

  function  ImGuiStoragePair_ImGuiStoragePair_Int(
              _key : ImGuiID;
              _val : int    ): ImGuiStoragePairPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStoragePair_ImGuiStoragePair_Float(
              _key : ImGuiID;
              _val : float  ): ImGuiStoragePairPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStoragePair_ImGuiStoragePair_Ptr(
              _key : ImGuiID;
              _val : Pointer): ImGuiStoragePairPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiStoragePair_destroy(
              self : ImGuiStoragePairPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_BuildSortByKey(
              self : ImGuiStoragePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_Clear(
              self : ImGuiStoragePtr); cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetBool(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : bool           ): bool; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetBoolRef(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : bool           ): boolPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetFloat(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : float          ): float; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetFloatRef(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : float          ): floatPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetInt(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : int            ): int; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetIntRef(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : int            ): intPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetVoidPtr(
              self : ImGuiStoragePtr;
              key  : ImGuiID        ): Pointer; cdecl; external IMGUI_DLL;

  function  ImGuiStorage_GetVoidPtrRef(
              self        : ImGuiStoragePtr;
              key         : ImGuiID        ;
              default_val : Pointer        ): PPointer; cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_SetAllInt(
              self : ImGuiStoragePtr;
              val  : int            ); cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_SetBool(
              self : ImGuiStoragePtr;
              key  : ImGuiID        ;
              val  : bool           ); cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_SetFloat(
              self : ImGuiStoragePtr;
              key  : ImGuiID        ;
              val  : float          ); cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_SetInt(
              self : ImGuiStoragePtr;
              key  : ImGuiID        ;
              val  : int            ); cdecl; external IMGUI_DLL;

  procedure ImGuiStorage_SetVoidPtr(
              self : ImGuiStoragePtr;
              key  : ImGuiID        ;
              val  : Pointer        ); cdecl; external IMGUI_DLL;

  function  ImGuiStyleMod_ImGuiStyleMod_Int(
              idx : ImGuiStyleVar;
              v   : int          ): ImGuiStyleModPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStyleMod_ImGuiStyleMod_Float(
              idx : ImGuiStyleVar;
              v   : float        ): ImGuiStyleModPtr; cdecl; external IMGUI_DLL;

  function  ImGuiStyleMod_ImGuiStyleMod_Vec2(
              idx : ImGuiStyleVar;
              v   : ImVec2       ): ImGuiStyleModPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiStyleMod_destroy(
              self : ImGuiStyleModPtr); cdecl; external IMGUI_DLL;

  function  ImGuiStyleVarInfo_GetVarPtr(
              self   : ImGuiStyleVarInfoPtr;
              parent : Pointer             ): Pointer; cdecl; external IMGUI_DLL;

  function  ImGuiStyle_ImGuiStyle(): ImGuiStylePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiStyle_ScaleAllSizes(
              self         : ImGuiStylePtr;
              scale_factor : float        ); cdecl; external IMGUI_DLL;

  procedure ImGuiStyle_destroy(
              self : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  function  ImGuiTabBar_ImGuiTabBar(): ImGuiTabBarPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTabBar_destroy(
              self : ImGuiTabBarPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTabItem_ImGuiTabItem(): ImGuiTabItemPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTabItem_destroy(
              self : ImGuiTabItemPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableColumnSettings_ImGuiTableColumnSettings(): ImGuiTableColumnSettingsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableColumnSettings_destroy(
              self : ImGuiTableColumnSettingsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableColumnSortSpecs_ImGuiTableColumnSortSpecs(): ImGuiTableColumnSortSpecsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableColumnSortSpecs_destroy(
              self : ImGuiTableColumnSortSpecsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableColumn_ImGuiTableColumn(): ImGuiTableColumnPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableColumn_destroy(
              self : ImGuiTableColumnPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableInstanceData_ImGuiTableInstanceData(): ImGuiTableInstanceDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableInstanceData_destroy(
              self : ImGuiTableInstanceDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableSettings_GetColumnSettings(
              self : ImGuiTableSettingsPtr): ImGuiTableColumnSettingsPtr; cdecl; external IMGUI_DLL;

  function  ImGuiTableSettings_ImGuiTableSettings(): ImGuiTableSettingsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableSettings_destroy(
              self : ImGuiTableSettingsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableSortSpecs_ImGuiTableSortSpecs(): ImGuiTableSortSpecsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableSortSpecs_destroy(
              self : ImGuiTableSortSpecsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableTempData_ImGuiTableTempData(): ImGuiTableTempDataPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableTempData_destroy(
              self : ImGuiTableTempDataPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTable_ImGuiTable(): ImGuiTablePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTable_destroy(
              self : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_ImGuiTextBuffer(): ImGuiTextBufferPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_append(
                    self    : ImGuiTextBufferPtr;
              const str     : ImCharPtr         ;
              const str_end : ImCharPtr         ); cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_appendf(
                    self : ImGuiTextBufferPtr;
              const fmt  : ImCharPtr         ) varargs; cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_appendfv(
                    self : ImGuiTextBufferPtr;
              const fmt  : ImCharPtr         ;
                    args : va_list           ); cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_begin(
              self : ImGuiTextBufferPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_c_str(
              self : ImGuiTextBufferPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_clear(
              self : ImGuiTextBufferPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_destroy(
              self : ImGuiTextBufferPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_empty(
              self : ImGuiTextBufferPtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_end(
              self : ImGuiTextBufferPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_reserve(
              self     : ImGuiTextBufferPtr;
              capacity : int               ); cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_resize(
              self : ImGuiTextBufferPtr;
              size : int               ); cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_size(
              self : ImGuiTextBufferPtr): int; cdecl; external IMGUI_DLL;

  procedure ImGuiTextFilter_Build(
              self : ImGuiTextFilterPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiTextFilter_Clear(
              self : ImGuiTextFilterPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTextFilter_Draw(
                    self   : ImGuiTextFilterPtr;
              const &label : ImCharPtr         ;
                    width  : float             ): bool; cdecl; external IMGUI_DLL;

  function  ImGuiTextFilter_ImGuiTextFilter(
              const default_filter : ImCharPtr): ImGuiTextFilterPtr; cdecl; external IMGUI_DLL;

  function  ImGuiTextFilter_IsActive(
              self : ImGuiTextFilterPtr): bool; cdecl; external IMGUI_DLL;

  function  ImGuiTextFilter_PassFilter(
                    self     : ImGuiTextFilterPtr;
              const text     : ImCharPtr         ;
              const text_end : ImCharPtr         ): bool; cdecl; external IMGUI_DLL;

  procedure ImGuiTextFilter_destroy(
              self : ImGuiTextFilterPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiTextIndex_append(
                    self     : ImGuiTextIndexPtr;
              const base     : ImCharPtr        ;
                    old_size : int              ;
                    new_size : int              ); cdecl; external IMGUI_DLL;

  procedure ImGuiTextIndex_clear(
              self : ImGuiTextIndexPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTextIndex_get_line_begin(
                    self : ImGuiTextIndexPtr;
              const base : ImCharPtr        ;
                    n    : int              ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImGuiTextIndex_get_line_end(
                    self : ImGuiTextIndexPtr;
              const base : ImCharPtr        ;
                    n    : int              ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImGuiTextIndex_size(
              self : ImGuiTextIndexPtr): int; cdecl; external IMGUI_DLL;

  function  ImGuiTextRange_ImGuiTextRange_Nil(): ImGuiTextRangePtr; cdecl; external IMGUI_DLL;

  function  ImGuiTextRange_ImGuiTextRange_Str(
              const _b : ImCharPtr;
              const _e : ImCharPtr): ImGuiTextRangePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTextRange_destroy(
              self : ImGuiTextRangePtr); cdecl; external IMGUI_DLL;

  function  ImGuiTextRange_empty(
              self : ImGuiTextRangePtr): bool; cdecl; external IMGUI_DLL;

  procedure ImGuiTextRange_split(
              self      : ImGuiTextRangePtr         ;
              separator : char                      ;
              &out      : ImVector_ImGuiTextRangePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiTypingSelectState_Clear(
              self : ImGuiTypingSelectStatePtr); cdecl; external IMGUI_DLL;

  function  ImGuiTypingSelectState_ImGuiTypingSelectState(): ImGuiTypingSelectStatePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTypingSelectState_destroy(
              self : ImGuiTypingSelectStatePtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_CalcWorkRectPos(
                    pOut      : ImVec2Ptr        ;
                    self      : ImGuiViewportPPtr;
              const inset_min : ImVec2           ); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_CalcWorkRectSize(
                    pOut      : ImVec2Ptr        ;
                    self      : ImGuiViewportPPtr;
              const inset_min : ImVec2           ;
              const inset_max : ImVec2           ); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_ClearRequestFlags(
              self : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_GetBuildWorkRect(
              pOut : ImRectPtr        ;
              self : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_GetMainRect(
              pOut : ImRectPtr        ;
              self : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_GetWorkRect(
              pOut : ImRectPtr        ;
              self : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  function  ImGuiViewportP_ImGuiViewportP(): ImGuiViewportPPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_UpdateWorkRect(
              self : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewportP_destroy(
              self : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewport_GetCenter(
              pOut : ImVec2Ptr       ;
              self : ImGuiViewportPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiViewport_GetWorkCenter(
              pOut : ImVec2Ptr       ;
              self : ImGuiViewportPtr); cdecl; external IMGUI_DLL;

  function  ImGuiViewport_ImGuiViewport(): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiViewport_destroy(
              self : ImGuiViewportPtr); cdecl; external IMGUI_DLL;

  function  ImGuiWindowClass_ImGuiWindowClass(): ImGuiWindowClassPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiWindowClass_destroy(
              self : ImGuiWindowClassPtr); cdecl; external IMGUI_DLL;

  function  ImGuiWindowSettings_GetName(
              self : ImGuiWindowSettingsPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  ImGuiWindowSettings_ImGuiWindowSettings(): ImGuiWindowSettingsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiWindowSettings_destroy(
              self : ImGuiWindowSettingsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiWindow_GetID_Str(
                    self    : ImGuiWindowPtr;
              const str     : ImCharPtr     ;
              const str_end : ImCharPtr     ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImGuiWindow_GetID_Ptr(
                    self : ImGuiWindowPtr;
              const ptr  : Pointer       ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImGuiWindow_GetID_Int(
              self : ImGuiWindowPtr;
              n    : int           ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImGuiWindow_GetIDFromPos(
                    self  : ImGuiWindowPtr;
              const p_abs : ImVec2        ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImGuiWindow_GetIDFromRectangle(
                    self  : ImGuiWindowPtr;
              const r_abs : ImRect        ): ImGuiID; cdecl; external IMGUI_DLL;

  function  ImGuiWindow_ImGuiWindow(
                    context : ImGuiContextPtr;
              const name    : ImCharPtr      ): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiWindow_MenuBarRect(
              pOut : ImRectPtr     ;
              self : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiWindow_Rect(
              pOut : ImRectPtr     ;
              self : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiWindow_TitleBarRect(
              pOut : ImRectPtr     ;
              self : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure ImGuiWindow_destroy(
              self : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure ImRect_Add_Vec2(
                    self : ImRectPtr;
              const p    : ImVec2   ); cdecl; external IMGUI_DLL;

  procedure ImRect_Add_Rect(
                    self : ImRectPtr;
              const r    : ImRect   ); cdecl; external IMGUI_DLL;

  function  ImRect_AsVec4(
              self : ImRectPtr): ImVec4Ptr; cdecl; external IMGUI_DLL;

  procedure ImRect_ClipWith(
                    self : ImRectPtr;
              const r    : ImRect   ); cdecl; external IMGUI_DLL;

  procedure ImRect_ClipWithFull(
                    self : ImRectPtr;
              const r    : ImRect   ); cdecl; external IMGUI_DLL;

  function  ImRect_Contains_Vec2(
                    self : ImRectPtr;
              const p    : ImVec2   ): bool; cdecl; external IMGUI_DLL;

  function  ImRect_Contains_Rect(
                    self : ImRectPtr;
              const r    : ImRect   ): bool; cdecl; external IMGUI_DLL;

  function  ImRect_ContainsWithPad(
                    self : ImRectPtr;
              const p    : ImVec2   ;
              const pad  : ImVec2   ): bool; cdecl; external IMGUI_DLL;

  procedure ImRect_Expand_Float(
                    self   : ImRectPtr;
              const amount : float    ); cdecl; external IMGUI_DLL;

  procedure ImRect_Expand_Vec2(
                    self   : ImRectPtr;
              const amount : ImVec2   ); cdecl; external IMGUI_DLL;

  procedure ImRect_Floor(
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  function  ImRect_GetArea(
              self : ImRectPtr): float; cdecl; external IMGUI_DLL;

  procedure ImRect_GetBL(
              pOut : ImVec2Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure ImRect_GetBR(
              pOut : ImVec2Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure ImRect_GetCenter(
              pOut : ImVec2Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  function  ImRect_GetHeight(
              self : ImRectPtr): float; cdecl; external IMGUI_DLL;

  procedure ImRect_GetSize(
              pOut : ImVec2Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure ImRect_GetTL(
              pOut : ImVec2Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure ImRect_GetTR(
              pOut : ImVec2Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  function  ImRect_GetWidth(
              self : ImRectPtr): float; cdecl; external IMGUI_DLL;

  function  ImRect_ImRect_Nil(): ImRectPtr; cdecl; external IMGUI_DLL;

  function  ImRect_ImRect_Vec2(
              const min : ImVec2;
              const max : ImVec2): ImRectPtr; cdecl; external IMGUI_DLL;

  function  ImRect_ImRect_Vec4(
              const v : ImVec4): ImRectPtr; cdecl; external IMGUI_DLL;

  function  ImRect_ImRect_Float(
              x1 : float;
              y1 : float;
              x2 : float;
              y2 : float): ImRectPtr; cdecl; external IMGUI_DLL;

  function  ImRect_IsInverted(
              self : ImRectPtr): bool; cdecl; external IMGUI_DLL;

  function  ImRect_Overlaps(
                    self : ImRectPtr;
              const r    : ImRect   ): bool; cdecl; external IMGUI_DLL;

  procedure ImRect_ToVec4(
              pOut : ImVec4Ptr;
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure ImRect_Translate(
                    self : ImRectPtr;
              const d    : ImVec2   ); cdecl; external IMGUI_DLL;

  procedure ImRect_TranslateX(
              self : ImRectPtr;
              dx   : float    ); cdecl; external IMGUI_DLL;

  procedure ImRect_TranslateY(
              self : ImRectPtr;
              dy   : float    ); cdecl; external IMGUI_DLL;

  procedure ImRect_destroy(
              self : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure ImTextureData_Create(
              self   : ImTextureDataPtr;
              format : ImTextureFormat ;
              w      : int             ;
              h      : int             ); cdecl; external IMGUI_DLL;

  procedure ImTextureData_DestroyPixels(
              self : ImTextureDataPtr); cdecl; external IMGUI_DLL;

  function  ImTextureData_GetPitch(
              self : ImTextureDataPtr): int; cdecl; external IMGUI_DLL;

  function  ImTextureData_GetPixels(
              self : ImTextureDataPtr): Pointer; cdecl; external IMGUI_DLL;

  function  ImTextureData_GetPixelsAt(
              self : ImTextureDataPtr;
              x    : int             ;
              y    : int             ): Pointer; cdecl; external IMGUI_DLL;

  function  ImTextureData_GetSizeInBytes(
              self : ImTextureDataPtr): int; cdecl; external IMGUI_DLL;

  function  ImTextureData_GetTexID(
              self : ImTextureDataPtr): ImTextureID; cdecl; external IMGUI_DLL;

  procedure ImTextureData_GetTexRef(
              pOut : ImTextureRefPtr ;
              self : ImTextureDataPtr); cdecl; external IMGUI_DLL;

  function  ImTextureData_ImTextureData(): ImTextureDataPtr; cdecl; external IMGUI_DLL;

  procedure ImTextureData_SetStatus(
              self   : ImTextureDataPtr;
              status : ImTextureStatus ); cdecl; external IMGUI_DLL;

  procedure ImTextureData_SetTexID(
              self   : ImTextureDataPtr;
              tex_id : ImTextureID     ); cdecl; external IMGUI_DLL;

  procedure ImTextureData_destroy(
              self : ImTextureDataPtr); cdecl; external IMGUI_DLL;

  function  ImTextureRef_GetTexID(
              self : ImTextureRefPtr): ImTextureID; cdecl; external IMGUI_DLL;

  function  ImTextureRef_ImTextureRef_Nil(): ImTextureRefPtr; cdecl; external IMGUI_DLL;

  function  ImTextureRef_ImTextureRef_TextureID(
              tex_id : ImTextureID): ImTextureRefPtr; cdecl; external IMGUI_DLL;

  procedure ImTextureRef_destroy(
              self : ImTextureRefPtr); cdecl; external IMGUI_DLL;

  function  ImVec1_ImVec1_Nil(): ImVec1Ptr; cdecl; external IMGUI_DLL;

  function  ImVec1_ImVec1_Float(
              _x : float): ImVec1Ptr; cdecl; external IMGUI_DLL;

  procedure ImVec1_destroy(
              self : ImVec1Ptr); cdecl; external IMGUI_DLL;

  function  ImVec2_ImVec2_Nil(): ImVec2Ptr; cdecl; external IMGUI_DLL;

  function  ImVec2_ImVec2_Float(
              _x : float;
              _y : float): ImVec2Ptr; cdecl; external IMGUI_DLL;

  procedure ImVec2_destroy(
              self : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  ImVec2i_ImVec2i_Nil(): ImVec2iPtr; cdecl; external IMGUI_DLL;

  function  ImVec2i_ImVec2i_Int(
              _x : int;
              _y : int): ImVec2iPtr; cdecl; external IMGUI_DLL;

  procedure ImVec2i_destroy(
              self : ImVec2iPtr); cdecl; external IMGUI_DLL;

  function  ImVec2ih_ImVec2ih_Nil(): ImVec2ihPtr; cdecl; external IMGUI_DLL;

  function  ImVec2ih_ImVec2ih_short(
              _x : ImS16;
              _y : ImS16): ImVec2ihPtr; cdecl; external IMGUI_DLL;

  function  ImVec2ih_ImVec2ih_Vec2(
              const rhs : ImVec2): ImVec2ihPtr; cdecl; external IMGUI_DLL;

  procedure ImVec2ih_destroy(
              self : ImVec2ihPtr); cdecl; external IMGUI_DLL;

  function  ImVec4_ImVec4_Nil(): ImVec4Ptr; cdecl; external IMGUI_DLL;

  function  ImVec4_ImVec4_Float(
              _x : float;
              _y : float;
              _z : float;
              _w : float): ImVec4Ptr; cdecl; external IMGUI_DLL;

  procedure ImVec4_destroy(
              self : ImVec4Ptr); cdecl; external IMGUI_DLL;

  procedure ImVector_ImWchar_Init(
              p : ImVector_ImWcharPtr); cdecl; external IMGUI_DLL;

  procedure ImVector_ImWchar_UnInit(
              p : ImVector_ImWcharPtr); cdecl; external IMGUI_DLL;

  function  ImVector_ImWchar_create(): ImVector_ImWcharPtr; cdecl; external IMGUI_DLL;

  procedure ImVector_ImWchar_destroy(
              self : ImVector_ImWcharPtr); cdecl; external IMGUI_DLL;

  function  igAcceptDragDropPayload(
              const &type : ImCharPtr         ;
                    flags : ImGuiDragDropFlags): ImGuiPayloadPtr; cdecl; external IMGUI_DLL;

  procedure igActivateItemByID(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  function  igAddContextHook(
                    context : ImGuiContextPtr    ;
              const hook    : ImGuiContextHookPtr): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igAddDrawListToDrawDataEx(
              draw_data : ImDrawDataPtr            ;
              out_list  : ImVector_ImDrawListPtrPtr;
              draw_list : ImDrawListPtr            ); cdecl; external IMGUI_DLL;

  procedure igAddSettingsHandler(
              const handler : ImGuiSettingsHandlerPtr); cdecl; external IMGUI_DLL;

  procedure igAlignTextToFramePadding(); cdecl; external IMGUI_DLL;

  function  igArrowButton(
              const str_id : ImCharPtr;
                    dir    : ImGuiDir ): bool; cdecl; external IMGUI_DLL;

  function  igArrowButtonEx(
              const str_id   : ImCharPtr       ;
                    dir      : ImGuiDir        ;
                    size_arg : ImVec2          ;
                    flags    : ImGuiButtonFlags): bool; cdecl; external IMGUI_DLL;

  function  igBegin(
              const name   : ImCharPtr       ;
                    p_open : boolPtr         ;
                    flags  : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginBoxSelect(
              const scope_rect    : ImRect               ;
                    window        : ImGuiWindowPtr       ;
                    box_select_id : ImGuiID              ;
                    ms_flags      : ImGuiMultiSelectFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginChild_Str(
              const str_id       : ImCharPtr       ;
              const size         : ImVec2          ;
                    child_flags  : ImGuiChildFlags ;
                    window_flags : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginChild_ID(
                    id           : ImGuiID         ;
              const size         : ImVec2          ;
                    child_flags  : ImGuiChildFlags ;
                    window_flags : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginChildEx(
              const name         : ImCharPtr       ;
                    id           : ImGuiID         ;
              const size_arg     : ImVec2          ;
                    child_flags  : ImGuiChildFlags ;
                    window_flags : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  procedure igBeginColumns(
              const str_id : ImCharPtr          ;
                    count  : int                ;
                    flags  : ImGuiOldColumnFlags); cdecl; external IMGUI_DLL;

  function  igBeginCombo(
              const &label        : ImCharPtr      ;
              const preview_value : ImCharPtr      ;
                    flags         : ImGuiComboFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginComboPopup(
                    popup_id : ImGuiID        ;
              const bb       : ImRect         ;
                    flags    : ImGuiComboFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginComboPreview(): bool; cdecl; external IMGUI_DLL;

  procedure igBeginDisabled(
              disabled : bool); cdecl; external IMGUI_DLL;

  procedure igBeginDisabledOverrideReenable(); cdecl; external IMGUI_DLL;

  procedure igBeginDockableDragDropSource(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igBeginDockableDragDropTarget(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igBeginDocked(
              window : ImGuiWindowPtr;
              p_open : boolPtr       ); cdecl; external IMGUI_DLL;

  function  igBeginDragDropSource(
              flags : ImGuiDragDropFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginDragDropTarget(): bool; cdecl; external IMGUI_DLL;

  function  igBeginDragDropTargetCustom(
              const bb : ImRect ;
                    id : ImGuiID): bool; cdecl; external IMGUI_DLL;

  function  igBeginErrorTooltip(): bool; cdecl; external IMGUI_DLL;

  procedure igBeginGroup(); cdecl; external IMGUI_DLL;

  function  igBeginItemTooltip(): bool; cdecl; external IMGUI_DLL;

  function  igBeginListBox(
              const &label : ImCharPtr;
              const size   : ImVec2   ): bool; cdecl; external IMGUI_DLL;

  function  igBeginMainMenuBar(): bool; cdecl; external IMGUI_DLL;

  function  igBeginMenu(
              const &label  : ImCharPtr;
                    enabled : bool     ): bool; cdecl; external IMGUI_DLL;

  function  igBeginMenuBar(): bool; cdecl; external IMGUI_DLL;

  function  igBeginMenuEx(
              const &label  : ImCharPtr;
              const icon    : ImCharPtr;
                    enabled : bool     ): bool; cdecl; external IMGUI_DLL;

  function  igBeginMultiSelect(
              flags          : ImGuiMultiSelectFlags;
              selection_size : int                  ;
              items_count    : int                  ): ImGuiMultiSelectIOPtr; cdecl; external IMGUI_DLL;

  function  igBeginPopup(
              const str_id : ImCharPtr       ;
                    flags  : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginPopupContextItem(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginPopupContextVoid(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginPopupContextWindow(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginPopupEx(
              id                 : ImGuiID         ;
              extra_window_flags : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginPopupMenuEx(
                    id                 : ImGuiID         ;
              const &label             : ImCharPtr       ;
                    extra_window_flags : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginPopupModal(
              const name   : ImCharPtr       ;
                    p_open : boolPtr         ;
                    flags  : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginTabBar(
              const str_id : ImCharPtr       ;
                    flags  : ImGuiTabBarFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginTabBarEx(
                    tab_bar : ImGuiTabBarPtr  ;
              const bb      : ImRect          ;
                    flags   : ImGuiTabBarFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginTabItem(
              const &label : ImCharPtr        ;
                    p_open : boolPtr          ;
                    flags  : ImGuiTabItemFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginTable(
              const str_id      : ImCharPtr      ;
                    columns     : int            ;
                    flags       : ImGuiTableFlags;
              const outer_size  : ImVec2         ;
                    inner_width : float          ): bool; cdecl; external IMGUI_DLL;

  function  igBeginTableEx(
              const name          : ImCharPtr      ;
                    id            : ImGuiID        ;
                    columns_count : int            ;
                    flags         : ImGuiTableFlags;
              const outer_size    : ImVec2         ;
                    inner_width   : float          ): bool; cdecl; external IMGUI_DLL;

  function  igBeginTooltip(): bool; cdecl; external IMGUI_DLL;

  function  igBeginTooltipEx(
              tooltip_flags      : ImGuiTooltipFlags;
              extra_window_flags : ImGuiWindowFlags ): bool; cdecl; external IMGUI_DLL;

  function  igBeginTooltipHidden(): bool; cdecl; external IMGUI_DLL;

  function  igBeginViewportSideBar(
              const name         : ImCharPtr       ;
                    viewport     : ImGuiViewportPtr;
                    dir          : ImGuiDir        ;
                    size         : float           ;
                    window_flags : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  procedure igBringWindowToDisplayBack(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igBringWindowToDisplayBehind(
              window       : ImGuiWindowPtr;
              above_window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igBringWindowToDisplayFront(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igBringWindowToFocusFront(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igBullet(); cdecl; external IMGUI_DLL;

  procedure igBulletText(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igBulletTextV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  function  igButton(
              const &label : ImCharPtr;
              const size   : ImVec2   ): bool; cdecl; external IMGUI_DLL;

  function  igButtonBehavior(
              const bb          : ImRect          ;
                    id          : ImGuiID         ;
                    out_hovered : boolPtr         ;
                    out_held    : boolPtr         ;
                    flags       : ImGuiButtonFlags): bool; cdecl; external IMGUI_DLL;

  function  igButtonEx(
              const &label   : ImCharPtr       ;
              const size_arg : ImVec2          ;
                    flags    : ImGuiButtonFlags): bool; cdecl; external IMGUI_DLL;

  procedure igCalcClipRectVisibleItemsY(
              const clip_rect         : ImRect;
              const pos               : ImVec2;
                    items_height      : float ;
                    out_visible_start : intPtr;
                    out_visible_end   : intPtr); cdecl; external IMGUI_DLL;

  procedure igCalcItemSize(
              pOut      : ImVec2Ptr;
              size      : ImVec2   ;
              default_w : float    ;
              default_h : float    ); cdecl; external IMGUI_DLL;

  function  igCalcItemWidth(): float; cdecl; external IMGUI_DLL;

  function  igCalcRoundingFlagsForRectInRect(
              const r_in      : ImRect;
              const r_outer   : ImRect;
                    threshold : float ): ImDrawFlags; cdecl; external IMGUI_DLL;

  procedure igCalcTextSize(
                    pOut                        : ImVec2Ptr;
              const text                        : ImCharPtr;
              const text_end                    : ImCharPtr;
                    hide_text_after_double_hash : bool     ;
                    wrap_width                  : float    ); cdecl; external IMGUI_DLL;

  function  igCalcTypematicRepeatAmount(
              t0           : float;
              t1           : float;
              repeat_delay : float;
              repeat_rate  : float): int; cdecl; external IMGUI_DLL;

  procedure igCalcWindowNextAutoFitSize(
              pOut   : ImVec2Ptr     ;
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  function  igCalcWrapWidthForPos(
              const pos        : ImVec2;
                    wrap_pos_x : float ): float; cdecl; external IMGUI_DLL;

  procedure igCallContextHooks(
              context : ImGuiContextPtr     ;
              &type   : ImGuiContextHookType); cdecl; external IMGUI_DLL;

  function  igCheckbox(
              const &label : ImCharPtr;
                    v      : boolPtr  ): bool; cdecl; external IMGUI_DLL;

  function  igCheckboxFlags_IntPtr(
              const &label      : ImCharPtr;
                    flags       : intPtr   ;
                    flags_value : int      ): bool; cdecl; external IMGUI_DLL;

  function  igCheckboxFlags_UintPtr(
              const &label      : ImCharPtr;
                    flags       : ImU32Ptr ;
                    flags_value : ImU32    ): bool; cdecl; external IMGUI_DLL;

  function  igCheckboxFlags_S64Ptr(
              const &label      : ImCharPtr;
                    flags       : ImS64Ptr ;
                    flags_value : ImS64    ): bool; cdecl; external IMGUI_DLL;

  function  igCheckboxFlags_U64Ptr(
              const &label      : ImCharPtr;
                    flags       : ImU64Ptr ;
                    flags_value : ImU64    ): bool; cdecl; external IMGUI_DLL;

  procedure igClearActiveID(); cdecl; external IMGUI_DLL;

  procedure igClearDragDrop(); cdecl; external IMGUI_DLL;

  procedure igClearIniSettings(); cdecl; external IMGUI_DLL;

  procedure igClearWindowSettings(
              const name : ImCharPtr); cdecl; external IMGUI_DLL;

  function  igCloseButton(
                    id  : ImGuiID;
              const pos : ImVec2 ): bool; cdecl; external IMGUI_DLL;

  procedure igCloseCurrentPopup(); cdecl; external IMGUI_DLL;

  procedure igClosePopupToLevel(
              remaining                           : int ;
              restore_focus_to_window_under_popup : bool); cdecl; external IMGUI_DLL;

  procedure igClosePopupsExceptModals(); cdecl; external IMGUI_DLL;

  procedure igClosePopupsOverWindow(
              ref_window                          : ImGuiWindowPtr;
              restore_focus_to_window_under_popup : bool          ); cdecl; external IMGUI_DLL;

  function  igCollapseButton(
                    id        : ImGuiID         ;
              const pos       : ImVec2          ;
                    dock_node : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  function  igCollapsingHeader_TreeNodeFlags(
              const &label : ImCharPtr         ;
                    flags  : ImGuiTreeNodeFlags): bool; cdecl; external IMGUI_DLL;

  function  igCollapsingHeader_BoolPtr(
              const &label    : ImCharPtr         ;
                    p_visible : boolPtr           ;
                    flags     : ImGuiTreeNodeFlags): bool; cdecl; external IMGUI_DLL;

  function  igColorButton(
              const desc_id : ImCharPtr          ;
              const col     : ImVec4             ;
                    flags   : ImGuiColorEditFlags;
              const size    : ImVec2             ): bool; cdecl; external IMGUI_DLL;

  function  igColorConvertFloat4ToU32(
              const &in : ImVec4): ImU32; cdecl; external IMGUI_DLL;

  procedure igColorConvertHSVtoRGB(
              h     : float   ;
              s     : float   ;
              v     : float   ;
              out_r : floatPtr;
              out_g : floatPtr;
              out_b : floatPtr); cdecl; external IMGUI_DLL;

  procedure igColorConvertRGBtoHSV(
              r     : float   ;
              g     : float   ;
              b     : float   ;
              out_h : floatPtr;
              out_s : floatPtr;
              out_v : floatPtr); cdecl; external IMGUI_DLL;

  procedure igColorConvertU32ToFloat4(
              pOut : ImVec4Ptr;
              &in  : ImU32    ); cdecl; external IMGUI_DLL;

type
  TigColorEdit3_colPtr = ^TigColorEdit3_col;
  TigColorEdit3_col    = array[0..3-1] of float;
  function  igColorEdit3(
              const &label : ImCharPtr           ;
                    col    : TigColorEdit3_colPtr;
                    flags  : ImGuiColorEditFlags ): bool; cdecl; external IMGUI_DLL;

type
  TigColorEdit4_colPtr = ^TigColorEdit4_col;
  TigColorEdit4_col    = array[0..4-1] of float;
  function  igColorEdit4(
              const &label : ImCharPtr           ;
                    col    : TigColorEdit4_colPtr;
                    flags  : ImGuiColorEditFlags ): bool; cdecl; external IMGUI_DLL;

  procedure igColorEditOptionsPopup(
              const col   : floatPtr           ;
                    flags : ImGuiColorEditFlags); cdecl; external IMGUI_DLL;

type
  TigColorPicker3_colPtr = ^TigColorPicker3_col;
  TigColorPicker3_col    = array[0..3-1] of float;
  function  igColorPicker3(
              const &label : ImCharPtr             ;
                    col    : TigColorPicker3_colPtr;
                    flags  : ImGuiColorEditFlags   ): bool; cdecl; external IMGUI_DLL;

type
  TigColorPicker4_colPtr = ^TigColorPicker4_col;
  TigColorPicker4_col    = array[0..4-1] of float;
  function  igColorPicker4(
              const &label  : ImCharPtr             ;
                    col     : TigColorPicker4_colPtr;
                    flags   : ImGuiColorEditFlags   ;
              const ref_col : floatPtr              ): bool; cdecl; external IMGUI_DLL;

  procedure igColorPickerOptionsPopup(
              const ref_col : floatPtr           ;
                    flags   : ImGuiColorEditFlags); cdecl; external IMGUI_DLL;

  procedure igColorTooltip(
              const text  : ImCharPtr          ;
              const col   : floatPtr           ;
                    flags : ImGuiColorEditFlags); cdecl; external IMGUI_DLL;

  procedure igColumns(
                    count   : int      ;
              const id      : ImCharPtr;
                    borders : bool     ); cdecl; external IMGUI_DLL;

  function  igCombo_Str_arr(
              const &label                    : ImCharPtr  ;
                    current_item              : intPtr     ;
                    items                     : ImStringPtr;
                    items_count               : int        ;
                    popup_max_height_in_items : int        ): bool; cdecl; external IMGUI_DLL;

  function  igCombo_Str(
              const &label                    : ImCharPtr;
                    current_item              : intPtr   ;
              const items_separated_by_zeros  : ImCharPtr;
                    popup_max_height_in_items : int      ): bool; cdecl; external IMGUI_DLL;

  function  igCombo_FnStrPtr(
              const &label                    : ImCharPtr              ;
                    current_item              : intPtr                 ;
                    getter                    : igCombo_FnStrPtr_getter;
                    user_data                 : Pointer                ;
                    items_count               : int                    ;
                    popup_max_height_in_items : int                    ): bool; cdecl; external IMGUI_DLL;

  function  igConvertSingleModFlagToKey(
              key : ImGuiKey): ImGuiKey; cdecl; external IMGUI_DLL;

  function  igCreateContext(
              shared_font_atlas : ImFontAtlasPtr): ImGuiContextPtr; cdecl; external IMGUI_DLL;

  function  igCreateNewWindowSettings(
              const name : ImCharPtr): ImGuiWindowSettingsPtr; cdecl; external IMGUI_DLL;

  function  igDataTypeApplyFromText(
              const buf               : ImCharPtr    ;
                    data_type         : ImGuiDataType;
                    p_data            : Pointer      ;
              const format            : ImCharPtr    ;
                    p_data_when_empty : Pointer      ): bool; cdecl; external IMGUI_DLL;

  procedure igDataTypeApplyOp(
                    data_type : ImGuiDataType;
                    op        : int          ;
                    output    : Pointer      ;
              const arg_1     : Pointer      ;
              const arg_2     : Pointer      ); cdecl; external IMGUI_DLL;

  function  igDataTypeClamp(
                    data_type : ImGuiDataType;
                    p_data    : Pointer      ;
              const p_min     : Pointer      ;
              const p_max     : Pointer      ): bool; cdecl; external IMGUI_DLL;

  function  igDataTypeCompare(
                    data_type : ImGuiDataType;
              const arg_1     : Pointer      ;
              const arg_2     : Pointer      ): int; cdecl; external IMGUI_DLL;

  function  igDataTypeFormatString(
                    buf       : ImCharPtr    ;
                    buf_size  : int          ;
                    data_type : ImGuiDataType;
              const p_data    : Pointer      ;
              const format    : ImCharPtr    ): int; cdecl; external IMGUI_DLL;

  function  igDataTypeGetInfo(
              data_type : ImGuiDataType): ImGuiDataTypeInfoPtr; cdecl; external IMGUI_DLL;

  function  igDataTypeIsZero(
                    data_type : ImGuiDataType;
              const p_data    : Pointer      ): bool; cdecl; external IMGUI_DLL;

  procedure igDebugAllocHook(
              info        : ImGuiDebugAllocInfoPtr;
              frame_count : int                   ;
              ptr         : Pointer               ;
              size        : size_t                ); cdecl; external IMGUI_DLL;

  function  igDebugBreakButton(
              const &label                  : ImCharPtr;
              const description_of_location : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  procedure igDebugBreakButtonTooltip(
                    keyboard_only           : bool     ;
              const description_of_location : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igDebugBreakClearData(); cdecl; external IMGUI_DLL;

  function  igDebugCheckVersionAndDataLayout(
              const version_str : ImCharPtr;
                    sz_io       : size_t   ;
                    sz_style    : size_t   ;
                    sz_vec2     : size_t   ;
                    sz_vec4     : size_t   ;
                    sz_drawvert : size_t   ;
                    sz_drawidx  : size_t   ): bool; cdecl; external IMGUI_DLL;

  procedure igDebugDrawCursorPos(
              col : ImU32); cdecl; external IMGUI_DLL;

  procedure igDebugDrawItemRect(
              col : ImU32); cdecl; external IMGUI_DLL;

  procedure igDebugDrawLineExtents(
              col : ImU32); cdecl; external IMGUI_DLL;

  procedure igDebugFlashStyleColor(
              idx : ImGuiCol); cdecl; external IMGUI_DLL;

  procedure igDebugHookIdInfo(
                    id          : ImGuiID      ;
                    data_type   : ImGuiDataType;
              const data_id     : Pointer      ;
              const data_id_end : Pointer      ); cdecl; external IMGUI_DLL;

  procedure igDebugLocateItem(
              target_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igDebugLocateItemOnHover(
              target_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igDebugLocateItemResolveWithLastItem(); cdecl; external IMGUI_DLL;

  procedure igDebugLog(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igDebugLogV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeColumns(
              columns : ImGuiOldColumnsPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeDockNode(
                    node   : ImGuiDockNodePtr;
              const &label : ImCharPtr       ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeDrawCmdShowMeshAndBoundingBox(
                    out_draw_list : ImDrawListPtr;
              const draw_list     : ImDrawListPtr;
              const draw_cmd      : ImDrawCmdPtr ;
                    show_mesh     : bool         ;
                    show_aabb     : bool         ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeDrawList(
                    window    : ImGuiWindowPtr   ;
                    viewport  : ImGuiViewportPPtr;
              const draw_list : ImDrawListPtr    ;
              const &label    : ImCharPtr        ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeFont(
              font : ImFontPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeFontGlyph(
                    font  : ImFontPtr     ;
              const glyph : ImFontGlyphPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeFontGlyphesForSrcMask(
              font     : ImFontPtr     ;
              baked    : ImFontBakedPtr;
              src_mask : int           ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeInputTextState(
              state : ImGuiInputTextStatePtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeMultiSelectState(
              state : ImGuiMultiSelectStatePtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodePlatformMonitor(
                    monitor : ImGuiPlatformMonitorPtr;
              const &label  : ImCharPtr              ;
                    idx     : int                    ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeStorage(
                    storage : ImGuiStoragePtr;
              const &label  : ImCharPtr      ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeTabBar(
                    tab_bar : ImGuiTabBarPtr;
              const &label  : ImCharPtr     ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeTable(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeTableSettings(
              settings : ImGuiTableSettingsPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeTexture(
                    tex            : ImTextureDataPtr  ;
                    int_id         : int               ;
              const highlight_rect : ImFontAtlasRectPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeTypingSelectState(
              state : ImGuiTypingSelectStatePtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeViewport(
              viewport : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeWindow(
                    window : ImGuiWindowPtr;
              const &label : ImCharPtr     ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeWindowSettings(
              settings : ImGuiWindowSettingsPtr); cdecl; external IMGUI_DLL;

  procedure igDebugNodeWindowsList(
                    windows : ImVector_ImGuiWindowPtrPtr;
              const &label  : ImCharPtr                 ); cdecl; external IMGUI_DLL;

  procedure igDebugNodeWindowsListByBeginStackParent(
              windows               : ImGuiWindowPtrPtr;
              windows_size          : int              ;
              parent_in_begin_stack : ImGuiWindowPtr   ); cdecl; external IMGUI_DLL;

  procedure igDebugRenderKeyboardPreview(
              draw_list : ImDrawListPtr); cdecl; external IMGUI_DLL;

  procedure igDebugRenderViewportThumbnail(
                    draw_list : ImDrawListPtr    ;
                    viewport  : ImGuiViewportPPtr;
              const bb        : ImRect           ); cdecl; external IMGUI_DLL;

  procedure igDebugStartItemPicker(); cdecl; external IMGUI_DLL;

  procedure igDebugTextEncoding(
              const text : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igDebugTextUnformattedWithLocateItem(
              const line_begin : ImCharPtr;
              const line_end   : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igDestroyContext(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igDestroyPlatformWindow(
              viewport : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure igDestroyPlatformWindows(); cdecl; external IMGUI_DLL;

  function  igDockBuilderAddNode(
              node_id : ImGuiID           ;
              flags   : ImGuiDockNodeFlags): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igDockBuilderCopyDockSpace(
              src_dockspace_id      : ImGuiID                  ;
              dst_dockspace_id      : ImGuiID                  ;
              in_window_remap_pairs : ImVector_const_charPtrPtr); cdecl; external IMGUI_DLL;

  procedure igDockBuilderCopyNode(
              src_node_id          : ImGuiID            ;
              dst_node_id          : ImGuiID            ;
              out_node_remap_pairs : ImVector_ImGuiIDPtr); cdecl; external IMGUI_DLL;

  procedure igDockBuilderCopyWindowSettings(
              const src_name : ImCharPtr;
              const dst_name : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igDockBuilderDockWindow(
              const window_name : ImCharPtr;
                    node_id     : ImGuiID  ); cdecl; external IMGUI_DLL;

  procedure igDockBuilderFinish(
              node_id : ImGuiID); cdecl; external IMGUI_DLL;

  function  igDockBuilderGetCentralNode(
              node_id : ImGuiID): ImGuiDockNodePtr; cdecl; external IMGUI_DLL;

  function  igDockBuilderGetNode(
              node_id : ImGuiID): ImGuiDockNodePtr; cdecl; external IMGUI_DLL;

  procedure igDockBuilderRemoveNode(
              node_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igDockBuilderRemoveNodeChildNodes(
              node_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igDockBuilderRemoveNodeDockedWindows(
              node_id             : ImGuiID;
              clear_settings_refs : bool   ); cdecl; external IMGUI_DLL;

  procedure igDockBuilderSetNodePos(
              node_id : ImGuiID;
              pos     : ImVec2 ); cdecl; external IMGUI_DLL;

  procedure igDockBuilderSetNodeSize(
              node_id : ImGuiID;
              size    : ImVec2 ); cdecl; external IMGUI_DLL;

  function  igDockBuilderSplitNode(
              node_id                    : ImGuiID   ;
              split_dir                  : ImGuiDir  ;
              size_ratio_for_node_at_dir : float     ;
              out_id_at_dir              : ImGuiIDPtr;
              out_id_at_opposite_dir     : ImGuiIDPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igDockContextCalcDropPosForDocking(
              target         : ImGuiWindowPtr  ;
              target_node    : ImGuiDockNodePtr;
              payload_window : ImGuiWindowPtr  ;
              payload_node   : ImGuiDockNodePtr;
              split_dir      : ImGuiDir        ;
              split_outer    : bool            ;
              out_pos        : ImVec2Ptr       ): bool; cdecl; external IMGUI_DLL;

  procedure igDockContextClearNodes(
              ctx                 : ImGuiContextPtr;
              root_id             : ImGuiID        ;
              clear_settings_refs : bool           ); cdecl; external IMGUI_DLL;

  procedure igDockContextEndFrame(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  function  igDockContextFindNodeByID(
              ctx : ImGuiContextPtr;
              id  : ImGuiID        ): ImGuiDockNodePtr; cdecl; external IMGUI_DLL;

  function  igDockContextGenNodeID(
              ctx : ImGuiContextPtr): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igDockContextInitialize(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igDockContextNewFrameUpdateDocking(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igDockContextNewFrameUpdateUndocking(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igDockContextProcessUndockNode(
              ctx  : ImGuiContextPtr ;
              node : ImGuiDockNodePtr); cdecl; external IMGUI_DLL;

  procedure igDockContextProcessUndockWindow(
              ctx                          : ImGuiContextPtr;
              window                       : ImGuiWindowPtr ;
              clear_persistent_docking_ref : bool           ); cdecl; external IMGUI_DLL;

  procedure igDockContextQueueDock(
              ctx         : ImGuiContextPtr ;
              target      : ImGuiWindowPtr  ;
              target_node : ImGuiDockNodePtr;
              payload     : ImGuiWindowPtr  ;
              split_dir   : ImGuiDir        ;
              split_ratio : float           ;
              split_outer : bool            ); cdecl; external IMGUI_DLL;

  procedure igDockContextQueueUndockNode(
              ctx  : ImGuiContextPtr ;
              node : ImGuiDockNodePtr); cdecl; external IMGUI_DLL;

  procedure igDockContextQueueUndockWindow(
              ctx    : ImGuiContextPtr;
              window : ImGuiWindowPtr ); cdecl; external IMGUI_DLL;

  procedure igDockContextRebuildNodes(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igDockContextShutdown(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  function  igDockNodeBeginAmendTabBar(
              node : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  procedure igDockNodeEndAmendTabBar(); cdecl; external IMGUI_DLL;

  function  igDockNodeGetDepth(
              const node : ImGuiDockNodePtr): int; cdecl; external IMGUI_DLL;

  function  igDockNodeGetRootNode(
              node : ImGuiDockNodePtr): ImGuiDockNodePtr; cdecl; external IMGUI_DLL;

  function  igDockNodeGetWindowMenuButtonId(
              const node : ImGuiDockNodePtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igDockNodeIsInHierarchyOf(
              node   : ImGuiDockNodePtr;
              parent : ImGuiDockNodePtr): bool; cdecl; external IMGUI_DLL;

  procedure igDockNodeWindowMenuHandler_Default(
              ctx     : ImGuiContextPtr ;
              node    : ImGuiDockNodePtr;
              tab_bar : ImGuiTabBarPtr  ); cdecl; external IMGUI_DLL;

  function  igDockSpace(
                    dockspace_id : ImGuiID            ;
              const size         : ImVec2             ;
                    flags        : ImGuiDockNodeFlags ;
              const window_class : ImGuiWindowClassPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igDockSpaceOverViewport(
                    dockspace_id : ImGuiID            ;
              const viewport     : ImGuiViewportPtr   ;
                    flags        : ImGuiDockNodeFlags ;
              const window_class : ImGuiWindowClassPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igDragBehavior(
                    id        : ImGuiID         ;
                    data_type : ImGuiDataType   ;
                    p_v       : Pointer         ;
                    v_speed   : float           ;
              const p_min     : Pointer         ;
              const p_max     : Pointer         ;
              const format    : ImCharPtr       ;
                    flags     : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igDragFloat(
              const &label  : ImCharPtr       ;
                    v       : floatPtr        ;
                    v_speed : float           ;
                    v_min   : float           ;
                    v_max   : float           ;
              const format  : ImCharPtr       ;
                    flags   : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

type
  TigDragFloat2_vPtr = ^TigDragFloat2_v;
  TigDragFloat2_v    = array[0..2-1] of float;
  function  igDragFloat2(
              const &label  : ImCharPtr         ;
                    v       : TigDragFloat2_vPtr;
                    v_speed : float             ;
                    v_min   : float             ;
                    v_max   : float             ;
              const format  : ImCharPtr         ;
                    flags   : ImGuiSliderFlags  ): bool; cdecl; external IMGUI_DLL;

type
  TigDragFloat3_vPtr = ^TigDragFloat3_v;
  TigDragFloat3_v    = array[0..3-1] of float;
  function  igDragFloat3(
              const &label  : ImCharPtr         ;
                    v       : TigDragFloat3_vPtr;
                    v_speed : float             ;
                    v_min   : float             ;
                    v_max   : float             ;
              const format  : ImCharPtr         ;
                    flags   : ImGuiSliderFlags  ): bool; cdecl; external IMGUI_DLL;

type
  TigDragFloat4_vPtr = ^TigDragFloat4_v;
  TigDragFloat4_v    = array[0..4-1] of float;
  function  igDragFloat4(
              const &label  : ImCharPtr         ;
                    v       : TigDragFloat4_vPtr;
                    v_speed : float             ;
                    v_min   : float             ;
                    v_max   : float             ;
              const format  : ImCharPtr         ;
                    flags   : ImGuiSliderFlags  ): bool; cdecl; external IMGUI_DLL;

  function  igDragFloatRange2(
              const &label        : ImCharPtr       ;
                    v_current_min : floatPtr        ;
                    v_current_max : floatPtr        ;
                    v_speed       : float           ;
                    v_min         : float           ;
                    v_max         : float           ;
              const format        : ImCharPtr       ;
              const format_max    : ImCharPtr       ;
                    flags         : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igDragInt(
              const &label  : ImCharPtr       ;
                    v       : intPtr          ;
                    v_speed : float           ;
                    v_min   : int             ;
                    v_max   : int             ;
              const format  : ImCharPtr       ;
                    flags   : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

type
  TigDragInt2_vPtr = ^TigDragInt2_v;
  TigDragInt2_v    = array[0..2-1] of int;
  function  igDragInt2(
              const &label  : ImCharPtr       ;
                    v       : TigDragInt2_vPtr;
                    v_speed : float           ;
                    v_min   : int             ;
                    v_max   : int             ;
              const format  : ImCharPtr       ;
                    flags   : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

type
  TigDragInt3_vPtr = ^TigDragInt3_v;
  TigDragInt3_v    = array[0..3-1] of int;
  function  igDragInt3(
              const &label  : ImCharPtr       ;
                    v       : TigDragInt3_vPtr;
                    v_speed : float           ;
                    v_min   : int             ;
                    v_max   : int             ;
              const format  : ImCharPtr       ;
                    flags   : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

type
  TigDragInt4_vPtr = ^TigDragInt4_v;
  TigDragInt4_v    = array[0..4-1] of int;
  function  igDragInt4(
              const &label  : ImCharPtr       ;
                    v       : TigDragInt4_vPtr;
                    v_speed : float           ;
                    v_min   : int             ;
                    v_max   : int             ;
              const format  : ImCharPtr       ;
                    flags   : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igDragIntRange2(
              const &label        : ImCharPtr       ;
                    v_current_min : intPtr          ;
                    v_current_max : intPtr          ;
                    v_speed       : float           ;
                    v_min         : int             ;
                    v_max         : int             ;
              const format        : ImCharPtr       ;
              const format_max    : ImCharPtr       ;
                    flags         : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igDragScalar(
              const &label    : ImCharPtr       ;
                    data_type : ImGuiDataType   ;
                    p_data    : Pointer         ;
                    v_speed   : float           ;
              const p_min     : Pointer         ;
              const p_max     : Pointer         ;
              const format    : ImCharPtr       ;
                    flags     : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igDragScalarN(
              const &label     : ImCharPtr       ;
                    data_type  : ImGuiDataType   ;
                    p_data     : Pointer         ;
                    components : int             ;
                    v_speed    : float           ;
              const p_min      : Pointer         ;
              const p_max      : Pointer         ;
              const format     : ImCharPtr       ;
                    flags      : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  procedure igDummy(
              const size : ImVec2); cdecl; external IMGUI_DLL;

  procedure igEnd(); cdecl; external IMGUI_DLL;

  procedure igEndBoxSelect(
              const scope_rect : ImRect               ;
                    ms_flags   : ImGuiMultiSelectFlags); cdecl; external IMGUI_DLL;

  procedure igEndChild(); cdecl; external IMGUI_DLL;

  procedure igEndColumns(); cdecl; external IMGUI_DLL;

  procedure igEndCombo(); cdecl; external IMGUI_DLL;

  procedure igEndComboPreview(); cdecl; external IMGUI_DLL;

  procedure igEndDisabled(); cdecl; external IMGUI_DLL;

  procedure igEndDisabledOverrideReenable(); cdecl; external IMGUI_DLL;

  procedure igEndDragDropSource(); cdecl; external IMGUI_DLL;

  procedure igEndDragDropTarget(); cdecl; external IMGUI_DLL;

  procedure igEndErrorTooltip(); cdecl; external IMGUI_DLL;

  procedure igEndFrame(); cdecl; external IMGUI_DLL;

  procedure igEndGroup(); cdecl; external IMGUI_DLL;

  procedure igEndListBox(); cdecl; external IMGUI_DLL;

  procedure igEndMainMenuBar(); cdecl; external IMGUI_DLL;

  procedure igEndMenu(); cdecl; external IMGUI_DLL;

  procedure igEndMenuBar(); cdecl; external IMGUI_DLL;

  function  igEndMultiSelect(): ImGuiMultiSelectIOPtr; cdecl; external IMGUI_DLL;

  procedure igEndPopup(); cdecl; external IMGUI_DLL;

  procedure igEndTabBar(); cdecl; external IMGUI_DLL;

  procedure igEndTabItem(); cdecl; external IMGUI_DLL;

  procedure igEndTable(); cdecl; external IMGUI_DLL;

  procedure igEndTooltip(); cdecl; external IMGUI_DLL;

  procedure igErrorCheckEndFrameFinalizeErrorTooltip(); cdecl; external IMGUI_DLL;

  procedure igErrorCheckUsingSetCursorPosToExtendParentBoundaries(); cdecl; external IMGUI_DLL;

  function  igErrorLog(
              const msg : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  procedure igErrorRecoveryStoreState(
              state_out : ImGuiErrorRecoveryStatePtr); cdecl; external IMGUI_DLL;

  procedure igErrorRecoveryTryToRecoverState(
              const state_in : ImGuiErrorRecoveryStatePtr); cdecl; external IMGUI_DLL;

  procedure igErrorRecoveryTryToRecoverWindowState(
              const state_in : ImGuiErrorRecoveryStatePtr); cdecl; external IMGUI_DLL;

  procedure igFindBestWindowPosForPopup(
              pOut   : ImVec2Ptr     ;
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igFindBestWindowPosForPopupEx(
                    pOut     : ImVec2Ptr               ;
              const ref_pos  : ImVec2                  ;
              const size     : ImVec2                  ;
                    last_dir : ImGuiDirPtr             ;
              const r_outer  : ImRect                  ;
              const r_avoid  : ImRect                  ;
                    policy   : ImGuiPopupPositionPolicy); cdecl; external IMGUI_DLL;

  function  igFindBlockingModal(
              window : ImGuiWindowPtr): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igFindBottomMostVisibleWindowWithinBeginStack(
              window : ImGuiWindowPtr): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igFindHoveredViewportFromPlatformWindowStack(
              const mouse_platform_pos : ImVec2): ImGuiViewportPPtr; cdecl; external IMGUI_DLL;

  procedure igFindHoveredWindowEx(
              const pos                                    : ImVec2           ;
                    find_first_and_in_any_viewport         : bool             ;
                    out_hovered_window                     : ImGuiWindowPtrPtr;
                    out_hovered_window_under_moving_window : ImGuiWindowPtrPtr); cdecl; external IMGUI_DLL;

  function  igFindOrCreateColumns(
              window : ImGuiWindowPtr;
              id     : ImGuiID       ): ImGuiOldColumnsPtr; cdecl; external IMGUI_DLL;

  function  igFindRenderedTextEnd(
              const text     : ImCharPtr;
              const text_end : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igFindSettingsHandler(
              const type_name : ImCharPtr): ImGuiSettingsHandlerPtr; cdecl; external IMGUI_DLL;

  function  igFindViewportByID(
              id : ImGuiID): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igFindViewportByPlatformHandle(
              platform_handle : Pointer): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igFindWindowByID(
              id : ImGuiID): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igFindWindowByName(
              const name : ImCharPtr): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igFindWindowDisplayIndex(
              window : ImGuiWindowPtr): int; cdecl; external IMGUI_DLL;

  function  igFindWindowSettingsByID(
              id : ImGuiID): ImGuiWindowSettingsPtr; cdecl; external IMGUI_DLL;

  function  igFindWindowSettingsByWindow(
              window : ImGuiWindowPtr): ImGuiWindowSettingsPtr; cdecl; external IMGUI_DLL;

  function  igFixupKeyChord(
              key_chord : ImGuiKeyChord): ImGuiKeyChord; cdecl; external IMGUI_DLL;

  procedure igFocusItem(); cdecl; external IMGUI_DLL;

  procedure igFocusTopMostWindowUnderOne(
              under_this_window : ImGuiWindowPtr        ;
              ignore_window     : ImGuiWindowPtr        ;
              filter_viewport   : ImGuiViewportPtr      ;
              flags             : ImGuiFocusRequestFlags); cdecl; external IMGUI_DLL;

  procedure igFocusWindow(
              window : ImGuiWindowPtr        ;
              flags  : ImGuiFocusRequestFlags); cdecl; external IMGUI_DLL;

  function  igGET_FLT_MAX(): float; cdecl; external IMGUI_DLL;

  function  igGET_FLT_MIN(): float; cdecl; external IMGUI_DLL;

  procedure igGcAwakeTransientWindowBuffers(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igGcCompactTransientMiscBuffers(); cdecl; external IMGUI_DLL;

  procedure igGcCompactTransientWindowBuffers(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  function  igGetActiveID(): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igGetAllocatorFunctions(
              p_alloc_func : ImGuiMemAllocFuncPtr;
              p_free_func  : ImGuiMemFreeFuncPtr ;
              p_user_data  : PPointer            ); cdecl; external IMGUI_DLL;

  function  igGetBackgroundDrawList(
              viewport : ImGuiViewportPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

  function  igGetBoxSelectState(
              id : ImGuiID): ImGuiBoxSelectStatePtr; cdecl; external IMGUI_DLL;

  function  igGetClipboardText(): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetColorU32_Col(
              idx       : ImGuiCol;
              alpha_mul : float   ): ImU32; cdecl; external IMGUI_DLL;

  function  igGetColorU32_Vec4(
              const col : ImVec4): ImU32; cdecl; external IMGUI_DLL;

  function  igGetColorU32_U32(
              col       : ImU32;
              alpha_mul : float): ImU32; cdecl; external IMGUI_DLL;

  function  igGetColumnIndex(): int; cdecl; external IMGUI_DLL;

  function  igGetColumnNormFromOffset(
              const columns : ImGuiOldColumnsPtr;
                    offset  : float             ): float; cdecl; external IMGUI_DLL;

  function  igGetColumnOffset(
              column_index : int): float; cdecl; external IMGUI_DLL;

  function  igGetColumnOffsetFromNorm(
              const columns     : ImGuiOldColumnsPtr;
                    offset_norm : float             ): float; cdecl; external IMGUI_DLL;

  function  igGetColumnWidth(
              column_index : int): float; cdecl; external IMGUI_DLL;

  function  igGetColumnsCount(): int; cdecl; external IMGUI_DLL;

  function  igGetColumnsID(
              const str_id : ImCharPtr;
                    count  : int      ): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igGetContentRegionAvail(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetCurrentContext(): ImGuiContextPtr; cdecl; external IMGUI_DLL;

  function  igGetCurrentFocusScope(): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetCurrentTabBar(): ImGuiTabBarPtr; cdecl; external IMGUI_DLL;

  function  igGetCurrentTable(): ImGuiTablePtr; cdecl; external IMGUI_DLL;

  function  igGetCurrentWindow(): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igGetCurrentWindowRead(): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  procedure igGetCursorPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetCursorPosX(): float; cdecl; external IMGUI_DLL;

  function  igGetCursorPosY(): float; cdecl; external IMGUI_DLL;

  procedure igGetCursorScreenPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetCursorStartPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetDefaultFont(): ImFontPtr; cdecl; external IMGUI_DLL;

  function  igGetDragDropPayload(): ImGuiPayloadPtr; cdecl; external IMGUI_DLL;

  function  igGetDrawData(): ImDrawDataPtr; cdecl; external IMGUI_DLL;

  function  igGetDrawListSharedData(): ImDrawListSharedDataPtr; cdecl; external IMGUI_DLL;

  function  igGetFocusID(): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetFont(): ImFontPtr; cdecl; external IMGUI_DLL;

  function  igGetFontBaked(): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  function  igGetFontRasterizerDensity(): float; cdecl; external IMGUI_DLL;

  function  igGetFontSize(): float; cdecl; external IMGUI_DLL;

  procedure igGetFontTexUvWhitePixel(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetForegroundDrawList_ViewportPtr(
              viewport : ImGuiViewportPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

  function  igGetForegroundDrawList_WindowPtr(
              window : ImGuiWindowPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

  function  igGetFrameCount(): int; cdecl; external IMGUI_DLL;

  function  igGetFrameHeight(): float; cdecl; external IMGUI_DLL;

  function  igGetFrameHeightWithSpacing(): float; cdecl; external IMGUI_DLL;

  function  igGetHoveredID(): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_Str(
              const str_id : ImCharPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_StrStr(
              const str_id_begin : ImCharPtr;
              const str_id_end   : ImCharPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_Ptr(
              const ptr_id : Pointer): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_Int(
              int_id : int): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetIDWithSeed_Str(
              const str_id_begin : ImCharPtr;
              const str_id_end   : ImCharPtr;
                    seed         : ImGuiID  ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetIDWithSeed_Int(
              n    : int    ;
              seed : ImGuiID): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetIO_Nil(): ImGuiIOPtr; cdecl; external IMGUI_DLL;

  function  igGetIO_ContextPtr(
              ctx : ImGuiContextPtr): ImGuiIOPtr; cdecl; external IMGUI_DLL;

  function  igGetInputTextState(
              id : ImGuiID): ImGuiInputTextStatePtr; cdecl; external IMGUI_DLL;

  function  igGetItemFlags(): ImGuiItemFlags; cdecl; external IMGUI_DLL;

  function  igGetItemID(): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igGetItemRectMax(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetItemRectMin(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetItemRectSize(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetItemStatusFlags(): ImGuiItemStatusFlags; cdecl; external IMGUI_DLL;

  function  igGetKeyChordName(
              key_chord : ImGuiKeyChord): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetKeyData_ContextPtr(
              ctx : ImGuiContextPtr;
              key : ImGuiKey       ): ImGuiKeyDataPtr; cdecl; external IMGUI_DLL;

  function  igGetKeyData_Key(
              key : ImGuiKey): ImGuiKeyDataPtr; cdecl; external IMGUI_DLL;

  procedure igGetKeyMagnitude2d(
              pOut      : ImVec2Ptr;
              key_left  : ImGuiKey ;
              key_right : ImGuiKey ;
              key_up    : ImGuiKey ;
              key_down  : ImGuiKey ); cdecl; external IMGUI_DLL;

  function  igGetKeyName(
              key : ImGuiKey): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetKeyOwner(
              key : ImGuiKey): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetKeyOwnerData(
              ctx : ImGuiContextPtr;
              key : ImGuiKey       ): ImGuiKeyOwnerDataPtr; cdecl; external IMGUI_DLL;

  function  igGetKeyPressedAmount(
              key          : ImGuiKey;
              repeat_delay : float   ;
              rate         : float   ): int; cdecl; external IMGUI_DLL;

  function  igGetMainViewport(): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igGetMouseClickedCount(
              button : ImGuiMouseButton): int; cdecl; external IMGUI_DLL;

  function  igGetMouseCursor(): ImGuiMouseCursor; cdecl; external IMGUI_DLL;

  procedure igGetMouseDragDelta(
              pOut           : ImVec2Ptr       ;
              button         : ImGuiMouseButton;
              lock_threshold : float           ); cdecl; external IMGUI_DLL;

  procedure igGetMousePos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetMousePosOnOpeningCurrentPopup(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetMultiSelectState(
              id : ImGuiID): ImGuiMultiSelectStatePtr; cdecl; external IMGUI_DLL;

  function  igGetNavTweakPressedAmount(
              axis : ImGuiAxis): float; cdecl; external IMGUI_DLL;

  function  igGetPlatformIO_Nil(): ImGuiPlatformIOPtr; cdecl; external IMGUI_DLL;

  function  igGetPlatformIO_ContextPtr(
              ctx : ImGuiContextPtr): ImGuiPlatformIOPtr; cdecl; external IMGUI_DLL;

  procedure igGetPopupAllowedExtentRect(
              pOut   : ImRectPtr     ;
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  function  igGetRoundedFontSize(
              size : float): float; cdecl; external IMGUI_DLL;

  function  igGetScrollMaxX(): float; cdecl; external IMGUI_DLL;

  function  igGetScrollMaxY(): float; cdecl; external IMGUI_DLL;

  function  igGetScrollX(): float; cdecl; external IMGUI_DLL;

  function  igGetScrollY(): float; cdecl; external IMGUI_DLL;

  function  igGetShortcutRoutingData(
              key_chord : ImGuiKeyChord): ImGuiKeyRoutingDataPtr; cdecl; external IMGUI_DLL;

  function  igGetStateStorage(): ImGuiStoragePtr; cdecl; external IMGUI_DLL;

  function  igGetStyle(): ImGuiStylePtr; cdecl; external IMGUI_DLL;

  function  igGetStyleColorName(
              idx : ImGuiCol): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetStyleColorVec4(
              idx : ImGuiCol): ImVec4Ptr; cdecl; external IMGUI_DLL;

  function  igGetStyleVarInfo(
              idx : ImGuiStyleVar): ImGuiStyleVarInfoPtr; cdecl; external IMGUI_DLL;

  function  igGetTextLineHeight(): float; cdecl; external IMGUI_DLL;

  function  igGetTextLineHeightWithSpacing(): float; cdecl; external IMGUI_DLL;

  function  igGetTime(): Double; cdecl; external IMGUI_DLL;

  function  igGetTopMostAndVisiblePopupModal(): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igGetTopMostPopupModal(): ImGuiWindowPtr; cdecl; external IMGUI_DLL;

  function  igGetTreeNodeToLabelSpacing(): float; cdecl; external IMGUI_DLL;

  procedure igGetTypematicRepeatRate(
              flags        : ImGuiInputFlags;
              repeat_delay : floatPtr       ;
              repeat_rate  : floatPtr       ); cdecl; external IMGUI_DLL;

  function  igGetTypingSelectRequest(
              flags : ImGuiTypingSelectFlags): ImGuiTypingSelectRequestPtr; cdecl; external IMGUI_DLL;

  function  igGetVersion(): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetViewportPlatformMonitor(
              viewport : ImGuiViewportPtr): ImGuiPlatformMonitorPtr; cdecl; external IMGUI_DLL;

  function  igGetWindowAlwaysWantOwnTabBar(
              window : ImGuiWindowPtr): bool; cdecl; external IMGUI_DLL;

  function  igGetWindowDockID(): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetWindowDockNode(): ImGuiDockNodePtr; cdecl; external IMGUI_DLL;

  function  igGetWindowDpiScale(): float; cdecl; external IMGUI_DLL;

  function  igGetWindowDrawList(): ImDrawListPtr; cdecl; external IMGUI_DLL;

  function  igGetWindowHeight(): float; cdecl; external IMGUI_DLL;

  procedure igGetWindowPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetWindowResizeBorderID(
              window : ImGuiWindowPtr;
              dir    : ImGuiDir      ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetWindowResizeCornerID(
              window : ImGuiWindowPtr;
              n      : int           ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetWindowScrollbarID(
              window : ImGuiWindowPtr;
              axis   : ImGuiAxis     ): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igGetWindowScrollbarRect(
              pOut   : ImRectPtr     ;
              window : ImGuiWindowPtr;
              axis   : ImGuiAxis     ); cdecl; external IMGUI_DLL;

  procedure igGetWindowSize(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetWindowViewport(): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igGetWindowWidth(): float; cdecl; external IMGUI_DLL;

  function  igImAbs_Int(
              x : int): int; cdecl; external IMGUI_DLL;

  function  igImAbs_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  igImAbs_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  igImAlphaBlendColors(
              col_a : ImU32;
              col_b : ImU32): ImU32; cdecl; external IMGUI_DLL;

  procedure igImBezierCubicCalc(
                    pOut : ImVec2Ptr;
              const p1   : ImVec2   ;
              const p2   : ImVec2   ;
              const p3   : ImVec2   ;
              const p4   : ImVec2   ;
                    t    : float    ); cdecl; external IMGUI_DLL;

  procedure igImBezierCubicClosestPoint(
                    pOut         : ImVec2Ptr;
              const p1           : ImVec2   ;
              const p2           : ImVec2   ;
              const p3           : ImVec2   ;
              const p4           : ImVec2   ;
              const p            : ImVec2   ;
                    num_segments : int      ); cdecl; external IMGUI_DLL;

  procedure igImBezierCubicClosestPointCasteljau(
                    pOut     : ImVec2Ptr;
              const p1       : ImVec2   ;
              const p2       : ImVec2   ;
              const p3       : ImVec2   ;
              const p4       : ImVec2   ;
              const p        : ImVec2   ;
                    tess_tol : float    ); cdecl; external IMGUI_DLL;

  procedure igImBezierQuadraticCalc(
                    pOut : ImVec2Ptr;
              const p1   : ImVec2   ;
              const p2   : ImVec2   ;
              const p3   : ImVec2   ;
                    t    : float    ); cdecl; external IMGUI_DLL;

  procedure igImBitArrayClearAllBits(
              arr      : ImU32Ptr;
              bitcount : int     ); cdecl; external IMGUI_DLL;

  procedure igImBitArrayClearBit(
              arr : ImU32Ptr;
              n   : int     ); cdecl; external IMGUI_DLL;

  function  igImBitArrayGetStorageSizeInBytes(
              bitcount : int): size_t; cdecl; external IMGUI_DLL;

  procedure igImBitArraySetBit(
              arr : ImU32Ptr;
              n   : int     ); cdecl; external IMGUI_DLL;

  procedure igImBitArraySetBitRange(
              arr : ImU32Ptr;
              n   : int     ;
              n2  : int     ); cdecl; external IMGUI_DLL;

  function  igImBitArrayTestBit(
              const arr : ImU32Ptr;
                    n   : int     ): bool; cdecl; external IMGUI_DLL;

  function  igImCharIsBlankA(
              c : char): bool; cdecl; external IMGUI_DLL;

  function  igImCharIsBlankW(
              c : ImU32): bool; cdecl; external IMGUI_DLL;

  function  igImCharIsXdigitA(
              c : char): bool; cdecl; external IMGUI_DLL;

  procedure igImClamp(
                    pOut : ImVec2Ptr;
              const v    : ImVec2   ;
              const mn   : ImVec2   ;
              const mx   : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImCountSetBits(
              v : ImU32): ImU32; cdecl; external IMGUI_DLL;

  function  igImDot(
              const a : ImVec2;
              const b : ImVec2): float; cdecl; external IMGUI_DLL;

  function  igImExponentialMovingAverage(
              avg    : float;
              sample : float;
              n      : int  ): float; cdecl; external IMGUI_DLL;

  function  igImFileClose(
              &file : ImFileHandle): bool; cdecl; external IMGUI_DLL;

  function  igImFileGetSize(
              &file : ImFileHandle): ImU64; cdecl; external IMGUI_DLL;

  function  igImFileLoadToMemory(
              const filename      : ImCharPtr;
              const mode          : ImCharPtr;
                    out_file_size : size_tPtr;
                    padding_bytes : int      ): Pointer; cdecl; external IMGUI_DLL;

  function  igImFileOpen(
              const filename : ImCharPtr;
              const mode     : ImCharPtr): ImFileHandle; cdecl; external IMGUI_DLL;

  function  igImFileRead(
              data  : Pointer     ;
              size  : ImU64       ;
              count : ImU64       ;
              &file : ImFileHandle): ImU64; cdecl; external IMGUI_DLL;

  function  igImFileWrite(
              const data  : Pointer     ;
                    size  : ImU64       ;
                    count : ImU64       ;
                    &file : ImFileHandle): ImU64; cdecl; external IMGUI_DLL;

  function  igImFloor_Float(
              f : float): float; cdecl; external IMGUI_DLL;

  procedure igImFloor_Vec2(
                    pOut : ImVec2Ptr;
              const v    : ImVec2   ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasAddDrawListSharedData(
              atlas : ImFontAtlasPtr         ;
              data  : ImDrawListSharedDataPtr); cdecl; external IMGUI_DLL;

  function  igImFontAtlasBakedAdd(
              atlas                   : ImFontAtlasPtr;
              font                    : ImFontPtr     ;
              font_size               : float         ;
              font_rasterizer_density : float         ;
              baked_id                : ImGuiID       ): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  function  igImFontAtlasBakedAddFontGlyph(
                    atlas    : ImFontAtlasPtr ;
                    baked    : ImFontBakedPtr ;
                    src      : ImFontConfigPtr;
              const in_glyph : ImFontGlyphPtr ): ImFontGlyphPtr; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBakedAddFontGlyphAdvancedX(
              atlas     : ImFontAtlasPtr ;
              baked     : ImFontBakedPtr ;
              src       : ImFontConfigPtr;
              codepoint : ImWchar        ;
              advance_x : float          ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBakedDiscard(
              atlas : ImFontAtlasPtr;
              font  : ImFontPtr     ;
              baked : ImFontBakedPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBakedDiscardFontGlyph(
              atlas : ImFontAtlasPtr;
              font  : ImFontPtr     ;
              baked : ImFontBakedPtr;
              glyph : ImFontGlyphPtr); cdecl; external IMGUI_DLL;

  function  igImFontAtlasBakedGetClosestMatch(
              atlas                   : ImFontAtlasPtr;
              font                    : ImFontPtr     ;
              font_size               : float         ;
              font_rasterizer_density : float         ): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  function  igImFontAtlasBakedGetId(
              font_id            : ImGuiID;
              baked_size         : float  ;
              rasterizer_density : float  ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igImFontAtlasBakedGetOrAdd(
              atlas                   : ImFontAtlasPtr;
              font                    : ImFontPtr     ;
              font_size               : float         ;
              font_rasterizer_density : float         ): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBakedSetFontGlyphBitmap(
                    atlas      : ImFontAtlasPtr  ;
                    baked      : ImFontBakedPtr  ;
                    src        : ImFontConfigPtr ;
                    glyph      : ImFontGlyphPtr  ;
                    r          : ImTextureRectPtr;
              const src_pixels : ImU8Ptr         ;
                    src_fmt    : ImTextureFormat ;
                    src_pitch  : int             ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildClear(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildDestroy(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildDiscardBakes(
              atlas         : ImFontAtlasPtr;
              unused_frames : int           ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildGetOversampleFactors(
              src              : ImFontConfigPtr;
              baked            : ImFontBakedPtr ;
              out_oversample_h : intPtr         ;
              out_oversample_v : intPtr         ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildInit(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildLegacyPreloadAllGlyphRanges(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildMain(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildRenderBitmapFromString(
                    atlas          : ImFontAtlasPtr;
                    x              : int           ;
                    y              : int           ;
                    w              : int           ;
                    h              : int           ;
              const in_str         : ImCharPtr     ;
                    in_marker_char : char          ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildSetupFontLoader(
                    atlas       : ImFontAtlasPtr ;
              const font_loader : ImFontLoaderPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildSetupFontSpecialGlyphs(
              atlas : ImFontAtlasPtr ;
              font  : ImFontPtr      ;
              src   : ImFontConfigPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasBuildUpdatePointers(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasDebugLogTextureRequests(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasFontDestroyOutput(
              atlas : ImFontAtlasPtr;
              font  : ImFontPtr     ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasFontDestroySourceData(
              atlas : ImFontAtlasPtr ;
              src   : ImFontConfigPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasFontDiscardBakes(
              atlas         : ImFontAtlasPtr;
              font          : ImFontPtr     ;
              unused_frames : int           ); cdecl; external IMGUI_DLL;

  function  igImFontAtlasFontInitOutput(
              atlas : ImFontAtlasPtr;
              font  : ImFontPtr     ): bool; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasFontSourceAddToFont(
              atlas : ImFontAtlasPtr ;
              font  : ImFontPtr      ;
              src   : ImFontConfigPtr); cdecl; external IMGUI_DLL;

  function  igImFontAtlasFontSourceInit(
              atlas : ImFontAtlasPtr ;
              src   : ImFontConfigPtr): bool; cdecl; external IMGUI_DLL;

  function  igImFontAtlasGetFontLoaderForStbTruetype(): ImFontLoaderPtr; cdecl; external IMGUI_DLL;

type
  TigImFontAtlasGetMouseCursorTexData_out_uv_borderPtr = ^TigImFontAtlasGetMouseCursorTexData_out_uv_border;
  TigImFontAtlasGetMouseCursorTexData_out_uv_border    = array[0..2-1] of ImVec2;
  TigImFontAtlasGetMouseCursorTexData_out_uv_fillPtr = ^TigImFontAtlasGetMouseCursorTexData_out_uv_fill;
  TigImFontAtlasGetMouseCursorTexData_out_uv_fill    = array[0..2-1] of ImVec2;
  function  igImFontAtlasGetMouseCursorTexData(
              atlas         : ImFontAtlasPtr                                      ;
              cursor_type   : ImGuiMouseCursor                                    ;
              out_offset    : ImVec2Ptr                                           ;
              out_size      : ImVec2Ptr                                           ;
              out_uv_border : TigImFontAtlasGetMouseCursorTexData_out_uv_borderPtr;
              out_uv_fill   : TigImFontAtlasGetMouseCursorTexData_out_uv_fillPtr  ): bool; cdecl; external IMGUI_DLL;

  function  igImFontAtlasPackAddRect(
              atlas           : ImFontAtlasPtr         ;
              w               : int                    ;
              h               : int                    ;
              overwrite_entry : ImFontAtlasRectEntryPtr): ImFontAtlasRectId; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasPackDiscardRect(
              atlas : ImFontAtlasPtr   ;
              id    : ImFontAtlasRectId); cdecl; external IMGUI_DLL;

  function  igImFontAtlasPackGetRect(
              atlas : ImFontAtlasPtr   ;
              id    : ImFontAtlasRectId): ImTextureRectPtr; cdecl; external IMGUI_DLL;

  function  igImFontAtlasPackGetRectSafe(
              atlas : ImFontAtlasPtr   ;
              id    : ImFontAtlasRectId): ImTextureRectPtr; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasPackInit(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  function  igImFontAtlasRectId_GetGeneration(
              id : ImFontAtlasRectId): ImU32; cdecl; external IMGUI_DLL;

  function  igImFontAtlasRectId_GetIndex(
              id : ImFontAtlasRectId): int; cdecl; external IMGUI_DLL;

  function  igImFontAtlasRectId_Make(
              index_idx : int;
              gen_idx   : int): ImFontAtlasRectId; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasRemoveDrawListSharedData(
              atlas : ImFontAtlasPtr         ;
              data  : ImDrawListSharedDataPtr); cdecl; external IMGUI_DLL;

  function  igImFontAtlasTextureAdd(
              atlas : ImFontAtlasPtr;
              w     : int           ;
              h     : int           ): ImTextureDataPtr; cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureBlockConvert(
              const src_pixels : ImU8Ptr        ;
                    src_fmt    : ImTextureFormat;
                    src_pitch  : int            ;
                    dst_pixels : ImU8Ptr        ;
                    dst_fmt    : ImTextureFormat;
                    dst_pitch  : int            ;
                    w          : int            ;
                    h          : int            ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureBlockCopy(
              src_tex : ImTextureDataPtr;
              src_x   : int             ;
              src_y   : int             ;
              dst_tex : ImTextureDataPtr;
              dst_x   : int             ;
              dst_y   : int             ;
              w       : int             ;
              h       : int             ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureBlockFill(
              dst_tex : ImTextureDataPtr;
              dst_x   : int             ;
              dst_y   : int             ;
              w       : int             ;
              h       : int             ;
              col     : ImU32           ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureBlockPostProcess(
              data : ImFontAtlasPostProcessDataPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureBlockPostProcessMultiply(
              data            : ImFontAtlasPostProcessDataPtr;
              multiply_factor : float                        ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureBlockQueueUpload(
              atlas : ImFontAtlasPtr  ;
              tex   : ImTextureDataPtr;
              x     : int             ;
              y     : int             ;
              w     : int             ;
              h     : int             ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureCompact(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureGetSizeEstimate(
              pOut  : ImVec2iPtr    ;
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureGrow(
              atlas : ImFontAtlasPtr;
              old_w : int           ;
              old_h : int           ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureMakeSpace(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasTextureRepack(
              atlas : ImFontAtlasPtr;
              w     : int           ;
              h     : int           ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasUpdateDrawListsSharedData(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasUpdateDrawListsTextures(
              atlas   : ImFontAtlasPtr;
              old_tex : ImTextureRef  ;
              new_tex : ImTextureRef  ); cdecl; external IMGUI_DLL;

  procedure igImFontAtlasUpdateNewFrame(
              atlas                 : ImFontAtlasPtr;
              frame_count           : int           ;
              renderer_has_textures : bool          ); cdecl; external IMGUI_DLL;

  procedure igImFontCalcTextSizeEx(
                    pOut             : ImVec2Ptr      ;
                    font             : ImFontPtr      ;
                    size             : float          ;
                    max_width        : float          ;
                    wrap_width       : float          ;
              const text_begin       : ImCharPtr      ;
              const text_end_display : ImCharPtr      ;
              const text_end         : ImCharPtr      ;
              const out_remaining    : ImCharPtrPtr   ;
                    out_offset       : ImVec2Ptr      ;
                    flags            : ImDrawTextFlags); cdecl; external IMGUI_DLL;

  function  igImFontCalcWordWrapPositionEx(
                    font       : ImFontPtr      ;
                    size       : float          ;
              const text       : ImCharPtr      ;
              const text_end   : ImCharPtr      ;
                    wrap_width : float          ;
                    flags      : ImDrawTextFlags): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImFormatString(
                    buf      : ImCharPtr;
                    buf_size : size_t   ;
              const fmt      : ImCharPtr): int varargs; cdecl; external IMGUI_DLL;

  procedure igImFormatStringToTempBuffer(
              const out_buf     : ImCharPtrPtr;
              const out_buf_end : ImCharPtrPtr;
              const fmt         : ImCharPtr   ) varargs; cdecl; external IMGUI_DLL;

  procedure igImFormatStringToTempBufferV(
              const out_buf     : ImCharPtrPtr;
              const out_buf_end : ImCharPtrPtr;
              const fmt         : ImCharPtr   ;
                    args        : va_list     ); cdecl; external IMGUI_DLL;

  function  igImFormatStringV(
                    buf      : ImCharPtr;
                    buf_size : size_t   ;
              const fmt      : ImCharPtr;
                    args     : va_list  ): int; cdecl; external IMGUI_DLL;

  function  igImHashData(
              const data      : Pointer;
                    data_size : size_t ;
                    seed      : ImGuiID): ImGuiID; cdecl; external IMGUI_DLL;

  function  igImHashSkipUncontributingPrefix(
              const &label : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImHashStr(
              const data      : ImCharPtr;
                    data_size : size_t   ;
                    seed      : ImGuiID  ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igImInvLength(
              const lhs        : ImVec2;
                    fail_value : float ): float; cdecl; external IMGUI_DLL;

  function  igImIsFloatAboveGuaranteedIntegerPrecision(
              f : float): bool; cdecl; external IMGUI_DLL;

  function  igImIsPowerOfTwo_Int(
              v : int): bool; cdecl; external IMGUI_DLL;

  function  igImIsPowerOfTwo_U64(
              v : ImU64): bool; cdecl; external IMGUI_DLL;

  function  igImLengthSqr_Vec2(
              const lhs : ImVec2): float; cdecl; external IMGUI_DLL;

  function  igImLengthSqr_Vec4(
              const lhs : ImVec4): float; cdecl; external IMGUI_DLL;

  procedure igImLerp_Vec2Float(
                    pOut : ImVec2Ptr;
              const a    : ImVec2   ;
              const b    : ImVec2   ;
                    t    : float    ); cdecl; external IMGUI_DLL;

  procedure igImLerp_Vec2Vec2(
                    pOut : ImVec2Ptr;
              const a    : ImVec2   ;
              const b    : ImVec2   ;
              const t    : ImVec2   ); cdecl; external IMGUI_DLL;

  procedure igImLerp_Vec4(
                    pOut : ImVec4Ptr;
              const a    : ImVec4   ;
              const b    : ImVec4   ;
                    t    : float    ); cdecl; external IMGUI_DLL;

  procedure igImLineClosestPoint(
                    pOut : ImVec2Ptr;
              const a    : ImVec2   ;
              const b    : ImVec2   ;
              const p    : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImLinearRemapClamp(
              s0 : float;
              s1 : float;
              d0 : float;
              d1 : float;
              x  : float): float; cdecl; external IMGUI_DLL;

  function  igImLinearSweep(
              current : float;
              target  : float;
              speed   : float): float; cdecl; external IMGUI_DLL;

  function  igImLog_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  igImLog_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  igImLowerBound(
              in_begin : ImGuiStoragePairPtr;
              in_end   : ImGuiStoragePairPtr;
              key      : ImGuiID            ): ImGuiStoragePairPtr; cdecl; external IMGUI_DLL;

  procedure igImMax(
                    pOut : ImVec2Ptr;
              const lhs  : ImVec2   ;
              const rhs  : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImMemdup(
              const src  : Pointer;
                    size : size_t ): Pointer; cdecl; external IMGUI_DLL;

  procedure igImMin(
                    pOut : ImVec2Ptr;
              const lhs  : ImVec2   ;
              const rhs  : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImModPositive(
              a : int;
              b : int): int; cdecl; external IMGUI_DLL;

  procedure igImMul(
                    pOut : ImVec2Ptr;
              const lhs  : ImVec2   ;
              const rhs  : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImParseFormatFindEnd(
              const format : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImParseFormatFindStart(
              const format : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImParseFormatPrecision(
              const format        : ImCharPtr;
                    default_value : int      ): int; cdecl; external IMGUI_DLL;

  procedure igImParseFormatSanitizeForPrinting(
              const fmt_in       : ImCharPtr;
                    fmt_out      : ImCharPtr;
                    fmt_out_size : size_t   ); cdecl; external IMGUI_DLL;

  function  igImParseFormatSanitizeForScanning(
              const fmt_in       : ImCharPtr;
                    fmt_out      : ImCharPtr;
                    fmt_out_size : size_t   ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImParseFormatTrimDecorations(
              const format   : ImCharPtr;
                    buf      : ImCharPtr;
                    buf_size : size_t   ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImPow_Float(
              x : float;
              y : float): float; cdecl; external IMGUI_DLL;

  function  igImPow_double(
              x : Double;
              y : Double): Double; cdecl; external IMGUI_DLL;

  procedure igImQsort(
              base            : Pointer               ;
              count           : size_t                ;
              size_of_element : size_t                ;
              compare_func    : igImQsort_compare_func); cdecl; external IMGUI_DLL;

  procedure igImRotate(
                    pOut  : ImVec2Ptr;
              const v     : ImVec2   ;
                    cos_a : float    ;
                    sin_a : float    ); cdecl; external IMGUI_DLL;

  function  igImRound64(
              f : float): float; cdecl; external IMGUI_DLL;

  function  igImRsqrt_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  igImRsqrt_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  igImSaturate(
              f : float): float; cdecl; external IMGUI_DLL;

  function  igImSign_Float(
              x : float): float; cdecl; external IMGUI_DLL;

  function  igImSign_double(
              x : Double): Double; cdecl; external IMGUI_DLL;

  function  igImStrSkipBlank(
              const str : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  procedure igImStrTrimBlanks(
              str : ImCharPtr); cdecl; external IMGUI_DLL;

  function  igImStrbol(
              const buf_mid_line : ImCharPtr;
              const buf_begin    : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImStrchrRange(
              const str_begin : ImCharPtr;
              const str_end   : ImCharPtr;
                    c         : char     ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImStrdup(
              const str : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImStrdupcpy(
                    dst        : ImCharPtr;
                    p_dst_size : size_tPtr;
              const str        : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImStreolRange(
              const str     : ImCharPtr;
              const str_end : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImStricmp(
              const str1 : ImCharPtr;
              const str2 : ImCharPtr): int; cdecl; external IMGUI_DLL;

  function  igImStristr(
              const haystack     : ImCharPtr;
              const haystack_end : ImCharPtr;
              const needle       : ImCharPtr;
              const needle_end   : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImStrlenW(
              const str : ImWcharPtr): int; cdecl; external IMGUI_DLL;

  procedure igImStrncpy(
                    dst   : ImCharPtr;
              const src   : ImCharPtr;
                    count : size_t   ); cdecl; external IMGUI_DLL;

  function  igImStrnicmp(
              const str1  : ImCharPtr;
              const str2  : ImCharPtr;
                    count : size_t   ): int; cdecl; external IMGUI_DLL;

  function  igImTextCalcWordWrapNextLineStart(
              const text     : ImCharPtr      ;
              const text_end : ImCharPtr      ;
                    flags    : ImDrawTextFlags): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImTextCharFromUtf8(
                    out_char    : ImU32Ptr ;
              const in_text     : ImCharPtr;
              const in_text_end : ImCharPtr): int; cdecl; external IMGUI_DLL;

type
  TigImTextCharToUtf8_out_bufPtr = ^TigImTextCharToUtf8_out_buf;
  TigImTextCharToUtf8_out_buf    = array[0..5-1] of char;
  function  igImTextCharToUtf8(
              out_buf : TigImTextCharToUtf8_out_bufPtr;
              c       : ImU32                         ): int; cdecl; external IMGUI_DLL;

  function  igImTextCountCharsFromUtf8(
              const in_text     : ImCharPtr;
              const in_text_end : ImCharPtr): int; cdecl; external IMGUI_DLL;

  function  igImTextCountLines(
              const in_text     : ImCharPtr;
              const in_text_end : ImCharPtr): int; cdecl; external IMGUI_DLL;

  function  igImTextCountUtf8BytesFromChar(
              const in_text     : ImCharPtr;
              const in_text_end : ImCharPtr): int; cdecl; external IMGUI_DLL;

  function  igImTextCountUtf8BytesFromStr(
              const in_text     : ImWcharPtr;
              const in_text_end : ImWcharPtr): int; cdecl; external IMGUI_DLL;

  function  igImTextFindPreviousUtf8Codepoint(
              const in_text_start : ImCharPtr;
              const in_text_curr  : ImCharPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImTextStrFromUtf8(
                    out_buf      : ImWcharPtr  ;
                    out_buf_size : int         ;
              const in_text      : ImCharPtr   ;
              const in_text_end  : ImCharPtr   ;
              const in_remaining : ImCharPtrPtr): int; cdecl; external IMGUI_DLL;

  function  igImTextStrToUtf8(
                    out_buf      : ImCharPtr ;
                    out_buf_size : int       ;
              const in_text      : ImWcharPtr;
              const in_text_end  : ImWcharPtr): int; cdecl; external IMGUI_DLL;

  function  igImTextureDataGetFormatBytesPerPixel(
              format : ImTextureFormat): int; cdecl; external IMGUI_DLL;

  function  igImTextureDataGetFormatName(
              format : ImTextureFormat): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImTextureDataGetStatusName(
              status : ImTextureStatus): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igImToUpper(
              c : char): char; cdecl; external IMGUI_DLL;

  function  igImTriangleArea(
              const a : ImVec2;
              const b : ImVec2;
              const c : ImVec2): float; cdecl; external IMGUI_DLL;

  procedure igImTriangleBarycentricCoords(
              const a     : ImVec2  ;
              const b     : ImVec2  ;
              const c     : ImVec2  ;
              const p     : ImVec2  ;
                    out_u : floatPtr;
                    out_v : floatPtr;
                    out_w : floatPtr); cdecl; external IMGUI_DLL;

  procedure igImTriangleClosestPoint(
                    pOut : ImVec2Ptr;
              const a    : ImVec2   ;
              const b    : ImVec2   ;
              const c    : ImVec2   ;
              const p    : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImTriangleContainsPoint(
              const a : ImVec2;
              const b : ImVec2;
              const c : ImVec2;
              const p : ImVec2): bool; cdecl; external IMGUI_DLL;

  function  igImTriangleIsClockwise(
              const a : ImVec2;
              const b : ImVec2;
              const c : ImVec2): bool; cdecl; external IMGUI_DLL;

  function  igImTrunc_Float(
              f : float): float; cdecl; external IMGUI_DLL;

  procedure igImTrunc_Vec2(
                    pOut : ImVec2Ptr;
              const v    : ImVec2   ); cdecl; external IMGUI_DLL;

  function  igImTrunc64(
              f : float): float; cdecl; external IMGUI_DLL;

  function  igImUpperPowerOfTwo(
              v : int): int; cdecl; external IMGUI_DLL;

  procedure igImage(
                    tex_ref    : ImTextureRef;
              const image_size : ImVec2      ;
              const uv0        : ImVec2      ;
              const uv1        : ImVec2      ); cdecl; external IMGUI_DLL;

  function  igImageButton(
              const str_id     : ImCharPtr   ;
                    tex_ref    : ImTextureRef;
              const image_size : ImVec2      ;
              const uv0        : ImVec2      ;
              const uv1        : ImVec2      ;
              const bg_col     : ImVec4      ;
              const tint_col   : ImVec4      ): bool; cdecl; external IMGUI_DLL;

  function  igImageButtonEx(
                    id         : ImGuiID         ;
                    tex_ref    : ImTextureRef    ;
              const image_size : ImVec2          ;
              const uv0        : ImVec2          ;
              const uv1        : ImVec2          ;
              const bg_col     : ImVec4          ;
              const tint_col   : ImVec4          ;
                    flags      : ImGuiButtonFlags): bool; cdecl; external IMGUI_DLL;

  procedure igImageWithBg(
                    tex_ref    : ImTextureRef;
              const image_size : ImVec2      ;
              const uv0        : ImVec2      ;
              const uv1        : ImVec2      ;
              const bg_col     : ImVec4      ;
              const tint_col   : ImVec4      ); cdecl; external IMGUI_DLL;

  procedure igIndent(
              indent_w : float); cdecl; external IMGUI_DLL;

  procedure igInitialize(); cdecl; external IMGUI_DLL;

  function  igInputDouble(
              const &label    : ImCharPtr          ;
                    v         : PDouble            ;
                    step      : Double             ;
                    step_fast : Double             ;
              const format    : ImCharPtr          ;
                    flags     : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

  function  igInputFloat(
              const &label    : ImCharPtr          ;
                    v         : floatPtr           ;
                    step      : float              ;
                    step_fast : float              ;
              const format    : ImCharPtr          ;
                    flags     : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

type
  TigInputFloat2_vPtr = ^TigInputFloat2_v;
  TigInputFloat2_v    = array[0..2-1] of float;
  function  igInputFloat2(
              const &label : ImCharPtr          ;
                    v      : TigInputFloat2_vPtr;
              const format : ImCharPtr          ;
                    flags  : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

type
  TigInputFloat3_vPtr = ^TigInputFloat3_v;
  TigInputFloat3_v    = array[0..3-1] of float;
  function  igInputFloat3(
              const &label : ImCharPtr          ;
                    v      : TigInputFloat3_vPtr;
              const format : ImCharPtr          ;
                    flags  : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

type
  TigInputFloat4_vPtr = ^TigInputFloat4_v;
  TigInputFloat4_v    = array[0..4-1] of float;
  function  igInputFloat4(
              const &label : ImCharPtr          ;
                    v      : TigInputFloat4_vPtr;
              const format : ImCharPtr          ;
                    flags  : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

  function  igInputInt(
              const &label    : ImCharPtr          ;
                    v         : intPtr             ;
                    step      : int                ;
                    step_fast : int                ;
                    flags     : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

type
  TigInputInt2_vPtr = ^TigInputInt2_v;
  TigInputInt2_v    = array[0..2-1] of int;
  function  igInputInt2(
              const &label : ImCharPtr          ;
                    v      : TigInputInt2_vPtr  ;
                    flags  : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

type
  TigInputInt3_vPtr = ^TigInputInt3_v;
  TigInputInt3_v    = array[0..3-1] of int;
  function  igInputInt3(
              const &label : ImCharPtr          ;
                    v      : TigInputInt3_vPtr  ;
                    flags  : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

type
  TigInputInt4_vPtr = ^TigInputInt4_v;
  TigInputInt4_v    = array[0..4-1] of int;
  function  igInputInt4(
              const &label : ImCharPtr          ;
                    v      : TigInputInt4_vPtr  ;
                    flags  : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

  function  igInputScalar(
              const &label      : ImCharPtr          ;
                    data_type   : ImGuiDataType      ;
                    p_data      : Pointer            ;
              const p_step      : Pointer            ;
              const p_step_fast : Pointer            ;
              const format      : ImCharPtr          ;
                    flags       : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

  function  igInputScalarN(
              const &label      : ImCharPtr          ;
                    data_type   : ImGuiDataType      ;
                    p_data      : Pointer            ;
                    components  : int                ;
              const p_step      : Pointer            ;
              const p_step_fast : Pointer            ;
              const format      : ImCharPtr          ;
                    flags       : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

  function  igInputText(
              const &label    : ImCharPtr             ;
                    buf       : ImCharPtr             ;
                    buf_size  : size_t                ;
                    flags     : ImGuiInputTextFlags   ;
                    callback  : ImGuiInputTextCallback;
                    user_data : Pointer               ): bool; cdecl; external IMGUI_DLL;

  procedure igInputTextDeactivateHook(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  function  igInputTextEx(
              const &label    : ImCharPtr             ;
              const hint      : ImCharPtr             ;
                    buf       : ImCharPtr             ;
                    buf_size  : int                   ;
              const size_arg  : ImVec2                ;
                    flags     : ImGuiInputTextFlags   ;
                    callback  : ImGuiInputTextCallback;
                    user_data : Pointer               ): bool; cdecl; external IMGUI_DLL;

  function  igInputTextMultiline(
              const &label    : ImCharPtr             ;
                    buf       : ImCharPtr             ;
                    buf_size  : size_t                ;
              const size      : ImVec2                ;
                    flags     : ImGuiInputTextFlags   ;
                    callback  : ImGuiInputTextCallback;
                    user_data : Pointer               ): bool; cdecl; external IMGUI_DLL;

  function  igInputTextWithHint(
              const &label    : ImCharPtr             ;
              const hint      : ImCharPtr             ;
                    buf       : ImCharPtr             ;
                    buf_size  : size_t                ;
                    flags     : ImGuiInputTextFlags   ;
                    callback  : ImGuiInputTextCallback;
                    user_data : Pointer               ): bool; cdecl; external IMGUI_DLL;

  function  igInvisibleButton(
              const str_id : ImCharPtr       ;
              const size   : ImVec2          ;
                    flags  : ImGuiButtonFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsActiveIdUsingNavDir(
              dir : ImGuiDir): bool; cdecl; external IMGUI_DLL;

  function  igIsAliasKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyItemActive(): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyItemFocused(): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyItemHovered(): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyMouseDown(): bool; cdecl; external IMGUI_DLL;

  function  igIsClippedEx(
              const bb : ImRect ;
                    id : ImGuiID): bool; cdecl; external IMGUI_DLL;

  function  igIsDragDropActive(): bool; cdecl; external IMGUI_DLL;

  function  igIsDragDropPayloadBeingAccepted(): bool; cdecl; external IMGUI_DLL;

  function  igIsGamepadKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsItemActivated(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemActive(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemActiveAsInputText(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemClicked(
              mouse_button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsItemDeactivated(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemDeactivatedAfterEdit(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemEdited(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemFocused(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemHovered(
              flags : ImGuiHoveredFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsItemToggledOpen(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemToggledSelection(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemVisible(): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyChordPressed_Nil(
              key_chord : ImGuiKeyChord): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyChordPressed_InputFlags(
              key_chord : ImGuiKeyChord  ;
              flags     : ImGuiInputFlags;
              owner_id  : ImGuiID        ): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyDown_Nil(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyDown_ID(
              key      : ImGuiKey;
              owner_id : ImGuiID ): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyPressed_Bool(
              key     : ImGuiKey;
              &repeat : bool    ): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyPressed_InputFlags(
              key      : ImGuiKey       ;
              flags    : ImGuiInputFlags;
              owner_id : ImGuiID        ): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyReleased_Nil(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyReleased_ID(
              key      : ImGuiKey;
              owner_id : ImGuiID ): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyboardKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsLRModKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsLegacyKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseClicked_Bool(
              button  : ImGuiMouseButton;
              &repeat : bool            ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseClicked_InputFlags(
              button   : ImGuiMouseButton;
              flags    : ImGuiInputFlags ;
              owner_id : ImGuiID         ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDoubleClicked_Nil(
              button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDoubleClicked_ID(
              button   : ImGuiMouseButton;
              owner_id : ImGuiID         ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDown_Nil(
              button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDown_ID(
              button   : ImGuiMouseButton;
              owner_id : ImGuiID         ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDragPastThreshold(
              button         : ImGuiMouseButton;
              lock_threshold : float           ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDragging(
              button         : ImGuiMouseButton;
              lock_threshold : float           ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseHoveringRect(
              const r_min : ImVec2;
              const r_max : ImVec2;
                    clip  : bool  ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsMousePosValid(
              const mouse_pos : ImVec2Ptr): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseReleased_Nil(
              button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseReleased_ID(
              button   : ImGuiMouseButton;
              owner_id : ImGuiID         ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseReleasedWithDelay(
              button : ImGuiMouseButton;
              delay  : float           ): bool; cdecl; external IMGUI_DLL;

  function  igIsNamedKey(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsNamedKeyOrMod(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsPopupOpen_Str(
              const str_id : ImCharPtr      ;
                    flags  : ImGuiPopupFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsPopupOpen_ID(
              id          : ImGuiID        ;
              popup_flags : ImGuiPopupFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsRectVisible_Nil(
              const size : ImVec2): bool; cdecl; external IMGUI_DLL;

  function  igIsRectVisible_Vec2(
              const rect_min : ImVec2;
              const rect_max : ImVec2): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowAbove(
              potential_above : ImGuiWindowPtr;
              potential_below : ImGuiWindowPtr): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowAppearing(): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowChildOf(
              window           : ImGuiWindowPtr;
              potential_parent : ImGuiWindowPtr;
              popup_hierarchy  : bool          ;
              dock_hierarchy   : bool          ): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowCollapsed(): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowContentHoverable(
              window : ImGuiWindowPtr   ;
              flags  : ImGuiHoveredFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowDocked(): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowFocused(
              flags : ImGuiFocusedFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowHovered(
              flags : ImGuiHoveredFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowNavFocusable(
              window : ImGuiWindowPtr): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowWithinBeginStackOf(
              window           : ImGuiWindowPtr;
              potential_parent : ImGuiWindowPtr): bool; cdecl; external IMGUI_DLL;

  function  igItemAdd(
              const bb          : ImRect        ;
                    id          : ImGuiID       ;
              const nav_bb      : ImRectPtr     ;
                    extra_flags : ImGuiItemFlags): bool; cdecl; external IMGUI_DLL;

  function  igItemHoverable(
              const bb         : ImRect        ;
                    id         : ImGuiID       ;
                    item_flags : ImGuiItemFlags): bool; cdecl; external IMGUI_DLL;

  procedure igItemSize_Vec2(
              const size            : ImVec2;
                    text_baseline_y : float ); cdecl; external IMGUI_DLL;

  procedure igItemSize_Rect(
              const bb              : ImRect;
                    text_baseline_y : float ); cdecl; external IMGUI_DLL;

  procedure igKeepAliveID(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igLabelText(
              const &label : ImCharPtr;
              const fmt    : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igLabelTextV(
              const &label : ImCharPtr;
              const fmt    : ImCharPtr;
                    args   : va_list  ); cdecl; external IMGUI_DLL;

  function  igListBox_Str_arr(
              const &label          : ImCharPtr  ;
                    current_item    : intPtr     ;
                    items           : ImStringPtr;
                    items_count     : int        ;
                    height_in_items : int        ): bool; cdecl; external IMGUI_DLL;

  function  igListBox_FnStrPtr(
              const &label          : ImCharPtr                ;
                    current_item    : intPtr                   ;
                    getter          : igListBox_FnStrPtr_getter;
                    user_data       : Pointer                  ;
                    items_count     : int                      ;
                    height_in_items : int                      ): bool; cdecl; external IMGUI_DLL;

  procedure igLoadIniSettingsFromDisk(
              const ini_filename : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igLoadIniSettingsFromMemory(
              const ini_data : ImCharPtr;
                    ini_size : size_t   ); cdecl; external IMGUI_DLL;

  function  igLocalizeGetMsg(
              key : ImGuiLocKey): ImCharPtr; cdecl; external IMGUI_DLL;

  procedure igLocalizeRegisterEntries(
              const entries : ImGuiLocEntryPtr;
                    count   : int             ); cdecl; external IMGUI_DLL;

  procedure igLogBegin(
              flags           : ImGuiLogFlags;
              auto_open_depth : int          ); cdecl; external IMGUI_DLL;

  procedure igLogButtons(); cdecl; external IMGUI_DLL;

  procedure igLogFinish(); cdecl; external IMGUI_DLL;

  procedure igLogRenderedText(
              const ref_pos  : ImVec2Ptr;
              const text     : ImCharPtr;
              const text_end : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igLogSetNextTextDecoration(
              const prefix : ImCharPtr;
              const suffix : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igLogText(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igLogTextV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igLogToBuffer(
              auto_open_depth : int); cdecl; external IMGUI_DLL;

  procedure igLogToClipboard(
              auto_open_depth : int); cdecl; external IMGUI_DLL;

  procedure igLogToFile(
                    auto_open_depth : int      ;
              const filename        : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igLogToTTY(
              auto_open_depth : int); cdecl; external IMGUI_DLL;

  procedure igMarkIniSettingsDirty_Nil(); cdecl; external IMGUI_DLL;

  procedure igMarkIniSettingsDirty_WindowPtr(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igMarkItemEdited(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  function  igMemAlloc(
              size : size_t): Pointer; cdecl; external IMGUI_DLL;

  procedure igMemFree(
              ptr : Pointer); cdecl; external IMGUI_DLL;

  function  igMenuItem_Bool(
              const &label   : ImCharPtr;
              const shortcut : ImCharPtr;
                    selected : bool     ;
                    enabled  : bool     ): bool; cdecl; external IMGUI_DLL;

  function  igMenuItem_BoolPtr(
              const &label     : ImCharPtr;
              const shortcut   : ImCharPtr;
                    p_selected : boolPtr  ;
                    enabled    : bool     ): bool; cdecl; external IMGUI_DLL;

  function  igMenuItemEx(
              const &label   : ImCharPtr;
              const icon     : ImCharPtr;
              const shortcut : ImCharPtr;
                    selected : bool     ;
                    enabled  : bool     ): bool; cdecl; external IMGUI_DLL;

  function  igMouseButtonToKey(
              button : ImGuiMouseButton): ImGuiKey; cdecl; external IMGUI_DLL;

  procedure igMultiSelectAddSetAll(
              ms       : ImGuiMultiSelectTempDataPtr;
              selected : bool                       ); cdecl; external IMGUI_DLL;

  procedure igMultiSelectAddSetRange(
              ms         : ImGuiMultiSelectTempDataPtr;
              selected   : bool                       ;
              range_dir  : int                        ;
              first_item : ImGuiSelectionUserData     ;
              last_item  : ImGuiSelectionUserData     ); cdecl; external IMGUI_DLL;

  procedure igMultiSelectItemFooter(
              id         : ImGuiID;
              p_selected : boolPtr;
              p_pressed  : boolPtr); cdecl; external IMGUI_DLL;

  procedure igMultiSelectItemHeader(
              id             : ImGuiID            ;
              p_selected     : boolPtr            ;
              p_button_flags : ImGuiButtonFlagsPtr); cdecl; external IMGUI_DLL;

  procedure igNavClearPreferredPosForAxis(
              axis : ImGuiAxis); cdecl; external IMGUI_DLL;

  procedure igNavHighlightActivated(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igNavInitRequestApplyResult(); cdecl; external IMGUI_DLL;

  procedure igNavInitWindow(
              window       : ImGuiWindowPtr;
              force_reinit : bool          ); cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestApplyResult(); cdecl; external IMGUI_DLL;

  function  igNavMoveRequestButNoResultYet(): bool; cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestCancel(); cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestForward(
              move_dir     : ImGuiDir         ;
              clip_dir     : ImGuiDir         ;
              move_flags   : ImGuiNavMoveFlags;
              scroll_flags : ImGuiScrollFlags ); cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestResolveWithLastItem(
              &result : ImGuiNavItemDataPtr); cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestResolveWithPastTreeNode(
                    &result        : ImGuiNavItemDataPtr      ;
              const tree_node_data : ImGuiTreeNodeStackDataPtr); cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestSubmit(
              move_dir     : ImGuiDir         ;
              clip_dir     : ImGuiDir         ;
              move_flags   : ImGuiNavMoveFlags;
              scroll_flags : ImGuiScrollFlags ); cdecl; external IMGUI_DLL;

  procedure igNavMoveRequestTryWrapping(
              window     : ImGuiWindowPtr   ;
              move_flags : ImGuiNavMoveFlags); cdecl; external IMGUI_DLL;

  procedure igNavUpdateCurrentWindowIsScrollPushableX(); cdecl; external IMGUI_DLL;

  procedure igNewFrame(); cdecl; external IMGUI_DLL;

  procedure igNewLine(); cdecl; external IMGUI_DLL;

  procedure igNextColumn(); cdecl; external IMGUI_DLL;

  procedure igOpenPopup_Str(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

  procedure igOpenPopup_ID(
              id          : ImGuiID        ;
              popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

  procedure igOpenPopupEx(
              id          : ImGuiID        ;
              popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

  procedure igOpenPopupOnItemClick(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

  function  igPlotEx(
                    plot_type     : ImGuiPlotType         ;
              const &label        : ImCharPtr             ;
                    values_getter : igPlotEx_values_getter;
                    data          : Pointer               ;
                    values_count  : int                   ;
                    values_offset : int                   ;
              const overlay_text  : ImCharPtr             ;
                    scale_min     : float                 ;
                    scale_max     : float                 ;
              const size_arg      : ImVec2                ): int; cdecl; external IMGUI_DLL;

  procedure igPlotHistogram_FloatPtr(
              const &label        : ImCharPtr;
              const values        : floatPtr ;
                    values_count  : int      ;
                    values_offset : int      ;
              const overlay_text  : ImCharPtr;
                    scale_min     : float    ;
                    scale_max     : float    ;
                    graph_size    : ImVec2   ;
                    stride        : int      ); cdecl; external IMGUI_DLL;

  procedure igPlotHistogram_FnFloatPtr(
              const &label        : ImCharPtr                               ;
                    values_getter : igPlotHistogram_FnFloatPtr_values_getter;
                    data          : Pointer                                 ;
                    values_count  : int                                     ;
                    values_offset : int                                     ;
              const overlay_text  : ImCharPtr                               ;
                    scale_min     : float                                   ;
                    scale_max     : float                                   ;
                    graph_size    : ImVec2                                  ); cdecl; external IMGUI_DLL;

  procedure igPlotLines_FloatPtr(
              const &label        : ImCharPtr;
              const values        : floatPtr ;
                    values_count  : int      ;
                    values_offset : int      ;
              const overlay_text  : ImCharPtr;
                    scale_min     : float    ;
                    scale_max     : float    ;
                    graph_size    : ImVec2   ;
                    stride        : int      ); cdecl; external IMGUI_DLL;

  procedure igPlotLines_FnFloatPtr(
              const &label        : ImCharPtr                           ;
                    values_getter : igPlotLines_FnFloatPtr_values_getter;
                    data          : Pointer                             ;
                    values_count  : int                                 ;
                    values_offset : int                                 ;
              const overlay_text  : ImCharPtr                           ;
                    scale_min     : float                               ;
                    scale_max     : float                               ;
                    graph_size    : ImVec2                              ); cdecl; external IMGUI_DLL;

  procedure igPopClipRect(); cdecl; external IMGUI_DLL;

  procedure igPopColumnsBackground(); cdecl; external IMGUI_DLL;

  procedure igPopFocusScope(); cdecl; external IMGUI_DLL;

  procedure igPopFont(); cdecl; external IMGUI_DLL;

  procedure igPopID(); cdecl; external IMGUI_DLL;

  procedure igPopItemFlag(); cdecl; external IMGUI_DLL;

  procedure igPopItemWidth(); cdecl; external IMGUI_DLL;

  procedure igPopPasswordFont(); cdecl; external IMGUI_DLL;

  procedure igPopStyleColor(
              count : int); cdecl; external IMGUI_DLL;

  procedure igPopStyleVar(
              count : int); cdecl; external IMGUI_DLL;

  procedure igPopTextWrapPos(); cdecl; external IMGUI_DLL;

  procedure igProgressBar(
                    fraction : float    ;
              const size_arg : ImVec2   ;
              const overlay  : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igPushClipRect(
              const clip_rect_min                    : ImVec2;
              const clip_rect_max                    : ImVec2;
                    intersect_with_current_clip_rect : bool  ); cdecl; external IMGUI_DLL;

  procedure igPushColumnClipRect(
              column_index : int); cdecl; external IMGUI_DLL;

  procedure igPushColumnsBackground(); cdecl; external IMGUI_DLL;

  procedure igPushFocusScope(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igPushFont(
              font                    : ImFontPtr;
              font_size_base_unscaled : float    ); cdecl; external IMGUI_DLL;

  procedure igPushID_Str(
              const str_id : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igPushID_StrStr(
              const str_id_begin : ImCharPtr;
              const str_id_end   : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igPushID_Ptr(
              const ptr_id : Pointer); cdecl; external IMGUI_DLL;

  procedure igPushID_Int(
              int_id : int); cdecl; external IMGUI_DLL;

  procedure igPushItemFlag(
              option  : ImGuiItemFlags;
              enabled : bool          ); cdecl; external IMGUI_DLL;

  procedure igPushItemWidth(
              item_width : float); cdecl; external IMGUI_DLL;

  procedure igPushMultiItemsWidths(
              components : int  ;
              width_full : float); cdecl; external IMGUI_DLL;

  procedure igPushOverrideID(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igPushPasswordFont(); cdecl; external IMGUI_DLL;

  procedure igPushStyleColor_U32(
              idx : ImGuiCol;
              col : ImU32   ); cdecl; external IMGUI_DLL;

  procedure igPushStyleColor_Vec4(
                    idx : ImGuiCol;
              const col : ImVec4  ); cdecl; external IMGUI_DLL;

  procedure igPushStyleVar_Float(
              idx : ImGuiStyleVar;
              val : float        ); cdecl; external IMGUI_DLL;

  procedure igPushStyleVar_Vec2(
                    idx : ImGuiStyleVar;
              const val : ImVec2       ); cdecl; external IMGUI_DLL;

  procedure igPushStyleVarX(
              idx   : ImGuiStyleVar;
              val_x : float        ); cdecl; external IMGUI_DLL;

  procedure igPushStyleVarY(
              idx   : ImGuiStyleVar;
              val_y : float        ); cdecl; external IMGUI_DLL;

  procedure igPushTextWrapPos(
              wrap_local_pos_x : float); cdecl; external IMGUI_DLL;

  function  igRadioButton_Bool(
              const &label : ImCharPtr;
                    active : bool     ): bool; cdecl; external IMGUI_DLL;

  function  igRadioButton_IntPtr(
              const &label   : ImCharPtr;
                    v        : intPtr   ;
                    v_button : int      ): bool; cdecl; external IMGUI_DLL;

  procedure igRegisterFontAtlas(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igRegisterUserTexture(
              tex : ImTextureDataPtr); cdecl; external IMGUI_DLL;

  procedure igRemoveContextHook(
              context        : ImGuiContextPtr;
              hook_to_remove : ImGuiID        ); cdecl; external IMGUI_DLL;

  procedure igRemoveSettingsHandler(
              const type_name : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igRender(); cdecl; external IMGUI_DLL;

  procedure igRenderArrow(
              draw_list : ImDrawListPtr;
              pos       : ImVec2       ;
              col       : ImU32        ;
              dir       : ImGuiDir     ;
              scale     : float        ); cdecl; external IMGUI_DLL;

  procedure igRenderArrowDockMenu(
              draw_list : ImDrawListPtr;
              p_min     : ImVec2       ;
              sz        : float        ;
              col       : ImU32        ); cdecl; external IMGUI_DLL;

  procedure igRenderArrowPointingAt(
              draw_list : ImDrawListPtr;
              pos       : ImVec2       ;
              half_sz   : ImVec2       ;
              direction : ImGuiDir     ;
              col       : ImU32        ); cdecl; external IMGUI_DLL;

  procedure igRenderBullet(
              draw_list : ImDrawListPtr;
              pos       : ImVec2       ;
              col       : ImU32        ); cdecl; external IMGUI_DLL;

  procedure igRenderCheckMark(
              draw_list : ImDrawListPtr;
              pos       : ImVec2       ;
              col       : ImU32        ;
              sz        : float        ); cdecl; external IMGUI_DLL;

  procedure igRenderColorRectWithAlphaCheckerboard(
              draw_list : ImDrawListPtr;
              p_min     : ImVec2       ;
              p_max     : ImVec2       ;
              fill_col  : ImU32        ;
              grid_step : float        ;
              grid_off  : ImVec2       ;
              rounding  : float        ;
              flags     : ImDrawFlags  ); cdecl; external IMGUI_DLL;

  procedure igRenderDragDropTargetRect(
              const bb             : ImRect;
              const item_clip_rect : ImRect); cdecl; external IMGUI_DLL;

  procedure igRenderFrame(
              p_min    : ImVec2;
              p_max    : ImVec2;
              fill_col : ImU32 ;
              borders  : bool  ;
              rounding : float ); cdecl; external IMGUI_DLL;

  procedure igRenderFrameBorder(
              p_min    : ImVec2;
              p_max    : ImVec2;
              rounding : float ); cdecl; external IMGUI_DLL;

  procedure igRenderMouseCursor(
              pos          : ImVec2          ;
              scale        : float           ;
              mouse_cursor : ImGuiMouseCursor;
              col_fill     : ImU32           ;
              col_border   : ImU32           ;
              col_shadow   : ImU32           ); cdecl; external IMGUI_DLL;

  procedure igRenderNavCursor(
              const bb    : ImRect                   ;
                    id    : ImGuiID                  ;
                    flags : ImGuiNavRenderCursorFlags); cdecl; external IMGUI_DLL;

  procedure igRenderPlatformWindowsDefault(
              platform_render_arg : Pointer;
              renderer_render_arg : Pointer); cdecl; external IMGUI_DLL;

  procedure igRenderRectFilledRangeH(
                    draw_list    : ImDrawListPtr;
              const rect         : ImRect       ;
                    col          : ImU32        ;
                    x_start_norm : float        ;
                    x_end_norm   : float        ;
                    rounding     : float        ); cdecl; external IMGUI_DLL;

  procedure igRenderRectFilledWithHole(
                    draw_list : ImDrawListPtr;
              const outer     : ImRect       ;
              const inner     : ImRect       ;
                    col       : ImU32        ;
                    rounding  : float        ); cdecl; external IMGUI_DLL;

  procedure igRenderText(
                    pos                  : ImVec2   ;
              const text                 : ImCharPtr;
              const text_end             : ImCharPtr;
                    hide_text_after_hash : bool     ); cdecl; external IMGUI_DLL;

  procedure igRenderTextClipped(
              const pos_min            : ImVec2   ;
              const pos_max            : ImVec2   ;
              const text               : ImCharPtr;
              const text_end           : ImCharPtr;
              const text_size_if_known : ImVec2Ptr;
              const align              : ImVec2   ;
              const clip_rect          : ImRectPtr); cdecl; external IMGUI_DLL;

  procedure igRenderTextClippedEx(
                    draw_list          : ImDrawListPtr;
              const pos_min            : ImVec2       ;
              const pos_max            : ImVec2       ;
              const text               : ImCharPtr    ;
              const text_end           : ImCharPtr    ;
              const text_size_if_known : ImVec2Ptr    ;
              const align              : ImVec2       ;
              const clip_rect          : ImRectPtr    ); cdecl; external IMGUI_DLL;

  procedure igRenderTextEllipsis(
                    draw_list          : ImDrawListPtr;
              const pos_min            : ImVec2       ;
              const pos_max            : ImVec2       ;
                    ellipsis_max_x     : float        ;
              const text               : ImCharPtr    ;
              const text_end           : ImCharPtr    ;
              const text_size_if_known : ImVec2Ptr    ); cdecl; external IMGUI_DLL;

  procedure igRenderTextWrapped(
                    pos        : ImVec2   ;
              const text       : ImCharPtr;
              const text_end   : ImCharPtr;
                    wrap_width : float    ); cdecl; external IMGUI_DLL;

  procedure igResetMouseDragDelta(
              button : ImGuiMouseButton); cdecl; external IMGUI_DLL;

  procedure igSameLine(
              offset_from_start_x : float;
              spacing             : float); cdecl; external IMGUI_DLL;

  procedure igSaveIniSettingsToDisk(
              const ini_filename : ImCharPtr); cdecl; external IMGUI_DLL;

  function  igSaveIniSettingsToMemory(
              out_ini_size : size_tPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  procedure igScaleWindowsInViewport(
              viewport : ImGuiViewportPPtr;
              scale    : float            ); cdecl; external IMGUI_DLL;

  procedure igScrollToBringRectIntoView(
                    window : ImGuiWindowPtr;
              const rect   : ImRect        ); cdecl; external IMGUI_DLL;

  procedure igScrollToItem(
              flags : ImGuiScrollFlags); cdecl; external IMGUI_DLL;

  procedure igScrollToRect(
                    window : ImGuiWindowPtr  ;
              const rect   : ImRect          ;
                    flags  : ImGuiScrollFlags); cdecl; external IMGUI_DLL;

  procedure igScrollToRectEx(
                    pOut   : ImVec2Ptr       ;
                    window : ImGuiWindowPtr  ;
              const rect   : ImRect          ;
                    flags  : ImGuiScrollFlags); cdecl; external IMGUI_DLL;

  procedure igScrollbar(
              axis : ImGuiAxis); cdecl; external IMGUI_DLL;

  function  igScrollbarEx(
              const bb                  : ImRect     ;
                    id                  : ImGuiID    ;
                    axis                : ImGuiAxis  ;
                    p_scroll_v          : ImS64Ptr   ;
                    avail_v             : ImS64      ;
                    contents_v          : ImS64      ;
                    draw_rounding_flags : ImDrawFlags): bool; cdecl; external IMGUI_DLL;

  function  igSelectable_Bool(
              const &label   : ImCharPtr           ;
                    selected : bool                ;
                    flags    : ImGuiSelectableFlags;
              const size     : ImVec2              ): bool; cdecl; external IMGUI_DLL;

  function  igSelectable_BoolPtr(
              const &label     : ImCharPtr           ;
                    p_selected : boolPtr             ;
                    flags      : ImGuiSelectableFlags;
              const size       : ImVec2              ): bool; cdecl; external IMGUI_DLL;

  procedure igSeparator(); cdecl; external IMGUI_DLL;

  procedure igSeparatorEx(
              flags     : ImGuiSeparatorFlags;
              thickness : float              ); cdecl; external IMGUI_DLL;

  procedure igSeparatorText(
              const &label : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igSeparatorTextEx(
                    id          : ImGuiID  ;
              const &label      : ImCharPtr;
              const label_end   : ImCharPtr;
                    extra_width : float    ); cdecl; external IMGUI_DLL;

  procedure igSetActiveID(
              id     : ImGuiID       ;
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igSetActiveIdUsingAllKeyboardKeys(); cdecl; external IMGUI_DLL;

  procedure igSetAllocatorFunctions(
              alloc_func : ImGuiMemAllocFunc;
              free_func  : ImGuiMemFreeFunc ;
              user_data  : Pointer          ); cdecl; external IMGUI_DLL;

  procedure igSetClipboardText(
              const text : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igSetColorEditOptions(
              flags : ImGuiColorEditFlags); cdecl; external IMGUI_DLL;

  procedure igSetColumnOffset(
              column_index : int  ;
              offset_x     : float); cdecl; external IMGUI_DLL;

  procedure igSetColumnWidth(
              column_index : int  ;
              width        : float); cdecl; external IMGUI_DLL;

  procedure igSetCurrentContext(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igSetCurrentFont(
              font                     : ImFontPtr;
              font_size_before_scaling : float    ;
              font_size_after_scaling  : float    ); cdecl; external IMGUI_DLL;

  procedure igSetCurrentViewport(
              window   : ImGuiWindowPtr   ;
              viewport : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure igSetCursorPos(
              const local_pos : ImVec2); cdecl; external IMGUI_DLL;

  procedure igSetCursorPosX(
              local_x : float); cdecl; external IMGUI_DLL;

  procedure igSetCursorPosY(
              local_y : float); cdecl; external IMGUI_DLL;

  procedure igSetCursorScreenPos(
              const pos : ImVec2); cdecl; external IMGUI_DLL;

  function  igSetDragDropPayload(
              const &type : ImCharPtr;
              const data  : Pointer  ;
                    sz    : size_t   ;
                    cond  : ImGuiCond): bool; cdecl; external IMGUI_DLL;

  procedure igSetFocusID(
              id     : ImGuiID       ;
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igSetFontRasterizerDensity(
              rasterizer_density : float); cdecl; external IMGUI_DLL;

  procedure igSetHoveredID(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igSetItemDefaultFocus(); cdecl; external IMGUI_DLL;

  procedure igSetItemKeyOwner_Nil(
              key : ImGuiKey); cdecl; external IMGUI_DLL;

  procedure igSetItemKeyOwner_InputFlags(
              key   : ImGuiKey       ;
              flags : ImGuiInputFlags); cdecl; external IMGUI_DLL;

  procedure igSetItemTooltip(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igSetItemTooltipV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igSetKeyOwner(
              key      : ImGuiKey       ;
              owner_id : ImGuiID        ;
              flags    : ImGuiInputFlags); cdecl; external IMGUI_DLL;

  procedure igSetKeyOwnersForKeyChord(
              key      : ImGuiKeyChord  ;
              owner_id : ImGuiID        ;
              flags    : ImGuiInputFlags); cdecl; external IMGUI_DLL;

  procedure igSetKeyboardFocusHere(
              offset : int); cdecl; external IMGUI_DLL;

  procedure igSetLastItemData(
                    item_id      : ImGuiID             ;
                    item_flags   : ImGuiItemFlags      ;
                    status_flags : ImGuiItemStatusFlags;
              const item_rect    : ImRect              ); cdecl; external IMGUI_DLL;

  procedure igSetMouseCursor(
              cursor_type : ImGuiMouseCursor); cdecl; external IMGUI_DLL;

  procedure igSetNavCursorVisible(
              visible : bool); cdecl; external IMGUI_DLL;

  procedure igSetNavCursorVisibleAfterMove(); cdecl; external IMGUI_DLL;

  procedure igSetNavFocusScope(
              focus_scope_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igSetNavID(
                    id             : ImGuiID      ;
                    nav_layer      : ImGuiNavLayer;
                    focus_scope_id : ImGuiID      ;
              const rect_rel       : ImRect       ); cdecl; external IMGUI_DLL;

  procedure igSetNavWindow(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igSetNextFrameWantCaptureKeyboard(
              want_capture_keyboard : bool); cdecl; external IMGUI_DLL;

  procedure igSetNextFrameWantCaptureMouse(
              want_capture_mouse : bool); cdecl; external IMGUI_DLL;

  procedure igSetNextItemAllowOverlap(); cdecl; external IMGUI_DLL;

  procedure igSetNextItemOpen(
              is_open : bool     ;
              cond    : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetNextItemRefVal(
              data_type : ImGuiDataType;
              p_data    : Pointer      ); cdecl; external IMGUI_DLL;

  procedure igSetNextItemSelectionUserData(
              selection_user_data : ImGuiSelectionUserData); cdecl; external IMGUI_DLL;

  procedure igSetNextItemShortcut(
              key_chord : ImGuiKeyChord  ;
              flags     : ImGuiInputFlags); cdecl; external IMGUI_DLL;

  procedure igSetNextItemStorageID(
              storage_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igSetNextItemWidth(
              item_width : float); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowBgAlpha(
              alpha : float); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowClass(
              const window_class : ImGuiWindowClassPtr); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowCollapsed(
              collapsed : bool     ;
              cond      : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowContentSize(
              const size : ImVec2); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowDockID(
              dock_id : ImGuiID  ;
              cond    : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowFocus(); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowPos(
              const pos   : ImVec2   ;
                    cond  : ImGuiCond;
              const pivot : ImVec2   ); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowRefreshPolicy(
              flags : ImGuiWindowRefreshFlags); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowScroll(
              const scroll : ImVec2); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowSize(
              const size : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowSizeConstraints(
              const size_min             : ImVec2           ;
              const size_max             : ImVec2           ;
                    custom_callback      : ImGuiSizeCallback;
                    custom_callback_data : Pointer          ); cdecl; external IMGUI_DLL;

  procedure igSetNextWindowViewport(
              viewport_id : ImGuiID); cdecl; external IMGUI_DLL;

  procedure igSetScrollFromPosX_Float(
              local_x        : float;
              center_x_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollFromPosX_WindowPtr(
              window         : ImGuiWindowPtr;
              local_x        : float         ;
              center_x_ratio : float         ); cdecl; external IMGUI_DLL;

  procedure igSetScrollFromPosY_Float(
              local_y        : float;
              center_y_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollFromPosY_WindowPtr(
              window         : ImGuiWindowPtr;
              local_y        : float         ;
              center_y_ratio : float         ); cdecl; external IMGUI_DLL;

  procedure igSetScrollHereX(
              center_x_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollHereY(
              center_y_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollX_Float(
              scroll_x : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollX_WindowPtr(
              window   : ImGuiWindowPtr;
              scroll_x : float         ); cdecl; external IMGUI_DLL;

  procedure igSetScrollY_Float(
              scroll_y : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollY_WindowPtr(
              window   : ImGuiWindowPtr;
              scroll_y : float         ); cdecl; external IMGUI_DLL;

  function  igSetShortcutRouting(
              key_chord : ImGuiKeyChord  ;
              flags     : ImGuiInputFlags;
              owner_id  : ImGuiID        ): bool; cdecl; external IMGUI_DLL;

  procedure igSetStateStorage(
              storage : ImGuiStoragePtr); cdecl; external IMGUI_DLL;

  procedure igSetTabItemClosed(
              const tab_or_docked_window_label : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igSetTooltip(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igSetTooltipV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igSetWindowClipRectBeforeSetChannel(
                    window    : ImGuiWindowPtr;
              const clip_rect : ImRect        ); cdecl; external IMGUI_DLL;

  procedure igSetWindowCollapsed_Bool(
              collapsed : bool     ;
              cond      : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowCollapsed_Str(
              const name      : ImCharPtr;
                    collapsed : bool     ;
                    cond      : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowCollapsed_WindowPtr(
              window    : ImGuiWindowPtr;
              collapsed : bool          ;
              cond      : ImGuiCond     ); cdecl; external IMGUI_DLL;

  procedure igSetWindowDock(
              window  : ImGuiWindowPtr;
              dock_id : ImGuiID       ;
              cond    : ImGuiCond     ); cdecl; external IMGUI_DLL;

  procedure igSetWindowFocus_Nil(); cdecl; external IMGUI_DLL;

  procedure igSetWindowFocus_Str(
              const name : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igSetWindowHiddenAndSkipItemsForCurrentFrame(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igSetWindowHitTestHole(
                    window : ImGuiWindowPtr;
              const pos    : ImVec2        ;
              const size   : ImVec2        ); cdecl; external IMGUI_DLL;

  procedure igSetWindowParentWindowForFocusRoute(
              window        : ImGuiWindowPtr;
              parent_window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igSetWindowPos_Vec2(
              const pos  : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowPos_Str(
              const name : ImCharPtr;
              const pos  : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowPos_WindowPtr(
                    window : ImGuiWindowPtr;
              const pos    : ImVec2        ;
                    cond   : ImGuiCond     ); cdecl; external IMGUI_DLL;

  procedure igSetWindowSize_Vec2(
              const size : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowSize_Str(
              const name : ImCharPtr;
              const size : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowSize_WindowPtr(
                    window : ImGuiWindowPtr;
              const size   : ImVec2        ;
                    cond   : ImGuiCond     ); cdecl; external IMGUI_DLL;

  procedure igSetWindowViewport(
              window   : ImGuiWindowPtr   ;
              viewport : ImGuiViewportPPtr); cdecl; external IMGUI_DLL;

  procedure igShadeVertsLinearColorGradientKeepAlpha(
              draw_list      : ImDrawListPtr;
              vert_start_idx : int          ;
              vert_end_idx   : int          ;
              gradient_p0    : ImVec2       ;
              gradient_p1    : ImVec2       ;
              col0           : ImU32        ;
              col1           : ImU32        ); cdecl; external IMGUI_DLL;

  procedure igShadeVertsLinearUV(
                    draw_list      : ImDrawListPtr;
                    vert_start_idx : int          ;
                    vert_end_idx   : int          ;
              const a              : ImVec2       ;
              const b              : ImVec2       ;
              const uv_a           : ImVec2       ;
              const uv_b           : ImVec2       ;
                    clamp          : bool         ); cdecl; external IMGUI_DLL;

  procedure igShadeVertsTransformPos(
                    draw_list      : ImDrawListPtr;
                    vert_start_idx : int          ;
                    vert_end_idx   : int          ;
              const pivot_in       : ImVec2       ;
                    cos_a          : float        ;
                    sin_a          : float        ;
              const pivot_out      : ImVec2       ); cdecl; external IMGUI_DLL;

  function  igShortcut_Nil(
              key_chord : ImGuiKeyChord  ;
              flags     : ImGuiInputFlags): bool; cdecl; external IMGUI_DLL;

  function  igShortcut_ID(
              key_chord : ImGuiKeyChord  ;
              flags     : ImGuiInputFlags;
              owner_id  : ImGuiID        ): bool; cdecl; external IMGUI_DLL;

  procedure igShowAboutWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowDebugLogWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowDemoWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowFontAtlas(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igShowFontSelector(
              const &label : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igShowIDStackToolWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowMetricsWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowStyleEditor(
              ref : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  function  igShowStyleSelector(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  procedure igShowUserGuide(); cdecl; external IMGUI_DLL;

  procedure igShrinkWidths(
              items        : ImGuiShrinkWidthItemPtr;
              count        : int                    ;
              width_excess : float                  ;
              width_min    : float                  ); cdecl; external IMGUI_DLL;

  procedure igShutdown(); cdecl; external IMGUI_DLL;

  function  igSliderAngle(
              const &label        : ImCharPtr       ;
                    v_rad         : floatPtr        ;
                    v_degrees_min : float           ;
                    v_degrees_max : float           ;
              const format        : ImCharPtr       ;
                    flags         : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igSliderBehavior(
              const bb          : ImRect          ;
                    id          : ImGuiID         ;
                    data_type   : ImGuiDataType   ;
                    p_v         : Pointer         ;
              const p_min       : Pointer         ;
              const p_max       : Pointer         ;
              const format      : ImCharPtr       ;
                    flags       : ImGuiSliderFlags;
                    out_grab_bb : ImRectPtr       ): bool; cdecl; external IMGUI_DLL;

  function  igSliderFloat(
              const &label : ImCharPtr       ;
                    v      : floatPtr        ;
                    v_min  : float           ;
                    v_max  : float           ;
              const format : ImCharPtr       ;
                    flags  : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

type
  TigSliderFloat2_vPtr = ^TigSliderFloat2_v;
  TigSliderFloat2_v    = array[0..2-1] of float;
  function  igSliderFloat2(
              const &label : ImCharPtr           ;
                    v      : TigSliderFloat2_vPtr;
                    v_min  : float               ;
                    v_max  : float               ;
              const format : ImCharPtr           ;
                    flags  : ImGuiSliderFlags    ): bool; cdecl; external IMGUI_DLL;

type
  TigSliderFloat3_vPtr = ^TigSliderFloat3_v;
  TigSliderFloat3_v    = array[0..3-1] of float;
  function  igSliderFloat3(
              const &label : ImCharPtr           ;
                    v      : TigSliderFloat3_vPtr;
                    v_min  : float               ;
                    v_max  : float               ;
              const format : ImCharPtr           ;
                    flags  : ImGuiSliderFlags    ): bool; cdecl; external IMGUI_DLL;

type
  TigSliderFloat4_vPtr = ^TigSliderFloat4_v;
  TigSliderFloat4_v    = array[0..4-1] of float;
  function  igSliderFloat4(
              const &label : ImCharPtr           ;
                    v      : TigSliderFloat4_vPtr;
                    v_min  : float               ;
                    v_max  : float               ;
              const format : ImCharPtr           ;
                    flags  : ImGuiSliderFlags    ): bool; cdecl; external IMGUI_DLL;

  function  igSliderInt(
              const &label : ImCharPtr       ;
                    v      : intPtr          ;
                    v_min  : int             ;
                    v_max  : int             ;
              const format : ImCharPtr       ;
                    flags  : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

type
  TigSliderInt2_vPtr = ^TigSliderInt2_v;
  TigSliderInt2_v    = array[0..2-1] of int;
  function  igSliderInt2(
              const &label : ImCharPtr         ;
                    v      : TigSliderInt2_vPtr;
                    v_min  : int               ;
                    v_max  : int               ;
              const format : ImCharPtr         ;
                    flags  : ImGuiSliderFlags  ): bool; cdecl; external IMGUI_DLL;

type
  TigSliderInt3_vPtr = ^TigSliderInt3_v;
  TigSliderInt3_v    = array[0..3-1] of int;
  function  igSliderInt3(
              const &label : ImCharPtr         ;
                    v      : TigSliderInt3_vPtr;
                    v_min  : int               ;
                    v_max  : int               ;
              const format : ImCharPtr         ;
                    flags  : ImGuiSliderFlags  ): bool; cdecl; external IMGUI_DLL;

type
  TigSliderInt4_vPtr = ^TigSliderInt4_v;
  TigSliderInt4_v    = array[0..4-1] of int;
  function  igSliderInt4(
              const &label : ImCharPtr         ;
                    v      : TigSliderInt4_vPtr;
                    v_min  : int               ;
                    v_max  : int               ;
              const format : ImCharPtr         ;
                    flags  : ImGuiSliderFlags  ): bool; cdecl; external IMGUI_DLL;

  function  igSliderScalar(
              const &label    : ImCharPtr       ;
                    data_type : ImGuiDataType   ;
                    p_data    : Pointer         ;
              const p_min     : Pointer         ;
              const p_max     : Pointer         ;
              const format    : ImCharPtr       ;
                    flags     : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igSliderScalarN(
              const &label     : ImCharPtr       ;
                    data_type  : ImGuiDataType   ;
                    p_data     : Pointer         ;
                    components : int             ;
              const p_min      : Pointer         ;
              const p_max      : Pointer         ;
              const format     : ImCharPtr       ;
                    flags      : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igSmallButton(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  procedure igSpacing(); cdecl; external IMGUI_DLL;

  function  igSplitterBehavior(
              const bb                     : ImRect   ;
                    id                     : ImGuiID  ;
                    axis                   : ImGuiAxis;
                    size1                  : floatPtr ;
                    size2                  : floatPtr ;
                    min_size1              : float    ;
                    min_size2              : float    ;
                    hover_extend           : float    ;
                    hover_visibility_delay : float    ;
                    bg_col                 : ImU32    ): bool; cdecl; external IMGUI_DLL;

  procedure igStartMouseMovingWindow(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  procedure igStartMouseMovingWindowOrNode(
              window : ImGuiWindowPtr  ;
              node   : ImGuiDockNodePtr;
              undock : bool            ); cdecl; external IMGUI_DLL;

  procedure igStopMouseMovingWindow(); cdecl; external IMGUI_DLL;

  procedure igStyleColorsClassic(
              dst : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  procedure igStyleColorsDark(
              dst : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  procedure igStyleColorsLight(
              dst : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  procedure igTabBarAddTab(
              tab_bar   : ImGuiTabBarPtr   ;
              tab_flags : ImGuiTabItemFlags;
              window    : ImGuiWindowPtr   ); cdecl; external IMGUI_DLL;

  procedure igTabBarCloseTab(
              tab_bar : ImGuiTabBarPtr ;
              tab     : ImGuiTabItemPtr); cdecl; external IMGUI_DLL;

  function  igTabBarFindByID(
              id : ImGuiID): ImGuiTabBarPtr; cdecl; external IMGUI_DLL;

  function  igTabBarFindMostRecentlySelectedTabForActiveWindow(
              tab_bar : ImGuiTabBarPtr): ImGuiTabItemPtr; cdecl; external IMGUI_DLL;

  function  igTabBarFindTabByID(
              tab_bar : ImGuiTabBarPtr;
              tab_id  : ImGuiID       ): ImGuiTabItemPtr; cdecl; external IMGUI_DLL;

  function  igTabBarFindTabByOrder(
              tab_bar : ImGuiTabBarPtr;
              order   : int           ): ImGuiTabItemPtr; cdecl; external IMGUI_DLL;

  function  igTabBarGetCurrentTab(
              tab_bar : ImGuiTabBarPtr): ImGuiTabItemPtr; cdecl; external IMGUI_DLL;

  function  igTabBarGetTabName(
              tab_bar : ImGuiTabBarPtr ;
              tab     : ImGuiTabItemPtr): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igTabBarGetTabOrder(
              tab_bar : ImGuiTabBarPtr ;
              tab     : ImGuiTabItemPtr): int; cdecl; external IMGUI_DLL;

  function  igTabBarProcessReorder(
              tab_bar : ImGuiTabBarPtr): bool; cdecl; external IMGUI_DLL;

  procedure igTabBarQueueFocus_TabItemPtr(
              tab_bar : ImGuiTabBarPtr ;
              tab     : ImGuiTabItemPtr); cdecl; external IMGUI_DLL;

  procedure igTabBarQueueFocus_Str(
                    tab_bar  : ImGuiTabBarPtr;
              const tab_name : ImCharPtr     ); cdecl; external IMGUI_DLL;

  procedure igTabBarQueueReorder(
              tab_bar : ImGuiTabBarPtr ;
              tab     : ImGuiTabItemPtr;
              offset  : int            ); cdecl; external IMGUI_DLL;

  procedure igTabBarQueueReorderFromMousePos(
              tab_bar   : ImGuiTabBarPtr ;
              tab       : ImGuiTabItemPtr;
              mouse_pos : ImVec2         ); cdecl; external IMGUI_DLL;

  procedure igTabBarRemove(
              tab_bar : ImGuiTabBarPtr); cdecl; external IMGUI_DLL;

  procedure igTabBarRemoveTab(
              tab_bar : ImGuiTabBarPtr;
              tab_id  : ImGuiID       ); cdecl; external IMGUI_DLL;

  procedure igTabItemBackground(
                    draw_list : ImDrawListPtr    ;
              const bb        : ImRect           ;
                    flags     : ImGuiTabItemFlags;
                    col       : ImU32            ); cdecl; external IMGUI_DLL;

  function  igTabItemButton(
              const &label : ImCharPtr        ;
                    flags  : ImGuiTabItemFlags): bool; cdecl; external IMGUI_DLL;

  procedure igTabItemCalcSize_Str(
                    pOut                               : ImVec2Ptr;
              const &label                             : ImCharPtr;
                    has_close_button_or_unsaved_marker : bool     ); cdecl; external IMGUI_DLL;

  procedure igTabItemCalcSize_WindowPtr(
              pOut   : ImVec2Ptr     ;
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  function  igTabItemEx(
                    tab_bar       : ImGuiTabBarPtr   ;
              const &label        : ImCharPtr        ;
                    p_open        : boolPtr          ;
                    flags         : ImGuiTabItemFlags;
                    docked_window : ImGuiWindowPtr   ): bool; cdecl; external IMGUI_DLL;

  procedure igTabItemLabelAndCloseButton(
                    draw_list           : ImDrawListPtr    ;
              const bb                  : ImRect           ;
                    flags               : ImGuiTabItemFlags;
                    frame_padding       : ImVec2           ;
              const &label              : ImCharPtr        ;
                    tab_id              : ImGuiID          ;
                    close_button_id     : ImGuiID          ;
                    is_contents_visible : bool             ;
                    out_just_closed     : boolPtr          ;
                    out_text_clipped    : boolPtr          ); cdecl; external IMGUI_DLL;

  procedure igTabItemSpacing(
              const str_id : ImCharPtr        ;
                    flags  : ImGuiTabItemFlags;
                    width  : float            ); cdecl; external IMGUI_DLL;

  procedure igTableAngledHeadersRow(); cdecl; external IMGUI_DLL;

  procedure igTableAngledHeadersRowEx(
                    row_id          : ImGuiID                ;
                    angle           : float                  ;
                    max_label_width : float                  ;
              const data            : ImGuiTableHeaderDataPtr;
                    data_count      : int                    ); cdecl; external IMGUI_DLL;

  procedure igTableBeginApplyRequests(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableBeginCell(
              table    : ImGuiTablePtr;
              column_n : int          ); cdecl; external IMGUI_DLL;

  function  igTableBeginContextMenuPopup(
              table : ImGuiTablePtr): bool; cdecl; external IMGUI_DLL;

  procedure igTableBeginInitMemory(
              table         : ImGuiTablePtr;
              columns_count : int          ); cdecl; external IMGUI_DLL;

  procedure igTableBeginRow(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  function  igTableCalcMaxColumnWidth(
              const table    : ImGuiTablePtr;
                    column_n : int          ): float; cdecl; external IMGUI_DLL;

  procedure igTableDrawBorders(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableDrawDefaultContextMenu(
              table                        : ImGuiTablePtr  ;
              flags_for_section_to_display : ImGuiTableFlags); cdecl; external IMGUI_DLL;

  procedure igTableEndCell(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableEndRow(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  function  igTableFindByID(
              id : ImGuiID): ImGuiTablePtr; cdecl; external IMGUI_DLL;

  procedure igTableFixColumnSortDirection(
              table  : ImGuiTablePtr      ;
              column : ImGuiTableColumnPtr); cdecl; external IMGUI_DLL;

  procedure igTableGcCompactSettings(); cdecl; external IMGUI_DLL;

  procedure igTableGcCompactTransientBuffers_TablePtr(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableGcCompactTransientBuffers_TableTempDataPtr(
              table : ImGuiTableTempDataPtr); cdecl; external IMGUI_DLL;

  function  igTableGetBoundSettings(
              table : ImGuiTablePtr): ImGuiTableSettingsPtr; cdecl; external IMGUI_DLL;

  procedure igTableGetCellBgRect(
                    pOut     : ImRectPtr    ;
              const table    : ImGuiTablePtr;
                    column_n : int          ); cdecl; external IMGUI_DLL;

  function  igTableGetColumnCount(): int; cdecl; external IMGUI_DLL;

  function  igTableGetColumnFlags(
              column_n : int): ImGuiTableColumnFlags; cdecl; external IMGUI_DLL;

  function  igTableGetColumnIndex(): int; cdecl; external IMGUI_DLL;

  function  igTableGetColumnName_Int(
              column_n : int): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igTableGetColumnName_TablePtr(
              const table    : ImGuiTablePtr;
                    column_n : int          ): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igTableGetColumnNextSortDirection(
              column : ImGuiTableColumnPtr): ImGuiSortDirection; cdecl; external IMGUI_DLL;

  function  igTableGetColumnResizeID(
              table       : ImGuiTablePtr;
              column_n    : int          ;
              instance_no : int          ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igTableGetColumnWidthAuto(
              table  : ImGuiTablePtr      ;
              column : ImGuiTableColumnPtr): float; cdecl; external IMGUI_DLL;

  function  igTableGetHeaderAngledMaxLabelWidth(): float; cdecl; external IMGUI_DLL;

  function  igTableGetHeaderRowHeight(): float; cdecl; external IMGUI_DLL;

  function  igTableGetHoveredColumn(): int; cdecl; external IMGUI_DLL;

  function  igTableGetHoveredRow(): int; cdecl; external IMGUI_DLL;

  function  igTableGetInstanceData(
              table       : ImGuiTablePtr;
              instance_no : int          ): ImGuiTableInstanceDataPtr; cdecl; external IMGUI_DLL;

  function  igTableGetInstanceID(
              table       : ImGuiTablePtr;
              instance_no : int          ): ImGuiID; cdecl; external IMGUI_DLL;

  function  igTableGetRowIndex(): int; cdecl; external IMGUI_DLL;

  function  igTableGetSortSpecs(): ImGuiTableSortSpecsPtr; cdecl; external IMGUI_DLL;

  procedure igTableHeader(
              const &label : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igTableHeadersRow(); cdecl; external IMGUI_DLL;

  procedure igTableLoadSettings(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableMergeDrawChannels(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  function  igTableNextColumn(): bool; cdecl; external IMGUI_DLL;

  procedure igTableNextRow(
              row_flags      : ImGuiTableRowFlags;
              min_row_height : float             ); cdecl; external IMGUI_DLL;

  procedure igTableOpenContextMenu(
              column_n : int); cdecl; external IMGUI_DLL;

  procedure igTablePopBackgroundChannel(); cdecl; external IMGUI_DLL;

  procedure igTablePopColumnChannel(); cdecl; external IMGUI_DLL;

  procedure igTablePushBackgroundChannel(); cdecl; external IMGUI_DLL;

  procedure igTablePushColumnChannel(
              column_n : int); cdecl; external IMGUI_DLL;

  procedure igTableRemove(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableResetSettings(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableSaveSettings(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableSetBgColor(
              target   : ImGuiTableBgTarget;
              color    : ImU32             ;
              column_n : int               ); cdecl; external IMGUI_DLL;

  procedure igTableSetColumnEnabled(
              column_n : int ;
              v        : bool); cdecl; external IMGUI_DLL;

  function  igTableSetColumnIndex(
              column_n : int): bool; cdecl; external IMGUI_DLL;

  procedure igTableSetColumnSortDirection(
              column_n             : int               ;
              sort_direction       : ImGuiSortDirection;
              append_to_sort_specs : bool              ); cdecl; external IMGUI_DLL;

  procedure igTableSetColumnWidth(
              column_n : int  ;
              width    : float); cdecl; external IMGUI_DLL;

  procedure igTableSetColumnWidthAutoAll(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableSetColumnWidthAutoSingle(
              table    : ImGuiTablePtr;
              column_n : int          ); cdecl; external IMGUI_DLL;

  procedure igTableSettingsAddSettingsHandler(); cdecl; external IMGUI_DLL;

  function  igTableSettingsCreate(
              id            : ImGuiID;
              columns_count : int    ): ImGuiTableSettingsPtr; cdecl; external IMGUI_DLL;

  function  igTableSettingsFindByID(
              id : ImGuiID): ImGuiTableSettingsPtr; cdecl; external IMGUI_DLL;

  procedure igTableSetupColumn(
              const &label               : ImCharPtr            ;
                    flags                : ImGuiTableColumnFlags;
                    init_width_or_weight : float                ;
                    user_id              : ImGuiID              ); cdecl; external IMGUI_DLL;

  procedure igTableSetupDrawChannels(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableSetupScrollFreeze(
              cols : int;
              rows : int); cdecl; external IMGUI_DLL;

  procedure igTableSortSpecsBuild(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableSortSpecsSanitize(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableUpdateBorders(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableUpdateColumnsWeightFromWidth(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTableUpdateLayout(
              table : ImGuiTablePtr); cdecl; external IMGUI_DLL;

  procedure igTeleportMousePos(
              const pos : ImVec2); cdecl; external IMGUI_DLL;

  function  igTempInputIsActive(
              id : ImGuiID): bool; cdecl; external IMGUI_DLL;

  function  igTempInputScalar(
              const bb          : ImRect       ;
                    id          : ImGuiID      ;
              const &label      : ImCharPtr    ;
                    data_type   : ImGuiDataType;
                    p_data      : Pointer      ;
              const format      : ImCharPtr    ;
              const p_clamp_min : Pointer      ;
              const p_clamp_max : Pointer      ): bool; cdecl; external IMGUI_DLL;

  function  igTempInputText(
              const bb       : ImRect             ;
                    id       : ImGuiID            ;
              const &label   : ImCharPtr          ;
                    buf      : ImCharPtr          ;
                    buf_size : int                ;
                    flags    : ImGuiInputTextFlags): bool; cdecl; external IMGUI_DLL;

  function  igTestKeyOwner(
              key      : ImGuiKey;
              owner_id : ImGuiID ): bool; cdecl; external IMGUI_DLL;

  function  igTestShortcutRouting(
              key_chord : ImGuiKeyChord;
              owner_id  : ImGuiID      ): bool; cdecl; external IMGUI_DLL;

  procedure igText(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igTextAligned(
                    align_x : float    ;
                    size_x  : float    ;
              const fmt     : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igTextAlignedV(
                    align_x : float    ;
                    size_x  : float    ;
              const fmt     : ImCharPtr;
                    args    : va_list  ); cdecl; external IMGUI_DLL;

  procedure igTextColored(
              const col : ImVec4   ;
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igTextColoredV(
              const col  : ImVec4   ;
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igTextDisabled(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igTextDisabledV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igTextEx(
              const text     : ImCharPtr     ;
              const text_end : ImCharPtr     ;
                    flags    : ImGuiTextFlags); cdecl; external IMGUI_DLL;

  function  igTextLink(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  function  igTextLinkOpenURL(
              const &label : ImCharPtr;
              const url    : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  procedure igTextUnformatted(
              const text     : ImCharPtr;
              const text_end : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igTextV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igTextWrapped(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igTextWrappedV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igTranslateWindowsInViewport(
                    viewport : ImGuiViewportPPtr;
              const old_pos  : ImVec2           ;
              const new_pos  : ImVec2           ;
              const old_size : ImVec2           ;
              const new_size : ImVec2           ); cdecl; external IMGUI_DLL;

  function  igTreeNode_Str(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  function  igTreeNode_StrStr(
              const str_id : ImCharPtr;
              const fmt    : ImCharPtr): bool varargs; cdecl; external IMGUI_DLL;

  function  igTreeNode_Ptr(
              const ptr_id : Pointer  ;
              const fmt    : ImCharPtr): bool varargs; cdecl; external IMGUI_DLL;

  function  igTreeNodeBehavior(
                    id        : ImGuiID           ;
                    flags     : ImGuiTreeNodeFlags;
              const &label    : ImCharPtr         ;
              const label_end : ImCharPtr         ): bool; cdecl; external IMGUI_DLL;

  procedure igTreeNodeDrawLineToChildNode(
              const target_pos : ImVec2); cdecl; external IMGUI_DLL;

  procedure igTreeNodeDrawLineToTreePop(
              const data : ImGuiTreeNodeStackDataPtr); cdecl; external IMGUI_DLL;

  function  igTreeNodeEx_Str(
              const &label : ImCharPtr         ;
                    flags  : ImGuiTreeNodeFlags): bool; cdecl; external IMGUI_DLL;

  function  igTreeNodeEx_StrStr(
              const str_id : ImCharPtr         ;
                    flags  : ImGuiTreeNodeFlags;
              const fmt    : ImCharPtr         ): bool varargs; cdecl; external IMGUI_DLL;

  function  igTreeNodeEx_Ptr(
              const ptr_id : Pointer           ;
                    flags  : ImGuiTreeNodeFlags;
              const fmt    : ImCharPtr         ): bool varargs; cdecl; external IMGUI_DLL;

  function  igTreeNodeExV_Str(
              const str_id : ImCharPtr         ;
                    flags  : ImGuiTreeNodeFlags;
              const fmt    : ImCharPtr         ;
                    args   : va_list           ): bool; cdecl; external IMGUI_DLL;

  function  igTreeNodeExV_Ptr(
              const ptr_id : Pointer           ;
                    flags  : ImGuiTreeNodeFlags;
              const fmt    : ImCharPtr         ;
                    args   : va_list           ): bool; cdecl; external IMGUI_DLL;

  function  igTreeNodeGetOpen(
              storage_id : ImGuiID): bool; cdecl; external IMGUI_DLL;

  procedure igTreeNodeSetOpen(
              storage_id : ImGuiID;
              open       : bool   ); cdecl; external IMGUI_DLL;

  function  igTreeNodeUpdateNextOpen(
              storage_id : ImGuiID           ;
              flags      : ImGuiTreeNodeFlags): bool; cdecl; external IMGUI_DLL;

  function  igTreeNodeV_Str(
              const str_id : ImCharPtr;
              const fmt    : ImCharPtr;
                    args   : va_list  ): bool; cdecl; external IMGUI_DLL;

  function  igTreeNodeV_Ptr(
              const ptr_id : Pointer  ;
              const fmt    : ImCharPtr;
                    args   : va_list  ): bool; cdecl; external IMGUI_DLL;

  procedure igTreePop(); cdecl; external IMGUI_DLL;

  procedure igTreePush_Str(
              const str_id : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igTreePush_Ptr(
              const ptr_id : Pointer); cdecl; external IMGUI_DLL;

  procedure igTreePushOverrideID(
              id : ImGuiID); cdecl; external IMGUI_DLL;

  function  igTypingSelectFindBestLeadingMatch(
              req                : ImGuiTypingSelectRequestPtr                          ;
              items_count        : int                                                  ;
              get_item_name_func : igTypingSelectFindBestLeadingMatch_get_item_name_func;
              user_data          : Pointer                                              ): int; cdecl; external IMGUI_DLL;

  function  igTypingSelectFindMatch(
              req                : ImGuiTypingSelectRequestPtr               ;
              items_count        : int                                       ;
              get_item_name_func : igTypingSelectFindMatch_get_item_name_func;
              user_data          : Pointer                                   ;
              nav_item_idx       : int                                       ): int; cdecl; external IMGUI_DLL;

  function  igTypingSelectFindNextSingleCharMatch(
              req                : ImGuiTypingSelectRequestPtr                             ;
              items_count        : int                                                     ;
              get_item_name_func : igTypingSelectFindNextSingleCharMatch_get_item_name_func;
              user_data          : Pointer                                                 ;
              nav_item_idx       : int                                                     ): int; cdecl; external IMGUI_DLL;

  procedure igUnindent(
              indent_w : float); cdecl; external IMGUI_DLL;

  procedure igUnregisterFontAtlas(
              atlas : ImFontAtlasPtr); cdecl; external IMGUI_DLL;

  procedure igUnregisterUserTexture(
              tex : ImTextureDataPtr); cdecl; external IMGUI_DLL;

  procedure igUpdateCurrentFontSize(
              restore_font_size_after_scaling : float); cdecl; external IMGUI_DLL;

  procedure igUpdateHoveredWindowAndCaptureFlags(
              const mouse_pos : ImVec2); cdecl; external IMGUI_DLL;

  procedure igUpdateInputEvents(
              trickle_fast_inputs : bool); cdecl; external IMGUI_DLL;

  procedure igUpdateMouseMovingWindowEndFrame(); cdecl; external IMGUI_DLL;

  procedure igUpdateMouseMovingWindowNewFrame(); cdecl; external IMGUI_DLL;

  procedure igUpdatePlatformWindows(); cdecl; external IMGUI_DLL;

  procedure igUpdateWindowParentAndRootLinks(
              window        : ImGuiWindowPtr  ;
              flags         : ImGuiWindowFlags;
              parent_window : ImGuiWindowPtr  ); cdecl; external IMGUI_DLL;

  procedure igUpdateWindowSkipRefresh(
              window : ImGuiWindowPtr); cdecl; external IMGUI_DLL;

  function  igVSliderFloat(
              const &label : ImCharPtr       ;
              const size   : ImVec2          ;
                    v      : floatPtr        ;
                    v_min  : float           ;
                    v_max  : float           ;
              const format : ImCharPtr       ;
                    flags  : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igVSliderInt(
              const &label : ImCharPtr       ;
              const size   : ImVec2          ;
                    v      : intPtr          ;
                    v_min  : int             ;
                    v_max  : int             ;
              const format : ImCharPtr       ;
                    flags  : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  function  igVSliderScalar(
              const &label    : ImCharPtr       ;
              const size      : ImVec2          ;
                    data_type : ImGuiDataType   ;
                    p_data    : Pointer         ;
              const p_min     : Pointer         ;
              const p_max     : Pointer         ;
              const format    : ImCharPtr       ;
                    flags     : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

  procedure igValue_Bool(
              const prefix : ImCharPtr;
                    b      : bool     ); cdecl; external IMGUI_DLL;

  procedure igValue_Int(
              const prefix : ImCharPtr;
                    v      : int      ); cdecl; external IMGUI_DLL;

  procedure igValue_Uint(
              const prefix : ImCharPtr;
                    v      : ImU32    ); cdecl; external IMGUI_DLL;

  procedure igValue_Float(
              const prefix       : ImCharPtr;
                    v            : float    ;
              const float_format : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igWindowPosAbsToRel(
                    pOut   : ImVec2Ptr     ;
                    window : ImGuiWindowPtr;
              const p      : ImVec2        ); cdecl; external IMGUI_DLL;

  procedure igWindowPosRelToAbs(
                    pOut   : ImVec2Ptr     ;
                    window : ImGuiWindowPtr;
              const p      : ImVec2        ); cdecl; external IMGUI_DLL;

  procedure igWindowRectAbsToRel(
                    pOut   : ImRectPtr     ;
                    window : ImGuiWindowPtr;
              const r      : ImRect        ); cdecl; external IMGUI_DLL;

  procedure igWindowRectRelToAbs(
                    pOut   : ImRectPtr     ;
                    window : ImGuiWindowPtr;
              const r      : ImRect        ); cdecl; external IMGUI_DLL;


implementation

end.
