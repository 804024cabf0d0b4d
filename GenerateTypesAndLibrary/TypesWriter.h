// Writes one types unit u<prefix>Types.pas per source item.
#pragma once

#include <vector>

#include "Model.h"

namespace bindgen {

void WriteTypesUnits(TBlockDataArray& model, TextView outputDirectory, const std::vector<Text>& prefixes,
                     TextView headerText);

}  // namespace bindgen
