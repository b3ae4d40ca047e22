import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The column at the window's left edge: the product's mark and one entry per side panel. A click
// opens the entry's panel or closes it; the pill marks the open one and springs between entries.
Rectangle {
    id: rail

    property real topHeight: 60
    // The entry of the panel opened last; kept after that panel closes, so the pill fades in place.
    property Item activeItem: null

    component RailButton: Item {
        id: entry

        property string pid: ""
        property string iconName: ""
        property string label: ""
        property string hint: ""
        property bool active: false
        property color activeColor: Tema.gInk
        property bool badge: false
        readonly property bool on: UiState.panel === pid
        readonly property bool hot: mouse.containsMouse
        // Only a hovered entry asks where it is in the window.
        readonly property point at: hot ? mapToItem(null, 0, 0) : Qt.point(0, 0)
        // The entries sit in the rail's column.
        readonly property Item bar: parent ? parent.parent : null

        function claimPill() {
            if (on && bar)
                bar.activeItem = entry
        }

        objectName: "rail-" + pid
        implicitWidth: 48
        implicitHeight: 46
        Layout.alignment: Qt.AlignHCenter

        onOnChanged: claimPill()
        Component.onCompleted: claimPill()

        Rectangle {
            objectName: "railBack"
            anchors.fill: parent
            radius: 14
            color: !entry.on && entry.hot ? Tema.gHover : "transparent"
            border.width: entry.active ? 2 : 0
            border.color: entry.activeColor
        }

        Icon {
            objectName: "railIcon"
            anchors.centerIn: parent
            width: 22
            height: 22
            name: entry.iconName
            color: entry.on ? Tema.gOnInk : entry.hot || entry.active ? Tema.gInk : Tema.gDim

            Behavior on color {
                ColorAnimation { duration: 180 }
            }
        }

        Rectangle {
            objectName: "railBadge"
            x: entry.width / 2 + 6
            y: entry.height / 2 - 14
            width: 9
            height: 9
            radius: 4.5
            visible: entry.badge
            color: Tema.acc
            border.width: 1.5
            border.color: Tema.dark ? "#101114" : "#FFFFFF"
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: UiState.togglePanel(entry.pid)
        }

        // On the window's overlay, so it stays above the open side panel and the dialogs.
        Rectangle {
            id: tip

            readonly property bool twoLines: entry.hint !== ""

            objectName: "railLabel"
            parent: entry.Overlay.overlay
            z: 3000
            visible: entry.hot && !entry.on
            x: (entry.bar ? entry.bar.width : 0) + 4
            y: entry.at.y + (entry.height - height) / 2
            width: lines.implicitWidth + (twoLines ? 32 : 28)
            height: lines.implicitHeight + (twoLines ? 20 : 14)
            radius: twoLines ? 12 : height / 2
            color: Tema.tip
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)

            Column {
                id: lines
                anchors.centerIn: parent
                spacing: 2

                Text {
                    objectName: "railLabelText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: entry.label
                    textFormat: Text.PlainText
                    color: Tema.tipInk
                    font.family: Tema.font
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }

                Text {
                    objectName: "railHintText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: tip.twoLines
                    // Read only while shown: a running timer changes the stage entry's hint every
                    // second, and a hidden text that changes still draws the window again.
                    text: tip.visible ? entry.hint : ""
                    textFormat: Text.PlainText
                    color: Qt.rgba(0.96, 0.96, 0.965, 0.65)
                    font.family: Tema.font
                    font.pixelSize: 11
                }
            }
        }
    }

    // The middle dot joins the parts of a status and is not translated.
    function joined(parts) {
        return parts.join(" · ")
    }

    function stageHint(on) {
        const parts = [on ? qsTr("uscita accesa") : qsTr("uscita spenta")]
        if (Live.stageMessage !== "")
            parts.push(qsTr("messaggio attivo"))
        if (Timers.running)
            parts.push(qsTr("timer %1").arg(Timers.display))
        return joined(parts)
    }

    function mixerHint() {
        const parts = []
        if (Settings.outputRegia !== "spenta")
            parts.push(qsTr("uscita su schermo"))
        if (Rete.attiva)
            parts.push(qsTr("OMT in rete (%1)").arg(Rete.connessioni))
        if (Rete.syphonAttivo)
            parts.push(qsTr("Syphon"))
        return parts.length > 0 ? joined(parts) : qsTr("uscite spente")
    }

    implicitWidth: 68
    color: Tema.rail

    // Before the column, so the entries draw over it.
    Rectangle {
        id: pill

        readonly property Item t: rail.activeItem
        readonly property real targetY: t ? t.y + t.height / 2 : 0
        property real cy: targetY
        readonly property real stretch: Math.min(30, Math.abs(cy - targetY) * 0.4)

        objectName: "railPill"
        x: t ? t.x + (t.width - width) / 2 : 0
        y: cy - height / 2
        width: 48 - 0.2 * stretch
        height: 46 + stretch
        radius: 14
        opacity: UiState.panel !== "" && t ? 1 : 0
        scale: opacity > 0.5 ? 1 : 0.8
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Tema.gInk.r, Tema.gInk.g, Tema.gInk.b, 0.92) }
            GradientStop { position: 1; color: Qt.rgba(Tema.gInk.r, Tema.gInk.g, Tema.gInk.b, 0.74) }
        }

        // A pill still fading in lands on its entry at once instead of flying there.
        Behavior on cy {
            enabled: pill.opacity > 0.3
            SpringAnimation { spring: 3.2; damping: 0.3; epsilon: 0.25 }
        }
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
        Behavior on scale {
            NumberAnimation { duration: 260; easing.type: Easing.OutBack }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 14
        spacing: 6

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: rail.topHeight

            Rectangle {
                objectName: "railMark"
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 13
                color: Tema.dark ? "#1A1B20" : "#F3F4F6"
                border.width: 1
                border.color: Tema.gLine

                Icon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "logo"
                    color: Tema.brand
                }
            }
        }

        RailButton {
            pid: "evento"
            iconName: "evento"
            label: qsTr("Evento")
            hint: Show.eventName
        }
        RailButton {
            pid: "scaletta"
            iconName: "scaletta"
            label: qsTr("Scaletta")
        }
        RailButton {
            pid: "libreria"
            iconName: "musica"
            label: qsTr("Libreria")
            hint: qsTr("canzoni")
        }
        RailButton {
            pid: "template"
            iconName: "template"
            label: qsTr("Template")
        }
        RailButton {
            pid: "media"
            iconName: "immagine"
            label: qsTr("Media")
            hint: qsTr("immagini, video, presentazioni")
        }
        RailButton {
            pid: "bibbia"
            iconName: "bibbia"
            label: qsTr("Bibbia")
            hint: Show.bibleName
        }
        RailButton {
            pid: "audio"
            iconName: "audio"
            label: qsTr("Audio")
            hint: Audio.playing ? Audio.title : qsTr("playlist e mini player")
            active: Audio.playing
        }

        Item { Layout.fillHeight: true }

        RailButton {
            pid: "pubblico"
            iconName: "pubblico"
            label: qsTr("Pubblico")
            hint: Live.outputOn ? qsTr("in diretta") : qsTr("diretta spenta")
            active: Live.outputOn
            activeColor: Tema.live
        }
        RailButton {
            pid: "palco"
            iconName: "palco"
            label: qsTr("Palco")
            hint: rail.stageHint(active)
            active: Settings.outputStage !== "spenta"
            activeColor: Live.stageMessage !== "" ? Tema.warn : Tema.gInk
        }
        RailButton {
            pid: "regia"
            iconName: "regia"
            label: qsTr("Regia")
            hint: rail.mixerHint()
            active: Settings.outputRegia !== "spenta" || Rete.attiva || Rete.syphonAttivo
        }

        Rectangle {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 1
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            color: Tema.gLine
        }

        RailButton {
            pid: "scorciatoie"
            iconName: "tastiera"
            label: qsTr("Scorciatoie")
        }
        RailButton {
            pid: "impostazioni"
            iconName: "impostazioni"
            label: qsTr("Impostazioni")
            hint: Aggiornamenti.segnala ? qsTr("Brevano %1 disponibile").arg(Aggiornamenti.versione) : ""
            badge: Aggiornamenti.segnala
        }
    }
}
