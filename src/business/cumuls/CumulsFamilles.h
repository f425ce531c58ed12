#pragma once
// Family cumulations: for every teacher, the weighted minutes of his courses per week and per
// month for each sub-family (rubric) of the cumulated subject family (the family named "CFA"
// while the apprenticeship-centre mode is on), with an equivalent total of the family under
// rubric 0. The occupation update feeds the table while it recomputes a teacher; the
// apprenticeship-centre screens read it through the readers below, which answer empty results
// before the table exists or for names that designate nothing.
//
// Also here: the spreading of the current course's minutes over the weeks and months of its
// weeks, weighted by its two weightings.
//
// The table and the list of cumulated families are the base's own (TEtatOccupationBase), made
// and freed with the base's graphical globals: each base counts with its own families.
// Threads: the user-interface thread only.

#include "business/cumuls/ValeurMensuelle.h"
#include "business/cumuls/XiCumulFamille.h"
#include "domain/ressources/ValeurHebdomadaire.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;

// The base's table, none until CreerCumulsFamilles.
TXiCumulFamille* CumulsFamilles(TBaseXiOV& ABase);
// The families whose cumulations the base keeps.
const std::vector<uint32_t>& FamillesCumulees(TBaseXiOV& ABase);

// Frees the base's table, then creates an empty one and an empty list of families.
void CreerCumulsFamilles(TBaseXiOV& ABase);
// Frees the base's table and its list of families.
void LibererCumulsFamilles(TBaseXiOV& ABase);
// The base's list of families: its subject family named "CFA" while its apprenticeship-centre
// mode is on, otherwise none.
void PreparerFamillesCumulees(TBaseXiOV& ABase);
// Every record of the current resource back to 0.
void ViderCumulsRessourceCourante(TBaseXiOV& ABase);

// The current course's minutes over AWeeks, as its weeks, holidays and weightings give them:
// AHebdo1 / AMensuel1 weighted by its first weighting, AHebdo2 / AMensuel2 by both. A course not
// placed has no monthly values.
void RepartirServiceCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ASemaines,
                                 TypeFixedArrayOfValeurHebdomadaire& AHebdo1,
                                 TypeFixedArrayOfValeurHebdomadaire& AHebdo2, TFixedArrayOfValeurMensuelle& AMensuel1,
                                 TFixedArrayOfValeurMensuelle& AMensuel2);

// Adds a course of the teacher to his records of every cumulated family that classifies the
// subject; in the CFA family's rubric "T1", also the doubly weighted values × K to the family's
// total (K: the larger of the subject's coefficient and the teacher's status coefficient).
void CumulerCoursCourant(TBaseXiOV& ABase, uint32_t AProfesseur, uint32_t AMatiere, uint32_t ADureePeriode,
                         uint32_t ADureePeriodePonderee, uint32_t ADureeAnnuelle, uint32_t ADureeAnnuellePonderee,
                         const TypeFixedArrayOfValeurHebdomadaire& AHebdo1,
                         const TypeFixedArrayOfValeurHebdomadaire& AHebdo2,
                         const TFixedArrayOfValeurMensuelle& AMensuel1, const TFixedArrayOfValeurMensuelle& AMensuel2);

// ---- readers (the current resource is the teacher; families and rubrics by name)

void CumulHebdomadaireFamille(TBaseXiOV& ABase, bool ASurRessource, const TypeDomaine& ASemaines,
                              const QString& AFamille, TypeFixedArrayOfValeurHebdomadaire& ACumul);
TFixedArrayOfValeurMensuelle CumulMensuelFamille(TBaseXiOV& ABase, bool ASurRessource,
                                                 const TypeDomaineMensuel& AFiltre, const QString& AFamille);
void CumulHebdomadaireRubrique(TBaseXiOV& ABase, const TypeDomaine& ASemaines, const QString& AFamille,
                               const QString& ARubrique, TypeFixedArrayOfValeurHebdomadaire& ACumul);
void CumulHebdomadairePondereRubrique(TBaseXiOV& ABase, const TypeDomaine& ASemaines, const QString& AFamille,
                                      const QString& ARubrique, TypeFixedArrayOfValeurHebdomadaire& ACumul);
TFixedArrayOfValeurMensuelle CumulMensuelRubrique(TBaseXiOV& ABase, const TypeDomaineMensuel& AFiltre,
                                                  const QString& AFamille, const QString& ARubrique);
TFixedArrayOfValeurMensuelle CumulMensuelPondereRubrique(TBaseXiOV& ABase, const TypeDomaineMensuel& AFiltre,
                                                         const QString& AFamille, const QString& ARubrique);

} // namespace orv
