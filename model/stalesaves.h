#pragma once

#include <QDateTime>
#include <QString>

// Removes the temporary files that interrupted atomic saves left beside the library's documents
// ("song-5.json.vIMXiG"), in the library folder itself and in "canzoni", "eventi" and "template".
// Only those modified more than a few minutes before now go: a younger one may be a save that is
// still running. Returns how many were removed.
int removeStaleSaves(const QString &root, const QDateTime &now);
