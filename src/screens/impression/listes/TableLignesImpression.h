#pragma once
// TTableLignesImpression: the row table of an older-style list print: the rows of one run
// gathered before printing, ordered by their line number (1 for the first row, +1 for each
// row), and the cursor the printable's Lire moves to the row of a rank before its cells are
// drawn. Rows are appended through the window record: a builder resets it (the line number
// stays), fills it and creates the row from it.
//
//   TTableLignesImpression<TypeImpressionEleve> table;
//   table.NouvelleLigne(TypeMarqueurImpression::LigneRessource).StrNom = ...;
//   table.Creer();
//   table.Aller(1); table.Courant().StrNom ...
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <deque>
#include <iterator>
#include <vector>

namespace orv {

// A row record back to its defaults but for its line number, which the next row counts from.
template <typename T>
void ViderGardantNumero(T& ALigne)
{
    const int32_t numero = ALigne.NumeroLigne;
    ALigne = T{};
    ALigne.NumeroLigne = numero;
}

// The row of a list print over a kind's display table: a family heading (its text on its
// colour) or a row of the display table, whose cells the kind's list on screen says.
template <class TMarqueur, class TLigne>
struct TLigneImpressionRubriques
{
    int32_t NumeroLigne = 0;
    TMarqueur Marqueur = TMarqueur::Vide;
    // The background of a heading row.
    uint32_t Couleur = 0x00FFFFFF;
    QString StrRubrique;
    // A resource's row of the kind's display table.
    TLigne Ligne;
};

template <typename T>
class TTableLignesImpression
{
public:
    // The record the builders fill; it keeps the last row's line number.
    T& Fenetre() { return FFenetre; }
    // The window record emptied for the next row: every field back to its default, the line
    // number moved on by one, the row's kind AMarqueur. The builder fills it, then Creer.
    template <typename TMarqueur>
    T& NouvelleLigne(TMarqueur AMarqueur)
    {
        ViderGardantNumero(FFenetre);
        FFenetre.NumeroLigne += 1;
        FFenetre.Marqueur = AMarqueur;
        return FFenetre;
    }
    // A family heading row: its text, on the heading colour ACouleur.
    template <typename TMarqueur>
    void CreerRubrique(TMarqueur AMarqueur, uint32_t ACouleur, const QString& ATexte)
    {
        T& l = NouvelleLigne(AMarqueur);
        l.Couleur = ACouleur;
        l.StrRubrique = ATexte;
        Creer();
    }
    // A row from the window record, placed by its line number.
    void Creer()
    {
        auto it = FLignes.end();
        while (it != FLignes.begin() && uint32_t(std::prev(it)->NumeroLigne) > uint32_t(FFenetre.NumeroLigne))
            --it;
        FLignes.insert(it, FFenetre);
    }
    int32_t Nombre() const { return int32_t(FLignes.size()); }
    // The row of that rank (from 1) becomes current; false outside the table (then the current
    // row is an empty one).
    bool Aller(int32_t ARang)
    {
        FRang = ARang;
        return ARang >= 1 && ARang <= Nombre();
    }
    const T& Courant() const
    {
        static const T vide{};
        return FRang >= 1 && FRang <= Nombre() ? FLignes[size_t(FRang - 1)] : vide;
    }
    // The row of that rank (from 1, within the table) written back in place.
    T& Modifiable(int32_t ARang) { return FLignes.at(size_t(ARang - 1)); }
    const T& Ligne(int32_t ARang) const
    {
        static const T vide{};
        return ARang >= 1 && ARang <= Nombre() ? FLignes[size_t(ARang - 1)] : vide;
    }

private:
    // A deque: a run of hundreds of thousands of rows of a kilobyte grows without moving the rows
    // made so far (a vector's doublings made the building grow faster than the rows).
    std::deque<T> FLignes;
    T FFenetre{};
    int32_t FRang = 0;
};

} // namespace orv
