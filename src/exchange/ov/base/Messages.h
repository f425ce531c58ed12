#pragma once
// The texts of the timetable imports: the sentences of the report, one row per kind of entity
// a kind counts (one creation, several with their count, one modification, several; a row
// without modification sentences has none), and the messages of the kinds' own error codes
// (CodesErreurImportOV.h). Resource strings, so that the current language replaces them; their
// placeholders are filled with Format.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// ---- the report's sentences, in the order of the report table (ImportOV.h)
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneMatiere, 63800, "Une matière a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursMatieres, 63801, "%d matières ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUneMatiere, 63802,
                   "Une modification a été apportée sur une matière")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursMatieres, 63803,
                   "%d modifications ont été réalisées sur les matières")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnCursus, 63804, "Un cursus a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursCursus, 63805, "%d cursus ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnCursus, 63806, "Un cursus a été modifié")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursCursus, 63807, "%d cursus ont été modifiés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnModule, 63808, "Un module a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursModules, 63809, "%d modules ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnModule, 63810, "Un module a été modifié")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursModules, 63811, "%d modules ont été modifiés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnCalendrier, 63812, "Un calendrier a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursCalendriers, 63813,
                   "%d calendriers ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnePeriode, 63814, "Une période de calendrier a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursPeriodes, 63815,
                   "%d périodes de calendrier ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnePeriode, 63816,
                   "Une période de calendrier a été modifiée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursPeriodes, 63817,
                   "%d période de calendrier ont été modifiées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneSalle, 63818, "Une salle a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursSalles, 63819, "%d salles ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUneSalle, 63820, "Une salle a été modifiée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursSalles, 63821, "%d salles ont été modifiées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnGroupeSalles, 63822, "Un groupe de salles a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursGroupesSalles, 63823,
                   "%d groupes de salles ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnGroupe, 63824, "Un regroupement a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursGroupes, 63825, "%d regroupements ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnGroupe, 63826, "Un regroupement a été modifié")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursGroupes, 63827,
                   "%d regroupements ont été modifiés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnDiplome, 63828, "Une promotion a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursDiplomes, 63829, "%d promotions ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnDiplome, 63830, "Une promotion a été modifiée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursDiplomes, 63831,
                   "%d promotions ont été modifiées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnTD, 63832, "Un TD a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursTD, 63833, "%d TD ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnTD, 63834, "Un TD a été modifié")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursTD, 63835, "%d TD ont été modifiés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneOption, 63836, "Une option a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursOptions, 63837, "%d options ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUneOption, 63838, "Une option a été modifiée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursOptions, 63839, "%d options ont été modifiées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnEleve, 63840, "Un étudiant a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursEleves, 63841, "%d étudiants ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnEleve, 63842,
                   "Une modification a été réalisée sur un étudiant")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursEleves, 63843,
                   "%d modifications ont été réalisées sur les étudiants")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnEleveHomonyme, 63844, "Un étudiant homonyme a été créé")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursElevesHomonymes, 63845,
                   "%d étudiants homonymes ont été créés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnProfesseur, 63846, "Un enseignant a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursProfesseurs, 63847,
                   "%d enseignants ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnProfesseur, 63848,
                   "Une modification a été réalisée sur un enseignant")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursProfesseurs, 63849,
                   "%d modifications ont été réalisées sur les enseignants")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnProfHomonyme, 63850, "Un enseignant homonyme a été créé")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursProfsHomonymes, 63851,
                   "%d enseignants homonymes ont été créés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnCours, 63852, "Un cours a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursCours, 63853, "%d cours ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnCours, 63854, "Un cours a été modifié")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursCours, 63855, "%d cours ont été modifiés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnePartition, 63856, "Une partition a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursPartitions, 63857, "%d partitions ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnSite, 63858, "Un site a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursSites, 63859, "%d sites ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneTypologieCours, 63860,
                   "Une typologie de cours a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursTypologiesCours, 63861,
                   "%d typologies de cours ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneCivilite, 63862, "Une civilité a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursCivilites, 63863, "%d civilités ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneNationalite, 63864, "Une nationalité a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursNationalites, 63865,
                   "%d nationalités ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnLieu, 63866, "Un lieu a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursLieux, 63867, "%d lieux ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnNNI, 63868,
                   "Un numéro national a été ignoré car il existe déjà")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursNNI, 63869,
                   "%d numéros nationaux ont été ignorés car déjà existant")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneVille, 63870, "Une ville a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursVilles, 63871, "%d villes ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneProvince, 63872, "Une province a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursProvinces, 63873, "%d provinces ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneAdmission, 63874,
                   "Une modalité d'admission a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursAdmissions, 63875,
                   "%d modalités d'admission ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnePonderation, 63876, "Une pondération a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursPonderations, 63877,
                   "%d pondérations ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneFamille, 63878, "Une famille a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursFamilles, 63879, "%d familles ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneSousFamille, 63880, "Une sous famille a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursSousFamilles, 63881,
                   "%d sous familles ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnLienTDOption, 63882,
                   "Un lien entre TD ou Option a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursLiensTDOption, 63883,
                   "%d liens ont entre TD et Options ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnPays, 63884, "Un pays a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursPays, 63885, "%d pays ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnLienParente, 63886, "Un lien de parenté à été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursLiensParente, 63887,
                   "%d lien de parenté ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneProfession, 63888, "Une profession a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursProfessions, 63889,
                   "%d professions ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneSituation, 63890,
                   "Une situation professionnelle a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursSituations, 63891,
                   "%d situations professionnelles ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnResponsable, 63892, "Un parent a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursResponsables, 63893, "%d parents ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUnResponsable, 63894, "Un parent a été modifié")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursResponsables, 63895,
                   "%d parents ont été modifiés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUnResponsableHomonyme, 63896,
                   "Un parent homonyme a été ajouté")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursResponsablesHomonymes, 63897,
                   "%d parents homonymes ont été ajoutés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportUnResponsableIgnore, 63898, "Un parent a été ignoré")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportPlusieursResponsablesIgnores, 63899, "%d parents ont été ignorés")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationUneMatierePerso, 63900,
                   "Une personnalisation de matière a été ajoutée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportCreationPlusieursMatieresPerso, 63901,
                   "%d personnalisations de matière ont été ajoutées")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationUneMatierePerso, 63902,
                   "Une personnalisation de matière a été modifiée")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_ImportModificationPlusieursMatieresPerso, 63903,
                   "%d personnalisations de matière ont été modifiées")

// ---- the messages of the kinds' error codes
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeCalendrierIntrouvable, 63920,
                   "Impossible de trouver ou de créer un calendrier de nom \"%s\"")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodePeriodeImpossible, 63921, "Impossible de créer la période \"%s\"")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeMatiereIntrouvable, 63922,
                   "Impossible de trouver ou créer la matière d'identifiant \"%s\" ou de nom \"%s\"")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeMatiereMiseAJour, 63923,
                   "Erreur lors de la mise à jour de la matière d'identifiant \"%s\" ou de nom \"%s\"")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeMatiereCoefficient, 63924,
                   "Impossible de mettre à jour le coefficient pour cette matière")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeBaseStatutaireMiseAJour, 63925,
                   "Maj base statutaire pour cet enseignant")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeBaseStatutaireEnseignant, 63926,
                   "Information insuffisante pour identifier cet enseignant, ou enseignant inexistant")
ORV_RESOURCESTRING(SupImportExportTableOV_RS_CodeIdentifiantDejaUtilise, 63927,
                   "L'UID-identifiant est déjà utilisé par une autre entité du même type")

// Declares the texts above to the program's module (the module initialiser calls it).
void DeclarerResourceStringsImportOV();

} // namespace orv
