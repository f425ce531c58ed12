// A list's selection taken by its table with the rubric headings left out: the headings leave the
// list's selection, the other rows reach the table in the list's order, a rank without a row is
// handed on.

#include "data/lignes/SelectionSansEntetes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orv {
namespace {

// The selected ranks of a list, in the order the user selected them.
struct TListeNotee
{
    std::vector<uint32_t> Selection;
    int32_t NombreLignesSelectionnees() const { return int32_t(Selection.size()); }
    uint32_t LigneSelectionnee(int32_t AI) const { return Selection.at(size_t(AI) - 1); }
    void EnleverSelection(uint32_t ARang) { std::erase(Selection, ARang); }
};

// The rows' levels by rank, and the selection the table was handed.
struct TTableNotee
{
    std::map<uint32_t, uint8_t> Niveaux;
    std::vector<uint32_t> Selection;
    bool SelectionDonnee = false;
    bool GetElementDeRang(uint32_t ARang, bool, TypeLigneAffichage& ALigne) const
    {
        ALigne = TypeLigneAffichage();
        const auto it = Niveaux.find(ARang);
        if (it == Niveaux.end())
            return false;
        ALigne.FNiveauCumul = it->second;
        return true;
    }
    void SetSelection(const std::vector<uint32_t>& ARangs)
    {
        Selection = ARangs;
        SelectionDonnee = true;
    }
};

struct TCasSelection
{
    const char* Nom;
    std::vector<uint32_t> Selectionnees;
    std::vector<uint32_t> ResteDansLaListe;
    std::vector<uint32_t> PourLaTable;
};

TEST(SelectionSansEntetes, LesEntetesQuittentLaSelectionEtLeRestePasseALaTable)
{
    // Ranks 1 and 4 are headings, 2, 3 and 5 rows under them, 6 a plain row, 9 holds no row.
    const std::map<uint32_t, uint8_t> niveaux{{1, NiveauEnteteRubrique}, {2, NiveauLigneDeRubrique},
                                              {3, NiveauLigneDeRubrique}, {4, NiveauEnteteRubrique},
                                              {5, NiveauLigneDeRubrique}, {6, NiveauLigneSimple}};
    const TCasSelection cas[] = {
        {"rien de choisi", {}, {}, {}},
        {"des lignes seules", {2, 5, 6}, {2, 5, 6}, {2, 5, 6}},
        {"une entete avec ses lignes", {1, 2, 3}, {2, 3}, {2, 3}},
        {"l'ordre de la liste garde", {5, 4, 2, 1}, {5, 2}, {5, 2}},
        {"des entetes seules", {4, 1}, {}, {}},
        {"un rang sans ligne passe", {9, 4, 3}, {9, 3}, {9, 3}},
    };
    for (const TCasSelection& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeNotee liste{c.Selectionnees};
        TTableNotee table{niveaux, {}, false};
        PrendreSelectionSansEntetes<TypeLigneAffichage>(liste, table);
        EXPECT_EQ(liste.Selection, c.ResteDansLaListe);
        EXPECT_TRUE(table.SelectionDonnee);
        EXPECT_EQ(table.Selection, c.PourLaTable);
    }
}

} // namespace
} // namespace orv
