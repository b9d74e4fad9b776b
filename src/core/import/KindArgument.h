#pragma once

#include "core/data/ExperimentKind.h"

#include <string>
#include <string_view>
#include <variant>

namespace quendral {

/// The words a kind's name may be typed without: "动量守恒实验" names
/// "动量守恒定律实验", "单摆" names "单摆运动实验".
inline constexpr std::string_view kKindFillerWords[] = {"实验", "定律", "运动", "直线"};

/// The kind a name typed on the command line means (UTF-8): a kind's full
/// name, or any text that, with the filler words (kKindFillerWords) dropped,
/// is a part of exactly one kind's name with those words dropped. Otherwise
/// the refusal's text: the value with every kind's full name when it names
/// none, or with the kinds it could mean when it names several.
std::variant<ExperimentKind, std::string> KindFromArgument(std::string_view name);

/// Every kind's full name in the order of kAllExperimentKinds, separated by
/// `separator`, with a line break and `indent` after every `perLine` names.
std::string KindNamesText(std::string_view separator, int perLine = 0,
                          std::string_view indent = {});

} // namespace quendral
