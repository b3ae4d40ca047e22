// The runner of every UI test case: one Qt Quick Test set-up, started once per test file by
// CTest (see README.md beside it). Before any engine exists it builds the program's services on a
// throw-away settings store and library, as the shell does, sets their s_instance and selects the
// style "QuorvellaStyle"; every engine sees the program's modules and the `fixture` object below.

#include "app/language.h"
#include "app/mediabackend.h"
#include "app/quitguard.h"
#include "app/settingswiring.h"
#include "audio/audioservice.h"
#include "audio/timerservice.h"
#include "common/dialogdriver.h"
#include "common/editrig.h"
#include "common/encodedsongs.h"
#include "content/fonts.h"
#include "common/fakeaudioplayer.h"
#include "common/fakecameradevices.h"
#include "common/fakecamerapermission.h"
#include "common/feedserver.h"
#include "common/filesizelimit.h"
#include "common/offscreenscreens.h"
#include "common/pdftext.h"
#include "common/qrreader.h"
#include "common/remotepeer.h"
#include "common/settingsstore.h"
#include "common/testaudio.h"
#include "common/testvideo.h"
#include "common/translations.h"
#include "common/uiengine.h"
#include "media/diskscan.h"
#include "media/linkedfiles.h"
#include "media/linkedimageprovider.h"
#include "media/presentations.h"
#include "model/datakeys.h"
#include "model/formats.h"
#include "model/library.h"
#include "model/savewatch.h"
#include "model/showdocument.h"
#include "output/audiooutputs.h"
#include "output/liveinputs.h"
#include "output/networkoutputs.h"
#include "output/offscreenview.h"
#include "output/outputmanager.h"
#include "output/perfmeter.h"
#include "output/settingscontroller.h"
#include "qml/Quorvella/uiplatform.h"
#include "remote/qrimageprovider.h"
#include "remote/remoteserver.h"
#include "remote/updateservice.h"
#include "show/livestate.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <QAnimationDriver>
#include <QApplication>
#include <QBasicTimer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QMimeData>
#include <QNetworkInterface>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <QtQuickTest>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Without the network video library the sender never runs: this stand-in for `Rete` reports
// whatever running state and receiver count a test sets. Until a test sets them it reports the
// real output's, which runs when the runner sits beside a library.
class SettableNetwork : public NetworkOutputs
{
    Q_OBJECT
    Q_PROPERTY(bool attiva READ running NOTIFY statusChanged)
    Q_PROPERTY(int connessioni READ receivers NOTIFY statusChanged)

public:
    using NetworkOutputs::NetworkOutputs;

    bool running() const { return m_set ? m_running : active(); }
    int receivers() const { return m_set ? m_receivers : connections(); }
    void set(bool running, int receivers)
    {
        m_set = true;
        m_running = running;
        m_receivers = running ? receivers : 0;
        Q_EMIT statusChanged();
    }

private:
    bool m_set = false;
    bool m_running = false;
    int m_receivers = 0;
};

// The GUI thread's animation clock, stepped: every tick of a timer moves every running animation
// on by exactly kStepMs, however late the tick comes. Installed by Fixture::stepAnimations().
class SteppedAnimations : public QAnimationDriver
{
public:
    static constexpr int kStepMs = 16;

    using QAnimationDriver::QAnimationDriver;

    qint64 clockMs() const { return m_steps * kStepMs; }
    // Since the toolkit last started the clock: it reads this to move its animations on.
    qint64 elapsed() const override { return m_sinceStart; }

protected:
    void start() override
    {
        m_sinceStart = 0;
        QAnimationDriver::start();
        m_ticks.start(kStepMs, Qt::PreciseTimer, this);
    }
    void stop() override
    {
        m_ticks.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_ticks.timerId()) {
            QAnimationDriver::timerEvent(event);
            return;
        }
        m_sinceStart += kStepMs;
        ++m_steps;
        advance();
    }

private:
    QBasicTimer m_ticks;
    qint64 m_sinceStart = 0;
    qint64 m_steps = 0;
};

// What the QML test cases may change beyond the singletons: the platform's answers and the
// library's files.
class Fixture : public QObject
{
    Q_OBJECT

public:
    Fixture(TestSupport::EditRig &rig, TestSupport::FakeCameraDevices &cameras)
        : m_rig(rig), m_cameras(cameras)
    { }
    // A picture a failed test left stalled would hold the picture reader at exit.
    ~Fixture() override
    {
        const QStringList stalled = m_stalled;
        for (const QString &name : stalled)
            releasePicture(name);
        letReadsGo();
    }

    // Every walk or read of the program at that file (name in the rig's folder) waits, as on a
    // disk that does not answer, until letReadsGo().
    Q_INVOKABLE QString holdReadsAt(const QString &name)
    {
        auto hold = std::make_shared<ReadHold>();
        hold->path = m_rig.dir.filePath(name);
        m_readHold = hold;
        DiskScan::setTestHook([hold](const QString &seen) {
            if (seen != hold->path)
                return;
            std::unique_lock lock(hold->mutex);
            hold->wake.wait_for(lock, std::chrono::seconds(60), [&] { return hold->open; });
        });
        return QUrl::fromLocalFile(hold->path).toString();
    }
    Q_INVOKABLE void letReadsGo()
    {
        if (!m_readHold)
            return;
        {
            std::lock_guard lock(m_readHold->mutex);
            m_readHold->open = true;
        }
        m_readHold->wake.notify_all();
        DiskScan::setTestHook({});
        m_readHold.reset();
    }

    // From now on every animation of the GUI thread (QML Timers among them while one runs) moves
    // on by exactly one step per tick: a busy machine shows a motion more slowly, never fewer of
    // its steps, so a test tells a fade by its steps and times it on animationMs().
    Q_INVOKABLE void stepAnimations()
    {
        if (m_animations)
            return;
        m_animations = new SteppedAnimations(this);
        m_animations->install();
    }
    // The stepped clock: milliseconds of animation since stepAnimations(), 0 before it.
    Q_INVOKABLE double animationMs() const
    {
        return m_animations ? double(m_animations->clockMs()) : 0;
    }

    // Waits until `window` is at rest: no animation runs and the window has nothing to draw or
    // polish. Proved by order, not by time: a frame asked for before a check is drawn before the
    // check's own timer fires, as the platform draws it a few ms after the request and the check
    // waits longer. Steps the animations (above) from the first call on. False after timeoutMs.
    Q_INVOKABLE bool waitForRest(QObject *window, int timeoutMs = 60000)
    {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick) {
            qWarning("waitForRest needs a Qt Quick window");
            return false;
        }
        stepAnimations();
        // The platform's wait before a requested frame (QT_QPA_UPDATE_IDLE_TIME, 5 ms unless set).
        const int frameWaitMs = qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")
                                    ? qEnvironmentVariableIntValue("QT_QPA_UPDATE_IDLE_TIME")
                                    : 5;
        int frames = 0;
        const QMetaObject::Connection counting
            = connect(quick, &QQuickWindow::afterAnimating, this, [&frames] { ++frames; });
        const QDeadlineTimer deadline(timeoutMs);
        bool rest = false;
        while (!rest && !deadline.hasExpired()) {
            const int before = frames;
            const bool still = !m_animations->isRunning();
            QEventLoop loop;
            QTimer::singleShot(frameWaitMs + SteppedAnimations::kStepMs, Qt::PreciseTimer, &loop,
                               &QEventLoop::quit);
            loop.exec();
            rest = still && frames == before && !m_animations->isRunning();
        }
        disconnect(counting);
        return rest;
    }

    // A single-shot timer in the GUI thread's own queue, `ms` from now. A program timer due
    // before it fires before it, however late the machine runs both: a test bounds how long the
    // program takes by this order, not by the wall clock.
    Q_INVOKABLE void startDeadline(int ms)
    {
        m_deadline.setSingleShot(true);
        m_deadline.setTimerType(Qt::PreciseTimer);
        m_deadline.start(ms);
        m_deadlineStarted = true;
    }
    Q_INVOKABLE bool deadlinePassed() const { return m_deadlineStarted && !m_deadline.isActive(); }

    Q_INVOKABLE void setMac(bool mac) { UiPlatform::instance()->setMac(mac); }
    Q_INVOKABLE void setColorScheme(const QString &scheme)
    {
        UiPlatform::instance()->setColorScheme(scheme);
    }

    // The network output as if it ran with that many receivers; false stops it.
    Q_INVOKABLE void setNetwork(bool running, int receivers)
    {
        if (m_network)
            m_network->set(running, receivers);
    }
    void setNetworkStandIn(SettableNetwork *network) { m_network = network; }

    // A file where a folder of the library belongs ("template", "canzoni"), so nothing can be
    // written in it.
    Q_INVOKABLE bool breakFolder(const QString &name)
    {
        return QDir(m_rig.dir.path()).rename(name, name + QStringLiteral(".via"))
               && TestSupport::writeAll(m_rig.dir.filePath(name), "x");
    }
    Q_INVOKABLE bool restoreFolder(const QString &name)
    {
        return QFile::remove(m_rig.dir.filePath(name))
               && QDir(m_rig.dir.path()).rename(name + QStringLiteral(".via"), name);
    }
    Q_INVOKABLE bool breakTemplateFolder() { return breakFolder(QStringLiteral("template")); }
    Q_INVOKABLE bool restoreTemplateFolder() { return restoreFolder(QStringLiteral("template")); }

    // Every file and folder of the library, as paths inside it, and one file's text.
    Q_INVOKABLE QStringList libraryEntries() const
    {
        QStringList entries;
        const QDir root(m_rig.dir.path());
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(root.relativeFilePath(it.next()));
        entries.sort();
        return entries;
    }
    Q_INVOKABLE QString libraryFileText(const QString &path) const
    {
        // What the file holds once the writes under way have landed.
        if (m_rig.show
            && !QTest::qWaitFor([this] { return !m_rig.show->library().files().hasHandoffs(); }))
            return {};
        QFile file(m_rig.dir.filePath(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Backgrounds imported as the panels import them, back once their copies have ended: a busy
    // machine can keep a small batch past the call's short wait, and the rest then goes on in the
    // background.
    Q_INVOKABLE void importBackgrounds(const QVariant &urls, const QString &category)
    {
        ShowController &show = m_rig.controller();
        show.importBackgrounds(urls, category);
        if (!QTest::qWaitFor([&show] { return !show.copyingBackgrounds(); }, 60000))
            qWarning("background copies still running after a minute");
    }

    // Once the template id is made, its file turns into one of a newer program, which the
    // library then refuses to overwrite.
    Q_INVOKABLE void refuseSaveOf(const QString &id)
    {
        ShowController &show = m_rig.controller();
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection
            = connect(&show, &ShowController::templatesChanged, this, [this, id, connection] {
                  const QString path = templateFile(id);
                  if (!QFile::exists(path))
                      return;
                  disconnect(*connection);
                  TestSupport::writeAll(
                      path, R"({"formato": "quorvella.template/99", "nome": "Futuro"})");
                  m_rig.controller().library().readJson(path, Formats::templ, nullptr);
              });
    }

    // What a new library receives on its first opening (the slide templates among it).
    Q_INVOKABLE void seedFirstRun()
    {
        Library &library = m_rig.controller().library();
        library.seed().seed(library);
    }

    // A TestCase's key functions reach only its own window; the style's tests host their controls
    // in windows of their own.
    Q_INVOKABLE void keyClick(QObject *window, int key, int modifiers) const
    {
        if (auto *target = qobject_cast<QWindow *>(window))
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    // A TestCase moves the mouse without modifiers: a drag with Alt or Shift held goes through
    // here, press, moves and release alike (action: QTest::MouseAction; x, y in the window).
    Q_INVOKABLE void mouseEvent(QObject *window, int action, int button, int modifiers, qreal x,
                                qreal y) const
    {
        if (auto *target = qobject_cast<QWindow *>(window))
            QTest::mouseEvent(QTest::MouseAction(action), target, Qt::MouseButton(button),
                              Qt::KeyboardModifiers(modifiers), QPointF(x, y).toPoint());
    }

    // The style the runner selected before any engine existed.
    Q_INVOKABLE QString styleName() const { return QQuickStyle::name(); }

    // Every document of the program's modules, as resource URLs, to be compiled one by one.
    Q_INVOKABLE QStringList moduleDocuments() const
    {
        QStringList urls;
        for (const QString &module :
             {QStringLiteral("Quorvella"), QStringLiteral("QuorvellaStyle")}) {
            const QString folder = QStringLiteral(":/qt/qml/") + module;
            for (const QString &file :
                 QDir(folder).entryList({QStringLiteral("*.qml")}, QDir::Files))
                urls << QStringLiteral("qrc") + folder + QLatin1Char('/') + file;
        }
        return urls;
    }

    // The system's camera list holds what the test adds; a camera sends only the frames the test
    // hands it, so its signal stops when the test stops.
    Q_INVOKABLE void addCamera(const QString &id, const QString &name)
    {
        QList<CameraDevice> devices = m_cameras.devices();
        devices.append({id.toUtf8(), name, false, {{64, 36, 30, false}}});
        m_cameras.setDevices(devices);
    }
    Q_INVOKABLE bool sendCameraFrame(const QString &id, const QColor &colour)
    {
        TestSupport::FakeCamera *camera = m_cameras.camera(id.toUtf8());
        if (!camera || !camera->sink())
            return false;
        camera->send(TestSupport::filled(QSize(64, 36), colour));
        return true;
    }

    // The program's own fonts in the font database, as the shell adds them at start.
    Q_INVOKABLE bool useProgramFonts() const { return Fonts::registerBundled(); }

    // The characters of `text` that `font`, with every font it may fall back on, draws as the
    // missing-glyph box. The program's own fonts are added first, as the shell adds them.
    Q_INVOKABLE QString missingGlyphs(const QString &text, const QFont &font) const
    {
        useProgramFonts();
        QString missing;
        const QList<uint> characters = text.toUcs4();
        for (const uint character : characters) {
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
            if (QChar::isSpace(character) || missing.contains(one))
                continue;
            const QString key = font.key() + QLatin1Char('|') + one;
            auto known = m_boxes.constFind(key);
            if (known == m_boxes.constEnd()) {
                QTextLayout layout(one, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                bool box = false;
                for (const QGlyphRun &run : layout.glyphRuns())
                    box = box || run.glyphIndexes().contains(0);
                known = m_boxes.insert(key, box);
            }
            if (*known)
                missing += one;
        }
        return missing;
    }

    // Every object under `root` (items, popups, menus and their entries) that shows a text in a
    // font, with the characters of that text drawn as boxes: "name: characters" per object.
    Q_INVOKABLE QStringList missingGlyphsUnder(QObject *root) const
    {
        QStringList found;
        QSet<QObject *> seen;
        QList<QObject *> next{root};
        while (!next.isEmpty()) {
            QObject *object = next.takeLast();
            if (!object || seen.contains(object))
                continue;
            seen.insert(object);
            const QVariant text = object->property("text");
            const QVariant font = object->property("font");
            if (text.typeId() == QMetaType::QString && font.typeId() == QMetaType::QFont) {
                const QString missing = missingGlyphs(text.toString(), font.value<QFont>());
                if (!missing.isEmpty()) {
                    QStringList codes;
                    for (const uint character : missing.toUcs4())
                        codes << QStringLiteral("U+%1").arg(character, 4, 16, QLatin1Char('0'));
                    found << QStringLiteral("%1 (%2) in %3: %4")
                                 .arg(object->objectName(), QString::fromLatin1(object->metaObject()->className()),
                                      font.value<QFont>().family(), codes.join(QLatin1Char(' ')));
                }
            }
            next += object->children();
            if (auto *item = qobject_cast<QQuickItem *>(object)) {
                const QList<QQuickItem *> children = item->childItems();
                for (QQuickItem *child : children)
                    next << child;
            }
            // A closed popup's items hang off its own item, outside the window's tree.
            const QVariant popupContent = object->property("contentItem");
            if (auto *content = popupContent.value<QQuickItem *>())
                next << content;
        }
        return found;
    }

    // Where a pixel test keeps the picture called `name`: a PNG in the build folder.
    Q_INVOKABLE QString pngPath(const QString &name) const
    {
        const QString folder = QStringLiteral(BREVANO_PIXELS_DIR);
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    // The on-air text as the core sets it: a take, a blank, the logo key.
    Q_INVOKABLE void showText(const QVariantMap &text) { m_rig.rig.live->showText(text); }
    Q_INVOKABLE void clearText() { m_rig.rig.live->clearText(); }
    Q_INVOKABLE void toggleLogo() { m_rig.rig.live->toggleLogo(); }

    // ---- Background decks and the program view: the on-air background, the cue and the logo
    // picture as the core sets them, by URL, with no background list behind them.
    Q_INVOKABLE void setBackground(const QString &key, const QString &url)
    {
        m_rig.rig.live->setBackground({{Keys::key, key}, {Keys::url, url}});
    }
    Q_INVOKABLE void clearBackground() { m_rig.rig.live->setBackground({}); }
    Q_INVOKABLE void prepareBackground(const QString &url)
    {
        m_rig.rig.live->prepareBackground(url);
    }
    Q_INVOKABLE void setLogoUrl(const QString &url) { m_rig.rig.live->setLogoUrl(url); }
    // ---- end of the background decks and the program view

    // Media files in the library's temporary folder, as file URLs: a picture of one colour, a
    // tiny real video, and a file of any text (a video the player cannot read).
    Q_INVOKABLE QString writePicture(const QString &name, int width, int height)
    {
        const QString path = QDir(m_rig.dir.path()).filePath(name);
        TestSupport::filled(QSize(width, height), Qt::darkCyan).save(path);
        return QUrl::fromLocalFile(path).toString();
    }
    Q_INVOKABLE QString writeVideo(const QString &name)
    {
        const QString path = m_rig.dir.filePath(name);
        TestSupport::writeAll(path, TestSupport::motionJpegAvi(QSize(64, 36), 30, Qt::red));
        return QUrl::fromLocalFile(path).toString();
    }
    // A video of `frames` pictures at 25 a second with a tone as its sound track.
    Q_INVOKABLE QString writeSoundVideo(const QString &name, int frames)
    {
        const QString path = m_rig.dir.filePath(name);
        TestSupport::writeAll(path,
                              TestSupport::motionJpegAvi(QSize(64, 36), frames, QColor(), true));
        return QUrl::fromLocalFile(path).toString();
    }
    // A file of that many megabytes that takes no room until it is copied.
    Q_INVOKABLE QString writeSparseFile(const QString &name, int megabytes)
    {
        const QString path = m_rig.dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) * 1048576))
            return {};
        return QUrl::fromLocalFile(path).toString();
    }
    Q_INVOKABLE QString writeFile(const QString &name, const QString &text)
    {
        const QString path = m_rig.dir.filePath(name);
        TestSupport::writeAll(path, text.toUtf8());
        return QUrl::fromLocalFile(path).toString();
    }

    // Exported files: a fresh folder of the library's temporary folder (its URL), the names in
    // a folder, a file's bytes as text, and what pdftotext reads in a PDF.
    Q_INVOKABLE QString makeFolder(const QString &name)
    {
        const QString path = m_rig.dir.filePath(name);
        // A name the scratch folder refuses gives no path: QDir("") is the working folder.
        if (path.isEmpty())
            return {};
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return QUrl::fromLocalFile(path).toString();
    }
    // Removes a folder and all it holds (a path, or a URL).
    Q_INVOKABLE bool removeFolder(const QString &folder)
    {
        const QUrl url(folder);
        return QDir(url.isLocalFile() ? url.toLocalFile() : folder).removeRecursively();
    }
    Q_INVOKABLE QStringList fileNames(const QString &url) const
    {
        return QDir(QUrl(url).toLocalFile()).entryList(QDir::Files, QDir::Name);
    }
    Q_INVOKABLE QString readFile(const QString &url) const
    {
        QFile file(QUrl(url).toLocalFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE QString pdfText(const QString &url) const
    {
        return TestSupport::pdfText(QUrl(url).toLocalFile());
    }

    // A picture whose reading waits until the test releases it: a named pipe nobody writes yet.
    Q_INVOKABLE QString stallPicture(const QString &name)
    {
        const QString path = QDir(m_rig.dir.path()).filePath(name);
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return QString();
        m_stalled << name;
        return QUrl::fromLocalFile(path).toString();
    }
    // Linked files on a disk that does not answer: the first status query waits on a named pipe
    // nobody writes yet, until releasePicture(name); the answers known so far are dropped.
    Q_INVOKABLE bool holdLinkedFiles(const QString &name)
    {
        const QString gate = QDir(m_rig.dir.path()).filePath(name);
        if (::mkfifo(QFile::encodeName(gate).constData(), 0600) != 0)
            return false;
        m_stalled << name;
        m_linkedGate = name;
        auto opened = std::make_shared<std::atomic<bool>>(false);
        m_rig.controller().linkedFiles()->setProbe(
            [gate, opened](const QString &path, qint64 *size) {
                if (!opened->load()) {
                    QFile wait(gate);
                    wait.open(QIODevice::ReadOnly);
                    opened->store(true);
                }
                const QFileInfo info(path);
                if (!info.isFile())
                    return false;
                *size = info.size();
                return true;
            });
        return true;
    }
    // Ends a hold, whether or not its test got as far as opening the pipe; nothing without one.
    Q_INVOKABLE void answerLinkedFiles()
    {
        if (m_linkedGate.isEmpty())
            return;
        if (m_stalled.contains(m_linkedGate))
            releasePicture(m_linkedGate);
        m_linkedGate.clear();
        m_rig.controller().linkedFiles()->setProbe({});
    }
    Q_INVOKABLE void releasePicture(const QString &name)
    {
        // A writer that opens and closes at once ends the waiting read with nothing.
        const int fd = ::open(QFile::encodeName(m_rig.dir.filePath(name)).constData(),
                              O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        m_stalled.removeAll(name);
    }

    // --- Drags and drops onto a window, and a song the library refuses ---
    // An in-window drag as the panels, the board and the strip make it: an item carrying the
    // drag keys, its hot spot at a point of `over` (in over's coordinates). A payload that is not
    // null goes into UiState.dragPayload as the drag starts and back to null after the drop, as
    // the library and media panels do; a null payload leaves whatever is there. Without
    // fromWindow the drag has no source, like one this window did not start.
    Q_INVOKABLE QQuickItem *beginDrag(QQuickItem *over, qreal x, qreal y, const QStringList &keys,
                                      const QVariant &payload, bool fromWindow)
    {
        QQmlEngine *engine = over ? qmlEngine(over) : nullptr;
        if (!engine || !over->window())
            return nullptr;
        QQmlComponent component(engine);
        component.setData(R"(import QtQuick
            import Quorvella
            Item {
                id: probe
                property var dragKeys: []
                property bool fromWindow: true
                width: 8
                height: 8
                Drag.keys: dragKeys
                Drag.source: fromWindow ? probe : null
                Drag.hotSpot.x: 4
                Drag.hotSpot.y: 4
                function setPayload(payload) { UiState.dragPayload = payload }
                function start() { Drag.active = true }
                function finish(drop) {
                    const action = drop ? Drag.drop() : Qt.IgnoreAction
                    Drag.active = false
                    return action
                }
            })",
                          QUrl(QStringLiteral("qrc:/fixture/DragProbe.qml")));
        auto *probe = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("dragKeys"), keys}, {QStringLiteral("fromWindow"), fromWindow}},
            engine->rootContext()));
        if (!probe) {
            qWarning() << component.errorString();
            return nullptr;
        }
        probe->setParentItem(over->window()->contentItem());
        probe->setZ(1000);
        QQmlEngine::setObjectOwnership(probe, QQmlEngine::CppOwnership);
        placeDrag(probe, over, x, y);
        const bool panelPayload = !payload.isNull() && payload.isValid();
        probe->setProperty("clearsPayload", panelPayload);
        if (panelPayload)
            QMetaObject::invokeMethod(probe, "setPayload", Q_ARG(QVariant, payload));
        QMetaObject::invokeMethod(probe, "start");
        return probe;
    }
    // Moves the drag's hot spot to a point of `over`; the drop areas hear of it at once.
    Q_INVOKABLE void moveDrag(QQuickItem *probe, QQuickItem *over, qreal x, qreal y)
    {
        if (!probe || !over)
            return;
        placeDrag(probe, over, x, y);
        // The drag reports a move from the event loop.
        QCoreApplication::processEvents();
    }
    // Drops (or, without drop, cancels) the drag where it is; gives the drop's action.
    Q_INVOKABLE int endDrag(QQuickItem *probe, bool drop)
    {
        if (!probe)
            return Qt::IgnoreAction;
        QVariant action;
        QMetaObject::invokeMethod(probe, "finish", Q_RETURN_ARG(QVariant, action),
                                  Q_ARG(QVariant, drop));
        if (probe->property("clearsPayload").toBool())
            QMetaObject::invokeMethod(probe, "setPayload",
                                      Q_ARG(QVariant, QVariant::fromValue(nullptr)));
        probe->setParentItem(nullptr);
        probe->deleteLater();
        return action.toInt();
    }

    // Files dragged in from the system's file manager: "text/uri-list" with these URLs (and any
    // further formats, empty), sent to the window of `over` as the system sends them, at a point
    // of `over`. fileDrag enters and moves and tells whether the window accepted the drag;
    // fileDrop drops where the drag is; fileDragLeave ends it without a drop.
    Q_INVOKABLE bool fileDrag(QQuickItem *over, qreal x, qreal y, const QStringList &urls,
                              const QStringList &formats = {})
    {
        if (!over || !over->window())
            return false;
        m_fileDrag.reset(new QMimeData);
        QList<QUrl> list;
        for (const QString &url : urls)
            list << QUrl(url);
        m_fileDrag->setUrls(list);
        for (const QString &format : formats)
            m_fileDrag->setData(format, QByteArray());
        m_fileDragWindow = over->window();
        m_fileDragAt = over->mapToScene(QPointF(x, y));
        QDragEnterEvent enter(m_fileDragAt.toPoint(), Qt::CopyAction, m_fileDrag.get(),
                              Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_fileDragWindow, &enter);
        return fileDragMove(over, x, y);
    }
    Q_INVOKABLE bool fileDragMove(QQuickItem *over, qreal x, qreal y)
    {
        if (!m_fileDrag || !m_fileDragWindow || !over)
            return false;
        m_fileDragAt = over->mapToScene(QPointF(x, y));
        QDragMoveEvent move(m_fileDragAt.toPoint(), Qt::CopyAction, m_fileDrag.get(), Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(m_fileDragWindow, &move);
        return move.isAccepted();
    }
    Q_INVOKABLE bool fileDrop()
    {
        if (!m_fileDrag || !m_fileDragWindow)
            return false;
        QDropEvent drop(m_fileDragAt, Qt::CopyAction, m_fileDrag.get(), Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(m_fileDragWindow, &drop);
        m_fileDrag.reset();
        return drop.isAccepted();
    }
    Q_INVOKABLE void fileDragLeave()
    {
        if (m_fileDrag && m_fileDragWindow) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(m_fileDragWindow, &leave);
        }
        m_fileDrag.reset();
    }
    // The library refuses to store a song under this id, as it refuses to overwrite the file of
    // a newer program (read once, then gone); with refuse false it takes the id again.
    Q_INVOKABLE bool refuseSongId(const QString &id, bool refuse)
    {
        Library &library = m_rig.controller().library();
        const QString path = m_rig.songFile(id);
        const QByteArray format = refuse ? "quorvella.canzone/99" : "quorvella.canzone/1";
        return TestSupport::writeAll(path, R"({"formato": ")" + format + R"(", "titolo": "x"})")
               && library.readJson(path, Formats::song, nullptr) && QFile::remove(path);
    }
    // --- end of drags, drops and the refused song ---

    // ---- A folder in place of a library file ("timer.json"), so no save can replace it
    // (permissions do not stop root).
    Q_INVOKABLE bool blockLibraryFile(const QString &name)
    {
        QDir library(m_rig.dir.path());
        return library.rename(name, name + QStringLiteral(".via")) && library.mkdir(name);
    }
    Q_INVOKABLE bool unblockLibraryFile(const QString &name)
    {
        QDir library(m_rig.dir.path());
        return library.rmdir(name) && library.rename(name + QStringLiteral(".via"), name);
    }
    // Typing into another window's focused field, as the keyboard would.
    Q_INVOKABLE void typeText(QObject *window, const QString &text) const
    {
        auto *target = qobject_cast<QWindow *>(window);
        if (!target)
            return;
        for (const QChar c : text)
            QTest::keyClick(target, c.toLatin1());
    }
    // ---- end of the library file

    // ---- Writes cut short as on a full disk, until the test lifts the cap; a failed test's cap
    // goes with the fixture.
    Q_INVOKABLE bool capFileSize(int bytes)
    {
        m_fileCap.reset();
        m_fileCap = std::make_unique<TestSupport::FileSizeLimit>(rlim_t(bytes));
        return m_fileCap->active;
    }
    Q_INVOKABLE void uncapFileSize() { m_fileCap.reset(); }
    // ---- end of the full disk

    Q_INVOKABLE bool templateFileExists(const QString &id) const
    {
        return QFile::exists(templateFile(id));
    }
    Q_INVOKABLE int trashedTemplates(const QString &id) const
    {
        return QDir(m_rig.dir.filePath(QStringLiteral("cestino")))
            .entryList({QStringLiteral("template-%1-*").arg(id)}, QDir::Files)
            .size();
    }

    // --- Output windows and on-air backgrounds (stage, video mixer, audience monitor) ---

    // The engine and settings the output manager of a test works with.
    void setOutputServices(QQmlEngine *engine, SettingsController *settings)
    {
        m_outputEngine = engine;
        m_outputSettings = settings;
    }
    // The three output windows as the start-up makes them, placed by the output manager.
    Q_INVOKABLE bool createOutputs()
    {
        dropOutputs();
        m_outputs = std::make_unique<OutputManager>(m_outputEngine, m_outputSettings, nullptr);
        m_outputs->create();
        return outputWindow(QStringLiteral("Brevano · Palco"))
               && outputWindow(QStringLiteral("Brevano · Regia"));
    }
    Q_INVOKABLE QObject *outputWindow(const QString &title) const
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow *window : windows) {
            if (window->title() == title && qobject_cast<QQuickWindow *>(window))
                return window;
        }
        return nullptr;
    }
    // The manager never deletes its windows; a test does, so the next starts clean.
    Q_INVOKABLE void dropOutputs()
    {
        if (!m_outputs)
            return;
        for (const QString &title :
             {QStringLiteral("Brevano · Pubblico"), QStringLiteral("Brevano · Palco"),
              QStringLiteral("Brevano · Regia")})
            delete outputWindow(title);
        m_outputs.reset();
    }
    // A whole background map on air (thumbnail and tone too), as the core puts it when taken.
    Q_INVOKABLE void setBackgroundMap(const QVariantMap &background)
    {
        m_rig.rig.live->setBackground(background);
    }
    // The item drawn alone into a picture cleared to transparent, as an off-screen scene is
    // (the grab result does not reach the test's JavaScript on this Qt release); null on failure.
    Q_INVOKABLE QVariant grabOffScreen(QQuickItem *item)
    {
        const QImage picture = grab(item);
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    Q_INVOKABLE QColor pixelOf(const QVariant &image, int x, int y) const
    {
        return qvariant_cast<QImage>(image).pixelColor(x, y);
    }
    Q_INVOKABLE bool savePicture(const QVariant &image, const QString &name) const
    {
        return qvariant_cast<QImage>(image).save(pngPath(name));
    }

    // The director window: the system clipboard, the core's language and the shell's quit guard.
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE void setClipboardText(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
    }
    // What a word processor puts on the clipboard: formatted text beside its plain text.
    Q_INVOKABLE void setClipboardHtml(const QString &html, const QString &text)
    {
        auto *data = new QMimeData;
        data->setHtml(html);
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    // The core's notices in that interface language ("it" for the source texts).
    Q_INVOKABLE bool useLanguage(const QString &language)
    {
        m_language.reset();
        if (language == QLatin1String("it"))
            return true;
        m_language = std::make_unique<TestSupport::InstalledTranslator>();
        return m_language->load(TestSupport::catalogPath(language));
    }
    // The shell's guard in front of the application's quit, for that window.
    Q_INVOKABLE void guardQuit(QObject *control)
    {
        m_quitGuard = std::make_unique<QuitGuard>();
        m_quitGuard->setControl(control);
        QCoreApplication::instance()->installEventFilter(m_quitGuard.get());
    }
    Q_INVOKABLE void unguardQuit() { m_quitGuard.reset(); }
    // A slide at the end of a free block of that rundown (its key: the uid, "/" and the id).
    Q_INVOKABLE void addFreeSlide(int rundown, const QString &uid, const QString &id,
                                  const QString &kind, const QString &text, const QString &media)
    {
        m_rig.document().insertFreeSlides(rundown, uid, -1, {{id, kind, text, media, {}}});
    }
    // The application's quit request as the window system or QCoreApplication::quit() makes it.
    Q_INVOKABLE void sendQuit() const
    {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    }

    // ---- Output panels: the run's environment, which the stand-in network library reads on
    // every call. Change a variable only while no sender runs.
    Q_INVOKABLE QString environment(const QString &name) const
    {
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    }
    Q_INVOKABLE bool hasEnvironment(const QString &name) const
    {
        return qEnvironmentVariableIsSet(name.toLocal8Bit().constData());
    }
    Q_INVOKABLE void setEnvironment(const QString &name, const QString &value, bool set)
    {
        if (set)
            qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
        else
            qunsetenv(name.toLocal8Bit().constData());
    }
    // ---- end of the output panels

    // ---- The import dialog: the fixtures folder (a home with ProPresenter libraries), song files
    // of other encodings beside them, the office converter taken away or given back, and a link
    // to a file that is not there.
    Q_INVOKABLE QString fixturePath(const QString &relative) const
    {
        return QStringLiteral(BREVANO_FIXTURES_DIR "/") + relative;
    }
    // Song text files in every encoding they come in, and two that are no text, in a folder of
    // the scratch folder: its path.
    Q_INVOKABLE QString writeEncodedSongs(const QString &folder)
    {
        const QString path = m_rig.dir.filePath(folder);
        for (const TestSupport::EncodedSong &song : TestSupport::encodedSongs()) {
            if (!TestSupport::writeAll(path + QLatin1Char('/') + song.fileName, song.bytes))
                return {};
        }
        return path;
    }
    Q_INVOKABLE bool copyFixture(const QString &relative, const QString &name)
    {
        const QString path = m_rig.dir.filePath(name);
        return QDir().mkpath(QFileInfo(path).path()) && QFile::copy(fixturePath(relative), path);
    }
    Q_INVOKABLE void hideConverter(bool hide)
    {
        Presentations::setConverterCandidates(hide ? std::optional<QStringList>(QStringList{})
                                                   : std::nullopt);
    }
    Q_INVOKABLE QString writeDanglingLink(const QString &name)
    {
        const QString path = m_rig.dir.filePath(name);
        QFile::remove(path);
        QFile::link(m_rig.dir.filePath(name + QStringLiteral(".sparito")), path);
        return QUrl::fromLocalFile(path).toString();
    }
    // ---- end of the import dialog

    // ---- The audio panel: a player without sound in the audio service, which the test drives
    // (whether it plays, where it is, how long the medium is, what the medium reports), and
    // small WAV tracks. The service owns the player; the next useFakeAudio replaces it.
    Q_INVOKABLE void useFakeAudio()
    {
        m_audioPlayer = new TestSupport::FakeAudioPlayer;
        AudioService::s_instance->setPlayer(m_audioPlayer);
    }
    // "playing", "paused" or "stopped".
    Q_INVOKABLE void setAudioState(const QString &state)
    {
        using State = TestSupport::FakeAudioPlayer::State;
        if (m_audioPlayer)
            m_audioPlayer->setState(state == QLatin1String("playing")  ? State::Playing
                                    : state == QLatin1String("paused") ? State::Paused
                                                                       : State::Stopped);
    }
    Q_INVOKABLE void setAudioPosition(qint64 ms)
    {
        if (!m_audioPlayer)
            return;
        m_audioPlayer->movePosition(ms);
        Q_EMIT m_audioPlayer->positionChanged();
    }
    Q_INVOKABLE void setAudioDuration(qint64 ms)
    {
        if (m_audioPlayer)
            m_audioPlayer->reportDuration(ms);
    }
    // A status by its name: "Loaded", "End", "Invalid"…
    Q_INVOKABLE bool reportAudioStatus(const QString &name)
    {
        bool ok = false;
        const int value = QMetaEnum::fromType<AudioPlayer::Status>().keyToValue(
            name.toLatin1().constData(), &ok);
        if (ok && m_audioPlayer)
            m_audioPlayer->reportStatus(AudioPlayer::Status(value));
        return ok && m_audioPlayer;
    }
    Q_INVOKABLE QVariantList audioSeeks() const
    {
        QVariantList out;
        if (m_audioPlayer) {
            for (const qint64 ms : std::as_const(m_audioPlayer->seeks))
                out << ms;
        }
        return out;
    }
    Q_INVOKABLE QStringList audioSources() const
    {
        return m_audioPlayer ? m_audioPlayer->sources : QStringList();
    }
    Q_INVOKABLE int audioStops() const { return m_audioPlayer ? m_audioPlayer->stops : 0; }
    // A stalled file (stallPicture) read at last with this text: waits for its reader.
    Q_INVOKABLE bool feedStalled(const QString &name, const QString &text)
    {
        const int fd = ::open(QFile::encodeName(m_rig.dir.filePath(name)).constData(), O_WRONLY);
        if (fd < 0)
            return false;
        const QByteArray bytes = text.toUtf8();
        const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(fd);
        m_stalled.removeAll(name);
        return written;
    }
    Q_INVOKABLE bool removeFile(const QString &name)
    {
        return QFile::remove(QDir(m_rig.dir.path()).filePath(name));
    }
    // One second of tone encoded as the name's suffix says (mp3, ogg), or a WAV standing in.
    Q_INVOKABLE QString writeEncodedTone(const QString &name)
    {
        const QString path = m_rig.dir.filePath(name);
        return TestSupport::writeTone(path) ? QUrl::fromLocalFile(path).toString() : QString();
    }
    Q_INVOKABLE QString writeTone(const QString &name)
    {
        const QString path = m_rig.dir.filePath(name);
        TestSupport::writeAll(path, TestSupport::toneWav());
        return QUrl::fromLocalFile(path).toString();
    }
    // ---- end of the audio panel

    // ---- Off-screen views: a document of the module rendered as the network output renders it.
    // Waits until the scene has been still for 300 ms, or for three times the longest gap
    // between its frames when a busy machine draws them slower (at most a minute), keeps the
    // picture as pngPath(name) and returns what the view reported with the colours
    // ("#aarrggbb") of the corner and the centre pixel.
    Q_INVOKABLE QVariantMap renderOffscreen(const QString &type, const QVariantMap &properties,
                                            int width, int height, const QString &name)
    {
        OffscreenView view(m_offscreenEngine, type, properties, QSize(width, height), nullptr);
        QElapsedTimer sinceLast;
        sinceLast.start();
        qint64 longestGap = 0;
        bool first = true;
        // The wait for the first frame is the view's loading, not a gap between frames.
        connect(&view, &OffscreenView::frame, &view, [&sinceLast, &longestGap, &first] {
            const qint64 gap = sinceLast.restart();
            if (!first)
                longestGap = std::max(longestGap, gap);
            first = false;
        });
        QElapsedTimer total;
        total.start();
        while (view.isReady() && total.elapsed() < 60000
               && (view.lastFrame().isNull()
                   || sinceLast.elapsed() < std::max<qint64>(300, 3 * longestGap)))
            QTest::qWait(20);
        const QImage picture = view.lastFrame();
        if (!picture.isNull())
            picture.save(pngPath(name));
        const auto colour = [&picture](int x, int y) {
            return picture.isNull() ? QString()
                                    : QColor::fromRgba(picture.pixel(x, y)).name(QColor::HexArgb);
        };
        return {{QStringLiteral("ready"), view.isReady()},
                {QStringLiteral("error"), view.error()},
                {QStringLiteral("format"), int(picture.format())},
                {QStringLiteral("corner"), colour(0, 0)},
                {QStringLiteral("centre"), colour(width / 2, height / 2)}};
    }
    void setOffscreenEngine(QQmlEngine *engine) { m_offscreenEngine = engine; }
    // ---- end of the off-screen views

    // ---- Settings dialog: cameras and their permission, the version feed, the raw store and
    // the language as the shell follows it.
    void setSettingsServices(LiveInputs *inputs, TestSupport::FeedServer *feed,
                             const QString &updateState)
    {
        m_inputs = inputs;
        m_feed = feed;
        m_updateState = updateState;
    }
    Q_INVOKABLE void removeCameras() { m_cameras.setDevices({}); }
    // The system's default camera, as the camera list marks it.
    Q_INVOKABLE void addDefaultCamera(const QString &id, const QString &name)
    {
        QList<CameraDevice> devices = m_cameras.devices();
        devices.append({id.toUtf8(), name, true, {{64, 36, 30, false}}});
        m_cameras.setDevices(devices);
    }
    Q_INVOKABLE bool failCamera(const QString &id, const QString &text)
    {
        TestSupport::FakeCamera *camera = m_cameras.camera(id.toUtf8());
        if (!camera)
            return false;
        camera->fail(text);
        return true;
    }
    // "granted", "denied" or "undetermined" (asked, never answered); the inputs ask again at once.
    Q_INVOKABLE void setCameraPermission(const QString &status)
    {
        using Status = CameraPermission::Status;
        const Status answer = status == QLatin1String("denied") ? Status::Denied
                              : status == QLatin1String("undetermined") ? Status::Undetermined
                                                                         : Status::Granted;
        m_inputs->setCameraPermission(std::make_unique<TestSupport::FakeCameraPermission>(answer));
        m_inputs->reload();
    }
    // The feed answers with a valid document offering that version, or with nothing at all
    // (empty version); with `hold` every request waits for releaseFeed().
    Q_INVOKABLE void setFeed(const QString &version, bool hold)
    {
        m_feed->document
            = version.isEmpty() ? QByteArray() : TestSupport::FeedServer::feedOf(version);
        m_feed->hold = hold;
    }
    // Answers what waits, and every later request at once.
    Q_INVOKABLE void releaseFeed()
    {
        m_feed->hold = false;
        m_feed->release();
    }
    // The settings store as a hand or another program edits it, bypassing the store's rules.
    Q_INVOKABLE void storeRaw(const QString &key, const QJSValue &value)
    {
        QSettings().setValue(key, value.toVariant());
    }
    Q_INVOKABLE QVariant storedRaw(const QString &key) const { return QSettings().value(key); }
    Q_INVOKABLE void clearStore() { QSettings().clear(); }
    // What a new settings controller and update service read on the same store.
    Q_INVOKABLE QVariantMap readBack() const
    {
        SettingsController settings(m_outputSettings->libraryDir(), nullptr);
        UpdateService updates(m_updateState, QUrl(), QStringLiteral("1.0.0"), nullptr, nullptr);
        QVariantMap values;
        for (const char *name :
             {"outputPublic", "outputStage", "outputRegia", "stageTemplate", "activeInputs",
              "textFadeMs", "backgroundFadeMs", "logoMode", "uiTheme", "language"})
            values.insert(QLatin1String(name), settings.property(name));
        values.insert(QStringLiteral("controlla"), updates.enabled());
        return values;
    }
    // The shell's reaction to a new language: the catalogue and a retranslation of the engine.
    Q_INVOKABLE void followLanguage()
    {
        if (!m_outputSettings || !m_outputEngine || m_followsLanguage)
            return;
        m_followsLanguage = true;
        SettingsController *settings = m_outputSettings;
        QQmlEngine *engine = m_outputEngine;
        connect(settings, &SettingsController::languageChanged, engine,
                [settings, engine] { followLanguageSetting(*settings, *engine); });
    }
    // ---- end of the settings dialog

    // Whether a new language retranslates the test's own engine, as the shell does.
    Q_INVOKABLE void followLanguageInWindow(bool on) { followsLanguage = on; }
    bool followsLanguage = false;

    // ---- Quick settings: the remote control as phones reach it over loopback, the version feed
    // of this machine, the library's unused files and what a restart would read back.

    // A setting as if never stored; the area's signal tells the program, as a change would.
    Q_INVOKABLE void forgetSetting(const QString &key)
    {
        QSettings().remove(key);
        SettingsController *settings = SettingsController::s_instance;
        if (key.startsWith(QLatin1String("interfaccia/tema")))
            Q_EMIT settings->uiThemeChanged();
        else if (key.startsWith(QLatin1String("interfaccia/lingua")))
            Q_EMIT settings->languageChanged();
        else if (key.startsWith(QLatin1String("diretta/")))
            Q_EMIT settings->liveChanged();
    }
    // The port the remote control listens on from its next start (0: one the system chooses).
    Q_INVOKABLE void setRemotePort(int port) { QSettings().setValue(QStringLiteral("telecomando/porta"), port); }
    // Holds `count` ports in a row, as other programs would; gives the first.
    Q_INVOKABLE int takePorts(int count)
    {
        releasePorts();
        for (int first = 20000; first < 60000; first += count) {
            for (int i = 0; i < count; ++i) {
                auto server = std::make_unique<QTcpServer>();
                if (!server->listen(QHostAddress::Any, quint16(first + i)))
                    break;
                m_takenPorts.push_back(std::move(server));
            }
            if (int(m_takenPorts.size()) == count)
                return first;
            m_takenPorts.clear();
        }
        return 0;
    }
    Q_INVOKABLE void releasePorts() { m_takenPorts.clear(); }
    // The machine's addresses as the remote control lists them; an empty list gives back the
    // real network interfaces.
    Q_INVOKABLE void setRemoteAddresses(const QStringList &addresses)
    {
        RemoteServer *server = RemoteServer::s_instance;
        if (addresses.isEmpty()) {
            server->setAddressSource([] { return QNetworkInterface::allAddresses(); });
            return;
        }
        QList<QHostAddress> list;
        for (const QString &address : addresses)
            list.append(QHostAddress(address));
        server->setAddressSource([list] { return list; });
    }
    // A phone's sign-in through the server's own route, from a loopback address of its own
    // (127.0.0.x): the answer's status and the cookie line a signed-in phone sends back.
    Q_INVOKABLE QVariantMap remoteSignIn(const QString &pin, const QString &from,
                                         const QString &agent)
    {
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("pin"), pin}})
                                    .toJson(QJsonDocument::Compact);
        const QByteArray answer = RemotePeer::exchange(
            RemoteServer::s_instance->port(),
            RemotePeer::post("/accesso", body, "User-Agent: " + agent.toUtf8() + "\r\n"), 5000,
            QHostAddress(from));
        return {{QStringLiteral("status"),
                 RemotePeer::statusLineOf(answer).split(' ').value(1).toInt()},
                {QStringLiteral("cookie"), QString::fromLatin1(RemotePeer::cookieFrom(answer))}};
    }
    // A phone's open page: its event stream, kept until closed; gives its number.
    Q_INVOKABLE int remoteOpenPage(const QString &cookie)
    {
        auto peer = std::make_unique<RemotePeer::Peer>();
        if (!peer->connectTo(RemoteServer::s_instance->port()))
            return -1;
        peer->socket.write(RemotePeer::get("/eventi", cookie.toLatin1()));
        m_pages.push_back(std::move(peer));
        return int(m_pages.size()) - 1;
    }
    Q_INVOKABLE void remoteClosePage(int page)
    {
        if (page >= 0 && page < int(m_pages.size()) && m_pages[page])
            m_pages[page]->socket.abort();
    }
    Q_INVOKABLE void remoteCloseAllPages() { m_pages.clear(); }

    // The one QR code in the item as drawn, read back by zbarimg; empty when none reads.
    Q_INVOKABLE QString readQr(QQuickItem *item)
    {
        QString error;
        const QString text = TestSupport::readQr(grab(item), &error);
        if (!error.isEmpty())
            qWarning() << error;
        return text;
    }

    // The version feed: the next answers offer this version with these notes (Italian), or,
    // while held, none comes until dropHeldFeed ends the requests without a word.
    Q_INVOKABLE void serveFeed(const QString &version, const QString &notes)
    {
        m_feed->document = TestSupport::feedOf(version, notes);
    }
    Q_INVOKABLE void holdFeed(bool hold) { m_feed->hold = hold; }
    Q_INVOKABLE void dropHeldFeed() { m_feed->dropHeld(); }
    Q_INVOKABLE QString feedAddress(const QString &path) const { return m_feed->url(path).toString(); }
    // The first line of every request the feed's server received.
    Q_INVOKABLE QStringList feedRequests() const
    {
        QStringList lines;
        for (const QByteArray &request : std::as_const(m_feed->requests))
            lines.append(QString::fromLatin1(request.left(request.indexOf("\r\n"))));
        return lines;
    }

    // A file outside the library listed as linked media, as a drop of it would have.
    Q_INVOKABLE void linkFile(const QString &url)
    {
        m_rig.controller().library().addLinked(QUrl(url).toLocalFile());
    }
    // A folder outside the library (its path): the names given to writePicture, stallPicture
    // and removeFile may be absolute, so linked files can lie here.
    Q_INVOKABLE QString outsideFolder() const { return m_outside.path(); }
    Q_INVOKABLE bool fileExists(const QString &url) const
    {
        return QFileInfo::exists(QUrl(url).toLocalFile());
    }
    Q_INVOKABLE bool removeLibraryEntry(const QString &path)
    {
        const QFileInfo entry(m_rig.dir.filePath(path));
        return entry.isDir() ? QDir(entry.filePath()).removeRecursively()
                             : QFile::remove(entry.filePath());
    }

    // What the program would read at its next start: the settings store's values under these
    // keys, and the update check's own file under its keys, read from copies of the files on
    // disk (the store's cache of this process does not take part).
    Q_INVOKABLE QVariantMap storedAfterRestart(const QStringList &settingsKeys,
                                               const QStringList &updateKeys) const
    {
        const auto read = [](const QString &path, const QStringList &keys) {
            QTemporaryDir dir;
            const QString copy = dir.filePath(QStringLiteral("copia.ini"));
            QVariantMap values;
            if (!QFile::copy(path, copy))
                return values;
            QSettings store(copy, QSettings::IniFormat);
            for (const QString &key : keys) {
                if (store.contains(key))
                    values.insert(key, store.value(key));
            }
            return values;
        };
        {
            QSettings store;
            store.sync();
        }
        QVariantMap result = read(QSettings().fileName(), settingsKeys);
        const QVariantMap updates
            = read(m_rig.dir.filePath(QStringLiteral("stato/aggiornamenti.ini")), updateKeys);
        for (auto it = updates.cbegin(); it != updates.cend(); ++it)
            result.insert(QStringLiteral("aggiornamenti/") + it.key(), it.value());
        return result;
    }
    // ---- end of the quick settings

private:
    mutable QHash<QString, bool> m_boxes;
    static QImage grab(QQuickItem *item)
    {
        const QSharedPointer<QQuickItemGrabResult> result = item ? item->grabToImage() : nullptr;
        if (!result)
            return {};
        QEventLoop loop;
        connect(result.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
        // A safety limit only: the loop ends on `ready`, which a loaded machine may bring late.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        return result->image();
    }

    // Drags and drops: the hot spot of an in-window drag onto a point of `over`, and the file drag
    // under way.
    static void placeDrag(QQuickItem *probe, QQuickItem *over, qreal x, qreal y)
    {
        const QPointF at = over->mapToItem(probe->parentItem(), QPointF(x, y));
        probe->setPosition(at - QPointF(4, 4));
    }
    std::unique_ptr<QMimeData> m_fileDrag;
    QPointer<QQuickWindow> m_fileDragWindow;
    QPointF m_fileDragAt;

    QString templateFile(const QString &id) const
    {
        return m_rig.dir.filePath(QStringLiteral("template/")) + id + QStringLiteral(".json");
    }

    TestSupport::EditRig &m_rig;
    SteppedAnimations *m_animations = nullptr;
    QTimer m_deadline;
    bool m_deadlineStarted = false;
    struct ReadHold
    {
        QString path;
        std::mutex mutex;
        std::condition_variable wake;
        bool open = false;
    };
    std::shared_ptr<ReadHold> m_readHold;
    TestSupport::FakeCameraDevices &m_cameras;
    SettableNetwork *m_network = nullptr;
    QStringList m_stalled;
    // The pipe linked files wait on, while a test holds them.
    QString m_linkedGate;
    TestSupport::ScratchDir m_outside;
    QQmlEngine *m_offscreenEngine = nullptr;
    QQmlEngine *m_outputEngine = nullptr;
    SettingsController *m_outputSettings = nullptr;
    std::unique_ptr<OutputManager> m_outputs;
    std::unique_ptr<TestSupport::InstalledTranslator> m_language;
    std::unique_ptr<QuitGuard> m_quitGuard;
    LiveInputs *m_inputs = nullptr;
    TestSupport::FeedServer *m_feed = nullptr;
    QString m_updateState;
    bool m_followsLanguage = false;
    std::unique_ptr<TestSupport::FileSizeLimit> m_fileCap;
    std::vector<std::unique_ptr<QTcpServer>> m_takenPorts;
    std::vector<std::unique_ptr<RemotePeer::Peer>> m_pages;
    QPointer<TestSupport::FakeAudioPlayer> m_audioPlayer;
};

// The program's services, built in the shell's order on a temporary store and library before the
// first engine asks for them; the UI engine's singletons are these instances.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Before the application exists: the screens a test asks for through the environment (the
    // JSON list of TestSupport::useOffscreenScreens).
    Setup()
    {
        chooseMediaBackend();
        const QByteArray screens = qgetenv("BREVANO_TEST_SCREENS");
        if (!screens.isEmpty() && !TestSupport::useOffscreenScreens(screens))
            qFatal("the test screens cannot be set");
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        if (!TestSupport::freshSettingsStore())
            qFatal("the settings store is not the throw-away one");
        // The style is chosen once per process and must come before any engine.
        QQuickStyle::setStyle(QStringLiteral("QuorvellaStyle"));
        // The toolkit's own texts (its dialogs) in the interface language, as the shell loads them.
        m_toolkitTexts = std::make_unique<TestSupport::InstalledTranslator>();
        if (!m_toolkitTexts->load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                  + QStringLiteral("/qtbase_it")))
            qFatal("the toolkit's Italian catalogue is missing");

        m_rig = std::make_unique<TestSupport::EditRig>();
        LiveState &live = *m_rig->rig.live;
        LiveState::s_instance = &live;
        m_saves = std::make_unique<SaveWatch>(nullptr);
        SaveWatch::s_instance = m_saves.get();
        ShowController &show = m_rig->controller();
        ShowController::s_instance = &show;
        // BREVANO_TEST_SYNCED_LIBRARY names a cloud folder ("OneDrive") the settings see the
        // library in; the library itself stays where it is.
        QString libraryDir = m_rig->dir.path();
        const QString synced = qEnvironmentVariable("BREVANO_TEST_SYNCED_LIBRARY");
        if (!synced.isEmpty()) {
            libraryDir = m_rig->dir.filePath(synced + QStringLiteral("/Brevano"));
            QDir().mkpath(libraryDir);
        }
        m_settings = std::make_unique<SettingsController>(libraryDir, nullptr);
        SettingsController::s_instance = m_settings.get();
        auto *cameras = new TestSupport::FakeCameraDevices;
        m_settings->setCameraDevices(cameras);
        m_inputs
            = std::make_unique<LiveInputs>(m_settings.get(), LiveInputs::FromSettings, nullptr);
        LiveInputs::s_instance = m_inputs.get();
        SettingsWiring::handInputs(show, *m_inputs);
        // As the shell does: the backgrounds list follows the active inputs.
        connect(m_inputs.get(), &LiveInputs::changed, &show,
                [&show, this] { SettingsWiring::handInputs(show, *m_inputs); });
        m_timers = std::make_unique<TimerService>(m_rig->dir.path(), nullptr);
        TimerService::s_instance = m_timers.get();
        // The system's own outputs, as the shell has them: none on a machine without sound.
        m_audioOutputs = std::make_unique<AudioOutputs>();
        AudioOutputs::s_instance = m_audioOutputs.get();
        m_audio = std::make_unique<AudioService>(m_rig->dir.path(), m_settings.get(), nullptr);
        m_remote = std::make_unique<RemoteServer>(&show, &live, m_settings.get(), nullptr);
        SettingsWiring::applyTheme(*m_settings);
        connect(m_settings.get(), &SettingsController::uiThemeChanged, this,
                [this] { SettingsWiring::applyTheme(*m_settings); });
        SettingsWiring::applyLiveOptions(live, *m_settings);
        connect(m_settings.get(), &SettingsController::liveChanged, this,
                [this, &live] { SettingsWiring::applyLiveOptions(live, *m_settings); });
        m_perf = std::make_unique<PerfMeter>(nullptr);
        PerfMeter::s_instance = m_perf.get();
        // Never started, and its feed is a server of this process: no test reaches the network.
        // Until a test sets a document the feed answers with nothing valid.
        m_feed = std::make_unique<TestSupport::FeedServer>();
        m_updates
            = std::make_unique<UpdateService>(m_rig->dir.filePath(QStringLiteral("stato")),
                                              m_feed->url(), QStringLiteral("1.0.0"),
                                              m_settings.get(), nullptr);
        UpdateService::s_instance = m_updates.get();
        m_fixture = std::make_unique<Fixture>(*m_rig, *cameras);
        m_fixture->setSettingsServices(m_inputs.get(), m_feed.get(),
                                       m_rig->dir.filePath(QStringLiteral("stato")));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        addProgramImports(*engine);
        engine->addImageProvider(QStringLiteral("qr"), new QrImageProvider);
        engine->addImageProvider(QStringLiteral("collegati"), new LinkedImageProvider);
        // As the shell does, for the tests that ask: a new language retranslates every document
        // of the engine.
        connect(m_settings.get(), &SettingsController::languageChanged, engine, [this, engine] {
            if (m_fixture->followsLanguage)
                followLanguageSetting(*m_settings, *engine);
        });
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture.get());
        engine->rootContext()->setContextProperty(QStringLiteral("dialogDriver"), &m_dialogs);
        // The network outputs render with the engine of the document that uses them.
        m_network.reset();
        m_network = std::make_unique<SettableNetwork>(engine, m_settings.get(), nullptr);
        m_fixture->setNetworkStandIn(m_network.get());
        m_fixture->setOffscreenEngine(engine);
        m_fixture->setOutputServices(engine, m_settings.get());
    }

    void cleanupTestCase()
    {
        m_fixture->setNetworkStandIn(nullptr);
        m_fixture->dropOutputs();
        m_fixture.reset();
        m_toolkitTexts.reset();
        m_network.reset();
        m_updates.reset();
        m_feed.reset();
        m_perf.reset();
        m_remote.reset();
        m_audio.reset();
        m_audioOutputs.reset();
        m_timers.reset();
        m_inputs.reset();
        m_settings.reset();
        m_saves.reset();
        m_rig.reset();
        UpdateService::s_instance = nullptr;
        PerfMeter::s_instance = nullptr;
        TimerService::s_instance = nullptr;
        LiveInputs::s_instance = nullptr;
        SettingsController::s_instance = nullptr;
        ShowController::s_instance = nullptr;
        SaveWatch::s_instance = nullptr;
        LiveState::s_instance = nullptr;
    }

private:
    std::unique_ptr<TestSupport::EditRig> m_rig;
    std::unique_ptr<SaveWatch> m_saves;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<LiveInputs> m_inputs;
    std::unique_ptr<TimerService> m_timers;
    std::unique_ptr<AudioOutputs> m_audioOutputs;
    std::unique_ptr<AudioService> m_audio;
    std::unique_ptr<RemoteServer> m_remote;
    std::unique_ptr<PerfMeter> m_perf;
    std::unique_ptr<TestSupport::FeedServer> m_feed;
    std::unique_ptr<UpdateService> m_updates;
    std::unique_ptr<SettableNetwork> m_network;
    std::unique_ptr<Fixture> m_fixture;
    TestSupport::DialogDriver m_dialogs;
    std::unique_ptr<TestSupport::InstalledTranslator> m_toolkitTexts;
};

// As QUICK_TEST_MAIN_WITH_SETUP, with a widget application: the documents' file and colour
// dialogs are the toolkit's widget dialogs, as in the program.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    QApplication app(argc, argv);
    return quick_test_main_with_setup(argc, argv, "quorvella", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "quicktests.moc"
