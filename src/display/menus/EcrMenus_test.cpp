// The menu form, offscreen: both menus built from the table as transcribed, their look, the
// captions following the language, the title items, the copy and paste keys, F5, the
// command-line test run, the menu of displays, the handlers bound by name and the idle pass.

#include "display/menus/EcrMenus.h"

#include "controls/menus/MenuUtilitaires.h"
#include "data/utilisateurs/ServicesClient.h"

#include "controls/menus/SXPopupMenu.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/ObjetInterfacable.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/controles/SXMainMenu.h"
#include "display/menus/Module.h"
#include "display/menus/OrdonnanceurInactivite.h"
#include "display/menus/TableItemsMenus.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <iostream>

using namespace orv;

namespace {

// Folder holding the reference pictures of the File menus; AspectDesDeuxMenus compares what it
// renders with the picture stored under the menu's own name.
const QString DossierReferencesMenus = ::orv::test::DossierReferencesEssai();

// The main engine as the menus see it: a tree, the switches asked, the refreshes.
class TMoteurMenusEssai : public TObjetInterfacable, public virtual IMoteurAffichageParametre
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMoteurAffichageParametre)

    TMoteurMenusEssai()
    {
        // Builds a fixed tree: PLANNINGS holds the tab COURS with LISTE and GRILLE, ETATS holds
        // the tab SERVICES with RECAP. The identifiers make up the addresses, as in
        // PLANNINGS.COURS.GRILLE, while Nom is the text expected in the menu; MenuDesAffichages
        // depends on both and on this order.
        FGroupes = FairePossede<TSXGroupesDeTravail>();
        auto* plannings = CreerDans<TSXGroupeDeTravail>(*FGroupes, QStringLiteral("PLANNINGS"));
        plannings->Nom = QStringLiteral("Plannings");
        auto* cours = CreerDans<TSXOnglet>(plannings->Onglets(), QStringLiteral("COURS"));
        cours->Nom = QStringLiteral("Cours");
        CreerDans<TSXAffichage>(cours->Affichages(), QStringLiteral("LISTE"))->Nom = QStringLiteral("Liste");
        CreerDans<TSXAffichage>(cours->Affichages(), QStringLiteral("GRILLE"))->Nom = QStringLiteral("Grille");
        auto* etats = CreerDans<TSXGroupeDeTravail>(*FGroupes, QStringLiteral("ETATS"));
        etats->Nom = QStringLiteral("Etats");
        // A hidden group still gets its item in the menu of displays, but that item must be
        // invisible. The menu therefore counts both groups.
        etats->Visible = false;
        auto* services = CreerDans<TSXOnglet>(etats->Onglets(), QStringLiteral("SERVICES"));
        services->Nom = QStringLiteral("Services");
        CreerDans<TSXAffichage>(services->Affichages(), QStringLiteral("RECAP"))->Nom = QStringLiteral("Recap");
    }

    // With AvecArbre false the engine exists but has no tree, which is a different case from
    // having no engine: the menu must then stay empty and be filled by a later call.
    TSXGroupesDeTravail* GetGroupesDeTravail() override { return AvecArbre ? FGroupes.get() : nullptr; }
    TSXCompositionAffichage* GetCompositionAffichage() override { return nullptr; }
    void SetControles(TSXControleOngletsEtAffichages*, TSXControleCollectionAffichage*) override {}
    void SetAffichageInitial(const QString&) override {}
    bool GroupeDeTravailCourantEst(const QString&) override { return false; }
    bool GroupeDeTravailCourantParmi(const QStringList&) override { return false; }
    bool OngletCourantEst(const QString&, const QString&) override { return false; }
    bool AffichageCourantEst(const QString&, const QString&, const QString&) override { return false; }
    QString DonnerAdresseAffichageCourant() override { return {}; }
    QString DonnerIDAffichageCourant(int) override { return {}; }
    bool IDAffichageCourantParmi(int, const QStringList&) override { return false; }
    void ChangerAffichage(TSXAffichage*, QWidget*) override {}
    // Only records the address, with " (force)" added when AForce is true, and reports success.
    // Nothing in the tree moves here, so a test can tell what the menu asked for from what the
    // engine did.
    bool PermuterSurAdresse(const QString& AAdresse, bool AForce) override
    {
        Permutations << AAdresse + (AForce ? QStringLiteral(" (force)") : QString());
        return true;
    }
    bool PermuterSur(const QString&, const QString&, const QString&, bool) override { return false; }
    bool MettreAJour(bool, bool) override { return false; }
    void Rafraichir() override {}
    // Keeps the object name of each menu handed over, an empty string for a null one, so a test
    // can check which menu was passed and how many times.
    void ConstruireMenu(QMenu* AMenu) override { MenusConstruits << (AMenu ? AMenu->objectName() : QString()); }
    QString GetID_GroupeDeTravailCesure() override { return {}; }
    void SetID_GroupeDeTravailCesure(const QString&) override {}
    TClasseFicheModale GetClasseFicheModale() override { return FClasse; }
    void SetClasseFicheModale(TClasseFicheModale AClasse) override { FClasse = std::move(AClasse); }
    bool GetAffichageDoitEtreRaffrechis() override { return false; }
    void SetAffichageDoitEtreRaffrechis(bool) override {}

    TSXGroupesDeTravail& Groupes() { return *FGroupes; }
    bool AvecArbre = true;
    QStringList Permutations;
    QStringList MenusConstruits;

private:
    Possede<TSXGroupesDeTravail> FGroupes;
    TClasseFicheModale FClasse;
};

// Gives each test a form built on a context of counters and switches held by the fixture. The
// context's lambdas capture the fixture itself and read its fields when they are called, so a test
// may change LigneUnitTests, SaisieOuverte or the engine's AvecArbre after the form is made.
class FicheMenus : public ::testing::Test
{
protected:
    FicheMenus()
    {
        InitialiserModule_display_menus();
        DeclarerResourceStringsMenus();
        // The settings roots are moved into the temporary folder before the registry is
        // initialised. The destructor takes the steps back in the opposite order: form, registry,
        // roots.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        Moteur = CreerPartage<TMoteurMenusEssai>();
        Contexte.FermerFenetrePrincipale = [this] { ++Fermetures; };
        // Answers for the option "UnitTests" alone. A null LigneUnitTests means the option was not
        // given; an empty but non-null text would count as given, hence isNull and not isEmpty.
        Contexte.ValeurParametre = [this](const QString& AOption, QString& AValeur) {
            if (AOption != QStringLiteral("UnitTests") || LigneUnitTests.isNull())
                return false;
            AValeur = LigneUnitTests;
            return true;
        };
        Contexte.InitialiserTestsServices = [this] { ++InitialisationsTests; };
        Contexte.EvenementRun = &Run;
        Contexte.Moteur = [this] { return IPtr<IMoteurAffichage>(Moteur); };
        Contexte.MoteurParametre = [this] { return IPtr<IMoteurAffichageParametre>(Moteur); };
        // Returns a null engine, so creating the form must also work when there is no preferences
        // engine.
        Contexte.MoteurPreference = [] { return IPtr<IMoteurAffichageParametresPref>(); };
        Contexte.ActualiserAffichage = [this] { ++Actualisations; };
        Contexte.MenuSarvexVisible = [] { return false; };
        // Returns whether an input was open and closes it in the same step, so a second call in a
        // row returns false. The form uses the answer to decide whether to disable the menu that
        // was opened.
        Contexte.TerminerSaisie = [this] { return std::exchange(SaisieOuverte, false); };
    }
    ~FicheMenus() override
    {
        // The form goes first, while the registry and the settings roots are still in place. Left
        // to the member destructors, it would be destroyed only after this body had released both.
        Menus.reset();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    TFicheMenus& Creer()
    {
        // The new form is fully built before the assignment lets go of the previous one. A test
        // that calls this more than once must reset Menus in between, or two forms are alive for a
        // moment and both listen to Run.
        Menus = FairePossede<TFicheMenus>(Contexte);
        return *Menus;
    }
    // The items under a menu, depth first, as "depth name".
    static void Parcourir(const QWidget& AMenu, int ANiveau, QStringList& AItems)
    {
        // An action without an object name is skipped along with everything under it. The level
        // starts at the caller's value and grows by one for each drop-down: a top-level item gives
        // "0 name", an item in its menu "1 name".
        for (const QAction* a : AMenu.actions()) {
            if (a->objectName().isEmpty())
                continue;
            AItems << QStringLiteral("%1 %2").arg(ANiveau).arg(a->objectName());
            if (a->menu())
                Parcourir(*a->menu(), ANiveau + 1, AItems);
        }
    }

    test::TTraductionsEssai Traductions;
    QTemporaryDir FDossier;
    IPtr<TMoteurMenusEssai> Moteur;
    TMulticastEvent<TNotifyEvent> Run;
    TContexteFicheMenus Contexte;
    // Null by default, which stands for a command line without the option.
    QString LigneUnitTests;
    int Fermetures = 0;
    int InitialisationsTests = 0;
    int Actualisations = 0;
    bool SaisieOuverte = false;
    // Declared last, so it is also the first member destroyed: the form never outlives the
    // context's counters, the run event or the engine it was given.
    Possede<TFicheMenus> Menus;
};

// Checks the built menus against the table twice: once for order and depth, by walking each menu,
// then row by row for the tag, command, separator, check and shortcut of each item.
TEST_F(FicheMenus, LesDeuxMenusSuiventLaTableDansSonOrdre)
{
    TFicheMenus& f = Creer();
    // The table marks its rows 0 for the menu with a base and 1 for the menu without;
    // MenuPrincipal takes a boolean, so 0 becomes true.
    for (uint8_t menu : {uint8_t(0), uint8_t(1)}) {
        QStringList attendus;
        for (const TDescriptionItemMenu& d : ItemsMenus())
            if (d.Menu == menu)
                attendus << QStringLiteral("%1 %2").arg(d.Niveau).arg(QString::fromUtf16(d.Nom));
        QStringList construits;
        Parcourir(*f.MenuPrincipal(menu == 0), 0, construits);
        EXPECT_EQ(construits, attendus) << (menu == 0 ? "MenuCharge" : "MenuDebut");
    }
    for (const TDescriptionItemMenu& d : ItemsMenus()) {
        const QString nom = QString::fromUtf16(d.Nom);
        // Item searches both menus by name and gives back one action, so two rows sharing a name
        // would both be compared with the same item.
        QAction* item = f.Item(nom);
        ASSERT_NE(item, nullptr) << nom.toStdString();
        EXPECT_EQ(TagItem(*item), d.Tag) << nom.toStdString();
        EXPECT_EQ(CommandeItem(*item), d.Commande) << nom.toStdString();
        EXPECT_EQ(item->isSeparator(), d.Separateur) << nom.toStdString();
        EXPECT_EQ(item->isCheckable(), d.AutoCheck) << nom.toStdString();
        // These two items do not keep the table's shortcut: the form replaces it so that copy and
        // paste stay with the input fields. CopierCollerLaissesAuxChampsDeSaisie checks what they
        // get instead.
        if (nom != QStringLiteral("CmdExporterVersPressePapier") && nom != QStringLiteral("CmdImporterPressePapier")) {
            EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromUtf16(d.Raccourci))) << nom.toStdString();
        }
    }
}

TEST_F(FicheMenus, TranscriptionDesItems)
{
    // A sample across every menu, read as the table was transcribed: a slip here is a wrong
    // command behind a caption.
    struct TCas
    {
        const char* Nom;
        // Empty when the row's text is not a translation key. CmdSelectionnerToutAvecPere is such
        // a row: its text is a literal or absent, and the comparison below turns that into an
        // empty string.
        const char* Cle;
        const char* Raccourci;
        int Tag;
        TypeCommandeMenu Commande;
        bool Visible;
    };
    const TCas cas[] = {
        {"CmdChargerBase", "SupConst&ouvrir_une_base_...8", "Ctrl+O", 0, TypeCommandeMenu::CmdChargerBaseClick, true},
        {"CmdRecupererBase", "EcrMenusRecupererBaseCompactee", "", 1, TypeCommandeMenu::CmdArchiveBaseClick, true},
        {"CmdEnregistrer", "EcrMenusEnregistrer", "Ctrl+E", 0, TypeCommandeMenu::CmdEnregistrerClick, true},
        {"CmdImprimer1", "EcrMenusImprimer", "Ctrl+I", 0, TypeCommandeMenu::CmdImpressionContexteClick, true},
        {"CmdSelectionnerToutAvecPere", "", "Ctrl+Shift+A", 0, TypeCommandeMenu::CmdSelectionnerToutAvecPereClick, true},
        {"CmdAffecterMaxHeuresHebdo", "EcrMenusAffecterMHH", "", 2, TypeCommandeMenu::CmdAffecterMaxHeuresClick, false},
        {"CmdAffecterApportMensuel", "", "", 7, TypeCommandeMenu::CmdAffecterUnApportClick, false},
        {"CmdRendreCoursVariablesCumulables", "EcrMenusRendreCoursVariablesCumulables", "", 12,
         TypeCommandeMenu::CmdModifierProprietesPlacementCoursClick, true},
        {"CmdExtraireSelection", "EcrMenusExtraireSelection", "Ctrl+X", 1, TypeCommandeMenu::CmdExtraireClick, true},
        {"CmdExtraireRessourcesDeSelection", "EcrMenusExtraireRessourcesSelection", "Ctrl+U", 0,
         TypeCommandeMenu::CmdExtraireRessourcesDeSelectionClick, true},
        {"CmdChoisirCrsDepositionner", "EcrMenusCoursDepositionnes", "", 5, TypeCommandeMenu::CmdChoisirFamilleClick, true},
        {"CmdDeverrouillerExtraits", "EcrMenuslesCoursExtraits", "", 5, TypeCommandeMenu::CmdDeverrouillerExtraitsClick, true},
        {"CmdChercherDepositionner3", "", "Ctrl+3", 3, TypeCommandeMenu::CmdChercherDepositionner1Click, true},
        {"CmdDbgFenetreTraceCalcul", "", "", 0, TypeCommandeMenu::CmdFenetreTraceCalcul, false},
        {"ChargerBaseDebut", "SupConst&ouvrir_une_base_...8", "Ctrl+O", 0, TypeCommandeMenu::CmdChargerBaseClick, true},
        {"QuitterDebut", "EcrMenusQuitter", "Ctrl+Q", 0, TypeCommandeMenu::CmdQuitterClick, true},
        {"CmdTestsParametres", "", "", 0, TypeCommandeMenu::CmdTestParametreBaseClick, true},
        {"TitreVerrouillage", "EcrMenusEtatVerrouillage", "", 0, TypeCommandeMenu::Aucune, true},
    };
    TFicheMenus& f = Creer();
    for (const TCas& c : cas) {
        const QString nom = QString::fromUtf8(c.Nom);
        QAction* item = f.Item(nom);
        ASSERT_NE(item, nullptr) << c.Nom;
        const TDescriptionItemMenu* d = nullptr;
        // There is no early exit, so the last row of that name is the one compared.
        for (const TDescriptionItemMenu& e : ItemsMenus())
            if (QString::fromUtf16(e.Nom) == nom)
                d = &e;
        ASSERT_NE(d, nullptr) << c.Nom;
        EXPECT_EQ(d->Texte == TypeTexteItem::Cle ? QString::fromUtf16(d->Cle) : QString(), QString::fromUtf8(c.Cle)) << c.Nom;
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromUtf8(c.Raccourci))) << c.Nom;
        EXPECT_EQ(TagItem(*item), c.Tag) << c.Nom;
        EXPECT_EQ(CommandeItem(*item), c.Commande) << c.Nom;
        // This reads the action's own flag, so no window has to be shown for it to be true.
        EXPECT_EQ(item->isVisible(), c.Visible) << c.Nom;
    }
    // Hidden or disabled at the start as the table says, and shown by the creation.
    EXPECT_FALSE(f.Item(u"ChargerBaseDebut")->isEnabled());
    EXPECT_FALSE(f.Item(u"CmdImprimerSp")->isEnabled());
    EXPECT_TRUE(f.Item(u"CmdAffecterCivilite")->isVisible());
    EXPECT_TRUE(f.Item(u"CmdModifierPublicationOui")->isVisible());
    EXPECT_FALSE(f.Item(u"CmdCreerRaccourci")->isVisible());
    EXPECT_FALSE(f.Item(u"CmdCreerRaccourci")->isEnabled());
    EXPECT_FALSE(f.Item(u"CmdMenuSARVEXCh")->isVisible());
    EXPECT_FALSE(f.Item(u"PopUpDebug")->isVisible());
    // The radio group is kept as a dynamic property. A missing property would convert to 0, so 1
    // also shows that the property was set.
    EXPECT_EQ(f.Item(u"CmdGererProfilMessagerie")->property("GroupeRadio").toInt(), 1);
    // Pictures: the base menu's list, and the placement properties' own.
    EXPECT_EQ(f.ListeImagesCommandes().size(), 21);
    // Addresses are compared, not contents: the menu refers to the form's own list and holds no
    // copy, so a picture changed in the list is changed for the menu too.
    EXPECT_EQ(f.MenuCharge()->Images(), &f.ListeImagesCommandes());
    // Positions in the list of 21 pictures, counted from 0, so 20 is the highest one allowed.
    // Inserting a picture in the middle of the list shifts those after it and breaks these
    // numbers.
    EXPECT_EQ(TSXMainMenu::ImageIndex(*f.Item(u"CmdDeverrouiller")), 17);
    EXPECT_EQ(TSXMainMenu::ImageIndex(*f.Item(u"CmdModifierSexeM")), 13);
    EXPECT_EQ(f.ImagesProprietesPlacement().size(), 5);
    EXPECT_FALSE(f.Item(u"CmdRendreCoursFixes")->icon().isNull());
    // The timer is set to five seconds but not started by the creation; whoever needs it must
    // start it.
    EXPECT_EQ(f.TimerException()->interval(), 5000);
    EXPECT_FALSE(f.TimerException()->isActive());
}

TEST_F(FicheMenus, AspectDesDeuxMenus)
{
    TFicheMenus& f = Creer();
    for (TSXMainMenu* m : {f.MenuCharge(), f.MenuDebut()}) {
        EXPECT_EQ(m->MenuItemHeight, 17);
        EXPECT_EQ(m->SeparatorHeight, 10);
        EXPECT_EQ(m->BarWidth, 18);
        EXPECT_EQ(m->RayonCourbure, 8);
        EXPECT_TRUE(m->FlatMenu);
        EXPECT_EQ(m->Color, QColor(0xEC, 0xEC, 0xEC));
        EXPECT_EQ(m->SelectedColor, QColor(0x81, 0x81, 0x81));
        EXPECT_EQ(m->EndGradientColor, QColor(0xCB, 0xCB, 0xCB));
    }
    EXPECT_EQ(f.PopupReouvrir()->Color, QColor(0xE2, 0xE2, 0xE2));
    EXPECT_FALSE(f.PopupReouvrir()->PositionnementLikeBarMenu);
    // The File menus as drawn.
    for (const char16_t* nom : {u"FileMenu", u"FichierDebut"}) {
        QMenu* fichier = f.SousMenu(nom);
        ASSERT_NE(fichier, nullptr);
        // The menu is never shown, so it has to be given its natural size before the image is made
        // from that size.
        fichier->adjustSize();
        QImage image(fichier->size(), QImage::Format_RGB32);
        // Magenta is a background the menu's grey palette does not contain, so any pixel the menu
        // leaves unpainted shows up in the comparison.
        image.fill(Qt::magenta);
        fichier->render(&image);
        EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferencesMenus, QString::fromUtf16(nom)));
    }
}

TEST_F(FicheMenus, LesLibellesSuiventLaLangue)
{
    TFicheMenus& f = Creer();
    // Without a language module: the French captions of the form.
    EXPECT_EQ(f.Item(u"CmdEnregistrer")->text(), QStringLiteral("&Enregistrer"));
    // The blanks and dashes belong to the form and only the word between them is translated, so
    // the same frame is expected around RESOURCES further down.
    EXPECT_EQ(f.Item(u"EditerSepRessources")->text(), QStringLiteral("                     ------   RESSOURCES   ------"));
    EXPECT_EQ(f.Item(u"CmdImportLDAP")->text(), QStringLiteral("Importer depuis un annuaire LDAP"));
    // Only a few keys are supplied. Items whose key is present must change during this call,
    // through the form's reaction to the language change.
    ASSERT_TRUE(Traductions.Charger({{QStringLiteral("EcrMenusEnregistrer"), QStringLiteral("&Save")},
                                     {QStringLiteral("EcrMenusFichier"), QStringLiteral("&File")},
                                     {QStringLiteral("EcrMenusQuitter"), QStringLiteral("&Quit")},
                                     {QStringLiteral("SupConstRessources10"), QStringLiteral("RESOURCES")},
                                     {QStringLiteral("SupConstCours5"), QStringLiteral("COURSES")},
                                     {QStringLiteral("SupConstA_propos2"), QStringLiteral("About")}}));
    // At once: no turn of the event loop in between.
    EXPECT_EQ(f.Item(u"CmdEnregistrer")->text(), QStringLiteral("&Save"));
    EXPECT_EQ(f.SousMenu(u"FileMenu")->title(), QStringLiteral("&File"));
    EXPECT_EQ(f.Item(u"QuitterDebut")->text(), QStringLiteral("&Quit"));
    EXPECT_EQ(f.Item(u"EditerSepRessources")->text(), QStringLiteral("                     ------   RESOURCES   ------"));
    EXPECT_EQ(f.Item(u"EditerSepCours")->text(), QStringLiteral("                            ------ COURSES ------"));
    // One key supplies both captions, and the form adds the ending: "About" becomes "About..." in
    // the menu without a base and "About ..." with a space in the other. The difference is
    // expected.
    EXPECT_EQ(f.Item(u"AproposDebut")->text(), QStringLiteral("About..."));
    EXPECT_EQ(f.Item(u"Apropos1")->text(), QStringLiteral("About ..."));
    EXPECT_EQ(f.Item(u"CmdLumerel")->text(), QStringLiteral("LUMEREL"));
    // These items must end up with an empty caption after the language change, not with the French
    // one.
    for (const char16_t* vide : {u"CmdTransformerCours", u"CmdExtraireCoursPartages", u"CmdTrouverUneSolution",
                                 u"CmdChercherDepositionner1", u"CmdChercherDepositionner2", u"CmdChercherDepositionner3",
                                 u"CmdOptimiserOzM", u"CmdLancerMultiCalcul", u"CmdResultats"})
        EXPECT_TRUE(f.Item(vide)->text().isEmpty()) << QString::fromUtf16(vide).toStdString();
    // An item outside the captions table keeps the form's caption.
    EXPECT_EQ(f.Item(u"CmdSelectionnerTout")->text(), QStringLiteral("&Tout sélectionner"));
    // The second module replaces the first and does not add to it. EcrMenusEnregistrer is found
    // and gives "&Speichern", while the key for RESSOURCES is now missing, so the French word
    // returns instead of the earlier English one.
    ASSERT_TRUE(Traductions.Charger({{QStringLiteral("EcrMenusEnregistrer"), QStringLiteral("&Speichern")}}));
    EXPECT_EQ(f.Item(u"CmdEnregistrer")->text(), QStringLiteral("&Speichern"));
    EXPECT_EQ(f.Item(u"EditerSepRessources")->text(), QStringLiteral("                     ------   RESSOURCES   ------"));
}

TEST_F(FicheMenus, TitresCentresParDesBlancsAlternes)
{
    TFicheMenus& f = Creer();
    QMenu menu;
    QAction* titre = menu.addAction(QStringLiteral("TITRE"));
    QAction* commande = menu.addAction(QStringLiteral("Une commande nettement plus large que le titre"));
    // The empty handler is what makes this item a command. An item with nothing connected to its
    // click is taken as a title, and would be padded with blanks itself.
    QObject::connect(commande, &QAction::triggered, [] {});
    QAction* separateur = menu.addSeparator();
    // Wider than every other item but hidden. If hidden items were measured, the title would be
    // padded up to this width and the upper bound checked below would fail.
    QAction* cache = menu.addAction(QStringLiteral("Un item caché bien plus large que tous les autres items du menu"));
    QObject::connect(cache, &QAction::triggered, [] {});
    cache->setVisible(false);
    (void)separateur;
    f.CentrerTitresMenu(&menu);
    QFont police;
    // The widths must be measured with the font the centring uses; with another font the
    // comparisons would be off by a few blanks.
    TMenuUtilitaires::Menu_GetSystemFont(police);
    const QFontMetrics mesure(police);
    const QString centre = titre->text();
    const int devant = int(centre.indexOf(QStringLiteral("TITRE")));
    // What is left after the front blanks and the five letters of TITRE. For a text of 14
    // characters with 5 blanks in front, 14 - 5 - 5 leaves 4 behind, which the next check accepts
    // as one more in front.
    const int derriere = int(centre.size() - devant - 5);
    // Front first, then alternately: the front has as many blanks as the back, or one more.
    EXPECT_GT(devant, 0);
    EXPECT_TRUE(devant == derriere || devant == derriere + 1) << devant << " " << derriere;
    // Padding goes on until the title is at least as wide as the widest visible command.
    EXPECT_GE(mesure.horizontalAdvance(centre), mesure.horizontalAdvance(commande->text()));
    // Checks that padding stopped in time. With 4 blanks on each side, the last one is removed and
    // 4 and 3 remain; with 4 and 3, one is removed from each end and 3 and 2 remain. The shortened
    // title may be at most as wide as the command, hence the + 1 with a strict comparison.
    EXPECT_LT(mesure.horizontalAdvance(centre.chopped(1).mid(devant == derriere ? 0 : 1)),
              mesure.horizontalAdvance(commande->text()) + 1);
    // Centred again: the same, not wider.
    f.CentrerTitresMenu(&menu);
    // Centring must not build on the blanks of an earlier pass, since it can be run again on the
    // same menu; otherwise the title would grow each time.
    EXPECT_EQ(titre->text(), centre);

    // A title wider than every item stays as it is.
    QMenu large;
    QAction* grandTitre = large.addAction(QStringLiteral("UN TITRE BIEN PLUS LARGE QUE LES COMMANDES"));
    QObject::connect(large.addAction(QStringLiteral("Court")), &QAction::triggered, [] {});
    f.CentrerTitresMenu(&large);
    EXPECT_EQ(grandTitre->text(), QStringLiteral("UN TITRE BIEN PLUS LARGE QUE LES COMMANDES"));

    // In the State menu: its title items (no handler) are centred, its commands left alone.
    f.CentrerTitresMenu(f.SousMenu(u"MenuEtat"));
    // The title is only known to start with a blank, as the number of blanks depends on the font;
    // the text itself is compared once trimmed.
    EXPECT_TRUE(f.Item(u"TitreVerrouillage")->text().startsWith(QLatin1Char(' ')));
    EXPECT_EQ(f.Item(u"TitreVerrouillage")->text().trimmed(), QStringLiteral("VERROUILLAGE A LA MEME PLACE"));
    EXPECT_EQ(f.Item(u"CmdVerrouillerResPlanning")->text(), QStringLiteral("&Verrouiller à la même place les cours sélectionnés"));
}

TEST_F(FicheMenus, CopierCollerLaissesAuxChampsDeSaisie)
{
    EXPECT_EQ(TFicheMenus::RaccourciCtrl(QString()), QKeySequence(QStringLiteral("Ctrl+?")));
    // The case of the letter does not matter: "c" and "C" give the same key sequence.
    EXPECT_EQ(TFicheMenus::RaccourciCtrl(QStringLiteral("c")), QKeySequence(QStringLiteral("Ctrl+C")));
    TFicheMenus& f = Creer();
    EXPECT_EQ(f.Item(u"CmdExporterVersPressePapier")->shortcut(), QKeySequence(QStringLiteral("Ctrl+?")));
    EXPECT_EQ(f.Item(u"CmdImporterPressePapier")->shortcut(), QKeySequence(QStringLiteral("Ctrl+?")));

    // A list's edit field in a window that shows the base menu, the clipboard item shown.
    int copies = 0;
    f.DefinirGestionnaire(TypeCommandeMenu::CmdExportASCIIClick, [&copies](QAction*) { ++copies; });
    // Qt keeps the shortcut of a hidden action inactive, so the item is shown to let it compete
    // for the key. Left hidden, it could not take Ctrl+C whatever its shortcut was, and the test
    // would prove nothing.
    f.Item(u"CmdExporterVersPressePapier")->setVisible(true);
    QWidget fenetre;
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->setMenuBar(f.MenuCharge());
    auto* champ = new QLineEdit(QStringLiteral("texte de la liste"), &fenetre);
    disposition->addWidget(champ);
    fenetre.show();
    // Shortcuts and focus depend on the active window, so the test waits for activation before it
    // sends a key.
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    champ->setFocus();
    champ->selectAll();
    // Emptied first, so that the text found afterwards can only come from this key press.
    QApplication::clipboard()->clear();
    QTest::keyClick(champ, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("texte de la liste"));
    EXPECT_EQ(copies, 0);
    // The layout made the window the parent of the menu bar, but the form owns it. Both links are
    // undone before the local window is destroyed; otherwise the window would delete the menu bar
    // and the form would delete it again.
    disposition->setMenuBar(nullptr);
    f.MenuCharge()->setParent(nullptr);
}

TEST_F(FicheMenus, F5ActualiseSansItemVisible)
{
    TFicheMenus& f = Creer();
    // The F5 item is made together with the menu of displays; before this call, Item finds nothing
    // under that name.
    f.ConstruireMenuAfficher();
    QAction* f5 = f.Item(u"F5");
    ASSERT_NE(f5, nullptr);
    // A hidden action does not react to its shortcut in Qt by itself, so the refresh counted below
    // depends on the form making the key work without a visible item.
    EXPECT_FALSE(f5->isVisible());
    EXPECT_EQ(f5->shortcut(), QKeySequence(Qt::Key_F5));
    QWidget fenetre;
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->setMenuBar(f.MenuCharge());
    auto* champ = new QLineEdit(&fenetre);
    disposition->addWidget(champ);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_F5);
    // Exactly one: the key must reach the refresh, and must not reach it by two routes.
    EXPECT_EQ(Actualisations, 1);
    disposition->setMenuBar(nullptr);
    f.MenuCharge()->setParent(nullptr);
}

TEST_F(FicheMenus, TestsDeLaLigneDeCommandeUneSeuleFois)
{
    struct TCas
    {
        const char* Ligne; // nullptr: no option
        int Services;
        int Fermetures;
    };
    // "services" in the list runs the services handler once; "calcul" alone does not, yet the main
    // window is still closed. Without the option nothing runs and nothing closes.
    const TCas cas[] = {{"calcul,services,charge", 1, 1}, {"calcul", 0, 1}, {nullptr, 0, 0}};
    for (const TCas& c : cas) {
        LigneUnitTests = c.Ligne ? QString::fromUtf8(c.Ligne) : QString();
        Fermetures = 0;
        InitialisationsTests = 0;
        TFicheMenus& f = Creer();
        int services = 0;
        f.DefinirGestionnaire(TypeCommandeMenu::CmdTestsServicesClick, [&services](QAction*) { ++services; });
        EXPECT_FALSE(f.TestsFaits());
        Run.Invoquer(nullptr);
        // The run event may be raised more than once, but the tests run on the first occasion
        // only. A second run would make the counters 2.
        Run.Invoquer(nullptr);
        // Becomes true even when there is no option: it means the command line has been dealt
        // with, not that tests were run.
        EXPECT_TRUE(f.TestsFaits());
        EXPECT_EQ(services, c.Services) << (c.Ligne ? c.Ligne : "-");
        EXPECT_EQ(Fermetures, c.Fermetures) << (c.Ligne ? c.Ligne : "-");
        // The services are prepared whenever the option is given, even for "calcul", which does
        // not call the services handler.
        EXPECT_EQ(InitialisationsTests, c.Ligne ? 1 : 0);
        // The handler holds a reference to the local counter, and the form listens to Run.
        // Destroying the form here ends both before the next turn makes its own.
        Menus.reset();
    }
    // The form leaves the run event when it goes.
    Run.Invoquer(nullptr);
    EXPECT_EQ(Fermetures, 0);
}

TEST_F(FicheMenus, MenuDesAffichages)
{
    TFicheMenus& f = Creer();
    QMenu* menu = f.SousMenu(u"MenuAfficher");
    Moteur->AvecArbre = false;
    f.ConstruireMenuAfficher();
    EXPECT_TRUE(menu->actions().isEmpty());
    Moteur->AvecArbre = true;
    f.ConstruireMenuAfficher();
    // Two work groups and the F5 item; built only when empty.
    ASSERT_EQ(menu->actions().size(), 3);
    f.ConstruireMenuAfficher();
    // A second construction on a filled menu is a no-op; without that test the three items would
    // become six.
    EXPECT_EQ(menu->actions().size(), 3);
    QAction* plannings = menu->actions().at(0);
    QAction* etats = menu->actions().at(1);
    EXPECT_EQ(plannings->text(), QStringLiteral("Plannings"));
    EXPECT_TRUE(plannings->isVisible());
    EXPECT_FALSE(etats->isVisible());
    ASSERT_NE(plannings->menu(), nullptr);
    QAction* cours = plannings->menu()->actions().at(0);
    ASSERT_NE(cours->menu(), nullptr);
    QStringList affichages;
    for (QAction* a : cours->menu()->actions())
        affichages << a->text();
    EXPECT_EQ(affichages, (QStringList{QStringLiteral("Liste"), QStringLiteral("Grille")}));
    // Choosing a display asks the engine for its full address, group, tab and display joined by
    // dots, with the change forced.
    cours->menu()->actions().at(1)->trigger();
    EXPECT_EQ(Moteur->Permutations, QStringList{QStringLiteral("PLANNINGS.COURS.GRILLE (force)")});
    TOnglet* onglet = Moteur->Groupes().GroupeDeTravailDeID(QStringLiteral("PLANNINGS"))->Onglets().OngletDeID(QStringLiteral("COURS"));
    // The test engine only records the address, so it is not what moves the tab's current display;
    // this reads the choice back from the tree itself.
    EXPECT_EQ(onglet->Affichages().AffichageCourant()->ID(), QStringLiteral("GRILLE"));
    // Emptied when the tree changes, built again after.
    f.ViderMenuAfficher();
    EXPECT_TRUE(menu->actions().isEmpty());
    // Emptying also removes the F5 item, so callers should look it up by name after each
    // construction and not keep the pointer.
    EXPECT_EQ(f.Item(u"F5"), nullptr);
    f.ConstruireMenuAfficher();
    EXPECT_EQ(menu->actions().size(), 3);
}

TEST_F(FicheMenus, GestionnairesLiesParCommande)
{
    TFicheMenus& f = Creer();
    // Every item clicked with nothing bound does nothing.
    const QList<TypeCommandeMenu> nonLiees = f.CommandesNonLiees();
    // Items that open a drop-down are left out, as are those bound to SortieEditionListe, which
    // the form handles itself.
    for (const TDescriptionItemMenu& d : ItemsMenus())
        if (QAction* item = f.Item(d.Nom); item && !item->menu() && d.Commande != TypeCommandeMenu::SortieEditionListe)
            item->trigger();
    // Quit was among the items clicked. The form does not link it to closing the main window: that
    // takes a handler bound from outside.
    EXPECT_EQ(Fermetures, 0);
    // The form fills its own; the quick buttons' and the recent bases' are listed too.
    for (const TypeCommandeMenu propre : {TypeCommandeMenu::SortieEditionListe, TypeCommandeMenu::MenuAfficherClick,
                                          TypeCommandeMenu::CmdActualiserAffichageClick}) {
        EXPECT_TRUE(f.GestionnaireRempli(propre)) << NomCommandeMenu(propre).toStdString();
        EXPECT_FALSE(nonLiees.contains(propre)) << NomCommandeMenu(propre).toStdString();
    }
    for (const TypeCommandeMenu autre : {TypeCommandeMenu::RechargerBaseNumeroClick, TypeCommandeMenu::MailBtnClick,
                                         TypeCommandeMenu::BtnSMSClick, TypeCommandeMenu::CmdQuitterClick,
                                         TypeCommandeMenu::CmdFenetreTraceCalcul})
        EXPECT_TRUE(nonLiees.contains(autre)) << NomCommandeMenu(autre).toStdString();
    // The list was taken before the test bound anything, so the commands called are those still
    // unbound plus the three the form fills itself.
    EXPECT_EQ(nonLiees.size() + 3, f.CommandesAppelees().size());
    // An identifier binds nothing and names nothing outside the list.
    f.DefinirGestionnaire(TypeCommandeMenu::Aucune, [](QAction*) {});
    EXPECT_FALSE(f.GestionnaireRempli(TypeCommandeMenu::Aucune));
    EXPECT_EQ(NomCommandeMenu(TypeCommandeMenu::CmdQuitterClick), QStringLiteral("CmdQuitterClick"));
    EXPECT_TRUE(NomCommandeMenu(TypeCommandeMenu::Aucune).isEmpty());

    // One handler serves several items; the item comes as sender.
    QList<QAction*> emetteurs;
    f.DefinirGestionnaire(TypeCommandeMenu::CmdArchiveBaseClick, [&emetteurs](QAction* A) { emetteurs << A; });
    f.Item(u"CmdRecupererBase")->trigger();
    f.Item(u"CmdArchiverCompacterBaseDebut")->trigger();
    EXPECT_EQ(emetteurs, (QList<QAction*>{f.Item(u"CmdRecupererBase"), f.Item(u"CmdArchiverCompacterBaseDebut")}));
    // The tag tells apart items that share a command: the handler receives the item as sender and
    // reads 1 here for the recovery item.
    EXPECT_EQ(TagItem(*emetteurs.first()), 1);

    // A second binding of a bound name is recorded once; taking over the form's own, clearing a
    // name and binding it afresh are not rebinds.
    EXPECT_TRUE(f.CommandesRedefinies().isEmpty());
    // Here a handler from outside replaces the form's own, which is not counted. The same call
    // made again below replaces an outside handler, and that one is.
    f.DefinirGestionnaire(TypeCommandeMenu::SortieEditionListe, [](QAction*) {});
    // The empty handler unbinds the command, so the binding that follows finds nothing to replace
    // and is not counted.
    f.DefinirGestionnaire(TypeCommandeMenu::CmdArchiveBaseClick, {});
    f.DefinirGestionnaire(TypeCommandeMenu::CmdArchiveBaseClick, [&emetteurs](QAction* A) { emetteurs << A; });
    EXPECT_TRUE(f.CommandesRedefinies().isEmpty());
    // Both turns replace a bound outside handler, yet the command must appear once in the list.
    for (int i = 0; i < 2; ++i)
        f.DefinirGestionnaire(TypeCommandeMenu::CmdArchiveBaseClick, [&emetteurs](QAction* A) { emetteurs << A; });
    f.DefinirGestionnaire(TypeCommandeMenu::SortieEditionListe, [](QAction*) {});
    // The order is that of the first counted replacement: CmdArchiveBaseClick in the loop, then
    // SortieEditionListe.
    EXPECT_EQ(f.CommandesRedefinies(), (QList<TypeCommandeMenu>{TypeCommandeMenu::CmdArchiveBaseClick, TypeCommandeMenu::SortieEditionListe}));

    // The quick buttons reach their handlers.
    QStringList rapides;
    for (const TypeCommandeMenu c :
         {TypeCommandeMenu::CmdChargerBaseClick, TypeCommandeMenu::RechercherBaseClick, TypeCommandeMenu::CmdEnregistrerClick,
          TypeCommandeMenu::CmdImpressionContexteClick, TypeCommandeMenu::MailBtnClick, TypeCommandeMenu::BtnCourrierClick,
          TypeCommandeMenu::BtnEtiquetteClick, TypeCommandeMenu::BtnSMSClick, TypeCommandeMenu::BtnModeFonctionnementClick})
        f.DefinirGestionnaire(c, [&rapides, c](QAction*) { rapides << NomCommandeMenu(c); });
    for (TypeCommandeRapide c : {TypeCommandeRapide::ChargerBase, TypeCommandeRapide::RechercherBase,
                                 TypeCommandeRapide::Enregistrer, TypeCommandeRapide::ImpressionContexte,
                                 TypeCommandeRapide::EnvoiEmail, TypeCommandeRapide::Courrier, TypeCommandeRapide::Etiquette,
                                 TypeCommandeRapide::SMS, TypeCommandeRapide::ModeFonctionnement})
        f.ExecuterCommande(c);
    // One entry for each quick command; one that reached no handler would leave eight.
    EXPECT_EQ(rapides.size(), 9);
    EXPECT_EQ(f.MenuPrincipal(true), f.MenuCharge());
    EXPECT_EQ(f.MenuPrincipal(false), f.MenuDebut());
    EXPECT_TRUE(f.ItemVisible(TypeItemMenuRapide::Enregistrer));
    // The quick button's state is carried to the menu item itself: disabling Imprimer disables
    // CmdImprimer1.
    f.SetItemActif(TypeItemMenuRapide::Imprimer, false);
    EXPECT_FALSE(f.Item(u"CmdImprimer1")->isEnabled());
}

TEST_F(FicheMenus, OuvrirUnMenuTermineLaSaisieEnCours)
{
    TFicheMenus& f = Creer();
    QMenu* editer = f.SousMenu(u"Editer1");
    SaisieOuverte = false;
    // The signal is emitted directly, which runs the form's handler without opening a pop-up. With
    // no input in progress, the menu must stay enabled.
    emit editer->aboutToShow();
    EXPECT_TRUE(f.Item(u"Editer1")->isEnabled());
    SaisieOuverte = true;
    emit editer->aboutToShow();
    EXPECT_FALSE(SaisieOuverte);
    // The menu stays disabled because no menu-state pass runs in this test;
    // ReactiverMenuSortieEdition is what enables it again.
    EXPECT_FALSE(f.Item(u"Editer1")->isEnabled());
}

TEST_F(FicheMenus, MoteursDesParametresEtPasseAuRepos)
{
    TFicheMenus& f = Creer();
    // The creation hands the parameters menu to its engine, once, with the menu's object name
    // already set.
    EXPECT_EQ(Moteur->MenusConstruits, QStringList{QStringLiteral("MenuParametre")});
    EXPECT_TRUE(static_cast<bool>(Moteur->GetClasseFicheModale()));
    // Straight after creation the availability callbacks are filled, so they can be called without
    // a test for emptiness, and they answer false until a grid screen replaces them.
    for (const auto& rappel : {f.OnCmdPlacerAmenagerEnabled, f.OnCmdSelectionPartielEnabled, f.OnCmdPermuterDeuxSeanceEnabled,
                               f.OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled})
        EXPECT_FALSE(rappel(1));

    // The idle pass runs once the events are handled, once for a burst of input.
    int passes = 0;
    f.PasseEtatMenus = [&passes] { ++passes; };
    QApplication::processEvents();
    const int apresDemarrage = passes;
    // Creation itself schedules a pass. Only a minimum is required, and the later counts are
    // relative to this one.
    EXPECT_GE(apresDemarrage, 1);
    // This widget has no link with the form, so the input that triggers a pass is not limited to
    // the form's own menus or window.
    QWidget cible;
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&cible, &touche);
    QApplication::sendEvent(&cible, &touche);
    // The pass is scheduled but has not run: sending the events directly does not run it, the next
    // turn of the event loop does.
    EXPECT_TRUE(f.Inactivite().PassePrevue());
    QApplication::processEvents();
    EXPECT_EQ(passes, apresDemarrage + 1);
    QApplication::processEvents();
    // Without new input there is no new pass: running one does not schedule another.
    EXPECT_EQ(passes, apresDemarrage + 1);
    // None under a modal file dialog.
    f.SuspendreInactivite();
    QApplication::sendEvent(&cible, &touche);
    QApplication::processEvents();
    EXPECT_EQ(passes, apresDemarrage + 1);
    f.ReprendreInactivite();
    QApplication::processEvents();
    // No input is sent after the resumption, yet one pass runs, so the state missed while
    // suspended is caught up. From a start of 1, the count goes to 2 after the burst, stays at 2
    // while suspended and ends at 3.
    EXPECT_EQ(passes, apresDemarrage + 2);
}

} // namespace
