#pragma once
// Texts of resources for the lists, printed lists and labels, mailings, letters and exports:
// identifiers, names, phones, codes and head-counts, on the current resource of the resource
// table or for a resource given by number, in the base handed in (the cursor stays where it
// stood; an unknown number gives the empty text). "Trimmed" means without leading and trailing
// characters of code 32 or below.
// Threads: the user-interface thread only.
//
//   QString t = TelephonePortableComplet(base, prof, true, true);   // "(+33) 612345678 - <SMS text>"

#include "timetable/visu/ParametresAffichage.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// A single blank when the resource has no identifier.
QString IdentifiantRessourceCourante(TBaseXiOV& ABase);
QString IdentifiantRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString PrenomRessourceCourante(TBaseXiOV& ABase);
QString CodeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The trimmed mobile number, after "(" prefix ") " when asked and both are there, then " - " and
// the translation of "SupConstDestinataireSMS" when asked and the resource accepts SMS.
QString TelephonePortableCompletCourant(TBaseXiOV& ABase, bool AAvecIndicatif, bool AAvecMentionSMS);
QString TelephonePortableComplet(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecIndicatif,
                                 bool AAvecMentionSMS);
// A teacher's name, then its trimmed first name, preceded by its civility, each when asked and
// not empty; empty for any other genre.
QString NomCompletRessourceCourante(TBaseXiOV& ABase, bool AAvecCivilite, bool AAvecPrenom);
QString NomCompletRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecCivilite, bool AAvecPrenom);
// A teacher's code and name: "code separator name", or the one that is there; empty for any
// other genre.
QString CodeEtNomProfesseurCourant(TBaseXiOV& ABase, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                                   const QString& ASeparateur,
                                   bool AAvecPrenom);
QString CodeEtNomProfesseur(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecCode, bool AAvecCivilite,
                            bool AAvecNomComplet,
                            const QString& ASeparateur, bool AAvecPrenom);
// The typed head-count, empty when 0.
QString EffectifRessourceCourante(TBaseXiOV& ABase);
QString EffectifRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The current form always gives the number; the given-number form only above 1.
QString NombreSallesRessourceCourante(TBaseXiOV& ABase);
QString NombreSallesRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The translated title of a kind of resource (bit 7 ignored); empty for the other kinds.
QString TitreGenreRessourceEx(uint8_t AGenre);

// ---- plain fields
QString NomRessourceCourante(TBaseXiOV& ABase);
QString PrenomRessourceCouranteBrut(TBaseXiOV& ABase);
QString PrenomRessourceBrut(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString NomJFRessourceCourante(TBaseXiOV& ABase);
QString NomJFRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The birth date in the short date format; empty unless the date is positive.
QString DateNaissanceRessourceCourante(TBaseXiOV& ABase);
QString DateNaissanceRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString EmailRessourceCourante(TBaseXiOV& ABase);
QString AdresseEmailRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString TelephoneFixeRessourceCourante(TBaseXiOV& ABase);
QString TelephoneFixeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString TelephonePortableRessourceCourante(TBaseXiOV& ABase);
QString TelephonePortableRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString IndicatifPortableRessourceCourante(TBaseXiOV& ABase);
QString IndicatifPortableRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The code of a group, a class, a TD part or an option; empty for teachers and rooms.
QString CodeClasseOuGroupeCourant(TBaseXiOV& ABase);

// ---- names by display parameters (" - " inside one name)
QString NomEnseignantSelonParametres(TBaseXiOV& ABase, uint32_t AProfesseur,
                                     const TypeParametresAffichage& AParametres);
// A group by its grouping name, any other resource by its class, part or option name; without
// AAvecChevrons the names go without angle brackets.
QString NomClasseOuGroupeSelonParametres(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                         const TypeParametresAffichage& AParametres,
                                         bool AAvecChevrons);
QString NomClasseOuGroupeSelonParametresCourant(TBaseXiOV& ABase, const TypeParametresAffichage& AParametres,
                                                bool AAvecChevrons);

// ---- classes, parts and partitions
// "<class> <partition> code name" for a group, class, TD part or option with a name: the code
// when asked and not empty; a TD part's partition when asked; a part's or option's class when
// asked. Empty for other genres and empty names.
QString NomClasseGroupePartie(TBaseXiOV& ABase, bool AAvecCode, bool AAvecPartition, bool AAvecClasse);
// The partition of a TD part or an option (the options partition under its translated title);
// empty otherwise.
QString NomPartitionDeRessourceCourante(TBaseXiOV& ABase);
// The class of a TD part or an option; empty otherwise.
QString NomClasseDeRessourceCourante(TBaseXiOV& ABase);

// ---- rooms
// The name of the room group the current room belongs to; empty when none.
QString NomGroupeDeSallesCourant(TBaseXiOV& ABase);
QString NomGroupeDeSalles(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// A room's name, followed by " (group)" when asked and it belongs to one; empty for other genres.
QString NomSalleAvecGroupe(TBaseXiOV& ABase, bool AAvecGroupe);

// ---- hour maxima and service quota, as time texts. ATexte is left as it was when the value is
// 0 or the resource does not exist.
// Places of the time grid: in centi-hours "h,cc", else hours, the separator (the translated hour
// mark when empty) and minutes; hours on "#0" with AAvecHeuresUnChiffre, else "0".
void MaxHeuresJourTexteCourant(TBaseXiOV& ABase, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                               const QString& ASeparateur, QString& ATexte);
void MaxHeuresJourTexte(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                        const QString& ASeparateur, QString& ATexte);
void MaxHeuresHebdoTexteCourant(TBaseXiOV& ABase, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                                const QString& ASeparateur,
                                QString& ATexte);
void MaxHeuresHebdoTexte(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                         const QString& ASeparateur, QString& ATexte);
// Centi-hours of service, to the nearest minute: in centi-hours "h,cc", else hours, the separator
// (the process-wide hour character when empty) and minutes; hours on "#0" with AAvecFormat.
void QuotiteServiceTexteCourant(TBaseXiOV& ABase, bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur,
                                QString& ATexte);
void QuotiteServiceTexte(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecFormat,
                         const QString& ASeparateur,
                         QString& ATexte);

// ---- owners, calendars, e-mails, subjects
QString NomProprietaireRessourceCourante(TBaseXiOV& ABase);
QString NomProprietaireRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The group copy of the owner; empty without owner or group.
QString NomGroupeProprietaireRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString LibelleCalendrierRessourceCourante(TBaseXiOV& ABase);
QString LibelleCalendrierRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// The address, or as many "*" as it has characters when masked.
QString EmailMasque(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMasque);
QString EmailResponsableMasqueCourant(TBaseXiOV& ABase, bool AMasque);
QString EmailResponsableMasque(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMasque);
// The labels of the resource's subjects, by label and code, joined by ", ".
QString MatieresRessourceCourante(TBaseXiOV& ABase);
QString MatieresRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);

} // namespace orv
