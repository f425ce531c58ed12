#pragma once
// For the program tests of the teacher list: the rank (from 1) at which the list shows a teacher,
// 0 when it does not show him.
//
//   liste->Liste()->AjouterSelection(test::RangDuProfesseurEssai(*liste->TableAffichage(), prof));

#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <cstdint>

namespace orv::test {

inline uint32_t RangDuProfesseurEssai(TAffichageListeProfesseur& ATable, uint32_t AProfesseur)
{
    TypeAffichageListeProfesseur ligne;
    for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang)
        if (ATable.GetElementDeRang(rang, false, ligne) && ligne.Numero == AProfesseur)
            return rang;
    return 0;
}

} // namespace orv::test
