// The hosting list: the Delete key asking to delete, the height of its rows shown, the controls
// it owns, its set-up once constructed.

#include "controls/anciens/MListe.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace orv {
namespace {

// A concrete list for the tests: it answers the two pure virtuals with counters and keeps the
// owner it was handed, so a test can read how often each one ran.
class TMListeEssai : public TMListe
{
public:
    using TMListe::TMListe;
    int Suppressions = 0;
    int Initialisations = 0;
    QWidget* Proprietaire = nullptr;

protected:
    void SupprimerDemande() override { ++Suppressions; }
    void InitialiserListe(QWidget* AOwner) override
    {
        ++Initialisations;
        Proprietaire = AOwner;
    }
};

TEST(ListeHote, ToucheSupprimerSansCtrl)
{
    struct Cas
    {
        Qt::Key Touche;
        Qt::KeyboardModifiers Modificateurs;
        int Suppressions;
    };
    // Of the modifiers tried, Ctrl alone blocks the request; Shift lets it through, and Backspace
    // does not ask at all.
    for (const Cas& c : {Cas{Qt::Key_Delete, Qt::NoModifier, 1}, Cas{Qt::Key_Delete, Qt::ControlModifier, 0},
                         Cas{Qt::Key_Delete, Qt::ShiftModifier, 1}, Cas{Qt::Key_Backspace, Qt::NoModifier, 0}}) {
        SCOPED_TRACE(c.Touche);
        SCOPED_TRACE(int(c.Modificateurs));
        auto liste = CreerMListe<TMListeEssai>();
        QTest::keyClick(liste.get(), c.Touche, c.Modificateurs);
        EXPECT_EQ(liste->Suppressions, c.Suppressions);
    }
}

TEST(ListeHote, HauteurMaximale)
{
    struct Cas
    {
        int32_t MaxRows;
        int32_t Hauteur;
    };
    // With 3 rows of height 24 and a line of 1: min(10, 3) * 25 = 75, min(2, 3) * 25 = 50, and a
    // MaxRows of 0 gives 0.
    for (const Cas& c : {Cas{10, 75}, Cas{2, 50}, Cas{0, 0}}) {
        SCOPED_TRACE(c.MaxRows);
        auto liste = CreerMListe<TMListeEssai>();
        liste->SetRowCount(3);
        liste->SetDefaultRowHeight(24);
        liste->MaxRows = c.MaxRows;
        EXPECT_EQ(liste->HauteurMaximale(), c.Hauteur);
    }
}

TEST(ListeHote, ControlesPossedes)
{
    QPointer<QLabel> libre, partiParAilleurs, restant;
    {
        // Declared before the list, so destroyed after it: the list has freed its controls and
        // left its parent before the window deletes its children.
        QWidget fenetre;
        auto liste = CreerMListe<TMListeEssai>(&fenetre);
        auto ajouter = [&](QPointer<QLabel>& AControle) {
            // The label has the list both as Qt parent and as owner. The QPointer turns null when
            // the label is deleted, which is how the test sees who was freed.
            auto control = FairePossede<QLabel>(liste.get());
            AControle = control.get();
            liste->AjouterControl(std::move(control));
        };
        ajouter(libre);
        ajouter(partiParAilleurs);
        EXPECT_EQ(liste->NombreControls(), 2);
        liste->DetruireControls();
        EXPECT_TRUE(libre.isNull());
        EXPECT_TRUE(partiParAilleurs.isNull());
        EXPECT_EQ(liste->NombreControls(), 0);

        ajouter(partiParAilleurs);
        ajouter(restant);
        // Freed by someone else first: the list forgets it and frees the other alone.
        Possede<QLabel>(partiParAilleurs.data()).reset();
        EXPECT_EQ(liste->NombreControls(), 1);
        ASSERT_FALSE(restant.isNull());
    }
    EXPECT_TRUE(restant.isNull());
}

TEST(ListeHote, InitialiseeUneFoisApresSaConstruction)
{
    QWidget fenetre;
    auto faite = CreerMListe<TMListeEssai>(&fenetre);
    EXPECT_EQ(faite->Initialisations, 1);
    EXPECT_EQ(faite->Proprietaire, &fenetre);
    faite->show();
    EXPECT_EQ(faite->Initialisations, 1);

    // Made without the factory: set up before it first shows.
    auto* enfant = test::CreerEnfant<TMListeEssai>(&fenetre);
    EXPECT_EQ(enfant->Initialisations, 0);
    // ensurePolished sends the Polish event, on which the list sets itself up without having been
    // shown.
    enfant->ensurePolished();
    EXPECT_EQ(enfant->Initialisations, 1);
    // Showing the window shows its children too, yet the flag set by the first run holds the count
    // at 1.
    fenetre.show();
    EXPECT_EQ(enfant->Initialisations, 1);
}

} // namespace
} // namespace orv
