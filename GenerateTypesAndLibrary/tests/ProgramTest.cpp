/*
 * Runs the built generator as a child process and compares its standard output and the files it
 * leaves behind with expected values. Every fixture test starts from a fresh working directory
 * with the two own definitions files and an empty output folder. The child must end with exit code
 * 0 and a silent error stream even when it reports a problem, so failures are recognised by their
 * line on standard output. The last test calls LoadVersionText inside the test process instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Program.h"
#include "TestSupport.h"

namespace bindgen {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RunBindGenExe;
using test::TempDir;

// Should be absolute: the paths built from it are passed to a child that runs in another
// directory.
const fs::path kFixtures = BINDGEN_FIXTURES;

const std::vector<std::string> kUsage = {"Please provide parameters:", "  JSON source file directory/directories",
                                         "  Output directory"};
const std::vector<std::string> kValidUsage = {"Please provide VALID parameters:",
                                              "  JSON source file directory/directories", "  Output directory"};
// Compared with the output character by character, so the spelling here must follow what the
// program prints.
const std::vector<std::string> kTypesPhases = {
    "Loading our own JSON definitions",
    "Loading typedefs JSON definitions",
    "Loading structs/enum JSON definitions",
    "Renaming were neded",
    "Processing template types",
    "Converting unions",
    "Converting types",
    "Converting operators",
    "Converting pointer names",
    "Converting procedure and function pointers",
    "Placing Ord() or Integer() if needed",
    "Converting arrays",
    "Use generics if possible",
    "Add record pointers",
    "Add type pointers",
    "Special generic converion",
    "Removing duplicates",
    "Removing empty data",
    "Decide writing order based on dependencies",
    "Expand names for alignment purposes",
    "Write data based on write order and remaining dependencies",
};
const std::vector<std::string> kLibraryPhases = {
    "Loading JSON library data",
    "Converting procedure and function pointers",
    "Converting types",
    "Extracting procedure and function pointers",
    "Check for variable arguments",
    "Move const type",
    "Check for generics",
    "Convert arrays",
    "Convert reserved names",
    "Removing pointer generics",
    "Writing JSON library data",
};

// A working directory holding the own definitions files, and an output folder.
class ProgramTest : public testing::Test {
 protected:
  // The child looks for these two files in its current directory, hence the copies. The output
  // folder must start empty for WroteNothing to mean anything.
  void SetUp() override {
    fs::copy_file(kFixtures / "ImGuiJsonTypesForVantle.json", work_ / "ImGuiJsonTypesForVantle.json");
    fs::copy_file(kFixtures / "ImPlotJsonTypesForVantle.json", work_ / "ImPlotJsonTypesForVantle.json");
    fs::create_directory(out_);
  }
  static std::string Src(const std::string& name) { return (kFixtures / name).string(); }
  // Uses EXPECT rather than ASSERT, so a wrong exit code is recorded and the caller still gets the
  // captured output to compare.
  test::RunResult Run(const std::vector<std::string>& args) {
    test::RunResult r = RunBindGenExe(work_.path(), args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.errors, "");
    return r;
  }
  std::string Listing() const { return ReadBytes(work_ / "Debug_RecordsOrder.txt"); }
  bool WroteNothing() const {
    return !fs::exists(work_ / "Debug_RecordsOrder.txt") && fs::is_empty(out_);
  }

  // Declared before out_, whose initializer reads it; members are initialized in declaration
  // order.
  TempDir work_;
  fs::path out_ = work_ / "out";
};

TEST_F(ProgramTest, TooFewArgumentsPrintUsage) {
  EXPECT_EQ(Run({}).Lines(), kUsage);
  EXPECT_EQ(Run({Src("src")}).Lines(), kUsage);
  EXPECT_TRUE(WroteNothing());
}

TEST_F(ProgramTest, InvalidDirectoriesPrintValidUsage) {
  // The directory really exists, so the last case can only be refused because "a:b" is split into
  // prefix "a" and directory "b".
  fs::create_directory(work_ / "a:b");
  // One bad item refuses the whole list: "src,,plot" has an empty middle item and "src," an empty
  // last one, although the named directories exist.
  const std::vector<std::vector<std::string>> cases = {
      {Src("src"), (work_ / "missing").string()},
      {Src("src"), ""},
      {Src("src") + ",," + Src("plot"), out_.string()},
      {Src("src") + ",", out_.string()},
      {"ImGui:" + Src("nothing"), out_.string()},
      // The text before the first colon is always a prefix.
      {"a:b", out_.string()},
  };
  for (const auto& args : cases) EXPECT_EQ(Run(args).Lines(), kValidUsage) << args[0] << " " << args[1];
  EXPECT_TRUE(WroteNothing());
}

TEST_F(ProgramTest, FullRunPrintsThePhasesAndWritesTheListing) {
  const char* update = std::getenv("BINDGEN_UPDATE_GOLDEN");
  const auto r = Run({"ImGui:" + Src("src") + ",ImPlot:" + Src("plot"), out_.string(), "ignored"});
  std::vector<std::string> phases = kTypesPhases;
  phases.insert(phases.end(), kLibraryPhases.begin(), kLibraryPhases.end());
  EXPECT_EQ(r.Lines(), phases);
  EXPECT_TRUE(fs::exists(out_ / "uImGuiLibrary.pas"));
  EXPECT_TRUE(fs::exists(out_ / "uImPlotLibrary.pas"));
  // The probe sources go into the current directory beside the listing.
  EXPECT_TRUE(ReadBytes(work_ / "LayoutProbeNative.cpp").starts_with("// Note: Remove lines that prevent compilation\r\n"));
  EXPECT_TRUE(ReadBytes(work_ / "LayoutProbeBinding.vpr").ends_with("  CloseFIle(Stream);\r\nend.\r\n"));
  EXPECT_FALSE(fs::exists(out_ / "LayoutProbeNative.cpp"));
  const fs::path golden = kFixtures / "golden" / "Debug_RecordsOrder.txt";
  // When the variable is set and not empty, the golden file is rewritten first, so the comparison
  // below then only confirms the new text.
  if (update && *update) test::WriteBytes(golden, Listing());
  EXPECT_EQ(Listing(), ReadBytes(golden));
}

TEST_F(ProgramTest, ItemsWithoutPrefixInheritThePreviousOne) {
  // Each run replaces the listing in the shared working directory, so the text is returned before
  // the next call.
  const auto listingFor = [&](const std::string& sources) {
    Run({sources, out_.string()});
    return Listing();
  };
  // ImGui's own file has a rename section, ImPlot's a constant IMPLOT_AUTO
  // (the later phases leave both kinds of block in place).
  const std::string inherited = listingFor("ImGui:" + Src("src") + "," + Src("plot"));
  // The first number in brackets is the position of the source, counted from 0: plot comes second
  // and, having inherited ImGui, brings a rename section at [1].
  EXPECT_NE(inherited.find(" 3 rename_identifier    [1]    [-1]\r\n"), std::string::npos);
  EXPECT_EQ(inherited.find("IMPLOT_AUTO"), std::string::npos);
  // A first item without a prefix also gets ImGui's own file, here at [0].
  const std::string defaulted = listingFor(Src("src"));
  EXPECT_NE(defaulted.find(" 3 rename_identifier    [0]    [-1]\r\n"), std::string::npos);
  const std::string own = listingFor("ImGui:" + Src("src") + ",ImPlot:" + Src("plot"));
  EXPECT_EQ(own.find(" 3 rename_identifier    [1]"), std::string::npos);
  EXPECT_NE(own.find("IMPLOT_AUTO"), std::string::npos);
}

TEST_F(ProgramTest, JsonSyntaxErrorPrintsOneLine) {
  const fs::path broken = work_ / "broken";
  fs::create_directory(broken);
  test::WriteBytes(broken / "structs_and_enums.json", "{\"structs\": {\"A\": [}");
  const auto r = Run({"ImGui:" + Src("src") + "," + broken.string(), out_.string()});
  const auto lines = r.Lines();
  // Stops here on a wrong count, since the iterators and lines[3] below need four lines: the three
  // loading phases and the error.
  ASSERT_EQ(lines.size(), 4u) << r.output;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            std::vector<std::string>(kTypesPhases.begin(), kTypesPhases.begin() + 3));
  EXPECT_TRUE(lines[3].starts_with("EJsonReaderError: [json.exception.parse_error.101] parse error at line 1"))
      << lines[3];
  EXPECT_TRUE(WroteNothing());
}

TEST_F(ProgramTest, OutputThatCannotBeCreatedPrintsOneLine) {
  // A directory under the listing's name makes creating the file fail, whoever runs the test.
  fs::create_directory(work_ / "Debug_RecordsOrder.txt");
  const auto lines = Run({Src("src"), out_.string()}).Lines();
  // The 21 types phases plus the error line make 22; the library phases must not start.
  ASSERT_EQ(lines.size(), kTypesPhases.size() + 1);
  EXPECT_TRUE(lines.back().starts_with("EFCreateError: Cannot create file \"Debug_RecordsOrder.txt\"")) << lines.back();
}

TEST_F(ProgramTest, OwnFileThatCannotBeReadPrintsOneLine) {
  // The copy from SetUp must go first, because a socket cannot be bound to a path that exists.
  fs::remove(work_ / "ImGuiJsonTypesForVantle.json");
  test::MakeUnopenableFile(work_ / "ImGuiJsonTypesForVantle.json");
  const auto r = Run({Src("src"), out_.string()});
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 2u) << r.output;
  EXPECT_TRUE(lines[1].starts_with("EFOpenError: Cannot open file \"")) << lines[1];
  EXPECT_TRUE(WroteNothing());
}

TEST(VersionTextTest, FromTheLibraryOrQuestionMark) {
  const fs::path fakes = BINDGEN_FAKELIB_DIR;
  const auto version = [&](const std::string& variant) {
    return ToUtf8(LoadVersionText((fakes / variant / "FlatBridge.dll").u16string()));
  };
  // By file name alone the library is not on the build machine's search path
  // (checked first: a loaded library would answer to its file name).
  EXPECT_EQ(ToUtf8(LoadVersionText(kLibraryFileName)), "?");
  EXPECT_EQ(version("good"), "1.92.3");
  EXPECT_EQ(version("null"), "");
  EXPECT_EQ(version("throws"), "?");
  EXPECT_EQ(version("nosymbol"), "?");
  EXPECT_EQ(version("missing"), "?");
}

}  // namespace
}  // namespace bindgen
