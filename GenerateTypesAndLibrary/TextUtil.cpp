/*
 * Converts text between UTF-8 and UTF-16 and does the searching, splitting and number parsing that
 * the type conversions build on. The functions share no state and return new values instead of
 * changing their arguments. Case folding rests on one ASCII-only helper, and both integer parsers
 * use one routine that takes the width in bits. Malformed encodings turn into U+FFFD, while
 * malformed numbers give an empty optional.
 */
#include "TextUtil.h"

namespace bindgen {

Text FromUtf8(std::string_view s) {
  Text out;
  out.reserve(s.size());
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    uint32_t cp = 0xFFFD;
    // On failure the length stays 1, so decoding resumes at the very next byte and one broken
    // sequence can give several U+FFFD: a final E2 82 gives two.
    size_t len = 1;
    if (b0 < 0x80) {
      cp = b0;
    } else {
      size_t need = 0;
      uint32_t min = 0;
      if ((b0 & 0xE0) == 0xC0) { need = 1; cp = b0 & 0x1F; min = 0x80; }
      else if ((b0 & 0xF0) == 0xE0) { need = 2; cp = b0 & 0x0F; min = 0x800; }
      else if ((b0 & 0xF8) == 0xF0) { need = 3; cp = b0 & 0x07; min = 0x10000; }
      bool ok = need > 0;
      for (size_t k = 1; ok && k <= need; ++k) {
        if (i + k >= n) { ok = false; break; }
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ok = false; break; }
        cp = (cp << 6) | (b & 0x3F);
      }
      // Rejects overlong forms, surrogates and values past U+10FFFF. C0 80, for instance, decodes
      // to 0, which is below the two-byte minimum of 0x80.
      if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
      if (ok) len = need + 1; else cp = 0xFFFD;
    }
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 here, whose upper and lower ten bits give the pair D83D DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

std::string ToUtf8(TextView s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t cp = s[i];
    // A high surrogate forms a pair only with a low one right behind it, which is then skipped; a
    // half on its own falls to the next branch.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

static char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

Text LowerCase(TextView s) {
  Text out(s);
  for (auto& c : out) c = Lower(c);
  return out;
}

bool SameText(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool ContainsText(TextView s, TextView sub) { return LowerCase(s).find(LowerCase(sub)) != Text::npos; }

Text Trim(TextView s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return Text(s.substr(b, e - b));
}

// substr clamps the length, so a text shorter than the prefix just compares unequal, and an empty
// prefix matches.
bool StartsWith(TextView s, TextView prefix) { return s.substr(0, prefix.size()) == prefix; }
bool Contains(TextView s, TextView sub) { return s.find(sub) != TextView::npos; }

Text ReplaceAll(TextView s, TextView from, TextView to) {
  // An empty search text would be found at the same position forever and the loop would not end.
  if (from.empty()) return Text(s);
  Text out;
  size_t pos = 0;
  for (;;) {
    const size_t p = s.find(from, pos);
    if (p == TextView::npos) break;
    out.append(s.substr(pos, p - pos));
    out.append(to);
    // Inserted text is not searched again, so replacing two spaces by one turns three spaces into
    // two.
    pos = p + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::vector<Text> Split(TextView s, char16_t separator) {
  std::vector<Text> parts;
  size_t pos = 0;
  for (;;) {
    const size_t p = s.find(separator, pos);
    // The remainder is added even when empty: an empty text gives one empty piece, and "a," gives
    // two.
    if (p == TextView::npos) {
      parts.emplace_back(s.substr(pos));
      return parts;
    }
    parts.emplace_back(s.substr(pos, p - pos));
    pos = p + 1;
  }
}

Text Join(const std::vector<Text>& parts, TextView separator) {
  Text out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

static int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Parses into [min, max] for decimal and into `bits` bits for hexadecimal.
static std::optional<int64_t> ParseInteger(TextView s, int bits) {
  if (s.empty()) return std::nullopt;
  if (s[0] == u'$') {
    if (s.size() == 1) return std::nullopt;
    uint64_t v = 0;
    size_t significant = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      const int d = HexDigit(s[i]);
      if (d < 0) return std::nullopt;
      // Leading zeros do not count towards the width, so "$00000000FF" fits 32 bits but nine
      // significant digits do not.
      if (significant > 0 || d != 0) ++significant;
      if (significant > static_cast<size_t>(bits / 4)) return std::nullopt;
      v = (v << 4) | static_cast<uint64_t>(d);
    }
    // Sign-extends the 32-bit pattern: "$FFFFFFFF" gives -1, not 4294967295.
    if (bits == 32) return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    return static_cast<int64_t>(v);
  }
  size_t i = 0;
  bool negative = false;
  if (s[0] == u'-' || s[0] == u'+') {
    negative = s[0] == u'-';
    i = 1;
  }
  if (i == s.size()) return std::nullopt;
  // The negative range reaches one further than the positive one.
  const uint64_t limit = bits == 32 ? (negative ? 2147483648ULL : 2147483647ULL)
                                    : (negative ? 9223372036854775808ULL : 9223372036854775807ULL);
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return std::nullopt;
    const uint64_t d = s[i] - u'0';
    // Tests before multiplying, so v cannot overflow. With limit 2147483647 and v 214748364, a
    // next digit 7 passes and 8 fails.
    if (v > (limit - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  // The magnitude of INT64_MIN has no positive int64_t counterpart to negate, so it is returned
  // directly.
  if (negative) return v == 9223372036854775808ULL ? INT64_MIN : -static_cast<int64_t>(v);
  return static_cast<int64_t>(v);
}

std::optional<int32_t> TryStrToInt32(TextView s) {
  auto v = ParseInteger(s, 32);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int64_t> TryStrToInt64(TextView s) { return ParseInteger(s, 64); }

Text IntToText(int64_t v) {
  const std::string s = std::to_string(v);
  return Text(s.begin(), s.end());
}

}  // namespace bindgen
