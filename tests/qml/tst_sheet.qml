import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Quorvella

// The modal frame of every dialog: the open-dialog count, the order of its buttons, how it closes.
Item {
    id: root

    width: 900
    height: 700

    Sheet {
        id: lower
        width: 480
        title: "Primo"

        Text { text: "corpo" }

        buttons: [
            Btn { id: show; text: "Mostra" },
            Btn { id: cancel; text: "Annulla" }
        ]
    }

    Sheet {
        id: upper
        width: 300
        title: "Un titolo molto lungo che resta su una riga sola"
    }

    MouseArea {
        id: beneath
        anchors.fill: parent
    }

    SignalSpy { id: pressesBeneath; target: beneath; signalName: "pressed" }

    PatientTestCase {
        name: "Sheet"
        when: windowShown

        function init() {
            Settings.uiTheme = "scuro"
            UiState.dialogs = 0
            pressesBeneath.clear()
        }

        function cleanup() {
            upper.close()
            lower.close()
            tryCompare(UiState, "dialogs", 0)
        }

        function openAndWait(sheet) {
            sheet.open()
            tryCompare(sheet, "opened", true)
        }

        // Counted from the end of the entrance to the end of the exit, sheets one above another
        // adding up.
        function test_countsOpenSheets() {
            lower.open()
            compare(UiState.dialogs, 0)
            tryCompare(lower, "opened", true)
            compare(UiState.dialogs, 1)
            openAndWait(upper)
            compare(UiState.dialogs, 2)
            verify(UiState.dialogOpen)
            upper.close()
            tryCompare(UiState, "dialogs", 1)
            verify(UiState.dialogOpen)
            lower.close()
            tryCompare(UiState, "dialogs", 0)
            verify(!UiState.dialogOpen)
        }

        function test_countNeverBelowZero() {
            openAndWait(lower)
            UiState.dialogs = 0
            lower.close()
            tryCompare(lower, "visible", false)
            compare(UiState.dialogs, 0)
        }

        // The first button listed is the rightmost: main action first, cancel second.
        function test_buttonsRightToLeft() {
            openAndWait(lower)
            const showAt = show.mapToItem(null, 0, 0)
            const cancelAt = cancel.mapToItem(null, 0, 0)
            verify(showAt.x > cancelAt.x, showAt.x + " vs " + cancelAt.x)
            const card = lower.background.mapToItem(null, 0, 0)
            fuzzyCompare(showAt.x + show.width, card.x + lower.width - 18, 1)
        }

        function test_escapeClosesTheTopmostOnly() {
            openAndWait(lower)
            openAndWait(upper)
            keyClick(Qt.Key_Escape)
            tryCompare(upper, "visible", false)
            verify(lower.visible)
            compare(UiState.dialogs, 1)
        }

        function test_pressOutsideDoesNothing() {
            openAndWait(lower)
            mouseClick(beneath, 5, 5)
            // That the sheet stays and nothing beneath hears it is the check.
            wait(50)
            verify(lower.opened)
            compare(pressesBeneath.count, 0)
        }

        function test_dimmingFollowsTheTheme_data() {
            return [
                { tag: "scuro", theme: "scuro", colour: "#8C000000" },
                { tag: "chiaro", theme: "chiaro", colour: "#59302A20" }
            ]
        }

        function test_dimmingFollowsTheTheme(row) {
            Settings.uiTheme = row.theme
            openAndWait(lower)
            verify(Qt.colorEqual(lower.Overlay.modal.createObject(null).color, row.colour))
        }

        function test_longTitleStaysOnOneLine() {
            openAndWait(upper)
            const title = findChild(upper.contentItem, "sheetTitle")
            compare(title.lineCount, 1)
        }
    }
}
