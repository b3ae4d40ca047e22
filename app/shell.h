#pragma once

// The entry function: builds every service in a fixed order, runs the event loop, shuts down.
// Returns the process exit status.
int qMain(int argc, char **argv);
