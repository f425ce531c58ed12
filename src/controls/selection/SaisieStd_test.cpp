// The ready-made boxes: the standard integer input with its special first row, labels with
// hints, strings carrying objects, and the parallel lists that pick one item in each.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/ContenuStringsParallele.h"
#include "controls/selection/SXSelecEnum.h"
#include "controls/selection/SXSelecStrings.h"
#include "controls/selection/SaisieStd.h"
#include "controls/testing/BullesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace orv {

namespace {

using O = TypeOptionSelec;
using test::CliquerItem;

const QRect BoutonStd(200, 200, 60, 20);

// Runs the action on the modal box that the routine under test opens.
void PendantBoiteModale(std::function<void(TSXSelec*)> AAction)
{
    // A zero timer fires once an event loop runs, here the one of the modal box, so this helper
    // has to be called before the blocking input. The action is copied into the timer because this
    // function has returned by then. What an action captures by reference must live until the
    // input returns.
    QTimer::singleShot(0, [AAction] {
        auto* boite = dynamic_cast<TSXSelec*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves the lambda, so the action is never given a null box.
        ASSERT_NE(boite, nullptr);
        AAction(boite);
    });
}

} // namespace

TEST(SaisieStd, EntierAvecPremierSpecial)
{
    struct Cas
    {
        const char* Nom;
        int32_t Defaut;
        std::function<void(TSXSelec*)> Action;
        int32_t Attendu;
    };
    // The range 1 to 5 with a special row makes row r answer r: row 0 is the special row and
    // answers 0, one below the minimum. The defaults differ from the expected values except where
    // the default itself is to be kept, so an ignored action would show.
    const Cas cas[] = {
        {"special row", 3, [](TSXSelec* B) { CliquerItem(B, 0); B->Valider(); }, 0},
        {"a value", 1, [](TSXSelec* B) { CliquerItem(B, 4); B->Valider(); }, 4},
        {"default kept", 2, [](TSXSelec* B) { B->Valider(); }, 2},
        {"cancelled", 2, [](TSXSelec* B) { B->Annuler(); }, -9},
        {"typing skips the special row", 5,
         [](TSXSelec* B) {
             // The key goes to the inner list, not to the box. The answer 3 shows that the typed
             // digit found the row whose text is 3, with the special row at 0 not getting in the
             // way.
             QTest::keyClicks(B->ListeChoix()->Liste(), QStringLiteral("3"));
             B->Valider();
         },
         3},
    };
    for (const Cas& c : cas) {
        // Filled from inside the box while it is open and read after the call, when the box can no
        // longer be asked.
        int32_t nbChoix = 0;
        PendantBoiteModale([&](TSXSelec* B) {
            nbChoix = B->NbChoix();
            c.Action(B);
        });
        EXPECT_EQ(TSaisieStd::SaisirEntier(QStringLiteral("Nombre"), 1, 5, c.Defaut, -9, BoutonStd, QStringLiteral("Aucun")),
                  c.Attendu)
            << c.Nom;
        EXPECT_EQ(nbChoix, 6) << "the special row then 1 to 5";
    }
    // Without a special row the first row is the minimum.
    PendantBoiteModale([](TSXSelec* B) {
        CliquerItem(B, 0);
        B->Valider();
    });
    // From 10 to 12, row 0 answers 10 and the default 11 is row 1, so the pick and the default
    // cannot be confused.
    EXPECT_EQ(TSaisieStd::SaisirEntier(QStringLiteral("Nombre"), 10, 12, 11, -1, BoutonStd), 10);
}

TEST(SaisieStd, EnumerationAvecHints)
{
    PendantBoiteModale([](TSXSelec* B) {
        // The pointer over each label, as the user reads its hint.
        TSXSkinListe* liste = B->ListeChoix();
        // The labels are in the last column, and item n is on row n + 1 because row 0 is the
        // title.
        const auto bulle = [&](uint32_t AItem) { return test::BulleDeCellule(*liste, liste->Liste()->ColCount() - 1, AItem + 1); };
        EXPECT_EQ(bulle(0), "premier");
        EXPECT_EQ(bulle(1), "second");
        EXPECT_EQ(bulle(2), "") << "a label without hint";
        // Coming back after a label with no hint shows that the empty bubble does not stick.
        EXPECT_EQ(bulle(0), "premier") << "back on the first label";
        CliquerItem(B, 2);
        B->Valider();
    });
    // There are three labels for two hints: a shorter hint list is accepted. The default and the
    // cancel value are both -1, so the answer 2 can only come from the pick.
    EXPECT_EQ(TSaisieStd::SaisirEnumerationAvecHints(QStringLiteral("Genre"), {"Un", "Deux", "Trois"},
                                                     {"premier", "second"}, -1, -1, BoutonStd),
              2);
}

TEST(SaisieStd, EnumerationLargeurDuPlusLongLabel)
{
    auto* boite = CreerBoiteAutodetruite<TSXSelecEnum>(nullptr, QStringList{"a", "une étiquette bien plus longue que les autres", "b"}, BoutonStd,
                                   nullptr, QStringLiteral("Choix"));
    // The box measures the text itself, so the expected width holds whatever font the machine has.
    // The longest label is in the middle of the list, which rules out a width taken from the first
    // or last one.
    const int32_t texte = boite->GetTailleTexte(QStringLiteral("une étiquette bien plus longue que les autres")).width();
    EXPECT_EQ(boite->LargeursColonnes(), (TTableauEntiers{texte + 10}));
    // The width is already checked, but the box is still run and cancelled, since its life ends
    // with its run. The cancel value -4 comes back unchanged.
    PendantBoiteModale([](TSXSelec* B) { B->Annuler(); });
    EXPECT_EQ(boite->ExecuterSaisieSimple(3, -1, -4, {}), -4);
}

TEST(SaisieStd, ChainesPorteusesDObjets)
{
    // The addresses of these integers serve as identities and their values are never read. The
    // third one belongs to no string of the list.
    int rouge = 0, vert = 0, etranger = 0;
    const TChainesObjets chaines{{"rouge", &rouge}, {"vert", &vert}};
    struct Cas
    {
        const char* Nom;
        const void* Defaut;
        std::function<void(TSXSelec*)> Action;
        const void* Attendu;
        TTableauEntiers Preselection;
    };
    const Cas cas[] = {
        {"default object no string carries: nothing preselected, cancel gives none", &etranger,
         [](TSXSelec* B) { B->Annuler(); }, nullptr, {}},
        {"default object preselected", &vert, [](TSXSelec* B) { B->Valider(); }, &vert, {1}},
        {"a pick", &vert, [](TSXSelec* B) { CliquerItem(B, 0); B->Valider(); }, &rouge, {0}},
    };
    for (const Cas& c : cas) {
        TTableauEntiers preselection;
        PendantBoiteModale([&](TSXSelec* B) {
            // Read before the action runs, as the action changes the selection or closes the box.
            preselection = B->SelectionPlus();
            c.Action(B);
        });
        auto* boite = CreerBoiteAutodetruite<TSXSelecStrings>(nullptr, BoutonStd, nullptr, QStringLiteral("Couleur"));
        EXPECT_EQ(boite->ExecuterSaisieStrings(&chaines, c.Defaut, {}), c.Attendu) << c.Nom;
        // The pick starts from the same default object as the case before it, so its preselection
        // is not compared.
        if (c.Attendu != &rouge) {
            EXPECT_EQ(preselection, c.Preselection) << c.Nom;
        }
    }
    PendantBoiteModale([](TSXSelec* B) {
        CliquerItem(B, 1);
        B->Valider();
    });
    auto* boite = CreerBoiteAutodetruite<TSXSelecStrings>(nullptr, BoutonStd, nullptr, QStringLiteral("Couleurs"));
    // With check boxes, a click adds to the preselected row instead of replacing it: row 0 was
    // checked, row 1 is clicked, and both objects come back in the order of the strings.
    EXPECT_EQ(boite->ExecuterSaisieStrings(&chaines, TTableauEntiers{0}, {O::cSelecAvecCheck}),
              (std::vector<const void*>{&rouge, &vert}));
}

// Three lists: A (2 items, item 1 chosen), B (empty, its choice 4 kept), C (3 items, none).
struct ListesParalleles : ::testing::Test
{
    ListesParalleles()
    {
        Contenu.AjouterListe(QStringLiteral("A"), {"a0", "a1"});
        Contenu.AjouterListe(QStringLiteral("B"), {});
        Contenu.AjouterListe(QStringLiteral("C"), {"c0", "c1", "c2"});
    }
    int32_t Lancer(std::function<void(TSXSelec*)> AAction)
    {
        // This box lives on the stack and is not self-freeing, so it ends with the function, after
        // the run has returned its result.
        TSXSelec boite(nullptr, BoutonStd, nullptr);
        test::Pendant(&boite, std::move(AAction));
        return boite.ExecuterSaisie(&Contenu, {O::cSelecModale, O::cSelecAvecCheck});
    }
    // One starting choice for each list, in the order the constructor adds them, with -1 for none.
    // The member is built before the constructor body runs, so the choices are known before the
    // lists are.
    TContenuStringsParallele Contenu{TTableauEntiers{1, 4, -1}};
};

TEST_F(ListesParalleles, LignesDesListes)
{
    // A list takes one header row and then its items: A has rows 0 to 2 and C rows 3 to 6. B is
    // empty, takes no row at all and answers -1.
    EXPECT_EQ(Contenu.PremieresLignesDesListes(), (TTableauEntiers{0, -1, 3}));
    struct Cas
    {
        int32_t Ligne, Liste, Element;
    };
    for (const Cas& c : {Cas{0, 0, -1}, Cas{2, 0, 1}, Cas{3, 2, -1}, Cas{6, 2, 2}}) {
        // Starting both at -9, which no case expects, reveals an output that was left unwritten.
        int32_t liste = -9, element = -9;
        // Element -1 marks a header row. Row 6 belongs to the list that starts at row 3, so its
        // element is 6 - 3 - 1 = 2.
        Contenu.LigneEnListeEtElement(c.Ligne, liste, element);
        EXPECT_EQ(liste, c.Liste) << c.Ligne;
        EXPECT_EQ(element, c.Element) << c.Ligne;
    }
}

TEST_F(ListesParalleles, ChoixFinaux)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TSXSelec*)> Action;
        TTableauEntiers Finale;
    };
    // Rows 1 and 2 are a0 and a1, and row 5 is c1. A list keeps at most one choice, and its header
    // is checked while it has none. The 4 of the empty list B goes through every case untouched.
    const Cas cas[] = {
        {"nothing changed", [](TSXSelec* B) {}, {1, 4, -1}},
        {"another item of A unchecks its first choice",
         [](TSXSelec* B) {
             CliquerItem(B, 1, 1);
             EXPECT_EQ(B->EtatCoche(2), TypeEtatCoche::cEtatDecoche);
         },
         {0, 4, -1}},
        {"the chosen item of A unchecked", [](TSXSelec* B) { CliquerItem(B, 2, 1); }, {-1, 4, -1}},
        {"an item of C unchecks its header",
         [](TSXSelec* B) {
             EXPECT_EQ(B->EtatCoche(3), TypeEtatCoche::cEtatCoche) << "no choice yet";
             CliquerItem(B, 5, 1);
             EXPECT_EQ(B->EtatCoche(3), TypeEtatCoche::cEtatDecoche);
             EXPECT_EQ(B->EtatCoche(2), TypeEtatCoche::cEtatCoche) << "another list";
         },
         {1, 4, 1}},
        {"a header refuses the click", [](TSXSelec* B) { CliquerItem(B, 0, 1); }, {1, 4, -1}},
    };
    // The cases share one content, yet each run starts again from 1, 4, -1. Unchecking a1 in the
    // third case works although the second one had moved the choice to a0.
    for (const Cas& c : cas) {
        EXPECT_EQ(Lancer([&](TSXSelec* B) {
                      EXPECT_EQ(B->NbChoix(), 7);
                      c.Action(B);
                      B->Valider();
                  }),
                  SelecResultatOk)
            << c.Nom;
        EXPECT_EQ(Contenu.SelectionFinale(), c.Finale) << c.Nom;
    }
    // The last run ended on 1, 4, -1. Only A gives a line: the choice 4 of B matches no item, and
    // C has no choice.
    EXPECT_EQ(Contenu.TexteSelection(), QStringLiteral("Sélection :\n    A -> a1"));
}

} // namespace orv
