#pragma once
// The rectangles kept free for page numbers: a printable that wants the current page numbered
// reserves its page and says where, and the report writes the numbers there once every page is
// known.
//
//   reservations.AjouterPage(rapport.NumeroDernierePage());
//   reservations.SetDernierRect(TRect{x, y, x + reservations.LargeurTexteEnPixels(canevas), y + h});

#include "printing/dessin/DessinImp.h"
#include "printing/options/PoliceImpression.h"
#include "printing/plateforme/PoliceCanevas.h"
#include "printing/plateforme/Rect.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TCanevasImp;

class TReservationRectsNumeroPage
{
public:
    TPoliceImpression Police{QStringLiteral("Arial"), 8, 3};
    TFontStyles Style = 0;
    // The page count after the number ("3/12").
    bool AvecPageTotale = true;
    // "Page" in front.
    bool LibellePage = true;
    // Documents of one page are numbered too.
    bool AvecPageDeDocumentUnique = false;

    TAlignment Alignment() const { return taRightJustify; }
    int32_t NombreElements() const { return static_cast<int32_t>(FCouples.size()); }

    void Vider() { FCouples.clear(); }
    // Reserves the page with an empty rectangle; false when it has one already.
    bool AjouterPage(int32_t ANumeroPage);
    // The last reservation's rectangle, the empty rectangle when there is none.
    TRect DernierRect() const;
    // Changes the last reservation's rectangle; nothing when there is none.
    void SetDernierRect(const TRect& ARect);
    TRect RectDePage(int32_t ANumeroPage) const;
    // The reservation's position, -1 when the page has none.
    int32_t ChercherPage(int32_t ANumeroPage) const;

    static TRect RectParDefaut() { return TRect{0, 0, 0, 0}; }
    static QString StrPage();

    // The width a page number needs in the reservation's font: "99/99" or "99", after "Page "
    // when LibellePage. The canvas's font is put back.
    int32_t LargeurTexteEnPixels(TCanevasImp& ACanvas) const;

private:
    std::vector<std::pair<int32_t, TRect>> FCouples;
};

} // namespace orv
