#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ShowContext;

// The library's templates as the template panel, the template editor and the output views
// reach them: read, save, duplicate, create from the default layout, delete, copy a picture into
// the template assets, and the font families an editor may offer.
class Templates
{
public:
    // changed runs whenever the set of templates or a template's content may have changed.
    Templates(ShowContext &context, std::function<void()> changed);

    QVariantMap templateData(const QString &id) const;
    QString saveTemplate(const QString &id, const QVariantMap &data);
    QString duplicateTemplate(const QString &id, const QString &name);
    QString newTemplate(const QString &name);
    bool deleteTemplate(const QString &id);
    QString importAsset(const QString &fileUrl);

    // The system's font families in its order, Montserrat's weight names left out.
    static QStringList fontFamilies();
    // What a new template starts from: one main text box on a 1920×1080 canvas.
    static QVariantMap defaultTemplate(const QString &name);

private:
    ShowContext &m_context;
    std::function<void()> m_changed;
};
