import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvella

// The strip across the top of the main area: the one search over songs and Bible passages, undo
// and redo, the switch of the audience output and the logo key. It changes nothing itself: every
// action goes to the core, and every look follows the core's state.
Rectangle {
    id: bar

    implicitHeight: 60
    color: Tema.bg

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 12

        TextField {
            id: search

            // Always the results of the text in the field, also while the list is closed.
            property var results: []

            // A refused add must not look like one: the query, its results and the focus stay,
            // so the operator sees that nothing was added.
            function use(r) {
                if (!r)
                    return
                const added = r.tipo === "bibbia" ? Show.addPassage(r.valore) : Show.addSong(r.valore)
                if (!added)
                    return
                UiState.toast(qsTr("Aggiunto: %1").arg(r.titolo))
                text = ""
                list.focus = false
                focus = false
            }

            objectName: "search"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignVCenter
            font.family: Tema.font
            font.pixelSize: 14
            leftPadding: 40
            rightPadding: 54
            placeholderText: qsTr("Cerca canzone o passo biblico — es. Gv 3,16-18 · Sal 23 · luce che sorge")

            background: Rectangle {
                radius: height / 2
                color: Tema.panel
                border.width: 1
                border.color: search.activeFocus ? Tema.fieldLine : Tema.cardLine
            }

            onTextChanged: {
                const shown = JSON.stringify(results)
                results = text.trim() === "" ? [] : Show.search(text)
                if (JSON.stringify(results) !== shown)
                    list.currentIndex = 0
                if (results.length > 0)
                    found.open()
                else
                    found.close()
            }

            Keys.onReturnPressed: event => {
                if (results.length > 0)
                    use(results[0])
            }
            Keys.onEnterPressed: event => {
                if (results.length > 0)
                    use(results[0])
            }
            // Escape belongs to the field, not to the list's own close shortcut or the window's.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: event => {
                text = ""
                focus = false
            }
            // Into the list only once it stands still, so a quick Down does not land mid-opening.
            Keys.onDownPressed: event => {
                if (found.opened)
                    list.forceActiveFocus()
            }

            Icon {
                x: 15
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "cerca"
                color: search.activeFocus ? Tema.ink : Tema.mut
            }

            Rectangle {
                objectName: "searchChip"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: chipText.implicitWidth + 14
                height: 24
                radius: 12
                color: Tema.hi

                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: UiState.keys("⌘K")
                    color: Tema.mut
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }

            Popup {
                id: found

                objectName: "searchResults"
                y: search.height + 4
                width: search.width
                height: Math.min(360, list.contentHeight + 12)
                padding: 6
                modal: false
                focus: false
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

                background: Card {
                    radius: 16
                    elevation: 3
                }

                enter: Transition {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 160 }
                    NumberAnimation {
                        property: "scale"
                        from: 0.97
                        to: 1
                        duration: 260
                        easing.type: Easing.OutBack
                    }
                }
                exit: Transition {
                    NumberAnimation { property: "opacity"; to: 0; duration: 120 }
                }

                contentItem: ListView {
                    id: list

                    objectName: "searchList"
                    clip: true
                    model: search.results
                    keyNavigationEnabled: true
                    keyNavigationWraps: false
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    Keys.onReturnPressed: event => search.use(search.results[currentIndex])

                    delegate: Rectangle {
                        id: resultRow

                        required property var modelData
                        required property int index
                        readonly property bool current: ListView.isCurrentItem

                        objectName: "result-" + index
                        width: ListView.view.width
                        height: 40
                        radius: 10
                        color: current || pointer.containsMouse ? Tema.hi : "transparent"

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            spacing: 10

                            Rectangle {
                                Layout.preferredWidth: 24
                                Layout.preferredHeight: 24
                                Layout.alignment: Qt.AlignVCenter
                                radius: 6
                                color: Tema.tipoColore[resultRow.modelData.tipo] || Tema.hi

                                Icon {
                                    anchors.centerIn: parent
                                    width: 14
                                    height: 14
                                    name: Tema.tipoIcona[resultRow.modelData.tipo] || ""
                                    color: Tema.onColor
                                }
                            }

                            Text {
                                Layout.alignment: Qt.AlignVCenter
                                text: resultRow.modelData.titolo || ""
                                textFormat: Text.PlainText
                                color: Tema.ink
                                font.family: Tema.font
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }

                            Text {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                                text: resultRow.modelData.sottotitolo || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Tema.mut
                                font.family: Tema.font
                                font.pixelSize: 11
                            }

                            Text {
                                objectName: "resultHint"
                                Layout.alignment: Qt.AlignVCenter
                                visible: resultRow.current
                                text: qsTr("aggiungi ↵")
                                color: Tema.mut
                                font.pixelSize: 10
                            }
                        }

                        MouseArea {
                            id: pointer
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: search.use(resultRow.modelData)
                        }
                    }
                }
            }

            Connections {
                target: UiState
                function onFocusSearch() {
                    search.forceActiveFocus()
                    search.selectAll()
                }
            }
        }

        Item { Layout.preferredWidth: 8 }

        Btn {
            objectName: "undo"
            Layout.preferredWidth: 34
            Layout.alignment: Qt.AlignVCenter
            iconName: "annulla"
            enabled: Show.canUndo
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Annulla: %1").arg(Show.undoText)
            onClicked: Show.undo()
        }

        Btn {
            objectName: "redo"
            Layout.preferredWidth: 34
            Layout.alignment: Qt.AlignVCenter
            iconName: "ripeti"
            enabled: Show.canRedo
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Ripeti: %1").arg(Show.redoText)
            onClicked: Show.redo()
        }

        Rectangle {
            id: liveBtn

            readonly property bool on: Live.outputOn
            property Gradient liveShade: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Tema.live, 1.12) }
                GradientStop { position: 1; color: Qt.darker(Tema.live, 1.08) }
            }

            objectName: "liveBtn"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: liveContent.implicitWidth + 26
            implicitHeight: 32
            radius: 16
            color: !on && livePointer.containsMouse
                   ? Qt.rgba(Tema.live.r, Tema.live.g, Tema.live.b, 0.12) : "transparent"
            gradient: on ? liveShade : null
            border.width: 1.5
            border.color: on ? Qt.lighter(Tema.live, 1.15) : Tema.live
            scale: livePointer.pressed ? 0.96 : 1

            ToolTip.visible: livePointer.containsMouse
            ToolTip.delay: 500
            ToolTip.text: UiState.keys(on
                    ? qsTr("Spegni: il pubblico vede nero, il Palco resta attivo (⌘D)")
                    : qsTr("Accendi: il pubblico vede ciò che è in onda (⌘D)"))

            Behavior on scale {
                NumberAnimation { duration: 140; easing.type: Easing.OutBack }
            }

            Row {
                id: liveContent
                objectName: "liveContent"
                anchors.centerIn: parent
                spacing: 7

                Rectangle {
                    objectName: "liveDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 9
                    height: 9
                    radius: 4.5
                    color: liveBtn.on ? Tema.onColor : Tema.live
                }

                Text {
                    objectName: "liveLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: liveBtn.on ? qsTr("In diretta") : qsTr("Diretta spenta")
                    color: liveBtn.on ? Tema.onColor : Tema.live
                    font.family: Tema.font
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }

            MouseArea {
                id: livePointer
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.PointingHandCursor
                onClicked: Show.toggleOutput()
            }
        }

        Btn {
            objectName: "logoBtn"
            Layout.alignment: Qt.AlignVCenter
            iconName: "logo"
            text: qsTr("Logo  F12")
            outline: !Live.logoOn
            tint: Live.logoOn ? Tema.live : Tema.hi
            textColor: Live.logoOn ? "white" : Tema.live
            onClicked: Show.toggleLogo()
        }
    }
}
