// The write order: gives every block the position at which its unit declares it.
#pragma once

#include "Model.h"

namespace bindgen {

void DecideWriteOrder(TBlockDataArray& model);

}  // namespace bindgen
