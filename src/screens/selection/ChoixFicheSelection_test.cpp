// The ready-made pickers through the shared dialog: the lines they offer and what the chosen line
// gives (durations, daily and weekly maxima, subjects by ascending rank).

#include "screens/selection/ChoixFicheSelection.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "data/selection/ListeSelection.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace orv;

namespace {

class ChoixFicheSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialogue.DefinirSource(&Base);
        Dialogue.DefinirEntreeFiche(&Sheet);
    }
    // Inside the dialog's loop: records the number of lines, clicks the given lines (Ctrl held
    // after the first) and validates.
    void ChoisirLignes(std::vector<int32_t> ALignes)
    {
        QTimer::singleShot(0, [this, l = std::move(ALignes)] {
            TFicheSelection& f = Dialogue;
            Offertes = f.ListeSelection()->NombreLignes();
            auto* s = qobject_cast<QAbstractScrollArea*>(f.ListeSelection()->Controle());
            QWidget* zone = s != nullptr ? s->viewport() : f.ListeSelection()->Controle();
            const int32_t h = f.ListeSelection()->HauteurLigneParDefaut() + 1;
            bool premiere = true;
            for (int32_t ligne : l) {
                // Sent in code: the shared gestures click only rows on show, and the bare
                // selection list has none that scrolls it to a line far down.
                if ((ligne + 1) * h > zone->height())
                    f.ListeSelection()->SelectionnerLigne(ligne);
                else
                    QTest::mouseClick(zone, Qt::LeftButton, premiere ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                                      QPoint(20, ligne * h + h / 2));
                premiere = false;
            }
            test::CliquerBouton(*f.BoutonValider());
            // A choice the dialog refused must not leave the test waiting.
            if (f.Fenetre()->isVisible())
                test::CliquerBouton(*f.BoutonAnnuler());
        });
    }

    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    test::TEnregistreurMessages Messages;
    TParametresTemps Temps;
    // The test's own dialog over its own state.
    TEtatSelection Etat;
    TFicheSelection Dialogue{Etat};
    int32_t Offertes = -1;
};

} // namespace

TEST_F(ChoixFicheSelection, MaximumHebdomadaireEtJournalier)
{
    // 2 places an hour, 35 hours a week: 36 lines (0 to 35 h); the line of 10 h stores 20 places.
    Temps.JoursOuvres().SetValeur(JoursLundiAVendredi);
    Temps.SetPlacesParJour(14);
    Temps.SetHeuresParJour(7);
    ASSERT_EQ(Temps.PlacesParHeure(), 2u);
    ASSERT_EQ(Temps.PlacesParSemaine(), 70u);
    int32_t stocke = -1;
    ChoisirLignes({10});
    EXPECT_TRUE(ChoisirMaxHeuresDansFicheSelection(Dialogue, false, QRect(300, 200, 40, 20), [&](int32_t v) { stocke = v; }, Temps));
    EXPECT_EQ(Offertes, 36);
    EXPECT_EQ(stocke, 20);

    // Daily: 0 to the places of a day; line 0 stores 0.
    stocke = -1;
    ChoisirLignes({0});
    EXPECT_TRUE(ChoisirMaxHeuresDansFicheSelection(Dialogue, true, QRect(300, 200, 40, 20), [&](int32_t v) { stocke = v; }, Temps));
    EXPECT_EQ(Offertes, 15);
    EXPECT_EQ(stocke, 0);

    // Left without a choice: nothing stored.
    stocke = -1;
    QTimer::singleShot(0, [this] { test::CliquerBouton(*Dialogue.BoutonAnnuler()); });
    EXPECT_FALSE(ChoisirMaxHeuresDansFicheSelection(Dialogue, true, QRect(300, 200, 40, 20), [&](int32_t v) { stocke = v; }, Temps));
    EXPECT_EQ(stocke, -1);
}

TEST_F(ChoixFicheSelection, DureeEnPlacesDeLaLigne)
{
    Temps.SetPlacesParJour(20);
    Temps.SetHeuresParJour(10);
    uint32_t duree = 0;
    ChoisirLignes({2});
    EXPECT_TRUE(ChoisirDureeDansFicheSelection(Dialogue, nullptr, duree, Temps));
    EXPECT_EQ(Offertes, 20);
    EXPECT_EQ(duree, 3u);
}

TEST_F(ChoixFicheSelection, MatieresMultiplesEnRangsCroissants)
{
    // Three subjects under "A", its rubric opened at once; the rank of a subject is given by the
    // caller's index.
    const uint32_t anglais = Base.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    const uint32_t algebre = Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ALG"));
    Base.AjouterMatiere(QStringLiteral("Arts"), QStringLiteral("ART"));
    const auto rang = [&](uint32_t m) { return m == algebre ? 1u : m == anglais ? 2u : 3u; };
    // Lines: 0 "A", 1 algèbre, 2 Anglais, 3 Arts: chosen from the bottom up.
    std::vector<uint32_t> choix;
    ChoisirLignes({3, 1});
    EXPECT_EQ(ChoisirMatieresDansFicheSelection(Dialogue, true, &choix, QRect(300, 200, 40, 20), nullptr, rang), mrOk);
    EXPECT_EQ(choix, (std::vector<uint32_t>{1, 3}));

    // One subject: the first chosen line's.
    uint32_t seule = 0;
    ChoisirLignes({2});
    EXPECT_EQ(ChoisirMatieresDansFicheSelection(Dialogue, false, nullptr, QRect(300, 200, 40, 20), &seule, rang), mrOk);
    EXPECT_EQ(seule, anglais);
}

// A picker gives the list texts of its own; the next resource list opened in the dialog shows
// the rooms' names again, not the picker's lines.
TEST_F(ChoixFicheSelection, UneListeDeSallesApresUneDureeMontreLesNomsDesSalles)
{
    Temps.SetPlacesParJour(20);
    Temps.SetHeuresParJour(10);
    uint32_t duree = 0;
    ChoisirLignes({0});
    ASSERT_TRUE(ChoisirDureeDansFicheSelection(Dialogue, nullptr, duree, Temps));

    const uint32_t salle = Base.Salle(QStringLiteral("A101"));
    TFicheSelection& f = Dialogue;
    f.ReInitialiserSelection(TypeGenreSelection::SelectionSalles, false, false, false, 0, false, false);
    // One row, the room, whatever the build made of the base.
    TXiSelection& t = Etat.RecreerTable();
    TypeSelection r;
    r.EstExtrait = r.EstLibre = true;
    r.NumeroPointeur = salle;
    r.ValeurTriSelection = 1;
    t.Ajouter(r);
    QString texte;
    QTimer::singleShot(0, [this, &texte] {
        TFicheSelection& ouverte = Dialogue;
        texte = ouverte.ListeSelection()->TexteCellule(0, 0);
        test::CliquerBouton(*ouverte.BoutonAnnuler());
    });
    (void)f.Afficher(QRect(300, 200, 40, 20), 1, false, false, false, {}, {});
    EXPECT_EQ(texte.toStdString(), "A101");
}
