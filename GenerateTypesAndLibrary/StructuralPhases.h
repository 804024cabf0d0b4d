// Phases of the types pipeline that change the shape of the model: renames,
// template records and arguments, unions, generics, pointer aliases, duplicates,
// empty blocks and name padding.
#pragma once

#include "Model.h"

namespace bindgen {

void ApplyRenames(TBlockDataArray& model);
void ProcessTemplateTypes(TBlockDataArray& model);
void ConvertUnions(TBlockDataArray& model);
void UseGenerics(TBlockDataArray& model);
void AddRecordPointers(TBlockDataArray& model, int32_t sourceCount);
void AddTypePointers(TBlockDataArray& model);
void ConvertSpecialGenerics(TBlockDataArray& model);
void RemoveDuplicates(TBlockDataArray& model);
void RemoveEmptyData(TBlockDataArray& model);
void ExpandNames(TBlockDataArray& model);

}  // namespace bindgen
