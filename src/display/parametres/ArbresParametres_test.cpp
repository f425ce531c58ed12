// The settings and preferences trees over a fake context: which work groups and tabs exist,
// which the base and the user's rights hide, their pages, names in the current language, the
// engine's view of them and the layout class of their pages.

#include "display/parametres/MondeArbresParametres.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/GroupesPreference.h"
#include "display/parametres/Module.h"
#include "display/parametres/OngletParametre.h"

#include "controls/listes/SaisieDynamique.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QWidget>

#include <memory>

namespace orv {
namespace {

// Stands for the base and the user's rights with four flags a test can flip. All start false: no
// modules, no students, no administrator, no selection form. A flipped flag shows in a tree only
// once that tree is updated or an activation is tried.
class TMondeArbresFactice : public IMondeArbresParametres
{
public:
    bool Modules = false;
    bool Eleves = false;
    bool Administrateur = false;
    bool SelectionVisible = false;
    bool ModulesEtCursusActives() const override { return Modules; }
    bool GestionParEleves() const override { return Eleves; }
    bool AdministrateurDuProfilCourant() const override { return Administrateur; }
    bool FicheSelectionVisible() const override { return SelectionVisible; }
};

// Keeps the order of the collection, so comparing lists checks the order of the tabs as well as
// their presence.
QStringList IDs(const TCollectionAffichage& ACollection, bool AVisiblesSeulement = false)
{
    QStringList ids;
    for (int i = 0; i < ACollection.Nombre(); ++i)
        if (!AVisiblesSeulement || ACollection.Objet(i)->Visible)
            ids << ACollection.Objet(i)->ID();
    return ids;
}

// Runs one update over the whole tree and returns its change flag, which starts false here so that
// an earlier update cannot leak into the result.
bool MettreAJour(TGroupesDeTravail& ARacine)
{
    bool change = false;
    ARacine.Update(nullptr, change);
    return change;
}

// Dynamic input state is shared by the whole program, so it is cleared before and after each test.
// The context is a member and therefore outlives the trees that a test builds on it.
class ArbresParametres : public ::testing::Test
{
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser()
    {
        DefinirSaisieDynamiqueEnCours({});
        // The function gives access to the stored indicators themselves, so assigning 0 clears
        // them for later callers too.
        IndicateursSaisieDynamique() = 0;
    }

    TMondeArbresFactice FContexte;
};

// Compares identifiers with the expected tables, then follows a few addresses down to the page.
// For ETA and IDENTITE the address is "ETA.IDENTITE.AFFICHAGESEUL".
TEST_F(ArbresParametres, GroupesOngletsEtCadresDansLOrdreDesTables)
{
    TGroupesParametres parametres(FContexte);
    EXPECT_EQ(IDs(parametres), QStringList({"ETA", "GEN", "OPT", "AUT"}));
    EXPECT_EQ(IDs(parametres.GroupeDeTravailDeID("GEN")->Onglets()),
              QStringList({"HORAIRES", "FERIES", "MIJOURNEE", "INTERC", "SITE", "PERIODES", "SECURITE", "TRADUCTION"}));
    EXPECT_EQ(IDs(parametres.GroupeDeTravailDeID("AUT")->Onglets()),
              QStringList({"POND", "TYPE", "CALENDRIER", "FAMILLE", "DISPO", "GENSAU", "GENJOU", "MODELEIMP",
                           "MODELECOURS"}));

    TGroupesPreference preferences(FContexte);
    EXPECT_EQ(IDs(preferences), QStringList({"PRFAFF", "PRFIMP", "PRFPLA", "PRFDON", "PRFPLN"}));
    EXPECT_EQ(IDs(preferences.GroupeDeTravailDeID("PRFDON")->Onglets()),
              QStringList({"PRFDONMAT", "PRFDONMOD", "PRFDONENS", "PRFDONDIP", "PRFDONETU", "PRFDONGRO",
                           "PRFDONSAL", "PRFDONCOU"}));

    // Each tab shows one page, outside the collection the tab bar lists, named by address.
    const struct
    {
        TGroupesDeTravail* Racine;
        const char* Groupe;
        const char* Onglet;
        const char* Classe;
    } pages[] = {
        {&parametres, "ETA", "IDENTITE", "TFrameParametreEtablissementIdentite"},
        {&parametres, "GEN", "MIJOURNEE", "TFicheParametreEtablissementPauseDejeuner"},
        {&parametres, "GEN", "SITE", "TFicheParametreEtablissementSites"},
        {&parametres, "AUT", "MODELECOURS", "TFicheParametresModeleCours"},
        {&preferences, "PRFPLN", "PRFPLNCOC", "TFicheParametresPlanningsContenuCours"},
    };
    for (const auto& p : pages) {
        const QString adresse = QStringLiteral("%1.%2.AFFICHAGESEUL").arg(p.Groupe, p.Onglet);
        SCOPED_TRACE(adresse.toStdString());
        // The empty third part asks for the tab's single page without naming it; the full address
        // checked below shows which identifier it has.
        auto* affichage = dynamic_cast<TSXAffichage*>(
            p.Racine->Affichage(QString::fromLatin1(p.Groupe), QString::fromLatin1(p.Onglet), {}));
        ASSERT_NE(affichage, nullptr);
        EXPECT_EQ(affichage->ClassAffichage, QString::fromLatin1(p.Classe));
        EXPECT_EQ(affichage->IDComplet(), adresse);
        // The page is reached although the tab's collection is empty, so code that walks
        // Affichages() will not meet it.
        EXPECT_EQ(affichage->OngletDeAffichage()->Affichages().Nombre(), 0);
    }
}

// The tab a work group opens on is not simply its first: GEN starts on HORAIRES, the first of its
// eight tabs, but AUT on MODELECOURS, the last of its nine.
TEST_F(ArbresParametres, OngletsCourantsALaCreation)
{
    TGroupesParametres parametres(FContexte);
    TGroupesPreference preferences(FContexte);
    const struct
    {
        TGroupesDeTravail* Racine;
        const char* Groupe;
        const char* Onglet;
    } courants[] = {
        {&parametres, "ETA", "IDENTITE"},     {&parametres, "GEN", "HORAIRES"},
        {&parametres, "OPT", "STATUT"},       {&parametres, "AUT", "MODELECOURS"},
        {&preferences, "PRFAFF", "PRFAFFAFFICHAGE"}, {&preferences, "PRFPLA", "PRFPLAPLA"},
        {&preferences, "PRFDON", "PRFDONCOU"}, {&preferences, "PRFPLN", "PRFPLNCOC"},
    };
    for (const auto& c : courants) {
        SCOPED_TRACE(c.Groupe);
        const TOnglet* onglet = c.Racine->GroupeDeTravailDeID(QString::fromLatin1(c.Groupe))->Onglets().OngletCourant();
        ASSERT_NE(onglet, nullptr);
        EXPECT_EQ(onglet->ID(), QString::fromLatin1(c.Onglet));
    }
}

// Each rule is read again at an update, so one pair of trees goes through both states of the
// context.
TEST_F(ArbresParametres, VisibiliteSelonLaBaseEtLesDroits)
{
    TGroupesPreference preferences(FContexte);
    TGroupesParametres parametres(FContexte);
    // No base: neither modules nor students; a user who does not administer the profile.
    EXPECT_TRUE(MettreAJour(preferences));
    MettreAJour(parametres);
    const TOnglets& donnees = preferences.GroupeDeTravailDeID("PRFDON")->Onglets();
    // Six of the eight tabs remain: PRFDONMOD and PRFDONETU are hidden while there are neither
    // modules nor students.
    EXPECT_EQ(IDs(donnees, true), QStringList({"PRFDONMAT", "PRFDONENS", "PRFDONDIP", "PRFDONGRO", "PRFDONSAL",
                                                "PRFDONCOU"}));
    // A hidden tab is also inactive, and turns active again together with its visibility.
    EXPECT_FALSE(donnees.OngletDeID("PRFDONMOD")->Actif);
    const TOnglets& autres = parametres.GroupeDeTravailDeID("AUT")->Onglets();
    EXPECT_FALSE(autres.OngletDeID("GENSAU")->Visible);
    EXPECT_FALSE(autres.OngletDeID("GENJOU")->Visible);
    EXPECT_TRUE(parametres.GroupeDeTravailDeID("OPT")->Onglets().OngletDeID("STATUT")->Visible);

    // The three flags are raised together, so what follows checks their joint effect and not which
    // flag shows which tab.
    FContexte.Modules = FContexte.Eleves = FContexte.Administrateur = true;
    EXPECT_TRUE(MettreAJour(preferences));
    EXPECT_TRUE(MettreAJour(parametres));
    EXPECT_EQ(IDs(donnees, true).size(), 8);
    EXPECT_TRUE(donnees.OngletDeID("PRFDONETU")->Actif);
    EXPECT_TRUE(autres.OngletDeID("GENSAU")->Visible);
    // GENJOU stays hidden even with all three flags raised, unlike GENSAU beside it.
    EXPECT_FALSE(autres.OngletDeID("GENJOU")->Visible);
    // Nothing moved: no change reported.
    EXPECT_FALSE(MettreAJour(parametres));
}

// While the selection form is visible, an activation with the second argument true is refused and
// PRFAFF stays current; the same one with false goes through. Once the form is gone, true is
// accepted again.
TEST_F(ArbresParametres, ActivationDesPreferencesRefuseeALUtilisateurPendantLaSelection)
{
    TGroupesPreference preferences(FContexte);
    TObjetAffichage* impression = preferences.GroupeDeTravailDeID("PRFIMP");
    FContexte.SelectionVisible = true;
    EXPECT_FALSE(impression->Activer(false, true));
    EXPECT_EQ(preferences.GroupeDeTravailCourant()->ID(), "PRFAFF");
    EXPECT_TRUE(impression->Activer(false, false));
    FContexte.SelectionVisible = false;
    EXPECT_TRUE(preferences.GroupeDeTravailDeID("PRFPLA")->Activer(false, true));
}

TEST_F(ArbresParametres, UnChangementDeLangueRenommeGroupesEtOnglets)
{
    TGroupesParametres parametres(FContexte);
    // Names are filled in by the update, so it has to run before the first names are read, and
    // once more after the translations are loaded.
    MettreAJour(parametres);
    EXPECT_EQ(parametres.GroupeDeTravailDeID("ETA")->Nom, "Établissement");
    EXPECT_EQ(parametres.Onglet("AUT", "MODELEIMP")->Nom, "Modèles d'impression");
    EXPECT_EQ(parametres.Onglet("AUT", "DISPO")->NomCourt, "Disponibilité");

    test::TTraductionsEssai traductions;
    DeclarerResourceStringsParametres();
    // Only four texts are translated. The other nodes must fall back on their default text, which
    // the loop at the end checks by refusing empty names.
    ASSERT_TRUE(traductions.Charger({{"EcrMenusParamEtab", "School"},
                                     {"EcrParametreEtablissementIdentite", "Identity"},
                                     {"SupConstPause_déjeuner3", "Lunch break"},
                                     {"SupConstDisponibiliteParDefautCourt", "Availability"}}));
    MettreAJour(parametres);
    EXPECT_EQ(parametres.GroupeDeTravailDeID("ETA")->Nom, "School");
    EXPECT_EQ(parametres.Onglet("ETA", "IDENTITE")->Nom, "Identity");
    EXPECT_EQ(parametres.Onglet("GEN", "MIJOURNEE")->Nom, "Lunch break");
    EXPECT_EQ(parametres.Onglet("AUT", "DISPO")->NomCourt, "Availability");
    // Every node keeps a name, translated or not.
    for (int g = 0; g < parametres.Nombre(); ++g)
        for (int o = 0; o < parametres.GetGroupeDeTravail(g)->Onglets().Nombre(); ++o)
            EXPECT_FALSE(parametres.GetGroupeDeTravail(g)->Onglets().Objet(o)->Nom.isEmpty());
}

// A page that notes the size classes it is laid out with.
uint16_t GIndices = 0;

// Takes the place of a real settings page and does no layout: it only stores the size classes it
// receives, whether asked for its needed size or resized, in a global, as the composition and not
// the test creates it.
class TPageEssai : public QWidget, public IAffichage
{
public:
    using QWidget::QWidget;
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); }
    void Retirer() override {}
    void CalculerTailleNecessaire(uint16_t AIndices, QPoint&) override { GIndices = AIndices; }
    void Redimensionner(uint16_t AIndices, QPoint, TRectangle) override { GIndices = AIndices; }
    void Actualiser() override {}
};

TEST_F(ArbresParametres, MoteurDesParametres)
{
    const QString classe = QStringLiteral("TFrameParametreEtablissementIdentite");
    // The tree names its page by class; registering a maker under that name makes the composition
    // create the test page when the tab is displayed.
    TRegistreClassesCadres::Programme().Enregistrer(classe, [](QWidget* p) { return FairePossede<TPageEssai>(p).release(); });
    GIndices = 0;
    {
        // The engine lives in an inner block so that it and its pages are gone before the class is
        // withdrawn from the registry.
        IPtr<TMoteurAffichageParametre> moteur = CreerPartage<TMoteurAffichageParametre>(
            FairePossede<TGroupesParametres>(FContexte), FairePossede<TCompositionAffichageParametre>());
        // A tab and its page are current from the creation of the tree, before anything is
        // displayed.
        EXPECT_EQ(moteur->DonnerIDAffichageCourant(2), "AFFICHAGESEUL");
        EXPECT_EQ(moteur->DonnerIDAffichageCourant(1), "IDENTITE");

        // A 640-pixel zone still lays the page out for the fifth classes.
        QWidget zone;
        zone.resize(640, 480);
        auto* affichage = dynamic_cast<TSXAffichage*>(moteur->GetGroupesDeTravail()->Affichage("ETA", "IDENTITE", {}));
        ASSERT_NE(affichage, nullptr);
        moteur->ChangerAffichage(affichage, &zone);
        // The value holds 5 in each of its two bytes, one class each, whatever the width of the
        // zone.
        EXPECT_EQ(GIndices, 0x0505);
        EXPECT_EQ(moteur->DonnerAdresseAffichageCourant(), "ETA.IDENTITE.AFFICHAGESEUL");
        // The zone is declared after the engine and so destroyed before it; closing the display
        // here keeps the engine from holding a zone that no longer exists.
        moteur->ChangerAffichage(nullptr, nullptr);

        // The menu lists what the window shows: never the journal tab.
        MettreAJour(*moteur->GetGroupesDeTravail());
        // The update just above set names and visibility; the menu is built from them afterwards.
        QMenu menu;
        moteur->ConstruireMenu(&menu);
        moteur->RafraichirMenu(menu);
        QStringList textes;
        // A hidden tab may still have an entry in the menu, so only visible entries are gathered.
        // On failure the joined texts are printed.
        for (const QAction* a : menu.actions())
            if (a->isVisible())
                textes << a->text();
        EXPECT_FALSE(textes.filter("Journal").size()) << textes.join('|').toStdString();
        EXPECT_TRUE(textes.filter("Pondérations").size()) << textes.join('|').toStdString();
    }
    // The registry serves the whole program: left there, the test page would replace the real one
    // in later tests.
    TRegistreClassesCadres::Programme().Retirer(classe);
}

} // namespace
} // namespace orv
