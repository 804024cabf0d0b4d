# Dear ImGui and ImPlot at the commits of their pinned tags, declared with FetchContent.
# Where the sources come from, first match wins:
#   FETCHCONTENT_SOURCE_DIR_IMGUI / FETCHCONTENT_SOURCE_DIR_IMPLOT  a source folder each;
#   the source cache FLATBRIDGE_DEPS_DIR (imgui-<tag>/, implot-<tag>/), as tools/seed-deps fills it;
#   a download from the official repositories into the build tree.
# Without any of them configuring stops with a message that says how to provide them.
# Every source must hold the pinned version.
include(FetchContent)

set(IMGUI_TAG  v1.92.3-docking)
set(IMPLOT_TAG v0.17)
set(_imgui_repository  https://github.com/ocornut/imgui.git)
set(_implot_repository https://github.com/epezent/implot.git)
FetchContent_Declare(imgui
  GIT_REPOSITORY ${_imgui_repository}
  GIT_TAG        62275e877a691bd2e51d1ca86bdfed49fa5cb297) # v1.92.3-docking
FetchContent_Declare(implot
  GIT_REPOSITORY ${_implot_repository}
  GIT_TAG        4707b245fbcd69075b1a8a74fa8d2435561b3134) # v0.17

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

# Sets <name>_FROM to the folder to use, or to "download"; on failure appends the
# dependency and the reason to _missing.
function(_flatbridge_locate name label tag header url)
  string(TOUPPER ${name} upper)
  set(cached "${FLATBRIDGE_DEPS_DIR}/${name}-${tag}")
  set(given "${FETCHCONTENT_SOURCE_DIR_${upper}}")
  if(given)
    if(EXISTS "${given}/${header}")
      set(${name}_FROM "${given}" PARENT_SCOPE)
    else()
      set(_missing ${_missing} "${label} ${tag} (FETCHCONTENT_SOURCE_DIR_${upper}=${given} has no ${header})" PARENT_SCOPE)
    endif()
    return()
  endif()
  if(EXISTS "${cached}/${header}")
    set(${name}_FROM "${cached}" PARENT_SCOPE)
    return()
  endif()
  # Downloaded by an earlier configure of this tree.
  if(EXISTS "${FETCHCONTENT_BASE_DIR}/${name}-src/${header}")
    set(${name}_FROM download PARENT_SCOPE)
    return()
  endif()
  if(FETCHCONTENT_FULLY_DISCONNECTED)
    set(reason "not in the cache, and FETCHCONTENT_FULLY_DISCONNECTED forbids the download")
  else()
    # Reach the repository first, with a time limit: a failed or hanging download would
    # otherwise end in FetchContent's own error after a long wait.
    find_package(Git QUIET)
    if(NOT GIT_EXECUTABLE)
      set(reason "not in the cache, and git for the download is missing")
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_TERMINAL_PROMPT=0
                        ${GIT_EXECUTABLE} ls-remote --exit-code ${url} HEAD
                      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 30)
      if(rc EQUAL 0)
        set(${name}_FROM download PARENT_SCOPE)
        return()
      endif()
      string(STRIP "${err}" err)
      string(REGEX REPLACE "\n.*" "" err "${err}")
      if(NOT rc MATCHES "^[0-9]+$")
        set(err "no answer from ${url} within 30 s")
      elseif(NOT err)
        set(err "git exit code ${rc}")
      endif()
      set(reason "not in the cache, and the download failed: ${err}")
    endif()
  endif()
  set(_missing ${_missing} "${label} ${tag} (${cached})\n    ${reason}" PARENT_SCOPE)
endfunction()

# Populates the dependency and sets <NAME>_DIR to its sources after the version check.
function(_flatbridge_provide name label tag header version_line)
  string(TOUPPER ${name} upper)
  if(NOT ${name}_FROM STREQUAL "download")
    set(FETCHCONTENT_SOURCE_DIR_${upper} "${${name}_FROM}")
  elseif(NOT EXISTS "${FETCHCONTENT_BASE_DIR}/${name}-src/${header}")
    message(STATUS "Downloading ${label} ${tag} from its official repository")
  endif()
  FetchContent_GetProperties(${name})
  if(NOT ${name}_POPULATED)
    FetchContent_Populate(${name})
  endif()
  set(dir "${${name}_SOURCE_DIR}")
  file(STRINGS "${dir}/${header}" found REGEX "^${version_line}")
  if(NOT found)
    message(FATAL_ERROR "${dir}/${header} is not the pinned version: it lacks the line\n  ${version_line}")
  endif()
  message(STATUS "${label} ${tag}: ${dir}")
  set(${upper}_DIR "${dir}" PARENT_SCOPE)
endfunction()

set(_missing "")
_flatbridge_locate(imgui  "Dear ImGui" ${IMGUI_TAG}  imgui.h  ${_imgui_repository})
_flatbridge_locate(implot "ImPlot"     ${IMPLOT_TAG} implot.h ${_implot_repository})
if(_missing)
  list(JOIN _missing "\n  " _missing_text)
  message(FATAL_ERROR
    "Missing dependency sources:\n  ${_missing_text}\n"
    "Provide them with tools/seed-deps <imgui-git-dir> <implot-git-dir> (git directories of "
    "github.com/ocornut/imgui and github.com/epezent/implot), set FLATBRIDGE_DEPS_DIR to a "
    "folder holding imgui-${IMGUI_TAG}/ and implot-${IMPLOT_TAG}/, or set "
    "FETCHCONTENT_SOURCE_DIR_IMGUI and FETCHCONTENT_SOURCE_DIR_IMPLOT to their source folders. "
    "With access to github.com the build downloads them itself.")
endif()
_flatbridge_provide(imgui  "Dear ImGui" ${IMGUI_TAG}  imgui.h  "#define IMGUI_VERSION       \"1.92.3\"")
_flatbridge_provide(implot "ImPlot"     ${IMPLOT_TAG} implot.h "#define IMPLOT_VERSION \"0.17\"")
