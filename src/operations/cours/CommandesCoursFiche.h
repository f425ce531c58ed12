#pragma once
// The menu commands on the course sheet's courses that ask a value first: the duration, the memo,
// the grouping and the placement properties (of the sheet or of one course of the list), and the
// creation of one course per selected resource.
//
//   AffecterMemoCoursFiche(ctx, false);   // the memo box, the question, the change
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <set>

class QWidget;

namespace orv {

class TBaseXiOV;

class TStatut;

bool ModifierDureeCoursFiche(TContexteOperationsCours& AContexte, QWidget* AControle, bool ASansConfirmation);
bool AffecterMemoCoursFiche(TContexteOperationsCours& AContexte, bool ASansConfirmation);
bool GrouperCoursFiche(TContexteOperationsCours& AContexte);
// The mandatory call and the lunch-break respect of the sheet's courses (parents as their
// children for the call, which asks first); the list shows its selection again.
bool CommandeAppelObligatoireCours(TContexteOperationsCours& AContexte, bool AAppelOblig);
bool CommandeRespecterPausesCours(TContexteOperationsCours& AContexte, bool ARespecter);
bool ModifierProprietesPlacementFiche(TContexteOperationsCours& AContexte, bool ASansConfirmation,
                                      bool AFractionnable, TypeMobiliteCours AMobilite);
bool ModifierProprietesPlacementUnCours(TContexteOperationsCours& AContexte, uint32_t ACours,
                                        bool ASansConfirmation);

// A course of the subject and duration with the resources on the weeks, marked extracted with its
// family (no cursor moves): its number, or why it was not: the service's reason, or that the
// course made is not in the base's course table. The command tells the reason.
TStatutOu<uint32_t> CreerCoursExtrait(TBaseXiOV& ABase, uint32_t AMatiere, uint32_t ADuree,
                                      const TListeCours& ARessources, const TypeDomaine& ADomaine);
// One course of one hour per resource on the processing weeks, after the user confirmed; the
// courses created, loaded into the sheet when the user kept the box checked. When some or all
// were not created the user is told so once ("none created", or the count of those created out
// of those asked), with the distinct reasons of the refusals on the lines after.
TListeCours CreerCoursParRessource(TContexteOperationsCours& AContexte, const std::set<uint32_t>& ARessources);

} // namespace orv
