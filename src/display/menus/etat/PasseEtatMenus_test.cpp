// The menu-state pass on the real menu form, offscreen: only changed values are written, the
// consultation mode on the widgets, the clipboard keys, the Edit menu's order on the course
// lists, the menu disabled by the end of an input enabled again, the menu of displays rebuilt
// when the tree changed, and the main window's position over a temporary settings store.

#include "display/menus/etat/PasseEtatMenus.h"

#include "core/fichiers/RegistreApplication.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "display/arbre/ArbreAffichage.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/menus/Module.h"
#include "display/menus/OrdonnanceurInactivite.h"
#include "display/menus/etat/EtatMenus.h"
#include "display/moteur/MoteurAffichage.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

using namespace orv;

namespace {

using G = TypeGenreListe;

// Builds two groups, PLANNINGS then ETATS, each with one tab and one display. The order matters:
// the test of the menu of displays reaches ETATS as group 1 and expects its entry at index 1 of
// that menu.
Possede<TSXGroupesDeTravail> ArbrePasse()
{
    auto racine = FairePossede<TSXGroupesDeTravail>();
    for (const char* id : {"PLANNINGS", "ETATS"}) {
        auto* groupe = CreerDans<TSXGroupeDeTravail>(*racine, QString::fromLatin1(id));
        groupe->Nom = QString::fromLatin1(id);
        auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), QStringLiteral("COURS"));
        onglet->Nom = QStringLiteral("Cours");
        CreerDans<TSXAffichage>(onglet->Affichages(), QStringLiteral("LISTE"))->Nom = QStringLiteral("Liste");
    }
    return racine;
}

// A news manager that records what the pass asks of it.
class TNouvellesEssai : public TObjetInterfacable, public virtual IGestionInfosDynamiques
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionInfosDynamiques)
    int32_t GetStatut() override { return Statut; }
    void SetStatut(int32_t AStatut) override { Statut = AStatut; }
    void InitialiserDemande(const TypeDemandeInfosDynamiques&) override {}
    void AfficherNews(const QList<int32_t>& APriorites, bool AForce) override
    {
        // Keeps only the last call's arguments, so a test reads what the latest pass asked for,
        // not a history of calls.
        Priorites = APriorites;
        Force = AForce;
    }
    void GererMenusDynamiques(QMenu* AMenu, QAction* APlace, bool ABaseChargee, bool ASupprimer) override
    {
        Menu = AMenu;
        Place = APlace;
        BaseChargee = ABaseChargee;
        Supprimer = ASupprimer;
    }
    void NotifierChangementUtilisateur(TypeEnsCibleInfosDyn, const TypeLoginCrypte&) override {}

    // Status 1 is the value for which the pass asks for more than priority 3, so a test that
    // leaves it alone gets the longest list its base state allows.
    int32_t Statut = 1;
    QList<int32_t> Priorites;
    // Starts true although the pass is expected to send false, so a pass that never called
    // AfficherNews would fail the check. Supprimer below starts true for the same reason.
    bool Force = true;
    QMenu* Menu = nullptr;
    QAction* Place = nullptr;
    bool BaseChargee = false;
    bool Supprimer = true;
};

// Owns a real menu form and a pass over fake inputs. A test edits Contexte, Fenetre, ArbreChange
// or Nouvelles, calls Passe->Executer() and looks at the menu items or the counters. Since the
// source's functions capture this, they read the members as they stand when the pass runs.
class PasseEtatMenus : public ::testing::Test
{
protected:
    PasseEtatMenus()
    {
        InitialiserModule_display_menus();
        DeclarerResourceStringsMenus();
        // The store's roots are moved to the temporary folder before the registry is opened, so
        // that the window positions written by the tests land there and not in the settings of the
        // account running them.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        // The engine exists before the menus because the form's context hands it out through a
        // function that reads this member, and the menu of displays is filled from its tree.
        Moteur = CreerPartage<TMoteurAffichage>(ArbrePasse(), QString(), nullptr, nullptr);
        TContexteFicheMenus contexte;
        contexte.Moteur = [this] { return IPtr<IMoteurAffichage>(Moteur); };
        contexte.MoteurParametre = [] { return IPtr<IMoteurAffichageParametre>(); };
        contexte.MoteurPreference = [] { return IPtr<IMoteurAffichageParametresPref>(); };
        contexte.MenuSarvexVisible = [] { return false; };
        // Answers true once and then false: the exchange closes the pretended input as it reports
        // it, as ending a real one would.
        contexte.TerminerSaisie = [this] { return std::exchange(SaisieOuverte, false); };
        contexte.ValeurParametre = [](const QString&, QString&) { return false; };
        Menus = FairePossede<TFicheMenus>(contexte);
        // Stops the form's own idle scheduling, so passes run only where a test calls Executer.
        // The exact counts of writes and refreshes below depend on it.
        Menus->Inactivite().Arreter();

        // The base state shared by the tests: an open base, a logged-in user and the teachers'
        // list on display. Each test changes only the fields it is about, and fields not named
        // here keep the record's defaults.
        Contexte.BaseEnregistree = Contexte.BaseChargee = Contexte.Fiche.Existe = true;
        Contexte.LoginEffectue = true;
        Contexte.D0 = QStringLiteral("PLANNINGS");
        Contexte.D1 = QStringLiteral("ENSEIGNANTS");
        Contexte.D2 = QStringLiteral("LISTE");
        Contexte.Genre = G::GL_Professeur;
        Contexte.Droits.ActivationEnvoiMails = true;
        // LibererObjetsDifferes, CacherPanneauxEcran and MettreAJourFicheCreation stay unset, so
        // every test also requires the pass to accept empty functions for them.
        TSourceEtatMenus source;
        // Replaces the whole record, so nothing the pass computed into it last time survives into
        // the next one.
        source.Rassembler = [this](TContexteEtatMenus& C) { C = Contexte; };
        source.MettreAJourBoutonRapides = [this] { ++BoutonsRapides; };
        source.GestionNouvelles = [this] { return IPtr<IGestionInfosDynamiques>(Nouvelles); };
        source.MettreAJourObjetDomaine = [this] { ++ObjetsDomaine; };
        // Reports a change a single time and clears the flag. A flag still set after a pass
        // therefore means that the pass did not call this function.
        source.MettreAJourArbre = [this] { return std::exchange(ArbreChange, false); };
        source.EtatFenetre = [this] { return Fenetre; };
        source.SauverFenetre = [this](const TypeEtatFenetre& A) {
            // Counts the call, then writes through the program's real function, so the position
            // test can check both how often a write happens and what is read back.
            ++Ecritures;
            SauverFenetrePrincipale(A);
        };
        Passe = FairePossede<TPasseEtatMenus>(*Menus, source);
    }
    ~PasseEtatMenus() override
    {
        // The pass holds a reference to the menu form, so it goes first. The registry is released
        // before the store's roots are put back, so it never works on the default ones.
        Passe.reset();
        Menus.reset();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    QAction& Item(const char16_t* ANom)
    {
        QAction* item = Menus->Item(ANom);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // Only the top, the left and the maximised flag vary. The size is fixed at 800 by 600, which
    // the position test relies on when it reads the width back.
    static TypeEtatFenetre Fenetre_(int ATop, int ALeft, bool AMaximisee = false)
    {
        TypeEtatFenetre f;
        f.Top = ATop;
        f.Left = ALeft;
        f.Height = 600;
        f.Width = 800;
        f.Maximisee = AMaximisee;
        return f;
    }

    // Declared first, so it is built before the constructor's body declares the menus' strings and
    // is destroyed after the other members.
    test::TTraductionsEssai Traductions;
    QTemporaryDir FDossier;
    IPtr<TMoteurAffichage> Moteur;
    IPtr<TNouvellesEssai> Nouvelles = CreerPartage<TNouvellesEssai>();
    Possede<TFicheMenus> Menus;
    Possede<TPasseEtatMenus> Passe;
    TContexteEtatMenus Contexte;
    bool SaisieOuverte = false;
    bool ArbreChange = false;
    std::optional<TypeEtatFenetre> Fenetre;
    int BoutonsRapides = 0;
    int ObjetsDomaine = 0;
    int Ecritures = 0;
};

// The first pass must write something, the second nothing, and a single changed input must give a
// single write. The last count catches an item that is rewritten at every pass even though its
// value is the same.
TEST_F(PasseEtatMenus, NEcritQueCeQuiChange)
{
    Passe->Executer();
    EXPECT_GT(Passe->ChangementsAppliques(), 0);
    EXPECT_EQ(BoutonsRapides, 1);
    EXPECT_EQ(ObjetsDomaine, 1);
    // The same context again: nothing to write, the title centring included.
    Passe->Executer();
    EXPECT_EQ(Passe->ChangementsAppliques(), 0);
    Contexte.SessionModifiee = true;
    Passe->Executer();
    // Exactly one write: the modified session enables the save command and touches no other item.
    EXPECT_EQ(Passe->ChangementsAppliques(), 1);
    EXPECT_TRUE(Item(u"CmdEnregistrer").isEnabled());
}

TEST_F(PasseEtatMenus, ConsultationSurLeFormulaire)
{
    Contexte.ModeAcces = 2;
    // With the default access mode a modified session enables the save command, so the disabled
    // state checked below comes from access mode 2 and not from an unmodified session.
    Contexte.SessionModifiee = true;
    Passe->Executer();
    EXPECT_FALSE(Item(u"CmdEnregistrer").isEnabled());
    for (const char16_t* n : {u"CmdEnregistrer", u"CmdEnregistrerSous", u"CmdCreerCopieBase", u"CmdImportASCII",
                              u"CmdExportASCII", u"CmdExporterVersPressePapier", u"CmdImporterPressePapier", u"MenuEtat",
                              u"MenuPlacement"})
        EXPECT_FALSE(Item(n).isVisible()) << QString::fromUtf16(n).toStdString();
    EXPECT_FALSE(Item(u"MenuEtat").isEnabled());
    EXPECT_FALSE(Item(u"MenuPlacement").isEnabled());
    // A control: this menu stays visible, so the hidden items above are a selection and not the
    // effect of hiding everything.
    EXPECT_TRUE(Item(u"MenuWeb").isVisible());
}

// Ctrl+C and Ctrl+V belong to the menu only while nothing else needs them. On the COURRIERS tab,
// or during a dynamic input, both commands take the shortcut RaccourciCtrl gives for no key, and
// the keys must come back once the cause is gone.
TEST_F(PasseEtatMenus, RaccourcisDuPressePapierLibres)
{
    // The reference value comes from the form's own helper, so the test does not assume how a
    // missing shortcut is represented.
    const QKeySequence libre = TFicheMenus::RaccourciCtrl(QString());
    Passe->Executer();
    EXPECT_EQ(Item(u"CmdExporterVersPressePapier").shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(Item(u"CmdImporterPressePapier").shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    Contexte.D1 = QStringLiteral("COURRIERS");
    Passe->Executer();
    EXPECT_EQ(Item(u"CmdExporterVersPressePapier").shortcut(), libre);
    EXPECT_EQ(Item(u"CmdImporterPressePapier").shortcut(), libre);
    Contexte.D1 = QStringLiteral("ENSEIGNANTS");
    Contexte.SaisieDynamiqueEnCours = true;
    Passe->Executer();
    EXPECT_EQ(Item(u"CmdExporterVersPressePapier").shortcut(), libre);
    Contexte.SaisieDynamiqueEnCours = false;
    Passe->Executer();
    EXPECT_EQ(Item(u"CmdExporterVersPressePapier").shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
}

TEST_F(PasseEtatMenus, OrdreDuMenuEditerSurLesCours)
{
    QMenu* editer = Menus->SousMenu(u"Editer1");
    ASSERT_NE(editer, nullptr);
    Passe->Executer();
    // A snapshot of the order on a list other than the courses, compared whole at the end to prove
    // that the move is undone exactly.
    const QList<QAction*> actions = editer->actions();
    const qsizetype supprimer = actions.indexOf(&Item(u"CmdSupprimerSelection"));
    EXPECT_EQ(actions.indexOf(&Item(u"N11")), supprimer + 1);
    EXPECT_EQ(actions.indexOf(&Item(u"CmdAfficherPreferences")),
              actions.indexOf(&Item(u"CmdPersonnalisationDesListes")) + 1);
    Contexte.Genre = G::GL_Cours;
    Passe->Executer();
    const QList<QAction*> cours = editer->actions();
    EXPECT_EQ(cours.last(), &Item(u"CmdAfficherPreferences"));
    // On the courses N11 stands sixth from the end and the preferences last, which leaves four
    // actions between them. With 20 actions, N11 is at 14 and the preferences at 19.
    EXPECT_EQ(cours.at(cours.size() - 6), &Item(u"N11"));
    Contexte.Genre = G::GL_Professeur;
    Passe->Executer();
    // Compares the action pointers in order, so an item lost, doubled or left in its course
    // position fails here.
    EXPECT_EQ(editer->actions(), actions);
}

TEST_F(PasseEtatMenus, MenuReactiveApresLaFinDUneSaisie)
{
    QAction& editer = Item(u"Editer1");
    // Makes the context's TerminerSaisie answer true once, which is what leads SortieEditionListe
    // to disable the menu. The next pass must enable it again, although nothing in Contexte
    // changed.
    SaisieOuverte = true;
    Menus->SortieEditionListe(&editer);
    EXPECT_FALSE(editer.isEnabled());
    Passe->Executer();
    EXPECT_TRUE(editer.isEnabled());
}

TEST_F(PasseEtatMenus, MenuDesAffichagesReconstruitQuandLArbreChange)
{
    QMenu* menu = Menus->SousMenu(u"MenuAfficher");
    Passe->Executer();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions().at(1)->isVisible());
    // ETATS becomes inaccessible: the next pass empties and rebuilds the menu.
    Moteur->GetGroupesDeTravail()->Objet(1)->Visible = false;
    // The group is already hidden, but the tree reports no change, so the menu keeps its old
    // entry. Only the flag set next triggers the rebuild.
    Passe->Executer();
    EXPECT_TRUE(menu->actions().at(1)->isVisible());
    ArbreChange = true;
    Passe->Executer();
    // Still three actions: the entry of an inaccessible group is kept and hidden, not removed, so
    // positions in the menu stay stable.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_FALSE(menu->actions().at(1)->isVisible());
    // Without a base the tree is not asked.
    Contexte.BaseChargee = false;
    ArbreChange = true;
    Passe->Executer();
    // The source's function would have reset the flag to false, so finding it still true shows
    // that it was not called.
    EXPECT_TRUE(ArbreChange);
}

TEST_F(PasseEtatMenus, EtapeDesNouvelles)
{
    // Each row gives the inputs and what the news manager must receive. Status 1 with a base asks
    // for 1, 3, 2 in that order, without a base for 1, 3, and the other statuses tried ask for 3
    // alone. The base alone decides the anchor action.
    const struct
    {
        bool Base;
        int32_t Statut;
        QList<int32_t> Priorites;
        const char16_t* Place;
    } cas[] = {
        {true, 1, {1, 3, 2}, u"CmdParametrerContenu"},
        {true, 2, {3}, u"CmdParametrerContenu"},
        {true, 0, {3}, u"CmdParametrerContenu"},
        {false, 1, {1, 3}, u"CmdParametrerContenuDebut"},
        {false, 2, {3}, u"CmdParametrerContenuDebut"},
    };
    for (const auto& c : cas) {
        Contexte.BaseChargee = c.Base;
        Nouvelles->Statut = c.Statut;
        Passe->Executer();
        EXPECT_EQ(Nouvelles->Priorites, c.Priorites) << c.Statut;
        EXPECT_FALSE(Nouvelles->Force);
        EXPECT_EQ(Nouvelles->Place, &Item(c.Place));
        ASSERT_NE(Nouvelles->Menu, nullptr);
        // The anchor must belong to the menu handed over with it, since each base state has its
        // own anchor and menu entries are placed relative to it.
        EXPECT_TRUE(Nouvelles->Menu->actions().contains(Nouvelles->Place));
        EXPECT_EQ(Nouvelles->BaseChargee, c.Base);
        EXPECT_FALSE(Nouvelles->Supprimer);
    }
}

TEST_F(PasseEtatMenus, PositionDeLaFenetre)
{
    // Hidden: nothing written.
    Passe->Executer();
    // Fenetre is still empty, which stands for a window that is not visible.
    EXPECT_EQ(Ecritures, 0);
    Fenetre = Fenetre_(10, 20);
    Passe->Executer();
    EXPECT_EQ(Ecritures, 1);
    Passe->Executer();
    Passe->Executer();
    // Two more passes with the same bounds add no write: the pass compares with the last state it
    // saved.
    EXPECT_EQ(Ecritures, 1);
    Fenetre = Fenetre_(30, 20);
    Passe->Executer();
    EXPECT_EQ(Ecritures, 2);
    TypeEtatFenetre lue;
    RestaurerFenetrePrincipale(lue);
    EXPECT_FALSE(lue.Maximisee);
    EXPECT_EQ(lue.Top, 30);
    EXPECT_EQ(lue.Left, 20);
    // Maximised: "FullSize" alone, the normal bounds kept.
    Fenetre = Fenetre_(0, 0, true);
    Passe->Executer();
    EXPECT_EQ(Ecritures, 3);
    TypeEtatFenetre maximisee;
    RestaurerFenetrePrincipale(maximisee);
    EXPECT_TRUE(maximisee.Maximisee);
    // The maximised state was handed over with a top of 0, yet 30 is read back. Bounds saved from
    // the normal window survive, so it can return to its place later.
    EXPECT_EQ(maximisee.Top, 30);
    EXPECT_EQ(maximisee.Width, 800);
}

} // namespace

namespace {

// The commands of a menu a user can reach: shown and enabled, under shown and enabled menus.
void Atteignables(const QMenu& AMenu, QStringList& ANoms)
{
    for (QAction* a : AMenu.actions()) {
        // A hidden or disabled submenu is skipped with everything below it, whatever the state of
        // its own items, because a user cannot open it.
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (const QMenu* sous = a->menu())
            Atteignables(*sous, ANoms);
        else if (!a->objectName().isEmpty())
            ANoms << a->objectName();
    }
}

// Every list and course display with every selection and every answer that enables an item, for
// a user in that access mode holding the given rights: the commands of the Edit, State and
// Placement menus he reaches, each with where he reaches it.
template<typename FMenus>
QStringList AtteintsPartout(TContexteEtatMenus& AContexte, TPasseEtatMenus& APasse, const FMenus& AMenus,
                            int32_t AModeAcces, bool AAdministrateur, const TypeDroitsFonctionnels& ADroits)
{
    // Runs 5 displays times NombreGenresListe lists, with one pass for each pair. The same form
    // serves the whole sweep, so an item the pass fails to update shows up with the state it was
    // left in.
    QStringList atteints;
    for (const char* d2 : {"LISTE", "GRILLEOZMNG", "PLANNINGHEBDONG", "PLANNINGRESSNG", "PLANNINGGENERALNG"}) {
        for (int g = 0; g < int(NombreGenresListe); ++g) {
            TContexteEtatMenus& c = AContexte;
            // Starts from a blank record at each step so that no answer leaks from the previous
            // pair. AContexte must be the record the pass's source copies from, or the sweep would
            // have no effect.
            c = TContexteEtatMenus{};
            c.BaseEnregistree = c.BaseChargee = c.Fiche.Existe = true;
            c.LoginEffectue = true;
            c.Administrateur = AAdministrateur;
            c.ModeAcces = AModeAcces;
            c.Droits = ADroits;
            c.D0 = QStringLiteral("PLANNINGS");
            c.D1 = QStringLiteral("COURS");
            c.D2 = QString::fromLatin1(d2);
            c.Genre = G(g);
            // From here on, every answer is set in the direction that enables items. What remains
            // closed is then held back by the access mode, the rights, the display or the list.
            c.Selections.fill(true);
            c.NombreSelectionCourante = 1;
            c.Fiche.ContientCoursBase = true;
            c.Fiche.NbCours = 2;
            c.Fiche.NbCoursPoses = c.Fiche.NbCoursNonPlacables = c.Fiche.NbCoursNonPlaces = 1;
            c.Fiche.PresenceObligatoire = c.Fiche.PresenceNonObligatoire = c.Fiche.CoursMobileAvecPere = true;
            c.Fiche.UnCoursPlaceNonPere = c.Fiche.PeriodeActiveRessources = c.Fiche.TousPlaces = true;
            c.PausesActives = c.SitesCours = c.SitesSalles = true;
            c.ActivationCFA = c.GestionParEleves = c.TableCoursNonVide = c.TableFamillesNonVide = true;
            c.PressePapierTexte = c.DemandesModifiables = c.DemandesAnnulables = c.SalleAffectable = true;
            c.ClassesMemeCalendrier = c.SalleGroupeOuLibre = c.GroupeAvecEffectif = c.EcranSuiviHebdoAffiche = true;
            c.LignesSuiviHebdoSelectionnees = c.DemandeSelonCriteres = c.EnvoiMailEtatDemande = true;
            c.PlacerAmenager = c.PermuterDeuxSeances = c.SelectionnerPremiereGrille = true;
            c.FiltreRendreVisible = c.FiltreRendreNonVisible = c.FiltreRendreTousVisibles = true;
            APasse.Executer();
            QStringList ici;
            // The three menus' own actions are tested here because Atteignables looks only at what
            // is inside the menu it receives.
            for (const char16_t* m : {u"Editer1", u"MenuEtat", u"MenuPlacement"})
                if (QAction* menu = AMenus.Item(m); menu->isVisible() && menu->isEnabled())
                    Atteignables(*AMenus.SousMenu(m), ici);
            for (const QString& n : ici)
                atteints << QStringLiteral("%1 on %2 list %3").arg(n, QLatin1String(d2)).arg(g);
        }
    }
    return atteints;
}

// What is reached in the sweep beyond the commands given.
QStringList HorsDe(const QStringList& AAtteints, const QStringList& APermis)
{
    QStringList hors;
    // An entry such as "CmdAffecterFamille on LISTE list 4" is cut at its first space to recover
    // the command's name, so the format built in AtteintsPartout must keep the name first.
    for (const QString& a : AAtteints)
        if (!APermis.contains(a.section(u' ', 0, 0)))
            hors << a;
    return hors;
}

// The commands that only read or select, which any user may run.
const QStringList KLecture = {
    QStringLiteral("EditerSepRessources"), QStringLiteral("CmdSelectionnerTout"),
    QStringLiteral("CmdSelectionnerToutAvecPere"), QStringLiteral("CmdPersonnalisationDesListes"),
    QStringLiteral("CmdAfficherPreferences"), QStringLiteral("EditerSepReduction"), QStringLiteral("CmdRendreVisible"),
    QStringLiteral("CmdRendreNonVisible"), QStringLiteral("CmdRendreTousElementsVisible"),
    QStringLiteral("CmdReactiverFicheCours"), QStringLiteral("CmdAfficherDetails"), QStringLiteral("CmdAfficherDetailsCours"),
    QStringLiteral("CmdAfficherDetailsService"), QStringLiteral("N14"), QStringLiteral("CmdSelectionnerLesCoursDeLaGrille"),
    QStringLiteral("EditerSepOperationsSallesCours"),
};

// A user who may only consult reaches, in the Edit, State and Placement menus, only the commands
// that read: an item the pass forgot keeps the form's state, shown and enabled, and would let
// him change the base.
TEST_F(PasseEtatMenus, ConsultationNAtteintQueLesCommandesDeLecture)
{
    // Every right is granted and the user is an administrator, so only access mode 2 can keep a
    // command out of reach.
    TypeDroitsFonctionnels tous;
    for (const TypeChampDroit& c : ChampsDroitsFonctionnels())
        tous.*c.Champ = true;
    // Mailing the requests' states changes nothing in the base.
    const QStringList permis = KLecture + QStringList{QStringLiteral("CmdEnvoiMailEtatDemande")};
    const QStringList atteints = AtteintsPartout(Contexte, *Passe, *Menus, 2, true, tous);
    // Comparing the joined text with an empty string makes a failure print each unexpected command
    // with its display and list.
    EXPECT_EQ(HorsDe(atteints, permis).join(u'\n').toStdString(), "");
}

// A user who may modify the base but holds no right and administers nothing reaches, besides the
// reading commands, only those that ask no right: the clipboard, the identifiers, the students'
// families, the groups' owners, head-counts and deletion, the requests he may process, and the
// course sheet's sessions, grouping under a parent, room search and swaps.
TEST_F(PasseEtatMenus, SansDroitNAtteintQueLesCommandesSansDroit)
{
    // The list is an upper bound: a command named here but never reached does not fail the test,
    // while one reached without being named does.
    QStringList permis = KLecture;
    permis << QStringLiteral("CmdExporterVersPressePapier") << QStringLiteral("EditerSepCours")
           << QStringLiteral("CmdEffacerlesidentifiants")
           << QStringLiteral("CmdEffacerLesIdentifiantsCAS") << QStringLiteral("CmdEffacerlesidentifiantsConnexion")
           << QStringLiteral("CmdReporterUIDversCAS") << QStringLiteral("CmdSaisirIdentifiantConnexion")
           << QStringLiteral("CmdAffecterFamille") << QStringLiteral("CmdModifierProprio")
           << QStringLiteral("CmdSupprimerSelection") << QStringLiteral("CmdAffecterEffectif")
           << QStringLiteral("CmdCoursRegrouperSousPere") << QStringLiteral("CmdCoursTrouverSalle")
           << QStringLiteral("CmdQuelCoursPlacePermuter") << QStringLiteral("CmdPermuterDeuxCours")
           << QStringLiteral("CmdPermuterDeuxSeances") << QStringLiteral("CmdCoursAjouterUneSeance")
           << QStringLiteral("CmdAnnulerUneDemande")
           << QStringLiteral("CmdModifierdestinataires") << QStringLiteral("CmdValiderUnedemande")
           << QStringLiteral("CmdRefuserunedemande") << QStringLiteral("CmdAffecterSalleDeLaDemande")
           << QStringLiteral("CmdAffecterunesalleselonlescritres") << QStringLiteral("CmdImporterPressePapier");
    // Access mode 1, no administrator and a default set of rights: the reverse of the previous
    // sweep, where the mode restricted and the rights did not.
    const QStringList atteints = AtteintsPartout(Contexte, *Passe, *Menus, 1, false, TypeDroitsFonctionnels{});
    EXPECT_EQ(HorsDe(atteints, permis).join(u'\n').toStdString(), "");
}

} // namespace
