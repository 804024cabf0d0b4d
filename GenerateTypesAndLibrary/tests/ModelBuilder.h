// Small models written out in a test: blocks with their lines.
#pragma once

#include <initializer_list>

#include "Model.h"

namespace bindgen::test {

struct L {
  const char16_t* Identifier;
  const char16_t* Value;
  const char16_t* Bitfield = u"";
  bool Fixed = false;
};

inline TBlockData& Add(TBlockDataArray& model, TIdentifierType kind, TextView name, std::initializer_list<L> lines,
                       int32_t source = 0, bool fixed = false) {
  TBlockData& block = AddBlock(model, source, name, kind, fixed);
  for (const L& l : lines) {
    AddLineData(block, l.Identifier, l.Value, l.Fixed);
    block.LineArray.back().Bitfield = l.Bitfield;
  }
  return block;
}

}  // namespace bindgen::test
