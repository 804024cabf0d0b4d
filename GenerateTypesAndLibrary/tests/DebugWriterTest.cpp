#include <gtest/gtest.h>

#include "DebugWriter.h"
#include "Errors.h"
#include "TestSupport.h"

namespace bindgen {
namespace {

TEST(RecordsOrderListingTest, HeadAndLineLayout) {
  TBlockDataArray model;
  AddBlock(model, 0, u"", TIdentifierType::idNone, true);
  for (int i = 1; i < 7; ++i) AddBlock(model, 0, u"Filler", TIdentifierType::idConst, false);
  TBlockData& vec = AddBlock(model, 0, u"ImVec2", TIdentifierType::idRecord, false);
  vec.WriteOrder = 12;
  AddLineData(vec, u"x", u"float", false);
  AddLineData(vec, u"Flag", u"ImU32", false).Bitfield = u"3";
  while (model.size() < 1234) AddBlock(model, 1, u"F", TIdentifierType::idNone, false);
  TBlockData& last = AddBlock(model, 2, u"\u00c4rger", TIdentifierType::idUnion, false);
  last.WriteOrder = -30;
  AddLineData(last, u"", u"", false);

  const test::TempDir dir;
  WriteDebugData(model, test::PathText(dir / "Debug_RecordsOrder.txt"), TDebugDataMode::RecordsOrder);
  const std::string text = test::ReadBytes(dir / "Debug_RecordsOrder.txt");
  EXPECT_EQ(text.substr(0, 39), "000 0     [0]    [-1]\r\n001 6 Filler    ");
  EXPECT_NE(text.find("\r\n007 9 ImVec2    [0]    [12]\r\n  x: float\r\n  Flag: ImU32:3\r\n008 0 F    [1]    [-1]\r\n"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n1233 0 F    [1]    [-1]\r\n1234 11 \xC3\x84rger    [2]    [-30]\r\n  : \r\n"));
}

TEST(RecordsOrderListingTest, FileThatCannotBeCreatedThrows) {
  const test::TempDir dir;
  std::filesystem::create_directory(dir / "Debug_RecordsOrder.txt");
  EXPECT_THROW(WriteDebugData({}, test::PathText(dir / "Debug_RecordsOrder.txt"), TDebugDataMode::RecordsOrder),
               EFCreateError);
}

}  // namespace
}  // namespace bindgen
