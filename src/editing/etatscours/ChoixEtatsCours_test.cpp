/*
 * Checks the state choice at two levels: directly on TChoixEtatsCours, where a click is imitated
 * by making a line current and calling Basculer, and through ChoisirEtatsCours with the form
 * shown. That second call returns only when the form closes, so those tests first queue their
 * clicks with PendantLeChoix, which finds the visible form from a timer and acts on it.
 */
#include "editing/etatscours/ChoixEtatsCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/FicheSelectionAvecCoche.h"
#include "data/selectioncoche/XiSelec.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

namespace orv {
namespace {

using E = TypeEtatCours;

// The states ticked in the choice's table.
TypeEnsembleEtatCours Cochees(TChoixEtatsCours& AChoix)
{
    TypeEnsembleEtatCours r;
    for (uint32_t n : AChoix.Table().NumerosArticles()) {
        TypeSelec l;
        if (AChoix.Table().TryGet(n, l) && l.EstCocheVert)
            r.Inclure(E(l.NoElement));
    }
    return r;
}

// Clicks the line of the state, as the form does: the line becomes current, then the click.
void Cliquer(TChoixEtatsCours& AChoix, E AEtat)
{
    // The sort rank serves directly as the table rank, which holds while the ranks run from 1
    // without gaps; the next assertion catches a mismatch. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_TRUE(AChoix.Table().AccederAuRang(RangTriEtatCours(AEtat), false));
    ASSERT_EQ(AChoix.Table().Courant().NoElement, uint8_t(AEtat));
    AChoix.Basculer();
}

TEST(ChoixEtatsCours, LignesDansLOrdreDeTriEtCochesDuDepart)
{
    const struct
    {
        const char* Nom;
        TypeEnsembleEtatCours Depart, Attendu;
    } cas[] = {
        {"empty set: placed only", {}, {E::Pose}},
        {"given set", {E::Impose, E::APoser}, {E::Impose, E::APoser}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TChoixEtatsCours choix(c.Depart);
        EXPECT_EQ(Cochees(choix), c.Attendu);
        EXPECT_EQ(choix.Etats(), c.Attendu);
        std::vector<uint8_t> ordre;
        // Walks the ranks until the table has no further line, so a surplus line would also make
        // the comparison fail.
        for (uint32_t rang = 1; choix.Table().AccederAuRang(rang, false); ++rang)
            ordre.push_back(choix.Table().Courant().NoElement);
        EXPECT_EQ(ordre, (std::vector<uint8_t>{uint8_t(E::Pose), uint8_t(E::APoser), uint8_t(E::EnEchec),
                                               uint8_t(E::NonPlacable), uint8_t(E::Impose)}));
    }
}

TEST(ChoixEtatsCours, LeDernierEtatCocheResteCoche)
{
    TChoixEtatsCours choix({E::Pose, E::EnEchec});
    Cliquer(choix, E::EnEchec);
    EXPECT_EQ(Cochees(choix), TypeEnsembleEtatCours({E::Pose}));
    Cliquer(choix, E::Pose);
    EXPECT_EQ(Cochees(choix), TypeEnsembleEtatCours({E::Pose})) << "the only ticked line stays ticked";
    Cliquer(choix, E::NonPlacable);
    // Nothing reaches the working set before the validation.
    EXPECT_EQ(choix.Etats(), TypeEnsembleEtatCours({E::Pose, E::EnEchec}));
    // Two changed lines are applied here: EnEchec leaves the set and NonPlacable enters it. Pose,
    // whose untick was refused, stays.
    EXPECT_TRUE(choix.Valider());
    EXPECT_EQ(choix.Etats(), TypeEnsembleEtatCours({E::Pose, E::NonPlacable}));
}

// Runs AAction once the form shows, and closes the form if the action forgot to.
void PendantLeChoix(std::function<void(TFicheSelectionAvecCoche&)> AAction)
{
    // The timer fires only once an event loop runs, so this must be called before
    // ChoisirEtatsCours, whose form provides that loop. AAction is captured by copy because this
    // function returns before the timer fires.
    QTimer::singleShot(0, [AAction] {
        TFicheSelectionAvecCoche* fiche = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheSelectionAvecCoche*>(w); f && f->isVisible())
                fiche = f;
        if (!fiche) {
            ADD_FAILURE() << "no form shown";
            return;
        }
        AAction(*fiche);
        // A form left open would keep ChoisirEtatsCours from returning and hang the test run;
        // cancelling it turns that into an ordinary failure.
        if (fiche->isVisible()) {
            ADD_FAILURE() << "the form was not closed";
            fiche->Terminer(TFicheSelectionAvecCoche::ResultatAnnule);
        }
    });
}

// A click on the line of rank ARang of the form's list.
void CliquerLigne(TFicheSelectionAvecCoche& AFiche, int32_t ARang)
{
    TSXSkinListe* liste = AFiche.ListeSelection();
    // Ranks start at 1 and list rows at 0, so rank 5 is requested as {0, 4}. The selection is
    // reported only if the request was accepted.
    ASSERT_TRUE(liste->SurRequeteSelection(liste, {0, ARang - 1}));
    liste->SurSelection(liste);
}

TEST(ChoixEtatsCours, AnnulerLaisseLEnsembleDeLAppelant)
{
    TypeEnsembleEtatCours etats{E::APoser};
    PendantLeChoix([](TFicheSelectionAvecCoche& AFiche) {
        EXPECT_EQ(AFiche.NombreLignes(), 5);
        // Ticking Pose first is what allows APoser to be unticked, so the table really differs
        // from the caller's set when the form is cancelled.
        CliquerLigne(AFiche, 1); // placed
        CliquerLigne(AFiche, 2); // to place
        test::CliquerBouton(*AFiche.BoutonAnnuler());
    });
    EXPECT_FALSE(ChoisirEtatsCours(etats));
    EXPECT_EQ(etats, TypeEnsembleEtatCours({E::APoser}));
}

TEST(ChoixEtatsCours, ValiderRemplaceLEnsemble)
{
    TypeEnsembleEtatCours etats{E::APoser};
    PendantLeChoix([](TFicheSelectionAvecCoche& AFiche) {
        // Two columns, no title row.
        EXPECT_EQ(AFiche.ListeSelection()->Liste()->TotalColCount(), 2);
        EXPECT_EQ(AFiche.ListeSelection()->FixedRows(), 0);
        // Paints at once, so both column drawing procedures run on the lines before the clicks are
        // made.
        AFiche.ListeSelection()->Liste()->viewport()->repaint();
        // Impose is ticked before APoser is unticked. In the reverse order the first click would
        // hit the only ticked line and be ignored, and the result would be {APoser, Impose}.
        CliquerLigne(AFiche, 5); // imposed
        CliquerLigne(AFiche, 2); // to place
        test::CliquerBouton(*AFiche.BoutonValider());
    });
    EXPECT_TRUE(ChoisirEtatsCours(etats));
    EXPECT_EQ(etats, TypeEnsembleEtatCours({E::Impose}));
}

} // namespace
} // namespace orv
