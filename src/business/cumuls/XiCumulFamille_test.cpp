#include "business/cumuls/XiCumulFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(XiCumulFamille, ClesEtNiveauxDeRecherche)
{
    TXiCumulFamille table;
    // (resource?, element, family, rubric)
    const uint32_t a = table.Obtenir(true, 7, 3, 1);
    const uint32_t b = table.Obtenir(true, 8, 3, 1);
    const uint32_t c = table.Obtenir(true, 7, 3, 2);
    const uint32_t d = table.Obtenir(false, 7, 3, 1);
    const uint32_t e = table.Obtenir(true, 7, 4, 0);
    EXPECT_EQ(table.NombreArticles(), 5u);
    // The same key again: the same article, nothing created.
    EXPECT_EQ(table.Obtenir(true, 7, 3, 1), a);
    EXPECT_EQ(table.NombreArticles(), 5u);

    // A second article of a key is refused by the unique order.
    TypeCumulFamille doublon = table.Get(a);
    EXPECT_EQ(table.CreerArticle(doublon), 0u);

    // Family and rubric shared by different elements.
    EXPECT_EQ(table.ArticlesDeFamilleEtRubrique(3, 1).size(), 3u);
    EXPECT_EQ(table.ArticlesDeFamilleEtRubrique(3, 9).size(), 0u);

    TypeCumulFamille masque;
    masque.SurRessource = true;
    masque.NumeroElement = 7;
    masque.NumeroFamilleMatiere = 3;
    masque.NumeroRubrique = 2;
    const struct
    {
        int32_t Niveau;
        std::vector<uint32_t> Numeros;
    } niveaux[] = {
        {1, {a, c, e, b}}, // every resource, by element, family, rubric
        {2, {a, c, e}},
        {3, {a, c}},
        {4, {c}},
    };
    for (const auto& n : niveaux)
        EXPECT_EQ(table.FIndexParCle->TrouverNumeros(masque, n.Niveau), n.Numeros) << n.Niveau;
    EXPECT_EQ(table.ArticlesDeElement(true, 7), (std::vector<uint32_t>{a, c, e}));
    EXPECT_EQ(table.ArticlesDeElement(false, 7), (std::vector<uint32_t>{d}));
    EXPECT_EQ(table.Trouver(true, 9, 3, 1), nullptr);
    ASSERT_NE(table.Trouver(true, 8, 3, 1), nullptr);
    EXPECT_EQ(table.Trouver(true, 8, 3, 1)->NumeroElement, 8u);

    // The current-article cursor.
    ASSERT_TRUE(table._Courant()->Acceder(b));
    EXPECT_EQ(table._Courant()->Contenu.NumeroElement, 8u);
}

TEST(XiCumulFamille, LesTableauxMensuelsSontPartages)
{
    std::weak_ptr<TFixedArrayOfValeurMensuelle> mensuel;
    {
        TXiCumulFamille table;
        const uint32_t n = table.Obtenir(true, 1, 2, 3);
        TypeCumulFamille copie = table.Get(n);
        ASSERT_NE(copie.CumulMensuel, nullptr);
        ASSERT_NE(copie.CumulMensuel, copie.CumulMensuelPondere);
        // A change through the copy is the article's: the array is one.
        copie.CumulMensuel->SetValeur(2, 45);
        EXPECT_EQ(table.Get(n).CumulMensuel->GetValeur(2), 45);
        EXPECT_EQ(table.Get(n).CumulMensuel.get(), copie.CumulMensuel.get());
        mensuel = copie.CumulMensuel;

        // Written back, emptied or deleted, the array stays as long as a copy holds it.
        table.ModifierArticle(n, copie);
        table.DetruireArticle(n);
        EXPECT_FALSE(mensuel.expired());
        table.Obtenir(true, 1, 2, 4);
        table.Vider();
        EXPECT_EQ(copie.CumulMensuel->GetValeur(2), 45);
    }
    // Freed once, with the last holder (AddressSanitizer checks the once).
    EXPECT_TRUE(mensuel.expired());
}

} // namespace
} // namespace orv
