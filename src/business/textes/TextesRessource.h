#pragma once
// Texts of resources for the lists, printed lists and labels, mailings, letters and exports:
// identifiers, names, phones, codes and head-counts, on the current resource of the resource
// table or for a resource given by number (the cursor stays where it stood; an unknown number
// gives the empty text). "Trimmed" means without leading and trailing characters of code 32 or
// below. User-interface thread only.
//
//   QString t = TelephonePortableComplet(prof, true, true);   // "(+33) 612345678 - <SMS text>"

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

} // namespace orv
