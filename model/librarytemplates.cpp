/*
 * Brings a library's stored templates up to date: system templates not yet named in a list file
 * are read from resources, translated and saved, then old labels are replaced in all cached
 * templates. The file helpers read and write the list, and the two localizing methods do the
 * translation for the first step, while the second uses only the element walk. The template cache
 * decides which templates exist, so it must be loaded before the seeding runs.
 */
#include "model/library.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

const QString kSeed = QStringLiteral(":/quorvella/seme/");

// Written once each; the list file remembers them so a deleted one stays deleted.
const QStringList systemTemplateIds{QStringLiteral("palco"), QStringLiteral("messaggio"),
                                    QStringLiteral("timer"), QStringLiteral("regia")};

QString systemListPath(const QString &root)
{
    return root + QStringLiteral("/template/.sistema");
}

// No file and an empty file look the same to the caller: nothing has been recorded yet.
QStringList readSystemList(const QString &root)
{
    QFile file(systemListPath(root));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void writeSystemList(const QString &root, const QStringList &ids)
{
    QFile file(systemListPath(root));
    // Unreported on purpose: the next open records the ids again, the templates now exist.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    file.write(ids.join(QLatin1Char('\n')).toUtf8());
}

// Any failure to open or parse ends as an empty map, which the caller checks before saving.
QVariantMap seedResourceMap(const QString &name)
{
    QFile file(kSeed + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

} // namespace

// Only a non-empty translation replaces the name. The result of localizeElements is not needed,
// because the elements are put back either way.
QVariantMap Library::localizedTemplate(QVariantMap templ, const QVariantMap &names)
{
    const QString name = templ.value(QStringLiteral("nome")).toString();
    const QString translated
        = names.value(QStringLiteral("template")).toMap().value(name).toString();
    if (!translated.isEmpty())
        templ.insert(QStringLiteral("nome"), translated);

    QVariantList elements = templ.value(QStringLiteral("elementi")).toList();
    localizeElements(elements, names.value(QStringLiteral("livelli")).toMap());
    templ.insert(QStringLiteral("elementi"), elements);
    return templ;
}

// Recurses through nested groups and edits the list in place. The result tells the caller whether
// its own copy has to be stored, so it must be true for a change at any depth.
bool Library::localizeElements(QVariantList &elements, const QVariantMap &elementNames)
{
    const QString nameKey = QStringLiteral("nome");
    const QString contentKey = QStringLiteral("contenuto");
    const QString groupKey = QStringLiteral("elementi");

    bool changed = false;
    for (QVariant &value : elements) {
        QVariantMap element = value.toMap();
        bool elementChanged = false;

        const QString name = element.value(nameKey).toString();
        const QString translated = elementNames.value(name).toString();
        if (!translated.isEmpty() && translated != name) {
            element.insert(nameKey, translated);
            elementChanged = true;
        }
        // Compares the whole text, so a longer text that merely contains the word is left alone.
        if (element.value(contentKey).toString() == QStringLiteral("DOPO")) {
            element.insert(contentKey, QStringLiteral("{dopo}"));
            elementChanged = true;
        }
        if (element.contains(groupKey)) {
            QVariantList children = element.value(groupKey).toList();
            if (localizeElements(children, elementNames)) {
                element.insert(groupKey, children);
                elementChanged = true;
            }
        }
        // value still holds the old map until this assignment; without it the edits to the local
        // copy would be lost.
        if (elementChanged) {
            value = element;
            changed = true;
        }
    }
    return changed;
}

// An id is handled once: after it enters the list, deleting its template does not bring it back on
// a later run.
void Library::seedSystemTemplates()
{
    QStringList recorded = readSystemList(root);
    const QVariantMap names = seedNames();

    bool appended = false;
    for (const QString &id : systemTemplateIds) {
        if (recorded.contains(id))
            continue;
        // A template already there (the operator's, or older than the list) is kept as it is.
        if (!templateCache.contains(id)) {
            const QVariantMap resource
                = seedResourceMap(QStringLiteral("template-%1.json").arg(id));
            if (!resource.isEmpty())
                saveTemplate(id, localizedTemplate(resource, names));
        }
        recorded.append(id);
        appended = true;
    }
    // Skipped when no id was new, so a usual run does not touch the list file.
    if (appended)
        writeSystemList(root, recorded);

    // Older libraries stored the stage label as the literal word; the views now translate it.
    const QStringList ids = templateCache.keys();
    // Runs over a separate list of keys, so saving inside the loop cannot disturb the iteration.
    for (const QString &id : ids) {
        QVariantMap templ = templateCache.value(id);
        QVariantList elements = templ.value(QStringLiteral("elementi")).toList();
        // No names are passed, so the names of the operator's layers stay as they are.
        if (!localizeElements(elements, {}))
            continue;
        templ.insert(QStringLiteral("elementi"), elements);
        saveTemplate(id, templ);
    }
}
