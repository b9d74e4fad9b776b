/*
 * Turns a kind name typed on the command line into an ExperimentKind by dropping filler words and
 * matching what is left as a part of each kind's name. It also builds the lists of kind names that
 * its refusals and the help text show.
 */
#include "KindArgument.h"

#include <vector>

namespace quendral {
namespace {

constexpr std::string_view kListSeparator = "、";

std::string WithoutFillerWords(std::string_view name)
{
    std::string rest(name);
    // UTF-8 is self-synchronising: a word's bytes found are that word.
    for (std::string_view word : kKindFillerWords)
        for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word, at))
            rest.erase(at, word.size());
    return rest;
}

std::string NamesOf(const std::vector<ExperimentKind>& kinds)
{
    std::string text;
    for (ExperimentKind kind : kinds)
        text.append(text.empty() ? "" : kListSeparator).append(KindNameUtf8(kind));
    return text;
}

} // namespace

std::variant<ExperimentKind, std::string> KindFromArgument(std::string_view name)
{
    const std::string rest = WithoutFillerWords(name);
    std::vector<ExperimentKind> meant;
    // A name made only of filler words, such as "实验", leaves nothing to match and is refused as
    // unknown.
    if (!rest.empty())
        for (ExperimentKind kind : kAllExperimentKinds)
            if (WithoutFillerWords(KindNameUtf8(kind)).find(rest) != std::string::npos)
                meant.push_back(kind);
    if (meant.size() == 1)
        return meant.front();
    const std::string value(name);
    if (meant.empty())
        return "未知的实验项目: " + value + "\n可选的实验项目: " + KindNamesText(kListSeparator);
    return "实验项目 " + value + " 不明确,可能是: " + NamesOf(meant);
}

std::string KindNamesText(std::string_view separator, int perLine, std::string_view indent)
{
    std::string text;
    int onLine = 0;
    for (ExperimentKind kind : kAllExperimentKinds) {
        if (!text.empty()) {
            text.append(separator);
            // The break comes after the separator, so each full line ends with it: perLine 2 gives
            // "A、B、", a new line with the indent, then "C、…". A perLine of 0 or less never breaks.
            if (perLine > 0 && onLine == perLine) {
                text.append("\n").append(indent);
                onLine = 0;
            }
        }
        text.append(KindNameUtf8(kind));
        ++onLine;
    }
    return text;
}

} // namespace quendral
