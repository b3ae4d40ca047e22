import QtQuick
import Quorvella

// One slide as a small picture over the background on air, as the audience will see it. It rings
// the slide on air and the chosen ones, and reports clicks, right clicks and the end of a drag;
// what they mean is up to its user.
Item {
    id: thumb

    property var template: ({})
    property var content: ({})
    property string label: ""
    // False leaves the texts' shadows out (see TemplateElement.shadows).
    property bool shadows: true
    property bool isLive: false
    property bool repeat: false
    property bool modified: false
    property bool selected: false
    property Item dragTarget: null
    readonly property bool dragging: area.dragActive

    signal clicked(int modifiers)
    signal rightClicked()
    signal dragFinished()

    implicitHeight: width * 9 / 16

    RoundClip {
        objectName: "thumbClip"
        anchors.fill: parent
        radius: 8
        color: "black"
        opacity: thumb.repeat ? 0.72 : 1

        Image {
            objectName: "thumbBackground"
            anchors.fill: parent
            source: Live.backgroundThumb
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: Live.backgroundThumb !== ""
        }

        SlideView {
            objectName: "thumbSlide"
            anchors.fill: parent
            template: thumb.template
            content: thumb.content
            onLight: Live.backgroundLight
            shadows: thumb.shadows
        }
    }

    // Outside the picture, so the ring never covers the slide.
    Rectangle {
        objectName: "thumbRing"
        anchors.fill: parent
        anchors.margins: -4
        radius: 11
        color: "transparent"
        border.width: thumb.isLive ? 3 : thumb.selected ? 2 : 0
        border.color: thumb.isLive ? Tema.live : Tema.sel
    }

    Rectangle {
        objectName: "thumbLabel"
        x: 6
        y: 6
        width: labelText.implicitWidth + 10
        height: labelText.implicitHeight + 4
        radius: 4
        color: "#99000000"
        visible: thumb.label !== ""

        Text {
            id: labelText
            anchors.centerIn: parent
            text: thumb.label
            color: "white"
            font.family: Tema.font
            font.pixelSize: 10
            font.weight: 700
        }
    }

    Rectangle {
        objectName: "thumbDot"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 7
        anchors.topMargin: 7
        width: 8
        height: 8
        radius: 4
        color: Tema.acc
        visible: thumb.modified
    }

    // The drag is tracked here rather than by the toolkit's drag, which starts only on the move
    // after the one that passes the threshold: a release right after that move must not be a click.
    MouseArea {
        id: area
        objectName: "thumbArea"

        property point pressScene
        property point lastScene
        property bool dragActive: false
        property bool dragged: false

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        // A slide that can be dragged is not a handle for scrolling the list around it.
        preventStealing: thumb.dragTarget !== null

        onPressed: mouse => {
            pressScene = mapToItem(null, mouse.x, mouse.y)
            dragged = false
        }
        onPositionChanged: mouse => {
            const target = thumb.dragTarget
            if (!target || !pressed)
                return
            const scene = mapToItem(null, mouse.x, mouse.y)
            if (!dragActive) {
                if (Math.abs(scene.x - pressScene.x) <= 8 && Math.abs(scene.y - pressScene.y) <= 8)
                    return
                lastScene = pressScene
                dragged = true
                dragActive = true
            }
            // Through the scene, so the target may change parents during the drag.
            const from = target.parent.mapFromItem(null, lastScene.x, lastScene.y)
            const to = target.parent.mapFromItem(null, scene.x, scene.y)
            target.x += to.x - from.x
            target.y += to.y - from.y
            lastScene = scene
        }
        // Still dragging while the signal runs: a drop bound to the drag can complete first.
        onReleased: {
            if (!dragActive)
                return
            thumb.dragFinished()
            dragActive = false
        }
        onCanceled: dragActive = false
        onClicked: mouse => {
            if (dragged)
                return
            if (mouse.button === Qt.RightButton)
                thumb.rightClicked()
            else
                thumb.clicked(mouse.modifiers)
        }
    }
}
