import QtQuick
import QtQuick.Layouts
import Quorvella

// A notice that stays at the top of the window until its owner hides it. The banner only draws
// and reports its buttons: visibility, text and what the buttons do belong to the owner.
Rectangle {
    id: banner

    // Drawn as plain text: it may carry file names and the system's own messages.
    property string text: ""
    property color tint: Tema.live
    property string actionText: ""
    property bool closable: false

    signal action()
    signal closed()

    implicitHeight: row.implicitHeight + 18
    radius: 12
    color: tint
    border.width: 1
    border.color: Qt.rgba(0, 0, 0, 0.18)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 12

        Icon {
            objectName: "bannerIcon"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            name: "avviso"
            stroke: 2.2
            color: Tema.onColor
        }

        Text {
            objectName: "bannerText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: banner.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Tema.onColor
            font.family: Tema.font
            font.pixelSize: Tema.fsBody
            font.weight: Font.DemiBold
        }

        Btn {
            objectName: "bannerAction"
            Layout.alignment: Qt.AlignVCenter
            visible: banner.actionText !== ""
            text: banner.actionText
            tint: Qt.rgba(1, 1, 1, 0.92)
            textColor: "#16171B"
            onClicked: banner.action()
        }

        Btn {
            objectName: "bannerClose"
            Layout.alignment: Qt.AlignVCenter
            visible: banner.closable
            iconName: "chiudi"
            tint: "transparent"
            textColor: Tema.onColor
            onClicked: banner.closed()
        }
    }
}
