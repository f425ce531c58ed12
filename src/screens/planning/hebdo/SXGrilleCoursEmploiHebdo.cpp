/*
 * Gives every cell of a weekly grid a state while a course is moved. EvaluerCelluleDiagnostic asks
 * GetEtatCelluleDeplacement, which gathers its inputs through EntreesEtatCellule and leaves the
 * decision to EtatCelluleDeplacementHebdo. The inputs are of two kinds: those of the moved course
 * and the grid, kept for the length of a paint, and those of the cell's own place and week, read
 * at each call. paintEvent opens and closes the life of the kept values, so a call made outside a
 * paint reads the base again.
 */
#include "screens/planning/hebdo/SXGrilleCoursEmploiHebdo.h"

#include "screens/planning/hebdo/EtatCelluleDeplacementHebdo.h"
#include "screens/planning/hebdo/SXGabaritDeplacementCoursEmploiHebdo.h"
#include "screens/planning/hebdo/SXGrilleCoursImplementHebdo.h"
#include "screens/planning/hebdo/SemainesGrilleHebdo.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"

namespace orv {

Possede<TSXGabaritDeplacement> TSXGrilleCoursEmploiHebdo::CreerGabaritDeplacement(int32_t ATranche,
                                                                                         TypeCouleurGrille ACouleurActif,
                                                                                         TypeCouleurGrille ACouleurPassif)
{
    // The two colours arrive here active first and leave passive first. They have the same type,
    // so a swap would compile without a word.
    return FairePossede<TSXGabaritDeplacementCoursEmploiHebdo>(this, ACouleurPassif, ACouleurActif, ATranche);
}

QString TSXGrilleCoursEmploiHebdo::ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const
{
    return TSXGrilleCoursImplementHebdo::ProposerHint(*this, AShift, ACellule);
}

TypeEvaluationCelluleDiagnostic TSXGrilleCoursEmploiHebdo::EvaluerCelluleDiagnostic(const TypeCelluleMaster& ACellule) const
{
    const int32_t etat = GetEtatCelluleDeplacement(ACellule);
    TypeEvaluationCelluleDiagnostic e;
    e.RemplissageGauche = etat;
    e.RemplissageDroite = etat;
    return e;
}

bool TSXGrilleCoursEmploiHebdo::EntreesEtatCellule(const TypeCelluleMaster& ACellule, TypeEntreesEtatCelluleHebdo& E) const
{
    const TInfoCours* deplace = InfoGrille().InfoCoursEnDeplacement();
    const IContexteGrilleCours* ctx = ContexteCours();
    const auto* domaine = dynamic_cast<const IContexteGrilleDomaineStd*>(&InfoGrille());
    if (deplace == nullptr || ctx == nullptr || ctx->XiB() == nullptr || domaine == nullptr)
        return false;
    TBaseXiOV& b = *ctx->XiB();
    // The course number is part of the test, so values kept for one course are not served for
    // another within the same paint.
    if (FEnPeinture && FEntreesCommunesValides && FCoursEntreesCommunes == deplace->NumeroRef)
        E = FEntreesCommunes;
    else {
        TypeCours c;
        if (!b.XiCours()->TryGet(deplace->NumeroRef, c))
            return false;
        E = {};
        E.DomaineCours = c.DomaineCours;
        E.DomainePotentiel = c.DomainePotentiel;
        E.CoursMobile = c.CoursMobile;
        E.NombreSemaines = c.NombreSemaines;
        // Only a child course has siblings to look up; for the others the set stays as the reset
        // above left it.
        if (c.ParenteCours == TypeParenteCours::CoursFils)
            E.Freres = b.XiRelationParenteCours()->DomaineCoursDesFreres(deplace->NumeroRef);
        E.Selection = ctx->GetDomaineSelection();
        E.Verrouillees = b.ParametresTemps()->DomaineVerrouillage();
        E.SemainesGrille = domaine->GetDomaineGrille();
        // Kept before the cell's own fields are filled in, so that the copy holds nothing
        // belonging to the first cell painted.
        if (FEnPeinture) {
            FEntreesCommunes = E;
            FCoursEntreesCommunes = deplace->NumeroRef;
            FEntreesCommunesValides = true;
        }
    }
    E.SemainesCellule = DomaineDesSemaines({ACellule.Tranche});
    E.Bloquantes = {};
    E.Tolerees = {};
    E.Meilleures = {};
    uint32_t place = 0;
    TypeDomaine semaines;
    PlaceEtSemainesDeCellule(*ctx, ACellule, place, semaines);
    const auto* diag = dynamic_cast<const TDiagnosticGrilleCours*>(InfoGrille().InfoCommune()->Diagnostic());
    // Still a success: without a diagnostic, or for a place beyond the week, the three sets stay
    // empty and the state rests on the course, the grid and the cell's week.
    if (diag == nullptr || place >= b.ParametresTemps()->PlacesParSemaine())
        return true;
    if (const TDiagnostics* d = diag->GetDiagnostics()) {
        // Public holidays block like any other constraint: weeks 3 and 4 blocked and week 8 a
        // holiday give 3, 4 and 8.
        E.Bloquantes = UnionSemaines(d->DomaineBloquantCours(place, TypeGenreDomaine::DToutDomaine),
                                     d->DomaineFerieCours(place, TypeGenreDomaine::DToutDomaine));
        E.Tolerees = d->DomaineTolereCours(place, TypeGenreDomaine::DToutDomaine);
    }
    if (const TValPlaces* v = diag->GetValPlaces())
        E.Meilleures = v->MeilleurDomaine(place);
    return true;
}

void TSXGrilleCoursEmploiHebdo::paintEvent(QPaintEvent* AEvenement)
{
    // Dropped before the paint and again after it, because the selection or the locked weeks may
    // change between two paints.
    FEntreesCommunesValides = false;
    FEnPeinture = true;
    TSXGrilleCours::paintEvent(AEvenement);
    FEnPeinture = false;
    FEntreesCommunesValides = false;
}

int32_t TSXGrilleCoursEmploiHebdo::GetEtatCelluleDeplacement(const TypeCelluleMaster& ACellule) const
{
    TypeEntreesEtatCelluleHebdo e;
    // Also the answer when the moved course can no longer be read from the base.
    if (!EntreesEtatCellule(ACellule, e))
        return cEtatCelluleAucun;
    return EtatCelluleDeplacementHebdo(e);
}

} // namespace orv
