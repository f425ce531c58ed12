/*
 * Checks the kind conversions and the shared list state against values written out by hand. The
 * fixture resets that state around each test, because it belongs to the process and would
 * otherwise carry over from one test to the next. One test walks through the conversions as
 * tables, one swaps the display of an entry, and one follows the selections, the family filters
 * and the width of the list area.
 */
#include "users/parametres/InfosListes.h"

#include "users/parametres/AffichageListeParDefaut.h"
#include "users/parametres/EtatSession.h"

#include <QRect>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using GL = TypeGenreListe;
using GR = TypeGenreRessource;
using GF = TypeGenreFamilles;

class InfosListesEssai : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiserInfosListes(); }
    void TearDown() override
    {
        // Both resets are needed: the last test also changes the access mode and a display width,
        // which the reset of the lists does not touch.
        ReinitialiserInfosListes();
        ReinitialiserEtatSession();
    }
};

TEST_F(InfosListesEssai, CorrespondancesDesGenres)
{
    struct Cas
    {
        GL Liste;
        GR Ressource; // GenreRessourceDuGenreListe
        GF Familles;  // GenreFamillesDeLaListeCourante
    };
    const Cas cas[] = {
        {GL::GL_Aucune, GR::Professeur, GF::GF_Professeurs},    {GL::GL_Matiere, GR::Professeur, GF::GF_Matieres},
        {GL::GL_Module, GR::Professeur, GF::GF_Modules},        {GL::GL_Professeur, GR::Professeur, GF::GF_Professeurs},
        {GL::GL_Classe, GR::Classe, GF::GF_Classes},            {GL::GL_Eleve, GR::Professeur, GF::GF_Eleves},
        {GL::GL_Groupe, GR::Groupe, GF::GF_Professeurs},        {GL::GL_Salle, GR::Salle, GF::GF_Salles},
        {GL::GL_Cours, GR::Professeur, GF::GF_Cours},           {GL::GL_Cursus, GR::Professeur, GF::GF_Cursus},
        {GL::GL_Parents, GR::Professeur, GF::GF_Professeurs},   {GL::GL_ArchiveSMS, GR::Professeur, GF::GF_Professeurs},
    };
    // The family kind is read through the current list, so each turn has to set that list before
    // the second check. The streamed integer tells which row failed, as EXPECT_EQ lets the loop go
    // on.
    for (const Cas& c : cas) {
        EXPECT_EQ(GenreRessourceDuGenreListe(c.Liste), c.Ressource) << int(c.Liste);
        DefinirGenreListeCourant(c.Liste);
        EXPECT_EQ(GenreFamillesDeLaListeCourante(), c.Familles) << int(c.Liste);
    }

    // Classe, TD and Option share one list. GR(6) matches no case of the switch and so tests its
    // fallback.
    const std::pair<GR, GL> ressources[] = {{GR::Professeur, GL::GL_Professeur}, {GR::Groupe, GL::GL_Groupe},
                                            {GR::Classe, GL::GL_Classe},         {GR::TD, GL::GL_Classe},
                                            {GR::Option, GL::GL_Classe},         {GR::Salle, GL::GL_Salle},
                                            {GR(6), GL::GL_Aucune}};
    for (auto [ressource, liste] : ressources)
        EXPECT_EQ(GenreListeDuGenreRessource(ressource), liste) << int(ressource);
}

TEST_F(InfosListesEssai, AffichageNulSansEcran)
{
    TypeInfosListe& salles = InfosListes()[size_t(GL::GL_Salle)];
    // ASSERT_TRUE ends the test on an empty pointer, which the next lines would dereference.
    ASSERT_TRUE(salles.FInfosListe);
    EXPECT_TRUE(salles.FInfosListe->GetSelection().EstVide());
    EXPECT_TRUE(salles.FInfosListe->GetSelectionTriee().empty());
    EXPECT_EQ(salles.FInfosListe->GenreListe(), GL::GL_Aucune);
    EXPECT_EQ(salles.FInfosListe->Liste(), nullptr);
    // Qt counts the right edge as left + width - 1, so this rectangle starts with right() at 309;
    // the 0 expected below shows that the display changed it.
    QRect r(10, 10, 300, 200);
    salles.FInfosListe->RetaillerAffichage(nullptr, r);
    EXPECT_EQ(r.right(), 0);
    EXPECT_EQ(r.left(), 10);

    // A screen takes the entry; giving nothing back puts the null display again.
    const IPtr<TAffichageListeParDefaut> ecran = CreerPartage<TAffichageListeParDefaut>();
    // The local pointer keeps its own reference, so the object is still alive at the last
    // comparison and a new display cannot reuse its address.
    DefinirAffichageListeDuGenre(salles, ecran.get());
    EXPECT_EQ(salles.FInfosListe.get(), static_cast<IAffichageListeOV*>(ecran.get()));
    DefinirAffichageListeDuGenre(salles, nullptr);
    ASSERT_TRUE(salles.FInfosListe);
    EXPECT_NE(salles.FInfosListe.get(), static_cast<IAffichageListeOV*>(ecran.get()));
}

TEST_F(InfosListesEssai, SelectionsEtFamilles)
{
    DefinirGenreListeCourant(GL::GL_Cours);
    // Written through the alias and read back through InfosListes, which shows that both names
    // reach the same table.
    SelectionsDesListes()[size_t(GL::GL_Cours)].Selection.Ajouter(4);
    EXPECT_EQ(GenreListeCourante(), GL::GL_Cours);
    ViderSelectionsDesListes();
    EXPECT_EQ(GenreListeCourant(), GL::GL_Aucune);
    EXPECT_TRUE(InfosListes()[size_t(GL::GL_Cours)].Selection.EstVide());

    CreerSelectionsParFamille();
    for (const TypeInfosListe& e : InfosListes())
        EXPECT_TRUE(e.SelectionParFamille);
    // Different addresses show that the entries do not share one family selection.
    EXPECT_NE(InfosListes()[0].SelectionParFamille.get(), InfosListes()[1].SelectionParFamille.get());
    LibererSelectionsParFamille();
    for (const TypeInfosListe& e : InfosListes())
        EXPECT_FALSE(e.SelectionParFamille);

    DefinirModeAcces(ModeAccesConsultation);
    // Written through one accessor and read through the other, so both must reach the same data in
    // consultation mode.
    MetriquesAffichage().LargeurZoneListe = 300;
    EXPECT_EQ(EtatTailleAffichage().LargeurZoneListe, 300);
}

} // namespace
