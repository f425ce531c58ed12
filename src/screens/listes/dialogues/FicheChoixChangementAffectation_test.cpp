// The choice of an entry or a leaving at a date: the buttons' dates and what each way of closing
// answers.

#include "screens/listes/dialogues/FicheChoixChangementAffectation.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Checks captions and widths without showing the dialog, by calling PreparerBoutons directly.
TEST(FicheChoixChangementAffectation, LaSortieEstLaVeilleDeLaDate)
{
    TFicheChoixChangementAffectation fiche;
    struct Cas
    {
        TDateTime Date;
        const char* Entree;
        const char* Sortie;
    };
    // The day before crosses a month end, a leap-year February and a year end. The last date also
    // carries 0.75 of a day, 18:00, which must not show in either caption.
    for (const Cas& c : {Cas{EncodeDate(2027, 3, 1), "Entrée le 01/03/2027", "Sortie le 28/02/2027"},
                         Cas{EncodeDate(2028, 3, 1), "Entrée le 01/03/2028", "Sortie le 29/02/2028"},
                         Cas{EncodeDate(2027, 1, 1) + 0.75, "Entrée le 01/01/2027", "Sortie le 31/12/2026"}}) {
        fiche.FDateChangement = c.Date;
        // The same form serves all the cases, so the captions have to be rebuilt after each change
        // of date.
        fiche.PreparerBoutons();
        EXPECT_EQ(fiche.BtnEntree()->Caption(), QString::fromUtf8(c.Entree));
        EXPECT_EQ(fiche.BtnSortie()->Caption(), QString::fromUtf8(c.Sortie));
        EXPECT_EQ(fiche.BtnEntree()->width(), fiche.BtnSortie()->width());
        EXPECT_GE(fiche.BtnEntree()->width(), 125);
    }
}

// Runs the dialog once per way of closing and checks both the result of Executer and the
// FFaireEntrer left behind.
TEST(FicheChoixChangementAffectation, CeQueRepondChaqueFermeture)
{
    using TFermeture = std::function<void(TFicheChoixChangementAffectation&)>;
    struct Cas
    {
        const char* Nom;
        TFermeture Fermer;
        bool Choisi;
        // For the cancelling cases this is the initial true, left untouched; only the leaving
        // button turns it to false.
        bool Entrer;
    };
    const auto echap = [](TFicheChoixChangementAffectation& AFiche) {
        // The key event is sent straight to the form, so the case does not depend on which control
        // has the focus.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&AFiche, &e);
    };
    const Cas cas[] = {
        {"entrée", [](auto& F) { test::CliquerBouton(*F.BtnEntree()); }, true, true},
        {"sortie", [](auto& F) { test::CliquerBouton(*F.BtnSortie()); }, true, false},
        {"annuler", [](auto& F) { test::CliquerBouton(*F.BtnAnnuler()); }, false, true},
        {"échap", echap, false, true},
        {"case de fermeture", [](auto& F) { test::CliquerBouton(*F.Titre()->ControleBouton(EnumBoutonTitre::Fermer)); }, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new form for each case, so that FFaireEntrer starts at true and the false of the
        // leaving case cannot carry over.
        TFicheChoixChangementAffectation fiche;
        fiche.FDateChangement = EncodeDate(2027, 3, 1);
        test::TPiloteBoites pilote;
        // The closing action is queued before Executer, which returns only once the dialog has
        // been closed. The cast to a reference throws if the box shown is of another type.
        pilote.Puis([&c](QWidget& ABoite) { c.Fermer(dynamic_cast<TFicheChoixChangementAffectation&>(ABoite)); });
        EXPECT_EQ(fiche.Executer(), c.Choisi);
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
        EXPECT_EQ(fiche.FFaireEntrer, c.Entrer);
    }
}

} // namespace
} // namespace orv
