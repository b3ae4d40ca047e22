#include "common/fakecameradevices.h"
#include "common/settingsstore.h"
#include "output/liveinputs.h"
#include "output/settingscontroller.h"

#include <QSignalSpy>
#include <QtTest>

using TestSupport::FakeCameraDevices;

namespace {

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

QString field(const QVariantList &inputs, int index, const char *key)
{
    return inputs.at(index).toMap().value(QLatin1String(key)).toString();
}

} // namespace

class TestLiveInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void chosenCamerasBecomeInputs();
    void atMostFourInputs();
    void settingsChangeReloads();
    void otherModes();
    void formatChoice_data();
    void formatChoice();
};

void TestLiveInputs::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestLiveInputs::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
}

void TestLiveInputs::chosenCamerasBecomeInputs()
{
    SettingsController settings(libraryRoot);
    auto *devices = new FakeCameraDevices;
    settings.setCameraDevices(devices);
    devices->setDevices({{QByteArray("usb-1"), QStringLiteral("Cam Link 4K"), false},
                         {QByteArray("/dev/video0"), QStringLiteral("Integrata"), true}});
    settings.setActiveInputs({QStringLiteral("/dev/video0"), QStringLiteral("usb-scollegata")});

    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    const QVariantList list = inputs.inputs();
    QCOMPARE(list.size(), 2);
    const QVariantMap first = list.at(0).toMap();
    QCOMPARE(first.value(QStringLiteral("numero")), QVariant(1));
    QCOMPARE(first.value(QStringLiteral("id")), QVariant(QStringLiteral("/dev/video0")));
    QCOMPARE(first.value(QStringLiteral("nome")), QVariant(QStringLiteral("Integrata")));
    QCOMPARE(first.value(QStringLiteral("stato")), QVariant(QStringLiteral("avvio")));
    QCOMPARE(first.value(QStringLiteral("segnale")), QVariant(false));
    QVERIFY(first.contains(QStringLiteral("formato")));
    QVERIFY(first.contains(QStringLiteral("errore")));
    // A chosen camera that is not connected keeps its number, without a name.
    const QVariantMap second = list.at(1).toMap();
    QCOMPARE(second.value(QStringLiteral("numero")), QVariant(2));
    QCOMPARE(second.value(QStringLiteral("stato")), QVariant(QStringLiteral("assente")));
    QCOMPARE(second.value(QStringLiteral("nome")), QVariant(QString()));
    QCOMPARE(inputs.permission(), QString());
    QCOMPARE(inputs.property("inputs").toList(), list);
}

void TestLiveInputs::atMostFourInputs()
{
    SettingsController settings(libraryRoot);
    settings.setCameraDevices(new FakeCameraDevices);
    settings.setActiveInputs({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")});
    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    const QVariantList list = inputs.inputs();
    QCOMPARE(list.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(list.at(i).toMap().value(QStringLiteral("numero")), QVariant(i + 1));
        QCOMPARE(field(list, i, "id"), QString(QChar(u'a' + i)));
    }
}

void TestLiveInputs::settingsChangeReloads()
{
    SettingsController settings(libraryRoot);
    auto *devices = new FakeCameraDevices;
    settings.setCameraDevices(devices);
    settings.setActiveInputs({QStringLiteral("cam-a"), QStringLiteral("cam-b")});

    // The constructor has loaded the list before it returns.
    LiveInputs inputs(&settings, LiveInputs::FromSettings, nullptr);
    QSignalSpy changed(&inputs, &LiveInputs::changed);
    QCOMPARE(field(inputs.inputs(), 0, "stato"), QStringLiteral("assente"));

    // The camera is plugged in: the system's notice reloads and opens it.
    devices->setDevices({{QByteArray("cam-a"), QStringLiteral("Camera A"), false}});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(field(inputs.inputs(), 0, "nome"), QStringLiteral("Camera A"));
    QCOMPARE(field(inputs.inputs(), 0, "stato"), QStringLiteral("avvio"));

    // A new order only renumbers; the open camera keeps its state and name.
    settings.setActiveInputs({QStringLiteral("cam-b"), QStringLiteral("cam-a")});
    QCOMPARE(changed.size(), 2);
    const QVariantList list = inputs.inputs();
    QCOMPARE(field(list, 0, "id"), QStringLiteral("cam-b"));
    QCOMPARE(field(list, 1, "id"), QStringLiteral("cam-a"));
    QCOMPARE(list.at(1).toMap().value(QStringLiteral("numero")), QVariant(2));
    QCOMPARE(field(list, 1, "nome"), QStringLiteral("Camera A"));

    settings.setActiveInputs({});
    QCOMPARE(changed.size(), 3);
    QCOMPARE(inputs.inputs(), QVariantList());
}

void TestLiveInputs::otherModes()
{
    SettingsController settings(libraryRoot);
    settings.setCameraDevices(new FakeCameraDevices);
    settings.setActiveInputs({QStringLiteral("cam-a")});

    LiveInputs none(&settings, LiveInputs::NoInputs, nullptr);
    QCOMPARE(none.inputs(), QVariantList());
    LiveInputs test(&settings, LiveInputs::TestInputs, nullptr);
    const QVariantList list = test.inputs();
    QCOMPARE(list.size(), 2);
    QCOMPARE(field(list, 1, "id"), QStringLiteral("quorvella:prova2"));
    QCOMPARE(field(list, 1, "nome"), QStringLiteral("Ingresso di prova 2"));
    QCOMPARE(field(list, 1, "formato"), QStringLiteral("640×360 · 15 fps"));
    QCOMPARE(field(list, 1, "stato"), QStringLiteral("ok"));

    // Neither follows the settings.
    QSignalSpy changed(&test, &LiveInputs::changed);
    settings.setActiveInputs({QStringLiteral("cam-b")});
    QCOMPARE(changed.size(), 0);
}

void TestLiveInputs::formatChoice_data()
{
    using F = LiveInputs::Format;
    QTest::addColumn<QList<LiveInputs::Format>>("formats");
    QTest::addColumn<int>("chosen");
    QTest::newRow("none") << QList<F>{} << -1;
    QTest::newRow("largest that fits, not motion JPEG") << QList<F>{{3840, 2160, 30, false},
                                                                    {1920, 1080, 30, true},
                                                                    {1920, 1080, 30, false},
                                                                    {1280, 720, 60, false}}
                                                        << 2;
    QTest::newRow("none fits: the smallest")
        << QList<F>{{2560, 1440, 30, false}, {3840, 2160, 30, false}} << 0;
    QTest::newRow("59.94 and 120 both count as 60: the earlier stays")
        << QList<F>{{1920, 1080, 59.94f, false}, {1920, 1080, 120, false}} << 0;
    QTest::newRow("higher rate wins")
        << QList<F>{{1280, 720, 25, false}, {1280, 720, 50, false}} << 1;
    QTest::newRow("a tie keeps the earlier")
        << QList<F>{{640, 480, 30, true}, {640, 480, 30, true}} << 0;
}

void TestLiveInputs::formatChoice()
{
    QFETCH(QList<LiveInputs::Format>, formats);
    QFETCH(int, chosen);
    QCOMPARE(LiveInputs::chooseFormat(formats), chosen);
}

QTEST_GUILESS_MAIN(TestLiveInputs)
#include "tst_liveinputs.moc"
