/*
 * Answers the decoding question with a constant, without asking the system.
 */
#include "output/videocaps.h"

bool VideoCaps::hevcHardwareDecode()
{
    return true;
}
