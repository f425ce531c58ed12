#pragma once
// TValPlaces: the result of evaluating one course at every place of the week. Per place (the
// base's place number) it keeps a value per week, the weeks in which the course cannot go
// there, the causes recorded per week, the best weeks and whether the course can be placed
// there. The placement driver fills it (Interdire, IntegrerNouvelleValeur, SetMeilleurDomaine);
// grids, the course sheet and the searches read it.
//
// Values add with saturation (TMethodesMathematique::IncrementerSansDebordement): 2147483647
// is plus infinity and -2147483647 a forbidden place, both absorbing later additions.
//
// TCumulsPlaces: per-week counters of the same shape, counted down by Decrementer, that a
// TValPlaces can absorb (FusionnerValP).
//
// Place numbers are trusted (only PlacePossible checks its place). One table of records,
// reused course after course through Init.

#include "business/evaluation/PonderationsCalculateur.h"
#include "solver/diagnostic/Diagnostics.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/numerique/VecteurSemaine.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TEvalRess;

using TypeDiagnosticsHebdo = std::array<TypeDiagnostics, TypeDomaine::NombreSemainesAnnee>;

struct TypeValPlace
{
    TypeIntegerParSemaine ValInt;
    TypeDomaine Impossible;
    TypeDiagnosticsHebdo Diagnostics;
    TypeDomaine MeilleurDomaine;
    int32_t ValeurPlace;
    bool PlacePossible;
};

struct TypeCumulPlace
{
    std::array<uint8_t, TypeDomaine::NombreSemainesAnnee> ValByte;
    TypeDomaine Impossible;
    TypeDiagnosticsHebdo Diagnostics;
};

class TCumulsPlaces
{
public:
    explicit TCumulsPlaces(uint32_t ANombrePlaces);

    uint32_t Nombre() const { return FNombre; }
    // Every counter takes AValeur; when it is not 0, no week is impossible and no cause is kept.
    void Remplir(uint8_t AValeur);
    // Records 1 and following become copies of record 0.
    void RecopierValeurIndice0();
    // Counts AValeur down on the weeks of ADomaine that are not impossible; the weeks whose
    // counter reaches 0 become impossible with the cause, and are answered.
    TypeDomaine Decrementer(uint32_t APlace, const TypeDomaine& ADomaine, int32_t AValeur, TypeDiagnostic ACauseDiagno);

    const TypeCumulPlace& Place(uint32_t APlace) const { return FTable[APlace]; }
    TypeCumulPlace& Place(uint32_t APlace) { return FTable[APlace]; }

private:
    uint32_t FNombre;
    std::vector<TypeCumulPlace> FTable;
};

// What the choice of the best place needs of the time grid and the half-board parameters.
struct TypeParametresMeilleurePlace
{
    uint32_t PlacesParJour = 1;
    bool RegroupementAutourDP = false;
    uint32_t PlaceDemiJournee = 0;
};
// ABase's (places per day 1 when the base has no time grid).
TypeParametresMeilleurePlace ParametresMeilleurePlaceDeLaBase(TBaseXiOV& ABase);

class TValPlaces
{
public:
    explicit TValPlaces(uint32_t ANombrePlaces);

    uint32_t Nombre() const { return FNombre; }
    // Every record to zero, FDomaineEvaluation to every week.
    void Init();

    TypeDomaine DomaineImpossible(uint32_t APlace) const { return FTable[APlace].Impossible & FDomaineEvaluation; }
    TypeDomaine MeilleurDomaine(uint32_t APlace) const { return FTable[APlace].MeilleurDomaine; }
    int32_t ValeurPlace(uint32_t APlace) const { return FTable[APlace].ValeurPlace; }
    // False for a place not below Nombre().
    bool PlacePossible(uint32_t APlace) const { return APlace < FNombre && FTable[APlace].PlacePossible; }
    const TypeValPlace& Place(uint32_t APlace) const { return FTable[APlace]; }

    // Stores the best and the impossible weeks (each within the evaluated weeks; the impossible
    // ones replaced), the place being possible when the best weeks are not empty, meet no
    // impossible week and number at least ANbSemainesRequises.
    void SetMeilleurDomaine(uint32_t APlace, int32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                            const TypeDomaine& ADomaineImpossible);
    // The causes of the place over the weeks.
    TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const;
    // Records a cause against the place on the weeks (impossible unless DAucune or a wish),
    // passing it on to the course diagnosis when given.
    void Interdire(uint32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACauseDiagno,
                   TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                   uint32_t ANumeroRelationCours);
    // Adds each week's value on the weeks of ADomaine (saturating; no week becomes impossible).
    void IntegrerNouvelleValeur(uint32_t APlace, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine);
    // Adds AValeur on the weeks of ADomaine not yet impossible; the weeks that reach the
    // forbidden mark become impossible and go to the course diagnosis when given.
    void Ponderer(uint32_t APlace, const TypeDomaine& ADomaine, int32_t AValeur, TypeDiagnostic ACauseDiagno,
                  TypeGenreDiagnostic AGenreDiagno, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                  uint32_t ANumeroRelationCours);
    // Takes the impossible weeks and the causes of a table of counters of the same size.
    void FusionnerValP(const TCumulsPlaces& ACumuls);
    // Adds the resource-day values of each start place (a course must end within the week).
    void FusionnerEval(TEvalRess& AEvalRess, const TypeDomaine& ADomaine, uint32_t ADuree,
                       const TypePonderationsCalculateur& APonderationsCalculateur);
    // The best place and its weeks (AMeilleurePlace is Nombre() when none). When the weeks
    // worth choosing run out before ANombreSemaines are taken, the weeks taken so far answer.
    void TrouverMeilleurs(const TypeDomaine& ADomainePotentiel, uint32_t ANombreSemaines,
                          const EnsembleCardinal& APlacesActuelles, uint32_t ADureeDuCours, bool AAvecDiagnostic,
                          uint32_t& AMeilleurePlace, TypeDomaine& AMeilleurDomaine,
                          const TypeDomaine& ADomainePrioritaire, const TypeParametresMeilleurePlace& AParametres);

    TypeDomaine FDomaineEvaluation = DomainePlein;

private:
    // Chooses up to ANombre weeks of A at the place (see TrouverMeilleurs); answers them and
    // their saturated value.
    TypeDomaine ChoisirSemaines(const TypeValPlace& APlace, const TypeDomaine& A, const TypeDomaine& APrioritaire,
                                uint32_t ANombre, int32_t& AValeur) const;

    uint32_t FNombre;
    std::vector<TypeValPlace> FTable;
};

} // namespace orv
