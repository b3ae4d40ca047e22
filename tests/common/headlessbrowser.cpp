/*
 * Runs a Chromium child process and talks to it in JSON messages over two pipes, each message
 * ended by a zero byte. start() launches the process, waits for its first page and attaches a
 * session to it; the page operations need that session and go through call(). call() writes a
 * request with a fresh id, then keeps the event loop turning until readPipe(), woken by the
 * notifier, has put the answer with that id into m_messages. m_error is shared by all of them and
 * cleared at the start of each call, so it speaks only of the latest one.
 */
#include "headlessbrowser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The protocol's pipes are the browser's descriptors 3 (commands in) and 4 (answers out).
constexpr int CommandFd = 3;
constexpr int AnswerFd = 4;

bool makePipe(int ends[2])
{
    // Close-on-exec keeps the parent's ends out of the browser. If the browser inherited the
    // writing end of its own command pipe, closing m_toBrowser here would never look like an end
    // of file to it.
    return ::pipe2(ends, O_CLOEXEC) == 0;
}

void closeFd(int &fd)
{
    // The descriptor is taken by reference and left at -1, so closing it twice cannot hit a number
    // the system has since given to another file.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

HeadlessBrowser::HeadlessBrowser() = default;

HeadlessBrowser::~HeadlessBrowser()
{
    // The notifier goes before the descriptor it watches. The pipes close before the process is
    // asked to end, and the wait is at most two times 3 s. The profile folder is a member, so it
    // is removed only after this body, when the browser no longer writes to it.
    m_notifier.reset();
    closeFd(m_toBrowser);
    closeFd(m_fromBrowser);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString HeadlessBrowser::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

bool HeadlessBrowser::start(int width, int height)
{
    const QString browser = program();
    if (browser.isEmpty()) {
        m_error = QStringLiteral("chromium is not installed");
        return false;
    }
    m_profile = std::make_unique<QTemporaryDir>();
    int commands[2] = {-1, -1};
    int answers[2] = {-1, -1};
    if (!m_profile->isValid() || !makePipe(commands) || !makePipe(answers)) {
        m_error = QStringLiteral("no profile folder or pipes");
        return false;
    }
    const int childIn = commands[0];
    const int childOut = answers[1];
    // Runs in the child between fork and exec. The ends are first copied above the two
    // target numbers so that neither dup2 overwrites the other end.
    m_process.setChildProcessModifier([childIn, childOut] {
        // Going through a copy matters for the flags too: dup2 onto a different number leaves
        // close-on-exec off, so 3 and 4 survive the exec. Had childIn been 3 already, a direct
        // dup2(3, 3) would change nothing and the exec would close it.
        const int in = ::fcntl(childIn, F_DUPFD, 10);
        const int out = ::fcntl(childOut, F_DUPFD, 10);
        ::dup2(in, CommandFd);
        ::dup2(out, AnswerFd);
    });
    m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(browser,
                    {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                     QStringLiteral("--remote-debugging-pipe"),
                     QStringLiteral("--user-data-dir=") + m_profile->path(),
                     QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
                     QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                     QStringLiteral("--disable-default-apps"), QStringLiteral("--no-proxy-server"),
                     QStringLiteral("--disable-extensions"), QStringLiteral("--disable-gpu"),
                     QStringLiteral("--disable-dev-shm-usage"), QStringLiteral("--mute-audio"),
                     QStringLiteral("--hide-scrollbars"),
                     QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
                     QStringLiteral("about:blank")});
    // The child's ends can be closed here only once the fork has taken its copies. They must be
    // closed: while the parent held the writing end of the answer pipe, readPipe() would never see
    // an end of file after the browser exits.
    const bool started = m_process.waitForStarted(10000);
    ::close(childIn);
    ::close(childOut);
    // Stored before the check below, so the destructor closes them after a failed start as well.
    m_toBrowser = commands[1];
    m_fromBrowser = answers[0];
    if (!started) {
        m_error = QStringLiteral("chromium did not start: ") + m_process.errorString();
        return false;
    }
    ::fcntl(m_fromBrowser, F_SETFL, ::fcntl(m_fromBrowser, F_GETFL) | O_NONBLOCK);
    // The descriptor was made non-blocking because readPipe() reads until nothing is left; a
    // blocking read would stop the event loop there.
    m_notifier = std::make_unique<QSocketNotifier>(m_fromBrowser, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readPipe(); });

    // The page the browser opened with; it may take a moment to appear.
    QString target;
    // The limit is looked at only between calls, so a single unanswered call can stretch the wait
    // to its own timeout of 60 s.
    const QDeadlineTimer deadline(20000);
    while (target.isEmpty() && !deadline.hasExpired()) {
        const QJsonObject targets = call(QStringLiteral("Target.getTargets"), {}, {});
        for (const QJsonValue &info : targets.value(QStringLiteral("targetInfos")).toArray()) {
            if (info[QStringLiteral("type")].toString() == QStringLiteral("page"))
                target = info[QStringLiteral("targetId")].toString();
        }
        if (target.isEmpty())
            QThread::msleep(50);
    }
    if (target.isEmpty()) {
        m_error = QStringLiteral("chromium shows no page: ") + m_error;
        return false;
    }
    // With flatten set, messages for the page travel on the same pipe and are told apart by their
    // sessionId. m_session has to be filled before the calls below, whose default session "page"
    // stands for it.
    m_session = call(QStringLiteral("Target.attachToTarget"),
                     {{QStringLiteral("targetId"), target}, {QStringLiteral("flatten"), true}}, {})
                    .value(QStringLiteral("sessionId"))
                    .toString();
    if (m_session.isEmpty())
        return false;
    call(QStringLiteral("Page.enable"));
    // The scale factor of 2 draws a page of 390 by 844 with 780 by 1688 device pixels.
    call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
         {{QStringLiteral("width"), width},
          {QStringLiteral("height"), height},
          {QStringLiteral("deviceScaleFactor"), 2},
          {QStringLiteral("mobile"), true}});
    return m_error.isEmpty();
}

void HeadlessBrowser::readPipe()
{
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(m_fromBrowser, chunk, sizeof chunk);
        if (n > 0) {
            m_buffer.append(chunk, n);
            continue;
        }
        if (n == 0) {
            // The browser is gone: an end of file would wake the notifier for ever.
            m_notifier->setEnabled(false);
            break;
        }
        // An interrupted read is tried again; any other error, such as an empty pipe, ends the
        // reading until the notifier fires again.
        if (errno != EINTR)
            break;
    }
    qsizetype end;
    // A read can end in the middle of a message. From {"id":1}, a zero byte and {"id" the first
    // message is taken and the last five bytes wait for the next read. JSON text escapes a zero
    // character, so the byte only ever marks an end. Text that does not parse becomes an empty
    // object, which call() drops for want of an id.
    while ((end = m_buffer.indexOf('\0')) >= 0) {
        m_messages.append(QJsonDocument::fromJson(m_buffer.left(end)).object());
        m_buffer.remove(0, end + 1);
    }
}

QJsonObject HeadlessBrowser::call(const QString &method, const QJsonObject &params,
                                  const QString &session, int timeoutMs)
{
    m_error.clear();
    // Ids start at 1, because toInt() gives 0 for an event without an id and must not match a
    // request.
    const int id = ++m_nextId;
    QJsonObject message{{QStringLiteral("id"), id},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    const QString target = session == QStringLiteral("page") ? m_session : session;
    if (!target.isEmpty())
        message.insert(QStringLiteral("sessionId"), target);
    const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
    qsizetype written = 0;
    // A pipe may take only part of a long message, so the rest is sent from where the last write
    // stopped.
    while (written < bytes.size()) {
        const ssize_t n
            = ::write(m_toBrowser, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = method + QStringLiteral(": the browser is gone");
            return {};
        }
        written += n;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (qsizetype i = 0; i < m_messages.size(); ++i) {
            // Answers with another id stay in the list: processEvents() below can run code that
            // makes a call of its own, and the outer call still has to find its answer.
            if (m_messages.at(i).value(QStringLiteral("id")).toInt() != id)
                continue;
            const QJsonObject answer = m_messages.takeAt(i);
            if (answer.contains(QStringLiteral("error"))) {
                m_error = method + QStringLiteral(": ")
                          + answer[QStringLiteral("error")][QStringLiteral("message")].toString();
                return {};
            }
            // Some commands succeed with an empty result, so for those only m_error tells success
            // from failure.
            return answer.value(QStringLiteral("result")).toObject();
        }
        // Events are not used; dropping them keeps the list short.
        m_messages.removeIf([](const QJsonObject &m) { return !m.contains(QStringLiteral("id")); });
        // The notifier gets its turn here, and with it readPipe(); without this line no answer
        // would arrive.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    m_error = method + QStringLiteral(": no answer in time");
    return {};
}

bool HeadlessBrowser::open(const QString &url)
{
    // A blank page first, so that a new fragment on the same address loads the page again
    // instead of only scrolling it.
    if (call(QStringLiteral("Page.navigate"),
             {{QStringLiteral("url"), QStringLiteral("about:blank")}})
            .isEmpty()
        || !waitFor(QStringLiteral("location.href === 'about:blank'")))
        return false;
    // A navigation that was answered carries at least a frame id, so an empty result means the
    // call failed.
    if (call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}}).isEmpty())
        return false;
    return waitFor(QStringLiteral("document.readyState === 'complete'"));
}

QVariant HeadlessBrowser::evaluate(const QString &expression)
{
    const QJsonObject result
        = call(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), expression},
                                                    {QStringLiteral("returnByValue"), true},
                                                    {QStringLiteral("awaitPromise"), true}});
    // A script that throws still counts as an answered call, so its error is picked out of the
    // result here.
    if (result.contains(QStringLiteral("exceptionDetails"))) {
        m_error = expression + QStringLiteral(": ")
                  + result[QStringLiteral("exceptionDetails")][QStringLiteral("text")].toString();
        return {};
    }
    return result[QStringLiteral("result")][QStringLiteral("value")].toVariant();
}

bool HeadlessBrowser::waitFor(const QString &expression, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A failed evaluation counts as not yet true, so an expression may throw while the page is
        // still being built. The message set at the end replaces whatever the last attempt left.
        if (evaluate(expression).toBool())
            return true;
        const QDeadlineTimer pause(50);
        while (!pause.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    m_error = QStringLiteral("never true: ") + expression;
    return false;
}

// The selector becomes a script string by writing it as a one-element JSON array and cutting off
// the brackets, so quotes inside it arrive escaped: a[b="c"] turns into "a[b=\"c\"]". The script
// scrolls the element into view before measuring, since the mouse events need viewport
// coordinates. A box at x 100 and 50 wide is tapped at x 125.
bool HeadlessBrowser::tap(const QString &selector)
{
    // The element's centre in the viewport, or nothing when it is hidden.
    const QVariantList point
        = evaluate(QStringLiteral("(() => { const e = document.querySelector(%1);"
                                  " if (!e) return null; e.scrollIntoView({block: 'center'});"
                                  " const r = e.getBoundingClientRect();"
                                  " if (!r.width || !r.height) return null;"
                                  " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
                       .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector})
                                                  .toJson(QJsonDocument::Compact)
                                                  .sliced(1)
                                                  .chopped(1))))
              .toList();
    // A null from the script converts to an empty list, which covers both a missing element and
    // one without size.
    if (point.size() != 2) {
        m_error = QStringLiteral("nothing to tap at ") + selector;
        return false;
    }
    const double x = point.at(0).toDouble();
    const double y = point.at(1).toDouble();
    for (const char *kind : {"mousePressed", "mouseReleased"}) {
        call(QStringLiteral("Input.dispatchMouseEvent"),
             {{QStringLiteral("type"), QString::fromLatin1(kind)},
              {QStringLiteral("x"), x},
              {QStringLiteral("y"), y},
              {QStringLiteral("button"), QStringLiteral("left")},
              {QStringLiteral("clickCount"), 1}});
    }
    return m_error.isEmpty();
}

bool HeadlessBrowser::type(const QString &text)
{
    // The text goes in as one piece, with no key press for each character.
    call(QStringLiteral("Input.insertText"), {{QStringLiteral("text"), text}});
    return m_error.isEmpty();
}

bool HeadlessBrowser::clearCookies()
{
    // The empty session sends this to the browser itself, not to the page.
    call(QStringLiteral("Storage.clearCookies"), {}, {});
    return m_error.isEmpty();
}

QByteArray HeadlessBrowser::screenshot()
{
    const QJsonObject shot = call(QStringLiteral("Page.captureScreenshot"),
                                  {{QStringLiteral("format"), QStringLiteral("png")}});
    // The image comes as base64 inside the JSON; after a failed call the result is an empty array.
    return QByteArray::fromBase64(shot.value(QStringLiteral("data")).toString().toLatin1());
}
