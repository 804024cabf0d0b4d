// The write order: gives every block the position at which its unit declares it.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "Model.h"

namespace bindgen {

// Looks up, by lower-cased name, the blocks that a type text can depend on. The
// phase changes no name, so the index is built once per run of the phase.
class TDependencyIndex {
 public:
  explicit TDependencyIndex(const TBlockDataArray& model);

  // One hit against the examined block for every unplaced block of kind idConst
  // or above that the word names, by its identifier or by one of its lines.
  void CheckDependency(TBlockDataArray& model, TextView word, size_t examined) const;
  // The same for a generic type text X<A>: the alias or record blocks named X<T> or A.
  void CheckGenericDependency(TBlockDataArray& model, TextView value, size_t examined) const;

 private:
  // name -> (block index, number of times the block carries the name)
  std::unordered_map<Text, std::vector<std::pair<size_t, int32_t>>> names_;
  // name -> alias and record blocks of that identifier
  std::unordered_map<Text, std::vector<size_t>> typeBlocks_;
};

// One placement pass over the blocks of one kind; the counter after the pass, or
// -1 when the pass placed nothing.
int32_t AssignWriteOrder(TBlockDataArray& model, const TDependencyIndex& index, TIdentifierType kind,
                         int32_t counter);
int32_t AssignWriteOrder(TBlockDataArray& model, TIdentifierType kind, int32_t counter);

void DecideWriteOrder(TBlockDataArray& model);

}  // namespace bindgen
