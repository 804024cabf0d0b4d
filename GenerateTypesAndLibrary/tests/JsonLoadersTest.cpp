/*
 * Tests how reader paths are split, which tokens the JSON reader reports, and which blocks the two
 * loaders append for given JSON. In the loader tests the fixture writes a JSON text into a
 * temporary directory, a loader appends to the shared model, and the model's dump is compared as
 * one text, so block order and line order count as well. A dumped block reads
 * kind|identifier|source|F when fixed, and each indented line below it reads
 * identifier|value|bitfield|F. The kind is the number of the TIdentifierType value, for example 9
 * for idRecord.
 */
#include <gtest/gtest.h>

#include <random>

#include "Errors.h"
#include "JsonLoaders.h"
#include "TestSupport.h"

namespace bindgen {
namespace {

using test::DumpModel;
using test::PathText;
using test::TempDir;
using test::WriteBytes;

TEST(GetPathPartTest, SplitsAndTakesOffTheIndex) {
  struct Case {
    const char16_t* path;
    size_t n;
    const char16_t* text;
    int32_t index;
  };
  // An index is taken off only when the part ends with "]": a[1]b stays whole, and so does a[1][2]
  // with its two indexes. Index text that is no number gives 0, as in a[x], while -1 means that
  // there is no index. A part number past the end gives an empty name instead of an error.
  const Case cases[] = {
      {u"structs.ImVec2[1].type", 0, u"structs", -1}, {u"structs.ImVec2[1].type", 1, u"ImVec2", 1},
      {u"structs.ImVec2[1].type", 2, u"type", -1},    {u"structs.ImVec2[1].type", 3, u"", -1},
      {u"trailer[12]", 0, u"trailer", 12},             {u"a[x]", 0, u"a", 0},
      {u"a[1][2]", 0, u"a[1][2]", -1},                 {u"a[1]b", 0, u"a[1]b", -1},
      {u"7]", 0, u"", 7},                              {u"", 0, u"", -1},
      {u"", 1, u"", -1},
  };
  for (const Case& c : cases) {
    const TPathPart part = GetPathPart(c.path, c.n);
    EXPECT_EQ(part.Name, c.text) << ToUtf8(c.path) << " " << c.n;
    EXPECT_EQ(part.Index, c.index) << ToUtf8(c.path) << " " << c.n;
  }
}

TEST(ReadJsonTokensTest, ReportsStringAndBooleanTokensWithTheirPaths) {
  std::string seen;
  // The number 1 is not reported but still counts as element 0, so "x" arrives as a[1]. The
  // byte-order mark must not end up in the first path.
  ReadJsonTokens("\xEF\xBB\xBF{\"a\":[1,\"x\",{\"b\":\"y\",\"n\":null},[\"z\",2.5]],\"c\":true,\"d\":{\"e\":false},"
                 "\"\xC3\xA4\":\"\xE2\x82\xAC\"}",
                 [&](TJsonTokenKind kind, const Text& value, const Text& path) {
                   seen += (kind == TJsonTokenKind::String ? "S " : "B ") + ToUtf8(path) + "=" + ToUtf8(value) + "\n";
                   // Compared as UTF-16 here, because the text collected in `seen` has already
                   // gone back through ToUtf8.
                   if (path == u"\u00e4") EXPECT_EQ(value, u"\u20ac");
                 });
  EXPECT_EQ(seen, "S a[1]=x\nS a[2].b=y\nS a[3][0]=z\nB c=true\nB d.e=false\nS \xC3\xA4=\xE2\x82\xAC\n");
  // With an array as the root there is no property name, so the path starts with the bracket.
  EXPECT_NO_THROW(ReadJsonTokens("[\"r\"]", [&](TJsonTokenKind, const Text&, const Text& path) {
    EXPECT_EQ(path, u"[0]");
  }));
}

class LoaderTest : public testing::Test {
 protected:
  Text File(const std::string& name, const std::string& json) {
    WriteBytes(dir_ / name, json);
    return PathText(dir_ / name);
  }
  TempDir dir_;
  TBlockDataArray model_;
};

TEST_F(LoaderTest, EnumGivesOneBlockWithOneLinePerMember) {
  // calc_value is a JSON number and therefore never reaches the loader; the line's value comes
  // from the string "value".
  LoadJsonDefinitions(0,
                      File("s.json", R"({"enums": {"ImGuiDir": [
        {"calc_value": -1, "name": "ImGuiDir_None", "value": "-1"},
        {"calc_value": 0, "name": "ImGuiDir_Left", "value": "0"}]}})"),
                      model_, false);
  EXPECT_EQ(DumpModel(model_),
            "0||0|F\n"
            "8|ImGuiDir|0|-\n"
            "  ImGuiDir_None|-1||-\n"
            "  ImGuiDir_Left|0||-\n");
}

TEST_F(LoaderTest, StructMembersRecordsTemplatedStructsAndUnions) {
  LoadJsonDefinitions(1, File("own.json", R"({"templated_structs": {"ImVector": [{"name": "Own"}]},
      "structs": {"ImVec2": [{"name": "x", "type": "float"}]}})"),
                      model_, true);
  // The second load meets a filled model and adds no opening block. Its ImVector members join the
  // fixed template block of the first file, with their own lines not fixed, whereas ImVec2 gets a
  // second record block beside the fixed one. Member keys may come in any order: A has its
  // bitfield before its name, B its type.
  LoadJsonDefinitions(1, File("s.json", R"({
      "structs": {
        "ImGuiFlags": [{"bitfield": "3", "name": "A", "type": "unsigned int", "size": 4},
                       {"type": "int", "name": "B", "comment": "c"}],
        "ImVec2": [{"name": "x", "type": "float"}, {"name": "y", "type": "float"}]},
      "templated_structs": {"ImVector": [{"name": "Size", "type": "int"}, {"name": "Data", "type": "T*"}]},
      "unions": {"U": [{"name": "i", "type": "int"}]},
      "locations": {"ImVec2": "imgui:1"},
      "enumtypes": {"ImGuiDir": "int"}})"),
                      model_, false);
  EXPECT_EQ(DumpModel(model_),
            "0||1|F\n"
            "10|ImVector|1|F\n"
            "  Own|||F\n"
            "  Size|int||-\n"
            "  Data|T*||-\n"
            "9|ImVec2|1|F\n"
            "  x|float||F\n"
            "9|ImGuiFlags|1|-\n"
            "  A|unsigned int|3|-\n"
            "  B|int||-\n"
            "9|ImVec2|1|-\n"
            "  x|float||-\n"
            "  y|float||-\n"
            "11|U|1|-\n"
            "  i|int||-\n");
}

TEST_F(LoaderTest, OwnDefinitionSections) {
  // Only strings count here, so Num, the 0 of ImVec2 and the 3 in the trailer vanish, while the
  // empty trailer string is kept as a line. Entries of "const" share one block, but every "type"
  // entry gets its own. For nested constants the block is named after the first group, and y of
  // groupB lands in groupA too.
  LoadJsonDefinitions(0, File("own.json", R"({
      "rename_identifier": {"Old": "New"},
      "rename_value": {"OldV": "NewV", "Num": 5},
      "writeorder": {"ImVec2": 0, "ImVec4": "1"},
      "trailer": ["implementation", "", 3, "end."],
      "const": {"IM_A": "1", "IM_B": "#$FF"},
      "type": {"ImTextureID": "ImU64", "ImWchar": "ImWchar16"},
      "const": {"groupA": {"x": "1"}, "groupB": {"y": "2"}},
      "unknown": {"a": "b"},
      "enums": {"E": [{"name": "E_A", "value": "0"}]}})"),
                      model_, true);
  EXPECT_EQ(DumpModel(model_),
            "0||0|F\n"
            "3|rename_identifier|0|F\n"
            "  Old|New||F\n"
            "2|rename_value|0|F\n"
            "  OldV|NewV||F\n"
            "1|writeorder|0|F\n"
            "  ImVec4|1||F\n"
            "5|trailer|0|F\n"
            "  |implementation||F\n"
            "  |||F\n"
            "  |end.||F\n"
            "6|const|0|F\n"
            "  IM_A|1||F\n"
            "  IM_B|#$FF||F\n"
            "7|type|0|F\n"
            "  ImTextureID|ImU64||F\n"
            "7|type|0|F\n"
            "  ImWchar|ImWchar16||F\n"
            "6|groupA|0|F\n"
            "  x|1||F\n"
            "  y|2||F\n"
            "8|E|0|F\n"
            "  E_A|0||F\n");
}

TEST_F(LoaderTest, TemplateArguments) {
  // The argument is the property name, so the false of ImGuiTable still yields a block. A pointer
  // argument adds an alias block, a space becomes an underscore, and the two ImFontBaked entries
  // leave one block holding the name before the comma.
  LoadJsonDefinitions(0, File("s.json", R"({"templates_done": {
        "ImVector": {"ImFont*": true, "unsigned char": true},
        "ImStableVector": {"ImFontBaked,32": true, "ImFontBaked,N+1": false},
        "Flat": true},
      "templates": {"ImPool": {"ImGuiTable": false}},
      "other": {"ImVector": {"X": true}}})"),
                      model_, false);
  EXPECT_EQ(DumpModel(model_),
            "0||0|F\n"
            "4|ImVector|0|-\n"
            "  ImVector|ImFontPtr||-\n"
            "7|ImFont*|0|-\n"
            "  ImFontPtr|^ImFont||-\n"
            "4|ImVector|0|-\n"
            "  ImVector|unsigned_char||-\n"
            "4|ImStableVector|0|-\n"
            "  ImStableVector|ImFontBaked||-\n"
            "4|ImPool|0|-\n"
            "  ImPool|ImGuiTable||-\n");
}

TEST_F(LoaderTest, TypedefsSkipStructsScopesAndTemplates) {
  LoadTypedefs(2, File("typedefs_dict.json", R"({"ImGuiID": "unsigned int", "ImGuiContext": "struct ImGuiContext",
      "ImVec": "ImVector<int>", "Bar": "ns::Bar", "Num": 3, "ImS8": "signed char"})"),
               model_);
  EXPECT_EQ(DumpModel(model_),
            "7|typedefs_dict.json|2|-\n"
            "  ImGuiID|unsigned int||-\n"
            "7|typedefs_dict.json|2|-\n"
            "  ImS8|signed char||-\n");
}

TEST_F(LoaderTest, OpeningBlockOnlyWhenAnExistingDefinitionsFileMeetsAnEmptyModel) {
  // A missing file is no error and must not leave an opening block behind.
  LoadJsonDefinitions(0, PathText(dir_ / "missing.json"), model_, true);
  EXPECT_TRUE(model_.empty());
  LoadTypedefs(0, File("typedefs_dict.json", R"({"ImGuiID": "unsigned int"})"), model_);
  LoadJsonDefinitions(0, File("own.json", R"({"const": {"A": "1"}})"), model_, true);
  EXPECT_EQ(DumpModel(model_),
            "7|typedefs_dict.json|0|-\n"
            "  ImGuiID|unsigned int||-\n"
            "6|const|0|F\n"
            "  A|1||F\n");
  model_.clear();
  // Even an empty object is enough for the opening block, which is fixed although the load passes
  // false.
  LoadJsonDefinitions(3, File("empty.json", "{}"), model_, false);
  EXPECT_EQ(DumpModel(model_), "0||3|F\n");
  // The dump does not show the write orders, so they are checked directly; -1 is their initial
  // value.
  EXPECT_EQ(model_[0].WriteOrder, -1);
  EXPECT_EQ(model_[0].NextWriteOrder, -1);
}

TEST_F(LoaderTest, ValuesOfTheWrongKindAreSkipped) {
  // B and T end as blocks without lines: the string in B sits in no array element, and the only
  // element of T has no name.
  LoadJsonDefinitions(0, File("s.json", R"({
      "structs": {"A": [{"name": null, "type": 3}, {"name": "b", "type": ["int"]}, "loose", {"name": {"x": 1}}],
                  "B": {"name": "outside"}, "C": "plain"},
      "enums": 5, "const": [1, null, true], "templated_structs": {"T": [{"type": "int"}]},
      "writeorder": [[["deep"]]]})"),
                      model_, false);
  // Element 0 has no string, so element 1 fills line 0 and its nested "type"
  // array opens line 1; "loose" and "C" name no member and move the parts up
  // (block "structs"); keys outside any line are dropped; the nested
  // writeorder path names no section.
  EXPECT_EQ(DumpModel(model_),
            "0||0|F\n"
            "9|A|0|-\n"
            "  b|||-\n"
            "  |int||-\n"
            "9|structs|0|-\n"
            "9|B|0|-\n"
            "9|structs|0|-\n"
            "10|T|0|-\n");
}

TEST_F(LoaderTest, MalformedJsonThrowsAndKeepsWhatWasLoaded) {
  const Text path = File("bad.json", R"({"const": {"A": "1", "B": })");
  // Tokens are handled while the text is being read, so A is already in the model when the reader
  // reaches the missing value of B. Nothing is rolled back.
  EXPECT_THROW(LoadJsonDefinitions(0, path, model_, false), EJsonReaderError);
  EXPECT_EQ(DumpModel(model_), "0||0|F\n6|const|0|-\n  A|1||-\n");
  // In turn: no text, a cut-off byte-order mark, a second root value, a byte that is invalid in
  // UTF-8, a number too large for a double, and single quotes.
  for (const std::string bad : {"", "\xEF\xBB", "{} {}", "{\"a\":\"\xFF\"}", "[1e999]", "{'a':1}"}) {
    EXPECT_THROW(LoadTypedefs(0, File("t.json", bad), model_), EJsonReaderError) << bad;
  }
}

TEST_F(LoaderTest, FileThatCannotBeReadThrows) {
  // Unlike a missing file, which is skipped, a file that exists but cannot be opened has to raise
  // an error.
  test::MakeUnopenableFile(dir_ / "locked.json");
  const Text path = PathText(dir_ / "locked.json");
  EXPECT_THROW(LoadJsonDefinitions(0, path, model_, false), EFOpenError);
  EXPECT_THROW(LoadTypedefs(0, path, model_), EFOpenError);
}

TEST_F(LoaderTest, DirectoryIsNoFile) {
  // A directory bearing the file's name is treated like a missing file: no exception and no
  // opening block.
  std::filesystem::create_directory(dir_ / "structs_and_enums.json");
  LoadJsonDefinitions(0, PathText(dir_ / "structs_and_enums.json"), model_, false);
  LoadTypedefs(0, PathText(dir_ / "structs_and_enums.json"), model_);
  EXPECT_TRUE(model_.empty());
}

// Truncated and mutated inputs either load or raise the reader's exception.
TEST_F(LoaderTest, TruncatedAndRandomInputsNeverCrash) {
  const std::string json = test::ReadBytes(std::filesystem::path(BINDGEN_FIXTURES) / "src" / "structs_and_enums.json");
  // Stops the test when the fixture is missing or nearly empty; the mutation loop takes a
  // remainder by the text's size, which must not be 0.
  ASSERT_GT(json.size(), 100u);
  // Only the reader's exception is caught, so any other one fails the test. The second load runs
  // on the model that the first has filled.
  auto load = [&](const std::string& bytes) {
    const Text path = File("fuzz.json", bytes);
    TBlockDataArray model;
    try {
      LoadJsonDefinitions(0, path, model, false);
      LoadJsonDefinitions(1, path, model, true);
      LoadTypedefs(0, path, model);
    } catch (const EJsonReaderError&) {
    }
  };
  // The step grows with n: every length up to 64 is tried, but near 640 only every 11th, which
  // keeps the number of runs small for a long fixture.
  for (size_t n = 0; n <= json.size(); n += 1 + n / 64) load(json.substr(0, n));
  // Deep nesting, first unclosed and then well-formed, must not exhaust the stack.
  load(std::string(200000, '['));
  load("{\"structs\":" + std::string(100000, '[') + "\"x\"" + std::string(100000, ']') + "}");
  // The fixed seed makes each run produce the same mutations, so a failure can be repeated.
  std::mt19937 rng(12345);
  const std::string alphabet = "{}[]:,\"\\ \t\n0123456789.-+eEtruefalsnl\xEF\xBB\xBF\xC3\xFF";
  for (int i = 0; i < 300; ++i) {
    std::string mutated = json;
    // Replaces 1 to 8 bytes: one for i = 0, eight for i = 7, then one again for i = 8.
    for (int k = 0; k < 1 + i % 8; ++k)
      mutated[rng() % mutated.size()] = alphabet[rng() % alphabet.size()];
    load(mutated);
  }
}

}  // namespace
}  // namespace bindgen
