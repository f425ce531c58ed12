/*
 * Holds the fixed rows of exportable and importable kinds and decides, from a context and the
 * automatic-mode flag, whether a row's condition holds. The rows are built once, on the first
 * call, and handed out as read-only spans. Nothing is filtered here: a caller walks every row,
 * passes its condition to ConditionTypeOVRemplie, then looks up its reference name in the
 * registry. Those names are therefore the link to the registered classes and, for exports, to the
 * display rules of the export view, and must be changed together.
 */
#include "exchange/ov/vues/TableTypesOV.h"

#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/Messages.h"

#include <vector>

namespace orv {

namespace {

using C = TypeConditionTypeOV;
using E = TypeOptionsExport;
using I = TypeOptionsImport;

// Fills the set by walking the option values from 0 up to toeAvecNomGroupeSalle, then takes one
// out. Used for the courses row.
TSetOptionsExport ToutSaufUniquementPromotion()
{
    TSetOptionsExport options;
    // The upper bound is named explicitly: an option declared after toeAvecNomGroupeSalle would be
    // left out of the courses row until this bound is moved.
    for (uint8_t o = 0; o <= uint8_t(E::toeAvecNomGroupeSalle); ++o)
        options.Inclure(E(o));
    options.Exclure(E::toeUniquementPromotion);
    return options;
}

} // namespace

// The span points into a static vector that is not changed after it is built, so callers may keep
// it and the row addresses.
std::span<const TypeLigneExportOV> TableTypesExportOV()
{
    // The shared sets come before the table because its initialiser reads them.
    static const TSetOptionsExport listeFamillesDuree{E::toeAvecListe, E::toeFamilles, E::toeDureeEnDecimal};
    static const TSetOptionsExport listeDuree{E::toeAvecListe, E::toeDureeEnDecimal};
    // Row order is the order of the dialogs. In automatic mode the last 12 rows, from DHMatiere
    // on, fail their condition, which leaves at most the first 12: fewer still without modules,
    // without management by students or in the Italian version.
    static const std::vector<TypeLigneExportOV> table = {
        {"Matieres", &SupImportExportBaseOV_RS_TitreMatieres, "EXP_MATIERE", C::ctoToujours, listeFamillesDuree},
        {"Cursus", &SupImportExportBaseOV_RS_TitreCursus, "EXP_CURSUS", C::ctoModulesEtCursus, {E::toeDureeEnDecimal}},
        {"Enseignant", &SupImportExportBaseOV_RS_TitreEnseignants, "EXP_ENSEIGNANT", C::ctoToujours, listeFamillesDuree},
        {"Promotions", &SupImportExportBaseOV_RS_TitrePromotions, "EXP_PROMOTION", C::ctoToujours, listeFamillesDuree},
        {"Etudiants", &SupImportExportBaseOV_RS_TitreEtudiants, "EXP_ETUDIANT", C::ctoGestionParEleves,
         {E::toeAvecListe, E::toeFamilles, E::toeNomCompletTDOptions, E::toeUniquementPromotion}},
        {"Parents", &SupImportExportBaseOV_RS_TitreParents, "EXP_PARENT", C::ctoGestionParEleves, {}},
        {"Groupes", &SupImportExportBaseOV_RS_TitreRegroupements, "EXP_GROUPE", C::ctoToujours,
         {E::toeAvecListe, E::toeDureeEnDecimal, E::toeDeployerRessource}},
        {"Salles", &SupImportExportBaseOV_RS_TitreSalles, "EXP_SALLE", C::ctoToujours, listeFamillesDuree},
        {"Cours", &SupImportExportBaseOV_RS_TitreCours, "EXP_COURS", C::ctoToujours, ToutSaufUniquementPromotion()},
        {"Calendrier", &SupImportExportBaseOV_RS_TitreCalendriers, "EXP_CALENDRIER", C::ctoToujours, {}},
        {"BaseStat", &SupImportExportBaseOV_RS_TitreBaseStatutaire, "EXP_BSTATUTAIRE", C::ctoHorsItalie,
         {E::toeDureeEnDecimal}},
        {"MatPerso", &SupImportExportBaseOV_RS_TitreMatieresPerso, "EXP_MATIEREPERSO", C::ctoToujours, {}},
        {"DHMatiere", &SupImportExportBaseOV_RS_TitreDHMatiere, "EXP_DHMATIERE", C::ctoHorsModeAutomatique, listeDuree},
        {"DHEnseignant", &SupImportExportBaseOV_RS_TitreDHEnseignant, "EXP_DHENSEIGNANT", C::ctoHorsModeAutomatique,
         listeDuree},
        {"DHPromotion", &SupImportExportBaseOV_RS_TitreDHPromotion, "EXP_DHPROMOTION", C::ctoHorsModeAutomatique,
         listeDuree},
        {"DHSalle", &SupImportExportBaseOV_RS_TitreDHSalle, "EXP_DHSALLE", C::ctoHorsModeAutomatique, listeDuree},
        {"RCEtudiant", &SupImportExportBaseOV_RS_TitreRCEtudiant, "EXP_RCETUDIANT", C::ctoHorsModeAutomatique,
         listeDuree},
        {"RCEnseignant", &SupImportExportBaseOV_RS_TitreRCEnseignant, "EXP_RCENSEIGNANT", C::ctoHorsModeAutomatique,
         listeDuree},
        {"RCPromotion", &SupImportExportBaseOV_RS_TitreRCPromotion, "EXP_RCPROMOTION", C::ctoHorsModeAutomatique,
         listeDuree},
        {"RCGroupe", &SupImportExportBaseOV_RS_TitreRCGroupe, "EXP_RCREGROUPEMENT", C::ctoHorsModeAutomatique,
         listeDuree},
        {"Utilisateurs", &SupImportExportBaseOV_RS_TitreUtilisateurs, "EXP_USERS", C::ctoUtilisateurs, {}},
        {"ABSEtudiant", &SupImportExportBaseOV_RS_TitreABSEtudiant, "EXP_ABSETUDIANT", C::ctoAbsences, listeDuree},
        {"CoursManques", &SupImportExportBaseOV_RS_TitreCoursManques, "EXP_COURSMANQUE", C::ctoAbsences, listeDuree},
        {"AppelsNonFait", &SupImportExportBaseOV_RS_TitreAppelsNonFait, "EXP_APPELSNONFAIT", C::ctoAbsences,
         {E::toeAvecListe, E::toeNomCompletTDOptions}},
    };
    return table;
}

// Thirteen of the rows share their reference name and condition with an export row; LiensTDOpt
// exists for import only. The options differ from the export ones, so a change to one table does
// not carry over to the other.
std::span<const TypeLigneImportOV> TableTypesImportOV()
{
    static const TSetOptionsImport listeDuree{I::toiAvecListe, I::toiDureeEnDecimal};
    static const std::vector<TypeLigneImportOV> table = {
        {"Matieres", &SupImportExportBaseOV_RS_TitreMatieres, C::ctoToujours, listeDuree},
        {"Cursus", &SupImportExportBaseOV_RS_TitreCursus, C::ctoModulesEtCursus, {I::toiAvecListe}},
        {"Enseignant", &SupImportExportBaseOV_RS_TitreEnseignants, C::ctoToujours, listeDuree},
        {"Promotions", &SupImportExportBaseOV_RS_TitrePromotions, C::ctoToujours, listeDuree},
        {"Etudiants", &SupImportExportBaseOV_RS_TitreEtudiants, C::ctoGestionParEleves,
         {I::toiAvecListe, I::toiDureeEnDecimal, I::toiAffectationEtudiant}},
        {"Parents", &SupImportExportBaseOV_RS_TitreParents, C::ctoGestionParEleves, {}},
        {"Groupes", &SupImportExportBaseOV_RS_TitreRegroupements, C::ctoToujours, listeDuree},
        {"Salles", &SupImportExportBaseOV_RS_TitreSalles, C::ctoToujours, listeDuree},
        {"Cours", &SupImportExportBaseOV_RS_TitreCours, C::ctoToujours, listeDuree},
        {"LiensTDOpt", &SupImportExportBaseOV_RS_TitreLiensTDOpt, C::ctoToujours, {I::toiModeCreation}},
        {"Calendrier", &SupImportExportBaseOV_RS_TitreCalendriers, C::ctoToujours, {}},
        {"BaseStat", &SupImportExportBaseOV_RS_TitreBaseStatutaire, C::ctoHorsItalie, {I::toiDureeEnDecimal}},
        {"MatPerso", &SupImportExportBaseOV_RS_TitreMatieresPerso, C::ctoToujours, {}},
        {"Utilisateurs", &SupImportExportBaseOV_RS_TitreUtilisateurs, C::ctoUtilisateurs, {}},
    };
    return table;
}

// Judges the condition alone; whether a class is registered is checked by the caller. For example,
// ctoAbsences with GestionParEleves true gives true in a dialog and false when ASurModeAutomatique
// is true.
bool ConditionTypeOVRemplie(TypeConditionTypeOV ACondition, const TContexteTypesOV& AContexte, bool ASurModeAutomatique)
{
    switch (ACondition) {
    case C::ctoToujours:
        return true;
    case C::ctoModulesEtCursus:
        return AContexte.ModulesEtCursusActives;
    case C::ctoGestionParEleves:
        return AContexte.GestionParEleves;
    case C::ctoHorsItalie:
        return !AContexte.VersionItalienne;
    case C::ctoHorsModeAutomatique:
        return !ASurModeAutomatique;
    case C::ctoUtilisateurs:
        // Both parts are needed: an administrator of the profile still does not get the users kind
        // in automatic mode.
        return !ASurModeAutomatique && AContexte.AdministreProfilServeur;
    case C::ctoAbsences:
        return !ASurModeAutomatique && AContexte.GestionParEleves;
    }
    // Reached only by a value outside the enumeration, which is refused. The switch has no
    // default, so a compiler can warn when a new condition lacks its case.
    return false;
}

} // namespace orv
