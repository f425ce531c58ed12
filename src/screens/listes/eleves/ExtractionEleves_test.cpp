// The extraction of students: the command's three kinds with the resource choice's entry, the
// students that may not be shown left alone, and the entry kept or forgotten after a change.

#include "screens/listes/eleves/ExtractionEleves.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ExtractionEleves, LeRangDuChoixSuitLeGenreDeChangement)
{
    const struct
    {
        int32_t Genre;
        int32_t Avant;
        int32_t Apres;
    } cas[] = {{1, 0, 0}, {1, 2, 2}, {1, 1, -1}, {1, 3, -1}, {1, 7, -1}, {3, 0, -1},
               {3, 2, -1}, {2, 4, 4},  {0, 5, 5}};
    for (const auto& c : cas) {
        int32_t rang = c.Avant;
        AjusterRangRessourceEleve(rang, c.Genre);
        EXPECT_EQ(rang, c.Apres) << "kind " << c.Genre << " from " << c.Avant;
    }
}

class ExtractionElevesBase : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* nom : {"Alice", "Bruno", "Chloé", "Cachée"}) {
            const uint32_t n = F.Eleve(QString::fromUtf8(nom));
            TypeEleve e = F.Base->XiEleve()->Get(n);
            e.EstVisualisable = QString::fromUtf8(nom) != QStringLiteral("Cachée");
            e.EstExtrait = false;
            F.Base->XiEleve()->ModifierArticle(n, e);
            Eleves.push_back(n);
        }
        Liste.Genre = TypeGenreListe::GL_Eleve;
        Liste.Selectionnes = {Eleves[1]};
        Contexte.Liste = &Liste;
        Contexte.Choix = &Choix;
    }
    std::vector<bool> Extraits()
    {
        std::vector<bool> l;
        for (const uint32_t n : Eleves)
            l.push_back(F.Base->XiEleve()->Get(n).EstExtrait);
        return l;
    }

    test::TBaseEssaiRelations F;
    std::vector<uint32_t> Eleves;
    test::TListeCouranteRessourcesEssai Liste;
    TChoixRessourceEleves Choix;
    TContexteElevesListes Contexte;
};

TEST_F(ExtractionElevesBase, LesTroisGenresDeLaCommande)
{
    ASSERT_TRUE(F.Base->XiEleve()->_Courant()->Acceder(Eleves[2]));
    Choix.Rang = 5;
    ExecuterExtractionEleves(*F.Base, Contexte, 0);
    EXPECT_EQ(Extraits(), (std::vector<bool>{true, true, true, false})) << "hidden students are left alone";
    EXPECT_EQ(Choix.Rang, 0);
    EXPECT_EQ(Liste.Journal, QStringList{QStringLiteral("ActualiserListe")});
    EXPECT_EQ(F.Base->XiEleve()->_Courant()->Numero(), Eleves[2]) << "the cursor goes back to the noted student";

    Choix.Rang = 2;
    ExecuterExtractionEleves(*F.Base, Contexte, 1);
    EXPECT_EQ(Extraits(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Choix.Rang, -1);

    Choix.Rang = 0;
    ExecuterExtractionEleves(*F.Base, Contexte, 2);
    EXPECT_EQ(Extraits(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Choix.Rang, -1);
}

TEST_F(ExtractionElevesBase, LesElevesAvecOuSansClasse)
{
    F.Inscrire(Eleves[0], F.Classe6A);
    F.Inscrire(Eleves[1], F.TD6AG1); // in a part of the group "Langues", without a class
    ExtraireElevesAvecClasseOuGroupe(*F.Base, 0);
    EXPECT_EQ(Extraits(), (std::vector<bool>{true, false, false, false}));
    ExtraireElevesSansClasseOuGroupe(*F.Base, 0);
    EXPECT_EQ(Extraits(), (std::vector<bool>{false, true, true, true}))
        << "every student is walked; the hidden one has no class either";
    // Only the visible students are taken out first: the hidden one keeps her mark.
    ExtraireElevesAvecClasseOuGroupe(*F.Base, 1);
    EXPECT_EQ(Extraits(), (std::vector<bool>{false, true, false, true}));

    // The chosen group's students are added (those of its members), nothing taken out.
    ModifierExtractionElevesVisibles(*F.Base, false);
    Choix.Ressources = {F.Langues};
    Choix.Rang = 3;
    ExtraireElevesDuGroupeChoisi(*F.Base, Contexte);
    EXPECT_EQ(Extraits(), (std::vector<bool>{false, true, false, true}));
    Choix.Rang = 9;
    ExtraireElevesDuGroupeChoisi(*F.Base, Contexte);

    // The chosen class's students present today are added.
    ModifierExtractionElevesVisibles(*F.Base, false);
    Choix.Ressources = {F.Langues, F.Classe6A};
    Choix.Rang = 4;
    ExtraireElevesDeLaClasseChoisie(*F.Base, Contexte);
    EXPECT_EQ(Extraits(), (std::vector<bool>{true, false, false, true}));
}

} // namespace
} // namespace orv
