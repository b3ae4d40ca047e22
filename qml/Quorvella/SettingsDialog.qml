import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The settings of this computer: a modal popup with its sections listed at the left. Every choice
// goes to the settings store at once; the dialog keeps no copy.
Popup {
    id: dialog

    // The section on view; kept from one opening to the next.
    property string section: "uscite"
    readonly property var sections: [
        { id: "uscite", t: qsTr("Uscite e schermi"), icon: "uscita" },
        { id: "sorgenti", t: qsTr("Sorgenti video"), icon: "sorgente" },
        { id: "diretta", t: qsTr("Diretta"), icon: "logo" },
        { id: "libreria", t: qsTr("Libreria"), icon: "libreria" },
        { id: "interfaccia", t: qsTr("Interfaccia"), icon: "colore" },
        { id: "info", t: qsTr("Informazioni"), icon: "evento" }
    ]

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(900, (parent ? parent.width : 1000) - 80)
    height: Math.min(640, (parent ? parent.height : 700) - 80)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    // The screens may have changed since the last look.
    onOpened: {
        UiState.dialogs = UiState.dialogs + 1
        Settings.refreshScreens()
    }
    onClosed: UiState.dialogs = Math.max(0, UiState.dialogs - 1)

    Overlay.modal: Rectangle {
        color: Tema.dark ? "#8C000000" : "#59302A20"
    }

    background: Card {
        radius: 22
        elevation: 3
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation {
                property: "scale"
                from: 0.92
                to: 1
                duration: 420
                easing.type: Easing.OutBack
                easing.overshoot: 1.1
            }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: 150; easing.type: Easing.InCubic }
            NumberAnimation { property: "scale"; to: 0.96; duration: 150; easing.type: Easing.InCubic }
        }
    }

    contentItem: RowLayout {
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: 210
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 2

            Repeater {
                model: dialog.sections

                Rectangle {
                    id: entry

                    required property var modelData

                    objectName: "section-" + modelData.id
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    radius: 8
                    color: dialog.section === modelData.id ? Tema.hi
                         : hover.containsMouse ? Qt.darker(Tema.hi, 1.2) : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        spacing: 10

                        Icon {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: entry.modelData.icon
                        }

                        Text {
                            Layout.fillWidth: true
                            text: entry.modelData.t
                            color: Tema.ink
                            font.family: Tema.font
                            font.pixelSize: Tema.fsBody
                        }
                    }

                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: dialog.section = entry.modelData.id
                    }
                }
            }

            Item { Layout.fillHeight: true }

            Btn {
                Layout.fillWidth: true
                text: qsTr("Chiudi")
                onClicked: dialog.close()
            }
        }

        Text {
            objectName: "sectionTitle"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            verticalAlignment: Text.AlignTop
            text: (dialog.sections.find(s => s.id === dialog.section) || { t: "" }).t
            color: Tema.ink
            font.family: Tema.font
            font.pixelSize: 17
            font.weight: Font.Bold
        }
    }
}
