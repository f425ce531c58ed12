#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "presentation/panneaux/ParametrageDomaines.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "exchange/dialogues/testing/ExportCoursEssai.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The period over the small base: its year begins on Monday 31 August 2026, Monday to Saturday
// worked.
class FrameExportDomaine : public test::TExportCoursEssai
{
protected:
    void SetUp() override
    {
        test::TExportCoursEssai::SetUp();
        Frame = FairePossede<TFrameExportDomaine>(Monde, *B.Base->ParametresTemps(), nullptr);
        Frame->resize(860, 70);
        Frame->show();
    }
    void Init(const TypeDomaine& ASemaines)
    {
        Frame->Init(ASemaines, false, [this] { ++Modifications; });
    }
    // The user changes the weeks in the panel.
    static void ChoisirSemaines(TFrameExportDomaine& AFrame, const TypeDomaine& ASemaines)
    {
        AFrame.DomaineImp->DonnerDomaine(1).SetDomaine(ASemaines);
        AFrame.DomaineImp->SurPostModificationDomaine(*AFrame.DomaineImp, 1);
    }
    static double Date(int AMois, int AJour, int AAnnee = 2026) { return EncodeDate(AAnnee, AMois, AJour).Valeur(); }

    Possede<TFrameExportDomaine> Frame;
    int Modifications = 0;
};

// The period's weeks take the program's week colours and edit button, as every week panel does.
TEST_F(FrameExportDomaine, TakesTheProgramsWeekColours)
{
    Init(test::TRemplissageBaseEssai::Semaines(1, 3));
    const TSXSkinCustomDomaine& editeur = Frame->DomaineImp->DonnerDomaine(1);
    EXPECT_EQ(editeur.CouleurSelection(), CouleurDomaineRessource);
    EXPECT_EQ(editeur.NomImageBoutonEdition(), ImageDomaineRessource);
}

// The first day in the first week, the last in the last; the set-up tells the period once.
TEST_F(FrameExportDomaine, FirstDayInTheFirstWeekLastDayInTheLast)
{
    Init(test::TRemplissageBaseEssai::Semaines(2, 4));
    EXPECT_EQ(Modifications, 1);
    EXPECT_EQ(Monde.Liaisons, QList<int>{1}) << "the user's calendars bound";
    EXPECT_EQ(Frame->JourDebut().Valeur(), Date(9, 7)) << "Monday of week 2";
    EXPECT_EQ(Frame->JourFin().Valeur(), Date(9, 26)) << "Saturday of week 4";
    EXPECT_EQ(Frame->CBDateDebut->count(), 6);
    EXPECT_EQ(Frame->CBDateDebut->ItemIndex(), 0);
    EXPECT_EQ(Frame->CBDateFin->ItemIndex(), 5);
    // Another last day (the list tells its change); then other weeks: the days follow them.
    test::ChoisirDansLaListe(*Frame->CBDateFin, 2);
    EXPECT_EQ(Frame->CBDateFin->ItemIndex(), 2);
    EXPECT_EQ(Frame->JourFin().Valeur(), Date(9, 23)) << "Wednesday of week 4";
    ChoisirSemaines(*Frame, test::TRemplissageBaseEssai::Semaines(5, 6));
    EXPECT_EQ(Frame->Domaine(), test::TRemplissageBaseEssai::Semaines(5, 6));
    EXPECT_EQ(Frame->JourDebut().Valeur(), Date(9, 28));
    EXPECT_EQ(Frame->JourFin().Valeur(), Date(10, 7)) << "still a Wednesday, of week 6";
    EXPECT_EQ(Modifications, 3);
}

// In a one-week period, a last day chosen before the first becomes the first.
TEST_F(FrameExportDomaine, ALastDayBeforeTheFirstBecomesTheFirst)
{
    Init(test::TRemplissageBaseEssai::Semaines(3, 3));
    test::ChoisirDansLaListe(*Frame->CBDateDebut, 3);
    EXPECT_EQ(Frame->CBDateDebut->ItemIndex(), 3);
    EXPECT_EQ(Frame->JourDebut().Valeur(), Date(9, 17)) << "Thursday of week 3";
    test::ChoisirDansLaListe(*Frame->CBDateFin, 1);
    EXPECT_EQ(Frame->JourFin().Valeur(), Frame->JourDebut().Valeur());
    EXPECT_EQ(Frame->CBDateFin->ItemIndex(), 3);
}

// Without weeks both lists are empty and disabled.
TEST_F(FrameExportDomaine, AnEmptyWeekSetEmptiesTheLists)
{
    Init(test::TRemplissageBaseEssai::Semaines(2, 4));
    ChoisirSemaines(*Frame, TypeDomaine());
    EXPECT_EQ(Frame->CBDateDebut->count(), 0);
    EXPECT_FALSE(Frame->CBDateDebut->isEnabled());
    EXPECT_EQ(Frame->CBDateFin->count(), 0);
    EXPECT_FALSE(Frame->CBDateFin->isEnabled());
}

// In the dialog: the period shown is the user's displayed weeks and it bounds the export.
TEST_F(FrameExportDomaine, TheDialogsPeriodBoundsTheExport)
{
    Monde.Semaines = test::TRemplissageBaseEssai::Semaines(1, 10);
    Frame.reset();
    TFicheNewExport f(Monde);
    ASSERT_NE(f.FrameDomaine(), nullptr);
    EXPECT_TRUE(f.GBDomaine->isVisibleTo(&f));
    EXPECT_EQ(f.ViewCible().OptionsFormat().Domaine(), Monde.Semaines);
    EXPECT_EQ(f.ViewCible().OptionsFormat().JourDebut().Valeur(), Date(8, 31));
    EXPECT_FALSE(f.ParametresModifies());
    EXPECT_EQ(f.FrameChoixChamps().NombreLignesDonnees(), 3);
    // The courses take weeks 1 to 3: none in weeks 5 to 8.
    ChoisirSemaines(*f.FrameDomaine(), test::TRemplissageBaseEssai::Semaines(5, 8));
    EXPECT_EQ(f.ViewCible().OptionsFormat().Domaine(), test::TRemplissageBaseEssai::Semaines(5, 8));
    EXPECT_EQ(f.FrameChoixChamps().NombreLignesDonnees(), 0);
    EXPECT_TRUE(f.ParametresModifies());
}

} // namespace
} // namespace orv
