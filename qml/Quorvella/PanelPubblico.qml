import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// What the audience sees, at a glance: the monitor, the switch of the whole output, one row per
// layer on air with the button that takes it off, and the screen of the audience output. It reads
// the on-air state and acts only through the core.
ColumnLayout {
    id: panel

    // The reference and the first line of the on-air text.
    readonly property string textValue: {
        const text = Live.text || {}
        const reference = text.riferimento ? String(text.riferimento) : ""
        const firstLine = String(text.testo || "").split(/\r\n|\r|\n|\u2028|\u2029/)[0]
        return reference !== "" ? reference + " · " + firstLine : firstLine
    }

    component Layer: GRow {
        property bool live: false
        property string value

        subtitle: live ? value : qsTr("spento")
    }

    spacing: 8

    Rectangle {
        objectName: "monitorFrame"
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16
        radius: 10
        color: "black"
        border.width: 2
        border.color: Live.outputOn ? Tema.live : Tema.gLine

        PublicMonitor {
            objectName: "monitor"
            anchors.fill: parent
            anchors.margins: 2
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Rectangle {
            objectName: "outputDot"
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            radius: 5
            color: Live.outputOn ? Tema.live : Tema.gDim
        }

        Text {
            objectName: "outputText"
            Layout.fillWidth: true
            text: Live.outputOn ? qsTr("In diretta") : qsTr("Diretta spenta: il pubblico vede nero")
            color: Tema.gInk
            elide: Text.ElideRight
            font.family: Tema.font
            font.pixelSize: 14
            font.weight: 700
        }

        GBtn {
            objectName: "outputSwitch"
            text: Live.outputOn ? qsTr("Spegni") : qsTr("Accendi")
            danger: Live.outputOn
            onClicked: Show.toggleOutput()
            ToolTip.visible: hovered
            ToolTip.text: UiState.keys(qsTr("⌘D · il Palco resta sempre attivo"))
        }
    }

    GLabel {
        text: qsTr("Livelli in onda")
        divider: true
    }

    Layer {
        objectName: "layerSfondo"
        iconName: "sfondo"
        title: qsTr("Sfondo")
        live: Live.backgroundUrl !== ""
        value: Live.backgroundKey

        GBtn {
            height: 28
            visible: Live.backgroundUrl !== ""
            text: qsTr("Spegni")
            onClicked: Show.clearBackground()
        }
    }

    Layer {
        objectName: "layerTesto"
        iconName: "testo"
        title: qsTr("Testo")
        live: Live.textOn
        value: panel.textValue

        GBtn {
            height: 28
            visible: Live.textOn
            text: qsTr("Spegni")
            onClicked: Show.clearText()
        }
    }

    Layer {
        objectName: "layerLogo"
        iconName: "logo"
        title: qsTr("Logo")
        live: Live.logoOn
        value: qsTr("in onda (F12 o L)")

        GBtn {
            height: 28
            text: Live.logoOn ? qsTr("Togli") : qsTr("Mostra")
            onClicked: Show.toggleLogo()
        }
    }

    Layer {
        objectName: "layerMessaggio"
        iconName: "palco"
        title: qsTr("Messaggio al pubblico")
        live: Live.audienceMessage !== ""
        value: Live.audienceMessage

        GBtn {
            height: 28
            visible: Live.audienceMessage !== ""
            text: qsTr("Togli")
            onClicked: Show.clearMessages()
        }
    }

    GLabel {
        text: qsTr("Schermo")
        divider: true
    }

    OutputBox {
        objectName: "outputBox"
    }

    Item {
        Layout.fillHeight: true
    }
}
