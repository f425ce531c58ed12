/*
 * Checks the tree of work groups, tabs and displays, from its addresses, activation, colours,
 * pictures and names to the frames built from class names. CreerDans puts each node into a
 * container taken from its parent, and the tests keep plain pointers to nodes the tree holds. Each
 * test builds its own tree, so a current node or a colour set does not carry over. The open-input
 * probe, the class registry and the address separator are shared by the whole program, so the
 * fixtures that touch them put them back in TearDown.
 */
#include "display/arbre/ArbreAffichage.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/skin/CouleurFenetreEvenements.h"
#include "core/objet/MulticastEvent.h"
#include "core/objet/MetaClasse.h"
#include "display/arbre/CadreProvisoire.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/NomsSelonCles.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SeparateurAdresse.h"
#include "display/arbre/SXArbreAffichage.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace orv {
namespace {

// A root that records every question and refuses the nodes named.
class TRacineEssai : public TSXGroupesDeTravail
{
public:
    // The base handler is not called, so the answer depends on Refus alone. The question is logged
    // before the answer is given, which makes a refused node the last entry of Questions.
    void OnQueryActivation(TObjetAffichage& AObjet, bool, bool& AActivate) override
    {
        Questions << AObjet.ID();
        // QStringList::contains compares letter case here, so Refus must spell an identifier
        // exactly as the node does.
        AActivate = !Refus.contains(AObjet.ID());
    }
    QStringList Questions;
    QStringList Refus;
};

// PLANNINGS (COURS: LISTE, GRILLE; RESSOURCES: PROFS) and ETATS (SYNTHESE: RECAP).
class ArbreAffichage : public ::testing::Test
{
protected:
    // Parents come before children, because each line takes its container from a node made above
    // it. No group, tab or display is current when this ends.
    ArbreAffichage()
    {
        Plannings = CreerDans<TSXGroupeDeTravail>(Racine, "PLANNINGS");
        Cours = CreerDans<TSXOnglet>(Plannings->Onglets(), "COURS");
        Liste = CreerDans<TSXAffichage>(Cours->Affichages(), "LISTE");
        Grille = CreerDans<TSXAffichage>(Cours->Affichages(), "GRILLE");
        Ressources = CreerDans<TSXOnglet>(Plannings->Onglets(), "RESSOURCES");
        Profs = CreerDans<TSXAffichage>(Ressources->Affichages(), "PROFS");
        Etats = CreerDans<TSXGroupeDeTravail>(Racine, "ETATS");
        Synthese = CreerDans<TSXOnglet>(Etats->Onglets(), "SYNTHESE");
        Recap = CreerDans<TSXAffichage>(Synthese->Affichages(), "RECAP");
    }

    // The pointers below lead into this tree and are never deleted by the fixture; they are good
    // for as long as Racine lives.
    TRacineEssai Racine;
    TSXGroupeDeTravail* Plannings;
    TSXOnglet* Cours;
    TSXAffichage* Liste;
    TSXAffichage* Grille;
    TSXOnglet* Ressources;
    TSXAffichage* Profs;
    TSXGroupeDeTravail* Etats;
    TSXOnglet* Synthese;
    TSXAffichage* Recap;
};

// A display counts only below a tab: with the tab empty, "LISTE" is dropped and "PLANNINGS" is
// left. An empty group does not stop the join in the same way.
TEST(AdressesArbre, JointesSelonLesIdentifiantsDonnes)
{
    struct Cas { QString groupe, onglet, affichage, attendu; };
    const Cas cas[] = {
        {"PLANNINGS", "", "LISTE", "PLANNINGS"},
        {"PLANNINGS", "COURS", "", "PLANNINGS.COURS"},
        {"PLANNINGS", "COURS", "LISTE", "PLANNINGS.COURS.LISTE"},
        {"", "COURS", "", ".COURS"}, // the full stop is inserted even after an empty prefix
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TGroupesDeTravail::Adresse(c.groupe, c.onglet, c.affichage), c.attendu) << c.attendu.toStdString();
}

// Empty parts between full stops are skipped, so ".PLANNINGS..COURS." reads as PLANNINGS then
// COURS. The two lookups answer separately: "PLANNINGS.COURS.PROFS" still finds the tab although
// PROFS belongs to RESSOURCES, while "ETATS.COURS.LISTE" finds neither, since COURS is not in
// ETATS.
TEST_F(ArbreAffichage, OngletsEtAffichagesTrouvesParAdresse)
{
    struct Cas { QString adresse; TObjetAffichage* onglet; TObjetAffichage* affichage; };
    const Cas cas[] = {
        {"PLANNINGS", nullptr, nullptr},
        {"PLANNINGS.COURS", Cours, nullptr},
        {".PLANNINGS..COURS.", Cours, nullptr},
        {"plannings.cours.liste", Cours, Liste},
        {"PLANNINGS.COURS.LISTE", Cours, Liste},
        {"..PLANNINGS.RESSOURCES..PROFS.", Ressources, Profs},
        {"PLANNINGS.COURS.PROFS", Cours, nullptr},
        {"ETATS.COURS.LISTE", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"...", nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Racine.OngletFromAdresse(c.adresse), c.onglet) << c.adresse.toStdString();
        EXPECT_EQ(Racine.AffichageFromAdresse(c.adresse), c.affichage) << c.adresse.toStdString();
    }
}

// Lookups by identifier ignore letter case, whereas AdresseEst compares exactly and wants all
// three parts: an empty display does not match LISTE.
TEST_F(ArbreAffichage, IdentifiantsSansCasseSaufPourAdresseEst)
{
    EXPECT_EQ(Plannings->Onglets().OngletDeID("cours"), Cours);
    EXPECT_EQ(Racine.GroupeDeTravailDeID("etats"), Etats);
    EXPECT_FALSE(Liste->AdresseEst("plannings", "cours", "liste"));
    EXPECT_TRUE(Liste->AdresseEst("PLANNINGS", "COURS", "LISTE"));
    EXPECT_FALSE(Liste->AdresseEst("PLANNINGS", "COURS", ""));
    EXPECT_EQ(Liste->AdresseGroupeDeTravail(), "PLANNINGS");
    EXPECT_EQ(Liste->AdresseOnglet(), "PLANNINGS.COURS");
    EXPECT_EQ(Liste->IDOnglet(), "COURS");
    EXPECT_EQ(Liste->IDComplet(), "PLANNINGS.COURS.LISTE");

    // A second "liste" stays out of the tab and is left to its maker.
    Possede<TSXAffichage> doublon(new TSXAffichage(&Cours->Affichages(), "liste"));
    // "liste" clashes with "LISTE" whatever the case. The newcomer gets no parent, so no container
    // will delete it and Possede has to; the count stays at LISTE and GRILLE.
    EXPECT_EQ(doublon->Parent(), nullptr);
    EXPECT_EQ(Cours->Affichages().Nombre(), 2);
    EXPECT_EQ(Cours->Affichages().AffichageDeID("LISTE"), Liste);
}

// An empty identifier means the current node at that level, and gives null when there is none. An
// identifier that is given but not found also gives null, with no falling back on the current
// node.
TEST_F(ArbreAffichage, AffichageSansIdentifiantPrendLeCourant)
{
    EXPECT_EQ(Racine.Affichage("PLANNINGS", "", ""), nullptr); // no current tab yet
    Plannings->Onglets().SetOngletCourant(Ressources);
    Ressources->Affichages().SetAffichageCourant(Profs);
    // Choosing a display inside COURS does not make COURS the current tab, so the next lookup
    // still goes through RESSOURCES and gives Profs, not Grille.
    Cours->Affichages().SetAffichageCourant(Grille);
    EXPECT_EQ(Racine.Affichage("PLANNINGS", "", ""), Profs);
    EXPECT_EQ(Racine.Affichage("PLANNINGS", "", "LISTE"), nullptr); // LISTE is not in RESSOURCES
    EXPECT_EQ(Racine.Affichage("PLANNINGS", "COURS", ""), Grille);
    EXPECT_EQ(Racine.Affichage("PLANNINGS", "COURS", "liste"), Liste);
    EXPECT_EQ(Racine.Affichage("INCONNU", "COURS", "LISTE"), nullptr);
}

// The seven values differ so that each answer shows which field it came from: groups and displays
// answer with the fourth, a tab with the sixth, and its checked menu colour with the first.
TEST_F(ArbreAffichage, JeuxDeCouleursGrisEtReel)
{
    TJeuxCouleurs propre{1, 2, 3, 4, 5, 6, 7, "Propre"};
    Plannings->SetJeuxCouleurs(propre);
    EXPECT_EQ(Plannings->Couleur(), 4);
    EXPECT_EQ(Cours->Couleur(), 6);
    EXPECT_EQ(Cours->CouleurMenuChecked(), 1);
    EXPECT_EQ(Liste->Couleur(), 4);

    Racine.AffichageEnGris = true;
    // While the tree is grey a new set is not taken: "Autre" appears neither as the real set now
    // nor once grey is switched off, when "Propre" comes back.
    Plannings->SetJeuxCouleurs(TJeuxCouleurs{9, 9, 9, 9, 9, 9, 9, "Autre"});
    EXPECT_TRUE(Plannings->GetJeuxCouleurs().MemesCouleurs(JeuCouleursGris()));
    EXPECT_EQ(Plannings->JeuxCouleursReel().Nom, "Propre");
    EXPECT_EQ(Cours->Couleur(), 0x737373);

    Racine.AffichageEnGris = false;
    EXPECT_EQ(Plannings->GetJeuxCouleurs().Nom, "Propre");
    // Setting the default set replaces the one in force, even though the group had been given its
    // own.
    Plannings->SetJeuxCouleursDefaut(TJeuxCouleurs{8, 8, 8, 8, 8, 8, 8, "Defaut"});
    EXPECT_EQ(Plannings->GetJeuxCouleurs().Nom, "Defaut");

    // Detached nodes fall back on 0 and the base menu colours.
    TOnglet seul("SEUL");
    TAffichage seule("SEULE");
    EXPECT_EQ(seul.Couleur(), 0);
    EXPECT_EQ(seule.Couleur(), 0);
    EXPECT_EQ(seul.CouleurMenuBk(), TAffichage("X").CouleurMenuBk());
}

// The root is asked from the top down, once per level, and the questions stop at the first
// refusal.
TEST_F(ArbreAffichage, ActivationDemandeeALaRacineArreteeAuPremierRefus)
{
    // Asserted rather than expected, because the checks after the refusal rely on PLANNINGS, COURS
    // and LISTE being current.
    ASSERT_TRUE(Liste->Activer(true, true));
    EXPECT_EQ(Racine.Questions, (QStringList{"PLANNINGS", "COURS", "LISTE"}));
    EXPECT_EQ(Racine.GroupeDeTravailCourant(), Plannings);

    Racine.Questions.clear();
    Racine.Refus = {"SYNTHESE"};
    EXPECT_FALSE(Recap->Activer(true, true));
    EXPECT_EQ(Racine.Questions, (QStringList{"ETATS", "SYNTHESE"}));
    // A refusal lower down leaves every level where it was: ETATS had agreed, yet PLANNINGS is
    // still current and ETATS has no current tab. RECAP was never asked.
    EXPECT_EQ(Racine.GroupeDeTravailCourant(), Plannings);
    EXPECT_EQ(Plannings->Onglets().OngletCourant(), Cours);
    EXPECT_EQ(Cours->Affichages().AffichageCourant(), Liste);
    EXPECT_EQ(Etats->Onglets().OngletCourant(), nullptr);
}

// The skinned root refuses while an in-place input was open, and the question ends it.
class RacineSX : public ::testing::Test
{
protected:
    // The probe holds a reference to a local of the test body, which is gone by now, so it must be
    // cleared before anything calls it again. TearDown also runs after a failed assertion.
    void TearDown() override
    {
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
    }
};

TEST_F(RacineSX, UneSaisieOuverteRefuseLActivation)
{
    TSXGroupesDeTravail racine;
    auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, "G");
    auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), "O");
    bool saisie = true;
    // The probe reads the variable at each call, so the test can close the input later without
    // installing another probe.
    DefinirSaisieDynamiqueEnCours([&saisie] { return saisie; });
    EXPECT_FALSE(onglet->Activer(true, true));
    // The refused question also raises the flags that ask the open input to end; the test then
    // plays that ending by setting saisie to false.
    EXPECT_NE(IndicateursSaisieDynamique(), 0u);
    EXPECT_EQ(racine.GroupeDeTravailCourant(), nullptr);
    saisie = false;
    EXPECT_TRUE(onglet->Activer(true, true));
    EXPECT_EQ(groupe->Onglets().OngletCourant(), onglet);
}

// Records the window colour events in the order they came.
class TEcouteCouleurFenetre
{
public:
    // Both handlers keep this and nothing removes them, so the listener must stay alive and in
    // place while the manager can still send events.
    explicit TEcouteCouleurFenetre(TMulticastEventsManager& AGestionnaire)
    {
        AGestionnaire.Event<TJeuCouleursFenetreChangeEvent>().Add(
            TJeuCouleursFenetreChangeEvent::De<&TEcouteCouleurFenetre::SurJeu>(this));
        AGestionnaire.Event<TCouleurFenetreGlobaleAMettreAJourEvent>().Add(
            TCouleurFenetreGlobaleAMettreAJourEvent::De<&TEcouteCouleurFenetre::SurGlobale>(this));
    }
    QStringList Recus;

private:
    // The set's name is kept with the entry, so the test sees which set was sent and not just that
    // one was.
    void SurJeu(const TJeuxCouleurs& AJeu) { Recus << "jeu " + AJeu.Nom; }
    void SurGlobale() { Recus << "globale"; }
};

TEST(CouleurFenetre, UnChangementPrevientLesEcouteursDansLOrdre)
{
    TSXGroupesDeTravail racine;
    EXPECT_TRUE(racine.JeuCouleursFenetre().MemesCouleurs(JeuCouleursGris()));
    const TJeuxCouleurs azur{1, 2, 3, 4, 5, 6, 7, "Azur"};

    // Without a manager the set is kept, quietly.
    racine.SetJeuCouleursFenetre(azur);
    EXPECT_EQ(racine.JeuCouleursFenetre().Nom, "Azur");

    // Declared after the root and therefore destroyed before it; the root is detached from it
    // further down, before that happens.
    TMulticastEventsManager gestionnaire;
    TEcouteCouleurFenetre ecoute(gestionnaire);
    racine.SetGestionnaireEvenements(&gestionnaire);
    racine.SetJeuCouleursFenetre(TJeuxCouleurs{7, 6, 5, 4, 3, 2, 1, "Fraise"});
    // The event carrying the set comes first and the one without arguments second.
    EXPECT_EQ(ecoute.Recus, (QStringList{"jeu Fraise", "globale"}));
    EXPECT_EQ(racine.JeuCouleursFenetre().CouleurLight, 7);

    racine.SetGestionnaireEvenements(nullptr);
    racine.SetJeuCouleursFenetre(azur);
    // Still the two entries from "Fraise": once detached, a change sends nothing.
    EXPECT_EQ(ecoute.Recus.size(), 2);
}

// A tab loads a picture once and hands the same one to each display that names it.
TEST(ImagesOnglet, ChargeesUneFoisParNomDeRessource)
{
    TSXGroupesDeTravail racine;
    auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, "G");
    auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), "O");
    auto* un = CreerDans<TSXAffichage>(onglet->Affichages(), "UN");
    auto* deux = CreerDans<TSXAffichage>(onglet->Affichages(), "DEUX");

    // Held by reference, because the checks below compare addresses: an equal address means the
    // tab gave back the picture it already had.
    const QPixmap& image = onglet->GetImage("BoiteCocheeActive");
    const QImage attendue(":/orvanel/images/BoiteCocheeActive.png");
    // A missing resource would give a null image of size 0 by 0, which is no use as a reference
    // for the size.
    ASSERT_FALSE(attendue.isNull());
    EXPECT_EQ(image.size(), attendue.size());
    EXPECT_EQ(&onglet->GetImage("boitecocheeactive"), &image); // letter case ignored, loaded once
    un->SetGraphic(onglet->GetImage("BoiteCocheeActive"));
    deux->SetGraphic(onglet->GetImage("BoiteCocheeActive"));
    // Copies of a QPixmap share their cacheKey until one is modified, so equal keys show that both
    // displays use one picture.
    EXPECT_EQ(un->Graphic().cacheKey(), deux->Graphic().cacheKey());

    // An unknown name gives the loader's stand-in, kept like the others.
    const QPixmap& inconnue = onglet->GetImage("PasUneRessource");
    EXPECT_EQ(inconnue.size(), QSize(2, 2));
    EXPECT_EQ(&onglet->GetImage("PasUneRessource"), &inconnue);
}

// Names come from translation keys read again at each update: after a change of language the
// next update shows the new texts; a condition drives visibility and reports its change.
TEST(NomsSelonCles, RelusAChaqueMiseAJour)
{
    TSXGroupesDeTravail racine;
    auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, "G");
    auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), "O");
    auto* affichage = CreerDans<TSXAffichage>(onglet->Affichages(), "A");
    groupe->OnUpdate = NomsSelonCles({"CleGroupe", "CleGroupeCourt", {}});
    onglet->OnUpdate = NomsSelonCles({"CleOnglet", {}, {}});
    // Captured by reference below, so changing it later changes what the next update does.
    bool condition = true;
    affichage->OnUpdate = NomsSelonCles({"CleAffichage", {}, "CleAide"}, [&condition](TObject*) { return condition; });
    // Set beforehand to show that an empty key does not overwrite a name.
    affichage->NomCourt = "garde";

    struct Langue { QHash<QString, QString> textes; QString groupe, court, onglet, affichage, aide; };
    const Langue langues[] = {
        {{{"CleGroupe", "Plannings"}, {"CleGroupeCourt", "Pl."}, {"CleOnglet", "Cours"},
          {"CleAffichage", "Grille"}, {"CleAide", "La grille"}},
         "Plannings", "Pl.", "Cours", "Grille", "La grille"},
        {{{"CleGroupe", "Schedules"}, {"CleGroupeCourt", "Sch."}, {"CleOnglet", "Lessons"},
          {"CleAffichage", "Grid"}, {"CleAide", "The grid"}},
         "Schedules", "Sch.", "Lessons", "Grid", "The grid"},
    };
    for (const Langue& l : langues) {
        // Lives for one pass of the loop, so each language is loaded into a fresh object and the
        // same handlers must read the new texts.
        test::TTraductionsEssai traductions;
        ASSERT_TRUE(traductions.Charger(l.textes));
        bool change = false;
        racine.Update(nullptr, change);
        // New texts are not reported as a change. The condition is true and the display already
        // visible, so the handler compares true with true.
        EXPECT_FALSE(change);
        EXPECT_EQ(groupe->Nom, l.groupe);
        EXPECT_EQ(groupe->NomCourt, l.court);
        EXPECT_EQ(onglet->Nom, l.onglet);
        EXPECT_EQ(affichage->Nom, l.affichage);
        EXPECT_EQ(affichage->Description, l.aide);
        EXPECT_EQ(affichage->NomCourt, "garde"); // no key, left alone
    }

    // Visible goes from true to false, which is the difference the handler reports up to the
    // root's update; Actif follows the same value.
    condition = false;
    bool change = false;
    racine.Update(nullptr, change);
    EXPECT_TRUE(change);
    EXPECT_FALSE(affichage->Visible);
    EXPECT_FALSE(affichage->Actif);
}

// Cells are squares as high as the strip, here 20 by 20, so the fourth starts at 3 × 20 = 60 and
// ends at 79.
TEST(ImageMenuAffichage, QuatriemeCelluleCarree)
{
    QPixmap bande(100, 20);
    bande.fill(Qt::white);
    {
        // The inner block ends the painter before the strip is handed to the display.
        QPainter p(&bande);
        p.fillRect(60, 0, 20, 20, Qt::blue);
        p.fillRect(65, 5, 5, 5, QColor(255, 0, 255)); // the transparent colour
    }
    TAffichage affichage("A");
    affichage.SetGraphic(bande);
    const QPixmap& menu = affichage.ImageMenu();
    // Asserted first, since the pixel reads below need a 20 by 20 image.
    ASSERT_EQ(menu.size(), QSize(20, 20));
    const QImage image = menu.toImage();
    // The corners are strip pixels (60, 0) and (79, 19). A cut one pixel too far left or right
    // would bring white into one of them.
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(19, 19)), QColor(Qt::blue));
    // The patch starts at 65, which is 5 inside the cell, and covers 5 to 9 both ways; (6, 6)
    // falls within it.
    EXPECT_EQ(qAlpha(image.pixel(6, 6)), 0);
    EXPECT_EQ(&affichage.ImageMenu(), &menu); // cut once
}

// A frame offering the list interface, and a widget offering nothing.
class TListeEssai : public QWidget, public IAffichageListe
{
public:
    using QWidget::QWidget;
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    // Differs from the 0 a TCadreProvisoire answers, so the test can tell that the registered
    // class was built.
    uint8_t GetGenreListe() override { return 3; }
    void AfficherDansParent(QWidget*) override {}
    void Retirer() override {}
    void Retailler(uint16_t, TRectangle&) override {}
    void Actualiser() override {}
};

class RegistreCadres : public ::testing::Test
{
protected:
    // Emptied before as well as after, because the tests count on the names they leave
    // unregistered being absent from this shared registry.
    void SetUp() override { TRegistreClassesCadres::Programme().Vider(); }
    void TearDown() override { TRegistreClassesCadres::Programme().Vider(); }
};

TEST_F(RegistreCadres, ClassesEnregistreesProvisoiresEtSansInterface)
{
    TRegistreClassesCadres& registre = TRegistreClassesCadres::Programme();
    registre.Enregistrer("TListeEssai", [](QWidget* p) { return test::CreerEnfant<TListeEssai>(p); });
    registre.Enregistrer("TNu", [](QWidget* p) { return new QWidget(p); });

    TSXGroupesDeTravail racine;
    auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, "G");
    auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), "O");
    auto* affichage = CreerDans<TSXAffichage>(onglet->Affichages(), "A");
    affichage->ClassListePrimaire = "TListeEssai";
    affichage->ClassListeSecondaire = "TNu";
    affichage->ClassAffichage = "TEcranAVenir";

    QWidget zone;
    IAffichageListe* primaire = nullptr;
    // Starts as a non-null pointer that is never followed, to prove that Instancier writes null
    // itself when the widget has no list interface.
    IAffichageListe* secondaire = reinterpret_cast<IAffichageListe*>(&zone);
    IAffichage* cadre = nullptr;
    // The frame comes between the two lists in the argument order.
    affichage->Instancier(&zone, primaire, cadre, secondaire);
    ASSERT_NE(primaire, nullptr);
    EXPECT_EQ(primaire->GetGenreListe(), 3);
    EXPECT_EQ(secondaire, nullptr); // the plain widget offers no list
    auto* provisoire = dynamic_cast<TCadreProvisoire*>(cadre);
    ASSERT_NE(provisoire, nullptr);
    EXPECT_EQ(provisoire->text(), "TEcranAVenir");
    // The registered list, the plain widget and the placeholder. The plain widget stays a child of
    // the zone although the caller gets no interface to it.
    EXPECT_EQ(zone.children().size(), 3); // all three parts belong to the zone

    // An empty class name gives nothing at all, not a placeholder.
    EXPECT_EQ(registre.Creer("", &zone), nullptr);
    registre.Retirer("TListeEssai");
    EXPECT_FALSE(registre.EstEnregistree("TListeEssai"));
}

TEST_F(RegistreCadres, UneListeNonEnregistreeDonneUnCadreProvisoireQuiLaNomme)
{
    // Classes the registry does not hold (neither their lists nor their frames): each part still
    // shows a placeholder naming its class, where the composition lays lists and frames.
    TSXGroupesDeTravail racine;
    auto* groupe = CreerDans<TSXGroupeDeTravail>(racine, "G");
    auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), "O");
    auto* affichage = CreerDans<TSXAffichage>(onglet->Affichages(), "A");
    affichage->ClassListePrimaire = "TListeAVenir";
    affichage->ClassListeSecondaire = "TAutreListeAVenir";
    affichage->ClassAffichage = "TEcranAVenir";

    QWidget zone;
    IAffichageListe* primaire = nullptr;
    IAffichageListe* secondaire = nullptr;
    IAffichage* cadre = nullptr;
    affichage->Instancier(&zone, primaire, cadre, secondaire);
    for (auto [liste, classe] : {std::pair{primaire, "TListeAVenir"}, std::pair{secondaire, "TAutreListeAVenir"}}) {
        auto* provisoire = dynamic_cast<TCadreProvisoire*>(liste);
        ASSERT_NE(provisoire, nullptr) << classe;
        EXPECT_EQ(provisoire->text(), QString::fromLatin1(classe));
        liste->AfficherDansParent(&zone);
        // isHidden tells whether the widget itself was hidden, which works here although the zone
        // is never shown; isVisible would stay false.
        EXPECT_FALSE(provisoire->isHidden());
        // Right and bottom edges are exclusive: 305 − 5 = 300 wide and 206 − 6 = 200 high.
        TRectangle r{5, 6, 305, 206};
        liste->Retailler(0, r);
        EXPECT_EQ(provisoire->geometry(), QRect(5, 6, 300, 200));
        // A list may narrow the rectangle it is passed; the placeholder uses all of it and must
        // leave it unchanged.
        EXPECT_EQ(r, (TRectangle{5, 6, 305, 206}));
        liste->Retirer();
        EXPECT_TRUE(provisoire->isHidden());
    }
    ASSERT_NE(dynamic_cast<TCadreProvisoire*>(cadre), nullptr);
}

// The display counts as fixed with its initial split kind and with gsaSelonContexte, but not with
// gsaSimple. AvecPeriodes follows the period class through its setter: a name turns it on, an
// empty one turns it off.
TEST(AffichageSX, ClassesDePeriodeEtLargeurFixe)
{
    TAffichages affichages;
    auto* a = CreerDans<TSXAffichage>(affichages, "A");
    EXPECT_TRUE(a->AffichageCourantFixe());
    a->GenreSplitAffichage = TypeGenreSplitAffichage::gsaSimple;
    EXPECT_FALSE(a->AffichageCourantFixe());
    a->GenreSplitAffichage = TypeGenreSplitAffichage::gsaSelonContexte;
    EXPECT_TRUE(a->AffichageCourantFixe());
    a->SetClassFichePeriode("TPeriode");
    EXPECT_TRUE(a->AvecPeriodes);
    a->SetClassFichePeriode("");
    EXPECT_FALSE(a->AvecPeriodes);
}

class SeparateurApplication : public ::testing::Test
{
protected:
    // An empty function takes the installed separator out again, so later tests do not inherit it.
    void TearDown() override { TApplicationOV::DefinirSeparateurAdresse({}); }
};

TEST_F(SeparateurApplication, LApplicationSepareAvecLArbre)
{
    InstallerSeparateurAdresse();
    Possede<TApplicationOV> app(Creer<TApplicationOV>());
    QString groupe, onglet, affichage;
    app->AnalyseAdresse(".PLANNINGS..COURS.GRILLEOZMNG.", groupe, onglet, affichage);
    // The leading, doubled and trailing full stops yield no empty parts, so the three names land
    // in group, tab and display in that order.
    EXPECT_EQ(QStringList({groupe, onglet, affichage}), (QStringList{"PLANNINGS", "COURS", "GRILLEOZMNG"}));
}

} // namespace
} // namespace orv
