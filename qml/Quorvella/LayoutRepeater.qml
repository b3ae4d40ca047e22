import QtQuick

// A Repeater for the inside of a RowLayout, ColumnLayout or GridLayout. Qt 6.4's layouts keep a
// removed delegate in their arrangement until their next polish, and the delegate is deleted
// before that: a resize in between (a panel's width in motion) reads the deleted item and the
// program crashes. Polished as soon as the delegates change, the layout lets go of them at once.
Repeater {
    onModelChanged: if (parent) parent.ensurePolished()
    onCountChanged: if (parent) parent.ensurePolished()
}
