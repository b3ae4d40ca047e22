#pragma once

// An import call waits only briefly for the song files it reads and the background copies it
// starts. On a busy machine either can outlast that wait: the call then answers "Canzoni in
// lettura: N" or "Sfondi in copia: N" where that part of its report would stand, and the part
// comes later as a notice of its own once the reading or the copy ends.

#include "media/linkedreader.h"
#include "show/showcontroller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QRegularExpression>
#include <QTest>
#include <QWaitCondition>

#include <memory>

namespace SlowReads {

// The show's notices, each with its failure mark as its handlers see it.
struct Notices
{
    explicit Notices(ShowController &show)
    {
        QObject::connect(&show, &ShowController::message, &show,
                         [this, &show](const QString &text) {
                             texts << text;
                             failed << show.messageFailed();
                         });
    }
    QStringList texts;
    QList<bool> failed;
};

// Whether a part of an answer stands for a report still to come, in the language loaded.
inline bool says(const QString &part, const char *interim)
{
    const QStringList pieces
        = QCoreApplication::translate("ShowController", interim).split(QStringLiteral("%1"));
    QStringList escaped;
    for (const QString &piece : pieces)
        escaped << QRegularExpression::escape(piece);
    const QRegularExpression pattern(QLatin1Char('^') + escaped.join(QStringLiteral("\\d+"))
                                     + QLatin1Char('$'));
    return pattern.match(part).hasMatch();
}
inline bool reading(const QString &part) { return says(part, "Canzoni in lettura: %1"); }
inline bool copying(const QString &part) { return says(part, "Sfondi in copia: %1"); }
inline bool pending(const QString &part) { return reading(part) || copying(part); }

// Whether a later notice is the report a pending part stands for. Other notices (a presentation
// job's) may come between; in another language than Italian the next notice is taken.
inline bool reports(const QString &part, const QString &notice)
{
    if (QCoreApplication::translate("ShowController", "Canzoni in lettura: %1")
        != QLatin1String("Canzoni in lettura: %1"))
        return true;
    static const QRegularExpression songs(
        QStringLiteral("^(?:(?:Importate|Aggiunte alla scaletta) \\d+ canzoni|\\d+ presentazion)"));
    static const QRegularExpression copies(QStringLiteral("^Aggiunt[oi] \\d+ sfond"));
    return (reading(part) ? songs : copies).match(notice).hasMatch();
}

// The report of the call that has just answered, as it stands once what it left under way has
// ended: each part still to come replaced by the notice that brought it. *failed gets whether the
// operator was warned, by the call's notice or by those later ones. Call it right after the call.
inline QString settled(const Notices &notices, const QString &answer, bool *failed = nullptr)
{
    const qsizetype told = notices.texts.size();
    bool warned = told > 0 && notices.texts.at(told - 1) == answer && notices.failed.at(told - 1);
    QStringList parts = answer.split(QStringLiteral(" · "));
    QList<qsizetype> taken;
    for (QString &part : parts) {
        if (!pending(part))
            continue;
        // A reading and a copy may end in either order.
        qsizetype found = -1;
        const bool came = QTest::qWaitFor(
            [&] {
                for (qsizetype i = told; i < notices.texts.size() && found < 0; ++i) {
                    if (!taken.contains(i) && reports(part, notices.texts.at(i)))
                        found = i;
                }
                return found >= 0;
            },
            60000);
        if (!came)
            break;
        taken << found;
        part = notices.texts.at(found);
        warned = warned || notices.failed.at(found);
    }
    if (failed)
        *failed = warned;
    return parts.join(QStringLiteral(" · "));
}

// Holds the threads that touch outside files, through the readers' start hook, counted from 1 in
// the order they start: those before the stalled one until turned() (all of them without one),
// that one and the later ones until letGo(), as a volume that stopped answering. Given a list of
// numbers instead, only those threads are held, until letGo(). A thread held a minute is let go
// and counted as overdue: what should have let it go never ran.
class ReaderHold
{
public:
    explicit ReaderHold(int stalledFrom = 0) : ReaderHold(stalledFrom, {}) { }
    explicit ReaderHold(const QList<int> &only) : ReaderHold(0, only) { }

private:
    ReaderHold(int stalledFrom, const QList<int> &only) : m_state(std::make_shared<State>())
    {
        m_state->stalledFrom = stalledFrom;
        m_state->only = only;
        LinkedReader::setWorkerStartHook([state = m_state] {
            // Only this copy is used past here: the hook may be taken away while it returns.
            const std::shared_ptr<State> held = state;
            QMutexLocker lock(&held->mutex);
            const int number = ++held->started;
            ++held->inside;
            held->changed.wakeAll();
            const auto free = [&] {
                if (held->letGo)
                    return true;
                if (!held->only.isEmpty())
                    return !held->only.contains(number);
                return held->turned && (held->stalledFrom == 0 || number < held->stalledFrom);
            };
            QDeadlineTimer limit(60000);
            while (!free()) {
                if (!held->changed.wait(&held->mutex, limit)) {
                    ++held->overdue;
                    break;
                }
            }
            --held->inside;
            held->changed.wakeAll();
        });
    }

public:
    ~ReaderHold()
    {
        letGo();
        QMutexLocker lock(&m_state->mutex);
        while (m_state->inside > 0)
            m_state->changed.wait(&m_state->mutex);
        lock.unlock();
        LinkedReader::setWorkerStartHook({});
    }

    void turned() { set(&State::turned); }
    void letGo() { set(&State::letGo); }

    int started() const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->started;
    }
    int overdue() const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->overdue;
    }

private:
    struct State
    {
        QMutex mutex;
        QWaitCondition changed;
        int stalledFrom = 0;
        QList<int> only;
        int started = 0;
        int inside = 0;
        int overdue = 0;
        bool turned = false;
        bool letGo = false;
    };

    void set(bool State::*flag)
    {
        QMutexLocker lock(&m_state->mutex);
        (*m_state).*flag = true;
        m_state->changed.wakeAll();
    }

    std::shared_ptr<State> m_state;
};

} // namespace SlowReads
