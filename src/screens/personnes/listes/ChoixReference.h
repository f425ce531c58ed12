#pragma once
// TChoixReference: the picker of a parent's reference (parental link, profession, situation) in
// the shared selection box: the entries by label, the row of the number chosen when it opens,
// the number chosen on OK (0 with no row), and the creation, renaming and deletion of entries,
// a deleted chosen entry leaving 0.
//
//   TChoixReference choix(monde, TypeGenreListeEdition::EditionProfession, 12);
//   choix.LigneChoisie();          // the row of profession 12
//   choix.Valider({});             // no row: 0
//
// Threads: the user-interface thread only.

#include "screens/personnes/listes/ListeEdition.h"

#include <vector>

namespace orv {

class TChoixReference
{
public:
    // AMonde outlives the picker; ANumero: the number chosen when it opens (0: none).
    TChoixReference(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, uint32_t ANumero);

    const TListeEdition& Liste() const { return FListe; }
    uint32_t Numero() const { return FNumero; }
    // The row of the number chosen; -1 when none.
    int LigneChoisie() const;
    // The number of the first selected row, 0 with none; always accepted.
    bool Valider(const std::vector<int>& ALignesSelectionnees);
    // Deletes the rows' entries, going on past a refusal; the chosen number becomes 0 when its
    // entry went. True when every entry went.
    bool Supprimer(const std::vector<int>& ALignes);
    bool Creer(const QString& ALibelle);
    bool Renommer(int ALigne, const QString& ALibelle);

private:
    IMondeListeEdition& FMonde;
    TListeEdition FListe;
    uint32_t FNumero = 0;
};

} // namespace orv
