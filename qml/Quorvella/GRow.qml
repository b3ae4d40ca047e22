import QtQuick
import QtQuick.Layouts
import Quorvella

// The list row of the glass panels: choice dot, icon, title over subtitle, and whatever controls
// its user declares inside it at the right. It only reports clicks; the user decides what they do.
Rectangle {
    id: row

    property string iconName: ""
    property string title
    property string subtitle: ""
    property bool on: false
    property bool radio: false
    // Visual objects become the trailing row's children; others (a menu) are held as its data.
    default property alias trailing: trailingRow.data

    readonly property bool hot: area.containsMouse
    readonly property color ink: on ? Tema.gOnInk : Tema.gInk

    signal clicked()
    signal rightClicked()
    signal doubleClicked()

    Layout.fillWidth: true
    implicitHeight: subtitle !== "" ? 50 : 40
    radius: Tema.rCtl
    color: on ? Tema.gSel : hot ? Tema.gHover : "transparent"

    Behavior on color {
        ColorAnimation { duration: 160 }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => mouse.button === Qt.RightButton ? row.rightClicked() : row.clicked()
        // Handled, so the second release of a double click is no further click.
        onDoubleClicked: row.doubleClicked()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        spacing: 10

        Rectangle {
            objectName: "dot"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Layout.alignment: Qt.AlignVCenter
            visible: row.radio
            radius: 7
            color: "transparent"
            border.width: 1.5
            border.color: row.on ? Tema.gOnInk : Tema.gMut

            Rectangle {
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                color: Tema.gOnInk
                visible: row.on
            }
        }

        Icon {
            objectName: "icon"
            Layout.preferredWidth: 17
            Layout.preferredHeight: 17
            Layout.alignment: Qt.AlignVCenter
            visible: row.iconName !== ""
            name: row.iconName
            color: row.on ? Tema.gOnInk : row.hot ? Tema.gInk : Tema.gMut
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 1

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.ink
                font.family: Tema.font
                font.pixelSize: 14
                font.weight: 600
            }

            Text {
                objectName: "subtitle"
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.on ? Qt.rgba(Tema.gOnInk.r, Tema.gOnInk.g, Tema.gOnInk.b, 0.65) : Tema.gMut
                font.family: Tema.font
                font.pixelSize: 12
            }
        }

        Row {
            id: trailingRow
            objectName: "trailing"
            Layout.alignment: Qt.AlignVCenter
            // Empty, it takes no spacing either.
            visible: children.length > 0
            spacing: 4
        }
    }
}
