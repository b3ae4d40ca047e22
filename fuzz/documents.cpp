// Song and event documents: whatever a JSON file holds, what the library makes of it must be
// written and read back unchanged.
#include "fuzzcheck.h"
#include "model/documents.h"

#include <QJsonDocument>

namespace {

// The object after one write and read through the document text, as a save and a later open do.
QJsonObject throughFile(const QJsonObject &object)
{
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Indented)).object();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QJsonObject object = document.object();

    const QJsonObject song = songToJson(songFromJson(object));
    if (songToJson(songFromJson(throughFile(song))) != song)
        FuzzCheck::broken("a song document changes when written and read again",
                          QString::fromUtf8(QJsonDocument(song).toJson()));

    const QJsonObject event = eventToJson(eventFromJson(object));
    if (eventToJson(eventFromJson(throughFile(event))) != event)
        FuzzCheck::broken("an event document changes when written and read again",
                          QString::fromUtf8(QJsonDocument(event).toJson()));
    return 0;
}
