#pragma once

// Qt's GStreamer media back end corrupts the heap while a video plays beside a sound output that
// fails; the FFmpeg one does not. Chooses FFmpeg unless the user named a back end in
// QT_MEDIA_BACKEND. Call it before the application object exists: Qt reads the choice once.
void chooseMediaBackend();
