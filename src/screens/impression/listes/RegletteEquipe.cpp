/*
 * Draws two lines of a school-year ruler on a canvas: numbered week cells, and the months under
 * them. Both take their width from LargeurSemaine, so the months end where the 52nd cell ends, not
 * at the edge of the line. The weeks are laid out by counting cells, the months by converting days
 * since FPremiereDate into pixels. Neither method changes the object, so they can be called in
 * either order.
 */
#include "screens/impression/listes/RegletteEquipe.h"

#include "controls/socle/Canevas.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>

namespace orv {

namespace {

constexpr TColor KRougeReglette = 0x000000FF;
constexpr TColor KGrisReglette = 0x00808080;
// The system's button-face colour.
constexpr TColor KFaceBoutonReglette = 0x8000000F;
constexpr uint32_t KCentreReglette = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

TRegletteEquipe::TRegletteEquipe(TDateTime APremiereDate, bool ASemainesCalendaires, const TypeDomaine& APeriode,
                                 bool ANoirEtBlanc)
    : FPremiereDate(APremiereDate), FSemainesCalendaires(ASemainesCalendaires), FPeriode(APeriode),
      FNoirEtBlanc(ANoirEtBlanc)
{
}

void TRegletteEquipe::ImprimerSemaines(TCanevasImp& ACanvas, const TRect& ALigne) const
{
    const int32_t largeur = LargeurSemaine(ALigne.Largeur());
    // A line under 52 pixels wide gives cells of width 0, and nothing is drawn.
    if (largeur <= 0)
        return;
    // Starts as an empty cell at the left edge, since each turn begins where the last cell ended.
    // The remainder of the division stays blank at the right: 1000 pixels give cells of 19, 988 in
    // all, and 12 unused.
    TRect cellule{ALigne.Left, ALigne.Top, ALigne.Left, ALigne.Bottom};
    for (int32_t semaine = 1; semaine <= NombreSemaines; ++semaine) {
        cellule.Left = cellule.Right;
        cellule.Right = cellule.Left + largeur;
        // Week n is bit n of the mask, so bit 0 is not read.
        const bool periode = ((FPeriode.Masquee() >> semaine) & 1u) != 0;
        TDessinImp::PeindreRect(ACanvas, cellule,
                                periode ? (FNoirEtBlanc ? KGrisReglette : KRougeReglette) : KFaceBoutonReglette);
        ACanvas.DessinerTexteFormate(
            cellule, TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(semaine), FPremiereDate, FSemainesCalendaires),
            KCentreReglette);
        TDessinImp::EncadrerRect(ACanvas, cellule, impTraitCadre);
    }
}

void TRegletteEquipe::ImprimerMois(TCanevasImp& ACanvas, const TRect& ALigne) const
{
    TFontSauvegarde police(ACanvas.Police);
    ACanvas.Police.Style = 0;
    ACanvas.Police.Couleur = clBlack;
    const int32_t largeur = NombreSemaines * LargeurSemaine(ALigne.Largeur());
    const int32_t gauche = ALigne.Left;
    const int32_t droite = gauche + largeur;
    const int64_t premier = TMethodesCalendrier::JoursEntiers(FPremiereDate);
    // The last day counted is included: 363 days after the first.
    const int64_t dernier = premier + NombreSemaines * 7 - 1;
    if (largeur <= 0 || dernier <= premier)
        return;
    // Pixels per 1000 days.
    const int32_t echelle = MulDivImp(largeur, 1000, int32_t(dernier - premier));
    const int32_t marge = ACanvas.TextWidth(QStringLiteral("i"));
    const TFormatSettings& reglages = FormatSettingsFrancais();

    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FPremiereDate, annee, mois, jour);
    // Goes back to the first of the month, which may fall before the ruler's first day. That
    // month's band still starts at the left edge, and only its remaining days give it width.
    int64_t debutMois = TMethodesCalendrier::JoursEntiers(EncodeDate(annee, mois, 1));
    const auto trait = [&](int32_t AX) { TDessinImp::TracerTrait(ACanvas, AX, ALigne.Top, AX, ALigne.Bottom); };
    // The first month opens with a line when it starts on the year's first date.
    if (debutMois == premier)
        trait(gauche);
    int32_t bord = gauche;
    while (debutMois <= dernier && bord < droite) {
        DecodeDate(TDateTime(double(debutMois)), annee, mois, jour);
        const int64_t suivant = debutMois + TMethodesCalendrier::NombreJours(uint16_t(annee), uint8_t(mois));
        const int64_t jours = suivant - premier;
        // Each end is measured from the first day, not added to the previous width, so rounding
        // does not build up. With 988 pixels the scale is about 2722, and a month ending after 30
        // days stops near pixel 82. The month running past the last day is cut at the right edge.
        const int32_t fin = std::min(jours <= 0 ? gauche : gauche + MulDivImp(echelle, int32_t(jours), 1000), droite);
        const TRect bande{bord, ALigne.Top, fin, ALigne.Bottom};
        const QString& longNom = reglages.LongMonthNames[size_t(mois - 1)];
        const QString& court = reglages.ShortMonthNames[size_t(mois - 1)];
        const int32_t place = bande.Largeur() - 2 * marge;
        // A month too narrow for either name, with a margin on both sides, stays unnamed.
        const QString nom = ACanvas.TextWidth(longNom) <= place ? longNom
                            : ACanvas.TextWidth(court) <= place ? court
                                                                : QString();
        if (!nom.isEmpty())
            ACanvas.DessinerTexteFormate(bande, nom, KCentreReglette);
        if (fin < droite)
            trait(fin);
        // The next band starts on the pixel where this one ends, which leaves no gap or overlap.
        bord = fin;
        debutMois = suivant;
    }
}

} // namespace orv
