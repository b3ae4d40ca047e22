import QtQuick
import QtQuick.Templates as T

T.Menu {
    id: control

    // As wide as the longest entry, at least 230, and never wider than its window: only there
    // is an entry cut with an ellipsis.
    readonly property real widestEntry: {
        let widest = 220
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.visible)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }
    readonly property real roomInWindow: parent && parent.Window.window
                                         ? parent.Window.window.width - 16 : Infinity

    implicitWidth: Math.min(roomInWindow,
                            Math.max(220, implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    padding: 5
    margins: 0
    overlap: 1

    delegate: MenuItem {}

    contentItem: ListView {
        implicitWidth: control.widestEntry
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
