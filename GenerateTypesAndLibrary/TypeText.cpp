/*
 * Rewrites C types, operators, pointers, function pointers and array suffixes as Object Pascal by
 * searching the text, without a real parser. Table-driven passes repeat until a pass changes
 * nothing, and the functions at the end apply the conversions to the model in place. The
 * conversions depend on each other's output: operators must be set off by spaces before enum
 * values are split into items, and types and pointers must be single words before parameter lists
 * are split. Text that starts with "#" is left as it stands throughout.
 */
#include "TypeText.h"

namespace bindgen {

namespace {

struct Row {
  const char16_t* from;
  const char16_t* to;
};

// Longer spellings come before the ones they contain. If "long" came first, "long double" would
// turn into "ImS32 double" and miss its own row.
const Row kCTypes[] = {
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
    {u"const char*", u"ImCharPtr"},
    {u"unsigned char", u"ImU8"},
    {u"signed char", u"ImS8"},
    {u"long", u"ImS32"},
    {u"unsigned", u"ImU32"},
    {u"signed", u"ImS32"},
    {u"(int)", u""},
    {u"short", u"ImS16"},
    {u"void*", u"Pointer"},
    {u"char", u"ImChar"},
    {u"bool", u"Boolean"},
    {u"double", u"Double"},
    {u"const", u""},
};
static_assert(std::size(kCTypes) == 32);

// A doubled sign precedes the single one, so "a && b" becomes "a and b". "~" comes last because
// its operand ends at a space: "~x|y" is first "~x or y" and then "not(x) or y".
const Row kOperators[] = {
    {u"0x", u"$"},     {u"<<", u" shl "}, {u">>", u" shr "}, {u"&&", u" and "}, {u"&", u" and "},
    {u"||", u" or "},  {u"|", u" or "},   {u"/", u" div "},  {u"~", u"not(%s)"},
};

// Compared as prefixes and case-sensitively. SplitExpression can leave a blank behind a word, as
// in "shl ", which an exact comparison would miss.
const char16_t* const kOperatorWords[] = {u"(", u")", u"shl", u"shr", u"+", u"-",
                                          u"or", u"and", u"/", u"div", u"not"};

const char16_t* const kReservedMemberNames[] = {u"const", u"type", u"record", u"object", u"string"};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// One pass of ConvertCType over the table; true when a row changed the text.
bool CTypePass(Text& text) {
  bool changed = false;
  for (const Row& row : kCTypes) {
    const TextView from = row.from;
    const TextView to = row.to;
    const size_t p = text.find(from);
    if (p == Text::npos) continue;
    size_t end = p + from.size();
    // Requires a word boundary on both sides, so that "char" is not replaced inside a longer name.
    // The cast "(int)" is exempt, since an operand may follow it directly.
    if (from.back() != u')') {
      if (p > 0) {
        const char16_t c = text[p - 1];
        if (c != u' ' && c != u'(' && c != u',') continue;
      }
      if (end < text.size()) {
        const char16_t c = text[end];
        if (c != u' ' && c != u'*') continue;
      }
    }
    // A row that deletes its match also takes the following space: "const ImVec2" becomes "ImVec2"
    // without a leading blank.
    if (to.empty() && end < text.size() && text[end] == u' ') ++end;
    text = text.substr(0, p) + Text(to) + Tail(text, end);
    changed = true;
  }
  return changed;
}

bool OperatorPass(Text& text) {
  bool changed = false;
  for (const Row& row : kOperators) {
    const TextView from = row.from;
    const TextView to = row.to;
    const size_t p = text.find(from);
    if (p == Text::npos) continue;
    if (from == u"~") {
      const size_t argStart = p + 1;
      size_t argEnd = text.find(u' ', argStart);
      if (argEnd == Text::npos) argEnd = text.size();
      const Text replacement = ReplaceAll(to, u"%s", TextView(text).substr(argStart, argEnd - argStart));
      text = text.substr(0, p) + replacement + Tail(text, argEnd);
    } else {
      // Takes in one space on either side because the replacement words bring their own; both
      // "1<<3" and "1 << 3" become "1 shl 3".
      size_t before = p;
      if (p >= 2 && text[p - 1] == u' ') before = p - 1;
      size_t end = p + from.size();
      if (end < text.size() && text[end] == u' ') ++end;
      text = text.substr(0, before) + Text(to) + Tail(text, end);
    }
    changed = true;
  }
  return changed;
}

// Only integers and operator words count. A token such as "1.5" does not, because TryStrToInt64
// rejects the point.
bool IsNumericToken(TextView token) {
  for (const char16_t* word : kOperatorWords)
    if (StartsWith(token, word)) return true;
  return TryStrToInt64(token).has_value();
}

void ForEachConvertedLine(TBlockDataArray& model, const auto& action) {
  for (TBlockData& block : model)
    if (IsConvertedKind(block.IdentifierType))
      for (TLineData& line : block.LineArray) action(line);
}

}  // namespace

const std::vector<Text> kBuiltInNames = {
    u"extended", u"integer", u"dword",  u"word",   u"cardinal", u"shortint", u"smallint", u"byte",
    u"nativeint", u"nativeuint", u"pointer", u"ansichar", u"boolean", u"single", u"double", u"int8",
    u"uint8", u"int16", u"uint16", u"int32", u"uint32", u"int64", u"uint64"};

// Relies on the order in which TIdentifierType declares its kinds: whatever is declared from
// idConst on is converted, and idTemplate is tested by itself.
bool IsConvertedKind(TIdentifierType kind) {
  return kind == TIdentifierType::idTemplate || kind >= TIdentifierType::idConst;
}

Text ConvertCType(TextView text) {
  Text result(text);
  if (StartsWith(result, u"#")) return result;
  while (CTypePass(result)) {
  }
  return result;
}

Text ConvertOperatorText(TextView text) {
  Text result(text);
  // A function pointer signature is skipped, since the "&" of a reference parameter would
  // otherwise become "and".
  if (StartsWith(result, u"#") || Contains(result, u"(*)")) return result;
  while (OperatorPass(result)) {
  }
  return result;
}

Text ConvertPointerName(TextView text) {
  Text result(text);
  if (StartsWith(result, u"#")) return result;
  size_t pos = 0;
  for (;;) {
    size_t p = result.find(u'*', pos);
    // "&" is looked for only when no "*" remains behind pos.
    if (p == Text::npos) p = result.find(u'&', pos);
    if (p == Text::npos) break;
    // Keeps "(*)" intact, because ConvertProcedureType recognises a function pointer by it.
    if (p > 0 && result[p - 1] == u'(' && p + 1 < result.size() && result[p + 1] == u')') {
      pos = p + 2;
      continue;
    }
    result = result.substr(0, p) + u"Ptr" + Tail(result, p + 1);
    // Both spellings have seven characters, so this replacement does not shift the positions that
    // the loop goes on from.
    result = ReplaceAll(result, u"voidPtr", u"Pointer");
    pos = p + 1;
  }
  return result;
}

// Turns "ImS32(*)(A a,B)" into "function (a: A; Param2: B): ImS32"; a void return type gives a
// procedure without a result. Types must already be single words here, because a parameter is read
// as type, space, name.
Text ConvertProcedureType(TextView text) {
  const size_t star = text.find(u"(*)");
  if (star == TextView::npos || StartsWith(text, u"#")) return Text(text);
  const Text returnType = Trim(text.substr(0, star));
  Text head, tail;
  if (LowerCase(returnType) == u"void") {
    head = u"procedure(";
    tail = u")";
  } else {
    head = u"function (";
    tail = u"): " + returnType;
  }
  Text params;
  const size_t open = text.find(u'(', star + 3);
  if (open != TextView::npos) params = Text(text.substr(open + 1));
  // The list runs to the last ")", so parentheses inside it are kept. Without a closing one it
  // counts as empty.
  const size_t close = params.rfind(u')');
  params = close == Text::npos ? Text() : params.substr(0, close);

  std::vector<Text> written;
  if (!Trim(params).empty()) {
    const std::vector<Text> pieces = Split(params, u',');
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Text piece = Trim(pieces[i]);
      // An empty piece declares nothing; a lone "void" means no parameters.
      if (piece.empty() || (pieces.size() == 1 && piece == u"void")) continue;
      const std::vector<Text> words = Split(piece, u' ');
      // An unnamed parameter gets a name from its position.
      const Text name = words.size() >= 2 ? words[1] : u"Param" + IntToText(static_cast<int64_t>(i) + 1);
      written.push_back(name + u": " + words[0]);
    }
  }
  return head + Join(written, u"; ") + tail;
}

// Wraps the names in enum values so that they can be used as integers. A member of the same enum
// gets Integer(), other names get Ord(), and numbers and operators stay bare: "A_X or B_Y" inside
// the enum of A_X becomes "Integer(A_X) or Ord(B_Y)".
void PlaceOrdInteger(TBlockData& enumBlock) {
  for (TLineData& line : enumBlock.LineArray) {
    if (StartsWith(line.Value, u"#")) continue;
    std::vector<Text> items = Split(line.Value, u' ');
    bool wrapped = false;
    for (Text& item : items) {
      const Text lower = LowerCase(Trim(item));
      if (lower.empty() || IsNumericExpression(lower)) continue;
      bool member = false;
      for (const TLineData& other : enumBlock.LineArray)
        if (SameText(other.Identifier, lower)) {
          member = true;
          break;
        }
      if (member) {
        item = u"Integer(" + item + u")";
      } else {
        // Keeps an attached addition outside the call: "B_Y+1" becomes "Ord(B_Y)+1".
        const size_t plus = item.find(u'+');
        if (plus != Text::npos) item = u"Ord(" + item.substr(0, plus) + u")" + item.substr(plus);
        else item = u"Ord(" + item + u")";
      }
      wrapped = true;
    }
    if (wrapped) line.Value = Join(items, u" ");
  }
}

TLineData ConvertArrayField(const TLineData& line) {
  TLineData result = line;
  if (StartsWith(result.Identifier, u"#")) return result;
  for (const char16_t* reserved : kReservedMemberNames)
    if (SameText(result.Identifier, reserved)) {
      // The ampersand lets Object Pascal accept a reserved word as a name. ConvertPointerName must
      // have run before, as it would turn "&type" into "Ptrtype".
      result.Identifier = u"&" + result.Identifier;
      break;
    }
  const size_t open = result.Identifier.find(u'[');
  if (open == Text::npos) return result;
  Text dimension = result.Identifier.substr(open + 1);
  const size_t close = dimension.find(u']');
  if (close != Text::npos) dimension.resize(close);
  result.Identifier.resize(open);
  // The dimension sits in the identifier, while the operator and type phases rewrite only values,
  // so it is converted here.
  dimension = ConvertCType(ConvertOperatorText(dimension));

  // A plain number gives its upper bound directly: "v[4]" of type Single becomes "v" with
  // "array[0..3] of Single".
  if (const auto n = TryStrToInt32(dimension)) {
    result.Value = u"array[0.." + IntToText(static_cast<int64_t>(*n) - 1) + u"] of " + line.Value;
    return result;
  }
  // Otherwise the bound stays an expression with its names in Ord(): "Count_+1" gives
  // "array[0..Ord(Ord(Count_)+ 1)-1]". The outer Ord() keeps the -1 applied to the whole
  // expression.
  const std::vector<Text> tokens = SplitExpression(dimension);
  Text expression;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Text& token = tokens[i];
    if (IsNumericExpression(token)) {
      expression += token;
      // The last token stands in as its own successor, which avoids reading past the end.
      const Text& next = i + 1 < tokens.size() ? tokens[i + 1] : token;
      if (token != u"(" && next != u")") expression += u' ';
    } else {
      expression += u"Ord(" + token + u")";
    }
  }
  // A word token such as "shl " brings a blank of its own, so adding another leaves a double space
  // to collapse.
  expression = ReplaceAll(Trim(expression), u"  ", u" ");
  result.Value = u"array[0..Ord(" + expression + u")-1] of " + line.Value;
  return result;
}

// Cuts a dimension or enum value into numbers, single signs and words. A token has at least one
// character, so the loop ends for any input.
std::vector<Text> SplitExpression(TextView text) {
  std::vector<Text> tokens;
  Text rest(text);
  for (;;) {
    rest = Trim(rest);
    if (rest.empty()) break;
    const char16_t c = rest[0];
    size_t length = 1;
    if (c == u'+' || c == u'(' || c == u')' || c == u'[' || c == u']') {
      length = 1;
    } else if (c == u'$') {
      while (length < rest.size() && IsHexDigit(rest[length])) ++length;
    } else if (c == u'.' || IsDigit(c)) {
      while (length < rest.size() && (rest[length] == u'.' || IsDigit(rest[length]))) ++length;
    } else {
      // A word stops at a digit but not at a blank, so "shl 3" gives "shl " and "3".
      while (length < rest.size()) {
        const char16_t d = rest[length];
        if (d == u'(' || d == u')' || d == u'+' || d == u'.' || IsDigit(d) || d == u'[' || d == u']') break;
        ++length;
      }
    }
    tokens.push_back(rest.substr(0, length));
    rest.erase(0, length);
  }
  return tokens;
}

// Text without tokens counts as numeric, so a caller that cares about empty text must test for it
// first.
bool IsNumericExpression(TextView text) {
  for (const Text& token : SplitExpression(text))
    if (!IsNumericToken(token)) return false;
  return true;
}

void ConvertTypes(TBlockDataArray& model) {
  ForEachConvertedLine(model, [](TLineData& line) { line.Value = ConvertCType(line.Value); });
}

void ConvertOperators(TBlockDataArray& model) {
  ForEachConvertedLine(model, [](TLineData& line) { line.Value = ConvertOperatorText(line.Value); });
}

// Covers block names as well as line names and values, so that a declaration and its uses keep the
// same spelling.
void ConvertPointerNames(TBlockDataArray& model) {
  for (TBlockData& block : model) {
    if (!IsConvertedKind(block.IdentifierType)) continue;
    block.Identifier = ConvertPointerName(block.Identifier);
    for (TLineData& line : block.LineArray) {
      line.Identifier = ConvertPointerName(line.Identifier);
      line.Value = ConvertPointerName(line.Value);
    }
  }
}

void ConvertProcedureTypes(TBlockDataArray& model) {
  ForEachConvertedLine(model, [](TLineData& line) { line.Value = ConvertProcedureType(line.Value); });
}

// Works on whole blocks, because telling a member from a foreign name takes all lines of the enum.
void PlaceOrdIntegerInEnums(TBlockDataArray& model) {
  for (TBlockData& block : model)
    if (block.IdentifierType == TIdentifierType::idEnum) PlaceOrdInteger(block);
}

void ConvertArrays(TBlockDataArray& model) {
  ForEachConvertedLine(model, [](TLineData& line) { line = ConvertArrayField(line); });
}

}  // namespace bindgen
