#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// One recording of a table that holds several side by side.
struct TableRun {
    /// As the table names it: "Run #1", "Run 1", "Latest".
    std::string name;
    /// Its columns, from 0, shared ones (a common time) among them.
    std::vector<std::size_t> columns;
};

/// A header cell without the run it names: "Time (s) Run #1" (a run after
/// the name, as a motion sensor's program writes it) and "Run 1: Time (s)"
/// (the run before a colon, as a data logger's does) both give "Time (s)".
/// `run` receives the run's name, empty for a cell that names none.
std::string_view WithoutRun(std::string_view cell, std::string_view* run = nullptr);

/// The runs a header names, in the order of their first columns: empty
/// unless it names two at least. A column that names no run belongs to
/// every run.
std::vector<TableRun> FindRuns(const std::vector<std::string_view>& header);

/// "1 “Run #1”, 2 “Run #2”": the runs numbered from 1 for a message.
std::string RunList(const std::vector<TableRun>& runs);

} // namespace quendral
