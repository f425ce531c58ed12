#pragma once
// The texts of the timetable views: the titles of the kinds the import and export dialogs list,
// the refusals of a kind that needs another display, and the lines of an import's log. Resource
// strings, so that the current language replaces them; their placeholders are filled with Format.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// ---- the lines of an import's log
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_LogChampObligatoireCorrespondance, 62251,
                   "Un champ obligatoire est vide pour la correspondance définie lors de l'import de cette ligne.")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_LogLigne, 62252, "%d : %s")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_LogChampObligatoireVide, 62253, "Le champ obligatoire \"%s\" est vide")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_LogChampVideValeurDefaut, 62254,
                   "Le champ est vide et sera remplacé par la valeur par défaut")

// ---- the refusals of the course recap and absence kinds outside their displays
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreRecapEtudiants, 62255,
                   "Vous devez être dans l'affichage \"Recapitulatif des cours\" des étudiants pour accéder à cet "
                   "export !")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreRecapEnseignants, 62256,
                   "Vous devez être dans l'affichage \"Recapitulatif des cours\" des enseignants pour accéder à cet "
                   "export !")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreRecapPromotions, 62257,
                   "Vous devez être dans l'affichage \"Recapitulatif des cours\" des promotions pour accéder à cet "
                   "export !")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreRecapRegroupements, 62258,
                   "Vous devez être dans l'affichage \"Recapitulatif des cours\" des regroupements pour accéder à cet "
                   "export !")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreAbsencesEtudiants, 62259,
                   "Vous devez être dans l'affichage \"Liste des absences des étudiants\" pour accéder à cet export !")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreCoursManques, 62260,
                   "Vous devez être dans l'affichage \"Liste des cours manqués\" pour accéder à cet export !")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_DoitEtreAppelsNonFaits, 62261,
                   "Vous devez être dans l'affichage \"Liste des appels non faits\" pour accéder à cet export !")

// ---- the titles of the kinds
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreMatieres, 62262, "Matières")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreCursus, 62263, "Cursus et Modules")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreEnseignants, 62264, "Enseignants")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitrePromotions, 62265, "Promotions")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreEtudiants, 62266, "Etudiants")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreParents, 62267, "Parents")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreRegroupements, 62268, "Regroupements")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreSalles, 62269, "Salles")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreCours, 62270, "Cours")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreCalendriers, 62271, "Calendriers")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreBaseStatutaire, 62272, "Base statutaire")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreMatieresPerso, 62273, "Matières personnalisées")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreDHMatiere, 62274, "Décomptes horaires par matière")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreDHEnseignant, 62275, "Décomptes horaires par enseignant")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreDHPromotion, 62276, "Décomptes horaires par promotion")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreDHSalle, 62277, "Décomptes horaires par salle")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreRCEtudiant, 62278, "Récapitulatif des cours par étudiant")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreRCEnseignant, 62279, "Récapitulatif des cours par enseignant")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreRCPromotion, 62280, "Récapitulatif des cours par promotion")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreRCGroupe, 62281, "Récapitulatif des cours par regroupement")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreUtilisateurs, 62282, "Utilisateurs")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreABSEtudiant, 62283, "Absences des étudiants")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreCoursManques, 62284, "Cours manqués")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreAppelsNonFait, 62285, "Appels non faits")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_TitreLiensTDOpt, 62286, "Liens entre TD/Options")


// ---- the two fields of the Cap Valley layout of the course export
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_CapValleyCodePromotion, 62287, "Code promotion (Cap Valley)")
ORV_RESOURCESTRING(SupImportExportBaseOV_RS_CapValleyCodeTDOption, 62288, "Code TD ou Option (Cap Valley)")

} // namespace orv
