/*
 * Turns the finished model into Pascal source, one unit file per prefix. The index of a prefix is
 * the BaseSource its blocks must carry. WriteTypesUnits picks those blocks, sorts their indices by
 * WriteOrder and hands them one by one to a TUnitWriter, which remembers the last section kind to
 * decide where const and type keywords go. Write orders must be settled before the call. The model
 * is changed on the way: array texts of record fields give way to type names.
 */
#include "TypesWriter.h"

#include <algorithm>

#include "Files.h"

namespace bindgen {

namespace {

using Kind = TIdentifierType;

constexpr size_t kMaxArrayPad = 73;

bool IsWrittenKind(Kind kind) {
  return kind == Kind::idConst || kind == Kind::idSimple || kind == Kind::idEnum || kind == Kind::idRecord ||
         kind == Kind::idUnion;
}

// Takes off one leading # at most, so "#$FF" gives "$FF". The result is a view into the argument,
// which has to outlive it.
TextView Unprotected(TextView text) { return StartsWith(text, u"#") ? text.substr(1) : text; }

// Position groups 0, 1, ... max first, then -1, -2, ... min.
int64_t PositionRank(int32_t order, int32_t max) {
  // With max 5, order -1 ranks 6 and order -3 ranks 8. The subtraction is done in 64 bits because
  // max minus a very low order can leave the int32_t range.
  return order >= 0 ? order : static_cast<int64_t>(max) - order;
}

class TUnitWriter {
 public:
  explicit TUnitWriter(TextView path) : file_(path) {}

  void Line(TextView text) { file_.WriteLine(text); }
  void Close() { file_.Close(); }

  void Block(TBlockData& block) {
    OpenSection(block.IdentifierType);
    switch (block.IdentifierType) {
      case Kind::idConst:
      case Kind::idSimple:
        Lines(block, u"  ");
        break;
      case Kind::idEnum:
        Line(u"  " + block.Identifier + u" = (");
        Lines(block, u"    ");
        Line(u"  );");
        Line(u"");
        break;
      case Kind::idRecord:
        // Has to run before the record header: it writes declarations of its own and swaps the
        // field values that Lines prints next.
        ArrayTypes(block);
        Line(u"  " + block.Identifier + u" = record");
        Lines(block, u"    ");
        Line(u"  end;");
        Line(u"");
        break;
      case Kind::idUnion:
        Line(u"  " + block.Identifier + u" = record");
        Line(u"    case Integer of");
        Lines(block, u"    ");
        Line(u"  end;");
        Line(u"");
        break;
      default:
        break;
    }
  }

 private:
  // Every const block opens its own section; a type kind after constants or
  // aliases is set apart by an empty line.
  void OpenSection(Kind kind) {
    if (kind == Kind::idConst) {
      Line(u"const");
    } else if (kind != section_) {
      // A record after constants gets an empty line and then "type". An enum after aliases gets
      // the empty line alone, as the type section is still open.
      if (section_ == Kind::idConst || section_ == Kind::idSimple) Line(u"");
      if (section_ == Kind::idNone || section_ == Kind::idConst) Line(u"type");
    }
    section_ = kind;
  }

  void ArrayTypes(TBlockData& record) {
    const Text recordName = ReplaceAll(Trim(record.Identifier), u"<T>", u"");
    for (TLineData& line : record.LineArray) {
      if (!SameText(line.Value.substr(0, 6), u"ARRAY[")) continue;
      const Text arrayType = u"T" + recordName + u"_" + ReplaceAll(Trim(line.Identifier), u"<T>", u"_");
      // Computed signed, since the type name is often longer than the field name. Field "Data" of
      // ImVec2 gives TImVec2_Data, so 4 - 12 - 1 = -9, which the clamp turns into no padding.
      const auto padLength = static_cast<int64_t>(line.Identifier.size()) - static_cast<int64_t>(arrayType.size()) - 1;
      const Text pad(static_cast<size_t>(std::clamp<int64_t>(padLength, 0, kMaxArrayPad)), u' ');
      // The pointer type may come before its target because Pascal allows this within one type
      // section. "Ptr" and the three blanks below have equal width, which keeps the equals signs
      // aligned.
      Line(u"  " + arrayType + u"Ptr" + pad + u" = ^" + arrayType + u";");
      Line(u"  " + arrayType + u"   " + pad + u" = " + line.Value + u";");
      line.Value = arrayType;
    }
  }

  void Lines(const TBlockData& block, TextView indent) {
    const Kind kind = block.IdentifierType;
    bool previousBitfield = false;
    for (size_t k = 0; k < block.LineArray.size(); ++k) {
      const TLineData& line = block.LineArray[k];
      if (line.Identifier.empty() && line.Value.empty()) continue;
      const TextView identifier = Unprotected(line.Identifier);
      const TextView value = Unprotected(line.Value);
      const bool bitfield = !line.Bitfield.empty();
      // The first bitfield of a run is declared as a field and the following ones become comment
      // lines. A line without a value leaves previousBitfield alone and so does not end the run.
      const bool continuesRun = kind == Kind::idRecord && !value.empty() && bitfield && previousBitfield;
      if (kind == Kind::idRecord && !value.empty()) previousBitfield = bitfield;

      Text text;
      if (kind == Kind::idUnion) text = u"  " + IntToText(static_cast<int64_t>(k)) + u": (";
      if (continuesRun) {
        // Names shorter than three characters become empty here; a plain size() - 3 would wrap
        // around.
        const TextView shortened = identifier.substr(0, identifier.size() >= 3 ? identifier.size() - 3 : 0);
        text += u"// " + Text(shortened) + u" : " + Text(value) + u":" + line.Bitfield;
      } else {
        text += identifier;
        if (!value.empty()) text += kind == Kind::idRecord || kind == Kind::idUnion ? u" : " : u" = ";
        text += value;
      }
      // Must come before the switch, which appends the closing semicolon.
      if ((kind == Kind::idSimple || kind == Kind::idRecord) &&
          (Contains(text, u"procedure") || Contains(text, u"function")))
        text += u"; cdecl";
      switch (kind) {
        case Kind::idEnum:
          if (k + 1 < block.LineArray.size()) text += u",";
          break;
        case Kind::idUnion:
          text += u");";
          break;
        default:
          text += u";";
          if (kind == Kind::idRecord && bitfield && !continuesRun) text += u" // :" + line.Bitfield;
          break;
      }
      Line(Text(indent) + text);
    }
  }

  TextOutputFile file_;
  Kind section_ = Kind::idNone;  // none yet
};

}  // namespace

void WriteTypesUnits(TBlockDataArray& model, TextView outputDirectory, const std::vector<Text>& prefixes,
                     TextView headerText) {
  // An empty model creates no file.
  if (model.empty()) return;
  int32_t max = 0, min = 0;
  for (const TBlockData& block : model) {
    if (block.IdentifierType < Kind::idConst) continue;
    max = std::max(max, block.WriteOrder);
    min = std::min(min, block.WriteOrder);
  }

  for (size_t item = 0; item < prefixes.size(); ++item) {
    const Text unitName = u"u" + prefixes[item] + u"Types";
    TUnitWriter unit(JoinPath(outputDirectory, unitName + u".pas"));
    unit.Line(headerText);
    unit.Line(u"unit " + unitName + u";");
    unit.Line(u"");
    unit.Line(u"{$MINENUMSIZE 4}");
    unit.Line(u"");
    unit.Line(u"interface");
    if (item > 0) {
      unit.Line(u"");
      unit.Line(u"uses");
      unit.Line(u"  u" + prefixes[0] + u"Types;");
    }
    unit.Line(u"");

    std::vector<size_t> blocks;
    for (size_t i = 0; i < model.size(); ++i)
      if (model[i].BaseSource == static_cast<int32_t>(item) && IsWrittenKind(model[i].IdentifierType))
        blocks.push_back(i);
    // Sorting indices leaves the model in its own order, and the stable sort keeps that order for
    // equal positions. With max 2, orders 2, -1, 0, -5 come out as 0, 2, -1, -5.
    std::stable_sort(blocks.begin(), blocks.end(), [&](size_t a, size_t b) {
      return PositionRank(model[a].WriteOrder, max) < PositionRank(model[b].WriteOrder, max);
    });
    for (size_t i : blocks) unit.Block(model[i]);

    unit.Line(u"");
    // Trailer values are written as they stand, empty ones included, so they can supply blank
    // lines and the implementation part.
    for (const TBlockData& block : model)
      if (block.IdentifierType == Kind::idTrailer && block.BaseSource == static_cast<int32_t>(item))
        for (const TLineData& line : block.LineArray) unit.Line(line.Value);
    unit.Line(u"");
    unit.Line(u"end.");
    unit.Close();
  }
}

}  // namespace bindgen
