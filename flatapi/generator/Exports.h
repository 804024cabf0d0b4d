// The export list of one generator run: which library functions become exports, with
// which body, under which name; and the writers of the generated files.
#pragma once

#include "Model.h"

#include <map>
#include <string>
#include <vector>

namespace flatgen {

struct Export {
    enum Body { Forward, ResultPointer, Variadic, Constructor, Destructor, Addition };
    Body body = Forward;
    std::string name;
    const Function* function = nullptr; // library function (null for additions and synthesized destructors)
    const Function* vFunction = nullptr; // for variadic exports: the library's va_list twin
    std::string owner, ownerCpp;        // destructors
    // Additions: C prototype pieces.
    std::string additionResult;
    std::vector<std::pair<std::string, std::string>> additionParams; // (type, name)
    std::string library = "ImGui";
};

struct ExportSet {
    std::vector<Export> exports; // in export order
    std::vector<std::string> valueRecords; // records passed or returned by value, in header order
};

// Names overloads over the whole model, then selects the exports of the public header
// (namespace functions and the members of its records) and appends the flat additions.
ExportSet buildPublicExports(Model& model);

// Writes every generated file into dir. Throws std::runtime_error on a write failure.
void writeOutputs(const Model& model, const ExportSet& set, const std::string& dir);

} // namespace flatgen
