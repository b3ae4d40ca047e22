#include "output/networkoutputs.h"

#include "output/omtsender.h"
#include "output/settingscontroller.h"

#include <QJSEngine>

#include <type_traits>

static_assert(!std::is_default_constructible_v<NetworkOutputs>,
              "the UI engine must reach NetworkOutputs only through create()");

NetworkOutputs *NetworkOutputs::s_instance = nullptr;

NetworkOutputs::NetworkOutputs(QQmlEngine *engine, SettingsController *settings, QObject *parent)
    : QObject(parent), m_engine(engine), m_settings(settings)
{
    s_instance = this;
    connect(settings, &SettingsController::networkChanged, this, &NetworkOutputs::apply);
}

NetworkOutputs::~NetworkOutputs()
{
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
    Q_EMIT statusChanged();
}
