/*
 * Checks the tree of display nodes: addresses, ownership, visibility, activation and fallback. The
 * fixture builds one small tree, G holding the tabs O and P, and O holding the displays A1 and A2,
 * and most tests change a flag or a callback on it and then look at the current nodes. Activation
 * is tested through a journal of marked identifiers, so the order of the calls is checked as
 * strictly as their result. Nodes added to a collection belong to it; the tests that refuse or
 * remove a node keep or take back ownership themselves.
 */
#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

// The smallest concrete node: Couleur is pure virtual in the base, so a node cannot be made
// without it. The value is blue in the 0x00BBGGRR order and no test here reads it.
class TNoeudEssai : public TObjetAffichage
{
public:
    using TObjetAffichage::TObjetAffichage;
    int32_t Couleur() const override { return 0x00FF0000; }
};

// A node made in the collection, which owns it.
TNoeudEssai& Ajouter(TCollectionAffichage& ACollection, const QString& AID)
{
    auto noeud = FairePossede<TNoeudEssai>(AID);
    // The node is handed over by plain pointer first and released only afterwards, so that it has
    // a single owner once the collection holds it.
    EXPECT_GE(ACollection.Ajouter(noeud.get()), 0);
    return *noeud.release();
}

TEST(AdressesAffichage, FabriqueesEtSeparees)
{
    EXPECT_EQ(TCollectionAffichage::FabriqueAdresse("Groupe", "Onglet"), "Groupe.Onglet");
    EXPECT_EQ(TCollectionAffichage::SplitAdresse("Groupe.Onglet"), (QStringList{"Groupe", "Onglet"}));
    EXPECT_FALSE(TCollectionAffichage::SplitAdresse(""));
    // Empty parts are dropped, and an address left with no part at all gives no list rather than
    // an empty one.
    EXPECT_FALSE(TCollectionAffichage::SplitAdresse("..."));
    EXPECT_EQ(TCollectionAffichage::SplitAdresse(".G..O.A."), (QStringList{"G", "O", "A"}));
    EXPECT_TRUE(TCollectionAffichage::IDValide("Onglet"));
    EXPECT_FALSE(TCollectionAffichage::IDValide("G.O"));
    EXPECT_TRUE(TObjetAffichage::AdresseIN("G.O", {"X", "G.O"}));
    // Full addresses are compared with their letter case, unlike identifiers within a collection,
    // where "g" finds "G".
    EXPECT_FALSE(TObjetAffichage::AdresseIN("g.o", {"X", "G.O"}));
    // The splitter the display engine hands to the application object.
    const std::function<std::optional<QStringList>(const QString&)> separateur = &TCollectionAffichage::SplitAdresse;
    EXPECT_EQ(separateur("A.B.C")->size(), 3);
}

class ArbreAffichage : public ::testing::Test
{
protected:
    // The initialisers run in the order the members are declared, and each one needs the nodes
    // before it: O goes into the children of G, A1 and A2 into those of O. P comes after O, so it
    // is the second child of G.
    ArbreAffichage()
        : Groupe(Ajouter(Racine, "G")), Onglet(Ajouter(Groupe.DonnerCollectionAffichageFils(), "O")),
          Affichage1(Ajouter(Onglet.DonnerCollectionAffichageFils(), "A1")),
          Affichage2(Ajouter(Onglet.DonnerCollectionAffichageFils(), "A2")),
          Autre(Ajouter(Groupe.DonnerCollectionAffichageFils(), "P"))
    {
    }
    // Records the questions and activations of every node, refusing those named.
    void Suivre(QStringList& AJournal, const QStringList& ARefus = {})
    {
        for (TObjetAffichage* o : {static_cast<TObjetAffichage*>(&Groupe), static_cast<TObjetAffichage*>(&Onglet),
                                   static_cast<TObjetAffichage*>(&Affichage1), static_cast<TObjetAffichage*>(&Affichage2),
                                   static_cast<TObjetAffichage*>(&Autre)}) {
            // The journal is held by reference and must outlive the calls that fire the handlers;
            // the refusals are copied. Marks: "?" asked, "-" deactivated, "+" activated, "!"
            // activated as the node on which the activation was asked for. A second call of Suivre
            // replaces the handlers of the first.
            o->OnQueryActivate = [&AJournal, ARefus](TObjetAffichage& n, bool, bool& accepte) {
                AJournal << "?" + n.ID();
                accepte = !ARefus.contains(n.ID());
            };
            o->OnActivate = [&AJournal](TObjetAffichage& n, bool, bool declencheur) {
                AJournal << (declencheur ? "!" : "+") + n.ID();
            };
            o->OnDesactivate = [&AJournal](TObjetAffichage& n, bool) { AJournal << "-" + n.ID(); };
        }
    }
    // Must stay ahead of the references below, which are bound to nodes made inside it.
    TCollectionAffichage Racine;
    TNoeudEssai& Groupe;
    TNoeudEssai& Onglet;
    TNoeudEssai& Affichage1;
    TNoeudEssai& Affichage2;
    TNoeudEssai& Autre;
};

TEST_F(ArbreAffichage, AdressesEtParents)
{
    EXPECT_EQ(Affichage2.IDComplet(), "G.O.A2");
    EXPECT_EQ(Groupe.IDComplet(), "G");
    EXPECT_EQ(Affichage2.ObjetAffichageParent(), &Onglet);
    EXPECT_EQ(Groupe.ObjetAffichageParent(), nullptr);
    EXPECT_EQ(Affichage2.GroupeDeTravail(), &Groupe);
    EXPECT_EQ(Affichage2.Onglet(), &Onglet);
    EXPECT_EQ(Onglet.Onglet(), &Onglet);
    // A root has no ancestor below the topmost one, hence nil, while a tab is its own answer.
    EXPECT_EQ(Groupe.Onglet(), nullptr);
    EXPECT_EQ(Racine.ObjetParID("g"), &Groupe);
    EXPECT_EQ(Racine.Objet(1), nullptr);
    Onglet.Actif = false;
    // A1 is still active and visible itself; it is its parent's state that makes it inaccessible.
    // P, beside O, is not affected.
    EXPECT_FALSE(Affichage1.EstAccessible());
    EXPECT_TRUE(Autre.EstAccessible());
}

TEST_F(ArbreAffichage, IdentifiantEnDoubleRefuseQuelleQueSoitLaCasse)
{
    TCollectionAffichage& fils = *Onglet.CollectionAffichageFils();
    // On the stack on purpose: the collection refuses it and so must not own it. Its parent
    // staying nil shows the refusal left no trace.
    TNoeudEssai doublon("a1");
    EXPECT_EQ(fils.Ajouter(&doublon), -1);
    EXPECT_EQ(fils.Nombre(), 2);
    EXPECT_EQ(doublon.Parent(), nullptr);
    EXPECT_EQ(fils.Inserer(&doublon, 0), -1);

    auto nouveau = FairePossede<TNoeudEssai>("A0");
    EXPECT_EQ(fils.Inserer(nouveau.get(), 0), 0);
    TNoeudEssai& a0 = *nouveau.release();
    EXPECT_EQ(Affichage1.Index(), 1);
    // A0, A1 and A2 were there, so 2 matches the nodes left after the removal.
    EXPECT_EQ(fils.Supprimer(&a0), 2);
    EXPECT_EQ(a0.Parent(), nullptr);
    EXPECT_EQ(a0.Index(), -1);
    // A removed node no longer belongs to the collection, so the test takes it back to have it
    // deleted.
    Possede<TNoeudEssai> repris(&a0);
}

TEST_F(ArbreAffichage, IndexVisibleNeCompteQueLesVisibles)
{
    TCollectionAffichage& fils = *Onglet.CollectionAffichageFils();
    TNoeudEssai& a3 = Ajouter(fils, "A3");
    Affichage1.Visible = false;
    EXPECT_EQ(a3.Index(), 2);
    // A1 is hidden, so only A2 counts before A3: position 1 among the visible ones, against 2
    // among all.
    EXPECT_EQ(a3.IndexVisible(), 1);
    EXPECT_EQ(fils.NombreVisibles(), 2);
}

TEST_F(ArbreAffichage, UnNoeudAutomatiqueSansFilsVisibleDisparaitEtLeCourantPasseAUnFrere)
{
    Onglet.ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Automatique;
    // O must be the current child of G first, otherwise there would be no current node to move
    // when it disappears.
    ASSERT_TRUE(Onglet.Activer(true, false));
    for (TNoeudEssai* a : {&Affichage1, &Affichage2})
        a->OnUpdate = [](TObject*, TObjetAffichage& n, bool&) { n.Visible = false; };
    bool change = false;
    Racine.Update(nullptr, change);
    EXPECT_TRUE(change);
    // Nothing hides O directly: its visibility is worked out from A1 and A2, both hidden by their
    // own OnUpdate. P then takes its place as current node.
    EXPECT_FALSE(Onglet.Visible);
    EXPECT_EQ(Groupe.CollectionAffichageFils()->ObjetAffichageCourant(), &Autre);

    // Starts true so that the check also proves Update writes its answer when nothing moved.
    bool encore = true;
    Racine.Update(nullptr, encore);
    EXPECT_FALSE(encore);
}

TEST_F(ArbreAffichage, UnNoeudQuiSeCacheLuiMemeNeMetPasSesFilsAJour)
{
    int misesAJourDesFils = 0;
    Affichage1.OnUpdate = [&](TObject*, TObjetAffichage&, bool&) { ++misesAJourDesFils; };
    Onglet.ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Automatique;
    Onglet.OnUpdate = [](TObject*, TObjetAffichage& n, bool&) { n.Visible = false; };
    bool change = false;
    Racine.Update(nullptr, change);
    EXPECT_TRUE(change);
    EXPECT_FALSE(Onglet.Visible);
    // O hid itself in its own OnUpdate, so the update goes no further down and A1 keeps its
    // visibility.
    EXPECT_EQ(misesAJourDesFils, 0);
    EXPECT_TRUE(Affichage1.Visible);
}

TEST_F(ArbreAffichage, ActivationDesParentsDAbordEtRefusSansEffet)
{
    ASSERT_TRUE(Autre.Activer(true, false));
    QStringList journal;
    Suivre(journal, {"O"});
    EXPECT_FALSE(Affichage2.Activer(true, true));
    // Questions go from the root down and stop at the first refusal: A2 is not asked, and no "-"
    // or "+" appears since all the questions come before any change.
    EXPECT_EQ(journal, (QStringList{"?G", "?O"}));
    EXPECT_EQ(Groupe.CollectionAffichageFils()->ObjetAffichageCourant(), &Autre);
    EXPECT_EQ(Onglet.CollectionAffichageFils()->ObjetAffichageCourant(), nullptr);

    journal.clear();
    Suivre(journal);
    EXPECT_TRUE(Affichage2.Activer(true, true));
    // G is current and is deactivated with its current descendant P, then activated; P is
    // deactivated again as the current node of its own collection, before O takes over. Nothing
    // was current under O, so A2 comes without a "-" before it.
    EXPECT_EQ(journal, (QStringList{"?G", "?O", "?A2", "-G", "-P", "+G", "-P", "+O", "!A2"}));
    EXPECT_TRUE(Affichage2.EstCourant());
    EXPECT_TRUE(Onglet.EstCourant());

    // Activating the tab again carries its current display along, deepest last.
    journal.clear();
    EXPECT_TRUE(Onglet.Activer(false, false));
    // G is not asked, as the parents were left out. A2 is deactivated twice, once as descendant of
    // O and once in its own collection before it is activated again.
    EXPECT_EQ(journal, (QStringList{"?O", "?A2", "-O", "-A2", "!O", "-A2", "+A2"}));
}

TEST_F(ArbreAffichage, RepliSurUnFrereOuPlusHaut)
{
    EXPECT_EQ(Affichage1.TrouveAffichageAccessible(false), &Affichage2);
    Affichage2.Actif = false;
    // A1 is itself active and visible, yet it is not offered as its own fallback. Without the
    // limit, the search goes on with the siblings of O and finds P.
    EXPECT_EQ(Affichage1.TrouveAffichageAccessible(true), nullptr);
    EXPECT_EQ(Affichage1.TrouveAffichageAccessible(false), &Autre);
}

} // namespace
} // namespace orv
