// The library pipeline's own model: one block per imported function or pulled-out
// procedure type, with its parameters. Separate from the types model.
#pragma once

#include <cstdint>
#include <vector>

#include "TextUtil.h"

namespace bindgen::library {

enum class TIdentifierType : uint8_t {
  idNone = 0,             // a removed block
  idFunctionPointer = 1,  // a procedure type pulled out of a parameter
  idFunction = 2,         // an imported function
};

struct TParameter {
  Text Name;        // "..." for the variadic marker; "&" in front of reserved words
  Text Type;
  Text ReturnType;  // "ret" of a function-pointer parameter; written nowhere
  bool IsConst = false;
  bool IsArray = false;
};
using TParameterArray = std::vector<TParameter>;

struct TBlockData {
  int32_t BaseSource = 0;
  TIdentifierType IdentifierType = TIdentifierType::idNone;
  bool HasGeneric = false;
  Text OvCimguiName;  // the declared name; a made-up one for a procedure type
  Text Type;          // procedure types only
  Text ReturnType;    // empty for a procedure
  bool VarArgs = false;
  TParameterArray ParameterArray;
};
using TBlockDataArray = std::vector<TBlockData>;

}  // namespace bindgen::library
