#pragma once
// A service report's print list kept in the user's column catalogue (its print list kind,
// ListeImpressionServiceProf…), so that the user's column choice is saved with his other list
// settings: the catalogue's entries read into the report's working list (allowed, shown,
// removable, rank, family, titles, printed width), and the working list written back, the
// family columns the preparation made created in the catalogue.
//
//   LireColonnesService(catalogue, TypeRapportService::Enseignant, impression);
//   PreparerColonnesServiceEnseignant(impression, affichage, lecture, famille);
//   EcrireColonnesService(catalogue, TypeRapportService::Enseignant, impression);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ColonnesImpressionService.h"

namespace orv {

class TCatalogueColonnes;
enum class TypeEnumereListe : uint8_t;

// The print list kind of a report.
TypeEnumereListe ListeImpressionService(TypeRapportService ARapport);

// Every catalogue entry of the report's print list into AColonnes: a column of the same name
// takes the entry's state, an entry the list lacks (a family column made earlier) is added.
void LireColonnesService(const TCatalogueColonnes& ACatalogue, TypeRapportService ARapport, TColonnesServiceImp& AColonnes);
// The list into the catalogue: each column's entry updated, or created when there is none.
void EcrireColonnesService(TCatalogueColonnes& ACatalogue, TypeRapportService ARapport, const TColonnesServiceImp& AColonnes);

} // namespace orv
