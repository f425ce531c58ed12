#pragma once
// The subjects of resources over the base handed in, and personal subjects: a class or a part may
// call a subject by a name of its own, another subject record (its personal subject) shown in place
// of the shared one on that resource's timetables and printouts. One link per resource and subject,
// its personal subject 0 when the resource keeps the shared subject.
//
// Cursors an operation moves are put back unless it says otherwise. The walks gather their
// records before the first call, put the cursors on each record and stop when the callback
// answers true, returning its last answer.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TypeDomaine;
struct TypeRelationRessourceMatiere;

class TRelationRessourceMatiere
{
public:
    TRelationRessourceMatiere() = delete;

    // The personal subject of the resource for the subject; when the resource has none (no link,
    // or a link without a personal subject): the subject itself when AAvecMatiereSiVide, else 0.
    static uint32_t NumeroMatierePersoDeRessourceEtMatiere(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                           uint32_t ANumeroMatiere,
                                                           bool AAvecMatiereSiVide);
    // The subject the course is shown with, on the weeks ADomaine, for the resource — or, when
    // AEstEleve, for the student ANumeroRessource: the personal subject of the classes and parts
    // of the student that attend the course; the class's when they disagree; 0 when none attends.
    // A teacher, group or room gets the course's own subject; a course that does not exist, 0.
    static uint32_t NumeroMatiereOuMatierePerso(TBaseXiOV& ABase, bool AEstEleve, uint32_t ANumeroRessource,
                                                const TypeDomaine& ADomaine,
                                                uint32_t ANumeroCours);
};

// The link (genre, resource, subject), 0 when none; ARelation is filled when found.
uint32_t ChercherRelationRessourceMatiere(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                          uint32_t ANumeroMatiere,
                                          TypeRelationRessourceMatiere& ARelation);
// Moves the relation cursor to the link (subject, genre, resource); when there is none it stays
// where it stood.
bool AccederRelationRessourceMatiere(TBaseXiOV& ABase, uint32_t ANumeroMatiere, TypeGenreRessource AGenre,
                                     uint32_t ANumeroRessource);
// The same test with the resource's genre; the cursor is put back.
bool RelationRessourceMatiereExiste(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroRessource);
// The same two by personal subject.
bool AccederRelationRessourceMatierePerso(TBaseXiOV& ABase, uint32_t ANumeroMatierePerso, TypeGenreRessource AGenre,
                                          uint32_t ANumeroRessource);
bool RelationRessourceMatierePersoExiste(TBaseXiOV& ABase, uint32_t ANumeroMatierePerso, uint32_t ANumeroRessource);

// The resource's links in order of subject, the relation cursor on each and the subject cursor
// on its subject.
bool ParcourirMatieresDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirMatieresDeRessourceCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// The subject's links in order of genre then resource, the relation cursor on each and the
// resource cursor on its resource.
bool ParcourirRessourcesDeMatiere(TBaseXiOV& ABase, uint32_t ANumeroMatiere, const TMethodeParcours& AMethode,
                                  void* AParametre);
bool ParcourirRessourcesDeMatiereCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// Every link of a resource of the genre, in order of subject, the subject cursor on its subject.
bool ParcourirMatieresDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                              void* AParametre);
uint32_t NombreRelationsRessourceMatiereDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre);

} // namespace orv
