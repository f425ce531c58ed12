/*
 * Paints the cells and the legend that the calendar layouts hand over, from the periods each date
 * belongs to. A cell is filled first, with the non-working background or with its periods, and its
 * text and frame are then laid on top. In colour the periods split the whole cell; in black and
 * white they become a row of symbols under the text. One membership test, joining the
 * chosen-period bits, the year and the week sets, decides both how many bands a cell gets and
 * which periods fill them.
 */
#include "printing/calendriers/DessinCalendrierPeriode.h"

#include "controls/socle/Canevas.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QPolygon>
#include <QStringLiteral>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {

namespace {

// Flooring drops the time of day, so the loops below step from midnight to midnight and still
// reach the last day when AFin carries an hour.
TDateTime JourPlus(TDateTime ADate, int32_t AJours)
{
    return TDateTime(std::floor(ADate.Valeur()) + AJours);
}

} // namespace

// APeriodes is kept by reference, so the caller's object must outlive the drawer.
TDessinCalendrierPeriode::TDessinCalendrierPeriode(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                                                   const TypeDomaineHebdomadaire& ASemaineAImprimer,
                                                   uint8_t APeriodeAImprimer, const TPeriodesCalendrier& APeriodes,
                                                   bool APortrait, TCanevasImp& ACanvas)
    : TDessinCalendrier(ABande, AAnnee, ASemaineAImprimer, APortrait, ACanvas), FPeriodeAImprimer(APeriodeAImprimer),
      FPeriodes(APeriodes)
{
}

// The bytes run blue, green, red: period 2, 0x0099CCFF, is red FF, green CC, blue 99, a light
// orange.
TColor TDessinCalendrierPeriode::CouleurPeriode(int32_t APeriode)
{
    switch (APeriode) {
    case 1: return 0x00B5F3B5;
    case 2: return 0x0099CCFF;
    case 3: return 0x0099FFFF;
    case 4: return 0x00FFFFCC;
    case 5: return 0x00CC99FF;
    default: return clWhite;
    }
}

bool TDessinCalendrierPeriode::DateDansPeriode(TDateTime ADate, int32_t APeriode) const
{
    // The range test comes first because the shift is only valid for 1 to 5. With the mask 0x05,
    // periods 1 and 3 pass and the others stop here.
    if (APeriode < 1 || APeriode > 5 || !(FPeriodeAImprimer & (1u << (APeriode - 1))) || !FAnnee.DansAnnee(ADate))
        return false;
    const int32_t semaine = FAnnee.SemaineRelative(ADate);
    // Fifty-two weeks cover 364 days, so the end of a year can fall in a 53rd step, which belongs
    // to no period.
    return semaine >= 1 && semaine <= 52 && FPeriodes.Semaines[size_t(APeriode - 1)].Contient(uint32_t(semaine));
}

// A chosen period without weeks does not count, nor does a period with weeks that was not chosen.
bool TDessinCalendrierPeriode::PeriodeChoisieAvecSemaines() const
{
    for (int32_t p = 1; p <= 5; ++p) {
        if (!(FPeriodeAImprimer & (1u << (p - 1))))
            continue;
        for (uint32_t s = 1; s <= 52; ++s)
            if (FPeriodes.Semaines[size_t(p - 1)].Contient(s))
                return true;
    }
    return false;
}

int32_t TDessinCalendrierPeriode::NombreLignesLegende() const
{
    return FAvecLegende && PeriodeChoisieAvecSemaines() ? 1 : 0;
}

uint32_t TDessinCalendrierPeriode::FormatTexte() const
{
    // Without DT_VCENTER the text sits at the top and leaves the bottom to the symbols. The choice
    // holds for the whole print, not the cell, so texts stay level in cells that have no symbol.
    return FNoirEtBlanc && PeriodeChoisieAvecSemaines() ? DT_CENTER : DT_CENTER | DT_VCENTER;
}

// Must come after the fill, which would otherwise cover the text and the frame.
void TDessinCalendrierPeriode::Terminer(const TRect& ARect, const QString& ATexte)
{
    FBande.AffecterFont(FCanvas, clBlack, 0);
    FCanvas.Pinceau.Style = TBrushStyle::bsClear;
    TImprimableOldListe::AffecterChaine(FCanvas, ARect, ATexte, FormatTexte(), true, QStringLiteral("."));
    Encadrer(ARect);
}

void TDessinCalendrierPeriode::DessinerJour(const TRect& ARect, const QString& ATexte, TDateTime ADate)
{
    // A day off or a holiday hides its periods, even when its week belongs to them.
    if (!FAnnee.Ouvre(ADate) || FAnnee.Ferie(ADate)) {
        FBande.AffecterFond(FCanvas, ARect, CouleurNonOuvre(), false);
    } else {
        int32_t n = 0;
        for (int32_t p = 1; p <= 5; ++p)
            n += DateDansPeriode(ADate, p) ? 1 : 0;
        // Rows by number of periods: one to three are stacked in a single column, four make 2 x 2
        // and five make 3 x 2.
        static constexpr int32_t KLignes[6] = {0, 1, 2, 3, 2, 3};
        if (n > 0)
            PeindrePeriodes(ARect, KLignes[n], n >= 4 ? 2 : 1, ADate, ADate);
    }
    Terminer(ARect, ATexte);
}

void TDessinCalendrierPeriode::DessinerPeriodeJours(const TRect& ARect, const QString& ATexte, TDateTime AFin,
                                                    TDateTime ADebut)
{
    bool ouvre = false;
    // The highest number of periods on any single worked day of the run, not the total over the
    // run.
    int32_t colonnes = 0;
    for (TDateTime d = JourPlus(ADebut, 0); d <= AFin; d = JourPlus(d, 1)) {
        if (!FAnnee.Ouvre(d) || FAnnee.Ferie(d))
            continue;
        ouvre = true;
        int32_t n = 0;
        for (int32_t p = 1; p <= 5; ++p)
            n += DateDansPeriode(d, p) ? 1 : 0;
        colonnes = std::max(colonnes, n);
    }
    // One worked day is enough to avoid the non-working background; worked days without a period
    // leave the cell unfilled.
    if (!ouvre)
        FBande.AffecterFond(FCanvas, ARect, CouleurNonOuvre(), false);
    else if (colonnes > 0)
        PeindrePeriodes(ARect, 1, colonnes, ADebut, AFin);
    Terminer(ARect, ATexte);
}

// Both counts must be at least 1, since the cell is divided by them.
void TDessinCalendrierPeriode::PeindrePeriodes(const TRect& ARect, int32_t ALignes, int32_t AColonnes,
                                               TDateTime ADebut, TDateTime AFin)
{
    std::vector<int32_t> rencontrees;
    for (TDateTime d = JourPlus(ADebut, 0); d <= AFin; d = JourPlus(d, 1)) {
        if (!FAnnee.Ouvre(d) || FAnnee.Ferie(d))
            continue;
        for (int32_t p = 1; p <= 5; ++p)
            if (DateDansPeriode(d, p) && std::find(rencontrees.begin(), rencontrees.end(), p) == rencontrees.end())
                rencontrees.push_back(p);
    }
    // The clamp below would give index -1 on an empty list.
    if (rencontrees.empty())
        return;
    if (!FNoirEtBlanc) {
        const int32_t l = ARect.Largeur() / AColonnes;
        const int32_t h = ARect.Hauteur() / ALignes;
        int32_t k = 0;
        for (int32_t r = 0; r < ALignes; ++r) {
            for (int32_t c = 0; c < AColonnes; ++c) {
                ++k;
                // Bands left over repeat the last period: with five periods in six bands, k = 6 is
                // brought back to 5 and period 5 is painted twice.
                const int32_t periode = rencontrees[size_t(std::min<int32_t>(k, int32_t(rencontrees.size())) - 1)];
                // The last column and row run to the cell's edge to absorb the rounding: a width
                // of 100 in three columns gives 33, 33 and 34.
                const TRect bande{ARect.Left + c * l, ARect.Top + r * h, c == AColonnes - 1 ? ARect.Right : ARect.Left + (c + 1) * l,
                                  r == ALignes - 1 ? ARect.Bottom : ARect.Top + (r + 1) * h};
                FBande.AffecterFond(FCanvas, bande, CouleurPeriode(periode), false);
            }
        }
        return;
    }
    // A fifth of the width lets five symbols fit side by side, limited by the height left under
    // one line of text. A cell of 200 by 60 with text 35 high gives min(40, 25) = 25; text taller
    // than the cell gives 0.
    const int32_t cote =
        std::max(0, std::min(ARect.Largeur() / 5, ARect.Hauteur() - FCanvas.TextHeight(QStringLiteral("X"))));
    TRect carre{ARect.Left, ARect.Bottom - cote, ARect.Left + cote, ARect.Bottom};
    // Sorted by number, so that symbols keep the same order whichever day of a run met a period
    // first.
    std::sort(rencontrees.begin(), rencontrees.end());
    for (int32_t periode : rencontrees) {
        const int32_t marge = cote / 5;
        DessinerSymbole(TRect{carre.Left + marge, carre.Top + marge, carre.Right - marge, carre.Bottom - marge}, periode);
        carre.Left += cote;
        carre.Right += cote;
    }
}

void TDessinCalendrierPeriode::DessinerSymbole(const TRect& ACarre, int32_t APeriode)
{
    // Shapes a black-and-white printer keeps apart: square, cross, triangle, plus, equals.
    FCanvas.Stylo.Couleur = clBlack;
    FCanvas.Pinceau.Style = TBrushStyle::bsClear;
    const int32_t g = ACarre.Left, d = ACarre.Right, h = ACarre.Top, b = ACarre.Bottom;
    const int32_t mx = (g + d) / 2, my = (h + b) / 2;
    switch (APeriode) {
    case 1: FCanvas.Rectangle(ACarre); break;
    case 2:
        FCanvas.MoveTo(g, h), FCanvas.LineTo(d, b);
        FCanvas.MoveTo(d, h), FCanvas.LineTo(g, b);
        break;
    case 3: FCanvas.Polygon(QPolygon({QPoint(mx, h), QPoint(d, b), QPoint(g, b)})); break;
    case 4:
        FCanvas.MoveTo(mx, h), FCanvas.LineTo(mx, b);
        FCanvas.MoveTo(g, my), FCanvas.LineTo(d, my);
        break;
    // Period 5: two bars at a third of the height from the top and bottom, at 10 and 20 in a
    // square 30 high.
    default:
        FCanvas.MoveTo(g, h + (b - h) / 3), FCanvas.LineTo(d, h + (b - h) / 3);
        FCanvas.MoveTo(g, b - (b - h) / 3), FCanvas.LineTo(d, b - (b - h) / 3);
        break;
    }
}

// Entries follow one another on a single row. A chosen period without weeks is still named,
// although it cannot by itself cause the row to be reserved.
void TDessinCalendrierPeriode::DessinerLegende(const TRect& ARect)
{
    int32_t x = ARect.Left;
    const int32_t hauteur = ARect.Hauteur();
    for (int32_t p = 1; p <= 5; ++p) {
        if (!(FPeriodeAImprimer & (1u << (p - 1))))
            continue;
        const QString& libelle = FPeriodes.Libelles[size_t(p - 1)];
        const QString texte = (libelle.isEmpty() ? TxtOuDefaut(u"SupConstPériode2", QStringLiteral("Période")) + QLatin1Char(' ') + QString::number(p)
                                                 : libelle) +
                              QStringLiteral(" : ");
        FBande.AffecterFont(FCanvas, clBlack, 0);
        FCanvas.Pinceau.Style = TBrushStyle::bsClear;
        const int32_t largeur = FCanvas.TextWidth(texte) + FCanvas.TextWidth(QStringLiteral("i")) * 2;
        TImprimableOldListe::AffecterChaine(FCanvas, TRect{x, ARect.Top, x + largeur, ARect.Bottom}, texte,
                                            DT_LEFT | DT_VCENTER, false, QString());
        const int32_t gauche = x + largeur;
        // The margin is taken on each side: a row 60 high gives a margin of 10 and a square of 40.
        const int32_t marge = hauteur / 6;
        TRect carre{gauche + marge, ARect.Top + marge, gauche + hauteur - marge, ARect.Bottom - marge};
        if (FNoirEtBlanc) {
            // The same inner margin of a fifth as in the day cells keeps the symbols in the same
            // proportions.
            const int32_t m = carre.Largeur() / 5;
            DessinerSymbole(TRect{carre.Left + m, carre.Top + m, carre.Right - m, carre.Bottom - m}, p);
        } else {
            FBande.AffecterFond(FCanvas, carre, CouleurPeriode(p), false);
        }
        // The step covers the text and twice the row height, up to a quarter of the legend: text
        // 300 wide in a row 60 high and 4000 wide advances by min(420, 1000) = 420.
        x += std::min(FCanvas.TextWidth(texte) + 2 * hauteur, ARect.Largeur() / 4);
    }
}

} // namespace orv
