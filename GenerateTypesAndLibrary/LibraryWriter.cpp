/*
 * Turns the function model into Object Pascal units, one per source prefix. Each unit gets its
 * heading and uses clause, then its procedure types, then its external declarations, taken from
 * the shared model by comparing BaseSource with the unit's index. Writing also changes the model:
 * WriteArrayTypes declares named types for array parameters just ahead of their function and puts
 * the pointer name into the parameter's Type, which WriteFunction then prints.
 */
#include "LibraryWriter.h"

#include <algorithm>

#include "Files.h"

namespace bindgen::library {

namespace {

constexpr size_t kMaxArrayPad = 73;
constexpr TextView kExternal = u"; cdecl; external IMGUI_DLL;";

// Text already at or over the width comes back whole, never cut.
Text PadRight(TextView text, size_t width) {
  Text out(text);
  if (out.size() < width) out.append(width - out.size(), u' ');
  return out;
}

// Named array and pointer types for the array parameters of one function; each
// parameter then takes its pointer type.
void WriteArrayTypes(TextOutputFile& file, TBlockData& block) {
  bool first = true;
  for (TParameter& parameter : block.ParameterArray) {
    if (!parameter.IsArray) continue;
    // The heading is written once, ahead of the first array parameter; a function without one gets
    // no empty type section.
    if (first) file.WriteLine(u"type");
    first = false;
    const size_t n = parameter.Name.size();
    const Text routine = ReplaceAll(Trim(block.OvCimguiName), u"<T>", u"");
    // "&" escapes a reserved parameter name but has no place inside a type name.
    const Text field = ReplaceAll(ReplaceAll(Trim(parameter.Name), u"<T>", u"_"), u"&", u"");
    const Text name = u"T" + routine + u"_" + field;
    // Padding arises only when Name is longer than the type name built from it, as with trailing
    // blanks: a Name of 30 characters and a type name of 20 give 30 - 20 - 1 = 9 blanks.
    const Text pad(n > name.size() + 1 ? std::min(n - name.size() - 1, kMaxArrayPad) : 0, u' ');
    // Object Pascal lets a pointer type refer to a target declared later in the same type section,
    // so the Ptr line can come first.
    file.WriteLine(u"  " + name + u"Ptr" + pad + u" = ^" + name + u";");
    file.WriteLine(u"  " + name + u"   " + pad + u" = " + parameter.Type + u";");
    parameter.Type = name + u"Ptr";
  }
}

void WriteFunction(TextOutputFile& file, TBlockData& block) {
  // Must run before the widths are measured below, because it replaces the Type of array
  // parameters.
  WriteArrayTypes(file, block);
  const bool isFunction = !block.ReturnType.empty();
  const Text head = (isFunction ? u"function  " : u"procedure ") + block.OvCimguiName;
  const Text ending = (isFunction ? u"): " + block.ReturnType : Text(u")")) + (block.VarArgs ? u" varargs" : u"") +
                      Text(kExternal);
  const TParameterArray& parameters = block.ParameterArray;
  if (parameters.empty()) {
    file.WriteLine(u"  " + head + u"(" + ending);
  } else {
    file.WriteLine(u"  " + head + u"(");
    const bool anyConst =
        std::any_of(parameters.begin(), parameters.end(), [](const TParameter& p) { return p.IsConst; });
    size_t nameWidth = 0;
    size_t typeWidth = 0;
    for (const TParameter& p : parameters) {
      nameWidth = std::max(nameWidth, p.Name.size());
      typeWidth = std::max(typeWidth, p.Type.size());
    }
    // Six is the length of "const "; the other parameters get six blanks instead, so the names
    // still line up.
    if (anyConst) nameWidth += 6;
    for (size_t i = 0; i < parameters.size(); ++i) {
      const TParameter& p = parameters[i];
      const Text name = (anyConst ? (p.IsConst ? u"const " : u"      ") : u"") + p.Name;
      const Text line = Text(14, u' ') + PadRight(name, nameWidth) + u" : " + PadRight(p.Type, typeWidth) +
                        (i + 1 < parameters.size() ? Text(u";") : ending);
      file.WriteLine(line);
    }
  }
  file.WriteLine(u"");
}

void WriteLibraryUnit(TBlockDataArray& model, TextView path, const std::vector<Text>& prefixes, int32_t item,
                      TextView libraryFileName, TextView headerText) {
  TextOutputFile file(path);
  file.WriteLine(headerText);
  file.WriteLine(u"unit u" + prefixes[item] + u"Library;");
  file.WriteLine(u"");
  file.WriteLine(u"interface");
  file.WriteLine(u"");
  file.WriteLine(u"uses");
  // The unit at index 1 uses the types units 0 and 1, so a later source can refer to types of the
  // earlier ones.
  for (int32_t j = 0; j <= item; ++j) file.WriteLine(u"  u" + prefixes[j] + u"Types" + (j < item ? u"," : u";"));
  file.WriteLine(u"");
  file.WriteLine(u"const");
  file.WriteLine(u"  IMGUI_DLL = '" + Text(libraryFileName) + u"';");
  file.WriteLine(u"");

  const auto isProcedureType = [item](const TBlockData& b) {
    return b.BaseSource == item && b.IdentifierType == TIdentifierType::idFunctionPointer;
  };
  size_t width = 0;
  for (const TBlockData& block : model)
    if (isProcedureType(block)) width = std::max(width, block.OvCimguiName.size());
  if (width > 0) file.WriteLine(u"type");
  for (const TBlockData& block : model)
    if (isProcedureType(block))
      file.WriteLine(u"  " + PadRight(block.OvCimguiName, width) + u" = " + block.Type + u"; cdecl;");
  file.WriteLine(u"");

  for (TBlockData& block : model)
    if (block.BaseSource == item && block.IdentifierType == TIdentifierType::idFunction && !block.HasGeneric)
      WriteFunction(file, block);

  file.WriteLine(u"");
  file.WriteLine(u"implementation");
  file.WriteLine(u"");
  file.WriteLine(u"end.");
  file.Close();
}

}  // namespace

void WriteLibraryUnits(TBlockDataArray& model, TextView outputDirectory, const std::vector<Text>& prefixes,
                       TextView libraryFileName, TextView headerText) {
  for (size_t i = 0; i < prefixes.size(); ++i)
    WriteLibraryUnit(model, JoinPath(outputDirectory, u"u" + prefixes[i] + u"Library.pas"), prefixes,
                     static_cast<int32_t>(i), libraryFileName, headerText);
}

}  // namespace bindgen::library
