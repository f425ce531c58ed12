// Every command of the menus run once on a base the program opened, every question answered
// "Annuler" and every window left by Escape: a command that says its work is not available
// must be one of the commands whose work comes with a later version (printing and publishing,
// list printing, reports, mail, SMS and letters, import and export, the built-in tests), and
// each of those must still say so; the commands without action say nothing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/demarrage/DocumentsProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/CommandeMenu.h"
#include "display/menus/EcrMenus.h"
#include "screens/selection/FicheSelection.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace orv;

namespace {

using C = TypeCommandeMenu;

// What the walk cannot run on the program it runs in: the commands that close it, change or
// write its base, change its user, leave for the network or the desktop (the invocation trace
// opened by the system's viewer), and the form's timer.
const C KNonParcourues[] = {
    C::CmdQuitterClick,          C::CmdFermerBaseClick,      C::CmdChargerBaseClick,   C::CmdNouvelleBaseClick,
    C::CmdConvertirBaseClick,    C::RechercherBaseClick,     C::RechargerBaseNumeroClick, C::CmdChangerDeConnexionClick,
    C::CmdEnregistrerSousClick,  C::CmdCreerCopieBaseClick,  C::CmdArchiveBaseClick,   C::CmdEnvoiBaseAssistanceClick,
    C::CmdMAJOVClick,            C::CmdInfoInvocationServicesClick, C::TimerExceptionTimer, C::CmdEnregistrerClick,
};

// The two ways a command says its work is missing: the program's own message, naming the
// command, and the menus' message for a collaborator left empty.
bool DitIndisponible(const QString& AMessage)
{
    return AMessage.contains(QStringLiteral("n'est pas encore disponible dans cette version"))
        || AMessage == QStringLiteral("Cette commande n'est pas disponible sur ce système.");
}

std::optional<TypeDomaineHorsVersion> DomaineHorsVersion(C ACommande)
{
    for (const TCommandeHorsVersion& c : CommandesHorsVersion())
        if (c.Commande == ACommande)
            return c.Domaine;
    return std::nullopt;
}

} // namespace

TEST(CommandesHorsVersionBaseOuverte, ChaqueDomaineANomEtLaTableNeNommeQueDesCommandesParcourues)
{
    for (const TCommandeHorsVersion& c : CommandesHorsVersion()) {
        SCOPED_TRACE(NomCommandeMenu(c.Commande).toStdString());
        EXPECT_FALSE(NomDomaineHorsVersion(c.Domaine).isEmpty());
        EXPECT_EQ(std::ranges::find(KNonParcourues, c.Commande), std::end(KNonParcourues));
        EXPECT_EQ(std::ranges::find(CommandesSansAction(), c.Commande), CommandesSansAction().end());
    }
}

TEST(CommandesHorsVersionBaseOuverte, SeulesLesCommandesHorsVersionDisentQueLeurTravailManque)
{
    test::TProgrammeSurBaseEssai programme(mrCancel);
    ASSERT_TRUE(programme.Preparer());
    // The dialogs the walk opens keep their settings in the test's own documents.
    const test::TDocumentsProgrammeEssai documents(programme.Dossier.path());
    QStringList horsTable, arrivees;
    size_t parcourues = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        for (size_t i = 1; i < NombreCommandesMenus; ++i) {
            const C commande = C(i);
            if (std::ranges::find(KNonParcourues, commande) != std::end(KNonParcourues))
                continue;
            test::TPiloteBoites pilote;
            pilote.Puis([](QWidget&) {});
            // The windows that are no modal dialog: the shared selection dialog and pop-up menus.
            QTimer fermeture;
            fermeture.setInterval(10);
            QWidget* principale = app->FichePrincipale();
            QObject::connect(&fermeture, &QTimer::timeout, [principale, &programme] {
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                // An in-place input is left as by Escape.
                (void)TerminerSaisieDynamique(true);
                if (TFicheSelection* f = programme.Selection(); f && f->Fenetre()->isVisible())
                    test::CliquerBouton(*f->BoutonAnnuler());
                // One other window in front of the main window a tick: left by its cancel button,
                // else by Escape, else closed (a click may free it and others).
                QPointer<QWidget> fenetre;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != principale && w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip
                        && w->windowType() != Qt::Tool) {
                        fenetre = w;
                        break;
                    }
                if (!fenetre)
                    return;
                // The skinned buttons carry no meta-object of their own: found by dynamic_cast.
                for (QWidget* enfant : fenetre->findChildren<QWidget*>())
                    if (auto* b = dynamic_cast<TSXbsSkinButton*>(enfant);
                        b && b->isVisible()
                        && (b->Cancel() || b->objectName().contains(QStringLiteral("Annuler"))
                            || b->objectName().contains(QStringLiteral("Fermer")))) {
                        test::CliquerBouton(*b);
                        return;
                    }
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(fenetre, &echap);
                if (fenetre && fenetre->isVisible())
                    fenetre->close();
            });
            fermeture.start();
            const qsizetype avant = programme.Messages.size();
            QAction item;
            menus->Executer(commande, &item);
            QCoreApplication::processEvents();
            ++parcourues;
            bool indisponible = false;
            for (qsizetype m = avant; m < programme.Messages.size(); ++m)
                if (DitIndisponible(programme.Messages[m])) {
                    indisponible = true;
                    if (!DomaineHorsVersion(commande))
                        horsTable << NomCommandeMenu(commande) + QStringLiteral(" : ") + programme.Messages[m];
                }
            if (const std::optional<TypeDomaineHorsVersion> domaine = DomaineHorsVersion(commande); domaine && !indisponible)
                arrivees << NomCommandeMenu(commande) + QStringLiteral(" (") + NomDomaineHorsVersion(*domaine)
                                + QStringLiteral(")");
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_GT(parcourues, NombreCommandesMenus / 2);
    // A command outside the table whose work is missing, to build or to declare with its area.
    EXPECT_TRUE(horsTable.isEmpty()) << horsTable.join(QLatin1Char('\n')).toStdString();
    // A command of the table whose work has landed: out of the table.
    EXPECT_TRUE(arrivees.isEmpty()) << arrivees.join(QLatin1Char('\n')).toStdString();
}
