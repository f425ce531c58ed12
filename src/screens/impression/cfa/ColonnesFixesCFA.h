#pragma once
// The fixed columns of the apprenticeship-centre teacher prints: each column's weight, the row
// field it prints, its alignment and red flag, and its place in the two heading lines (its title
// over both lines, or its title on the second line under a heading that one column opens over
// several on the first). The band width is shared out by weight: a column is its weight × 10 ×
// the band width (millimetres) ÷ the sum of the weights of the columns present, in tenths of a
// millimetre.
//
//   std::vector<TColonneFixeCFA<TypeImpressionRecap>> c{{220, &TypeImpressionRecap::StrNom, false, nullptr, titre, true}};
//   long double l = LargeurColonneFixeCFA(220, SommePoidsCFA(c), imprimable.LargeurBande());
//
// Threads: a plain value description.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

// A row of the print: a teacher's line, or a line that prints nothing.
enum class TypeMarqueurCFA : uint8_t { LigneRessource, Vide };

template <class TLigne>
struct TColonneFixeCFA
{
    int32_t Poids = 0;
    QString TLigne::*Valeur = nullptr;
    bool ADroite = false;
    // The row's flag that writes the value in red (none: always black).
    bool TLigne::*Rouge = nullptr;
    // The column's title: over both heading lines when Couvrant, else on the second.
    QString Titre;
    // The title written instead when Titre is wider than the cell less twice the width of "i"
    // (empty: Titre, shortened).
    QString TitreCourt;
    bool Couvrant = false;
    // A heading on the first line opened by this column over Etendue columns (0: none opens here).
    QString Groupe;
    int32_t Etendue = 0;
    // The sides framed (8 top, 4 right, 2 bottom, 1 left) of the heading this column opens and
    // of its own title.
    uint8_t CadreGroupe = 15;
    uint8_t CadreTitre = 15;
};

// A column with its title over the second heading line.
template <class TLigne>
TColonneFixeCFA<TLigne> ColonneFixeCFA(int32_t APoids, QString TLigne::*AValeur, bool ADroite, QString ATitre,
                                       bool TLigne::*ARouge = nullptr)
{
    TColonneFixeCFA<TLigne> c;
    c.Poids = APoids;
    c.Valeur = AValeur;
    c.ADroite = ADroite;
    c.Rouge = ARouge;
    c.Titre = std::move(ATitre);
    return c;
}

template <class TLigne>
int32_t SommePoidsCFA(const std::vector<TColonneFixeCFA<TLigne>>& AColonnes)
{
    int32_t s = 0;
    for (const auto& c : AColonnes)
        s += c.Poids;
    return s;
}

// Tenths of a millimetre; 0 when no column weighs anything.
inline long double LargeurColonneFixeCFA(int32_t APoids, int32_t ASommePoids, long double ALargeurBande)
{
    return ASommePoids > 0 ? APoids * 10.0L * ALargeurBande / ASommePoids : 0.0L;
}

} // namespace orv
