// The export list of one generator run: which library functions become exports, with
// which body, under which name; and the writers of the generated files.
#pragma once

#include "Model.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace flatgen {

struct Export {
    // Addition and PointGetter bodies are hand-written beside the generated sources.
    enum Body { Forward, ResultPointer, Variadic, Constructor, Destructor, Addition, PointGetter };
    Body body = Forward;
    std::string name;
    const Function* function = nullptr; // library function (null for additions and synthesized destructors)
    const Function* vFunction = nullptr; // for variadic exports: the library's va_list twin
    std::string owner, ownerCpp;        // destructors
    // Additions: C prototype pieces.
    std::string additionResult;
    std::vector<std::pair<std::string, std::string>> additionParams; // (type, name)
    std::set<size_t> byAddress;         // parameters of records with a destructor: the caller's copy by address
};

struct ExportSet {
    std::string library = "ImGui";
    std::vector<Export> exports; // in export order
    std::vector<std::string> valueRecords; // records passed or returned by value, in header order
};

// Names overloads over the whole model (each library's headers together), then selects
// the exports of the GUI public header (namespace functions and the members of its
// records) and appends the flat additions.
ExportSet buildPublicExports(Model& model);

// The exports of the GUI internal header (namespace functions, the free Im functions and
// the members of its records, in header order) with the public members held back for it.
ExportSet buildInternalExports(Model& model);

// The plotting exports: public header, then internal header, with the getter forms.
ExportSet buildPlotExports(Model& model);

// Output files: the GUI sets' into dir, the plotting set's into dir/implot.
std::vector<std::string> outputFiles();

// Writes every generated file into dir. Throws std::runtime_error on a write failure.
void writeOutputs(const Model& model, const ExportSet& gui, const ExportSet& internal, const ExportSet& plot,
                  const std::string& dir);

} // namespace flatgen
