// The typed-name search: the row of the first teacher not before the text, one past the end
// after every name; parts searched within their class.

#include "screens/listes/edition/RechercheLigneRessource.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The kinds are read from the base, so a test passes only the two resource numbers. Passing one
// resource twice gives its relation with itself, the one the teacher search looks up.
uint32_t Relation(test::TBaseEssaiRelations& F, uint32_t A, uint32_t B)
{
    const TypeGenreRessource ga = F.Base->XiRessource()->GenreRessourceNumero(A);
    const TypeGenreRessource gb = F.Base->XiRessource()->GenreRessourceNumero(B);
    return F.Base->XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(ga, A, gb, B);
}

TEST(RechercheLigneRessource, LePremierNomQuiNEstPasAvantLeTexte)
{
    test::TBaseEssaiRelations f;
    test::TListeCouranteRessourcesEssai liste;
    liste.Lignes = {Relation(f, f.Durand, f.Durand), Relation(f, f.Martin, f.Martin), Relation(f, f.Petit, f.Petit)};
    // Guards the fixture: a relation number of 0 would mean the teacher has no such relation, and
    // the expected rows would lose their meaning.
    ASSERT_NE(liste.Lignes[1], 0u);
    const struct
    {
        const char* Texte;
        // "Martina" and "Zorro" both expect 3 by different paths: the first finds Petit in row 3,
        // the second finds no candidate and gets the number of teachers.
        uint32_t Ligne;
    } cas[] = {{"", 1}, {"Mar", 2}, {"martin", 2}, {"Martina", 3}, {"Zorro", 3}};
    for (const auto& c : cas)
        EXPECT_EQ(ChercherLigneRessource(*f.Base, liste, QString::fromUtf8(c.Texte), TypeGenreRessource::Professeur), c.Ligne)
            << c.Texte;
    // After every name: the number of teachers, whatever the list shows.
    liste.Lignes.pop_back();
    // Petit is still a candidate in the base, but its relation has left the list, so the row
    // lookup gives 0 and the count of 3 is returned although two rows remain.
    EXPECT_EQ(ChercherLigneRessource(*f.Base, liste, QStringLiteral("Petit"), TypeGenreRessource::Professeur), 3u);
}

TEST(RechercheLigneRessource, LesPartiesSontChercheesDansLeurClasse)
{
    test::TBaseEssaiRelations f;
    test::TListeCouranteRessourcesEssai liste;
    const uint32_t g1 = Relation(f, f.Classe6A, f.TD6AG1), g2 = Relation(f, f.Classe6A, f.TD6AG2);
    ASSERT_NE(g1, 0u);
    ASSERT_NE(g2, 0u);
    // The class's own relation takes row 1, which puts the two parts in rows 2 and 3; the row
    // counts every line of the list, not just the parts.
    liste.Lignes = {Relation(f, f.Classe6A, f.Classe6A), g1, g2};
    const QString nomG2 = f.Base->XiRessource()->Get(f.TD6AG2).Nom;
    // Searching for the exact name must stop on that part, since a name equal to the text counts
    // as not before it.
    EXPECT_EQ(ChercherLignePartie(*f.Base, liste, nomG2, TypeGenreRessource::TD, f.Classe6A), 3u);
    EXPECT_EQ(ChercherLignePartie(*f.Base, liste, QString(), TypeGenreRessource::TD, f.Classe6A), 2u);
    EXPECT_EQ(ChercherLignePartie(*f.Base, liste, QStringLiteral("zzz"), TypeGenreRessource::TD, f.Classe6A), 3u)
        << "after every part: the last one";
}

} // namespace
} // namespace orv
