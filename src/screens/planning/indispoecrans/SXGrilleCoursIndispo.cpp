/*
 * Ties the cursor over the grid to whether the hovered cell can be painted, and makes the grid's
 * blocks occupation blocks. A hover notification works out the cursor from the grid's controller
 * and zone context, shows it and remembers it; a mouse move with no button down shows it again.
 * The pictures are loaded once, with the view, and the blocks read them when they paint.
 */
#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

#include "screens/planning/indispoecrans/SXBlocOccupationIndispo.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/CurseursPartages.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "grid/zones/ContexteGrilleZone.h"
#include "platform/rtl/Possede.h"

#include <QCursor>
#include <QMouseEvent>

namespace orv {

TSXGrilleCoursIndispo::TSXGrilleCoursIndispo(QWidget* AParent, bool ATranchesVerticales,
                                             Possede<TRangeurBlocs> ARangeur,
                                             Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                             Possede<TInfoGrille> AInfoGrille)
    : TSXGrilleCours(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille,
                     std::move(AInfoGrille)),
      GrosseIconeOccup(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FicheCours"))),
      PetiteIconeOccup(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FicheCoursPetitFormat")))
{
}

TSXGrilleCoursIndispo::~TSXGrilleCoursIndispo() = default;

Possede<TSXBloc> TSXGrilleCoursIndispo::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return FairePossede<TSXBlocOccupationIndispo>(this, AInfoBloc, AGroupe);
}

QString TSXGrilleCoursIndispo::ProposerHint(TypeEtatShift, const TypeCelluleMaster&) const
{
    return {};
}

TypeCurseur TSXGrilleCoursIndispo::CurseurCellule(const TypeCelluleMaster& ACellule) const
{
    if (EstCelluleMasterVide(ACellule))
        return crDefaut;
    auto* actionneur = dynamic_cast<TActionneurGrilleIndispo*>(InfoGrille().Actionneur());
    // Without this kind of controller there is no active zone code to ask about, so the answer
    // comes before the zone check.
    if (actionneur == nullptr)
        return cCurseurSensInterdit;
    TypeCurseur curseur = Curseur;
    if (const auto* zone = dynamic_cast<const IContexteGrilleZone*>(&InfoGrille())) {
        // Starts as the brush's cursor, so a refusal that leaves it untouched still shows the
        // brush. Its value counts only when the answer is cBasculeNone.
        TypeCurseur refus = curseur;
        if (zone->PeutCommencerZone(ACellule, actionneur->CodeZoneActif(), nullptr, refus) == TypeBasculeZone::cBasculeNone)
            curseur = refus;
    }
    return curseur;
}

void TSXGrilleCoursIndispo::NotifierSurvolCellule(TypeEtatShift AShift, const TypeCelluleMaster& ACellule)
{
    TSXGrilleCours::NotifierSurvolCellule(AShift, ACellule);
    AppliquerCurseur(CurseurCellule(ACellule));
}

void TSXGrilleCoursIndispo::AppliquerCurseur(TypeCurseur ACurseur)
{
    FCurseurAffiche = ACurseur;
    // A number of 0 or less is not looked up among the shared cursors: the widget drops its own
    // cursor and takes its parent's.
    if (ACurseur > 0)
        setCursor(CurseurPartage(ACurseur));
    else
        unsetCursor();
}

void TSXGrilleCoursIndispo::mouseMoveEvent(QMouseEvent* AEvenement)
{
    TSXGrilleCours::mouseMoveEvent(AEvenement);
    // While a button is held, the cursor stays as the inherited handler left it.
    if (AEvenement->buttons() == Qt::NoButton && FCurseurAffiche > 0)
        setCursor(CurseurPartage(FCurseurAffiche));
}

} // namespace orv
