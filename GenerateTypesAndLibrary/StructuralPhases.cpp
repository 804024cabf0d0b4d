#include "StructuralPhases.h"

// Not implemented yet: each phase leaves the model unchanged.

namespace bindgen {

void ApplyRenames(TBlockDataArray&) {}
void ProcessTemplateTypes(TBlockDataArray&) {}
void ConvertUnions(TBlockDataArray&) {}
void UseGenerics(TBlockDataArray&) {}
void AddRecordPointers(TBlockDataArray&, int32_t) {}
void AddTypePointers(TBlockDataArray&) {}
void ConvertSpecialGenerics(TBlockDataArray&) {}
void RemoveDuplicates(TBlockDataArray&) {}
void RemoveEmptyData(TBlockDataArray&) {}
void ExpandNames(TBlockDataArray&) {}

}  // namespace bindgen
