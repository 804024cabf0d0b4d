// The types model of BindGen: one flat, ordered list of blocks, each a named
// group of lines. Blocks are only appended; phases change their fields.
#pragma once

#include <cstdint>
#include <vector>

#include "TextUtil.h"

namespace bindgen {

enum class TIdentifierType : uint8_t {
  idNone = 0,
  idWriteOrder = 1,
  idRenameValue = 2,
  idRenameIdentifier = 3,
  idTemplate = 4,
  idTrailer = 5,
  idConst = 6,
  idSimple = 7,
  idEnum = 8,
  idRecord = 9,
  idTemplatedRecord = 10,
  idUnion = 11,
};
inline constexpr int kIdentifierTypeCount = 12;

struct TLineData {
  bool Fixed = false;
  Text Identifier;
  Text Bitfield;
  Text Value;
};
using TLineDataArray = std::vector<TLineData>;

struct TBlockData {
  bool Fixed = false;
  int32_t BaseSource = 0;
  int32_t WriteOrder = -1;
  int32_t NextWriteOrder = -1;
  TIdentifierType IdentifierType = TIdentifierType::idNone;
  Text Identifier;
  TLineDataArray LineArray;
};
using TBlockDataArray = std::vector<TBlockData>;

// Appends a block without lines and returns it. The reference stays valid only
// until the next append.
TBlockData& AddBlock(TBlockDataArray& model, int32_t baseSource, TextView identifier,
                     TIdentifierType identifierType, bool fixed);
TLineData& AddLineData(TBlockData& block, TextView identifier, TextView value, bool fixed);

// Set one field of the block's last line; the block must have a line.
void SetLastLineIdentifier(TBlockData& block, TextView value);
void SetLastLineBitfield(TBlockData& block, TextView value);
void SetLastLineValue(TBlockData& block, TextView value);
void SetLastLineFixed(TBlockData& block, bool value);

}  // namespace bindgen
