/*
 * Makes the load tests one after another, giving each the runner and the manager. Nothing is
 * returned or kept here, because a test adds itself to the runner while it is being made. The
 * sequence of calls is therefore data: the window's runner numbers tests as they arrive and keeps
 * that order inside each mode's list, so moving a line changes what a pass finds in the base when
 * a test runs. Creations, modifications and suppressions of one kind of article are far apart and
 * have to be kept in step by hand.
 */
#include "selftest/charge/EnregistrerTestsDeCharge.h"

#include "selftest/charge/TestsChargeCalendrier.h"
#include "selftest/charge/TestsChargeCivilite.h"
#include "selftest/charge/TestsChargeClasse.h"
#include "selftest/charge/TestsChargeCours.h"
#include "selftest/charge/TestsChargeCursus.h"
#include "selftest/charge/TestsChargeDemandeReservation.h"
#include "selftest/charge/TestsChargeDocumentJoint.h"
#include "selftest/charge/TestsChargeEleve.h"
#include "selftest/charge/TestsChargeFamille.h"
#include "selftest/charge/TestsChargeGroupe.h"
#include "selftest/charge/TestsChargeIncompatibiliteMatieres.h"
#include "selftest/charge/TestsChargeJourFerie.h"
#include "selftest/charge/TestsChargeLancerCalculSimple.h"
#include "selftest/charge/TestsChargeLieu.h"
#include "selftest/charge/TestsChargeMatiere.h"
#include "selftest/charge/TestsChargeModaliteAdmission.h"
#include "selftest/charge/TestsChargeModeExclusif.h"
#include "selftest/charge/TestsChargeModule.h"
#include "selftest/charge/TestsChargeOption.h"
#include "selftest/charge/TestsChargeParametresStatutProfesseur.h"
#include "selftest/charge/TestsChargePartition.h"
#include "selftest/charge/TestsChargePays.h"
#include "selftest/charge/TestsChargePonderation.h"
#include "selftest/charge/TestsChargeProfesseur.h"
#include "selftest/charge/TestsChargeProgramme.h"
#include "selftest/charge/TestsChargeProgrammeContenu.h"
#include "selftest/charge/TestsChargeRegroupementCours.h"
#include "selftest/charge/TestsChargeRessource.h"
#include "selftest/charge/TestsChargeSalle.h"
#include "selftest/charge/TestsChargeSite.h"
#include "selftest/charge/TestsChargeSousFamille.h"
#include "selftest/charge/TestsChargeStatutProfesseur.h"
#include "selftest/charge/TestsChargeTD.h"
#include "selftest/charge/TestsChargeTypologieCours.h"

namespace orv {

namespace {

// Makes one test, which registers itself with the runner that then holds it.
template <class T>
void Enregistrer(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire)
{
    (void)CreerPartage<T>(ATesteur, AGestionnaire);
}

} // namespace

// Meant to be called once per runner. A second call would make a second set of tests: the window's
// runner would list and run both, while a lookup by class name would find the later one. Neither
// pointer is tested here.
void EnregistrerTestsDeCharge(ITesteurDeCharge* AITesteurDeCharge, IGestionnaireTestsCharge* AGestionnaire)
{
    ITesteurDeCharge* t = AITesteurDeCharge;
    IGestionnaireTestsCharge* g = AGestionnaire;
    // Creations.
    Enregistrer<TTestDeChargeCreationProfesseurs>(t, g);
    Enregistrer<TTestDeChargeCreationMatieres>(t, g);
    Enregistrer<TTestDeChargeCreationTypologieCours>(t, g);
    Enregistrer<TTestDeChargeCreationRegroupementCours>(t, g);
    Enregistrer<TTestDeChargeCreationCalendriers>(t, g);
    Enregistrer<TTestDeChargeCreationCivilites>(t, g);
    // Comes after the creation of the matieres; the suppressions mirror this, taking the
    // incompatibilities just before the matieres.
    Enregistrer<TTestDeChargeCreationIncompatibiliteMatieres>(t, g);
    Enregistrer<TTestDeChargeCreationJoursFeries>(t, g);
    Enregistrer<TTestDeChargeCreationModalitesAdmission>(t, g);
    Enregistrer<TTestDeChargeCreationPays>(t, g);
    // Follows the creation of the pays, since a place may lie in one; the suppressions take the
    // two in the opposite order.
    Enregistrer<TTestDeChargeCreationlieux>(t, g);
    Enregistrer<TTestDeChargeCreationEleves>(t, g);
    Enregistrer<TTestDeChargeCreationModules>(t, g);
    Enregistrer<TTestDeChargeCreationCursus>(t, g);
    // Placed after modules and cursus, and deleted before both of them.
    Enregistrer<TTestDeChargeCreationPonderation>(t, g);
    Enregistrer<TTestDeChargeCreationClasses>(t, g);
    // Partitions, groups, options and TDs are created after the classes; in the suppressions all
    // four go before the classes.
    Enregistrer<TTestDeChargeCreationPartitions>(t, g);
    Enregistrer<TTestDeChargeCreationGroupes>(t, g);
    Enregistrer<TTestDeChargeCreationOptions>(t, g);
    Enregistrer<TTestDeChargeCreationTDs>(t, g);
    Enregistrer<TTestDeChargeCreationSalles>(t, g);
    Enregistrer<TTestDeChargeCreationFamilles>(t, g);
    Enregistrer<TTestDeChargeCreationSousFamilles>(t, g);
    Enregistrer<TTestDeChargeCreationStatutsProfesseurs>(t, g);
    Enregistrer<TTestDeChargeCreationProgramme>(t, g);
    // The content follows its programme here and is deleted ahead of it.
    Enregistrer<TTestDeChargeCreationProgrammeContenu>(t, g);
    Enregistrer<TTestDeChargeCreationDocumentJoint>(t, g);
    Enregistrer<TTestDeChargeCreationSite>(t, g);
    // Created after the teachers, subjects, classes, groups, rooms and sites, so that those
    // articles can already exist when the courses are made. The courses are accordingly deleted
    // before them.
    Enregistrer<TTestDeChargeCreationCours>(t, g);
    // Last creation and first suppression: by the time courses, rooms or teachers are deleted, the
    // test deleting these requests has had its turn.
    Enregistrer<TTestDeChargeCreationDemandeReservation>(t, g);
    // Modifications.
    Enregistrer<TTestDeChargeModificationMatieresCrees>(t, g);
    // The modifications need not follow the order of the creations: this one and the matieres come
    // ahead of the teachers, who are created first. What counts is that the creation of the same
    // kind stands earlier in the list.
    Enregistrer<TTestDeChargeModificationTypologieCoursCrees>(t, g);
    Enregistrer<TTestDeChargeModificationProfesseursCrees>(t, g);
    Enregistrer<TTestDeChargeModificationCalendriersCrees>(t, g);
    Enregistrer<TTestDeChargeModificationCivilitesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationModalitesAdmissionCrees>(t, g);
    Enregistrer<TTestDeChargeModificationPaysCrees>(t, g);
    Enregistrer<TTestDeChargeModificationlieuxCrees>(t, g);
    Enregistrer<TTestDeChargeModificationElevesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationModulesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationCursusCrees>(t, g);
    Enregistrer<TTestDeChargeModificationClassesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationGroupesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationOptionsCrees>(t, g);
    Enregistrer<TTestDeChargeModificationTDsCrees>(t, g);
    Enregistrer<TTestDeChargeModificationSallesCrees>(t, g);
    // Has no creation or suppression of the same name in this list, unlike its neighbours; the
    // same holds for the ParamStatutProfesseur test below.
    Enregistrer<TTestDeChargeModificationRessourcesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationFamillesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationSousFamillesCrees>(t, g);
    Enregistrer<TTestDeChargeModificationParamStatutProfesseur>(t, g);
    Enregistrer<TTestDeChargeModificationStatutsProfesseursCrees>(t, g);
    Enregistrer<TTestDeChargeModificationPartitionsCrees>(t, g);
    Enregistrer<TTestDeChargeModificationProgrammeCrees>(t, g);
    Enregistrer<TTestDeChargeModificationProgrammeContenuCrees>(t, g);
    Enregistrer<TTestDeChargeModificationDocumentJointCrees>(t, g);
    Enregistrer<TTestDeChargeModificationPonderationsCrees>(t, g);
    Enregistrer<TTestDeChargeModificationSitesCrees>(t, g);
    // Four created kinds have no modification test: RegroupementCours, IncompatibiliteMatieres,
    // JoursFeries and Cours. They go from creation straight to suppression.
    Enregistrer<TTestDeChargeModificationDemandeReservationCrees>(t, g);
    // Exclusive mode and the placement of the created courses (registered off).
    Enregistrer<TTestDeChargePassageModeExclusif>(t, g);
    // Stands between entering and leaving the mode. The window files a test under the mode its
    // GetMode gives, and a pass reads the list of the mode in force, so this order holds between
    // tests that share a list.
    Enregistrer<TTestDeChargeLancerCalculSimpleExclusifOV>(t, g);
    Enregistrer<TTestDeChargeQuitterModeExclusif>(t, g);
    // Suppressions, roughly in the reverse order of the dependencies.
    Enregistrer<TTestDeChargeSuppressionDemandeReservationCrees>(t, g);
    // Every creation above has a suppression in this block. A new creation added without one would
    // leave its articles with no test here to delete them.
    Enregistrer<TTestDeChargeSuppressionCoursCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionSitesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionDocumentJointCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionProgrammeContenuCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionProgrammeCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionIncompatibiliteMatieresCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionMatieresCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionTypologieCoursCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionRegroupementCoursCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionElevesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionPonderationsCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionModulesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionCursusCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionGroupesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionSallesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionTDsCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionOptionsCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionPartitionsCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionClassesCrees>(t, g);
    // The teachers go after the courses, subjects and classes, although they were the first
    // articles created.
    Enregistrer<TTestDeChargeSuppressionProfesseursCrees>(t, g);
    // The reference data after the resources and students that may point to it (the services
    // keep an article in use); the places before the countries they may lie in.
    Enregistrer<TTestDeChargeSuppressionCalendriersCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionCivilitesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionJoursFeriesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionModalitesAdmissionCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionlieuxCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionPaysCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionFamillesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionSousFamillesCrees>(t, g);
    Enregistrer<TTestDeChargeSuppressionStatutsProfesseursCrees>(t, g);
}

} // namespace orv
