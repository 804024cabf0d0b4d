// Phases of the types pipeline that change the shape of the model: renames,
// template records and arguments, unions, generics, pointer aliases, duplicates,
// empty blocks and name padding.
#pragma once

#include "Model.h"

namespace bindgen {

void ApplyRenames(TBlockDataArray& model);

void ProcessTemplateTypes(TBlockDataArray& model);
void MoveEmptyValueLinesLast(TBlockData& block);
// Appends the generic record X<T> of the template record at `blockIndex`.
void AddGenericRecord(TBlockDataArray& model, size_t blockIndex);
// Appends one alias block per line of the template block at `blockIndex`.
void AddTemplateInstances(TBlockDataArray& model, size_t blockIndex);

void ConvertUnions(TBlockDataArray& model);
// Turns a union-typed field of the block at `blockIndex` into a field of a new
// variant record; false when the line is no union.
bool ExtractUnion(TBlockDataArray& model, size_t blockIndex, size_t lineIndex);

void UseGenerics(TBlockDataArray& model);
Text ConvertToGeneric(const TBlockDataArray& model, TextView text);

void AddRecordPointers(TBlockDataArray& model, int32_t sourceCount);
void AddTypePointers(TBlockDataArray& model);
// Whether some line of the model declares the name (ignoring case), also as "^" + name.
bool FindLineName(const TBlockDataArray& model, TextView name);

void ConvertSpecialGenerics(TBlockDataArray& model);

void RemoveDuplicates(TBlockDataArray& model);
void ClearSelfAlias(TLineData& line);

void RemoveEmptyData(TBlockDataArray& model);
void ExpandNames(TBlockDataArray& model);

}  // namespace bindgen
