// The button click of the test clicks: a button on a tab page not on top is reached through its
// tab and clicked once; a hidden or disabled button fails the test and is not clicked. The row
// click of a skinned list: a row below or above the rows on show is wheeled into view and
// clicked, selecting it alone as a user's click does; a row past the end or a hidden list fails
// the test with nothing selected. A plain combo box's item is chosen in its list (a disabled
// box fails); a tree node is toggled by a click on its box, a hidden tree fails untouched; a drag
// over a week-set row's cells selects the run of weeks swept, a hidden row fails untouched.

#include "controls/testing/ClicsEssai.h"
#include "controls/testing/EnfantEssai.h"

#include "controls/composants/SXSkinDataNoeud.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/listes/InfoColonne.h"

#include <QComboBox>

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

// The failures ACas reports, kept from the running test.
int EchecsDe(const std::function<void()>& ACas)
{
    ::testing::TestPartResultArray echecs;
    {
        ::testing::ScopedFakeTestPartResultReporter rapporteur(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &echecs);
        ACas();
    }
    return echecs.size();
}

struct TFenetreBoutons
{
    TFenetreBoutons()
    {
        auto* mise = new QVBoxLayout(&Fenetre);
        Onglets = new QTabWidget(&Fenetre);
        mise->addWidget(Onglets);
        Onglets->addTab(new QWidget, QStringLiteral("Premier"));
        auto* page = new QWidget;
        auto* misePage = new QVBoxLayout(page);
        Bouton = new QPushButton(QStringLiteral("Valider"), page);
        misePage->addWidget(Bouton);
        Onglets->addTab(page, QStringLiteral("Second"));
        QObject::connect(Bouton, &QPushButton::clicked, [this] { ++Clics; });
        Fenetre.resize(300, 200);
        Fenetre.show();
        QApplication::processEvents();
    }
    QWidget Fenetre;
    QTabWidget* Onglets = nullptr;
    QPushButton* Bouton = nullptr;
    int Clics = 0;
};

// Forty rows in a list that shows a few of them at once.
struct TFenetreListe
{
    TFenetreListe()
    {
        auto* mise = new QVBoxLayout(&Fenetre);
        Liste = test::CreerEnfant<TSXSkinListe>(&Fenetre);
        mise->addWidget(Liste);
        Liste->setObjectName(QStringLiteral("ListeEssai"));
        Liste->Liste()->SetFixedCols(0);
        Liste->AjouterColonne(Liste->Liste()->CreerColonne(QStringLiteral("Nom"), 120));
        Liste->InitialiserNombreLignes(40, 0);
        Liste->SurSelection = [this](TSXSkinListe*) { ++Selections; };
        Fenetre.resize(300, 200);
        Fenetre.show();
        QApplication::processEvents();
    }
    std::vector<uint32_t> Selection() const
    {
        std::vector<uint32_t> r;
        for (int32_t i = 1; i <= Liste->NombreLignesSelectionnees(); ++i)
            r.push_back(Liste->LigneSelectionnee(i));
        return r;
    }
    QWidget Fenetre;
    TSXSkinListe* Liste = nullptr;
    int Selections = 0;
};

} // namespace

TEST(ClicsEssai, LElementDUneBoiteSimpleChoisiDansSaListe)
{
    for (const bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "disabled" : "enabled");
        QWidget fenetre;
        auto* mise = new QVBoxLayout(&fenetre);
        auto* boite = new QComboBox(&fenetre);
        mise->addWidget(boite);
        boite->addItems({QStringLiteral("lundi"), QStringLiteral("mardi"), QStringLiteral("mercredi")});
        boite->setEnabled(!inactive);
        QList<int> activees;
        QObject::connect(boite, &QComboBox::activated, [&](int AIndex) { activees << AIndex; });
        fenetre.resize(200, 80);
        fenetre.show();
        QApplication::processEvents();
        EXPECT_EQ(EchecsDe([&] { test::ChoisirDansLaListe(*boite, 2); }), inactive ? 1 : 0);
        EXPECT_EQ(boite->currentIndex(), inactive ? 0 : 2);
        EXPECT_EQ(activees, inactive ? QList<int>{} : QList<int>{2});
    }
}

TEST(ClicsEssai, LeNoeudCliqueSurSaCaseOuEchoueSurUnArbreCache)
{
    QWidget fenetre;
    auto* mise = new QVBoxLayout(&fenetre);
    auto* arbre = test::CreerEnfant<TSXSkinTreeControl>(&fenetre);
    mise->addWidget(arbre);
    TNoeudArbre* tete = arbre->AjouterElement(nullptr, TypeControlNoeud::cCaseCocher, true, QStringLiteral("Tête"), 1);
    arbre->AjouterElement(tete, TypeControlNoeud::cCaseCocher, false, QStringLiteral("Salle"), 2);
    int relachements = 0;
    arbre->OnMouseUp = [&] { ++relachements; };
    fenetre.resize(260, 300);
    fenetre.show();
    QApplication::processEvents();
    EXPECT_EQ(EchecsDe([&] { test::CliquerNoeud(*arbre, *arbre->GetNoeudParIdent(2)); }), 0);
    EXPECT_TRUE(arbre->GetCheckParIdent(2));
    EXPECT_EQ(relachements, 1);
    // A hidden tree: the click fails and nothing changes.
    arbre->hide();
    QApplication::processEvents();
    EXPECT_EQ(EchecsDe([&] { test::CliquerNoeud(*arbre, *arbre->GetNoeudParIdent(2)); }), 1);
    EXPECT_TRUE(arbre->GetCheckParIdent(2));
    EXPECT_EQ(relachements, 1);
}

TEST(ClicsEssai, LesSemainesBalayeesSontChoisies)
{
    for (const bool cachee : {false, true}) {
        SCOPED_TRACE(cachee ? "hidden" : "on show");
        QWidget fenetre;
        auto* panneau = test::CreerEnfant<TSXSkinObjetDomaine>(&fenetre);
        panneau->setGeometry(0, 0, 800, 60);
        panneau->SetNombreDomaines(1);
        fenetre.resize(820, 80);
        fenetre.show();
        QApplication::processEvents();
        TSXSkinCustomDomaine& rangee = panneau->DonnerDomaine(1);
        rangee.setVisible(!cachee);
        EXPECT_EQ(EchecsDe([&] { test::TirerSurLesSemaines(rangee, 5, 10); }), cachee ? 1 : 0);
        TypeDomaine attendu;
        if (!cachee)
            attendu.AjouterIntervalle(5, 10);
        EXPECT_EQ(rangee.Domaine().EnChaine(), attendu.EnChaine());
    }
}

TEST(ClicsEssai, LaLigneCliqueeEstAmeneeEnVueEtSelectionnee)
{
    TFenetreListe f;
    const int32_t montrees = f.Liste->Liste()->VisibleRowCount();
    ASSERT_GT(montrees, 1);
    ASSERT_LT(montrees, 30) << "row 30 starts out of view";
    // Down past the rows on show, back up above them, then one on show.
    for (const uint32_t ligne : {30u, 2u, 3u}) {
        SCOPED_TRACE(ligne);
        const int selections = f.Selections;
        EXPECT_EQ(EchecsDe([&] { test::CliquerLigne(*f.Liste, ligne); }), 0);
        EXPECT_EQ(f.Selection(), std::vector<uint32_t>{ligne});
        EXPECT_EQ(f.Selections, selections + 1);
        const int32_t rang = f.Liste->Liste()->FixedRows() + int32_t(ligne) - 1;
        EXPECT_GE(rang, f.Liste->Liste()->TopRow());
        EXPECT_LT(rang, f.Liste->Liste()->TopRow() + f.Liste->Liste()->VisibleRowCount());
    }
}

TEST(ClicsEssai, UneLigneHorsDeLaListeOuUneListeCacheeEchoueSansClic)
{
    struct TCas
    {
        const char* Nom;
        uint32_t Ligne;
        bool Cachee;
    };
    for (const TCas& c : {TCas{"past the end", 41, false}, TCas{"hidden list", 3, true}}) {
        SCOPED_TRACE(c.Nom);
        TFenetreListe f;
        f.Liste->setVisible(!c.Cachee);
        EXPECT_EQ(EchecsDe([&] { test::CliquerLigne(*f.Liste, c.Ligne); }), 1);
        EXPECT_TRUE(f.Selection().empty());
        EXPECT_EQ(f.Selections, 0);
    }
}

TEST(ClicsEssai, LeBoutonDUnePageCacheeCliqueParSonOnglet)
{
    TFenetreBoutons f;
    ASSERT_EQ(f.Onglets->currentIndex(), 0);
    EXPECT_EQ(EchecsDe([&] { test::CliquerBouton(*f.Bouton); }), 0);
    EXPECT_EQ(f.Onglets->currentIndex(), 1);
    EXPECT_EQ(f.Clics, 1);
}

TEST(ClicsEssai, UnBoutonCacheOuInactifEchoueSansClic)
{
    struct TCas
    {
        const char* Nom;
        bool Cache;
        bool Inactif;
    };
    for (const TCas& c : {TCas{"hidden", true, false}, TCas{"disabled", false, true}}) {
        SCOPED_TRACE(c.Nom);
        TFenetreBoutons f;
        f.Bouton->setVisible(!c.Cache);
        f.Bouton->setEnabled(!c.Inactif);
        EXPECT_EQ(EchecsDe([&] { test::CliquerBouton(*f.Bouton); }), 1);
        EXPECT_EQ(f.Clics, 0);
    }
}

} // namespace orv
