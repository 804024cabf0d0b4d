#include "WriteOrder.h"

namespace bindgen {

// Not implemented yet: every block keeps its WriteOrder.
void DecideWriteOrder(TBlockDataArray&) {}

}  // namespace bindgen
