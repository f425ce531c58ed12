// The check-list form: only the extracted elements or all of them, a validation that keeps the
// form open, the header hidden without the switch, rows reaching the caller's table.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/FicheSelectionAvecCoche.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <vector>

namespace orv {

namespace {

// Elements in sort order with their extracted flag; the current one is a position.
class TSourceEssai : public ISourceSelectionCoche
{
public:
    std::vector<bool> Extraits;
    int32_t Courant = -1;
    // A stack, so that saves may be nested.
    std::vector<int32_t> Pile;

    int32_t NombreLignes(bool AUniquementExtraits) override
    {
        if (!AUniquementExtraits)
            return int32_t(Extraits.size());
        return int32_t(std::count(Extraits.begin(), Extraits.end(), true));
    }
    // Walks the elements that pass the filter and stops counting for nothing: with flags {false,
    // true, false, true} and the filter on, rank 2 gives position 3, while rank 3 finds none,
    // leaves Courant at -1 and answers false.
    bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) override
    {
        Courant = -1;
        uint32_t rang = 0;
        for (size_t i = 0; i < Extraits.size(); ++i)
            if (!AUniquementExtraits || Extraits[i])
                if (++rang == ARang)
                    Courant = int32_t(i);
        return Courant >= 0;
    }
    void SauverCourant() override { Pile.push_back(Courant); }
    void RestaurerCourant() override
    {
        Courant = Pile.back();
        Pile.pop_back();
    }
};

// Must be called before Afficher, which blocks: the action runs from the form's own event loop.
// The second timer keeps a form left open from hanging the tests. Both have the form as context,
// so they are dropped if it is destroyed first.
void PendantFiche(TFicheSelectionAvecCoche& AFiche, std::function<void()> AAction)
{
    QTimer::singleShot(0, &AFiche, std::move(AAction));
    QTimer::singleShot(5000, &AFiche, [&AFiche] {
        ADD_FAILURE() << "the form was never closed";
        AFiche.Terminer(TFicheSelectionAvecCoche::ResultatAnnule);
    });
}

} // namespace

TEST(FicheSelectionAvecCoche, UniquementLesExtraits)
{
    struct Cas
    {
        const char* Nom;
        std::vector<bool> Extraits;
        int32_t Tous, Extraits_;
    };
    const Cas cas[] = {
        {"none extracted", {false, false, false}, 3, 0},
        {"all extracted", {true, true, true}, 3, 3},
        {"some", {true, false, true, false}, 4, 2},
    };
    for (const Cas& c : cas) {
        TSourceEssai source;
        source.Extraits = c.Extraits;
        TFicheSelectionAvecCoche fiche(source);
        // Starting at -1, a value no count gives, shows up an action that did not run.
        int32_t tous = -1, extraits = -1;
        PendantFiche(fiche, [&] {
            tous = fiche.NombreLignes();
            // The box's click makes the form recount, so the next reading is the filtered number:
            // 2 of 4 in the last case.
            test::CocherCase(*fiche.CheckBoxExtrait(), true);
            extraits = fiche.NombreLignes();
            test::CliquerBouton(*fiche.BoutonAnnuler());
        });
        EXPECT_EQ(fiche.Afficher({}, {}, {}, true), TFicheSelectionAvecCoche::ResultatAnnule) << c.Nom;
        EXPECT_EQ(tous, c.Tous) << c.Nom;
        EXPECT_EQ(extraits, c.Extraits_) << c.Nom;
    }
}

TEST(FicheSelectionAvecCoche, ValidationRefuseeGardeLaFiche)
{
    TSourceEssai source;
    source.Extraits = {true, false};
    TFicheSelectionAvecCoche fiche(source);
    int validations = 0;
    bool accepter = false;
    // The first click is refused and must leave the form visible with result 0; the second, once
    // accepter is true, closes it. Hence two validations in one run.
    PendantFiche(fiche, [&] {
        test::CliquerBouton(*fiche.BoutonValider());
        EXPECT_TRUE(fiche.isVisible());
        EXPECT_EQ(fiche.ResultatModal(), 0);
        accepter = true;
        test::CliquerBouton(*fiche.BoutonValider());
    });
    EXPECT_EQ(fiche.Afficher({}, {}, [&] { ++validations; return accepter; }, false), TFicheSelectionAvecCoche::ResultatOk);
    EXPECT_EQ(validations, 2);
    EXPECT_FALSE(fiche.isVisible());
}

// Escape, on the form or on its list, cancels as "Annuler" does, and asks no validation.
TEST(FicheSelectionAvecCoche, EchapAnnule)
{
    for (bool surLaListe : {false, true}) {
        TSourceEssai source;
        source.Extraits = {true, false, true};
        TFicheSelectionAvecCoche fiche(source);
        // Stays at 0 unless Escape goes through the validation callback, which would accept and
        // give ResultatOk.
        int validations = 0;
        PendantFiche(fiche, [&] {
            QWidget* cible = surLaListe ? static_cast<QWidget*>(fiche.ListeSelection()->Liste()) : &fiche;
            cible->setFocus();
            QTest::keyClick(cible, Qt::Key_Escape);
            EXPECT_FALSE(fiche.isVisible()) << "Escape on the " << (surLaListe ? "list" : "form");
        });
        EXPECT_EQ(fiche.Afficher({}, {}, [&] { ++validations; return true; }, true),
                  TFicheSelectionAvecCoche::ResultatAnnule) << surLaListe;
        EXPECT_EQ(validations, 0);
        EXPECT_FALSE(fiche.isVisible());
    }
}

TEST(FicheSelectionAvecCoche, EnteteSelonLInterrupteur)
{
    for (bool avec : {false, true}) {
        TSourceEssai source;
        source.Extraits = {true, false, true};
        TFicheSelectionAvecCoche fiche(source);
        int reinitialisations = 0;
        PendantFiche(fiche, [&] {
            EXPECT_EQ(fiche.PanelEntete()->isVisible(), avec);
            // 28 is the header's height, given back to the list when the header is hidden.
            EXPECT_EQ(fiche.ListeSelection()->y(), avec ? 28 : 0) << "the list starts at the top without the switch";
            // Without the switch, the check box's state counts for nothing: the box is hidden then,
            // so its state is the one it kept, set here in code.
            if (avec) {
                test::CocherCase(*fiche.CheckBoxExtrait(), true);
            } else {
                EXPECT_FALSE(fiche.CheckBoxExtrait()->isVisible());
                fiche.CheckBoxExtrait()->SetChecked(true);
            }
            // Two of the three elements are extracted. Without the switch the count stays 3
            // although the box is now checked.
            EXPECT_EQ(fiche.NombreLignes(), avec ? 2 : 3);
            // Called directly, so that the callback is tested in both cases, even with the header
            // hidden.
            fiche.CliquerEntete();
            fiche.Terminer(TFicheSelectionAvecCoche::ResultatOk);
        });
        fiche.Afficher([&] { ++reinitialisations; }, {}, {}, avec);
        EXPECT_EQ(reinitialisations, 1);
    }
}

TEST(FicheSelectionAvecCoche, LignesVersLaTable)
{
    TSourceEssai source;
    source.Extraits = {false, true, false, true};
    TFicheSelectionAvecCoche fiche(source);
    // The only column, so its 120 pixels are also the client width expected at the end.
    fiche.ListeSelection()->AjouterColonne(fiche.ListeSelection()->Liste()->CreerColonne(QStringLiteral("Nom"), 120));
    int selections = 0;
    PendantFiche(fiche, [&] {
        test::CocherCase(*fiche.CheckBoxExtrait(), true);
        TSXSkinListe* liste = fiche.ListeSelection();
        // Row 1 is rank 2 among the extracted elements at positions 1 and 3. A failed ASSERT
        // leaves only this lambda, and the guard timer then closes the form.
        ASSERT_TRUE(liste->SurRequeteSelection(liste, {0, 1}));
        EXPECT_EQ(source.Courant, 3) << "the second extracted element";
        EXPECT_FALSE(liste->SurRequeteSelection(liste, {0, 2})) << "beyond the extracted elements";
        // The refused row above left the current element at -1: that is the value saved here and
        // found again after the move to row 0, which is position 1.
        liste->SurSauverPointeurs(liste);
        liste->SurAvancer(liste, {0, 0});
        EXPECT_EQ(source.Courant, 1);
        liste->SurRestaurerPointeurs(liste);
        EXPECT_EQ(source.Courant, -1);
        // Invoked by hand as the list would do it, to check that the callback given to Afficher is
        // reached once.
        liste->SurSelection(liste);
        fiche.Terminer(TFicheSelectionAvecCoche::ResultatOk);
    });
    fiche.Afficher({}, [&] { ++selections; }, {}, true);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(fiche.Client()->width(), 120) << "as wide as the columns";
}

} // namespace orv
