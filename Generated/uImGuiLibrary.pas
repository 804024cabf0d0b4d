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
  igListBox_FnStrPtr_getter                                = function (user_data: Pointer; idx: int): ImCharPtr; cdecl;
  igPlotHistogram_FnFloatPtr_values_getter                 = function (data: Pointer; idx: int): float; cdecl;
  igPlotLines_FnFloatPtr_values_getter                     = function (data: Pointer; idx: int): float; cdecl;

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

  function  ImGuiStyle_ImGuiStyle(): ImGuiStylePtr; cdecl; external IMGUI_DLL;

  procedure ImGuiStyle_ScaleAllSizes(
              self         : ImGuiStylePtr;
              scale_factor : float        ); cdecl; external IMGUI_DLL;

  procedure ImGuiStyle_destroy(
              self : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableColumnSortSpecs_ImGuiTableColumnSortSpecs(): ImGuiTableColumnSortSpecsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableColumnSortSpecs_destroy(
              self : ImGuiTableColumnSortSpecsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTableSortSpecs_ImGuiTableSortSpecs(): ImGuiTableSortSpecsPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTableSortSpecs_destroy(
              self : ImGuiTableSortSpecsPtr); cdecl; external IMGUI_DLL;

  function  ImGuiTextBuffer_ImGuiTextBuffer(): ImGuiTextBufferPtr; cdecl; external IMGUI_DLL;

  procedure ImGuiTextBuffer_append(
                    self    : ImGuiTextBufferPtr;
              const str     : ImCharPtr         ;
              const str_end : ImCharPtr         ); cdecl; external IMGUI_DLL;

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

  function  ImVec2_ImVec2_Nil(): ImVec2Ptr; cdecl; external IMGUI_DLL;

  function  ImVec2_ImVec2_Float(
              _x : float;
              _y : float): ImVec2Ptr; cdecl; external IMGUI_DLL;

  procedure ImVec2_destroy(
              self : ImVec2Ptr); cdecl; external IMGUI_DLL;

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

  procedure igAlignTextToFramePadding(); cdecl; external IMGUI_DLL;

  function  igArrowButton(
              const str_id : ImCharPtr;
                    dir    : ImGuiDir ): bool; cdecl; external IMGUI_DLL;

  function  igBegin(
              const name   : ImCharPtr       ;
                    p_open : boolPtr         ;
                    flags  : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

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

  function  igBeginCombo(
              const &label        : ImCharPtr      ;
              const preview_value : ImCharPtr      ;
                    flags         : ImGuiComboFlags): bool; cdecl; external IMGUI_DLL;

  procedure igBeginDisabled(
              disabled : bool); cdecl; external IMGUI_DLL;

  function  igBeginDragDropSource(
              flags : ImGuiDragDropFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginDragDropTarget(): bool; cdecl; external IMGUI_DLL;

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

  function  igBeginPopupModal(
              const name   : ImCharPtr       ;
                    p_open : boolPtr         ;
                    flags  : ImGuiWindowFlags): bool; cdecl; external IMGUI_DLL;

  function  igBeginTabBar(
              const str_id : ImCharPtr       ;
                    flags  : ImGuiTabBarFlags): bool; cdecl; external IMGUI_DLL;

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

  function  igBeginTooltip(): bool; cdecl; external IMGUI_DLL;

  procedure igBullet(); cdecl; external IMGUI_DLL;

  procedure igBulletText(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igBulletTextV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  function  igButton(
              const &label : ImCharPtr;
              const size   : ImVec2   ): bool; cdecl; external IMGUI_DLL;

  function  igCalcItemWidth(): float; cdecl; external IMGUI_DLL;

  procedure igCalcTextSize(
                    pOut                        : ImVec2Ptr;
              const text                        : ImCharPtr;
              const text_end                    : ImCharPtr;
                    hide_text_after_double_hash : bool     ;
                    wrap_width                  : float    ); cdecl; external IMGUI_DLL;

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

  procedure igCloseCurrentPopup(); cdecl; external IMGUI_DLL;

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

  function  igCreateContext(
              shared_font_atlas : ImFontAtlasPtr): ImGuiContextPtr; cdecl; external IMGUI_DLL;

  function  igDebugCheckVersionAndDataLayout(
              const version_str : ImCharPtr;
                    sz_io       : size_t   ;
                    sz_style    : size_t   ;
                    sz_vec2     : size_t   ;
                    sz_vec4     : size_t   ;
                    sz_drawvert : size_t   ;
                    sz_drawidx  : size_t   ): bool; cdecl; external IMGUI_DLL;

  procedure igDebugFlashStyleColor(
              idx : ImGuiCol); cdecl; external IMGUI_DLL;

  procedure igDebugLog(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igDebugLogV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igDebugStartItemPicker(); cdecl; external IMGUI_DLL;

  procedure igDebugTextEncoding(
              const text : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igDestroyContext(
              ctx : ImGuiContextPtr); cdecl; external IMGUI_DLL;

  procedure igDestroyPlatformWindows(); cdecl; external IMGUI_DLL;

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

  procedure igEndChild(); cdecl; external IMGUI_DLL;

  procedure igEndCombo(); cdecl; external IMGUI_DLL;

  procedure igEndDisabled(); cdecl; external IMGUI_DLL;

  procedure igEndDragDropSource(); cdecl; external IMGUI_DLL;

  procedure igEndDragDropTarget(); cdecl; external IMGUI_DLL;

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

  function  igFindViewportByID(
              id : ImGuiID): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igFindViewportByPlatformHandle(
              platform_handle : Pointer): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igGET_FLT_MAX(): float; cdecl; external IMGUI_DLL;

  function  igGET_FLT_MIN(): float; cdecl; external IMGUI_DLL;

  procedure igGetAllocatorFunctions(
              p_alloc_func : ImGuiMemAllocFuncPtr;
              p_free_func  : ImGuiMemFreeFuncPtr ;
              p_user_data  : PPointer            ); cdecl; external IMGUI_DLL;

  function  igGetBackgroundDrawList(
              viewport : ImGuiViewportPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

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

  function  igGetColumnOffset(
              column_index : int): float; cdecl; external IMGUI_DLL;

  function  igGetColumnWidth(
              column_index : int): float; cdecl; external IMGUI_DLL;

  function  igGetColumnsCount(): int; cdecl; external IMGUI_DLL;

  procedure igGetContentRegionAvail(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetCurrentContext(): ImGuiContextPtr; cdecl; external IMGUI_DLL;

  procedure igGetCursorPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetCursorPosX(): float; cdecl; external IMGUI_DLL;

  function  igGetCursorPosY(): float; cdecl; external IMGUI_DLL;

  procedure igGetCursorScreenPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetCursorStartPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetDragDropPayload(): ImGuiPayloadPtr; cdecl; external IMGUI_DLL;

  function  igGetDrawData(): ImDrawDataPtr; cdecl; external IMGUI_DLL;

  function  igGetDrawListSharedData(): ImDrawListSharedDataPtr; cdecl; external IMGUI_DLL;

  function  igGetFont(): ImFontPtr; cdecl; external IMGUI_DLL;

  function  igGetFontBaked(): ImFontBakedPtr; cdecl; external IMGUI_DLL;

  function  igGetFontSize(): float; cdecl; external IMGUI_DLL;

  procedure igGetFontTexUvWhitePixel(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetForegroundDrawList_ViewportPtr(
              viewport : ImGuiViewportPtr): ImDrawListPtr; cdecl; external IMGUI_DLL;

  function  igGetFrameCount(): int; cdecl; external IMGUI_DLL;

  function  igGetFrameHeight(): float; cdecl; external IMGUI_DLL;

  function  igGetFrameHeightWithSpacing(): float; cdecl; external IMGUI_DLL;

  function  igGetID_Str(
              const str_id : ImCharPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_StrStr(
              const str_id_begin : ImCharPtr;
              const str_id_end   : ImCharPtr): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_Ptr(
              const ptr_id : Pointer): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetID_Int(
              int_id : int): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetIO_Nil(): ImGuiIOPtr; cdecl; external IMGUI_DLL;

  function  igGetItemID(): ImGuiID; cdecl; external IMGUI_DLL;

  procedure igGetItemRectMax(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetItemRectMin(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetItemRectSize(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetKeyName(
              key : ImGuiKey): ImCharPtr; cdecl; external IMGUI_DLL;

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

  function  igGetPlatformIO_Nil(): ImGuiPlatformIOPtr; cdecl; external IMGUI_DLL;

  function  igGetScrollMaxX(): float; cdecl; external IMGUI_DLL;

  function  igGetScrollMaxY(): float; cdecl; external IMGUI_DLL;

  function  igGetScrollX(): float; cdecl; external IMGUI_DLL;

  function  igGetScrollY(): float; cdecl; external IMGUI_DLL;

  function  igGetStateStorage(): ImGuiStoragePtr; cdecl; external IMGUI_DLL;

  function  igGetStyle(): ImGuiStylePtr; cdecl; external IMGUI_DLL;

  function  igGetStyleColorName(
              idx : ImGuiCol): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetStyleColorVec4(
              idx : ImGuiCol): ImVec4Ptr; cdecl; external IMGUI_DLL;

  function  igGetTextLineHeight(): float; cdecl; external IMGUI_DLL;

  function  igGetTextLineHeightWithSpacing(): float; cdecl; external IMGUI_DLL;

  function  igGetTime(): Double; cdecl; external IMGUI_DLL;

  function  igGetTreeNodeToLabelSpacing(): float; cdecl; external IMGUI_DLL;

  function  igGetVersion(): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igGetWindowDockID(): ImGuiID; cdecl; external IMGUI_DLL;

  function  igGetWindowDpiScale(): float; cdecl; external IMGUI_DLL;

  function  igGetWindowDrawList(): ImDrawListPtr; cdecl; external IMGUI_DLL;

  function  igGetWindowHeight(): float; cdecl; external IMGUI_DLL;

  procedure igGetWindowPos(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  procedure igGetWindowSize(
              pOut : ImVec2Ptr); cdecl; external IMGUI_DLL;

  function  igGetWindowViewport(): ImGuiViewportPtr; cdecl; external IMGUI_DLL;

  function  igGetWindowWidth(): float; cdecl; external IMGUI_DLL;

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

  procedure igImageWithBg(
                    tex_ref    : ImTextureRef;
              const image_size : ImVec2      ;
              const uv0        : ImVec2      ;
              const uv1        : ImVec2      ;
              const bg_col     : ImVec4      ;
              const tint_col   : ImVec4      ); cdecl; external IMGUI_DLL;

  procedure igIndent(
              indent_w : float); cdecl; external IMGUI_DLL;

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

  function  igIsAnyItemActive(): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyItemFocused(): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyItemHovered(): bool; cdecl; external IMGUI_DLL;

  function  igIsAnyMouseDown(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemActivated(): bool; cdecl; external IMGUI_DLL;

  function  igIsItemActive(): bool; cdecl; external IMGUI_DLL;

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

  function  igIsKeyDown_Nil(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyPressed_Bool(
              key     : ImGuiKey;
              &repeat : bool    ): bool; cdecl; external IMGUI_DLL;

  function  igIsKeyReleased_Nil(
              key : ImGuiKey): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseClicked_Bool(
              button  : ImGuiMouseButton;
              &repeat : bool            ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDoubleClicked_Nil(
              button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDown_Nil(
              button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseDragging(
              button         : ImGuiMouseButton;
              lock_threshold : float           ): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseHoveringRect(
              const r_min : ImVec2;
              const r_max : ImVec2;
                    clip  : bool  ): bool; cdecl; external IMGUI_DLL;

  function  igIsMousePosValid(
              const mouse_pos : ImVec2Ptr): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseReleased_Nil(
              button : ImGuiMouseButton): bool; cdecl; external IMGUI_DLL;

  function  igIsMouseReleasedWithDelay(
              button : ImGuiMouseButton;
              delay  : float           ): bool; cdecl; external IMGUI_DLL;

  function  igIsPopupOpen_Str(
              const str_id : ImCharPtr      ;
                    flags  : ImGuiPopupFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsRectVisible_Nil(
              const size : ImVec2): bool; cdecl; external IMGUI_DLL;

  function  igIsRectVisible_Vec2(
              const rect_min : ImVec2;
              const rect_max : ImVec2): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowAppearing(): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowCollapsed(): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowDocked(): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowFocused(
              flags : ImGuiFocusedFlags): bool; cdecl; external IMGUI_DLL;

  function  igIsWindowHovered(
              flags : ImGuiHoveredFlags): bool; cdecl; external IMGUI_DLL;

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

  procedure igLogButtons(); cdecl; external IMGUI_DLL;

  procedure igLogFinish(); cdecl; external IMGUI_DLL;

  procedure igLogText(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igLogTextV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igLogToClipboard(
              auto_open_depth : int); cdecl; external IMGUI_DLL;

  procedure igLogToFile(
                    auto_open_depth : int      ;
              const filename        : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igLogToTTY(
              auto_open_depth : int); cdecl; external IMGUI_DLL;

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

  procedure igNewFrame(); cdecl; external IMGUI_DLL;

  procedure igNewLine(); cdecl; external IMGUI_DLL;

  procedure igNextColumn(); cdecl; external IMGUI_DLL;

  procedure igOpenPopup_Str(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

  procedure igOpenPopup_ID(
              id          : ImGuiID        ;
              popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

  procedure igOpenPopupOnItemClick(
              const str_id      : ImCharPtr      ;
                    popup_flags : ImGuiPopupFlags); cdecl; external IMGUI_DLL;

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

  procedure igPopFont(); cdecl; external IMGUI_DLL;

  procedure igPopID(); cdecl; external IMGUI_DLL;

  procedure igPopItemFlag(); cdecl; external IMGUI_DLL;

  procedure igPopItemWidth(); cdecl; external IMGUI_DLL;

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

  procedure igRender(); cdecl; external IMGUI_DLL;

  procedure igRenderPlatformWindowsDefault(
              platform_render_arg : Pointer;
              renderer_render_arg : Pointer); cdecl; external IMGUI_DLL;

  procedure igResetMouseDragDelta(
              button : ImGuiMouseButton); cdecl; external IMGUI_DLL;

  procedure igSameLine(
              offset_from_start_x : float;
              spacing             : float); cdecl; external IMGUI_DLL;

  procedure igSaveIniSettingsToDisk(
              const ini_filename : ImCharPtr); cdecl; external IMGUI_DLL;

  function  igSaveIniSettingsToMemory(
              out_ini_size : size_tPtr): ImCharPtr; cdecl; external IMGUI_DLL;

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

  procedure igSeparatorText(
              const &label : ImCharPtr); cdecl; external IMGUI_DLL;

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

  procedure igSetItemDefaultFocus(); cdecl; external IMGUI_DLL;

  procedure igSetItemKeyOwner_Nil(
              key : ImGuiKey); cdecl; external IMGUI_DLL;

  procedure igSetItemTooltip(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igSetItemTooltipV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igSetKeyboardFocusHere(
              offset : int); cdecl; external IMGUI_DLL;

  procedure igSetMouseCursor(
              cursor_type : ImGuiMouseCursor); cdecl; external IMGUI_DLL;

  procedure igSetNavCursorVisible(
              visible : bool); cdecl; external IMGUI_DLL;

  procedure igSetNextFrameWantCaptureKeyboard(
              want_capture_keyboard : bool); cdecl; external IMGUI_DLL;

  procedure igSetNextFrameWantCaptureMouse(
              want_capture_mouse : bool); cdecl; external IMGUI_DLL;

  procedure igSetNextItemAllowOverlap(); cdecl; external IMGUI_DLL;

  procedure igSetNextItemOpen(
              is_open : bool     ;
              cond    : ImGuiCond); cdecl; external IMGUI_DLL;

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

  procedure igSetScrollFromPosY_Float(
              local_y        : float;
              center_y_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollHereX(
              center_x_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollHereY(
              center_y_ratio : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollX_Float(
              scroll_x : float); cdecl; external IMGUI_DLL;

  procedure igSetScrollY_Float(
              scroll_y : float); cdecl; external IMGUI_DLL;

  procedure igSetStateStorage(
              storage : ImGuiStoragePtr); cdecl; external IMGUI_DLL;

  procedure igSetTabItemClosed(
              const tab_or_docked_window_label : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igSetTooltip(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

  procedure igSetTooltipV(
              const fmt  : ImCharPtr;
                    args : va_list  ); cdecl; external IMGUI_DLL;

  procedure igSetWindowCollapsed_Bool(
              collapsed : bool     ;
              cond      : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowCollapsed_Str(
              const name      : ImCharPtr;
                    collapsed : bool     ;
                    cond      : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowFocus_Nil(); cdecl; external IMGUI_DLL;

  procedure igSetWindowFocus_Str(
              const name : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igSetWindowPos_Vec2(
              const pos  : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowPos_Str(
              const name : ImCharPtr;
              const pos  : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowSize_Vec2(
              const size : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  procedure igSetWindowSize_Str(
              const name : ImCharPtr;
              const size : ImVec2   ;
                    cond : ImGuiCond); cdecl; external IMGUI_DLL;

  function  igShortcut_Nil(
              key_chord : ImGuiKeyChord  ;
              flags     : ImGuiInputFlags): bool; cdecl; external IMGUI_DLL;

  procedure igShowAboutWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowDebugLogWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

  procedure igShowDemoWindow(
              p_open : boolPtr); cdecl; external IMGUI_DLL;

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

  function  igSliderAngle(
              const &label        : ImCharPtr       ;
                    v_rad         : floatPtr        ;
                    v_degrees_min : float           ;
                    v_degrees_max : float           ;
              const format        : ImCharPtr       ;
                    flags         : ImGuiSliderFlags): bool; cdecl; external IMGUI_DLL;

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

  procedure igStyleColorsClassic(
              dst : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  procedure igStyleColorsDark(
              dst : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  procedure igStyleColorsLight(
              dst : ImGuiStylePtr); cdecl; external IMGUI_DLL;

  function  igTabItemButton(
              const &label : ImCharPtr        ;
                    flags  : ImGuiTabItemFlags): bool; cdecl; external IMGUI_DLL;

  procedure igTableAngledHeadersRow(); cdecl; external IMGUI_DLL;

  function  igTableGetColumnCount(): int; cdecl; external IMGUI_DLL;

  function  igTableGetColumnFlags(
              column_n : int): ImGuiTableColumnFlags; cdecl; external IMGUI_DLL;

  function  igTableGetColumnIndex(): int; cdecl; external IMGUI_DLL;

  function  igTableGetColumnName_Int(
              column_n : int): ImCharPtr; cdecl; external IMGUI_DLL;

  function  igTableGetHoveredColumn(): int; cdecl; external IMGUI_DLL;

  function  igTableGetRowIndex(): int; cdecl; external IMGUI_DLL;

  function  igTableGetSortSpecs(): ImGuiTableSortSpecsPtr; cdecl; external IMGUI_DLL;

  procedure igTableHeader(
              const &label : ImCharPtr); cdecl; external IMGUI_DLL;

  procedure igTableHeadersRow(); cdecl; external IMGUI_DLL;

  function  igTableNextColumn(): bool; cdecl; external IMGUI_DLL;

  procedure igTableNextRow(
              row_flags      : ImGuiTableRowFlags;
              min_row_height : float             ); cdecl; external IMGUI_DLL;

  procedure igTableSetBgColor(
              target   : ImGuiTableBgTarget;
              color    : ImU32             ;
              column_n : int               ); cdecl; external IMGUI_DLL;

  procedure igTableSetColumnEnabled(
              column_n : int ;
              v        : bool); cdecl; external IMGUI_DLL;

  function  igTableSetColumnIndex(
              column_n : int): bool; cdecl; external IMGUI_DLL;

  procedure igTableSetupColumn(
              const &label               : ImCharPtr            ;
                    flags                : ImGuiTableColumnFlags;
                    init_width_or_weight : float                ;
                    user_id              : ImGuiID              ); cdecl; external IMGUI_DLL;

  procedure igTableSetupScrollFreeze(
              cols : int;
              rows : int); cdecl; external IMGUI_DLL;

  procedure igText(
              const fmt : ImCharPtr) varargs; cdecl; external IMGUI_DLL;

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

  function  igTreeNode_Str(
              const &label : ImCharPtr): bool; cdecl; external IMGUI_DLL;

  function  igTreeNode_StrStr(
              const str_id : ImCharPtr;
              const fmt    : ImCharPtr): bool varargs; cdecl; external IMGUI_DLL;

  function  igTreeNode_Ptr(
              const ptr_id : Pointer  ;
              const fmt    : ImCharPtr): bool varargs; cdecl; external IMGUI_DLL;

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

  procedure igUnindent(
              indent_w : float); cdecl; external IMGUI_DLL;

  procedure igUpdatePlatformWindows(); cdecl; external IMGUI_DLL;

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


implementation

end.
