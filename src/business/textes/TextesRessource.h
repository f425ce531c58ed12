#pragma once
// Texts of resources for the lists, printed lists and labels, mailings, letters and exports:
// identifiers, names, phones, codes and head-counts, on the current resource of the resource
// table or for a resource given by number (the cursor stays where it stood; an unknown number
// gives the empty text). "Trimmed" means without leading and trailing characters of code 32 or
// below.
// Threads: the user-interface thread only.
//
//   QString t = TelephonePortableComplet(prof, true, true);   // "(+33) 612345678 - <SMS text>"

#include "timetable/visu/ParametresAffichage.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstdint>

namespace orv {

// A single blank when the resource has no identifier.
QString IdentifiantRessourceCourante();
QString IdentifiantRessource(uint32_t ANumeroRessource);
QString PrenomRessourceCourante();
QString CodeRessource(uint32_t ANumeroRessource);
// The trimmed mobile number, after "(" prefix ") " when asked and both are there, then " - " and
// the translation of "SupConstDestinataireSMS" when asked and the resource accepts SMS.
QString TelephonePortableCompletCourant(bool AAvecIndicatif, bool AAvecMentionSMS);
QString TelephonePortableComplet(uint32_t ANumeroRessource, bool AAvecIndicatif, bool AAvecMentionSMS);
// A teacher's name, then its trimmed first name, preceded by its civility, each when asked and
// not empty; empty for any other genre.
QString NomCompletRessourceCourante(bool AAvecCivilite, bool AAvecPrenom);
QString NomCompletRessource(uint32_t ANumeroRessource, bool AAvecCivilite, bool AAvecPrenom);
// A teacher's code and name: "code separator name", or the one that is there; empty for any
// other genre.
QString CodeEtNomProfesseurCourant(bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet, const QString& ASeparateur,
                                   bool AAvecPrenom);
QString CodeEtNomProfesseur(uint32_t ANumeroRessource, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                            const QString& ASeparateur, bool AAvecPrenom);
// The typed head-count, empty when 0.
QString EffectifRessourceCourante();
QString EffectifRessource(uint32_t ANumeroRessource);
// The current form always gives the number; the given-number form only above 1.
QString NombreSallesRessourceCourante();
QString NombreSallesRessource(uint32_t ANumeroRessource);
// The translated title of a kind of resource (bit 7 ignored); empty for the other kinds.
QString TitreGenreRessourceEx(uint8_t AGenre);

// ---- plain fields
QString NomRessourceCourante();
QString PrenomRessourceCouranteBrut();
QString PrenomRessourceBrut(uint32_t ANumeroRessource);
QString NomJFRessourceCourante();
QString NomJFRessource(uint32_t ANumeroRessource);
// The birth date in the short date format; empty unless the date is positive.
QString DateNaissanceRessourceCourante();
QString DateNaissanceRessource(uint32_t ANumeroRessource);
QString EmailRessourceCourante();
QString AdresseEmailRessource(uint32_t ANumeroRessource);
QString TelephoneFixeRessourceCourante();
QString TelephoneFixeRessource(uint32_t ANumeroRessource);
QString TelephonePortableRessourceCourante();
QString TelephonePortableRessource(uint32_t ANumeroRessource);
QString IndicatifPortableRessourceCourante();
QString IndicatifPortableRessource(uint32_t ANumeroRessource);
// The code of a group, a class, a TD part or an option; empty for teachers and rooms.
QString CodeClasseOuGroupeCourant();

// ---- names by display parameters (" - " inside one name)
QString NomEnseignantSelonParametres(uint32_t AProfesseur, const TypeParametresAffichage& AParametres);
// A group by its grouping name, any other resource by its class, part or option name; without
// AAvecChevrons the names go without angle brackets.
QString NomClasseOuGroupeSelonParametres(uint32_t ANumeroRessource, const TypeParametresAffichage& AParametres,
                                         bool AAvecChevrons);
QString NomClasseOuGroupeSelonParametresCourant(const TypeParametresAffichage& AParametres, bool AAvecChevrons);

// ---- classes, parts and partitions
// "<class> <partition> code name" for a group, class, TD part or option with a name: the code
// when asked and not empty; a TD part's partition when asked; a part's or option's class when
// asked. Empty for other genres and empty names.
QString NomClasseGroupePartie(bool AAvecCode, bool AAvecPartition, bool AAvecClasse);
// The partition of a TD part or an option (the options partition under its translated title);
// empty otherwise.
QString NomPartitionDeRessourceCourante();
// The class of a TD part or an option; empty otherwise.
QString NomClasseDeRessourceCourante();

// ---- rooms
// The name of the room group the current room belongs to; empty when none.
QString NomGroupeDeSallesCourant();
QString NomGroupeDeSalles(uint32_t ANumeroRessource);
// A room's name, followed by " (group)" when asked and it belongs to one; empty for other genres.
QString NomSalleAvecGroupe(bool AAvecGroupe);

// ---- hour maxima and service quota, as time texts. ATexte is left as it was when the value is
// 0 or the resource does not exist.
// Places of the time grid: in centi-hours "h,cc", else hours, the separator (the translated hour
// mark when empty) and minutes; hours on "#0" with AAvecHeuresUnChiffre, else "0".
void MaxHeuresJourTexteCourant(bool AEnCentiemes, bool AAvecHeuresUnChiffre, const QString& ASeparateur, QString& ATexte);
void MaxHeuresJourTexte(uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                        const QString& ASeparateur, QString& ATexte);
void MaxHeuresHebdoTexteCourant(bool AEnCentiemes, bool AAvecHeuresUnChiffre, const QString& ASeparateur,
                                QString& ATexte);
void MaxHeuresHebdoTexte(uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                         const QString& ASeparateur, QString& ATexte);
// Centi-hours of service, to the nearest minute: in centi-hours "h,cc", else hours, the separator
// (the process-wide hour character when empty) and minutes; hours on "#0" with AAvecFormat.
void QuotiteServiceTexteCourant(bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur, QString& ATexte);
void QuotiteServiceTexte(uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur,
                         QString& ATexte);

// ---- owners, calendars, e-mails, subjects
QString NomProprietaireRessourceCourante();
QString NomProprietaireRessource(uint32_t ANumeroRessource);
// The group copy of the owner; empty without owner or group.
QString NomGroupeProprietaireRessource(uint32_t ANumeroRessource);
QString LibelleCalendrierRessourceCourante();
QString LibelleCalendrierRessource(uint32_t ANumeroRessource);
// The address, or as many "*" as it has characters when masked.
QString EmailMasque(uint32_t ANumeroRessource, bool AMasque);
QString EmailResponsableMasqueCourant(bool AMasque);
QString EmailResponsableMasque(uint32_t ANumeroRessource, bool AMasque);
// The labels of the resource's subjects, by label and code, joined by ", ".
QString MatieresRessourceCourante();
QString MatieresRessource(uint32_t ANumeroRessource);

} // namespace orv
