#pragma once
// TMiseEnPagesCourrier: a letter's body laid out on its paper and drawn page by page onto the
// print engine's canvas, so that one page loop serves the screen, a picture, the printer and the
// PDF writer. The body is copied and laid out on a 96-dpi device (the unit of a text document's
// lengths) on the page of the letter; each line's runs are then drawn as canvas texts in their face, size, style and colour,
// pictures through the print engine's picture drawing, table cells framed. After the text, the
// per-page painter (the envelope window, the establishment header) draws over the page. The
// letter's footer, laid out across the text's width, is drawn at the foot of every page.
//
//   TMiseEnPagesCourrier pages(*lettre.Document(), lettre.Page());
//   TPageEnregistree page(pages.TaillePapierPixels(300), 300);
//   TCanevasImp canevas(page);
//   pages.DessinerPage(canevas, 0, QPoint(0, 0), filigrane, false);
//
// Threads: the user-interface thread.

#include "platform/richtext/PageRtf.h"

#include <QPoint>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <memory>

class QImage;
class QTextDocument;

namespace orv {

class TCanevasImp;

// Drawn over each page once its text is: page number from 0, the canvas's resolution across and
// down, whether the page goes to paper.
using TPeintureFiligrane = std::function<void(TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool AImpression)>;

class TMiseEnPagesCourrier
{
public:
    // APied: the footer drawn at the foot of every page, when given and not empty.
    TMiseEnPagesCourrier(const QTextDocument& ADocument, const TPageRtf& APage, const QTextDocument* APied = nullptr);
    ~TMiseEnPagesCourrier();
    TMiseEnPagesCourrier(const TMiseEnPagesCourrier&) = delete;
    TMiseEnPagesCourrier& operator=(const TMiseEnPagesCourrier&) = delete;

    int NombrePages() const;
    // The paper in pixels of 96 dpi, landscape turned.
    QSizeF TaillePapier() const { return FPapier; }
    QSize TaillePapierPixels(int APixelsParPouce) const;

    // Page APage (from 0) with the paper's top-left corner at AOrigine of the canvas, at the
    // canvas's resolution, then AFiligrane when given.
    void DessinerPage(TCanevasImp& ACanvas, int APage, QPoint AOrigine, const TPeintureFiligrane& AFiligrane,
                      bool AImpression) const;
    // The page as a white picture at that resolution.
    QImage ImagePage(int APage, int APixelsParPouce, const TPeintureFiligrane& AFiligrane, bool AImpression) const;

    // From the paper's bottom edge to the footer's last line: half an inch, as RTF has it.
    static constexpr double DistancePied = 48.0;

private:
    static std::unique_ptr<QTextDocument> Copier(const QTextDocument& ADocument);

    std::unique_ptr<QTextDocument> FCopie;
    std::unique_ptr<QTextDocument> FPied;
    double FMargeGaucheUnites = 0;
    std::unique_ptr<QImage> FPeripherique;
    QSizeF FPapier;
};

} // namespace orv
