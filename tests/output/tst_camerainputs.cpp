/*
 * Tests how SettingsController offers the cameras and keeps the ones chosen. A test hands over a
 * FakeCameraDevices with setCameraDevices(), changes it with setDevices(), then reads
 * videoInputs() back or counts inputsChanged. The chosen ids are kept apart from that list:
 * setActiveInputs() puts them in the settings store, which init() asks to have fresh before each
 * test.
 */
#include "common/fakecameradevices.h"
#include "common/settingsstore.h"
#include "output/settingscontroller.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::FakeCameraDevices;

namespace {

QVariantMap entry(const QString &id, const QString &name, bool isDefault)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("nome"), name},
            {QStringLiteral("predefinita"), isDefault}};
}

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

} // namespace

class TestCameraInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void listFollowsTheSystemDevices();
    void deviceNoticeRereadsTheList();
    void chosenCamerasKeepTheirInputOrder();
    void systemListNeedsNoCamera();
};

void TestCameraInputs::initTestCase()
{
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

void TestCameraInputs::init()
{
    // Ids chosen in one test would otherwise be read back by the controllers of the next.
    QVERIFY(TestSupport::freshSettingsStore());
}

void TestCameraInputs::listFollowsTheSystemDevices()
{
    SettingsController settings(libraryRoot);
    auto *devices = new FakeCameraDevices;
    settings.setCameraDevices(devices);
    // The controller becomes the parent, so the test never deletes the fake.
    QVERIFY(devices->parent() == &settings);
    QCOMPARE(settings.videoInputs(), QVariantList());

    // In the system's order, unsorted; two identical cameras differ only by id; ids are UTF-8.
    devices->setDevices({{QByteArray("usb-2"), QStringLiteral("Cam Link 4K"), false},
                         {QByteArray("usb-1"), QStringLiteral("Cam Link 4K"), false},
                         {QByteArray("/dev/video0"), QStringLiteral("Integrata"), true},
                         {QStringLiteral("bildschirm-ü").toUtf8(), QStringLiteral("Ü"), false}});
    // Sorting by id would put usb-1 before usb-2, and merging by name would leave one Cam Link 4K
    // instead of two.
    const QVariantList expected{
        entry(QStringLiteral("usb-2"), QStringLiteral("Cam Link 4K"), false),
        entry(QStringLiteral("usb-1"), QStringLiteral("Cam Link 4K"), false),
        entry(QStringLiteral("/dev/video0"), QStringLiteral("Integrata"), true),
        entry(QStringLiteral("bildschirm-ü"), QStringLiteral("Ü"), false)};
    QCOMPARE(settings.videoInputs(), expected);
    QCOMPARE(settings.property("videoInputs").toList(), expected);
}

void TestCameraInputs::deviceNoticeRereadsTheList()
{
    SettingsController settings(libraryRoot);
    QPointer<FakeCameraDevices> devices = new FakeCameraDevices;
    QSignalSpy inputs(&settings, &SettingsController::inputsChanged);
    settings.setCameraDevices(devices);
    // The count runs on through the test: 1 for the list installed, 2 for a camera added, 3 for
    // the choice, 4 for the camera gone, 5 for the list replaced.
    QCOMPARE(inputs.size(), 1);

    devices->setDevices({{QByteArray("cam-a"), QStringLiteral("A"), true}});
    QCOMPARE(inputs.size(), 2);
    QCOMPARE(settings.videoInputs().size(), 1);

    // A camera unplugged leaves the list, its id stays chosen.
    settings.setActiveInputs({QStringLiteral("cam-a")});
    QCOMPARE(inputs.size(), 3);
    devices->setDevices({});
    QCOMPARE(inputs.size(), 4);
    QCOMPARE(settings.videoInputs(), QVariantList());
    QCOMPARE(settings.activeInputs(), QStringList{QStringLiteral("cam-a")});

    // A replaced list is let go and no longer heard.
    auto *other = new FakeCameraDevices;
    settings.setCameraDevices(other);
    // No event loop has run since the replacement, so the old list must be deleted at once, not
    // with deleteLater().
    QVERIFY(devices.isNull());
    QCOMPARE(inputs.size(), 5);
}

void TestCameraInputs::chosenCamerasKeepTheirInputOrder()
{
    SettingsController settings(libraryRoot);
    QSignalSpy inputs(&settings, &SettingsController::inputsChanged);

    // More than four ids, by other means than the dialog: all kept, in order, exactly.
    const QStringList chosen{QStringLiteral("cam-3"), QStringLiteral("cam-1"),
                             QStringLiteral("Cam-1"), QStringLiteral("quorvella:prova"),
                             QStringLiteral("cam-5")};
    settings.setActiveInputs(chosen);
    QCOMPARE(inputs.size(), 1);
    // Dropping duplicates without regard to case would lose Cam-1 and leave four ids.
    QCOMPARE(settings.activeInputs(), chosen);
    // A second controller reads the store while the first still lives, so the choice must be
    // stored when it is set, not when the controller goes.
    QCOMPARE(SettingsController(libraryRoot).activeInputs(), chosen);
}

void TestCameraInputs::systemListNeedsNoCamera()
{
    // The machine's own list through Qt Multimedia: whatever it holds, every entry is complete.
    SettingsController settings(libraryRoot);
    // No fake is handed over here. With no camera the list is empty, the loop runs zero times and
    // the test passes.
    const QVariantList list = settings.videoInputs();
    for (const QVariant &item : list) {
        const QVariantMap camera = item.toMap();
        // QVariantMap gives its keys sorted, so the names are expected in that order; a missing or
        // extra key fails.
        QCOMPARE(camera.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("nome"),
                                             QStringLiteral("predefinita")}));
        QVERIFY(!camera.value(QStringLiteral("id")).toString().isEmpty());
    }
}

QTEST_MAIN(TestCameraInputs)
#include "tst_camerainputs.moc"
