// The types pipeline: loaders, conversions and structural phases, write order,
// types units, listing and probe sources.
#pragma once

#include <ostream>

#include "TextUtil.h"

namespace bindgen {

// An empty own-definitions directory means the current directory.
void GenerateTypesUnits(TextView headerText, TextView ownDefinitionsDirectory, TextView sources,
                        TextView outputDirectory, std::ostream& console);

}  // namespace bindgen
