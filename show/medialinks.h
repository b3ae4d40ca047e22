#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class PresentationJobs;
class ShowContext;

// Pictures and videos the operator chose, linked where they lie, and the presentations among
// them imported: the chosen folders are walked on a detached thread under a heartbeat watch, so a
// folder on a hung or vanished volume costs a message, never a frozen window.
class MediaLinks
{
    // The operator's texts keep the controller's translation context.
    Q_DECLARE_TR_FUNCTIONS(ShowController)

public:
    struct Hooks
    {
        std::function<void()> importingChanged;
        std::function<void()> mediaChanged;
        // The outcome of one call, after it went out as a message.
        std::function<void(const QString &text)> imported;
    };

    // owner is the walks' context: their watch and completion live and die with it.
    MediaLinks(QObject *owner, ShowContext &context, PresentationJobs &presentations, Hooks hooks);

    // Walks the files and folders (sub-folders included) and, once done or given up, links the
    // pictures and videos found and hands the presentations to the presentation import, unless
    // another event was opened meanwhile: their blocks are then left out. Returns at once.
    void importMediaFiles(const QStringList &roots);
    // Whether a walk of this kind runs.
    bool importing() const { return m_walks > 0; }

    // How long a walk may show no progress before it is given up with what it found.
    static constexpr int StallLimitMs = 5000;

private:
    void complete(const QStringList &media, const QStringList &presentations, bool stalled,
                  const QString &eventId, const QString &eventName);

    QPointer<QObject> m_owner;
    ShowContext &m_context;
    PresentationJobs &m_presentations;
    Hooks m_hooks;
    int m_walks = 0;
};
