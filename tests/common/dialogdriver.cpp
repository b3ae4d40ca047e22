/*
 * Each call looks its dialog up afresh by object name among the visible top-level windows, finds
 * the part it needs (file view, name field, accept button) and then reads it or sends it mouse and
 * key events. No call waits for a dialog to appear: with nothing found it gives false or an empty
 * result at once. The state kept between calls is m_question, which pressEnter clears and then
 * fills if a message box turns up during the key press.
 */
#include "dialogdriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace TestSupport {

namespace {

// Removes every ampersand, so "&Open" becomes "Open" and a test need not know which letter is the
// shortcut.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The file dialog's list of files, in whichever view it shows (list or details).
QAbstractItemView *listView(QDialog *dialog)
{
    if (!dialog)
        return nullptr;
    // Both names belong to Qt's own file dialog, which holds the two views at once and shows one
    // of them. Visibility therefore decides, not mere presence.
    for (const QString &name : {QStringLiteral("treeView"), QStringLiteral("listView")}) {
        auto *view = dialog->findChild<QAbstractItemView *>(name);
        if (view && view->isVisible())
            return view;
    }
    return nullptr;
}

// Looks only at the direct children of the view's root, which is the folder on show. The name must
// match exactly, case included; an invalid index means it is not there.
QModelIndex rowNamed(QAbstractItemView *view, const QString &file)
{
    const QAbstractItemModel *model = view->model();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (index.data().toString() == file)
            return index;
    }
    return {};
}

QLineEdit *nameField(QDialog *dialog)
{
    return dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
}

// Goes by role rather than label, so it works whether the button says Open, Save or a translation.
QAbstractButton *acceptButton(QDialog *dialog)
{
    const auto *box = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
    if (!box)
        return nullptr;
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    }
    return nullptr;
}

QMessageBox *messageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

// Visibility is part of the match because a closed dialog can live on as a hidden object with the
// same name.
QDialog *DialogDriver::dialog(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *found = qobject_cast<QDialog *>(widget);
        if (found && found->objectName() == name && found->isVisible())
            return found;
    }
    return nullptr;
}

bool DialogDriver::shown(const QString &name) const
{
    return dialog(name) != nullptr;
}

QString DialogDriver::folder(const QString &name) const
{
    auto *files = qobject_cast<QFileDialog *>(dialog(name));
    return files ? files->directory().absolutePath() : QString();
}

bool DialogDriver::listed(const QString &name, const QStringList &files) const
{
    QAbstractItemView *view = listView(dialog(name));
    if (!view)
        return false;
    // Starts below any real row so that a first file at row 0 passes. Files at rows 2 and 5 pass
    // in that order; asked for as 5 then 2 they fail, since 2 < 5.
    int lastRow = -1;
    for (const QString &file : files) {
        const QModelIndex index = rowNamed(view, file);
        // Until the dialog has read a file's details it sorts its rows again, and a selection
        // made meanwhile loses the order it was made in; a range takes the rows as they stand.
        if (!index.isValid() || index.siblingAtColumn(1).data().toString().isEmpty()
            || index.siblingAtColumn(2).data().toString().isEmpty() || index.row() < lastRow)
            return false;
        lastRow = index.row();
    }
    return true;
}

bool DialogDriver::pick(const QString &name, const QStringList &files)
{
    for (const QString &file : files) {
        // For a, b, c the plain click on a replaces any earlier selection, and Ctrl adds b and c.
        // The first name is told by value, so the names must differ. On failure the clicks already
        // made stay in effect.
        if (!click(name, file, file == files.first() ? Qt::NoModifier : Qt::ControlModifier))
            return false;
    }
    return true;
}

bool DialogDriver::click(const QString &name, const QString &file, int modifiers)
{
    QAbstractItemView *view = listView(dialog(name));
    if (!view)
        return false;
    const QModelIndex index = rowNamed(view, file);
    if (!index.isValid())
        return false;
    // The click lands at a point in viewport coordinates, so a row scrolled out of sight must be
    // brought into view before its rectangle is taken.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                      view->visualRect(index).center());
    return true;
}

bool DialogDriver::press(const QString &name, int key, int modifiers)
{
    QAbstractItemView *view = listView(dialog(name));
    if (!view)
        return false;
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    return true;
}

QString DialogDriver::fieldText(const QString &name) const
{
    QLineEdit *field = nameField(dialog(name));
    return field ? field->text() : QString();
}

bool DialogDriver::pasteAndEnter(const QString &name, const QString &text)
{
    QLineEdit *field = nameField(dialog(name));
    if (!field)
        return false;
    field->setFocus();
    // insert() replaces the selection; without this the text would go in at the cursor, beside the
    // old name.
    field->selectAll();
    // In one piece, as a paste: the dialog acts on a folder separator as it is typed.
    field->insert(text);
    // The suggestions under the field, put away as a user does before pressing Enter.
    if (QCompleter *completer = field->completer(); completer && completer->popup()->isVisible())
        completer->popup()->hide();
    pressEnter(field, false);
    return true;
}

bool DialogDriver::enter(const QString &name, bool yes)
{
    QLineEdit *field = nameField(dialog(name));
    if (!field)
        return false;
    field->setFocus();
    pressEnter(field, yes);
    return true;
}

void DialogDriver::pressEnter(QWidget *field, bool yes)
{
    m_question.clear();
    // The dialog asks in a message box of its own event loop, inside the key press: the answer
    // comes from a timer that looks for the box while that loop runs.
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [this, &watch, yes] {
        QMessageBox *box = messageBox();
        if (!box)
            return;
        // Stopped before the click, which may itself run events, so the handler cannot fire twice.
        // One question is answered per Enter.
        watch.stop();
        m_question = box->text();
        // button() gives null when the box lacks that answer, as a notice with just OK does. The
        // fallbacks exist because the box has to close one way or another, or the key press that
        // opened it would not return.
        QAbstractButton *button = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
        if (!button)
            button = box->escapeButton();
        if (!button)
            button = box->defaultButton();
        if (button)
            button->click();
        else
            box->reject();
    });
    watch.start();
    // Returns once a box opened by the key has closed, so the question is already stored when the
    // caller goes on. The timer dies with this function, and a box appearing later is left alone.
    QTest::keyClick(field, Qt::Key_Return);
}

QString DialogDriver::acceptText(const QString &name) const
{
    QAbstractButton *button = acceptButton(dialog(name));
    return button ? withoutMnemonic(button->text()) : QString();
}

bool DialogDriver::clickAccept(const QString &name)
{
    QAbstractButton *button = acceptButton(dialog(name));
    // A disabled button ignores clicks, so this reports false instead of a press without effect.
    // Nothing watches for message boxes here, unlike in pressEnter.
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

QStringList DialogDriver::texts(const QString &name) const
{
    QDialog *found = dialog(name);
    if (!found)
        return {};
    QStringList texts{found->windowTitle()};
    // Blank texts are dropped, such as those of buttons with only an icon; the title, already in
    // the list, is kept even when empty.
    const auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append(withoutMnemonic(text));
    };
    for (const QLabel *label : found->findChildren<QLabel *>()) {
        if (label->isVisible())
            add(label->text());
    }
    for (const QAbstractButton *button : found->findChildren<QAbstractButton *>()) {
        if (button->isVisible()) {
            add(button->text());
            add(button->toolTip());
        }
    }
    for (const QGroupBox *box : found->findChildren<QGroupBox *>())
        add(box->title());
    for (const QComboBox *combo : found->findChildren<QComboBox *>()) {
        if (combo->isVisible()) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        }
    }
    for (const QHeaderView *header : found->findChildren<QHeaderView *>()) {
        const QAbstractItemModel *model = header->model();
        // The model test sits in the loop condition, so a header without a model adds nothing.
        for (int i = 0; model && i < model->columnCount(); ++i)
            add(model->headerData(i, header->orientation()).toString());
    }
    return texts;
}

void DialogDriver::closeAll()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Message boxes are dialogs too and are closed here as well. reject() takes the Cancel
        // path, so nothing is accepted.
        if (auto *open = qobject_cast<QDialog *>(widget); open && open->isVisible())
            open->reject();
    }
}

bool DialogDriver::grabScreen(const QString &path) const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Window id 0 stands for the whole screen, here the primary one. The result is false without a
    // screen or when the file cannot be written.
    return screen && screen->grabWindow(0).save(path, "PNG");
}

} // namespace TestSupport
