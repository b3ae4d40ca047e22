#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QDialog;

namespace TestSupport {

// Works the toolkit's widget dialogs as a user would, for the UI tests: the dialogs are windows of
// their own, out of reach of the test cases' items. Each is found by the object name of the
// chooser that opened it.
class DialogDriver : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The dialog is open on screen.
    Q_INVOKABLE bool shown(const QString &name) const;
    // The folder a file dialog shows.
    Q_INVOKABLE QString folder(const QString &name) const;
    // Every one of the names is listed in the file dialog's view, with its size and type read,
    // in the order given.
    Q_INVOKABLE bool listed(const QString &name, const QStringList &files) const;
    // Clicks the first listed name, then each of the others with Ctrl held.
    Q_INVOKABLE bool pick(const QString &name, const QStringList &files);
    // Clicks the listed name with the keyboard modifiers held (Qt.ShiftModifier, …).
    Q_INVOKABLE bool click(const QString &name, const QString &file, int modifiers = 0);
    // Presses the key in the file dialog's list of files, the modifiers held.
    Q_INVOKABLE bool press(const QString &name, int key, int modifiers = 0);
    // The text of the file dialog's name field.
    Q_INVOKABLE QString fieldText(const QString &name) const;
    // Pastes the text into the name field, in place of what it held, then presses Enter there.
    // A question the dialog asks meanwhile is answered with No.
    Q_INVOKABLE bool pasteAndEnter(const QString &name, const QString &text);
    // Presses Enter in the name field as it is. A question the dialog asks meanwhile (it waits
    // for the answer before Enter returns) is answered with Yes or No.
    Q_INVOKABLE bool enter(const QString &name, bool yes);
    // The text of the button that accepts the dialog, without its mnemonic.
    Q_INVOKABLE QString acceptText(const QString &name) const;
    // Clicks the button that accepts the dialog.
    Q_INVOKABLE bool clickAccept(const QString &name);
    // Every text the dialog shows: title, labels, buttons, boxes, fields' placeholders, column
    // headers and the choices of its lists.
    Q_INVOKABLE QStringList texts(const QString &name) const;
    // The last question a dialog asked while Enter was pressed; empty when none was asked.
    Q_INVOKABLE QString lastQuestion() const { return m_question; }
    // Cancels every dialog still open.
    Q_INVOKABLE void closeAll();
    // Saves the whole screen, as PNG.
    Q_INVOKABLE bool grabScreen(const QString &path) const;

private:
    static QDialog *dialog(const QString &name);
    // Presses Enter in the field, answering the first question asked meanwhile.
    void pressEnter(QWidget *field, bool yes);

    QString m_question;
};

} // namespace TestSupport
