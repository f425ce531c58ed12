/*
 * Places the cells, legends and blocks of a scrollable day grid in pixels and finds the cell under
 * a point. Disposer comes first: it fits rows and slices with AjusterAxe and stores the pixel
 * sizes, the visible counts and the scroll position that the conversions read. DefilerVers later
 * changes the scroll position alone, within the bounds that layout left. Rows are counted across
 * days, so a day and a row are often flattened into one index and split again. Each day also
 * carries a separator band, which the row arithmetic has to allow for.
 */
#include "controls/grillevue/GeometrieGrille.h"

#include "controls/grillemodele/OptionsGrille.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Division and remainder rounded toward minus infinity: a point above or left of the cells
// falls in the row or slice before, not in the first one.
int32_t DivBas(int32_t A, int32_t B)
{
    // C++ division truncates toward zero, so -5 / 60 gives 0 with remainder -5; the signs differ
    // and the quotient drops to -1. B must not be zero.
    int32_t q = A / B;
    if ((A % B != 0) && ((A < 0) != (B < 0)))
        --q;
    return q;
}
int32_t ModBas(int32_t A, int32_t B)
{
    // Takes the sign of B: ModBas(-5, 60) is -5 + 60 = 55, an offset inside the slice before.
    return A - DivBas(A, B) * B;
}

} // namespace

bool TypeDebordement::AucuneCellule() const
{
    return DeltaTranches == DebordementAucuneCellule && DeltaHoraires == DebordementAucuneCellule;
}

TypeAjustementAxe AjusterAxe(int32_t APixels, int32_t AMin, int32_t AMax, int32_t APremier, int32_t ATotal)
{
    TypeAjustementAxe r;
    if (AMax < AMin)
        AMin = AMax;
    // With no items the whole length counts as one size, so there is no division by zero. The
    // result is at least 1, which lets callers divide by it.
    r.Taille = ATotal > 0 ? std::max(APixels / ATotal, 1) : std::max(APixels, 1);
    if (r.Taille < AMin) {
        r.ScrollNecessaire = true;
        r.Taille = std::max(AMin, 1);
        // At least one item counts as visible even when the length is shorter than one item.
        r.NbVisibles = std::max(APixels / r.Taille, 1);
        // The upper bound comes first and the floor of 0 last: with no items the inner minimum is
        // -1 and must come back to 0. For 20 items with 9 visible, a first item of 18 becomes 11.
        r.Premier = std::max(std::min(APremier, ATotal - r.NbVisibles), 0);
    } else {
        // Everything fits, so an earlier scroll position is dropped.
        r.Premier = 0;
        r.NbVisibles = ATotal;
        // Pixels beyond AMax are left unused: 4 items in 261 pixels would get 65 each, but a
        // maximum of 20 leaves 181 free.
        r.Taille = std::max(std::min(r.Taille, AMax), 1);
    }
    return r;
}

int32_t TaillePoliceAdaptee(QSize ARect, QSize ATexte, int32_t ATaille, int32_t AMin)
{
    double ratio = 1.0;
    if (ATexte.width() > ARect.width() && ATexte.width() > 0)
        ratio = double(std::max(ARect.width(), 0)) / ATexte.width();
    // The tighter of the two directions decides, so the text fits in both.
    if (ATexte.height() > ARect.height() && ATexte.height() > 0)
        ratio = std::min(ratio, double(std::max(ARect.height(), 0)) / ATexte.height());
    // An overrun of about one percent is accepted: a text of 100 pixels in 99 keeps its size.
    if (ratio >= 0.99)
        return ATaille;
    const int32_t taille = int32_t(std::floor(ratio * ATaille));
    // Compared in absolute value because ATaille may be negative: -10 at a ratio of 0.1 gives -1,
    // which a minimum of 4 turns into -4.
    if (std::abs(taille) < AMin)
        return ATaille < 0 ? -AMin : AMin;
    return taille;
}

Qt::Alignment TGeometrieGrille::oToggleAlignement(Qt::Alignment AAlignement) const
{
    if (FTranchesVerticales)
        return AAlignement;
    // The flags are tested one by one because a horizontal and a vertical one usually come
    // combined. When transposing, flags other than these six are not carried over.
    Qt::Alignment r;
    if (AAlignement & Qt::AlignLeft)
        r |= Qt::AlignTop;
    if (AAlignement & Qt::AlignRight)
        r |= Qt::AlignBottom;
    if (AAlignement & Qt::AlignHCenter)
        r |= Qt::AlignVCenter;
    if (AAlignement & Qt::AlignTop)
        r |= Qt::AlignLeft;
    if (AAlignement & Qt::AlignBottom)
        r |= Qt::AlignRight;
    if (AAlignement & Qt::AlignVCenter)
        r |= Qt::AlignHCenter;
    return r;
}

Qt::Edge TGeometrieGrille::oCote(Qt::Edge ACote) const
{
    if (FTranchesVerticales)
        return ACote;
    // The exchange is its own inverse, so the same call goes from screen side to oriented side and
    // back.
    switch (ACote) {
    case Qt::LeftEdge: return Qt::TopEdge;
    case Qt::TopEdge: return Qt::LeftEdge;
    case Qt::RightEdge: return Qt::BottomEdge;
    case Qt::BottomEdge: return Qt::RightEdge;
    }
    return ACote;
}

// Works in oriented coordinates from start to end. The legends come first because their sizes fix
// the origin of the cells and the length left for rows and slices; the scroll position of the
// previous layout is read as the wish and written back bounded.
void TGeometrieGrille::Disposer(const TypeEntreesDisposition& AEntrees, const TypeOptionsGrilleTaille& ATaille,
                                bool& AScrollTranches, bool& AScrollHoraires)
{
    FDim = AEntrees.Dimensions;
    FEpaisseurSeparateur = ATaille.EPAISSEUR_SEPARATEUR_PLAGES;
    const QSize client = oToggle(AEntrees.Client);
    const TypeRectPixels R{0, 0, client.width(), client.height()};
    QSize legTranche = AEntrees.oLegendeTranche;
    // Slices are rows here, so this oriented height is a width on screen. A limit of 0 means no
    // limit.
    if (!FTranchesVerticales && ATaille.MAX_TAILLE_LEGENDE_TRANCHE != 0)
        legTranche.setHeight(std::min(legTranche.height(), ATaille.MAX_TAILLE_LEGENDE_TRANCHE));

    TypeRectPixels lh, lt;
    // The margin is taken out of the legend's width, not added to it; the cells still start at the
    // legend's right edge.
    lh.Left = R.Left + ATaille.MARGE_CELLULE;
    lh.Right = R.Left + AEntrees.oLegendeHoraire.width();
    // Room for the scroll bar is set aside whether or not it is needed, on both axes, so the
    // lengths fitted below do not depend on the scrolling answer.
    lh.Bottom = R.Bottom - ATaille.SCROLLBAR_SIZE;
    lt.Left = lh.Right;
    lt.Top = R.Top;
    lt.Right = R.Right - ATaille.SCROLLBAR_SIZE;
    lt.Bottom = R.Top + legTranche.height();
    lh.Top = lt.Bottom;

    // Rows: fitted a first time, then again with room for the separators of the days shown.
    const int32_t nH = std::max(FDim.NbHoraires, 0);
    const int32_t total = nH * std::max(FDim.NbPlages, 0);
    const int32_t H = lh.Hauteur();
    // Raises the minimum row height so that rows are not squeezed to show more than
    // MIN_PLAGES_VISIBLES days: with 2 days of 4 rows in 261 pixels, 261 / 8 = 32. Zero or less
    // turns this off, and AjusterAxe still lowers the result to the maximum.
    auto minimumHoraire = [&](int32_t ALignesEnPlus) {
        int32_t m = ATaille.MIN_TAILLE_HORAIRE;
        const int32_t diviseur = ALignesEnPlus + nH * ATaille.MIN_PLAGES_VISIBLES;
        if (ATaille.MIN_PLAGES_VISIBLES > 0 && diviseur > 0)
            m = std::max(m, H / diviseur);
        return m;
    };
    // Taken before either fit, so the second one starts from the wished row and not from the first
    // one's bounded answer.
    const int32_t premier = nH * FPlageScroll + FHoraireScroll;
    TypeAjustementAxe lignes = AjusterAxe(H, minimumHoraire(0), ATaille.MAX_TAILLE_HORAIRE, premier, total);
    FPixelsParHoraire = lignes.Taille;
    FMargeScrollSeparateurs = 0;
    // Day boundaries between the first and last visible rows: 12 rows in days of 4 give 11 / 4 =
    // 2. The minus one leaves out a boundary that falls just after the last row.
    const int32_t separateurs = nH > 0 ? (lignes.NbVisibles - 1) / nH : 0;
    if (separateurs > 0) {
        // The separators' pixels expressed in rows and rounded up: 2 separators of 6 pixels with
        // rows of 20 give 12 / 20 + 1 = 1.
        FMargeScrollSeparateurs = separateurs * FEpaisseurSeparateur / FPixelsParHoraire + 1;
        // The allowance is counted as extra rows, so NbVisibles includes it and NbHorairesVisibles
        // takes it off. It is also in the total, which lets scrolling go far enough to show the
        // last real row.
        lignes = AjusterAxe(H, minimumHoraire(FMargeScrollSeparateurs), ATaille.MAX_TAILLE_HORAIRE, premier,
                            total + FMargeScrollSeparateurs);
        FPixelsParHoraire = lignes.Taille;
    }
    AScrollHoraires = lignes.ScrollNecessaire;
    FNbHorairesEtendusVisiblesScroll = lignes.NbVisibles;
    FHoraireScroll = nH > 0 ? lignes.Premier % nH : 0;
    FPlageScroll = nH > 0 ? lignes.Premier / nH : 0;
    // The step from one day to the next, with the separator after the day's last row.
    FPixelsParPlage = nH * FPixelsParHoraire + FEpaisseurSeparateur;

    // Slices.
    AScrollTranches = false;
    if (FDim.NbTranches > 0) {
        int32_t mini = ATaille.MIN_TAILLE_TRANCHE;
        int32_t maxi = ATaille.MAX_TAILLE_TRANCHE;
        // Both bounds end up equal once AjusterAxe lowers the minimum, so slices get one fixed
        // size. For 331 pixels, 2 slices wanted and a maximum of 60: mini is 165, maxi is 60, and
        // the size is 60.
        if (ATaille.MIN_TRANCHES_VISIBLES >= 1) {
            mini = std::max(ATaille.MIN_TAILLE_TRANCHE, lt.Largeur() / ATaille.MIN_TRANCHES_VISIBLES);
            maxi = std::min(mini, ATaille.MAX_TAILLE_TRANCHE);
        }
        const TypeAjustementAxe tranches = AjusterAxe(lt.Largeur(), mini, maxi, FTrancheScroll, FDim.NbTranches);
        FPixelsParTranche = tranches.Taille;
        FNbTranchesScroll = tranches.NbVisibles;
        FTrancheScroll = tranches.Premier;
        AScrollTranches = tranches.ScrollNecessaire;
    } else {
        FPixelsParTranche = 0;
        FNbTranchesScroll = 0;
        FTrancheScroll = 0;
    }

    // Covers the rows and slices shown, not the whole space: 3 slices of 60 from x = 50 end at
    // 230. Without slices it has no width, which PixelsEnCellule relies on.
    FoRectGrille = {lh.Right, lt.Bottom, lh.Right + FPixelsParTranche * FNbTranchesScroll,
                    lt.Bottom + FPixelsParHoraire * FNbHorairesEtendusVisiblesScroll};
    // The legends stop where the cells stop.
    lh.Bottom = FoRectGrille.Bottom;
    lt.Right = FoRectGrille.Right;
    FoRectLegendeHoraire = lh;
    FoRectLegendeTranche = lt;
}

int32_t TGeometrieGrille::DerniereTrancheVisible() const
{
    // Gives -1 when the grid has no slices.
    return std::min(FTrancheScroll + FNbTranchesScroll - 1, FDim.NbTranches - 1);
}

bool TGeometrieGrille::DernierHoraireVisible(int32_t& APlage, int32_t& AHoraire) const
{
    const int32_t nH = std::max(FDim.NbHoraires, 1);
    // In an empty grid this is -1, hence the floor versions below; they give day -1 instead of day
    // 0.
    const int32_t dernier = std::min(FPlageScroll * nH + FHoraireScroll + NbHorairesVisibles() - 1,
                                     FDim.NbPlages * FDim.NbHoraires - 1);
    APlage = DivBas(dernier, nH);
    AHoraire = ModBas(dernier, nH);
    return dernier == FDim.NbPlages * FDim.NbHoraires - 1;
}

int32_t TGeometrieGrille::HoraireEnPixels(int32_t APlage, int32_t AHoraire) const
{
    // Not clipped: a row before the first one shown lies above the cell area. With days of 86
    // pixels, rows of 20 and two rows scrolled off, day 1 starts 86 - 40 = 46 pixels below the
    // top.
    return FoRectGrille.Top + (APlage - FPlageScroll) * FPixelsParPlage + (AHoraire - FHoraireScroll) * FPixelsParHoraire;
}

int32_t TGeometrieGrille::TrancheEnPixels(int32_t ATranche) const
{
    return FoRectGrille.Left + (ATranche - FTrancheScroll) * FPixelsParTranche;
}

TypeRectPixels TGeometrieGrille::CelluleEnPixels(const TypeCelluleGrille& ACellule, bool APleine) const
{
    TypeRectPixels r;
    r.Left = TrancheEnPixels(ACellule.TrancheGrille);
    r.Top = HoraireEnPixels(ACellule.PlageGrille, ACellule.HoraireGrille);
    r.Right = r.Left + FPixelsParTranche;
    r.Bottom = r.Top + FPixelsParHoraire;
    if (ACellule.CouloirGrille != CouloirIndifferent && FDim.NbCouloirs > 0) {
        const int32_t w = FPixelsParTranche / FDim.NbCouloirs;
        // Kept because Left moves before Right is computed from it.
        const int32_t gauche = r.Left;
        r.Left += ACellule.CouloirGrille * w;
        // The last lane keeps the slice's right edge and so takes the remainder: 61 pixels in 3
        // lanes give 20, 20 and 21.
        if (ACellule.CouloirGrille != FDim.NbCouloirs - 1)
            r.Right = gauche + w * (ACellule.CouloirGrille + 1);
    }
    if (!APleine) {
        r.Top += 1;
        if (ACellule.CouloirGrille == 0)
            r.Left += 1;
    }
    return r.Intersection(FoRectGrille);
}

TypeRectPixels TGeometrieGrille::oBlocEnPixels(const TypeRectGrille& ARect, TypePresenceBlocGrille APresence) const
{
    if (APresence.Contient(TypePresence::cBlocExclu) || APresence.Contient(TypePresence::cBlocInvalideCouloir))
        return {};
    TypeRectPixels r;
    // The block starts one pixel in from the slice and row lines, leaving them visible. Unlike
    // CelluleEnPixels, the result is not clipped to the cell area.
    const int32_t x = TrancheEnPixels(ARect.TrancheGrille);
    const int32_t y = HoraireEnPixels(ARect.PlageGrille, ARect.HoraireDebutGrille);
    r.Left = x + 1;
    r.Top = y + 1;
    r.Right = x + FPixelsParTranche;
    // No separator is added, so Duree must stay within one day.
    r.Bottom = y + FPixelsParHoraire * ARect.Duree;
    if (APresence.Contient(TypePresence::cBlocPartielCouloir) && FDim.NbCouloirs > 0) {
        const int32_t w = r.Largeur() / FDim.NbCouloirs;
        // Right is set before Left moves, since both are measured from the block's full left edge.
        if (ARect.DernierCouloirGrille != FDim.NbCouloirs - 1)
            r.Right = r.Left + w * (ARect.DernierCouloirGrille + 1);
        r.Left += w * ARect.PremierCouloirGrille;
    }
    return r;
}

TypeRectPixels TGeometrieGrille::oSousRectBloc(const TypeRectPixels& AoRect, int32_t AHoraireRelatif, int32_t ACouloir) const
{
    TypeRectPixels r = AoRect;
    if (ACouloir != CouloirIndifferent && FDim.NbCouloirs > 0) {
        const int32_t w = AoRect.Largeur() / FDim.NbCouloirs;
        r.Left = AoRect.Left + ACouloir * w;
        if (ACouloir != FDim.NbCouloirs - 1)
            r.Right = AoRect.Left + w * (ACouloir + 1);
    }
    // AoRect is expected from oBlocEnPixels, whose top is one pixel below the row line; the minus
    // one returns to that line. A top of 41 and row 1 of 20 pixels give 60.
    r.Top = AoRect.Top + AHoraireRelatif * FPixelsParHoraire - 1;
    r.Bottom = r.Top + FPixelsParHoraire;
    return r;
}

TypeDebordement TGeometrieGrille::Debordement(int32_t ATranche, int32_t APlage, int32_t AHoraire, int32_t ADuree) const
{
    TypeDebordement d;
    // Slices are checked first, and a point outside them leaves the row overflow at 0.
    if (ATranche < FTrancheScroll) {
        d.DeltaTranches = ATranche - FTrancheScroll;
        return d;
    }
    if (ATranche >= FTrancheScroll + FNbTranchesScroll) {
        // The first hidden slice counts as 1: with 3 shown from slice 0, slice 3 gives 3 - 0 - 3 +
        // 1.
        d.DeltaTranches = ATranche - FTrancheScroll - FNbTranchesScroll + 1;
        return d;
    }
    int32_t dernierePlage = 0, dernierHoraire = 0;
    DernierHoraireVisible(dernierePlage, dernierHoraire);
    // Another day counts as a single row up or down; the exact number of rows is given within the
    // first or last visible day. A block of 3 rows on last row 3 overflows by 3 + 3 - 1 - 3 = 2.
    if (APlage < FPlageScroll)
        d.DeltaHoraires = -1;
    else if (APlage == FPlageScroll && AHoraire < FHoraireScroll)
        d.DeltaHoraires = AHoraire - FHoraireScroll;
    else if (APlage > dernierePlage)
        d.DeltaHoraires = 1;
    else if (APlage == dernierePlage && AHoraire + ADuree - 1 > dernierHoraire)
        d.DeltaHoraires = AHoraire + ADuree - 1 - dernierHoraire;
    return d;
}

void TGeometrieGrille::CelluleSansDebordement(QPoint AoPoint, TypeCelluleGrille& ACellule) const
{
    const int32_t dx = AoPoint.x() - FoRectGrille.Left;
    const int32_t dy = AoPoint.y() - FoRectGrille.Top;
    // The caller must have ruled out zero sizes and zero lanes, since they are divisors here.
    ACellule.TrancheGrille = DivBas(dx, FPixelsParTranche) + FTrancheScroll;
    // Distance from the top of day 0, as if nothing were scrolled.
    const int32_t n = dy + FPixelsParPlage * FPlageScroll + FPixelsParHoraire * FHoraireScroll;
    ACellule.PlageGrille = DivBas(n, FPixelsParPlage);
    // In the separator band the row equals NbHoraires, one past the last; the minimum holds it
    // there when the band is thicker than a row.
    ACellule.HoraireGrille = std::min(ModBas(n, FPixelsParPlage) / FPixelsParHoraire, FDim.NbHoraires);
    // At least 1, for slices with fewer pixels than lanes.
    const int32_t w = std::max(FPixelsParTranche / FDim.NbCouloirs, 1);
    ACellule.CouloirGrille = std::min(ModBas(dx, FPixelsParTranche) / w, FDim.NbCouloirs - 1);
}

TypeDebordement TGeometrieGrille::PixelsEnCellule(QPoint AoPoint, TypeCelluleGrille& ACellule, int32_t ADuree) const
{
    if (FPixelsParTranche <= 0 || FPixelsParHoraire <= 0 || FDim.NbCouloirs <= 0 || FDim.NbHoraires <= 0
        || FoRectGrille.EstVide()) {
        ACellule = CelluleGrilleVide();
        return {DebordementAucuneCellule, DebordementAucuneCellule, false};
    }
    const int32_t d = std::max(ADuree, 1);
    CelluleSansDebordement(AoPoint, ACellule);
    // Measured on the cell before clamping and returned unchanged, so the caller still learns how
    // far the point lies outside.
    const TypeDebordement deb = Debordement(ACellule.TrancheGrille, ACellule.PlageGrille, ACellule.HoraireGrille, d);
    if (ADuree > 0 && !deb.EstDedans()) {
        // Right and Bottom are exclusive. The area was checked as not empty above, which keeps the
        // clamp bounds in order.
        const QPoint borne(std::clamp(AoPoint.x(), FoRectGrille.Left, FoRectGrille.Right - 1),
                           std::clamp(AoPoint.y(), FoRectGrille.Top, FoRectGrille.Bottom - 1));
        CelluleSansDebordement(borne, ACellule);
        int32_t dernierePlage = 0, dernierHoraire = 0;
        DernierHoraireVisible(dernierePlage, dernierHoraire);
        // Even a clamped point can fall below the last day, in the rows added for separators: 13
        // rows of 20 make 260 pixels but 3 days of 86 take 258, so the lowest pixel reads as day
        // 3.
        if (ACellule.PlageGrille > dernierePlage || ACellule.PlageGrille >= FDim.NbPlages) {
            ACellule.PlageGrille = std::min(dernierePlage, FDim.NbPlages - 1);
            ACellule.HoraireGrille = FDim.NbHoraires - 1;
        }
    }
    return deb;
}

int32_t TGeometrieGrille::EpaisseurCadre(const TypeOptionsGrilleTaille& ATaille) const
{
    int32_t e = std::min(FPixelsParHoraire, FPixelsParTranche) / 7;
    e = std::min(e, ATaille.BORDURE_CADRE_MAX);
    // The minimum is applied last and wins over the maximum if the two conflict.
    return std::max(e, ATaille.BORDURE_CADRE_MIN);
}

int32_t TGeometrieGrille::MargeDiagnostic() const
{
    const int32_t m = std::min(std::min(FPixelsParTranche / 2, FPixelsParHoraire) / 5, 5);
    // Slices at least 6 times as wide as a row is high need a margin of 5, others 3; a smaller
    // margin becomes 0. With 120 by 20, 20 / 5 = 4 is under 5 and gives 0.
    const int32_t seuil = FPixelsParHoraire > 0 && FPixelsParTranche / FPixelsParHoraire > 5 ? 5 : 3;
    return m >= seuil ? m : 0;
}

bool TGeometrieGrille::DefilerVers(int32_t ATranche, int32_t APlage, int32_t AHoraire)
{
    const int32_t tranche = std::max(std::min(ATranche, FDim.NbTranches - FNbTranchesScroll), 0);
    const int32_t nH = std::max(FDim.NbHoraires, 1);
    // The total number of rows less those shown, the same limit that Disposer reaches through its
    // allowance.
    const int32_t dernierPremier = std::max((FDim.NbPlages - 1) * nH + FDim.NbHoraires - NbHorairesVisibles(), 0);
    // Clamped as one flat index, so a row past the end of its day carries into the next day.
    const int32_t ligne = std::clamp(APlage * nH + AHoraire, 0, dernierPremier);
    const int32_t plage = DivBas(ligne, nH);
    const int32_t horaire = ModBas(ligne, nH);
    if (tranche == FTrancheScroll && plage == FPlageScroll && horaire == FHoraireScroll)
        return false;
    FTrancheScroll = tranche;
    FPlageScroll = plage;
    FHoraireScroll = horaire;
    return true;
}

bool TGeometrieGrille::DefilerDe(int32_t ADeltaTranches, int32_t ADeltaHoraires)
{
    const int32_t nH = std::max(FDim.NbHoraires, 1);
    // Kept at 0 or above so that the plain division and remainder below are right; DefilerVers
    // applies the upper bound. With days of 10 rows, one row up from day 2 row 0 is 19, that is
    // day 1 row 9.
    const int32_t ligne = std::max(FPlageScroll * nH + FHoraireScroll + ADeltaHoraires, 0);
    return DefilerVers(FTrancheScroll + ADeltaTranches, ligne / nH, ligne % nH);
}

} // namespace orv
