// The timetable grid of one resource over the test base (a holiday on weeks 8 and 9, Monday 19 to
// Friday 30 October): the holiday hint of a cell, the two questions of a cell's pop-up menu and
// where they lead, the frame's title, options and configuration settings.
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/FrameGrilleOZM.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTempsEssai.h"
#include "screens/planning/emploidutemps/SXGrilleCoursOZM.h"

#include "screens/planning/config/FicheConfigurationPlanning.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/planning/emploidutemps/TextesEmploiDuTempsEssai.h"
#include "screens/planning/grille/testing/MenuCelluleGrilleEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

// Builds a real display over the test base for each test. Members are destroyed in reverse order,
// so the base B, which Monde refers to, has to stay declared before it. Fiche is a raw pointer
// that the fixture frees itself, while the world and the parent widget are still alive.
class GrilleOZMTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Text asked for in Arial is drawn in DejaVu Sans where Arial is missing, which keeps the
        // rendering comparable between machines.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        ASSERT_TRUE(Traductions.Charger(test::TextesEmploiDuTempsEssai()));
        // The list selections and the current list are shared beyond the fixture, so they are
        // reset here and again in TearDown; otherwise one test's teacher would carry over to the
        // next.
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        Ecran.resize(900, 700);
    }
    void TearDown() override
    {
        // The exchange empties Fiche before the display is destroyed, so the member never points
        // to a dead object; a test that made no display just frees null.
        Possede<TFicheAffichageGrilleOZM>(std::exchange(Fiche, nullptr)).reset();
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
    // The display showing that teacher (none: 0) over those weeks.
    TFrameGrille& Afficher(uint32_t AProf, const TypeDomaine& ASemaines)
    {
        // The former display goes before the settings change, so every call starts from a new one.
        // A frame reference returned by an earlier call is dead from here on.
        Possede<TFicheAffichageGrilleOZM>(std::exchange(Fiche, nullptr)).reset();
        // The weeks and the selected teacher are set before the display is built and refreshed, so
        // that it shows them from the start.
        Monde.Parametres().SetDomaineAffichage(ASemaines);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = AProf;
        Fiche = TImplFrameAffichage::Construire<TFicheAffichageGrilleOZM>(&Ecran, Monde);
        Fiche->setGeometry(0, 0, 900, 700);
        Fiche->Actualiser();
        return *Fiche->EnsembleFrameGrille()->Frame(0);
    }
    // A cell of the given day: the day number goes in Tranche, a fixed place of the day in
    // Horaire, and the remaining fields are zero.
    static TypeCelluleMaster Cellule(TypeJourOV AJour)
    {
        TypeCelluleMaster c{};
        c.Tranche = int32_t(AJour);
        c.Horaire = 2;
        return c;
    }
    // Looks items up by object name, which does not depend on the translated caption; null means
    // the menu has no such item.
    static QAction* Item(TSXPopupMenu& AMenu, const QString& ANom)
    {
        for (QAction* a : AMenu.actions())
            if (a->objectName() == ANom)
                return a;
        return nullptr;
    }

    test::TTraductionsEssai Traductions;
    TBaseEssaiRelations B;
    test::TMondeEmploiDuTempsEssai Monde{*B.Base};
    QWidget Ecran;
    TFicheAffichageGrilleOZM* Fiche = nullptr;
};

// The hint must appear only if the day is a holiday in every week on display, so the cases vary
// the weeks as much as the day.
TEST_F(GrilleOZMTest, LIndicationFerieSeulementQuandLeJourEstFerieChaqueSemaine)
{
    struct TCas
    {
        const char* Nom;
        TypeDomaine Semaines;
        TypeJourOV Jour;
        bool Ferie;
    };
    // Week 8 runs from Monday 19 October and week 9 from Monday 26. Friday of week 9 is the 30th,
    // the last holiday. Adding week 10 brings in an ordinary Monday, which removes the hint.
    // Saturday the 24th lies inside the holiday but Saturday the 31st after it, so weeks 8 and 9
    // together give none.
    const TCas cas[] = {
        {"lundi des deux semaines de vacances", TBaseEssaiRelations::Semaines(8, 9), JourLundi, true},
        {"vendredi de la seconde semaine", TBaseEssaiRelations::SemainesDe({9}), 5, true},
        {"une semaine de plus", TBaseEssaiRelations::Semaines(8, 10), JourLundi, false},
        {"samedi férié la première semaine seulement", TBaseEssaiRelations::Semaines(8, 9), 6, false},
        {"hors vacances", TBaseEssaiRelations::Semaines(1, 3), JourLundi, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFrameGrille& frame = Afficher(B.Durand, c.Semaines);
        // Stops the test if the frame made another kind of view, whose hint would say nothing
        // about this one.
        ASSERT_NE(dynamic_cast<TSXGrilleCoursOZM*>(frame.Grille()), nullptr);
        EXPECT_EQ(frame.Grille()->ProposerHint(0, Cellule(c.Jour)), c.Ferie ? Txt_(u"SupGrilleFerie") : QString());
    }
}

// Tells apart three states of the unplaced-courses question: absent without a resource, present
// but disabled when there is nothing to place, enabled otherwise. The placed-courses question must
// be there and enabled in all three.
TEST_F(GrilleOZMTest, LaQuestionDesCoursNonPlacesSelonLaRessourceDeLaCellule)
{
    const QString places = QStringLiteral("QuelCoursParmiLesPlaces");
    const QString nonPlaces = QStringLiteral("QuelCoursParmiLesNonPlaces");
    const TypeDomaine annee = TBaseEssaiRelations::Semaines(1, 52);
    struct TCas
    {
        const char* Nom;
        uint32_t Prof;
        bool Present, Actif;
    };
    // Durand has a course to place; Petit none; without a teacher the cell has no resource.
    const TCas cas[] = {
        {"sans ressource", 0, false, false},
        {"sans cours à placer", B.Petit, true, false},
        {"avec un cours à placer", B.Durand, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFrameGrille& frame = Afficher(c.Prof, annee);
        TSXPopupMenu* menu = frame.Grille()->FournisseurPopup()->GetPopupGrille(frame.Grille(), Cellule(JourLundi));
        ASSERT_NE(menu, nullptr);
        QAction* p = Item(*menu, places);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isEnabled());
        QAction* n = Item(*menu, nonPlaces);
        EXPECT_EQ(n != nullptr, c.Present);
        // An absent item was already judged by the comparison above; only a present one has an
        // enabled state to check.
        if (n) {
            EXPECT_EQ(n->isEnabled(), c.Actif);
        }
        // The questions come before the menu's last two items.
        const QList<QAction*> actions = menu->actions();
        // With 8 actions, avant is 6: the last question must be at index 5, leaving indexes 6 and
        // 7 to the final two items. When both questions exist, the unplaced one is the later and
        // is the one measured.
        const qsizetype avant = actions.size() - 2;
        EXPECT_EQ(actions.indexOf(n ? n : p), avant - 1);
    }

    // Chosen as the user does: a right click on Monday's cell of the display on show.
    TFrameGrille& frame = Afficher(B.Durand, annee);
    // The loop above asks the provider directly and needs no window; a simulated click needs the
    // parent and the display to be shown.
    Ecran.show();
    Fiche->show();
    test::ChoisirDansLeMenuDeLaCellule(*frame.Grille(), Cellule(JourLundi), nonPlaces);
    // The choice is proven by its effect: the test context must have recorded Durand among the
    // resources asked about.
    EXPECT_NE(std::find(Monde.CadresEssai.RessourcesALaPlace.begin(), Monde.CadresEssai.RessourcesALaPlace.end(), B.Durand),
              Monde.CadresEssai.RessourcesALaPlace.end());
}

// Checks an empty frame first, then one with a teacher; the second call to Afficher destroys the
// first display, so vide must not be used after it.
TEST_F(GrilleOZMTest, TitreMessageEtReglagesDeLaGrille)
{
    TFrameGrille& vide = Afficher(0, TBaseEssaiRelations::Semaines(1, 52));
    EXPECT_EQ(vide.GetMessage().trimmed(), Txt_(u"EcrAffGrilleZoomAucuneSelectionProf"));
    // The window is never shown in this test, so isVisible would be false whatever the label's
    // state; isVisibleTo tells whether it would appear if the frame did.
    EXPECT_TRUE(vide.LabelMessageAucuneSelection()->isVisibleTo(&vide));

    TFrameGrille& frame = Afficher(B.Durand, TBaseEssaiRelations::Semaines(1, 52));
    EXPECT_TRUE(frame.TitrePlanning()->Caption().contains(Txt_(u"EcrAffGrilleZoomEmploiDuTempsDe")));
    EXPECT_NE(frame.BoutonCoursNonPlaces(), nullptr);
    EXPECT_TRUE(frame.DragAndDropAutoriser());
    Possede<TOptionsGrille> options = frame.CreerOptionsGrille();
    // The minimum slice is the default size, 20. The place height depends on the base's places per
    // hour, so only its floor of 5 is checked.
    EXPECT_EQ(options->Taille.MIN_TAILLE_TRANCHE, 20);
    EXPECT_GE(options->Taille.MIN_TAILLE_HORAIRE, 5);
    const TypeParametrageFicheConfigurationGrille p = frame.GetParametrageConfiguration();
    EXPECT_EQ(p.FGenreOngletCours, TypeGenreRessourceEx::ProfesseurEx);
    EXPECT_FALSE(p.FAvecOngletGrilleNombreJourMaximunVisible);
    EXPECT_EQ(p.FAfficherLesCoursVertical, TypeParametreUtilisateurVertical::puv_Ozm);
}

// Draws one teacher's first week off screen and compares it with a stored image, so the font, the
// sizes and the background all have to be fixed.
TEST_F(GrilleOZMTest, ReferenceSemaineDUnEnseignant)
{
    // The font belongs to the whole application; it is saved here and put back right after the
    // rendering, before the checks, so that other tests do not inherit it.
    const QFont avant = QApplication::font();
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    Ecran.resize(700, 560);
    TFrameGrille& frame = Afficher(B.Durand, TBaseEssaiRelations::Semaines(1, 1));
    // Needed again because Afficher always gives the display 900 × 700.
    Fiche->setGeometry(0, 0, 700, 560);
    QImage image(Fiche->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the white fill makes the areas no widget paints the
    // same at every run.
    image.fill(Qt::white);
    Fiche->render(&image);
    QApplication::setFont(avant);
    // Makes sure the week really holds course blocks, so that an image of an empty grid cannot
    // pass for a good one.
    EXPECT_FALSE(frame.Grille()->InfoGrille().Blocs().empty());
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(), QStringLiteral("semaine_enseignant")));
}

// Needs no display or base, since both functions depend only on the element kind; the texts are
// loaded because messages are compared through the dictionary. The table has one row for each kind
// the two switches name, and courses, students and booking requests share ClasseEx while keeping
// separate messages.
TEST(GrilleOZMGenres, GenreDeConfigurationEtMessageParGenreElement)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(test::TextesEmploiDuTempsEssai()));
    using G = TypeGenreElementGrille;
    using R = TypeGenreRessourceEx;
    struct TCas
    {
        G Element;
        R Onglet;
        const char16_t* Message;
    };
    const TCas cas[] = {
        {G::geg_Professeur, R::ProfesseurEx, u"EcrAffGrilleZoomAucuneSelectionProf"},
        {G::geg_Classe, R::ClasseEx, u"EcrAffGrilleZoomAucuneSelectionClasse"},
        {G::geg_Salle, R::SalleEx, u"EcrAffGrilleZoomAucuneSelectionSalle"},
        {G::geg_Cours, R::ClasseEx, u"EcrAffGrilleZoomAucuneSelectionCours"},
        {G::geg_Eleve, R::ClasseEx, u"EcrAffGrilleZoomAucuneSelectionEleve"},
        {G::geg_Groupe, R::GroupeEx, u"EcrAffGrilleZoomAucuneSelectionGroupe"},
        {G::geg_DemandeReservation, R::ClasseEx, u"EcrAffGrilleZoomAucuneSelectionDemandeReservation"},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(GenreOngletCoursDuGenreElement(c.Element), c.Onglet);
        EXPECT_EQ(MessageGrilleOZMSansRessource(c.Element), Txt_(c.Message));
    }
}

} // namespace
} // namespace orv
