/*
 * Draws a school-year ruler inside a rectangle, as a row of week cells or a row of month bands.
 * Both drawings are const: they read the public settings and the two dates, and leave their result
 * on the canvas alone. The week row steps along by a fixed cell width, while the month row turns
 * day counts into pixels through one scale. In both, the background goes down first, then the
 * text, then the frame, so that a later layer stays visible over an earlier one.
 */
#include "printing/listes/ImpressionReglette.h"

#include "platform/rtl/FormatSettings.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/moteur/Imprimable.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>

namespace orv {

namespace {

// Ends a text that had to be cut to fit its cell or band.
const QString CoupureReglette = QStringLiteral(".");

// Week n is bit n of the mask, so week 3 tests bit 3. The range is checked first because shifting
// a 64-bit value by 64 or more is undefined.
bool EstSemaineDuDomaine(const TypeDomaine& ADomaine, int32_t ASemaine)
{
    return ASemaine >= 1 && ASemaine < 64 && ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

} // namespace

// 364 days are 52 whole weeks, so both dates fall on the same weekday.
TImpressionReglette::TImpressionReglette(TDateTime APremiereDate)
    : FPremiereDate(APremiereDate), FDerniereDate(TDateTime(APremiereDate.Valeur() + 364.0))
{
}

void TImpressionReglette::ImprimeTableauDesSemaines(const TImprimable& AImprimable, TCanevasImp& ACanvas,
                                                    const TypeDomaine& ADomaine, const TRect& ARect) const
{
    // Also keeps the division below from dividing by zero.
    if (FNombreSemainesMax <= 0)
        return;
    const int32_t largeur = ARect.Largeur() / FNombreSemainesMax;
    const int32_t quart = ARect.Hauteur() / 4;
    // Starts with no width at the left edge: the loop moves Left to the old Right, so week 1
    // begins exactly at ARect.Left.
    TRect cellule{ARect.Left, ARect.Top + quart, ARect.Left, ARect.Bottom - quart};
    for (int32_t semaine = 1; semaine <= FNombreSemainesMax; ++semaine) {
        cellule.Left = cellule.Right;
        cellule.Right = cellule.Left + largeur;
        if (EstSemaineDuDomaine(ADomaine, semaine)) {
            if (FAvecFondSemaine)
                TDessinImp::PeindreRect(ACanvas, cellule, FEnNoirEtBlanc ? clGrisReglette : FCouleurPresence);
            if (FAvecTexteSemaine) {
                const QString numero =
                    TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(semaine), FPremiereDate, FSemaineCalendaire);
                AImprimable.EcrireTexteAjusteAvecMarges(ACanvas, cellule, numero, 0, taCenter, taCenter, true,
                                                        CoupureReglette);
            }
        }
        // Outside the week test, so weeks that are not in the set still get their frame.
        if (FAvecCadreSemaine)
            TDessinImp::EncadrerRect(ACanvas, cellule, impTraitCadre);
    }
}

void TImpressionReglette::ImprimeTableauDesMois(const TImprimable& AImprimable, TCanevasImp& ACanvas,
                                                const TRect& ARect) const
{
    // Puts the canvas font back on leaving, so the plain style set next does not reach later
    // drawings.
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Style = 0;

    const int64_t premier = TMethodesCalendrier::JoursEntiers(FPremiereDate);
    const int64_t dernier = TMethodesCalendrier::JoursEntiers(FDerniereDate);
    const int32_t duree = int32_t(dernier - premier);
    // Pixels per 1000 days.
    const int32_t echelle = MulDivImp(ARect.Largeur(), 1000, duree);
    const int32_t tailleSouhaitee = AImprimable.OptionsExige().Police.TailleSouhaiteeEnPixels();
    const TFormatSettings& reglages = FormatSettingsFrancais();

    int annee = 0;
    int mois = 0;
    int jour = 0;
    DecodeDate(FPremiereDate, annee, mois, jour);
    // Starting on the 1st lets the loop advance by whole months; the days before FPremiereDate are
    // cut off below.
    int64_t debutMois = TMethodesCalendrier::JoursEntiers(EncodeDate(annee, mois, 1));
    int32_t bordPrecedent = ARect.Left;
    bool fondAlterne = false;
    while (double(debutMois) < FDerniereDate.Valeur()) {
        DecodeDate(TDateTime(double(debutMois)), annee, mois, jour);
        const int32_t n = TMethodesCalendrier::NombreJours(uint16_t(annee), uint8_t(mois));
        const int64_t moisSuivant = debutMois + n;
        const int64_t joursCouverts = moisSuivant - premier;
        // The right edge is counted from the first date, not added to the previous band, so
        // rounding does not build up. With 4800 pixels for 364 days the scale is about 13187, and
        // 18 days end near pixel 237.
        const int32_t x = joursCouverts <= 0 ? ARect.Left : ARect.Left + MulDivImp(echelle, int32_t(joursCouverts), 1000);
        const TRect bande{std::max(ARect.Left, bordPrecedent), ARect.Top, std::min(x, ARect.Right), ARect.Bottom};

        if (FAvecFondMois) {
            const TColor fond = fondAlterne ? (FEnNoirEtBlanc ? clArgentReglette : FCouleurAlternee)
                                            : (FEnNoirEtBlanc ? clWhite : FCouleurFond);
            TDessinImp::PeindreRect(ACanvas, bande, fond);
            fondAlterne = !fondAlterne;
        }
        // Only a band over more than half of its month is named.
        const bool plusDeLaMoitie = moisSuivant <= dernier + n / 2 && joursCouverts > n / 2;
        // The first test handles the end of the year, the second its start. For a 30-day
        // September, 18 days covered pass (18 > 15) and 15 do not.
        if (plusDeLaMoitie && FAvecTexteMois) {
            QString nom = reglages.LongMonthNames[size_t(mois - 1)];
            // The long name is kept only if it fits at the wanted font size.
            if (AImprimable.CalculerTaillePoliceAvecMarges(ACanvas, bande, nom) < tailleSouhaitee)
                nom = reglages.ShortMonthNames[size_t(mois - 1)];
            AImprimable.EcrireTexteAvecMarges(ACanvas, bande, nom, taCenter, taCenter, true, CoupureReglette);
        }
        if (FAvecCadreMois)
            TDessinImp::EncadrerRect(ACanvas, bande, impTraitCadre);

        // May lie beyond ARect.Right in the last month; only the drawn band is clipped.
        bordPrecedent = x;
        debutMois = moisSuivant;
    }
}

} // namespace orv
