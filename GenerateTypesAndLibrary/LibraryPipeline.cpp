/*
 * Builds the library import units from each source's definitions.json. The loader makes one block
 * per function overload, and a fixed chain of passes then rewrites that shared model in place: C
 * function pointers become Pascal procedure types, C types get their Pascal names, and const,
 * arrays, variadic markers and reserved words are worked out. The order of the passes matters,
 * since several of them recognise text that an earlier one produced. Blocks that are not wanted
 * are marked idNone instead of being erased, and the result goes to WriteLibraryUnits.
 */
#include "LibraryPipeline.h"

#include <algorithm>
#include <array>

#include "Console.h"
#include "Files.h"
#include "JsonLoaders.h"
#include "LibraryWriter.h"
#include "Program.h"
#include "Sources.h"

namespace bindgen {

namespace library {

namespace {

// Rows of the tables below run from top to bottom, each on the result of the one before, so a
// longer spelling must stand above a shorter one that it contains. With "long int" first,
// "unsigned long int" would turn into "unsigned ImS32".
struct TReplacement {
  const char16_t* from;
  const char16_t* to;
};

// Applied to the whole type text, exact case.
constexpr std::array<TReplacement, 22> kWholeTypeTable = {{
    {u"const char* const[]", u"ImStringPtr"},
    {u"long double", u"Extended"},
    {u"unsigned long long int", u"ImU64"},
    {u"unsigned long long", u"ImU64"},
    {u"signed long long int", u"ImS64"},
    {u"signed long long", u"ImS64"},
    {u"long long int", u"ImS64"},
    {u"long long", u"ImS64"},
    {u"unsigned long int", u"ImU32"},
    {u"unsigned long", u"ImU32"},
    {u"signed long int", u"ImS32"},
    {u"signed long", u"ImS32"},
    {u"unsigned int", u"ImU32"},
    {u"signed int", u"ImS32"},
    {u"long int", u"ImS32"},
    {u"unsigned short int", u"ImU16"},
    {u"unsigned short", u"ImU16"},
    {u"signed short int", u"ImS16"},
    {u"signed short", u"ImS16"},
    {u"short int", u"ImS16"},
    {u"unsigned char", u"ImU8"},
    {u"signed char", u"ImS8"},
}};

// Applied inside each word, exact case.
constexpr std::array<TReplacement, 11> kWordTable = {{
    {u"long", u"ImS32"},
    {u"unsigned", u"ImU32"},
    {u"signed", u"ImS32"},
    {u"(int)", u""},
    {u"short", u"ImS16"},
    {u"void*", u"Pointer"},
    {u"struct", u""},
    {u"double", u"Double"},
    {u"**", u"PtrPtr"},
    {u" *", u"Ptr"},
    {u"*", u"Ptr"},
}};

// Whole words, ignoring case.
constexpr std::array<TReplacement, 4> kWholeWordTable = {{
    {u"doubleptr", u"PDouble"},
    {u"pointerptr", u"PPointer"},
    {u"charptrptr", u"ImCharPtrPtr"},
    {u"charptr", u"ImCharPtr"},
}};

// Parameter names that need the "&" escape: the seven that the descriptions are
// known to use, then the other words that Free Pascal's Delphi mode rejects as
// a parameter name (a C parameter may be called out or end).
constexpr std::array<const char16_t*, 65> kReservedNames = {
    u"type", u"label", u"file", u"in", u"result", u"repeat", u"unit",
    u"and", u"array", u"as", u"asm", u"begin", u"case", u"class", u"const", u"constructor", u"destructor",
    u"dispinterface", u"div", u"do", u"downto", u"else", u"end", u"except", u"exports", u"finalization",
    u"finally", u"for", u"function", u"goto", u"if", u"implementation", u"inherited", u"initialization",
    u"interface", u"is", u"library", u"mod", u"nil", u"not", u"object", u"of", u"or", u"out", u"packed",
    u"procedure", u"program", u"property", u"raise", u"record", u"resourcestring", u"set", u"shl", u"shr",
    u"string", u"then", u"threadvar", u"to", u"try", u"until", u"uses", u"var", u"while", u"with", u"xor"};

Text CollapseDoubleBlanks(TextView text) { return ReplaceAll(text, u"  ", u" "); }

// One piece of a C parameter list as "name: type": the last word is the name,
// the words before it the type; a "const" word among them makes a const
// parameter, and stars belong to the type word before them.
Text ProcedureParameter(TextView piece, int& counter) {
  // The text is still C at this point, so stars and type words stay as they are;
  // ConvertLibraryType translates them in the next pass.
  std::vector<Text> words = Split(Trim(piece), u' ');
  Text type = words[0];
  Text name;
  bool isConst = false;
  if (words.size() == 1) {
    // A single word is a type without a name. The counter belongs to the caller's whole list, so
    // two such parameters become p1 and p2, and named ones use up no number.
    name = u"p" + IntToText(counter++);
  } else {
    name = words.back();
    if (words.size() > 2) {
      std::vector<Text> typeWords;
      for (size_t i = 0; i + 1 < words.size(); ++i) {
        Text word = words[i];
        // For "void const* data" the word "const*" sets isConst and leaves "*", which then joins
        // "void". The result is "const data: void*".
        if (StartsWith(word, u"const") && word.find_first_not_of(u'*', 5) == Text::npos) {
          isConst = true;  // const, or the const* of void const* data
          word.erase(0, 5);
        }
        // Stars standing alone belong to the word before them.
        if (!typeWords.empty() && !word.empty() && word.find_first_not_of(u'*') == Text::npos)
          typeWords.back().append(word);
        else if (!word.empty())
          typeWords.push_back(word);
      }
      type = Join(typeWords, u" ");
    }
  }
  // Stars move to the type one at a time, so a double pointer keeps both: "char **name" gives
  // "name: char**".
  while (!name.empty() && name.back() == u'*') {
    name.pop_back();
    type.push_back(u'*');
  }
  while (!name.empty() && name.front() == u'*') {  // char *name
    name.erase(0, 1);
    type.push_back(u'*');
  }
  // A last word "const" qualifies the pointer and is no name, so one is made up. Testing this
  // first also avoids a doubled const: "const ImDrawCmd* const" gives "const p1: ImDrawCmd*".
  if (name == u"const") name = u"const p" + IntToText(counter++);
  else if (isConst) name = u"const " + name;
  return name + u": " + type;
}

}  // namespace

// A path such as "igText[0].argsT[1].type" supplies the function, the overload index, the
// parameter index and the field to set. A missing file adds nothing.
void LoadLibraryDefinitions(int32_t sourceIndex, TextView filePath, TBlockDataArray& model) {
  if (!FileExists(filePath)) return;
  const std::string json = ReadFileBytes(filePath);
  Text previousKey;
  int32_t previousIndex = -1;
  bool opened = false;
  ReadJsonTokens(json, [&](TJsonTokenKind kind, const Text& value, const Text& path) {
    if (kind != TJsonTokenKind::String) return;
    const TPathPart p0 = GetPathPart(path, 0);
    const TPathPart p1 = GetPathPart(path, 1);
    const Text p2 = GetPathPart(path, 2).Name;
    // Only blocks of this file take its tokens.
    if (!opened || p0.Name != previousKey || p0.Index != previousIndex) {
      TBlockData block;
      block.BaseSource = sourceIndex;
      block.IdentifierType = TIdentifierType::idFunction;
      model.push_back(std::move(block));
      previousKey = p0.Name;
      opened = true;
    }
    TBlockData& block = model.back();
    // An "argsT" that is no array names no parameter.
    if (p1.Name == u"argsT" && p1.Index >= 0) {
      const auto k = static_cast<size_t>(p1.Index);
      // Growing to the element's index keeps the parameters in their C positions.
      if (k >= block.ParameterArray.size()) block.ParameterArray.resize(k + 1);
      TParameter& parameter = block.ParameterArray[k];
      if (p2 == u"name") parameter.Name = value;
      else if (p2 == u"type") parameter.Type = value;
      else if (p2 == u"ret") parameter.ReturnType = value;
    } else if (p1.Name == u"ov_cimguiname") {
      block.OvCimguiName = value;
    } else if (p1.Name == u"ret" && value != u"void") {
      // A "void" result does not get here, so the field stays empty, which marks a procedure.
      block.ReturnType = value;
    }
    previousIndex = p0.Index;
  });
}

// Text without "(*)" comes back unchanged. "int(*)(void* data,int idx)" splits at the marker into
// the result "int" and the list "void* data,int idx", and becomes "function (data: void*; idx:
// int): int".
Text ConvertLibraryProcedureType(TextView text) {
  const size_t marker = text.find(u"(*)");
  if (marker == TextView::npos) return Text(text);

  Text resultPart = Trim(text.substr(0, marker));
  Text head;
  Text tail;
  if (Trim(LowerCase(resultPart)) == u"void") {
    head = u"procedure(";
    tail = u")";
  } else {
    resultPart = ReplaceAll(resultPart, u"const ", u"");
    head = u"function (";
    tail = u"): " + resultPart;
  }

  // Skips the four characters "(*)(" to reach the first parameter. The min keeps substr within
  // range when the text ends right after the marker.
  Text list(text.substr(std::min(text.size(), marker + 4)));
  while (!list.empty() && list.back() != u')') list.pop_back();
  // The loop above stopped at the last ")", which closes the list; it is dropped here because the
  // tail brings its own.
  if (!list.empty()) list.pop_back();

  // An empty list, or C's (void), declares no parameters.
  const Text trimmedList = Trim(list);
  if (!trimmedList.empty() && trimmedList != u"void") {
    int counter = 1;
    const std::vector<Text> pieces = Split(list, u',');
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) head += u"; ";
      head += ProcedureParameter(pieces[i], counter);
    }
  }
  return head + tail;
}

void ConvertLibraryProcedureTypes(TBlockDataArray& model) {
  for (TBlockData& block : model)
    for (TParameter& parameter : block.ParameterArray) parameter.Type = ConvertLibraryProcedureType(parameter.Type);
}

// Works in three stages: whole-text rows, then rows inside each word, then whole words. "unsigned
// int*" becomes "ImU32*" and then "ImU32Ptr"; "void**" becomes "Pointer*", then "PointerPtr" and
// finally "PPointer".
Text ConvertLibraryType(TextView text) {
  Text converted(text);
  // These rows hold blanks, so they must run before the text is split into words.
  for (const TReplacement& row : kWholeTypeTable) converted = ReplaceAll(converted, row.from, row.to);

  Text joined;
  for (Text word : Split(CollapseDoubleBlanks(converted), u' ')) {
    for (const TReplacement& row : kWordTable) word = ReplaceAll(word, row.from, row.to);
    for (const TReplacement& row : kWholeWordTable)
      if (SameText(word, row.from)) word = row.to;
    // A star that stood alone is now the word "Ptr" and is joined without a blank, so "float *"
    // gives "floatPtr" just as "float*" does.
    if (word != u"Ptr") joined += u' ';
    joined += word;
  }
  // A removed "struct" leaves an empty word and with it a surplus blank, which is cleaned up here.
  return Trim(CollapseDoubleBlanks(joined));
}

void ConvertLibraryTypes(TBlockDataArray& model) {
  for (TBlockData& block : model) {
    block.ReturnType = ConvertLibraryType(block.ReturnType);
    for (TParameter& parameter : block.ParameterArray) {
      parameter.Type = ConvertLibraryType(parameter.Type);
      parameter.ReturnType = ConvertLibraryType(parameter.ReturnType);
    }
  }
}

void ExtractProcedureTypes(TBlockDataArray& model) {
  // The count is taken before the loop because the loop appends blocks; the new ones have no
  // parameters to look at.
  const size_t count = model.size();
  for (size_t b = 0; b < count; ++b) {
    for (size_t p = 0; p < model[b].ParameterArray.size(); ++p) {
      TParameter& parameter = model[b].ParameterArray[p];
      // These keywords come from ConvertLibraryProcedureType, which must have run already.
      if (!Contains(parameter.Type, u"procedure") && !Contains(parameter.Type, u"function")) continue;
      TBlockData procedureType;
      procedureType.BaseSource = model[b].BaseSource;
      procedureType.IdentifierType = TIdentifierType::idFunctionPointer;
      // Function igCombo with a parameter getter gives the type name igCombo_getter. The parameter
      // then refers to that name, and the full declaration moves to the new block.
      procedureType.OvCimguiName = model[b].OvCimguiName + u"_" + parameter.Name;
      procedureType.Type = parameter.Type;
      parameter.Type = procedureType.OvCimguiName;
      parameter.ReturnType.clear();
      model.push_back(std::move(procedureType));  // invalidates `parameter`
    }
  }
}

// The marker is recorded as a flag and removed from the list, so the later passes see only real
// parameters.
void CheckVarArgs(TBlockDataArray& model) {
  for (TBlockData& block : model) {
    block.VarArgs = std::any_of(block.ParameterArray.begin(), block.ParameterArray.end(),
                                [](const TParameter& p) { return p.Name == u"..."; });
    // The variadic marker is the last C parameter.
    if (block.VarArgs) block.ParameterArray.pop_back();
  }
}

void MoveConstType(TBlockDataArray& model) {
  // Six characters are "const" and the blank after it; the min covers text that is shorter.
  const auto dropConst = [](Text& type) { type.erase(0, std::min<size_t>(6, type.size())); };
  for (TBlockData& block : model) {
    // A result type just loses its const. For a parameter the fact is kept in IsConst.
    if (StartsWith(block.ReturnType, u"const")) dropConst(block.ReturnType);
    for (TParameter& parameter : block.ParameterArray) {
      parameter.IsConst = StartsWith(parameter.Type, u"const");
      if (parameter.IsConst) dropConst(parameter.Type);
    }
  }
}

// The whole type text must equal "tptr", ignoring case. This is why const has to be gone first:
// "const TPtr" would not match.
void CheckGenerics(TBlockDataArray& model) {
  for (TBlockData& block : model)
    block.HasGeneric = SameText(block.ReturnType, u"tptr") ||
                       std::any_of(block.ParameterArray.begin(), block.ParameterArray.end(),
                                   [](const TParameter& p) { return SameText(p.Type, u"tptr"); });
}

void ConvertParameterArrays(TBlockDataArray& model) {
  for (TBlockData& block : model)
    for (TParameter& parameter : block.ParameterArray) {
      const size_t open = parameter.Type.find(u'[');
      // Set for each parameter, also to false, and decided before the type text is rewritten
      // below.
      parameter.IsArray = open != Text::npos;
      if (!parameter.IsArray) continue;
      const size_t close = parameter.Type.find(u']');
      const Text length = close != Text::npos && close > open ? parameter.Type.substr(open + 1, close - open - 1)
                                                              : Text();
      // "float[4]" becomes "array[0..4-1] of float". The length is copied as text and not
      // evaluated, so a named constant works as well as a number.
      parameter.Type = u"array[0.." + length + u"-1] of " + parameter.Type.substr(0, open);
    }
}

// Pascal names ignore case, so the lowered name is looked up while the original spelling is kept:
// End becomes "&End".
void ConvertReservedNames(TBlockDataArray& model) {
  for (TBlockData& block : model)
    for (TParameter& parameter : block.ParameterArray) {
      const Text lower = LowerCase(parameter.Name);
      if (std::find(kReservedNames.begin(), kReservedNames.end(), lower) != kReservedNames.end())
        parameter.Name = u"&" + parameter.Name;
    }
}

// Takes out functions that depend on the generic types named in the file. Blocks are only marked
// idNone, so the model keeps its size and order while the tokens are read.
void RemovePointerGenerics(TextView filePath, TBlockDataArray& model) {
  if (!FileExists(filePath)) return;
  const std::string json = ReadFileBytes(filePath);
  // Marks every live block that has a parameter of exactly this type, ignoring case.
  const auto removeTaking = [&](const Text& type) {
    for (TBlockData& block : model)
      if (block.IdentifierType != TIdentifierType::idNone &&
          std::any_of(block.ParameterArray.begin(), block.ParameterArray.end(),
                      [&](const TParameter& p) { return SameText(p.Type, type); }))
        block.IdentifierType = TIdentifierType::idNone;
  };
  // Stops at the first live block of that name, so one call takes out at most one function.
  const auto removeFirstNamed = [&](const Text& name) {
    for (TBlockData& block : model)
      if (block.IdentifierType != TIdentifierType::idNone && SameText(block.OvCimguiName, name)) {
        block.IdentifierType = TIdentifierType::idNone;
        return;
      }
  };
  // The token kind and value are ignored, since the names wanted here stand in the path.
  ReadJsonTokens(json, [&](TJsonTokenKind, const Text&, const Text& path) {
    const Text section = GetPathPart(path, 0).Name;
    if (section != u"typenames" && section != u"templates_done") return;
    const Text generic = GetPathPart(path, 1).Name;
    // A value directly under the section names no type.
    if (generic.empty()) return;
    // For ImVector this drops functions that take ImVectorPtr or ImVector_T. The text must match
    // in full, so it relies on the star having become "Ptr" and on const having been split off.
    removeTaking(generic + u"Ptr");
    removeTaking(generic + u"_T");
    // For ImVector these are ImVector_ImVector and ImVector_ImVector_Nil, the constructor names in
    // cimgui's naming scheme.
    removeFirstNamed(generic + u"_" + generic);
    removeFirstNamed(generic + u"_" + generic + u"_Nil");
  });
}

}  // namespace library

void GenerateLibraryUnits(TextView headerText, TextView, TextView sources, TextView outputDirectory,
                          std::ostream& console) {
  using namespace library;
  // A source's position in this list is the index stored as BaseSource in its blocks, and the
  // prefixes are made from the same list.
  const std::vector<TSourceItem> items = ParseSources(sources);
  const std::vector<Text> prefixes = PrefixList(items);
  const auto count = static_cast<int32_t>(items.size());
  library::TBlockDataArray model;

  WriteConsoleLine(console, u"Loading JSON library data");
  for (int32_t i = 0; i < count; ++i)
    LoadLibraryDefinitions(i, JoinPath(items[i].Directory, u"definitions.json"), model);
  WriteConsoleLine(console, u"Converting procedure and function pointers");
  // Must come before the type conversion, which would turn the "*" of "(*)" into "Ptr" and so hide
  // the marker that identifies a function pointer.
  ConvertLibraryProcedureTypes(model);
  WriteConsoleLine(console, u"Converting types");
  ConvertLibraryTypes(model);
  WriteConsoleLine(console, u"Extracting procedure and function pointers");
  // Runs after the type conversion so that the pulled-out declarations already hold Pascal type
  // names; later passes do not translate them.
  ExtractProcedureTypes(model);
  WriteConsoleLine(console, u"Check for variable arguments");
  CheckVarArgs(model);
  WriteConsoleLine(console, u"Move const type");
  // Must precede the array pass. "const float[4]" loses its const here first; once rewritten it
  // would start with "array" and the const would no longer be found at the front.
  MoveConstType(model);
  WriteConsoleLine(console, u"Check for generics");
  CheckGenerics(model);
  WriteConsoleLine(console, u"Convert arrays");
  ConvertParameterArrays(model);
  WriteConsoleLine(console, u"Convert reserved names");
  // Comes after the extraction, which builds type names from parameter names; an "&" added earlier
  // would end up in the middle of such a name.
  ConvertReservedNames(model);
  WriteConsoleLine(console, u"Removing pointer generics");
  // All sources have been loaded into the one model by now, so a generic named by one source also
  // removes matching functions that came from another.
  for (int32_t i = 0; i < count; ++i)
    RemovePointerGenerics(JoinPath(items[i].Directory, u"structs_and_enums.json"), model);
  WriteConsoleLine(console, u"Writing JSON library data");
  WriteLibraryUnits(model, outputDirectory, prefixes, kLibraryFileName, headerText);
}

}  // namespace bindgen
