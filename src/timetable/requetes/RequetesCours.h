#pragma once
// TRequetesCours: courses and their resources. A course has one relation per resource (genre,
// resource, weeks of the resource in the course); a parent course (CoursPere) gathers child
// courses (CoursFils) through parent links, a simple course (CoursSimple) stands alone.
//   - the resources of a course by weeks and genre, with or without duplicates, with their
//     weeks, without the classes and parts the course already has through a group;
//   - the courses of a resource and their weeks, the teachers of an audience, the
//     availabilities of a course (those of its parent for a child);
//   - parents, children, siblings, places and durations (in half-places) of courses, and
//     whether all the children of a family agree on a property.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/EnsembleEnum.h"
#include "domain/enums/Enumerations.h"
#include "timetable/requetes/RessourceExDomaine.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TRequetesRessources;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiRegroupementCours;
class TXiRelationCours;
class TXiRelationParenteCours;
class TXiRessource;
struct TypeCours;

using TypeEnsembleEtatCours = TEnsembleEnum<TypeEtatCours, 1>;

class TRequetesCours : public TRequetesXi
{
public:
    TRequetesCours(TXiCours* AXiCours, TXiRelationParenteCours* AXiRelationParenteCours,
                   TXiRegroupementCours* AXiRegroupementCours, TXiRelationCours* AXiRelationCours,
                   TXiRessource* AXiRessource, TXiDemandeReservation* AXiDemandeReservation,
                   TRequetesRessources* ARequetesRessources, TXiDisponibiliteCours* AXiDisponibiliteCours,
                   TParametresTemps* AParametresTemps);

    // Every genre of resource a course may have.
    static TypeListeGenreRessource TousLesGenres();

    // ---- resources of a course
    // Every resource of the course, whatever its weeks and genre; ascending, once.
    std::vector<uint32_t> ListeRessourcesDeCoursNumero(uint32_t ANumeroCours) const;
    // The resource of each relation of the course whose genre is in AListeGenre and whose weeks
    // meet the reference weeks, in the order of the relations (genre, then resource): a resource
    // linked by several relations comes once per relation.
    std::vector<uint32_t> ListeRessourcesAvecDoublonDeCoursNumero(uint32_t ANumeroCours,
                                                                  TypeDomaine ADomaineDeReference,
                                                                  TypeListeGenreRessource AListeGenre) const;
    // The same, ascending, once.
    std::vector<uint32_t> ListeRessourcesDeCoursNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDeReference,
                                                       TypeListeGenreRessource AListeGenre) const;
    bool ExisteRessourceDeCoursNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDeReference,
                                      TypeListeGenreRessource AListeGenre, uint32_t ANumeroRessource) const;
    // Each resource with the whole weeks of its relation (not cut to the reference weeks), in
    // resource then week-set order; a resource with two relations of different weeks comes twice.
    TypeRessourceExDomaineDynArray ListeRessourcesEtDomaineDeCoursNumero(uint32_t ANumeroCours,
                                                                         TypeDomaine ADomaineDeReference,
                                                                         TypeListeGenreRessource AListeGenre) const;
    // The same over every week and every genre.
    TypeRessourceExDomaineDynArray ListeRessourcesEtDomaineDeCoursNumero(uint32_t ANumeroCours) const;
    // The resources alone, in resource order, once.
    TypeRessourceExDynArray ListeRessourcesExDeCoursNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDeReference,
                                                           TypeListeGenreRessource AListeGenre) const;
    // The resources and weeks of the course, less the weeks in which a class or part of the
    // course is already there through a group of the course: the untouched elements in their
    // order, then the reduced classes and parts in the order they were reduced. A class or part
    // with several relations is taken with the union of their weeks; one left without weeks is
    // dropped.
    TypeRessourceExDomaineDynArray ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(
        uint32_t ANumeroCours, TypeDomaine ADomaineDeReference, TypeListeGenreRessource AListeGenre) const;

    // ---- courses of a resource
    // The courses of the resource's relations; ascending, once.
    std::vector<uint32_t> NumerosCoursDeRessourceNumero(uint32_t ANumeroRessource) const;
    // Each course of the resource with the weeks of the relation, cut to the course's weeks when
    // the course is placed; pairs without weeks left out; in course then week-set order.
    TypeCardinalDomaineDynArray ListeCoursEtDomaineDeRessourceNumero(uint32_t ANumeroRessource) const;
    // The teachers who teach the audience (a class, group or part) within the weeks; ascending.
    std::vector<uint32_t> NumerosIntervenantsDePublic(uint32_t ANumeroRessource, TypeDomaine ADomaine) const;
    // The availability articles of the course (of its parent for a child), by genre.
    std::vector<uint32_t> ListeDisponibilitesDeCours(uint32_t ANumeroCours) const;

    // ---- parents and children
    // The parent of a child course, the course itself otherwise, 0 for a child without parent
    // link. The course must exist (EExceptionArticleInexistant).
    uint32_t NumeroPere(uint32_t ANumeroFils) const;
    uint32_t NombreFils(uint32_t ANumeroPere) const;
    // The children, ascending.
    std::vector<uint32_t> ListeFils(uint32_t ANumeroPere) const;
    // The children whose state is in AEtatCours and whose potential weeks meet the reference.
    std::vector<uint32_t> ListeFils(uint32_t ANumeroPere, TypeEnsembleEtatCours AEtatCours,
                                    TypeDomaine ADomaineDeReference) const;
    // The other children of the course's parent (every child for a parent); empty for a simple
    // course and a child without parent link.
    std::vector<uint32_t> ListeFreres(uint32_t ANumeroCours) const;
    // The smallest place among the children, NONPLACE when none is smaller.
    uint32_t PlaceDuPremierFilsDansLaSemaine(uint32_t ANumeroPere) const;
    // The smallest place among the children whose first week within ADomaine is the first week
    // of ADomaine within the parent's useful weeks; NONPLACE when none.
    uint32_t PlaceDuFilsDansLaPremiereSemaine(uint32_t ANumeroPere, TypeDomaine ADomaine) const;
    // The name of the course's grouping, empty when none.
    QString NomRegroupementDeCoursNumero(uint32_t ANumeroCours) const;
    // Half-places placed within the weeks (of the children for a parent); the course and the
    // children must exist.
    uint32_t DureePlaceeDuCoursNumeroSurDomaine(uint32_t ANumeroCours, TypeDomaine ADomaineDeReference) const;
    // Half-places over the year: duration x number of weeks x 2 (summed over the children of a
    // parent), whatever the state.
    uint32_t DureeAnnuelleDuCoursNumero(uint32_t ANumeroCours) const;

    // Whether every child of the course's family carries the parent's value; true when the
    // course is not concerned (see each field's guard). Every course involved must exist.
    bool TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(uint32_t ANumeroCours) const;
    bool TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(uint32_t ANumeroCours) const;
    bool TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(uint32_t ANumeroCours) const;
    bool TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderation(uint32_t ANumeroCours) const;
    bool TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderationT2(uint32_t ANumeroCours) const;
    bool TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(uint32_t ANumeroCours) const;
    bool TousLesFreresOuFilsDuCoursNumeroOntLaMemePlace(uint32_t ANumeroCours) const;
    // True for a missing course, a simple one, or one without NonEvaluable.
    bool TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(uint32_t ANumeroCours) const;
    // The course has the subject (and, for an evaluated parent, so has every child).
    bool LeCoursNumeroEstDeLaMatiereNumero(uint32_t ANumeroCours, uint32_t ANumeroMatiere) const;
    bool AuMoinsUnCoursAvecAppelOblig() const;

protected:
    TXiCours* FXiCours;
    TXiRelationParenteCours* FXiRelationParenteCours;
    TXiRegroupementCours* FXiRegroupementCours;
    TXiRelationCours* FXiRelationCours;
    TXiRessource* FXiRessource;
    TXiDemandeReservation* FXiDemandeReservation;
    TRequetesRessources* FRequetesRessources;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TParametresTemps* FParametresTemps;

private:
    template <class Champ>
    bool TousLesFilsOntLaMemeValeur(uint32_t ANumeroCours, bool AGarde, Champ AChamp) const;
    bool GardeCompactabilite(uint32_t ANumeroCours, TypeGenreCompactabilite AGenre) const;
};

} // namespace orv
