// The elements of the check-list form: their three orders, the rows with only the extracted
// elements, and the form walking them.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "data/selectioncoche/XiSelec.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace orv {

namespace {

TypeSelec Element(uint8_t ANo, uint32_t ATri, bool AExtrait)
{
    TypeSelec e;
    e.NoElement = ANo;
    e.NoTri = ATri;
    e.EstExtrait = AExtrait;
    return e;
}

// The element numbers of the ranks 1.. of an order.
std::vector<int> Ordre(TXiSelec& ATable, bool AExtraits)
{
    std::vector<int> nos;
    // Ranks start at 1 and the walk ends when positioning fails, so an empty table gives an empty
    // list. With AExtraits the walk continues past the extracted elements into the rest.
    for (uint32_t r = 1; ATable.AccederAuRang(r, AExtraits); ++r)
        nos.push_back(ATable.Courant().NoElement);
    return nos;
}

} // namespace

TEST(XiSelec, OrdresEtLignes)
{
    struct Cas
    {
        const char* Nom;
        std::vector<TypeSelec> Elements;
        int32_t Tous, Extraits;
        // Expected element numbers, not sort ranks. In the case "some", sort ranks 5, 10, 20, 30
        // belong to elements 4, 2, 3, 1; putting the extracted ones first gives 3, 1, then 4, 2.
        std::vector<int> ParTri, ParExtrait;
    };
    const Cas cas[] = {
        {"empty", {}, 0, 0, {}, {}},
        {"none extracted", {Element(1, 30, false), Element(2, 10, false)}, 2, 0, {2, 1}, {2, 1}},
        {"all extracted", {Element(1, 30, true), Element(2, 10, true)}, 2, 2, {2, 1}, {2, 1}},
        {"some", {Element(1, 30, true), Element(2, 10, false), Element(3, 20, true), Element(4, 5, false)}, 4, 2,
         {4, 2, 3, 1}, {3, 1, 4, 2}},
    };
    for (const Cas& c : cas) {
        Possede<TXiSelec> table = CreerXiSelec();
        for (const TypeSelec& e : c.Elements)
            table->CreerArticle(e);
        EXPECT_EQ(table->NombreLignes(false), c.Tous) << c.Nom;
        EXPECT_EQ(table->NombreLignes(true), c.Extraits) << c.Nom;
        EXPECT_EQ(Ordre(*table, false), c.ParTri) << c.Nom;
        EXPECT_EQ(Ordre(*table, true), c.ParExtrait) << c.Nom;
    }
    Possede<TXiSelec> table = CreerXiSelec();
    EXPECT_NE(table->CreerArticle(Element(7, 1, false)), 0u);
    // Sort rank and flag differ from the first element, so the refusal, reported as 0, can only
    // come from the repeated number 7.
    EXPECT_EQ(table->CreerArticle(Element(7, 2, true)), 0u) << "one element number once";
}

TEST(XiSelec, LaFicheParcourtLaTable)
{
    Possede<TXiSelec> table = CreerXiSelec();
    for (const TypeSelec& e : {Element(1, 30, true), Element(2, 10, false), Element(3, 20, true)})
        table->CreerArticle(e);
    // The form works on this same table, so the table is declared first and outlives it.
    TFicheSelectionAvecCoche fiche(*table);
    std::vector<int> vus;
    // Queued before Afficher, because the steps must run inside the form's own event loop while it
    // is displayed.
    QTimer::singleShot(0, &fiche, [&] {
        TSXSkinListe* liste = fiche.ListeSelection();
        test::CocherCase(*fiche.CheckBoxExtrait(), true);
        EXPECT_EQ(fiche.NombreLignes(), 2);
        // Rows count from 0 while table ranks count from 1. Answering a row request leaves the
        // table's cursor on that element, which is why Courant is read straight afterwards.
        for (int32_t ligne = 0; ligne < fiche.NombreLignes(); ++ligne)
            if (liste->SurRequeteSelection(liste, {0, ligne}))
                vus.push_back(table->Courant().NoElement);
        // Ends the display with the Ok result checked below.
        test::CliquerBouton(*fiche.BoutonValider());
    });
    EXPECT_EQ(fiche.Afficher({}, {}, {}, true), TFicheSelectionAvecCoche::ResultatOk);
    EXPECT_EQ(vus, (std::vector<int>{3, 1}));
}

} // namespace orv
