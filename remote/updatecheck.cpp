/*
 * Decides whether a downloaded feed can be used and which of two versions is newer. A feed passes
 * through checks of its format, version and addresses in turn, and the first failure rejects it
 * whole. The address check is shared by every link the feed supplies, and nothing here keeps state
 * between calls.
 */
#include "remote/updatecheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace UpdateCheck {

namespace {

constexpr int DateLength = 10;
constexpr int NotesLength = 600;

} // namespace

QString publisherHost()
{
    return QStringLiteral(BREVANO_PUBLISHER_HOST);
}

QUrl homePage()
{
    return QUrl(QStringLiteral("https://%1/").arg(publisherHost()));
}

// The host must match exactly, so a subdomain is refused. QUrl gives hosts in lower case, so the
// publisher's host must be written that way too. Port -1 means the address names none.
bool ours(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https")
           && url.host(QUrl::FullyDecoded) == publisherHost() && url.userInfo().isEmpty()
           && (url.port() == -1 || url.port() == 443);
}

// Empty or malformed input becomes an empty object and fails the format test, so callers may pass
// whatever they have.
bool parse(const QByteArray &document, const QString &language, Release &release,
           const QString &platform)
{
    const QJsonObject feed = QJsonDocument::fromJson(document).object();
    if (feed.value(QLatin1String("formato")).toString() != QLatin1String("quorvella-versione/1"))
        return false;

    // One to four numeric parts: "2.10.3" passes, "2.1-beta" and "1.2.3.4.5" don't.
    static const QRegularExpression versionPattern(QStringLiteral(R"(^\d+(\.\d+){0,3}$)"));
    const QString version = feed.value(QLatin1String("versione")).toString().trimmed();
    if (!versionPattern.match(version).hasMatch())
        return false;

    // An ISO date with a time keeps just its date part; the text isn't checked to be a date.
    const QString date = feed.value(QLatin1String("data")).toString().left(DateLength);
    // Only a missing page falls back to the home page; one present but empty fails the address
    // check below.
    const QUrl page = feed.contains(QLatin1String("pagina"))
                          ? QUrl(feed.value(QLatin1String("pagina")).toString())
                          : homePage();

    // Required for every platform: a feed without a valid "download" is rejected even when the
    // Windows address is the one used.
    const QUrl macDownload(feed.value(QLatin1String("download")).toString());
    if (!ours(macDownload))
        return false;
    QUrl download = macDownload;
    if (platform != QLatin1String("mac")) {
        const QString windows = feed.value(QLatin1String("download_windows")).toString();
        // With no Windows address, the download leads to the page instead.
        download = windows.isEmpty() ? page : QUrl(windows);
    }
    if (!ours(download) || !ours(page))
        return false;

    const QJsonObject notes = feed.value(QLatin1String("novita")).toObject();
    // Notes fall back from the requested language to English, then Italian; a feed with none is
    // still valid.
    QString text = notes.value(language).toString().trimmed();
    if (text.isEmpty())
        text = notes.value(QLatin1String("en")).toString().trimmed();
    if (text.isEmpty())
        text = notes.value(QLatin1String("it")).toString().trimmed();

    // Assigned only after the last check, which keeps the caller's release untouched on failure.
    release = Release{version, date, download, page, text.left(NotesLength)};
    return true;
}

// Parts missing on the shorter side count as 0: "1.2" equals "1.2.0", and "1.10" is newer than
// "1.9" because 10 > 9.
int compare(const QString &a, const QString &b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    const qsizetype positions = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < positions; ++i) {
        // A missing, empty, non-numeric or out-of-range part counts as 0.
        const qlonglong x = left.value(i).toLongLong();
        const qlonglong y = right.value(i).toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace UpdateCheck
