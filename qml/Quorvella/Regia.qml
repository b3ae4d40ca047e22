import QtQuick
import QtQuick.Window
import Quorvella

// The video-mixer window: one video-mixer view edge to edge. The output manager shows, hides and
// places it; hidden, it keeps no program running.
Window {
    id: root

    title: qsTr("Brevano · Regia")
    color: "black"

    RegiaView {
        objectName: "regiaView"
        anchors.fill: parent
        mode: Settings.regiaMode
        templateId: Settings.regiaTemplate
        playMedia: root.visible
        running: root.visible
    }
}
