#pragma once

#include "platform/Services.h"

#include <QStringList>

#include <deque>
#include <optional>

namespace quendral::testing {

/// Services double: records every call and answers from scripted queues.
/// An empty queue answers "cancelled".
class RecordingServices final : public Services {
public:
    struct Message {
        QString text;
        QString caption;
        MessageIcon icon;
    };

    void ShowMessage(QWidget*, const QString& text, const QString& caption,
                     MessageIcon icon) override
    {
        messages.push_back({text, caption, icon});
    }

    std::optional<QString> GetSaveFileName(QWidget*, const QString& filter,
                                           const QString& defaultSuffix,
                                           const QString& initialName) override
    {
        saveRequests.append(filter + QLatin1Char('|') + defaultSuffix + QLatin1Char('|') +
                            initialName);
        return Next(savePaths);
    }

    std::optional<QString> GetOpenFileName(QWidget*, const QStringList& filters,
                                           const QString& startDir) override
    {
        openRequests.push_back({filters, startDir});
        return Next(openPaths);
    }

    std::optional<QColor> PickColour(QWidget*, const QColor& initial) override
    {
        colourRequests.push_back(initial);
        return Next(colours);
    }

    bool RunPrintDialog(QWidget*, QPrinter&) override
    {
        ++printDialogs;
        return Next(printAnswers).value_or(false);
    }

    bool OpenDocument(const QUrl& url) override
    {
        openedDocuments.push_back(url);
        return true;
    }

    // What was asked.
    std::vector<Message> messages;
    QStringList saveRequests;
    struct OpenRequest {
        QStringList filters;
        QString startDir;
    };
    std::vector<OpenRequest> openRequests;
    std::vector<QColor> colourRequests;
    int printDialogs = 0;
    std::vector<QUrl> openedDocuments;

    // What to answer, in order.
    std::deque<std::optional<QString>> savePaths;
    std::deque<std::optional<QString>> openPaths;
    std::deque<std::optional<QColor>> colours;
    std::deque<bool> printAnswers;

private:
    // GCC 12 warns that the moved-from optional<QString> may be uninitialised;
    // it is engaged whenever it is read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<T> answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
#pragma GCC diagnostic pop
    static std::optional<bool> Next(std::deque<bool>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        const bool answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

} // namespace quendral::testing
