#include "common/editrig.h"
#include "common/settingsstore.h"
#include "common/uiengine.h"
#include "model/formats.h"
#include "model/library.h"
#include "output/settingscontroller.h"
#include "qml/Quorvella/uiplatform.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QtQuickTest>

#include <memory>

// What the QML test cases may change beyond the singletons: the platform's answers and the
// library's files.
class Fixture : public QObject
{
    Q_OBJECT

public:
    explicit Fixture(TestSupport::EditRig &rig) : m_rig(rig) {}

    Q_INVOKABLE void setMac(bool mac) { UiPlatform::instance()->setMac(mac); }
    Q_INVOKABLE void setColorScheme(const QString &scheme)
    {
        UiPlatform::instance()->setColorScheme(scheme);
    }

    // A file where the template folder belongs, so no template file can be written.
    Q_INVOKABLE bool breakTemplateFolder()
    {
        return QDir(m_rig.dir.path()).rename(QStringLiteral("template"), QStringLiteral("template.via"))
               && TestSupport::writeAll(templateFolder(), "x");
    }
    Q_INVOKABLE bool restoreTemplateFolder()
    {
        return QFile::remove(templateFolder())
               && QDir(m_rig.dir.path()).rename(QStringLiteral("template.via"), QStringLiteral("template"));
    }

    // Once the template id is made, its file turns into one of a newer program, which the
    // library then refuses to overwrite.
    Q_INVOKABLE void refuseSaveOf(const QString &id)
    {
        ShowController &show = m_rig.controller();
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(&show, &ShowController::templatesChanged, this, [this, id, connection] {
            const QString path = templateFile(id);
            if (!QFile::exists(path))
                return;
            disconnect(*connection);
            TestSupport::writeAll(path, R"({"formato": "quorvella.template/99", "nome": "Futuro"})");
            m_rig.controller().library().readJson(path, Formats::templ, nullptr);
        });
    }

    Q_INVOKABLE bool templateFileExists(const QString &id) const
    {
        return QFile::exists(templateFile(id));
    }
    Q_INVOKABLE int trashedTemplates(const QString &id) const
    {
        return QDir(m_rig.dir.filePath(QStringLiteral("cestino")))
            .entryList({QStringLiteral("template-%1-*").arg(id)}, QDir::Files)
            .size();
    }

private:
    QString templateFolder() const { return m_rig.dir.filePath(QStringLiteral("template")); }
    QString templateFile(const QString &id) const
    {
        return templateFolder() + QLatin1Char('/') + id + QStringLiteral(".json");
    }

    TestSupport::EditRig &m_rig;
};

// The real settings store and show controller on a temporary store and library, made before the
// first engine asks for them.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        if (!TestSupport::freshSettingsStore())
            qFatal("the settings store is not the throw-away one");
        m_rig = std::make_unique<TestSupport::EditRig>();
        m_settings = std::make_unique<SettingsController>(m_rig->dir.path(), nullptr);
        SettingsController::s_instance = m_settings.get();
        ShowController::s_instance = &m_rig->controller();
        LiveState::s_instance = m_rig->rig.live.get();
        m_fixture = std::make_unique<Fixture>(*m_rig);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        addProgramImports(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture.get());
    }

    void cleanupTestCase()
    {
        ShowController::s_instance = nullptr;
        LiveState::s_instance = nullptr;
        SettingsController::s_instance = nullptr;
        m_fixture.reset();
        m_settings.reset();
        m_rig.reset();
    }

private:
    std::unique_ptr<TestSupport::EditRig> m_rig;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<Fixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(quorvella, Setup)

#include "quicktests.moc"
