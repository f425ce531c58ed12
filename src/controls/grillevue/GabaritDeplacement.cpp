/*
 * Frames the moved course's trial position in one slice and turns mouse input into selecting,
 * dragging, stretching or placing. The position lives in the marker held by InfoCommune, which
 * methods fetch again when they need it and which may be null. Retailler has to run first, since
 * it records which edges may move. Hovering then picks an edge and a cursor from that record, and
 * FinirGlisser reads the cursor to choose between placing the course and refreshing the templates.
 */
#include "controls/grillevue/GabaritDeplacement.h"

#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"

#include <QPainter>

#include <algorithm>

namespace orv {

TSXGabaritDeplacement::TSXGabaritDeplacement(TSXGrille* AGrille, TypeCouleurGrille ACouleurPassif, TypeCouleurGrille ACouleurActif,
                                             int32_t ATranche)
    : TSXGabarit(AGrille, ATranche), FCouleurActif(ACouleurActif), FCouleurPassif(ACouleurPassif)
{
}

TMarqueur* TSXGabaritDeplacement::GetMarqueur() const
{
    return GrilleParente()->InfoGrille().InfoCommune()->MarqueurDeplacement();
}

void TSXGabaritDeplacement::Retailler()
{
    const TMarqueur* m = GetMarqueur();
    if (!m)
        return;
    Invalidate();
    TSXGrille* g = GrilleParente();
    TypePresenceBlocGrille presence;
    SetRect(g->oEcran(g->oBlocEnPixels(m->PositionFixe, Tranche(), presence)));
    // Both sets start empty, so a marker that may no longer stretch keeps no edges from an earlier
    // layout.
    FoAugmentables = {};
    FoDiminuables = {};
    // A course moved elsewhere keeps its length unless the options let it stretch anyway.
    const bool retaillable = m->EstRetaillagePurOuInchange() || m->EstManuel()
                             || !g->Options().Comportement.RetaillerIncompatibleDeplacer;
    if (retaillable) {
        const TInfoGrille& info = g->InfoGrille();
        bool commenceAvant = false, commenceApres = false, finitAvant = false, finitApres = false;
        info.DeterminerRetaillabiliteHoraires(m, commenceAvant, commenceApres, finitAvant, finitApres);
        // The sets speak of the edge's coordinate, not of the course's length: an earlier start
        // lengthens the course but lowers its top edge, hence FoDiminuables. A course on rows 0
        // and 1 can only start later, so its top edge is in FoAugmentables alone.
        if (commenceAvant)
            FoDiminuables |= Qt::TopEdge;
        if (commenceApres)
            FoAugmentables |= Qt::TopEdge;
        if (finitAvant)
            FoDiminuables |= Qt::BottomEdge;
        if (finitApres)
            FoAugmentables |= Qt::BottomEdge;
        bool plusGauche = false, moinsGauche = false, moinsDroite = false, plusDroite = false;
        info.DeterminerRetaillabiliteCouloirs(m, plusGauche, moinsGauche, moinsDroite, plusDroite);
        if (plusGauche)
            FoDiminuables |= Qt::LeftEdge;
        if (moinsGauche)
            FoAugmentables |= Qt::LeftEdge;
        if (moinsDroite)
            FoDiminuables |= Qt::RightEdge;
        if (plusDroite)
            FoAugmentables |= Qt::RightEdge;
    }
    AmenerDevant();
}

void TSXGabaritDeplacement::PeindreControle(QPainter& APainter)
{
    TSXGrille* g = GrilleParente();
    const int32_t b = g->Geometrie().EpaisseurCadre(g->Options().Taille);
    // Half the frame thickness becomes the inset. With b = 7, c is 3 and the frame keeps 7 pixels;
    // with b = 2, c is 1, nothing is inset and the frame takes 3 pixels instead.
    const int32_t c = std::max(1, b / 2);
    TypeRectPixels r = TypeRectPixels::DeQRect(QRect(QPoint(0, 0), Rect().size()));
    if (c != 1)
        r = {r.Left + c, r.Top + c, r.Right - c, r.Bottom - c};
    r = g->Geometrie().oToggle(r);
    const TypeCouleurGrille couleur = EstSelectionne() ? FCouleurActif : FCouleurPassif;
    g->oFrame3D(APainter, r, couleur, c == 1 ? b + 1 : b, couleur);
    // Drawn last on the same rectangle, so the white line stays visible over the coloured frame.
    g->oFrame3D(APainter, r, 0xFFFFFF, 1, 0xFFFFFF);
}

bool TSXGabaritDeplacement::SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint)
{
    TSXGrille* g = GrilleParente();
    g->setFocus();
    // Tested before the grab and the toggle, so a double-click press changes no slice selection
    // itself.
    if (AShift & ssDouble) {
        Placer((AShift & ssShift) != 0, true);
        return true;
    }
    if (ABouton != Qt::LeftButton)
        return true;
    // The grab offset, along the hours axis, falls on a row boundary.
    const int32_t pas = g->Geometrie().PixelsParHoraire();
    // With 20-pixel rows, y = 47 gives 47 - 8 + 1 = 40, and y = 39 also gives 40 because a row's
    // last pixel counts with the next row. A zero row height gives 0 instead of dividing by it.
    if (g->TranchesVerticales())
        FDeltaY = pas > 0 ? APoint.y() - ((APoint.y() + 1) % pas) + 1 : 0;
    else
        FDeltaX = pas > 0 ? APoint.x() - ((APoint.x() + 1) % pas) + 1 : 0;
    g->ViderCacheDrag();
    TMarqueur* m = GetMarqueur();
    TInfoCommuneGrille* commune = g->InfoGrille().InfoCommune();
    // Methods 1 and 3 drag unless Ctrl is held, while 0 toggles either way. Following the
    // recommendation forces a drag even with Ctrl.
    const bool glisser = commune->SynchroniserSelectionSurRecommandation()
                         || (!(AShift & ssCtrl) && (g->Options().Comportement.MethodeChoixGabarits % 2) == 1);
    if (glisser) {
        // The drag itself begins once the pointer moved far enough.
        g->PreparerGlisserGabarit(this, APoint + Rect().topLeft());
        return true;
    }
    if (!m)
        return true;
    m->ToggleTrancheSelectionnee(Tranche());
    commune->NotifierDiagnostic(TypeEnDiagnostic::cEnDiagInchange, &g->InfoGrille());
    PostActualiser(TypeMajGrille::cMajGabarits);
    return true;
}

void TSXGabaritDeplacement::SourisDeplacee(TypeEtatShift AShift, QPoint APoint)
{
    if (AShift & ssCtrl)
        return;
    TSXGrille* g = GrilleParente();
    const int32_t b = g->Geometrie().EpaisseurCadre(g->Options().Taille);
    // With b = 7 the wide margin is 15 pixels, so the middle of a 25-pixel template is near both
    // sides at once; the second try with 7 pixels frees it.
    Qt::Edges cotes = CotesProches(APoint.x(), APoint.y(), 2 * b + 1);
    // A template too small for the wide margin keeps a middle that drags.
    if (((cotes & Qt::LeftEdge) && (cotes & Qt::RightEdge)) || ((cotes & Qt::TopEdge) && (cotes & Qt::BottomEdge)))
        cotes = CotesProches(APoint.x(), APoint.y(), b);
    // The first stretchable edge wins, so in a corner a side edge comes before the top or bottom
    // one, which still gets its turn if the side cannot move.
    for (Qt::Edge c : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge})
        if ((cotes & c) && ChoisirBordRetaille(c))
            return;
    FCurseur = CurseurSurGabarit();
    // The empty rectangle is what says no edge is chosen; FoBordRetaille keeps its last value.
    FRectReferenceCurseur = QRect();
}

TypeCurseur TSXGabaritDeplacement::CurseurSurGabarit() const
{
    const TMarqueur* m = GetMarqueur();
    return m && !m->EstInchange() ? cCurseurDoubleClic : crDefaut;
}

bool TSXGabaritDeplacement::ChoisirBordRetaille(Qt::Edge AoCote)
{
    const bool augmente = (FoAugmentables & AoCote) != 0;
    const bool diminue = (FoDiminuables & AoCote) != 0;
    if (!augmente && !diminue)
        return false;
    FoBordRetaille = AoCote;
    FRectReferenceCurseur = Rect();
    // Permissions are looked up by oriented side, but the arrow must follow the side as it appears
    // on screen.
    const Qt::Edge ecran = GrilleParente()->Geometrie().oCote(AoCote);
    const bool horizontal = ecran == Qt::LeftEdge || ecran == Qt::RightEdge;
    if (augmente && diminue)
        FCurseur = horizontal ? cCurseurFlecheAvecPoigneeDoubleHorizontale : cCurseurFlecheAvecPoigneeDoubleVerticale;
    else if (augmente)
        FCurseur = horizontal ? cCurseurFlecheAvecPoigneeVersLaDroite : cCurseurFlecheAvecPoigneeVersLeBas;
    else
        FCurseur = horizontal ? cCurseurFlecheAvecPoigneeVersLaGauche : cCurseurFlecheAvecPoigneeVersLeHaut;
    return true;
}

bool TSXGabaritDeplacement::EstCurseurRetaillage(TypeCurseur ACurseur)
{
    // Relies on the stretch cursors being contiguous in the enumeration, with these two as its
    // ends.
    return ACurseur >= cCurseurFlecheAvecPoigneeVersLeBas && ACurseur <= cCurseurFlecheAvecPoigneeDoubleHorizontale;
}

void TSXGabaritDeplacement::CommencerGlisser()
{
    GrilleParente()->CommencerDestructionDifferee();
}

void TSXGabaritDeplacement::ChangerTranche(int32_t ATranche)
{
    SetTranche(ATranche);
    AmenerDevant();
}

bool TSXGabaritDeplacement::NouvellePosition(QPoint APoint)
{
    if (APoint == FOld)
        return false;
    FOld = APoint;
    return true;
}

void TSXGabaritDeplacement::FinirGlisser()
{
    FDeltaX = 0;
    FDeltaY = 0;
    // No longer a point a step handled, so the next drag's first step is not dropped as a repeat.
    FOld = QPoint(-1, -1);
    FRectReferenceCurseur = QRect();
    const TMarqueur* m = GetMarqueur();
    if (!m)
        return;
    // FCurseur must still hold the stretch cursor here; resetting it earlier would make a stretch
    // end like a plain move.
    if (m->EstRetaillagePurOuInchange() && GrilleParente()->Options().Comportement.RetaillerSurDrop && EstCurseurRetaillage(FCurseur)) {
        Placer(true, false);
        return;
    }
    FCurseur = CurseurSurGabarit();
    PostActualiser(TypeMajGrille::cMajGabarits);
}

TSXPopupMenu* TSXGabaritDeplacement::GetPopupMenu()
{
    if (IFournisseurPopupGrille* f = GrilleParente()->FournisseurPopup())
        if (TSXPopupMenu* m = f->GetPopupGabaritDeplacement(this))
            return m;
    return TSXGabarit::GetPopupMenu();
}

void TSXGabaritDeplacement::Placer(bool AForcerToutesTranches, bool AConfirmationObligatoire)
{
    TSXGrille* g = GrilleParente();
    const TMarqueur* m = GetMarqueur();
    if (!g->ActionneurDiagno() || !m)
        return;
    // -1 means the marker is not tied to a single slice.
    if (m->MonoTranche != -1 && !EstSelectionMonotranche())
        return;
    g->PreparerDestructionDifferee();
    // Here -1 asks for every selected slice instead of this one.
    g->PosterPlacer(AForcerToutesTranches ? -1 : Tranche(), AConfirmationObligatoire);
}

} // namespace orv
