#include "runtime/patience/FichePatience.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/SXSkinMemo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu> // SXSkinMemo.h keeps a guarded pointer to its menu
#include <QTimer>

#include <memory>

namespace orv {

namespace {

std::unique_ptr<TFichePatience> Fiche(bool AAvecInterruption = true)
{
    return std::make_unique<TFichePatience>(nullptr, "Import", "Chargement...", false, AAvecInterruption, true);
}

TEST(FichePatience, TailleAvecTraceEtJaugeSansBouton)
{
    auto fiche = Fiche(false);
    EXPECT_EQ(fiche->TailleClientVoulue(), QSize(590, 395));
    EXPECT_TRUE(fiche->FinDeTraitement());
    EXPECT_EQ(fiche->BtnInterrompre()->Caption(), "&Fermer");
    fiche->SetTexte(QString("Chargement des élèves et de leurs options ").repeated(4));
    EXPECT_GT(fiche->TailleClientVoulue().width(), 590);
    auto avecBouton = Fiche(true);
    EXPECT_EQ(avecBouton->TailleClientVoulue().height(), 440);
    EXPECT_EQ(avecBouton->BtnInterrompre()->Caption(), "&Interrompre");
}

TEST(FichePatience, NumeroOperationEnPourcentage)
{
    auto fiche = Fiche();
    fiche->SetNumeroOperation(150);
    EXPECT_EQ(fiche->NumeroOperation(), 100);
    EXPECT_EQ(fiche->ProgressBar()->value(), 100);
    EXPECT_EQ(fiche->PanelPourcent()->text(), "100%");
    fiche->SetNumeroOperation(37);
    EXPECT_EQ(fiche->PanelPourcent()->text(), "37%");
    fiche->SetNombreOperations(0);
    fiche->SetNumeroOperation(5);
    EXPECT_EQ(fiche->NumeroOperation(), 37);
    EXPECT_EQ(fiche->PanelPourcent()->text(), "37%");
}

TEST(FichePatience, TracesALEndroitEtALEnvers)
{
    auto fiche = Fiche();
    fiche->Tracer("a");
    fiche->Tracer("b");
    EXPECT_EQ(fiche->Memo()->toPlainText(), "ab");
    auto envers = std::make_unique<TFichePatience>(nullptr, "Import", "", true, true, true);
    envers->Tracer("a");
    envers->Tracer("b");
    EXPECT_EQ(envers->Memo()->toPlainText(), "ba");
}

TEST(FichePatience, TerminerTraitementFinitSurLeBoutonOuLeMasquage)
{
    auto fiche = Fiche();
    fiche->Afficher();
    QTimer::singleShot(0, fiche.get(), [&] { fiche->BtnInterrompre()->ButtonClick(); });
    fiche->TerminerTraitement();
    EXPECT_TRUE(fiche->InterruptionDemandee());
    EXPECT_EQ(fiche->BtnInterrompre()->Caption(), "&Fermer");
    EXPECT_TRUE(fiche->Memo()->toPlainText().endsWith("Fin de traitement\n"));

    auto autre = Fiche();
    autre->Afficher();
    QTimer::singleShot(0, autre.get(), [&] { autre->hide(); });
    autre->TerminerTraitement();
    EXPECT_TRUE(autre->InterruptionDemandee());
    EXPECT_FALSE(autre->isVisible());
}

} // namespace

} // namespace orv
