/*
 * Loads the JSON definitions of all sources into one model, reshapes that model in a fixed
 * sequence of phases and writes the units and debug output from the result. The phases hand data
 * on only through the model, which they change in place, so their order is part of the logic. A
 * console line announces each loading step and phase before it starts.
 */
#include "TypesPipeline.h"

#include "Console.h"
#include "DebugWriter.h"
#include "Files.h"
#include "JsonLoaders.h"
#include "Sources.h"
#include "StructuralPhases.h"
#include "TypeText.h"
#include "TypesWriter.h"
#include "WriteOrder.h"

namespace bindgen {

void GenerateTypesUnits(TextView headerText, TextView ownDefinitionsDirectory, TextView sources,
                        TextView outputDirectory, std::ostream& console) {
  // An empty directory means the current one.
  const Text ownDirectory = ownDefinitionsDirectory.empty() ? Text(u".") : Text(ownDefinitionsDirectory);
  const std::vector<TSourceItem> items = ParseSources(sources);
  const std::vector<Text> prefixes = PrefixList(items);
  const auto count = static_cast<int32_t>(items.size());
  TBlockDataArray model;

  WriteConsoleLine(console, u"Loading our own JSON definitions");
  // Our own definitions lie in one shared directory and differ by prefix, whereas the two loops
  // below read fixed file names from each source's own directory.
  for (int32_t i = 0; i < count; ++i)
    LoadJsonDefinitions(i, JoinPath(ownDirectory, items[i].Prefix + u"JsonTypesForVantle.json"), model, true);

  WriteConsoleLine(console, u"Loading typedefs JSON definitions");
  for (int32_t i = 0; i < count; ++i) LoadTypedefs(i, JoinPath(items[i].Directory, u"typedefs_dict.json"), model);

  WriteConsoleLine(console, u"Loading structs/enum JSON definitions");
  for (int32_t i = 0; i < count; ++i)
    LoadJsonDefinitions(i, JoinPath(items[i].Directory, u"structs_and_enums.json"), model, false);

  WriteConsoleLine(console, u"Renaming were neded");
  ApplyRenames(model);
  WriteConsoleLine(console, u"Processing template types");
  ProcessTemplateTypes(model);
  WriteConsoleLine(console, u"Converting unions");
  ConvertUnions(model);
  WriteConsoleLine(console, u"Converting types");
  // Must precede the pointer names: "const char*" and "void*" are matched with their star, which
  // is gone afterwards.
  ConvertTypes(model);
  WriteConsoleLine(console, u"Converting operators");
  // Must precede the pointer names too, or the operator in "A & B" would be read as a reference
  // and become "Ptr".
  ConvertOperators(model);
  WriteConsoleLine(console, u"Converting pointer names");
  ConvertPointerNames(model);
  WriteConsoleLine(console, u"Converting procedure and function pointers");
  ConvertProcedureTypes(model);
  WriteConsoleLine(console, u"Placing Ord() or Integer() if needed");
  // Needs the converted operators, since values are split at spaces and the operator words are
  // recognised there.
  PlaceOrdIntegerInEnums(model);
  WriteConsoleLine(console, u"Converting arrays");
  ConvertArrays(model);
  WriteConsoleLine(console, u"Use generics if possible");
  UseGenerics(model);
  WriteConsoleLine(console, u"Add record pointers");
  AddRecordPointers(model, count);
  WriteConsoleLine(console, u"Add type pointers");
  AddTypePointers(model);
  WriteConsoleLine(console, u"Special generic converion");
  ConvertSpecialGenerics(model);
  WriteConsoleLine(console, u"Removing duplicates");
  RemoveDuplicates(model);
  WriteConsoleLine(console, u"Removing empty data");
  RemoveEmptyData(model);
  WriteConsoleLine(console, u"Decide writing order based on dependencies");
  DecideWriteOrder(model);
  WriteConsoleLine(console, u"Expand names for alignment purposes");
  // Padding waits until the name comparisons of earlier phases are done, because SameText treats
  // names of different length as different.
  ExpandNames(model);
  WriteConsoleLine(console, u"Write data based on write order and remaining dependencies");
  WriteTypesUnits(model, outputDirectory, prefixes, headerText);

  // The debug output uses the final model, after ordering and padding; its file names are passed
  // without the output directory.
  WriteDebugData(model, u"Debug_RecordsOrder.txt", TDebugDataMode::RecordsOrder);
  WriteDebugData(model, u"LayoutProbeNative.cpp", TDebugDataMode::NativeProbe);
  WriteDebugData(model, u"LayoutProbeBinding.vpr", TDebugDataMode::BindingProbe);
}

}  // namespace bindgen
