import QtQuick
import QtQuick.Window
import Quorvella

// The stage display window. The output manager shows, hides and places it; while hidden its view
// does no work.
Window {
    id: root

    title: qsTr("Brevano · Palco")
    color: "#000000"

    StageView {
        objectName: "stageView"
        anchors.fill: parent
        active: root.visible
    }
}
