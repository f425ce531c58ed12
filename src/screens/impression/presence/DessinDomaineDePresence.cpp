/*
 * Draws the weeks band in two layers that share one rectangle and one number of weeks.
 * RectangleBandeDomaineDePresence narrows the cell first, PanelMois then paints the months, and
 * PanelDomaineRessourceCourante puts the week boxes on top. That order matters, since the boxes
 * cover part of the month backgrounds. Both panels draw nothing when there are no weeks.
 */
#include "screens/impression/presence/DessinDomaineDePresence.h"

#include "platform/rtl/FormatSettings.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "controls/socle/Canevas.h"
#include "printing/plateforme/CanevasImp.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr TColor KGrisPresence = 0x00808080;

int32_t JoursDepuis(TDateTime ADebut, TDateTime AJour)
{
    // Each value is floored before the subtraction, so times of day do not count: 45000.9 to
    // 45001.2 is one day. The result is negative when AJour comes before ADebut.
    return int32_t(std::floor(AJour.Valeur()) - std::floor(ADebut.Valeur()));
}

TDateTime PremierDuMoisSuivant(TDateTime AJour)
{
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(AJour, annee, mois, jour);
    return mois == 12 ? EncodeDate(annee + 1, 1, 1) : EncodeDate(annee, mois + 1, 1);
}

void Separateur(TCanevasImp& ACanvas, int32_t AX, const TRect& ARect)
{
    ACanvas.MoveTo(AX, ARect.Top);
    ACanvas.LineTo(AX, ARect.Bottom);
}

} // namespace

TRect RectangleBandeDomaineDePresence(const TRect& ACellule, int32_t ANombreSemaines)
{
    TRect r = ACellule;
    // With 1000 pixels and 52 weeks, a week gets 19 and the band 988; the 12 left over stay
    // outside on the right. Without weeks the cell is returned unchanged.
    if (ANombreSemaines > 0)
        r.Right = r.Left + (r.Largeur() / ANombreSemaines) * ANombreSemaines;
    return r;
}

void PanelMois(const TImprimableOldListe& ABande, TCanevasImp& ACanvas, const TRect& ARect, TDateTime APremiereDate,
               int32_t ANombreSemaines, bool AAfficheMois, bool ANoirEtBlanc, TColor ACouleurAlternance1,
               TColor ACouleurAlternance2)
{
    if (ANombreSemaines <= 0)
        return;
    const int32_t largeurSemaine = ARect.Largeur() / ANombreSemaines;
    // The last day covered, not the day after: 52 weeks end 363 days after the first date.
    const TDateTime dernier(std::floor(APremiereDate.Valeur()) + 7.0 * ANombreSemaines - 1);
    const int32_t jours = std::max(1, JoursDepuis(APremiereDate, dernier));
    // Thousandths keep the precision that whole pixels per day would lose: 988 pixels over 363
    // days give about 2722, which brings the last day back to the right edge.
    const int32_t echelle = MulDivImp(largeurSemaine * ANombreSemaines, 1000, jours);
    const auto x = [&](TDateTime AJour) {
        const int32_t decalage = MulDivImp(echelle, JoursDepuis(APremiereDate, AJour), 1000);
        // The first month usually begins before APremiereDate, which gives a negative offset; it
        // is held at the left edge.
        return decalage > 0 ? ARect.Left + decalage : ARect.Left;
    };
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(APremiereDate, annee, mois, jour);
    TDateTime debut = EncodeDate(annee, mois, 1);
    int32_t xPrecedent = x(debut);
    if (xPrecedent > ARect.Left)
        Separateur(ACanvas, xPrecedent, ARect);
    bool alternance = false;
    const TFormatSettings& format = FormatSettingsFrancais();
    while (debut.Valeur() < dernier.Valeur()) {
        const TDateTime suivant = PremierDuMoisSuivant(debut);
        const int32_t xSuivant = x(suivant);
        // Starts one pixel after the separator so that the background does not cover it. The right
        // side is clipped because the last month may run past the band; bounding both sides also
        // leaves an empty band, not a reversed one, at the edge.
        TRect bande{std::min(xPrecedent + 1, ARect.Right), ARect.Top, std::min(xSuivant, ARect.Right), ARect.Bottom};
        // Flipped before use, so the first month takes ACouleurAlternance1.
        alternance = !alternance;
        if (!ANoirEtBlanc && bande.Right > bande.Left)
            ABande.AffecterFond(ACanvas, bande, alternance ? ACouleurAlternance1 : ACouleurAlternance2, true);
        if (AAfficheMois && bande.Right > bande.Left) {
            DecodeDate(debut, annee, mois, jour);
            const int32_t i = ACanvas.TextWidth(QStringLiteral("i"));
            QString nom = format.LongMonthNames[size_t(mois - 1)];
            // The width of an "i" is kept free on each side: a 60-pixel name with a 4-pixel "i"
            // needs 68, so a 65-pixel band gets the short name.
            if (ACanvas.TextWidth(nom) + 2 * i > bande.Largeur())
                nom = format.ShortMonthNames[size_t(mois - 1)];
            ABande.AffecterFont(ACanvas, clBlack, 0);
            TImprimableOldListe::AffecterChaine(ACanvas, bande, nom, DT_CENTER | DT_VCENTER, true, QStringLiteral("."));
        }
        if (xSuivant < ARect.Right)
            Separateur(ACanvas, xSuivant, ARect);
        xPrecedent = xSuivant;
        debut = suivant;
    }
}

void PanelDomaineRessourceCourante(const TImprimableOldListe& ABande, TCanevasImp& ACanvas, const TRect& ARect,
                                   int32_t ANombreSemaines, bool ANoirEtBlanc, TColor ACouleurPresence,
                                   const TypeDomaine& APresence)
{
    (void)ABande;
    if (ANombreSemaines <= 0)
        return;
    // The same division as in RectangleBandeDomaineDePresence, so on a narrowed band the last box
    // ends exactly at the right edge.
    const int32_t largeur = ARect.Largeur() / ANombreSemaines;
    const int32_t quart = ARect.Hauteur() / 4;
    for (int32_t i = 1; i <= ANombreSemaines; ++i) {
        const TRect boite{ARect.Left + (i - 1) * largeur, ARect.Top + quart, ARect.Left + i * largeur, ARect.Bottom - quart};
        // Week i is bit i of the mask, counted from 1, so bit 0 is not read.
        const bool presente = ((APresence.Masquee() >> i) & 1u) != 0;
        // White painted too: an absent week hides the month's background.
        ACanvas.Pinceau.Couleur = presente ? (ANoirEtBlanc ? KGrisPresence : ACouleurPresence) : clWhite;
        ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
        ACanvas.FillRect(boite);
        // Framed after the fill, which would otherwise paint over the border.
        TImprimableOldListe::AffecterCadre(ACanvas, boite, 15, clBlack);
    }
}

} // namespace orv
