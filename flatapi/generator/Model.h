// In-memory model of the parsed library headers: types, functions, records, enums,
// typedefs. Filled by the header parser, read by the naming rules and the writers.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace flatgen {

// A C++ type as the header writes it, reduced to what the flat layer needs.
struct TypeNode {
    enum Kind { Leaf, Pointer, Ref, Array, FnPtr, Template };
    Kind kind = Leaf;
    bool isConst = false;                  // const-qualified at this level
    std::string name;                      // Leaf: type name (C name for nested types); Template: template name; Array: dimension text
    std::string cppName;                   // Leaf: name to use in C++ when it differs (nested types)
    bool isRecord = false;                 // Leaf: a struct, class or union (value record)
    std::vector<TypeNode> sub;             // Pointer/Ref/Array: [pointee]; FnPtr: [result, params...]; Template: arguments
    std::vector<std::string> fnParamNames; // FnPtr: parameter names as written (may be empty)
    std::vector<std::string> fnParamTexts; // FnPtr: types of unnamed parameters as written ("void const*"), else empty
    std::string argText;                   // Template argument that is no type (a number or expression), as written
};

struct Param {
    std::string name;
    TypeNode type;
    std::string defaultText; // default argument as written, empty when none
};

struct Function {
    enum Kind { Free, Method, StaticMethod, Constructor, Destructor };
    Kind kind = Free;
    std::string nameSpace;  // "ImGui" for namespace functions, empty otherwise
    std::string owner;      // record name (C name) for members
    std::string ownerCpp;   // record name in C++ (qualified when nested)
    std::string name;       // library name (the record name for constructors)
    std::vector<Param> params;
    TypeNode result;        // Leaf "void" when none
    bool variadic = false;
    bool isConst = false;
    bool isTemplate = false;
    bool isOperator = false;
    bool isDeleted = false;
    std::string header;     // "imgui.h", "imgui_internal.h", "implot.h" or "implot_internal.h"
    unsigned line = 0;
    std::string templateArg; // element type of a function template instance, empty otherwise
    // Filled by the naming rules.
    std::string suffix;     // overload suffix without the leading "_", empty when not overloaded
    std::string exportName;
};

struct Field {
    std::string name;      // with array dimensions appended as written ("Colors[ImGuiCol_COUNT]")
    std::string type;      // type text in the C scheme
    std::string bitfield;  // width, empty when no bit-field
    std::string templateType; // element type of a template instance field, empty otherwise
};

struct Record {
    std::string name;      // C name
    std::string cppName;   // C++ name
    std::string header;
    unsigned line = 0;
    bool isUnion = false;
    bool isTemplate = false;
    std::string templateParams; // "T", "int BITCOUNT,int OFFSET"
    std::vector<Field> fields;
    bool hasConstructor = false;
    bool nonTrivialDestructor = false; // a destructor of its own or of a field runs on destruction
    long long size = -1;        // bytes on the parse target, -1 for templates
};

struct EnumMember {
    std::string name;
    std::string value;     // as written, or the computed value when none is written
    long long calcValue = 0;
};

struct Enum {
    std::string name;
    std::string underlying; // fixed underlying type as written, empty when none
    std::string header;
    std::vector<EnumMember> members;
};

struct Typedef {
    std::string name;
    std::string type;      // C text of the aliased type
    std::string header;
};

struct Model {
    std::vector<Function> functions;          // in header order
    std::vector<Record> records;              // in header order
    std::vector<Enum> enums;
    std::vector<Typedef> typedefs;
    // Template instances seen in fields, parameters and typedefs: template -> argument texts,
    // of the GUI headers and of the plotting headers.
    std::map<std::string, std::set<std::string>> templateInstances;
    std::map<std::string, std::set<std::string>> plotTemplateInstances;
};

// The library a header belongs to: "ImPlot" for the plotting headers, "ImGui" otherwise.
inline std::string libraryOf(const std::string& header) {
    return header.compare(0, 6, "implot") == 0 ? "ImPlot" : "ImGui";
}

} // namespace flatgen
