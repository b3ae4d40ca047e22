#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The version feed "quorvella-versione/1": its parsing, the check of the addresses it offers
// and the comparison of version numbers. Pure functions: values in, values out.
namespace UpdateCheck {

// The platform whose download address the service takes from every feed.
inline const QString Platform = QStringLiteral("windows");

struct Release
{
    QString version;
    QString date;
    QUrl download;
    QUrl page;
    QString notes;
};

// The publisher's host and its home page; the only addresses the program offers to open.
QString publisherHost();
QUrl homePage();

// True when the document is a valid feed: the release is then filled with its version, date,
// addresses for the platform and the notes in the language. The release is untouched otherwise.
bool parse(const QByteArray &document, const QString &language, Release &release,
           const QString &platform);

// -1, 0 or 1 as version a is older than, equal to or newer than b, comparing the dotted
// numbers as numbers.
int compare(const QString &a, const QString &b);

// An HTTPS address on the publisher's host, with no user information and the standard port.
bool ours(const QUrl &url);

} // namespace UpdateCheck
