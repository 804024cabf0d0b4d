/*
 * Appends blocks and lines to the types model in call order. The setters then reach back to the
 * line added last, so a caller can add a line first and fill in its fields afterwards.
 */
#include "Model.h"

#include <cassert>

namespace bindgen {

TBlockData& AddBlock(TBlockDataArray& model, int32_t baseSource, TextView identifier,
                     TIdentifierType identifierType, bool fixed) {
  TBlockData& block = model.emplace_back();
  block.Fixed = fixed;
  block.BaseSource = baseSource;
  block.IdentifierType = identifierType;
  block.Identifier = Text(identifier);
  return block;
}

// Bitfield stays empty until SetLastLineBitfield fills it. The reference points into LineArray, so
// adding another line to the same block may invalidate it.
TLineData& AddLineData(TBlockData& block, TextView identifier, TextView value, bool fixed) {
  TLineData& line = block.LineArray.emplace_back();
  line.Fixed = fixed;
  line.Identifier = Text(identifier);
  line.Value = Text(value);
  return line;
}

void SetLastLineIdentifier(TBlockData& block, TextView value) {
  assert(!block.LineArray.empty());
  block.LineArray.back().Identifier = Text(value);
}

void SetLastLineBitfield(TBlockData& block, TextView value) {
  assert(!block.LineArray.empty());
  block.LineArray.back().Bitfield = Text(value);
}

void SetLastLineValue(TBlockData& block, TextView value) {
  assert(!block.LineArray.empty());
  block.LineArray.back().Value = Text(value);
}

void SetLastLineFixed(TBlockData& block, bool value) {
  assert(!block.LineArray.empty());
  block.LineArray.back().Fixed = value;
}

}  // namespace bindgen
