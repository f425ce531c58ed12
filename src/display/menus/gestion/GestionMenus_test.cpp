// The menu commands of placement and lists, identifiers, mailing, exchanges and verification,
// driven through the real menu form's items (offscreen) with spies for the program's work and
// the recording message box.

#include "display/menus/gestion/GestionMenus.h"

#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/testing/MessagesEssai.h"
#include "core/fichiers/RegistreApplication.h"
#include "data/acces/StatutRefus.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/ItemsMenuGeneral.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "display/menus/gestion/MenuItemOV.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <map>
#include <tuple>
#include <stdexcept>

using namespace orv;

namespace {

const TypeGenreListe GL_Aucune = TypeGenreListe::GL_Aucune;

// Shared bench of the tests: a real menu form, a context of recording functions and the fields
// those functions read. A test assigns the work it wants to observe in Contexte, calls Creer(),
// sets Genre, Ids, Selections or Droits, clicks, then compares the recorded calls. The functions
// capture the fixture or the test's locals by reference, so those values can still change between
// two clicks.
class GestionMenus : public ::testing::Test
{
protected:
    // The order counts: the settings roots are moved before the registry is set up, and the form
    // is made last, once the module, the registry, the translations and its own context are in
    // place.
    GestionMenus()
    {
        InitialiserModule_display_menus();
        // Both roots lie in the test's temporary folder, so whatever is stored under them stays
        // apart from the settings of the machine and of the person running the tests.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        // Short texts stand for the real translations of the keys the tests compare. A message
        // built from two keys can then be checked exactly, as "Défauts\nRéparer ?" is.
        Traductions.Charger({{QStringLiteral("SupMailAucunDestinataireAvecAdresse"), QStringLiteral("Aucun destinataire")},
                             {QStringLiteral("EcrMenusPbEcritureSurC"), QStringLiteral("Ecriture impossible")},
                             {QStringLiteral("SupMAjFTPEnregistrezAvantMiseAJourFTP"), QStringLiteral("Enregistrez d'abord")},
                             {QStringLiteral("EcrMenusDefautsDetectes"), QStringLiteral("Défauts")},
                             {QStringLiteral("EcrMenusVoulezVousReparerBase"), QStringLiteral("Réparer ?")},
                             {QStringLiteral("EcrMenusAucunDefautsDetectes"), QStringLiteral("Aucun défaut")},
                             {QStringLiteral("EcrMenusReparationEffectuee"), QStringLiteral("Effectuée")},
                             {QStringLiteral("EcrMenusVerificationInterrompue"), QStringLiteral("Interrompue :")},
                             {QStringLiteral("EcrMenusDepositionnerSelection"), QStringLiteral("Déplacer la sélection")}});
        // Answers whether an input was open and closes it in the same step: true once, then false
        // until a test sets SaisieOuverte again. The function given to Contexte.Monde below takes
        // from the same flag, so whichever of the two is asked first gets the true.
        ContexteFiche.TerminerSaisie = [this] { return std::exchange(SaisieOuverte, false); };
        ContexteFiche.MenuSarvexVisible = [] { return true; };
        Menus = FairePossede<TFicheMenus>(ContexteFiche);

        TMondeMenus& m = Contexte.Monde;
        m.GenreListe = [this] { return Genre; };
        // Levels 0, 1 and 2 are the group, the tab and the display, as in PLANNINGS, COURS, LISTE.
        // The array index is not checked, so a level outside 0 to 2 must not be asked for.
        m.Identifiant = [this](int ANiveau) { return Ids[size_t(ANiveau)]; };
        // A kind of list the test did not fill gets an empty vector from the map, which is how a
        // test expresses "nothing selected".
        m.Selection = [this](TypeGenreListe AGenre) { return Selections[AGenre]; };
        m.TerminerSaisie = [this] { return std::exchange(SaisieOuverte, false); };
        // Gives a copy of the rights as they are at the moment of the call, so a test may grant or
        // withdraw one after Creer() and the next command sees it.
        m.Droits = [this] { return Droits; };
        m.MettreAJourLignes = [this](TypeGenreListe AGenre) { Journal << QStringLiteral("lignes %1").arg(int(AGenre)); };
        m.RafraichirAffichageCourant = [this] { Journal << QStringLiteral("rafraichir"); };
        m.RafraichirAvecListePrimaire = [this] { Journal << QStringLiteral("rafraichir liste"); };
        // Writes the three identifiers joined by dots, plus " force" when the flag is set:
        // PLANNINGS, COURS, GRILLEOZMNG with true gives "permuter PLANNINGS.COURS.GRILLEOZMNG
        // force". A test comparing the Journal therefore checks the flag as well as the
        // destination.
        m.Permuter = [this](const QString& G, const QString& O, const QString& A, bool F) {
            Journal << QStringLiteral("permuter %1.%2.%3%4").arg(G, O, A, F ? QStringLiteral(" force") : QString());
        };
    }
    // The two resets are explicit because members are destroyed after this body: without them the
    // commands and the form would outlive the registry released here. The commands go first since
    // they hold a reference to the form.
    ~GestionMenus() override
    {
        Gestion.reset();
        Menus.reset();
        LibererRegistre();
        // The roots must not stay on FDossier's folder, which is deleted with the fixture's
        // members just after this.
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    // Makes the commands from the context as filled so far. The constructor takes the context by
    // value, so a function assigned to Contexte after this call does not reach them; a test
    // assigns its functions first and varies their answers through captured variables.
    TGestionMenus& Creer()
    {
        Gestion = FairePossede<TGestionMenus>(*Menus, Contexte);
        return *Gestion;
    }
    // Triggers a form item by its name, the way a user's click would. The assertion leaves this
    // helper alone, not the calling test: an unknown name is recorded as a failure and the test
    // goes on to its next statement.
    void Cliquer(const char16_t* AItem) const
    {
        QAction* item = Menus->Item(AItem);
        ASSERT_NE(item, nullptr) << QString::fromUtf16(AItem).toStdString();
        item->trigger();
    }
    // The texts of the recorded messages, in the order shown. Comparing the whole list also proves
    // that no further message appeared; titles, types and buttons are read from Boite directly.
    QStringList TextesMessages() const
    {
        QStringList textes;
        for (const test::TMessageEnregistre& m : Boite.Messages)
            textes << m.Message;
        return textes;
    }

    QTemporaryDir FDossier;
    test::TTraductionsEssai Traductions;
    // Starts empty with each test; a test that runs several cases clears Messages between them to
    // count the messages of one case.
    test::TEnregistreurMessages Boite;
    TContexteFicheMenus ContexteFiche;
    Possede<TFicheMenus> Menus;
    TContexteGestionMenus Contexte;
    Possede<TGestionMenus> Gestion;

    // The kind of the current list as the commands see it. A test that leaves it at GL_Aucune
    // shows that its command does not need it or chooses by another value, such as Ids.
    TypeGenreListe Genre = GL_Aucune;
    std::array<QString, 3> Ids;
    std::map<TypeGenreListe, std::vector<uint32_t>> Selections;
    // Tests turn on just the right under examination; one that runs several cases resets the whole
    // structure between them.
    TypeDroitsFonctionnels Droits;
    bool SaisieOuverte = false;
    // What the commands asked of the Monde functions that act on the display (rows, refreshes,
    // switches), in order. The work given to one family of commands is recorded in the test's own
    // lists instead.
    QStringList Journal;
};

// ---- placement and lists

TEST_F(GestionMenus, LaPersonnalisationDeLaListeSuitLeGenreEtLeGroupe)
{
    // One case: the kind of list, the group and tab shown, whether the display is one of services,
    // and the number expected by PersonnaliserListe.
    struct TCas
    {
        TypeGenreListe Genre;
        const char16_t* Groupe;
        const char16_t* Onglet;
        bool Services;
        int Attendu; // -1: nothing
    };
    // The kind alone does not decide: GL_Cours gives 18 under PLANNINGS but 20 under ETATS. On a
    // services display the tab takes over, so the same GL_Cours gives 24 under PROFESSEURS, 28
    // under SALLES and no opening under COURS. The letters list has no customisation in either
    // respect.
    const TCas cas[] = {
        {TypeGenreListe::GL_Cours, u"PLANNINGS", u"COURS", false, 18},
        {TypeGenreListe::GL_Cours, u"ETATS", u"COURS", false, 20},
        {TypeGenreListe::GL_Matiere, u"PLANNINGS", u"MATIERES", false, 0},
        {TypeGenreListe::GL_Eleve, u"PLANNINGS", u"ETUDIANTS", false, 14},
        {TypeGenreListe::GL_Parents, u"PLANNINGS", u"PARENTS", false, 16},
        {TypeGenreListe::GL_GrilleAbsence, u"ABSENCES", u"ABSENCES", false, 42},
        {TypeGenreListe::GL_Courrier, u"COURRIERSSMS", u"COURRIERS", false, -1},
        {TypeGenreListe::GL_Cours, u"ETATS", u"PROFESSEURS", true, 24},
        {TypeGenreListe::GL_Cours, u"ETATS", u"SALLES", true, 28},
        {TypeGenreListe::GL_Cours, u"ETATS", u"COURS", true, -1},
    };
    bool services = false;
    QList<std::pair<int, bool>> ouvertures;
    // Captured by reference: the loop changes the answer for each case while the commands are made
    // once.
    Contexte.Placement.AffichageServicesCourant = [&] { return services; };
    Contexte.Placement.PersonnaliserListe = [&](int32_t AGenre, bool AServices) { ouvertures << std::pair(int(AGenre), AServices); };
    Creer();
    for (const TCas& c : cas) {
        ouvertures.clear();
        Genre = c.Genre;
        Ids = {QString::fromUtf16(c.Groupe), QString::fromUtf16(c.Onglet), QStringLiteral("LISTE")};
        services = c.Services;
        Cliquer(u"CmdPersonnalisationDesListes");
        // Expects an empty list for -1, otherwise exactly one pair. The services flag must be
        // passed on with the number, and a second opening for one click would fail too.
        const auto attendu = c.Attendu < 0 ? QList<std::pair<int, bool>>() : QList<std::pair<int, bool>>{{c.Attendu, c.Services}};
        EXPECT_EQ(ouvertures, attendu) << int(c.Genre) << " " << Ids[0].toStdString();
    }
}

// Each command carries two choices, an operation and a target. Operations 0 to 4 are unplace,
// lock, unlock, not placeable and placeable; the flag is true for the selection and false for the
// extracted courses. The ResPlanning variants act on the selection as well, hence "1 selection"
// twice.
TEST_F(GestionMenus, LesEtatsDePlacementVontALaSelectionOuAuxExtraits)
{
    QStringList appels;
    Contexte.Placement.ChangerEtatCours = [&](TypeOperationPlacement AOperation, bool ASelection) {
        appels << QStringLiteral("%1 %2").arg(int(AOperation)).arg(ASelection ? u"selection" : u"extraits");
    };
    Creer();
    for (const char16_t* n : {u"CmdVerrouillerSelection", u"CmdVerrouillerResPlanning", u"CmdVerrouillerExtraits",
                              u"CmdDeverrouillerExtraits", u"CmdDepositionnerResPlanning", u"CmdNonPlacableSelection",
                              u"CmdPlacableExtraits"})
        Cliquer(n);
    EXPECT_EQ(appels, (QStringList{"1 selection", "1 selection", "1 extraits", "2 extraits", "0 selection",
                                   "3 selection", "4 extraits"}));
}

// Neither command has its work assigned in the context here. Each click must then produce one
// message, so that a program which does not supply the work still answers the user.
TEST_F(GestionMenus, SansSonTravailUneCommandeDitQuElleNEstPasDisponible)
{
    Creer();
    Cliquer(u"CmdLancerUnCalcul");
    Cliquer(u"CmdImportLDAP");
    ASSERT_EQ(Boite.Messages.size(), 2);
    EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("Cette commande n'est pas disponible sur ce système."));
}

// Two ways to an extraction. The groups command passes on the relations selected in the current
// list, {4, 9}, then switches to the groups list without force; the run-time item extracts courses
// with tag 3 and forces the switch to the grid. The Journal checks both switches and their order.
TEST_F(GestionMenus, LesExtractionsDeGroupesEtDeLaGrillePermutentLAffichage)
{
    QList<int32_t> extractions;
    std::vector<uint32_t> relations;
    Contexte.Placement.ExtraireCours = [&](int32_t ATag) { extractions << ATag; };
    Contexte.Placement.ExtraireGroupes = [&](TypeGenreListe, const std::vector<uint32_t>& A) { relations = A; };
    TGestionMenus& g = Creer();
    Genre = TypeGenreListe::GL_Eleve;
    Selections[Genre] = {4, 9};
    Cliquer(u"CmdExtrairelesGroupes");
    // Triggered through its accessor since it is made at run time and is not looked up by a name
    // in the form.
    g.ItemAjouterALExtraction()->trigger();
    EXPECT_EQ(relations, (std::vector<uint32_t>{4, 9}));
    EXPECT_EQ(extractions, QList<int32_t>{3});
    EXPECT_EQ(Journal, (QStringList{"permuter PLANNINGS.GROUPES.LISTE", "permuter PLANNINGS.COURS.GRILLEOZMNG force"}));
}

// The first click finds an input open: it closes it and selects nothing. The flag is then down, so
// the second click selects without parents (false) and the third with them (true).
TEST_F(GestionMenus, ToutSelectionnerPendantUneSaisieNeFaitQueLaTerminer)
{
    QList<bool> selections;
    Contexte.Placement.ToutSelectionner = [&](bool AAvecPeres) { selections << AAvecPeres; };
    Creer();
    SaisieOuverte = true;
    Cliquer(u"CmdSelectionnerTout");
    EXPECT_FALSE(SaisieOuverte);
    EXPECT_TRUE(selections.isEmpty());
    Cliquer(u"CmdSelectionnerTout");
    Cliquer(u"CmdSelectionnerToutAvecPere");
    EXPECT_EQ(selections, (QList<bool>{false, true}));
}

// The command takes its resource, place and mode from the item passed as sender, so the test calls
// Executer with an item of its own instead of clicking a form item.
TEST_F(GestionMenus, LaConfigurationDuPlanningLitLItemAvecRessource)
{
    QList<std::pair<TypeGenreRessourceEx, TypeFonctionnementGrille>> configurations;
    TOngletsConfigurationPlanning onglets;
    // Starts as a cancelled dialog; the function below answers false for it, and the command must
    // then leave the display alone.
    bool annule = true;
    Contexte.Placement.ConfigurerPlanning = [&](TypeGenreRessourceEx G, TypeFonctionnementGrille M, const TOngletsConfigurationPlanning& O) {
        configurations << std::pair(G, M);
        onglets = O;
        return !annule;
    };
    Creer();
    TMenuItemOV item(nullptr);
    // A new item designates no resource and has mode fg_Ozm; whoever builds such an item has to
    // set both before the command can act on a given planning.
    EXPECT_TRUE(item.FRessourceEx.EstInvalide());
    EXPECT_EQ(item.FPlace, 0u);
    EXPECT_EQ(item.FFonctionnementGrille, TypeFonctionnementGrille::fg_Ozm);
    item.FRessourceEx.Initialiser(TypeGenreRessourceEx::SalleEx, 3);
    // In the by-day mode the grid tab is left out while the courses tab stays; the fg_Ozm run
    // further down gets the grid tab and both masked-day options.
    item.FFonctionnementGrille = TypeFonctionnementGrille::fg_PlanningParJour;
    Menus->Executer(TypeCommandeMenu::BtnConfigurerGrilleRessourceClick, &item);
    ASSERT_EQ(configurations.size(), 1);
    EXPECT_EQ(configurations[0].first, TypeGenreRessourceEx::SalleEx);
    EXPECT_FALSE(onglets.OngletGrille);
    EXPECT_TRUE(onglets.OngletCours);
    EXPECT_TRUE(Journal.isEmpty()); // cancelled: nothing refreshed
    // Now the dialog is accepted, and the acceptance is what brings the refresh with the primary
    // list.
    annule = false;
    item.FFonctionnementGrille = TypeFonctionnementGrille::fg_Ozm;
    Menus->Executer(TypeCommandeMenu::BtnConfigurerGrilleRessourceClick, &item);
    EXPECT_TRUE(onglets.OngletGrille && onglets.JourMasque && onglets.MaxJoursMasque);
    EXPECT_EQ(Journal, QStringList{"rafraichir liste"});
}

// Stands for the set of grid frames of a display. All its enabling questions answer true, so a
// false seen through the form can come only from the absence of a set, and each click leaves one
// word in Appels.
class TEnsembleEssai : public IEnsembleGrilleMenus
{
public:
    void CoursPermutableClick() override { Appels << "permutable"; }
    void PlacerAmenageClick() override { Appels << "placer"; }
    void ImprimerFeuillePresenceClick() override { Appels << "presence"; }
    void SelectionnerLesCoursDeLaPremiereGrilleClick() override { Appels << "premiere"; }
    void PermuterDeuxCoursClick() override { Appels << "cours"; }
    void PermuterDeuxSeancesClick() override { Appels << "seances"; }
    bool PlacerAmenageEnabled() override { return true; }
    bool CoursEnSelectionPartiel() override { return true; }
    bool PermuterDeuxSeancesEnabled() override { return true; }
    bool SelectionnerLesCoursDeLaPremiereGrilleEnabled() override { return true; }
    QStringList Appels;
};

// Follows the life of a grid screen: no set, a set attached, the set detached. The enabling
// functions must read false, true and false again, and the same six clicks must reach the set just
// in the middle stage.
TEST_F(GestionMenus, ApresLaDisparitionDeLaGrilleLesCommandesDeGrilleNeFontRien)
{
    TGestionMenus& g = Creer();
    const char16_t* items[] = {u"CmdQuelCoursPlacePermuter", u"CmdPlacerAmenager", u"CmdImprimerFeuillePresence",
                               u"CmdSelectionnerLesCoursDeLaGrille", u"CmdPermuterDeuxCours", u"CmdPermuterDeuxSeances"};
    // Asks the form's four enabling functions with argument 0, in a fixed order, so one comparison
    // covers them all at each stage.
    const auto crochets = [this] {
        return QList<bool>{Menus->OnCmdPlacerAmenagerEnabled(0), Menus->OnCmdSelectionPartielEnabled(0),
                           Menus->OnCmdPermuterDeuxSeanceEnabled(0), Menus->OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled(0)};
    };
    EXPECT_EQ(crochets(), (QList<bool>{false, false, false, false}));
    {
        // Lives in this block alone, so that the clicks after it are made when the object no
        // longer exists.
        TEnsembleEssai ensemble;
        g.Grille().SetEnsembleFrame(&ensemble);
        for (const char16_t* n : items)
            Cliquer(n);
        EXPECT_EQ(ensemble.Appels, (QStringList{"permutable", "placer", "presence", "premiere", "cours", "seances"}));
        EXPECT_EQ(crochets(), (QList<bool>{true, true, true, true}));
        // Must come before the closing brace: the binding was given the address of a local object,
        // and a later click would otherwise follow a dangling pointer.
        g.Grille().SetEnsembleFrame(nullptr);
    }
    for (const char16_t* n : items)
        Cliquer(n); // the set is gone: nothing may reach it
    EXPECT_EQ(crochets(), (QList<bool>{false, false, false, false}));
}

// Checks the three outcomes of filling the general items: an empty reference receives a new list,
// an existing list is left untouched, and a call without the form clears the reference.
TEST_F(GestionMenus, LesItemsGenerauxNeRemplissentQuUneReferenceVide)
{
    TGestionMenus& g = Creer();
    Possede<TListeMenuContextuelItem> liste;
    Menus->RemplirListeItemsMenuGeneral(liste);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->ImageList, &Menus->ListeImagesCommandes());
    // Point into the list owned by liste. The last call of the test empties that reference, so
    // they must not be read after it.
    const TMenuContextuelItem* deplacer = nullptr;
    const TMenuContextuelItem* extraire = nullptr;
    const TMenuContextuelItem* modifier = nullptr;
    // Looks the items up by group and rank rather than by position, so adding an item elsewhere in
    // the list does not disturb the test.
    for (int i = 0; i < liste->Count(); ++i) {
        const TMenuContextuelItem& it = liste->Item(i);
        if (it.FGroupe == 5 && it.FRang == 1)
            deplacer = &it;
        if (it.FGroupe == 44 && it.FRang == 1)
            extraire = &it;
        if (it.FGroupe == 1 && it.FRang == 1)
            modifier = &it;
    }
    // Stops here if one of the three is absent, since the following lines read through the
    // pointers.
    ASSERT_TRUE(deplacer && extraire && modifier);
    EXPECT_EQ(deplacer->FMenuItem, Menus->Item(u"CmdDepositionnerSelection"));
    // The caption comes from the translation loaded by the fixture for this key.
    EXPECT_EQ(deplacer->FCaption, QStringLiteral("Déplacer la sélection"));
    // The two picture indices of an item are independent: this one has 15 and 0, while the item of
    // group 1 has 9 and -1.
    EXPECT_EQ(deplacer->FImageEna, 15);
    EXPECT_EQ(deplacer->FImageInd, 0);
    EXPECT_EQ(modifier->FImageEna, 9);
    EXPECT_EQ(modifier->FImageInd, -1);
    // The item made at run time sits in this list beside those of the form, and it must be the
    // very same action for its click to reach the bound command.
    EXPECT_EQ(extraire->FMenuItem, g.ItemExtraireSelection());

    // A list already there is kept as it is.
    auto propre = FairePossede<TListeMenuContextuelItem>();
    // Keeping the address shows that the list was not replaced by another empty one, which the
    // count alone could not tell.
    TListeMenuContextuelItem* avant = propre.get();
    Menus->RemplirListeItemsMenuGeneral(propre);
    EXPECT_EQ(propre.get(), avant);
    EXPECT_EQ(propre->Count(), 0);
    // Without the menu form the reference is emptied.
    RemplirListeItemsMenuGeneral(nullptr, nullptr, nullptr, liste);
    EXPECT_FALSE(liste);
}

// One command does two things on a menu click: it closes an open input, disabling the menu that
// was clicked, and it brings the picture of the list content item up to date. The second half has
// no input open, so just the picture changes.
TEST_F(GestionMenus, UnClicDeMenuPendantUneSaisieLaTermineEtDesactiveCeMenu)
{
    bool filtrage = true;
    Contexte.Placement.FiltrageActif = [&] { return filtrage; };
    Creer();
    SaisieOuverte = true;
    QAction* fichier = Menus->Item(u"FileMenu");
    ASSERT_NE(fichier, nullptr);
    Menus->Executer(TypeCommandeMenu::SortieEditionListe, fichier);
    EXPECT_FALSE(SaisieOuverte);
    EXPECT_FALSE(fichier->isEnabled());
    // The cache key tells which picture is in use without comparing pixels: index 4 while the
    // filtering is on, index 20 once it is off.
    EXPECT_EQ(Menus->Item(u"CmdReduireContenuListes")->icon().cacheKey(), Menus->ListeImagesCommandes().at(4).cacheKey());
    // The menu stays disabled until this call; the command does not enable it again by itself.
    Menus->ReactiverMenuSortieEdition();
    EXPECT_TRUE(fichier->isEnabled());
    // Changed after Creer(), so picture 20 below can come only from the menu command asking for
    // the filtering again.
    filtrage = false;
    Menus->Executer(TypeCommandeMenu::SortieEditionListe, fichier);
    EXPECT_TRUE(fichier->isEnabled()); // no input was open
    EXPECT_EQ(Menus->Item(u"CmdReduireContenuListes")->icon().cacheKey(), Menus->ListeImagesCommandes().at(20).cacheKey());
}

// ---- users and identifiers

TEST_F(GestionMenus, EffacerLesIdentifiantsSuitLesDroitsDeChaqueListe)
{
    // Relations 10+n designate resource n; 1 is a class, 2 a TD, 3 an option, 4 a group.
    const std::map<uint32_t, TypeGenreRessource> genres{{1, TypeGenreRessource::Classe}, {2, TypeGenreRessource::TD},
                                                        {3, TypeGenreRessource::Option}, {4, TypeGenreRessource::Groupe},
                                                        {5, TypeGenreRessource::Professeur}};
    // Receives what was erased. Before each click it is set to {99}, a value no case expects as a
    // result, so "not called" can be told from "called with an empty list".
    std::vector<uint32_t> effaces;
    int patiences = 0;
    // Relation and resource numbers differ by ten so that passing a relation where a resource is
    // expected shows up: 14 must arrive as 4.
    Contexte.Identifiants.RessourceDeRelation = [](uint32_t R) { return R - 10; };
    // at() throws for a resource missing from the table, so a wrongly converted number does not
    // pass unnoticed.
    Contexte.Identifiants.GenreRessource = [&](uint32_t R) -> std::optional<TypeGenreRessource> { return genres.at(R); };
    Contexte.Identifiants.EffacerIdentifiantsRessources = [&](TypeIdentifiantEfface, const std::vector<uint32_t>& A) {
        effaces = A;
        return TStatut::Succes();
    };
    // Counts the uses and must run the task it is given, as the erasing happens inside it.
    Contexte.Identifiants.AvecPatience = [&](const std::function<void()>& T) { ++patiences; T(); };
    Creer();
    struct TCas
    {
        TypeGenreListe Genre;
        std::vector<uint32_t> Relations;
        bool Diplome, TD, Salle;
        std::vector<uint32_t> Attendu;
    };
    // In a class list the right is judged per resource. With the TD right, {11, 12, 13} become 1,
    // 2 and 3, and the class 1 is dropped, leaving {2, 3}; with the diploma right, {11, 12} leave
    // the class {1} alone. Other lists have one right for all their rows, or none to ask for.
    const TCas cas[] = {
        {TypeGenreListe::GL_Groupe, {14}, false, false, false, {4}},           // no right needed
        {TypeGenreListe::GL_Classe, {11, 12, 13}, false, true, false, {2, 3}}, // TD and options only
        {TypeGenreListe::GL_Classe, {11, 12}, true, false, false, {1}},
        {TypeGenreListe::GL_Classe, {11}, false, false, false, {}},
        {TypeGenreListe::GL_Salle, {15}, false, false, true, {5}},
    };
    for (const TCas& c : cas) {
        effaces = {99};
        Genre = c.Genre;
        Selections[c.Genre] = c.Relations;
        // All rights are withdrawn first, or those of the previous case would still count.
        Droits = {};
        Droits.ModificationDeDiplome = c.Diplome;
        Droits.ModificationDeTD = c.TD;
        Droits.ModificationDeSalle = c.Salle;
        Boite.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
        Cliquer(u"CmdEffacerlesidentifiants");
        // For a class list without either right the command must stop before erasing, so the
        // marker {99} is expected to remain, not an empty list.
        const std::vector<uint32_t> attendu = c.Attendu.empty() && !c.Diplome && !c.TD && c.Genre == TypeGenreListe::GL_Classe
                                                  ? std::vector<uint32_t>{99}
                                                  : c.Attendu;
        EXPECT_EQ(effaces, attendu) << int(c.Genre);
    }
    EXPECT_EQ(Boite.Messages.last().Boutons, TOzMMsgDlgButtons(MDBYes | MDBCancel));
    // Cancel erases nothing but still refreshes the rows.
    Journal.clear();
    effaces = {99};
    Boite.Reponse = [](const test::TMessageEnregistre&) { return mrCancel; };
    Cliquer(u"CmdEffacerlesidentifiants");
    EXPECT_EQ(effaces, std::vector<uint32_t>{99});
    EXPECT_TRUE(Journal.isEmpty());
    // Four of the five cases erased something and each did so once within the waiting display; the
    // class case without rights and the cancelled click add nothing to the count.
    EXPECT_EQ(patiences, 4);
}

// A refused login is told once, "already used" first only when the service refused it as held by
// someone else, else by the service's reason alone (a rights refusal); the rows are refreshed
// either way.
TEST_F(GestionMenus, UnIdentifiantRefuseEstDitSelonSaRaisonEtLesLignesRafraichies)
{
    // The selected relation 17 leads to resource 7 (17 - 10), whose present login must be offered
    // as the starting text of the input.
    std::map<uint32_t, QString> identifiants{{7, QStringLiteral("ancien")}};
    QString proposé;
    bool pris = false;
    QString raison;
    std::vector<std::tuple<uint32_t, QString>> appels;
    Contexte.Identifiants.RessourceDeRelation = [](uint32_t R) { return R - 10; };
    Contexte.Identifiants.IdentifiantConnexionRessource = [&](uint32_t R) { return identifiants[R]; };
    // Records the text offered and answers "pris" as if the user had typed it.
    Contexte.Identifiants.SaisirTexte = [&](const QString&, const QString&, const QString& V) -> std::optional<QString> {
        proposé = V;
        return QStringLiteral("pris");
    };
    // Refuses each time and stores nothing. The kind of refusal and the reason are set separately,
    // so the test can see which of the two the message follows.
    Contexte.Identifiants.ModifierIdentifiantConnexionRessource = [&](uint32_t R, const QString& I) {
        appels.emplace_back(R, I);
        return TStatutRefus(TStatut::Echec(raison), pris ? TypeRefus::Doublon : TypeRefus::Droits);
    };
    Creer();
    Genre = TypeGenreListe::GL_Professeur;
    Selections[Genre] = {17};
    Droits.ModificationDeProf = true;
    // In the first case the service's reason and the expected message are worded differently on
    // purpose: for a duplicate the command's own text is shown, for a rights refusal the service's
    // reason.
    const struct
    {
        const char* Nom;
        bool Pris;
        QString Raison;
        QString Message;
    } cas[] = {
        {"déjà utilisé", true, QStringLiteral("Cet identifiant est déjà affecté à un autre élément"),
         QStringLiteral("Cet identifiant est déjà utilisé")},
        {"droits", false, QStringLiteral("Droits insuffisants"), QStringLiteral("Droits insuffisants")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        pris = c.Pris;
        raison = c.Raison;
        proposé.clear();
        appels.clear();
        Boite.Messages.clear();
        Journal.clear();
        Cliquer(u"CmdSaisirIdentifiantConnexion");
        EXPECT_EQ(proposé, QStringLiteral("ancien"));
        EXPECT_EQ(identifiants[7], QStringLiteral("ancien"));
        ASSERT_EQ(appels.size(), 1u);
        EXPECT_EQ(appels[0], std::make_tuple(uint32_t(7), QStringLiteral("pris")));
        // Stops the test if nothing was shown, since the next line reads the first message.
        ASSERT_EQ(Boite.Messages.size(), 1);
        EXPECT_EQ(Boite.Messages[0].Message, c.Message);
        EXPECT_EQ(Journal, QStringList{QStringLiteral("lignes %1").arg(int(TypeGenreListe::GL_Professeur))});
    }
}

// Closing the base disconnects the user, so the user's number has to be read before closing: asked
// afterwards it would be 0 and nobody could be reconnected. The login dialog here connects no one,
// which counts as cancelling, so user 5 and the same base file are brought back in that order.
TEST_F(GestionMenus, ChangerDeConnexionRendLUtilisateurEtLaBaseQuandOnAnnule)
{
    uint32_t connecte = 5;
    bool fermer = true;
    QStringList appels;
    TIdentifiantsMenus& i = Contexte.Identifiants;
    i.MasquerFicheCours = [&] { appels << "masquer"; };
    i.UtilisateurConnecte = [&] { return connecte; };
    i.BaseChargee = [] { return true; };
    i.FichierBase = [] { return QStringLiteral("/bases/lycee.orv"); };
    // False means that the user refused to close. The command then goes no further than "quitter":
    // no dialog, no reconnection, no reopening.
    i.QuitterBaseCourante = [&] {
        appels << "quitter";
        if (fermer)
            connecte = 0; // closing the base disconnects
        return fermer;
    };
    i.DialogueConnexion = [&](const QString&) { appels << "connexion"; };
    // Sets the user again, so the second half of the test starts with user 5 connected.
    i.ReconnecterUtilisateur = [&](uint32_t U) { appels << QStringLiteral("reconnecter %1").arg(U); connecte = U; };
    i.OuvrirBase = [&](const QString& F) { appels << "ouvrir " + F; };
    Creer();
    Cliquer(u"CmdChangerDeConnexion");
    EXPECT_EQ(appels, (QStringList{"masquer", "quitter", "connexion", "reconnecter 5", "ouvrir /bases/lycee.orv"}));
    // Cancelling the save question keeps everything.
    appels.clear();
    fermer = false;
    Cliquer(u"CmdChangerDeConnectionDebut");
    EXPECT_EQ(appels, (QStringList{"masquer", "quitter"}));
    EXPECT_EQ(connecte, 5u);
}

// ---- mailing and booking requests

TEST_F(GestionMenus, LeGenreDEmailSuitLaListeEtLAffichage)
{
    struct TCas
    {
        TypeGenreListe Genre;
        const char16_t* Affichage;
        int Attendu; // -1: not available
        bool Intervenants;
    };
    // The kind of list and the display together give the mail kind: GL_Salle gives 6 on LISTE but
    // 7 on INTERVENANT, and GL_Classe has no mail on LISTE but gives 5 on INTERVENANT. The
    // INTERVENANT display also sets the flag of the same name in the request.
    const TCas cas[] = {
        {TypeGenreListe::GL_Eleve, u"IDENTITE", 2, false},   {TypeGenreListe::GL_Classe, u"LISTE", -1, false},
        {TypeGenreListe::GL_Salle, u"INTERVENANT", 7, true}, {TypeGenreListe::GL_Salle, u"LISTE", 6, false},
        {TypeGenreListe::GL_Classe, u"INTERVENANT", 5, true}, {TypeGenreListe::GL_Professeur, u"OCCUPATION", 1, false},
        {TypeGenreListe::GL_Parents, u"PARENTS", 12, false},  {TypeGenreListe::GL_Groupe, u"LISTEELEVES", 3, false},
    };
    QList<TDemandeEmail> fenetres;
    // These answers are all favourable (rows, managed students, components, one recipient with an
    // address), so the kind and the display decide each case by themselves.
    Contexte.Publipostage.Nombre = [](TypeGenreListe) { return 3; };
    Contexte.Publipostage.ElevesGeres = [] { return true; };
    Contexte.Publipostage.AvecComposantes = [] { return true; };
    Contexte.Publipostage.DestinatairesAvecAdresse = [](const TDemandeEmail&) { return 1; };
    Contexte.Publipostage.AfficherFenetreEmail = [&](const TDemandeEmail& D) { fenetres << D; };
    TGestionMenus& g = Creer();
    Droits.ActivationEnvoiMails = true;
    for (const TCas& c : cas) {
        fenetres.clear();
        Genre = c.Genre;
        Ids[2] = QString::fromUtf16(c.Affichage);
        // This call tells whether mail is available and must not open the window: the count of
        // exactly one further down covers this call and the command together.
        EXPECT_EQ(g.Publipostage().EnvoyerEmailListeCourante(true, false), c.Attendu > 0) << int(c.Genre);
        Menus->ExecuterCommande(TypeCommandeRapide::EnvoiEmail);
        if (c.Attendu < 0) {
            EXPECT_TRUE(fenetres.isEmpty());
            continue;
        }
        ASSERT_EQ(fenetres.size(), 1);
        EXPECT_EQ(fenetres[0].Genre, c.Attendu);
        EXPECT_EQ(fenetres[0].Intervenants, c.Intervenants);
        // The context says components are wanted, yet kinds 1, 2 and 12 do not take them; the
        // request carries the flag for the other kinds alone.
        EXPECT_EQ(fenetres[0].AvecComposantes, c.Attendu != 1 && c.Attendu != 2 && c.Attendu != 12);
    }
    // Without the mail right nothing is available.
    Droits.ActivationEnvoiMails = false;
    EXPECT_FALSE(g.Publipostage().EnvoyerEmailListeCourante(true, false));
}

// The recipients are counted before the window is opened. With none having an address the user
// gets the message and the window stays closed.
TEST_F(GestionMenus, SansAdresseLeMessageRemplaceLaFenetre)
{
    int fenetres = 0;
    Contexte.Publipostage.DestinatairesAvecAdresse = [](const TDemandeEmail&) { return 0; };
    Contexte.Publipostage.AfficherFenetreEmail = [&](const TDemandeEmail&) { ++fenetres; };
    Creer();
    Genre = TypeGenreListe::GL_Professeur;
    Ids[2] = QStringLiteral("LISTE");
    Menus->ExecuterCommande(TypeCommandeRapide::EnvoiEmail);
    EXPECT_EQ(fenetres, 0);
    EXPECT_EQ(TextesMessages(), QStringList{"Aucun destinataire"});
}

// The option is active throughout, so what stops the first two clicks is the display: LISTE
// instead of LETTRETYPE. Each refusal shows a message and starts no work; on the right display the
// command runs.
TEST_F(GestionMenus, LesLettresTypesParDefautDemandentLeurAffichage)
{
    QStringList appels;
    bool actif = true;
    Contexte.Publipostage.AffichageLettresTypesActif = [&] { return actif; };
    Contexte.Publipostage.RendreLettresTypesDefautEditables = [&] { appels << "editables"; };
    Contexte.Publipostage.CreerLettresTypesDefautManquantes = [&] { appels << "manquantes"; };
    Creer();
    Ids[2] = QStringLiteral("LISTE");
    Cliquer(u"CmdLettreTypeDefautEditable");
    Cliquer(u"CmdLettreTypeDefautManquante");
    EXPECT_TRUE(appels.isEmpty());
    ASSERT_EQ(Boite.Messages.size(), 2);
    EXPECT_EQ(Boite.Messages[0].Titre, QStringLiteral("Lancement de la commande impossible"));
    Ids[2] = QStringLiteral("LETTRETYPE");
    Cliquer(u"CmdLettreTypeDefautManquante");
    EXPECT_EQ(appels, QStringList{"manquantes"});
}

// The display chooses the list whose selection is cancelled: HISTORIQUE takes the follow-up list,
// {2}, and LISTE the requests, {1}. Genre is left unset, so the choice rests on the display
// identifier.
TEST_F(GestionMenus, LesDemandesAnnuleesSontCellesDeLHistoriqueSurSonAffichage)
{
    std::vector<uint32_t> annulees;
    Contexte.Publipostage.AnnulerDemandes = [&](const std::vector<uint32_t>& A) { annulees = A; };
    Creer();
    Selections[TypeGenreListe::GL_DemandeReservation] = {1};
    Selections[TypeGenreListe::GL_SuiviDeDemandes] = {2};
    Ids[2] = QStringLiteral("HISTORIQUE");
    Cliquer(u"CmdAnnulerUneDemande");
    EXPECT_EQ(annulees, std::vector<uint32_t>{2});
    Ids[2] = QStringLiteral("LISTE");
    Cliquer(u"CmdAnnulerUneDemande");
    EXPECT_EQ(annulees, std::vector<uint32_t>{1});
}

// ---- data exchange, base files and updates

TEST_F(GestionMenus, LArchivageSArreteSurUnDossierNonInscriptible)
{
    // The folder is checked before the archiver starts, for saving and for restoring alike; a
    // refusal gives a message and the archiver is not launched.
    bool inscriptible = false;
    QString restauree;
    QStringList appels;
    Contexte.Echanges.PreparerRepertoireArchive = [&] { return inscriptible; };
    // The second parameter carries the name of the restored base back to the command. The same
    // value is returned for both directions here.
    Contexte.Echanges.LancerZip = [&](bool ACompression, QString& ABase) {
        appels << (ACompression ? "archiver" : "restaurer");
        ABase = restauree;
        return true;
    };
    Contexte.Echanges.OuvrirBase = [&](const QString& F) { appels << "ouvrir " + F; };
    Creer();
    Cliquer(u"CmdArchiverCompacterBase");
    Cliquer(u"CmdRecupererBase");
    EXPECT_TRUE(appels.isEmpty());
    EXPECT_EQ(TextesMessages(), (QStringList{"Ecriture impossible", "Ecriture impossible"}));
    inscriptible = true;
    Cliquer(u"CmdRecupererBaseDebut"); // no base named: nothing opened
    restauree = QStringLiteral("/tmp/b.orv");
    Cliquer(u"CmdRecupererBase");
    // The archiver also hands back /tmp/b.orv on this click, but nothing is opened after it:
    // reopening belongs to restoring, and the list ends with "archiver".
    Cliquer(u"CmdArchiverCompacterBaseDebut");
    EXPECT_EQ(appels, (QStringList{"restaurer", "restaurer", "ouvrir /tmp/b.orv", "archiver"}));
}

// Password, then saved state, then update, then leaving the program. An unsaved session stops
// before the update with a message, and leaving comes after a successful launch since the update
// replaces the running program's turn.
TEST_F(GestionMenus, LaMiseAJourDemandeDEnregistrerDAbord)
{
    bool modifiee = true;
    QStringList appels;
    Contexte.Echanges.ConfirmerMotDePasse = [] { return true; };
    Contexte.Echanges.SessionModifiee = [&] { return modifiee; };
    Contexte.Echanges.LancerMiseAJour = [&] { appels << "maj"; return true; };
    Contexte.Echanges.Quitter = [&] { appels << "quitter"; };
    Creer();
    Cliquer(u"CmdMAJOV");
    EXPECT_TRUE(appels.isEmpty());
    EXPECT_EQ(TextesMessages(), QStringList{"Enregistrez d'abord"});
    modifiee = false;
    Cliquer(u"CmdMAJOV1");
    EXPECT_EQ(appels, (QStringList{"maj", "quitter"}));
}

// The setting is inverted, not set to a fixed value, and only once the password is confirmed: it
// stays true after the refusal, then becomes false. Both menu items share this path.
TEST_F(GestionMenus, LaMiseAJourAutomatiqueBasculeApresLeMotDePasse)
{
    bool active = true;
    bool confirme = false;
    Contexte.Echanges.ConfirmerMotDePasse = [&] { return confirme; };
    Contexte.Echanges.MAJAutomatiqueActive = [&] { return active; };
    Contexte.Echanges.DefinirMAJAutomatique = [&](bool A) { active = A; };
    Creer();
    Cliquer(u"CmdActiverDesactiverMAJAuto");
    EXPECT_TRUE(active);
    confirme = true;
    Cliquer(u"CmdActiverDesactiverMAJAuto1");
    EXPECT_FALSE(active);
}

// The printing path is the tab followed by the export name, as in SALLES.EXPORTICAL. For the COURS
// tab the plain export command drops the prefix and gives EXPORTICAL.
TEST_F(GestionMenus, LExportICalPrendLOngletSaufPourLesCours)
{
    QStringList chemins;
    Contexte.Echanges.OuvrirImpression = [&](const QString& C) { chemins << C; };
    Creer();
    Ids[1] = QStringLiteral("COURS");
    Cliquer(u"CmdExportICAL");
    Ids[1] = QStringLiteral("SALLES");
    Cliquer(u"CmdExportICAL");
    Cliquer(u"CmdExportAutomatiqueICAL");
    EXPECT_EQ(chemins, (QStringList{"EXPORTICAL", "SALLES.EXPORTICAL", "SALLES.EXPORTAUTOMATIQUEICAL"}));
}

// Traces one refusal: the dialog opens with the stored values, the first save is refused, the
// reason is shown, the dialog returns with the entered values and the second save succeeds. That
// makes two dialogs, two saves and one message.
TEST_F(GestionMenus, UnExportAutomatiqueRefuseEstSignaleEtLeDialogueRevient)
{
    QList<TParametresExportAuto> dialogues;
    QList<TParametresExportAuto> enregistres;
    int refus = 1;
    TParametresExportAuto initial;
    initial.Repertoire = QStringLiteral("/export");
    Contexte.Echanges.LireExportAuto = [&](TypeExportAuto) { return initial; };
    Contexte.Echanges.EditerExportAuto = [&](TypeExportAuto, const TParametresExportAuto& V) -> std::optional<TParametresExportAuto> {
        dialogues << V;
        // Cancels from the third dialog on. This ends the loop should the command keep asking, and
        // the last part of the test uses it to obtain a cancelled dialog.
        if (dialogues.size() > 2)
            return std::nullopt;
        TParametresExportAuto saisi = V;
        saisi.Actif = true;
        saisi.Intervalle = 30;
        return saisi;
    };
    Contexte.Echanges.EnregistrerExportAuto = [&](TypeExportAuto, const TParametresExportAuto& V) -> std::optional<QString> {
        enregistres << V;
        // Refuses once: the counter goes from 1 to 0 on the first save and is no longer above zero
        // for any later one.
        if (refus-- > 0)
            return QStringLiteral("Le service refuse l'intervalle.");
        return std::nullopt;
    };
    Creer();
    Cliquer(u"CmdExportAutoSQL");
    ASSERT_EQ(dialogues.size(), 2);
    // The dialog came back with what was entered.
    EXPECT_TRUE(dialogues[1].Actif);
    EXPECT_EQ(dialogues[1].Intervalle, 30);
    EXPECT_EQ(enregistres.size(), 2);
    EXPECT_EQ(TextesMessages(), QStringList{"Le service refuse l'intervalle."});
    EXPECT_EQ(Boite.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    // The hosted export stores no folder; a cancelled dialog stores nothing.
    dialogues.clear();
    enregistres.clear();
    Cliquer(u"cmdExportAutoLumerelHeberge");
    ASSERT_EQ(enregistres.size(), 1);
    EXPECT_TRUE(enregistres[0].Repertoire.isEmpty());
    // Two entries placed beforehand make the next dialog the third, which the function above
    // cancels at once.
    dialogues = {initial, initial};
    enregistres.clear();
    Cliquer(u"CmdExporterAutoVersLumerel");
    EXPECT_TRUE(enregistres.isEmpty());
}

// Four items share one command and differ by the dialog they name. The file and clipboard imports
// are the same text import with two sources, so mixing them up would show here.
TEST_F(GestionMenus, LesDialoguesDEchangeSuiventLeurTag)
{
    QList<TypeDialogueEchange> ouverts;
    Contexte.Echanges.OuvrirDialogue = [&](TypeDialogueEchange D) { ouverts << D; };
    Creer();
    Cliquer(u"CmdImportASCII");
    Cliquer(u"CmdImporterPressePapier");
    Cliquer(u"CmdExporterVersPressePapier");
    Cliquer(u"CmdComparer2Bases");
    EXPECT_EQ(ouverts, (QList<TypeDialogueEchange>{TypeDialogueEchange::ImportTexteFichier, TypeDialogueEchange::ImportTextePressePapier,
                                                   TypeDialogueEchange::ExportTextePressePapier, TypeDialogueEchange::Comparer2Bases}));
}

// ---- verification and developer tools

TEST_F(GestionMenus, SansCoursSelectionneRienNEstVerifie)
{
    int verifications = 0;
    Contexte.Verification.VerifierCoherenceCours = [&](const std::vector<uint32_t>&) { ++verifications; return false; };
    Creer();
    Cliquer(u"CmdMenuSarvexVerifierCoursSelectionnes");
    EXPECT_EQ(verifications, 0);
    EXPECT_EQ(TextesMessages(), QStringList{"Il n'y a pas de cours sélectionnés."});
    Selections[TypeGenreListe::GL_Cours] = {3};
    Cliquer(u"CmdMenuSarvexVerifierCoursSelectionnes");
    EXPECT_EQ(verifications, 1);
    EXPECT_EQ(Boite.Messages.last().Titre, QStringLiteral("Erreur !"));
}

// A true result of the verification means that defects were found, and leads to the question. No
// ends the command there. Yes repairs, finishes the repair, extracts the courses concerned and
// refreshes the display, in that order.
TEST_F(GestionMenus, NonALaReparationNeChangeRien)
{
    QStringList appels;
    Contexte.Verification.VerifierBase = [&] { appels << "verifier"; return TStatutOu<bool>(true); };
    // The repair returns course 4, which is why an extraction follows; in the refusal test below
    // that list is empty and "extraire" is not expected.
    Contexte.Verification.ReparerBase = [&] { appels << "reparer"; return TResultatReparation{true, {4}, {}, {}}; };
    Contexte.Verification.TerminerReparation = [&] { appels << "terminer"; };
    Contexte.Verification.ExtraireCours = [&](const std::vector<uint32_t>&) { appels << "extraire"; };
    Creer();
    Boite.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
    Cliquer(u"CmdVerifierBase");
    EXPECT_EQ(appels, QStringList{"verifier"});
    EXPECT_EQ(TextesMessages(), QStringList{"Défauts\nRéparer ?"});
    EXPECT_TRUE(Journal.isEmpty());
    Boite.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    Cliquer(u"CmdVerifierBase");
    // The list was not cleared between the two runs, so its first "verifier" belongs to the run
    // answered No.
    EXPECT_EQ(appels, (QStringList{"verifier", "verifier", "reparer", "terminer", "extraire"}));
    EXPECT_EQ(Journal, QStringList{"rafraichir"});
}

// A repair the services refused is told once, its reason on its own line after the command's
// text.
TEST_F(GestionMenus, UnRefusDeLaReparationEstDitUneFoisAvecSaRaison)
{
    // The repair itself succeeded here (first value true) while its last value holds a refusal.
    // The closing step therefore still runs, and the final message joins the done text and the
    // reason, shown as an alert.
    const struct
    {
        const char* Nom;
        TResultatReparation Reparation;
        QStringList Appels;
        QStringList Textes;
    } cas[] = {
        {"refused inside the repair", {true, {}, {}, TStatut::Echec(QStringLiteral("Relations refusées."))},
         {"reparer", "terminer"}, {"Défauts\nRéparer ?", "Effectuée\nRelations refusées."}},
    };
    QStringList appels;
    TResultatReparation reparation;
    Contexte.Verification.VerifierBase = [] { return TStatutOu<bool>(true); };
    Contexte.Verification.ReparerBase = [&] {
        appels << "reparer";
        return reparation;
    };
    Contexte.Verification.TerminerReparation = [&] { appels << "terminer"; };
    Creer();
    Boite.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    for (const auto& c : cas) {
        appels.clear();
        Boite.Messages.clear();
        // The function reads this variable by reference, so each case gives its own result to the
        // same commands.
        reparation = c.Reparation;
        Cliquer(u"CmdVerifierBase");
        EXPECT_EQ(appels, c.Appels) << c.Nom;
        EXPECT_EQ(TextesMessages(), c.Textes) << c.Nom;
        ASSERT_FALSE(Boite.Messages.isEmpty()) << c.Nom;
        EXPECT_EQ(Boite.Messages.last().Type, TOzMMsgDlgType::MDTAlerte) << c.Nom;
    }
}

// A verification or a repair that could not be made is told with its reason, once, and never
// as "no defect found"; nothing is repaired or refreshed after it.
TEST_F(GestionMenus, UneVerificationInterrompueEstDiteAvecSaRaison)
{
    QStringList appels;
    bool verificationEchoue = true;
    // The return type is written out because the two branches return different types, a failed
    // status and a plain bool.
    Contexte.Verification.VerifierBase = [&]() -> TStatutOu<bool> {
        appels << "verifier";
        if (verificationEchoue)
            return TStatut::Echec(QStringLiteral("service arrêté"));
        return true;
    };
    Contexte.Verification.ReparerBase = [&] {
        appels << "reparer";
        // The first value false says that the repair did not go through and the third holds the
        // reason. The closing step must not run, so "terminer" is absent from the expected calls.
        return TResultatReparation{false, {}, TStatut::Echec(QStringLiteral("réparation arrêtée")), {}};
    };
    Contexte.Verification.TerminerReparation = [&] { appels << "terminer"; };
    Creer();
    Boite.Reponse = [](const test::TMessageEnregistre&) { return mrYes; };
    Cliquer(u"CmdVerifierBase");
    const QString interrompue = QStringLiteral("Interrompue :");
    EXPECT_EQ(TextesMessages(), QStringList{interrompue + "\nservice arrêté"});
    EXPECT_EQ(appels, QStringList{"verifier"});

    // The messages are cleared but not appels, so the next list of calls still begins with the
    // verification that failed.
    Boite.Messages.clear();
    verificationEchoue = false;
    Cliquer(u"CmdVerifierBase");
    EXPECT_EQ(TextesMessages(), (QStringList{"Défauts\nRéparer ?", interrompue + "\nréparation arrêtée"}));
    EXPECT_EQ(appels, (QStringList{"verifier", "verifier", "reparer"}));
    EXPECT_TRUE(Journal.isEmpty()) << "nothing refreshed after an interrupted repair";
}

TEST_F(GestionMenus, LesTestsDeServicesSansUtilisateurAjoutentAuCodeDeSortie)
{
    // Starts at 1 to show that the result is added to the exit code and does not replace it: 1 + 2
    // + 3 gives 6. The second run has a report that was not written, so it adds 2 + 3 + 1 and
    // gives 12.
    int code = 1;
    QStringList appels;
    bool echouer = false;
    bool rapportNonEcrit = false;
    TVerificationMenus& v = Contexte.Verification;
    // Answers for the output folder parameter alone and says false for any other. The command adds
    // the report's file name to that folder.
    v.ValeurParametre = [](const QString& O, QString& V) {
        if (O != QStringLiteral("OutputPathTestXML"))
            return false;
        V = QStringLiteral("/sorties");
        return true;
    };
    // The main window is hidden for the run and must be shown again however the run ends:
    // normally, by an exception or by a cancelled preparation.
    v.AfficherFenetrePrincipale = [&](bool A) { appels << (A ? "afficher" : "masquer"); };
    bool preparee = true;
    v.PreparerTestsServices = [&] {
        appels << "preparer";
        return preparee;
    };
    v.InitialiserTestsSansUtilisateur = [&] { appels << "initialiser"; };
    v.LancerTestsServicesXML = [&](const QString& F) {
        appels << F;
        if (echouer)
            throw std::runtime_error("arrêt");
        return TBilanTests{2, 3, rapportNonEcrit};
    };
    v.AjouterCodeSortie = [&](int32_t A) { code += A; };
    Creer();
    Cliquer(u"CmdTestsServices");
    EXPECT_EQ(code, 6);
    EXPECT_EQ(appels, (QStringList{"masquer", "preparer", "initialiser", "/sorties/TestServicesInvocables.XML", "afficher"}));
    // A report that could not be written counts one more.
    rapportNonEcrit = true;
    Cliquer(u"CmdTestsServices");
    EXPECT_EQ(code, 12);
    appels.clear();
    echouer = true;
    // Called directly and not through a click, because Qt does not support exceptions passing
    // through its signal and slot calls. The exit code is not touched by the interrupted run, as
    // the last check of the test shows.
    EXPECT_THROW(Gestion->Verification().TestsServices(), std::runtime_error);
    EXPECT_EQ(appels.last(), QStringLiteral("afficher"));
    // Cancelling the save of the user's base stops the run before it starts.
    appels.clear();
    // With the preparation refused the run stops before the launch, so the failure still requested
    // by echouer is not reached and the code stays at 12.
    preparee = false;
    Cliquer(u"CmdTestsServices");
    EXPECT_EQ(appels, (QStringList{"masquer", "preparer", "afficher"}));
    EXPECT_EQ(code, 12);
}

// The path is built from the working folder and a fixed file name, and must be the same in both
// calls, with the writing before the opening.
TEST_F(GestionMenus, LaTraceDesInvocationsEstEcriteEtOuverte)
{
    QStringList appels;
    Contexte.Verification.RepertoireTravail = [] { return QStringLiteral("/travail"); };
    Contexte.Verification.EcrireTraceInvocations = [&](const QString& F) { appels << "ecrire " + F; return true; };
    Contexte.Verification.OuvrirFichier = [&](const QString& F) { appels << "ouvrir " + F; };
    Creer();
    Cliquer(u"CmdInfoInvocationServices");
    EXPECT_EQ(appels, (QStringList{"ecrire /travail/TraceInvocationServices.xml", "ouvrir /travail/TraceInvocationServices.xml"}));
}

TEST_F(GestionMenus, LeDumpDesGenantsEcritUneLigneParCoursEtParGenant)
{
    QStringList trace;
    // Course 8 has one blocker, number 21 on "1-4", and any other course has none. Course 9 thus
    // checks that a course without blockers still gets its heading line, followed by nothing.
    Contexte.Verification.GenantsDirects = [](uint32_t C, uint32_t) {
        return C == 8 ? std::vector<std::pair<uint32_t, QString>>{{21, QStringLiteral("1-4")}} : std::vector<std::pair<uint32_t, QString>>{};
    };
    Contexte.Verification.EcrireTrace = [&](const QString& L) { trace << L; };
    Creer();
    Selections[TypeGenreListe::GL_Cours] = {8, 9};
    Cliquer(u"CmdDbgDumpGenantsDirectsPlace4");
    EXPECT_EQ(trace, (QStringList{"COURS 8 PLACE 4 :", "     21 sur 1-4", "COURS 9 PLACE 4 :"}));
}

} // namespace
