import QtQuick
import QtTest
import Quorvella

// What every UI test relies on: the run's platform, the style, the services and documents that
// load.
PatientTestCase {
    id: test
    name: "Harness"
    when: windowShown

    function test_offscreenWithTheSoftwareRenderer() {
        compare(Qt.platform.pluginName, "offscreen")
        compare(test.GraphicsInfo.api, GraphicsInfo.Software)
        compare(fixture.styleName(), "QuorvellaStyle")
        verify(fixture.moduleDocuments().some(url => url.endsWith("/Quorvella/Control.qml")))
    }

    // The singletons are the services the set-up built, not empty stand-ins.
    function test_servicesAreThere() {
        const services = { Live: Live, Salvataggi: Salvataggi, Show: Show, Settings: Settings,
                           Inputs: Inputs, Timers: Timers, Audio: Audio, Telecomando: Telecomando,
                           Perf: Perf, Aggiornamenti: Aggiornamenti, Rete: Rete }
        for (const name in services)
            verify(services[name] !== null && services[name] !== undefined, name)
        compare(Show.eventName, "Convegno")
    }

    function test_everyDocumentCompiles_data() {
        return fixture.moduleDocuments().map(url => ({ tag: url.replace(/^.*\/qml\//, ""), url: url }))
    }

    function test_everyDocumentCompiles(row) {
        const component = Qt.createComponent(row.url, Component.PreferSynchronous)
        compare(component.status, Component.Ready, component.errorString())
        component.destroy()
    }
}
