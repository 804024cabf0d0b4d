/*
 * Turns JSON files into blocks and lines of the types model. PathSax follows the parser's events,
 * keeps a stack of open containers and passes each string or Boolean to a handler together with
 * its path. The loaders split that path with GetPathPart: the first part selects the kind of
 * block, later parts name the block and the line. Much of the placement depends on token order,
 * because many values go to the block or line added last.
 */
#include "JsonLoaders.h"

#include <nlohmann/json.hpp>

#include "Errors.h"
#include "Files.h"

namespace bindgen {

namespace {

// Builds the reader path from the parser's events and hands on the tokens.
class PathSax {
 public:
  using json = nlohmann::json;
  // Only a reference is kept, so the handler must outlive this object; ReadJsonTokens meets this
  // by using it within one call.
  explicit PathSax(const TJsonTokenHandler& handler) : handler_(handler) {}

  bool null() { return Scalar(); }
  bool boolean(bool v) {
    // The handler runs before Scalar, because Scalar moves the array index on and the path would
    // then name the next element.
    handler_(TJsonTokenKind::Boolean, v ? u"true" : u"false", Path());
    return Scalar();
  }
  bool number_integer(json::number_integer_t) { return Scalar(); }
  bool number_unsigned(json::number_unsigned_t) { return Scalar(); }
  bool number_float(json::number_float_t, const json::string_t&) { return Scalar(); }
  bool string(json::string_t& v) {
    handler_(TJsonTokenKind::String, FromUtf8(v), Path());
    return Scalar();
  }
  bool binary(json::binary_t&) { return Scalar(); }
  bool start_object(std::size_t) {
    // An object's frame starts with an empty key. The parser reports a key ahead of each member's
    // value, so the key is set by the time a path is built.
    frames_.push_back(Frame{false, Text(), 0});
    return true;
  }
  bool key(json::string_t& k) {
    frames_.back().key = FromUtf8(k);
    return true;
  }
  bool end_object() { return EndContainer(); }
  bool start_array(std::size_t) {
    frames_.push_back(Frame{true, Text(), 0});
    return true;
  }
  bool end_array() { return EndContainer(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    // Throwing here carries the parser's own message to the caller instead of a bare false from
    // sax_parse.
    throw EJsonReaderError(ex.what());
  }

 private:
  struct Frame {
    bool isArray;
    Text key;
    int64_t index;
  };

  Text Path() const {
    Text path;
    for (const Frame& f : frames_) {
      if (f.isArray) {
        path += u'[';
        path += IntToText(f.index);
        path += u']';
      } else {
        // The dot is left out while the path is empty, so an object inside a root array gives
        // "[0].name".
        if (!path.empty()) path += u'.';
        path += f.key;
      }
    }
    return path;
  }
  bool Scalar() {
    // Values of every kind count, also numbers and null that are not reported, so the index stays
    // the true position in the array.
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    return true;
  }
  bool EndContainer() {
    // The closed container is itself a value of its parent. After the pop, Scalar therefore
    // advances the parent's index when the parent is an array.
    frames_.pop_back();
    return Scalar();
  }

  const TJsonTokenHandler& handler_;
  std::vector<Frame> frames_;
};

// Matches the section name in exact case and tells through known whether it was found.
TIdentifierType SectionKind(TextView section, bool& known) {
  static const struct {
    const char16_t* name;
    TIdentifierType kind;
  } kSections[] = {
      {u"writeorder", TIdentifierType::idWriteOrder},
      {u"rename_value", TIdentifierType::idRenameValue},
      {u"rename_identifier", TIdentifierType::idRenameIdentifier},
      {u"trailer", TIdentifierType::idTrailer},
      {u"const", TIdentifierType::idConst},
      {u"type", TIdentifierType::idSimple},
      {u"enums", TIdentifierType::idEnum},
      {u"structs", TIdentifierType::idRecord},
      {u"templated_structs", TIdentifierType::idTemplatedRecord},
      {u"unions", TIdentifierType::idUnion},
  };
  for (const auto& s : kSections)
    if (section == s.name) {
      known = true;
      return s.kind;
    }
  known = false;
  return TIdentifierType::idNone;
}

void AddDefinitionString(TBlockDataArray& model, int32_t sourceIndex, bool fixed, const Text& value,
                         const Text& path) {
  TPathPart section = GetPathPart(path, 0);
  TPathPart name = GetPathPart(path, 1);
  Text key = GetPathPart(path, 2).Name;
  int32_t elementIndex = name.Index;
  // A path of two parts has no block name of its own, so the section takes that role:
  // "writeorder.ImVec2" becomes line ImVec2 in a block called writeorder.
  if (key.empty()) {
    key = name.Name;
    name.Name = section.Name;
    elementIndex = section.Index;
  }

  bool known = false;
  const TIdentifierType kind = SectionKind(section.Name, known);
  if (!known) return;

  using enum TIdentifierType;
  TBlockData* block = nullptr;
  switch (kind) {
    case idWriteOrder:
    case idRenameValue:
    case idRenameIdentifier:
    case idTrailer:
    case idConst:
      // Consecutive tokens of one kind share a block; a token of another kind in between makes the
      // next one open a new block. back() needs a model that is not empty, which
      // LoadJsonDefinitions ensures.
      if (model.back().IdentifierType != kind) AddBlock(model, sourceIndex, name.Name, kind, fixed);
      AddLineData(model.back(), key, value, fixed);
      return;
    case idSimple:
      AddLineData(AddBlock(model, sourceIndex, name.Name, kind, fixed), key, value, fixed);
      return;
    case idEnum:
    case idRecord:
    case idUnion:
      // A record's tokens arrive in one run, so comparing with the last block is enough to see
      // where the next record begins.
      if (model.back().IdentifierType != kind || model.back().Identifier != name.Name)
        AddBlock(model, sourceIndex, name.Name, kind, fixed);
      block = &model.back();
      // The first string of an element adds its blank line and the others fill it. For
      // "structs.ImVec2[1].name" with one line present, 1 >= 1 adds the second line; "[1].type"
      // then finds two lines and adds none. The order of the keys within an element therefore does
      // not matter.
      if (elementIndex >= 0 && static_cast<size_t>(elementIndex) >= block->LineArray.size())
        AddLineData(*block, u"", u"", fixed);
      // A key outside an array element of a block without lines has no line to land in.
      if (block->LineArray.empty()) return;
      if (key == u"bitfield") SetLastLineBitfield(*block, value);
      else if (key == u"name") SetLastLineIdentifier(*block, value);
      else if (key == u"type" || key == u"value") SetLastLineValue(*block, value);
      return;
    case idTemplatedRecord:
      // The whole model is searched here, not just the last block, so arguments read later join
      // the template's existing block.
      for (TBlockData& b : model)
        if (b.IdentifierType == kind && b.Identifier == name.Name) {
          block = &b;
          break;
        }
      if (!block) block = &AddBlock(model, sourceIndex, name.Name, kind, fixed);
      // A name opens a line and a type fills the last one, so the name must come first. A type
      // that arrives before any name is dropped.
      if (key == u"name") {
        AddLineData(*block, value, u"", fixed);
      } else if (key == u"type" && !block->LineArray.empty()) {
        SetLastLineValue(*block, value);
      }
      return;
    default:
      return;
  }
}

// The Boolean's value is not passed in: the presence of the key adds the template, even when the
// value is false.
void AddDefinitionBoolean(TBlockDataArray& model, int32_t sourceIndex, bool fixed, const Text& path) {
  const Text section = GetPathPart(path, 0).Name;
  if (section != u"templates_done" && section != u"templates") return;
  const Text name = GetPathPart(path, 1).Name;
  const Text key = GetPathPart(path, 2).Name;
  // A Boolean directly under the section names no argument.
  if (key.empty()) return;
  const size_t comma = key.find(u',');
  if (comma == Text::npos) {
    // A key with a comma counts only when an integer follows it: "ImFontBaked,32" adds the
    // argument ImFontBaked, while "int,float" adds nothing.
    AddTemplate(model, sourceIndex, fixed, name, key);
  } else if (TryStrToInt32(TextView(key).substr(comma + 1, 255))) {
    AddTemplate(model, sourceIndex, fixed, name, TextView(key).substr(0, comma));
  }
}

}  // namespace

void ReadJsonTokens(std::string_view json, const TJsonTokenHandler& handler) {
  PathSax sax(handler);
  if (!nlohmann::json::sax_parse(json.begin(), json.end(), &sax))
    throw EJsonReaderError("JSON reader stopped");
}

// "ImVec2[1]" gives the name ImVec2 and index 1. A part without a closing bracket at its end keeps
// its full text and index -1, and a part number beyond the path gives an empty name with -1.
TPathPart GetPathPart(TextView path, size_t n) {
  TPathPart result;
  const std::vector<Text> parts = Split(path, u'.');
  if (parts.size() <= n) return result;
  const Text& part = parts[n];
  const size_t close = part.find(u']');
  // The first "]" must also be the last character, so "a[1][2]" is not taken apart and stays a
  // plain name.
  if (close == Text::npos || close + 1 != part.size()) {
    result.Name = part;
    return result;
  }
  const size_t open = part.rfind(u'[');
  const size_t digitsStart = open == Text::npos ? 0 : open + 1;
  const auto index = TryStrToInt32(TextView(part).substr(digitsStart, close - digitsStart));
  // Brackets around something that is no 32-bit integer count as index 0, not as a missing index.
  result.Index = index.value_or(0);
  result.Name = open == Text::npos ? Text() : part.substr(0, open);
  return result;
}

void LoadJsonDefinitions(int32_t sourceIndex, TextView filePath, TBlockDataArray& model, bool fixed) {
  if (!FileExists(filePath)) return;
  const std::string json = ReadFileBytes(filePath);
  // The empty leading block guarantees that AddDefinitionString can look at model.back() from the
  // first token on.
  if (model.empty()) AddBlock(model, sourceIndex, u"", TIdentifierType::idNone, true);
  ReadJsonTokens(json, [&](TJsonTokenKind kind, const Text& value, const Text& path) {
    if (kind == TJsonTokenKind::String) AddDefinitionString(model, sourceIndex, fixed, value, path);
    else AddDefinitionBoolean(model, sourceIndex, fixed, path);
  });
}

void LoadTypedefs(int32_t sourceIndex, TextView filePath, TBlockDataArray& model) {
  if (!FileExists(filePath)) return;
  const std::string json = ReadFileBytes(filePath);
  const Text blockName = ExtractFileName(filePath);
  ReadJsonTokens(json, [&](TJsonTokenKind kind, const Text& value, const Text& path) {
    if (kind != TJsonTokenKind::String) return;
    // Only plain aliases go on: "unsigned int" for ImU32 becomes a line, while "struct ImVec2" is
    // skipped.
    if (Contains(value, u"struct") || Contains(value, u"::") || Contains(value, u"<")) return;
    TBlockData& block = AddBlock(model, sourceIndex, blockName, TIdentifierType::idSimple, false);
    AddLineData(block, GetPathPart(path, 0).Name, value, false);
  });
}

// Blanks become underscores so that a C type can serve within an identifier: "unsigned int" turns
// into unsigned_int.
void AddTemplate(TBlockDataArray& model, int32_t sourceIndex, bool fixed, TextView templateName,
                 TextView argument) {
  const Text name = ReplaceAll(templateName, u" ", u"_");
  const Text arg = ReplaceAll(argument, u" ", u"_");
  const size_t star = arg.find(u'*');
  // Only a single star at the very end makes a pointer argument. "char*" gives charPtr plus the
  // alias ^char; in "char**" the first star is not the last character, so the text is used as it
  // stands.
  if (star != Text::npos && star + 1 == arg.size()) {
    const Text target = arg.substr(0, star);
    AddLineData(AddBlock(model, sourceIndex, name, TIdentifierType::idTemplate, fixed), name, target + u"Ptr",
                fixed);
    AddLineData(AddBlock(model, sourceIndex, arg, TIdentifierType::idSimple, fixed), target + u"Ptr",
                u"^" + target, fixed);
  } else {
    AddLineData(AddBlock(model, sourceIndex, name, TIdentifierType::idTemplate, fixed), name, arg, fixed);
  }
}

}  // namespace bindgen
