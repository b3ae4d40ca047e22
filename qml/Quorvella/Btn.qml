import QtQuick
import QtQuick.Controls
import Quorvella

// The director window's button: almost a pill, with a light gradient like a raised key.
AbstractButton {
    id: control

    property color tint: Tema.hi
    property color textColor: Tema.ink
    property bool outline: false
    property bool on: false
    property string iconName: ""

    readonly property color labelColor: on ? Tema.panel : textColor
    readonly property color baseColor: on ? Tema.ink
                                     : hovered && enabled ? Qt.lighter(tint, Tema.dark ? 1.22 : 1.03)
                                     : tint

    implicitWidth: Math.max(32, implicitContentWidth + 28)
    implicitHeight: 32
    padding: 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    font.pixelSize: 12

    background: Rectangle {
        radius: Math.min(control.height / 2, Tema.rCtl + 2)
        color: !control.outline ? control.baseColor
             : control.hovered && control.enabled ? Qt.rgba(control.textColor.r, control.textColor.g,
                                                            control.textColor.b, 0.1)
             : "transparent"
        gradient: control.outline ? null : sheen
        border.width: control.outline ? 1.5 : 1
        border.color: control.outline ? control.textColor
                    : Tema.dark ? Qt.rgba(1, 1, 1, control.on ? 0 : 0.06)
                    : Qt.rgba(0, 0, 0, control.on ? 0 : 0.08)
        opacity: control.enabled ? 1 : 0.4
        scale: control.down ? 0.96 : 1

        Behavior on scale {
            NumberAnimation { duration: 140; easing.type: Easing.OutBack }
        }

        Gradient {
            id: sheen
            GradientStop { position: 0; color: Qt.lighter(control.baseColor, Tema.dark ? 1.18 : 1.06) }
            GradientStop { position: 1; color: Qt.darker(control.baseColor, Tema.dark ? 1.04 : 1.05) }
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                visible: control.iconName !== ""
                name: control.iconName
                color: control.labelColor
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== ""
                text: control.text
                color: control.labelColor
                font.family: Tema.font
                font.pixelSize: control.font.pixelSize
                font.weight: Font.Bold
            }
        }
    }
}
