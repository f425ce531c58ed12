// The default availability page offscreen, its grid driven with the mouse: a stroke that sets or
// clears the pen's flags after its start cell, dragging back, the other kind's flags kept, the
// save and the refused save, consultation, and the kind the page opens on.

#include "screens/parametres/disponibilites/FicheStandard.h"

#include "business/services/Messages.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/disponibilites/testing/MondeDisponibiliteStandardEssai.h"
#include "screens/parametres/disponibilites/TraitDisponibiliteStandard.h"
#include "screens/planning/jourshoraires/PinceauDisponibilites.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <memory>

namespace orv {
namespace {

using G = TypeGenreDisponibilite;
// A pen works on its two flags together: the expected words below gain or lose both at once.
constexpr uint32_t Indispo = BitIndispo | BitIndispoToutesSemaines;
constexpr uint32_t Voeu = BitVoeu | BitVoeuToutesSemaines;
constexpr uint32_t PlacesParJour = 8;

// Drives a real page over a test world whose Semaines are the stored weeks and whose Journal lists
// the calls received, in order. The page reads the pen, the tab, the access and the week while it
// is built, so a test sets these in Monde before it calls Creer.
class PageDisponibiliteStandard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("EcrStandEnregistrementIncomplet"), QStringLiteral("Non enregistré.")},
                                         {QStringLiteral("EcrStandVeuillezPatienter"), QStringLiteral("Patience")}}));
    }
    Possede<TFicheStandard> Creer()
    {
        Possede<TFicheStandard> page(TImplFrameAffichage::Construire<TFicheStandard>(&Fenetre, Monde));
        page->resize(700, 500);
        Fenetre.resize(700, 500);
        Fenetre.show();
        page->show();
        // The window must be shown and laid out before a stroke, since Centre takes mouse
        // positions from the grid's cell rectangles.
        QApplication::processEvents();
        return page;
    }
    static QPoint Centre(TFicheStandard& APage, int AColonne, int ALigne)
    {
        return APage.GrilleStandard()->CoordToRect({AColonne, ALigne}).center();
    }
    // A stroke with the mouse from one cell through others, released on the last.
    static void Trait(TFicheStandard& APage, std::vector<std::pair<int, int>> ACellules)
    {
        QWidget* zone = APage.GrilleStandard()->viewport();
        QTest::mousePress(zone, Qt::LeftButton, {}, Centre(APage, ACellules.front().first, ACellules.front().second));
        // The first move falls on the pressed cell itself, so even a stroke of one cell goes
        // through press, move and release.
        for (const auto& [c, l] : ACellules) {
            // Built by hand to look like a drag: no button changes during the move, but the left
            // one is reported as held.
            QMouseEvent deplacement(QEvent::MouseMove, Centre(APage, c, l), zone->mapToGlobal(Centre(APage, c, l)),
                                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &deplacement);
        }
        QTest::mouseRelease(zone, Qt::LeftButton, {}, Centre(APage, ACellules.back().first, ACellules.back().second));
    }
    uint32_t& Stocke(uint32_t ARessource, int AJour, int ALigne)
    {
        // Days follow one another with 8 places each: day 1, row 2 is word 10 and day 2, row 3 is
        // word 19. The reference lets a test both prepare the stored week and check it.
        return Monde.Semaines[ARessource][size_t(AJour) * PlacesParJour + size_t(ALigne)];
    }

    test::TTraductionsEssai Traductions;
    test::TMondeDisponibiliteStandardEssai Monde{PlacesParJour};
    QWidget Fenetre;
};

TEST_F(PageDisponibiliteStandard, UnTraitPoseOuEnleveSelonSaCelluleDeDepart)
{
    struct Cas
    {
        const char* Nom;
        G Pinceau;
        // The stored word of day 1, row 2 (the start) and of day 2, row 3 before the stroke.
        uint32_t Depart, Autre;
        uint32_t DepartApres, AutreApres;
    };
    // The start cell decides for the whole rectangle. In the third case it is unavailable, so the
    // pen clears: the start keeps only its wish and the other cell becomes 0. In the last case the
    // start is free, so the pen sets, and the 12 in the other cell gives way to the flags alone.
    const Cas cas[] = {
        {"libre: pose l'indisponibilité", G::GRDisponibilite, 0, 0, Indispo, Indispo},
        {"indisponible: l'enlève partout", G::GRDisponibilite, Indispo, Indispo, 0, 0},
        {"indisponible avec vœu: le vœu reste", G::GRDisponibilite, Indispo | Voeu, Indispo, Voeu, 0},
        {"vœu enlevé, l'indisponibilité reste", G::GRVoeu, Voeu | Indispo, Voeu, Indispo, 0},
        {"vœu posé sur une indisponibilité", G::GRVoeu, 0, Indispo, Voeu, Indispo | Voeu},
        {"un numéro de cours n'est jamais écrit", G::GRDisponibilite, 0, 12, Indispo, Indispo},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one world, so the week is emptied each time to keep a previous stroke
        // out of the next.
        Monde.Semaines[1].assign(Monde.Semaines[1].size(), 0);
        Stocke(1, 1, 2) = c.Depart;
        Stocke(1, 2, 3) = c.Autre;
        Monde.Pinceau = c.Pinceau;
        Monde.Journal.clear();
        Possede<TFicheStandard> page = Creer();
        Trait(*page, {{1, 2}, {2, 3}});
        EXPECT_EQ(Stocke(1, 1, 2), c.DepartApres);
        EXPECT_EQ(Stocke(1, 2, 3), c.AutreApres);
        // The rectangle's other corners go the same way as the start cell.
        EXPECT_EQ(Stocke(1, 2, 2) & PaireDuPinceau(c.Pinceau), c.DepartApres & PaireDuPinceau(c.Pinceau));
        EXPECT_EQ(Stocke(1, 0, 2), 0u) << "outside the rectangle";
        // The journal was cleared before the page was built, so it starts with the first load.
        // Nothing follows the write: an accepted save does not read the base again.
        EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Lire 1"), QStringLiteral("Patienter Patience"),
                                              QStringLiteral("Ecrire 1")}));
        EXPECT_EQ(page->Mot(1, 2), c.DepartApres) << "the grid shows what was saved";
    }
}

TEST_F(PageDisponibiliteStandard, RevenirEnArriereRendLesCellulesQuittees)
{
    // Stored before the page is built, so that the far corner of the stroke has a value to get
    // back.
    Stocke(1, 3, 5) = Voeu;
    Possede<TFicheStandard> page = Creer();
    QWidget* zone = page->GrilleStandard()->viewport();
    QTest::mousePress(zone, Qt::LeftButton, {}, Centre(*page, 1, 1));
    // Going out to (3, 5) covers columns 1 to 3 and rows 1 to 5; coming back to (2, 2) leaves
    // columns 1 to 2 and rows 1 to 2. Column 3 must therefore return to its earlier words.
    for (const auto& [c, l] : std::vector<std::pair<int, int>>{{3, 5}, {2, 2}}) {
        QMouseEvent e(QEvent::MouseMove, Centre(*page, c, l), zone->mapToGlobal(Centre(*page, c, l)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &e);
    }
    EXPECT_EQ(page->Mot(3, 5), Voeu) << "left: its value from before the stroke";
    EXPECT_EQ(page->Mot(3, 2), 0u);
    EXPECT_EQ(page->Mot(2, 2), Indispo);
    EXPECT_TRUE(Monde.Journal.filter(QStringLiteral("Ecrire")).isEmpty()) << "nothing is saved before the release";
    QTest::mouseRelease(zone, Qt::LeftButton, {}, Centre(*page, 2, 2));
    EXPECT_EQ(Stocke(1, 3, 5), Voeu);
    // The mouse never stops on this cell; it is painted because it lies in the final rectangle.
    EXPECT_EQ(Stocke(1, 2, 1), Indispo);
    EXPECT_EQ(Stocke(1, 3, 1), 0u);
}

// The refusal is told with its reason; the wrappers' "no reason" texts are no reason.
TEST_F(PageDisponibiliteStandard, UnEnregistrementRefuseEstDitEtLaBaseRelue)
{
    const struct
    {
        QString Raison, Message;
    } cas[] = {
        {QStringLiteral("Ressource verrouillée."), QStringLiteral("Message Non enregistré.\r\nRessource verrouillée.")},
        {services::MsgEchecServiceSansRaison(), QStringLiteral("Message Non enregistré.")},
        {MsgEchecSansRaison(), QStringLiteral("Message Non enregistré.")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Raison.toStdString());
        Monde.Refus = true;
        Monde.RaisonRefus = c.Raison;
        Possede<TFicheStandard> page = Creer();
        // Cleared after the first load, so the only reading left in the journal is the one that
        // follows the refusal.
        Monde.Journal.clear();
        Trait(*page, {{0, 0}, {4, 7}});
        // The order matters: the write is tried within the wait, the message comes next, and the
        // base is read again last.
        EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Patienter Patience"), QStringLiteral("Ecrire 1"), c.Message,
                                              QStringLiteral("Lire 1")}));
        EXPECT_EQ(page->Mot(0, 0), 0u) << "the grid shows the base again";
        EXPECT_EQ(page->Mot(4, 7), 0u);
    }
}

TEST_F(PageDisponibiliteStandard, EnConsultationRienNeSePeint)
{
    // Must be set before Creer, because the constructor decides whether the mouse handlers are
    // connected.
    Monde.AccesSession = TypeAcces::Consultation;
    Possede<TFicheStandard> page = Creer();
    Monde.Journal.clear();
    Trait(*page, {{0, 0}, {2, 2}});
    // An empty journal shows more than an unchanged week: no write was even tried.
    EXPECT_TRUE(Monde.Journal.isEmpty());
    EXPECT_EQ(page->Mot(1, 1), 0u);
    EXPECT_EQ(page->GrilleStandard()->GrilleCursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(PageDisponibiliteStandard, LeGenreSuitLOngletEtLeChoix)
{
    // Only resource 2, the standard promotion, has a flag here, so the word at (0, 0) tells which
    // week was loaded.
    Stocke(2, 0, 0) = Indispo;
    for (const bool promotions : {false, true}) {
        SCOPED_TRACE(promotions);
        Monde.Promotions = promotions;
        Monde.Journal.clear();
        Possede<TFicheStandard> page = Creer();
        EXPECT_EQ(page->GenreRessource(),
                  promotions ? TypeRessourceStandard::Promotions : TypeRessourceStandard::Enseignants);
        EXPECT_EQ(page->Mot(0, 0), promotions ? Indispo : 0u);
        Trait(*page, {{4, 4}});
        // Only the last entry is compared, since the first load is in the journal too.
        EXPECT_EQ(Monde.Journal.last(), QStringLiteral("Ecrire %1").arg(promotions ? 2 : 1));
    }
    // Promotions is still true from the last turn of the loop, so this page opens on the
    // promotions and choosing index 0 is a real change that loads the teacher's week.
    Possede<TFicheStandard> page = Creer();
    page->CBChoix()->ChangeIndex(0);
    EXPECT_EQ(page->GenreRessource(), TypeRessourceStandard::Enseignants);
    EXPECT_EQ(page->Mot(0, 0), 0u);
}

TEST_F(PageDisponibiliteStandard, LePinceauChoisiResteALUtilisateur)
{
    {
        // The inner block ends the page's life before the last check, because the pen reaches
        // Monde only through the destructor.
        Possede<TFicheStandard> page = Creer();
        EXPECT_TRUE(page->BtnIndisponibilites()->Down());
        // The click goes to the label and not to the button, so this also covers the page's event
        // filter.
        QTest::mouseClick(page->LabelVoeux(), Qt::LeftButton);
        EXPECT_EQ(page->GenrePinceau(), G::GRVoeu);
        EXPECT_TRUE(page->BtnVoeux()->Down());
        EXPECT_FALSE(page->BtnIndisponibilites()->Down());
        Trait(*page, {{0, 1}});
        EXPECT_EQ(Stocke(1, 0, 1), Voeu);
    }
    EXPECT_EQ(Monde.Pinceau, G::GRVoeu) << "kept when the page goes";
}

} // namespace
} // namespace orv
