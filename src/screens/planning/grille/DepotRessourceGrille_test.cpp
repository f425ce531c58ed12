// Drops of list rows onto grid frames: a teacher dropped on the first grid of the rooms tab
// lands on the teachers tab of the same display with the teacher selected; on the courses tab
// the grid takes the teacher; a part already shown alone gives its class; a frame that refuses
// drops takes nothing.
#include "screens/planning/grille/DepotRessourceGrille.h"

#include "grid/testing/GrilleStdEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class TFrameDepotEssai : public IFrameGrilleDepot
{
public:
    bool DragAndDropAutoriser() const override { return Autorise; }
    bool EstPremiereFrame() const override { return Premiere; }
    std::vector<TypeRessourceEx> RessourcesAffichees() const override { return Affichees; }
    bool OnDragAndDrop(const TypeRessourceEx& R, const TypeDomaine&) override
    {
        Recues.push_back(R);
        return true;
    }
    bool Autorise = true, Premiere = true;
    std::vector<TypeRessourceEx> Affichees;
    std::vector<TypeRessourceEx> Recues;
};

class DepotRessourceGrilleTest : public ::testing::Test
{
protected:
    DepotRessourceGrilleTest()
    {
        Contexte.GroupeCourant = QStringLiteral("PLANNINGS");
        Contexte.AffichageCourant = QStringLiteral("GRILLEOZMNG");
        Contexte.PermuterSurAdresse = [this](const QString& a) { Adresses << a; };
        Contexte.SelectionnerRessourceCourante = [this](const TypeRessourceEx& r) { Selections.push_back(r); };
        Contexte.NumeroClasseDeRessource = [](uint32_t) { return 40u; };
    }
    TFrameDepotEssai Frame;
    TContexteDepotRessource Contexte;
    QStringList Adresses;
    std::vector<TypeRessourceEx> Selections;
};

TEST_F(DepotRessourceGrilleTest, UnProfesseurSurLOngletDesSallesPasseALOngletDesProfesseurs)
{
    Contexte.OngletCourant = QStringLiteral("SALLES");
    EXPECT_TRUE(DeposerRessourceSurGrille(Frame, test::Prof(7), DomainePlein, Contexte));
    EXPECT_EQ(Adresses, QStringList{QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG")});
    ASSERT_EQ(Selections.size(), 1u);
    EXPECT_EQ(Selections[0].Numero, 7u);
    EXPECT_TRUE(Frame.Recues.empty());
}

TEST_F(DepotRessourceGrilleTest, SurLOngletDesCoursLaGrillePrendLaRessource)
{
    Contexte.OngletCourant = QStringLiteral("COURS");
    EXPECT_TRUE(DeposerRessourceSurGrille(Frame, test::Prof(7), DomainePlein, Contexte));
    EXPECT_TRUE(Adresses.isEmpty());
    ASSERT_EQ(Frame.Recues.size(), 1u);
    EXPECT_EQ(Frame.Recues[0].Genre, TypeGenreRessourceEx::ProfesseurEx);

    Frame.Autorise = false;
    EXPECT_FALSE(DeposerRessourceSurGrille(Frame, test::Prof(8), DomainePlein, Contexte));
    EXPECT_EQ(Frame.Recues.size(), 1u);
}

TEST_F(DepotRessourceGrilleTest, UnePartieDejaAfficheeDonneSaClasse)
{
    Contexte.OngletCourant = QStringLiteral("CLASSES");
    const TypeRessourceEx partie = CreerRessourceEx(TypeGenreRessourceEx::PartieEx, 12);
    Frame.Affichees = {partie};
    EXPECT_TRUE(DeposerRessourceSurGrille(Frame, partie, DomainePlein, Contexte));
    ASSERT_EQ(Frame.Recues.size(), 1u);
    EXPECT_EQ(Frame.Recues[0].Genre, TypeGenreRessourceEx::ClasseEx);
    EXPECT_EQ(Frame.Recues[0].Numero, 40u);
}

} // namespace
} // namespace orv
