// A dropped resource made the current and selected row of its list, over the small test base: a
// teacher's own row, a part's row under its class (its class row and its row shown first when
// the list hid them), a student's row, the course list that shows no new rows, and the list on
// show told the new selection.
#include "screens/planning/cadres/SelectionRessourceListe.h"

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/AffichageListeParDefaut.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The list on show: what it was told.
class TListeEspion : public TAffichageListeParDefaut
{
public:
    explicit TListeEspion(TypeGenreListe AGenre) : FGenre(AGenre) {}
    TypeGenreListe GenreListe() override { return FGenre; }
    void ActualiserListe() override { ++Reconstructions; }
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override { Selections.push_back(ASelection); }
    int Reconstructions = 0;
    std::vector<TEMPLATE_ENSEMBLE<uint32_t>> Selections;

private:
    TypeGenreListe FGenre;
};

class SelectionRessourceListe : public ::testing::Test
{
protected:
    TContexteSelectionRessourceListe Contexte(TypeGenreListe ACourant)
    {
        return {*F.Base, Listes, ACourant, false};
    }
    uint32_t Ligne(uint32_t AOrigine, uint32_t ARessource)
    {
        return F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AOrigine, ARessource);
    }
    void Cacher(uint32_t ALigne)
    {
        TypeRelationRessources r = F.Base->XiRelationRessources()->Get(ALigne);
        r.EstExtrait = false;
        F.Base->XiRelationRessources()->ModifierArticle(ALigne, r);
    }
    bool Montree(uint32_t ALigne) { return F.Base->XiRelationRessources()->Get(ALigne).EstExtrait; }

    test::TBaseEssaiRelations F;
    TTableInfosListes Listes;
};

TEST_F(SelectionRessourceListe, UnEnseignantDevientLaLigneChoisieDeSaListe)
{
    TypeInfosListe& profs = Listes[size_t(TypeGenreListe::GL_Professeur)];
    profs.Selection.Ajouter(Ligne(F.Martin, F.Martin));
    SelectionnerRessourceCourante(Contexte(TypeGenreListe::GL_Salle),
                                  CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, F.Durand));
    EXPECT_EQ(profs.NoElementSelectionne, F.Durand);
    EXPECT_EQ(profs.Selection.CopierVersTableau(), std::vector<uint32_t>{Ligne(F.Durand, F.Durand)})
        << "the selection holds his row alone";

    // Added to the selection when it is not cleared first.
    SelectionnerRessourceDansListe(Contexte(TypeGenreListe::GL_Salle),
                                   CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, F.Martin), false);
    EXPECT_EQ(profs.Selection.Count(), 2);
    EXPECT_EQ(profs.NoElementSelectionne, F.Martin);
}

TEST_F(SelectionRessourceListe, UnePartieCacheeEstMontreeSousSaClasse)
{
    const uint32_t ligne = Ligne(F.Classe6A, F.TD6AG1);
    ASSERT_NE(ligne, 0u);
    Cacher(ligne);
    Cacher(Ligne(F.Classe6A, F.Classe6A));
    auto espion = CreerPartage<TListeEspion>(TypeGenreListe::GL_Classe);
    TypeInfosListe& classes = Listes[size_t(TypeGenreListe::GL_Classe)];
    classes.FInfosListe = espion;

    // Beside the course list, nothing new is shown and a hidden row is not selected.
    SelectionnerRessourceCourante(Contexte(TypeGenreListe::GL_Cours),
                                  CreerRessourceEx(TypeGenreRessourceEx::PartieEx, F.TD6AG1));
    EXPECT_FALSE(Montree(ligne));
    EXPECT_TRUE(classes.Selection.EstVide());
    EXPECT_EQ(classes.NoElementSelectionne, F.TD6AG1);

    SelectionnerRessourceCourante(Contexte(TypeGenreListe::GL_Classe),
                                  CreerRessourceEx(TypeGenreRessourceEx::PartieEx, F.TD6AG1));
    EXPECT_TRUE(Montree(ligne));
    EXPECT_TRUE(Montree(Ligne(F.Classe6A, F.Classe6A))) << "its class's row too";
    EXPECT_EQ(classes.Selection.CopierVersTableau(), std::vector<uint32_t>{ligne});
    EXPECT_EQ(espion->Reconstructions, 1) << "the list on show lists the new rows";
    ASSERT_EQ(espion->Selections.size(), 1u);
    EXPECT_EQ(espion->Selections.front().CopierVersTableau(), std::vector<uint32_t>{ligne});

    // Shown now: selected again without rebuilding the list.
    SelectionnerRessourceCourante(Contexte(TypeGenreListe::GL_Classe),
                                  CreerRessourceEx(TypeGenreRessourceEx::PartieEx, F.TD6AG1));
    EXPECT_EQ(espion->Reconstructions, 1);
    EXPECT_EQ(espion->Selections.size(), 2u);
}

TEST_F(SelectionRessourceListe, UnEleveEstSaPropreLigneEtUnInconnuNeChangeRien)
{
    SelectionnerRessourceCourante(Contexte(TypeGenreListe::GL_Eleve), CreerRessourceEx(TypeGenreRessourceEx::EleveEx, 7));
    EXPECT_EQ(Listes[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau(), std::vector<uint32_t>{7});
    EXPECT_EQ(Listes[size_t(TypeGenreListe::GL_Eleve)].NoElementSelectionne, 7u);

    SelectionnerRessourceCourante(Contexte(TypeGenreListe::GL_Salle),
                                  CreerRessourceEx(TypeGenreRessourceEx::SalleEx, 999999));
    EXPECT_TRUE(Listes[size_t(TypeGenreListe::GL_Salle)].Selection.EstVide());
    EXPECT_EQ(Listes[size_t(TypeGenreListe::GL_Salle)].NoElementSelectionne, 0u);
}

} // namespace
} // namespace orv
