#pragma once
// The occupation of a resource, in the words of Occupation.h: from its wishes and
// unavailabilities and from the courses it takes part in. Three views: the yearly grid of the
// current resource, week by week (RemplirGrilleAnnuelleRessourceCourante); one per-place array
// summing up a week set for the current resource, alone or with its related resources
// (CalculerRubriqueSurDomaine); and arrays built record by record for the screens that edit
// availabilities, which are written back through the availability writer.
//
// Every week set is taken on the weeks of the school year; week loops walk the set bits. Every
// routine stops at the last place of the week (records and courses left beyond it by a change
// of grid or an import are clipped). The current resource is the resource table's current
// article; cursors moved for the computation are put back.
//
// Threads: the user-interface thread only.

#include "business/occupation/Occupation.h"
#include "business/parcours/DelegueParcours.h"
#include "platform/rtl/Statut.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

class TParametresTemps;

namespace TDisponibiliteRessource {
// The availability record of that number in the base (an empty record when missing).
TypeDisponibiliteRessource Get(TBaseXiOV& ABase, uint32_t ANumero);
} // namespace TDisponibiliteRessource

// The current resource's records of the genre (those whose weeks meet ADomaine, unless
// AbSansFiltre), in the order of resource and genre, the availability cursor on each; the
// resource cursor is put back on the resource after each call and both cursors at the end.
bool ParcourirDisponibilitesRessourceCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                              TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                              bool AbSansFiltre);

// Fills GrilleAnnuelleCourante for the current resource over ADomaine: with AAvecDisponibilites
// its unavailabilities and wishes (both marked unavailable in the weekly arrays; the summary of a
// room group tells them apart), then its courses (ARoutine, when given, is called instead). A
// weekly word holds the course number (the last course met); for a room group it counts the
// bookings of the group and of its rooms, and the summary takes the greatest count of a week.
void RemplirGrilleAnnuelleRessourceCourante(TBaseXiOV& ABase, bool AAvecDisponibilites, const TypeDomaine& ADomaine,
                                            const std::function<void()>& ARoutine = {});

// The occupation of the current resource (with its related resources: a group with its members,
// a class with its parts, a part with its class) over the processing weeks, in one array: the
// flags of its records, and the course number (MasqueNumeroOccupation for several courses). A
// room group gives the summary of its yearly grid (the greatest number of bookings at once).
void CalculerRubriqueSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaineDeTraitement,
                                TypeTableauParPlace& ATableau, bool AAvecRessourcesApparentees);
// CalculerRubriqueSurDomaine over ADomaine1 ∩ ADomaine2 for the current resource (a TD part or an
// option: its class), with related resources unless a class is computed; then, with
// AAvecCoursDesParties and for a resource neither teacher nor room, the numbers come again from
// the courses of the resource and of its parts over ADomaine2.
void CalculerOccupationRessourceCourante(TBaseXiOV& ABase, bool AAvecCoursDesParties, const TypeDomaine& ADomaine1,
                                         const TypeDomaine& ADomaine2, TypeTableauParPlace& ATableau);

// Record-by-record builders. The "every week" flag of a record's genre comes from that record
// alone (ADomaine minus its weeks is empty); a later record overwrites it.
void AjouterDisponibiliteAuTableauParPlace(TBaseXiOV& ABase, uint32_t ANumeroDisponibilite,
                                           TypeTableauParPlace& ATableau, const TypeDomaine& ADomaine);
// The records of the resource (of its class for a TD part or an option) meeting the weeks.
void AjouterDisponibilitesRessourceAuTableauParPlace(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                     TypeTableauParPlace& ATableau, const TypeDomaine& ADomaine);
// The places of the placed course whose relation with the resource holds in the weeks.
void AjouterCoursAuTableauParPlace(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   TypeTableauParPlace& ATableau, const TypeDomaine& ADomaine);

// The places covered by the course's records of the genre (the set sized for the base).
void PlacesDisponibiliteCoursDeGenre(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeOccupation& APlaces,
                                     TypeGenreDisponibilite AGenre);

// The writer of availability records: by default the client wrappers of the resource and course
// services (AjouterDisponibiliteRessourceViaService...); tests install their own. Each answers
// success, or the service's reason of a refusal.
class IEcritureDisponibilites
{
public:
    virtual ~IEcritureDisponibilites() = default;
    virtual TStatut SupprimerDisponibilitesRessource(uint32_t ANumeroRessource) = 0;
    virtual TStatut AjouterDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) = 0;
    virtual TStatut SupprimerDisponibilitesCoursDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) = 0;
    virtual TStatut EnleverDisponibiliteCours(uint32_t ANumeroCours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) = 0;
    virtual TStatut AjouterDisponibiliteCours(uint32_t ANumeroCours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) = 0;
};
// Installs a writer (not owned) in place of the service wrappers; nullptr puts them back.
void DefinirEcritureDisponibilites(IEcritureDisponibilites* AEcriture);
// The writer installed; null when the service wrappers of the base written write.
IEcritureDisponibilites* DonnerEcritureDisponibilites();

// Replaces every record of the resource by one-place records read from the array (a place gives
// an unavailability and a wish at most), all the weeks of the year. The deletion and the
// additions run in one transaction of the base, rolled back when any call fails: the refusal
// then, with the service's reason, and the resource keeps its records.
TStatut EcrireDisponibilitesRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeTableauParPlace& ATableau);
// Replaces the course's records of the genre on the weeks by one record per run of consecutive
// places of the set (3-5 and 9-9 for 3, 4, 5 and 9); during a conversion of the time grid, the
// runs are read on the former grid and converted. In one transaction, as above.
TStatut EcrireDisponibilitesCoursDeGenre(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeOccupation& APlaces,
                                         TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine);

// Moves a place interval of the former time grid (set below) to the current grid; false when
// nothing of it is left on the working days.
[[nodiscard]] bool ConvertirIntervallePlaces(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                             const TParametresTemps& AParametresTemps);
void DefinirPlacesParJourAncienneGrille(uint32_t APlacesParJour);
void DefinirPlacesParHeureAncienneGrille(uint32_t APlacesParHeure);

} // namespace orv
