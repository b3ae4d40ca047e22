#pragma once

#include <atomic>

namespace Shutdown {

// Set once, on the GUI thread, after the event loop has returned. Pool jobs and workers read it
// without locking and post nothing back once it is true; never reset.
extern std::atomic<bool> closing;

} // namespace Shutdown
