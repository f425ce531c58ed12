/*
 * Keeps page numbers paired with rectangles, in the order the pages were reserved. AjouterPage
 * appends a pair and SetDernierRect then fills it in, so the rectangle must be set before the next
 * page is added. Lookups go through ChercherPage, a linear search.
 */
#include "printing/blocs/ReservationRectsNumeroPage.h"

#include "printing/blocs/Messages.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/CanevasImp.h"

namespace orv {

bool TReservationRectsNumeroPage::AjouterPage(int32_t ANumeroPage)
{
    if (ChercherPage(ANumeroPage) >= 0)
        return false;
    FCouples.emplace_back(ANumeroPage, RectParDefaut());
    return true;
}

TRect TReservationRectsNumeroPage::DernierRect() const
{
    return FCouples.empty() ? RectParDefaut() : FCouples.back().second;
}

void TReservationRectsNumeroPage::SetDernierRect(const TRect& ARect)
{
    if (!FCouples.empty())
        FCouples.back().second = ARect;
}

TRect TReservationRectsNumeroPage::RectDePage(int32_t ANumeroPage) const
{
    const int32_t i = ChercherPage(ANumeroPage);
    // An empty rectangle can mean no reservation or one not yet filled in.
    return i < 0 ? RectParDefaut() : FCouples[size_t(i)].second;
}

int32_t TReservationRectsNumeroPage::ChercherPage(int32_t ANumeroPage) const
{
    for (size_t i = 0; i < FCouples.size(); ++i)
        if (FCouples[i].first == ANumeroPage)
            return static_cast<int32_t>(i);
    return -1;
}

QString TReservationRectsNumeroPage::StrPage()
{
    return LoadResString(ImpressionBloc_RS_Page);
}

int32_t TReservationRectsNumeroPage::LargeurTexteEnPixels(TCanevasImp& ACanvas) const
{
    // Puts the canvas's font back when the method returns, after the measurement below.
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Nom = Police.Nom;
    ACanvas.Police.Hauteur = -Police.TailleSouhaiteeEnPixels();
    ACanvas.Police.Style = Style;
    // A fixed two-digit sample is measured, since the real numbers are written only once every
    // page is known.
    QString texte = AvecPageTotale ? QStringLiteral("99/99") : QStringLiteral("99");
    if (LibellePage)
        texte = StrPage() + QLatin1Char(' ') + texte;
    return ACanvas.TextWidth(texte);
}

} // namespace orv
