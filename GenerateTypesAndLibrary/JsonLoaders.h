// The JSON token reader and the loaders that fill the types model from the own
// definitions files, "structs_and_enums.json" and "typedefs_dict.json".
#pragma once

#include <functional>
#include <string_view>

#include "Model.h"

namespace bindgen {

enum class TJsonTokenKind { String, Boolean };

// Called for every string and Boolean value token (property names, numbers,
// null and container starts and ends are not reported). The path is the
// property names from the root joined by ".", with "[k]" appended for array
// element k, e.g. structs.ImVec2[1].type. A Boolean's value text is "true" or
// "false".
using TJsonTokenHandler = std::function<void(TJsonTokenKind kind, const Text& value, const Text& path)>;

// Reads UTF-8 JSON text (a byte-order mark at the start is recognised) token by
// token; throws EJsonReaderError for text that the reader rejects.
void ReadJsonTokens(std::string_view json, const TJsonTokenHandler& handler);

struct TPathPart {
  Text Name;
  int32_t Index = -1;
};
// Part n (from 0) of a reader path, with a trailing "[k]" taken off into Index.
TPathPart GetPathPart(TextView path, size_t n);

void LoadJsonDefinitions(int32_t sourceIndex, TextView filePath, TBlockDataArray& model, bool fixed);
void LoadTypedefs(int32_t sourceIndex, TextView filePath, TBlockDataArray& model);

// One template argument: an idTemplate block, and for a pointer argument X* an
// alias block X* holding XPtr = ^X.
void AddTemplate(TBlockDataArray& model, int32_t sourceIndex, bool fixed, TextView templateName,
                 TextView argument);

}  // namespace bindgen
