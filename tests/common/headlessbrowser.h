#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QSocketNotifier;

// Debian's headless Chromium on a fresh profile, driven through its DevTools protocol over a
// pair of pipes: no port is opened and nothing is fetched in the background. Every wait keeps
// the event loop running, so a server in the same thread goes on answering the page.
class HeadlessBrowser
{
public:
    HeadlessBrowser();
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser &) = delete;
    HeadlessBrowser &operator=(const HeadlessBrowser &) = delete;

    // The browser program, empty when it is not installed.
    static QString program();

    // Starts the browser and attaches to its page, sized like a phone; false with the reason
    // in error() when it fails.
    bool start(int width = 390, int height = 844);
    QString error() const { return m_error; }

    // Loads an address afresh and waits until the document has loaded.
    bool open(const QString &url);
    // The value of a script expression in the page; promises are awaited.
    QVariant evaluate(const QString &expression);
    // Polls a script expression until it is true; false when the time runs out.
    bool waitFor(const QString &expression, int timeoutMs = 60000);
    // A finger tap in the middle of the first element the selector finds; false when it is
    // not on screen.
    bool tap(const QString &selector);
    // Types text into the focused element as a keyboard would.
    bool type(const QString &text);
    // Forgets every cookie of the profile.
    bool clearCookies();
    // The page as it looks now, as PNG bytes.
    QByteArray screenshot();

    // One protocol call: the result object, or an empty one with error() set. An empty
    // session addresses the browser itself.
    QJsonObject call(const QString &method, const QJsonObject &params = {},
                     const QString &session = QStringLiteral("page"), int timeoutMs = 60000);

private:
    void readPipe();

    QProcess m_process;
    std::unique_ptr<QTemporaryDir> m_profile;
    int m_toBrowser = -1;
    int m_fromBrowser = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_buffer;
    QList<QJsonObject> m_messages;
    int m_nextId = 0;
    QString m_session;
    QString m_error;
};
