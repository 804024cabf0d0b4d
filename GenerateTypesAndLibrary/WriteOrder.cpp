/*
 * Finds a declaration order by repeated passes: a block takes the next counter value once its
 * texts name no other unplaced block. WriteOrder serves two ends, being the final position when
 * zero or more and a negative count of open dependencies until then. NextWriteOrder holds a new
 * position back until the pass ends. DecideWriteOrder applies presets, runs the passes over one
 * shared name index and leaves cycles to ApplyFallback.
 */
#include "WriteOrder.h"

#include <algorithm>

#include "TypeText.h"

namespace bindgen {

namespace {

using Kind = TIdentifierType;

// Constants and templates join in the later loop of DecideWriteOrder. A type that names an
// unplaced constant has to wait for that loop.
constexpr Kind kPhaseAKinds[] = {Kind::idSimple, Kind::idEnum, Kind::idRecord, Kind::idTemplatedRecord,
                                 Kind::idUnion};
constexpr int kPhaseASweeps = 10;
// A word without a closing bracket is cut to this length.
constexpr size_t kWordLength = 254;

// Relies on the order of the enumerators and includes constants.
bool IsTypeKind(Kind kind) { return kind >= Kind::idConst; }

bool IsBuiltInName(TextView lowerWord) {
  return std::find(kBuiltInNames.begin(), kBuiltInNames.end(), lowerWord) != kBuiltInNames.end();
}

// Parameter and result types of a procedure or function type text.
void ScanProcedureType(TBlockDataArray& model, const TDependencyIndex& index, size_t examined, Text text) {
  // For "function(a: Integer; b: ImVec2): Single" the pieces are "a: Integer" and "b: ImVec2",
  // whose second words are looked up. The rest after the bracket is ": Single", and dropping two
  // characters leaves the result type. A procedure has no such rest.
  const size_t open = text.find(u'(');
  if (open != Text::npos) text = Tail(text, open + 1);
  const size_t close = text.find(u')');
  const Text parameters = close == Text::npos ? text : text.substr(0, close);
  for (const Text& piece : Split(parameters, u';')) {
    const std::vector<Text> words = Split(Trim(piece), u' ');
    if (words.size() >= 2) index.CheckDependency(model, words[1], examined);
  }
  const Text result = close == Text::npos ? Text() : Tail(text, close + 1);
  if (!result.empty()) index.CheckDependency(model, result.size() > 2 ? result.substr(2) : Text(), examined);
}

// The names in a type text: the element type of an array type, the arguments of
// Ord(...) in its bounds, or the whole text.
void ScanNames(TBlockDataArray& model, const TDependencyIndex& index, size_t examined, Text text) {
  // For "array[0..Ord(A_COUNT)-1] of ImVec2" the first round looks up A_COUNT and keeps "-1] of
  // ImVec2"; the second looks up ImVec2 and clears the text. A round that finds Ord( drops at
  // least those four characters, so the loop ends.
  do {
    Text word;
    const size_t ord = text.find(u"Ord(");
    if (ord == Text::npos) {
      const size_t of = text.find(u" of ");
      word = of == Text::npos ? text : Tail(text, of + 4);
      text.clear();
    } else {
      word = Tail(text, ord + 4);
      const bool nested = StartsWith(word, u"Ord(");
      if (nested) word.erase(0, 4);
      const size_t close = word.find(u')');
      if (close != Text::npos) {
        text = Tail(word, close + 1);
        word.resize(close);
      } else {
        text = Tail(word, kWordLength + 1);
        word.resize(std::min(word.size(), kWordLength));
      }
      // Ord(Ord(X)) has a second closing bracket, which is taken off here.
      if (nested && !text.empty()) text.erase(0, 1);
    }
    index.CheckDependency(model, word, examined);
  } while (!text.empty());
}

void ExamineBlock(TBlockDataArray& model, const TDependencyIndex& index, size_t examined) {
  // Clears the count of an earlier pass. Each hit lowers the value further, so -1 at the end means
  // that nothing is missing.
  model[examined].WriteOrder = -1;
  const Kind kind = model[examined].IdentifierType;
  for (size_t l = 0; l < model[examined].LineArray.size(); ++l) {
    Text text = model[examined].LineArray[l].Value;
    if (kind == Kind::idSimple) {
      // A pointer alias may stand before its target in Pascal, so it creates no dependency. The
      // emptied text passes through the checks below without a hit.
      if (StartsWith(text, u"^")) text.clear();
      index.CheckGenericDependency(model, text, examined);
    } else if (kind == Kind::idRecord) {
      index.CheckGenericDependency(model, text, examined);
    }
    if (Contains(text, u"procedure") || Contains(text, u"function")) {
      ScanProcedureType(model, index, examined, text);
      // Keeps ScanNames from looking up the whole procedure text as one name.
      text.clear();
    }
    ScanNames(model, index, examined, text);
  }
}

}  // namespace

// Blocks are visited in ascending order, so comparing with the last entry is enough to merge
// repeated names. The index stores positions in the model: blocks must not be added, removed or
// moved while it is in use.
TDependencyIndex::TDependencyIndex(const TBlockDataArray& model) {
  const auto count = [this](const Text& name, size_t block) {
    auto& hits = names_[name];
    if (!hits.empty() && hits.back().first == block)
      ++hits.back().second;
    else
      hits.emplace_back(block, 1);
  };
  for (size_t i = 0; i < model.size(); ++i) {
    const TBlockData& block = model[i];
    if (!IsTypeKind(block.IdentifierType)) continue;
    count(LowerCase(block.Identifier), i);
    for (const TLineData& line : block.LineArray) count(LowerCase(line.Identifier), i);
    if (block.IdentifierType == Kind::idSimple || block.IdentifierType == Kind::idRecord)
      typeBlocks_[LowerCase(block.Identifier)].push_back(i);
  }
}

// Built-in names, numbers and names found in no block cost nothing, and a block does not wait for
// itself. A block that carries the word twice lowers the order by two.
void TDependencyIndex::CheckDependency(TBlockDataArray& model, TextView word, size_t examined) const {
  if (word.empty()) return;
  const Text lower = LowerCase(word);
  if (IsBuiltInName(lower) || IsNumericExpression(lower)) return;
  const auto found = names_.find(lower);
  if (found == names_.end()) return;
  for (const auto& [block, hits] : found->second)
    if (block != examined && model[block].WriteOrder < 0) model[examined].WriteOrder -= hits;
}

void TDependencyIndex::CheckGenericDependency(TBlockDataArray& model, TextView value, size_t examined) const {
  if (!Contains(value, u"<") || !Contains(value, u">")) return;
  const size_t p = value.find(u'<');
  const Text generic = LowerCase(Text(value.substr(0, p)) + u"<t>");
  // For "ImVector<ImVec2>" the names are "imvector<t>" and "imvec2". The length leaves out the
  // last character, taken to be the closing bracket.
  const Text argument = LowerCase(value.substr(p + 1, value.size() - p - 2));
  std::vector<size_t> blocks;
  for (const Text* name : {&generic, &argument}) {
    const auto found = typeBlocks_.find(*name);
    if (found != typeBlocks_.end()) blocks.insert(blocks.end(), found->second.begin(), found->second.end());
  }
  std::sort(blocks.begin(), blocks.end());
  // In "X<X<T>>" both names are "x<t>"; without this step the block would count twice.
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  for (size_t block : blocks)
    if (model[block].WriteOrder < 0) --model[examined].WriteOrder;
}

int32_t AssignWriteOrder(TBlockDataArray& model, const TDependencyIndex& index, TIdentifierType kind,
                         int32_t counter) {
  const int32_t start = counter;
  const size_t count = model.size();
  for (size_t i = 0; i < count; ++i) {
    const TBlockData& block = model[i];
    // Skips blocks placed by an earlier pass and blocks with a preset position.
    if (block.NextWriteOrder != -1 || block.IdentifierType != kind || block.WriteOrder >= 0) continue;
    ExamineBlock(model, index, i);
    // Stays unplaced (-1) until the pass ends: no block of this pass can rely on it.
    if (model[i].WriteOrder == -1) model[i].NextWriteOrder = counter++;
  }
  for (TBlockData& block : model)
    if (block.NextWriteOrder != -1) block.WriteOrder = block.NextWriteOrder;
  return counter != start ? counter : -1;
}

// Builds a fresh index per call; the other overload avoids that cost when many passes run.
int32_t AssignWriteOrder(TBlockDataArray& model, TIdentifierType kind, int32_t counter) {
  const TDependencyIndex index(model);
  return AssignWriteOrder(model, index, kind, counter);
}

namespace {

void ApplyPresets(TBlockDataArray& model) {
  for (const TBlockData& presets : model) {
    if (presets.IdentifierType != Kind::idWriteOrder) continue;
    for (const TLineData& preset : presets.LineArray) {
      // A value that is no number counts as -1, which leaves the block to the passes. Preset
      // positions are not reserved: the counter can hand out the same number again.
      const int32_t order = TryStrToInt32(preset.Value).value_or(-1);
      for (TBlockData& block : model) {
        if (!IsTypeKind(block.IdentifierType)) continue;
        if (block.Identifier != u"typedefs_dict.json") {
          if (SameText(block.Identifier, preset.Identifier)) block.WriteOrder = order;
        } else {
          // Alias blocks from this file share one identifier, so the alias name has to be sought
          // in their lines.
          for (const TLineData& line : block.LineArray)
            if (SameText(line.Identifier, preset.Identifier)) block.WriteOrder = order;
        }
      }
    }
  }
}

// Cycle members and what depends on them: those short of few names relative to
// their size come first among the unplaced, from -1 down to -100.
void ApplyFallback(TBlockDataArray& model) {
  for (TBlockData& block : model) {
    if (!IsTypeKind(block.IdentifierType) || block.WriteOrder >= 0) continue;
    const size_t lines = block.LineArray.size();
    // A count of -3 over 10 lines gives -30, and -5 over 4 lines gives -125, which is raised to
    // -100. Blocks without lines get -100 directly, which avoids a division by zero.
    double order = lines == 0 ? -100.0 : static_cast<double>(block.WriteOrder) * 100.0 / static_cast<double>(lines);
    if (order < -100.0) order = -100.0;
    block.WriteOrder = static_cast<int32_t>(order);
  }
}

}  // namespace

void DecideWriteOrder(TBlockDataArray& model) {
  // NextWriteOrder is not reset, so blocks have to come in with -1 there. Another value would
  // count as a position already assigned.
  for (TBlockData& block : model) block.WriteOrder = -1;
  ApplyPresets(model);
  const TDependencyIndex index(model);
  int32_t counter = 0;

  // Every productive pass places at least one block for good, so no loop below
  // can run more often than there are blocks.
  const size_t bound = model.size() + 1;
  // A kind is repeated until a pass places nothing, as a chain needs one pass per link: with B
  // using A and C using B, three passes place A, B and C and a fourth returns -1.
  for (int sweep = 0; sweep < kPhaseASweeps; ++sweep)
    for (Kind kind : kPhaseAKinds)
      for (size_t pass = 0; pass < bound; ++pass) {
        const int32_t next = AssignWriteOrder(model, index, kind, counter);
        if (next <= 0) break;
        counter = next;
      }

  // Runs one pass per kind and sweep, because a constant placed now can free a type later. The
  // loop ends after a sweep without any placement.
  for (size_t sweep = 0; sweep < bound; ++sweep) {
    bool placed = false;
    for (Kind kind : {Kind::idTemplate, Kind::idConst, Kind::idSimple, Kind::idEnum, Kind::idRecord,
                      Kind::idTemplatedRecord, Kind::idUnion}) {
      const int32_t next = AssignWriteOrder(model, index, kind, counter);
      if (next > 0) {
        counter = next;
        placed = true;
      }
    }
    if (!placed) break;
  }

  // Has to come last, since it overwrites the dependency counts that mark blocks as unplaced.
  ApplyFallback(model);
}

}  // namespace bindgen
