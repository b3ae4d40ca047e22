#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace TestSupport {

// The embedded catalogue of an interface language.
inline QString catalogPath(const QString &language)
{
    return QStringLiteral(":/i18n/quorvella_%1.qm").arg(language);
}

// Installs a catalogue for the scope of one test (or row), so a failing one does not leak into
// the next.
class InstalledTranslator
{
public:
    bool load(const QString &path)
    {
        if (!m_translator.load(path))
            return false;
        m_installed = QCoreApplication::installTranslator(&m_translator);
        return m_installed;
    }
    ~InstalledTranslator()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace TestSupport
