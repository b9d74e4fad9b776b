#include "OpenMessage.h"

#include "core/data/LoadMessages.h"
#include "core/files/FilePath.h"
#include "core/files/WholeFile.h"

#include <utility>

namespace quendral {
namespace {

constexpr std::string_view kCancelledText = "已取消";

// A path as a window shows it: with the platform's separators, whichever way
// it came (a dropped file's URL and a typed path use '/' on Windows too).
std::filesystem::path Shown(const std::filesystem::path& path)
{
    return std::filesystem::path(path).make_preferred();
}

OpenMessage Message(MessageSeverity severity, std::string_view title,
                    std::vector<std::string> lines)
{
    return OpenMessage{severity, std::string(title), std::move(lines)};
}

// A fixed text about the file, then what the form adds: in a window about a
// named file its path, and in a window the detail, each on a line of its
// own; on a command line the detail after the text.
OpenMessage AboutTheFile(MessageSeverity severity, std::string_view title, std::string_view text,
                         const std::string& detail, const OpenResult& result, MessageForm form)
{
    OpenMessage message = Message(severity, title, {std::string(text)});
    if (form == MessageForm::CommandLine) {
        if (!detail.empty())
            message.lines.front() += ": " + detail;
        return message;
    }
    if (form == MessageForm::NamedFile)
        message.lines.push_back(PathToUtf8(Shown(result.path)));
    if (!detail.empty())
        message.lines.push_back(detail);
    return message;
}

std::vector<OpenMessage> FailureMessages(const OpenResult& result, MessageForm form)
{
    using enum MessageSeverity;
    const std::string none;
    switch (result.status) {
    case OpenStatus::Loaded:
        break;
    case OpenStatus::Cancelled:
        if (form == MessageForm::CommandLine)
            return {Message(Information, kNoticeTitle, {std::string(kCancelledText)})};
        break;
    case OpenStatus::Missing:
        return {AboutTheFile(Information, kNoticeTitle, kMissingDataFileText, none, result, form)};
    case OpenStatus::Damaged:
        return {AboutTheFile(Warning, kWarningTitle, kDamagedDataFileText, none, result, form)};
    case OpenStatus::NoSamples:
        return {AboutTheFile(Warning, kWarningTitle, kNoSamplesText, none, result, form)};
    case OpenStatus::OutOfMemory:
        return {AboutTheFile(Warning, kWarningTitle, kOutOfMemoryText, none, result, form)};
    case OpenStatus::Refused:
        // A table the import refused is the user's own file, not a damaged one.
        return {AboutTheFile(Warning, kNoticeTitle, kTableRefusedText, RefusalText(result.refusal),
                             result, form)};
    case OpenStatus::Unreadable:
    case OpenStatus::NotAFile:
    case OpenStatus::TooLarge: {
        const std::filesystem::path& path =
            form == MessageForm::CommandLine ? result.path : Shown(result.path);
        return {Message(Information, kNoticeTitle, {FileReadText(result.read, path)})};
    }
    }
    return {};
}

std::vector<OpenMessage> LoadedMessages(const OpenResult& result, MessageForm form)
{
    std::vector<OpenMessage> messages;
    // What the load changed in the values it read is one notice.
    std::vector<std::string> changes;
    std::string rowsLeftOut = RowsLeftOutText(result.rowsLeftOut);
    if (!result.run.empty())
        changes.push_back(RunTakenText(result.run));
    if (!result.columnsTaken.empty())
        changes.push_back(result.columnsTaken);
    if (form == MessageForm::CommandLine && !result.notice.empty())
        changes.push_back(result.notice);
    if (!rowsLeftOut.empty())
        changes.push_back(std::move(rowsLeftOut));
    if (form != MessageForm::CommandLine && !result.notice.empty())
        changes.push_back(result.notice);
    if (!changes.empty())
        messages.push_back(Message(MessageSeverity::Information, kNoticeTitle, std::move(changes)));
    // A file cut short is loaded as far as it goes; the user is told how far.
    if (result.Incomplete()) {
        const std::string text =
            IncompleteDataFileText(result.experiment.record.sampleCount, result.declaredSamples);
        messages.push_back(
            AboutTheFile(MessageSeverity::Information, kNoticeTitle, text, {}, result, form));
    }
    return messages;
}

} // namespace

std::vector<OpenMessage> OpenMessages(const OpenResult& result, MessageForm form)
{
    return result.status == OpenStatus::Loaded ? LoadedMessages(result, form)
                                               : FailureMessages(result, form);
}

} // namespace quendral
