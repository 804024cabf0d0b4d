// Reads the library headers through libclang into the model.
#pragma once

#include "Model.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace flatgen {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ParseOptions {
    std::vector<std::string> includes;    // header names, in this order ("imgui.h", "imgui_internal.h")
    std::vector<std::string> includeDirs;
    std::vector<std::string> defines;     // NAME or NAME=VALUE
    std::string target;                   // target triple
    std::string resourceDir;              // clang's builtin headers
};

// Parses the headers; declarations located in one of the included headers land in the model.
// Throws ParseError with the diagnostic text when the headers do not compile.
Model parseHeaders(const ParseOptions& options);

} // namespace flatgen
