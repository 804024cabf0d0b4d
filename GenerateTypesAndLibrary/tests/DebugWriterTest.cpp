/*
 * Checks WriteDebugData in three modes by the exact bytes it writes. The records order listing is
 * compared with literal text, and the two probe sources with golden files plus searches for
 * telling lines. Models are built in memory and output goes to a temporary directory. A non-empty
 * BINDGEN_UPDATE_GOLDEN rewrites the golden files first, so the comparison that follows then
 * proves nothing about the content.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DebugWriter.h"
#include "Errors.h"
#include "ModelBuilder.h"
#include "TestSupport.h"

namespace bindgen {
namespace {

TEST(RecordsOrderListingTest, HeadAndLineLayout) {
  TBlockDataArray model;
  AddBlock(model, 0, u"", TIdentifierType::idNone, true);
  // Six fillers put ImVec2 at index 7, which the listing has to show as 007.
  for (int i = 1; i < 7; ++i) AddBlock(model, 0, u"Filler", TIdentifierType::idConst, false);
  TBlockData& vec = AddBlock(model, 0, u"ImVec2", TIdentifierType::idRecord, false);
  vec.WriteOrder = 12;
  AddLineData(vec, u"x", u"float", false);
  AddLineData(vec, u"Flag", u"ImU32", false).Bitfield = u"3";
  while (model.size() < 1234) AddBlock(model, 1, u"F", TIdentifierType::idNone, false);
  // The loop above stops at 1234 blocks, so this one has index 1234 and shows that the number may
  // outgrow three digits. The name begins with a non-ASCII letter to check the UTF-8 output.
  TBlockData& last = AddBlock(model, 2, u"\u00c4rger", TIdentifierType::idUnion, false);
  last.WriteOrder = -30;
  // A line with neither name nor value is still listed, as "  : ".
  AddLineData(last, u"", u"", false);

  const test::TempDir dir;
  WriteDebugData(model, test::PathText(dir / "Debug_RecordsOrder.txt"), TDebugDataMode::RecordsOrder);
  const std::string text = test::ReadBytes(dir / "Debug_RecordsOrder.txt");
  // The first 39 bytes are the 23 of the opening line, line break included, and the 16 of "001 6
  // Filler    ". The opening block has an empty name and the unplaced order -1.
  EXPECT_EQ(text.substr(0, 39), "000 0     [0]    [-1]\r\n001 6 Filler    ");
  EXPECT_NE(text.find("\r\n007 9 ImVec2    [0]    [12]\r\n  x: float\r\n  Flag: ImU32:3\r\n008 0 F    [1]    [-1]\r\n"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n1233 0 F    [1]    [-1]\r\n1234 11 \xC3\x84rger    [2]    [-30]\r\n  : \r\n"));
}

TEST(RecordsOrderListingTest, FileThatCannotBeCreatedThrows) {
  const test::TempDir dir;
  // A directory of the same name makes creation fail for root as well, which file permissions
  // would not do.
  std::filesystem::create_directory(dir / "Debug_RecordsOrder.txt");
  EXPECT_THROW(WriteDebugData({}, test::PathText(dir / "Debug_RecordsOrder.txt"), TDebugDataMode::RecordsOrder),
               EFCreateError);
}

namespace fs = std::filesystem;
using K = TIdentifierType;

const fs::path kProbeGolden = fs::path(BINDGEN_FIXTURES) / "probe" / "golden";

// Two items: records among blocks of other kinds, a name longer than the
// listing's 40-character field, and the generic records the template phase
// appends last.
TBlockDataArray ProbeModel() {
  TBlockDataArray m;
  test::Add(m, K::idNone, u"", {});
  test::Add(m, K::idRecord, u"ImVec2", {{u"x ", u"Single"}, {u"y ", u"Single"}});
  test::Add(m, K::idEnum, u"ImGuiDir", {{u"ImGuiDir_None", u"-1"}});
  test::Add(m, K::idSimple, u"typedefs_dict.json", {{u"ImGuiID", u"ImU32"}});
  test::Add(m, K::idUnion, u"ImGuiStoragePair_union", {{u"val_i", u"Integer"}});
  test::Add(m, K::idNone, u"ImGuiEmptied", {});
  // A record whose name lacks the Im prefix; both probe tests expect to find no trace of it.
  test::Add(m, K::idRecord, u"stbrp_context_opaque", {{u"data", u"TStbrpData"}});
  test::Add(m, K::idRecord, u"ImGuiInputEventMouseViewportWithLongerName", {{u"Id ", u"ImGuiID"}});
  test::Add(m, K::idRecord, u"iMLowerCase", {{u"a ", u"Integer"}});
  test::Add(m, K::idRecord, u"ImPlotPoint", {{u"x ", u"Double"}}, 1);
  test::Add(m, K::idConst, u"const", {{u"IMPLOT_AUTO", u"-1"}}, 1);
  // The probes cannot measure an open generic, so they have to put a concrete type in place of
  // <T>.
  for (const char16_t* generic : {u"ImVector<T>", u"ImBitArray<T>", u"ImPool<T>", u"ImSpanAllocator<T>",
                                  u"ImStableVector<T>"})
    test::Add(m, K::idRecord, generic, {{u"Data ", u"Pointer"}});
  test::Add(m, K::idTemplatedRecord, u"ImPool", {{u"Buf", u"T"}});
  return m;
}

class ProbeSourceTest : public testing::Test {
 protected:
  // Builds a new model per call and returns the raw bytes, so line endings take part in the
  // comparisons.
  std::string Write(const std::string& name, TDebugDataMode mode) {
    WriteDebugData(ProbeModel(), test::PathText(dir_ / name), mode);
    return test::ReadBytes(dir_ / name);
  }
  static void ExpectGolden(const std::string& name, const std::string& written) {
    // A variable that is set but empty counts as not set. The write comes before the comparison,
    // so a changed golden file has to be checked by eye.
    if (const char* update = std::getenv("BINDGEN_UPDATE_GOLDEN"); update && *update)
      test::WriteBytes(kProbeGolden / name, written);
    EXPECT_EQ(written, test::ReadBytes(kProbeGolden / name)) << name;
  }
  test::TempDir dir_;
};

TEST_F(ProbeSourceTest, NativeProbeMeasuresTheImRecordsInModelOrder) {
  const std::string source = Write("LayoutProbeNative.cpp", TDebugDataMode::NativeProbe);
  ExpectGolden("LayoutProbeNative.cpp", source);
  EXPECT_NE(source.find("    fprintf(Stream, CFORMATSETTING, \"ImVec2\", (int)sizeof(ImVec2));\r\n"), std::string::npos);
  // The native side needs the real C++ argument of ImBitArray, while the binding probe below uses
  // ImBitArray<int> for the same record.
  EXPECT_NE(source.find("\"ImBitArray<ImGuiKey_NamedKey_END - ImGuiKey_NamedKey_BEGIN>\", "
                        "(int)sizeof(ImBitArray<ImGuiKey_NamedKey_END - ImGuiKey_NamedKey_BEGIN>)"),
            std::string::npos);
  // npos means absent: the foreign record, the enum and unresolved <T> names must not reach the
  // source.
  EXPECT_EQ(source.find("stbrp"), std::string::npos);
  EXPECT_EQ(source.find("ImGuiDir"), std::string::npos);
  EXPECT_EQ(source.find("<T>"), std::string::npos);
}

TEST_F(ProbeSourceTest, BindingProbeMeasuresTheSameRecordsWithBindingNames) {
  // Same model as in the native test, so the two golden files cover the same set of blocks.
  const std::string source = Write("LayoutProbeBinding.vpr", TDebugDataMode::BindingProbe);
  ExpectGolden("LayoutProbeBinding.vpr", source);
  EXPECT_NE(source.find("  WriteLn(Stream, Format(CFORMATSETTING, ['ImBitArray<int>', SizeOf(ImBitArray<int>)]));\r\n"),
            std::string::npos);
  EXPECT_NE(source.find("['ImStableVector<ImFontBaked>', SizeOf(ImStableVector<ImFontBaked>)]"), std::string::npos);
  EXPECT_EQ(source.find("stbrp"), std::string::npos);
}

TEST_F(ProbeSourceTest, ExistingFilesAreReplaced) {
  const std::string native = Write("LayoutProbeNative.cpp", TDebugDataMode::NativeProbe);
  const std::string binding = Write("LayoutProbeBinding.vpr", TDebugDataMode::BindingProbe);
  // The old content is far longer than a probe source. A writer that failed to truncate would
  // leave a tail of # characters and break the comparison.
  test::WriteBytes(dir_ / "LayoutProbeNative.cpp", std::string(100000, '#'));
  test::WriteBytes(dir_ / "LayoutProbeBinding.vpr", std::string(100000, '#'));
  EXPECT_EQ(Write("LayoutProbeNative.cpp", TDebugDataMode::NativeProbe), native);
  EXPECT_EQ(Write("LayoutProbeBinding.vpr", TDebugDataMode::BindingProbe), binding);
}

TEST_F(ProbeSourceTest, FileThatCannotBeCreatedThrows) {
  // Both names are taken by directories, so neither probe mode can create its file.
  fs::create_directory(dir_ / "LayoutProbeNative.cpp");
  fs::create_directory(dir_ / "LayoutProbeBinding.vpr");
  EXPECT_THROW(Write("LayoutProbeNative.cpp", TDebugDataMode::NativeProbe), EFCreateError);
  EXPECT_THROW(Write("LayoutProbeBinding.vpr", TDebugDataMode::BindingProbe), EFCreateError);
}

}  // namespace
}  // namespace bindgen
