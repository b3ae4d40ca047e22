#include "common/settingsstore.h"
#include "output/networkoutputs.h"
#include "output/settingscontroller.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

} // namespace

class TestNetworkOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void missingLibraryShowsOnlyWhileOn();
    void instancePointerBelongsToTheLastOne();
};

void TestNetworkOutputs::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestNetworkOutputs::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
}

void TestNetworkOutputs::missingLibraryShowsOnlyWhileOn()
{
    SettingsController settings(libraryRoot);
    NetworkOutputs network(nullptr, &settings, nullptr);
    QSignalSpy status(&network, &NetworkOutputs::statusChanged);
    QCOMPARE(network.error(), QString());
    network.apply();
    QCOMPARE(network.error(), QString());
    QCOMPARE(status.size(), 1);

    // No network video library beside this program.
    settings.setOmtOn(true);
    QCOMPARE(status.size(), 2);
    QCOMPARE(network.property("errore").toString(), QStringLiteral("libomt non trovata"));
    QCOMPARE(network.property("omtDisponibile"), QVariant(false));
    QCOMPARE(network.property("attiva"), QVariant(false));
    QCOMPARE(network.property("connessioni"), QVariant(0));
    QCOMPARE(network.property("syphonAttivo"), QVariant(false));
    settings.setOmtName(QStringLiteral("Sala"));
    QCOMPARE(network.error(), QStringLiteral("libomt non trovata"));

    settings.setOmtOn(false);
    QCOMPARE(network.error(), QString());
    QCOMPARE(status.size(), 4);
}

void TestNetworkOutputs::instancePointerBelongsToTheLastOne()
{
    SettingsController settings(libraryRoot);
    auto first = std::make_unique<NetworkOutputs>(nullptr, &settings, nullptr);
    QCOMPARE(NetworkOutputs::s_instance, first.get());
    auto second = std::make_unique<NetworkOutputs>(nullptr, &settings, nullptr);
    QCOMPARE(NetworkOutputs::s_instance, second.get());
    first.reset();
    QCOMPARE(NetworkOutputs::s_instance, second.get());
    second.reset();
    QCOMPARE(NetworkOutputs::s_instance, nullptr);
}

QTEST_GUILESS_MAIN(TestNetworkOutputs)
#include "tst_networkoutputs.moc"
