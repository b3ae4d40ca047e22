import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The desk for the people on stage: the stage display as they see it, its template, the active
// timer, the messages to the stage and to the audience with the recent ones, and the screen of the
// stage output. Only the message being typed and its two boxes live here.
Flickable {
    id: flick

    contentWidth: width
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        readonly property var activeTimer: {
            const list = Timers.list
            for (let i = 0; i < list.length; ++i) {
                if (list[i].attivo)
                    return list[i]
            }
            return null
        }
        readonly property bool timeOfDay: activeTimer !== null && activeTimer.tipo === "ora"

        function send() {
            const text = msg.text.trim()
            if (text === "" || !(toStage.checked || toAudience.checked))
                return
            Show.showMessage(text, toStage.checked, toAudience.checked)
            Settings.rememberMessage(text)
            msg.text = ""
        }

        // Only singletons inside the callback: the prompt may answer after the panel is gone.
        function duplicateTemplate() {
            UiState.askText(qsTr("Nuovo template del Palco"), qsTr("Nome"), qsTr("Palco") + " 2",
                            name => {
                                const id = Show.duplicateTemplate(Settings.stageTemplate, name)
                                if (id === "")
                                    return
                                Settings.stageTemplate = id
                                UiState.openTemplateEditor(id)
                            })
        }

        width: flick.width - 10
        spacing: 8

        RoundClip {
            objectName: "monitor"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            radius: 10
            color: "black"
            border.width: 1
            border.color: Tema.gLine

            StageView {
                objectName: "stageView"
                anchors.fill: parent
                anchors.margins: 1
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            ComboBox {
                id: tplBox

                // The stage templates, and the chosen one whatever its use.
                readonly property var tpls: Show.templates.filter(
                                                t => t.uso === "palco" || t.id === Settings.stageTemplate)

                objectName: "tplBox"
                Layout.fillWidth: true
                font.family: Tema.font
                font.pixelSize: 13
                shownIndex: Math.max(0, tpls.findIndex(t => t.id === Settings.stageTemplate))

                model: tpls.map(t => String(t.nome))
                onActivated: index => Settings.stageTemplate = tpls[index].id
            }

            GBtn {
                objectName: "editTemplate"
                text: qsTr("Modifica")
                onClicked: UiState.openTemplateEditor(Settings.stageTemplate)
            }

            GBtn {
                objectName: "duplicateTemplate"
                Layout.preferredWidth: 36
                iconName: "duplica"
                onClicked: column.duplicateTemplate()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Nuovo template del Palco (copia di questo)")
            }
        }

        GLabel {
            text: qsTr("Timer")
            divider: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            // Digits in cells as wide as a "0", so the time does not shift as it counts.
            Item {
                id: timerText

                readonly property string text: Timers.display !== "" ? Timers.display : "–"
                readonly property color color: Timers.over ? Tema.live : Tema.gInk

                objectName: "timerText"
                Layout.fillWidth: true
                implicitHeight: zero.height
                clip: true

                TextMetrics {
                    id: zero
                    font.family: Tema.font
                    font.pixelSize: 32
                    font.weight: 700
                    text: "0"
                }

                Row {
                    objectName: "timerDigits"
                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: timerText.text.split("")

                        Text {
                            width: /[0-9]/.test(modelData) ? zero.advanceWidth : implicitWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            color: timerText.color
                            font: zero.font
                        }
                    }
                }
            }

            GBtn {
                objectName: "timerLess"
                Layout.preferredWidth: 40
                visible: column.activeTimer !== null
                text: "−1"
                onClicked: Timers.addMinutes(Timers.activeId, -1)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Un minuto in meno")
            }

            GBtn {
                objectName: "timerMore"
                Layout.preferredWidth: 40
                visible: column.activeTimer !== null
                text: "+1"
                onClicked: Timers.addMinutes(Timers.activeId, 1)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Un minuto in più")
            }

            GBtn {
                objectName: "timerToggle"
                Layout.preferredWidth: 40
                visible: column.activeTimer !== null && !column.timeOfDay
                iconName: Timers.running ? "pausa" : "play"
                onClicked: Timers.toggle(Timers.activeId)
                ToolTip.visible: hovered
                ToolTip.text: Timers.running ? qsTr("Pausa") : qsTr("Avvia")
            }

            GBtn {
                objectName: "timerReset"
                Layout.preferredWidth: 40
                visible: column.activeTimer !== null
                text: "↺"
                onClicked: Timers.reset(Timers.activeId)
                ToolTip.visible: hovered
                ToolTip.text: column.timeOfDay ? qsTr("Torna all'orario salvato") : qsTr("Da capo")
            }

            // The active timer over what the audience sees, until switched off or the logo goes on.
            GBtn {
                objectName: "timerAudience"
                visible: column.activeTimer !== null
                text: qsTr("Pubblico")
                on: Timers.onAudience
                onClicked: Timers.onAudience = !Timers.onAudience
                ToolTip.visible: hovered
                ToolTip.text: Timers.onAudience ? qsTr("Togli il timer dallo schermo del pubblico")
                                                : qsTr("Mostra il timer anche sullo schermo del pubblico")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            ComboBox {
                objectName: "timerBox"
                Layout.fillWidth: true
                font.family: Tema.font
                font.pixelSize: 13
                shownIndex: Math.max(0, Timers.list.findIndex(t => t.attivo))

                model: Timers.list.map(t => String(t.nome))
                onActivated: index => {
                    const chosen = Timers.list[index]
                    if (chosen)
                        Timers.activeId = chosen.id
                }
            }

            GBtn {
                objectName: "manageTimers"
                text: qsTr("Gestisci…")
                onClicked: UiState.openTimers()
            }
        }

        GLabel {
            text: qsTr("Messaggio")
            divider: true
        }

        RowLayout {
            objectName: "currentMessage"
            Layout.fillWidth: true
            spacing: 8
            visible: Live.stageMessage !== "" || Live.audienceMessage !== ""

            Rectangle {
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: 4
                color: Tema.warn
            }

            Text {
                objectName: "currentMessageText"
                Layout.fillWidth: true
                text: {
                    const to = []
                    if (Live.stageMessage !== "")
                        to.push(qsTr("Palco"))
                    if (Live.audienceMessage !== "")
                        to.push(qsTr("Pubblico"))
                    const shown = Live.stageMessage !== "" ? Live.stageMessage : Live.audienceMessage
                    return shown + "  ·  " + to.join(" + ")
                }
                textFormat: Text.PlainText
                color: Tema.gInk
                elide: Text.ElideRight
                font.family: Tema.font
                font.pixelSize: 13
            }

            GBtn {
                objectName: "clearMessages"
                Layout.preferredHeight: 28
                text: qsTr("Togli")
                onClicked: Show.clearMessages()
            }
        }

        TextField {
            id: msg

            objectName: "msg"
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            font.family: Tema.font
            font.pixelSize: 14
            placeholderText: qsTr("es. 5 minuti · Auto AB 123 CD: luci accese")
            onAccepted: column.send()
            // While it holds text the field takes Escape before the window's shortcut: the first
            // Escape empties it, the next closes the panel.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && text !== ""
            Keys.onEscapePressed: {
                if (text !== "")
                    text = ""
                else
                    UiState.panel = ""
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            CheckBox {
                id: toStage
                objectName: "toStage"
                text: qsTr("Al palco")
                checked: true
            }

            CheckBox {
                id: toAudience
                objectName: "toAudience"
                text: qsTr("Al pubblico")
            }

            Item {
                Layout.fillWidth: true
            }

            GBtn {
                objectName: "sendMessage"
                text: qsTr("Mostra")
                primary: true
                enabled: msg.text.trim() !== ""
                onClicked: column.send()
            }
        }

        GLabel {
            objectName: "recentHeading"
            text: qsTr("Recenti")
            visible: Settings.recentMessages.length > 0
        }

        LayoutRepeater {
            model: Settings.recentMessages

            GRow {
                objectName: "recent" + index
                implicitHeight: 36
                title: modelData
                onClicked: msg.text = modelData

                GBtn {
                    objectName: "forget"
                    width: 28
                    height: 28
                    flat: true
                    iconName: "chiudi"
                    onClicked: Settings.forgetMessage(modelData)
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: qsTr("Togli dai recenti")
                }
            }
        }

        GBtn {
            objectName: "messageLook"
            Layout.fillWidth: true
            flat: true
            align: Qt.AlignLeft
            iconName: "template"
            text: qsTr("Aspetto del messaggio al pubblico…")
            onClicked: UiState.openTemplateEditor("messaggio")
        }

        GLabel {
            text: qsTr("Schermo")
            divider: true
        }

        OutputBox {
            objectName: "outputBox"
            kind: "palco"
        }
    }
}
