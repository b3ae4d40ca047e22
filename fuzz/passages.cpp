// Pasted passages: any clipboard text gives a "passo" block with verses, or an error text.
#include "content/pastepassage.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzCheck::text(data, size);
    EventElement element;
    QString error;
    if (!PastePassage::parse(text, QStringLiteral("NR"), &element, &error)) {
        // After a refusal only the uid is checked for being empty; the block's other fields are
        // not looked at.
        if (error.isEmpty() || !element.uid.isEmpty())
            FuzzCheck::broken("a refused paste has no error or still fills the block", text);
        return 0;
    }
    if (element.tipo != QStringLiteral("passo") || element.versetti.isEmpty()
        || element.titolo.isEmpty())
        FuzzCheck::broken("an accepted paste lacks its kind, verses or title", text);
    for (const Verse &v : element.versetti) {
        // Comparing a verse with its own simplified form catches outer blanks and inner runs: "a
        // b" passes, while the same text with two spaces between fails.
        if (v.t.isEmpty() || v.t != v.t.simplified())
            FuzzCheck::broken("a pasted verse is empty or not simplified", text);
    }
    return 0;
}
