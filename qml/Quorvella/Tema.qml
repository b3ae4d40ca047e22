pragma Singleton
import QtQuick

// The director window's colours, radii, font and type sizes. Every colour is a binding on dark,
// so a change of theme repaints every document at once.
// No "import Quorvella" here: two singletons of the module that both import it load each other
// in a cycle. The module's own documents, UiState among them, are seen without it.
QtObject {
    readonly property bool dark: UiState.darkTheme

    // Surfaces, text and shadow.
    readonly property color bg: dark ? "#0F1013" : "#E6E7EA"
    readonly property color panel: dark ? "#1E1F25" : "#FFFFFF"
    readonly property color hi: dark ? "#2A2B32" : "#EDEEF0"
    readonly property color line: dark ? "#2C2E36" : "#D8DADF"
    readonly property color cardLine: dark ? Qt.rgba(1, 1, 1, 0.045) : Qt.rgba(0, 0, 0, 0.06)
    readonly property color cardSheen: dark ? Qt.rgba(1, 1, 1, 0.045) : Qt.rgba(1, 1, 1, 0)
    readonly property color field: dark ? "#1A1B20" : "#FFFFFF"
    readonly property color fieldLine: dark ? "#42454F" : "#C6C9D0"
    readonly property color ink: dark ? "#ECECEF" : "#1B1C20"
    readonly property color mut: dark ? "#9497A3" : "#686B74"
    readonly property color shadow: dark ? Qt.rgba(0, 0, 0, 0.55) : Qt.rgba(0.12, 0.13, 0.17, 0.18)

    // Action and state.
    readonly property color acc: dark ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(0.09, 0.09, 0.11, 0.8)
    // A declaration named "on" and a capital keeps no binding (the engine reads it as a signal
    // handler; a plain value is kept), so the text colour on accents is bound inside and aliased.
    readonly property alias onAcc: accentText.colour
    readonly property QtObject accentText: QtObject {
        id: accentText
        readonly property color colour: dark ? "#0B0B0D" : "#FFFFFF"
    }
    readonly property color brand: dark ? "#F2A04A" : "#D9822B"
    readonly property color live: dark ? "#FF5C61" : "#E5484D"
    readonly property color sel: dark ? "#4EA1FF" : "#2F7BEA"
    readonly property color ok: dark ? "#5CC497" : "#2E8B57"
    readonly property color warn: dark ? "#F2C14E" : "#B7791F"
    readonly property color onColor: "#FFFFFF"
    readonly property color guide: "#FF4FD8"

    // Navigation rail and glass panels.
    readonly property color rail: dark ? "#0B0C0E" : "#DDDFE3"
    readonly property color glass: dark ? Qt.rgba(0.09, 0.095, 0.11, 0.70)
                                        : Qt.rgba(0.975, 0.977, 0.982, 0.66)
    readonly property color gSheen: dark ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.55)
    readonly property color gLine: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.09)
    readonly property color gEdge: dark ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(1, 1, 1, 0.9)
    readonly property color gInk: dark ? "#FFFFFF" : "#16171B"
    readonly property color gMut: dark ? "#B9BBC3" : "#5A5D67"
    readonly property color gDim: dark ? "#868994" : "#8B8E97"
    readonly property color gHover: dark ? Qt.rgba(1, 1, 1, 0.09) : Qt.rgba(0, 0, 0, 0.055)
    readonly property color gField: dark ? Qt.rgba(1, 1, 1, 0.06) : Qt.rgba(1, 1, 1, 0.7)
    readonly property color gFieldLine: dark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.14)
    readonly property color gOnInk: dark ? "#0B0B0D" : "#FFFFFF"
    readonly property color gSel: dark ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(0.09, 0.09, 0.11, 0.8)
    readonly property color gRaised: dark ? "#2A2A31" : "#F3F4F6"

    // Tooltips.
    readonly property color tip: dark ? "#383A43" : "#24252B"
    readonly property color tipInk: "#F4F4F6"

    // Corner radii.
    readonly property int rCard: 22
    readonly property int rCtl: 12

    // Font and type scale.
    readonly property string font: "Inter Variable"
    // Menlo where it is installed, else the system's monospace face.
    readonly property string mono: Qt.fontFamilies().indexOf("Menlo") >= 0 ? "Menlo" : "monospace"
    readonly property int fsLabel: 11
    readonly property int fsSmall: 12
    readonly property int fsBody: 13
    readonly property int fsSection: 15
    readonly property int fsTitle: 18

    // Block kinds; a document that meets another kind brings its own fallback.
    readonly property var tipoColore: ({
        "canzone": Qt.color("#7C66DC"),
        "bibbia": Qt.color("#2F8F83"),
        "passo": Qt.color("#2F8F83"),
        "libero": Qt.color("#C2557A")
    })
    readonly property var tipoIcona: ({
        "canzone": "musica",
        "bibbia": "bibbia",
        "passo": "bibbia",
        "libero": "immagine"
    })
}
