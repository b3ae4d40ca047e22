import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: control

    // The label's own left padding already holds the indicator and the spacing, so they count
    // twice here: the preferred width is the text width plus 60.
    implicitWidth: implicitIndicatorWidth + implicitContentWidth + leftPadding + rightPadding + spacing
    implicitHeight: Math.max(implicitIndicatorHeight, implicitContentHeight) + topPadding + bottomPadding

    padding: 4
    spacing: 8
    font.pixelSize: 13

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: 5
        color: control.checked ? control.palette.highlight : control.palette.base
        border.width: control.checked ? 0 : 1.5
        border.color: control.visualFocus ? control.palette.highlight : control.palette.placeholderText

        CheckMark {
            objectName: "checkMark"
            anchors.centerIn: parent
            visible: control.checked
            color: control.palette.highlightedText
        }
    }

    contentItem: Text {
        leftPadding: control.indicator ? control.indicator.width + control.spacing : 0
        text: control.text
        // Labels may be names of files and folders: never read as markup.
        textFormat: Text.PlainText
        font: control.font
        color: control.palette.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        opacity: control.enabled ? 1 : 0.5
    }
}
