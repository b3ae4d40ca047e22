#pragma once

#include <QString>

class ShowContext;

// Events and their rundowns as the operator prepares them: creating, opening and renaming an
// event, its logo, adding, renaming, removing and duplicating rundowns, and undo and redo of
// every edit with their announcements. It decides which rundown is current afterwards; the
// edits themselves are the open event's.
class EventsAndRundowns
{
public:
    explicit EventsAndRundowns(ShowContext &context);

    void newEvent(const QString &name);
    void openEvent(const QString &id);
    void renameEvent(const QString &name);
    void setEventLogo(const QString &fileUrl);

    // Rundowns by flat index.
    void addScaletta(const QString &day, const QString &name);
    void renameScaletta(int index, const QString &day, const QString &name);
    void removeScaletta(int index);
    void duplicateScaletta(int index);

    void undo();
    void redo();

private:
    ShowContext &m_context;
};
