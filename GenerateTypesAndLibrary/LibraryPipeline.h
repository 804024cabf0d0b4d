// The library pipeline: reads "definitions.json" of every source and writes one
// library unit u<prefix>Library.pas per source item.
#pragma once

#include <ostream>

#include "LibraryModel.h"
#include "TextUtil.h"

namespace bindgen {

// The own-definitions directory is not used.
void GenerateLibraryUnits(TextView headerText, TextView ownDefinitionsDirectory, TextView sources,
                          TextView outputDirectory, std::ostream& console);

}  // namespace bindgen

namespace bindgen::library {

// One block per overload; a missing file is skipped.
void LoadLibraryDefinitions(int32_t sourceIndex, TextView filePath, TBlockDataArray& model);

// A C function-pointer type such as int(*)(void const*,void const*) as an
// Object Pascal procedure or function type; other texts unchanged.
Text ConvertLibraryProcedureType(TextView text);
void ConvertLibraryProcedureTypes(TBlockDataArray& model);

Text ConvertLibraryType(TextView text);
void ConvertLibraryTypes(TBlockDataArray& model);

void ExtractProcedureTypes(TBlockDataArray& model);
void CheckVarArgs(TBlockDataArray& model);
void MoveConstType(TBlockDataArray& model);
void CheckGenerics(TBlockDataArray& model);
void ConvertParameterArrays(TBlockDataArray& model);
void ConvertReservedNames(TBlockDataArray& model);

// Removes the functions of the generic types that a "structs_and_enums.json"
// names; a missing file is skipped.
void RemovePointerGenerics(TextView filePath, TBlockDataArray& model);

}  // namespace bindgen::library
