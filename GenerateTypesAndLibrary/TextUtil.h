// Text helpers of BindGen: UTF-16 text, ASCII-only case folding, the runtime's
// trimming and number parsing rules, conversions to and from UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bindgen {

using Text = std::u16string;
using TextView = std::u16string_view;

// UTF-8 to UTF-16; ill-formed sequences become U+FFFD.
Text FromUtf8(std::string_view s);
// UTF-16 to UTF-8; lone surrogates become U+FFFD.
std::string ToUtf8(TextView s);

// Folds A-Z to a-z, nothing else.
Text LowerCase(TextView s);
bool SameText(TextView a, TextView b);
bool ContainsText(TextView s, TextView sub);  // ignoring case
// Removes characters up to and including U+0020 at both ends.
Text Trim(TextView s);

bool StartsWith(TextView s, TextView prefix);
bool Contains(TextView s, TextView sub);
// Every non-overlapping occurrence, left to right.
Text ReplaceAll(TextView s, TextView from, TextView to);
// Splits at every occurrence of the separator; empty pieces are kept.
std::vector<Text> Split(TextView s, char16_t separator);
Text Join(const std::vector<Text>& parts, TextView separator);

// Decimal with an optional sign, or "$" followed by hexadecimal digits (the bit
// pattern of the type). Nothing else may surround the number.
std::optional<int32_t> TryStrToInt32(TextView s);
std::optional<int64_t> TryStrToInt64(TextView s);

Text IntToText(int64_t v);

// Keeps at most 1023 characters of a text behind a replaced part.
inline constexpr size_t kTailLength = 1023;
inline Text Tail(TextView s, size_t from) {
  if (from >= s.size()) return Text();
  return Text(s.substr(from, kTailLength));
}

}  // namespace bindgen
