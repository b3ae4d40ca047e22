import QtQuick
import QtQuick.Templates as T

T.Menu {
    id: control

    // The list's width is fixed, so every menu is 230 wide whatever its entries say.
    implicitWidth: Math.max(220, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    padding: 5
    margins: 0
    overlap: 1

    delegate: MenuItem {}

    contentItem: ListView {
        implicitWidth: 220
        implicitHeight: contentHeight
        model: control.contentModel
        clip: true
        currentIndex: control.currentIndex
        // A menu that fits its window stays put; only a taller one scrolls.
        interactive: Window.window
                     ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height
                     : false
    }

    background: Rectangle {
        implicitWidth: 220
        radius: 14
        color: control.palette.window
        border.width: 1
        border.color: control.palette.mid
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.94; to: 1; duration: 280; easing.type: Easing.OutBack }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 110 }
    }
}
