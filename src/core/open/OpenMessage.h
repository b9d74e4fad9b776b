#pragma once

#include "OpenFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// How much a message weighs; a window shows it as the message box's icon.
enum class MessageSeverity {
    Information,
    Warning,
};

/// The titles of the messages about opening a file.
inline constexpr std::string_view kNoticeTitle = "提示";
inline constexpr std::string_view kWarningTitle = "系统警告";

/// One message about opening a file, as a message box shows it: a title and
/// lines of UTF-8 text, one below the other.
struct OpenMessage {
    MessageSeverity severity = MessageSeverity::Information;
    std::string title;
    std::vector<std::string> lines;

    friend bool operator==(const OpenMessage&, const OpenMessage&) = default;
};

/// Who reads the messages, which decides where they name the file.
enum class MessageForm {
    /// A window, about a file the user named: the file's path, in the
    /// platform's separators, on a line of its own below the first.
    NamedFile,
    /// A window, about a file the program chose itself (a slot's data
    /// file): no path line.
    ChosenFile,
    /// A command line, whose caller puts the file's name before each line:
    /// a failure in one line, its detail after ": ", every notice a line of
    /// its own.
    CommandLine,
};

/// The messages that tell the user how opening a file went, in the order
/// they are shown; none for a file loaded as it was.
///
/// A failure is one message: a missing data file
/// "数据文件不存在,请重新下载完整的版本" (kNoticeTitle), a damaged one
/// "数据文件遭到破坏,请重新下载!" and one without samples kNoSamplesText
/// (both kWarningTitle, Warning); a refused table kTableRefusedText
/// (kNoticeTitle, Warning) with the refusal's line and reason
/// (RefusalText()) below the path; a file that could not be read (a folder,
/// a device, one that may not be read or is over 1 GiB) the reader's
/// FileReadText(), which names the path itself. A cancel says nothing in a
/// window and "已取消" on a command line.
///
/// A loaded file may bring two notices (Information, kNoticeTitle): what
/// the import changed, the rows left out (RowsLeftOutText()) and a moved
/// origin, in one message (on a command line the moved origin first); and,
/// when the file holds fewer samples than it declares,
/// IncompleteDataFileText().
std::vector<OpenMessage> OpenMessages(const OpenResult& result, MessageForm form);

} // namespace quendral
