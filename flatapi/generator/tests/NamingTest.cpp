/*
 * Checks the naming rules on types and functions built by hand, with no header parsed. Small
 * builders nest TypeNode values from the leaf outward, overload() wraps them into a Function, and
 * names() runs assignSuffixes() and then exportName() as one step. The tests compare exact text,
 * so a changed rule shows up as a changed C spelling or export name.
 */
#include "Naming.h"

#include <gtest/gtest.h>

using namespace flatgen;

namespace {

TypeNode leaf(const std::string& name, bool isConst = false, bool isRecord = false) {
    TypeNode t;
    t.name = name;
    t.isConst = isConst;
    t.isRecord = isRecord;
    return t;
}
// Puts one type around another. The name matters for arrays, where it is the dimension text, and
// for templates, where it is the template's name.
TypeNode wrap(TypeNode::Kind k, TypeNode inner, const std::string& name = "") {
    TypeNode t;
    t.kind = k;
    t.name = name;
    t.sub.push_back(std::move(inner));
    return t;
}
TypeNode ptr(TypeNode inner) { return wrap(TypeNode::Pointer, std::move(inner)); }
TypeNode ref(TypeNode inner) { return wrap(TypeNode::Ref, std::move(inner)); }
TypeNode arr(TypeNode inner, const std::string& dim) { return wrap(TypeNode::Array, std::move(inner), dim); }
// Builds instances with a single type argument; argText stays empty, so the argument is spelled
// from its type.
TypeNode tmpl(const std::string& name, TypeNode arg) { TypeNode t = wrap(TypeNode::Template, std::move(arg)); t.name = name; return t; }
// Pushes the result first and then each parameter together with its name, which keeps the name of
// sub[i] at index i - 1 as joinParams() expects. fnParamTexts stays empty; tests that need it set
// it afterwards.
TypeNode fn(TypeNode result, std::vector<std::pair<TypeNode, std::string>> params) {
    TypeNode t;
    t.kind = TypeNode::FnPtr;
    t.sub.push_back(std::move(result));
    for (auto& [p, n] : params) {
        t.sub.push_back(p);
        t.fnParamNames.push_back(n);
    }
    return t;
}
// The const belongs to the char, not to the pointer. These constants are built by the functions
// above and shared by the tests.
const TypeNode cstr = ptr(leaf("char", true));
const TypeNode vec2ref = ref(leaf("ImVec2", true, true));
const TypeNode vec4ref = ref(leaf("ImVec4", true, true));

// Members get the fixed owner ImPlotPlot. The header "test.h" does not begin with "implot", so
// free functions get the "ig" prefix.
Function overload(const std::string& name, std::vector<TypeNode> params, bool isConst = false, Function::Kind kind = Function::Free) {
    Function f;
    f.kind = kind;
    f.nameSpace = kind == Function::Free ? "ImGui" : "";
    f.owner = kind == Function::Free ? "" : "ImPlotPlot";
    f.name = name;
    f.isConst = isConst;
    f.header = "test.h";
    for (size_t i = 0; i < params.size(); i++) f.params.push_back({"p" + std::to_string(i), params[i], ""});
    return f;
}

// Works on its own copy of the set. The pointers refer into that copy, which must not grow before
// the names are read back; the results keep the order of the input.
std::vector<std::string> names(std::vector<Function> set) {
    std::vector<Function*> ptrs;
    for (Function& f : set) ptrs.push_back(&f);
    assignSuffixes(ptrs);
    std::vector<std::string> out;
    for (Function& f : set) out.push_back(exportName(f));
    return out;
}

} // namespace

TEST(TypeWord, FollowsTheWordRules) {
    // Some rows pin results that look odd but follow from the rules: ImPlotPoint gives "PlotPoInt"
    // because "int" is replaced inside the word, and a callback returning const char* gives
    // "FnStrPtr" whatever its parameters are.
    const struct { TypeNode type; const char* word; } cases[] = {
        {cstr, "Str"},
        {ptr(leaf("char")), "Str"},
        {leaf("float"), "Float"},
        {leaf("bool"), "Bool"},
        {ptr(leaf("bool")), "BoolPtr"},
        {vec2ref, "Vec2"},
        {leaf("ImGuiID"), "ID"},
        {leaf("ImGuiCol"), "Col"},
        {leaf("ImU32"), "U32"},
        {ptr(leaf("ImFont")), "FontPtr"},
        {leaf("unsigned int"), "Uint"},
        {ptr(leaf("unsigned int")), "UintPtr"},
        {leaf("int"), "Int"},
        {leaf("ImPlotPoint", false, true), "PlotPoInt"},
        {leaf("double"), "double"},
        {leaf("short"), "short"},
        {leaf("time_t"), "time_t"},
        {ptr(leaf("void", true)), "Ptr"},
        {ptr(leaf("float")), "FloatPtr"},
        {ref(leaf("float")), "FloatPtr"},
        {ref(tmpl("ImVector", leaf("float"))), "Vector_Float_Ptr"},
        {fn(cstr, {{ptr(leaf("void")), "user_data"}, {leaf("int"), "idx"}}), "FnStrPtr"},
        {fn(leaf("float"), {{ptr(leaf("void")), "data"}, {leaf("int"), "idx"}}), "FnFloatPtr"},
        {arr(wrap(TypeNode::Pointer, leaf("char", true)), ""), "Str_arr"},
        {ptr(leaf("ImGuiWindow")), "WindowPtr"},
        {leaf("ImGuiTreeNodeFlags"), "TreeNodeFlags"},
        {leaf("ImTextureID"), "TextureID"},
    };
    // The C text in the message identifies the failing row, since the table has no labels.
    for (const auto& c : cases) EXPECT_EQ(typeWord(c.type), c.word) << cTypeText(c.type);
}

TEST(CText, ReferencesAndArraysAndCallbacks) {
    // The reference disappears but the const of the referred type stays, so the parameter is taken
    // by value.
    EXPECT_EQ(cDecl(vec2ref, "pos"), "const ImVec2 pos");
    EXPECT_EQ(cDecl(ref(leaf("float")), "v"), "float* v");
    EXPECT_EQ(cDecl(arr(leaf("float"), "3"), "col"), "float col[3]");
    TypeNode items = arr(TypeNode(ptr(leaf("char", true))), "");
    // Marks the pointer itself as const, in addition to the const char it points to, which is why
    // the expected text has const on both sides of the star.
    items.sub[0].isConst = true;
    EXPECT_EQ(cDecl(items, "items"), "const char* const items[]");
    TypeNode getter = fn(cstr, {{ptr(leaf("void")), "user_data"}, {leaf("int"), "idx"}});
    EXPECT_EQ(cTypeText(getter), "const char*(*)(void* user_data,int idx)");
    EXPECT_EQ(cDecl(getter, "getter"), "const char*(*getter)(void* user_data,int idx)");
    // Covers both replacements in an instance name: the star of ImFont* becomes "Ptr" and the
    // space of unsigned char an underscore.
    EXPECT_EQ(cTypeText(ptr(tmpl("ImVector", ptr(leaf("ImFont"))))), "ImVector_ImFontPtr*");
    EXPECT_EQ(cTypeText(ptr(tmpl("ImVector", leaf("unsigned char")))), "ImVector_unsigned_char*");
    // Unnamed callback parameters keep the header's spelling; named ones are declared.
    TypeNode compare = fn(leaf("int"), {{ptr(leaf("void", true)), ""}, {ptr(leaf("void", true)), ""}});
    // With empty names the written texts are used, so const stays behind void here, although the
    // type alone would give "const void*".
    compare.fnParamTexts = {"void const*", "void const*"};
    EXPECT_EQ(cDecl(compare, "compare_func"), "int(*compare_func)(void const*,void const*)");
    TypeNode mixed = fn(leaf("void"), {{ptr(leaf("void")), "data"}, {leaf("int"), ""}});
    // Entries line up with the parameters: the first has a name and needs no text, the second has
    // only its text.
    mixed.fnParamTexts = {"", "int"};
    EXPECT_EQ(cTypeText(mixed), "void(*)(void* data,int)");
    // Neither a name nor a written text is given, so the spelling falls back to the type.
    TypeNode unwritten = fn(leaf("int"), {{ptr(leaf("void", true)), ""}});
    EXPECT_EQ(cTypeText(unwritten), "int(*)(const void*)");
}

// Each case covers one rule and compares full export names in declaration order, so a suffix
// landing on the wrong overload fails too.
TEST(Suffixes, TellOverloadsApartPositionByPosition) {
    using V = std::vector<std::string>;
    // label / string id + format / pointer id + format
    EXPECT_EQ(names({overload("TreeNode", {cstr}), overload("TreeNode", {cstr, cstr}),
                     overload("TreeNode", {ptr(leaf("void", true)), cstr})}),
              (V{"igTreeNode_Str", "igTreeNode_StrStr", "igTreeNode_Ptr"}));
    // words run out: Nil
    EXPECT_EQ(names({overload("IsRectVisible", {vec2ref}), overload("IsRectVisible", {vec2ref, vec2ref})}),
              (V{"igIsRectVisible_Nil", "igIsRectVisible_Vec2"}));
    // An overload without parameters has no word at position 0 while the other has ContextPtr.
    // That alone counts as a difference, and the empty suffix ends as "Nil".
    EXPECT_EQ(names({overload("GetIO", {}), overload("GetIO", {ptr(leaf("ImGuiContext"))})}),
              (V{"igGetIO_Nil", "igGetIO_ContextPtr"}));
    // an equal position adds nothing; a told-apart overload takes no further words
    EXPECT_EQ(names({overload("ImLerp", {vec2ref, vec2ref, leaf("float")}), overload("ImLerp", {vec2ref, vec2ref, vec2ref}),
                     overload("ImLerp", {vec4ref, vec4ref, leaf("float")})}),
              (V{"igImLerp_Vec2Float", "igImLerp_Vec2Vec2", "igImLerp_Vec4"}));
    // const-qualified twin of a method
    EXPECT_EQ(names({overload("XAxis", {leaf("int")}, false, Function::Method), overload("XAxis", {leaf("int")}, true, Function::Method)}),
              (V{"ImPlotPlot_XAxis_Nil", "ImPlotPlot_XAxis__const"}));
    // a single overload has no suffix
    EXPECT_EQ(names({overload("Begin", {cstr, ptr(leaf("bool")), leaf("ImGuiWindowFlags")})}), (V{"igBegin"}));
}

// const char* and char* both give the word "Str", so no position differs, both suffixes end as
// "Nil" and the final pair check throws.
TEST(Suffixes, OverloadsThatCannotBeToldApartAreRejected) {
    std::vector<Function> set = {overload("Twin", {cstr}), overload("Twin", {ptr(leaf("char"))})};
    // Distinct lines let the test see that the message names both declarations, each as
    // header:line.
    set[0].line = 3;
    set[1].line = 4;
    std::vector<Function*> ptrs = {&set[0], &set[1]};
    try {
        assignSuffixes(ptrs);
        // Reached only if nothing was thrown; it fails the test instead of letting it pass
        // silently.
        FAIL() << "no error";
    } catch (const NamingError& e) {
        EXPECT_NE(std::string(e.what()).find("test.h:3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("test.h:4"), std::string::npos) << e.what();
    }
}
