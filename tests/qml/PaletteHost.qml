import QtQuick
import QtQuick.Controls
import Quorvella

// A window whose palette holds one column of the controls' colour contract: "window" as the
// director window fills it, "panel" as the glass side panel does.
ApplicationWindow {
    property string column: "window"
    readonly property bool panel: column === "panel"

    width: 640
    height: 720
    visible: true
    color: panel ? (Tema.dark ? "#141418" : "#F6F7F9") : Tema.bg
    font.family: Tema.font

    palette {
        window: panel ? (Tema.dark ? "#141418" : "#F6F7F9") : Tema.panel
        base: panel ? (Tema.dark ? "#18181D" : "#FFFFFF") : Tema.field
        text: panel ? Tema.gInk : Tema.ink
        button: panel ? (Tema.dark ? "#232329" : "#ECEDF0") : Tema.hi
        highlight: Tema.sel
        highlightedText: Tema.onColor
        mid: panel ? Tema.gFieldLine : Tema.fieldLine
        placeholderText: panel ? Tema.gDim : Tema.mut
        toolTipBase: Tema.tip
        toolTipText: Tema.tipInk
    }
}
