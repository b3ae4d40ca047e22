/*
 * Checks the settings controller against a real QSettings store: what its getters return, what its
 * setters write and which signals they send. Before each test the store is emptied; the test then
 * puts in any starting values, builds its own controller and, where signals matter, attaches a
 * SignalLog once the setup is done. Results are compared as returned values, keys in the store and
 * signal names in order. The last tests cover the library folder, notices from the screens and the
 * use of the same controller as a QML singleton.
 */
#include "common/settingsstore.h"
#include "common/uiengine.h"
#include "output/settingscontroller.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QtTest>

namespace {

// Every change signal of the settings, by name, in the order it came.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // Connects the signals through the meta-object, so a signal added to the settings class is
    // logged without a change here.
    explicit SignalLog(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        // The slot takes no arguments, so it can be connected to a signal with any parameters. The
        // text must match the slot's signature exactly, or the lookup gives -1 and nothing gets
        // connected.
        const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("note()"));
        // Starting at methodOffset leaves out what the class inherits, such as destroyed and
        // objectNameChanged from QObject.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(source, meta->method(i), this, slot);
        }
    }

    // Hands over the names and empties the log, so each call shows what came since the call
    // before. That lets one test check several steps in turn.
    QStringList take()
    {
        QStringList out;
        out.swap(m_entries);
        return out;
    }

public Q_SLOTS:
    void note()
    {
        // sender and senderSignalIndex are valid only while a signal is calling this slot, so the
        // name is looked up here and not later in take. The name comes without its parameters.
        m_entries << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }

private:
    QStringList m_entries;
};

// Catches what the settings hand to the desktop's URL opener.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls this by its name, given as the text "open" in
    // revealLibraryOpensTheFolder. It must stay a slot that takes one QUrl.
    void open(const QUrl &url) { urls << url; }
};

// The stored value converted to the type of the expected one.
QVariant storedLike(const QString &key, const QVariant &expected)
{
    // The settings file holds text, so a bool or a number can come back as a string. Without the
    // conversion, equal values could fail on their type alone.
    const QVariant stored = QSettings().value(key);
    // A list of one item is written to the file like a plain string; toStringList makes it a list
    // again.
    if (expected.typeId() == QMetaType::QStringList)
        return stored.toStringList();
    QVariant converted = stored;
    converted.convert(expected.metaType());
    return converted;
}

// Numbers the texts from 1: a count of 3 with the prefix "m" gives m1, m2, m3, and a count of 0
// gives an empty list.
QStringList messages(int count, const QString &prefix)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

const QString libraryRoot = QStringLiteral("/srv/brevano/libreria");

// What anyone but the owner may do with the file.
QFile::Permissions othersMayUse(const QString &file)
{
    // The owner's bits are masked out, so a file with mode 0600 gives no flags and one with 0644
    // gives ReadGroup and ReadOther. QFileInfo remembers what it has read, hence a new one on each
    // call.
    return QFileInfo(file).permissions()
           & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
              | QFile::WriteOther | QFile::ExeOther);
}

} // namespace

class TestSettingsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void storeIsTheProgramsFileInTheConfigFolder();
    void emptyStoreGivesTheDefaults_data();
    void emptyStoreGivesTheDefaults();
    void remoteStoreDefaultsAndPort();
    void readsGoToTheStore();
    void storedFadeReadsAsANumberOrTheDefault_data();
    void storedFadeReadsAsANumberOrTheDefault();
    void setterRules_data();
    void setterRules();
    void firstPinReadStoresASixDigitPin();
    void invalidStoredPinIsReplaced_data();
    void invalidStoredPinIsReplaced();
    void storeWithThePinStaysPrivate();
    void newPinSignsEveryDeviceOut();
    void tokensAndDevicesAreStoredSilently();
    void newRemotePinStaysInRangeAndStoresNothing();
    void recentMessages_data();
    void recentMessages();
    void constructionKeepsTheFolderAndTouchesNoKey();
    void revealLibraryOpensTheFolder();
    void screenNoticesAnnounceTheScreens();
    void qmlGetsTheOneInstance();
};

void TestSettingsController::initTestCase()
{
    // When this fails, QtTest skips the remaining tests, so a run outside the script stops here
    // with one clear message.
    QVERIFY2(TestSupport::freshSettingsStore(), "run the test through run-isolated.sh");
}

// QtTest runs this before each test function and again before each data row. The comparisons with
// allKeys depend on it, since a key left by an earlier row would show up in them.
void TestSettingsController::init()
{
    QVERIFY(TestSupport::freshSettingsStore());
}

void TestSettingsController::storeIsTheProgramsFileInTheConfigFolder()
{
    // QSettings without arguments takes its file from the names of the organisation and the
    // application. The other tests read and write through such handles, so this path is what they
    // all work on.
    QCOMPARE(QSettings().fileName(),
             qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Brevano/Brevano.conf"));
    SettingsController settings(libraryRoot);
    QCOMPARE(settings.version(), QStringLiteral("1.0.7"));
    QCOMPARE(settings.appStore(), false);
}

void TestSettingsController::emptyStoreGivesTheDefaults_data()
{
    QTest::addColumn<QByteArray>("property");
    // The expected value is a QVariant so that each row also fixes the type: 300 is an int here,
    // not a text.
    QTest::addColumn<QVariant>("expected");

    // The property's name doubles as the row's name, so a failure names the property at once.
    const auto row = [](const char *name, const QVariant &value) {
        QTest::newRow(name) << QByteArray(name) << value;
    };
    row("outputPublic", QStringLiteral("auto"));
    row("outputStage", QStringLiteral("spenta"));
    row("stageTemplate", QStringLiteral("palco"));
    row("outputRegia", QStringLiteral("spenta"));
    row("regiaMode", QStringLiteral("nero"));
    row("regiaTemplate", QStringLiteral("regia"));
    row("omtOn", false);
    row("omtName", QStringLiteral("Brevano"));
    row("omtContent", QStringLiteral("testo"));
    row("syphonOn", false);
    row("recentMessages", QStringList());
    row("remoteOn", false);
    row("textFadeMs", 300);
    row("backgroundFadeMs", 900);
    row("logoMode", QStringLiteral("logo"));
    row("language", QStringLiteral("it"));
    row("uiTheme", QStringLiteral("scuro"));
    row("panelPinned", false);
    row("backgroundsBarHeight", 92);
    row("activeInputs", QStringList());
    row("librarySyncNoticed", false);
}

void TestSettingsController::emptyStoreGivesTheDefaults()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    SettingsController settings(libraryRoot);
    const QVariant value = settings.property(property.constData());
    // The type is checked separately because QVariants of different number types can compare
    // equal, as false and 0 do.
    QCOMPARE(value.metaType(), expected.metaType());
    QCOMPARE(value, expected);
    // Reading never writes.
    QCOMPARE(QSettings().allKeys(), QStringList());
}

// One controller answers all the port reads below, first 8765, then 9000, then 0, so the port is
// looked up on each call and not kept from construction.
void TestSettingsController::remoteStoreDefaultsAndPort()
{
    SettingsController settings(libraryRoot);
    QCOMPARE(settings.remoteTokens(), QStringList());
    QCOMPARE(settings.remoteDevices(), QVariantMap());
    QCOMPARE(settings.remotePort(), 8765);
    QCOMPARE(QSettings().allKeys(), QStringList());

    // Another port comes only from outside; a word there reads as 0.
    QSettings().setValue(QStringLiteral("telecomando/porta"), 9000);
    QCOMPARE(settings.remotePort(), 9000);
    // Unlike a fade, the port does not fall back to its default when the stored text is no number.
    QSettings().setValue(QStringLiteral("telecomando/porta"), QStringLiteral("porta"));
    QCOMPARE(settings.remotePort(), 0);
}

void TestSettingsController::readsGoToTheStore()
{
    // The controller exists before anything is stored, so a value it had copied at construction
    // would make the checks below fail.
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);
    {
        // Another handle on the same store, as the show controller and the shell hold.
        QSettings other;
        other.setValue(QStringLiteral("uscite/pubblico"), QStringLiteral("finestra"));
        other.setValue(QStringLiteral("uscite/templateRegia"), QString());
        other.setValue(QStringLiteral("diretta/dissolvenzaTesto"), QStringLiteral("lento"));
        other.setValue(QStringLiteral("diretta/dissolvenzaSfondo"), 7000);
        // Stored as a plain text, not a list; the getter has to return it as a list of one.
        other.setValue(QStringLiteral("sorgenti/attive"), QStringLiteral("cam-1"));
        // Stored as a word rather than a bool, which is the form a value has after a trip through
        // the settings file.
        other.setValue(QStringLiteral("interfaccia/pannelloFissato"), QStringLiteral("true"));
    }
    QCOMPARE(settings.outputPublic(), QStringLiteral("finestra"));
    // A stored empty text is a value, not the default.
    QCOMPARE(settings.regiaTemplate(), QString());
    // A word is no fade: it reads as the default rather than as a cut.
    QCOMPARE(settings.textFadeMs(), 300);
    // The getter does not clamp what came from outside.
    QCOMPARE(settings.backgroundFadeMs(), 7000);
    QCOMPARE(settings.activeInputs(), QStringList{QStringLiteral("cam-1")});
    QCOMPARE(settings.panelPinned(), true);
    // Writing through another handle sends no signal, so a binding in the UI does not follow such
    // a change.
    QCOMPARE(log.take(), QStringList());
}

void TestSettingsController::storedFadeReadsAsANumberOrTheDefault_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");
    const QString text = QStringLiteral("diretta/dissolvenzaTesto");
    const QString background = QStringLiteral("diretta/dissolvenzaSfondo");
    // A failed conversion to int gives 0, the same as a stored 0. The getter has to tell them
    // apart: "abc" must read as 300, while the background's stored 0 further down must stay 0.
    QTest::newRow("text word") << QByteArray("textFadeMs") << text << QVariant("abc") << 300;
    QTest::newRow("text empty") << QByteArray("textFadeMs") << text << QVariant("") << 300;
    // A fraction is neither cut to 2 nor rounded to 3; it counts as no whole number and gives the
    // default.
    QTest::newRow("text fraction") << QByteArray("textFadeMs") << text << QVariant("2.5") << 300;
    QTest::newRow("text number as text") << QByteArray("textFadeMs") << text << QVariant("450")
                                         << 450;
    // The bounds apply when a fade is set, not when it is read, so a number stored from outside
    // passes through as it is.
    QTest::newRow("text negative, not clamped")
        << QByteArray("textFadeMs") << text << QVariant("-50") << -50;
    QTest::newRow("background word")
        << QByteArray("backgroundFadeMs") << background << QVariant("lento") << 900;
    QTest::newRow("background zero") << QByteArray("backgroundFadeMs") << background << QVariant(0)
                                     << 0;
}

void TestSettingsController::storedFadeReadsAsANumberOrTheDefault()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, read);

    SettingsController settings(libraryRoot);
    QSettings().setValue(key, stored);
    QCOMPARE(settings.property(property.constData()).toInt(), read);
    // Reading repairs nothing: the stored text stays until a fade is chosen.
    QCOMPARE(QSettings().value(key), stored);
}

// Each row reads from left to right: with the value before under the key, writing the input leaves
// the value after and sends the listed signals. An empty list of signals means the write must go
// unnoticed.
void TestSettingsController::setterRules_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("before"); // invalid: the key is absent
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("after"); // invalid: the key stays absent
    QTest::addColumn<QStringList>("emitted");

    // A default QVariant is invalid and stands for a key that is not there. It differs from
    // QVariant(QString()), which is valid and stands for a stored empty text.
    const QVariant absent;
    const QString outputs = QStringLiteral("outputsChanged");
    const QString network = QStringLiteral("networkChanged");
    const QString live = QStringLiteral("liveChanged");
    const QString inputs = QStringLiteral("inputsChanged");
    const QString theme = QStringLiteral("uiThemeChanged");
    const QString s = QStringLiteral("sala");
    const QStringList three{QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("B")};
    const QStringList cams{QStringLiteral("cam-2"), QStringLiteral("cam-1")};
    // Nine texts, one more than rememberMessage keeps, each with a blank in front. They show that
    // the plain setter applies neither of that method's rules.
    const QStringList nineWithBlanks = messages(8, QStringLiteral(" m")) << QStringLiteral(" x ");

    // The input is compared with what the getter returns, default included. An absent key already
    // reads as "auto", so there is no change to store or announce.
    QTest::newRow("default while absent writes nothing")
        << QByteArray("outputPublic") << "uscite/pubblico" << absent
        << QVariant(QStringLiteral("auto")) << absent << QStringList();
    QTest::newRow("other capitals are another value")
        << QByteArray("outputPublic") << "uscite/pubblico" << absent
        << QVariant(QStringLiteral("Auto")) << QVariant(QStringLiteral("Auto"))
        << QStringList{outputs};
    QTest::newRow("same stored value writes nothing")
        << QByteArray("outputPublic") << "uscite/pubblico" << QVariant(QStringLiteral("finestra"))
        << QVariant(QStringLiteral("finestra")) << QVariant(QStringLiteral("finestra"))
        << QStringList();
    // Choosing the default again stores it as a value; the key is not removed.
    QTest::newRow("back to the default is written")
        << QByteArray("outputPublic") << "uscite/pubblico" << QVariant(QStringLiteral("finestra"))
        << QVariant(QStringLiteral("auto")) << QVariant(QStringLiteral("auto"))
        << QStringList{outputs};
    QTest::newRow("stage output") << QByteArray("outputStage") << "uscite/palco" << absent
                                  << QVariant(QStringLiteral("finestra"))
                                  << QVariant(QStringLiteral("finestra")) << QStringList{outputs};
    QTest::newRow("stage template") << QByteArray("stageTemplate") << "uscite/templatePalco"
                                    << absent << QVariant(s) << QVariant(s) << QStringList{outputs};
    QTest::newRow("mixer output") << QByteArray("outputRegia") << "uscite/regia" << absent
                                  << QVariant(QStringLiteral("finestra"))
                                  << QVariant(QStringLiteral("finestra")) << QStringList{outputs};
    QTest::newRow("mixer mode") << QByteArray("regiaMode") << "uscite/regiaModo" << absent
                                << QVariant(QStringLiteral("verde"))
                                << QVariant(QStringLiteral("verde"))
                                << QStringList{QStringLiteral("regiaChanged")};
    // An empty text differs from the default "regia", so it is stored. The key's presence is what
    // makes the getter return the empty text afterwards.
    QTest::newRow("empty mixer template is stored")
        << QByteArray("regiaTemplate") << "uscite/templateRegia" << absent << QVariant(QString())
        << QVariant(QString()) << QStringList{QStringLiteral("regiaChanged")};
    QTest::newRow("network switch") << QByteArray("omtOn") << "rete/omt" << absent << QVariant(true)
                                    << QVariant(true) << QStringList{network};
    QTest::newRow("network switch off while absent") << QByteArray("omtOn") << "rete/omt" << absent
                                                     << QVariant(false) << absent << QStringList();
    QTest::newRow("source name trimmed")
        << QByteArray("omtName") << "rete/omtNome" << absent
        << QVariant(QStringLiteral("  Sala 1 \t")) << QVariant(QStringLiteral("Sala 1"))
        << QStringList{network};
    // The blanks are trimmed away, the empty rest is replaced by the default name, and that is
    // what an absent key already gives. So nothing is written.
    QTest::newRow("blank source name while default")
        << QByteArray("omtName") << "rete/omtNome" << absent << QVariant(QStringLiteral("  "))
        << absent << QStringList();
    // Here the same replacement changes a stored name, so the default name is written out in full.
    QTest::newRow("blank source name goes back to Brevano")
        << QByteArray("omtName") << "rete/omtNome" << QVariant(QStringLiteral("Sala"))
        << QVariant(QStringLiteral(" ")) << QVariant(QStringLiteral("Brevano"))
        << QStringList{network};
    QTest::newRow("network content")
        << QByteArray("omtContent") << "rete/omtContenuto" << absent
        << QVariant(QStringLiteral("programma")) << QVariant(QStringLiteral("programma"))
        << QStringList{network};
    QTest::newRow("texture sharing") << QByteArray("syphonOn") << "rete/syphon" << absent
                                     << QVariant(true) << QVariant(true) << QStringList{network};
    QTest::newRow("same messages write nothing")
        << QByteArray("recentMessages") << "messaggi/recenti" << QVariant(three) << QVariant(three)
        << QVariant(three) << QStringList();
    QTest::newRow("messages neither trimmed nor limited")
        << QByteArray("recentMessages") << "messaggi/recenti" << QVariant(three)
        << QVariant(nineWithBlanks) << QVariant(nineWithBlanks)
        << QStringList{QStringLiteral("recentMessagesChanged")};
    QTest::newRow("remote switch")
        << QByteArray("remoteOn") << "telecomando/acceso" << absent << QVariant(true)
        << QVariant(true) << QStringList{QStringLiteral("remoteChanged")};
    // Values outside the range are moved to the nearest bound and not refused: -50 becomes 0, and
    // 4000 in the next row becomes 3000.
    QTest::newRow("text fade below 0")
        << QByteArray("textFadeMs") << "diretta/dissolvenzaTesto" << absent << QVariant(-50)
        << QVariant(0) << QStringList{live};
    QTest::newRow("text fade above 3000")
        << QByteArray("textFadeMs") << "diretta/dissolvenzaTesto" << absent << QVariant(4000)
        << QVariant(3000) << QStringList{live};
    // The comparison uses the input before it is bounded: 4000 is not 3000, so 3000 is written
    // again and announced. In the next row an input of 3000 equals the stored value and nothing
    // happens.
    QTest::newRow("text fade above 3000 again rewrites the bound")
        << QByteArray("textFadeMs") << "diretta/dissolvenzaTesto" << QVariant(3000)
        << QVariant(4000) << QVariant(3000) << QStringList{live};
    QTest::newRow("text fade unchanged")
        << QByteArray("textFadeMs") << "diretta/dissolvenzaTesto" << QVariant(3000)
        << QVariant(3000) << QVariant(3000) << QStringList();
    QTest::newRow("text fade default while absent")
        << QByteArray("textFadeMs") << "diretta/dissolvenzaTesto" << absent << QVariant(300)
        << absent << QStringList();
    // The background has its own upper bound, 5000, where the text fade stops at 3000.
    QTest::newRow("background fade above 5000")
        << QByteArray("backgroundFadeMs") << "diretta/dissolvenzaSfondo" << absent << QVariant(9000)
        << QVariant(5000) << QStringList{live};
    QTest::newRow("background fade below 0")
        << QByteArray("backgroundFadeMs") << "diretta/dissolvenzaSfondo" << absent << QVariant(-1)
        << QVariant(0) << QStringList{live};
    QTest::newRow("logo key") << QByteArray("logoMode") << "diretta/tastoLogo" << absent
                              << QVariant(QStringLiteral("nero"))
                              << QVariant(QStringLiteral("nero")) << QStringList{live};
    QTest::newRow("language") << QByteArray("language") << "interfaccia/lingua" << absent
                              << QVariant(QStringLiteral("en")) << QVariant(QStringLiteral("en"))
                              << QStringList{QStringLiteral("languageChanged")};
    QTest::newRow("language default while absent")
        << QByteArray("language") << "interfaccia/lingua" << absent
        << QVariant(QStringLiteral("it")) << absent << QStringList();
    QTest::newRow("theme") << QByteArray("uiTheme") << "interfaccia/tema" << absent
                           << QVariant(QStringLiteral("chiaro"))
                           << QVariant(QStringLiteral("chiaro")) << QStringList{theme};
    // The pinned panel has no signal of its own, so a listener to uiThemeChanged is also called
    // when only the panel changes.
    QTest::newRow("pinned panel shares the theme signal")
        << QByteArray("panelPinned") << "interfaccia/pannelloFissato" << absent << QVariant(true)
        << QVariant(true) << QStringList{theme};
    QTest::newRow("backgrounds bar is not bounded")
        << QByteArray("backgroundsBarHeight") << "interfaccia/altezzaSfondi" << absent
        << QVariant(5000) << QVariant(5000)
        << QStringList{QStringLiteral("backgroundsBarHeightChanged")};
    // This setter does not compare first. Each write is stored and announced, even with the same
    // list, so listeners must cope with a signal that brings no change.
    QTest::newRow("same inputs written and announced again")
        << QByteArray("activeInputs") << "sorgenti/attive" << QVariant(cams) << QVariant(cams)
        << QVariant(cams) << QStringList{inputs};
    // After this write the key exists and holds an empty list. The getter gives an empty list
    // either way; only the store shows the difference.
    QTest::newRow("no inputs while absent still written")
        << QByteArray("activeInputs") << "sorgenti/attive" << absent << QVariant(QStringList())
        << QVariant(QStringList()) << QStringList{inputs};
    QTest::newRow("sync notice closed")
        << QByteArray("librarySyncNoticed") << "libreria/avvisoSincronizzata" << absent
        << QVariant(true) << QVariant(true)
        << QStringList{QStringLiteral("librarySyncNoticedChanged")};
}

void TestSettingsController::setterRules()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, key);
    QFETCH(QVariant, before);
    QFETCH(QVariant, input);
    QFETCH(QVariant, after);
    QFETCH(QStringList, emitted);

    // The starting value goes in before the controller and the log exist, so no signal from the
    // setup can reach the comparison.
    if (before.isValid())
        QSettings().setValue(key, before);
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);

    // The property's write goes through the setter, as a write from the UI does.
    QVERIFY(settings.setProperty(property.constData(), input));

    // The whole list is compared, so a signal too many, one missing or two in the wrong order all
    // fail.
    QCOMPARE(log.take(), emitted);
    // The row's own key is the only one allowed, and only if it was there before or had to be
    // written. A setter that used another key would be caught here.
    QCOMPARE(QSettings().allKeys(),
             before.isValid() || after.isValid() ? QStringList{key} : QStringList());
    if (after.isValid()) {
        QCOMPARE(storedLike(key, after), after);
        QCOMPARE(storedLike(key, settings.property(property.constData())), after);
    }
}

// Reading the PIN is a read that writes: if none is stored, remotePin draws one and saves it, so
// that later reads and other controllers get the same PIN.
void TestSettingsController::firstPinReadStoresASixDigitPin()
{
    // Pending writes go to disk before the file is removed; left pending, they could bring it
    // back. The file checked at the end has then been made anew, with no permissions inherited
    // from an earlier one.
    QSettings().sync();
    QFile::remove(QSettings().fileName());
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);

    const QString pin = settings.remotePin();
    // The first digit is 1 to 9, so the PIN keeps its six digits even when it is handled as a
    // number.
    QVERIFY2(QRegularExpression(QStringLiteral("^[1-9][0-9]{5}$")).match(pin).hasMatch(),
             "the PIN is six digits and does not start with 0");
    QCOMPARE(QSettings().value(QStringLiteral("telecomando/pin")).toString(), pin);
    QCOMPARE(settings.remotePin(), pin);
    // A second controller has nothing but the store to read from, so an equal PIN shows that the
    // first one was saved and not just remembered.
    QCOMPARE(SettingsController(libraryRoot).remotePin(), pin);
    // Drawing the first PIN is silent, although setRemotePin announces a change.
    QCOMPARE(log.take(), QStringList());

    // The store file holds the remote-control secrets: only its owner may read it.
    QCOMPARE(othersMayUse(QSettings().fileName()), QFile::Permissions());
}

void TestSettingsController::storeWithThePinStaysPrivate()
{
    // A store that already holds a PIN but was left readable by everyone.
    {
        // The file must be on disk before its permissions can be opened up, so this handle writes
        // it out and is gone by the end of the block.
        QSettings store;
        store.setValue(QStringLiteral("telecomando/pin"), QStringLiteral("123456"));
        store.sync();
    }
    const QString file = QSettings().fileName();
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                            | QFile::ReadOther));
    SettingsController settings(libraryRoot);
    // Nothing has been read or set on the controller yet: constructing it is enough to close the
    // file to others.
    QCOMPARE(othersMayUse(file), QFile::Permissions());

    // Saving other settings rewrites the file and keeps it closed.
    settings.setLanguage(QStringLiteral("en"));
    // Without this the new language might still be in memory only, and the last check would look
    // at the file as it was before the save.
    settings.sync();
    QCOMPARE(QSettings().value(QStringLiteral("interfaccia/lingua")).toString(),
             QStringLiteral("en"));
    QCOMPARE(othersMayUse(file), QFile::Permissions());
}

void TestSettingsController::invalidStoredPinIsReplaced_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");

    QTest::newRow("five digits") << QStringLiteral("12345") << false;
    QTest::newRow("seven digits") << QStringLiteral("1234567") << false;
    QTest::newRow("empty") << QString() << false;
    // The length is what decides. A leading 0 and even letters are kept, although newRemotePin
    // would not produce them; five or seven characters lead to a new PIN.
    QTest::newRow("six digits") << QStringLiteral("012345") << true;
    QTest::newRow("six letters") << QStringLiteral("abcdef") << true;
}

void TestSettingsController::invalidStoredPinIsReplaced()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);

    QSettings().setValue(QStringLiteral("telecomando/pin"), stored);
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);

    const QString pin = settings.remotePin();
    QCOMPARE(pin.size(), 6);
    // One comparison covers both outcomes: a kept PIN must equal the stored text, a replaced one
    // must differ from it.
    QCOMPARE(pin == stored, kept);
    // The replacement is also written back, or each read would draw another PIN and devices could
    // not rely on it.
    QCOMPARE(QSettings().value(QStringLiteral("telecomando/pin")).toString(), pin);
    QCOMPARE(log.take(), QStringList());
}

void TestSettingsController::newPinSignsEveryDeviceOut()
{
    SettingsController settings(libraryRoot);
    // The PIN has to come first, because setting it clears the tokens and devices that the next
    // two calls store. The log starts after all three, so their signals stay out of it.
    settings.setRemotePin(QStringLiteral("482913"));
    settings.setRemoteTokens({QStringLiteral("t1"), QStringLiteral("t2")});
    settings.setRemoteDevices(
        {{QStringLiteral("t1"), QVariantMap{{QStringLiteral("nome"), QStringLiteral("Tel")}}}});
    SignalLog log(&settings);

    // The same PIN again still forgets every token and device.
    settings.setRemotePin(QStringLiteral("482913"));
    // Clearing the tokens and devices adds no signals; one remoteChanged stands for the whole
    // step.
    QCOMPARE(log.take(), QStringList{QStringLiteral("remoteChanged")});
    QCOMPARE(settings.remotePin(), QStringLiteral("482913"));
    QCOMPARE(settings.remoteTokens(), QStringList());
    QCOMPARE(settings.remoteDevices(), QVariantMap());
    QSettings store;
    // The getters return empty values for an absent key and for an empty one alike. Asking the
    // store shows that the keys themselves are removed.
    QVERIFY(!store.contains(QStringLiteral("telecomando/gettoni")));
    QVERIFY(!store.contains(QStringLiteral("telecomando/dispositivi")));

    // A PIN of another form is stored unchecked.
    settings.setRemotePin(QStringLiteral("12"));
    // The store is asked directly because remotePin would find two characters instead of six and
    // replace the PIN. The handle was opened earlier but sees the new value, since handles on one
    // file share their data within a process.
    QCOMPARE(store.value(QStringLiteral("telecomando/pin")).toString(), QStringLiteral("12"));
    QCOMPARE(log.take(), QStringList{QStringLiteral("remoteChanged")});
}

void TestSettingsController::tokensAndDevicesAreStoredSilently()
{
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);
    // The order is not alphabetical and must be kept. "b, c" contains the comma that separates
    // list items in the settings file, so it has to come back as one token and not as two.
    const QStringList tokens{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b, c")};
    // A date inside a nested map has to survive storing as a date. The fixed UTC time keeps the
    // comparison independent of the machine's time zone.
    const QDateTime seen(QDate(2024, 5, 12), QTime(10, 30), Qt::UTC);
    const QVariantMap devices{
        {QStringLiteral("a"), QVariantMap{{QStringLiteral("nome"), QStringLiteral("iPhone")},
                                          {QStringLiteral("ultimo"), seen}}}};

    settings.setRemoteTokens(tokens);
    settings.setRemoteDevices(devices);
    settings.setRemoteTokens(tokens);
    // Even the second write of the same tokens is silent. Code that shows the devices gets no
    // notice from these two setters.
    QCOMPARE(log.take(), QStringList());

    QCOMPARE(settings.remoteTokens(), tokens);
    QCOMPARE(settings.remoteDevices(), devices);
}

void TestSettingsController::newRemotePinStaysInRangeAndStoresNothing()
{
    QSet<QString> seen;
    // The method is static and needs no controller, so many draws are cheap.
    for (int i = 0; i < 2000; ++i) {
        const QString pin = SettingsController::newRemotePin();
        const int value = pin.toInt();
        // toInt gives 0 for anything that is no number, which the range rejects. The length is
        // checked as well, since a longer text with leading zeros could still fall within the
        // range.
        QVERIFY2(pin.size() == 6 && value >= 100000 && value <= 999999, qPrintable(pin));
        seen.insert(pin);
    }
    // Drawn from a random source, not a fixed sequence.
    QVERIFY(seen.size() > 1900);
    // Drawing a PIN does not store it; that takes setRemotePin or a first call of remotePin.
    QCOMPARE(QSettings().allKeys(), QStringList());
}

void TestSettingsController::recentMessages_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("remember"); // false: forget
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("announced");

    const QStringList apb{QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("B")};
    const QStringList eight = messages(8, QStringLiteral("m"));

    // "P" is trimmed, taken out of its old place and put in front, so A, P, B becomes P, A, B.
    QTest::newRow("remembered goes first, trimmed, once")
        << apb << true << QStringLiteral("  P \t") << QStringList{"P", "A", "B"} << true;
    // Eight is the limit. The new text goes in front of m1 to m7, and m8, the last in the list, is
    // dropped.
    QTest::newRow("a ninth drops the oldest")
        << eight << true << QStringLiteral("nuovo")
        << (QStringList{QStringLiteral("nuovo")} + eight.first(7)) << true;
    QTest::newRow("first into an empty store")
        << QStringList() << true << QStringLiteral("Pausa") << QStringList{"Pausa"} << true;
    // Only copies of the remembered text are taken out: A, P, A, P loses both P, gets one in front
    // and keeps both A.
    QTest::newRow("repeats in the stored list collapse")
        << QStringList{"A", "P", "A", "P"} << true << QStringLiteral("P")
        << QStringList{"P", "A", "A"} << true;
    QTest::newRow("blanks only change nothing")
        << apb << true << QStringLiteral(" \t ") << apb << false;
    // The resulting list would equal the stored one, so there is no write to announce.
    QTest::newRow("already first changes nothing")
        << apb << true << QStringLiteral("A") << apb << false;
    QTest::newRow("other capitals are another message")
        << apb << true << QStringLiteral("p") << QStringList{"p", "A", "P", "B"} << true;
    QTest::newRow("forget removes every copy")
        << QStringList{"A", "P", "B", "P"} << false << QStringLiteral("P") << QStringList{"A", "B"}
        << true;
    QTest::newRow("forget with other capitals keeps it")
        << apb << false << QStringLiteral("p") << apb << false;
    // Remembering trims its text, but forgetting looks for it exactly as given, so " P" does not
    // match the stored P.
    QTest::newRow("forget does not trim") << apb << false << QStringLiteral(" P") << apb << false;
    QTest::newRow("forget an unknown text") << apb << false << QStringLiteral("Z") << apb << false;
}

void TestSettingsController::recentMessages()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, remember);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(bool, announced);

    // For an empty list the key stays absent, so that row starts from a store that has never held
    // a message.
    if (!stored.isEmpty())
        QSettings().setValue(QStringLiteral("messaggi/recenti"), stored);
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);

    if (remember)
        settings.rememberMessage(text);
    else
        settings.forgetMessage(text);

    QCOMPARE(settings.recentMessages(), expected);
    // The silent rows matter as much as the others: a signal without a change would make the UI
    // rebuild its list for nothing.
    QCOMPARE(log.take(),
             announced ? QStringList{QStringLiteral("recentMessagesChanged")} : QStringList());
    QCOMPARE(QSettings().contains(QStringLiteral("messaggi/recenti")), !expected.isEmpty());
}

void TestSettingsController::constructionKeepsTheFolderAndTouchesNoKey()
{
    // The path has "..", a double slash and a slash at the end, so cleaning it up in any way would
    // change the text and fail the comparison.
    const QString asGiven = QStringLiteral("/srv/../srv/brevano//libreria/");
    SettingsController settings(asGiven);
    QCOMPARE(settings.libraryDir(), asGiven);
    QCOMPARE(settings.property("libraryDir").toString(), asGiven);
    QCOMPARE(QSettings().allKeys(), QStringList());
}

void TestSettingsController::revealLibraryOpensTheFolder()
{
    UrlCatcher catcher;
    // The handler applies to the whole process, so while it is set no file manager opens for file
    // URLs.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // In a URL built from plain text, # would start a fragment and cut off the rest of the path.
    // The folder comes back whole only if it is converted as a local file. It need not exist.
    const QString folder = QDir::tempPath() + QStringLiteral("/la libreria #1");
    SettingsController settings(folder);
    settings.revealLibrary();
    // The handler is removed before the checks, because a failing QCOMPARE returns from the test
    // at once. It would then still point to the catcher, which is gone by that time.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(catcher.urls.size(), 1);
    QVERIFY(catcher.urls.first().isLocalFile());
    QCOMPARE(catcher.urls.first().toLocalFile(), folder);
}

void TestSettingsController::screenNoticesAnnounceTheScreens()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    SettingsController settings(libraryRoot);
    SignalLog log(&settings);
    const QStringList once{QStringLiteral("screensChanged")};

    settings.refreshScreens();
    QCOMPARE(log.take(), once);
    // The signal is sent by hand and the screen itself does not change, so this checks the
    // connection to the screen and not its values.
    Q_EMIT screen->geometryChanged(QRect(0, 0, 1280, 720));
    QCOMPARE(log.take(), once);
    Q_EMIT screen->refreshRateChanged(50.0);
    QCOMPARE(log.take(), once);

    // This platform plugs in no screens; the notice is sent as the system would.
    Q_EMIT qApp->screenAdded(screen);
    QCOMPARE(log.take(), once);
    // The controller was already following this screen before it was announced as added. A second
    // connection would log the signal twice here.
    Q_EMIT screen->geometryChanged(QRect(0, 0, 1920, 1080));
    QCOMPARE(log.take(), once);
    Q_EMIT qApp->screenRemoved(screen);
    QCOMPARE(log.take(), once);
}

void TestSettingsController::qmlGetsTheOneInstance()
{
    SettingsController settings(libraryRoot);
    // The QML engine gets its Settings object through this pointer, so it has to be set before QML
    // first uses the type.
    SettingsController::s_instance = &settings;
    {
        // The inner block ends the engine's life before that of the settings, which the last check
        // needs.
        UiEngine engine;
        QQmlComponent component(&engine);
        // The properties are first bound to the stored values. Then onCompleted writes 9999, which
        // the setter bounds to 3000, and remembers a text that gets trimmed. The bound properties
        // show the new values only if the signals arrive.
        component.setData("import Quorvella\nimport QtQml\n"
                          "QtObject {\n"
                          "    property int fade: Settings.textFadeMs\n"
                          "    property var recent: Settings.recentMessages\n"
                          "    property string folder: Settings.libraryDir\n"
                          "    property string version: Settings.version\n"
                          "    Component.onCompleted: {\n"
                          "        Settings.textFadeMs = 9999\n"
                          "        Settings.rememberMessage('  Ciao  ')\n"
                          "    }\n"
                          "}\n",
                          QUrl(QStringLiteral("file:///settings.qml")));
        QScopedPointer<QObject> object(component.create());
        // A failed import or an unknown property leaves no object, and the component's error text
        // then tells which.
        QVERIFY2(object, qPrintable(component.errorString()));
        // Writes from the UI go through the setters, and bindings follow the signals.
        QCOMPARE(object->property("fade").toInt(), 3000);
        QCOMPARE(object->property("recent").toStringList(), QStringList{QStringLiteral("Ciao")});
        QCOMPARE(object->property("folder").toString(), libraryRoot);
        QCOMPARE(object->property("version").toString(), QStringLiteral("1.0.7"));
        // The other direction: a change made in C++ has to reach the binding in QML too.
        settings.setTextFadeMs(450);
        QCOMPARE(object->property("fade").toInt(), 450);

        const int typeId = qmlTypeId("Quorvella", 1, 0, "Settings");
        QVERIFY(typeId >= 0);
        // The engine must hand out this very object. With a second instance, C++ and QML would
        // each send signals that the other does not hear.
        QCOMPARE(engine.singletonInstance<SettingsController *>(typeId), &settings);
        // With C++ ownership the engine does not delete the object when it shuts down. The
        // settings are a local variable here, so a delete would be an error.
        QCOMPARE(QJSEngine::objectOwnership(&settings), QJSEngine::CppOwnership);
    }
    // The engine is gone and the settings still live (ASan would catch a delete).
    QCOMPARE(settings.textFadeMs(), 450);
    // The settings end with this function; the static pointer must not outlive them.
    SettingsController::s_instance = nullptr;
}

// The main function made here creates the application object before the tests run, which the
// primary screen and the QML engine need.
QTEST_MAIN(TestSettingsController)
#include "tst_settingscontroller.moc"
