#include "Exports.h"
#include "Json.h"
#include "Naming.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace flatgen {

namespace {

const Record* findRecord(const Model& m, const std::string& name) {
    for (const Record& r : m.records)
        if (r.name == name && !r.isTemplate) return &r;
    return nullptr;
}

bool isTypeTemplate(const Model& m, const std::string& name) {
    for (const Record& r : m.records)
        if (r.isTemplate && r.name == name) return true;
    return false;
}

std::string overloadKey(const Function& f) {
    switch (f.kind) {
    case Function::Free: return "free:" + libraryOf(f.header) + ":" + f.nameSpace + ":" + f.name;
    case Function::Method:
    case Function::StaticMethod: return "member:" + f.owner + ":" + f.name;
    case Function::Constructor: return "ctor:" + f.owner;
    case Function::Destructor: return "dtor:" + f.owner;
    }
    return "";
}

// Default constructors of plotting records that are not exported: those records are
// made with their values (ImPlotPointError, ImPlotTick) or only inside the library (ImPlotTag).
bool heldBackConstructor(const Function& f) {
    return f.kind == Function::Constructor && f.params.empty() &&
           (f.owner == "ImPlotPointError" || f.owner == "ImPlotTick" || f.owner == "ImPlotTag");
}

bool exportable(const Function& f) {
    return !f.isTemplate && !f.isOperator && f.kind != Function::Destructor && !heldBackConstructor(f);
}

// Members of the public header that are exported together with the internal header.
bool deferredToInternalHalf(const Function& f) { return f.owner == "ImGuiTextBuffer" && f.name == "appendf"; }

// The va_list twin of a variadic function: same scope, name + "V" (or "v"), the named
// parameters followed by a va_list.
const Function* findVTwin(const Model& m, const Function& f) {
    for (const std::string& suffix : {std::string("V"), std::string("v")}) {
        for (const Function& g : m.functions) {
            if (g.kind != f.kind || g.nameSpace != f.nameSpace || g.owner != f.owner || g.name != f.name + suffix) continue;
            if (g.params.size() != f.params.size() + 1) continue;
            bool same = g.params.back().type.kind == TypeNode::Leaf && g.params.back().type.name == "va_list";
            for (size_t i = 0; same && i < f.params.size(); i++)
                same = cTypeText(g.params[i].type) == cTypeText(f.params[i].type);
            if (same) return &g;
        }
    }
    return nullptr;
}

struct Addition {
    const char* name;
    const char* result;
    std::vector<std::pair<std::string, std::string>> params; // (type, name)
};

// Exports of the flat layer without a single library function behind them; their bodies
// are hand-written next to the generated sources.
const std::vector<Addition>& guiAdditions() {
    static const std::vector<Addition> list = {
        {"igGET_FLT_MAX", "float", {}},
        {"igGET_FLT_MIN", "float", {}},
        {"ImVector_ImWchar_create", "ImVector_ImWchar*", {}},
        {"ImVector_ImWchar_destroy", "void", {{"ImVector_ImWchar*", "self"}}},
        {"ImVector_ImWchar_Init", "void", {{"ImVector_ImWchar*", "p"}}},
        {"ImVector_ImWchar_UnInit", "void", {{"ImVector_ImWchar*", "p"}}},
        {"ImGuiPlatformIO_Set_Platform_GetWindowPos", "void",
         {{"ImGuiPlatformIO*", "platform_io"}, {"void(*)(ImGuiViewport* vp,ImVec2* out_pos)", "user_callback"}}},
        {"ImGuiPlatformIO_Set_Platform_GetWindowSize", "void",
         {{"ImGuiPlatformIO*", "platform_io"}, {"void(*)(ImGuiViewport* vp,ImVec2* out_size)", "user_callback"}}},
    };
    return list;
}

std::string additionDecl(const std::string& type, const std::string& name) {
    size_t fn = type.find("(*)");
    if (fn != std::string::npos) return type.substr(0, fn) + "(*" + name + ")" + type.substr(fn + 3);
    return type + " " + name;
}

void collectRecordNames(const TypeNode& t, std::set<std::string>& out) {
    if (t.kind == TypeNode::Leaf && t.isRecord) out.insert(t.name);
    if (t.kind == TypeNode::Ref && t.sub[0].kind == TypeNode::Leaf && t.sub[0].isConst && t.sub[0].isRecord)
        out.insert(t.sub[0].name);
}

void collectTemplates(const TypeNode& t, std::map<std::string, TypeNode>& out) {
    if (t.kind == TypeNode::Template) out[templateInstanceName(t)] = t;
    for (const TypeNode& s : t.sub) collectTemplates(s, out);
}

// ---- per-export texts ------------------------------------------------------------

struct Proto {
    std::string result;                                   // C result text
    std::vector<std::pair<std::string, std::string>> params; // (C type text, name) including self / pOut
    std::vector<std::string> decls;                        // C declarations of the params
    std::vector<const TypeNode*> nodes;                    // type nodes (null for self / pOut / additions)
    bool variadic = false;
};

// The record a parameter passes as a value (by value or by const reference), or "".
std::string recordOfParam(const TypeNode& t) {
    if (t.kind == TypeNode::Leaf && t.isRecord) return t.name;
    if (t.kind == TypeNode::Ref && t.sub[0].kind == TypeNode::Leaf && t.sub[0].isConst && t.sub[0].isRecord)
        return t.sub[0].name;
    return "";
}

std::string resultText(const TypeNode& t) {
    if (t.kind == TypeNode::Ref) return cTypeText(t.sub[0]) + "*";
    return cTypeText(t);
}

// cxx: the prototype as the C++ definitions see it, where a record with a destructor of
// its own arrives as the address of the caller's copy (what the convention passes).
Proto protoOf(const Export& e, bool cxx = false) {
    Proto p;
    if (e.body == Export::Addition || e.body == Export::PointGetter) {
        p.result = e.additionResult;
        for (const auto& [type, name] : e.additionParams) {
            p.params.push_back({type, name});
            p.decls.push_back(additionDecl(type, name));
            p.nodes.push_back(nullptr);
        }
        return p;
    }
    if (e.body == Export::Destructor) {
        p.result = "void";
        p.params.push_back({e.owner + "*", "self"});
        p.decls.push_back(e.owner + "* self");
        p.nodes.push_back(nullptr);
        return p;
    }
    const Function& f = *e.function;
    if (e.body == Export::ResultPointer) {
        p.result = "void";
        p.params.push_back({cTypeText(f.result) + "*", "pOut"});
        p.decls.push_back(cTypeText(f.result) + "* pOut");
        p.nodes.push_back(nullptr);
    } else if (e.body == Export::Constructor) {
        p.result = f.owner + "*";
    } else {
        p.result = resultText(f.result);
    }
    if (f.kind == Function::Method) {
        p.params.push_back({f.owner + "*", "self"});
        p.decls.push_back(f.owner + "* self");
        p.nodes.push_back(nullptr);
    }
    for (size_t i = 0; i < f.params.size(); i++) {
        const Param& q = f.params[i];
        if (cxx && e.byAddress.count(i)) {
            std::string t = "const " + recordOfParam(q.type) + "*";
            p.params.push_back({t, q.name});
            p.decls.push_back(t + " " + q.name);
        } else {
            p.params.push_back({cTypeText(q.type), q.name});
            p.decls.push_back(cDecl(q.type, q.name));
        }
        p.nodes.push_back(&q.type);
    }
    p.variadic = f.variadic;
    return p;
}

std::string joinDecls(const Proto& p, bool forC) {
    std::string s;
    for (size_t i = 0; i < p.decls.size(); i++) s += (i ? "," : "") + p.decls[i];
    if (p.variadic) s += p.decls.empty() ? "..." : ",...";
    if (s.empty() && forC) s = "void";
    return s;
}

std::string callArgs(const Export& e, bool withVaList) {
    const Function& f = *e.function;
    std::string s;
    for (size_t i = 0; i < f.params.size(); i++) {
        const Param& q = f.params[i];
        bool byRef = (q.type.kind == TypeNode::Ref && !q.type.sub[0].isConst) || e.byAddress.count(i);
        s += (i ? ", " : "") + std::string(byRef ? "*" : "") + q.name;
    }
    if (withVaList) s += f.params.empty() ? "args" : ", args";
    return s;
}

std::string callee(const Function& f, const std::string& name) {
    switch (f.kind) {
    case Function::Free:
        return (f.nameSpace.empty() ? "::" + name : f.nameSpace + "::" + name) +
               (f.templateArg.empty() ? "" : "<" + f.templateArg + ">");
    case Function::Method: return "self->" + name;
    case Function::StaticMethod: return f.ownerCpp + "::" + name;
    default: return name;
    }
}

std::string body(const Export& e) {
    if (e.body == Export::Destructor)
        return "    if (!self)\n        return;\n    self->~" + e.owner + "();\n    ImGui::MemFree(self);\n";
    const Function& f = *e.function;
    const bool isVoid = f.result.kind == TypeNode::Leaf && f.result.name == "void";
    switch (e.body) {
    case Export::Forward: {
        std::string call = callee(f, f.name) + "(" + callArgs(e, false) + ")";
        if (isVoid) return "    " + call + ";\n";
        if (f.result.kind == TypeNode::Ref) return "    return &" + call + ";\n";
        return "    return " + call + ";\n";
    }
    case Export::ResultPointer:
        return "    *pOut = " + callee(f, f.name) + "(" + callArgs(e, false) + ");\n";
    case Export::Variadic: {
        const std::string last = f.params.empty() ? "" : f.params.back().name;
        std::string call = callee(f, e.vFunction->name) + "(" + callArgs(e, true) + ")";
        std::string s = "    va_list args;\n    va_start(args, " + last + ");\n";
        if (isVoid) s += "    " + call + ";\n    va_end(args);\n";
        else s += "    " + resultText(f.result) + " ret = " + call + ";\n    va_end(args);\n    return ret;\n";
        return s;
    }
    case Export::Constructor:
        return "    void* mem = ImGui::MemAlloc(sizeof(" + f.ownerCpp + "));\n    if (!mem)\n        return NULL;\n"
               "    return IM_PLACEMENT_NEW(mem) " + f.ownerCpp + "(" + callArgs(e, false) + ");\n";
    default:
        return "";
    }
}

std::string baseName(const Export& e) {
    if (e.body == Export::Addition || e.body == Export::PointGetter || e.body == Export::Destructor || !e.function)
        return e.name;
    Function f = *e.function;
    f.suffix.clear();
    return exportName(f);
}

void writeFile(const std::string& dir, const std::string& name, const std::string& text) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + dir + "/" + name);
}

// ---- writers ---------------------------------------------------------------------

std::map<std::string, TypeNode> exportInstances(const ExportSet& set) {
    std::map<std::string, TypeNode> instances;
    for (const Export& e : set.exports)
        if (e.function) {
            for (const Param& p : e.function->params) collectTemplates(p.type, instances);
            collectTemplates(e.function->result, instances);
        }
    instances.erase("ImVector_ImWchar");
    return instances;
}

std::string recordDefinition(const Record& r) {
    std::string h = "struct " + r.name + "\n{\n";
    for (const Field& f : r.fields) {
        size_t br = f.name.find('[');
        std::string base = f.name.substr(0, br), dims = br == std::string::npos ? "" : f.name.substr(br);
        h += "    " + f.type + " " + base + dims + (f.bitfield.empty() ? "" : " : " + f.bitfield) + ";\n";
    }
    return h + "};\n";
}

std::string prototypes(const ExportSet& set) {
    std::string h;
    for (const Export& e : set.exports) {
        Proto p = protoOf(e);
        std::string line = "CIMGUI_API " + p.result + " " + e.name + "(" + joinDecls(p, true) + ");\n";
        if (e.byAddress.empty()) {
            h += line;
            continue;
        }
        Proto q = protoOf(e, true);
        h += "#ifdef __cplusplus\nCIMGUI_API " + q.result + " " + e.name + "(" + joinDecls(q, true) + ");\n#else\n" + line +
             "#endif\n";
    }
    return h;
}

std::string writeHeader(const Model& m, const ExportSet& set) {
    std::map<std::string, TypeNode> instances = exportInstances(set);
    std::string h;
    h += "// Flat C API of Dear ImGui exported by FlatBridge.dll. Generated by flatapi_generator; do not edit.\n";
    h += "#ifndef CIMGUI_INCLUDED\n#define CIMGUI_INCLUDED\n\n#include <stdarg.h>\n#include <stddef.h>\n\n";
    h += "#ifdef __cplusplus\n#define CIMGUI_API extern \"C\"\n#else\n#define CIMGUI_API extern\n#endif\n\n";
    h += "#if defined(CIMGUI_DEFINE_ENUMS_AND_STRUCTS) && !defined(__cplusplus)\n";
    h += "#include <stdbool.h>\n#include <stdint.h>\n#include <stdio.h>\n\n";
    for (const Record& r : m.records)
        if (!r.isTemplate && libraryOf(r.header) == "ImGui")
            h += "typedef " + std::string(r.isUnion ? "union " : "struct ") + r.name + " " + r.name + ";\n";
    h += "\n";
    std::vector<const Typedef*> fnTypedefs;
    for (const Typedef& t : m.typedefs) {
        if (libraryOf(t.header) != "ImGui" || t.type.find('<') != std::string::npos || t.type.compare(0, 7, "struct ") == 0)
            continue;
        if (t.type.find("(*)") != std::string::npos) { fnTypedefs.push_back(&t); continue; }
        h += "typedef " + t.type + " " + t.name + ";\n";
        if (t.name == "ImU8")
            for (const Enum& e : m.enums)
                if (e.header == "imgui.h" && !e.underlying.empty()) h += "typedef " + e.underlying + " " + e.name + ";\n";
    }
    for (const Enum& e : m.enums)
        if (e.header == "imgui_internal.h" && !e.underlying.empty()) h += "typedef " + e.underlying + " " + e.name + ";\n";
    for (const Typedef* t : fnTypedefs) h += "typedef " + additionDecl(t->type, t->name) + ";\n";
    h += "\n";
    for (const Enum& e : m.enums) {
        if (libraryOf(e.header) != "ImGui") continue;
        h += e.underlying.empty() ? "typedef enum {\n" : "enum {\n";
        for (size_t i = 0; i < e.members.size(); i++)
            h += "    " + e.members[i].name + " = " + std::to_string(e.members[i].calcValue) + (i + 1 < e.members.size() ? ",\n" : "\n");
        h += e.underlying.empty() ? "} " + e.name + ";\n" : "};\n";
    }
    h += "\ntypedef struct ImVector_ImWchar { int Size; int Capacity; ImWchar* Data; } ImVector_ImWchar;\n";
    for (const auto& [name, t] : instances) {
        std::string arg = cTypeText(t.sub.at(0));
        h += "typedef struct " + name + " { int Size; int Capacity; " + arg + "* Data; } " + name + ";\n";
    }
    h += "\n";
    for (const std::string& rn : set.valueRecords)
        if (const Record* r = findRecord(m, rn)) h += recordDefinition(*r);
    h += "#else\n#include \"imgui.h\"\n#include \"imgui_internal.h\"\n";
    for (const Record& r : m.records)
        if (r.cppName != r.name && libraryOf(r.header) == "ImGui") h += "typedef " + r.cppName + " " + r.name + ";\n";
    h += "typedef ImVector<ImWchar> ImVector_ImWchar;\n";
    for (const auto& [name, t] : instances) h += "typedef " + t.name + "<" + cTypeText(t.sub.at(0)) + "> " + name + ";\n";
    h += "#endif\n\n";
    h += prototypes(set);
    h += "\n#endif\n";
    return h;
}

// The plotting header builds on the GUI header: it adds the plotting types, the GUI
// records and vector instances that the GUI header does not define, and the prototypes.
std::string writePlotHeader(const Model& m, const ExportSet& set, const ExportSet& gui) {
    std::map<std::string, TypeNode> guiInstances = exportInstances(gui), instances;
    for (auto& [name, t] : exportInstances(set))
        if (!guiInstances.count(name)) instances[name] = t;
    std::set<std::string> guiRecords(gui.valueRecords.begin(), gui.valueRecords.end());
    std::vector<const Record*> records;
    for (const std::string& rn : set.valueRecords)
        if (!guiRecords.count(rn))
            if (const Record* r = findRecord(m, rn)) records.push_back(r);
    // Vectors held by the value records.
    std::map<std::string, std::string> fieldInstances; // C name -> element type
    for (const Record* r : records)
        for (const Field& f : r->fields)
            if (!f.templateType.empty() && !guiInstances.count(f.type) && !instances.count(f.type))
                fieldInstances[f.type] = f.templateType;
    for (const auto& [name, t] : instances) fieldInstances[name] = cTypeText(t.sub.at(0));

    std::string h;
    h += "// Flat C API of ImPlot exported by FlatBridge.dll. Generated by flatapi_generator; do not edit.\n";
    h += "#ifndef CIMPLOT_INCLUDED\n#define CIMPLOT_INCLUDED\n\n#include \"cimgui.h\"\n#include <time.h>\n\n";
    h += "#if defined(CIMGUI_DEFINE_ENUMS_AND_STRUCTS) && !defined(__cplusplus)\n";
    h += "typedef struct tm tm;\n";
    for (const Record& r : m.records)
        if (!r.isTemplate && libraryOf(r.header) == "ImPlot")
            h += "typedef " + std::string(r.isUnion ? "union " : "struct ") + r.name + " " + r.name + ";\n";
    h += "\n";
    std::vector<const Typedef*> fnTypedefs;
    for (const Typedef& t : m.typedefs) {
        if (libraryOf(t.header) != "ImPlot" || t.type.find('<') != std::string::npos || t.type.compare(0, 7, "struct ") == 0)
            continue;
        if (t.type.find("(*)") != std::string::npos) { fnTypedefs.push_back(&t); continue; }
        h += "typedef " + t.type + " " + t.name + ";\n";
    }
    for (const Typedef* t : fnTypedefs) h += "typedef " + additionDecl(t->type, t->name) + ";\n";
    h += "\n";
    for (const Enum& e : m.enums) {
        if (libraryOf(e.header) != "ImPlot") continue;
        h += "typedef enum {\n";
        for (size_t i = 0; i < e.members.size(); i++)
            h += "    " + e.members[i].name + " = " + std::to_string(e.members[i].calcValue) + (i + 1 < e.members.size() ? ",\n" : "\n");
        h += "} " + e.name + ";\n";
    }
    h += "\n";
    for (const auto& [name, arg] : fieldInstances)
        h += "typedef struct " + name + " { int Size; int Capacity; " + arg + "* Data; } " + name + ";\n";
    h += "\n";
    for (const Record* r : records) h += recordDefinition(*r);
    h += "#else\n#include \"implot.h\"\n#include \"implot_internal.h\"\n";
    for (const auto& [name, t] : instances) h += "typedef " + t.name + "<" + cTypeText(t.sub.at(0)) + "> " + name + ";\n";
    h += "#endif\n\n";
    h += prototypes(set);
    h += "\n#endif\n";
    return h;
}

std::string writeSources(const ExportSet& set, bool internal = false) {
    std::string s;
    if (internal) {
        s += "// Exports of the internal Dear ImGui API. Generated by flatapi_generator; do not edit.\n";
        s += "#include \"imgui.h\"\n#include \"imgui_internal.h\"\n#include \"cimgui.h\"\n\n";
    } else if (set.library == "ImPlot") {
        s += "// Exports of the ImPlot API. Generated by flatapi_generator; do not edit.\n";
        s += "#include \"imgui.h\"\n#include \"imgui_internal.h\"\n#include \"implot.h\"\n#include \"implot_internal.h\"\n"
             "#include \"cimplot.h\"\n\n";
    } else {
        s += "// Exports of the public Dear ImGui API. Generated by flatapi_generator; do not edit.\n";
        s += "#include \"imgui.h\"\n#include \"imgui_internal.h\"\n#include \"cimgui.h\"\n\n";
    }
    for (const Export& e : set.exports) {
        if (e.body == Export::Addition || e.body == Export::PointGetter) continue;
        Proto p = protoOf(e, true);
        s += "CIMGUI_API " + p.result + " " + e.name + "(" + joinDecls(p, false) + ")\n{\n" + body(e) + "}\n\n";
    }
    return s;
}

std::string writeDef(const std::vector<const ExportSet*>& sets) {
    std::string s = "EXPORTS\n";
    for (const ExportSet* set : sets)
        for (const Export& e : set->exports) s += "    " + e.name + "\n";
    return s;
}

Json argEntry(const std::string& type, const std::string& name, const TypeNode* node) {
    Json a = Json::object();
    a["name"] = Json::str(name);
    a["type"] = Json::str(type);
    if (node && node->kind == TypeNode::FnPtr) {
        a["ret"] = Json::str(cTypeText(node->sub.at(0)));
        a["signature"] = Json::str(type.substr(type.find("(*)") + 3));
    } else if (!node && type.find("(*)") != std::string::npos) {
        a["ret"] = Json::str(type.substr(0, type.find("(*)")));
        a["signature"] = Json::str(type.substr(type.find("(*)") + 3));
    }
    return a;
}

std::string writeDefinitions(const ExportSet& set) {
    Json root = Json::object();
    for (const Export& e : set.exports) {
        Proto p = protoOf(e);
        Json d = Json::object();
        Json argsT = Json::array();
        std::string sig;
        for (size_t i = 0; i < p.params.size(); i++) {
            argsT.push(argEntry(p.params[i].first, p.params[i].second, p.nodes[i]));
            sig += (i ? "," : "") + p.params[i].first;
        }
        if (p.variadic) {
            argsT.push(argEntry("...", "...", nullptr));
            sig += p.params.empty() ? "..." : ",...";
            d["isvararg"] = Json::str("...)");
        }
        d["args"] = Json::str("(" + joinDecls(p, false) + ")");
        d["argsT"] = argsT;
        d["cimguiname"] = Json::str(baseName(e));
        d["ov_cimguiname"] = Json::str(e.name);
        d["ret"] = Json::str(p.result);
        d["signature"] = Json::str("(" + sig + ")");
        Json defaults = Json::object();
        if (e.function)
            for (const Param& q : e.function->params)
                if (!q.defaultText.empty()) defaults[q.name] = Json::str(q.defaultText);
        d["defaults"] = defaults;
        std::string stname = e.function ? e.function->owner : e.owner;
        if (e.body == Export::Addition && e.name.compare(0, 17, "ImVector_ImWchar_") == 0) stname = "ImVector_ImWchar";
        if (e.body == Export::Addition && e.name.compare(0, 16, "ImGuiPlatformIO_") == 0) stname = "ImGuiPlatformIO";
        d["stname"] = Json::str(stname);
        if (e.function) {
            d["funcname"] = Json::str(e.function->name);
            if (!e.function->nameSpace.empty()) d["namespace"] = Json::str(e.function->nameSpace);
        }
        if (e.body == Export::Constructor || e.name == "ImVector_ImWchar_create") d["constructor"] = Json::boolean(true);
        if (e.body == Export::Destructor || e.name == "ImVector_ImWchar_destroy") d["destructor"] = Json::boolean(true);
        if (e.body == Export::ResultPointer) d["nonUDT"] = Json::num(1);
        if (e.function && e.function->kind == Function::StaticMethod) d["is_static_function"] = Json::boolean(true);
        root[baseName(e)].push(d);
    }
    return root.dump();
}

std::string writeStructsAndEnums(const Model& m, const std::string& library) {
    Json root = Json::object();
    Json enums = Json::object(), enumtypes = Json::object(), structs = Json::object(), templated = Json::object(),
         done = Json::object(), typenames = Json::object();
    for (const Enum& e : m.enums) {
        if (libraryOf(e.header) != library) continue;
        Json list = Json::array();
        for (const EnumMember& em : e.members) {
            Json j = Json::object();
            j["calc_value"] = Json::num(em.calcValue);
            j["name"] = Json::str(em.name);
            j["value"] = Json::str(em.value);
            list.push(j);
        }
        enums[e.name] = list;
        if (!e.underlying.empty()) enumtypes[e.name] = Json::str(e.underlying);
    }
    for (const Record& r : m.records) {
        if (libraryOf(r.header) != library) continue;
        Json list = Json::array();
        for (const Field& f : r.fields) {
            Json j = Json::object();
            if (!f.bitfield.empty()) j["bitfield"] = Json::str(f.bitfield);
            j["name"] = Json::str(f.name);
            j["type"] = Json::str(f.type);
            if (!f.templateType.empty()) j["template_type"] = Json::str(f.templateType);
            list.push(j);
        }
        if (r.isTemplate) {
            templated[r.name] = list;
            typenames[r.name] = Json::str(r.templateParams);
        } else {
            structs[r.name] = list;
        }
    }
    for (const auto& [tmpl, args] : library == "ImPlot" ? m.plotTemplateInstances : m.templateInstances) {
        if (!isTypeTemplate(m, tmpl)) continue;
        Json a = Json::object();
        for (const std::string& arg : args) a[arg] = Json::boolean(true);
        done[tmpl] = a;
    }
    root["enums"] = enums;
    root["enumtypes"] = enumtypes;
    root["structs"] = structs;
    root["templated_structs"] = templated;
    root["templates_done"] = done;
    root["typenames"] = typenames;
    return root.dump();
}

std::string writeTypedefs(const Model& m, const std::string& library) {
    Json root = Json::object();
    for (const Record& r : m.records)
        if (!r.isTemplate && libraryOf(r.header) == library) root[r.name] = Json::str(std::string(r.isUnion ? "union " : "struct ") + r.name);
    for (const auto& [tmpl, args] : library == "ImPlot" ? m.plotTemplateInstances : m.templateInstances)
        for (const std::string& arg : args) {
            std::string n = tmpl;
            for (char c : arg) n += c == '*' ? std::string("Ptr") : c == ' ' || c == ',' ? std::string("_") : std::string(1, c);
            if (!root.has(tmpl + "_" + n.substr(tmpl.size()))) root[tmpl + "_" + n.substr(tmpl.size())] = Json::str(tmpl + "<" + arg + ">");
        }
    for (const Typedef& t : m.typedefs)
        if (libraryOf(t.header) == library) root[t.name] = Json::str(t.type);
    return root.dump();
}

} // namespace

namespace {

void nameOverloads(Model& model) {
    std::map<std::string, std::vector<Function*>> groups;
    std::vector<std::string> order;
    for (Function& f : model.functions) {
        if (!exportable(f)) continue;
        std::string key = overloadKey(f);
        if (!groups.count(key)) order.push_back(key);
        groups[key].push_back(&f);
    }
    for (const std::string& key : order) {
        assignSuffixes(groups[key]);
        for (Function* f : groups[key]) f->exportName = exportName(*f);
    }
}

// Collects the exports of one set and the records that they pass or return by value.
class SetBuilder {
public:
    SetBuilder(const Model& model, const std::string& library) : model_(model) { set_.library = library; }

    void add(const Function& f) {
        Export e;
        e.function = &f;
        e.name = f.exportName;
        if (f.kind == Function::Constructor) e.body = Export::Constructor;
        else if (f.variadic) {
            e.body = Export::Variadic;
            e.vFunction = findVTwin(model_, f);
            if (!e.vFunction)
                throw NamingError("no va_list twin for variadic " + f.name + " (" + f.header + ":" + std::to_string(f.line) + ")");
        } else if (isValueRecord(f.result)) e.body = Export::ResultPointer;
        for (size_t i = 0; i < f.params.size(); i++) {
            const Record* r = findRecord(model_, recordOfParam(f.params[i].type));
            if (r && r->nonTrivialDestructor) e.byAddress.insert(i);
            collectRecordNames(f.params[i].type, valueRecords_);
        }
        collectRecordNames(f.result, valueRecords_);
        set_.exports.push_back(e);
    }

    // Constructors, the destructor and the methods of one record.
    void addRecord(const Record& r, bool (*skip)(const Function&) = nullptr) {
        bool constructed = false;
        for (const Function& f : model_.functions)
            if (f.kind == Function::Constructor && f.owner == r.name && exportable(f)) add(f), constructed = true;
        // A destructor export for every type with a constructor export, whatever the library declares.
        if (constructed) {
            Export d;
            d.body = Export::Destructor;
            d.name = r.name + "_destroy";
            d.owner = r.name;
            d.ownerCpp = r.cppName;
            set_.exports.push_back(d);
        }
        for (const Function& f : model_.functions)
            if ((f.kind == Function::Method || f.kind == Function::StaticMethod) && f.owner == r.name && exportable(f) &&
                !(skip && skip(f)))
                add(f);
    }

    void addAddition(const std::string& name, const std::string& result,
                     const std::vector<std::pair<std::string, std::string>>& params, Export::Body body = Export::Addition) {
        Export e;
        e.body = body;
        e.name = name;
        e.additionResult = result;
        e.additionParams = params;
        set_.exports.push_back(e);
    }

    ExportSet finish() {
        // Value records with the records their fields hold by value, in header order.
        bool grew = true;
        while (grew) {
            grew = false;
            for (const Record& r : model_.records)
                if (valueRecords_.count(r.name))
                    for (const Field& f : r.fields)
                        for (const Record& q : model_.records)
                            if (q.name == f.type && !valueRecords_.count(q.name)) valueRecords_.insert(q.name), grew = true;
        }
        for (const Record& r : model_.records)
            if (valueRecords_.count(r.name) && !r.isTemplate) set_.valueRecords.push_back(r.name);
        return set_;
    }

private:
    const Model& model_;
    ExportSet set_;
    std::set<std::string> valueRecords_;
};

// The plotting functions that take a point getter; their exports take a C getter instead.
bool takesPointGetter(const Function& f) {
    for (const Param& p : f.params)
        if (p.type.kind == TypeNode::Leaf && p.type.name == "ImPlotGetter") return true;
    return false;
}

const char* const kCPointGetter = "void(*)(void* data,int idx,ImPlotPoint* point)";

// Free functions and records of one header, in header order.
void addHeaderInOrder(SetBuilder& b, const Model& m, const std::string& header, const std::string& nameSpace,
                      bool withRecords) {
    struct Item {
        unsigned line;
        const Function* f;
        const Record* r;
    };
    std::vector<Item> items;
    for (const Function& f : m.functions)
        if (f.kind == Function::Free && f.header == header && (f.nameSpace.empty() || f.nameSpace == nameSpace) &&
            exportable(f))
            items.push_back({f.line, &f, nullptr});
    for (const Record& r : m.records)
        if (withRecords && !r.isTemplate && r.header == header) items.push_back({r.line, nullptr, &r});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.line < b.line; });
    for (const Item& it : items) {
        if (it.r) b.addRecord(*it.r);
        else if (takesPointGetter(*it.f)) {
            std::vector<std::pair<std::string, std::string>> params;
            for (const Param& p : it.f->params)
                params.push_back({p.type.kind == TypeNode::Leaf && p.type.name == "ImPlotGetter" ? kCPointGetter
                                                                                                  : cTypeText(p.type),
                                  p.name});
            b.addAddition(it.f->exportName, "void", params, Export::PointGetter);
        } else b.add(*it.f);
    }
}

} // namespace

ExportSet buildPublicExports(Model& model) {
    nameOverloads(model);
    SetBuilder b(model, "ImGui");
    for (const Function& f : model.functions)
        if (f.kind == Function::Free && f.nameSpace == "ImGui" && f.header == "imgui.h" && exportable(f)) b.add(f);
    for (const Record& r : model.records)
        if (!r.isTemplate && r.header == "imgui.h") b.addRecord(r, deferredToInternalHalf);
    for (const Addition& a : guiAdditions()) b.addAddition(a.name, a.result, a.params);
    return b.finish();
}

ExportSet buildInternalExports(Model& model) {
    nameOverloads(model);
    SetBuilder b(model, "ImGui");
    addHeaderInOrder(b, model, "imgui_internal.h", "ImGui", true);
    for (const Function& f : model.functions)
        if (f.header == "imgui.h" && deferredToInternalHalf(f) && exportable(f)) b.add(f);
    return b.finish();
}

ExportSet buildPlotExports(Model& model) {
    nameOverloads(model);
    SetBuilder b(model, "ImPlot");
    // Public header: its records first, then its functions.
    for (const Record& r : model.records)
        if (!r.isTemplate && r.header == "implot.h") b.addRecord(r);
    addHeaderInOrder(b, model, "implot.h", "ImPlot", false);
    addHeaderInOrder(b, model, "implot_internal.h", "ImPlot", true);
    return b.finish();
}

std::vector<std::string> outputFiles() {
    return {"cimgui.h",         "cimgui_public.cpp",      "cimgui_internal.cpp",     "FlatBridge.def",          "definitions.json",
            "structs_and_enums.json", "typedefs_dict.json", "implot/cimplot.h",      "implot/cimplot.cpp",
            "implot/definitions.json", "implot/structs_and_enums.json", "implot/typedefs_dict.json"};
}

void writeOutputs(const Model& model, const ExportSet& gui, const ExportSet& internal, const ExportSet& plot,
                  const std::string& dir) {
    // One C header and one description file for both GUI headers.
    ExportSet all = gui;
    all.exports.insert(all.exports.end(), internal.exports.begin(), internal.exports.end());
    std::set<std::string> valueRecords(gui.valueRecords.begin(), gui.valueRecords.end());
    valueRecords.insert(internal.valueRecords.begin(), internal.valueRecords.end());
    all.valueRecords.clear();
    for (const Record& r : model.records)
        if (valueRecords.count(r.name) && !r.isTemplate) all.valueRecords.push_back(r.name);
    writeFile(dir, "cimgui.h", writeHeader(model, all));
    writeFile(dir, "cimgui_public.cpp", writeSources(gui));
    writeFile(dir, "cimgui_internal.cpp", writeSources(internal, true));
    writeFile(dir, "FlatBridge.def", writeDef({&gui, &internal, &plot}));
    writeFile(dir, "definitions.json", writeDefinitions(all));
    writeFile(dir, "structs_and_enums.json", writeStructsAndEnums(model, "ImGui"));
    writeFile(dir, "typedefs_dict.json", writeTypedefs(model, "ImGui"));
    writeFile(dir, "implot/cimplot.h", writePlotHeader(model, plot, all));
    writeFile(dir, "implot/cimplot.cpp", writeSources(plot));
    writeFile(dir, "implot/definitions.json", writeDefinitions(plot));
    writeFile(dir, "implot/structs_and_enums.json", writeStructsAndEnums(model, "ImPlot"));
    writeFile(dir, "implot/typedefs_dict.json", writeTypedefs(model, "ImPlot"));
}

} // namespace flatgen
