import QtQuick
import QtQuick.Window
import Quorvella

// The video-mixer window. The output manager shows, hides and places it.
Window {
    id: root

    title: qsTr("Brevano · Regia")
    color: "black"
}
