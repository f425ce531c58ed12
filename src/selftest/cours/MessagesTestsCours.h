#pragma once
// The fixed texts of the service tests of absences and courses: the guards' prefixes and the
// failures of the checks, in one place so that a developer reading a failure finds the check
// that wrote it.

namespace orv::MessagesTestsCours {

inline constexpr const char* ModificationImpossible = "Modification impossible";
inline constexpr const char* SuppressionImpossible = "Suppression impossible";
inline constexpr const char* AbsenceNonSupprimee = "Référence LNumeroAbsenceEleve non supprimée";

// The guards: their prefix, then the message of what they caught.
inline constexpr const char* GardeModification = "Problème sur test modification : ";
inline constexpr const char* GardeSuppression = "Problème sur test suppression : ";

} // namespace orv::MessagesTestsCours

namespace orv::MessagesTestsCours {

// Week changes and groupings of courses.
inline constexpr const char* ProblemeModifierDomaines = "Problème sur ModifierDomaines";
inline constexpr const char* ProblemeModifierDomaineRessource = "Problème sur ModifierDomaineRessource";
// Followed by the test's name.
inline constexpr const char* ProblemeSur = "Problème sur ";

} // namespace orv::MessagesTestsCours

namespace orv::MessagesTestsCours {

// The course service tests.
inline constexpr const char* ProblemeFractionnement = "Modification impossible - Problème de fractionnement";
inline constexpr const char* ProblemeCompactage = "Modification impossible - Problème de compactage";
inline constexpr const char* PasUnCoursFils = "Problème de fractionnement - Le resultat n'est pas un cours fils";
inline constexpr const char* ProblemeDuree = "Modification impossible - Problème modification de durée";
inline constexpr const char* ProblemeReferencementCree = "Problème référencement LNoCree";
inline constexpr const char* CoursCreeNonConforme = "Problème Cours créé non conforme";
inline constexpr const char* CreationSimpleImpossible = "Création simple impossible";

} // namespace orv::MessagesTestsCours

namespace orv::MessagesTestsCours {

inline constexpr const char* ProblemeGroupeDeSalles = "Problème sur ajout groupe de salles";
inline constexpr const char* ProfInconnu = "Modification incorrect - Prof inconnu !";
inline constexpr const char* ProblemePereAvant = "Modification impossible - Problème sur le cours père avant mide à jour";
inline constexpr const char* ProblemeMiseAJourPere = "Modification impossible - Problème de mise à jour du cours père";
inline constexpr const char* ProblemeProprietesPlacement = "Problème sur ModifierProprietesPlacement";
inline constexpr const char* ProblemeCreerRelation = "Problème sur CreerRelationCours";
inline constexpr const char* ProblemeModifierRelation = "Problème sur ModifierRelationCours";
inline constexpr const char* ProblemeSupprimerRelation = "Problème sur SupprimerRelationCours";
inline constexpr const char* ProblemeSupprimerRelationRessource = "Problème sur SupprimerRelationCoursPourRessource";

} // namespace orv::MessagesTestsCours
