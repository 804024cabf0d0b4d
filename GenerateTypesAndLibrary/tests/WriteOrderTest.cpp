#include <gtest/gtest.h>

#include "ModelBuilder.h"
#include "TestSupport.h"
#include "WriteOrder.h"

namespace bindgen {
namespace {

using test::Add;
using K = TIdentifierType;

std::vector<int32_t> Orders(const TBlockDataArray& m) {
  std::vector<int32_t> orders;
  for (const TBlockData& b : m) orders.push_back(b.WriteOrder);
  return orders;
}

TEST(WriteOrderTest, BuiltInNamesNumbersAndPointersNeverWait) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"Late", {{u"a", u"Pointer"}, {u"b", u"array[0..3] of Double"}, {u"c", u"^Late"}});
  Add(m, K::idSimple, u"P", {{u"P", u"^Missing"}});
  Add(m, K::idRecord, u"Plain", {{u"a", u"INTEGER"}, {u"b", u"$FF"}, {u"c", u""}});
  DecideWriteOrder(m);
  // Aliases come first (phase A starts with them), then both records in one pass.
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{1, 0, 2}));
}

TEST(WriteOrderTest, BlockPlacedInAPassIsNotSeenPlacedByTheSamePass) {
  TBlockDataArray m;
  Add(m, K::idSimple, u"A", {{u"A", u"Integer"}});
  Add(m, K::idSimple, u"B", {{u"B", u"A"}});
  Add(m, K::idSimple, u"D", {{u"D", u"Byte"}});
  Add(m, K::idSimple, u"C", {{u"C", u"B"}});
  DecideWriteOrder(m);
  // A chain of three aliases needs three passes, whatever the model order.
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{0, 2, 1, 3}));
}

TEST(WriteOrderTest, DependenciesThroughBlockAndLineNames) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"User",
                         {{u"a", u"array[0..Ord(IM_X)-1] of ImVec2"},
                          {u"b", u"array[0..Ord(Ord(IM_Y))-1] of Byte"},
                          {u"c", u"procedure(data: ImGuiSizeCallbackDataPtr)"},
                          {u"d", u"function (a: ImU32): ImVec4"}});
  Add(m, K::idConst, u"const", {{u"IM_X", u"3"}});
  Add(m, K::idEnum, u"E", {{u"IM_Y", u"4"}});
  Add(m, K::idRecord, u"ImVec2", {{u"x", u"Single"}});
  Add(m, K::idSimple, u"AddRecordPointers", {{u"ImGuiSizeCallbackDataPtr", u"^ImGuiSizeCallbackData"}});
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImU32", u"Cardinal"}});
  Add(m, K::idRecord, u"ImVec4", {{u"x", u"Single"}});
  DecideWriteOrder(m);
  // Sweep 1 of phase A: the two aliases, the enumeration, then the records ImVec2
  // and ImVec4; the constant only in phase B, and User after it.
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{6, 5, 2, 3, 0, 1, 4}));
}

TEST(WriteOrderTest, GenericTypeTextWaitsForTheGenericRecordAndItsArgumentByBlockName) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"ImGuiIO", {{u"Chars", u"ImVector<ImWchar>"}});
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImWchar", u"Word"}});  // a line name only
  Add(m, K::idRecord, u"ImVector<T>", {{u"Data", u"^T"}, {u"Size", u"Integer"}});
  DecideWriteOrder(m);
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{2, 0, 1}));

  TBlockDataArray n;
  Add(n, K::idRecord, u"ImGuiIO", {{u"Chars", u"ImVector<ImWchar>"}});
  Add(n, K::idSimple, u"ImWchar", {{u"ImWchar", u"Chars"}});  // waits for the field name Chars
  Add(n, K::idRecord, u"ImVector<T>", {{u"Data", u"^T"}});
  DecideWriteOrder(n);
  // ImGuiIO waits for the alias block ImWchar, which waits for ImGuiIO's line Chars.
  EXPECT_EQ(n[2].WriteOrder, 0);
  EXPECT_LT(n[0].WriteOrder, 0);
  EXPECT_LT(n[1].WriteOrder, 0);
}

TEST(WriteOrderTest, CycleMembersGetTheFallbackOrder) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"Ten",
      {{u"a", u"One"}, {u"b", u"One"}, {u"c", u"Integer"}, {u"d", u"Integer"}, {u"e", u"Integer"},
       {u"f", u"Integer"}, {u"g", u"Integer"}, {u"h", u"Integer"}, {u"i", u"Integer"}, {u"j", u"Integer"}});
  Add(m, K::idRecord, u"One", {{u"x", u"Ten"}, {u"y", u"Ten"}});
  Add(m, K::idRecord, u"Free", {{u"x", u"Integer"}});
  Add(m, K::idTemplate, u"ImVector", {{u"ImVector", u"Ten"}});
  DecideWriteOrder(m);
  // Ten: -1 - 2 hits over 10 lines; One: -1 - 2 hits over 2 lines, held at -100.
  // The template block takes no fallback.
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{-30, -100, 0, -2}));
}

TEST(WriteOrderTest, PresetsPlaceBlocksFromTheStart) {
  TBlockDataArray m;
  Add(m, K::idWriteOrder, u"writeorder", {{u"imvec2", u"0"}, {u"Late", u"x"}, {u"ImGuiID", u"$10"}, {u"Neg", u"-7"}});
  Add(m, K::idRecord, u"ImVec2", {{u"x", u"Missing"}});
  Add(m, K::idRecord, u"Late", {{u"x", u"Integer"}});
  Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImGuiID", u"Missing"}});
  Add(m, K::idSimple, u"Neg", {{u"Neg", u"Integer"}});
  Add(m, K::idRecord, u"User", {{u"x", u"ImGuiID"}, {u"y", u"ImVec2"}});
  Add(m, K::idRenameValue, u"rename_value", {{u"a", u"b"}});
  DecideWriteOrder(m);
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{-1, 0, 1, 16, 0, 2, -1}));
}

TEST(WriteOrderTest, WordsWithoutClosingBracketAreCutTo254Characters) {
  const Text name(254, u'N');
  TBlockDataArray m;
  Add(m, K::idRecord, u"Long", {{u"a", (u"array[0..Ord(" + name + u"TAIL").c_str()}});
  Add(m, K::idRecord, name, {{u"x", u"Long"}});
  DecideWriteOrder(m);
  EXPECT_LT(m[0].WriteOrder, 0);
  EXPECT_LT(m[1].WriteOrder, 0);
}

TEST(AssignWriteOrderTest, OnePassOverOneKind) {
  TBlockDataArray m;
  Add(m, K::idSimple, u"A", {{u"A", u"Integer"}});
  Add(m, K::idRecord, u"R", {{u"f", u"Integer"}});
  Add(m, K::idSimple, u"B", {{u"B", u"A"}});
  EXPECT_EQ(AssignWriteOrder(m, K::idSimple, 5), 6);
  // B names A by its block and by its line: two hits.
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{5, -1, -3}));
  EXPECT_EQ(m[2].NextWriteOrder, -1);
  EXPECT_EQ(AssignWriteOrder(m, K::idSimple, 6), 7);
  EXPECT_EQ(AssignWriteOrder(m, K::idSimple, 7), -1);
  EXPECT_EQ(Orders(m), (std::vector<int32_t>{5, -1, 6}));
}

}  // namespace
}  // namespace bindgen
