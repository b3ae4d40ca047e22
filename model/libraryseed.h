#pragma once

#include "model/records.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class Library;

// What a library is given from the program's own resources (":/quorvella/seme/"): on the first
// open of an empty folder the slide templates, the sample songs, the demo event with its notices,
// the background categories and the sample playlist, all in one interface language; and on every
// open the system templates it has never had. A value: the language, the demo folder and the
// song parser are fixed when it is made.
class LibrarySeed
{
public:
    // Plain-text song parser; it lives above the model, so the owner hands it in.
    using SongParser = std::function<Song(const QString &text)>;

    // language: "it", "en", "es", "pt", "de" or "fr"; anything else seeds in Italian (the code
    // becomes part of resource and demo paths). demoFolder: the demo folder, empty when there is
    // none. Without a parser a new library gets no sample songs.
    explicit LibrarySeed(const QString &language = QStringLiteral("it"),
                         const QString &demoFolder = QString(), SongParser parser = {});

    QString language() const { return m_language; }
    QString demoFolder() const { return m_demoFolder; }
    void setSongParser(SongParser parser);

    // The first-run contents of an empty library.
    void seed(Library &library) const;
    // The system templates the library has never had (remembered in "template/.sistema"), and
    // old stage labels of every template upgraded.
    void seedSystemTemplates(Library &library) const;
    // The names table of the seed language; empty for Italian.
    QVariantMap names() const;

    // A seed template with its name and layer names translated ("template" and "livelli" of the
    // names table) and old "DOPO" texts turned into "{dopo}".
    static QVariantMap localizedTemplate(QVariantMap templ, const QVariantMap &names);
    // Translates element names and upgrades "DOPO", also inside groups; true when anything
    // changed.
    static bool localizeElements(QVariantList &elements, const QVariantMap &elementNames);

private:
    void seedNotices(Library &library, EventData &event, const QVariantMap &names) const;
    void seedPlaylist(Library &library, const QVariantMap &names) const;

    QString m_language;
    QString m_demoFolder;
    SongParser m_parser;
};
