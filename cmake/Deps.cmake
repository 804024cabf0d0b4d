# Dear ImGui and ImPlot at their pinned tags, from the dependency source cache.
# With an empty cache and FLATBRIDGE_DOWNLOAD_DEPS on, the same tags are fetched
# from the official repositories.
set(IMGUI_TAG  v1.92.3-docking)
set(IMPLOT_TAG v0.17)

# The project's state folder, as tools/setup fills it: the dependency cache, the
# project's Free Pascal, the Wine prefix template.
if(DEFINED ENV{FLATBRIDGE_STATE_DIR})
  set(FLATBRIDGE_STATE_DIR "$ENV{FLATBRIDGE_STATE_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(FLATBRIDGE_STATE_DIR "$ENV{XDG_CACHE_HOME}/flatbridge")
else()
  set(FLATBRIDGE_STATE_DIR "$ENV{HOME}/.cache/flatbridge")
endif()
if(DEFINED ENV{FLATBRIDGE_DEPS_DIR})
  set(_deps_default "$ENV{FLATBRIDGE_DEPS_DIR}")
else()
  set(_deps_default "${FLATBRIDGE_STATE_DIR}/deps")
endif()
set(FLATBRIDGE_DEPS_DIR "${_deps_default}" CACHE PATH "Source cache holding imgui-${IMGUI_TAG}/ and implot-${IMPLOT_TAG}/")
option(FLATBRIDGE_DOWNLOAD_DEPS "Download the pinned tags when the cache lacks them" OFF)

set(IMGUI_DIR  "${FLATBRIDGE_DEPS_DIR}/imgui-${IMGUI_TAG}")
set(IMPLOT_DIR "${FLATBRIDGE_DEPS_DIR}/implot-${IMPLOT_TAG}")

function(_flatbridge_fetch name url tag dir)
  find_package(Git REQUIRED)
  message(STATUS "Downloading ${url} at ${tag}")
  execute_process(COMMAND ${GIT_EXECUTABLE} clone --quiet --depth 1 --branch ${tag} ${url} ${dir}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE ${dir})
  endif()
endfunction()

set(_missing "")
if(NOT EXISTS "${IMGUI_DIR}/imgui.h")
  if(FLATBRIDGE_DOWNLOAD_DEPS)
    _flatbridge_fetch(imgui https://github.com/ocornut/imgui.git ${IMGUI_TAG} ${IMGUI_DIR})
  endif()
  if(NOT EXISTS "${IMGUI_DIR}/imgui.h")
    list(APPEND _missing "Dear ImGui ${IMGUI_TAG} (${IMGUI_DIR})")
  endif()
endif()
if(NOT EXISTS "${IMPLOT_DIR}/implot.h")
  if(FLATBRIDGE_DOWNLOAD_DEPS)
    _flatbridge_fetch(implot https://github.com/epezent/implot.git ${IMPLOT_TAG} ${IMPLOT_DIR})
  endif()
  if(NOT EXISTS "${IMPLOT_DIR}/implot.h")
    list(APPEND _missing "ImPlot ${IMPLOT_TAG} (${IMPLOT_DIR})")
  endif()
endif()
if(_missing)
  list(JOIN _missing "\n  " _missing_text)
  message(FATAL_ERROR
    "Missing dependency sources:\n  ${_missing_text}\n"
    "Provide them with tools/seed-deps <imgui-git-dir> <implot-git-dir> (git directories of "
    "github.com/ocornut/imgui and github.com/epezent/implot), set FLATBRIDGE_DEPS_DIR to a "
    "folder holding imgui-${IMGUI_TAG}/ and implot-${IMPLOT_TAG}/, or configure with "
    "-DFLATBRIDGE_DOWNLOAD_DEPS=ON on a machine with internet access.")
endif()
