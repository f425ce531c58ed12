/*
 * Runs the grid functions on a small base of classes, parts, options, groups and teachers, and
 * compares the resource numbers obtained. The cases cover the filter by genre, collapsed classes,
 * nested groups, grids per relation or per class, and the student's resources. Since the functions
 * work through shared cursors, several tests first place a cursor and check afterwards that it has
 * not moved. The last test turns to the keys built by TCleUnique.
 */
#include "printing/aides/CleUnique.h"
#include "printing/aides/RessourcesGrille.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Combines the options into one bit set; an empty list gives 0, a filter with no option.
TypeOptionsFiltreCours Filtre(std::initializer_list<TypeOptionFiltreCours> AOptions)
{
    uint32_t r = 0;
    for (const TypeOptionFiltreCours o : AOptions)
        r |= BitEnsembleImp(o);
    return TypeOptionsFiltreCours(r);
}

// Drops order and repeats, which is why some tests also compare the size of the list.
std::set<uint32_t> EnEnsemble(const std::vector<uint32_t>& ANumeros)
{
    return {ANumeros.begin(), ANumeros.end()};
}

class RessourcesGrilleEssai : public ::testing::Test
{
protected:
    // The relations from the class to its parts no longer extracted: the lists show it collapsed.
    void Replier(uint32_t AClasse)
    {
        TXiRelationRessources& relations = *F.Base->XiRelationRessources();
        // Tries the numbers one after the other, passing over those without a relation. A relation
        // of the class to itself is left extracted.
        for (uint32_t n = 1; n <= 1000; ++n) {
            TypeRelationRessources r;
            if (relations.TryGet(n, r) && r.NumeroRessource1 == AClasse && r.NumeroRessource2 != AClasse) {
                r.EstExtrait = false;
                relations.ModifierArticle(n, r);
            }
        }
    }

    std::vector<uint32_t> Utiles(uint32_t ARessource, TypeOptionsFiltreCours AFiltre, bool ADeployer = false)
    {
        TypeRessourcesParGrille grilles;
        DeterminerRessourcesParGrilleDeRessources(*F.Base, {ARessource}, AFiltre, ADeployer, grilles);
        // With a single number asked for there is one grid; at() would throw if it were absent.
        return grilles.at(0).RessourcesUtiles;
    }

    test::TBaseEssaiRelations F;
};

} // namespace

TEST_F(RessourcesGrilleEssai, RessourcesUtilesSelonLeFiltre)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource;
        TypeOptionsFiltreCours Filtre;
        bool Deployer;
        // Compared without regard to order.
        std::set<uint32_t> Attendues;
    };
    // The class cases show that the class is listed only on request. The third has ADeployer set
    // on a class that is not collapsed, so no part or option may be added.
    const std::vector<Cas> cas = {
        {"classe : ses parties seulement", F.Classe6A, Filtre({impAvecPartiePourClasse}), false, {F.TD6AG1, F.TD6AG2}},
        {"classe : elle-même, parties et options",
         F.Classe6A,
         Filtre({impAvecClassePourClasse, impAvecPartiePourClasse, impAvecOptionPourClasse}),
         false,
         {F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A}},
        {"classe dépliée : rien de plus", F.Classe6A, Filtre({impAvecClassePourClasse}), true, {F.Classe6A}},
        {"partie : ses classes", F.TD6AG1, Filtre({impAvecClassePourPartie}), false, {F.TD6AG1, F.Classe6A}},
        {"enseignant : lui-même", F.Durand, Filtre({}), false, {F.Durand}},
        {"groupe sans composantes", F.Langues, Filtre({}), false, {F.Langues}},
        {"groupe et ses membres", F.Langues, Filtre({impAvecComposantePourGroupe}), false,
         {F.Langues, F.TD6AG1, F.TD6BG1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const std::vector<uint32_t> utiles = Utiles(c.Ressource, c.Filtre, c.Deployer);
        EXPECT_EQ(EnEnsemble(utiles), c.Attendues);
        // A resource listed twice would pass the comparison of sets and fail here.
        EXPECT_EQ(utiles.size(), c.Attendues.size());
    }
}

TEST_F(RessourcesGrilleEssai, ClasseRepliee)
{
    // The two calls that follow differ in ADeployer alone: true brings the parts and the option
    // although the filter does not ask for them, false leaves the class on its own.
    Replier(F.Classe6A);
    EXPECT_EQ(EnEnsemble(Utiles(F.Classe6A, Filtre({impAvecClassePourClasse}), true)),
              (std::set<uint32_t>{F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A}));
    EXPECT_EQ(EnEnsemble(Utiles(F.Classe6A, Filtre({impAvecClassePourClasse}), false)),
              (std::set<uint32_t>{F.Classe6A}));
}

TEST_F(RessourcesGrilleEssai, GroupeDansUnGroupe)
{
    const uint32_t tous = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Tous"));
    // The group is its own direct member, the shortest possible loop.
    F.Relier(tous, tous);
    F.Relier(tous, F.Langues);
    // This part is also a member of Langues, so it is reached by two paths and must still be
    // listed once.
    F.Relier(tous, F.TD6AG1);
    const std::vector<uint32_t> utiles = Utiles(tous, Filtre({impAvecComposantePourGroupe}));
    EXPECT_EQ(EnEnsemble(utiles), (std::set<uint32_t>{tous, F.Langues, F.TD6AG1, F.TD6BG1}));
    EXPECT_EQ(utiles.size(), 4u);
    // A group that holds itself through another does not loop.
    F.Relier(F.Langues, tous);
    // The loop now passes through Langues; the size stays 4 because going back to a group adds no
    // new number.
    EXPECT_EQ(Utiles(tous, Filtre({impAvecComposantePourGroupe})).size(), 4u);
}

TEST_F(RessourcesGrilleEssai, GrillesDesRelationsEtCurseurs)
{
    TBaseXiOV& base = *F.Base;
    TXiRelationRessources& relations = *base.XiRelationRessources();
    TIndexXi* ordre = relations.FIndexParGenre1Ressource1Genre2EtRessource2;
    ASSERT_TRUE(relations._Courant()->AccederAuPremier(ordre));
    std::vector<uint32_t> rangs;
    // Ranks start at 1, and the first one that cannot be reached ends the search.
    for (uint32_t rang = 1; relations._Courant()->AccederParRang(ordre, rang); ++rang) {
        const TypeRelationRessources& r = relations._Courant()->Contenu;
        if (r.NumeroRessource1 == F.Classe6A && (r.NumeroRessource2 == F.TD6AG1 || r.NumeroRessource2 == F.TD6AG2))
            rangs.push_back(rang);
    }
    ASSERT_EQ(rangs.size(), 2u);
    // A rank beyond the table, placed last so that the third grid is the one to stay empty.
    rangs.push_back(100000);

    // Both cursors are put on known articles, the relation one with its order, to be compared at
    // the end of the test.
    ASSERT_TRUE(base.XiRessource()->_Courant()->Acceder(F.Durand));
    ASSERT_TRUE(relations._Courant()->AccederParRang(ordre, 3));
    const uint32_t relationCourante = relations._Courant()->Numero();

    TypeRessourcesParGrille grilles;
    // Without grouping, three ranks give three grids, in the order of the ranks.
    DeterminerRessourcesParGrille(*F.Base, rangs, Filtre({impAvecClassePourPartie}), false, grilles);
    ASSERT_EQ(grilles.size(), 3u);
    EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, F.TD6AG1);
    EXPECT_EQ(grilles[0].RangRelationRessource, rangs[0]);
    EXPECT_EQ(EnEnsemble(grilles[0].RessourcesUtiles), (std::set<uint32_t>{F.TD6AG1, F.Classe6A}));
    EXPECT_EQ(grilles[1].NumeroRessourcePrincipale, F.TD6AG2);
    // A missing rank leaves its grid empty.
    EXPECT_EQ(grilles[2].NumeroRessourcePrincipale, 0u);
    EXPECT_TRUE(grilles[2].RessourcesUtiles.empty());

    // One grid per class, gathering the resources of both relations.
    DeterminerRessourcesParGrille(*F.Base, rangs, Filtre({impAvecClassePourPartie, impRegrouperRessourcesMemeClasse}), false,
                                  grilles);
    // The missing rank, which left an empty grid above, adds none when grids are grouped.
    ASSERT_EQ(grilles.size(), 1u);
    EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, F.Classe6A);
    // The grid was created by the first relation and keeps its rank.
    EXPECT_EQ(grilles[0].RangRelationRessource, rangs[0]);
    EXPECT_EQ(EnEnsemble(grilles[0].RessourcesUtiles), (std::set<uint32_t>{F.TD6AG1, F.TD6AG2, F.Classe6A}));
    // Both parts bring the class 6A, yet it counts once: two parts and one class.
    EXPECT_EQ(grilles[0].RessourcesUtiles.size(), 3u);

    // The unknown number 99999 must keep its place in the result, as an empty grid.
    DeterminerRessourcesParGrilleDeRessources(*F.Base, {F.Langues, 99999}, Filtre({impAvecComposantePourGroupe}), false, grilles);
    ASSERT_EQ(grilles.size(), 2u);
    EXPECT_EQ(grilles[1].NumeroRessourcePrincipale, 0u);

    // The walked tables' cursors are where they were.
    EXPECT_EQ(base.XiRessource()->_Courant()->Numero(), F.Durand);
    EXPECT_EQ(relations._Courant()->Numero(), relationCourante);
    // The order is checked as well as the article, because the ranks a caller holds have no
    // meaning in another order.
    EXPECT_EQ(relations._Courant()->IndexCourant(), ordre);
    std::vector<uint32_t> utiles;
    // Takes the resource from the cursor, still on Durand; a teacher gives itself even with no
    // option set.
    AjouterRessourcesUtilesDeRessourceCourante(*F.Base, utiles, Filtre({}));
    EXPECT_EQ(utiles, std::vector<uint32_t>{F.Durand});
    EXPECT_EQ(base.XiRessource()->_Courant()->Numero(), F.Durand);
}

TEST_F(RessourcesGrilleEssai, RessourcesDeLEleve)
{
    const uint32_t eleve = F.Eleve(QStringLiteral("Bernard"));
    F.Inscrire(eleve, F.Classe6A);
    F.Inscrire(eleve, F.Latin6A);
    ASSERT_TRUE(F.Base->XiEleve()->_Courant()->Acceder(eleve));
    // Set on a resource foreign to the student, so that a cursor left on one of the student's
    // resources would be noticed.
    ASSERT_TRUE(F.Base->XiRessource()->_Courant()->Acceder(F.Martin));
    EXPECT_EQ(EnEnsemble(RessourcesDeLEleveCourantSurDomaine(*F.Base, test::TBaseEssaiVide::Semaines(1, 26))),
              (std::set<uint32_t>{F.Classe6A, F.Latin6A}));
    // The weeks make the difference: Latin6A is expected from 1 to 26 and no longer from 27 to 52.
    // Comparing lists here also rules out a repeated number.
    EXPECT_EQ(RessourcesDeLEleveCourantSurDomaine(*F.Base, test::TBaseEssaiVide::Semaines(27, 52)),
              std::vector<uint32_t>{F.Classe6A});
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), F.Martin);
}

TEST_F(RessourcesGrilleEssai, ClesUniques)
{
    const uint32_t eleve = F.Eleve(QStringLiteral("Bernard"));
    const QString cle = TCleUnique::StrEleve(*F.Base, eleve, QStringLiteral("_"));
    EXPECT_TRUE(cle.startsWith(QStringLiteral("Bernard"))) << cle.toStdString();
    // The separator passed in must not show up in the student's key.
    EXPECT_FALSE(cle.contains(QLatin1Char('_')));
    // An unknown resource gives an empty string.
    EXPECT_EQ(TCleUnique::StrRessource(*F.Base, 99999, QStringLiteral(" ")), QString());
    EXPECT_TRUE(TCleUnique::StrRessource(*F.Base, F.Durand, QStringLiteral(" ")).contains(QStringLiteral("Durand")));
    // The key of a part has to name its class, here 6A.
    const QString partie = TCleUnique::StrRessource(*F.Base, F.TD6AG1, QStringLiteral(" "));
    EXPECT_TRUE(partie.contains(QStringLiteral("6A"))) << partie.toStdString();
}

} // namespace orv
