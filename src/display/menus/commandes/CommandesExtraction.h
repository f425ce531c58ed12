#pragma once
// The Extract menu's commands, the course creation per selected resource, the lunch-break, call
// and cursus items of the course sub-menu, and a few room and booking-request items. Each picks
// from the current context which operation of the extraction module, the course operations or
// the list operations does the work; the item's tag carries the variant.

#include "display/menus/commandes/TypesCommandesMenus.h"

namespace orv {

struct TEnvironnementCommandesMenus;

// The extraction a click of the Extract menu reaches in the current context, first match wins.
TypeCibleExtraction CibleExtractionCourante(TEnvironnementCommandesMenus& E);
// The selected booking requests: those of the history list on "HISTORIQUE", else the requests'.
TListeNumeros DemandesSelectionnees(TEnvironnementCommandesMenus& E);
// The selected teachers, classes, groups or rooms that the user may use for a new course.
TListeRessourcesMenus RessourcesSelectionneesPourCours(TEnvironnementCommandesMenus& E);

void CmdDefinirExtractionClick(TEnvironnementCommandesMenus& E);
void CmdExtraireClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdExtraireElevesPresentsClick(TEnvironnementCommandesMenus& E);
void CmdExtraireEnseignantsMaxT1Click(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdExtraireRessourcesDeSelectionClick(TEnvironnementCommandesMenus& E);
void CmdExtraireRessourcesOccupeesPlusDe100Click(TEnvironnementCommandesMenus& E);
void CmdExtraireCoursDeSelectionClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdAjouterCoursDeSelectionClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdEnleverCoursDeSelectionClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdNommerFamilleClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdChoisirFamilleClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdCreerCoursRessourceSelectionneesClick(TEnvironnementCommandesMenus& E);
void CmdRespecterLesPausesClick(TEnvironnementCommandesMenus& E, bool ARespecter);
void CmdModifierAppelObligatoireClick(TEnvironnementCommandesMenus& E, bool AObligatoire);
void CmdModifierCursusAssociesClick(TEnvironnementCommandesMenus& E);
void CmdModifierAccessibleOuiClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdModifierdestinatairesClick(TEnvironnementCommandesMenus& E);
void CmdAffecterSalleDeLaDemandeClick(TEnvironnementCommandesMenus& E);
void CmdAffecterdiplomepreferentielClick(TEnvironnementCommandesMenus& E);

} // namespace orv
