// The engines over a window of two bars and a client zone, wired as the windows wire them: the
// work-group bar hands the tab bar its tabs, the tab bar's display event posts the change of
// display.

#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/FabriqueMoteursAffichage.h"
#include "display/moteur/FicheModaleAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ApplicationClientGraphique.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/barres/UTabTimer.h"
#include "display/composition/CompositionAffichageParametre.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <memory>

namespace orv {
namespace {

// PLANNINGS (COURS: LISTE, GRILLE; RESSOURCES: PROFS), ETATS (SYNTHESE: RECAP), AUT (DIVERS: AUTRE).
Possede<TSXGroupesDeTravail> Arbre()
{
    // The lambdas return plain pointers into the tree under construction; only the root is held
    // here, and it is handed to the caller, whose engine then keeps every node alive.
    auto racine = FairePossede<TSXGroupesDeTravail>();
    const auto groupe = [&](const char* AID) {
        auto* g = CreerDans<TSXGroupeDeTravail>(*racine, QString::fromUtf8(AID));
        g->Nom = QString::fromUtf8(AID).toLower();
        return g;
    };
    const auto onglet = [](TSXGroupeDeTravail* AGroupe, const char* AID) {
        auto* o = CreerDans<TSXOnglet>(AGroupe->Onglets(), QString::fromUtf8(AID));
        o->Nom = QString::fromUtf8(AID).toLower();
        return o;
    };
    const auto affichage = [](TSXOnglet* AOnglet, const char* AID) {
        auto* a = CreerDans<TSXAffichage>(AOnglet->Affichages(), QString::fromUtf8(AID));
        a->Nom = QString::fromUtf8(AID).toLower();
        // The first display added to a tab becomes its current one, so COURS starts on LISTE and
        // adding GRILLE changes nothing.
        if (!AOnglet->Affichages().AffichageCourant())
            AOnglet->Affichages().SetAffichageCourant(a);
        return a;
    };
    TSXGroupeDeTravail* plannings = groupe("PLANNINGS");
    TSXOnglet* cours = onglet(plannings, "COURS");
    affichage(cours, "LISTE");
    affichage(cours, "GRILLE");
    affichage(onglet(plannings, "RESSOURCES"), "PROFS");
    affichage(onglet(groupe("ETATS"), "SYNTHESE"), "RECAP");
    affichage(onglet(groupe("AUT"), "DIVERS"), "AUTRE");
    return racine;
}

// A window as the main window and the modal settings form make theirs.
class TFenetreEssai : public QWidget
{
public:
    // The order of the body matters: the two bars get their handlers first, then the engine gets
    // the bars, and last the work-group bar gets its collection, which already activates a page
    // and so runs the handlers.
    explicit TFenetreEssai(IMoteurAffichage& AMoteur) : FMoteur(AMoteur)
    {
        resize(900, 600);
        Groupes = test::CreerEnfant<TSXControleCollectionAffichage>(this);
        Groupes->setGeometry(0, 0, 900, 23);
        Onglets = test::CreerEnfant<TSXControleOngletsEtAffichages>(this);
        Onglets->setGeometry(0, 25, 900, 39);
        Zone = test::CreerEnfant<QWidget>(this);
        Zone->setGeometry(0, 70, 900, 530);
        Groupes->OnPageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
            Journal << QStringLiteral("groupe ") + AObjet->ID();
            // An object that is not a work group is noted in the journal but leaves the tab bar on
            // the tabs it had.
            if (auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjet))
                Onglets->SetCollectionOnglet(&groupe->Onglets());
        };
        Onglets->OnAffichageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
            auto* affichage = dynamic_cast<TSXAffichage*>(AObjet);
            if (!affichage)
                return;
            // The timer is tied to this window, so a change still pending when the window is
            // destroyed never runs. The captured pointer is a node of the engine's tree, not of
            // the window.
            Journal << QStringLiteral("affichage ") + affichage->IDComplet();
            // The change of frames waits for the bar's handler to end.
            QTimer::singleShot(0, this, [this, affichage] { FMoteur.ChangerAffichage(affichage, Zone); });
        };
        // The bars must be known to the engine before the collection is set, since setting it
        // starts a chain that ends in a posted ChangerAffichage.
        AMoteur.SetControles(Onglets, Groupes);
        Groupes->SetCollectionAffichage(AMoteur.GetGroupesDeTravail());
        QApplication::processEvents();
        // Filling the bars has already written activations. The posted change has run by now, so
        // clearing here leaves a test only with the entries its own switches cause.
        Journal.clear();
    }

    TSXControleCollectionAffichage* Groupes;
    TSXControleOngletsEtAffichages* Onglets;
    QWidget* Zone;
    // One entry per activation, in order: "groupe ETATS" from the work-group bar, "affichage
    // ETATS.SYNTHESE.RECAP" from the tab bar. The prefix tells which bar was used.
    QStringList Journal;

private:
    // Held by reference and used from the posted change, so the engine must outlive the window;
    // the tests declare the window after its engine.
    IMoteurAffichage& FMoteur;
};

// Each test starts with a new engine over a new tree, with no bars and no display. What is shared
// by the whole program, the tab timer and the registered extensions, is reset around it so that no
// test sees what another left.
class MoteurAffichage : public ::testing::Test
{
protected:
    MoteurAffichage()
    {
        TUTabTimer::Programme().Reinitialiser();
        Moteur = CreerPartage<TMoteurAffichageParametre>(Arbre(), FairePossede<TCompositionAffichageParametre>());
        // A plain pointer to the tree that the engine was given; it is good only while Moteur
        // lives.
        Racine = Moteur->GetGroupesDeTravail();
    }
    ~MoteurAffichage() override
    {
        // All four identifiers are removed whether or not the test registered them. An engine left
        // registered would be found by the next test that asks for one.
        for (const TGUID& g : {IMoteurAffichage::IID, IMoteurAffichageParametre::IID, IMoteurAffichageParametresPref::IID,
                               IFabriqueMoteursAffichage::IID})
            TSingletonDictionnaireExtensions::SupprimerExtension(g);
        TUTabTimer::Programme().Reinitialiser();
    }
    TSXAffichage* Affichage(const char* AAdresse) const
    {
        // The cast gives null when the address leads to no display, for instance to a work group
        // or to nothing.
        return dynamic_cast<TSXAffichage*>(Racine->AffichageFromAdresse(QString::fromUtf8(AAdresse)));
    }
    // Switches, then lets the posted change of display run.
    bool Permuter(const char* AAdresse, bool AForce = false)
    {
        // The result only tells whether the switch was accepted. The composition changes during
        // processEvents, so the current address must be checked after this function returns, not
        // from inside a handler.
        const bool r = Moteur->PermuterSurAdresse(QString::fromUtf8(AAdresse), AForce);
        QApplication::processEvents();
        return r;
    }

    IPtr<TMoteurAffichageParametre> Moteur;
    TSXGroupesDeTravail* Racine;
};

// Two poor engines get the same questions: one with neither tree nor composition, and the
// fixture's, which has both but no bars and nothing current. Each must answer false or empty, and
// the calls without a result must simply return.
TEST_F(MoteurAffichage, SansArbreNiBarresNiAffichageToutEstFauxOuVide)
{
    auto vide = CreerPartage<TMoteurAffichage>(nullptr, QString(), nullptr, nullptr);
    for (IMoteurAffichage* m : {static_cast<IMoteurAffichage*>(vide.get()), static_cast<IMoteurAffichage*>(Moteur.get())}) {
        EXPECT_FALSE(m->GroupeDeTravailCourantEst(QStringLiteral("PLANNINGS")));
        EXPECT_FALSE(m->GroupeDeTravailCourantParmi({QStringLiteral("PLANNINGS"), QStringLiteral("ETATS")}));
        EXPECT_FALSE(m->OngletCourantEst(QStringLiteral("PLANNINGS"), QStringLiteral("COURS")));
        EXPECT_FALSE(m->AffichageCourantEst(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"), QStringLiteral("LISTE")));
        EXPECT_EQ(m->DonnerAdresseAffichageCourant(), QString());
        EXPECT_FALSE(m->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS.LISTE"), true)); // no bars
        EXPECT_FALSE(m->PermuterSur(QStringLiteral("ETATS"), {}, {}, true));
        m->ChangerAffichage(nullptr, nullptr);
        m->Rafraichir();
    }
    // Only the engine without a tree is asked for each level here: 0 for the work group, 1 for the
    // tab, 2 for the display.
    for (int niveau : {0, 1, 2})
        EXPECT_EQ(vide->DonnerIDAffichageCourant(niveau), QString());
    EXPECT_FALSE(vide->MettreAJour(true, true));
}

// The current chain is set by hand in the tree, without bars, to show that the identifiers come
// from the tree's current objects and not from what a window displays.
TEST_F(MoteurAffichage, IdentifiantsParNiveau)
{
    Racine->SetGroupeDeTravailCourant(Racine->GroupeDeTravailDeID(QStringLiteral("PLANNINGS")));
    TOnglets& onglets = Racine->GroupeDeTravailCourant()->Onglets();
    onglets.SetOngletCourant(onglets.OngletDeID(QStringLiteral("COURS")));
    // Arbre() made LISTE current, so it has to be cleared to reach the case of a tab with no
    // current display.
    onglets.OngletCourant()->Affichages().SetAffichageCourant(nullptr);
    EXPECT_EQ(Moteur->DonnerIDAffichageCourant(0), QStringLiteral("PLANNINGS"));
    EXPECT_EQ(Moteur->DonnerIDAffichageCourant(1), QStringLiteral("COURS"));
    EXPECT_EQ(Moteur->DonnerIDAffichageCourant(2), QString()); // the tab has no current display
    onglets.OngletCourant()->Affichages().SetAffichageCourant(Affichage("PLANNINGS.COURS.GRILLE"));
    EXPECT_EQ(Moteur->DonnerIDAffichageCourant(2), QStringLiteral("GRILLE"));
    EXPECT_EQ(Moteur->DonnerIDAffichageCourant(3), QStringLiteral("GRILLE")); // a leaf counts the level
    // One match in the list is enough, and the comparison respects case: "cours" does not match
    // COURS.
    EXPECT_TRUE(Moteur->IDAffichageCourantParmi(1, {QStringLiteral("RESSOURCES"), QStringLiteral("COURS")}));
    EXPECT_FALSE(Moteur->IDAffichageCourantParmi(1, {QStringLiteral("cours")}));
}

// Empty parts at the end are dropped with their dots, but an empty tab before a display keeps its
// place: PLANNINGS, nothing, LISTE gives "PLANNINGS..LISTE", so LISTE still stands third.
TEST_F(MoteurAffichage, AdressesDePermuterSur)
{
    const struct
    {
        const char *Groupe, *Onglet, *Affichage, *Adresse;
    } cas[] = {
        {"PLANNINGS", "", "", "PLANNINGS"},
        {"PLANNINGS", "COURS", "", "PLANNINGS.COURS"},
        {"PLANNINGS", "COURS", "LISTE", "PLANNINGS.COURS.LISTE"},
        {"PLANNINGS", "", "LISTE", "PLANNINGS..LISTE"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TMoteurAffichage::AdressePermutation(QString::fromUtf8(c.Groupe), QString::fromUtf8(c.Onglet),
                                                       QString::fromUtf8(c.Affichage)),
                  QString::fromUtf8(c.Adresse));
}

TEST_F(MoteurAffichage, PermutationsParLesBarres)
{
    TFenetreEssai fenetre(*Moteur);
    // The bar made its last work group current and the window showed its display.
    EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), QStringLiteral("AUT.DIVERS.AUTRE"));
    // An empty address asks for the initial display. None was given to this engine, so the call
    // fails and the current display stays.
    EXPECT_FALSE(Permuter("")); // no initial address
    EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), QStringLiteral("AUT.DIVERS.AUTRE"));

    // Another work group: through the work-group bar; the display follows the posted change.
    ASSERT_TRUE(Permuter("PLANNINGS.COURS.GRILLE", true));
    // These questions are answered from the state after the posted change, which Permuter has
    // already let run. Identifiers must match in case too, so "plannings" is refused below.
    EXPECT_TRUE(Moteur->AffichageCourantEst(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"), QStringLiteral("GRILLE")));
    EXPECT_TRUE(Moteur->GroupeDeTravailCourantEst(QStringLiteral("PLANNINGS")));
    EXPECT_FALSE(Moteur->GroupeDeTravailCourantEst(QStringLiteral("plannings")));
    EXPECT_TRUE(Moteur->OngletCourantEst(QStringLiteral("PLANNINGS"), QStringLiteral("COURS")));
    EXPECT_TRUE(Moteur->GroupeDeTravailCourantParmi({QStringLiteral("ETATS"), QStringLiteral("PLANNINGS")}));

    // The rows depend on their order, as each starts from the display the row before left. The
    // second repeats the first to find its display already current, and the last finds LISTE
    // because the first row left it current in COURS. ParLesGroupes says whether the work-group
    // bar must have fired.
    const struct
    {
        const char* Adresse;
        bool Force;
        bool Resultat;
        const char* Courant;
        bool ParLesGroupes;
    } cas[] = {
        // Inside the current work group, the tab bar takes COURS.LISTE, forced since it is not current.
        {"PLANNINGS.COURS.LISTE", false, true, "PLANNINGS.COURS.LISTE", false},
        // Already the current display: not forced, nothing switches.
        {"PLANNINGS.COURS.LISTE", false, false, "PLANNINGS.COURS.LISTE", false},
        // An unknown work group: the rest is still tried on the tab bar.
        {"INCONNU.RESSOURCES.PROFS", false, true, "PLANNINGS.RESSOURCES.PROFS", false},
        {"ETATS", false, true, "ETATS.SYNTHESE.RECAP", true},
        {"PLANNINGS.COURS", false, true, "PLANNINGS.COURS.LISTE", true}, // the tab's current display
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Adresse);
        // Emptied for each row, so that a "groupe " entry can only come from this row's switch.
        fenetre.Journal.clear();
        EXPECT_EQ(Permuter(c.Adresse, c.Force), c.Resultat);
        EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), QString::fromUtf8(c.Courant));
        EXPECT_EQ(!fenetre.Journal.filter(QStringLiteral("groupe ")).isEmpty(), c.ParLesGroupes);
    }
}

// Closing and reopening: a null display empties the window and disables its bars, while the
// address shown last becomes the initial one, which a later empty address brings back.
TEST_F(MoteurAffichage, FermetureGardeLAdressePourLaReouverture)
{
    TFenetreEssai fenetre(*Moteur);
    ASSERT_TRUE(Permuter("ETATS.SYNTHESE.RECAP", true));
    Moteur->ChangerAffichage(nullptr, nullptr);
    EXPECT_EQ(Moteur->AffichageInitial(), QStringLiteral("ETATS.SYNTHESE.RECAP"));
    EXPECT_FALSE(fenetre.Groupes->isEnabled());
    // The window itself is never shown, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the bar was hidden by itself.
    EXPECT_FALSE(fenetre.Onglets->isVisibleTo(&fenetre));
    // With no current work group left in the tree, the address asked for below can only come from
    // the stored initial one.
    EXPECT_EQ(Racine->GroupeDeTravailCourant(), nullptr);
    EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), QStringLiteral("ETATS.SYNTHESE.RECAP")); // the initial one

    EXPECT_TRUE(Permuter(""));
    // The composition must hold the very node of the tree, not just one with the same address.
    EXPECT_EQ(Moteur->GetCompositionAffichage()->ObjetAffichage(), Affichage("ETATS.SYNTHESE.RECAP"));
    EXPECT_TRUE(fenetre.Groupes->isEnabled());
    EXPECT_TRUE(fenetre.Onglets->isVisibleTo(&fenetre));
}

// The settings engine's update looks at its own display, never at the main window's.
TEST_F(MoteurAffichage, MiseAJourSurSaPropreComposition)
{
    // A second engine with its own tree and composition plays the main window's. Both trees have
    // the same addresses, so a mix-up between the engines would show only in the results.
    auto principal = CreerPartage<TMoteurAffichage>(Arbre(), QString(), nullptr, FairePossede<TCompositionAffichageParametre>());
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, IPtr<IInterface>(principal.get()));
    TFenetreEssai fenetrePrincipale(*principal);
    TFenetreEssai fenetre(*Moteur);
    // This change is posted as well; it runs in the processEvents of the Permuter call below,
    // which serves both windows.
    principal->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS.LISTE"), true);
    ASSERT_TRUE(Permuter("PLANNINGS.COURS.LISTE", true));
    // The main window's display is hidden in its tree only. If the settings engine looked there,
    // the first update below would report a change.
    principal->GetGroupesDeTravail()->AffichageFromAdresse(QStringLiteral("PLANNINGS.COURS.LISTE"))->Visible = false;

    // Nothing changed: only the captions are refreshed on request.
    EXPECT_FALSE(Moteur->MettreAJour(true, true));

    // The handler hides the display during the update and leaves its bool argument alone;
    // MettreAJour must still report that the display shown can no longer stay.
    Affichage("PLANNINGS.COURS.LISTE")->OnUpdate = [](TObject*, TObjetAffichage& AObjet, bool&) { AObjet.Visible = false; };
    EXPECT_TRUE(Moteur->MettreAJour(true, false));
    // The move to the replacement goes through the tab bar's posted change, so GRILLE, the tab's
    // other display, is current only after this call.
    QApplication::processEvents();
    EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), QStringLiteral("PLANNINGS.COURS.GRILLE"));
    EXPECT_EQ(principal->DonnerAdresseAffichageCourant(), QStringLiteral("PLANNINGS.COURS.LISTE"));
    ASSERT_EQ(fenetre.Onglets->BoutonsAffichage().size(), 1u); // the hidden display lost its button
}

// A form that says what it was asked.
class TFicheModaleEssai : public QWidget, public IFicheModaleAffichageParametre
{
public:
    explicit TFicheModaleEssai(QStringList& AJournal) : FJournal(AJournal) {}
    // Writing from the destructor makes the moment of release visible in the journal, after the
    // form was shown.
    ~TFicheModaleEssai() override { FJournal << QStringLiteral("liberee"); }
    void SetMoteurAffichage(IMoteurAffichageMenu* AMoteur) override
    {
        FJournal << (AMoteur ? QStringLiteral("moteur") : QStringLiteral("sans moteur"));
    }
    void MontrerFiche() override { FJournal << QStringLiteral("montree"); }

private:
    // The journal belongs to the test and is written to at destruction, so it must outlive the
    // form.
    QStringList& FJournal;
};

TEST_F(MoteurAffichage, MenuDesAffichages)
{
    Racine->SetGroupeDeTravailCourant(Racine->GroupeDeTravailDeID(QStringLiteral("PLANNINGS")));
    // AUT is to start a new column of the menu; its entry, number 11, must carry the property
    // checked below.
    Moteur->SetID_GroupeDeTravailCesure(QStringLiteral("AUT"));
    QMenu menu;
    Moteur->ConstruireMenu(&menu);
    QStringList libelles;
    for (const QAction* a : menu.actions())
        libelles << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The later checks use positions in this list: 0, 7 and 11 are the work groups, 6 and 10 the
    // separators, 5 is "profs" and 13 "autre".
    EXPECT_EQ(libelles, (QStringList{"PLANNINGS", "   cours", "   liste", "   grille", "   ressources", "   profs", "-",
                                     "ETATS", "   synthese", "   recap", "-", "AUT", "   divers", "   autre"}));
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_TRUE(menu.actions()[11]->property(TMoteurAffichageMenu::ProprieteCesure).toBool());
    EXPECT_FALSE(menu.actions()[7]->property(TMoteurAffichageMenu::ProprieteCesure).toBool());

    // The menu is not built again: RafraichirMenu brings the existing entries up to date with the
    // tree, and ETATS turns disabled in place.
    Racine->GroupeDeTravailDeID(QStringLiteral("ETATS"))->Actif = false;
    Moteur->RafraichirMenu(menu);
    EXPECT_FALSE(menu.actions()[0]->isChecked()); // work groups never show checked after a refresh
    EXPECT_FALSE(menu.actions()[7]->isEnabled());
    EXPECT_TRUE(menu.actions()[6]->isVisible());
    EXPECT_FALSE(menu.actions()[10]->isVisible()); // the separator before the new column

    // A choice activates the entry's object, then opens the modal form when one is set.
    QStringList journal;
    // The engine owns the form it asked for.
    Moteur->SetClasseFicheModale([&journal](QWidget*) { return FairePossede<TFicheModaleEssai>(journal).release(); });
    // Entry 13 is the display AUTRE; choosing it makes its work group AUT current although
    // PLANNINGS was.
    menu.actions()[13]->trigger();
    EXPECT_EQ(Racine->GroupeDeTravailCourant(), Racine->GroupeDeTravailDeID(QStringLiteral("AUT")));
    // The form receives the engine before it is shown and is freed before trigger() returns. It
    // never gets a null engine, which would have written "sans moteur".
    EXPECT_EQ(journal, (QStringList{"moteur", "montree", "liberee"}));
    // A form without the interface is made and freed, never shown.
    bool montree = false;
    // QPointer turns null when the widget is destroyed, which proves the release without touching
    // a dead object.
    QPointer<QWidget> autre;
    Moteur->SetClasseFicheModale([&](QWidget*) {
        auto* w = FairePossede<QWidget>().release(); // owned by the engine
        autre = w;
        QObject::connect(w, &QObject::destroyed, [&montree, w] { montree = w->isVisible(); });
        return w;
    });
    menu.actions()[5]->trigger();
    EXPECT_TRUE(autre.isNull());
    EXPECT_FALSE(montree);
}

// A factory that notes the order in which the application asks for the engines.
class TFabriqueNotee : public TFabriqueMoteursAffichage
{
public:
    // Each override writes its name, then calls the base class, so the engines registered are the
    // real ones and only the order is observed.
    explicit TFabriqueNotee(QStringList& AJournal) : FJournal(AJournal) {}
    IPtr<IMoteurAffichage> CreerMoteurAffichage() override
    {
        FJournal << QStringLiteral("principal");
        return TFabriqueMoteursAffichage::CreerMoteurAffichage();
    }
    IPtr<IMoteurAffichageParametre> CreerMoteurAffichageParametre() override
    {
        FJournal << QStringLiteral("parametres");
        return TFabriqueMoteursAffichage::CreerMoteurAffichageParametre();
    }
    IPtr<IMoteurAffichageParametresPref> CreerMoteurAffichageParametresPref() override
    {
        FJournal << QStringLiteral("preferences");
        return TFabriqueMoteursAffichage::CreerMoteurAffichageParametresPref();
    }

private:
    QStringList& FJournal;
};

TEST_F(MoteurAffichage, EnregistresAuLancementRetiresALaFin)
{
    QStringList ordre;
    auto fabrique = CreerPartage<TFabriqueNotee>(ordre);
    // The factory must be registered before the application asks for its engines, or the journal
    // would stay empty.
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueMoteursAffichage::IID, IPtr<IInterface>(fabrique.get()));
    TApplicationClientGraphique::EnregistrerMoteursAffichage();
    EXPECT_EQ(ordre, (QStringList{"principal", "parametres", "preferences"}));
    IPtr<IMoteurAffichage> principal = DonnerMoteurAffichage();
    ASSERT_TRUE(principal);
    EXPECT_TRUE(principal->GetGroupesDeTravail());
    // The menu belongs to the settings and preferences engines; the main one does not offer that
    // interface.
    EXPECT_FALSE(Supports<IMoteurAffichageMenu>(principal.get()));
    IPtr<IMoteurAffichageParametre> parametres = DonnerMoteurAffichageParametre();
    IPtr<IMoteurAffichageParametresPref> preferences = DonnerMoteurAffichageParametresPref();
    ASSERT_TRUE(parametres && preferences);
    // Both pointers are brought to the same base interface so they can be compared: two separate
    // engines are expected, not one serving both roles.
    EXPECT_NE(static_cast<IMoteurAffichage*>(parametres.get()), static_cast<IMoteurAffichage*>(preferences.get()));
    EXPECT_FALSE(Supports<IMoteurAffichageParametresPref>(parametres.get()));
    EXPECT_FALSE(DonnerExtension<IDefinitionImpression>());
    // The three engines are still held by the pointers above, so the empty answers below come from
    // their removal from the registry, not from their destruction.
    TApplicationClientGraphique::RetirerMoteursAffichage();
    EXPECT_FALSE(DonnerMoteurAffichage());
    EXPECT_FALSE(DonnerMoteurAffichageParametre());
    EXPECT_FALSE(DonnerMoteurAffichageParametresPref());
}

} // namespace
} // namespace orv
