#include "model/shutdown.h"

namespace Shutdown {

std::atomic<bool> closing{false};

} // namespace Shutdown
