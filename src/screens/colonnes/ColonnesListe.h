#pragma once
// The state of a list's columns that the user may rearrange: for each column its identifier,
// titles, display rank, whether it is shown, whether the screen hides it for a reason of its
// own, and its width. A screen fills it from its list's column definitions, overlays the user's
// saved choice (SetTProprietesPourSauvegarde), applies it to the list and writes it back into
// the user's settings when it closes (GetTProprietesPourSauvegarde).
//
//   TColonnes colonnes;
//   colonnes.AjouterColonne("Duree", "Durée", "", 2, true, false, 40);
//   colonnes.SetTProprietesPourSauvegarde(parametres.AffichageDetailsDesSeances);
//   TColonne* c = nullptr;
//   for (bool ok = colonnes.GetPremiereColonne(c); ok; ok = colonnes.GetColonneSuivante(c)) ...
//
// Saved form: one entry per column keyed by its identifier, holding "Rang" (cardinal), "Visible"
// (boolean) and "Largeur" (cardinal). Titles and the hidden flag are not saved.
//
// The columns are found by identifier through an index, so that filling, walking and copying a
// list of n columns costs n, not its square: a column's identifier is not changed once added.
//
// Column choice, attached documents and the detail of occurrences:
// `TColonnes` (`screens/colonnes/ColonnesListe.h`) keeps the columns a user may rearrange in a list
// (identifier, titles, rank, shown, hidden by the screen, width) and their saved form: one sub-tree
// per column ("Rang", "Visible", "Largeur") in a property of the user's settings. Decisions:
//
// - **A damaged settings file never stops a screen**: a saved value of another type (a string under
//   "Rang", a value where a sub-tree belongs) is ignored like a missing key and logged once per
//   read; entries naming no column are ignored. Sub-trees are plain `TProprietes` (a tree frees its
//   sub-trees as that class).
//
// - **The choice dialog edits a copy** (`TFicheChoixColonne`, run by `ChoisirColonnesListe`): the
//   caller's object changes only on validation, through `CopierVers`, so it keeps its identity. Its
//   two lists draw from two `Table<T>` of `data/lignes` (`TAffichageChoixColonne`), one read by
//   position, one by rank; equal ranks (a damaged file) stay listed, by position.
//
// The memo of a course in its line forms (`TMemoCours`, `screens/cours/lignes/TexteMemoCours.h`)
// and the texts of one occurrence (`TTextesPlaceCours`) sit with the course rows, which already
// reach the course texts of `operations/textes`.

#include "platform/rtl/Possede.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TProprietes;

struct TColonne
{
    QString NomIdent;
    QString NomLong;
    QString NomCourt;
    uint32_t Rang = 0;
    bool Visible = false;
    bool Cachee = false;
    uint32_t Largeur = 0;
};

class TColonnes
{
public:
    TColonnes();
    ~TColonnes();
    TColonnes(const TColonnes&) = delete;
    TColonnes& operator=(const TColonnes&) = delete;

    // Appends a column; false (nothing added) when a column has that identifier already (exact,
    // case-sensitive comparison).
    bool AjouterColonne(const QString& ANomIdent, const QString& ANomLong, const QString& ANomCourt, uint32_t ARang,
                        bool AVisible, bool ACachee, uint32_t ALargeur);
    int32_t NombreColonnes() const { return int32_t(FListeColonnes.size()); }

    // The walk over the columns in the order they were added: false on an empty list, and
    // false with AColonne unchanged past the last column.
    bool GetPremiereColonne(TColonne*& AColonne) const;
    bool GetColonneSuivante(TColonne*& AColonne) const;

    // The position (from 1) of the column of that identifier; 0 when none.
    int32_t GetIndexDeColonne(const QString& ANomIdent) const;
    // The column at a position from 1; null outside 1 .. NombreColonnes.
    TColonne* GetColonneDIndex(int32_t AIndex) const;

    // Empties AProprietes and writes one entry per column.
    void GetTProprietesPourSauvegarde(TProprietes& AProprietes) const;
    // Takes "Rang", "Visible" and "Largeur" of each column named in AProprietes, each only when
    // present and of its type. Entries naming no column are ignored; a value of another type (a
    // damaged settings file) is ignored like a missing one and logged once per call.
    void SetTProprietesPourSauvegarde(const TProprietes& AProprietes);

    // Empties ACopie and appends a copy of every column, in order (ACopie keeps its identity).
    void CopierVers(TColonnes& ACopie) const;
    void SupprimerColonnes()
    {
        FListeColonnes.clear();
        FIndex.clear();
    }

private:
    std::vector<Possede<TColonne>> FListeColonnes;
    // Identifier -> position from 1.
    QHash<QString, int32_t> FIndex;
};

} // namespace orv
