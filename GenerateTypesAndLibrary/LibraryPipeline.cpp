#include "LibraryPipeline.h"

namespace bindgen {

// Not implemented yet: reads and writes nothing.
void GenerateLibraryUnits(TextView, TextView, TextView, TextView, std::ostream&) {}

}  // namespace bindgen
