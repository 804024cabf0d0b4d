// The export set built from the real headers against the committed name list: the same
// names, and for each the body kind that the list gives.
#include "Exports.h"
#include "HeaderParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace flatgen;

namespace {

// Gives the word that the committed lists use for a body kind. A value outside the cases yields
// "?", which then shows up as a mismatch against the listed word.
const char* kindOf(Export::Body b) {
    switch (b) {
    case Export::Forward: return "forward";
    case Export::ResultPointer: return "resultptr";
    case Export::Variadic: return "variadic";
    case Export::Constructor: return "ctor";
    case Export::Destructor: return "dtor";
    case Export::Addition: return "addition";
    case Export::PointGetter: return "getter";
    }
    return "?";
}

// Uses the same headers, defines and target as the generator's main(). Keep the two in step:
// defines decide which declarations exist, and the target decides the record sizes checked below.
Model parseAll() {
    ParseOptions po;
    po.includes = {"imgui.h", "imgui_internal.h", "implot.h", "implot_internal.h"};
    po.includeDirs = {FLATGEN_CONFIG_DIR, FLATGEN_IMGUI_DIR, FLATGEN_IMPLOT_DIR};
    po.defines = {"IMGUI_USER_CONFIG=\"flatbridge_imconfig.h\"", "IMGUI_DISABLE_OBSOLETE_FUNCTIONS", "IMPLOT_DISABLE_OBSOLETE_FUNCTIONS"};
    po.target = "x86_64-w64-windows-gnu";
    po.resourceDir = FLATGEN_RESOURCE_DIR;
    return parseHeaders(po);
}

// The set's names and body kinds are exactly the list's.
void expectSetMatchesList(const ExportSet& set, const std::string& path) {
    std::map<std::string, std::string> generated;
    for (const Export& e : set.exports) {
        // emplace() keeps the first entry and reports false for a repeated name, so a duplicate
        // export is noticed although the map holds it once.
        EXPECT_TRUE(generated.emplace(e.name, kindOf(e.body)).second) << "duplicate " << e.name;
        if (e.body == Export::Variadic) {
            EXPECT_NE(e.vFunction, nullptr) << e.name;
        }
    }
    std::ifstream list(path);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next list.
    ASSERT_TRUE(list) << path;
    std::map<std::string, std::string> listed;
    std::string line;
    while (std::getline(list, line)) {
        // Takes the first two words of a line and ignores the rest. A blank line would enter an
        // empty name and be reported as not generated.
        std::istringstream in(line);
        std::string name, kind;
        in >> name >> kind;
        listed[name] = kind;
    }
    // Checks both directions with non-fatal failures, so one run shows all missing, extra and
    // mismatched names.
    for (const auto& [name, kind] : listed) {
        auto it = generated.find(name);
        if (it == generated.end()) ADD_FAILURE() << "not generated: " << name;
        else EXPECT_EQ(it->second, kind) << name;
    }
    for (const auto& [name, kind] : generated)
        if (!listed.count(name)) ADD_FAILURE() << "not in the list: " << name;
    // Compares the raw export count with the distinct listed names, so duplicates in the set count
    // here too.
    EXPECT_EQ(set.exports.size(), listed.size());
}

} // namespace

// Parses once and builds all three sets from the same model; the trace scopes tell which list a
// failure belongs to.
TEST(ExportKinds, MatchTheNameLists) {
    Model model = parseAll();
    ExportSet gui = buildPublicExports(model);
    ExportSet internal = buildInternalExports(model);
    ExportSet plot = buildPlotExports(model);
    {
        SCOPED_TRACE("GUI public");
        expectSetMatchesList(gui, FLATGEN_EXPORT_LIST);
    }
    {
        SCOPED_TRACE("GUI internal");
        expectSetMatchesList(internal, FLATGEN_INTERNAL_EXPORT_LIST);
    }
    {
        SCOPED_TRACE("plotting");
        expectSetMatchesList(plot, FLATGEN_PLOT_EXPORT_LIST);
    }

    // The parse target lays records out as 64-bit Windows does.
    const struct { const char* name; long long size; } sizes[] = {
        {"ImGuiContext", 11376}, {"ImGuiIO", 3064}, {"ImGuiStyle", 1284}, {"ImGuiWindow", 1224},
        {"ImFontAtlas", 736}, {"ImGuiPlatformIO", 328}, {"ImDrawList", 224}, {"ImGuiViewport", 104},
        {"ImTextureData", 88}, {"ImDrawCmd", 72}, {"ImDrawData", 72}, {"ImDrawVert", 20}, {"ImVec2", 8},
        {"ImTextureRef", 16}, {"ImGuiTextRange", 16}, {"ImPlotContext", 1584}, {"ImPlotPlot", 2560},
        {"ImPlotAxis", 376}, {"ImPlotTime", 16}, {"ImPlotDateTimeSpec", 12}, {"ImPlotTick", 40},
    };
    for (const auto& s : sizes) {
        // Starts at -2 because -1 is the model's size for templates: a failure showing -2 means
        // that no record of that name was found.
        long long got = -2;
        for (const Record& r : model.records)
            if (r.name == s.name) got = r.size;
        EXPECT_EQ(got, s.size) << s.name;
    }
}

// The records whose names begin with "Im" and that have fields, in the order of the
// committed structs_and_enums.json of each library, are its records of the layout probes.
TEST(Descriptions, RecordsInProbeOrder) {
    // The fixed counts catch what the comparison alone would miss: two lists that are both empty
    // or both cut short would still be equal.
    const struct { const char* json; const char* probe; size_t count; } libraries[] = {
        {FLATGEN_GENERATED_DIR "/structs_and_enums.json", FLATGEN_PROBE_LIST, 125},
        {FLATGEN_GENERATED_DIR "/implot/structs_and_enums.json", FLATGEN_PLOT_PROBE_LIST, 25},
    };
    for (const auto& lib : libraries) {
        SCOPED_TRACE(lib.json);
        std::ifstream json(lib.json);
        ASSERT_TRUE(json);
        std::vector<std::string> records;
        std::string line;
        // The JSON is scanned as text lines, not parsed, which keeps the file's record order but
        // ties the test to its indentation: sections at two spaces, records at four.
        bool inStructs = false;
        while (std::getline(json, line)) {
            if (line == "  \"structs\": {") { inStructs = true; continue; }
            // Matches the closing brace with or without a comma, and stops before names in later
            // sections are collected.
            if (inStructs && line.rfind("  }", 0) == 0) break;
            // "    \"Name\": [" opens a record with fields; "    \"Name\": []" one without.
            if (inStructs && line.rfind("    \"", 0) == 0) {
                // Index 5 is the first character behind four spaces and the quote. For "ImVec2"
                // the closing quote is at 11, so the name is the 6 characters from 5.
                size_t end = line.find('"', 5);
                std::string name = line.substr(5, end - 5);
                bool hasFields = line.compare(line.size() - 1, 1, "[") == 0;
                // Accepts both letters in either case, so a record beginning with "im" counts as
                // well.
                if (hasFields && name.size() >= 2 && (name[0] == 'I' || name[0] == 'i') && (name[1] == 'M' || name[1] == 'm'))
                    records.push_back(name);
            }
        }
        std::ifstream probe(lib.probe);
        ASSERT_TRUE(probe);
        std::vector<std::string> expected;
        while (std::getline(probe, line))
            if (!line.empty()) expected.push_back(line);
        EXPECT_EQ(expected.size(), lib.count);
        // Vector equality also checks the order, so the same records in another sequence fail.
        EXPECT_EQ(records, expected);
    }
}
