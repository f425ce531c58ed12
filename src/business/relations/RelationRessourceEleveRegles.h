#pragma once
// The memberships of students over the base handed in: a student belongs to classes and to parts of
// them (TD groups, options), one membership record per period. These operations ask whether a
// student is in a class or a part and walk a student's resources and a resource's students; the
// dates of the periods are not looked at.
//
// The current student is the article under the student table's cursor. Cursors an operation
// moves are put back unless it says otherwise. The walks gather their records before the first
// call, put the cursors on each record and stop when the callback answers true, returning its
// last answer. A class, part or student met through several periods is visited once, on its
// first record, by the walks over classes, parts and students.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TypeTableauIndices;

// ---- membership tests
// Moves the relation cursor to the record (student, genre, resource); when there is none it
// stays where it stood.
bool AccederRelationEleveRessource(TBaseXiOV& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                   uint32_t ANumeroRessource);
// Moves the relation cursor to a record of that genre of the student; otherwise as above.
bool AccederRelationEleveDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroEleve);
// The record (resource's genre, resource, student), 0 when none. Moves nothing.
uint32_t NumeroRelationEleveRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroEleve);
bool EleveDansClasse(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ANumeroClasse);
// The student is in the part as a TD group or as an option.
bool EleveDansPartie(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ANumeroPartie);
bool EleveCourantAUneClasse(TBaseXiOV& ABase);
bool EleveCourantSansClasse(TBaseXiOV& ABase);
// One (none) of the current student's resources is a member of a group.
bool UneRessourceDeLEleveCouranteEstDansUnGroupe(TBaseXiOV& ABase);
bool AucuneRessourceDeLEleveCouranteDansUnGroupe(TBaseXiOV& ABase);
uint32_t NombreTDsDeLEleveCourant(TBaseXiOV& ABase);
// The lowest-numbered class of the student, 0 when none.
uint32_t NumeroClasseDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve);

// ---- walks over a student's resources; the relation and resource cursors on each
// The classes (TD groups, options) of the student in order of resource number.
bool ParcourirClassesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                              void* AParametre);
bool ParcourirTDDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirOptionsDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                              void* AParametre);
bool ParcourirClassesDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirTDDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirOptionsDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// The classes, then (unless a call stopped the walk) the TD groups, then the options.
bool ParcourirClassesPuisPartiesDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// The same with the student cursor on the student for the time of the walk.
bool ParcourirClassesPuisPartiesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                                         void* AParametre);
// Every record of the student, in ascending record number.
bool ParcourirToutesRessourcesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                                       void* AParametre);
bool ParcourirRessourcesDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);

// ---- walks over a resource's students; the relation and student cursors on each
// For a Classe, TD or Option only (false, nothing called, for another genre): the students in
// order of student number.
bool ParcourirElevesDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                const TMethodeParcours& AMethode,
                                void* AParametre);
bool ParcourirElevesDeRessourceCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                                        void* AParametre);

// Adds to the sorted set the groups holding any resource of the student, each once.
void AjouterGroupesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, TypeTableauIndices& AGroupes);

} // namespace orv
