// The column-choice dialog on real widgets: the lists' rows and columns, moves across and back,
// up-moves, and the run that the caller sees (validation, cancel after the default widths).

#include "screens/colonnes/FicheChoixColonne.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/colonnes/AffichageChoixColonne.h"
#include "screens/colonnes/ChoixColonnesListe.h"
#include "screens/colonnes/ColonnesListe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace orv {
namespace {

using Textes = std::vector<QString>;

// Columns A..E: A, C and E shown with ranks 3, 1, 2 (so shown C, E, A); B and D available with
// ranks 4 and 5.
void RemplirColonnes(TColonnes& AColonnes)
{
    const struct
    {
        const char* Nom;
        uint32_t Rang;
        bool Visible;
    } colonnes[] = {{"A", 3, true}, {"B", 4, false}, {"C", 1, true}, {"D", 5, false}, {"E", 2, true}};
    for (const auto& c : colonnes)
        AColonnes.AjouterColonne(QString::fromLatin1(c.Nom), QStringLiteral("Long ") + QString::fromLatin1(c.Nom),
                                 QStringLiteral("c") + QString::fromLatin1(c.Nom), c.Rang, c.Visible, false, 50);
}

// The long titles as the list's rows show them (column "2", rows after the title row).
Textes LignesAffichees(TSXSkinListe* AListe)
{
    Textes r;
    TOzMStringList* liste = AListe->Liste();
    const int32_t col = AListe->NumeroColonneParNom(QStringLiteral("2"));
    auto* colonne = dynamic_cast<TInfoColonneChoixColonne*>(liste->Colonne(col));
    if (!colonne)
        return r;
    for (int32_t row = 1; row < AListe->RowCount(); ++row)
        r.push_back(colonne->TexteLigne(row).mid(5));
    return r;
}

// The row chosen by a click on it, as a user picks the column to move.
void Selectionner(TSXSkinListe* AListe, uint32_t ALigne)
{
    test::CliquerLigne(*AListe, ALigne);
}

// The dialog on show, so that its lists and buttons take clicks.
void Montrer(TFicheChoixColonne& AFiche)
{
    AFiche.show();
    QApplication::processEvents();
}

std::vector<uint32_t> Rangs(const TColonnes& AColonnes)
{
    std::vector<uint32_t> r;
    for (int32_t i = 1; i <= AColonnes.NombreColonnes(); ++i)
        r.push_back(AColonnes.GetColonneDIndex(i)->Rang);
    return r;
}

struct FicheChoixColonneEssai : ::testing::Test
{
    FicheChoixColonneEssai()
    {
        RemplirColonnes(Colonnes);
        Fiche.Preparer(Colonnes, false, true);
        Montrer(Fiche);
    }
    TSXSkinListe* Origine() const { return Fiche.OzMSelectionColonnes->FenetreOrigine(); }
    TSXSkinListe* Destination() const { return Fiche.OzMSelectionColonnes->FenetreDestination(); }
    TColonnes Colonnes;
    TFicheChoixColonne Fiche;
};

TEST_F(FicheChoixColonneEssai, ListesParPositionEtParRang)
{
    EXPECT_EQ(LignesAffichees(Origine()), (Textes{"B", "D"}));
    EXPECT_EQ(LignesAffichees(Destination()), (Textes{"C", "E", "A"}));
    EXPECT_EQ(Origine()->Liste()->TotalColCount(), 1) << "without short titles one column";
    EXPECT_EQ(Destination()->Liste()->TotalColCount(), 1);

    Fiche.Preparer(Colonnes, true, true);
    EXPECT_EQ(Destination()->Liste()->TotalColCount(), 2);
    const int32_t court = Destination()->NumeroColonneParNom(QStringLiteral("1"));
    auto* colonne = dynamic_cast<TInfoColonneChoixColonne*>(Destination()->Liste()->Colonne(court));
    ASSERT_NE(colonne, nullptr);
    EXPECT_EQ(colonne->TexteLigne(1), QStringLiteral("cC"));
}

TEST_F(FicheChoixColonneEssai, AllerEtRetourGardeLesRangs)
{
    const std::vector<uint32_t> avant = Rangs(Fiche.Colonnes());
    // B (rank 4) goes to the displayed columns: it comes after A (rank 3), not necessarily last.
    Selectionner(Origine(), 1);
    test::CliquerBouton(*Fiche.OzMSelectionColonnes->BtnAjouter());
    EXPECT_EQ(LignesAffichees(Destination()), (Textes{"C", "E", "A", "B"}));
    EXPECT_EQ(LignesAffichees(Origine()), (Textes{"D"}));
    EXPECT_TRUE(Fiche.Colonnes().GetColonneDIndex(2)->Visible);

    // E goes back, then comes again: it takes its place by rank among the shown ones.
    Selectionner(Destination(), 2);
    test::CliquerBouton(*Fiche.OzMSelectionColonnes->BtnEnlever());
    EXPECT_EQ(LignesAffichees(Destination()), (Textes{"C", "A", "B"}));
    EXPECT_EQ(LignesAffichees(Origine()), (Textes{"D", "E"}));
    Selectionner(Origine(), 2);
    test::CliquerBouton(*Fiche.OzMSelectionColonnes->BtnAjouter());
    EXPECT_EQ(LignesAffichees(Destination()), (Textes{"C", "E", "A", "B"}));
    EXPECT_EQ(Rangs(Fiche.Colonnes()), avant);
}

TEST_F(FicheChoixColonneEssai, DeuxMonteesPermutentAvecDeuxVoisins)
{
    // A (rank 3) is third; up twice: it swaps with E (2), then with C (1).
    Selectionner(Destination(), 3);
    Fiche.OzMSelectionColonnes->MonterElement();
    EXPECT_EQ(Rangs(Fiche.Colonnes()), (std::vector<uint32_t>{2, 4, 1, 5, 3}));
    EXPECT_EQ(LignesAffichees(Destination()), (Textes{"C", "A", "E"}));
    Selectionner(Destination(), 2);
    Fiche.OzMSelectionColonnes->MonterElement();
    EXPECT_EQ(Rangs(Fiche.Colonnes()), (std::vector<uint32_t>{1, 4, 2, 5, 3}));
    EXPECT_EQ(LignesAffichees(Destination()), (Textes{"A", "C", "E"}));
    EXPECT_EQ(Rangs(Colonnes), (std::vector<uint32_t>{3, 4, 1, 5, 2})) << "the caller's columns untouched";
}

// N columns named "Col<i>" with ranks that repeat (so that equal ranks keep their positions),
// one in three shown, one in seven hidden by the screen.
void RemplirColonnesNombreuses(TColonnes& AColonnes, int32_t ANombre)
{
    for (int32_t i = 0; i < ANombre; ++i)
        AColonnes.AjouterColonne(QStringLiteral("Col%1").arg(i), QStringLiteral("Long Col%1").arg(i),
                                 QStringLiteral("c%1").arg(i), uint32_t((i * 37) % (ANombre / 2 + 1)), i % 3 == 0,
                                 i % 7 == 3, uint32_t(30 + i % 20));
}

// The rows the rule gives: the available columns by position, the shown ones by rank, equal
// ranks by position.
std::pair<Textes, Textes> LignesDeLaRegle(const TColonnes& AColonnes)
{
    Textes origine;
    std::vector<std::pair<uint32_t, int32_t>> affichees;
    for (int32_t i = 1; i <= AColonnes.NombreColonnes(); ++i) {
        const TColonne* c = AColonnes.GetColonneDIndex(i);
        if (c->Visible)
            affichees.emplace_back(c->Rang, i);
        else
            origine.push_back(c->NomIdent);
    }
    std::stable_sort(affichees.begin(), affichees.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Textes destination;
    for (const auto& [rang, i] : affichees)
        destination.push_back(AColonnes.GetColonneDIndex(i)->NomIdent);
    return {origine, destination};
}

TEST(FicheChoixColonneNombreuses, ListesEtTransfertsSurDesTablesDe10A640Colonnes)
{
    for (int32_t n : {10, 100, 640}) {
        SCOPED_TRACE(n);
        TColonnes colonnes;
        RemplirColonnesNombreuses(colonnes, n);
        ASSERT_EQ(colonnes.NombreColonnes(), n);
        EXPECT_FALSE(colonnes.AjouterColonne(QStringLiteral("Col1"), {}, {}, 0, false, false, 0)) << "twice";
        EXPECT_EQ(colonnes.GetIndexDeColonne(QStringLiteral("Col%1").arg(n - 1)), n);
        EXPECT_EQ(colonnes.GetIndexDeColonne(QStringLiteral("absente")), 0);
        int32_t parcourues = 0;
        TColonne* c = nullptr;
        for (bool ok = colonnes.GetPremiereColonne(c); ok; ok = colonnes.GetColonneSuivante(c))
            EXPECT_EQ(c->NomIdent, QStringLiteral("Col%1").arg(parcourues++));
        EXPECT_EQ(parcourues, n);

        TFicheChoixColonne fiche;
        fiche.Preparer(colonnes, false, true);
        Montrer(fiche);
        TSXSkinListe* origine = fiche.OzMSelectionColonnes->FenetreOrigine();
        TSXSkinListe* destination = fiche.OzMSelectionColonnes->FenetreDestination();
        const auto [origineAttendue, destinationAttendue] = LignesDeLaRegle(colonnes);
        EXPECT_EQ(LignesAffichees(origine), origineAttendue);
        EXPECT_EQ(LignesAffichees(destination), destinationAttendue);

        // The first available column goes across: it takes its place by rank.
        Selectionner(origine, 1);
        test::CliquerBouton(*fiche.OzMSelectionColonnes->BtnAjouter());
        const auto [origineApres, destinationApres] = LignesDeLaRegle(fiche.Colonnes());
        EXPECT_EQ(LignesAffichees(origine), origineApres);
        EXPECT_EQ(LignesAffichees(destination), destinationApres);
        EXPECT_EQ(int32_t(destinationApres.size()), int32_t(destinationAttendue.size()) + 1);

        // Everything across, then the copy back to the caller.
        fiche.OzMSelectionColonnes->PasserToutVersDestination();
        EXPECT_TRUE(LignesAffichees(origine).empty());
        EXPECT_EQ(LignesAffichees(destination), LignesDeLaRegle(fiche.Colonnes()).second);
        TColonnes copie;
        fiche.Colonnes().CopierVers(copie);
        ASSERT_EQ(copie.NombreColonnes(), n);
        for (int32_t i = 1; i <= n; ++i)
            EXPECT_TRUE(copie.GetColonneDIndex(i)->Visible) << i;
    }
}

// Runs AAction on the dialog once it shows; closes it if the action forgot to.
void PendantLeChoix(std::function<void(TFicheChoixColonne&)> AAction)
{
    QTimer::singleShot(0, [AAction] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheChoixColonne*>(w); fiche && fiche->isVisible()) {
                AAction(*fiche);
                if (fiche->isVisible())
                    test::CliquerBouton(*fiche->BtnAnnuler);
                return;
            }
    });
}

TEST(ChoisirColonnesListe, AnnulerApresLargeursParDefautNeChangeRien)
{
    TColonnes colonnes;
    RemplirColonnes(colonnes);
    TColonne* premiere = colonnes.GetColonneDIndex(1);
    PendantLeChoix([](TFicheChoixColonne& AFiche) {
        EXPECT_TRUE(AFiche.LargeursParDefaut->isVisibleTo(&AFiche));
        test::CliquerBouton(*AFiche.LargeursParDefaut);
        AFiche.OzMSelectionColonnes->PasserToutVersDestination();
        test::CliquerBouton(*AFiche.BtnAnnuler);
    });
    bool largeurs = true;
    EXPECT_FALSE(ChoisirColonnesListe(colonnes, false, largeurs));
    EXPECT_FALSE(largeurs);
    EXPECT_FALSE(colonnes.GetColonneDIndex(2)->Visible);
    EXPECT_EQ(colonnes.GetColonneDIndex(1), premiere);
}

TEST(ChoisirColonnesListe, ValiderRendLesColonnesEtLeDrapeau)
{
    const struct
    {
        const char* Nom;
        bool Offert, Clique, Attendu;
    } cas[] = {
        {"default widths asked", true, true, true},
        {"offered, not asked", true, false, false},
        {"not offered", false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TColonnes colonnes;
        RemplirColonnes(colonnes);
        const bool clique = c.Clique;
        const bool offert = c.Offert;
        PendantLeChoix([clique, offert](TFicheChoixColonne& AFiche) {
            EXPECT_EQ(AFiche.LargeursParDefaut->isVisibleTo(&AFiche), offert);
            if (clique)
                test::CliquerBouton(*AFiche.LargeursParDefaut);
            AFiche.OzMSelectionColonnes->PasserToutVersDestination();
            test::CliquerBouton(*AFiche.BtnFermer);
        });
        bool largeurs = c.Offert;
        EXPECT_TRUE(ChoisirColonnesListe(colonnes, false, largeurs));
        EXPECT_EQ(largeurs, c.Attendu);
        EXPECT_TRUE(colonnes.GetColonneDIndex(2)->Visible);
        EXPECT_TRUE(colonnes.GetColonneDIndex(4)->Visible);
    }
}

} // namespace
} // namespace orv
