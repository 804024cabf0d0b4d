// Naming rules of the flat C API: overload words and suffixes, export names, and the
// C spelling of types. Pure functions over the model, independent of libclang.
#pragma once

#include "Model.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace flatgen {

struct NamingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Word for one parameter type in an overload suffix ("Vec2", "FloatPtr", "Str_arr").
std::string typeWord(const TypeNode& t);

// C type text without a name ("const char*", "float[3]", "void(*)(ImGuiViewport* vp)").
// A const reference becomes the value itself, any other reference a pointer.
std::string cTypeText(const TypeNode& t);

// C declaration of a name of that type ("float col[3]", "int(*cb)(void* d)").
std::string cDecl(const TypeNode& t, const std::string& name);

// C name of a template instance ("ImVector_ImFontPtr").
std::string templateInstanceName(const TypeNode& t);

// Template argument text as written in the cimgui scheme ("ImFont*", "ImFontBaked,32").
std::string templateArgumentsText(const TypeNode& t);

// True when the type is a record passed or returned by value (not pointer, not reference).
bool isValueRecord(const TypeNode& t);

// Assigns suffixes to the overloads of one library name (all of them, across headers).
// Throws NamingError naming the declarations when two overloads cannot be told apart.
void assignSuffixes(const std::vector<Function*>& overloads);

// Export name of a function whose suffix is set.
std::string exportName(const Function& f);

} // namespace flatgen
