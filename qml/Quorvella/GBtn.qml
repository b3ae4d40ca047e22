import QtQuick
import QtQuick.Controls
import Quorvella

// The button of the glass panels: light ink on the dark glass, dark ink on the light one. A
// thin outline at rest (none when flat), a faint veil under the pointer, filled when primary or on.
AbstractButton {
    id: control

    property string iconName: ""
    property bool primary: false
    property bool flat: false
    property bool danger: false
    property bool on: false
    property int align: Qt.AlignHCenter

    readonly property bool filled: primary || on
    readonly property color ink: filled ? Tema.gOnInk
                               : danger ? Tema.live
                               : hovered ? Tema.gInk
                               : flat ? Tema.gMut
                               : Tema.gInk

    readonly property bool hasIcon: iconName !== ""
    readonly property bool hasText: text !== ""
    readonly property bool leftAligned: align === Qt.AlignLeft

    // The natural row, so the implicit width never depends on the width it sets.
    implicitWidth: Math.max(36, (hasIcon ? 17 : 0) + (hasIcon && hasText ? 8 : 0)
                                + (hasText ? label.implicitWidth + 26 : 16))
    implicitHeight: 36
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    background: Rectangle {
        radius: control.leftAligned ? Tema.rCtl : Math.min(control.height / 2, Tema.rCtl + 4)
        color: control.filled ? Tema.gSel
             : control.hovered || control.down ? Tema.gHover
             : "transparent"
        gradient: control.filled ? fill : null
        border.width: control.filled || control.flat ? 0 : 1
        border.color: Tema.gLine
        opacity: control.enabled ? 1 : 0.35
        scale: control.down ? 0.96 : 1

        Behavior on scale {
            NumberAnimation { duration: 140; easing.type: Easing.OutBack }
        }

        Gradient {
            id: fill
            GradientStop {
                position: 0
                color: Qt.rgba(Tema.gInk.r, Tema.gInk.g, Tema.gInk.b, control.hovered ? 1 : 0.92)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(Tema.gInk.r, Tema.gInk.g, Tema.gInk.b, control.hovered ? 0.8 : 0.72)
            }
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        opacity: control.enabled ? 1 : 0.45

        Row {
            id: row
            x: control.leftAligned ? 0 : (parent.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 17
                height: 17
                visible: control.hasIcon
                name: control.iconName
                color: control.ink
            }

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth,
                                            control.availableWidth - (control.hasIcon ? 25 : 0)))
                visible: control.hasText
                text: control.text
                elide: Text.ElideRight
                color: control.ink
                font.family: Tema.font
                font.pixelSize: 13
                font.weight: 600
            }
        }
    }
}
