import QtQuick
import QtQuick.Window
import Quorvella

// The side panel as the director window holds it: right of a 68 px rail over a work area it
// blurs. `document` is the panel's document while it is shown.
Window {
    id: host

    property alias panel: panel
    readonly property Item document: body ? body.item : null
    readonly property Item body: {
        const children = panel.contentItem ? panel.contentItem.children : []
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "panelBody")
                return children[i]
        }
        return null
    }

    width: 560
    height: 1100
    visible: true
    color: Tema.bg

    Rectangle {
        id: work
        x: 68
        width: parent.width - 68
        height: parent.height
        color: Tema.dark ? "#23252C" : "#D2D4DA"
    }

    SidePanel {
        id: panel
        objectName: "sidePanel"
        x: 76
        y: 10
        height: parent.height - 20
        blurSource: work
    }
}
