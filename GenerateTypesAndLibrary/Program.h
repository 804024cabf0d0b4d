// The program block of BindGen: argument and directory checks, version text,
// the two pipelines and the report of an escaping exception.
#pragma once

#include <ostream>
#include <vector>

#include "TextUtil.h"

namespace bindgen {

inline constexpr char16_t kLibraryFileName[] = u"FlatBridge.dll";

// What igGetVersion of the named library returns, or "?" when it cannot be had.
Text LoadVersionText(TextView libraryFileName);

// Runs BindGen with the arguments after the program name; the result is the
// exit code, always 0.
int RunBindGen(const std::vector<Text>& arguments, std::ostream& console,
               TextView libraryFileName = kLibraryFileName);

}  // namespace bindgen
