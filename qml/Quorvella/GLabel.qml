import QtQuick
import QtQuick.Layouts
import Quorvella

// The section heading of the glass panels: small spaced capitals, optionally with a line above
// that parts one section from the one before.
Text {
    id: label

    property bool divider: false

    Layout.fillWidth: true
    Layout.topMargin: divider ? 22 : 6
    color: Tema.gMut
    elide: Text.ElideRight
    font.family: Tema.font
    font.pixelSize: 11
    font.weight: 700
    font.letterSpacing: 1.2
    font.capitalization: Font.AllUppercase

    // Inside the top margin, 9 px below whatever comes before.
    Rectangle {
        y: -13
        width: label.width
        height: 1
        color: Tema.gLine
        visible: label.divider
    }
}
