import QtQuick
import QtQuick.Templates as T

T.MenuItem {
    id: control

    implicitWidth: Math.max(200, implicitContentWidth + leftPadding + rightPadding)
    // A hidden entry takes no room: the menu closes the gap.
    implicitHeight: visible ? 32 : 0

    leftPadding: checkable ? 30 : 12
    rightPadding: 24
    font.pixelSize: 13

    indicator: CheckMark {
        objectName: "checkMark"
        x: 10
        y: (control.height - height) / 2
        visible: control.checked
        color: control.palette.highlight
    }

    arrow: Text {
        x: control.width - width - 10
        y: (control.height - height) / 2
        visible: control.subMenu !== null
        text: "›"
        color: control.palette.placeholderText
        font.family: control.font.family
        font.pixelSize: 15
    }

    // Entries may carry names from the library's files: never read as markup.
    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.palette.text
        opacity: control.enabled ? 1 : 0.4
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 9
        color: control.highlighted ? control.palette.highlight : "transparent"
        opacity: control.highlighted ? 0.3 : 1
    }
}
