import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The saved timers, edited in place: every edit goes to the timer service at once, and the rows
// show what the service keeps. Running, pausing and resetting are the stage panel's work.
Sheet {
    id: dialog

    // The kinds in the order of the list; the shown names are translated, the kinds are not.
    readonly property var kinds: [
        { value: "durata", text: qsTr("Durata") },
        { value: "ora", text: qsTr("Fino alle ore") },
        { value: "cronometro", text: qsTr("Cronometro") }
    ]

    function show() {
        open()
    }

    // Whole seconds as minutes:seconds; the minutes are not limited to 59.
    function mmss(s) {
        return Math.floor(s / 60) + ":" + String(s % 60).padStart(2, "0")
    }

    // A typed duration in seconds: "m:ss", or a bare number of minutes. Each part counts its
    // leading digits (with a sign); the result fits the service's whole seconds, so a huge
    // number stays huge instead of wrapping round.
    function parseMmss(t) {
        const whole = part => {
            const n = parseInt(part, 10)
            return isNaN(n) ? 0 : n
        }
        const parts = String(t).split(":")
        const seconds = parts.length >= 2 ? whole(parts[0]) * 60 + whole(parts[1])
                                          : whole(parts[0]) * 60
        if (isNaN(seconds))
            return 0
        return Math.max(-2147483648, Math.min(2147483647, seconds))
    }

    function kindIndex(kind) {
        for (let i = 0; i < kinds.length; ++i) {
            if (kinds[i].value === kind)
                return i
        }
        return 0
    }

    // The clock of a countdown to the next full hour ("HH:00").
    function nextHour() {
        return Qt.formatTime(new Date(Date.now() + 3600000), "HH") + ":00"
    }

    // The rows follow the service's list by timer id and change only what changed, so a start or
    // a pause from elsewhere leaves a half-typed field as it is.
    function follow() {
        // One reading of the service's list, not one per access.
        const list = Array.from(Timers.list)
        const ids = list.map(t => t.id)
        for (let i = rows.count - 1; i >= 0; --i) {
            if (ids.indexOf(rows.get(i).timerId) < 0)
                rows.remove(i)
        }
        for (let i = 0; i < list.length; ++i) {
            const timer = list[i]
            const entry = {
                timerId: timer.id, nome: timer.nome, tipo: timer.tipo,
                durata: timer.durata, ora: timer.ora, attivo: timer.attivo
            }
            let at = -1
            for (let j = i; j < rows.count; ++j) {
                if (rows.get(j).timerId === timer.id) {
                    at = j
                    break
                }
            }
            if (at < 0) {
                rows.insert(i, entry)
                continue
            }
            if (at !== i)
                rows.move(at, i, 1)
            const shown = rows.get(i)
            for (const key in entry) {
                if (shown[key] !== entry[key])
                    rows.setProperty(i, key, entry[key])
            }
        }
    }

    width: 680
    title: qsTr("Timer")

    Component.onCompleted: follow()

    Connections {
        target: Timers
        function onChanged() { dialog.follow() }
    }

    ListModel { id: rows }

    Flickable {
        id: list
        objectName: "timerList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(320, column.implicitHeight)
        // With no timers the add buttons follow the title directly.
        visible: rows.count > 0
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            objectName: "timerColumn"
            width: list.width
            spacing: 6

            Repeater {
                model: rows

                delegate: RowLayout {
                    id: row

                    required property int index
                    required property string timerId
                    required property string nome
                    required property string tipo
                    required property int durata
                    required property string ora
                    required property bool attivo

                    readonly property string shownValue: tipo === "ora" ? ora : dialog.mmss(durata)

                    objectName: "timerRow" + index
                    width: column.width
                    spacing: 8

                    Rectangle {
                        objectName: "marker"
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        Layout.alignment: Qt.AlignVCenter
                        radius: 9
                        border.width: 1.5
                        border.color: row.attivo ? Tema.sel : Tema.fieldLine
                        color: row.attivo ? Tema.sel : "transparent"

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Timers.activeId = row.timerId
                        }
                    }

                    TextField {
                        id: nameField
                        objectName: "nameField"
                        Layout.preferredWidth: 190
                        text: row.nome
                        onEditingFinished: {
                            if (text !== row.nome)
                                Timers.update(row.timerId, { "nome": text })
                            // The service trims: show what it keeps.
                            text = Qt.binding(() => row.nome)
                        }
                    }

                    ComboBox {
                        objectName: "kindBox"
                        Layout.preferredWidth: 170
                        model: dialog.kinds
                        textRole: "text"
                        valueRole: "value"
                        shownIndex: dialog.kindIndex(row.tipo)
                        // Sending the kind stops and clears the timer: only a real change does.
                        onActivated: index => {
                            const kind = dialog.kinds[index].value
                            if (kind !== row.tipo)
                                Timers.update(row.timerId, { "tipo": kind })
                        }
                    }

                    TextField {
                        id: valueField
                        objectName: "valueField"
                        Layout.preferredWidth: 90
                        visible: row.tipo !== "cronometro"
                        horizontalAlignment: TextInput.AlignHCenter
                        font.family: Tema.mono
                        hoverEnabled: true
                        text: row.shownValue
                        placeholderText: row.tipo === "ora" ? "10:30" : "30:00"
                        ToolTip.visible: hovered
                        ToolTip.text: row.tipo === "ora" ? qsTr("Orario (ore:minuti)")
                                                         : qsTr("Durata (minuti:secondi)")
                        onEditingFinished: {
                            if (row.tipo === "ora")
                                Timers.update(row.timerId, { "ora": text })
                            else
                                Timers.update(row.timerId, { "durata": dialog.parseMmss(text) })
                            text = Qt.binding(() => row.shownValue)
                        }
                    }

                    Item { Layout.fillWidth: true }

                    Btn {
                        objectName: "deleteTimer"
                        Layout.preferredWidth: 32
                        iconName: "cestino"
                        tint: "transparent"
                        textColor: Tema.mut
                        onClicked: Timers.remove(row.timerId)
                    }
                }
            }
        }
    }

    Row {
        objectName: "addButtons"
        spacing: 8

        Btn {
            objectName: "addDuration"
            iconName: "piu"
            text: qsTr("Durata")
            onClicked: Timers.add(qsTr("Timer"), "durata", 300, "")
        }

        Btn {
            objectName: "addClock"
            iconName: "piu"
            text: qsTr("Fino alle ore")
            onClicked: Timers.add(qsTr("Inizio"), "ora", 0, dialog.nextHour())
        }

        Btn {
            objectName: "addStopwatch"
            iconName: "piu"
            text: qsTr("Cronometro")
            onClicked: Timers.add(qsTr("Cronometro"), "cronometro", 0, "")
        }
    }

    Text {
        objectName: "timerHelp"
        Layout.fillWidth: true
        text: qsTr("Il timer scelto (●) compare sul Palco e, col pulsante «Pubblico», anche sullo schermo del pubblico. Il suo aspetto si cambia nei template «Palco» e «Timer sul pubblico».")
        wrapMode: Text.WordWrap
        color: Tema.mut
        font.family: Tema.font
        font.pixelSize: Tema.fsSmall
    }

    buttons: [
        Btn {
            objectName: "timersDone"
            text: qsTr("Fatto")
            tint: Tema.acc
            textColor: Tema.onAcc
            onClicked: dialog.close()
        }
    ]
}
