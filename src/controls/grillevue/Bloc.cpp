/*
 * Places, paints and handles clicks on one course block of a grid. Retailler computes the
 * rectangle and hands FPresenceBloc to the grid's pixel computation; painting then uses those
 * flags to mark cut edges, and the mouse handler uses them to decide whether a click may start a
 * diagnosis. The block's mark steers its frame, its popup menu and the effect of a click. Clicks
 * are passed to the grid's controllers, whose update code goes to PostActualiser.
 */
#include "controls/grillevue/Bloc.h"

#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"

#include <QPainter>

#include <algorithm>

namespace orv {

// AInfoBloc is read at once and may not be null; AGroupe is null for a block outside a tab group.
TSXBloc::TSXBloc(TSXGrille* AGrille, TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
    : TSXControleGrille(AGrille, AInfoBloc->Tranche), FInfo(AInfoBloc), FOnglets(AGroupe)
{
}

void TSXBloc::Retailler()
{
    TSXGrille* g = GrilleParente();
    TypeRectPixels r = g->oBlocEnPixels(FInfo->InfoCours->Position, FInfo->Tranche, FPresenceBloc);
    if (FOnglets && !r.EstVide()) {
        // The lanes of the group's envelope, in grid order, each giving up an equal share of
        // the strip: the block moves by what the lanes before it gave up.
        const int32_t B = FOnglets->LargeurBoutons();
        std::vector<TypeCouloir> lanes;
        for (TypeCouloir c : g->InfoGrille().ListeCouloirs())
            if (ContientCouloir(FOnglets->PositionEnveloppe().Couloirs, c))
                lanes.push_back(c);
        const int32_t n = std::max(int32_t(lanes.size()), 1);
        // With a strip of 32 and three lanes, a is 10. A block on the first lane gets Left + 32
        // and Right + 22, one on the second Left + 22 and Right + 12, one on the third Left + 12
        // with Right unchanged. The lanes thus stay adjacent and the last one absorbs the
        // remainder of 2.
        const int32_t a = B / n;
        int32_t j = -1, fin = 0;
        for (int32_t k = 0; k < int32_t(lanes.size()); ++k)
            if (ContientCouloir(FInfo->InfoCours->Position.Couloirs, lanes[size_t(k)])) {
                if (j < 0)
                    j = k;
                // Ends as one past the block's last lane in the envelope, while j keeps its first.
                fin = k + 1;
            }
        j = std::max(j, 0);
        r.Left += B - a * j;
        // The last lane's right edge must stay at the envelope's edge; the formula would push it
        // out by the division's remainder.
        if (fin != int32_t(lanes.size()))
            r.Right += B - a * fin;
    }
    SetRect(g->oEcran(r));
}

TSXPopupMenu* TSXBloc::GetPopupMenu()
{
    TSXGrille* g = GrilleParente();
    IFournisseurPopupGrille* f = g->FournisseurPopup();
    // The provider is asked only for a selected block, and it then receives the grid's whole
    // selection. Without a provider, or if it answers null, the inherited menu is used.
    if (!f || FInfo->Marque() != TypeMarqueBloc::cBlocSelectionne)
        return TSXControleGrille::GetPopupMenu();
    TypeInfosBlocs selection;
    for (TInfoBloc* b : g->InfoGrille().Blocs())
        if (b->Marque() == TypeMarqueBloc::cBlocSelectionne)
            selection.push_back(b);
    TSXPopupMenu* m = f->GetPopupBlocs(this, selection);
    return m ? m : TSXControleGrille::GetPopupMenu();
}

TypeCouleurGrille TSXBloc::GetCouleurFond() const
{
    TypeOptionsGrillePaint p;
    GrilleParente()->Options().Paint(p);
    return p.COULEUR_DEFAUT_BLOC;
}

TypeCouleurGrille TSXBloc::GetCouleurMarque() const
{
    TSXGrille* g = GrilleParente();
    TypeOptionsGrillePaint p;
    g->Options().Paint(p);
    switch (FInfo->Marque()) {
    case TypeMarqueBloc::cBlocSelectionne: return p.COULEUR_CADRE_SELECTION;
    case TypeMarqueBloc::cBlocPermutable: return g->Options().Diagnostic.COULEUR_EVAL_POSSIBLE;
    case TypeMarqueBloc::cBlocPermutableAvecPb: return g->Options().Diagnostic.COULEUR_EVAL_PEDAGOGIQUE;
    // PeindreCadre asks for no mark colour on a normal block, so this value does not matter there.
    default: return 0;
    }
}

void TSXBloc::PeindreCadre(QPainter& APainter, TypeRectPixels& AoRect)
{
    TSXGrille* g = GrilleParente();
    if (FInfo->Marque() == TypeMarqueBloc::cBlocNormal) {
        g->oFrame3D(APainter, AoRect, 0xFFFFFF, 1, 0x000000);
        return;
    }
    // Half the frame thickness, but at least 1, since a thickness of 1 would halve to 0.
    const int32_t w = std::max(g->Geometrie().EpaisseurCadre(g->Options().Taille) / 2, 1);
    g->oFrame3D(APainter, AoRect, 0xFFFFFF, w, 0x000000);
    PeindreMarque(APainter, AoRect);
    // The inner frame swaps the two colours of the outer one, with the coloured mark between them.
    g->oFrame3D(APainter, AoRect, 0x000000, w, 0xFFFFFF);
}

void TSXBloc::PeindreFond(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur)
{
    GrilleParente()->oFillRect(APainter, AoRect, ACouleur);
}

void TSXBloc::PeindreMarque(QPainter& APainter, TypeRectPixels& AoRect)
{
    TSXGrille* g = GrilleParente();
    // The whole rectangle is filled, then narrowed for the caller. With a thickness of 3, {0, 0,
    // 50, 40} becomes {3, 3, 47, 37}; the background painted later covers that inside, so only a
    // ring of the mark colour remains.
    g->oFillRect(APainter, AoRect, GetCouleurMarque());
    const int32_t e = g->Geometrie().EpaisseurCadre(g->Options().Taille);
    AoRect = {AoRect.Left + e, AoRect.Top + e, AoRect.Right - e, AoRect.Bottom - e};
}

void TSXBloc::PeindreControle(QPainter& APainter)
{
    TSXGrille* g = GrilleParente();
    const TGeometrieGrille& geo = g->Geometrie();
    APainter.save();
    // The painter works from the block's own corner, so only the size of Rect() is used.
    TypeRectPixels r = geo.oToggle(TypeRectPixels::DeQRect(QRect(QPoint(0, 0), Rect().size())));
    const TypeCouleurGrille fond = GetCouleurFond();
    // The frame comes first because it narrows r; the background, the dotted marks and the content
    // then use what is left.
    PeindreCadre(APainter, r);
    PeindreFond(APainter, r, fond);

    const bool haut = FPresenceBloc.Contient(TypePresence::cBlocPartielHoraireHaut);
    const bool bas = FPresenceBloc.Contient(TypePresence::cBlocPartielHoraireBas);
    if (haut || bas) {
        TypeOptionsGrillePaint p;
        g->Options().Paint(p);
        QPen crayon(g->Couleur(p.COULEUR_MARQUE_BLOC_PARTIEL));
        crayon.setStyle(Qt::DotLine);
        crayon.setWidth(g->Options().Taille.EPAISSEUR_MARQUE_BLOC_PARTIEL);
        APainter.setPen(crayon);
        const bool marque = FInfo->Marque() != TypeMarqueBloc::cBlocNormal;
        if (haut) {
            const int32_t y = marque ? r.Top + 1 : r.Top;
            g->oLigne(APainter, r.Left, y, r.Right, y);
        }
        if (bas) {
            const int32_t y = marque ? r.Bottom - 1 : r.Bottom - 2;
            g->oLigne(APainter, r.Left, y, r.Right, y);
        }
    }
    // The content starts without a brush, so outlines it draws are not filled unless it sets one.
    APainter.setBrush(Qt::NoBrush);
    PeindreContenu(APainter, r, fond);
    APainter.restore();
}

bool TSXBloc::SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint)
{
    TSXGrille* g = GrilleParente();
    g->setFocus();
    // Other buttons only give the grid the focus; the click still counts as handled.
    if (ABouton != Qt::LeftButton)
        return true;
    TActionneurGrilleSelec* selec = g->ActionneurSelec();
    TActionneurGrilleDiagno* diagno = g->ActionneurDiagno();
    const bool shiftAlt = (AShift & ssShift) && (AShift & ssAlt);
    TypeMajGrille maj = TypeMajGrille::cMajAucune;
    if (!g->Actionneur()) {
        maj = TypeMajGrille::cMajGabarits;
    } else if (!selec || shiftAlt) {
        // APoint is relative to the block, and adding the block's corner gives grid coordinates.
        // This branch returns early, so the notifications at the end are skipped.
        g->CommencerSelectionZone(APoint + Rect().topLeft(), AShift, FInfo);
        // Order matters from here on: Ctrl on an unmarked block, when several marks are not
        // allowed, fails this test and can end as a plain selection below.
        return true;
    } else if ((AShift & ssCtrl) && (g->Options().Comportement.AutoriserMultiMarques || FInfo->Marque() != TypeMarqueBloc::cBlocNormal)) {
        if (g->EstEnDeplacement())
            return true;
        maj = selec->ToggleSelection({FInfo}, (AShift & ssShift) != 0);
    } else if ((AShift & ssAlt) && FInfo->Marque() == TypeMarqueBloc::cBlocSelectionne && diagno) {
        maj = g->MultiGrille()->MarquerPermutablesCours(g, FInfo, false);
    } else {
        TypePresenceBlocGrille autres = FPresenceBloc;
        // Being cut by the lanes alone does not prevent a diagnosis; being cut by the hours does.
        const bool seulementCouloir = autres == TypePresenceBlocGrille{} || autres == TypePresenceBlocGrille{TypePresence::cBlocPartielCouloir};
        // Clicking the only marked course again starts its diagnosis; with two courses marked, the
        // same click selects this block instead.
        if (FInfo->Marque() == TypeMarqueBloc::cBlocSelectionne && diagno && g->InfoGrille().InfoCommune()->NbInfoCoursMarques() == 1
            && seulementCouloir)
            maj = diagno->DiagnostiquerPremier(FInfo->InfoCours);
        else
            maj = selec->SelectionnerBloc(FInfo, (AShift & ssShift) != 0);
    }
    // The rectangle to keep clear is given in screen coordinates, unlike Rect(), which is relative
    // to the grid.
    const QRect ecran(g->mapToGlobal(Rect().topLeft()), Rect().size());
    g->InfoGrille().InfoCommune()->NotifierEviterRect(ecran);
    g->MultiGrille()->ViderExterne(false);
    PostActualiser(maj);
    return true;
}

void TSXBloc::ActualiserSiPartage(const TSXControleGrille* ASender)
{
    // The cast gives null for a control that is not a block. The sender itself is left out, and
    // other blocks repaint only if they show the same course.
    const auto* autre = dynamic_cast<const TSXBloc*>(ASender);
    if (autre && autre != this && FInfo->ConcerneMemeCours({autre->FInfo}))
        Invalidate();
}

} // namespace orv
