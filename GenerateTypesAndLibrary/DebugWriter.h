// The records-order listing of the model and the two layout probe sources.
#pragma once

#include "Model.h"

namespace bindgen {

enum class TDebugDataMode { RecordsOrder = 0, NativeProbe = 1, BindingProbe = 2 };

void WriteDebugData(const TBlockDataArray& model, TextView fileName, TDebugDataMode mode);

}  // namespace bindgen
