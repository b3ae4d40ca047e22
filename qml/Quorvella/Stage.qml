import QtQuick
import QtQuick.Window
import Quorvella

// The stage display window. The output manager shows, hides and places it.
Window {
    id: root

    title: qsTr("Brevano · Palco")
    color: "#000000"
}
