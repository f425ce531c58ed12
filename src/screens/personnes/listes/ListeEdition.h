#pragma once
// TListeEdition: what the editable pick-list dialog does, apart from its widgets: the rows of the
// list edited in their order, the chosen row, the creation of an entry (a country's code, name
// and nationality asked one after the other), the renaming of a cell, the deletion of a row after
// its question, the rows the dialog shows and the row scrolled to after a creation.
//
//   TListeEdition liste(monde, TypeGenreListeEdition::EditionLieuNaissance);
//   liste.Creer([&](int, QString& t) { t = QStringLiteral("Lyon"); return true; });
//   if (liste.Valider()) …   // the base table's current entry is the chosen one
//
// Threads: the user-interface thread only.
//
// The identity of students and teachers:
// - **Pick lists** (`screens/personnes/listes`): the model `TListeEdition` (rows in index order, a
//   country's code, name and nationality asked in turn, renames, deletions asked first or refused
//   while the entry is used, 8 to 12 rows shown) is apart from its dialog `TFicheListeEdition` (a
//   skinned list with its creation row, cells edited in place through a replaceable input), so both
//   are tested without a modal loop. A refused rename beeps and shows the service's reason (the
//   program's world `TMondeListeEditionProgramme` keeps it from the exception), the row keeping its
//   text. The pickers of parents' references keep their chosen number in `TChoixReference`; the
//   selection box shows them through `TContenuSelecReference` (`ChoisirLienParente`,
//   `ChoisirProfession`, `ChoisirSituation`), whose text input is replaceable for tests.

#include "screens/personnes/listes/MondeListeEdition.h"

#include <functional>

namespace orv {

// The sizes of the dialog, in rows.
struct TypeDispositionListeEdition
{
    int LignesMin = 8;
    int LignesMax = 12;
};

class TListeEdition
{
public:
    // Asks the text of a column (0 for the first); false when the user cancelled.
    using TSaisie = std::function<bool(int AColonne, QString& ATexte)>;

    // AMonde outlives the list.
    TListeEdition(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, TypeDispositionListeEdition ADisposition = {});

    TypeGenreListeEdition Genre() const { return FGenre; }
    const std::vector<TypeEntreeEdition>& Lignes() const { return FLignes; }
    int NombreColonnes() const;
    // The longest text a column accepts.
    int LongueurMax(int AColonne) const;
    // Rebuilds the rows from the base (a rename keeps a row where it was until then).
    void Construire();

    // The chosen row (from 0; -1: none); choosing makes its entry current in the base.
    int Selection() const { return FSelection; }
    void Selectionner(int ALigne);
    // OK: true only with a row chosen.
    bool Valider() const { return FSelection >= 0; }

    // Asks the texts of a new entry and creates it: true when created, the new row then chosen.
    bool Creer(const TSaisie& ASaisie);
    // Changes the text of a cell; a refusal beeps and tells the service's message, the row
    // keeping its text.
    bool Renommer(int ALigne, int AColonne, const QString& ATexte);
    // Deletes the row after its question; an entry in use is refused with its alert.
    bool Supprimer(int ALigne);

    // The rows the dialog shows (between its minimum and maximum), and whether a scroll bar is
    // needed for the others.
    int LignesAffichees() const;
    bool AvecAscenseur() const;
    // The first row shown (from 1) so that row ALigne (from 1) shows among AVisibles rows, given
    // the first row shown now: unchanged when it already shows.
    static int PremiereLigneVisible(int ALigne, int APremiere, int AVisibles);

private:
    int LigneDe(uint32_t ANumero) const;
    // A refused creation or rename: the service's reason, else that the name is taken.
    void AlerterRefus(const TStatut& ARefus);

    IMondeListeEdition& FMonde;
    TypeGenreListeEdition FGenre;
    TypeDispositionListeEdition FDisposition;
    std::vector<TypeEntreeEdition> FLignes;
    int FSelection = -1;
};

} // namespace orv
