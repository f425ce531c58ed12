// The menu commands of the running program on an opened base: every command an item of the menu
// table runs (and every command the main window's buttons and the form's own parts run) is bound
// by exactly one of the program's libraries, or declared a command without action and bound by none.
// A second binding silently replaced the first, and the richer one could be the loser; a command
// left unbound made its item do nothing without anybody deciding so. The form's timer goes
// through its command too: a tick reaches the week-set widget's handler, which stops the timer.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

namespace {

QString NomsCommandesEssai(const QList<TypeCommandeMenu>& ACommandes)
{
    QStringList noms;
    for (const TypeCommandeMenu c : ACommandes)
        noms << NomCommandeMenu(c);
    return noms.join(QLatin1Char(' '));
}

} // namespace

TEST(LiaisonsMenusBaseOuverte, ChaqueCommandeEstLieeUneFoisOuDeclareeSansAction)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QList<TypeCommandeMenu> redefinies, nonLiees, sansActionLiees;
    bool menus = false, minuteurArrete = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* fiche = app ? app->FicheMenus() : nullptr;
        menus = fiche != nullptr;
        if (!fiche)
            return;
        redefinies = fiche->CommandesRedefinies();
        QList<TypeCommandeMenu> commandes = fiche->CommandesAppelees();
        for (const TDescriptionItemMenu& d : ItemsMenus())
            if (d.Commande != TypeCommandeMenu::Aucune && !commandes.contains(d.Commande))
                commandes << d.Commande;
        const std::span<const TypeCommandeMenu> sansAction = CommandesSansAction();
        for (const TypeCommandeMenu c : commandes) {
            const bool declaree = std::ranges::find(sansAction, c) != sansAction.end();
            if (fiche->GestionnaireRempli(c) && declaree)
                sansActionLiees << c;
            else if (!fiche->GestionnaireRempli(c) && !declaree)
                nonLiees << c;
        }
        QTimer* minuteur = fiche->TimerException();
        minuteur->start(0);
        QElapsedTimer attente;
        attente.start();
        while (minuteur->isActive() && attente.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        minuteurArrete = !minuteur->isActive();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(menus);
    EXPECT_TRUE(redefinies.isEmpty()) << NomsCommandesEssai(redefinies).toStdString();
    EXPECT_TRUE(nonLiees.isEmpty()) << NomsCommandesEssai(nonLiees).toStdString();
    EXPECT_TRUE(sansActionLiees.isEmpty()) << NomsCommandesEssai(sansActionLiees).toStdString();
    EXPECT_TRUE(minuteurArrete);
}
