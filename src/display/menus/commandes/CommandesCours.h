#pragma once
// The course commands of the main menu: create, delete, duplicate and change the courses of the
// course sheet. The operations ask, check and report by themselves; the handlers pick the
// courses, open the value dialogs and ask the confirmations of the value changes.

#include <cstdint>

namespace orv {

struct TEnvironnementCommandesMenus;

// The greatest number of sessions the input accepts.
inline constexpr int32_t KNombreSeancesMaximum = 999;

void CmdNouveauCoursClick(TEnvironnementCommandesMenus& E);
void CmdSupprimerCoursClick(TEnvironnementCommandesMenus& E);
void CmdSupprimerSeancesClick(TEnvironnementCommandesMenus& E);
void CmdSupprimerSelectionClick(TEnvironnementCommandesMenus& E);
void CmdDupliquerCoursClick(TEnvironnementCommandesMenus& E);
void CmdModifierPonderationClick(TEnvironnementCommandesMenus& E);
void CmdModifierPonderationT2Click(TEnvironnementCommandesMenus& E);
void CmdModifierUneTypologieClick(TEnvironnementCommandesMenus& E);
void CmdModifierUnSiteCoursClick(TEnvironnementCommandesMenus& E);
void CmdModifierDureeClick(TEnvironnementCommandesMenus& E);
void CmdModifierEffectifCoursClick(TEnvironnementCommandesMenus& E);
void CmdModifierNbSeanceClick(TEnvironnementCommandesMenus& E);
void CmdModifierMatiereCoursPereClick(TEnvironnementCommandesMenus& E);
void CmdAffecterUnMemoClick(TEnvironnementCommandesMenus& E);
void CmdModifierProprietesPlacementCoursClick(TEnvironnementCommandesMenus& E, int32_t ATag);
void CmdModifierProtectionCoursClick(TEnvironnementCommandesMenus& E);
void CmdModifierProtectionRessourceClick(TEnvironnementCommandesMenus& E);
void CmdGrouperSelectionCoursClick(TEnvironnementCommandesMenus& E);
void CmdNommerRegroupementClick(TEnvironnementCommandesMenus& E);
void CmdModifierNomGroupeClick(TEnvironnementCommandesMenus& E);
void CmdCoursRegrouperSousPereClick(TEnvironnementCommandesMenus& E);
void CmdCoursAjouterUneSeanceClick(TEnvironnementCommandesMenus& E);
void CmdCoursTrouverSalleClick(TEnvironnementCommandesMenus& E);
void CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick(TEnvironnementCommandesMenus& E);
void CmdModifierStatusExportationLumerelClick(TEnvironnementCommandesMenus& E);
void CmdReactiverFicheCoursClick(TEnvironnementCommandesMenus& E);
void CmdAfficherDetailsClick(TEnvironnementCommandesMenus& E);
void CmdAfficherDetailsServiceClick(TEnvironnementCommandesMenus& E);

} // namespace orv
