// The source list of the command line: comma-separated [prefix:]directory items.
#pragma once

#include <vector>

#include "TextUtil.h"

namespace bindgen {

struct TSourceItem {
  Text Prefix;
  Text Directory;
};

inline constexpr char16_t kDefaultPrefix[] = u"ImGui";

// Splits at every comma (empty items are kept); an item without a colon takes
// the prefix of the item before it, "ImGui" for the first.
std::vector<TSourceItem> ParseSources(TextView sources);
std::vector<Text> PrefixList(const std::vector<TSourceItem>& items);

}  // namespace bindgen
