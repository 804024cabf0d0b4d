// Writes one types unit u<prefix>Types.pas per source item. Record fields of
// array type are given named array types; their values keep those names.
#pragma once

#include <vector>

#include "Model.h"

namespace bindgen {

void WriteTypesUnits(TBlockDataArray& model, TextView outputDirectory, const std::vector<Text>& prefixes,
                     TextView headerText);

}  // namespace bindgen
