#include "selftest/basexml/ConteneurDiagnosticOV.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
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
    uint32_t m = 0;
    for (uint32_t i = 0; i < 32; ++i)
        if (ACauses.Contient(TypeSymptome(i)))
            m |= uint32_t(1) << i;
    return m;
}

} // namespace

void TConteneurDiagnosticOV::AjouterCauses(uint32_t AMasque, uint32_t APlace, uint32_t APlacesJour, uint32_t AJours,
                                           TypeEchecsCours& AEchecs)
{
    for (uint32_t i = 0; i < 32; ++i) {
        if ((AMasque & (uint32_t(1) << i)) == 0)
            continue;
        auto e = std::find_if(AEchecs.begin(), AEchecs.end(), [i](const TypeEchecCours& x) { return x.Diagnostic == i; });
        if (e == AEchecs.end()) {
            AEchecs.push_back({TEnsemblesCardinal(AJours), i});
            e = AEchecs.end() - 1;
        }
        const uint32_t jour = APlace / APlacesJour;
        if (jour < e->Places.size())
            (void)e->Places[jour].Ajouter(APlace % APlacesJour);
    }
}

void TConteneurDiagnosticOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    FEchecCours.clear();
    FEchecRessource.clear();
    const auto* cours = dynamic_cast<const TConteneurCours*>(FConteneurPere);
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    TypeCours c;
    if (!cours || !base.XiCours()->TryGet(ANumero, c))
        return;
    if (cours->FNonEvaluable && c.ParenteCours == TypeParenteCours::CoursPere)
        return;
    // Makes sure the kinds table exists before the positions are read.
    (void)TableGenresDiagnostics();
    const uint32_t placesJour = base.ParametresTemps()->PlacesParJour();
    const uint32_t placesSemaine = base.ParametresTemps()->PlacesParSemaine();
    if (placesJour == 0)
        return;
    const uint32_t jours = placesSemaine / placesJour;
    const TypeDomaine semaines = cours->DomaineEvalCours();

    TValPlaces valeurs(placesSemaine);
    Possede<TDiagnostics> diagnostics = FairePossede<TDiagnostics>(placesSemaine);
    IEnvironnementSolveur& environnement = DonnerEnvironnementSolveur();
    TypeEvaluationCours resultat;
    EvaluerPlacesCours(ANumero, semaines, &valeurs, diagnostics.get(), false, false, environnement.PlacementSurJourFerie(),
                       FlagsEtatsVerrouillage(environnement.EtatsOuLeVerrouillageEstActif()),
                       environnement.PonderationsCalculateur(), resultat);

    const uint32_t places = jours * placesJour;
    for (uint32_t q = 0; q < places; ++q)
        AjouterCauses(Masque(diagnostics->DiagnosticsCoursParDomaine(q, semaines)), q, placesJour, jours, FEchecCours);
    for (const TypeRessourceCours& r : cours->FTabRess) {
        TypeEchecsCoursRessource entree{r.Numero, r.Genre, {}};
        for (uint32_t q = 0; q < places; ++q)
            AjouterCauses(Masque(diagnostics->DiagnosticsRessourceParDomaine(q, semaines, r.NumeroBase, r.NumeroRelation)), q,
                          placesJour, jours, entree.Diagnostics);
        if (!entree.Diagnostics.empty())
            FEchecRessource.push_back(std::move(entree));
    }
}

} // namespace orv
