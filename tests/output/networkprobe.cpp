// Drives NetworkOutputs in a process of its own, since the network video library loads once per
// process. The test copies this program next to the stand-in library and passes the steps as
// arguments; each step that reports prints one JSON object a line. The views' documents are the
// small ones in tests/fixtures/<documents>/ ("netviews" unless the first step names others).

#include "common/omtprobes.h"
#include "common/tickwatch.h"
#include "output/networkoutputs.h"
#include "output/offscreenview.h"
#include "output/settingscontroller.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
    previousHandler(type, context, message);
}

// Every view the probe has seen, numbered in order, with the pictures each one rendered.
struct Views
{
    QList<QPointer<OffscreenView>> seen;
    QList<int> frames;

    int number(OffscreenView *view)
    {
        if (!view)
            return 0;
        for (qsizetype i = 0; i < seen.size(); ++i) {
            if (seen[i] == view)
                return int(i + 1);
        }
        seen.append(view);
        frames.append(0);
        const qsizetype index = seen.size() - 1;
        QObject::connect(view, &OffscreenView::frame, view, [this, index] { ++frames[index]; });
        return int(seen.size());
    }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(keepWarnings);
    QStringList steps = app.arguments().mid(1);
    const auto next = [&steps] { return steps.isEmpty() ? QString() : steps.takeFirst(); };

    QString documents = QStringLiteral("netviews");
    if (steps.value(0) == QLatin1String("documents")) {
        next();
        documents = next();
    }
    QQmlEngine engine;
    SettingsController settings(QDir::tempPath() + QStringLiteral("/libreria"));
    NetworkOutputs network(
        &engine, &settings, nullptr,
        QUrl::fromLocalFile(QStringLiteral(BREVANO_FIXTURES_DIR "/") + documents + u'/'));

    QElapsedTimer clock;
    clock.start();
    qint64 clockMark = 0;
    // When each status came, and how many receivers it told of.
    QJsonArray statusTimes;
    QJsonArray statusReceivers;
    // For each timer of the "deadline" step, how many statuses had come when it ran: a timer on
    // the GUI thread runs after every timer of the program due before it, at any load.
    QJsonArray deadlines;
    int deadlinesStarted = 0;
    QObject::connect(&network, &NetworkOutputs::statusChanged, &network, [&] {
        statusTimes.append(clock.elapsed());
        statusReceivers.append(network.connections());
    });
    Views views;
    const auto view = [&network] { return network.findChild<OffscreenView *>(); };

    while (!steps.isEmpty()) {
        const QString step = next();
        if (step == QLatin1String("set")) {
            const QString key = next();
            const QString value = next();
            if (key == QLatin1String("on"))
                settings.setOmtOn(value == QLatin1String("true"));
            else if (key == QLatin1String("name"))
                settings.setOmtName(value);
            else if (key == QLatin1String("content"))
                settings.setOmtContent(value);
            else if (key == QLatin1String("syphon"))
                settings.setSyphonOn(value == QLatin1String("true"));
            else if (key == QLatin1String("template"))
                settings.setRegiaTemplate(value);
            else if (key == QLatin1String("mode"))
                settings.setRegiaMode(value);
        } else if (step == QLatin1String("apply")) {
            network.apply();
        } else if (step == QLatin1String("wait")) {
            QTest::qWait(next().toInt());
        } else if (step == QLatin1String("settle")) {
            // A busy machine draws and sends late: wait until the view's picture has stopped
            // changing and the sender has sent it, instead of for a fixed time.
            QElapsedTimer limit;
            limit.start();
            QElapsedTimer still;
            qint64 key = -1;
            int sendsThen = 0;
            while (limit.elapsed() < 20000) {
                const OffscreenView *current = view();
                const QImage frame = current ? current->lastFrame() : QImage();
                const int sends = OmtProbes::sendsLogged();
                if (!frame.isNull() && frame.cacheKey() != key) {
                    key = frame.cacheKey();
                    sendsThen = sends;
                    still.start();
                } else if (key != -1 && still.elapsed() >= 500 && sends >= sendsThen + 2) {
                    break;
                }
                QTest::qWait(50);
            }
        } else if (step == QLatin1String("receivers")) {
            // The stand-in is the library the sender loaded: the same handle, its own setter.
            QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libomt.so"));
            using SetReceivers = void (*)(qint32);
            const auto set
                = reinterpret_cast<SetReceivers>(library.resolve("omtstandin_set_receivers"));
            if (!set) {
                std::fprintf(stderr, "no omtstandin_set_receivers\n");
                return 2;
            }
            set(next().toInt());
        } else if (step == QLatin1String("deadline")) {
            ++deadlinesStarted;
            QTimer::singleShot(next().toInt(), &network,
                               [&] { deadlines.append(statusTimes.size()); });
        } else if (step == QLatin1String("passed")) {
            // Until every deadline's timer has run.
            TestSupport::runUntil([&] { return deadlines.size() >= deadlinesStarted; }, 60000);
        } else if (step == QLatin1String("later")) {
            // Until a status comes at least that many milliseconds after the last clock mark.
            const qint64 after = clockMark + next().toInt();
            TestSupport::runUntil(
                [&] {
                    return !statusTimes.isEmpty()
                           && statusTimes.last().toInteger() >= after;
                },
                60000);
        } else if (step == QLatin1String("statuses")) {
            // Until that many statuses have come, however long a busy machine takes.
            const int wanted = next().toInt();
            TestSupport::runUntil([&] { return statusTimes.size() >= wanted; }, 60000);
        } else if (step == QLatin1String("told")) {
            // Until a status has told of that many receivers.
            const int wanted = next().toInt();
            TestSupport::runUntil([&] { return statusReceivers.contains(wanted); }, 60000);
        } else if (step == QLatin1String("off")) {
            // Until the output has stopped by itself.
            TestSupport::runUntil([&] { return !network.property("attiva").toBool(); }, 60000);
        } else if (step == QLatin1String("tint")) {
            // A change on screen: the view renders a new picture.
            if (OffscreenView *current = view(); current && current->rootItem())
                current->rootItem()->setProperty("tint", QColor(next()));
        } else if (step == QLatin1String("mark")) {
            OmtProbes::markLog(next());
        } else if (step == QLatin1String("clock")) {
            clockMark = clock.elapsed();
            OmtProbes::print({{QStringLiteral("at"), clockMark}});
        } else if (step == QLatin1String("report")) {
            OffscreenView *current = view();
            const int number = views.number(current);
            QJsonObject root;
            if (current && current->rootItem()) {
                QQuickItem *item = current->rootItem();
                for (const char *name : {"mode", "templateId", "playMedia", "running",
                                         "followOutputOn", "playAudio", "showInputs"}) {
                    const QVariant value = item->property(name);
                    if (value.isValid())
                        root.insert(QLatin1String(name), QJsonValue::fromVariant(value));
                }
            }
            OmtProbes::print(
                {{QStringLiteral("attiva"), network.property("attiva").toBool()},
                 {QStringLiteral("connessioni"), network.property("connessioni").toInt()},
                 {QStringLiteral("indirizzo"), network.property("indirizzo").toString()},
                 {QStringLiteral("errore"), network.property("errore").toString()},
                 {QStringLiteral("omtDisponibile"), network.property("omtDisponibile").toBool()},
                 {QStringLiteral("status"), statusTimes},
                 {QStringLiteral("statusReceivers"), statusReceivers},
                 {QStringLiteral("deadlines"), deadlines},
                 {QStringLiteral("view"), number},
                 {QStringLiteral("views"), int(network.findChildren<OffscreenView *>().size())},
                 {QStringLiteral("ready"), current && current->isReady()},
                 {QStringLiteral("frames"), number ? views.frames[number - 1] : 0},
                 {QStringLiteral("root"), root},
                 {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings)}});
        } else {
            std::fprintf(stderr, "unknown step %s\n", qPrintable(step));
            return 2;
        }
    }
    return 0;
}
