// Console line output of BindGen (UTF-8).
#pragma once

#include <ostream>

#include "TextUtil.h"

namespace bindgen {

inline void WriteConsoleLine(std::ostream& out, TextView line) { out << ToUtf8(line) << '\n'; }

}  // namespace bindgen
