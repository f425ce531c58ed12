// The transfer control: elements added once, moves vetoed element by element or as a whole,
// the remove switch, the up and down arrows, the order kept both ways, the origin width.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orv {

namespace {

using E = TSXSkinTransfert::TElements;

// Copying either container out as a plain vector lets one EXPECT_EQ check content and order
// together, and print both sides when they differ.
std::vector<uint32_t> Contenu(const EnsembleCardinal& AEnsemble) { return AEnsemble.CopierVersTableau(); }
std::vector<uint32_t> Contenu(const ListeCardinal& AListe) { return AListe.CopierVersTableau(); }

// Ranks in the selection run from 1 up to and including the count. The rows are kept in the order
// the list reports them, with no sorting here.
std::vector<uint32_t> Selection(TSXSkinListe* AListe)
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= AListe->NombreLignesSelectionnees(); ++i)
        lignes.push_back(AListe->LigneSelectionnee(i));
    return lignes;
}

// A control of 400 x 200 holding the elements 10, 20 ... 60 in its origin list.
struct Transfert : ::testing::Test
{
    Transfert()
    {
        T.resize(400, 200);
        // The elements go in from 60 down to 10, so the ascending order the tests expect cannot
        // come from the order of insertion. The unsigned counter ends at 0, which is below the
        // bound, so it never wraps.
        for (uint32_t e = 60; e >= 10; e -= 10)
            T.AjouterElement(e, TypeListeSelection::Origine, false);
        T.Actualiser();
        // Attached after the filling, so a test counts from zero whatever the setup raised.
        T.OnListeChange = [this](TSXSkinTransfert*) { ++Changements; };
    }
    // Selects those rows (from 1) of a list as the user would.
    void Selectionner(TSXSkinListe* AListe, std::initializer_list<uint32_t> ALignes)
    {
        // AjouterSelection adds to what is selected, so the former rows have to go first.
        AListe->DeselectionnerLignes();
        for (uint32_t l : ALignes)
            AListe->AjouterSelection(l);
        // The event is raised by hand, once, when the whole selection is in place; the tests read
        // the state of the buttons right after.
        AListe->SurSelection(AListe);
    }
    TSXSkinTransfert T;
    int Changements = 0;
};

} // namespace

// Element 30 is already in the origin and 70 goes in twice: the second attempt answers false and
// changes neither list. The row count would show a refused element that still got a row.
TEST_F(Transfert, ElementAjouteUneFois)
{
    EXPECT_FALSE(T.AjouterElement(30, TypeListeSelection::Origine, true));
    EXPECT_TRUE(T.AjouterElement(70, TypeListeSelection::Destination, true));
    EXPECT_FALSE(T.AjouterElement(70, TypeListeSelection::Destination, true));
    EXPECT_EQ(Contenu(T.EnsembleOrigine), (E{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(Contenu(T.ListeDeDestination), (E{70}));
    EXPECT_EQ(T.FenetreOrigine()->RowCount(), 7) << "title row and six elements";
}

TEST_F(Transfert, PassageRefusePourCertains)
{
    // Asked about one element at a time: a false keeps that element back and lets the others of
    // the same move go.
    T.SurRequetePassage = [](TSXSkinTransfert*, uint32_t e) { return e != 30; };
    E passes;
    T.SurPassageVersDestination = [&](TSXSkinTransfert*, const E& AElements) { passes = AElements; };
    T.show();
    // Rows 4, 3 and 1 hold 40, 30 and 10. With 30 refused, the move carries 10 and 40, reported in
    // ascending order and not in the order of selection.
    Selectionner(T.FenetreOrigine(), {4, 3, 1});
    EXPECT_TRUE(T.BtnAjouter()->isEnabled());
    test::CliquerBouton(*T.BtnAjouter());
    EXPECT_EQ(passes, (E{10, 40}));
    EXPECT_EQ(Contenu(T.EnsembleOrigine), (E{20, 30, 50, 60}));
    EXPECT_EQ(Contenu(T.ListeDeDestination), (E{10, 40}));
    // Once 10 and 40 have left, the origin holds 20, 30, 50, 60, so the refused 30 has gone from
    // row 3 to row 2.
    EXPECT_EQ(Selection(T.FenetreOrigine()), (E{2})) << "the refused element stays selected";
    EXPECT_EQ(Selection(T.FenetreDestination()), (E{1, 2})) << "the moved ones selected";
    EXPECT_EQ(Changements, 1);

    // Only the refused element selected: ">>" is disabled.
    Selectionner(T.FenetreOrigine(), {2});
    EXPECT_FALSE(T.BtnAjouter()->isEnabled());
}

// The veto on the whole move receives two counts: the elements asked for and those granted one by
// one. No element handler is set here, so both are 2, then 6. Answering false must leave the two
// lists as they were.
TEST_F(Transfert, TransfertRefuseEnBloc)
{
    uint32_t demandes = 0, accordes = 0;
    T.SurRequeteTransfert = [&](TSXSkinTransfert*, uint32_t D, uint32_t A) {
        demandes = D;
        accordes = A;
        return false;
    };
    Selectionner(T.FenetreOrigine(), {1, 2});
    T.PasserSelectionVersDestination();
    EXPECT_EQ(demandes, 2u);
    EXPECT_EQ(accordes, 2u);
    EXPECT_EQ(T.EnsembleOrigine.Count(), 6);
    EXPECT_TRUE(T.ListeDeDestination.EstVide());
    EXPECT_EQ(T.FenetreDestination()->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(Changements, 1) << "told even when nothing moved";
    // All six elements are asked for again, which also shows that the first refusal took nothing
    // out of the origin.
    T.PasserToutVersDestination();
    EXPECT_EQ(demandes, 6u);
    EXPECT_TRUE(T.ListeDeDestination.EstVide());
}

// Switching removal off has to close each way back tried here: the two buttons, the double click
// on the destination and the direct call. Checking the buttons alone would miss the last two.
TEST_F(Transfert, EnleverInterdit)
{
    T.PasserToutVersDestination();
    T.SetBtnEnleverAutorise(false);
    Selectionner(T.FenetreDestination(), {1});
    EXPECT_FALSE(T.BtnEnlever()->isEnabled());
    EXPECT_FALSE(T.BtnAucun()->isEnabled());
    // The double click is raised through the list's own event, so it does not depend on the
    // disabled buttons.
    T.FenetreDestination()->OnDblClick(T.FenetreDestination());
    T.PasserSelectionVersOrigine();
    EXPECT_EQ(T.ListeDeDestination.Count(), 6) << "nothing moved back";
    // No row is selected again before the check: the selection made earlier is enough to bring the
    // remove button back.
    T.SetBtnEnleverAutorise(true);
    T.Actualiser();
    EXPECT_TRUE(T.BtnEnlever()->isEnabled());
    EXPECT_TRUE(T.BtnAucun()->isEnabled());
}

TEST_F(Transfert, BoutonsHautEtBas)
{
    T.PasserToutVersDestination();
    // The arrows can be absent, so the test stops here rather than go through a null pointer
    // below.
    ASSERT_NE(T.BtnUp(), nullptr);
    struct Cas
    {
        std::initializer_list<uint32_t> Lignes;
        bool Haut, Bas;
    };
    // The first row cannot go up, the sixth and last cannot go down, a middle row can do both, and
    // a selection of two rows can do neither.
    for (const Cas& c : {Cas{{1}, false, true}, Cas{{3}, true, true}, Cas{{6}, true, false}, Cas{{2, 3}, false, false}}) {
        Selectionner(T.FenetreDestination(), c.Lignes);
        EXPECT_EQ(T.BtnUp()->isEnabled(), c.Haut) << *c.Lignes.begin();
        EXPECT_EQ(T.BtnDown()->isEnabled(), c.Bas) << *c.Lignes.begin();
    }
    std::pair<uint32_t, uint32_t> echange;
    // The handler gets the moved element first, then the one it changes places with: row 3 holds
    // 30 and row 2 holds 20, hence the pair 30, 20.
    T.OnClicUp = [&](TSXSkinTransfert*, uint32_t A, uint32_t B) { echange = {A, B}; };
    Selectionner(T.FenetreDestination(), {3});
    T.BtnUp()->OnClick();
    EXPECT_EQ(Contenu(T.ListeDeDestination), (E{10, 30, 20, 40, 50, 60}));
    EXPECT_EQ(echange, std::make_pair(30u, 20u));
    // The selection follows the element to its new row, so a further click would move the same
    // element again.
    EXPECT_EQ(Selection(T.FenetreDestination()), (E{2}));
    // The selected element is now at row 2 of 6, where down would be allowed, so the disabled
    // button can come from this veto alone.
    T.SurAutoriserBoutonBas = [](TSXSkinTransfert*) { return false; };
    T.Actualiser();
    EXPECT_FALSE(T.BtnDown()->isEnabled()) << "vetoed";
    T.SetPanelUpDownVisible(false);
    // Hiding the panel makes the accessor answer null, so a button pointer has to be asked for
    // again after this call.
    EXPECT_EQ(T.BtnUp(), nullptr);
}

TEST_F(Transfert, OrdreCroissantDansLesDeuxSens)
{
    // Rows 5 and 2 hold 50 and 20. They arrive as 20, 50, and the second move adds 10, 30, 40, 60
    // behind them: the order is ascending within a move, not over the whole destination.
    Selectionner(T.FenetreOrigine(), {5, 2});
    T.PasserSelectionVersDestination();
    T.PasserToutVersDestination();
    EXPECT_EQ(Contenu(T.ListeDeDestination), (E{20, 50, 10, 30, 40, 60})) << "each move in ascending order";
    Selectionner(T.FenetreDestination(), {6});
    // Moving 60 up from row 6 leaves 20, 50, 10, 30, 60, 40. The way back must still report and
    // store the elements in ascending order.
    T.MonterElement();
    E retour;
    T.SurPassageVersOrigine = [&](TSXSkinTransfert*, const E& AElements) { retour = AElements; };
    T.PasserToutVersOrigine();
    EXPECT_EQ(retour, (E{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(Contenu(T.EnsembleOrigine), (E{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(Selection(T.FenetreOrigine()), (E{1, 2, 3, 4, 5, 6}));
}

TEST_F(Transfert, LargeurDeLOrigine)
{
    const int largeur = T.FenetreOrigineWidth();
    struct Cas
    {
        int Valeur;
        bool Prise;
    };
    // The limit is the width left beside the action column, less 15. It is itself refused: limite
    // - 1 is the largest width taken.
    const int limite = T.width() - TSXSkinTransfert::Dimensions().LargeurAction - 15;
    for (const Cas& c : {Cas{limite, false}, Cas{limite + 40, false}, Cas{limite - 1, true}, Cas{100, true}}) {
        T.SetFenetreOrigineWidth(c.Valeur);
        EXPECT_EQ(T.FenetreOrigineWidth(), c.Prise ? c.Valeur : T.FenetreOrigineWidth()) << c.Valeur;
        // A width that is taken must reach the panel as well as the accessor; a refused one must
        // not be what the accessor answers.
        if (c.Prise)
            EXPECT_EQ(T.PanelOrigine()->width(), c.Valeur);
        else
            EXPECT_NE(T.FenetreOrigineWidth(), c.Valeur);
    }
    EXPECT_NE(largeur, 0);
}

TEST_F(Transfert, EvenementsDesListesTransmis)
{
    std::vector<std::string> recus;
    // The list raises the event with itself as sender, and the handler must receive the transfer
    // control instead, hence the comparison with the address of T.
    T.SurSauverOrigine = [&](TSXSkinTransfert* S) { recus.push_back(S == &T ? "sauver origine" : "?"); };
    T.SurAvancerDestination = [&](TSXSkinTransfert*, const TListCoord& C) { recus.push_back("avancer " + std::to_string(C.Y)); };
    T.SurAccederInfoFantomeOrigine = [](TSXSkinTransfert*, int32_t, int32_t ARow) { return QString::number(ARow); };
    T.FenetreOrigine()->SurSauverPointeurs(T.FenetreOrigine());
    T.FenetreDestination()->SurAvancer(T.FenetreDestination(), {0, 4});
    T.FenetreDestination()->SurSauverPointeurs(T.FenetreDestination()); // no handler: nothing
    EXPECT_EQ(recus, (std::vector<std::string>{"sauver origine", "avancer 4"}));
    TOzMStringList* origine = T.FenetreOrigine()->Liste();
    EXPECT_EQ(origine->SurAccederInfoFantome(origine, 0, 3), "3");
    TOzMStringList* destination = T.FenetreDestination()->Liste();
    // Only the origin handler is set, so the same question put to the destination list gets an
    // empty text.
    EXPECT_EQ(destination->SurAccederInfoFantome(destination, 0, 3), "");
}

TEST(TransfertSeul, PremiereDispositionPartageLaLargeur)
{
    // Built without the fixture, because the first layout depends on the columns and the size
    // given before the control is shown. Of 460 pixels, 60 are set aside and each list gets half
    // of the other 400. The two columns of 30 then grow to 100 each to fill those 200.
    TSXSkinTransfert t;
    t.FenetreOrigine()->AjouterColonne(t.FenetreOrigine()->Liste()->CreerColonne(QStringLiteral("A"), 30));
    t.FenetreOrigine()->AjouterColonne(t.FenetreOrigine()->Liste()->CreerColonne(QStringLiteral("B"), 30));
    t.resize(460, 200);
    t.show();
    EXPECT_EQ(t.FenetreOrigineWidth(), (460 - 60) / 2);
    EXPECT_EQ(t.PanelOrigine()->width(), 200);
    EXPECT_EQ(t.FenetreOrigine()->LargeurColonne(1), 100) << "the columns share the list's width";
    // The buttons are placed from the middle of the height, 100: the first starts at 47 and the
    // last 81 lower, at 128.
    EXPECT_EQ(t.BtnAjouter()->geometry(), QRect(2, 100 - 53, 58, 25));
    EXPECT_EQ(t.BtnAucun()->y(), 100 - 53 + 81);
}

} // namespace orv
