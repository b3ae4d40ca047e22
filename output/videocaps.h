#pragma once

// What the machine's video decoding can be relied on for.
class VideoCaps
{
public:
    // Whether HEVC video decodes in hardware. It makes no query and answers true: the background
    // list then plays the original files, and only the command-line option "senza-hevc" switches
    // it to the H.264 copies.
    static bool hevcHardwareDecode();
};
