import QtQuick
import QtQuick.Controls
// The toolkit's control under its own name: "Control" alone is the director window here.
import QtQuick.Controls as T
import QtQuick.Layouts
import Quorvella

// The director window's one glass side panel: the title of the open panel with its pin and close
// buttons, and that panel's document, created when it opens and destroyed after it has faded out.
T.Control {
    id: panel

    // The work area beneath; the director window gives it.
    property Item blurSource: null
    readonly property string pid: UiState.panel
    // What title, width and content show: kept during the closing fade.
    property string shown: ""
    readonly property var info: ({
        "evento": { t: qsTr("Evento"), w: 340, doc: "PanelEvento" },
        "scaletta": { t: qsTr("Scaletta"), w: 340, doc: "PanelScaletta" },
        "libreria": { t: qsTr("Libreria"), w: 360, doc: "PanelLibreria" },
        "template": { t: qsTr("Template"), w: 380, doc: "PanelTemplate" },
        "media": { t: qsTr("Media"), w: 420, doc: "PanelMedia" },
        "bibbia": { t: qsTr("Bibbia"), w: 440, doc: "PanelBibbia" },
        "audio": { t: qsTr("Audio"), w: 440, doc: "PanelAudio" },
        "pubblico": { t: qsTr("Pubblico"), w: 440, doc: "PanelPubblico" },
        "palco": { t: qsTr("Palco"), w: 440, doc: "PanelPalco" },
        "regia": { t: qsTr("Regia"), w: 440, doc: "PanelRegia" },
        "scorciatoie": { t: qsTr("Scorciatoie"), w: 400, doc: "PanelScorciatoie" },
        "impostazioni": { t: qsTr("Impostazioni"), w: 380, doc: "PanelImpostazioni" }
    })
    readonly property var cur: info[shown] || { t: "", w: 340, doc: "" }
    property real reveal: 0

    onPidChanged: if (pid !== "") shown = pid
    // Qt 6.4 refuses this role in the palette group of a namespaced control type.
    Component.onCompleted: palette.placeholderText = Qt.binding(() => Tema.gDim)
    onVisibleChanged: if (!visible) shown = ""

    width: cur.w
    padding: 0
    visible: reveal > 0.01
    opacity: Math.min(1, reveal * 1.6)
    transformOrigin: Item.Left
    scale: 0.9 + 0.1 * reveal

    Behavior on width {
        NumberAnimation { duration: 380; easing.type: Easing.OutBack; easing.overshoot: 0.7 }
    }

    states: State {
        name: "aperto"
        when: panel.pid !== ""
        PropertyChanges { target: panel; reveal: 1 }
    }
    transitions: [
        Transition {
            to: "aperto"
            NumberAnimation {
                property: "reveal"
                duration: 460
                easing.type: Easing.OutBack
                easing.overshoot: 1.05
            }
        },
        Transition {
            from: "aperto"
            NumberAnimation { property: "reveal"; duration: 210; easing.type: Easing.InCubic }
        }
    ]

    // The glass colours for every control inside.
    palette {
        window: Tema.dark ? "#141418" : "#F6F7F9"
        windowText: Tema.gInk
        base: Tema.dark ? "#18181D" : "#FFFFFF"
        alternateBase: Tema.dark ? "#141418" : "#F6F7F9"
        text: Tema.gInk
        button: Tema.dark ? "#232329" : "#ECEDF0"
        buttonText: Tema.gInk
        highlight: Tema.sel
        highlightedText: Tema.onColor
        mid: Tema.gFieldLine
        dark: Tema.gLine
        light: Tema.gRaised
        toolTipBase: Tema.tip
        toolTipText: Tema.tipInk
    }

    background: Rectangle {
        radius: 22
        color: Tema.glass
        border.width: 1
        border.color: Tema.gLine

        // Nothing the panel leaves unhandled reaches the work area beneath.
        MouseArea {
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            Layout.topMargin: 12
            spacing: 4

            Text {
                objectName: "panelTitle"
                Layout.fillWidth: true
                text: panel.cur.t
                elide: Text.ElideRight
                color: Tema.gInk
                font.family: Tema.font
                font.pixelSize: 17
                font.weight: Font.Bold
            }

            Btn {
                objectName: "panelPin"
                Layout.preferredWidth: 32
                iconName: "puntina"
                on: Settings.panelPinned
                tint: "transparent"
                textColor: Tema.gInk
                onClicked: Settings.panelPinned = !Settings.panelPinned
            }

            Btn {
                objectName: "panelClose"
                Layout.preferredWidth: 32
                iconName: "chiudi"
                tint: "transparent"
                textColor: Tema.gInk
                onClicked: UiState.panel = ""
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.preferredHeight: 1
            color: Tema.gLine
        }

        Loader {
            id: body
            objectName: "panelBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 14
            Layout.bottomMargin: 20
            active: panel.shown !== "" && panel.cur.doc !== ""
            source: active ? panel.cur.doc + ".qml" : ""
        }
    }
}
