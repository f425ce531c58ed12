// The presentation frame on a program report: colouring by site without sites, the sizes that
// follow one another, the widest vertical-axis legend the page allows, the single colour.

#include "printing/cadres/FrameImpGrillePresentation.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoutonsSansPlaceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/testing/CadresImpressionEssai.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/AccesRapport.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The tests write the report's options through Grille() before calling Init, so that the frame
// loads them as a saved report would.
struct TPresentationEssai : test::TCadreEssai<TFrameImpGrillePresentation, TSXSkinImpressionPrevi>
{
    // Call this once the options are set, because Initialisation reads them and may correct them.
    // The host is shown last, so that the simulated clicks reach visible widgets.
    void Init(bool ASitesActifs = true)
    {
        Cadre->Initialisation(Rapport(), &Previ, ASitesActifs);
        Hote.show();
    }
    // Returns the report's own options by reference: a value written here is the one the frame
    // loads, and a value read here is the one it stored.
    TOptionsImprimableGrilleOV& Grille() { return DonnerOptionsGrilleOV(Rapport()); }
};

// The size lists start at 1, so a size sits one index lower: size 8 is entry 7.
void Choisir(TSXbsSkinComboBox* ACombo, int ATaille)
{
    test::ChoisirDansLaListe(*ACombo, ATaille - 1);
}

} // namespace

// A colouring by site saved in a report can be loaded on a base without sites. It must then become
// colouring by subject of the same kind: background stays background and text stays text.
TEST(FrameImpGrillePresentation, CouleurParSiteSansSites)
{
    using T = TypeCouleurCoursImp;
    const struct
    {
        T Enregistree;
        T Chargee;
    } cas[] = {{T::impCouleurFondSite, T::impCouleurFondMatiere}, {T::impCouleurTexteSite, T::impCouleurTexteMatiere}};
    for (const auto& c : cas) {
        // Each case needs its own frame and report, since the correction happens while the options
        // are loaded.
        TPresentationEssai e;
        e.Grille().CouleurCours = c.Enregistree;
        e.Init(false);
        EXPECT_EQ(e.Grille().CouleurCours, c.Chargee);
        // isHidden tells whether the button itself was hidden, whatever the state of its parents.
        EXPECT_TRUE(e.Cadre->RadioButtonFondSite->isHidden());
        EXPECT_TRUE(e.Cadre->RadioButtonTexteSite->isHidden());
        EXPECT_TRUE(c.Chargee == T::impCouleurFondMatiere ? e.Cadre->RadioButtonFondMatiere->Checked()
                                                          : e.Cadre->RadioButtonTexteMatiere->Checked());
    }
    // With sites, the saved colouring stays.
    TPresentationEssai e;
    e.Grille().CouleurCours = T::impCouleurFondSite;
    e.Init(true);
    EXPECT_EQ(e.Grille().CouleurCours, T::impCouleurFondSite);
    EXPECT_TRUE(e.Cadre->RadioButtonFondSite->Checked());
    EXPECT_TRUE(e.Cadre->RadioButtonFondSite->isEnabled());
    // While a background colouring is active, the text choices stay disabled.
    EXPECT_FALSE(e.Cadre->RadioButtonTexteMatiere->isEnabled());
}

// Checks that the wished size and its minimum never cross when both have a box: changing either
// one drags the other along, in the options and in the list.
TEST(FrameImpGrillePresentation, TaillesSouhaiteeEtMinimale)
{
    TPresentationEssai e;
    e.Init();
    TPoliceImpression& cours = DonnerOptionsImprimable(e.Rapport()).Police;
    // Raising the minimum to 8 must bring the wished size up to 8, shown as entry 7.
    Choisir(e.Cadre->ComboBoxTailleMinPolice, 8);
    EXPECT_EQ(cours.TailleMin, 8);
    EXPECT_EQ(cours.TailleSouhaitee, 8);
    EXPECT_EQ(e.Cadre->ComboBoxTaillePolice->currentIndex(), 7);
    // The reverse direction: a wished size of 6 is under the minimum of 8, so the minimum comes
    // down to 6, shown as entry 5.
    Choisir(e.Cadre->ComboBoxTaillePolice, 6);
    EXPECT_EQ(cours.TailleSouhaitee, 6);
    EXPECT_EQ(cours.TailleMin, 6);
    EXPECT_EQ(e.Cadre->ComboBoxTailleMinPolice->currentIndex(), 5);

    // The page footer has no minimum box: only a size below half the minimum plus one lowers it.
    TPoliceImpression& pied = e.Rapport().Options().PolicePied;
    // With a minimum of 8 the threshold is 8 / 2 + 1 = 5. Sizes 6 and 5 are not below it and leave
    // the minimum at 8, while 4 is below it and takes the minimum down to 4.
    const struct
    {
        int Souhaitee;
        int MinAttendue;
    } cas[] = {{6, 8}, {5, 8}, {4, 4}};
    for (const auto& c : cas) {
        // The minimum is put back to 8 each time, because the previous choice may have lowered it.
        pied.TailleMin = 8;
        Choisir(e.Cadre->ComboBoxTaillePolicePiedDePage, c.Souhaitee);
        EXPECT_EQ(pied.TailleSouhaitee, c.Souhaitee);
        EXPECT_EQ(pied.TailleMin, c.MinAttendue) << c.Souhaitee;
    }
}

TEST(FrameImpGrillePresentation, LargeurMaxSurLAxeVertical)
{
    TPresentationEssai e;
    // Portrait makes the short side horizontal. With margins of 1 cm, 210 mm less 20 mm leaves the
    // 190 mm used below.
    e.Rapport().Options().Orientation = TPrinterOrientation::poPortrait;
    for (int cote = 0; cote < 4; ++cote)
        e.Rapport().Options().MargesPage.SetMarge(cote, 1);
    e.Init();
    e.Cadre->SetEditableLargeurMaxTranche(true);
    // The recorder is in place before any entry, so that the correction messages can be counted.
    test::TEnregistreurMessages messages;
    // 190 mm / 30.
    test::TScenarioSaisie s;
    // The typing is prepared before the click, since that click is what opens the in-place editor.
    // The 8 typed exceeds the limit of about 6.33 cm and must be brought down to it.
    s.QuandEditeur([] { test::Taper(QStringLiteral("8")); });
    QTest::mouseClick(e.Cadre->EditLargeurMaxTranche, Qt::LeftButton);
    EXPECT_TRUE(s.Fini());
    EXPECT_NEAR(double(e.Grille().LargeurMaxTranche_cm), 190.0 / 30.0, 1e-9);
    // The option keeps the full value, 6.333..., and only the displayed text is rounded to one
    // decimal.
    EXPECT_EQ(e.Cadre->EditLargeurMaxTranche->text(), QStringLiteral("6,3"));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].Titre, QStringLiteral("Valeur impossible !"));
    EXPECT_TRUE(messages.Messages[0].Message.contains(QStringLiteral("entre 1 et 6,3 cm")));

    // 0.5 is under the lower bound, so it becomes 1 and gives the second message. The 3 that
    // follows is within bounds and adds none, hence the total of two.
    e.Cadre->AppliquerSaisieLargeurMaxTranche(0.5, true);
    EXPECT_DOUBLE_EQ(double(e.Grille().LargeurMaxTranche_cm), 1.0);
    e.Cadre->AppliquerSaisieLargeurMaxTranche(3, true);
    EXPECT_DOUBLE_EQ(double(e.Grille().LargeurMaxTranche_cm), 3.0);
    EXPECT_EQ(messages.Messages.size(), 2);
    // Landscape: the longer side is horizontal.
    e.Rapport().Options().Orientation = TPrinterOrientation::poLandscape;
    // The limit is computed from the report's current options, so the new orientation counts at
    // once: 297 mm less 20 mm gives 277 mm, a third of which is about 9.23 cm.
    EXPECT_NEAR(double(TFrameImpGrillePresentation::LargeurMaxTrancheLimite(e.Rapport())), 277.0 / 30.0, 1e-9);
}

TEST(FrameImpGrillePresentation, CouleurUniSeulementQuandChoisie)
{
    TPresentationEssai e;
    e.Grille().CouleurCours = TypeCouleurCoursImp::impCouleurFondMatiere;
    e.Init();
    int ouvertures = 0;
    // Replaces the colour dialog, which would otherwise wait for a user, and counts how often it
    // is asked for.
    e.Cadre->ChoisirCouleur = [&](int32_t& ACouleur) {
        ++ouvertures;
        // The red component is in the low byte, so 0x0000FF is the pure red expected on the
        // sketch.
        ACouleur = 0x0000FF;
        return true;
    };
    // The courses are coloured by subject at this point, so a click on the colour panel must not
    // ask for a colour.
    QTest::mouseClick(e.Cadre->PanelCouleurFondUni, Qt::LeftButton);
    EXPECT_EQ(ouvertures, 0);
    // Choosing the single colour changes the mode without opening the dialog; only the later click
    // on the panel does, which is why the count ends at one.
    QTest::mouseClick(e.Cadre->RadioButtonFondAutre, Qt::LeftButton);
    EXPECT_EQ(e.Grille().CouleurCours, TypeCouleurCoursImp::impCouleurFondUni);
    EXPECT_EQ(e.Previ.CouleurCoursTemoin(), TypeCouleurCoursPrevi::PreviCouleurFondUni);
    QTest::mouseClick(e.Cadre->PanelCouleurFondUni, Qt::LeftButton);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(e.Previ.CouleurFondUni(), QColor(Qt::red));
    // Text colouring: the background choices are disabled, the subject one checked.
    QTest::mouseClick(e.Cadre->RadioButtonTexteCouleur, Qt::LeftButton);
    EXPECT_EQ(e.Grille().CouleurCours, TypeCouleurCoursImp::impCouleurTexteMatiere);
    EXPECT_FALSE(e.Cadre->RadioButtonFondAutre->isEnabled());
    EXPECT_EQ(e.Previ.CouleurCoursTemoin(), TypeCouleurCoursPrevi::PreviCouleurTexteMatiere);
    QTest::mouseClick(e.Cadre->RadioButtonCouleurAucune, Qt::LeftButton);
    EXPECT_EQ(e.Grille().CouleurCours, TypeCouleurCoursImp::impCouleurSans);
}

TEST(FrameImpGrillePresentation, ModifierLesHorairesSeClique)
{
    TPresentationEssai e;
    e.Init();
    // The button stands alone in a row of the times' panel: it must be laid out with room.
    EXPECT_EQ(test::BoutonsSansPlace(e.Hote), QStringList());
    int ouvertures = 0;
    // The frame only calls this function; opening the settings is left to the host.
    e.Cadre->OnModifierHoraires = [&] { ++ouvertures; };
    test::CliquerBouton(*e.Cadre->BtnModifierHoraire);
    EXPECT_EQ(ouvertures, 1);
}
