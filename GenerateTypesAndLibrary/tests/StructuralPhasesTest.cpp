/*
 * Checks the phases that reshape the type model, on small models put together with Add. A test
 * runs one phase, which changes the model in place, and then compares single fields or the text
 * from DumpModel. In that text a block reads kind, name, source and fixed flag, and its indented
 * lines read name, value, bitfield and fixed flag, with F for fixed. Kinds appear as numbers, such
 * as 7 for an alias block, 9 for a record and 11 for a union.
 */
#include <gtest/gtest.h>

#include "ModelBuilder.h"
#include "StructuralPhases.h"
#include "TestSupport.h"

namespace bindgen {
namespace {

using test::Add;
using test::DumpModel;
using K = TIdentifierType;

// Renames are applied one after another, so imgui_a becomes A2 and then A3 within one call. Names
// are compared without regard to case. The fixed flag protects a block or a single line: the
// record Fixed keeps its name although a rename for it exists. The rename blocks themselves are
// not rewritten.
TEST(ApplyRenamesTest, RenamesWholeTextsOfUnfixedBlocksAndLines) {
  TBlockDataArray m;
  Add(m, K::idRenameIdentifier, u"rename_identifier", {{u"imgui_a", u"A2"}, {u"A2", u"A3"}, {u"Fixed", u"F2"}});
  Add(m, K::idRenameValue, u"rename_value", {{u"OLD_T", u"NewT"}});
  Add(m, K::idRecord, u"ImGui_A", {{u"imgui_a", u"old_t"}, {u"x", u"Old_T*"}, {u"imgui_a", u"OLD_T", u"", true}});
  Add(m, K::idRecord, u"Fixed", {{u"f", u"int"}}, 0, true);
  ApplyRenames(m);
  EXPECT_EQ(DumpModel(m),
            "3|rename_identifier|0|-\n  imgui_a|A2||-\n  A2|A3||-\n  Fixed|F2||-\n"
            "2|rename_value|0|-\n  OLD_T|NewT||-\n"
            // The second rename sees the first one's result; the type text with a star is no whole match.
            "9|A3|0|-\n  A3|NewT||-\n  x|Old_T*||-\n  imgui_a|OLD_T||F\n"
            "9|Fixed|0|F\n  f|int||-\n");
}

// Pascal wants the fields of a record before its methods, so lines without a value move to the end
// and keep their order among themselves. The template block stays, and a record named ImVector<T>
// is added in which T* is written ^T and t becomes T. The copy takes over neither the bitfield
// width nor the fixed flags.
TEST(ProcessTemplateTypesTest, GenericRecordKeepsFieldsFirstAndValuelessLinesLast) {
  TBlockDataArray m;
  Add(m, K::idTemplatedRecord, u"ImVector",
      {{u"#procedure Init", u"", u"", true}, {u"Size", u"int"}, {u"Data", u"T*"}, {u"#procedure Clear", u"", u"", true},
       {u"Item", u"t"}, {u"Bits", u"int", u"3"}},
      1, true);
  ProcessTemplateTypes(m);
  EXPECT_EQ(DumpModel(m),
            "10|ImVector|1|F\n  Size|int||-\n  Data|T*||-\n  Item|t||-\n  Bits|int|3|-\n"
            "  #procedure Init|||F\n  #procedure Clear|||F\n"
            "9|ImVector<T>|1|-\n  Size|int||-\n  Data|^T||-\n  Item|T||-\n  Bits|int||-\n"
            "  #procedure Init|||-\n  #procedure Clear|||-\n");
}

TEST(ProcessTemplateTypesTest, EveryTemplateArgumentGetsItsAliasBlock) {
  TBlockDataArray m;
  // Appending this many blocks can reallocate the array while the phase runs, so a reference to a
  // block held across an append would dangle.
  for (int i = 0; i < 20; ++i)
    Add(m, K::idTemplate, u"ImVector", {{u"ImVector", (u"Arg" + IntToText(i)).c_str()}}, 0, i % 2 == 0);
  Add(m, K::idTemplate, u"ImSpan", {{u"ImSpan", u"ImFontPtr"}}, 1);
  ProcessTemplateTypes(m);
  // 21 templates and 21 aliases. The aliases follow in the order of the templates, so the one for
  // template i stands at 21 + i.
  ASSERT_EQ(m.size(), 42u);
  for (int i = 0; i < 20; ++i) {
    const TBlockData& alias = m[21 + i];
    EXPECT_EQ(alias.IdentifierType, K::idSimple);
    EXPECT_EQ(alias.Identifier, u"ImVector");
    EXPECT_EQ(alias.Fixed, i % 2 == 0);
    ASSERT_EQ(alias.LineArray.size(), 1u);
    EXPECT_EQ(alias.LineArray[0].Identifier, u"ImVector_Arg" + IntToText(i));
    EXPECT_EQ(alias.LineArray[0].Value, u"ImVector<Arg" + IntToText(i) + u">");
  }
  EXPECT_EQ(m[41].BaseSource, 1);
  EXPECT_EQ(m[41].LineArray[0].Identifier, u"ImSpan_ImFontPtr");
  EXPECT_EQ(m[41].LineArray[0].Value, u"ImSpan<ImFontPtr>");
}

// The line with the union becomes the field PairUnion, and the members go to a new union block
// with the record's source. The body is split at semicolons and a piece is kept when it has
// exactly two words: "unsigned int x" has three and the gap in ";;" has none. A value that starts
// with #union is not touched.
TEST(ConvertUnionsTest, TakesUnionsOutOfRecordsAndDropsMembersOfOtherThanTwoWords) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"Pair",
      {{u"key", u"ImGuiID"},
       {u"", u"union { int val_i; unsigned int x; float val_f;; void* val_p; }"},
       {u"", u"union { ImVec2 a; }"},
       {u"kept", u"#union { int b; }"}},
      2);
  ConvertUnions(m);
  EXPECT_EQ(DumpModel(m),
            "9|Pair|2|-\n  key|ImGuiID||-\n  PairUnion|TPairUnion||-\n  PairUnion|TPairUnion||-\n"
            "  kept|#union { int b; }||-\n"
            "11|TPairUnion|2|-\n  val_i|int||-\n  val_f|float||-\n  val_p|void*||-\n"
            "11|TPairUnion|2|-\n  a|ImVec2||-\n");
}

TEST(ConvertUnionsTest, UnionInsideAUnionIsTakenOutOnTheNextScan) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"R", {{u"", u"union { int a; }"}});
  Add(m, K::idUnion, u"U", {{u"inner", u"union {"}});
  ConvertUnions(m);
  // R and U come first, then the block taken out of R and the one taken out of U. The text "union
  // {" has no members, so the last block is empty.
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[1].LineArray[0].Identifier, u"UUnion");
  EXPECT_EQ(m[3].Identifier, u"TUUnion");
  EXPECT_TRUE(m[3].LineArray.empty());
}

// The first underscore of the text becomes the opening bracket and the rest the argument, with the
// spelling of the input kept, as in imvector<unsigned_char>. The model merely supplies the names
// of template records, found without regard to case. Pointer, array and already generic texts come
// back unchanged. An argument in C spelling is translated, so "unsigned int" gives ImU32.
TEST(ConvertToGenericTest, TurnsInstanceNamesOfTemplateRecordsIntoGenerics) {
  TBlockDataArray m;
  Add(m, K::idTemplatedRecord, u"ImVector", {});
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"ImVector_ImWchar", u"ImVector<ImWchar>"},
      {u"imvector_unsigned_char", u"imvector<unsigned_char>"},
      {u"ImVector_unsigned int", u"ImVector<ImU32>"},
      {u"ImVector_ImFontPtr", u"ImVector_ImFontPtr"},
      {u"ImVector_A^", u"ImVector_A^"},
      {u"ImVector_A[3]", u"ImVector_A[3]"},
      {u"ImVector<int>", u"ImVector<int>"},
      {u"ImPool_ImVector_int", u"ImPool<ImVector_int>"},  // the name may stand in the middle
      {u"ImSpan_int", u"ImSpan_int"},                     // no such template record
      {u"ImVector", u"ImVector"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ConvertToGeneric(m, in), out) << ToUtf8(in);
}

// The four blocks hold the same value, so a different result can come only from the kind of block.
TEST(UseGenericsTest, ChangesAliasAndRecordValuesOnly) {
  TBlockDataArray m;
  Add(m, K::idTemplatedRecord, u"ImVector", {{u"Data", u"ImVector_int"}});
  Add(m, K::idSimple, u"a", {{u"A", u"ImVector_int"}});
  Add(m, K::idRecord, u"r", {{u"f", u"ImVector_int"}});
  Add(m, K::idUnion, u"u", {{u"f", u"ImVector_int"}});
  UseGenerics(m);
  EXPECT_EQ(m[0].LineArray[0].Value, u"ImVector_int");
  EXPECT_EQ(m[1].LineArray[0].Value, u"ImVector<int>");
  EXPECT_EQ(m[2].LineArray[0].Value, u"ImVector<int>");
  EXPECT_EQ(m[3].LineArray[0].Value, u"ImVector_int");
}

TEST(AddRecordPointersTest, OneBlockPerSourceAndNoNameTwice) {
  TBlockDataArray m;
  Add(m, K::idSimple, u"own", {{u"ImVec2Ptr", u"^ImVec2"}});
  Add(m, K::idRecord, u"ImVec2", {{u"x", u"float"}});
  Add(m, K::idEnum, u"ImGuiDir", {{u"ImGuiDir_None", u"-1"}});
  Add(m, K::idRecord, u"ImVector<T>", {{u"Data", u"^T"}});
  Add(m, K::idUnion, u"TPlotUnion", {{u"a", u"int"}}, 1);
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"X", u"int"}}, 2);
  // The 3 is the number of sources. Source 2 has nothing but an alias, so no block is added for
  // it.
  AddRecordPointers(m, 3);
  // Compares from the first added block on. ImVec2Ptr already exists and is not added again, yet
  // ImVec2PtrPtr still is; the generic record gets no pointers at all.
  EXPECT_EQ(DumpModel(m).substr(DumpModel(m).find("7|AddRecordPointers")),
            "7|AddRecordPointers|0|-\n  ImVec2PtrPtr|^ImVec2Ptr||-\n"
            "  ImGuiDirPtr|^ImGuiDir||-\n  ImGuiDirPtrPtr|^ImGuiDirPtr||-\n"
            "7|AddRecordPointers|1|-\n  TPlotUnionPtr|^TPlotUnion||-\n  TPlotUnionPtrPtr|^TPlotUnionPtr||-\n");
}

// One leading caret is ignored, so that a pointer value can be looked up as it stands; a second
// one prevents the match.
TEST(FindLineNameTest, MatchesLineNamesIgnoringCaseAlsoBehindACaret) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"Block", {{u"FieldName", u"Value"}});
  EXPECT_TRUE(FindLineName(m, u"fieldname"));
  EXPECT_TRUE(FindLineName(m, u"^FIELDNAME"));
  EXPECT_FALSE(FindLineName(m, u"Block"));
  EXPECT_FALSE(FindLineName(m, u"Value"));
  EXPECT_FALSE(FindLineName(m, u"^^FieldName"));
}

// A plain or generic alias gets Ptr and PtrPtr, a procedure type just Ptr, and an alias that is
// itself a pointer nothing. ImGuiIDPtr points to the value ImU32, but the caret in Pascal needs a
// type name, so CallbackPtr points to Callback and not to the procedure text. Names that exist are
// left out: Known gets KnownPtr alone.
TEST(AddTypePointersTest, PointerAliasesByKindOfValue) {
  TBlockDataArray m;
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImGuiID", u"ImU32"}}, 1);
  Add(m, K::idSimple, u"ImVector", {{u"ImVector_ImWchar", u"ImVector<ImWchar>"}});
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"Callback", u"procedure(data: Pointer)"}});
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"Getter", u"FUNCTION (a: int): int"}});
  Add(m, K::idSimple, u"ImFontPtr", {{u"ImFontPtr", u"^ImFont"}});
  Add(m, K::idSimple, u"type", {{u"Known", u"Integer"}, {u"KnownPtrPtr", u"^Pointer"}});
  Add(m, K::idRecord, u"NotAnAlias", {{u"f", u"int"}});
  AddTypePointers(m);
  std::string dump = DumpModel(m);
  dump = dump.substr(dump.find("9|NotAnAlias"));
  EXPECT_EQ(dump,
            "9|NotAnAlias|0|-\n  f|int||-\n"
            "7|ImGuiIDPtr|1|-\n  ImGuiIDPtr|^ImU32||-\n7|ImGuiIDPtrPtr|1|-\n  ImGuiIDPtrPtr|^ImGuiIDPtr||-\n"
            "7|ImVector_ImWcharPtr|0|-\n  ImVector_ImWcharPtr|^ImVector_ImWchar||-\n"
            "7|ImVector_ImWcharPtrPtr|0|-\n  ImVector_ImWcharPtrPtr|^ImVector_ImWcharPtr||-\n"
            "7|CallbackPtr|0|-\n  CallbackPtr|^Callback||-\n"
            "7|GetterPtr|0|-\n  GetterPtr|^Getter||-\n"
            "7|KnownPtr|0|-\n  KnownPtr|^Integer||-\n");
}

// The whole argument is compared, ignoring case, so char* stays. Text behind the closing bracket
// is not kept.
TEST(ConvertSpecialGenericsTest, CharArgumentBecomesImChar) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"r", {{u"a", u"ImVector<char>"}, {u"b", u"ImVector<CHAR> tail"}, {u"c", u"ImVector<char*>"}});
  ConvertSpecialGenerics(m);
  EXPECT_EQ(DumpModel(m), "9|r|0|-\n  a|ImVector<ImChar>||-\n  b|ImVector<ImChar>||-\n  c|ImVector<char*>||-\n");
}

// A line is cleared when it names itself or when an alias in an earlier block of the same source
// has the same name and value. Values are compared with case, so byte survives beside Byte. Equal
// lines within one block both stay, and so does a copy in another source.
TEST(RemoveDuplicatesTest, ClearsSelfAliasesAndLaterCopiesOfAliasesOfTheSameSource) {
  TBlockDataArray m;
  Add(m, K::idSimple, u"type", {{u"ImU8", u"Byte"}, {u"Self", u"Self", u"4", true}}, 0, true);
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImU8", u"ImU8"}});
  Add(m, K::idRecord, u"R", {{u"ImU8", u"Byte"}, {u"ImU8", u"byte"}});
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImU8", u"Byte"}, {u"ImU8", u"Byte"}}, 1);
  Add(m, K::idSimple, u"again", {{u"ImU8", u"Byte"}}, 1);
  Add(m, K::idSimple, u"same", {{u"A", u"B"}, {u"A", u"B"}});
  // Clearing empties name and value but leaves the line with its bitfield and flag in place;
  // dropping emptied blocks is the work of RemoveEmptyData.
  RemoveDuplicates(m);
  EXPECT_EQ(DumpModel(m),
            "7|type|0|F\n  ImU8|Byte||-\n  ||4|F\n"
            "7|typedefs_dict.json|0|-\n  |||-\n"
            "9|R|0|-\n  |||-\n  ImU8|byte||-\n"
            "7|typedefs_dict.json|1|-\n  ImU8|Byte||-\n  ImU8|Byte||-\n"
            "7|again|1|-\n  |||-\n"
            "7|same|0|-\n  A|B||-\n  A|B||-\n");
}

// A block is empty when none of its lines has a name or a value; the bitfield 3 does not save
// Cleared. The trailer survives through its value and OneLeft through one name, and OneLeft keeps
// its blank line too. Emptied blocks stay in the array as kind 0, so the positions of the others
// do not shift.
TEST(RemoveEmptyDataTest, EmptiedBlocksBecomeNone) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"NoLines", {});
  Add(m, K::idSimple, u"Cleared", {{u"", u"", u"3"}, {u"", u""}});
  Add(m, K::idTrailer, u"trailer", {{u"", u"end."}});
  Add(m, K::idEnum, u"OneLeft", {{u"", u""}, {u"A", u""}});
  RemoveEmptyData(m);
  EXPECT_EQ(DumpModel(m), "0|NoLines|0|-\n0|Cleared|0|-\n5|trailer|0|-\n  |end.||-\n8|OneLeft|0|-\n  |||-\n  A|||-\n");
}

// The width is that of the longest line name among blocks of one kind: x is filled up to the seven
// characters of "longest" from another source, while E_1 is measured against enums alone. Empty
// names stay empty, so blank lines and the trailer are not indented.
TEST(ExpandNamesTest, PadsLineNamesPerKindAcrossSources) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"A", {{u"x", u"int"}, {u"", u""}});
  Add(m, K::idRecord, u"B", {{u"longest", u"int"}}, 1);
  Add(m, K::idEnum, u"E", {{u"E_1", u"1"}});
  Add(m, K::idTrailer, u"trailer", {{u"", u"end."}});
  ExpandNames(m);
  EXPECT_EQ(m[0].LineArray[0].Identifier, u"x      ");
  EXPECT_EQ(m[0].LineArray[1].Identifier, u"");
  EXPECT_EQ(m[1].LineArray[0].Identifier, u"longest");
  EXPECT_EQ(m[2].LineArray[0].Identifier, u"E_1");
  EXPECT_EQ(m[3].LineArray[0].Identifier, u"");
}

}  // namespace
}  // namespace bindgen
