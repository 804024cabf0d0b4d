#include "TypesWriter.h"

namespace bindgen {

// Not implemented yet: writes no unit.
void WriteTypesUnits(TBlockDataArray&, TextView, const std::vector<Text>&, TextView) {}

}  // namespace bindgen
