import QtQuick
import QtQuick.Controls
import QtTest
import Quorvella

// The audience panel inside the real side panel, driven through the real on-air state: what each
// row says and which button it offers, and what the buttons do through the core.
PatientTestCase {
    id: testCase
    name: "PanelPubblico"
    when: windowShown

    property var host: null

    Component {
        id: hostComponent
        PanelHost {}
    }

    function part(name) {
        const found = findChild(host.document, name)
        verify(found, name)
        return found
    }

    function subtitle(row) {
        return findChild(part(row), "subtitle")
    }

    // The row's button, when it shows one.
    function button(row) {
        const trailing = findChild(part(row), "trailing").children
        for (let i = 0; i < trailing.length; ++i) {
            if (trailing[i].visible)
                return trailing[i]
        }
        return null
    }

    function clearAir() {
        if (!Live.outputOn)
            Show.toggleOutput()
        if (Live.logoOn)
            Show.toggleLogo()
        fixture.clearText()
        fixture.clearBackground()
        Show.clearMessages()
    }

    function initTestCase() {
        clearAir()
        host = hostComponent.createObject(testCase)
        verify(host)
        UiState.panel = "pubblico"
        tryVerify(() => host.document !== null)
        waitForRest(host.panel)
        compare(host.panel.width, 440)
    }

    function init() {
        clearAir()
    }

    function cleanupTestCase() {
        clearAir()
        UiState.panel = ""
        host.destroy()
    }

    function test_nothingOnAir() {
        for (const row of ["layerSfondo", "layerTesto", "layerLogo", "layerMessaggio"])
            compare(subtitle(row).text, "spento", row)
        compare(button("layerSfondo"), null)
        compare(button("layerTesto"), null)
        compare(button("layerMessaggio"), null)
        compare(button("layerLogo").text, "Mostra")
        compare(part("outputText").text, "In diretta")
        compare(part("outputSwitch").text, "Spegni")
        compare(part("outputSwitch").danger, true)
        compare(part("outputDot").color, Tema.live)
        compare(part("monitorFrame").border.color, Tema.live)
        compare(part("outputSwitch").ToolTip.text, "Ctrl+D · il Palco resta sempre attivo")
    }

    function test_textRow_data() {
        return [
            { tag: "reference and lines", text: { key: "L1/a", riferimento: "Giovanni 3:16",
                                                  testo: "Dio ha tanto amato\nil mondo\nche" },
              shown: "Giovanni 3:16 · Dio ha tanto amato" },
            { tag: "no reference", text: { key: "L1/b", testo: "Prima riga\r\nseconda" },
              shown: "Prima riga" },
            { tag: "picture without text", text: { key: "L1/c", testo: "", media: "foto.jpg" },
              shown: "" },
            // Outside text stays text.
            { tag: "markup", text: { key: "L1/d", testo: "<b>grassetto</b>" },
              shown: "<b>grassetto</b>" }
        ]
    }

    function test_textRow(data) {
        fixture.showText(data.text)
        compare(subtitle("layerTesto").text, data.shown)
        compare(subtitle("layerTesto").textFormat, Text.PlainText)
        const off = button("layerTesto")
        verify(off, "the text can be taken off")
        compare(off.text, "Spegni")
        mouseClick(off)
        compare(Live.textOn, false)
        compare(subtitle("layerTesto").text, "spento")
        compare(button("layerTesto"), null)
    }

    function test_backgroundRow() {
        fixture.setBackground("alba", fixture.writePicture("alba.png", 32, 18))
        compare(subtitle("layerSfondo").text, "alba")
        mouseClick(button("layerSfondo"))
        compare(Live.backgroundUrl, "")
        compare(subtitle("layerSfondo").text, "spento")
        compare(button("layerSfondo"), null)
    }

    function test_logoRow() {
        mouseClick(button("layerLogo"))
        compare(Live.logoOn, true)
        compare(subtitle("layerLogo").text, "in onda (F12 o L)")
        compare(button("layerLogo").text, "Togli")
        mouseClick(button("layerLogo"))
        compare(Live.logoOn, false)
        compare(button("layerLogo").text, "Mostra")
    }

    function test_messageRow() {
        Show.showMessage("  Luci accese  ", true, true)
        compare(subtitle("layerMessaggio").text, "Luci accese")
        mouseClick(button("layerMessaggio"))
        compare(Live.audienceMessage, "")
        compare(Live.stageMessage, "", "the stage message goes too")
        compare(subtitle("layerMessaggio").text, "spento")

        Show.showMessage("Solo al palco", true, false)
        compare(subtitle("layerMessaggio").text, "spento")
        compare(button("layerMessaggio"), null)
    }

    // Switched off, the panel says the audience sees black and still lists what lies underneath.
    function test_outputOff() {
        fixture.showText({ key: "L1/a", riferimento: "Salmo 23", testo: "Il Signore" })
        mouseClick(part("outputSwitch"))
        compare(Live.outputOn, false)
        compare(part("outputText").text, "Diretta spenta: il pubblico vede nero")
        compare(part("outputSwitch").text, "Accendi")
        compare(part("outputSwitch").danger, false)
        compare(part("outputDot").color, Tema.gDim)
        compare(part("monitorFrame").border.color, Tema.gLine)
        compare(subtitle("layerTesto").text, "Salmo 23 · Il Signore")
        mouseClick(part("outputSwitch"))
        compare(Live.outputOn, true)
        compare(part("outputText").text, "In diretta")
    }

    function test_screenChooser() {
        const box = part("outputBox")
        compare(box.kind, "pubblico")
        compare(box.model[0], "Automatico (secondo schermo)")
    }
}
