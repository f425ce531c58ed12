// "Détail du cours" over the course operations of the program: the window lists the weeks of
// the sheet's course, a memo typed on one occurrence goes to the course service for that week
// alone, each occurrence shows its teacher's programme content for that lesson, and nothing
// opens unless the sheet holds exactly one course.

#include "app/commandesmenus/DetailPlaceCoursProgramme.h"
#include "rules/selection/EtatSelection.h"
#include "screens/selection/FicheSelection.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Programme.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProgrammeRessource.h"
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
        RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*F.Base));
    }
    void TearDown() override { LibererParametresUtilisateurDeLaBase(F.Base); }

    TContexteOperationsCours Contexte() { return {O.Parametres, O.Dialogues, O.Ecrans, O.Tri, &O.Fiche, nullptr, nullptr}; }

    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
    // The selection dialog the detail's course type is chosen in, the test's own.
    TEtatSelection Etat;
    TFicheSelection Dialogue{Etat};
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
        test::CliquerBouton(*fiche->BtnFermer);
    });
    TContexteOperationsCours contexte = Contexte();
    AfficherDetailCoursFiche(*F.Base, Dialogue, contexte);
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
    AfficherDetailCoursFiche(*F.Base, Dialogue, contexte);
    EXPECT_EQ(pilote.NombreBoitesVues(), 0);
}

// Durand's programme of the subject of MathsA for 6A: "Nombres" covers the first two lessons,
// "Fractions" the next fifty. Each occurrence shows its lesson's content; an occurrence whose
// contents have no attached document opens no document dialog.
TEST_F(DetailCoursProgrammeEssai, ChaqueSeanceMontreLeContenuDeSonProgramme)
{
    TBaseXiOV& b = *F.Base;
    TypeProgramme p;
    b.XiProgramme()->InitialiserArticle(p);
    p.NoRessource = F.Durand;
    p.Nom = QStringLiteral("Maths 6A");
    const uint32_t programme = b.XiProgramme()->CreerCS(p);
    for (uint32_t r : {F.Durand, F.Classe6A}) {
        TypeRelationProgrammeRessource rel;
        b.XiRelationProgrammeRessource()->InitialiserArticle(rel);
        rel.NumeroProgramme = programme;
        rel.NumeroMatiere = b.XiCours()->Get(F.MathsA).NumeroMatiere;
        rel.NumeroRessource = r;
        rel.IdentRPR = 1;
        b.XiRelationProgrammeRessource()->CreerCS(rel);
    }
    int32_t ordre = 0;
    for (const auto& [nom, seances] : {std::pair{"Nombres", 2}, std::pair{"Fractions", 50}}) {
        TypeProgrammeContenu c;
        b.XiProgrammeContenu()->InitialiserArticle(c);
        c.NoProgramme = programme;
        c.Nom = QString::fromLatin1(nom);
        c.NoOrdre = ++ordre;
        c.NbSeance = seances;
        (void)b.XiProgrammeContenu()->CreerCS(c);
    }
    O.Fiche.AjouterLesCours({F.MathsA});
    QStringList contenus;
    bool document = false;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget& ABoite) {
        auto* fiche = dynamic_cast<TFicheDetailPlaceCours*>(&ABoite);
        if (!fiche)
            return;
        for (uint32_t ligne : {1u, 2u, 3u}) {
            const TypeAffichageDetailPlaceCours r = fiche->Table().GetIndexTri(ligne);
            contenus << r.Contenu;
            document = document || r.AvecDocumentJoint;
        }
        fiche->Editer(QStringLiteral("Contenu"), 1);
        test::CliquerBouton(*fiche->BtnFermer);
    });
    TContexteOperationsCours contexte = Contexte();
    AfficherDetailCoursFiche(*F.Base, Dialogue, contexte);
    EXPECT_EQ(contenus, (QStringList{QStringLiteral("Nombres"), QStringLiteral("Nombres"), QStringLiteral("Fractions")}));
    EXPECT_FALSE(document);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1) << "no document dialog without documents";
}

} // namespace
} // namespace orv
