#include "output/networkoutputs.h"

#include "output/offscreenview.h"
#include "output/settingscontroller.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QVariantMap>

#include <type_traits>

static_assert(!std::is_default_constructible_v<NetworkOutputs>,
              "the UI engine must reach NetworkOutputs only through create()");

namespace {

const QString programContent = QStringLiteral("programma");
const QString textContent = QStringLiteral("testo");
const QSize viewSize(1920, 1080);
constexpr int frameRate = 30;
constexpr int statusIntervalMs = 1000;
constexpr int settledStatusMs = 1500;

struct ViewRecipe
{
    QString type;
    QVariantMap properties;
};

ViewRecipe recipeFor(const QString &contentMode, const QString &regiaTemplate)
{
    if (contentMode == programContent) {
        // The network program ignores the audience output's on/off and draws no cameras. It
        // carries no sound either: the sender has none, and a second player would only double
        // the room's.
        return {QStringLiteral("ProgramView"),
                {{QStringLiteral("followOutputOn"), false},
                 {QStringLiteral("playMedia"), true},
                 {QStringLiteral("playAudio"), false},
                 {QStringLiteral("showInputs"), false}}};
    }
    return {QStringLiteral("RegiaView"),
            {{QStringLiteral("mode"), QStringLiteral("alfa")},
             {QStringLiteral("templateId"), regiaTemplate},
             {QStringLiteral("playMedia"), false},
             {QStringLiteral("running"), true}}};
}

} // namespace

NetworkOutputs *NetworkOutputs::s_instance = nullptr;

NetworkOutputs::NetworkOutputs(QQmlEngine *engine, SettingsController *settings, QObject *parent,
                               const QUrl &documents)
    : QObject(parent),
      m_engine(engine),
      m_settings(settings),
      m_documents(documents.isEmpty() ? OffscreenView::moduleBase() : documents)
{
    s_instance = this;
    connect(settings, &SettingsController::networkChanged, this, &NetworkOutputs::apply);
    connect(settings, &SettingsController::regiaChanged, this, &NetworkOutputs::followTemplate);
    m_statusTimer.setInterval(statusIntervalMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &NetworkOutputs::statusTick);
}

NetworkOutputs::~NetworkOutputs()
{
    m_sender.stop();
    delete m_view;
    if (s_instance == this)
        s_instance = nullptr;
}

NetworkOutputs *NetworkOutputs::create(QQmlEngine *, QJSEngine *)
{
    if (s_instance)
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

bool NetworkOutputs::omtAvailable() const
{
    return OmtSender::available();
}

void NetworkOutputs::apply()
{
    // The library is only looked for once the operator turns the output on.
    const bool wanted = m_settings->omtOn();
    const bool usable = wanted && OmtSender::available();
    m_error = wanted && !usable ? OmtSender::libraryError() : QString();
    if (!usable) {
        stopOutput();
        Q_EMIT statusChanged();
        return;
    }

    const QString name = m_settings->omtName();
    if (!m_sender.isRunning() || name != m_sourceName) {
        m_sourceName = name;
        m_sender.start(m_sourceName, frameRate);
    }

    const QString contentMode
        = m_settings->omtContent() == programContent ? programContent : textContent;
    // A view that failed is made again rather than left in place with its error hidden.
    if (!m_view || m_contentMode != contentMode || !m_view->isReady()) {
        delete m_view;
        const ViewRecipe recipe = recipeFor(contentMode, m_settings->regiaTemplate());
        m_view = new OffscreenView(m_engine, recipe.type, recipe.properties, viewSize, this,
                                   m_documents);
        if (!m_view->isReady()) {
            m_error = m_view->error();
            qWarning().noquote() << "Uscite in rete: vista fuori schermo:"
                                 << QStringLiteral("\"%1\"").arg(m_error);
        }
        connect(m_view, &OffscreenView::frame, this, &NetworkOutputs::handOver);
        m_contentMode = contentMode;
    }
    // A restarted sender gets the current picture now, not at the next change on screen.
    if (!m_view->lastFrame().isNull())
        m_sender.setFrame(m_view->lastFrame());

    m_statusTimer.start();
    QTimer::singleShot(settledStatusMs, this, &NetworkOutputs::statusChanged);
    Q_EMIT statusChanged();
}

void NetworkOutputs::stopOutput()
{
    m_sender.stop();
    delete m_view;
    m_contentMode.clear();
    m_statusTimer.stop();
}

void NetworkOutputs::handOver(const QImage &picture)
{
    if (m_sender.isRunning())
        m_sender.setFrame(picture);
}

void NetworkOutputs::followTemplate()
{
    // Only the template reaches the text view; the video-mixer window's mode never does.
    if (m_view && m_view->rootItem() && m_contentMode == textContent)
        m_view->rootItem()->setProperty("templateId", m_settings->regiaTemplate());
}

void NetworkOutputs::statusTick()
{
    // A sender the library never made must not pass for a running one: the output stops and
    // says why, and the next apply tries again.
    if (m_sender.refused()) {
        stopOutput();
        m_error = QStringLiteral("libomt non ha creato la sorgente di rete");
        Q_EMIT statusChanged();
        return;
    }
    const int receivers = m_sender.connections();
    if (receivers != m_lastReceivers) {
        m_lastReceivers = receivers;
        Q_EMIT statusChanged();
    }
}
