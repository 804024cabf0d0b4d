/*
 * Checks the Pascal units that the writer produces from a finished model, down to the bytes.
 * WriterModel sets the write orders by hand, so most tests depend on the writer alone; one test
 * lets DecideWriteOrder choose them. Each test has its own temporary directory, into which Write
 * puts the units and from which ExpectGolden reads them back for comparison with stored files.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Errors.h"
#include "ModelBuilder.h"
#include "TestSupport.h"
#include "TypesWriter.h"
#include "WriteOrder.h"

namespace bindgen {
namespace {

namespace fs = std::filesystem;
using test::Add;
using test::PathText;
using test::ReadBytes;
using test::TempDir;
using K = TIdentifierType;

const fs::path kGolden = fs::path(BINDGEN_FIXTURES) / "types" / "golden";

// Returns the block it was given, so it can wrap an Add call while the model is being built.
TBlockData& Placed(TBlockData& block, int32_t order) {
  block.WriteOrder = order;
  return block;
}

// A model as the earlier phases leave it: ordered blocks of three items, line
// names already padded.
TBlockDataArray WriterModel() {
  TBlockDataArray m;
  Add(m, K::idNone, u"", {});
  // Negative orders mark blocks that could not be placed. They stand early in the model on
  // purpose, since model order must not decide their position in the unit.
  Placed(Add(m, K::idRecord, u"Late",
             {{u"x   ", u"Integer"}}),
         -2);
  Placed(Add(m, K::idRecord, u"Later", {{u"y   ", u"Integer"}}), -1);
  // The bit fields form several runs: b and c together, then d after an empty line, then f after
  // the plain field e. The run of b and c also mixes two base types.
  Placed(Add(m, K::idRecord, u"First",
             {{u"a       ", u"Integer"},
              {u"b       ", u"ImU32", u"1"},
              {u"c       ", u"ImU16", u"3"},
              {u"", u""},
              {u"d       ", u"Byte", u"2"},
              {u"e       ", u"Integer"},
              {u"f       ", u"ImU32", u"4"},
              {u"g       ", u"procedure(data: Pointer)"},
              {u"#h      ", u"#array of const"}}),
         0);
  Placed(Add(m, K::idUnion, u"TFirstUnion", {{u"val_i", u"int"}, {u"", u""}, {u"val_p", u"Pointer"}}), 1);
  Placed(Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImGuiID", u"ImU32"}}), 2);
  // Shares order 2 with the block before it, so the writer also meets two blocks of equal order.
  Placed(Add(m, K::idSimple, u"typedefs_dict.json",
             {{u"Callback", u"function (a: int): Boolean"}, {u"", u""}, {u"#Raw", u"#Pascal"}}),
         2);
  Placed(Add(m, K::idConst, u"const", {{u"IM_A", u"1"}, {u"IM_B", u"#$FF"}}), 3);
  Placed(Add(m, K::idConst, u"const", {{u"IM_C", u"2"}}), 4);
  Placed(Add(m, K::idEnum, u"ImGuiDir", {{u"ImGuiDir_None", u"-1"}, {u"ImGuiDir_Left", u"0"}, {u"ImGuiDir_Up", u"1"}}),
         5);
  // This block and the next are read back as m[10] and m[11]; inserting a block above them shifts
  // those indexes. Their array types are spelled in three letter cases.
  Placed(Add(m, K::idRecord, u"ImGuiIO",
             {{u"KeysData                 ", u"array[0..Ord(ImGuiKey_COUNT)-1] of Byte"},
              {u"M  ", u"Array[0..4] of Boolean"},
              {u"Fonts                    ", u"ImVector<ImFontPtr>"}}),
         6);
  Placed(Add(m, K::idRecord, u"ImPool<T>", {{u"Buf<T>   ", u"ARRAY[0..1] of T"}}), 7);
  Placed(Add(m, K::idTemplatedRecord, u"ImPool", {{u"Buf", u"T"}}), 8);
  Placed(Add(m, K::idTemplate, u"ImPool", {{u"ImPool", u"int"}}), 9);
  Add(m, K::idTrailer, u"trailer", {{u"", u"implementation"}, {u"", u""}, {u"", u"#kept"}});
  // The last argument assigns the block to the second item, whose orders start again at 0. Nothing
  // is added for a third item.
  Placed(Add(m, K::idSimple, u"B", {{u"BetaAlias", u"ImGuiID"}}, 1), 0);
  Add(m, K::idTrailer, u"trailer", {{u"", u"implementation"}}, 1);
  Add(m, K::idTrailer, u"trailer", {{u"", u"// second trailer block"}});
  return m;
}

class TypesWriterTest : public testing::Test {
 protected:
  // The model is not const because writing changes it: array field values are replaced by the
  // names of their array types.
  void Write(TBlockDataArray& model, const std::vector<Text>& prefixes) {
    WriteTypesUnits(model, PathText(dir_.path()), prefixes, u"// Auto generated file based on ImGui V1.92.3");
  }
  void ExpectGolden(const std::string& name) {
    const std::string written = ReadBytes(dir_ / name);
    // With the variable set to a non-empty value, the stored file is overwritten before the
    // comparison, so the check then passes against the new text.
    if (const char* update = std::getenv("BINDGEN_UPDATE_GOLDEN"); update && *update)
      test::WriteBytes(kGolden / name, written);
    EXPECT_EQ(written, ReadBytes(kGolden / name)) << name;
  }
  TempDir dir_;
};

TEST_F(TypesWriterTest, WritesOneUnitPerItemInWriteOrder) {
  TBlockDataArray m = WriterModel();
  Write(m, {u"Alpha", u"Beta", u"Gamma"});
  ExpectGolden("uAlphaTypes.pas");
  ExpectGolden("uBetaTypes.pas");
  ExpectGolden("uGammaTypes.pas");
  // Array fields keep the names of their array types for the listing.
  EXPECT_EQ(m[10].LineArray[0].Value, u"TImGuiIO_KeysData");
  EXPECT_EQ(m[10].LineArray[1].Value, u"TImGuiIO_M");
  EXPECT_EQ(m[10].LineArray[2].Value, u"ImVector<ImFontPtr>");
  // The type name carries neither padding nor angle brackets: ImPool<T> and Buf<T> give
  // TImPool_Buf_.
  EXPECT_EQ(m[11].LineArray[0].Value, u"TImPool_Buf_");
}

TEST_F(TypesWriterTest, UnplaceableBlocksAreWrittenLastInFallbackOrder) {
  TBlockDataArray m;
  Add(m, K::idRecord, u"A", {{u"b", u"B"}, {u"n", u"Integer"}, {u"o", u"Integer"}, {u"p", u"Integer"}});
  Add(m, K::idRecord, u"B", {{u"a", u"A"}});
  Add(m, K::idSimple, u"T", {{u"T", u"Integer"}});
  DecideWriteOrder(m);
  // A and B wait for each other. The fallback is -1 minus the hits, times 100, divided by the line
  // count: one hit over four lines gives -50 for A, and over one line -200 for B, held at -100.
  EXPECT_EQ(m[0].WriteOrder, -50);
  EXPECT_EQ(m[1].WriteOrder, -100);
  Write(m, {u"Alpha"});
  EXPECT_EQ(ReadBytes(dir_ / "uAlphaTypes.pas"),
            "// Auto generated file based on ImGui V1.92.3\r\nunit uAlphaTypes;\r\n\r\n{$MINENUMSIZE 4}\r\n\r\n"
            "interface\r\n\r\ntype\r\n  T = Integer;\r\n\r\n"
            "  A = record\r\n    b : B;\r\n    n : Integer;\r\n    o : Integer;\r\n    p : Integer;\r\n  end;\r\n\r\n"
            "  B = record\r\n    a : A;\r\n  end;\r\n\r\n\r\n\r\nend.\r\n");
}

TEST_F(TypesWriterTest, LinesEndWithCrLfAndNoByteOrderMark) {
  TBlockDataArray m = WriterModel();
  Write(m, {u"Alpha"});
  const std::string unit = ReadBytes(dir_ / "uAlphaTypes.pas");
  // Stops the test on a short file, where size() - 6 could wrap around and make substr throw.
  ASSERT_GE(unit.size(), 7u);
  EXPECT_EQ(unit.substr(0, 3), "// ");
  EXPECT_EQ(unit.substr(unit.size() - 6), "end.\r\n");
  size_t lf = 0, crlf = 0;
  // Each line feed is counted, and counted again if a carriage return precedes it, so a single
  // bare line feed makes the totals differ.
  for (size_t i = 0; i < unit.size(); ++i)
    if (unit[i] == '\n') ++lf, crlf += i > 0 && unit[i - 1] == '\r';
  EXPECT_EQ(lf, crlf);
  EXPECT_FALSE(fs::exists(dir_ / "uBetaTypes.pas"));
}

TEST_F(TypesWriterTest, AnEmptyModelWritesNothing) {
  TBlockDataArray m;
  Write(m, {u"Alpha"});
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(TypesWriterTest, AUnitThatCannotBeCreatedThrowsAfterTheEarlierOnes) {
  TBlockDataArray m = WriterModel();
  // A directory with the unit's name makes creating the file fail, even for a user whom file
  // permissions would not stop.
  fs::create_directory(dir_ / "uBetaTypes.pas");
  EXPECT_THROW(Write(m, {u"Alpha", u"Beta", u"Gamma"}), EFCreateError);
  EXPECT_TRUE(fs::is_regular_file(dir_ / "uAlphaTypes.pas"));
  EXPECT_FALSE(fs::exists(dir_ / "uGammaTypes.pas"));
}

}  // namespace
}  // namespace bindgen
