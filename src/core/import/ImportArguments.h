#pragma once

#include "CsvImport.h"

#include <string>
#include <variant>
#include <vector>

namespace quendral {

/// Command-line arguments with the import options taken out.
struct ImportArguments {
    ImportOptions options;
    /// Every other argument, in the order given.
    std::vector<std::string> rest;
};

/// Takes the import options out of command-line arguments (UTF-8): "--kind
/// NAME" (a kind's name or a shortening of it, KindFromArgument()), "--mass G", "--diameter MM",
/// "--mass2 G", "--diameter2 MM", "--length MM", "--angle DEG" and the columns
/// "--time COL", "--position COL", "--position2 COL" (a 1-based number or a
/// header text) and "--run N" (a run of a table of several, from 1), each also
/// as "--name=value". Any other argument, an unknown option too, is left in
/// `rest` for the command to read. A text saying what is wrong when an
/// import option has no value or a value that does not fit.
std::variant<ImportArguments, std::string> TakeImportOptions(const std::vector<std::string>& args);

/// The lines of a usage text that describe the import options, every kind's
/// name among them.
std::string ImportOptionsUsage();

} // namespace quendral
