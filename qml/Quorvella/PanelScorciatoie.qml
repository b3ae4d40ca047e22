import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Every key of the director window as drawn caps. A click on a live key's cap does what the key
// does, and the cap of the key just used lights up for a moment, whoever pressed it.
Flickable {
    id: flick

    // The first cap of the lit row; empty when nothing is lit.
    property string flash: ""

    // The caps are the names the window's keys send: written the Mac way, shown converted.
    function run(cap) {
        UiState.keyHit(cap)
        switch (cap) {
        case "→": Show.next(); break
        case "←": Show.prev(); break
        case "PgUp": Show.selectRelative(-1); break
        case "PgDn": Show.selectRelative(1); break
        case "B": Show.clearBackground(); break
        case "F12": Show.toggleLogo(); break
        case "Esc": Show.clearText(); break
        case "⌘D": Show.toggleOutput(); break
        }
    }

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Timer {
        id: flashTimer
        interval: 280
        onTriggered: flick.flash = ""
    }

    Connections {
        target: UiState
        function onKeyHit(cap) {
            flick.flash = cap
            flashTimer.restart()
        }
    }

    component Key: RowLayout {
        id: row

        property var caps: []
        property string label: ""
        property bool clickable: true
        readonly property bool lit: flick.flash !== "" && flick.flash === caps[0]

        Layout.fillWidth: true
        spacing: 6

        LayoutRepeater {
            model: row.caps

            delegate: Item {
                id: cap

                required property string modelData
                readonly property bool hovered: area.item !== null && area.item.containsMouse

                objectName: "cap:" + modelData
                implicitWidth: Math.max(36, capText.implicitWidth + 18)
                implicitHeight: 32

                // What casts the shadow: a copy of the cap, 1 px inside it.
                Rectangle {
                    id: caster
                    x: 1
                    y: 1
                    width: cap.width - 2
                    height: cap.height - 2
                    radius: 6
                    color: Tema.gRaised
                    visible: false
                    layer.enabled: true
                }

                Effect {
                    x: 1
                    y: 1
                    width: cap.width - 2
                    height: cap.height - 2
                    source: caster
                    autoPaddingEnabled: true
                    shadowEnabled: true
                    shadowColor: Tema.dark ? "black" : Qt.rgba(0.12, 0.13, 0.17, 1)
                    shadowOpacity: Tema.dark ? 0.6 : 0.22
                    shadowBlur: 0.6
                    blurMax: 16
                    shadowVerticalOffset: 2
                }

                Rectangle {
                    objectName: "capFace"
                    anchors.fill: parent
                    radius: 7
                    border.width: 1
                    border.color: Tema.gFieldLine
                    color: row.lit ? Tema.gInk
                                   : cap.hovered ? Qt.lighter(Tema.gRaised, Tema.dark ? 1.15 : 0.97)
                                                 : Tema.gRaised
                }

                Text {
                    id: capText
                    objectName: "capText"
                    anchors.centerIn: parent
                    text: UiState.keys(cap.modelData)
                    textFormat: Text.PlainText
                    color: row.lit ? Tema.gOnInk : Tema.gInk
                    font.family: Tema.font
                    font.weight: 700
                    font.pixelSize: cap.modelData.length > 2 ? 12 : 15
                }

                // Only live keys answer a click; the others keep the ordinary arrow.
                Loader {
                    id: area
                    anchors.fill: parent
                    active: row.clickable
                    sourceComponent: MouseArea {
                        objectName: "capArea"
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: flick.run(row.caps[0])
                    }
                }
            }
        }

        Text {
            objectName: "keyLabel"
            Layout.fillWidth: true
            Layout.leftMargin: 6
            text: UiState.keys(row.label)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Tema.gInk
            font.family: Tema.font
            font.pixelSize: 14
        }
    }

    ColumnLayout {
        id: column
        objectName: "keyColumn"
        width: flick.width
        spacing: 10

        GLabel {
            Layout.topMargin: 0
            text: qsTr("Diretta")
        }

        Key { caps: ["→", "Spazio"]; label: qsTr("Slide successiva") }
        Key { caps: ["←"]; label: qsTr("Slide precedente") }
        Key { caps: ["PgDn"]; label: qsTr("Blocco successivo") }
        Key { caps: ["PgUp"]; label: qsTr("Blocco precedente") }
        Key { caps: ["Esc"]; label: qsTr("Spegne il testo") }
        Key { caps: ["B"]; label: qsTr("Spegne lo sfondo") }
        Key {
            caps: ["F12", "L"]
            label: qsTr("Logo (spegne tutto e sfuma la musica; di nuovo per tornare)")
        }
        Key { caps: ["⌘D"]; label: qsTr("Diretta accesa o spenta (il Palco resta attivo)") }

        GLabel {
            divider: true
            text: qsTr("Preparazione")
        }

        Key { caps: ["⌘K"]; label: qsTr("Cerca canzone o passo"); clickable: false }
        // Ctrl+Y redoes too, as on a PC.
        Key {
            caps: UiPlatform.mac ? ["⌘Z", "⇧⌘Z"] : ["⌘Z", "⇧⌘Z", "⌘Y"]
            label: qsTr("Annulla e ripeti")
            clickable: false
        }
        Key {
            caps: ["⌘C", "⌘V"]
            label: qsTr("Copia e incolla le slide (⌘V con altro testo: Incolla passo)")
            clickable: false
        }
        Key { caps: ["⌘+", "⌘−"]; label: qsTr("Slide più grandi o più piccole"); clickable: false }
        Key { caps: ["⌘", "⇧"]; label: qsTr("+ clic: sceglie più slide nel blocco"); clickable: false }

        Text {
            objectName: "keysNote"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: qsTr("I tasti a lettera singola tacciono mentre scrivi in un campo: un clic fuori dal campo li riattiva.")
            wrapMode: Text.WordWrap
            color: Tema.gMut
            font.family: Tema.font
            font.pixelSize: 12
        }
    }
}
