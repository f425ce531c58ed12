// "Détail du cours" over the course operations of the program: the window lists the weeks of
// the sheet's course, a memo typed on one occurrence goes to the course service for that week
// alone, and nothing opens unless the sheet holds exactly one course.

#include "app/commandesmenus/DetailPlaceCoursProgramme.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "screens/cours/detail/FicheDetailPlaceCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class DetailCoursProgrammeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(M.Cles);
        RangerParametresUtilisateurDansLaBase(std::make_unique<TParametresUtilisateur>(*F.Base));
    }
    void TearDown() override { LibererParametresUtilisateurDeLaBase(F.Base); }

    TContexteOperationsCours Contexte() { return {O.Parametres, O.Dialogues, O.Ecrans, O.Tri, &O.Fiche, nullptr, nullptr}; }

    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(DetailCoursProgrammeEssai, LesSemainesDuCoursEtLeMemoDUneSeance)
{
    O.Fiche.AjouterLesCours({F.LatinCours});
    O.Ecrans.Memo = QStringLiteral("Salle 12");
    uint32_t lignes = 0;
    uint32_t semaine = 0;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& ABoite) {
        auto* fiche = dynamic_cast<TFicheDetailPlaceCours*>(&ABoite);
        if (!fiche)
            return;
        lignes = fiche->Table().NombreLignes();
        semaine = fiche->Table().GetIndexTri(3).NumeroSemaine;
        fiche->Editer(QStringLiteral("Memo"), 3);
        fiche->BtnFermer->ButtonClick();
    });
    TContexteOperationsCours contexte = Contexte();
    AfficherDetailCoursFiche(contexte);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_EQ(lignes, 26u) << "weeks 1 to 26";
    EXPECT_EQ(semaine, 3u);
    const QString journal = M.Services.Cours->Journal.join(u'\n');
    EXPECT_TRUE(journal.contains(QStringLiteral("ModifierMemoTableau"))) << journal.toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("Salle 12"))) << journal.toStdString();
}

TEST_F(DetailCoursProgrammeEssai, RienSansUnSeulCoursSurLaFiche)
{
    O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) { ABoite.hide(); });
    TContexteOperationsCours contexte = Contexte();
    AfficherDetailCoursFiche(contexte);
    EXPECT_EQ(pilote.NombreBoitesVues(), 0);
}

} // namespace
} // namespace orv
