// ProPresenter 7 documents: a refused document gives an empty song; any other song has groups
// with text and codes of their own, and an order that names only them. Every presentation slide
// is either a text or a media file, and RTF text has trimmed lines and no carriage return.
#include "common/songsamples.h"
#include "fuzzcheck.h"
#include "importers/propresenter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QString error;
    const Song song = ProPresenter::parse(bytes, &error);
    if (error == QStringLiteral("non è un file ProPresenter 7 leggibile")) {
        if (!(song == Song()))
            FuzzCheck::broken("a refused document gave a song",
                              TestSupport::describe(song).join(QLatin1Char('\n')));
    } else {
        const QString described = TestSupport::describe(song).join(QLatin1Char('\n'))
            + QStringLiteral("\norder: ") + song.order.join(QLatin1Char(' '));
        for (const SongGroup &group : song.groups) {
            bool hasText = false;
            for (const QString &slide : group.slides)
                hasText = hasText || !slide.isEmpty();
            if (!hasText)
                FuzzCheck::broken("a group without text", described);
            if (song.group(group.abbreviation) != &group)
                FuzzCheck::broken("two groups share a code", described);
        }
        for (const QString &code : song.order) {
            if (!song.group(code))
                FuzzCheck::broken("the order names a missing group", described);
        }
    }

    for (const ProPresenter::Slide &slide : ProPresenter::presentationSlides(bytes)) {
        if (slide.text.isEmpty() == slide.mediaPath.isEmpty())
            FuzzCheck::broken("a slide is not exactly one of text and media",
                              slide.text + QStringLiteral(" | ") + slide.mediaPath);
    }

    const QString text = ProPresenter::rtfToText(bytes);
    if (text.contains(QLatin1Char('\r')))
        FuzzCheck::broken("RTF text holds a carriage return", text);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed() != line)
            FuzzCheck::broken("an RTF line has white space at an end", text);
    }
    return 0;
}
