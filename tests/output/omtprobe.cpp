// Drives one OmtSender in a process of its own, since the network video library loads once per
// process. The test copies this program next to the library variant under test and passes the
// steps as arguments; each step that reports prints one JSON object a line.

#include "common/omtpictures.h"
#include "common/omtprobes.h"
#include "common/tickwatch.h"
#include "output/omtsender.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QImage picture(const QString &kind)
{
    if (kind == QLatin1String("hd"))
        return OmtPictures::filled(1920, 1080, QColor(10, 20, 30));
    if (kind == QLatin1String("small"))
        return OmtPictures::filled(64, 36, QColor(200, 100, 50));
    if (kind == QLatin1String("padded"))
        return OmtPictures::padded();
    if (kind == QLatin1String("rgb32"))
        return OmtPictures::rgb32();
    return QImage();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList steps = app.arguments().mid(1);
    auto sender = std::make_unique<OmtSender>(nullptr);
    const auto next = [&steps] { return steps.isEmpty() ? QString() : steps.takeFirst(); };

    while (!steps.isEmpty()) {
        const QString step = next();
        if (step == QLatin1String("status")) {
            OmtProbes::print({{QStringLiteral("available"), OmtSender::available()},
                              {QStringLiteral("error"), OmtSender::libraryError()}});
        } else if (step == QLatin1String("race")) {
            // Several first callers at once: each must get the one answer of the one load.
            std::vector<int> answers(8, -1);
            std::vector<std::unique_ptr<QThread>> threads;
            for (int &answer : answers)
                threads.emplace_back(
                    QThread::create([&answer] { answer = OmtSender::available(); }));
            for (auto &thread : threads)
                thread->start();
            for (auto &thread : threads)
                thread->wait();
            const bool agree = std::all_of(answers.begin(), answers.end(),
                                           [&](int a) { return a == answers.front(); });
            OmtProbes::print({{QStringLiteral("agree"), agree},
                              {QStringLiteral("available"), answers.front() == 1}});
        } else if (step == QLatin1String("start")) {
            const QString name = next();
            const int rate = next().toInt();
            OmtProbes::print({{QStringLiteral("start"), sender->start(name, rate)}});
        } else if (step == QLatin1String("frame")) {
            sender->setFrame(picture(next()));
        } else if (step == QLatin1String("wait")) {
            QThread::msleep(next().toULong());
        } else if (step == QLatin1String("sends")) {
            // Until that many pictures went out since the last mark, however long a busy machine
            // keeps the sender's thread from its first one.
            const int wanted = next().toInt();
            TestSupport::runUntil([&] { return OmtProbes::sendsLogged(true) >= wanted; }, 60000);
        } else if (step == QLatin1String("refused")) {
            TestSupport::runUntil([&] { return sender->refused(); }, 60000);
        } else if (step == QLatin1String("mark")) {
            OmtProbes::markLog(next());
        } else if (step == QLatin1String("report")) {
            OmtProbes::print({{QStringLiteral("running"), sender->isRunning()},
                              {QStringLiteral("connections"), sender->connections()},
                              {QStringLiteral("address"), sender->address()},
                              {QStringLiteral("refused"), sender->refused()}});
        } else if (step == QLatin1String("stop")) {
            sender->stop();
        } else if (step == QLatin1String("drop")) {
            sender = std::make_unique<OmtSender>(nullptr);
        } else {
            std::fprintf(stderr, "unknown step %s\n", qPrintable(step));
            return 2;
        }
    }
    return 0;
}
