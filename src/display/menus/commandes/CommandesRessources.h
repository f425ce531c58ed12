#pragma once
// The resource commands of the main menu: bulk changes of the resources selected in the current
// list, their duplication, contributions, visibility during data filtering, and the commands
// whose operation carries its own dialog.

#include "display/menus/commandes/TypesCommandesMenus.h"

namespace orv {

struct TEnvironnementCommandesMenus;

// Boolean changes: tag 0 sets the flag, tag 1 clears it.
void CmdModifierPublicationSurClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdModifierReceptionSMSClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdModifierSexeClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdModifierHDClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdAffecterCouleurClick(TEnvironnementCommandesMenus& E);
void CmdAffecterCursusClick(TEnvironnementCommandesMenus& E);
void CmdDupliquerSelectionRessourceClick(TEnvironnementCommandesMenus& E);
void CmdDupliquerModuleClick(TEnvironnementCommandesMenus& E);
void CmdDupliquerCursusClick(TEnvironnementCommandesMenus& E);
void CmdAffecterUnApportClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdAffecterunesalleselonlescritresClick(TEnvironnementCommandesMenus& E);
// Tag 1 visible, tag 2 hidden.
void CmdRendreVisibleOuNonClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdRendreTousElementsVisibleClick(TEnvironnementCommandesMenus& E);
void CmdModifierProprioClick(TEnvironnementCommandesMenus& E);
// The commands that call one list operation, picked by the current list and the tag.
void CmdOperationListeClick(TEnvironnementCommandesMenus& E, TypeOperationListe AOperation);
void CmdAffecterCiviliteClick(TEnvironnementCommandesMenus& E);
void CmdAffecterMaxHeuresClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdPrendreEnCompteOuNonElevesClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdModifierClasseClick(TEnvironnementCommandesMenus& E);

} // namespace orv
