#pragma once

// A PowerPoint-like package written from XML strings to a scratch file, with its reader and the
// renderer's package and context over it.

#include "common/testsupport.h"
#include "common/zipwriter.h"
#include "importers/pptxdraw.h"

#include <memory>

namespace TestZip {

struct PackageFile
{
    // The archive's bytes: TestZip::package of (path, XML) pairs, or any TestZip::archive.
    explicit PackageFile(const QByteArray &archiveBytes)
    {
        const QString path = dir.filePath(QStringLiteral("deck.pptx"));
        if (!TestSupport::writeAll(path, archiveBytes))
            qFatal("cannot write the test package");
        zip = std::make_unique<ZipReader>(path);
        pkg.zip = zip.get();
        ctx.pkg = &pkg;
    }

    TestSupport::ScratchDir dir;
    std::unique_ptr<ZipReader> zip;
    Pptx::Pkg pkg;
    Pptx::Ctx ctx;
};

} // namespace TestZip
