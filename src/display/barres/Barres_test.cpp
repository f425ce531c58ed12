// The two bars driven offscreen as the user drives them: the room decides names or short names,
// the hover timer opens the tab menus, the display buttons follow the window's answers.

#include "display/barres/GraphicOnglet.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/barres/UTabTimer.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/menus/SXPopupMenu.h"
#include "display/arbre/SXArbreAffichage.h"

#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <memory>

namespace orv {
namespace {

// A button's picture strip: six cells of ACote pixels.
QPixmap Bande(QColor ACouleur, int ACote = 16)
{
    // Six square cells side by side: a side of 16 gives a strip of 96 by 16, a side of 24 one of
    // 144 by 24.
    QPixmap bande(6 * ACote, ACote);
    bande.fill(ACouleur);
    return bande;
}

// Derives seven shades by shifting the three colour bytes together: 0x804020 gives 0xB07050 as its
// lightest and 0x703010 as its darkest. Each byte of ABase must lie between 0x10 and 0xCF, or a
// carry or borrow would spill into its neighbour.
TJeuxCouleurs Jeu(int32_t ABase)
{
    TJeuxCouleurs jeu;
    jeu.CouleurLight = ABase + 0x303030;
    jeu.CouleurLegere = ABase + 0x282828;
    jeu.CouleurClaire = ABase + 0x202020;
    jeu.CouleurMoyen1 = ABase + 0x101010;
    jeu.CouleurMoyen2 = ABase + 0x080808;
    jeu.CouleurFoncee = ABase;
    jeu.CouleurSombre = ABase - 0x101010;
    return jeu;
}

// PLANNINGS (COURS: LISTE, GRILLE; RESSOURCES: PROFS; VIDE), ETATS (SYNTHESE: RECAP),
// COURRIERS (MODELES: LETTRES); two bars in a window, the tab bar showing the current work
// group's tabs as the window's handler gives them.
class Barres : public ::testing::Test
{
protected:
    Barres()
    {
        // The hover timer is one object shared by the whole process, so it is reset here and again
        // in the destructor; otherwise a hover begun in one test could reach into the next.
        TUTabTimer::Programme().Reinitialiser();
        Plannings = Groupe("PLANNINGS", "Plannings et emplois du temps des ressources", "Plannings", 0x804020);
        Cours = Onglet(*Plannings, "COURS", "Cours");
        Liste = Affichage(*Cours, "LISTE", "Liste des cours", Qt::blue);
        Grille = Affichage(*Cours, "GRILLE", "Grille des cours", Qt::green);
        Ressources = Onglet(*Plannings, "RESSOURCES", "Ressources");
        Profs = Affichage(*Ressources, "PROFS", "Professeurs", Qt::red);
        Vide = Onglet(*Plannings, "VIDE", "Vide");
        Etats = Groupe("ETATS", "Etats, statistiques et taux d'occupation", "Etats", 0x205080);
        Synthese = Onglet(*Etats, "SYNTHESE", "Synthèse");
        Recap = Affichage(*Synthese, "RECAP", "Récapitulatif", Qt::cyan);
        Courriers = Groupe("COURRIERS", "Courriers, courriels et messages SMS", "Courriers", 0x208040);
        Modeles = Onglet(*Courriers, "MODELES", "Modèles");
        Lettres = Affichage(*Modeles, "LETTRES", "Lettres", Qt::yellow);
        // The current objects are chosen before the bar knows the tree. No call here sets a
        // current tab for ETATS or COURRIERS, yet the click test expects ETATS to show
        // SYNTHESE.RECAP.
        Racine.SetGroupeDeTravailCourant(Plannings);
        Plannings->Onglets().SetOngletCourant(Cours);
        Cours->Affichages().SetAffichageCourant(Liste);
        Ressources->Affichages().SetAffichageCourant(Profs);
        Synthese->Affichages().SetAffichageCourant(Recap);
        Modeles->Affichages().SetAffichageCourant(Lettres);

        Fenetre.resize(900, 80);
        GroupesBarre = test::CreerEnfant<TSXControleCollectionAffichage>(&Fenetre);
        GroupesBarre->setGeometry(0, 0, 900, 23);
        OngletsBarre = test::CreerEnfant<TSXControleOngletsEtAffichages>(&Fenetre);
        OngletsBarre->setGeometry(0, 30, 900, 39);
        // Plays the main window's part: a change of work group in the upper bar gives the lower
        // bar that group's tabs. The journal line is written first, so "groupe ..." precedes the
        // "affichage ..." line that the new collection sets off.
        GroupesBarre->OnPageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
            Journal << QStringLiteral("groupe ") + (AObjet ? AObjet->ID() : QString());
            if (auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjet))
                OngletsBarre->SetCollectionOnglet(&groupe->Onglets());
        };
        OngletsBarre->OnAffichageActivate = [this](TSXControleCollectionAffichage*, TObjetAffichage* AObjet) {
            Journal << QStringLiteral("affichage ") + (AObjet ? AObjet->IDComplet() : QString());
        };
    }
    ~Barres() override { TUTabTimer::Programme().Reinitialiser(); }

    TSXGroupeDeTravail* Groupe(const char* AID, const char* ANom, const char* ANomCourt, int32_t ACouleur)
    {
        auto* groupe = CreerDans<TSXGroupeDeTravail>(Racine, QString::fromUtf8(AID));
        groupe->Nom = QString::fromUtf8(ANom);
        groupe->NomCourt = QString::fromUtf8(ANomCourt);
        groupe->SetJeuxCouleurs(Jeu(ACouleur));
        return groupe;
    }
    static TSXOnglet* Onglet(TSXGroupeDeTravail& AGroupe, const char* AID, const char* ANom)
    {
        auto* onglet = CreerDans<TSXOnglet>(AGroupe.Onglets(), QString::fromUtf8(AID));
        onglet->Nom = QString::fromUtf8(ANom);
        return onglet;
    }
    static TSXAffichage* Affichage(TSXOnglet& AOnglet, const char* AID, const char* ANom, QColor ACouleur,
                                   int ACote = 16)
    {
        auto* affichage = CreerDans<TSXAffichage>(AOnglet.Affichages(), QString::fromUtf8(AID));
        affichage->Nom = QString::fromUtf8(ANom);
        affichage->Description = affichage->Nom;
        affichage->SetGraphic(Bande(ACouleur, ACote));
        return affichage;
    }

    // Attaches the tree last, so a test can hide objects or change the current ones before calling
    // this. A failed ASSERT here leaves only this helper, and the test body goes on after it.
    void Montrer()
    {
        GroupesBarre->SetCollectionAffichage(&Racine);
        Fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    // A third of the way along the tab, in screen coordinates, which keeps the point away from the
    // right end, where tabs overlap and the corner is rounded.
    static QPoint Centre(const QWidget& AWidget) { return AWidget.mapToGlobal(QPoint(AWidget.width() / 3, AWidget.height() / 2)); }
    // Moves the pointer onto a tab as the mouse would (the bars read the cursor's position).
    static void Survoler(TGraphicTab& ATab)
    {
        // Both moves are needed: the first sends the tab its mouse event, the second places the
        // cursor whose position the bars read. Pending events are then delivered before the caller
        // checks anything.
        QTest::mouseMove(&ATab, QPoint(ATab.width() / 3, ATab.height() / 2));
        QCursor::setPos(Centre(ATab));
        QApplication::processEvents();
    }
    // The pointer is tested first because a tab whose menu is not open may give null.
    static bool MenuVisible(const TGraphicTab& ATab) { return ATab.MenuOuvert() && ATab.MenuOuvert()->isVisible(); }

    // Declared before the window, so it is destroyed after it: the bars go while the tree they
    // show still exists.
    TSXGroupesDeTravail Racine;
    // These pointers and those below are shortcuts into the tree; the fixture deletes none of
    // them.
    TSXGroupeDeTravail* Plannings;
    TSXOnglet* Cours;
    TSXAffichage* Liste;
    TSXAffichage* Grille;
    TSXOnglet* Ressources;
    TSXAffichage* Profs;
    TSXOnglet* Vide;
    TSXGroupeDeTravail* Etats;
    TSXOnglet* Synthese;
    TSXAffichage* Recap;
    TSXGroupeDeTravail* Courriers;
    TSXOnglet* Modeles;
    TSXAffichage* Lettres;
    QWidget Fenetre;
    TSXControleCollectionAffichage* GroupesBarre;
    TSXControleOngletsEtAffichages* OngletsBarre;
    QStringList Journal;
};

TEST_F(Barres, NomsOuNomsCourtsSelonLaPlace)
{
    Montrer();
    // Works out the width at which the full names just fit: the left margin of 8, each tab less
    // one overlap, then one overlap given back because the last tab has no follower. Three tabs of
    // 200 with an overlap of 10 need 8 + 3 * 190 + 10 = 588.
    int besoinNoms = 8;
    for (const TGraphicTab* tab : GroupesBarre->Onglets())
        besoinNoms += tab->LargeurSelonMode(EnumDrawTexte::DT_Nom) - GroupesBarre->Chevauchement;
    besoinNoms += GroupesBarre->Chevauchement;
    ASSERT_GT(besoinNoms, 400); // the three names do not fit in 400 pixels
    const struct
    {
        // The cases run in order on the same bar: too narrow, one pixel more than the names need,
        // then narrow again. The last one proves that the bar goes back to short names after
        // having shown the full ones.
        int Largeur;
        EnumDrawTexte Mode;
    } cas[] = {{400, EnumDrawTexte::DT_NomCourt}, {besoinNoms + 1, EnumDrawTexte::DT_Nom}, {300, EnumDrawTexte::DT_NomCourt}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Largeur);
        GroupesBarre->resize(c.Largeur, GroupesBarre->height());
        EXPECT_EQ(GroupesBarre->TypeDrawTexte(), c.Mode);
        for (const TGraphicTab* tab : GroupesBarre->Onglets())
            EXPECT_EQ(tab->Texte(), c.Mode == EnumDrawTexte::DT_Nom ? tab->ObjetAffichage()->Nom : tab->ObjetAffichage()->NomCourt);
    }
    // Left aligned, from 8 pixels, in collection order, overlapping by Chevauchement.
    const auto& onglets = GroupesBarre->Onglets();
    ASSERT_EQ(onglets.size(), 3u);
    // The bar's list runs against the collection order: the first work group sits at index 2 and
    // is leftmost, and index 1 holds its right-hand neighbour.
    EXPECT_EQ(onglets[2]->ObjetAffichage(), Plannings);
    EXPECT_EQ(onglets[2]->x(), 8);
    EXPECT_EQ(onglets[1]->x(), onglets[2]->x() + onglets[2]->width() - GroupesBarre->Chevauchement);
}

TEST_F(Barres, GroupeCourantCacheRemplaceParLeDernierVisibleSansEvenement)
{
    QStringList activations;
    // Listens on the objects themselves, apart from the bar's own page event, so that the two
    // kinds of notice can be told apart.
    for (TObjetAffichage* o : {static_cast<TObjetAffichage*>(Plannings), static_cast<TObjetAffichage*>(Etats),
                               static_cast<TObjetAffichage*>(Courriers)})
        o->OnActivate = [&activations](TObjetAffichage& AObjet, bool, bool) { activations << AObjet.ID(); };
    // Hidden before Montrer, so the bar receives a tree whose current group is already invisible.
    // ETATS is then the one group left to take its place.
    Courriers->Visible = false;
    Plannings->Visible = false;
    Montrer();
    EXPECT_EQ(Racine.GroupeDeTravailCourant(), Etats);
    EXPECT_TRUE(activations.isEmpty());
    ASSERT_EQ(GroupesBarre->Onglets().size(), 1u);
    // The silence concerns the objects' OnActivate; the window still gets its page event, without
    // which the lower bar would keep no tabs for the new group.
    EXPECT_EQ(Journal.first(), QStringLiteral("groupe ETATS"));
}

TEST_F(Barres, SurvolOuvreLeMenuPuisLeSuivantAussitot)
{
    Montrer();
    TGraphicTab* plannings = GroupesBarre->OngletDe(Plannings);
    TGraphicTab* etats = GroupesBarre->OngletDe(Etats);
    ASSERT_TRUE(plannings && etats);
    QElapsedTimer chrono;
    // Started before the pointer moves, so the measured time includes the whole hover delay and
    // the lower bound of 1500 ms below holds on a slow machine too.
    chrono.start();
    Survoler(*plannings);
    EXPECT_TRUE(plannings->SourisDessus());
    // Waits 300 ms less than the 1500 ms checked below, which leaves some slack before the menu is
    // due.
    QTest::qWait(1200);
    EXPECT_FALSE(MenuVisible(*plannings)) << "too early";
    EXPECT_TRUE(QTest::qWaitFor([&] { return MenuVisible(*plannings); }, 2000));
    EXPECT_GE(chrono.elapsed(), 1500);
    // The menu lists the tabs, and the displays under a tab with visible displays.
    const QList<QAction*> entrees = plannings->MenuOuvert()->actions();
    ASSERT_EQ(entrees.size(), 3);
    EXPECT_EQ(entrees[0]->text(), QStringLiteral("Cours"));
    EXPECT_TRUE(entrees[0]->menu());
    EXPECT_FALSE(entrees[2]->menu()); // VIDE has no display

    // The pointer leaves for the next tab: the menu closes, and the next one opens at once.
    QCursor::setPos(Centre(*etats));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !MenuVisible(*plannings); }, 1000));
    // Restarted after the closing, so that only the opening of the second menu is timed. Staying
    // under 1400 ms shows that the full delay of at least 1500 ms was not served again.
    chrono.restart();
    Survoler(*etats);
    EXPECT_TRUE(QTest::qWaitFor([&] { return MenuVisible(*etats); }, 1000));
    EXPECT_LT(chrono.elapsed(), 1400); // well before the hover delay
    etats->MenuOuvert()->close();
}

TEST_F(Barres, EntreesDuMenu)
{
    Montrer();
    TGraphicTab* plannings = GroupesBarre->OngletDe(Plannings);
    // Opens the menu directly, so this test does not depend on the hover delay.
    plannings->OuvrirMenu(Centre(*plannings));
    ASSERT_TRUE(MenuVisible(*plannings));
    // These actions belong to the open menu, which is freed after it closes, so every use of them
    // must come before the close further down. Calling trigger on an action runs it without
    // closing the menu.
    const QList<QAction*> entrees = plannings->MenuOuvert()->actions();
    // An entry with visible children opens a submenu and does nothing when clicked.
    entrees[1]->trigger();
    EXPECT_EQ(Plannings->Onglets().OngletCourant(), Cours);
    // A leaf entry activates its object, asking the window about the tab.
    QStringList questions;
    // The handler leaves the answer as it received it, and the activation goes through, as the
    // checks below show.
    GroupesBarre->OnQueryPageActivate = [&questions](TSXControleCollectionAffichage*, TObjetAffichage* AObjet, bool&) {
        questions << AObjet->ID();
    };
    // Makes another group current first, so the entry has to bring back both its group and its
    // tab. The single question names PLANNINGS, the page of the bar, and not VIDE, the entry
    // chosen.
    Racine.SetGroupeDeTravailCourant(Etats);
    entrees[2]->trigger();
    EXPECT_EQ(questions, QStringList{QStringLiteral("PLANNINGS")});
    EXPECT_EQ(Racine.GroupeDeTravailCourant(), Plannings);
    // A tab without any display can still become the current one.
    EXPECT_EQ(Plannings->Onglets().OngletCourant(), Vide);
    // A display entry of the submenu.
    QMenu* sousMenu = entrees[0]->menu();
    ASSERT_EQ(sousMenu->actions().size(), 2);
    // The second entry is GRILLE. VIDE is current at this point, so the entry must change the tab
    // as well as the display.
    sousMenu->actions()[1]->trigger();
    EXPECT_EQ(Plannings->Onglets().OngletCourant(), Cours);
    EXPECT_EQ(Cours->Affichages().AffichageCourant(), Grille);
    // Once closed, the menu is freed at the next pass.
    QPointer<TSXPopupMenu> menu = plannings->MenuOuvert();
    menu->close();
    QTest::qWait(1);
    // Deferred deletions are not handled by an ordinary processEvents call, so any still waiting
    // are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());
}

TEST_F(Barres, BoutonsAffichageEtRefusDeLaFenetre)
{
    Montrer();
    ASSERT_EQ(OngletsBarre->BoutonsAffichage().size(), 2u);
    TSXFlatBoutonImage* liste = OngletsBarre->BoutonsAffichage()[0];
    TSXFlatBoutonImage* grille = OngletsBarre->BoutonsAffichage()[1];
    EXPECT_TRUE(liste->Down());
    EXPECT_TRUE(liste->isVisible() && grille->isVisible());
    EXPECT_GT(grille->x(), liste->x());
    EXPECT_FALSE(TSXControleCollectionAffichage::PlacementBoutonsEnCours());

    // The refusal comes first because an accepted click changes the current display for good.
    // Refused, LISTE stays current and down with nothing in the journal; accepted, GRILLE takes
    // over and one line is written.
    const struct
    {
        bool Refuse;
        TSXAffichage* Courant;
        bool ListeBas;
    } cas[] = {{true, Liste, true}, {false, Grille, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Refuse);
        // Montrer and the previous case have already written lines, and the count below must cover
        // this click alone.
        Journal.clear();
        OngletsBarre->OnQueryPageActivate = [&c](TSXControleCollectionAffichage*, TObjetAffichage*, bool& AActiver) {
            AActiver = !c.Refuse;
        };
        QTest::mouseClick(grille, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(Cours->Affichages().AffichageCourant(), c.Courant);
        EXPECT_EQ(liste->Down(), c.ListeBas);
        EXPECT_EQ(grille->Down(), !c.ListeBas);
        EXPECT_EQ(Journal.size(), c.Refuse ? 0 : 1);
    }
}

TEST_F(Barres, ClicSurUnOngletEtDesactivation)
{
    Montrer();
    TGraphicTab* etats = GroupesBarre->OngletDe(Etats);
    Journal.clear();
    QTest::mouseClick(etats, Qt::LeftButton, {}, QPoint(5, etats->height() / 2));
    EXPECT_EQ(Racine.GroupeDeTravailCourant(), Etats);
    // The order matters: the group is announced first, then the display that the lower bar shows
    // for it.
    EXPECT_EQ(Journal, (QStringList{QStringLiteral("groupe ETATS"), QStringLiteral("affichage ETATS.SYNTHESE.RECAP")}));
    EXPECT_EQ(OngletsBarre->CollectionOnglet(), &Etats->Onglets());
    // Outside the rounded corner the press belongs to the bar, not to the tab.
    TGraphicTab* courriers = GroupesBarre->OngletDe(Courriers);
    EXPECT_FALSE(courriers->mask().contains(QPoint(courriers->width() - 1, 0)));

    GroupesBarre->setEnabled(false);
    // Disabling the bar also leaves the tree without a current group, so code that reads it must
    // accept null while the bar is disabled.
    EXPECT_EQ(Racine.GroupeDeTravailCourant(), nullptr);
    for (const TGraphicTab* tab : GroupesBarre->Onglets())
        EXPECT_FALSE(tab->isEnabled());
    GroupesBarre->setEnabled(true);
    EXPECT_TRUE(GroupesBarre->OngletDe(Etats)->isEnabled());
}

TEST_F(Barres, PermutationParAdresse)
{
    Montrer();
    // Each row starts from the state the previous one left, so the order is part of the test. The
    // second row asks for the display the first has just reached: without Force it returns null,
    // yet RECAP stays current.
    const struct
    {
        const char* Adresse;
        bool Force;
        bool Resultat;
        TSXAffichage* Attendu;
    } cas[] = {
        {"ETATS.SYNTHESE.RECAP", false, true, Recap},
        {"ETATS.SYNTHESE.RECAP", false, false, Recap},    // already the current work group
        {"plannings.cours.grille", false, true, Grille},  // identifiers in any case
        {"PLANNINGS.INCONNU.LISTE", true, true, Liste},   // an unknown tab falls back on the current one
        {"INCONNU.COURS", true, false, Liste},
        {"", true, false, Liste},
        {"PLANNINGS.COURS.LISTE.TROP", true, true, Liste}, // an address longer than the tree stops at its end
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Adresse);
        TGraphicTab* tab = GroupesBarre->PermuterSurAffichage(QString::fromUtf8(c.Adresse), c.Force);
        // A null tab means that no switch was made; the checks that follow then confirm that the
        // earlier display is still the current one, as after "INCONNU.COURS".
        EXPECT_EQ(tab != nullptr, c.Resultat);
        ASSERT_TRUE(Racine.GroupeDeTravailCourant());
        TOnglet* onglet = Racine.GroupeDeTravailCourant()->Onglets().OngletCourant();
        ASSERT_TRUE(onglet);
        EXPECT_EQ(onglet->Affichages().AffichageCourant(), c.Attendu);
    }
}

// The main window's width: a work group of six tabs whose plusLong, current, shows five display
// buttons of the program's 24-pixel pictures. The tab holds its buttons whole: none reaches the
// next tab's name.
TEST_F(Barres, OngletCourantReserveSesBoutonsA1280Pixels)
{
    TSXGroupeDeTravail* services = Groupe("SERVICES", "Services d'enseignement", "Services", 0x604080);
    const char* noms[] = {"Enseignants", "Services d'enseignement et volumes horaires", "Diplômes", "Matières",
                          "Modules", "Cursus"};
    TSXOnglet* plusLong = nullptr;
    for (int i = 0; i < 6; ++i) {
        // The identifiers become ONGLET0 to ONGLET5. The temporary byte array lives until the call
        // ends, and the helper converts it to a QString before then.
        TSXOnglet* onglet = Onglet(*services, QByteArray::number(i).prepend("ONGLET").constData(), noms[i]);
        // The second tab gets five displays, one for each colour listed below, and the others two;
        // raising the five needs more colours, or the index runs past the array.
        const int n = i == 1 ? 5 : 2;
        for (int a = 0; a < n; ++a) {
            const QColor couleurs[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::darkCyan};
            Affichage(*onglet, QByteArray::number(a).prepend("AFF").constData(), "Affichage", couleurs[a], 24);
        }
        // The first display is made current in each tab, so the tab in front has a button that is
        // down, with the pocket measured further on.
        onglet->Affichages().SetAffichageCourant(onglet->Affichages().GetAffichage(0));
        if (i == 1)
            plusLong = onglet;
    }
    services->Onglets().SetOngletCourant(plusLong);
    Racine.SetGroupeDeTravailCourant(services);
    // The sizes are set before Montrer, so the bars are already 1280 pixels wide when they receive
    // the tree.
    Fenetre.resize(1280, 80);
    GroupesBarre->setGeometry(0, 0, 1280, 23);
    OngletsBarre->setGeometry(0, 30, 1280, 39);
    Fenetre.setAutoFillBackground(true);
    QPalette palette = Fenetre.palette();
    // A fixed white background keeps the grabbed picture independent of the palette of the machine
    // that runs the test.
    palette.setColor(QPalette::Window, Qt::white);
    Fenetre.setPalette(palette);
    Montrer();
    ASSERT_EQ(OngletsBarre->CollectionOnglet(), &services->Onglets());
    ASSERT_EQ(OngletsBarre->TypeDrawTexte(), EnumDrawTexte::DT_Nom) << "every name fits in 1280 pixels";

    // Works on a copy, so sorting by position leaves the bar's own list alone; in the copy, the
    // next element is the neighbour on the right.
    std::vector<TGraphicTab*> onglets = OngletsBarre->Onglets();
    std::sort(onglets.begin(), onglets.end(), [](const TGraphicTab* a, const TGraphicTab* b) { return a->x() < b->x(); });
    const auto courant = std::find_if(onglets.begin(), onglets.end(),
                                      [&](const TGraphicTab* t) { return t->ObjetAffichage() == plusLong; });
    ASSERT_NE(courant, onglets.end());
    // Checked before the dereference below: the current tab is the second of six, so it must have
    // a neighbour.
    ASSERT_NE(courant + 1, onglets.end());
    const TGraphicTab& suivant = **(courant + 1);
    const auto& boutons = OngletsBarre->BoutonsAffichage();
    ASSERT_EQ(boutons.size(), 5u);
    for (const TSXFlatBoutonImage* bouton : boutons) {
        EXPECT_EQ(bouton->width(), 24);
        EXPECT_TRUE(bouton->isVisible());
        // The left limit: the button starts no earlier than the width of the tab's text, measured
        // in the font of the active tab.
        EXPECT_GE(bouton->x(), (*courant)->x() + QFontMetrics(OngletsBarre->FontOngletActif).horizontalAdvance((*courant)->Texte()));
        // The pocket under the down button included.
        EXPECT_LE(bouton->geometry().right() + OngletsBarre->MesuresBoutons().DebordPoche,
                  (*courant)->geometry().right())
            << "a button past its tab";
        EXPECT_LT(bouton->geometry().right(), suivant.x() + OngletsBarre->MargeTexte) << "a button over the next name";
    }
    EXPECT_TRUE(test::ComparerAvecReference(Fenetre.grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("barres_1280")));
}

TEST_F(Barres, ImageDeReference)
{
    Fenetre.setAutoFillBackground(true);
    QPalette palette = Fenetre.palette();
    palette.setColor(QPalette::Window, Qt::white);
    Fenetre.setPalette(palette);
    Montrer();
    // Entrer is called directly, so the picture depends neither on a cursor move nor on the
    // arrival of its event.
    GroupesBarre->OngletDe(Etats)->Entrer();
    EXPECT_TRUE(test::ComparerAvecReference(Fenetre.grab().toImage(), ::orv::test::DossierReferencesEssai(),
                                            QStringLiteral("barres")));
}

} // namespace
} // namespace orv
