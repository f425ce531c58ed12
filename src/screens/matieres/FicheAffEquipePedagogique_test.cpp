// The teaching team screen offscreen over a small base: nothing selected (promotions and rooms
// tabs), working weeks without a course, the hours column and the right, unfolding and folding
// by level, and the interface printing and mailing read.

#include "screens/matieres/FicheAffEquipePedagogique.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/EquipePedagogique.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/matieres/testing/MatieresEssai.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace orv {
namespace {

using L = TypeGenreListe;

// Small base shared by the tests, with the frame built at the first call of Ecran(). A test sets
// the tab and the rights in B.Monde before that call, because the tab and the number of levels are
// settled in the frame's constructor. Niveau clicks a real level button, while Lignes and RangDe
// read the result through the frame's public methods.
class EcranEquipe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both messages are translated to their own keys, so that a test can tell which of the two
        // is shown.
        QHash<QString, QString> t;
        for (const char* cle : {"EcrAffEquipePedagogiqueMessageEquipe", "EcrAffEquipePedagogiqueMessageEquipeSalle"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        // The headers, for the picture.
        t.insert(QStringLiteral("EcrAffEquipePedagogiqueNom"), QStringLiteral("Enseignant"));
        t.insert(QStringLiteral("EcrAffEquipePedagogiqueMatiere"), QStringLiteral("Matière"));
        t.insert(QStringLiteral("EcrAffEquipePedagogiqueDuree"), QStringLiteral("Durée"));
        ASSERT_TRUE(Traductions.Charger(t));
        Classe = B.RessourceListee(TypeGenreRessource::Classe, QStringLiteral("6A"), RelClasse);
        Salle = B.RessourceListee(TypeGenreRessource::Salle, QStringLiteral("101"), RelSalle);
        Durand = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Martin = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Maths = B.Matiere(QStringLiteral("Maths"));
        Physique = B.Matiere(QStringLiteral("Physique"));
        Algebre = B.Matiere(QStringLiteral("Algèbre"));
        // The courses run from week 1 to week 10: weeks 30 to 40 find none, weeks 5 and 6 find
        // them all.
        const TypeDomaine debut = test::TBaseEssaiVide::Semaines(1, 10);
        // Durand teaches Maths and Physique and Martin Physique alone. Room 101 is in the Maths
        // course only, so the rooms tab must find Durand without Martin.
        B.CoursDeMatiere(Maths, {Classe, Durand, Salle}, debut);
        B.CoursDeMatiere(Physique, {Classe, Durand}, debut);
        B.CoursDeMatiere(Physique, {Classe, Martin}, debut);
        // 6A shows Maths as Algèbre: the promotions tab offers the third level.
        B.RelationMatiere(Classe, Maths, Algebre);
    }
    // Deletes the frame, which empties the QPointer. The tests also call it between two cases: the
    // next Ecran() then builds a new frame, and the fixture's own call at the end finds null and
    // deletes nothing.
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    TFicheAffEquipePedagogique& Ecran()
    {
        // Also true after TearDown has been called in the middle of a test.
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffEquipePedagogique>(nullptr, B.Monde);
            Fiche->resize(700, 400);
        }
        return *Fiche;
    }
    // The level's button on the list's right panel clicked, the screen on show.
    void Niveau(int ANiveau)
    {
        TSXSkinListe& liste = *Ecran().ListeEquipePedagogique;
        Ecran().show();
        // Button places run against the levels: with three levels, level 1 is at place 2 and level
        // 3 at place 0. Level 0 has a place of its own.
        const int place = ANiveau == 0 ? TSXAscenseurVListe::PlaceSansCumul : liste.NombreNiveaux() - ANiveau;
        TSXFlatBoutonImage* bouton = liste.PanelDroite()->BoutonCumul(place);
        ASSERT_NE(bouton, nullptr) << "no button for level " << ANiveau;
        test::CliquerBouton(*bouton);
        // A fatal assertion in a helper leaves the helper, not the test, which goes on to its own
        // checks.
        ASSERT_EQ(liste.NiveauCourant(), ANiveau);
    }
    // The shown lines as "level:teacher:subject:personal subject".
    QStringList Lignes()
    {
        // Lines come in display order. A teacher's line has 0 for both subjects, in the form
        // 1:number:0:0.
        QStringList r;
        TypeAffichageIntervenant l;
        for (int32_t i = 1; i <= int32_t(Ecran().NombreLignes()); ++i)
            if (Ecran().Ligne(i, l))
                r << QStringLiteral("%1:%2:%3:%4").arg(l.CNiveau).arg(l.CNumeroProfesseur).arg(l.CNumeroMatiere).arg(l.CNoMatierePerso);
        return r;
    }
    // Rank of the first shown line that matches, with AMatiere 0 accepting any subject. It returns
    // 0 when the line is hidden, a rank DeployerLigne ignores. A personal-subject line is looked
    // up by the subject it stands under: level 3 with Maths finds Algèbre.
    int32_t RangDe(int32_t ANiveau, uint32_t AProfesseur, uint32_t AMatiere)
    {
        TypeAffichageIntervenant l;
        for (int32_t i = 1; i <= int32_t(Ecran().NombreLignes()); ++i)
            if (Ecran().Ligne(i, l) && l.CNiveau == ANiveau && l.CNumeroProfesseur == AProfesseur
                && (AMatiere == 0 || l.CNumeroMatiere == AMatiere))
                return i;
        return 0;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseMatieresEssai B;
    // Becomes null by itself when the frame is deleted, which is how Ecran() knows it must build
    // another.
    QPointer<TFicheAffEquipePedagogique> Fiche;
    // RelClasse and RelSalle are what the tests put in a selection; Classe and Salle are the
    // resources that the courses and the subject relation use.
    uint32_t Classe = 0, Salle = 0, RelClasse = 0, RelSalle = 0, Durand = 0, Martin = 0;
    uint32_t Maths = 0, Physique = 0, Algebre = 0;
};

TEST_F(EcranEquipe, SansSelectionLeMessageSeulSelonLOnglet)
{
    struct TCas
    {
        const char* Nom;
        L Genre;
        int32_t Niveaux;
        const char* Message;
    };
    // The same base serves both cases: its personal subject gives promotions a third level, while
    // rooms stay at two.
    const TCas cas[] = {{"promotions", L::GL_Classe, 3, "EcrAffEquipePedagogiqueMessageEquipe"},
                        {"rooms", L::GL_Salle, 2, "EcrAffEquipePedagogiqueMessageEquipeSalle"}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        B.Monde.GenreCourant = c.Genre;
        // The frame is not shown here, so isVisible() would be false for every control; isHidden()
        // tells what the refresh itself asked for.
        EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
        EXPECT_EQ(Ecran().LabelMessageAucuneSelection->text(), QString::fromLatin1(c.Message));
        EXPECT_TRUE(Ecran().ListeEquipePedagogique->isHidden());
        EXPECT_TRUE(Ecran().PanelOptions->isHidden());
        EXPECT_TRUE(Ecran().PanelTitreEquipePedagogique->isHidden());
        EXPECT_EQ(Ecran().NombreNiveaux(), c.Niveaux);
        EXPECT_EQ(Ecran().ListeEquipePedagogique->NombreNiveaux(), c.Niveaux);
        // The next case needs a frame built under the other tab.
        TearDown();
    }
}

TEST_F(EcranEquipe, LesEnseignantsDeLaSelectionSurLAnneeOuLesSemainesDeTravail)
{
    B.Monde.Selections[L::GL_Classe] = {RelClasse};
    Niveau(1);
    EXPECT_FALSE(Ecran().ListeEquipePedagogique->isHidden());
    EXPECT_TRUE(Ecran().LabelMessageAucuneSelection->isHidden());
    // Three courses but two lines: Durand's two courses come together on his single line at level
    // 1.
    EXPECT_EQ(Lignes().size(), 2);
    EXPECT_GT(RangDe(1, Durand, 0), 0);
    EXPECT_GT(RangDe(1, Martin, 0), 0);
    EXPECT_TRUE(Ecran().EquipeComplete());

    // Working weeks that hold no course: an empty list.
    B.Monde.Semaines = test::TBaseEssaiVide::Semaines(30, 40);
    Ecran().show();
    QApplication::processEvents();
    // The click itself runs the refresh that reads the new weeks.
    test::CocherCase(*Ecran().RBEquipePedagogiqueSelonDomaineDeTravail, true);
    EXPECT_FALSE(Ecran().EquipeComplete());
    EXPECT_EQ(Ecran().NombreLignes(), 0u);
    // Working weeks with the courses: the team again.
    B.Monde.Semaines = test::TBaseEssaiVide::Semaines(5, 6);
    // Changing the weeks in the world does not refresh the frame by itself, hence the explicit
    // call; the working-weeks choice is still on.
    Ecran().Actualiser();
    EXPECT_EQ(Lignes().size(), 2);
}

TEST_F(EcranEquipe, LaColonneDesHeuresSelonLeDroit)
{
    struct TCas
    {
        bool Droit;
        int32_t Colonnes;
    };
    for (const TCas& c : {TCas{true, 3}, TCas{false, 2}}) {
        SCOPED_TRACE(c.Droit);
        B.Monde.DroitDuree = c.Droit;
        B.Monde.Selections[L::GL_Classe] = {RelClasse};
        Ecran().Actualiser();
        EXPECT_EQ(Ecran().ListeEquipePedagogique->ColCount(), c.Colonnes);
        // Looked up by name as well as counted, so that a missing column is known to be the hours.
        EXPECT_EQ(Ecran().ListeEquipePedagogique->NumeroColonneParNom(QStringLiteral("4")) > 0, c.Droit);
        TearDown();
    }
}

TEST_F(EcranEquipe, DeployerUnEnseignantMontreSesMatieresSansLeursLibellesPerso)
{
    B.Monde.Selections[L::GL_Classe] = {RelClasse};
    Niveau(1);
    ASSERT_EQ(Ecran().NombreNiveaux(), 3);
    ASSERT_EQ(Lignes().size(), 2);
    // Two teachers plus Durand's two subjects make the four lines expected next.
    Ecran().DeployerLigne(RangDe(1, Durand, 0));
    // Durand, his two subjects; no personal-subject line.
    EXPECT_EQ(Lignes().size(), 4);
    EXPECT_GT(RangDe(2, Durand, Maths), 0);
    EXPECT_GT(RangDe(2, Durand, Physique), 0);
    EXPECT_EQ(RangDe(3, Durand, Maths), 0);
    // Maths unfolds its personal subject.
    Ecran().DeployerLigne(RangDe(2, Durand, Maths));
    // Found under Maths, its ordinary subject; the personal one is checked through
    // CNoMatierePerso.
    const int32_t perso = RangDe(3, Durand, Maths);
    ASSERT_GT(perso, 0);
    TypeAffichageIntervenant l;
    ASSERT_TRUE(Ecran().Ligne(perso, l));
    EXPECT_EQ(l.CNoMatierePerso, Algebre);
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("3"), perso), QStringLiteral("Algèbre"));
    // Folding Durand hides both levels and marks his subjects folded.
    Ecran().DeployerLigne(RangDe(1, Durand, 0));
    EXPECT_EQ(Lignes().size(), 2);
    // Had Maths stayed marked unfolded, the mark checked below would be true with no line under
    // it. Four lines and a false mark show that folding Durand cleared it.
    Ecran().DeployerLigne(RangDe(1, Durand, 0));
    EXPECT_EQ(Lignes().size(), 4) << "the subjects come back folded";
    ASSERT_TRUE(Ecran().Ligne(RangDe(2, Durand, Maths), l));
    EXPECT_FALSE(l.CEstDeploye);
    EXPECT_EQ(RangDe(3, Durand, Maths), 0);
}

TEST_F(EcranEquipe, LesHeuresDeChaqueNiveau)
{
    B.Monde.Selections[L::GL_Classe] = {RelClasse};
    // Building at level 2 shows the subjects at once, with no click on the teachers.
    Niveau(2);
    const int32_t durand = RangDe(1, Durand, 0);
    ASSERT_GT(durand, 0);
    // Two courses of two places a week over ten weeks: the places' hours add up per level.
    TypeAffichageIntervenant prof, maths;
    ASSERT_TRUE(Ecran().Ligne(durand, prof));
    ASSERT_TRUE(Ecran().Ligne(RangDe(2, Durand, Maths), maths));
    EXPECT_GT(maths.CDuree, 0u);
    // Maths and Physique were created with the same weeks and the same helper, so Durand's total
    // is twice the Maths line.
    EXPECT_EQ(prof.CDuree, 2 * maths.CDuree);
    // Compared through the same formatter, so the test does not depend on how a duration is
    // written.
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("4"), durand), FormaterDureeIntervenant(prof));
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("2"), durand), QStringLiteral("Durand"));
}

TEST_F(EcranEquipe, LOngletDesSallesEtLInterfaceDImpression)
{
    B.Monde.GenreCourant = L::GL_Salle;
    B.Monde.Selections[L::GL_Salle] = {RelSalle};
    Niveau(1);
    EXPECT_EQ(Ecran().NombreNiveaux(), 2);
    // Martin's course has no room, so Durand's line stands alone; his number follows the level,
    // and both subjects are 0.
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("1:%1:0:0").arg(Durand)});
    // The click selects the line that ProfesseursSelectionnes must return through the interface
    // below.
    test::CliquerLigne(*Ecran().ListeEquipePedagogique, 1);
    IInterface* i = nullptr;
    ASSERT_EQ(Ecran().QueryInterface(IFicheAffEquipePedagogique::IID, &i), S_OK);
    // The reference taken stays: the frame is freed by the fixture, not by its count.
    auto* fiche = dynamic_cast<IFicheAffEquipePedagogique*>(i);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->ListeEquipe(), Ecran().ListeEquipePedagogique);
    EXPECT_TRUE(fiche->EquipeComplete());
    EXPECT_EQ(fiche->ProfesseursSelectionnes(), std::vector<uint32_t>{Durand});
}

// How the team looks unfolded to the personal subjects: the teachers bold on their level
// colour, the subjects bold above their personal subjects, the hours right-aligned.
TEST_F(EcranEquipe, ImageDeLEquipeDeployee)
{
    B.Monde.Selections[L::GL_Classe] = {RelClasse};
    // A fixed size, since the picture taken below must match the reference's dimensions.
    Ecran().resize(700, 300);
    Ecran().show();
    Niveau(3);
    // Two teachers, three teacher-and-subject pairs and three lines at the deepest level: 2 + 3 +
    // 3 = 8. The count is checked first, so that a wrong table stops the test before the pictures
    // are compared.
    ASSERT_EQ(Lignes().size(), 8);
    EXPECT_TRUE(test::ComparerAvecReference(Ecran().ListeEquipePedagogique->Liste()->viewport()->grab().toImage(),
                                            test::DossierReferencesEssai(), QStringLiteral("equipe_pedagogique_deployee")));
}

} // namespace
} // namespace orv
