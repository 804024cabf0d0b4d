// flatapi_generator: reads the pinned Dear ImGui and ImPlot headers and writes the flat
// C API (export sources, C headers, definition list) and its JSON descriptions, the
// plotting half into DIR/implot.
//
// flatapi_generator --imgui-dir DIR --implot-dir DIR --config-dir DIR --resource-dir DIR --out DIR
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


int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    for (const char* key : {"--imgui-dir", "--implot-dir", "--config-dir", "--resource-dir", "--out"})
        if (!opt.count(key)) {
            std::fprintf(stderr, "usage: %s --imgui-dir DIR --implot-dir DIR --config-dir DIR --resource-dir DIR --out DIR\n",
                         argv[0]);
            return 2;
        }
    const fs::path out = fs::absolute(opt["--out"]);
    fs::path staging;
    try {
        flatgen::ParseOptions po;
        po.includes = {"imgui.h", "imgui_internal.h", "implot.h", "implot_internal.h"};
        po.includeDirs = {opt["--config-dir"], opt["--imgui-dir"], opt["--implot-dir"]};
        po.defines = {"IMGUI_USER_CONFIG=\"flatbridge_imconfig.h\"", "IMGUI_DISABLE_OBSOLETE_FUNCTIONS",
                      "IMPLOT_DISABLE_OBSOLETE_FUNCTIONS"};
        po.target = "x86_64-w64-windows-gnu";
        po.resourceDir = opt["--resource-dir"];
        flatgen::Model model = flatgen::parseHeaders(po);
        flatgen::ExportSet gui = flatgen::buildPublicExports(model);
        flatgen::ExportSet internal = flatgen::buildInternalExports(model);
        flatgen::ExportSet plot = flatgen::buildPlotExports(model);

        fs::create_directories(out);
        staging = out.parent_path() / (out.filename().string() + ".staging-" + std::to_string(getpid()));
        fs::remove_all(staging);
        fs::create_directories(staging / "implot");
        flatgen::writeOutputs(model, gui, internal, plot, staging.string());
        fs::create_directories(out / "implot");
        for (const std::string& name : flatgen::outputFiles()) fs::rename(staging / name, out / name);
        fs::remove_all(staging);
        std::printf("flatapi_generator: %zu exports written to %s\n", gui.exports.size() + internal.exports.size() + plot.exports.size(),
                    out.string().c_str());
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
