#pragma once

#include <QByteArray>

namespace TestSupport {

// The music application's XML library of the given number of tracks, each with the fields the
// application writes (so the file has its real size) and every one at the same location, and
// one playlist "Tutto" holding them all.
inline QByteArray musicLibraryXml(int tracks, const QByteArray &location)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                     "<dict><key>Major Version</key><integer>1</integer><key>Tracks</key><dict>\n";
    const QByteArray fields
        = "<key>Name</key><string>Brano di prova con un titolo lungo</string>"
          "<key>Artist</key><string>Coro della domenica</string>"
          "<key>Album</key><string>Canti per la liturgia, volume primo</string>"
          "<key>Genre</key><string>Sacra</string><key>Kind</key><string>MPEG audio file</string>"
          "<key>Size</key><integer>4012345</integer><key>Total Time</key><integer>241000</integer>"
          "<key>Date Added</key><date>2020-01-01T10:00:00Z</date>"
          "<key>Persistent ID</key><string>0123456789ABCDEF</string>"
          "<key>Track Type</key><string>File</string>";
    for (int i = 1; i <= tracks; ++i) {
        xml += "<key>" + QByteArray::number(i) + "</key><dict><key>Track ID</key><integer>"
               + QByteArray::number(i) + "</integer>" + fields + "<key>Location</key><string>"
               + location + "</string></dict>\n";
    }
    xml += "</dict><key>Playlists</key><array><dict><key>Name</key><string>Tutto</string>"
           "<key>Playlist Items</key><array>";
    for (int i = 1; i <= tracks; ++i)
        xml += "<dict><key>Track ID</key><integer>" + QByteArray::number(i) + "</integer></dict>";
    xml += "</array></dict></array></dict></plist>\n";
    return xml;
}

} // namespace TestSupport
