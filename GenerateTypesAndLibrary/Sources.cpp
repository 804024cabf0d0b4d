/*
 * Turns the source argument into prefix and directory pairs, in order.
 */
#include "Sources.h"

namespace bindgen {

std::vector<TSourceItem> ParseSources(TextView sources) {
  std::vector<TSourceItem> items;
  for (const Text& item : Split(sources, u',')) {
    TSourceItem source;
    // Only the first colon splits, so a directory may hold further ones.
    const size_t colon = item.find(u':');
    if (colon != Text::npos) {
      source.Prefix = item.substr(0, colon);
      source.Directory = item.substr(colon + 1);
    } else {
      // "A:x,y,B:z" gives the prefixes A, A and B.
      source.Prefix = items.empty() ? Text(kDefaultPrefix) : items.back().Prefix;
      source.Directory = item;
    }
    items.push_back(std::move(source));
  }
  return items;
}

std::vector<Text> PrefixList(const std::vector<TSourceItem>& items) {
  std::vector<Text> prefixes;
  for (const TSourceItem& item : items) prefixes.push_back(item.Prefix);
  return prefixes;
}

}  // namespace bindgen
