/*
 * Carries out the template operations on the library that the context holds, and tells the rest of
 * the program about them. Reads return without side effects, while saving, duplicating, creating
 * and deleting run the changed callback given to the constructor. Saving and deleting also rebuild
 * the context's lists, after the callback, and post the operator a message on failure. An empty
 * string stands for no result throughout: no saved id, no copy, no imported file.
 */
#include "show/templates.h"

#include "content/fonts.h"
#include "content/showcontext.h"
#include "media/outsidefile.h"
#include "model/datakeys.h"
#include "model/library.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QUrl>
#include <QVariantList>

// The operator's messages are the controller's texts and are translated under its name.

Templates::Templates(ShowContext &context, std::function<void()> changed)
    : m_context(context), m_changed(std::move(changed))
{ }

QVariantMap Templates::templateData(const QString &id) const
{
    return m_context.library().templ(id);
}

// Returns the id the library saved under, which callers must use from then on. When nothing was
// saved the callback and the list rebuild are skipped, so views keep what they had.
QString Templates::saveTemplate(const QString &id, const QVariantMap &data)
{
    const QString saved = m_context.library().saveTemplate(id, data);
    if (saved.isEmpty()) {
        m_context.postFailure(
            QCoreApplication::translate("ShowController", "Template non salvato"));
        return {};
    }
    m_changed();
    m_context.rebuildLists();
    return saved;
}

QString Templates::duplicateTemplate(const QString &id, const QString &name)
{
    Library &library = m_context.library();
    QString copied;
    // A template that is gone has nothing to copy: an empty copy would be no template at all.
    if (library.templateIds().contains(id)) {
        // The copy starts from the stored form rather than from what templateData returns, and
        // only its name is altered before it is saved.
        QVariantMap copy = library.storedTemplate(id);
        QString copyName = name.trimmed();
        // A name of blanks counts as none: duplicating "Canto" with "  " gives "Canto (copia)".
        if (copyName.isEmpty())
            copyName = QCoreApplication::translate("ShowController", "%1 (copia)")
                           .arg(copy.value(Keys::name).toString());
        copy.insert(Keys::name, copyName);
        // The empty id keeps the source's own id out of the save, so the copy is not written over
        // it.
        copied = library.saveTemplate(QString(), copy);
    }
    m_changed();
    return copied;
}

QString Templates::newTemplate(const QString &name)
{
    const QString id = m_context.library().saveTemplate(QString(), defaultTemplate(name));
    m_changed();
    return id;
}

bool Templates::deleteTemplate(const QString &id)
{
    // Both answers are taken before the removal is tried, and serve only to choose the message if
    // it fails: unknown id first, then last remaining slide template, then a failed move to the
    // trash.
    Library &library = m_context.library();
    const bool known = library.templateIds().contains(id);
    const bool last = library.isLastSlideTemplate(id);
    if (!library.removeTemplate(id)) {
        if (!known)
            m_context.postFailure(
                QCoreApplication::translate("ShowController", "Template non trovato"));
        else if (last)
            m_context.postFailure(QCoreApplication::translate(
                "ShowController", "Il template non si può eliminare (ne resta sempre almeno uno)"));
        else
            m_context.postFailure(QCoreApplication::translate(
                "ShowController", "Spostamento del template nel cestino non riuscito"));
        return false;
    }
    m_changed();
    m_context.rebuildLists();
    m_context.post(QCoreApplication::translate("ShowController",
                                               "Template spostato nel cestino della libreria"));
    return true;
}

QString Templates::importAsset(const QString &fileUrl)
{
    Library &library = m_context.library();
    // A URL that is not a local file gives an empty path here.
    const QString path = QUrl(fileUrl).toLocalFile();
    // Looked at off the GUI thread first: a pipe or a device would hold the copy for good.
    if (OutsideFile::check(path).kind != OutsideFile::Kind::Regular)
        return {};
    const QString relative = library.importTemplateAsset(path);
    if (relative.isEmpty())
        return {};
    return QUrl::fromLocalFile(library.root() + QStringLiteral("/template/") + relative).toString();
}

QStringList Templates::fontFamilies()
{
    // Filtering in place keeps the order in which the font database lists the families.
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString &family) { return Fonts::isBundledAlias(family); });
    return families;
}

QVariantMap Templates::defaultTemplate(const QString &name)
{
    QString title = name.trimmed();
    if (title.isEmpty())
        title = QCoreApplication::translate("ShowController", "Nuovo template");
    // The box is centred on the canvas: 160 + 1600 leaves 160 of 1920 on the right, and 200 + 680
    // leaves 200 of 1080 below. Changing the canvas means changing these numbers too.
    const QVariantMap text{
        {Keys::kind, TemplateElements::text},
        {Keys::name, QCoreApplication::translate("ShowController", "Testo")},
        {Keys::content, TemplateElements::textPlaceholder},
        {QStringLiteral("x"), 160},
        {QStringLiteral("y"), 200},
        {QStringLiteral("w"), 1600},
        {QStringLiteral("h"), 680},
        {QStringLiteral("font"), QStringLiteral("Montserrat")},
        {QStringLiteral("peso"), 700},
        {QStringLiteral("max"), 88},
        {QStringLiteral("min"), 44},
        {QStringLiteral("interlinea"), 1.12},
        {QStringLiteral("colore"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("coloreSuChiaro"), QStringLiteral("#0C4A5E")},
        {QStringLiteral("allinea"), QStringLiteral("centro")},
        {QStringLiteral("verticale"), QStringLiteral("centro")},
    };
    return {{Keys::name, title},
            {QStringLiteral("canvas"), QVariantList{1920, 1080}},
            {Keys::elements, QVariantList{text}}};
}
