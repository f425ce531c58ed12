#pragma once
// The look-ups of the subject an imported line names: by its label and code, or by its
// UID-identifier first. A subject created is put into the user's extracted subjects and counted
// "Matiere".
//
//   const TypeReponseRecherche m = TrouverOuCreerMatiereParIdentifiant(contexte, libelle, code, uid);
//   if (m.Numero == 0) ...       // no label, a contradiction, or the service's refusal (m.Statut)

#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"

#include <QString>

namespace orv {

// The subject of that label and code; when none and no code is given, the only subject of that
// label (none when several bear it). Otherwise created with that label and code. No label
// names nothing.
TypeReponseRecherche TrouverOuCreerMatiere(const TContexteRechercheImport& AContexte, const QString& ALibelle,
                                           const QString& ACode);

// Without identifier, as TrouverOuCreerMatiere. With one: the subject of that identifier, unless
// the line contradicts it (a label given that differs from the subject's while the code differs
// too: 0); none of that identifier: without label 0, else TrouverOuCreerMatiere, and a subject it
// created receives the identifier (a refusal of it kept in Statut, the subject created).
TypeReponseRecherche TrouverOuCreerMatiereParIdentifiant(const TContexteRechercheImport& AContexte,
                                                         const QString& ALibelle, const QString& ACode,
                                                         const QString& AIdentifiant);

} // namespace orv
