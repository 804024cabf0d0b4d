/*
 * Checks the library half of the generator on small inputs: the two type text converters on tables
 * of pairs, the JSON loader on files written to a temporary directory, and the model phases on
 * blocks built by hand. Load supplies models for the loader tests, Function and Param those for
 * the phase tests. Dump prints a whole model as one text, so a single expectation covers block
 * order, flags and parameters. The phases change the model in place, and several of them build on
 * what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "LibraryPipeline.h"
#include "TestSupport.h"

namespace bindgen::library {
namespace {

using test::TempDir;
using test::WriteBytes;

// Both texts are UTF-8; results are converted back with ToUtf8 so that a failure prints readable
// text.
struct TextCase {
  const char* input;
  const char* expected;
};

// A void result gives a procedure, another result goes behind the colon without its const. Unnamed
// parameters are called p1, p2 and so on, counted over the unnamed ones alone: "int,float
// f,double" yields p1, f, p2. Text that is no function pointer, such as float, comes back
// unchanged, and a leading blank or the case of VOID makes no difference.
TEST(LibraryTypeTextTest, ProcedureTypes) {
  const TextCase cases[] = {
      {"float", "float"},
      {"const char*(*)(void* user_data,int idx)", "function (user_data: void*; idx: int): char*"},
      {"int(*)(void const*,void const*)", "function (const p1: void*; const p2: void*): int"},
      {"void(*)(ImGuiViewport* vp,ImVec2* out_pos)", "procedure(vp: ImGuiViewport*; out_pos: ImVec2*)"},
      {" VOID (*)(int)", "procedure(p1: int)"},
      {"int(*)(int,float f,double)", "function (p1: int; f: float; p2: double): int"},
      // No parameters, written either way in C.
      {"void(*)()", "procedure()"},
      {"float(*)(void)", "function (): float"},
      // More than two words: the last is the name, a const word makes a const parameter.
      {"void(*)(const ImVec2* pos,unsigned int flags)", "procedure(const pos: ImVec2*; flags: unsigned int)"},
      {"void(*)(void const** out,char const * name)", "procedure(const out: void**; const name: char*)"},
      {"int(*)(char *name,int **values)", "function (name: char*; values: int**): int"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToUtf8(ConvertLibraryProcedureType(FromUtf8(c.input))), c.expected) << c.input;
}

// Takes plain C types as well as the function texts made by ConvertLibraryProcedureType, whose
// parameter and result types are converted where they stand. A leading const stays in the text,
// because MoveConstType takes it out later. A star usually adds Ptr to the name, so ImGuiWindow**
// gives ImGuiWindowPtrPtr, while double* and void* map to the Pascal names PDouble and Pointer.
// Brackets with a size are kept for ConvertParameterArrays.
TEST(LibraryTypeTextTest, Types) {
  const TextCase cases[] = {
      {"", ""},
      {"float", "float"},
      {"size_t", "size_t"},
      {"const char*", "const ImCharPtr"},
      {"char**", "ImCharPtrPtr"},
      {"const char* const[]", "ImStringPtr"},
      {"double*", "PDouble"},
      {"void*", "Pointer"},
      {"void**", "PPointer"},
      {"unsigned int*", "ImU32Ptr"},
      {"const unsigned short*", "const ImU16Ptr"},
      {"unsigned long long", "ImU64"},
      {"long long", "ImS64"},
      {"long double", "Extended"},
      {"signed char", "ImS8"},
      {"unsigned", "ImU32"},
      {"ImVec2 *", "ImVec2Ptr"},
      {"ImVec2  *", "ImVec2Ptr"},
      {"struct ImFont*", "ImFontPtr"},
      {"ImGuiWindow**", "ImGuiWindowPtrPtr"},
      {"const T*", "const TPtr"},
      {"float[3]", "float[3]"},
      {"function (user_data: void*; idx: int): char*", "function (user_data: Pointer; idx: int): ImCharPtr"},
      {"function (const p1: void*; const p2: void*): int", "function (const p1: Pointer; const p2: Pointer): int"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(ConvertLibraryType(FromUtf8(c.input))), c.expected) << c.input;
}

// "Name:Type[:ReturnType]" per parameter, with the block's own fields first.
std::string Dump(const TBlockDataArray& model) {
  std::string out;
  for (const TBlockData& b : model) {
    // The kind is printed as its number, 2 for a function and 1 for an extracted procedure type,
    // so the expected texts depend on the order of the enumerators.
    out += std::to_string(static_cast<int>(b.IdentifierType)) + "|" + std::to_string(b.BaseSource) + "|" +
           ToUtf8(b.OvCimguiName) + "|" + ToUtf8(b.ReturnType) + "|" + ToUtf8(b.Type) + (b.VarArgs ? "|varargs" : "") +
           (b.HasGeneric ? "|generic" : "") + "\n";
    // A const printed before the name is the flag, one after the colon is still part of the type
    // text: "const fmt:ImCharPtr" against "label:const ImCharPtr".
    for (const TParameter& p : b.ParameterArray)
      out += "  " + std::string(p.IsConst ? "const " : "") + ToUtf8(p.Name) + ":" + ToUtf8(p.Type) +
             (p.ReturnType.empty() ? "" : ":" + ToUtf8(p.ReturnType)) + (p.IsArray ? " [array]" : "") + "\n";
  }
  return out;
}

// The loader takes a path, so the text is written to a file first. The model comes in by value and
// goes back as the result, which lets a second call append to the model of the first.
TBlockDataArray Load(const std::string& json, int32_t sourceIndex = 0, TBlockDataArray model = {}) {
  const TempDir dir;
  WriteBytes(dir / "definitions.json", json);
  LoadLibraryDefinitions(sourceIndex, test::PathText(dir / "definitions.json"), model);
  return model;
}

// Blocks follow the order of the file and take their name from ov_cimguiname, not from the outer
// key. The order of the keys inside an overload does not matter, and constructor, location and
// defaults leave no trace in the dump. A void result is stored as empty text, just like the
// missing ret of igCombo_FnStrPtr. A parameter's own ret is kept beside its type.
TEST(LibraryLoaderTest, OneBlockPerOverloadWithItsParameters) {
  const std::string json = R"j({
    "igTreeNode": [
      {"argsT": [{"name": "label", "type": "const char*"}], "ov_cimguiname": "igTreeNode_Str", "ret": "bool",
       "constructor": true, "location": 12, "defaults": {"label": "NULL"}},
      {"ret": "void", "argsT": [{"type": "const void*", "name": "ptr_id"}, {"name": "...", "type": "..."}],
       "ov_cimguiname": "igTreeNode_Ptr"}
    ],
    "igCombo": [{"ov_cimguiname": "igCombo_FnStrPtr", "argsT": [
       {"name": "getter", "ret": "const char*", "type": "const char*(*)(void* user_data,int idx)"}]}],
    "igEnd": [{"ov_cimguiname": "igEnd", "ret": "void", "argsT": []}]
  })j";
  EXPECT_EQ(Dump(Load(json, 3)),
            "2|3|igTreeNode_Str|bool|\n"
            "  label:const char*\n"
            "2|3|igTreeNode_Ptr||\n"
            "  ptr_id:const void*\n"
            "  ...:...\n"
            "2|3|igCombo_FnStrPtr||\n"
            "  getter:const char*(*)(void* user_data,int idx):const char*\n"
            "2|3|igEnd||\n");
}

TEST(LibraryLoaderTest, FilesAppendAndMissingOrBrokenFiles) {
  // The text starts with a UTF-8 byte order mark, which must not upset the parser.
  TBlockDataArray model = Load("\xEF\xBB\xBF{\"igA\": [{\"ov_cimguiname\": \"igA\"}]}", 0);
  // A later file opens its own first block even under the same key.
  model = Load(R"j({"igA": [{"ov_cimguiname": "igA2", "argsT": [{"name": "x", "type": "int"}]}]})j", 1, model);
  EXPECT_EQ(Dump(model), "2|0|igA||\n2|1|igA2||\n  x:int\n");

  // A description file may be absent: the model stays as it was and nothing is thrown. A file that
  // breaks off in the middle is an error.
  LoadLibraryDefinitions(0, u"/nonexistent/definitions.json", model);
  EXPECT_EQ(model.size(), 2u);
  EXPECT_THROW(Load(R"j({"igA": [{"ov_cimguiname": )j"), EJsonReaderError);
}

TBlockData Function(const char* name, const char* ret, std::vector<TParameter> parameters) {
  TBlockData b;
  b.IdentifierType = TIdentifierType::idFunction;
  b.OvCimguiName = FromUtf8(name);
  b.ReturnType = FromUtf8(ret);
  b.ParameterArray = std::move(parameters);
  return b;
}
// Both flags start as false, so a const before the name or an [array] in a later dump was put
// there by a phase.
TParameter Param(const char* name, const char* type, const char* ret = "") {
  return TParameter{FromUtf8(name), FromUtf8(type), FromUtf8(ret), false, false};
}

// Pascal accepts no procedure type written out inside a parameter list. The text therefore moves
// to a new block named after function and parameter, as in igTwo_a, and the parameter keeps that
// name as its type and loses its ReturnType. New blocks are appended behind all functions. The
// bare word Function is left alone.
TEST(LibraryPhasesTest, ExtractProcedureTypes) {
  TBlockDataArray model = {
      Function("igCombo_FnStrPtr", "bool",
               {Param("label", "const ImCharPtr"),
                Param("getter", "function (user_data: Pointer; idx: int): ImCharPtr", "const ImCharPtr")}),
      Function("igTwo", "", {Param("a", "procedure(p1: int)"), Param("b", "Function")}),
  };
  // Gives the functions different sources, so that the dump shows igTwo_a taking over the source
  // of its own function.
  model[1].BaseSource = 1;
  ExtractProcedureTypes(model);
  EXPECT_EQ(Dump(model),
            "2|0|igCombo_FnStrPtr|bool|\n"
            "  label:const ImCharPtr\n"
            "  getter:igCombo_FnStrPtr_getter\n"
            "2|1|igTwo||\n"
            "  a:igTwo_a\n"
            "  b:Function\n"
            "1|0|igCombo_FnStrPtr_getter||function (user_data: Pointer; idx: int): ImCharPtr\n"
            "1|1|igTwo_a||procedure(p1: int)\n");
}

TEST(LibraryPhasesTest, VarArgsConstGenericsArraysAndReservedNames) {
  TBlockDataArray model = {
      Function("igText", "", {Param("fmt", "const ImCharPtr"), Param("...", "...")}),
      Function("igLogVariadic", "", {Param("...", "...")}),
      Function("igGetVersion", "const ImCharPtr", {}),
      Function("igLerp", "", {Param("a", "const TPtr")}),
      Function("igChunk", "tPTR", {}),
      Function("igTPtrNot", "", {Param("p", "TPtrPtr")}),
      Function("igColorEdit3", "bool", {Param("Label", "const ImCharPtr"), Param("col", "float[3]")}),
      Function("igRange", "", {Param("v", "int[]"), Param("TYPE", "ImGuiDataType"), Param("labels", "ImStringPtr")}),
      Function("igNames", "", {Param("file", "int"), Param("in", "int"), Param("result", "int"),
                               Param("repeat", "int"), Param("unit", "int"), Param("types", "int"),
                               Param("out", "int"), Param("End", "int"), Param("self", "int")}),
  };
  model[2].VarArgs = true;  // recomputed
  // The "..." parameter is removed and recorded as a flag of the block. A flag without such a
  // parameter is cleared, as igGetVersion shows.
  CheckVarArgs(model);
  // For a parameter the const word becomes a flag; for a result it is dropped, since Pascal knows
  // no const result. igLerp thus reaches the next phase with the plain type TPtr.
  MoveConstType(model);
  // Compares the whole type text without regard to case and looks at results too: tPTR counts,
  // TPtrPtr does not.
  CheckGenerics(model);
  // The size text is copied, not calculated: float[3] becomes array[0..3-1] of float.
  ConvertParameterArrays(model);
  // An ampersand lets Pascal use a reserved word as a name. Whole names are compared regardless of
  // case, so End gets one and types does not.
  ConvertReservedNames(model);
  EXPECT_EQ(Dump(model),
            "2|0|igText|||varargs\n"
            "  const fmt:ImCharPtr\n"
            "2|0|igLogVariadic|||varargs\n"
            "2|0|igGetVersion|ImCharPtr|\n"
            "2|0|igLerp|||generic\n"
            "  const a:TPtr\n"
            "2|0|igChunk|tPTR||generic\n"
            "2|0|igTPtrNot||\n"
            "  p:TPtrPtr\n"
            "2|0|igColorEdit3|bool|\n"
            "  const &Label:ImCharPtr\n"
            "  col:array[0..3-1] of float [array]\n"
            "2|0|igRange||\n"
            "  v:array[0..-1] of int [array]\n"
            "  &TYPE:ImGuiDataType\n"
            "  labels:ImStringPtr\n"
            "2|0|igNames||\n"
            "  &file:int\n  &in:int\n  &result:int\n  &repeat:int\n  &unit:int\n  types:int\n"
            "  &out:int\n  &End:int\n  self:int\n");
}

TEST(LibraryPhasesTest, RemovePointerGenerics) {
  // Builds a fresh model for each run, because the phase changes its argument. The constructor
  // name stands in it twice on purpose, to show how many blocks one mention of the type removes.
  const auto model = [] {
    return TBlockDataArray{
        Function("ImVector_ImVector", "ImVectorPtr", {}),
        Function("ImVector_ImVector", "ImVectorPtr", {}),
        Function("ImVector_ImVector_Nil", "ImVectorPtr", {}),
        Function("ImVector_destroy", "", {Param("self", "imvectorPTR")}),
        Function("igTakeVector", "", {Param("v", "ImVector_T")}),
        Function("igKeep", "", {Param("v", "ImVec2Ptr"), Param("w", "ImVectorPtrPtr")}),
        Function("ImPool_ImPool", "", {}),
    };
  };
  // Lists the removed blocks in model order. Removing means setting the kind to idNone, so the
  // block and its name are still there to be read.
  const auto removed = [&](const std::string& json) {
    const TempDir dir;
    WriteBytes(dir / "structs_and_enums.json", json);
    TBlockDataArray m = model();
    RemovePointerGenerics(test::PathText(dir / "structs_and_enums.json"), m);
    std::string names;
    for (const TBlockData& b : m)
      if (b.IdentifierType == TIdentifierType::idNone) names += ToUtf8(b.OvCimguiName) + " ";
    return names;
  };
  // One token removes the first constructor only; every token names the type once more.
  EXPECT_EQ(removed(R"j({"typenames": {"ImVector": "T"}})j"),
            "ImVector_ImVector ImVector_ImVector_Nil ImVector_destroy igTakeVector ");
  EXPECT_EQ(removed(R"j({"typenames": {"ImVector": "T"}, "templates_done": {"ImVector": {"float": true, "int": false}}})j"),
            "ImVector_ImVector ImVector_ImVector ImVector_ImVector_Nil ImVector_destroy igTakeVector ");
  // Other sections and numbers name nothing.
  EXPECT_EQ(removed(R"j({"templates": {"ImVector": {"float": true}}, "typenames": {"ImVector": 1}})j"), "");

  // Without the file no type is named, so the model must come out exactly as it went in.
  TBlockDataArray m = model();
  RemovePointerGenerics(u"/nonexistent/structs_and_enums.json", m);
  EXPECT_EQ(Dump(m), Dump(model()));
}

}  // namespace
}  // namespace bindgen::library
