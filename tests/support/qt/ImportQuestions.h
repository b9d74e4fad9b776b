#pragma once

#include "gui/data/LoadWithMessages.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace quendral::testing {

/// Stands in for the import dialog: records each question about a plain
/// table and answers from a script (cancel when the script has run out).
struct ImportQuestions {
    struct Question {
        QString fileName;
        TablePreview preview;
        ImportOptions initial;
    };
    std::vector<Question> asked;
    std::deque<std::optional<ImportOptions>> answers;

    /// The question as a window asks it.
    AskTableOptions Ask()
    {
        return [this](QWidget*, const QString& fileName, const TablePreview& preview,
                      const ImportOptions& initial) {
            asked.push_back({fileName, preview, initial});
            if (answers.empty())
                return std::optional<ImportOptions>();
            std::optional<ImportOptions> answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

} // namespace quendral::testing
