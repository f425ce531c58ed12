#pragma once
// The walkers over a timetable base handed in: which courses a resource takes part in over some
// weeks, which resources the current course uses, which rooms a room group gathers, which
// resources are tied to a resource, how many resources of a kind the lists show. They move the
// current-article cursors of the base's tables and call back with the right articles
// positioned.
//
// Rules shared by every walk:
//   - the walk notes the next article before each call (the articles are gathered first), so
//     that the callback may move the cursors;
//   - the callback answers true to stop; the walk returns the last answer (false when nothing
//     was visited or nothing stopped it);
//   - every cursor the walk moves is put back, on every path (TGardeCurseur).
//
// Week filter: a walker given a week set D, and not told to ignore it (AbSansFiltre), lets a
// relation pass only when its weeks meet D and, for the courses of a resource, when D, the
// relation's weeks and the course's potential weeks have a week in common; an empty D visits
// nothing.
//
// A multi-room is a room (Salle) whose NombreSalles is above 1; a course may hold a run of
// consecutive relations with it, one per room booked. The walks over the relations of one
// resource take such a run as one relation whose weeks are the run's union (unless told not to
// group); the walks over the resources of a course visit the run once, on its last relation.
//
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// ---- courses of a resource

// The courses of the resource's relations, in relation order (courses ascending), once per
// relation that passes (a course may come twice). With AbPresenceEleve, a relation's weeks are
// cut to the weeks in which the student ANumeroEleve is present in that course for that
// resource (not for the grouped run of a multi-room); with AbPlacesSeulement, only placed
// courses (Place other than the grid's no-place value).
std::vector<uint32_t> ListerCoursDeRessourceSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                       bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                                       bool AbPresenceEleve, uint32_t ANumeroEleve,
                                                       bool AbPlacesSeulement, const TypeDomaine& ADomaine);

// The course relations of the current resource: before each call the relation cursor stands on
// the relation and the course cursor on its course; the resource is put back after each call.
bool ParcourirCoursDeRessourceCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                       bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                       const TypeDomaine& ADomaine);
// The same with a plain procedure.
bool TesterRelationsRessourceSurDomaine(TBaseXiOV& ABase, TProcedureParcours AProcedure, void* AParametre,
                                        bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                        const TypeDomaine& ADomaine);
// Every room, in name order, that is the current resource or belongs to it as room group: the
// resource cursor on the room, then its courses as ParcourirCoursDeRessourceCourante.
bool ParcourirCoursDesSallesDuGroupeCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                            bool AbSansRegroupementMultiSalle, bool AbSansFiltre,
                                            const TypeDomaine& ADomaine);

// ---- resources of a course, rooms of a room

// The rooms the current room is tied to (relations room → room, in their order), the current
// room itself left out: relation cursor on the relation, resource cursor on the room.
bool ParcourirSallesLieesDeSalleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// The relations of the current course in (course, genre, resource) order: relation cursor on
// the relation, resource cursor on its resource; a multi-room's run counts once (its last
// relation) unless AbDetaillerMultiSalles. The course is put back after each call.
bool ParcourirRessourcesDuCoursCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                       bool AbDetaillerMultiSalles, const TypeDomaine& ADomaine, bool AbSansFiltre);
// The same for the resources of one genre, a multi-room's run always visited once.
bool ParcourirRessourcesDuCoursCourantDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                              const TMethodeParcours& AMethode, void* AParametre,
                                              const TypeDomaine& ADomaine, bool AbSansFiltre);

// ---- classes, partitions and rows

// When the current resource is a TD or an Option: one call, the resource cursor on its class
// (the first row Classe → it).
bool ParcourirClasseDePartieCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// When the current resource is a class: its partitions by name, the partition cursor on each —
// for Option the partition with an empty name, for TD those with a name.
bool ParcourirPartitionsDeClasseCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                                         void* AParametre);
// The resource-relation rows whose first genre is AGenre, the relation cursor on each: mode 0
// all of them, 1 the visible ones, 2 the visible and extracted ones, in list order; without
// AbTous only the rows of the resources themselves (both genres equal).
bool ParcourirRessourcesDeGenre(TBaseXiOV& ABase, int32_t AMode, TypeGenreRessource AGenre,
                                const TMethodeParcours& AMethode, void* AParametre, bool AbTous);
// The part links of the current resource (as first end, then as second end), the resource
// cursor on the other end, the resource itself left out; AbMemeMere keeps the resources of the
// same mother, AbAutreMere those of another. The second pass is skipped once a call stopped.
bool ParcourirRessourcesLieesParLiensPartie(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                            bool AbMemeMere, bool AbAutreMere);
bool ParcourirRessourcesLieesParLiensPartieDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                       const TMethodeParcours& AMethode, void* AParametre,
                                                       bool AbMemeMere, bool AbAutreMere);
// The rows whose second end is the current resource and whose first end has the genre: the
// resource cursor on the first end.
bool ParcourirRessourcesLieesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                                     void* AParametre);

// ---- positioning and counting

// Empties the resource window, sets its genre and searches the order (genre, name, code): the
// cursor stands on the first resource of the genre. Not restored.
void PositionnerSurGenreRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre);
// Mode 0: the resources of the genre, its empty article not counted; mode 1: the visible list
// rows of the genre (first genre Classe for TD and Option); mode 2: those also extracted.
uint32_t NombreRessourcesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t AMode);
// The visible and extracted group rows.
uint32_t NombreGroupesExtraits(TBaseXiOV& ABase);
// Without AbAvecParties NombreRessourcesDeGenre; with it, for Groupe NombreGroupesExtraits, for
// Classe the classes, TD and options counted in the mode, 0 for other genres.
uint32_t NombreRessourcesDeGenreOuDeClasse(TBaseXiOV& ABase, TypeGenreRessource AGenre, int32_t AMode,
                                           bool AbAvecParties);
uint32_t NombreRelationsDeCours(TBaseXiOV& ABase, uint32_t ANumeroCours);
uint32_t NombreRessourcesDePartition(TBaseXiOV& ABase, uint32_t ANumeroPartition);

// ---- collecting callbacks: each adds the current resource's number and lets the walk go on;
// a walk takes one bound to its base: std::bind_front(&AjouterRessourceCouranteDansEnsemble, std::ref(base))

// AParametre: a TypeTableauIndices (inserted at its place when absent).
bool AjouterRessourceCouranteDansTableauIndices(TBaseXiOV& ABase, void* AParametre);
// AParametre: an EnsembleCardinal.
bool AjouterRessourceCouranteDansEnsemble(TBaseXiOV& ABase, void* AParametre);
// AParametre: a TTableauIndices.
bool AjouterRessourceCouranteDansTTableauIndices(TBaseXiOV& ABase, void* AParametre);
// AParametre: a TypeTableauIndices; only a Classe, TD or Option.
bool AjouterClasseOuPartieCouranteDansTableauIndices(TBaseXiOV& ABase, void* AParametre);
// AParametre: a TypeTableauIndices; only a Groupe.
bool AjouterGroupeCourantDansTableauIndices(TBaseXiOV& ABase, void* AParametre);

// ---- captions

// The plural caption of a resource genre (translated); any other value leaves AText unchanged.
void LibellePlurielGenreRessource(int32_t AGenre, QString& ATexte);

} // namespace orv
