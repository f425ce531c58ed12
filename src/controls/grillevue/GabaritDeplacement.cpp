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
    Invalidate();
}

void TSXGabaritDeplacement::PeindreControle(QPainter& APainter)
{
    TSXGrille* g = GrilleParente();
    const int32_t b = g->Geometrie().EpaisseurCadre(g->Options().Taille);
    const int32_t c = std::max(1, b / 2);
    TypeRectPixels r = TypeRectPixels::DeQRect(QRect(QPoint(0, 0), Rect().size()));
    if (c != 1)
        r = {r.Left + c, r.Top + c, r.Right - c, r.Bottom - c};
    r = g->Geometrie().oToggle(r);
    const TypeCouleurGrille couleur = EstSelectionne() ? FCouleurActif : FCouleurPassif;
    g->oFrame3D(APainter, r, couleur, c == 1 ? b + 1 : b, couleur);
    g->oFrame3D(APainter, r, 0xFFFFFF, 1, 0xFFFFFF);
}

bool TSXGabaritDeplacement::SourisEnfoncee(Qt::MouseButton ABouton, TypeEtatShift AShift, QPoint APoint)
{
    TSXGrille* g = GrilleParente();
    g->setFocus();
    if (AShift & ssDouble) {
        Placer((AShift & ssShift) != 0, true);
        return true;
    }
    if (ABouton != Qt::LeftButton)
        return true;
    // The grab offset, along the hours axis, falls on a row boundary.
    const int32_t pas = g->Geometrie().PixelsParHoraire();
    if (g->TranchesVerticales())
        FDeltaY = pas > 0 ? APoint.y() - ((APoint.y() + 1) % pas) + 1 : 0;
    else
        FDeltaX = pas > 0 ? APoint.x() - ((APoint.x() + 1) % pas) + 1 : 0;
    TMarqueur* m = GetMarqueur();
    TInfoCommuneGrille* commune = g->InfoGrille().InfoCommune();
    const bool glisser = commune->SynchroniserSelectionSurRecommandation()
                         || (!(AShift & ssCtrl) && (g->Options().Comportement.MethodeChoixGabarits % 2) == 1);
    if (glisser || !m)
        return true; // dragging the template is handled by the drag itself
    m->ToggleTrancheSelectionnee(Tranche());
    commune->NotifierDiagnostic(TypeEnDiagnostic::cEnDiagInchange, &g->InfoGrille());
    PostActualiser(TypeMajGrille::cMajGabarits);
    return true;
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
    if (m->MonoTranche != -1 && !EstSelectionMonotranche())
        return;
    g->PreparerDestructionDifferee();
    g->PosterPlacer(AForcerToutesTranches ? -1 : Tranche(), AConfirmationObligatoire);
}

} // namespace orv
