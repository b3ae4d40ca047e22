#pragma once

#include "content/biblecache.h"
#include "content/showcontext.h"
#include "show/livestate.h"
#include "show/mediajobs.h"
#include "show/showcontroller.h"

#include <QString>

#include <memory>

// A show controller on a library folder with the on-air state it needs. The controller keeps its
// library, document and services to itself; the rig hands tests the context its areas get.
struct ShowRig
{
    std::unique_ptr<LiveState> live = std::make_unique<LiveState>(nullptr);

    std::unique_ptr<ShowController> make(const QString &root, const QString &backgrounds = {},
                                         const QString &demo = {}) const
    {
        return std::make_unique<ShowController>(root, backgrounds, demo, false, live.get(), nullptr);
    }

    static ShowContext &context(ShowController &show) { return *show.m_context; }
    static ShowDocument &document(ShowController &show) { return context(show).document(); }
    // The relink and collect jobs, for their seams.
    static MediaJobs &mediaJobs(ShowController &show) { return *show.m_mediaJobs; }
    // The translations the controller has read so far.
    static const BibleCache &bibles(const ShowController &show) { return show.m_bibles; }
    // The translations from the OSIS files of a folder instead of the program's resources;
    // nothing loaded before is kept.
    static void useBibles(ShowController &show, const QString &folder)
    {
        show.m_bibles = BibleCache(folder);
    }
};
