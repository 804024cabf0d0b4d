// flatapi_generator: reads the pinned Dear ImGui headers and writes the flat C API
// (export sources, C header, definition list) and its JSON descriptions.
//
// flatapi_generator --imgui-dir DIR --config-dir DIR --resource-dir DIR --out DIR
//
// Output is written to a fresh folder beside DIR first and moved into DIR only when
// every file was written, so a failed run leaves DIR as it was.
#include "Exports.h"
#include "HeaderParser.h"
#include "Naming.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

static const char* const kOutputs[] = {"cimgui.h",         "cimgui_public.cpp",      "FlatBridge.def",
                                       "definitions.json", "structs_and_enums.json", "typedefs_dict.json"};

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    for (const char* key : {"--imgui-dir", "--config-dir", "--resource-dir", "--out"})
        if (!opt.count(key)) {
            std::fprintf(stderr, "usage: %s --imgui-dir DIR --config-dir DIR --resource-dir DIR --out DIR\n", argv[0]);
            return 2;
        }
    const fs::path out = fs::absolute(opt["--out"]);
    fs::path staging;
    try {
        flatgen::ParseOptions po;
        po.includes = {"imgui.h", "imgui_internal.h"};
        po.includeDirs = {opt["--config-dir"], opt["--imgui-dir"]};
        po.defines = {"IMGUI_USER_CONFIG=\"flatbridge_imconfig.h\"", "IMGUI_DISABLE_OBSOLETE_FUNCTIONS",
                      "IMPLOT_DISABLE_OBSOLETE_FUNCTIONS"};
        po.target = "x86_64-w64-windows-gnu";
        po.resourceDir = opt["--resource-dir"];
        flatgen::Model model = flatgen::parseHeaders(po);
        flatgen::ExportSet set = flatgen::buildPublicExports(model);

        fs::create_directories(out);
        staging = out.parent_path() / (out.filename().string() + ".staging-" + std::to_string(getpid()));
        fs::remove_all(staging);
        fs::create_directories(staging);
        flatgen::writeOutputs(model, set, staging.string());
        for (const char* name : kOutputs) fs::rename(staging / name, out / name);
        fs::remove_all(staging);
        std::printf("flatapi_generator: %zu exports written to %s\n", set.exports.size(), out.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "flatapi_generator: %s\n", e.what());
        if (!staging.empty()) {
            std::error_code ec;
            fs::remove_all(staging, ec);
        }
        return 1;
    }
}
