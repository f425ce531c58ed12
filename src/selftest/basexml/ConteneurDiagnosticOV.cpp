/*
 * Evaluates a course with the solver and turns the causes found at each place of the week into
 * diagnostic entries. LectureBase drives it: EvaluerCours fills FDiagnostics, the two mask methods
 * query it place by place, and AjouterCauses sorts each mask into per-day sets. The owner course
 * must have been read first, because its weeks, resources and relation numbers are used here.
 */
#include "selftest/basexml/ConteneurDiagnosticOV.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/ConteneurCours.h"
#include "selftest/basexml/GenresDiagnostics.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// The 32-bit mask of a set of solver causes, bit i for cause i.
uint32_t Masque(const TypeDiagnostics& ACauses)
{
    // The shifted 1 is unsigned so that bit 31 can be set without signed overflow.
    uint32_t m = 0;
    for (uint32_t i = 0; i < 32; ++i)
        if (ACauses.Contient(TypeSymptome(i)))
            m |= uint32_t(1) << i;
    return m;
}

} // namespace

// Bit i is stored as position i of the kinds table, so that table must keep the order of the
// solver's causes. With 10 places a day, mask 5 at place 14 adds place 4 of day 1 to entries 0 and
// 2. APlacesJour must not be 0.
void TConteneurDiagnosticOV::AjouterCauses(uint32_t AMasque, uint32_t APlace, uint32_t APlacesJour, uint32_t AJours,
                                           TypeEchecsCours& AEchecs)
{
    for (uint32_t i = 0; i < 32; ++i) {
        if ((AMasque & (uint32_t(1) << i)) == 0)
            continue;
        auto e = std::find_if(AEchecs.begin(), AEchecs.end(), [i](const TypeEchecCours& x) { return x.Diagnostic == i; });
        if (e == AEchecs.end()) {
            AEchecs.push_back({TEnsemblesCardinal(AJours), i});
            // The iterator is taken again because push_back may have moved the entries.
            e = AEchecs.end() - 1;
        }
        const uint32_t jour = APlace / APlacesJour;
        if (jour < e->Places.size())
            (void)e->Places[jour].Ajouter(APlace % APlacesJour);
    }
}

TConteneurDiagnosticOV::TConteneurDiagnosticOV(uint32_t ANumabs, TCorrespondance* ACorrespondant)
    : TConteneurDiagnostic(ANumabs, ACorrespondant)
{
}

TConteneurDiagnosticOV::~TConteneurDiagnosticOV() = default;

// An owner that is not a course gives no weeks at all.
TypeDomaine TConteneurDiagnosticOV::CopierDomaineEvaluation() const
{
    const auto* cours = dynamic_cast<const TConteneurCours*>(FConteneurPere);
    return cours ? cours->DomaineEvalCours() : DomaineVide;
}

// Replaces any earlier diagnostics. The place values are needed for the call only and are dropped
// on return; what is kept is FDiagnostics.
void TConteneurDiagnosticOV::EvaluerCours(uint32_t AIBase, uint32_t ACours, const TypeDomaine& ASemaines)
{
    const uint32_t placesSemaine = BaseOVDeRang(AIBase).ParametresTemps()->PlacesParSemaine();
    TValPlaces valeurs(placesSemaine);
    FDiagnostics = FairePossede<TDiagnostics>(BaseOVDeRang(AIBase), placesSemaine);
    IEnvironnementSolveur& environnement = DonnerEnvironnementSolveur();
    TypeEvaluationCours resultat;
    EvaluerPlacesCours(BaseOVDeRang(AIBase), ACours, ASemaines, &valeurs, FDiagnostics.get(), false, false,
                       environnement.PlacementSurJourFerie(),
                       FlagsEtatsVerrouillage(environnement.EtatsOuLeVerrouillageEstActif()),
                       environnement.PonderationsCalculateur(), resultat);
}

// With no evaluation under way the mask is 0, which adds no entry.
uint32_t TConteneurDiagnosticOV::DiagnosticsDePlace(uint32_t APlace, const TypeDomaine& ASemaines) const
{
    return FDiagnostics ? Masque(FDiagnostics->DiagnosticsCoursParDomaine(APlace, ASemaines)) : 0;
}

// The solver's query takes the resource before the relation, the reverse of the order here.
uint32_t TConteneurDiagnosticOV::DiagnosticsRessourceDePlace(uint32_t APlace, const TypeDomaine& ASemaines,
                                                             uint32_t ARelation, uint32_t ARessource)
{
    return FDiagnostics ? Masque(FDiagnostics->DiagnosticsRessourceParDomaine(APlace, ASemaines, ARessource, ARelation)) : 0;
}

void TConteneurDiagnosticOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    // Cleared before the early returns, so a course that is not found or not evaluated keeps no
    // entries from a previous reading.
    FEchecCours.clear();
    FEchecRessource.clear();
    const auto* cours = dynamic_cast<const TConteneurCours*>(FConteneurPere);
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    TypeCours c;
    if (!cours || !base.XiCours()->TryGet(ANumero, c))
        return;
    // Both conditions are needed: a non-evaluable course that is not a parent is still evaluated.
    if (cours->FNonEvaluable && c.ParenteCours == TypeParenteCours::CoursPere)
        return;
    // Makes sure the kinds table exists before the positions are read.
    (void)TableGenresDiagnostics();
    const uint32_t placesJour = base.ParametresTemps()->PlacesParJour();
    // Guards the division below and those in AjouterCauses.
    if (placesJour == 0)
        return;
    const uint32_t jours = base.ParametresTemps()->PlacesParSemaine() / placesJour;
    const TypeDomaine semaines = CopierDomaineEvaluation();
    EvaluerCours(AIBase, ANumero, semaines);

    // Counts whole days only: 5 days of 10 places give places 0 to 49, and the day index stays
    // below the number of day sets.
    const uint32_t places = jours * placesJour;
    for (uint32_t q = 0; q < places; ++q)
        AjouterCauses(DiagnosticsDePlace(q, semaines), q, placesJour, jours, FEchecCours);
    for (const TypeRessourceCours& r : cours->FTabRess) {
        // The entry carries the resource's number in the correspondence, which the document uses,
        // while the solver is queried with its base number and relation.
        TypeEchecsCoursRessource entree{r.Numero, r.Genre, {}};
        for (uint32_t q = 0; q < places; ++q)
            AjouterCauses(DiagnosticsRessourceDePlace(q, semaines, r.NumeroRelation, r.NumeroBase), q, placesJour, jours,
                          entree.Diagnostics);
        // A resource without any cause gets no entry, so the number of entries compared later is
        // that of the resources with a diagnostic.
        if (!entree.Diagnostics.empty())
            FEchecRessource.push_back(std::move(entree));
    }
    // The entries hold their own place sets, so the evaluation can go.
    FDiagnostics = {};
}

} // namespace orv
