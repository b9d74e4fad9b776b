/*
 * Finds the runs that a header with several recordings side by side names in its cells.
 * WithoutRun() strips a run name, written before a colon or at the end of a cell. FindRuns()
 * groups the columns by that name, and columns that name no run go to every run. RunList() numbers
 * the runs for messages.
 */
#include "TableRuns.h"

#include "FieldSplitter.h"
#include "core/data/PrintfText.h"

#include <algorithm>

namespace quendral {
namespace {

// No run name a tool writes is longer; a longer text before a colon is a
// remark ("Note: …").
constexpr std::size_t kLongestRunName = 24;
// A message lists at most this many runs.
constexpr std::size_t kListedRuns = 20;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Folds case only in `text`, so `word` must be lower case; `text` may go on after the word.
bool StartsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char c = text[k];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[k])
            return false;
    }
    return true;
}

// The length of a run name that starts `text` ("Run #12", "run 3",
// "Trial 2"), 0 when none does.
std::size_t RunNameLength(std::string_view text)
{
    // Example "Run #12": the word ends at 3, a blank and '#' take it to 5, two digits to 7, so 7.
    // A digit is needed: "Runs" and "run #" give 0.
    for (std::string_view word : {"run", "trial"}) {
        if (!StartsWithWord(text, word))
            continue;
        std::size_t end = word.size();
        while (end < text.size() && text[end] == ' ')
            ++end;
        if (end < text.size() && text[end] == '#')
            ++end;
        while (end < text.size() && text[end] == ' ')
            ++end;
        const std::size_t digits = end;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        return end > digits ? end : 0;
    }
    return 0;
}

} // namespace

std::string_view WithoutRun(std::string_view cell, std::string_view* run)
{
    cell = Trim(cell);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = Trim(cell.substr(1, cell.size() - 2));
    // "Run 1: Time (s)", "Latest: Time (s)": a short name before a colon.
    if (const std::size_t colon = cell.find(':');
        colon != std::string_view::npos && colon > 0 && colon <= kLongestRunName) {
        const std::string_view name = Trim(cell.substr(0, colon));
        const std::string_view rest = Trim(cell.substr(colon + 1));
        // The whole text before the colon must be a run name, or start with "latest" in any case;
        // with nothing after the colon the cell is left as it is.
        const bool named = RunNameLength(name) == name.size() || StartsWithWord(name, "latest");
        if (named && !rest.empty()) {
            if (run)
                *run = name;
            return rest;
        }
    }
    // "Time (s) Run #1": a run name that ends the cell.
    for (std::size_t space = cell.rfind(' '); space != std::string_view::npos && space > 0;
         space = cell.rfind(' ', space - 1)) {
        const std::string_view tail = cell.substr(space + 1);
        if (RunNameLength(tail) == tail.size()) {
            if (run)
                *run = tail;
            return Trim(cell.substr(0, space));
        }
        if (tail.size() > kLongestRunName)
            break;
    }
    if (run)
        *run = {};
    return cell;
}

std::vector<TableRun> FindRuns(const std::vector<std::string_view>& header)
{
    std::vector<TableRun> runs;
    std::vector<std::size_t> shared;
    for (std::size_t k = 0; k < header.size(); ++k) {
        std::string_view name;
        WithoutRun(header[k], &name);
        if (name.empty()) {
            shared.push_back(k);
            continue;
        }
        auto run = std::find_if(runs.begin(), runs.end(),
                                [name](const TableRun& r) { return r.name == name; });
        if (run == runs.end())
            run = runs.insert(runs.end(), TableRun{std::string(name), {}});
        run->columns.push_back(k);
    }
    // A header that names one run is read as naming none.
    if (runs.size() < 2)
        return {};
    for (TableRun& run : runs) {
        // Sorting puts the shared columns back among the run's own, in table order.
        run.columns.insert(run.columns.end(), shared.begin(), shared.end());
        std::sort(run.columns.begin(), run.columns.end());
    }
    return runs;
}

std::string RunList(const std::vector<TableRun>& runs)
{
    std::string list;
    // Numbered from 1, as TakeRun() takes `run`.
    for (std::size_t k = 0; k < runs.size() && k < kListedRuns; ++k)
        list += (k == 0 ? "" : ", ") + PrintfText("%zu", k + 1) + " “" + runs[k].name + "”";
    if (runs.size() > kListedRuns)
        list += ", …";
    return list;
}

} // namespace quendral
