import QtQuick
import QtQuick.Templates as T

T.ScrollBar {
    id: control

    implicitWidth: horizontal ? 100 : 8
    implicitHeight: horizontal ? 8 : 100
    padding: 1
    minimumSize: 0.1

    // Hidden while the content fits, whatever the policy asks.
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: control.palette.placeholderText
        opacity: control.pressed ? 0.9 : control.hovered || control.active ? 0.6 : 0.3
    }
}
