#include "show/eventsandrundowns.h"

#include "content/showcontext.h"
#include "model/library.h"
#include "model/showdocument.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <QUrl>

// The operator's messages are the controller's texts and are translated under its name.

EventsAndRundowns::EventsAndRundowns(ShowContext &context) : m_context(context) { }

void EventsAndRundowns::newEvent(const QString &name)
{
    m_context.document().newEvent(name);
}

void EventsAndRundowns::openEvent(const QString &id)
{
    m_context.document().openEvent(id);
}

void EventsAndRundowns::renameEvent(const QString &name)
{
    m_context.document().renameEvent(name);
}

void EventsAndRundowns::setEventLogo(const QString &fileUrl)
{
    ShowDocument &document = m_context.document();
    // Without an open event the picture would be copied for nothing.
    if (document.event().id.isEmpty())
        return;
    if (fileUrl.isEmpty()) {
        document.setEventLogo(QString());
        return;
    }
    const QString logo = m_context.library().importTemplateAsset(QUrl(fileUrl).toLocalFile());
    if (logo.isEmpty()) {
        m_context.postFailure(QCoreApplication::translate("ShowController", "Logo non copiato"));
        return;
    }
    document.setEventLogo(logo);
    m_context.post(QCoreApplication::translate(
        "ShowController", "Logo dell'evento impostato: si vede con il tasto Logo (F12)"));
}

void EventsAndRundowns::addScaletta(const QString &day, const QString &name)
{
    // The selection ignores an index that is not valid or already current.
    m_context.selectScaletta(m_context.document().addScaletta(day, name));
}

void EventsAndRundowns::renameScaletta(int index, const QString &day, const QString &name)
{
    m_context.document().renameScaletta(index, day, name);
}

void EventsAndRundowns::removeScaletta(int index)
{
    ShowDocument &document = m_context.document();
    const int count = document.scalettaCount();
    if (count <= 1) {
        m_context.postFailure(QCoreApplication::translate(
            "ShowController", "Un evento ha sempre almeno una scaletta"));
        return;
    }
    const int current = m_context.currentScaletta();
    document.removeScaletta(index);
    const int left = document.scalettaCount();
    if (left == count || current < left)
        return;
    // The index fell past the end: the new last rundown shows from its first block, as when the
    // operator selects it. The rebuild may already have moved the index there.
    m_context.selectScaletta(left - 1);
    const Scaletta *last = document.scaletta(left - 1);
    if (last && !last->elementi.isEmpty())
        m_context.selectItem(last->elementi.first().uid);
}

void EventsAndRundowns::duplicateScaletta(int index)
{
    m_context.selectScaletta(m_context.document().duplicateScaletta(index));
}

void EventsAndRundowns::undo()
{
    ShowDocument &document = m_context.document();
    if (!document.undoStack().canUndo())
        return;
    m_context.post(QCoreApplication::translate("ShowController", "Annullato: %1")
                       .arg(document.undoStack().undoText()));
    document.undo();
}

void EventsAndRundowns::redo()
{
    ShowDocument &document = m_context.document();
    if (!document.undoStack().canRedo())
        return;
    m_context.post(QCoreApplication::translate("ShowController", "Ripetuto: %1")
                       .arg(document.undoStack().redoText()));
    document.redo();
}
