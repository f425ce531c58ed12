#pragma once
// For tests: the rows of a display table (any table of rows read by rank, GetElementDeRang) as
// text, the way a test compares what a list shows with what it expects:
//
//   test::TextesDesLignesParFamilles<TypeAffichageListeSalle>(table, table.NombreArticlesAffiches(), false,
//                                                             [](const TypeAffichageListeSalle& L) { return L.Salle.Nom; });
//   // {"[Etage 1]", "A101", "[Etage 2]", "B202"}

#include "data/lignes/AffichageLignes.h"

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv::test {

// The rows of ranks 1 to ANombre of a display table (TLigne: its row record, read with its texts
// in full or not), each as ATexte writes it.
template <class TLigne, class TTable, class FTexte>
QStringList TextesDesLignes(TTable& ATable, uint32_t ANombre, bool ATextesComplets, FTexte ATexte)
{
    QStringList r;
    for (uint32_t rang = 1; rang <= ANombre; ++rang) {
        TLigne l;
        ATable.GetElementDeRang(rang, ATextesComplets, l);
        r << ATexte(l);
    }
    return r;
}

// The same for a list shown by families: a heading row as "[its rubric]", any other as ANom
// writes it.
template <class TLigne, class TTable, class FNom>
QStringList TextesDesLignesParFamilles(TTable& ATable, uint32_t ANombre, bool ATextesComplets, FNom ANom)
{
    return TextesDesLignes<TLigne>(ATable, ANombre, ATextesComplets, [&](const TLigne& ALigne) -> QString {
        if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
            return QLatin1Char('[') + ALigne.Rubriques + QLatin1Char(']');
        return ANom(ALigne);
    });
}

} // namespace orv::test
