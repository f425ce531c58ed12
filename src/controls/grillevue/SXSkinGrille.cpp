/*
 * Gives the grid its skin and keeps up to two scroll bars in step with its scroll position. The
 * base grid says through AjusterAscenseurs how many rows and slices need a bar, and each bar is
 * made, placed or freed from that. A bar the user moves calls its SurChangement handler, which
 * asks the base class to scroll; that scroll comes back to place the bars. Signals are blocked
 * while placing, which ends the loop there.
 */
#include "controls/grillevue/SXSkinGrille.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "platform/rtl/Possede.h"

#include <QSignalBlocker>

#include <algorithm>

namespace orv {

TSXSkinGrille::TSXSkinGrille(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                             Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                             Possede<TInfoGrille> AInfoGrille)
    : TSXGrille(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille, std::move(AInfoGrille)),
      FSXSkinnable(this)
{
}

// The new grid has the skinned type too, so a caller that knows only the base class still gets
// skin and bars. Its contents come from the arguments alone.
TSXGrille* TSXSkinGrille::CreerGrilleSemblable(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                                               Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                               Possede<TInfoGrille> AInfoGrille) const
{
    // Owned by AParent from then on.
    return FairePossede<TSXSkinGrille>(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille,
                                       std::move(AInfoGrille))
        .release();
}

// The bars are children of the grid, freed with it.
TSXSkinGrille::~TSXSkinGrille() = default;

void TSXSkinGrille::paintEvent(QPaintEvent* AEvenement)
{
    // The skin is set up at the first paint, before the base class draws.
    if (!FSXSkinnable.IsInitialized())
        FSXSkinnable.Init();
    TSXGrille::paintEvent(AEvenement);
}

// Answers the bar only when this call made it. Null means either that no bar is needed or that the
// present one was kept; ABarre tells the two apart.
TSkinScrollBarGrille* TSXSkinGrille::Ascenseur(QPointer<TSkinScrollBarGrille>& ABarre, int32_t ANb, Qt::Orientation AOrientation)
{
    // A bar lying the wrong way (the orientation turned) is made again across.
    if (ABarre && (ANb == 0 || ABarre->orientation() != AOrientation)) {
        // Taken back from the grid and freed at once.
        Possede<TSkinScrollBarGrille> ancienne(ABarre.data());
        // Cleared before the block ends and frees the bar, so ABarre never leads to a bar being
        // destroyed.
        ABarre = nullptr;
    }
    if (ANb == 0 || ABarre)
        return nullptr;
    // A child of the grid, which frees it.
    ABarre = FairePossede<TSkinScrollBarGrille>(AOrientation, this).release();
    // Hidden until the caller has placed it, so it doesn't show at a default position.
    ABarre->setVisible(false);
    return ABarre;
}

void TSXSkinGrille::AjusterAscenseurs(const TypeAscenseursGrille& AAscenseurs)
{
    const bool colonnes = TranchesVerticales();
    if (TSkinScrollBarGrille* b = Ascenseur(FScrollBarHoraire, AAscenseurs.NbHoraires, colonnes ? Qt::Vertical : Qt::Horizontal)) {
        PlacerAscenseurHoraire(AAscenseurs);
        b->show();
        // Connected only for a newly made bar: connecting at each adjustment would scroll several
        // times per move.
        connect(b, &QScrollBar::valueChanged, this, [this](int v) { SurChangementHoraire(v); });
    } else if (FScrollBarHoraire) {
        PlacerAscenseurHoraire(AAscenseurs);
    }
    if (TSkinScrollBarGrille* b = Ascenseur(FScrollBarTranche, AAscenseurs.NbTranches, colonnes ? Qt::Horizontal : Qt::Vertical)) {
        PlacerAscenseurTranche(AAscenseurs);
        b->show();
        connect(b, &QScrollBar::valueChanged, this, [this](int v) { SurChangementTranche(v); });
    } else if (FScrollBarTranche) {
        PlacerAscenseurTranche(AAscenseurs);
    }
}

void TSXSkinGrille::PlacerAscenseurHoraire(const TypeAscenseursGrille& A)
{
    const TGeometrieGrille& g = Geometrie();
    const TypeRectPixels& o = g.oRectGrille();
    FScrollBarHoraire->setGeometry(oEcran({o.Right + 1, o.Top, o.Right + 1 + A.Epaisseur, o.Bottom}));
    // At least one row per page keeps the range within the rows. With 40 rows and 10 visible, the
    // bar runs from 0 to 30 and a page step moves 9, leaving one row in common.
    const int32_t page = std::max(g.NbHorairesEtendusVisiblesScroll(), 1);
    // Placing the bar never scrolls: the grid already shows that row.
    const QSignalBlocker bloque(FScrollBarHoraire.data());
    FScrollBarHoraire->setRange(0, std::max(A.NbHoraires - page, 0));
    FScrollBarHoraire->setPageStep(std::max(page - 1, 1));
    FScrollBarHoraire->setSingleStep(1);
    // Days are laid end to end: with 8 rows a day, day 1 row 3 gives 11. The range must be set
    // first, since setValue clamps to it.
    FScrollBarHoraire->setValue(A.PlageScroll * InfoGrille().GetNbHoraires() + A.HoraireScroll);
}

void TSXSkinGrille::PlacerAscenseurTranche(const TypeAscenseursGrille& A)
{
    const TGeometrieGrille& g = Geometrie();
    const TypeRectPixels& o = g.oRectGrille();
    FScrollBarTranche->setGeometry(oEcran({o.Left, o.Bottom, o.Right, o.Bottom + A.Epaisseur}));
    const int32_t page = std::max(g.NbTranchesScroll(), 1);
    // Without this, setValue would call SurChangementTranche and start another scroll from inside
    // the current one.
    const QSignalBlocker bloque(FScrollBarTranche.data());
    FScrollBarTranche->setRange(0, std::max(A.NbTranches - page, 0));
    FScrollBarTranche->setPageStep(std::max(page - 1, 1));
    FScrollBarTranche->setSingleStep(1);
    FScrollBarTranche->setValue(A.TrancheScroll);
}

void TSXSkinGrille::SurChangementHoraire(int AValeur)
{
    const int32_t nb = std::max(InfoGrille().GetNbHoraires(), 1);
    // Undoes the sum made in PlacerAscenseurHoraire: with 8 rows a day, 11 gives day 1, row 3. The
    // minimum of 1 above avoids dividing by zero.
    TSXGrille::DefilerVers(Geometrie().TrancheScroll(), AValeur / nb, AValeur % nb);
}

void TSXSkinGrille::SurChangementTranche(int AValeur)
{
    TSXGrille::DefilerVers(AValeur, Geometrie().PlageScroll(), Geometrie().HoraireScroll());
}

bool TSXSkinGrille::DefilerVers(int32_t ATranche, int32_t APlage, int32_t AHoraire)
{
    const TGeometrieGrille& g = Geometrie();
    // One bar covers both day and row, so they are held together. With neither bar, a grid at 0,
    // 0, 0 asked for slice 1, day 2, row 3 stays where it is.
    if (!FScrollBarHoraire) {
        APlage = g.PlageScroll();
        AHoraire = g.HoraireScroll();
    }
    if (!FScrollBarTranche)
        ATranche = g.TrancheScroll();
    // The base scroll places the bars again, their handlers held back meanwhile.
    return TSXGrille::DefilerVers(ATranche, APlage, AHoraire);
}

} // namespace orv
