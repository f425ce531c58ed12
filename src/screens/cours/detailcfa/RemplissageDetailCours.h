#pragma once
// What the course detail of an apprenticeship hour cell counts: the courses of the subjects
// filed under a sub-family, over the cell's weeks, for the cell's resources or for everyone,
// each with its minutes on those weeks; and the average weekly duration that the weekly
// follow-up shows for a mobile course not yet placed.
//
//   TXiDetailCours lignes;
//   RemplirDetailCours(base, lignes, sousFamille, semaines, {professeur}, compterNonPlaces);
//   DureeMoyenneHebdoCoursMobile(cours, placesParHeure, semaine);   // 26 for 3 h over 7 weeks
//
// Reads the base handed in and changes nothing; every cursor it moves is put back.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TXiDetailCours;
struct TypeCours;
struct TypeLibellesAffichage;

// The weeks of ADomaine in which the resource takes part in the course: the weeks of the
// resource's relations with the course, within the course's weeks when it is placed. Empty for
// a course or a resource that is not there.
TypeDomaine DomaineCoursPourRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t ACours, const TypeDomaine& ADomaine);

// Adds the line of the current course (cursor of the course table) when the cell counts it:
// a parent is never counted; a placed course (imposed or placed) counts when its weeks meet
// ADomaine, an unplaced one (failed, to place, not placeable) when its potential weeks do; the
// weeks counted are the weeks of ADomaine in which one of the resources takes part in the course
// (the course's weeks within ADomaine when ARessources is empty), and a course without any is left
// out. The line's minutes are those of the course on the weeks counted, unplaced courses counting
// as ACompterNonPlaces says. Several resources (teachers selected together) count a course they
// share once, over the weeks of any of them.
void AjouterLigneDetailCours(TBaseXiOV& ABase, TXiDetailCours& ATable, const TypeDomaine& ADomaine,
                             const std::vector<uint32_t>& ARessources, bool ACompterNonPlaces);

// Empties the table and adds the courses of every subject filed under the sub-family (its
// memberships of subjects in the sub-family's family). A sub-family that does not exist or files
// no subject leaves the table empty.
void RemplirDetailCours(TBaseXiOV& ABase, TXiDetailCours& ATable, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                        const std::vector<uint32_t>& ARessources, bool ACompterNonPlaces);
// One resource, or everyone for 0.
void RemplirDetailCours(TBaseXiOV& ABase, TXiDetailCours& ATable, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                        uint32_t ARessource, bool ACompterNonPlaces);

// The minutes per week of a mobile course not yet placed: its sessions' minutes (duration in
// places × 60 ÷ places per hour) times its sessions, spread evenly over its potential weeks
// (integer division). When ADomaine is one week, the remainder goes one minute each to the first
// potential weeks, so that the week shows one minute more when it is one of them. 0 without
// potential weeks or places per hour.
int32_t DureeMoyenneHebdoCoursMobile(const TypeCours& ACours, uint32_t APlacesParHeure, const TypeDomaine& ADomaine);

// The dialog's title: the sub-family's name between the title's texts, and with resources their
// names as the user labels them in lists, separated by commas.
QString TitreDetailCours(TBaseXiOV& ABase, uint32_t ASousFamille, const std::vector<uint32_t>& ARessources,
                         const TypeLibellesAffichage& ALibelles);

} // namespace orv
