import QtQuick
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects

// One tooltip serves every owner in a window: it moves, retexts and resizes from owner to owner.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 8

    // Single words get a box at least 40 wide; long texts wrap inside 360.
    implicitWidth: Math.min(360, Math.max(40, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    margins: 8
    topPadding: 8
    bottomPadding: 9
    leftPadding: 13
    rightPadding: 13
    delay: 500
    font.pixelSize: 12
    font.weight: Font.Medium

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                 | T.Popup.CloseOnReleaseOutsideParent

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 90 }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        lineHeight: 1.15
        lineHeightMode: Text.ProportionalHeight
        horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
        color: control.palette.toolTipText
    }

    background: Item {
        id: tipBackground

        // An effect built for the previous owner keeps that owner's shape: build it again for
        // the new size, but only once the one being built is complete.
        function refit() {
            if (shadow.status !== Loader.Ready)
                return
            shadow.active = false
            shadow.active = true
        }

        onWidthChanged: refit()
        onHeightChanged: refit()

        Rectangle {
            id: tipShape
            anchors.fill: parent
            radius: 9
            color: control.palette.toolTipBase
            visible: false
            layer.enabled: true
        }

        // The software renderer draws no shader effects: there the box goes without a shadow.
        Loader {
            id: shadow
            objectName: "tipShadow"
            anchors.fill: parent
            active: true
            sourceComponent: tipBackground.GraphicsInfo.shaderType === GraphicsInfo.RhiShader
                             ? shadowComponent : null
        }

        Component {
            id: shadowComponent

            DropShadow {
                source: tipShape
                transparentBorder: true
                color: Qt.rgba(0, 0, 0, 0.35)
                radius: 32
                samples: 65
                verticalOffset: 4
                horizontalOffset: 0
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 9
            color: control.palette.toolTipBase
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
    }
}
