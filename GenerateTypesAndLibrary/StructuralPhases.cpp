/*
 * Reshapes the types model in place: renames, generic records and their instances, unions, pointer
 * aliases, then clean-up and padding. The phases share nothing but the model, so each relies on
 * the blocks and names that others left there; RemoveEmptyData, for instance, looks for the lines
 * that RemoveDuplicates emptied. Blocks are appended and never erased, so indexes stay good while
 * references do not: an append may move the blocks, and code that appends therefore works on
 * copies or goes back through an index.
 */
#include "StructuralPhases.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_set>

#include "TypeText.h"

namespace bindgen {

namespace {

using Kind = TIdentifierType;

size_t FindText(TextView s, TextView sub) { return LowerCase(s).find(LowerCase(sub)); }

// The line identifiers of the model, lower-cased, kept up to date by the phase
// that appends lines, so that a name added once is found at once.
class TLineNames {
 public:
  explicit TLineNames(const TBlockDataArray& model) {
    for (const TBlockData& block : model)
      for (const TLineData& line : block.LineArray) names_.insert(LowerCase(line.Identifier));
  }
  // A pointer text such as "^Foo" also counts as found when plain "Foo" is a line name.
  bool Find(TextView name) const {
    const Text lower = LowerCase(name);
    if (names_.count(lower)) return true;
    return !lower.empty() && lower[0] == u'^' && names_.count(lower.substr(1));
  }
  void Add(TextView name) { names_.insert(LowerCase(name)); }

 private:
  std::unordered_set<Text> names_;
};

void AddLine(TBlockData& block, TLineNames& names, TextView identifier, TextView value) {
  AddLineData(block, identifier, value, false);
  names.Add(identifier);
}

}  // namespace

// Renames run in model order and each is applied to the whole model before the next, so A to B
// followed by B to C turns A into C. An identifier rename touches block names and line names, a
// value rename only line values. Rename blocks are left out as targets, which keeps the rules
// themselves unchanged during the walk.
void ApplyRenames(TBlockDataArray& model) {
  for (size_t r = 0; r < model.size(); ++r) {
    const Kind renameKind = model[r].IdentifierType;
    if (renameKind != Kind::idRenameIdentifier && renameKind != Kind::idRenameValue) continue;
    for (size_t l = 0; l < model[r].LineArray.size(); ++l) {
      const Text oldText = model[r].LineArray[l].Identifier;
      const Text newText = model[r].LineArray[l].Value;
      for (TBlockData& block : model) {
        if (block.IdentifierType == Kind::idRenameIdentifier || block.IdentifierType == Kind::idRenameValue) continue;
        // The block's Fixed flag protects only its own name; its lines are still visited, and each
        // is guarded by its own flag.
        if (renameKind == Kind::idRenameIdentifier && !block.Fixed && SameText(block.Identifier, oldText))
          block.Identifier = newText;
        for (TLineData& line : block.LineArray) {
          if (line.Fixed) continue;
          if (renameKind == Kind::idRenameIdentifier) {
            if (SameText(line.Identifier, oldText)) line.Identifier = newText;
          } else if (SameText(line.Value, oldText)) {
            line.Value = newText;
          }
        }
      }
    }
  }
}

// The partition is stable, so lines keep their relative order within both groups.
void MoveEmptyValueLinesLast(TBlockData& block) {
  std::stable_partition(block.LineArray.begin(), block.LineArray.end(),
                        [](const TLineData& line) { return !line.Value.empty(); });
}

void AddGenericRecord(TBlockDataArray& model, size_t blockIndex) {
  // A copy, because AddBlock may reallocate the model while the lines are still being read.
  const TBlockData source = model[blockIndex];
  TBlockData& generic = AddBlock(model, source.BaseSource, source.Identifier + u"<T>", Kind::idRecord, false);
  for (const TLineData& line : source.LineArray) {
    // A field of type "T*" becomes "^T", the Object Pascal form of a pointer to the type
    // parameter.
    Text value = ReplaceAll(line.Value, u"T*", u"^T");
    if (SameText(value, u"t")) value = u"T";
    AddLineData(generic, line.Identifier, value, false);
  }
}

// A template line with identifier ImVector and value int becomes the alias ImVector_int =
// ImVector<int>, in a block of its own. The source block is copied because each AddBlock may move
// the model.
void AddTemplateInstances(TBlockDataArray& model, size_t blockIndex) {
  const TBlockData source = model[blockIndex];
  for (const TLineData& line : source.LineArray) {
    TBlockData& alias = AddBlock(model, source.BaseSource, line.Identifier, Kind::idSimple, source.Fixed);
    AddLineData(alias, line.Identifier + u"_" + line.Value, line.Identifier + u"<" + line.Value + u">", false);
  }
}

// Lines are reordered before AddGenericRecord copies them, so the generic record inherits the new
// order. The generic records are appended ahead of the aliases that name them.
void ProcessTemplateTypes(TBlockDataArray& model) {
  size_t count = model.size();
  for (size_t i = 0; i < count; ++i)
    if (model[i].IdentifierType == Kind::idTemplatedRecord) MoveEmptyValueLinesLast(model[i]);
  for (size_t i = 0; i < count; ++i)
    if (model[i].IdentifierType == Kind::idTemplatedRecord) AddGenericRecord(model, i);
  count = model.size();
  for (size_t i = 0; i < count; ++i)
    if (model[i].IdentifierType == Kind::idTemplate) AddTemplateInstances(model, i);
}

// Replaces an inline union in a record by a named type. In record Foo, "union { int a; float b; }"
// leaves the field FooUnion of type TFooUnion and appends a union block TFooUnion with a of type
// int and b of type float. Returns whether the line was such a union.
bool ExtractUnion(TBlockDataArray& model, size_t blockIndex, size_t lineIndex) {
  TLineData& line = model[blockIndex].LineArray[lineIndex];
  if (StartsWith(line.Value, u"#") || !StartsWith(line.Value, u"union")) return false;
  Text members = line.Value;
  const Text record = model[blockIndex].Identifier;
  line.Identifier = record + u"Union";
  // Has to be written before AddBlock, which may leave the line reference dangling. The new value
  // starts with "T", so the next scan does not take it for a union again.
  line.Value = u"T" + record + u"Union";

  const size_t open = members.find(u'{');
  if (open != Text::npos) members.erase(0, open + 1);
  const size_t close = members.find(u'}');
  if (close != Text::npos) members.resize(close);

  const int32_t source = model[blockIndex].BaseSource;
  TBlockData& variant = AddBlock(model, source, u"T" + record + u"Union", Kind::idUnion, false);
  for (const Text& piece : Split(members, u';')) {
    // The text after the last semicolon is blank and is skipped here.
    const Text trimmed = Trim(piece);
    if (trimmed.empty()) continue;
    const std::vector<Text> words = Split(trimmed, u' ');
    if (words.size() == 2) AddLineData(variant, words[1], words[0], false);
  }
  return true;
}

// The scan starts over after each extraction, because a block has been appended, and ends after a
// full pass that finds no union.
void ConvertUnions(TBlockDataArray& model) {
  bool converted = true;
  while (converted) {
    converted = false;
    for (size_t b = 0; b < model.size() && !converted; ++b)
      for (size_t l = 0; l < model[b].LineArray.size() && !converted; ++l)
        converted = ExtractUnion(model, b, l);
  }
}

// With a templated record ImVector in the model, "ImVector_int" becomes "ImVector<...>", where
// ConvertCType supplies the argument from "int". Pointers, arrays and texts already generic come
// back unchanged, as does a name that matches no templated record.
Text ConvertToGeneric(const TBlockDataArray& model, TextView text) {
  if (!Contains(text, u"_") || Contains(text, u"<") || Contains(text, u"[") || ContainsText(text, u"ptr") ||
      Contains(text, u"^"))
    return Text(text);
  for (const TBlockData& block : model) {
    if (block.IdentifierType != Kind::idTemplatedRecord) continue;
    if (FindText(text, block.Identifier + u"_") == Text::npos) continue;
    const size_t p = text.find(u'_');
    return Text(text.substr(0, p)) + u"<" + ConvertCType(Tail(text, p + 1)) + u">";
  }
  return Text(text);
}

void UseGenerics(TBlockDataArray& model) {
  for (TBlockData& block : model) {
    if (block.IdentifierType != Kind::idSimple && block.IdentifierType != Kind::idRecord) continue;
    for (TLineData& line : block.LineArray) line.Value = ConvertToGeneric(model, line.Value);
  }
}

// Follows the same matching rule as TLineNames::Find but scans the model afresh, so it needs no
// name set to be kept up to date.
bool FindLineName(const TBlockDataArray& model, TextView name) {
  for (const TBlockData& block : model)
    for (const TLineData& line : block.LineArray) {
      if (SameText(line.Identifier, name)) return true;
      if (!name.empty() && name[0] == u'^' && SameText(line.Identifier, name.substr(1))) return true;
    }
  return false;
}

// For a record Foo this adds FooPtr = ^Foo and FooPtrPtr = ^FooPtr unless the names exist. The
// name set spans all sources, so a pointer added for one source is not added again for a later
// one.
void AddRecordPointers(TBlockDataArray& model, int32_t sourceCount) {
  TLineNames names(model);
  for (int32_t source = 0; source < sourceCount; ++source) {
    const size_t count = model.size();
    // The next block appended lands at this index: with 10 blocks it is index 10. It is valid only
    // once appended is true.
    const size_t pointers = count;  // index of the pass's "AddRecordPointers" block
    bool appended = false;
    for (size_t i = 0; i < count; ++i) {
      const Kind kind = model[i].IdentifierType;
      if (model[i].BaseSource != source) continue;
      if (kind != Kind::idEnum && kind != Kind::idRecord && kind != Kind::idUnion) continue;
      // Generic records such as Foo<T> get no pointer aliases here; their instances are aliases,
      // which AddTypePointers covers.
      if (ContainsText(model[i].Identifier, u"<t>")) continue;
      if (!appended) AddBlock(model, source, u"AddRecordPointers", Kind::idSimple, false);
      appended = true;
      const Text name = model[i].Identifier;
      if (!names.Find(name + u"Ptr")) AddLine(model[pointers], names, name + u"Ptr", u"^" + name);
      if (!names.Find(name + u"PtrPtr")) AddLine(model[pointers], names, name + u"PtrPtr", u"^" + name + u"Ptr");
    }
  }
}

// A plain alias A = B gets APtr = ^B and APtrPtr = ^APtr; a procedure or function type gets only
// APtr = ^A. Other values that already contain "^" get nothing. Names and values are copied since
// AddBlock may move the model, and the fixed count keeps the new pointer blocks from getting
// pointers of their own.
void AddTypePointers(TBlockDataArray& model) {
  TLineNames names(model);
  const size_t count = model.size();
  for (size_t i = 0; i < count; ++i) {
    if (model[i].IdentifierType != Kind::idSimple) continue;
    for (size_t l = 0; l < model[i].LineArray.size(); ++l) {
      const Text name = model[i].LineArray[l].Identifier;
      const Text value = model[i].LineArray[l].Value;
      const int32_t source = model[i].BaseSource;
      const bool procedural = ContainsText(value, u"procedure") || ContainsText(value, u"function");
      if (procedural) {
        if (!names.Find(name + u"Ptr"))
          AddLine(AddBlock(model, source, name + u"Ptr", Kind::idSimple, false), names, name + u"Ptr", u"^" + name);
      } else if (!Contains(value, u"^")) {
        Text pointer = u"^" + value;
        if (Contains(pointer, u"<") && Contains(pointer, u">"))
          pointer = ReplaceAll(ReplaceAll(pointer, u"<", u"_"), u">", u"");
        if (!names.Find(name + u"Ptr"))
          AddLine(AddBlock(model, source, name + u"Ptr", Kind::idSimple, false), names, name + u"Ptr", pointer);
        if (!names.Find(name + u"PtrPtr"))
          AddLine(AddBlock(model, source, name + u"PtrPtr", Kind::idSimple, false), names, name + u"PtrPtr",
                  u"^" + name + u"Ptr");
      }
    }
  }
}

void ConvertSpecialGenerics(TBlockDataArray& model) {
  for (TBlockData& block : model)
    for (TLineData& line : block.LineArray) {
      const size_t p = FindText(line.Value, u"<char>");
      if (p != Text::npos) line.Value = line.Value.substr(0, p) + u"<ImChar>";
    }
}

// The comparison is exact, so it must see names before ExpandNames pads them. The line is emptied,
// not erased, and RemoveEmptyData later recognises it by its empty texts.
void ClearSelfAlias(TLineData& line) {
  if (line.Identifier != line.Value) return;
  line.Identifier.clear();
  line.Value.clear();
}

void RemoveDuplicates(TBlockDataArray& model) {
  for (TBlockData& block : model)
    for (TLineData& line : block.LineArray) ClearSelfAlias(line);

  // A line goes when an earlier alias block of its source holds the same line:
  // the first such block empties it, and every later copy too.
  std::map<std::tuple<int32_t, Text, Text>, size_t> firstAlias;
  // try_emplace keeps the first block index seen for a line. If alias blocks 3 and 7 of one source
  // hold the same line, the map keeps 3, so the copy in 7 is emptied below and the one in 3 stays.
  for (size_t i = 0; i < model.size(); ++i) {
    if (model[i].IdentifierType != Kind::idSimple) continue;
    for (const TLineData& line : model[i].LineArray)
      firstAlias.try_emplace({model[i].BaseSource, line.Identifier, line.Value}, i);
  }
  for (size_t i = 0; i < model.size(); ++i)
    for (TLineData& line : model[i].LineArray) {
      if (line.Identifier.empty() && line.Value.empty()) continue;
      const auto found = firstAlias.find({model[i].BaseSource, line.Identifier, line.Value});
      // The strict comparison keeps the first holder from emptying its own line; repeats inside
      // that one block stay as well.
      if (found != firstAlias.end() && found->second < i) {
        line.Identifier.clear();
        line.Value.clear();
      }
    }
}

// Retires blocks by setting idNone instead of erasing them. all_of is true for no lines at all, so
// a block that never received one is retired too; a block with some text left keeps its empty
// lines.
void RemoveEmptyData(TBlockDataArray& model) {
  for (TBlockData& block : model) {
    const bool empty = std::all_of(block.LineArray.begin(), block.LineArray.end(), [](const TLineData& line) {
      return line.Identifier.empty() && line.Value.empty();
    });
    if (!empty) continue;
    block.LineArray.clear();
    block.IdentifierType = Kind::idNone;
  }
}

// Pads line names to the longest one among blocks of the same kind: alias names of 5 and 8
// characters both end up 8 wide. The trailing blanks would defeat exact name comparisons, so
// phases that match names belong before it.
void ExpandNames(TBlockDataArray& model) {
  // Indexed by the enum value, so kIdentifierTypeCount has to stay above the largest
  // TIdentifierType.
  size_t width[kIdentifierTypeCount] = {};
  for (const TBlockData& block : model) {
    size_t& w = width[static_cast<int>(block.IdentifierType)];
    for (const TLineData& line : block.LineArray) w = std::max(w, line.Identifier.size());
  }
  for (TBlockData& block : model) {
    const size_t w = width[static_cast<int>(block.IdentifierType)];
    for (TLineData& line : block.LineArray)
      if (!line.Identifier.empty() && line.Identifier.size() < w) line.Identifier.resize(w, u' ');
  }
}

}  // namespace bindgen
