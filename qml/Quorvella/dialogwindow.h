#pragma once

class QDialog;
class QObject;
class QWindow;

// What the program's file and colour dialogs share: each is a window of its own, modal above the
// window of the document that holds it.
namespace DialogWindow {

// False, with a warning on the console, where the program runs without the widget application
// the toolkit's dialogs need.
bool available();

// The window of the nearest item among the object's parents; null when none is in a window.
QWindow *hostOf(const QObject *object);

// Makes the dialog modal above host (when there is one), centred on it, and opens it.
void openAbove(QDialog *dialog, QWindow *host);

} // namespace DialogWindow
