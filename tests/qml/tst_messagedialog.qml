import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The message dialog with the real show controller, on-air state and settings: what reaches the
// stage and the audience, what is remembered, and the recent messages as buttons.
Item {
    id: root

    width: 1000
    height: 800

    MessageDialog { id: dialog }

    SignalSpy { id: liveChanges; target: Live; signalName: "messagesChanged" }

    PatientTestCase {
        name: "MessageDialog"
        when: windowShown

        function init() {
            Show.clearMessages()
            Settings.recentMessages = []
            dialog.toStage.checked = true
            dialog.toAudience.checked = false
            liveChanges.clear()
        }

        function cleanup() {
            dialog.close()
            tryCompare(UiState, "dialogs", 0)
        }

        function openDialog() {
            dialog.show()
            tryCompare(dialog, "opened", true)
            verify(dialog.field.activeFocus)
        }

        function typeMessage(text) {
            dialog.field.selectAll()
            for (const ch of text)
                keyClick(ch)
        }

        function button(text) {
            const found = Array.from(findChild(dialog.contentItem, "sheetButtons").children)
                    .filter(b => b.text === text)[0]
            verify(found, text)
            return found
        }

        function recentButtons() {
            return Array.from(findChild(dialog.contentItem, "recentMessages").children)
                    .filter(b => b.modelData !== undefined)
        }

        function heading() {
            return findChild(dialog.contentItem, "recentHeading")
        }

        function send(text) {
            openDialog()
            typeMessage(text)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
        }

        // Nothing shown, nothing remembered, the sheet still open.
        function test_refused_data() {
            return [
                { tag: "no side, Mostra", text: "Ciao", sides: false, by: "button" },
                { tag: "no side, Enter", text: "Ciao", sides: false, by: "enter" },
                { tag: "blanks, Mostra", text: "   ", sides: true, by: "button" },
                { tag: "blanks, Enter", text: "   ", sides: true, by: "enter" }
            ]
        }

        function test_refused(row) {
            openDialog()
            if (!row.sides)
                mouseClick(dialog.toStage)
            compare(dialog.toStage.checked, row.sides)
            compare(dialog.toAudience.checked, false)
            dialog.field.forceActiveFocus()
            typeMessage(row.text)
            if (row.by === "enter")
                keyClick(Qt.Key_Return)
            else
                mouseClick(button("Mostra"))
            // That nothing is shown meanwhile is the check.
            wait(50)
            verify(dialog.opened)
            compare(liveChanges.count, 0)
            compare(Live.stageMessage, "")
            compare(Settings.recentMessages, [])
        }

        // Trimmed, to the stage only: the audience loses what it had.
        function test_trimmedToTheStage() {
            Show.showMessage("Vecchio", false, true)
            openDialog()
            compare(dialog.field.text, "Vecchio")
            typeMessage("  Luci accese ")
            mouseClick(button("Mostra"))
            tryCompare(dialog, "visible", false)
            compare(Live.stageMessage, "Luci accese")
            compare(Live.audienceMessage, "")
            compare(Settings.recentMessages[0], "Luci accese")
        }

        function test_fieldOnOpening_data() {
            return [
                { tag: "stage message", stage: true, audience: false, shown: "Sul palco" },
                { tag: "both", stage: true, audience: true, shown: "Sul palco" },
                { tag: "audience only", stage: false, audience: true, shown: "Sul palco" },
                { tag: "none", stage: false, audience: false, shown: "" }
            ]
        }

        function test_fieldOnOpening(row) {
            Show.showMessage("Sul palco", row.stage, row.audience)
            dialog.field.text = "altro"
            openDialog()
            compare(dialog.field.text, row.shown)
            compare(dialog.field.selectedText, row.shown)
        }

        // Most recent first, no repeats, at most eight; the heading only over a list.
        function test_recentList() {
            openDialog()
            verify(!heading().visible)
            dialog.close()
            tryCompare(UiState, "dialogs", 0)
            for (let i = 1; i <= 8; ++i)
                send("m" + i)
            compare(Settings.recentMessages, ["m8", "m7", "m6", "m5", "m4", "m3", "m2", "m1"])
            send("m3")
            compare(Settings.recentMessages, ["m3", "m8", "m7", "m6", "m5", "m4", "m2", "m1"])
            send("m9")
            compare(Settings.recentMessages, ["m9", "m3", "m8", "m7", "m6", "m5", "m4", "m2"])
            openDialog()
            verify(heading().visible)
            compare(recentButtons().map(b => b.modelData), Settings.recentMessages)
            for (const b of recentButtons())
                compare(b.height, 26)
        }

        // A recent message fills the field and shows nothing; the ticks stay between openings.
        function test_recentFillsTheField() {
            Settings.recentMessages = ["Uno", "Due"]
            openDialog()
            mouseClick(dialog.toStage)
            mouseClick(dialog.toAudience)
            mouseClick(recentButtons()[1])
            compare(dialog.field.text, "Due")
            verify(dialog.opened)
            compare(liveChanges.count, 0)
            mouseClick(button("Annulla"))
            tryCompare(UiState, "dialogs", 0)
            openDialog()
            verify(!dialog.toStage.checked)
            verify(dialog.toAudience.checked)
            keyClick(Qt.Key_Escape)
            tryCompare(UiState, "dialogs", 0)
            compare(liveChanges.count, 0)
        }

        // A tick taken out of the window and put back before the window draws, as the sheet's
        // closing and quick reopening do on a busy machine: drawn anew, not from the drawing the
        // window let go.
        function test_tickBackBeforeTheWindowDraws() {
            openDialog()
            const box = dialog.toStage.indicator
            const mark = box.children[0]
            verify(mark.visible)
            for (let i = 0; i < 5; ++i) {
                mark.parent = null
                mark.parent = box
                verify(waitForRendering(dialog.contentItem, defaultWaitMs), "a frame")
            }
            verify(mark.visible)
        }

        // A long message from a phone: remembered and shown whole, its button cut to the body,
        // the buttons row still on the card; markup shows as typed.
        function test_longAndMarkedUpMessages() {
            const longText = "Lungo ".repeat(2000).slice(0, 9999) + "!"
            compare(longText.length, 10000)
            Settings.rememberMessage("<b>x</b>")
            Settings.rememberMessage(longText)
            Settings.rememberMessage("corto")
            openDialog()
            compare(dialog.width, 560)
            const flow = findChild(dialog.contentItem, "recentMessages")
            const buttons = recentButtons()
            compare(buttons.length, 3)
            verify(buttons[1].width <= flow.width, buttons[1].width + " > " + flow.width)
            verify(flow.width <= 560 - 36)
            verify(buttons[1].contentItem.truncated)
            const card = dialog.background.mapToItem(null, 0, 0)
            const show = button("Mostra")
            const showAt = show.mapToItem(null, 0, 0)
            verify(showAt.x >= card.x && showAt.x + show.width <= card.x + 560,
                   showAt.x + " on a card from " + card.x)
            // Angle brackets are text.
            const markup = buttons[2].contentItem
            compare(markup.textFormat, Text.PlainText)
            compare(markup.text, "<b>x</b>")
            verify(!markup.truncated)
            mouseClick(buttons[1])
            compare(dialog.field.text.length, 10000)
            mouseClick(show)
            tryCompare(dialog, "visible", false)
            compare(Live.stageMessage.length, 10000)
            compare(Settings.recentMessages[0], longText)
        }
    }
}
