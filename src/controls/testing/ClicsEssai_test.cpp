// The button click of the test clicks: a button on a tab page not on top is reached through its
// tab and clicked once; a hidden or disabled button fails the test and is not clicked.

#include "controls/testing/ClicsEssai.h"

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

} // namespace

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
