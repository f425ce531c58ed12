// The course-start display driven offscreen over the courses-of-resource test base: the message
// for no or several selected resources, the lines and title of one teacher, the week column
// between its bounds, and the line rulers shown only for the rows painted, hidden on scroll.
#include "screens/coursressource/FicheAffichageDebutCours.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/images/GestionCacheImages.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "controls/skin/JeuxCouleurs.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

namespace orv {
namespace {

using namespace orv::test;

// Runs the display against a world answered by the fixture's own members: Genre and Selection are
// read through lambdas at each call, so a test can change them and call Remplir without opening
// the display again.
class EcranDebutCoursEssai : public CoursDeRessourceEssai
{
protected:
    void SetUp() override
    {
        CoursDeRessourceEssai::SetUp();
        // Filled after the base SetUp, since the structure binds references to the base and the
        // settings at once. The last function answers false for every class, so classes count as
        // collapsed.
        Monde.emplace(TMondeDebutCours{*F.Base, *Parametres, [this] { return Genre; }, [this] { return Selection; },
                                       [](uint32_t) { return false; }});
    }
    void TearDown() override
    {
        // The display keeps a reference to Monde and, through it, to the base and the settings, so
        // it goes before the fixture is taken down.
        Fiche.reset();
        CoursDeRessourceEssai::TearDown();
    }
    void Ouvrir(int ALargeur = 900, int AHauteur = 400)
    {
        // A second call replaces the display. It must be shown before a test asks isVisible of its
        // children, which Qt answers false as long as an ancestor is hidden.
        Fiche.reset(TImplFrameAffichage::Construire<TFicheAffichageDebutCours>(nullptr, *Monde));
        Fiche->resize(ALargeur, AHauteur);
        Fiche->show();
        Fiche->Remplir();
    }
    int32_t Largeur(const char* AColonne) const
    {
        TSXSkinListe* l = Fiche->ListeDebutCours();
        return l->LargeurColonne(l->NumeroColonneParNom(QString::fromLatin1(AColonne)));
    }
    // Shown rulers among the list's children (the ruler declares no meta-object of its own: the
    // children are told apart by their C++ type).
    int Montrees() const
    {
        int n = 0;
        for (QWidget* w : Fiche->ListeDebutCours()->Liste()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* r = dynamic_cast<TSXSkinCustomDomaine*>(w); r && r != Fiche->TitreDomaine() && r->isVisible())
                ++n;
        return n;
    }

    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    std::vector<uint32_t> Selection;
    std::optional<TMondeDebutCours> Monde;
    Possede<TFicheAffichageDebutCours> Fiche;
};

// Tries the two selections that leave only the message, none and two teachers, then goes on with
// one teacher in the display left open by the last pass.
TEST_F(EcranDebutCoursEssai, AucuneOuPlusieursRessourcesNeMontrentQueLeMessage)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    Cours(E::Pose, Mardi, V::Semaines(1, 2), {Martin, F.Promo});
    for (const std::vector<uint32_t>& selection : {std::vector<uint32_t>{}, std::vector<uint32_t>{Durand, Martin}}) {
        SCOPED_TRACE(selection.size());
        Selection = selection;
        Ouvrir();
        EXPECT_TRUE(Fiche->LabelMessageAucuneSelection()->isVisible());
        EXPECT_FALSE(Fiche->PanelDebutCours()->isVisible());
        EXPECT_EQ(Fiche->Table().NombreLignes(), 0);
    }
    // Only Selection changes: Remplir asks for it again through the lambda and must swap the
    // message for the panel.
    Selection = {Durand};
    Fiche->Remplir();
    EXPECT_FALSE(Fiche->LabelMessageAucuneSelection()->isVisible());
    EXPECT_TRUE(Fiche->PanelDebutCours()->isVisible());
    EXPECT_EQ(Fiche->Table().NombreLignes(), 1);
    EXPECT_TRUE(Fiche->TitreGeneralDebutCours()->text().startsWith(QStringLiteral("Durand"), Qt::CaseInsensitive))
        << Fiche->TitreGeneralDebutCours()->text().toStdString();
    EXPECT_EQ(Fiche->ListeDebutCours()->Liste()->RowCount(), 2 + 1) << "two title rows and the line";
    // Lines are numbered from 1. Durand's one course runs in weeks 1 and 2, hence two sessions;
    // Martin's is not counted.
    EXPECT_EQ(Fiche->TexteCellule(QStringLiteral("NbSeance"), 1), QStringLiteral("2"));
}

TEST_F(EcranDebutCoursEssai, UneClasseMontreSesMatieresEtSesParties)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo});
    Cours(E::Pose, Mardi, V::Semaines(3, 4), {Martin, G1});
    Genre = TypeGenreListe::GL_Classe;
    Selection = {F.Promo};
    Ouvrir();
    ASSERT_EQ(Fiche->Table().NombreLignes(), 1) << "the class collapsed: its part's course joins its subject line";
    // Two weeks for the whole class plus two for G1 make 4, although two teachers give them.
    EXPECT_EQ(Fiche->Table().Ligne(1).NbSeance, 4);
    EXPECT_EQ(Fiche->Table().NumeroPromotionDeLigne(1), 0u);
    EXPECT_TRUE(Fiche->TitreGeneralDebutCours()->text().startsWith(QStringLiteral("L1 Info")))
        << Fiche->TitreGeneralDebutCours()->text().toStdString();
    // The subject cell draws the subject's name and colour mark.
    EXPECT_FALSE(Fiche->grab().isNull());
}

TEST_F(EcranDebutCoursEssai, LaColonneDesSemainesResteEntreSesBornes)
{
    Selection = {Durand};
    // The other columns take 90 + 130 + 130 + 50 + 50 = 450, and their separators 6, which leaves
    // at most 144 of the 600 for the weeks. The week column stops at 270 and the subject at 90, so
    // the columns together are wider than the list.
    Ouvrir(600);
    EXPECT_EQ(Largeur("Periode"), TFicheAffichageDebutCours::LargeurMinPeriode) << "narrow";
    EXPECT_EQ(Largeur("Matiere"), 90);

    // Here 1400 - 456 leaves 944 less the right panel, more than 470: the week column stops at its
    // upper bound and the remainder goes to the subject.
    Fiche->resize(1400, 400);
    EXPECT_EQ(Largeur("Periode"), TFicheAffichageDebutCours::LargeurMaxPeriode) << "wide";
    TSXSkinListe* l = Fiche->ListeDebutCours();
    int32_t total = 0;
    for (const char* c : {"Matiere", "DateDebut", "Periode", "DateFin", "Duree", "NbSeance"})
        total += Largeur(c) + 1;
    EXPECT_EQ(total, l->width() - TSXSkinListe::Dimensions().LargeurPanelDroite) << "the subject takes the rest";
    EXPECT_GT(Largeur("Matiere"), 90);

    Fiche->resize(860, 400);
    // Comes to 404 less the right panel; it has to fall between 270 and 470 for this to test the
    // middle case.
    const int32_t libre = 860 - TSXSkinListe::Dimensions().LargeurPanelDroite - (90 + 130 + 130 + 50 + 50) - 6;
    EXPECT_EQ(Largeur("Periode"), libre) << "in between, the week column takes the free width";
}

TEST_F(EcranDebutCoursEssai, SeulesLesReglesDesLignesPeintesSeMontrentEtLeDefilementLesCache)
{
    // Forty subjects, one line each.
    for (int i = 0; i < 40; ++i) {
        const uint32_t m = F.Matiere(QStringLiteral("Matière %1").arg(i, 2, 10, QLatin1Char('0')));
        // The first week wraps after thirty courses: i = 29 gives weeks 30 and 31, i = 30 starts
        // again at weeks 1 and 2.
        const uint32_t c = Cours(E::Pose, Lundi, V::Semaines(1 + uint32_t(i) % 30, 2 + uint32_t(i) % 30), {Durand, F.Promo});
        // The subject is set on a local copy, which is then written back under the same course
        // number; the distinct subjects are what keep the forty courses on separate lines.
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroMatiere = m;
        F.Base->XiCours()->ModifierCS(c, cours);
    }
    Selection = {Durand};
    Ouvrir(900, 300);
    ASSERT_EQ(Fiche->Table().NombreLignes(), 40);
    Fiche->grab();
    const int visibles = Fiche->ListeDebutCours()->Liste()->VisibleRowCount();
    EXPECT_GT(Montrees(), 0);
    // One more than the visible rows allows for a last row cut by the bottom edge.
    EXPECT_LE(Montrees(), visibles + 1);
    EXPECT_LT(Fiche->Table().NombreEditeursDomaine(), 40) << "rows never painted get no ruler";
    EXPECT_TRUE(Fiche->TitreDomaine()->isVisible()) << "the title ruler under the period's title";
    // The weeks taken in the list's dark skin colour; the title ruler on its lightest.
    const TJeuxCouleurs jeu = TSXSkinListe::GetJeuxCouleurs(Fiche->ListeDebutCours()->Liste());
    ASSERT_NE(Fiche->Table().EditeurDomaineDeLigne(1), nullptr);
    EXPECT_EQ(Fiche->Table().EditeurDomaineDeLigne(1)->CouleurSelection(), jeu.CouleurFoncee);
    EXPECT_EQ(Fiche->TitreDomaine()->CouleurSelection(), jeu.CouleurLight);

    // Row 20 goes to the top and CacherRegles is called directly: no line ruler may stay shown
    // until the next painting sets out those of the rows now in view.
    Fiche->ListeDebutCours()->Liste()->SetTopRow(20);
    Fiche->CacherRegles();
    EXPECT_EQ(Montrees(), 0);
    Fiche->grab();
    EXPECT_GT(Montrees(), 0) << "the rows now in view show theirs";
}

// A teacher's course starts: a subject taught to the promotion and to its TD, each with its
// first and last session, its weeks on the ruler under the title's months, its duration and
// sessions; compared with its reference picture.
TEST_F(EcranDebutCoursEssai, ReferenceDesDebutsDeCoursDUnEnseignant)
{
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({
         {QStringLiteral("SupConstDebutDesCours"), QStringLiteral("Début des cours")},
         {QStringLiteral("SupConstClasse"), QStringLiteral("Classe")},
         {QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
         {QStringLiteral("SupConstDebut"), QStringLiteral("Début")},
         {QStringLiteral("SupConstFin"), QStringLiteral("Fin")},
         {QStringLiteral("SupConstDurée2"), QStringLiteral("Durée")},
         {QStringLiteral("SupConstNbSeance"), QStringLiteral("Nb séances")},
         {QStringLiteral("SupConstPériode2"), QStringLiteral("Période")},
         {QStringLiteral("SupConstà1"), QStringLiteral("à")},
         {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
         {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")},
         {QStringLiteral("SupConstLun.4"), QStringLiteral("lun.")},
         {QStringLiteral("SupConstMar.4"), QStringLiteral("mar.")}}));
    EnregistrerGestionCacheImages();
    // Three courses but two lines: the first and the last share class and subject, so weeks 1 to 6
    // and 20 to 22 go on one ruler, while G1's course has its own line.
    Cours(E::Pose, Lundi, V::Semaines(1, 6), {Durand, F.Promo});
    Cours(E::Pose, Mardi + 4, V::Semaines(10, 14), {Durand, G1});
    Cours(E::Pose, Lundi + 6, V::Semaines(20, 22), {Durand, F.Promo});
    Selection = {Durand};
    Ouvrir(1000, 160);
    ASSERT_EQ(Fiche->Table().NombreLignes(), 2);
    // The rulers take their places while the cells are drawn: a first picture places them.
    (void)Fiche->grab();
    const ::testing::AssertionResult egal = test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(),
                                                                        QStringLiteral("debuts_cours_enseignant"));
    // The result is kept and checked last, so the display is gone and the image cache withdrawn
    // whether or not the pictures match.
    Fiche.reset();
    RetirerGestionCacheImages();
    EXPECT_TRUE(egal);
}

} // namespace
} // namespace orv
