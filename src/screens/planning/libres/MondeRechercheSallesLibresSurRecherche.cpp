/*
 * Answers the search half of the free-room screen's world from one search object, created with the
 * world and owned by it. Scope, chosen place and cumulated weeks are read from and written to that
 * object's fields, while searches and tables are calls passed on to it. The sheet is reached
 * through the course operations and may be absent. The chosen place is set first, then the
 * placement reads it from the search.
 */
#include "screens/planning/libres/MondeRechercheSallesLibresSurRecherche.h"

#include "editing/libres/PlacementPlaceChoisie.h"
#include "editing/libres/RechercheSallesLibres.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"

namespace orv {

TMondeRechercheSallesLibresSurRecherche::TMondeRechercheSallesLibresSurRecherche(
    TContexteOperationsCours& AOperations, IMondeSallesLibres& AEnvironnement)
    : FOperations(AOperations), FEnvironnement(AEnvironnement),
      FRecherche(FairePossede<TRechercheSallesLibres>(AOperations, AEnvironnement))
{
}

// Defined here and not in the header, where TRechercheSallesLibres is only declared: destroying
// the owned search needs its complete type.
TMondeRechercheSallesLibresSurRecherche::~TMondeRechercheSallesLibresSurRecherche() = default;

uint8_t TMondeRechercheSallesLibresSurRecherche::PerimetreSalles() const
{
    return FRecherche->ModeSallesRecherche;
}

void TMondeRechercheSallesLibresSurRecherche::DefinirPerimetreSalles(uint8_t APerimetre)
{
    // Values 0, 1 and 2 are kept and anything larger becomes 2, so 3 and 255 both give 2.
    // PerimetreSalles() therefore returns at most 2 after this call.
    FRecherche->ModeSallesRecherche = APerimetre <= 2 ? APerimetre : 2;
}

void TMondeRechercheSallesLibresSurRecherche::DefinirDureeFiche(uint32_t ADuree)
{
    // Without a sheet the duration is dropped. It is not kept for a sheet that comes later.
    if (FOperations.Fiche)
        FOperations.Fiche->DureeDesCours = int32_t(ADuree);
}

void TMondeRechercheSallesLibresSurRecherche::ChangerDomaineRecherche(TypeRechercheSalle AMode,
                                                                      const TypeDomaine& ASemaines)
{
    const bool reservation = AMode == TypeRechercheSalle::tr_ReservationSalle;
    // Only tr_ReservationSalle counts as a reservation; any other mode is handled as a search for
    // a course. The period is applied before the cumulated weeks are reset, and both calls must
    // get the same flag.
    FRecherche->AppliquerPeriodeRecherche(reservation, ASemaines);
    FRecherche->InitialiserCumulSallesDuCours(reservation);
}

void TMondeRechercheSallesLibresSurRecherche::InitialiserRechercheSalles()
{
    FRecherche->Initialiser();
}

void TMondeRechercheSallesLibresSurRecherche::LibererRechercheSalles()
{
    FRecherche->Liberer();
}

bool TMondeRechercheSallesLibresSurRecherche::RechercherPlacesLibres(TypeRechercheSalle AMode,
                                                                     const std::vector<uint32_t>& ASousFamilles,
                                                                     uint32_t AEffectif, bool AToutesRubriques,
                                                                     bool ASemaineParSemaine, uint32_t ASite)
{
    return FRecherche->RechercherPlacesLibres(AMode, ASousFamilles, AEffectif, AToutesRubriques, ASemaineParSemaine,
                                              ASite);
}

uint32_t TMondeRechercheSallesLibresSurRecherche::NombreSallesLibres(uint32_t APlace, bool ASemaineParSemaine,
                                                                     bool& ACouvert) const
{
    return FRecherche->NombreSallesLibresCouvrant(APlace, ASemaineParSemaine, ACouvert);
}

TXiPlaceLibre* TMondeRechercheSallesLibresSurRecherche::TablePlace(uint32_t APlace) const
{
    return FRecherche->TablePlace(APlace);
}

TXiSalleLibre* TMondeRechercheSallesLibresSurRecherche::SallesLibres() const
{
    return FRecherche->SallesLibres();
}

bool TMondeRechercheSallesLibresSurRecherche::DiagnosticIncompatible(uint32_t APlace) const
{
    // The test of Fiche comes first because the second operand dereferences it. With no sheet the
    // answer is false and the search is not consulted.
    return FOperations.Fiche && FRecherche->DiagnosticIncompatible(APlace, FOperations.Fiche->DomainePotentielFiche);
}

void TMondeRechercheSallesLibresSurRecherche::DefinirPlaceChoisie(uint32_t APlace)
{
    // Only stores the place. DeplacerCoursALaPlaceChoisie takes no place argument, so this must be
    // called before it.
    FRecherche->PlaceChoisie = APlace;
}

void TMondeRechercheSallesLibresSurRecherche::CumulerSallesChoisies()
{
    FRecherche->CumulerSemainesSallesChoisies();
}

TypeDomaine TMondeRechercheSallesLibresSurRecherche::DomaineSallesExistantes() const
{
    return FRecherche->DomaineSallesDuCours;
}

QString TMondeRechercheSallesLibresSurRecherche::TexteCumulSallesExistantes() const
{
    return FRecherche->TexteSemainesDuCours;
}

TypeDomaine TMondeRechercheSallesLibresSurRecherche::DomaineSallesChoisies() const
{
    return FRecherche->DomaineCumulSallesChoisies;
}

QString TMondeRechercheSallesLibresSurRecherche::TexteCumulSalles() const
{
    return FRecherche->TexteSemainesCumul;
}

TStatutOu<uint32_t> TMondeRechercheSallesLibresSurRecherche::DeplacerCoursALaPlaceChoisie(TypeRechercheSalle AMode,
                                                                                          uint32_t AModele)
{
    // The orv:: prefix is needed: inside the class the plain name finds this two-argument member
    // first and hides the free function.
    return orv::DeplacerCoursALaPlaceChoisie(*FRecherche, FOperations, FEnvironnement, AMode, AModele);
}

} // namespace orv
