// The start-up's commands on the main menus: every command reachable from the items bound to
// its handlers and from the quick buttons, each item shown and enabled as the connection, the
// access mode, the administration right and the open base allow.

#include "app/demarrage/fenetre/CommandesMenusDemarrage.h"
#include "app/testing/BarreEnFenetreEssai.h"

#include "display/controles/SXMainMenu.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/OrdonnanceurInactivite.h"
#include "display/menus/SXReouvertureBases.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using Item = TypeItemMenuDemarrage;

// Replaces the program's actions with callbacks that add a word to Appels, and its state with
// plain flags that a test sets. The tests then compare the recorded words, or the text Etat makes
// of an item, with what they expect.
class CommandesMenusDemarrage : public ::testing::Test
{
public:
    CommandesMenusDemarrage()
    {
        TContexteMenusDemarrage c;
        c.Quitter = [this] { Appels << QStringLiteral("Quitter"); };
        c.Connecte = [this] { return Connecte; };
        c.ModeConsultation = [this] { return Consultation; };
        c.Administrateur = [this] { return Administrateur; };
        // One flag answers for both registered and loaded, so in these tests the two states change
        // together.
        c.BaseEnregistree = [this] { return Base; };
        c.BaseChargee = [this] { return Base; };
        c.ChargerBase = [this] { Appels << QStringLiteral("Charger"); };
        c.EnregistrerBase = [this] { Appels << QStringLiteral("Enregistrer"); };
        c.FermerBase = [this] { Appels << QStringLiteral("Fermer"); };
        c.RechercherBase = [this] { Appels << QStringLiteral("Rechercher"); };
        c.ArchiverBase = [this](bool ACompression) {
            // Archiving and restoring share one callback, so separate words show which way the
            // item's tag sent the call.
            Appels << (ACompression ? QStringLiteral("Archiver") : QStringLiteral("Restaurer"));
        };
        c.EnvoyerBaseAssistance = [this] { Appels << QStringLiteral("Assistance"); };
        c.AdministrerUtilisateurs = [this](bool ABaseOuverte) {
            Appels << (ABaseOuverte ? QStringLiteral("Administration avec base") : QStringLiteral("Administration"));
        };
        c.OuvrirBase = [this](const QString& AFichier) { Appels << QStringLiteral("Ouvrir ") + AFichier; };
        TContexteFicheMenus contexte;
        contexte.MenuSarvexVisible = [] { return false; };
        contexte.EvenementRun = &Run;
        // Two recent bases are announced, but just number 1 has a path; the other reads as empty.
        contexte.BasesRecentes.Nombre = [] { return 2; };
        contexte.BasesRecentes.Lire = [](int32_t N) { return N == 1 ? QStringLiteral("/bases/a.orv") : QString(); };
        contexte.BasesRecentes.Ecrire = [](int32_t, const QString&) {};
        // Answering true keeps the made-up path usable without a file behind it.
        contexte.BasesRecentes.Accessible = [](const QString&) { return true; };
        Fiche = FairePossede<TFicheMenus>(contexte);
        // The commands keep a reference to the form, so the form is built first.
        Menus = FairePossede<TCommandesMenusDemarrage>(*Fiche, std::move(c));
    }

    // "V" visible, "A" enabled, "-" absent from that menu.
    QString Etat(bool AAvecBase, Item AItem) const
    {
        const QAction* a = Menus->Item(AAvecBase, AItem);
        if (!a)
            return QStringLiteral("-");
        // Visible but disabled gives "V", and hidden and disabled gives an empty text, which stays
        // distinct from the "-" of an absent item.
        return QString(a->isVisible() ? QStringLiteral("V") : QString()) + (a->isEnabled() ? QStringLiteral("A") : QString());
    }

    bool Connecte = true;
    bool Consultation = false;
    bool Administrateur = true;
    bool Base = false;
    QStringList Appels;
    // Members are destroyed in reverse order: Menus clears its idle pass on the form, so it must
    // go before Fiche, and Fiche was given the address of Run, so it goes before Run.
    TMulticastEvent<TNotifyEvent> Run;
    Possede<TFicheMenus> Fiche;
    Possede<TCommandesMenusDemarrage> Menus;
};

// Checks the caption and the command of the listed items in both menus, then the quick buttons,
// and last the sub-menu of recent bases.
TEST_F(CommandesMenusDemarrage, ChaqueItemLanceSaCommande)
{
    struct TCas
    {
        bool AvecBase;
        Item ItemMenu;
        const char* Libelle;
        // The exact word expected in Appels. The administration has two, since its callback is
        // told whether a base is open.
        const char* Appel;
    };
    const TCas cas[] = {
        {false, Item::ChargerBase, "&Charger une base ...", "Charger"},
        {false, Item::RechercherBase, "Re&chercher une base...", "Rechercher"},
        {false, Item::RecupererBase, "Récupérer une base compactée", "Restaurer"},
        {false, Item::ArchiverBase, "Archiver et compacter une base", "Archiver"},
        {false, Item::EnvoiBaseAssistance, "Envoyer la base à l'assistance", "Assistance"},
        {false, Item::AdministrationUtilisateurs, "Administration des utilisateurs", "Administration"},
        {false, Item::Quitter, "&Quitter", "Quitter"},
        {true, Item::ChargerBase, "&Ouvrir une base ...", "Charger"},
        {true, Item::RecupererBase, "Récupérer une base compactée", "Restaurer"},
        {true, Item::Enregistrer, "&Enregistrer", "Enregistrer"},
        {true, Item::FermerBase, "Fermer la base", "Fermer"},
        {true, Item::RechercherBase, "Re&chercher une base...", "Rechercher"},
        {true, Item::AdministrationUtilisateurs, "Administration des utilisateurs", "Administration avec base"},
    };
    for (const TCas& c : cas) {
        Base = c.AvecBase;
        // The flag alone changes no item. Without this refresh, Enregistrer would still be
        // disabled when its row comes after the rows without a base.
        Menus->ActualiserEtats();
        QAction* action = Menus->Item(c.AvecBase, c.ItemMenu);
        ASSERT_NE(action, nullptr) << c.Libelle;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.Libelle));
        // Cleared after the refresh and just before the choice, so what is recorded comes from
        // this item.
        Appels.clear();
        test::TBarreEnFenetre fenetre(*(c.AvecBase ? Fiche->MenuCharge() : Fiche->MenuDebut()));
        test::ChoisirActionDeLaBarre(fenetre.Barre(), *action);
        // The whole list is compared, so a command run twice fails as surely as one not run.
        EXPECT_EQ(Appels, QStringList{QString::fromUtf8(c.Appel)}) << c.Libelle;
    }
    // The quick buttons reach the same commands.
    Appels.clear();
    for (TypeCommandeRapide c : {TypeCommandeRapide::ChargerBase, TypeCommandeRapide::RechercherBase,
                                 TypeCommandeRapide::Enregistrer, TypeCommandeRapide::Courrier})
        Fiche->ExecuterCommande(c);
    // Four buttons are pressed but three words are expected: Courrier reaches none of the recorded
    // commands. The base flag is still true from the last row of the table.
    EXPECT_EQ(Appels, (QStringList{QStringLiteral("Charger"), QStringLiteral("Rechercher"), QStringLiteral("Enregistrer")}));
    // The idle pass is back after the open dialog.
    EXPECT_TRUE(static_cast<bool>(Fiche->Inactivite().Procedure));
    // A recent base reopens the path its item keeps.
    Appels.clear();
    QMenu* recentes = Fiche->SousMenu(u"RechargerBase");
    ASSERT_NE(recentes, nullptr);
    // A caption no user sets: it shows that the path the item keeps is opened, not its caption.
    recentes->actions().first()->setText(QStringLiteral("&1: autre texte"));
    // The base is still open: its menu holds the sub-menu.
    test::TBarreEnFenetre fenetre(*Fiche->MenuCharge());
    // The first item stands for recent base number 1, whose path the fixture gives as
    // "/bases/a.orv".
    test::ChoisirActionDeLaBarre(fenetre.Barre(), *recentes->actions().first());
    EXPECT_EQ(Appels, QStringList{QStringLiteral("Ouvrir /bases/a.orv")});
}

// Where the menu commands bind open, save, archive and quit, the start-up leaves those commands
// to them and keeps its other commands.
TEST_F(CommandesMenusDemarrage, LesCommandesDesMenusGardentLeursNoms)
{
    // The old object goes before the new one is made. Plain assignment would destroy it after the
    // new one had registered its idle pass, and its destructor would then clear that pass.
    Menus.reset();
    // The handlers bound by the fixture are emptied, so any found filled later can only come from
    // the object made below. Closing is included to show that it is bound again.
    for (const TypeCommandeMenu liee : {TypeCommandeMenu::CmdChargerBaseClick, TypeCommandeMenu::CmdEnregistrerClick,
                                        TypeCommandeMenu::CmdArchiveBaseClick, TypeCommandeMenu::CmdQuitterClick,
                                        TypeCommandeMenu::CmdFermerBaseClick})
        Fiche->DefinirGestionnaire(liee, {});
    TContexteMenusDemarrage c;
    // The other callbacks are left empty and take the program's defaults, but closing is the one
    // command run here.
    c.FermerBase = [this] { Appels << QStringLiteral("Fermer"); };
    c.LaisserFichiersAuxMenus = true;
    Menus = FairePossede<TCommandesMenusDemarrage>(*Fiche, std::move(c));
    for (const TypeCommandeMenu laissee : {TypeCommandeMenu::CmdChargerBaseClick, TypeCommandeMenu::CmdEnregistrerClick,
                                           TypeCommandeMenu::CmdArchiveBaseClick, TypeCommandeMenu::CmdQuitterClick})
        EXPECT_FALSE(Fiche->GestionnaireRempli(laissee)) << NomCommandeMenu(laissee).toStdString();
    // Closing is not among the four names left to the menus, so its handler must be there and call
    // the callback given above.
    Fiche->Executer(TypeCommandeMenu::CmdFermerBaseClick);
    EXPECT_EQ(Appels, QStringList{QStringLiteral("Fermer")});
}

// Compares the nine items of both menus with a table of expected states, one row for each
// situation of the session.
TEST_F(CommandesMenusDemarrage, LesEtatsSuiventLaBaseLaConnexionEtLeModeDAcces)
{
    struct TCas
    {
        const char* Nom;
        bool Connecte;
        bool Consultation;
        bool Administrateur;
        bool Base;
        // Per item, in the order below: without base, then with base.
        QStringList SansBase;
        QStringList AvecBase;
    };
    // The order of this list fixes the meaning of each position in the expected texts.
    const Item items[] = {Item::ChargerBase, Item::RechercherBase, Item::Enregistrer, Item::FermerBase,
                          Item::RecupererBase, Item::ArchiverBase, Item::EnvoiBaseAssistance,
                          Item::AdministrationUtilisateurs, Item::Quitter};
    // Splitting keeps empty parts, so two spaces in a row stand for a hidden, disabled item. In
    // "VA VA  VA VA V VA VA VA" the third part is empty: Enregistrer is hidden in consultation
    // mode, while the sixth, ArchiverBase, is visible but disabled.
    const auto l = [](const char* ATexte) { return QString::fromLatin1(ATexte).split(QLatin1Char(' ')); };
    const TCas cas[] = {
        {"sans base", true, false, true, false, l("VA VA - - VA VA VA VA VA"), l("VA VA V V VA VA VA VA VA")},
        {"base ouverte", true, false, true, true, l("VA VA - - VA VA VA VA VA"), l("VA VA VA VA VA VA VA VA VA")},
        {"consultation", true, true, true, true, l("VA VA - - VA V VA VA VA"), l("VA VA  VA VA V VA VA VA")},
        {"pas administrateur", true, false, false, true, l("VA VA - - VA VA VA  VA"), l("VA VA VA VA VA VA VA  VA")},
        {"non connecte", false, false, true, false, l("V V - - V V VA  VA"), l("V V V V V V VA  VA")},
    };
    for (const TCas& c : cas) {
        // Each row sets the four flags again, so its result does not depend on the row before.
        Connecte = c.Connecte;
        Consultation = c.Consultation;
        Administrateur = c.Administrateur;
        Base = c.Base;
        Menus->ActualiserEtats();
        QStringList sansBase, avecBase;
        for (Item i : items) {
            sansBase << Etat(false, i);
            avecBase << Etat(true, i);
        }
        // The row's name goes into the message, as the lists alone do not tell which situation
        // failed.
        EXPECT_EQ(sansBase, c.SansBase) << c.Nom;
        EXPECT_EQ(avecBase, c.AvecBase) << c.Nom;
    }
}

// Shows that the idle pass refreshes the items by itself: ActualiserEtats is not called directly
// here.
TEST_F(CommandesMenusDemarrage, LesEtatsSontRelusAuRepos)
{
    Base = false;
    // Lets events already waiting run while the flag is false, so the later change cannot be
    // credited to them.
    QApplication::processEvents();
    EXPECT_FALSE(Menus->Item(true, Item::FermerBase)->isEnabled());
    Base = true;
    // Changing the flag notifies nobody, so a pass is requested, and the event loop must then turn
    // for it to run.
    Fiche->Inactivite().Demander();
    QApplication::processEvents();
    EXPECT_TRUE(Menus->Item(true, Item::FermerBase)->isEnabled());
}

} // namespace
