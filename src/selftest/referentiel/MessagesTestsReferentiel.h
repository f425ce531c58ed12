/*
 * Holds compile-time constants only, with no function or state: each name is an inline constexpr
 * pointer to a literal, so the sources that include the header share one definition. Many texts
 * differ from a neighbour by a single quoted identifier or rank, so a swapped constant still
 * compiles and sends the reader to the wrong check. Accented letters take more than one byte in
 * UTF-8, so a conversion that assumes Latin-1 would garble them.
 */
#pragma once
// The fixed texts of the service tests of the reference data, students, attached documents,
// letters, message templates, cursus and programmes: the guards' prefixes and the failures of
// every check, in one place so that a developer reading a failure finds the check that wrote it.

namespace orv::MessagesTestsReferentiel {

// Creation.
inline constexpr const char* ProblemeReferencementNumero1 = "Problème référencement LNumero1";
inline constexpr const char* CreationSimpleImpossible = "Création simple impossible";
// Reports a refusal that did not come: the text says the duplicate was not detected, where most
// neighbours report an operation that could not be done.
inline constexpr const char* DoublonNonDeclenche = "Doublon non déclenché";
inline constexpr const char* CreationSurModeleImpossible = "Création sur modele impossible";
// Quotes LNumero1 like ProblemeReferencementNumero1; only the word before it, integrity or
// referencing, tells the two failures apart.
inline constexpr const char* ProblemeIntegriteNumero1 = "Problème intégrité LNumero1";

// Modification.
inline constexpr const char* ModificationImpossible = "Modification impossible";
inline constexpr const char* ProblemeUnicite = "Problème d'unicité";
// Effacement and Suppression are two separate terms here, each with its own guard, GardeEffacement
// and GardeSuppression; a text from one pair mixed with the other would mislead.
inline constexpr const char* EffacementImpossible = "Effacement impossible";
inline constexpr const char* SuppressionImpossible = "Suppression impossible";

// The guards: their prefix, then the message of what they caught.
inline constexpr const char* GardeModification = "Problème sur test modification : ";
// The final colon and space belong to the literal: a caught message "X" appended to it reads
// "Problème sur test suppression : X". Without that last space the message would stick to the
// colon.
inline constexpr const char* GardeSuppression = "Problème sur test suppression : ";
inline constexpr const char* GardeDuplication = "Problème sur test duplication : ";
inline constexpr const char* GardeAjout = "Problème sur test ajout : ";
inline constexpr const char* GardeRetrait = "Problème sur test retrait : ";
inline constexpr const char* GardeEffacement = "Problème sur test effacement : ";
// The operation's name is plain text inside the literal, so renaming an identifier in the code
// does not change it and the compiler reports no mismatch.
inline constexpr const char* GardeAjouterAuProgrammeContenu = "Problème sur test AjouterAuProgrammeContenu : ";
inline constexpr const char* GardeEnleverAuProgrammeContenu = "Problème sur test EnleverAuProgrammeContenu : ";
// A complete text, not a prefix: it lacks the closing " : " of GardeDuplication. It is also the
// beginning of that guard, so a text search for it finds both.
inline constexpr const char* ProblemeDuplication = "Problème sur test duplication";

// Calendars, civilities, cursus, kinds of establishment, families.
inline constexpr const char* CalendrierUtiliseNonSupprimable = "Calendrier utilisé non supprimable";
inline constexpr const char* CiviliteNonSupprimee = "Référence LNumeroCivilite non supprimée";
// Quotes NumeroCivilite without the leading L that CiviliteNonSupprimee has, so a search for
// LNumeroCivilite does not find this text.
inline constexpr const char* CiviliteNonAffecteeAuDefaut = "Référence NumeroCivilite non affectée au défaut";
// The form without a rank; it is also the start of the four ranked texts below, so a search needs
// the end of the string to single it out.
inline constexpr const char* ProblemeReferencementRelation = "Problème référencement LNumeroRelation";
inline constexpr const char* CursusNonSupprime = "Référence LNumeroCursus non supprimée";
inline constexpr const char* Matiere1NonSupprimee = "Référence LNumeroMatiere1 non supprimée";
inline constexpr const char* GenreEtablissementNonSupprime = "Référence LNumeroGenreEtablissement non supprimée";
inline constexpr const char* FamilleNonAjoutee = "Référence LNumeroFamille non ajoutée";
inline constexpr const char* Relation1NonAjoutee = "Référence LNumeroRelation1 non ajoutée";
// Differs from Relation1NonAjoutee only by the missing rank in the quoted identifier.
inline constexpr const char* RelationNonAjoutee = "Référence LNumeroRelation non ajoutée";
inline constexpr const char* NoCreeNonSupprimee = "Référence LNoCree non supprimée";
// The counterpart of NoCreeNonSupprimee: one reports that LNoCree is still there, the other that
// it is absent.
inline constexpr const char* NoCreeNonPresente = "Référence LNoCree non présente";
inline constexpr const char* FamilleNonSupprimee = "Référence LNumeroFamille non supprimée";

// Relations by rank (students, cursus, families).
inline constexpr const char* ProblemeReferencementRelation1 = "Problème référencement LNumeroRelation1";
// The digit in the constant's name matches the one in its text, here 2 and LNumeroRelation2; keep
// them equal, since the text is all that a reader of the report sees.
inline constexpr const char* ProblemeReferencementRelation2 = "Problème référencement LNumeroRelation2";
inline constexpr const char* ProblemeReferencementRelation3 = "Problème référencement LNumeroRelation3";
inline constexpr const char* ProblemeReferencementRelation4 = "Problème référencement LNumeroRelation4";
inline constexpr const char* Relation1NonSupprimee = "Référence LNumeroRelation1 non supprimée";
// Same rank rule as the referencing texts above: ranks 1 to 4 exist in both series, so a relation
// can be named in either failure.
inline constexpr const char* Relation2NonSupprimee = "Référence LNumeroRelation2 non supprimée";
inline constexpr const char* Relation3NonSupprimee = "Référence LNumeroRelation3 non supprimée";
inline constexpr const char* Relation4NonSupprimee = "Référence LNumeroRelation4 non supprimée";

// Students.
inline constexpr const char* RelationRessourceNonSupprimee = "Référence relation ressource non supprimée";
// The feminine "supprimée" agrees with "Référence", not with the student, hence the masculine
// constant name beside a feminine text.
inline constexpr const char* EleveNonSupprime = "Référence LNumeroEleve non supprimée";
inline constexpr const char* Eleve1NonSupprime = "Référence LNumeroEleve1 non supprimée";
inline constexpr const char* Eleve2NonSupprime = "Référence LNumeroEleve2 non supprimée";

// Attached documents and letters.
inline constexpr const char* AjouterAuProgrammeContenuImpossible = "AjouterAuProgrammeContenu impossible";
// Shares its operation name with GardeEnleverAuProgrammeContenu: this text stands alone, while the
// guard expects a caught message after it.
inline constexpr const char* EnleverAuProgrammeContenuImpossible = "EnleverAuProgrammeContenu impossible";
inline constexpr const char* LettreEnvoyeeNonSupprimee = "Référence LNumeroLettreEnvoyee non supprimée";
// Ranks run from 1 to 3 here, next to the unranked LettreEnvoyeeNonSupprimee.
inline constexpr const char* LettreEnvoyee1NonSupprimee = "Référence LNumeroLettreEnvoyee1 non supprimée";
inline constexpr const char* LettreEnvoyee2NonSupprimee = "Référence LNumeroLettreEnvoyee2 non supprimée";
inline constexpr const char* LettreEnvoyee3NonSupprimee = "Référence LNumeroLettreEnvoyee3 non supprimée";
inline constexpr const char* LettreTypeNonSupprimee = "Référence LNumeroLettreType non supprimée";
inline constexpr const char* LettreTypeNonAffecteeAuDefaut = "Référence NumeroLettreType non affectée au défaut";

// Places, countries, provinces, weightings, course types, modules, sub-families.
inline constexpr const char* LieuUtiliseNonSupprimable = "Lieu utilisé non supprimable";
// Like the texts for a calendar, a place and a course type in use, it names the kind of object and
// quotes no identifier.
inline constexpr const char* PaysUtiliseNonSupprimable = "Pays utilisé non supprimable";
inline constexpr const char* TypologieUtiliseeNonSupprimable = "Typologie utilisée non supprimable";
inline constexpr const char* ModuleNonSupprime = "Référence LNumeroModule non supprimée";
// Quotes LNoMatiereCursus, whereas MatiereCursusNonSupprimee further down quotes
// LNumeroMatiereCursus; the two are not interchangeable.
inline constexpr const char* NoMatiereCursusNonSupprimee = "Référence LNoMatiereCursus non supprimée";
inline constexpr const char* PonderationNonSupprimee = "Référence LNumeroPonderation non supprimée";
inline constexpr const char* ProvinceNonSupprimee = "Référence LNumeroProvince non supprimée";
// The exact opposite of ProvinceNonSupprimee, one word apart: this one reports a province that is
// gone, the other a province that remains.
inline constexpr const char* ProvinceSupprimee = "Référence LNumeroProvince supprimée";
inline constexpr const char* SousFamilleNonSupprimee = "Référence LNumeroSousFamille non supprimée";

// Sent SMS and SMS templates.
inline constexpr const char* SMSNonSupprime = "Référence LNumeroSMS non supprimée";
// SMSEnvoye1 to SMSEnvoye3 quote ranked identifiers, while SMSNonSupprime quotes LNumeroSMS alone.
inline constexpr const char* SMSEnvoye1NonSupprime = "Référence LNumeroSMSEnvoye1 non supprimée";
inline constexpr const char* SMSEnvoye2NonSupprime = "Référence LNumeroSMSEnvoye2 non supprimée";
inline constexpr const char* SMSEnvoye3NonSupprime = "Référence LNumeroSMSEnvoye3 non supprimée";
inline constexpr const char* SMSTypeNonSupprime = "Référence LNumeroSMSType non supprimée";
inline constexpr const char* SMSTypeNonAffecteAuDefaut = "Référence NumeroSMSType non affectée au défaut";

// Subjects of cursus, assignments of cursus, links of classes, programmes.
inline constexpr const char* ProblemeReferencementLibelle = "Problème référencement LNumeroLibelle";
inline constexpr const char* ProblemeReferencementMatiereCursus = "Problème référencement LNumeroMatiereCursus";
// The compulsory and optional cases have separate texts, so a failure tells which kind of subject
// was refused; CreationSimpleImpossible mentions neither.
inline constexpr const char* CreationMatiereObligatoireImpossible = "Création simple avec matière obligatoire impossible";
inline constexpr const char* CreationMatiereAuChoixImpossible = "Création simple avec matière au choix impossible";
// Ends with a full stop, unlike the other texts, so an exact comparison must include it.
inline constexpr const char* MatiereCursusNonDupliquee = "La MatiereCursus n'a pas été créé lors de la duplication.";
// Worded apart from ProblemeDuplication: "à la duplication" here, "sur test duplication" there.
inline constexpr const char* ProblemeALaDuplication = "Problème à la duplication";
inline constexpr const char* MatiereCursusNonSupprimee = "Référence LNumeroMatiereCursus non supprimée";
inline constexpr const char* ApportCursusNonSupprime = "Référence LNumeroApportCursus non supprimée";
inline constexpr const char* ProblemeAffectation = "Problème à l'affectation";
inline constexpr const char* AffectationImpossible = "Affectation impossible";
// Names the second assignment, so that its failure is not mistaken for that of
// ProblemeAffectation.
inline constexpr const char* ProblemeDeuxiemeAffectation = "Problème à la deuxième affectation";
inline constexpr const char* ErreurAffectation = "erreur sur l'affectation";
inline constexpr const char* RessourceCursusNonSupprimee = "Référence LNumeroRessourceCursus non supprimée";
inline constexpr const char* PersonnalisationNonSupprimee = "Référence PersonnalisationCursus non supprimée";
inline constexpr const char* LienSansElevesImpossible = "création de liens entre classe sans étudiants en commun impossible";
// Same situation as LienSansElevesImpossible, classes with no student in common, but this text
// speaks of a problem and the other of an impossible creation.
inline constexpr const char* ProblemeLienSansEleves = "Problème création de liens entre classe sans étudiants en commun";
inline constexpr const char* AssociationImpossible = "Association impossible";
inline constexpr const char* DeuxServicesImpossible = "Problème Association 2 services impossible";
inline constexpr const char* GardeAssociation = "Problème sur test association : ";
// A prefix with the same closing " : " as the guards at the top, and a different word from
// GardeRetrait.
inline constexpr const char* GardeEnlever = "Problème sur test enlever : ";

} // namespace orv::MessagesTestsReferentiel
