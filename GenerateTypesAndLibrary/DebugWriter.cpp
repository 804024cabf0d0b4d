/*
 * Writes one of three text files from the types model: a listing of its blocks and lines, a C++
 * program that prints native record sizes, or a Pascal program that prints the sizes of the
 * translated records. WriteDebugData opens the output, passes it to the writer that the mode
 * selects and closes it. Both probe writers walk the model in order through the same record
 * filter, so their programs report the records in the same sequence.
 */
#include "DebugWriter.h"

#include <cstdio>

#include "Files.h"

namespace bindgen {

namespace {

void WriteRecordsOrder(const TBlockDataArray& model, TextOutputFile& file) {
  for (size_t i = 0; i < model.size(); ++i) {
    const TBlockData& block = model[i];
    char head[64];
    // The precision pads with zeros: block 7 of kind 3 starts its line with "007 3 ".
    std::snprintf(head, sizeof head, "%.3d %.1d ", static_cast<int>(i), static_cast<int>(block.IdentifierType));
    file.WriteLine(FromUtf8(head) + block.Identifier + u"    [" + IntToText(block.BaseSource) + u"]" + u"    [" +
                   IntToText(block.WriteOrder) + u"]");
    for (const TLineData& line : block.LineArray) {
      Text text = u"  " + line.Identifier + u": " + line.Value;
      if (!line.Bitfield.empty()) text += u":" + line.Bitfield;
      file.WriteLine(text);
    }
  }
}

// The prefix test ignores case because the name is lowered first, so ImVec2 and a name starting
// with "IM" both pass.
bool IsProbeRecord(const TBlockData& block) {
  return block.IdentifierType == TIdentifierType::idRecord && StartsWith(LowerCase(block.Identifier), u"im");
}

// The template records whose native template takes a number get their native
// arguments; every other generic record is measured with int.
Text NativeProbeName(TextView identifier) {
  // The specific names must be replaced before the general "<T>" step. Otherwise
  // ImSpanAllocator<T> would become ImSpanAllocator<int>, a type where the template wants a
  // number.
  Text name = ReplaceAll(identifier, u"ImBitArray<T>", u"ImBitArray<ImGuiKey_NamedKey_END - ImGuiKey_NamedKey_BEGIN>");
  name = ReplaceAll(name, u"ImSpanAllocator<T>", u"ImSpanAllocator<6>");
  name = ReplaceAll(name, u"ImStableVector<T>", u"ImStableVector<ImFontBaked,32>");
  return ReplaceAll(name, u"<T>", u"<int>");
}

// ImStableVector takes one argument here and two in the native probe, so the two programs print
// different labels for that record.
Text BindingProbeName(TextView identifier) {
  return ReplaceAll(ReplaceAll(identifier, u"ImStableVector<T>", u"ImStableVector<ImFontBaked>"), u"<T>", u"<int>");
}

void WriteNativeProbe(const TBlockDataArray& model, TextOutputFile& file) {
  for (const char16_t* line : {u"// Note: Remove lines that prevent compilation", u"#include \"imgui.h\"",
                               u"#include \"imgui_internal.h\"", u"#include \"implot.h\"",
                               u"#include \"implot_internal.h\"", u"#include \"cimgui.h\"", u"#include <stdio.h>",
                               u"#define CFORMATSETTING \"%-40.40s   %05d\\n\"", u"", u"int main(int, char**)", u"{",
                               u"    FILE* Stream;", u"    fopen_s(&Stream, \"LayoutNative.txt\", \"wt\");",
                               u"    if (Stream == NULL) return 1;"})
    file.WriteLine(line);
  for (const TBlockData& block : model) {
    if (!IsProbeRecord(block)) continue;
    const Text name = NativeProbeName(block.Identifier);
    // The name is used twice, as the printed label and as the sizeof operand: ImVec2 yields a line
    // that prints "ImVec2" and sizeof(ImVec2).
    file.WriteLine(u"    fprintf(Stream, CFORMATSETTING, \"" + name + u"\", (int)sizeof(" + name + u"));");
  }
  file.WriteLine(u"    fclose(Stream);");
  file.WriteLine(u"    return 0;");
  file.WriteLine(u"}");
}

// The Pascal format matches the C one in layout, a left-aligned name of 40 columns and a size of
// five digits, so the two result files can be compared line by line.
void WriteBindingProbe(const TBlockDataArray& model, TextOutputFile& file) {
  for (const char16_t* line : {u"// Note: Remove lines that prevent compilation", u"program LayoutProbeBinding;", u"uses",
                               u"  System.SysUtils,", u"  uImGuiTypes  in '..\\Generated\\uImGuiTypes.pas',",
                               u"  uImPlotTypes in '..\\Generated\\uImPlotTypes.pas';", u"", u"var",
                               u"  Stream: TextFile;", u"const", u"  CFORMATSETTING = '%-40.40s   %05.5d';", u"begin",
                               u"  AssignFile(Stream, 'LayoutBinding.txt');", u"  ReWrite(Stream);"})
    file.WriteLine(line);
  for (const TBlockData& block : model) {
    if (!IsProbeRecord(block)) continue;
    const Text name = BindingProbeName(block.Identifier);
    file.WriteLine(u"  WriteLn(Stream, Format(CFORMATSETTING, ['" + name + u"', SizeOf(" + name + u")]));");
  }
  file.WriteLine(u"  CloseFIle(Stream);");
  file.WriteLine(u"end.");
}

}  // namespace

void WriteDebugData(const TBlockDataArray& model, TextView fileName, TDebugDataMode mode) {
  TextOutputFile file(fileName);
  switch (mode) {
    case TDebugDataMode::RecordsOrder:
      WriteRecordsOrder(model, file);
      break;
    case TDebugDataMode::NativeProbe:
      WriteNativeProbe(model, file);
      break;
    case TDebugDataMode::BindingProbe:
      WriteBindingProbe(model, file);
      break;
  }
  // Closing here lets a failed final flush throw; the destructor would drop that error.
  file.Close();
}

}  // namespace bindgen
