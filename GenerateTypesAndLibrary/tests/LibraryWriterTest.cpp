/*
 * Runs the library generation from JSON folders to finished Pascal units and compares the units
 * byte for byte, with stored files or with text in the test. Units go to a temporary directory and
 * progress messages to a string stream, so both can be checked. One test calls the writer directly
 * to see it fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "Errors.h"
#include "LibraryPipeline.h"
#include "LibraryWriter.h"
#include "TestSupport.h"

namespace bindgen {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

const fs::path kFixtures = fs::path(BINDGEN_FIXTURES) / "library";
const Text kHeader = u"// Auto generated file based on ImGui V1.92.3";

// Printed once per run and not once per item: the golden run below has two items and still expects
// just this text.
const char kLibraryPhases[] =
    "Loading JSON library data\n"
    "Converting procedure and function pointers\n"
    "Converting types\n"
    "Extracting procedure and function pointers\n"
    "Check for variable arguments\n"
    "Move const type\n"
    "Check for generics\n"
    "Convert arrays\n"
    "Convert reserved names\n"
    "Removing pointer generics\n"
    "Writing JSON library data\n";

// A non-empty BINDGEN_UPDATE_GOLDEN first stores the new output as the golden file. The last
// comparison then holds by itself, but the checks of the format still apply.
void ExpectGolden(const fs::path& written, const std::string& goldenName) {
  const fs::path golden = kFixtures / "golden" / goldenName;
  const char* update = std::getenv("BINDGEN_UPDATE_GOLDEN");
  if (update && *update) test::WriteBytes(golden, ReadBytes(written));
  const std::string expected = ReadBytes(golden);
  // Must stop on an empty file, because size() - 6 below would wrap around and make substr throw.
  ASSERT_FALSE(expected.empty());
  EXPECT_NE(expected.substr(0, 3), "\xEF\xBB\xBF");
  // Every line, the last one included, ends with CR LF.
  for (size_t p = expected.find('\n'); p != std::string::npos; p = expected.find('\n', p + 1))
    ASSERT_TRUE(p > 0 && expected[p - 1] == '\r') << goldenName << " at " << p;
  EXPECT_EQ(expected.substr(expected.size() - 6), "end.\r\n");
  EXPECT_EQ(ReadBytes(written), expected) << goldenName;
}

// The GUI fixture holds the edge cases, the plotting one neither procedure
// types nor generics.
TEST(LibraryUnitsTest, GoldenUnitsPerItem) {
  const TempDir out;
  std::ostringstream console;
  const Text sources =
      u"ImGui:" + test::PathText(kFixtures / "imgui") + u",ImPlot:" + test::PathText(kFixtures / "implot");
  GenerateLibraryUnits(kHeader, u"", sources, test::PathText(out.path()), console);
  EXPECT_EQ(console.str(), kLibraryPhases);
  ExpectGolden(out / "uImGuiLibrary.pas", "uImGuiLibrary.pas");
  ExpectGolden(out / "uImPlotLibrary.pas", "uImPlotLibrary.pas");
}

// An item whose folder holds no JSON still gets a complete unit. Extra also uses uImGuiTypes
// beside its own types unit.
TEST(LibraryUnitsTest, ItemWithoutDescriptions) {
  const TempDir out;
  const TempDir empty;
  std::ostringstream console;
  GenerateLibraryUnits(kHeader, u"", u"ImGui:" + test::PathText(empty.path()) + u",Extra:" + test::PathText(empty.path()),
                       test::PathText(out.path()), console);
  EXPECT_EQ(ReadBytes(out / "uExtraLibrary.pas"),
            "// Auto generated file based on ImGui V1.92.3\r\n"
            "unit uExtraLibrary;\r\n"
            "\r\n"
            "interface\r\n"
            "\r\n"
            "uses\r\n"
            "  uImGuiTypes,\r\n"
            "  uExtraTypes;\r\n"
            "\r\n"
            "const\r\n"
            "  IMGUI_DLL = 'FlatBridge.dll';\r\n"
            "\r\n"
            "\r\n"
            "\r\n"
            "implementation\r\n"
            "\r\n"
            "end.\r\n");
}

TEST(LibraryUnitsTest, OutputThatCannotBeCreatedThrows) {
  const TempDir out;
  // A directory occupies the unit's file name, which makes creating the file fail whatever rights
  // the user has.
  fs::create_directory(out / "uImGuiLibrary.pas");
  library::TBlockDataArray model;
  EXPECT_THROW(library::WriteLibraryUnits(model, test::PathText(out.path()), {u"ImGui"}, u"FlatBridge.dll", kHeader),
               EFCreateError);
}

}  // namespace
}  // namespace bindgen
