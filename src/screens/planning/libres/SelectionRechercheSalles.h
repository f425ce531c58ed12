#pragma once
// Whether the current list's selection allows a free-room search for a course, and the reason
// shown in place of the screen when it does not.
//
//   const QString cle = CleRaisonRechercheImpossible(monde);   // empty: the search is allowed
//   etiquette->setText(TexteRaisonRechercheImpossible(cle));
//
// Threads: the user-interface thread only.

#include <QString>

namespace orv {

struct IMondeRechercheSallesLibres;

// The translation key of the reason, empty when the selection allows a search.
QString CleRaisonRechercheImpossible(const IMondeRechercheSallesLibres& AMonde);
// The text shown for a reason's key.
QString TexteRaisonRechercheImpossible(const QString& ACle);

} // namespace orv
