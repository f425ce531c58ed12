/*
 * Evaluates a course with the solver over the grid's weeks and answers placement and resize
 * questions from the stored tables. Diagnostiquer fills the entry of one duration and makes that
 * duration current; the getters read whichever entry is current, so their answers follow the last
 * diagnosis. DiagnostiquerMarqueur turns the result into the best position, and ValiderRetaillage
 * runs a diagnosis itself before it looks for blocked weeks.
 */
#include "grid/cours/DiagnosticGrilleCours.h"

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/cours/InfoGrilleCours.h"

#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TDiagnosticGrilleCours::TDiagnosticGrilleCours(IContexteGrille* AContexte) : TDiagnosticGrille(AContexte) {}

TDiagnosticGrilleCours::~TDiagnosticGrilleCours() = default;

TInfoGrilleCours* TDiagnosticGrilleCours::Grille() const
{
    // Null when the context is not a course grid, which is why callers test the result before
    // using it.
    return dynamic_cast<TInfoGrilleCours*>(FContexte.get());
}

TDiagnosticGrilleCours::TypeEntree* TDiagnosticGrilleCours::Entree(int32_t ADuree) const
{
    // Slots are created in bulk, so one may exist for a duration never evaluated: an empty
    // Diagnostics marks it. The initial duration of -1 is refused here too.
    if (ADuree < 0 || size_t(ADuree) >= FParDuree.size() || !FParDuree[size_t(ADuree)].Diagnostics)
        return nullptr;
    return const_cast<TypeEntree*>(&FParDuree[size_t(ADuree)]);
}

const TDiagnostics* TDiagnosticGrilleCours::GetDiagnostics() const
{
    const TypeEntree* e = Entree(FDureeDernierDiag);
    return e ? e->Diagnostics.get() : nullptr;
}

const TValPlaces* TDiagnosticGrilleCours::GetValPlaces() const
{
    const TypeEntree* e = Entree(FDureeDernierDiag);
    return e ? e->ValPlaces.get() : nullptr;
}

const TypeEvaluationCours* TDiagnosticGrilleCours::GetEvaluation() const
{
    const TypeEntree* e = Entree(FDureeDernierDiag);
    return e ? &e->Evaluation : nullptr;
}

TypeDomaine TDiagnosticGrilleCours::DomaineAEvaluer(const TInfoCours* AInfoCours) const
{
    const TInfoGrilleCours* g = Grille();
    if (g == nullptr || AInfoCours == nullptr)
        return DomaineVide;
    return g->GetDomaineEvaluation(g->GetDomaineGrille(), AInfoCours);
}

void TDiagnosticGrilleCours::Diagnostiquer(TInfoCours* AInfoCours, const TypePosition& APosition)
{
    FPositionDernierDiag = APosition;
    TInfoGrilleCours* g = Grille();
    if (g == nullptr || AInfoCours == nullptr)
        return;
    const bool simule = AInfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursSimule;
    // The duration serves as an index below, hence the clamp of negative values to 0, the slot
    // shared with simulated courses.
    const int32_t duree = simule ? 0 : std::max(0, APosition.Duree);
    if (AInfoCours->NumeroRef != FCours) {
        FParDuree.clear();
        FCours = AInfoCours->NumeroRef;
    }
    const uint32_t placesParJour = g->XiB()->ParametresTemps()->PlacesParJour();
    // One slot per duration from 0 to a full day: 20 places a day give 21 slots. Both resizes must
    // come before the reference to the entry is taken, since growing the vector would invalidate
    // it.
    if (FParDuree.size() < size_t(placesParJour) + 1)
        FParDuree.resize(size_t(placesParJour) + 1);
    if (size_t(duree) >= FParDuree.size())
        FParDuree.resize(size_t(duree) + 1);
    // Set before the early return, so that the getters switch to this duration even when its entry
    // is reused.
    FDureeDernierDiag = duree;
    TypeEntree& e = FParDuree[size_t(duree)];
    if (duree > 0 && e.Diagnostics)
        return;
    const uint32_t places = g->XiB()->ParametresTemps()->PlacesParSemaine();
    e.Diagnostics = FairePossede<TDiagnostics>(*g->XiB(), places);
    e.ValPlaces = FairePossede<TValPlaces>(places);
    e.Evaluation = {};
    const TypePreferencesGrilleCours p = g->ParametresUtilisateur();
    EvaluerCours(*g->XiB(), AInfoCours->NumeroRef, DomaineAEvaluer(AInfoCours), duree, e.ValPlaces.get(),
                 e.Diagnostics.get(), true, false, p.PlacementSurJourFerie, 0, DomaineVide,
                 TContexteMasterOV::PonderationsParDefaut(), e.Evaluation);
    // Counts real evaluations only: durations 2, 2, 3, 2, 3 for one course leave it at 2.
    ++FNbEvaluations;
}

TypePosition TDiagnosticGrilleCours::DiagnostiquerMarqueur(const TMarqueur& AMarqueur)
{
    TDiagnosticGrille::DiagnostiquerMarqueur(AMarqueur);
    // A simulated course is evaluated under duration 0, so the getters must be pointed at that
    // slot before the evaluation is read.
    if (AMarqueur.InfoCours && AMarqueur.InfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursSimule)
        FDureeDernierDiag = 0;
    TypePosition p = AMarqueur.PositionSelectionnee();
    const TypeEvaluationCours* e = GetEvaluation();
    const TInfoGrilleCours* g = Grille();
    // The marker's position is kept as a base and moved to the best place; it is reset when there
    // is no evaluation, no week for the best place, or the grid cannot express that place.
    if (g == nullptr || e == nullptr || e->MeilleurDomaine.EstVide()
        || !g->SetPlaceEtDomaineDansPosition(e->MeilleurePlace, e->MeilleurDomaine, p))
        InitialiserPosition(p);
    return p;
}

bool TDiagnosticGrilleCours::ValiderRetaillage(const TypePosition& APosition, const TInfoCours* AInfoCours)
{
    TInfoGrilleCours* g = Grille();
    if (g == nullptr || AInfoCours == nullptr)
        return false;
    // A simulated copy keeps the duration of the course it copies.
    if (AInfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursSimule)
        return APosition.Duree == AInfoCours->Position.Duree;
    TypeCours c;
    const bool existe = g->XiB()->XiCours()->TryGet(AInfoCours->NumeroRef, c);
    // Makes the requested duration current, so the tables read next are those of the new size and
    // not of the course's present one.
    Diagnostiquer(const_cast<TInfoCours*>(AInfoCours), APosition);
    const TDiagnostics* d = GetDiagnostics();
    if (d == nullptr)
        return false;
    uint32_t place = 0;
    TypeDomaine semaines;
    g->PositionEnPlaceEtDomaine(APosition, place, semaines);
    if (place >= g->XiB()->ParametresTemps()->PlacesParSemaine())
        return false;
    // The weeks of the position in which a blocking diagnosis holds at this place.
    const TypeDomaine bloquees = d->DomaineParDiagnosticsCumulSurDomainePlace(place, TypeDiagnostics(cMasqueDiagnosticsRetaillage), semaines);
    // A manual block needs just one free week: asked for weeks 3 to 6 with 3 and 4 blocked, it is
    // accepted thanks to 5 and 6.
    if (AInfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursManuel)
        return !TypeDomaine(semaines.Masquee() & ~bloquees.Masquee()).EstVide();
    if (!existe)
        return false;
    // A placed course is judged on the weeks it occupies, an unplaced one on its potential weeks,
    // in both cases limited to those of the position.
    const bool place_ = c.Place < g->XiB()->ParametresTemps()->NONPLACE();
    const TypeDomaine siennes = (place_ ? c.DomaineCours : c.DomainePotentiel) & semaines;
    // One blocked week among its own is enough to refuse. With a course at place 0 and another of
    // the same teacher at place 3, duration 3 covers 0 to 2 and passes, while 4 reaches place 3
    // and fails.
    return (siennes & bloquees).EstVide();
}

} // namespace orv
