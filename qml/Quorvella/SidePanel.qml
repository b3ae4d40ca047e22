import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Quorvella

// The one frosted-glass panel beside the rail. It follows UiState.panel: opening springs it out
// from the rail, choosing another id swaps title, width and content in place, and closing lets it
// fade back; the panel document lives only while the panel is shown. Inside "Quorvella" a bare
// Control is the director window, hence the qualified toolkit type.
QQC.Control {
    id: panel

    property Item blurSource: null
    readonly property string pid: UiState.panel
    // What title, width and content show: kept through the closing fade, cleared once unseen.
    property string shown: ""
    readonly property var info: ({
        "evento": { "t": qsTr("Evento"), "w": 340 },
        "scaletta": { "t": qsTr("Scaletta"), "w": 340 },
        "libreria": { "t": qsTr("Libreria"), "w": 360 },
        "template": { "t": qsTr("Template"), "w": 380 },
        "media": { "t": qsTr("Media"), "w": 420 },
        "bibbia": { "t": qsTr("Bibbia"), "w": 440 },
        "audio": { "t": qsTr("Audio"), "w": 440 },
        "pubblico": { "t": qsTr("Pubblico"), "w": 440 },
        "palco": { "t": qsTr("Palco"), "w": 440 },
        "regia": { "t": qsTr("Regia"), "w": 440 },
        "scorciatoie": { "t": qsTr("Scorciatoie"), "w": 400 },
        "impostazioni": { "t": qsTr("Impostazioni"), "w": 380 }
    })
    readonly property var cur: Object.prototype.hasOwnProperty.call(info, shown) ? info[shown]
                                                                                 : ({ "t": "", "w": 340 })
    // The width's motion, for whoever needs to know it runs even when no frame shows it.
    readonly property alias widthMotion: widthAnimation
    property real reveal: 0
    readonly property bool dragging: !!UiState.dragPayload
                                     && (UiState.dragPayload.tipo === "media"
                                         || UiState.dragPayload.tipo === "canzone")
    // Lets the operator see the drop targets under an unpinned panel; presses still land here.
    property real dragFade: dragging && !Settings.panelPinned ? 0.18 : 1
    readonly property real slide: -22 * (1 - reveal)
    property real bodyShift: 0
    readonly property bool seen: reveal > 0.01

    function documentFor(id) {
        switch (id) {
        case "evento": return eventoDocument
        case "scaletta": return scalettaDocument
        case "libreria": return libreriaDocument
        case "template": return templateDocument
        case "media": return mediaDocument
        case "bibbia": return bibbiaDocument
        case "audio": return audioDocument
        case "pubblico": return pubblicoDocument
        case "palco": return palcoDocument
        case "regia": return regiaDocument
        case "scorciatoie": return scorciatoieDocument
        case "impostazioni": return impostazioniDocument
        }
        return null
    }

    Component.onCompleted: {
        // Qt 6.4 refuses this role in the palette group of a Control ("not available due to
        // component versioning"), so it is bound here.
        palette.placeholderText = Qt.binding(() => Tema.gDim)
        if (pid !== "")
            shown = pid
    }
    onPidChanged: if (pid !== "") shown = pid
    onShownChanged: if (shown !== "") contentIn.restart()
    // The width goes back unseen, with no animation.
    onSeenChanged: {
        if (seen)
            return
        widthMotion.enabled = false
        shown = ""
        widthMotion.enabled = true
    }

    width: cur.w
    padding: 0
    visible: seen
    opacity: Math.min(1, reveal * 1.6) * dragFade
    scale: 0.9 + 0.1 * reveal
    transformOrigin: Item.Left
    transform: Translate { x: panel.slide }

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

    Behavior on width {
        id: widthMotion
        NumberAnimation {
            id: widthAnimation
            duration: 380
            easing.type: Easing.OutBack
            easing.overshoot: 0.7
        }
    }

    Behavior on dragFade {
        NumberAnimation { duration: 170; easing.type: Easing.OutCubic }
    }

    ParallelAnimation {
        id: contentIn
        NumberAnimation {
            target: body
            property: "opacity"
            from: 0
            to: 1
            duration: 260
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: panel
            property: "bodyShift"
            from: 14
            to: 0
            duration: 420
            easing.type: Easing.OutBack
            easing.overshoot: 1.2
        }
    }

    Component { id: eventoDocument; PanelEvento {} }
    Component { id: scalettaDocument; PanelScaletta {} }
    Component { id: libreriaDocument; PanelLibreria {} }
    Component { id: templateDocument; PanelTemplate {} }
    Component { id: mediaDocument; PanelMedia {} }
    Component { id: bibbiaDocument; PanelBibbia {} }
    Component { id: audioDocument; PanelAudio {} }
    Component { id: pubblicoDocument; PanelPubblico {} }
    Component { id: palcoDocument; PanelPalco {} }
    Component { id: regiaDocument; PanelRegia {} }
    Component { id: scorciatoieDocument; PanelScorciatoie {} }
    Component { id: impostazioniDocument; PanelImpostazioni {} }

    background: Item {
        Effect {
            objectName: "shadow"
            anchors.fill: parent
            // Without shader effects this would only copy the shape through a layer, and the
            // software renderer paints every layer again on every frame, the whole panel and what
            // lies under it with it; the plain ground below draws the same.
            visible: UiPlatform.shaders
            source: shape
            autoPaddingEnabled: true
            shadowEnabled: true
            shadowColor: Tema.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0.2, 0.18, 0.12, 0.22)
            shadowBlur: 1
            blurMax: 100
            shadowVerticalOffset: 14
            shadowHorizontalOffset: 4
        }

        Rectangle {
            objectName: "plainGround"
            anchors.fill: parent
            radius: 22
            color: Tema.bg
            visible: !UiPlatform.shaders
        }

        ShaderEffectSource {
            id: under
            objectName: "under"
            anchors.fill: parent
            visible: false
            sourceItem: panel.blurSource
            sourceRect: panel.blurSource
                        ? Qt.rect(panel.x + panel.slide - panel.blurSource.x, panel.y - panel.blurSource.y,
                                  panel.width, panel.height)
                        : Qt.rect(0, 0, 0, 0)
            live: panel.visible
        }

        Loader {
            objectName: "blur"
            anchors.fill: parent
            active: panel.blurSource !== null
            visible: active
            sourceComponent: Effect {
                source: under
                blurEnabled: true
                blur: 1
                blurMax: 64
                saturation: Tema.dark ? -0.2 : 0.1
                brightness: Tema.dark ? 0 : 0.08
                maskEnabled: true
                maskSource: maskShape
                maskThresholdMin: 0.5
                maskSpreadAtMin: 1
            }
        }

        Rectangle {
            id: shape
            anchors.fill: parent
            radius: 22
            color: Tema.bg
            visible: false
            layer.enabled: true
            layer.smooth: true
        }

        // The same shape for the mask: the shadow pads the texture of its source, and a shared
        // texture would give the mask those margins too.
        Rectangle {
            id: maskShape
            anchors.fill: parent
            radius: 22
            visible: false
            layer.enabled: true
            layer.smooth: true
        }

        Rectangle {
            objectName: "veil"
            anchors.fill: parent
            radius: 22
            border.width: 1
            border.color: Tema.gLine
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(Tema.glass, Tema.gSheen) }
                GradientStop { position: 0.35; color: Tema.glass }
                GradientStop { position: 1; color: Tema.glass }
            }
        }

        Rectangle {
            x: 22
            y: 1
            width: parent.width - 44
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(Tema.gEdge.r, Tema.gEdge.g, Tema.gEdge.b, 0) }
                GradientStop { position: 0.5; color: Tema.gEdge }
                GradientStop { position: 1; color: Qt.rgba(Tema.gEdge.r, Tema.gEdge.g, Tema.gEdge.b, 0) }
            }
        }

        // Nothing the panel's controls leave unhandled reaches the work area or the closer.
        MouseArea {
            objectName: "shield"
            anchors.fill: parent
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
            Layout.topMargin: 14
            Layout.bottomMargin: 6
            spacing: 8

            Text {
                objectName: "panelTitle"
                Layout.fillWidth: true
                text: panel.cur.t
                color: Tema.gInk
                elide: Text.ElideRight
                font.family: Tema.font
                font.pixelSize: 19
                font.weight: 700
            }

            GBtn {
                objectName: "panelPin"
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                iconName: "puntina"
                flat: !Settings.panelPinned
                on: Settings.panelPinned
                onClicked: Settings.panelPinned = !Settings.panelPinned
                QQC.ToolTip.visible: hovered
                QQC.ToolTip.delay: 600
                QQC.ToolTip.text: Settings.panelPinned
                                  ? qsTr("Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori")
                                  : qsTr("Fissa accanto alla regia: il blocco si stringe e resta tutto visibile")
            }

            GBtn {
                objectName: "panelClose"
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                iconName: "chiudi"
                flat: true
                onClicked: UiState.panel = ""
                QQC.ToolTip.visible: hovered
                QQC.ToolTip.delay: 600
                QQC.ToolTip.text: qsTr("Chiudi (Esc)")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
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
            Layout.bottomMargin: 20
            Layout.topMargin: 14
            active: panel.shown !== ""
            sourceComponent: panel.documentFor(panel.shown)
            transform: Translate { y: panel.bodyShift }
        }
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
            NumberAnimation {
                property: "reveal"
                duration: 210
                easing.type: Easing.InCubic
            }
        }
    ]
}
