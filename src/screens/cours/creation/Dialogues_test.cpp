// The placement-property and course-state dialogs driven offscreen through their own widgets.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/cours/creation/ChoixProprietesPlacement.h"
#include "screens/cours/creation/ModificationEtatCours.h"
#include "screens/cours/creation/internal/FicheEtatCours.h"
#include "screens/cours/creation/internal/FichePlacement.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

namespace orv {
namespace {

using M = TypeMobiliteCours;
using MEC = TypeModificationEtatCours;

struct TEtatCases
{
    bool fixe, variable, mobileFixe, mobileVariable, cumulable;
    bool operator==(const TEtatCases&) const = default;
};

TEtatCases Cochees(const TFichePlacement& f)
{
    return {f.BtnPlaceFixe->Checked(), f.BtnPlaceVariable->Checked(), f.CheckBoxMobilesFixe->Checked(),
            f.CheckBoxMobilesVariable->Checked(), f.CheckBoxCumulables->Checked()};
}

TEtatCases Actives(const TFichePlacement& f)
{
    return {f.BtnPlaceFixe->isEnabled(), f.BtnPlaceVariable->isEnabled(), f.CheckBoxMobilesFixe->isEnabled(),
            f.CheckBoxMobilesVariable->isEnabled(), f.CheckBoxCumulables->isEnabled()};
}

// The dialog's fields as they are given (the dialog function adds the current mobility to the
// possible ones), then its opening.
void Ouvrir(TFichePlacement& f, bool AModif, bool AFractionnable, M AMobilite, TypeSetMobiliteCours APossibles)
{
    f.ModifFractionnement = AModif;
    f.Fractionnable = AFractionnable;
    f.Mobilite = AMobilite;
    f.MobilitesPossibles = APossibles;
    f.FormShow();
}

// What the dialog shows at opening, by the course's values.
TEST(FichePlacement, ValeursALOuverture)
{
    struct Cas
    {
        bool modif, fractionnable;
        M mobilite;
        TypeSetMobiliteCours possibles;
        TEtatCases cochees, actives;
    };
    const TypeSetMobiliteCours toutes{M::Determine, M::Mobile, M::Cumulable};
    const Cas cas[] = {
        // Fixed and mobile, the choice of place locked: the place and the box shown, nothing to
        // change.
        {false, false, M::Mobile, {M::Mobile}, {true, false, true, false, false}, {false, false, false, false, false}},
        {true, false, M::Determine, toutes, {true, false, false, false, false}, {true, true, true, false, false}},
        {true, true, M::Cumulable, toutes, {false, true, false, false, true}, {true, true, false, true, true}},
        {true, true, M::Mobile, toutes, {false, true, false, true, false}, {true, true, false, true, true}},
        // Only a determined place possible: the unchecked boxes cannot make the lessons mobile,
        // the checked one can only be unchecked.
        {true, true, M::Mobile, {M::Determine}, {false, true, false, true, false}, {true, true, false, true, false}},
    };
    for (const Cas& c : cas) {
        TFichePlacement f;
        Ouvrir(f, c.modif, c.fractionnable, c.mobilite, c.possibles);
        EXPECT_EQ(Cochees(f), c.cochees) << int(c.mobilite) << c.fractionnable;
        EXPECT_EQ(Actives(f), c.actives) << int(c.mobilite) << c.fractionnable;
    }
}

// Variable and cumulable, then fixed, then variable again: the cumulable box comes back; the
// choice validated is what the boxes show.
TEST(FichePlacement, AllerRetourRestaureLaCaseCumulable)
{
    TFichePlacement f;
    Ouvrir(f, true, true, M::Cumulable, {M::Determine, M::Mobile, M::Cumulable});
    f.show();
    QApplication::processEvents();
    test::CocherCase(*f.BtnPlaceFixe, true);
    EXPECT_EQ(Cochees(f), (TEtatCases{true, false, true, false, false}));
    EXPECT_FALSE(f.CheckBoxCumulables->isEnabled());
    test::CocherCase(*f.BtnPlaceVariable, true);
    EXPECT_EQ(Cochees(f), (TEtatCases{false, true, false, false, true}));

    // Ticking the mobile box unticks the cumulable one.
    test::CocherCase(*f.CheckBoxMobilesVariable, true);
    EXPECT_EQ(Cochees(f), (TEtatCases{false, true, false, true, false}));
    test::CliquerBouton(*f.BtnValider);
    EXPECT_TRUE(f.Fractionnable);
    EXPECT_EQ(f.Mobilite, M::Mobile);
}

TEST(FichePlacement, ValidationSelonLaPlace)
{
    TFichePlacement f;
    // The course's own mobility is always among those possible, as the program hands them.
    Ouvrir(f, true, true, M::Mobile, {M::Determine, M::Mobile});
    f.show();
    QApplication::processEvents();
    test::CocherCase(*f.BtnPlaceFixe, true);
    EXPECT_FALSE(f.BtnPlaceVariable->Checked());
    test::CocherCase(*f.CheckBoxMobilesFixe, false);
    // A skinned button has no size of its own: laid out without one it was out of sight.
    for (const TSXbsSkinButton* b : {f.BtnAnnule, f.BtnValider})
        EXPECT_FALSE(b->visibleRegion().isEmpty()) << b->objectName().toStdString();
    test::CliquerBouton(*f.BtnValider);
    EXPECT_FALSE(f.Fractionnable);
    EXPECT_EQ(f.Mobilite, M::Determine);
}

// Through the modal dialog: Cancel leaves the caller's values, Valider writes them.
TEST(FichePlacement, AnnulerLaisseLesValeursDeLAppelant)
{
    bool fractionnable = true;
    M mobilite = M::Cumulable;
    {
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& ABoite) {
            auto& f = dynamic_cast<TFichePlacement&>(ABoite);
            test::CocherCase(*f.BtnPlaceFixe, true);
            test::CliquerBouton(*f.BtnAnnule);
        });
        EXPECT_FALSE(ChoisirProprietesPlacement(true, {M::Determine, M::Mobile}, fractionnable, mobilite));
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    }
    EXPECT_TRUE(fractionnable);
    EXPECT_EQ(mobilite, M::Cumulable);
    {
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& ABoite) {
            auto& f = dynamic_cast<TFichePlacement&>(ABoite);
            test::CocherCase(*f.BtnPlaceFixe, true);
            test::CliquerBouton(*f.BtnValider);
        });
        EXPECT_TRUE(ChoisirProprietesPlacement(true, {M::Determine, M::Mobile}, fractionnable, mobilite));
    }
    EXPECT_FALSE(fractionnable);
    EXPECT_EQ(mobilite, M::Mobile);
}

// The buttons offered by the allowed actions, and the one checked at opening.
TEST(FicheEtatCours, ActionsAutorisees)
{
    struct Cas
    {
        TypeSetModificationsEtatCours actions;
        MEC cochee;
    };
    const Cas cas[] = {
        // A placed course: unplace or lock, unplace first.
        {{MEC::MEC_Depositionner, MEC::MEC_Verrouiller}, MEC::MEC_Depositionner},
        {{MEC::MEC_Deverrouiller, MEC::MEC_Depositionner}, MEC::MEC_Depositionner},
        {{MEC::MEC_RendrePlacable}, MEC::MEC_RendrePlacable},
        {{MEC::MEC_RendreNonPlacable, MEC::MEC_Verrouiller}, MEC::MEC_Verrouiller},
    };
    for (const Cas& c : cas) {
        TFicheEtatCours f;
        f.SetActionsAutorisees(c.actions);
        EXPECT_EQ(f.GetActionSelectionnee(), c.cochee);
        const std::pair<TSXSkinRadioButton*, MEC> boutons[] = {
            {f.BtnDepositionner, MEC::MEC_Depositionner}, {f.BtnVerrouiller, MEC::MEC_Verrouiller},
            {f.BtnDeverrouiller, MEC::MEC_Deverrouiller}, {f.BtnRenreNonPlacable, MEC::MEC_RendreNonPlacable},
            {f.BtnRendrePlacable, MEC::MEC_RendrePlacable}};
        int cochees = 0;
        for (const auto& [bouton, action] : boutons) {
            EXPECT_EQ(bouton->isEnabled(), c.actions.Contient(action)) << int(action);
            cochees += bouton->Checked() ? 1 : 0;
        }
        EXPECT_EQ(cochees, 1);
    }
}

// The pictures beside the choices are the program's own (a missing one would be 2 x 2).
TEST(Dialogues, ImagesDesChoix)
{
    TFicheEtatCours etat;
    for (QLabel* image : {etat.ImageDepositionner, etat.ImageVerrouiller, etat.ImageDeverrouiller,
                          etat.ImageRendreNonPlacable, etat.ImageRendrePlacable})
        EXPECT_GT(image->pixmap().width(), 2);
    TFichePlacement placement;
    EXPECT_GT(placement.IconeFixe->pixmap().width(), 2);
    EXPECT_GT(placement.IconeVariable->pixmap().width(), 2);
}

TEST(FicheEtatCours, ChoixParLeDialogue)
{
    MEC action = MEC::MEC_RendrePlacable;
    {
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& ABoite) { test::CliquerBouton(*dynamic_cast<TFicheEtatCours&>(ABoite).BtnAnnule); });
        EXPECT_FALSE(ChoisirModificationEtatCours({MEC::MEC_Depositionner, MEC::MEC_Verrouiller}, action));
    }
    EXPECT_EQ(action, MEC::MEC_RendrePlacable);
    {
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& ABoite) {
            auto& f = dynamic_cast<TFicheEtatCours&>(ABoite);
            test::CocherCase(*f.BtnVerrouiller, true);
            test::CliquerBouton(*f.BtnValider);
        });
        EXPECT_TRUE(ChoisirModificationEtatCours({MEC::MEC_Depositionner, MEC::MEC_Verrouiller}, action));
    }
    EXPECT_EQ(action, MEC::MEC_Verrouiller);
}

} // namespace
} // namespace orv
