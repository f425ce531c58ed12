#pragma once
// The occupation durations kept in the resource records (TauxOccupation1 over the year,
// TauxOccupation2 over the weeks shown; for a teacher also OccupationPondere1 and 2, weighted by
// his courses' weightings; for a room group its peaks of rooms in use), computed on the client
// side and written straight into the resource table.
//
// Recomputing them at every change would be slow: the change handlers only mark the resources a
// change affects, and a marked resource is recomputed when a list row is about to show it, or
// all marked resources at once. The set of marked resources is sorted and holds each resource
// once.
//
// The update record and its set are the base's own (TEtatOccupationBase): marking or recomputing
// the resources of one base leaves another's as they were. The set is emptied with the base's
// graphical globals.
// Threads: the user-interface thread only.

#include "runtime/application/AvecPatience.h"
#include "values/conteneurs/TypeTableauIndices.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TParametresOccupation;

enum class TypeGenreRessource : uint8_t;

struct TypeEnregistrementMiseAJour
{
    // The name of the update in the progress caption.
    QString Libelle;
    // The recomputation of the current resource.
    void (*Traitement)(TBaseXiOV& ABase) = nullptr;
    // The resources to update, sorted, each once.
    TypeTableauIndices Ressources;
};

// The update record of the base's resources' occupations.
TypeEnregistrementMiseAJour& MiseAJourOccupations(TBaseXiOV& ABase);

// ---- marking

void MarquerRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The resource and its mother (the class of a part, the room group of a room).
void MarquerRessourceEtMere(TBaseXiOV& ABase, uint32_t ANumeroRessource);
void MarquerRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources);
// The current resource and, for a room, its mother room; answers false (a walk goes on).
bool MarquerRessourceCourante(TBaseXiOV& ABase, void* AParametre = nullptr);
void MarquerToutesLesRessources(TBaseXiOV& ABase);
// When the relation's family applies to subjects: every resource of every course of its subject.
void MarquerRessourcesDesCoursDeLaFamille(TBaseXiOV& ABase, uint32_t ANumeroRelationFamille);
void ViderRessourcesAMettreAJour(TBaseXiOV& ABase);
void ReinitialiserRessourcesAMettreAJour(TBaseXiOV& ABase);

// ---- processing

// Takes the current resource out of the set; whether it was marked.
bool RetirerRessourceCourante(TBaseXiOV& ABase);
void MettreAJourRessourceCouranteSiMarquee(TBaseXiOV& ABase);
void MettreAJourRessourceSiMarquee(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// Recomputes the last marked resource (when it exists) and takes it out of the set.
void MettreAJourDerniereRessourceMarquee(TBaseXiOV& ABase);
// Every marked resource, behind the waiting box the caller hands in (empty: no box), titled
// with the record's name.
void MettreAJourRessourcesMarquees(TBaseXiOV& ABase, TypeEnregistrementMiseAJour& AEnregistrement,
                                   const TAvecPatience& APatience);

// ---- recomputation

void MettreAJourTauxOccupationRessourceCourante(TBaseXiOV& ABase);
void MettreAJourTauxOccupationRessources(TBaseXiOV& ABase);
// Minutes of the current course over the weeks, without taking away the places left out.
int32_t DureePlaceeCoursCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool ACompterNonPlaces);
// The same under the occupancy settings the caller already holds.
int32_t DureePlaceeCoursCourantSurDomaine(TBaseXiOV& ABase, const TParametresOccupation& AParametres,
                                          const TypeDomaine& ADomaine, bool ACompterNonPlaces);

// The base's lists sorted by occupation are told that the order of a genre must be recomputed
// (the list layer installs it; none by default).
void DefinirSignalementTriRessources(TBaseXiOV& ABase, std::function<void(TypeGenreRessource)> ASignalement);

// ---- texts (the resource is first brought up to date)

QString TexteOccupationPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AFormat,
                                const QString& AUniteHeure);
// The minutes of the resource's courses in that week, counted as its occupations count them
// (its course relations on that week, parents and local courses left out); 0 for a week outside
// 1 to 52 or a missing resource. Computed from the courses, so no occupation needs recomputing.
int32_t DureeRessourceSurSemaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ASemaine);
// The resource's load of that week as the resource lists write an occupation: its time there
// over the time it is available that week ("6h30/35h"); empty when it has no course that week.
QString TexteChargeRessourceSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource);
QString TexteEcartOccupationPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AFormat,
                                     const QString& AUniteHeure);

} // namespace orv
