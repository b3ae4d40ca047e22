import QtQuick
import QtQuick.Templates as T

T.MenuSeparator {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 9
    padding: 4

    // The paddings keep the line 4 in from each end.
    contentItem: Rectangle {
        implicitHeight: 1
        color: control.palette.mid
    }
}
