// Build configuration shared by every unit that includes the Dear ImGui or ImPlot headers.
#pragma once

// Assertions stay active in every build type (NDEBUG or not) and report through the
// C runtime's assertion facility: expression, source file, line.
#include <assert.h>
#ifdef _MSC_VER
#define IM_ASSERT(_EXPR) ((_EXPR) ? (void)0 : _wassert(_CRT_WIDE(#_EXPR), _CRT_WIDE(__FILE__), (unsigned)__LINE__))
#else
#define IM_ASSERT(_EXPR) ((_EXPR) ? (void)0 : _assert(#_EXPR, __FILE__, (unsigned)__LINE__))
#endif
