#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// The page pictures of one presentation written as PNG files while the next pages are drawn:
// each page is handed over as soon as its drawing ends and written on one of a few worker
// threads of the lowest priority, shared by every presentation being drawn. A page file is
// written aside and renamed, so it only ever appears whole. One writer serves one drawing
// thread.
class PageWriter
{
public:
    PageWriter();
    // Waits for the pages still being written.
    ~PageWriter();
    PageWriter(const PageWriter &) = delete;
    PageWriter &operator=(const PageWriter &) = delete;

    // Queues the page for the path. Waits while as many drawn pages as the workers can take
    // are still waiting, so that drawing never runs far ahead of writing.
    void write(const QImage &page, const QString &path);
    // Waits until every queued page is written; the paths written, in the order they were
    // queued, without those that could not be written.
    QStringList finish();

    // "<folder>/pagina-001.png" for page 1: at least three digits.
    static QString pagePath(const QString &folder, int number);

    // The PNG quality every page is written with, on QImage::save's scale: 80 is zlib's fastest
    // level, which writes a 1920-pixel page of photographs four times faster than the default
    // for about a tenth more bytes (90 and above store the pixels uncompressed).
    static constexpr int PngQuality = 80;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
