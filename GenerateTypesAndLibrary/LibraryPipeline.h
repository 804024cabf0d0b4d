// The library pipeline: reads "definitions.json" of every source and writes one
// library unit u<prefix>Library.pas per source item.
#pragma once

#include <ostream>

#include "TextUtil.h"

namespace bindgen {

// The own-definitions directory is not used.
void GenerateLibraryUnits(TextView headerText, TextView ownDefinitionsDirectory, TextView sources,
                          TextView outputDirectory, std::ostream& console);

}  // namespace bindgen
