# Dear ImGui, ImPlot and the library's own Win32, Direct3D 11/12 and OpenGL 3 backends,
# built once as a static library for FlatBridge and the native programs.
# Every unit that includes their headers gets the same configuration header.
set(FLATBRIDGE_IMCONFIG_DIR ${CMAKE_SOURCE_DIR}/flatapi/config)

add_library(imgui_config INTERFACE)
target_include_directories(imgui_config INTERFACE ${FLATBRIDGE_IMCONFIG_DIR} ${IMGUI_DIR} ${IMGUI_DIR}/backends ${IMPLOT_DIR})
target_compile_definitions(imgui_config INTERFACE
  IMGUI_USER_CONFIG="flatbridge_imconfig.h"
  IMGUI_DISABLE_OBSOLETE_FUNCTIONS
  IMPLOT_DISABLE_OBSOLETE_FUNCTIONS)

add_library(imgui_libs STATIC
  ${IMGUI_DIR}/imgui.cpp
  ${IMGUI_DIR}/imgui_draw.cpp
  ${IMGUI_DIR}/imgui_tables.cpp
  ${IMGUI_DIR}/imgui_widgets.cpp
  ${IMGUI_DIR}/imgui_demo.cpp
  ${IMPLOT_DIR}/implot.cpp
  ${IMPLOT_DIR}/implot_items.cpp
  ${IMPLOT_DIR}/implot_demo.cpp
  ${IMGUI_DIR}/backends/imgui_impl_win32.cpp
  ${IMGUI_DIR}/backends/imgui_impl_dx11.cpp
  ${IMGUI_DIR}/backends/imgui_impl_dx12.cpp
  ${IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
target_link_libraries(imgui_libs PUBLIC imgui_config d3d11 d3d12 dxgi d3dcompiler opengl32 dwmapi gdi32 imm32)
set_target_properties(imgui_libs PROPERTIES POSITION_INDEPENDENT_CODE ON)
