#pragma once

// Background work (pages drawn, files converted) that must yield to the window and to what the
// operator runs, yet still move on a machine whose every core is busy.
class ThreadPriority
{
public:
    // Lowers the calling thread to about a third of an ordinary thread's share of a busy core
    // (nice 5 on Linux), never to "idle only": an idle-only thread, and every program it starts,
    // waits for good while other programs keep the cores busy. Lowering again changes nothing.
    static void lowerCurrent();

    static constexpr int Niceness = 5;
};
