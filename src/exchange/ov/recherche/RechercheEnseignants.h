#pragma once
// The look-ups of the teacher an imported line names: by name, first name and code, or by its
// CAS identifier, then its UID-identifier, then those names. A teacher created is put into the
// user's extracted resources and counted "Professeur", or "ProfHomonyme" when another teacher of
// that name stood in the way (a homonym).
//
//   const TypeReponseEnseignant p = TrouverOuCreerEnseignantParIdentifiants(contexte, cas, uid, nom, prenom, code, 0);
//   import.CompterCreation(p.CleRapport, p.Cree, true);

#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"

#include <QString>

#include <cstdint>

namespace orv {

// By what the line gives (AApportAnnuel: the annual contribution of a new teacher); no name
// names nothing.
//   - No teacher of that name: created (code, name, first name), not a homonym.
//   - The name alone: the only teacher of that name; else a homonym created without code nor
//     first name.
//   - Name and first name: the only teacher of both; else the only teacher of that name when his
//     first name is empty; else a homonym created without code.
//   - Name, first name and code: the teacher of all three; else the only teacher of that name when
//     his code and his first name are empty; else created, a homonym when a teacher of that code
//     and name, or of that first name and name, exists.
//   - Name and code: the only teacher of both; else the only teacher of that name without code;
//     else a homonym created without first name.
TypeReponseEnseignant TrouverOuCreerEnseignant(const TContexteRechercheImport& AContexte, const QString& ANom,
                                               const QString& ACode, const QString& APrenom, int32_t AApportAnnuel);

// With a CAS identifier: the teacher of that CAS identifier, refused (0) when the line gives
// another UID-identifier or names another teacher (a name given other than his, with a code other
// than his; or, without name, a first name so); none of it: without name 0, else
// TrouverOuCreerEnseignant and a teacher it created receives the CAS identifier. Else with a
// UID-identifier: the same with that identifier (the names tested alike). Else
// TrouverOuCreerEnseignant. An identifier refused for a created teacher is kept in Statut.
TypeReponseEnseignant TrouverOuCreerEnseignantParIdentifiants(const TContexteRechercheImport& AContexte,
                                                              const QString& AIdentifiantCAS,
                                                              const QString& AIdentifiant, const QString& ANom,
                                                              const QString& APrenom, const QString& ACode,
                                                              int32_t AApportAnnuel);

} // namespace orv
