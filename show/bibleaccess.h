#pragma once

#include <QString>
#include <QVariantList>

class BibleCache;
class BibleLibrary;

// The built-in Bible translations as the Bible panel and the picker see them: the choice of the
// current translation, kept in the setting "bibbia/versione", and the books, chapters and verses
// of that translation. While the system territory is the United Kingdom the English 1769
// translation is neither offered nor chosen.
class BibleAccess
{
public:
    // Works on the owner's cache and current id; the id is changed only by select().
    BibleAccess(const BibleCache &bibles, QString &currentId, bool unitedKingdom);

    // Makes the translation of that id the current one, also in the settings when persist is
    // set. False, with nothing changed, for an id not in the table, one refused under the
    // United Kingdom rule and the current id.
    bool select(const QString &id, bool persist);

    // The picker rows: "id", "sigla", "nome", "lingua".
    QVariantList bibles() const;
    // The books the current translation holds, in canonical order: "osis", "nome", "sigla",
    // "capitoli", "nt".
    QVariantList books() const;
    // The verses of one chapter of the current translation: "n", "testo". Empty for an unknown
    // book or a chapter it lacks.
    QVariantList chapter(const QString &osis, int chapter) const;
    // The current translation's short name and rights text; reading them may load it.
    QString name() const;
    QString rights() const;

private:
    const BibleLibrary &current() const;
    bool offered(QStringView id) const;

    const BibleCache &m_bibles;
    QString &m_currentId;
    const bool m_unitedKingdom;
};
