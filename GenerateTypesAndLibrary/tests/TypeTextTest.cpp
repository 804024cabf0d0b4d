/*
 * Pins down how C declarations and expressions are rewritten as Pascal text. Tables feed single
 * texts to one conversion function at a time, and further tests cover enum values, array fields
 * and the expression splitter. The phase tests then run the conversions over a whole model, where
 * each phase works on the text left by the one before, so their order is part of what is tested. A
 * last test throws seeded random texts at the functions and checks that they finish with results
 * of limited size. Texts starting with '#' stand in several tables as input that must come back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <random>

#include "TypeText.h"

namespace bindgen {
namespace {

struct Case {
  const char16_t* input;
  const char16_t* expected;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a failing case would show up as the raw bytes of two pointers.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << ToUtf8(c.input) << '"'; }

class ConvertCTypeTest : public testing::TestWithParam<Case> {};
TEST_P(ConvertCTypeTest, Converts) { EXPECT_EQ(ConvertCType(GetParam().input), GetParam().expected); }
// Expected texts are exact, including leftover blanks: "const char* const" loses its last word but
// keeps the space before it. Type names count only as whole words, so "charset" and "ImWchar16"
// stay. "un(int)signed" shows the repetition: removing the cast forms "unsigned", which then
// becomes ImU32.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertCTypeTest,
    testing::Values(Case{u"unsigned long long int", u"ImU64"}, Case{u"long double", u"Extended"},
                    Case{u"unsigned int", u"ImU32"}, Case{u"unsigned char", u"ImU8"}, Case{u"signed char", u"ImS8"},
                    Case{u"unsigned short int*", u"ImU16*"}, Case{u"unsigned", u"ImU32"}, Case{u"long", u"ImS32"},
                    Case{u"short", u"ImS16"}, Case{u"double", u"Double"},
                    Case{u"const char* name", u"ImCharPtr name"}, Case{u"const ImVec2*", u"ImVec2*"},
                    Case{u"const ImFont*", u"ImFont*"}, Case{u"void**", u"Pointer*"}, Case{u"const", u""},
                    Case{u"const char* const", u"ImCharPtr "}, Case{u"(int)ImGuiKey_COUNT", u"ImGuiKey_COUNT"},
                    Case{u"a(int)b", u"ab"}, Case{u"ImWchar", u"ImWchar"}, Case{u"charset", u"charset"},
                    Case{u"ImWchar16", u"ImWchar16"}, Case{u"size_t", u"size_t"}, Case{u"int", u"int"},
                    Case{u"float", u"float"}, Case{u"(char)", u"(char)"}, Case{u"x,char*", u"x,ImChar*"},
                    // Only the first occurrence of a row is examined.
                    Case{u"xchar char", u"xchar char"},
                    // Passes repeat until nothing changes.
                    Case{u"bool bool", u"Boolean Boolean"}, Case{u"un(int)signed", u"ImU32"},
                    Case{u"#unsigned int", u"#unsigned int"}, Case{u"", u""}));

TEST(ConvertCTypeTest, KeepsAtMost1023CharactersBehindAReplacement) {
  // The limit applies to the text after the replaced word, not to the whole result. Here the blank
  // goes away with "const", leaving 1023 letters. In the next case the blank after "char" stays
  // and uses up one of the 1023 places, so 1022 letters follow "ImChar ".
  EXPECT_EQ(ConvertCType(u"const " + Text(2000, u'x')), Text(1023, u'x'));
  EXPECT_EQ(ConvertCType(u"char " + Text(2000, u'x')), u"ImChar " + Text(1022, u'x'));
}

class ConvertOperatorTextTest : public testing::TestWithParam<Case> {};
TEST_P(ConvertOperatorTextTest, Converts) { EXPECT_EQ(ConvertOperatorText(GetParam().input), GetParam().expected); }
// The operand of '~' ends at the first blank. "~a b" therefore gives "not(a) b", and in "~(1 <<
// 3)" only "(1" is wrapped; the closing bracket of the source then balances the result, "not((1)
// shl 3)". The text of a function pointer comes back untouched, even with a '|' among its
// parameters.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertOperatorTextTest,
    testing::Values(Case{u"1 << 4", u"1 shl 4"}, Case{u"a|b", u"a or b"}, Case{u"0x1F", u"$1F"}, Case{u"~0", u"not(0)"},
                    Case{u"A && B", u"A and B"}, Case{u"a || b", u"a or b"}, Case{u"a & b", u"a and b"},
                    Case{u"8/2", u"8 div 2"}, Case{u"1>>2", u"1 shr 2"}, Case{u"~a b", u"not(a) b"},
                    Case{u"~(1 << 3)", u"not((1) shl 3)"}, Case{u"1<<2|1<<3", u"1 shl 2 or 1 shl 3"},
                    Case{u"0x10 | 0x20", u"$10 or$20"}, Case{u" |x", u"  or x"},
                    Case{u"int(*)(int a|b)", u"int(*)(int a|b)"}, Case{u"#1 << 2", u"#1 << 2"}, Case{u"", u""}));

class ConvertPointerNameTest : public testing::TestWithParam<Case> {};
TEST_P(ConvertPointerNameTest, Converts) { EXPECT_EQ(ConvertPointerName(GetParam().input), GetParam().expected); }
// "void*" turns into Pointer as a unit, and a further star appends Ptr, so "void**" becomes
// PointerPtr. Parameters inside a function pointer are converted one by one while its "(*)" stays.
// A '&' in the middle of a name depends on the ending: "a&b*" keeps it, but "a&b&" turns both into
// Ptr.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertPointerNameTest,
    testing::Values(Case{u"ImDrawList**", u"ImDrawListPtrPtr"}, Case{u"void*", u"Pointer"},
                    Case{u"void**", u"PointerPtr"}, Case{u"ImVec2&", u"ImVec2Ptr"},
                    Case{u"void(*)(ImDrawList* a,void* b)", u"void(*)(ImDrawListPtr a,Pointer b)"},
                    Case{u"(&)", u"(&)"}, Case{u"a&b*", u"a&bPtr"}, Case{u"a&b&", u"aPtrbPtr"},
                    Case{u"#int*", u"#int*"}, Case{u"int", u"int"}));

class ConvertProcedureTypeTest : public testing::TestWithParam<Case> {};
TEST_P(ConvertProcedureTypeTest, Converts) { EXPECT_EQ(ConvertProcedureType(GetParam().input), GetParam().expected); }
// A void result, in either letter case, selects "procedure"; other results select "function" and
// move behind the parameter list. A lone "void" parameter means an empty list, and the empty slot
// in "int a,,int b" is dropped. Text that is no function pointer, such as "ImU32", passes through.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertProcedureTypeTest,
    testing::Values(
        Case{u"void(*)(ImDrawListPtr parent_list,ImDrawCmdPtr cmd)",
             u"procedure(parent_list: ImDrawListPtr; cmd: ImDrawCmdPtr)"},
        Case{u"Pointer(*)(size_t sz,Pointer user_data)", u"function (sz: size_t; user_data: Pointer): Pointer"},
        Case{u"int(*)(ImGuiInputTextCallbackDataPtr data)", u"function (data: ImGuiInputTextCallbackDataPtr): int"},
        Case{u" Void (*)( int a )", u"procedure(a: int)"}, Case{u"void(*)()", u"procedure()"},
        Case{u"float(*)(void)", u"function (): float"},
        // Unnamed and empty parameters.
        Case{u"void(*)(int)", u"procedure(Param1: int)"}, Case{u"int(*)(int a,,int b)", u"function (a: int; b: int): int"},
        Case{u"ImU32", u"ImU32"}, Case{u"#void(*)(int a)", u"#void(*)(int a)"}));

TEST(PlaceOrdIntegerTest, WrapsNamesByWhereTheyAreDeclared) {
  TBlockData block;
  block.IdentifierType = TIdentifierType::idEnum;
  // The block's own line names decide the wrapping. FlagA and FlagB are declared here and get
  // Integer(), and "flaga" shows that letter case does not matter. OtherKey_COUNT is not declared
  // here and gets Ord(). An added offset changes the choice: "FlagA+1" becomes "Ord(FlagA)+1"
  // although FlagA belongs to this block.
  const std::vector<std::pair<Text, Text>> cases = {
      {u"FlagA", u"1"},
      {u"FlagB", u"1 shl 4"},
      {u"Both", u"FlagA or FlagB"},
      {u"Lower", u"flaga"},
      {u"Other", u"OtherKey_COUNT"},
      {u"Next", u"OtherKey_BEGIN+1"},
      {u"Plus", u"FlagA+1"},
      {u"Hex", u"$FF"},
      {u"Empty", u""},
      {u"Raw", u"#Foo"},
  };
  for (const auto& [name, value] : cases) AddLineData(block, name, value, false);
  PlaceOrdInteger(block);
  // Entries pair with the cases above by index, so a new case needs its expected value at the same
  // position.
  const std::vector<Text> expected = {u"1",
                                      u"1 shl 4",
                                      u"Integer(FlagA) or Integer(FlagB)",
                                      u"Integer(flaga)",
                                      u"Ord(OtherKey_COUNT)",
                                      u"Ord(OtherKey_BEGIN)+1",
                                      u"Ord(FlagA)+1",
                                      u"$FF",
                                      u"",
                                      u"#Foo"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(block.LineArray[i].Value, expected[i]) << i;
}

// Identifier and value are both checked because the conversion moves the bound from the field name
// into the type.
struct ArrayCase {
  const char16_t* identifier;
  const char16_t* value;
  const char16_t* expectedIdentifier;
  const char16_t* expectedValue;
};
void PrintTo(const ArrayCase& c, std::ostream* os) { *os << '"' << ToUtf8(c.identifier) << '"'; }

class ConvertArrayFieldTest : public testing::TestWithParam<ArrayCase> {};
TEST_P(ConvertArrayFieldTest, Converts) {
  TLineData line;
  line.Identifier = GetParam().identifier;
  line.Value = GetParam().value;
  // Neither of these two members takes part in the conversion. They get recognisable values so
  // that a result built without copying them fails.
  line.Bitfield = u"3";
  line.Fixed = true;
  const TLineData result = ConvertArrayField(line);
  EXPECT_EQ(result.Identifier, GetParam().expectedIdentifier);
  EXPECT_EQ(result.Value, GetParam().expectedValue);
  EXPECT_EQ(result.Bitfield, u"3");
  EXPECT_TRUE(result.Fixed);
}
// A numeric bound is computed, so Data[4] ends at 3 and H[0x10] at 15, while Z[0] gives the empty
// range 0..-1. A symbolic bound stays an expression wrapped in Ord(...)-1, with casts removed.
// Names equal to the Pascal words type or string get a '&' in any letter case; "typeName" merely
// starts with one and stays.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertArrayFieldTest,
    testing::Values(
        ArrayCase{u"Data[4]", u"float", u"Data", u"array[0..3] of float"},
        ArrayCase{u"Keys[ImGuiKey_COUNT]", u"ImU8", u"Keys", u"array[0..Ord(Ord(ImGuiKey_COUNT))-1] of ImU8"},
        ArrayCase{u"Storage[(BITCOUNT+31)>>5]", u"ImU32", u"Storage",
                  u"array[0..Ord((Ord(BITCOUNT)+ 31) shr 5)-1] of ImU32"},
        ArrayCase{u"A[N+1]", u"T", u"A", u"array[0..Ord(Ord(N)+ 1)-1] of T"},
        ArrayCase{u"K[(int)N]", u"T", u"K", u"array[0..Ord(Ord(N))-1] of T"},
        ArrayCase{u"H[0x10]", u"int", u"H", u"array[0..15] of int"},
        ArrayCase{u"Z[0]", u"int", u"Z", u"array[0..-1] of int"},
        ArrayCase{u"M[2][3]", u"int", u"M", u"array[0..1] of int"},
        ArrayCase{u"type", u"int", u"&type", u"int"}, ArrayCase{u"Type", u"int", u"&Type", u"int"},
        ArrayCase{u"STRING", u"int", u"&STRING", u"int"}, ArrayCase{u"typeName", u"int", u"typeName", u"int"},
        ArrayCase{u"#X[3]", u"int", u"#X[3]", u"int"}));

TEST(SplitExpressionTest, Tokens) {
  // Numbers are cut out even from the middle of a name, hence three tokens for IM_COL32_WHITE, and
  // a hex number ends at the first letter that is no hex digit. Blanks around a token at either
  // end of the text vanish, but "shr " keeps its own and "A - B" is not split at all.
  const std::vector<std::pair<Text, std::vector<Text>>> cases = {
      {u"(BITCOUNT+31) shr 5", {u"(", u"BITCOUNT", u"+", u"31", u")", u"shr ", u"5"}},
      {u"IM_COL32_WHITE", {u"IM_COL", u"32", u"_WHITE"}},
      {u"A - B", {u"A - B"}},
      {u"$FFg", {u"$FF", u"g"}},
      {u" 1.5\t", {u"1.5"}},
      {u"[3]", {u"[", u"3", u"]"}},
      {u"  ", {}},
  };
  for (const auto& [text, tokens] : cases) EXPECT_EQ(SplitExpression(text), tokens) << ToUtf8(text);
}

TEST(IsNumericExpressionTest, NumbersAndOperatorWordsOnly) {
  // The largest signed 64-bit value is accepted, and the number one above it is rejected below. An
  // empty text counts as numeric, whereas a '$' without digits does not, and operator words must
  // be in lower case.
  for (const char16_t* t : {u"$FF", u"1 shl 4", u"(1+2)", u"", u"order", u"not(1)", u"9223372036854775807"})
    EXPECT_TRUE(IsNumericExpression(t)) << ToUtf8(t);
  for (const char16_t* t : {u"1.5", u"IM_COL32_WHITE", u"ImGuiKey_COUNT", u"9223372036854775808", u"$", u"SHL"})
    EXPECT_FALSE(IsNumericExpression(t)) << ToUtf8(t);
}

TEST(ConversionPhasesTest, TouchOnlyConvertedKindsInPipelineOrder) {
  TBlockDataArray model;
  for (int k = 0; k < kIdentifierTypeCount; ++k) {
    if (static_cast<TIdentifierType>(k) == TIdentifierType::idEnum) continue;  // see the enum test
    TBlockData& block = AddBlock(model, 0, u"Block*", static_cast<TIdentifierType>(k), false);
    AddLineData(block, u"f*", u"const unsigned int*", false);
    // This line differs from its neighbours in the last argument, true, and is still expected to
    // be converted.
    AddLineData(block, u"cb", u"void(*)(const char* text,int n)", true);
    AddLineData(block, u"arr[3]", u"1 << 2", false);
  }
  // Later phases need the earlier results. "const unsigned int*" first becomes "ImU32*" and only
  // then ImU32Ptr. The callback's "const char* text" must already read "ImCharPtr text" when the
  // procedure type is built. Arrays come last and wrap the finished element text, here "1 shl 2".
  ConvertTypes(model);
  ConvertOperators(model);
  ConvertPointerNames(model);
  ConvertProcedureTypes(model);
  PlaceOrdIntegerInEnums(model);
  ConvertArrays(model);
  for (const TBlockData& block : model) {
    const auto k = block.IdentifierType;
    SCOPED_TRACE(static_cast<int>(k));
    // Kinds outside IsConvertedKind must come through all six phases with their C text intact.
    if (IsConvertedKind(k)) {
      EXPECT_EQ(block.Identifier, u"BlockPtr");
      EXPECT_EQ(block.LineArray[0].Identifier, u"fPtr");
      EXPECT_EQ(block.LineArray[0].Value, u"ImU32Ptr");
      EXPECT_EQ(block.LineArray[1].Value, u"procedure(text: ImCharPtr; n: int)");
      EXPECT_EQ(block.LineArray[2].Identifier, u"arr");
      EXPECT_EQ(block.LineArray[2].Value, u"array[0..2] of 1 shl 2");
    } else {
      EXPECT_EQ(block.Identifier, u"Block*");
      EXPECT_EQ(block.LineArray[0].Value, u"const unsigned int*");
      EXPECT_EQ(block.LineArray[2].Identifier, u"arr[3]");
    }
  }
}

TEST(ConversionPhasesTest, EnumValuesGetOrdAfterOperators) {
  TBlockDataArray model;
  TBlockData& e = AddBlock(model, 0, u"ImGuiFlags_", TIdentifierType::idEnum, false);
  AddLineData(e, u"A", u"1 << 0", false);
  AddLineData(e, u"B", u"A|Other_COUNT", false);
  // Operators have to be replaced before names are wrapped: "A|Other_COUNT" becomes "A or
  // Other_COUNT", and then each name gets its own wrapper, Integer for the local A and Ord for the
  // foreign one.
  ConvertTypes(model);
  ConvertOperators(model);
  PlaceOrdIntegerInEnums(model);
  EXPECT_EQ(model[0].LineArray[0].Value, u"1 shl 0");
  EXPECT_EQ(model[0].LineArray[1].Value, u"Integer(A) or Ord(Other_COUNT)");
}

}  // namespace
}  // namespace bindgen

namespace bindgen {
namespace {

// Texts glued from the tables' own words and the characters the rules look
// at: every function ends and keeps its result bounded.
TEST(TextFunctionsTest, RandomTextsEndWithBoundedResults) {
  const std::vector<Text> pieces = {
      u"unsigned", u"signed", u"long", u"short", u"int", u"char", u"const", u"void", u"bool", u"double", u"(int)",
      u"(*)", u"*", u"&", u"&&", u"|", u"||", u"<<", u">>", u"~", u"/", u"0x", u"$", u"1", u"31", u"+", u"-",
      u"(", u")", u"[", u"]", u",", u" ", u"  ", u"#", u"shl", u"or", u"Ptr", u"voidPtr", u"Ord(", u"ImVec2", u"\u00e4"};
  // The standard fixes the output of mt19937 for a given seed, so each run builds the same texts
  // and a failure can be repeated.
  std::mt19937 rng(4711);
  for (int i = 0; i < 3000; ++i) {
    Text text;
    const int n = 1 + static_cast<int>(rng() % 24);
    for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    // Every hundredth text gets a tail longer than the 1023 characters that ConvertCType keeps
    // behind a replacement, so the cutting is exercised too.
    if (i % 100 == 0) text += Text(1500, u'x');
    SCOPED_TRACE(ToUtf8(text));
    // A generous ceiling that catches runaway growth, not an exact size: a text of 10 characters
    // may grow to 2280 in ConvertCType.
    const size_t limit = text.size() * 8 + 2 * 1100;
    EXPECT_LE(ConvertCType(text).size(), limit);
    EXPECT_LE(ConvertOperatorText(text).size(), limit * 8);
    EXPECT_LE(ConvertPointerName(text).size(), limit * 3);
    EXPECT_LE(ConvertProcedureType(text).size(), limit * 3);
    TLineData line;
    // The random text serves as the array bound and, below, as the element type, so brackets
    // inside it also meet the search for the end of the bound.
    line.Identifier = u"F[" + text + u"]";
    line.Value = text;
    EXPECT_FALSE(ConvertArrayField(line).Value.empty());
    TBlockData block;
    AddLineData(block, u"A", text, false);
    PlaceOrdInteger(block);
    // Either answer is acceptable here; the call only has to return.
    IsNumericExpression(text);
  }
}

}  // namespace
}  // namespace bindgen
