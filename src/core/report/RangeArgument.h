#pragma once

#include "core/analysis/FitRange.h"

#include <string>
#include <string_view>
#include <variant>

namespace quendral {

/// The value of a command's "--range T1:T2" (UTF-8): two times in seconds
/// separated by one colon, each with blanks around it allowed, written as a
/// decimal number with an optional sign, point and exponent; both finite
/// (neither "inf" nor "nan", nor beyond a double, nor so small it is lost)
/// and T1 < T2. Otherwise the text saying what is wrong, naming the value
/// ("--range 0.3:0.1: 起点 0.3 秒应早于终点 0.1 秒").
std::variant<FitRange, std::string> ParseRange(std::string_view text);

} // namespace quendral
