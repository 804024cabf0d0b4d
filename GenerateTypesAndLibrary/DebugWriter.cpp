#include "DebugWriter.h"

#include <cstdio>

#include "Files.h"

namespace bindgen {

namespace {

void WriteRecordsOrder(const TBlockDataArray& model, TextOutputFile& file) {
  for (size_t i = 0; i < model.size(); ++i) {
    const TBlockData& block = model[i];
    char head[64];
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

}  // namespace

void WriteDebugData(const TBlockDataArray& model, TextView fileName, TDebugDataMode mode) {
  switch (mode) {
    case TDebugDataMode::RecordsOrder: {
      TextOutputFile file(fileName);
      WriteRecordsOrder(model, file);
      file.Close();
      return;
    }
    case TDebugDataMode::NativeProbe:
    case TDebugDataMode::BindingProbe:
      // Not implemented yet: no probe source is written.
      return;
  }
}

}  // namespace bindgen
