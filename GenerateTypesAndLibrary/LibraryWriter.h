// Writes one library unit u<prefix>Library.pas per source item: the pulled-out
// procedure types and an external cdecl declaration per non-generic function.
#pragma once

#include <vector>

#include "LibraryModel.h"

namespace bindgen::library {

// Array parameters are declared through named pointer types; their `Type`
// becomes that pointer type.
void WriteLibraryUnits(TBlockDataArray& model, TextView outputDirectory, const std::vector<Text>& prefixes,
                       TextView libraryFileName, TextView headerText);

}  // namespace bindgen::library
