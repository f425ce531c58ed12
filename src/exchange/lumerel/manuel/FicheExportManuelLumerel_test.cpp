// The dialog of the export to Lumerel by hand, offscreen over a small base whose year begins on
// Monday 31 August 2026 (three placed courses in weeks 1 to 3): the weeks it opens on from
// today, the counts by status following the period, the folder chosen and answered.

#include "exchange/lumerel/manuel/FicheExportManuelLumerel.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "exchange/dialogues/testing/ExportCoursEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

namespace orv {
namespace {

TDateTime Jour(int AAnnee, int AMois, int AJour)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

class FicheExportManuelLumerel : public test::TExportCoursEssai
{
protected:
    void SetUp() override
    {
        test::TExportCoursEssai::SetUp();
        Fiche = FairePossede<TFicheExportManuelLumerel>(Monde, *B.Base);
    }
    Possede<TFicheExportManuelLumerel> Fiche;
};

// The weeks the dialog opens on, from today: from its week to the year's last (the 53rd counted
// as the 52nd); none outside the year.
TEST_F(FicheExportManuelLumerel, OpensOnTheWeeksFromTodayToTheEndOfTheYear)
{
    const TParametresTemps& temps = *B.Base->ParametresTemps();
    ASSERT_EQ(temps.PremiereDate().Valeur(), Jour(2026, 8, 31).Valeur());
    TypeDomaine reste;
    reste.AjouterIntervalle(3, 52);
    TypeDomaine derniere;
    derniere.Ajouter(52);
    const struct
    {
        const char* Cas;
        TDateTime Aujourdhui;
        TypeDomaine Attendu;
    } cas[] = {
        {"the first day", TDateTime(Jour(2026, 8, 31).Valeur() + 0.75), [] {
             TypeDomaine d;
             d.AjouterIntervalle(1, 52);
             return d;
         }()},
        {"a Wednesday of week 3", Jour(2026, 9, 16), reste},
        {"the last day, in the 53rd week", temps.DerniereDate(), derniere},
        {"the day before the year", Jour(2026, 8, 30), TypeDomaine()},
        {"the day after the year", TDateTime(temps.DerniereDate().Valeur() + 1.0), TypeDomaine()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DomaineParDefautExportLumerel(temps, c.Aujourdhui), c.Attendu) << c.Cas;
}

// Today outside the year: no week, so no course goes; every course counts as not exported.
TEST_F(FicheExportManuelLumerel, TodayOutsideTheYearOpensWithNoWeekAndNothingToExport)
{
    Fiche->Preparer(Jour(2027, 12, 31), QStringLiteral("/tmp/lumerel"));
    EXPECT_TRUE(Fiche->DomaineActif().EstVide());
    EXPECT_TRUE(Fiche->Domaine().EstVide());
    EXPECT_TRUE(Fiche->pnlStatusExport->isVisibleTo(Fiche.get()));
    EXPECT_EQ(Fiche->Comptes().Total, 3u);
    EXPECT_EQ(Fiche->Comptes().Notation, 0u);
    EXPECT_EQ(Fiche->Comptes().Ozm, 0u);
    EXPECT_EQ(Fiche->Comptes().NonExporte, 3u);
    const QStringList lignes = Fiche->LabelMessage->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 3) << Fiche->LabelMessage->text().toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("       0 ")));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("       0 ")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("       3 ")));
    for (const QString& l : lignes)
        EXPECT_TRUE(l.contains(QStringLiteral(" 3 "))) << "the total in " << l.toStdString();
}

// Choosing weeks counts again over them; the dates answered are the frame's.
TEST_F(FicheExportManuelLumerel, TheCountsFollowThePeriod)
{
    Fiche->Preparer(Jour(2027, 12, 31), QString());
    const QString avant = Fiche->LabelMessage->text();
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 3);
    TSXSkinObjetDomaine& panneau = *Fiche->FrameDomaine()->DomaineImp;
    Fiche->show();
    test::TirerSurLesSemaines(panneau.DonnerDomaine(1), 1, 3);
    EXPECT_EQ(Fiche->Domaine(), semaines);
    EXPECT_EQ(Fiche->JourDebut().Valeur(), Jour(2026, 8, 31).Valeur());
    EXPECT_EQ(Fiche->Comptes().Total, 3u);
    EXPECT_EQ(Fiche->Comptes().Notation + Fiche->Comptes().Ozm + Fiche->Comptes().NonExporte, 3u);
    // The test courses have no student: none can go, and the counts say so again.
    EXPECT_EQ(Fiche->Comptes().NonExporte, 3u);
    EXPECT_FALSE(Fiche->LabelMessage->text().isEmpty());
    EXPECT_EQ(Fiche->LabelMessage->text(), avant);
}

// The folder: shown as given, replaced by the one chosen, kept when the choice is cancelled;
// "Exporter" closes with OK, the title's cross with Cancel.
TEST_F(FicheExportManuelLumerel, TheFolderIsChosenAndTheButtonsClose)
{
    Fiche->Preparer(Jour(2026, 9, 1), Dossier.path());
    EXPECT_EQ(Fiche->EditRepertoire->text(), QDir::toNativeSeparators(Dossier.path()));
    EXPECT_TRUE(Fiche->EditRepertoire->isReadOnly());
    Fiche->show();
    Fiche->ChoisirDossier = [](QString&) { return false; };
    test::CliquerBouton(*Fiche->Parcourir);
    EXPECT_EQ(Fiche->Repertoire(), Dossier.path());
    QString propose;
    Fiche->ChoisirDossier = [&](QString& ADossier) {
        propose = ADossier;
        ADossier = QStringLiteral("/tmp/ailleurs");
        return true;
    };
    test::CliquerBouton(*Fiche->Parcourir);
    EXPECT_EQ(propose, Dossier.path());
    EXPECT_EQ(Fiche->Repertoire(), QStringLiteral("/tmp/ailleurs"));
    test::CliquerBouton(*Fiche->BtnValider);
    EXPECT_EQ(Fiche->ResultatModal(), mrOk);
    EXPECT_FALSE(Fiche->isVisible());
    Fiche->show();
    test::CliquerBouton(*Fiche->Titre()->ControleBouton(EnumBoutonTitre::Fermer));
    EXPECT_EQ(Fiche->ResultatModal(), mrCancel);
}

} // namespace
} // namespace orv
