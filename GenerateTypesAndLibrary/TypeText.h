// Text functions that turn C declaration text into Object Pascal text, and the
// six phases of the types pipeline that apply them to the model.
#pragma once

#include <vector>

#include "Model.h"

namespace bindgen {

Text ConvertCType(TextView text);
Text ConvertOperatorText(TextView text);
Text ConvertPointerName(TextView text);
Text ConvertProcedureType(TextView text);
void PlaceOrdInteger(TBlockData& enumBlock);
TLineData ConvertArrayField(const TLineData& line);
std::vector<Text> SplitExpression(TextView text);
bool IsNumericExpression(TextView text);

// Kinds whose texts the conversions touch: idTemplate and idConst to idUnion.
bool IsConvertedKind(TIdentifierType kind);

// The target language's own type names, never a dependency of a type (lower case).
extern const std::vector<Text> kBuiltInNames;

void ConvertTypes(TBlockDataArray& model);
void ConvertOperators(TBlockDataArray& model);
void ConvertPointerNames(TBlockDataArray& model);
void ConvertProcedureTypes(TBlockDataArray& model);
void PlaceOrdIntegerInEnums(TBlockDataArray& model);
void ConvertArrays(TBlockDataArray& model);

}  // namespace bindgen
