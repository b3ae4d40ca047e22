import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// Where one output is shown: automatically or nowhere, in a window, or on a connected screen. It
// writes the same stored values as the settings dialog, and the output manager places the window.
ComboBox {
    id: box

    property string kind: "pubblico"
    readonly property bool stage: kind !== "pubblico"
    readonly property var screenList: Settings.screens
    readonly property string stored: kind === "palco" ? Settings.outputStage
                                   : kind === "regia" ? Settings.outputRegia
                                   : Settings.outputPublic
    // The connected screen the stored value designates now, or the stored value itself.
    readonly property string resolved: {
        box.screenList
        return Settings.screenChoice(stored)
    }
    readonly property var baseValues: [stage ? "spenta" : "auto", "finestra"]
                                      .concat(screenList.map(s => String(s.id)))
    // A value that names no connected screen puts the output in a window, so the box must not
    // show it as off or automatic: it gets an entry of its own, the last one.
    readonly property bool lost: resolved !== "spenta" && baseValues.indexOf(resolved) < 0
    readonly property var values: lost ? baseValues.concat([resolved]) : baseValues
    readonly property var labels: {
        const list = [stage ? qsTr("Spenta") : qsTr("Automatico (secondo schermo)"),
                      qsTr("Finestra (per provare)")]
        for (const s of screenList)
            list.push(screenLabel(s))
        if (lost)
            list.push(qsTr("Schermo scelto non trovato (ora in finestra)"))
        return list
    }

    function screenLabel(s) {
        let text = String(s.nome)
        if (s.doppio)
            text += " (" + s.posizione + ")"
        text += " · " + s.larghezza + "×" + s.altezza
        if (s.principale)
            text += " · " + qsTr("principale")
        return text
    }

    function store(value) {
        if (kind === "palco")
            Settings.outputStage = value
        else if (kind === "regia")
            Settings.outputRegia = value
        else
            Settings.outputPublic = value
    }

    Layout.fillWidth: true
    font.family: Tema.font
    font.pixelSize: 13
    model: labels
    shownIndex: Math.max(0, values.indexOf(resolved))

    // Also for the entry already current: the stored value may be an out-of-date identifier.
    onActivated: index => store(values[index])

    Component.onCompleted: Settings.refreshScreens()
}
