// The call sheet offscreen over the real absence and call services: the day's grid, its message
// and a click on its course, the call panel of a selected course, the row boxes and a drag over the real list, the
// call-done box (made once, removed, snapping back in a locked week), a refusal told, another
// week, and the classes option and the selector's position kept from one use of the display to the
// next, in the user's settings tree when one is given.

#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "screens/appels/ecran/FicheParamFeuilleAppel.h"
#include "screens/appels/ecran/FrameGrilleAvecFleche.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "screens/appels/testing/BaseAppelsEssai.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace orv {
namespace {

using Abs = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool>;

// Tuesday 15 September 2026 (week 3): the teacher's course takes places 22 to 25.
class FicheFeuilleAppel : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        CoursMardi = Cours(Prof, Classe, E::Pose, 22, 4, Semaines(3, 4));
        Paul = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2010, 1, 1), Classe);
        Zoe = Eleve(QStringLiteral("Abel"), QStringLiteral("Zoé"), EncodeDate(2010, 1, 1), Classe);
        Monde = FairePossede<TMondeEcranFeuilleAppel>(TMondeEcranFeuilleAppel{MondeFeuilleAppel(), {}, {}, false, {}, nullptr, {}, {}});
        Monde->Ressource = [this] { return Ressource; };
        Monde->Date = [this] { return Date; };
        // The day's grid shows courses while the user has display weeks.
        ParametresGrille = FairePossede<TParametresUtilisateur>(B);
        ParametresGrille->SetDomaineAffichage(Semaines(1, 10));
        Monde->ParametresGrille = ParametresGrille.get();
    }
    void TearDown() override
    {
        Possede<QWidget>{Ecran.data()}.reset();
        BaseAppelsEssai::TearDown();
    }
    TFicheAffichageFeuilleAppel& Creer()
    {
        Possede<QWidget>{Ecran.data()}.reset();
        Ecran = TImplFrameAffichage::Construire<TFicheAffichageFeuilleAppel>(nullptr, *Monde);
        Ecran->resize(1100, 600);
        Ecran->AfficherDansParent(nullptr);
        Ecran->Actualiser();
        return *Ecran;
    }

    // The block of that course on the day's grid clicked, as a user opens its call; the block
    // must be on the grid.
    // A click on the day's grid away from every block, as a user leaves the course.
    void CliquerACoteDesCours(TFicheAffichageFeuilleAppel& AEcran)
    {
        TSXGrilleCours* vue = AEcran.FrameGrille()->Grille();
        ASSERT_NE(vue, nullptr);
        ASSERT_TRUE(vue->isVisible());
        QRect blocs;
        for (const auto& c : vue->Controles())
            if (auto* b = dynamic_cast<const TSXBloc*>(c.get()))
                blocs |= b->Rect();
        ASSERT_FALSE(blocs.isEmpty());
        const QPoint aCote(blocs.center().x(), blocs.top() > 20 ? blocs.top() - 10 : blocs.bottom() + 10);
        ASSERT_TRUE(vue->rect().contains(aCote));
        QTest::mouseClick(vue, Qt::LeftButton, {}, aCote);
        QCoreApplication::processEvents();
    }
    void CliquerSurLeCours(TFicheAffichageFeuilleAppel& AEcran, uint32_t ACours)
    {
        TSXGrilleCours* vue = AEcran.FrameGrille()->Grille();
        ASSERT_NE(vue, nullptr);
        const TSXBloc* bloc = nullptr;
        for (const auto& c : vue->Controles())
            if (auto* b = dynamic_cast<const TSXBloc*>(c.get()); b && b->InfoBloc()->InfoCours->NumeroRef == ACours)
                bloc = b;
        ASSERT_NE(bloc, nullptr) << "course " << ACours << " is not on the day's grid";
        ASSERT_TRUE(vue->isVisible());
        QTest::mouseClick(vue, Qt::LeftButton, {}, bloc->Rect().center());
        QCoreApplication::processEvents();
    }

    uint32_t CoursMardi = 0, Paul = 0, Zoe = 0;
    uint32_t Ressource = 0;
    TDateTime Date = EncodeDate(2026, 9, 15);
    Possede<TMondeEcranFeuilleAppel> Monde;
    Possede<TParametresUtilisateur> ParametresGrille;
    QPointer<TFicheAffichageFeuilleAppel> Ecran;
};

TEST_F(FicheFeuilleAppel, SansRessourceLeMessageEtPasDePanneau)
{
    TFicheAffichageFeuilleAppel& e = Creer();
    EXPECT_TRUE(e.CoursDuJour().empty());
    EXPECT_FALSE(e.PanelAppel()->isVisibleTo(&e));
    QLabel* message = e.FrameGrille()->LabelMessageAucuneSelection();
    EXPECT_TRUE(message->isVisibleTo(&e));
    EXPECT_EQ(message->text(),
              QStringLiteral("Sélectionnez un enseignant ou une promotion puis un de ses cours pour afficher la feuille d'appel"));
    // The day is written in the grid's title, which stays.
    EXPECT_TRUE(e.FrameGrille()->TitrePlanning()->isVisibleTo(&e));
    EXPECT_EQ(e.LabelNomJour()->parentWidget(), e.FrameGrille()->TitrePlanning());
    EXPECT_TRUE(e.LabelNomJour()->text().contains(QStringLiteral("mardi 15 septembre 2026")))
        << e.LabelNomJour()->text().toStdString();
}

// The day's grid of the teacher: one block on Tuesday; a click on it shows the call panel, a click
// beside it hides the panel again; the block is ticked once the call is done.
TEST_F(FicheFeuilleAppel, UnClicSurLeCoursDeLaGrilleDuJourOuvreLAppel)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    ASSERT_EQ(e.CoursDuJour(), std::vector<uint32_t>{CoursMardi});
    TSXGrilleCours* vue = e.FrameGrille()->Grille();
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(e.FrameGrille()->Jour(), 2);
    CliquerSurLeCours(e, CoursMardi);
    ASSERT_TRUE(e.PanelAppel()->isVisibleTo(&e));
    EXPECT_EQ(e.Modele().CoursSelectionne(), CoursMardi);
    EXPECT_EQ(e.Cases().size(), 2u);

    CliquerACoteDesCours(e);
    EXPECT_FALSE(e.PanelAppel()->isVisibleTo(&e));
    EXPECT_EQ(e.Modele().CoursSelectionne(), 0u);
}

TEST_F(FicheFeuilleAppel, CoursSelectionneCasesEtDecompte)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    ASSERT_EQ(e.CoursDuJour(), std::vector<uint32_t>{CoursMardi});
    CliquerSurLeCours(e, CoursMardi);
    ASSERT_TRUE(e.PanelAppel()->isVisibleTo(&e));
    ASSERT_EQ(e.Cases().size(), 2u);
    EXPECT_EQ(e.LabelEtudiantsAbsents()->text(), QStringLiteral("Aucun étudiant absent"));
    // Rank 2 is Paul (Abel before Martin): checking his box makes him absent for the course.
    test::CocherCase(*e.Cases()[1], true);
    EXPECT_EQ(AbsencesDe(Paul), (std::vector<Abs>{{3, 22, 3, 25, false}}));
    EXPECT_EQ(e.LabelEtudiantsAbsents()->text(), QStringLiteral("1 étudiant absent (1 injustifié)"));
    e.ChoisirPinceau(true);
    EXPECT_FALSE(e.Cases()[1]->Checked());
    e.ChoisirPinceau(false);
    EXPECT_TRUE(e.Cases()[1]->Checked());
    test::CocherCase(*e.Cases()[1], false);
    EXPECT_TRUE(AbsencesDe(Paul).empty());
    // Leaving the course hides the panel.
    CliquerACoteDesCours(e);
    EXPECT_FALSE(e.PanelAppel()->isVisibleTo(&e));
    EXPECT_TRUE(e.Cases().empty());
}

TEST_F(FicheFeuilleAppel, GlissementSurLaListe)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    CliquerSurLeCours(e, CoursMardi);
    TOzMStringList& grille = *e.Liste()->Liste();
    const QPoint depart = grille.CellRect(4, 1).center();
    const QPoint arrivee = grille.CellRect(6, 1).center();
    e.SourisEnfoncee(depart.x(), depart.y());
    e.SourisDeplacee(arrivee.x(), arrivee.y());
    e.SourisSortie();
    EXPECT_EQ(AbsencesDe(Zoe), (std::vector<Abs>{{3, 23, 3, 25, false}}));
    EXPECT_TRUE(e.Cases()[0]->Checked());
    // A press on the student column starts nothing.
    const QPoint nom = grille.CellRect(0, 2).center();
    e.SourisEnfoncee(nom.x(), nom.y());
    e.SourisRelachee();
    EXPECT_TRUE(AbsencesDe(Paul).empty());
    QImage image(e.size(), QImage::Format_RGB32);
    e.render(&image);
}

TEST_F(FicheFeuilleAppel, AppelTermineUneFoisEtVerrou)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    CliquerSurLeCours(e, CoursMardi);
    test::CocherCase(*e.CaseAppelTermine(), true);
    EXPECT_EQ(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).size(), 1u);
    EXPECT_TRUE(e.CaseAppelTermine()->Checked());
    test::CocherCase(*e.CaseAppelTermine(), false);
    EXPECT_TRUE(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).empty());
    Verrouiller(Semaines(3, 3));
    // The boxes ticked snap back: a click, not the state asked for.
    test::CliquerCase(*e.CaseAppelTermine());
    EXPECT_FALSE(e.CaseAppelTermine()->Checked());
    EXPECT_TRUE(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).empty());
    // A locked week refuses the boxes silently too.
    test::CliquerCase(*e.Cases()[0]);
    EXPECT_FALSE(e.Cases()[0]->Checked());
    EXPECT_TRUE(AbsencesDe(Zoe).empty());
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(FicheFeuilleAppel, RefusDuServiceDit)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    CliquerSurLeCours(e, CoursMardi);
    Services->Refus = QStringLiteral("Période refusée");
    test::CliquerCase(*e.Cases()[0]);
    EXPECT_FALSE(e.Cases()[0]->Checked());
    test::CliquerCase(*e.CaseAppelTermine());
    EXPECT_FALSE(e.CaseAppelTermine()->Checked());
    EXPECT_EQ(Messages, QStringList(2, QStringLiteral("Période refusée")));
}

TEST_F(FicheFeuilleAppel, AutreSemaineEtSemaineHorsAnnee)
{
    Ressource = Prof;
    Date = EncodeDate(2026, 9, 22); // Tuesday of week 4
    TFicheAffichageFeuilleAppel& e = Creer();
    EXPECT_EQ(e.Modele().Domaine(), Semaines(4, 4));
    EXPECT_EQ(e.CoursDuJour(), std::vector<uint32_t>{CoursMardi});
    Date = EncodeDate(2026, 9, 29); // week 5: no course
    e.Actualiser();
    EXPECT_TRUE(e.CoursDuJour().empty());
    Date = EncodeDate(2027, 10, 5); // past week 55
    e.Actualiser();
    EXPECT_TRUE(e.Modele().Domaine().EstVide());
    EXPECT_TRUE(e.CoursDuJour().empty());
}

TEST_F(FicheFeuilleAppel, OptionDesClassesGardeeEtColonneElargie)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    const int32_t largeur = e.Liste()->LargeurColonne(1);
    e.SetAffichageAvecNomsDesClasses(true);
    EXPECT_EQ(e.Liste()->LargeurColonne(1), largeur + 50);
    e.Retirer();
    TFicheAffichageFeuilleAppel& autre = Creer();
    EXPECT_TRUE(autre.Modele().AvecNomsDesClasses());
    EXPECT_EQ(autre.Liste()->LargeurColonne(1), largeur + 50);
    CliquerSurLeCours(autre, CoursMardi);
    EXPECT_TRUE(autre.Modele().Table().Ligne(1)->Etudiant.endsWith(QStringLiteral(" - 6A")));
    // The settings dialog, opened by the title's configuration button and shown modally as the
    // program shows it, turns the option off again.
    test::TPiloteBoites pilote;
    pilote.PuisBoite<TFicheParamFeuilleAppel>([](TFicheParamFeuilleAppel& ADialogue) {
        ASSERT_TRUE(ADialogue.CaseAvecPromos()->Checked());
        test::CocherCase(*ADialogue.CaseAvecPromos(), false);
        test::CliquerBouton(*ADialogue.BtnFermer());
    });
    TSXFlatBoutonImage* configurer = autre.FrameGrille()->TitrePlanning()->ControleBouton(EnumBoutonTitre::Configuration);
    ASSERT_NE(configurer, nullptr);
    test::CliquerBouton(*configurer);
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_FALSE(autre.Modele().AvecNomsDesClasses());
    EXPECT_FALSE(Monde->AvecNomsDesClasses);
    EXPECT_EQ(autre.Liste()->LargeurColonne(1), largeur);
    EXPECT_FALSE(autre.Modele().Table().Ligne(1)->Etudiant.contains(QStringLiteral(" - ")));
}

// The user's settings tree of the display: the classes option and the selector's position come
// from it on entering, the position goes back on each refresh and the option on leaving; with no
// key stored the selector is left alone.
TEST_F(FicheFeuilleAppel, ReglagesDeLUtilisateur)
{
    struct Cas
    {
        const char* Nom;
        bool AvecCles;
        bool ClassesStockees;
        int32_t ChoixStocke;
    };
    const Cas cas[] = {
        {"aucune clé", false, false, 0},
        {"professeurs et classes", true, true, 1},
        {"promotions sans classes", true, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TProprietes reglages;
        if (c.AvecCles) {
            reglages.Affecter(QStringLiteral("CCHEXKBOXAFFICHAGECLASSES"), TypeValeurProp::DepuisBoolean(c.ClassesStockees));
            reglages.Affecter(QStringLiteral("CBSELEC"), TypeValeurProp::DepuisInteger(c.ChoixStocke));
        }
        std::vector<int32_t> choisis;
        int32_t choix = 7;
        Monde->AvecNomsDesClasses = false;
        Monde->Reglages = &reglages;
        Monde->Choix = [&choix] { return choix; };
        Monde->Choisir = [&choisis, &choix](int32_t AChoix) {
            choisis.push_back(AChoix);
            choix = AChoix;
        };
        Ressource = Prof;
        TFicheAffichageFeuilleAppel& e = Creer();
        EXPECT_EQ(e.Modele().AvecNomsDesClasses(), c.ClassesStockees);
        EXPECT_EQ(choisis, c.AvecCles ? std::vector<int32_t>{c.ChoixStocke} : std::vector<int32_t>{});
        // A refresh stores the selector's position as it stands.
        choix = 1 - (c.AvecCles ? c.ChoixStocke : 0);
        e.Actualiser();
        EXPECT_EQ(reglages.Get(QStringLiteral("CBSELEC"), int32_t(-1)), choix);
        // Leaving stores the option as the user left it.
        e.SetAffichageAvecNomsDesClasses(!c.ClassesStockees);
        e.Retirer();
        ASSERT_TRUE(reglages.ProprieteExiste(QStringLiteral("CCHEXKBOXAFFICHAGECLASSES")));
        EXPECT_EQ(reglages.Get(QStringLiteral("CCHEXKBOXAFFICHAGECLASSES"), c.ClassesStockees), !c.ClassesStockees);
        Possede<QWidget>{Ecran.data()}.reset();
        Monde->Reglages = nullptr;
    }
}

TEST_F(FicheFeuilleAppel, CoursSansEtudiant)
{
    Ressource = Prof;
    const uint32_t vide = Cours(Prof, 0, E::Pose, 30, 2, Semaines(3, 3));
    TFicheAffichageFeuilleAppel& e = Creer();
    CliquerSurLeCours(e, vide);
    EXPECT_TRUE(e.PanelAppel()->isVisibleTo(&e));
    EXPECT_TRUE(e.Cases().empty());
    EXPECT_EQ(e.LabelEtudiantsAbsents()->text(), QStringLiteral("Aucun étudiant absent"));
}

// The call panel as a person sees it: one student absent with a justified absence over part of
// the course, the other with an unjustified one from the morning into the course, the call done;
// the names and the places outside the course on the light colour of the day grid's colours.
TEST_F(FicheFeuilleAppel, ImageDuPanneauDAppel)
{
    Ressource = Prof;
    Absence(Zoe, 3, 23, 3, 24, true);
    Absence(Paul, 3, 20, 3, 22, false);
    Appel(CoursMardi, 3);
    TFicheAffichageFeuilleAppel& e = Creer();
    CliquerSurLeCours(e, CoursMardi);
    EXPECT_EQ(e.LabelEtudiantsAbsents()->text(), QStringLiteral("2 étudiants absents (1 injustifié)"));
    EXPECT_TRUE(e.CaseAppelTermine()->Checked());
    // A first painting places the row boxes on their student cells.
    (void)e.PanelAppel()->grab();
    EXPECT_TRUE(test::ComparerAvecReference(e.PanelAppel()->grab(QRect(0, 0, 720, 130)).toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("panneau_feuille_appel")));
}

// A list made shorter than its rows hides the boxes of the rows it no longer shows whole: drawn
// at the bottom of the taller list, they stayed visible below the shorter one.
TEST_F(FicheFeuilleAppel, LesCasesDesLignesHorsDeVueSeCachent)
{
    Ressource = Prof;
    TFicheAffichageFeuilleAppel& e = Creer();
    CliquerSurLeCours(e, CoursMardi);
    (void)e.PanelAppel()->grab();
    ASSERT_EQ(e.Cases().size(), 2u);
    ASSERT_TRUE(e.Cases()[1]->isVisibleTo(&e));
    // The title row and one row of 20 pixels.
    e.resize(1100, 100);
    QCoreApplication::processEvents();
    ASSERT_LE(e.Liste()->Liste()->VisibleRowCount(), 1);
    EXPECT_FALSE(e.Cases()[1]->isVisibleTo(&e)) << "the second row is out of view";
    (void)e.PanelAppel()->grab();
    EXPECT_FALSE(e.Cases()[1]->isVisibleTo(&e)) << "a row not drawn shows no box";
    // Grown again, the list draws the row and its box comes back.
    e.resize(1100, 600);
    QCoreApplication::processEvents();
    (void)e.PanelAppel()->grab();
    EXPECT_TRUE(e.Cases()[1]->isVisibleTo(&e));
}

// The attendance list paints its names and the places outside the course in its non-editable
// colour: the light colour of the colours the day's grid is drawn in (the reference colours
// without a world of its own), never the mid-grey of a list without skin data, on which the
// names and the places vanish.
TEST_F(FicheFeuilleAppel, LaListePrendLesCouleursDeLaGrille)
{
    class TCadresEnCouleurs : public IMondeCadresGrille
    {
    public:
        explicit TCadresEnCouleurs(TJeuxCouleurs AJeu) : FJeu(std::move(AJeu)) {}
        TJeuxCouleurs JeuCouleurs() override { return FJeu; }

    private:
        TJeuxCouleurs FJeu;
    };
    struct Cas
    {
        const char* Nom;
        const TJeuxCouleurs* Monde;
        const TJeuxCouleurs& Attendu;
    };
    const TJeuxCouleurs vide;
    const Cas cas[] = {
        {"sans monde des grilles", nullptr, JeuxCouleursReference()},
        {"jeu du programme", &JeuxCouleursGris(), JeuxCouleursGris()},
        {"jeu vide", &vide, JeuxCouleursReference()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Possede<IMondeCadresGrille> cadres;
        if (c.Monde) {
            cadres = FairePossede<TCadresEnCouleurs>(*c.Monde);
            Monde->Cadres = cadres.get();
        }
        TFicheAffichageFeuilleAppel& e = Creer();
        EXPECT_EQ(e.Liste()->CouleurNonEditable(), c.Attendu.CouleurLegere);
        EXPECT_NE(e.Liste()->CouleurNonEditable(), 0x00808080);
        EXPECT_EQ(e.Liste()->Liste()->CouleurFontFixe(), c.Attendu.CouleurFoncee);
        Possede<QWidget>{Ecran.data()}.reset();
        Monde->Cadres = nullptr;
    }
}

// The frame asks for the width of the main window's width class and leaves the rest to the
// promotions and teachers selector beside it, which would otherwise get no width at all.
TEST_F(FicheFeuilleAppel, LaLargeurDemandeeLaisseSaPlaceAuSelecteur)
{
    TFicheAffichageFeuilleAppel& e = Creer();
    for (const auto& [classe, largeur] : {std::pair{1, 400}, std::pair{4, 850}, std::pair{6, 1050}, std::pair{7, 1300}}) {
        QPoint taille(1270, 900);
        e.CalculerTailleNecessaire(uint16_t(0x0500 | classe), taille);
        EXPECT_EQ(taille.x(), largeur) << "width class " << classe;
        EXPECT_EQ(taille.y(), 900) << "the height is left as it is";
    }
}

} // namespace
} // namespace orv
