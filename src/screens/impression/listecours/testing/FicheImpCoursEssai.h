#pragma once
// For the tests of the course list print dialogs: the fixture they stand on. The print fonts and
// the skin loaded, the settings tree emptied, the dialog opened over the course prints' test world
// as the program opens it (its tab and page identifiers, its settings key), and every preview read
// back instead of shown: the rows of the print's table (rewritten first by Remplacer when a test
// sets it), the texts in print order, the pictures and polygons drawn and, when asked, the first
// page as a person sees it.
//
//   struct FicheImpCoursListeEssai : test::TFicheImpCoursEssai<TFicheImpCoursListe> {...};
//   Ouvrir({QStringLiteral("COURS"), QStringLiteral("LISTE")}, QStringLiteral("ImpCoursListe"));
//   Lancer(TypeChoixDonneesImp::impSelection, nullptr);
//
// Threads: one thread, the test's.

#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/listecours/testing/MondeImpressionCoursEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace orv::test {

template <class TFiche>
struct TFicheImpCoursEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(ChargerPolicesImpressionEssai());
        ASSERT_TRUE(ChargerSkinEssai(Skin));
        Reglages.Vider();
    }
    void TearDown() override { Fiche.reset(); }

    // The dialog opened and shown over the world, its previews read back into the fixture.
    TFiche& Ouvrir(const QStringList& AIdentifiants, const QString& ACle)
    {
        Fiche = FairePossede<TFiche>(Monde);
        Fiche->Init(AIdentifiants, &Reglages, nullptr, ACle);
        Fiche->show();
        QApplication::processEvents();
        Fiche->RapportListe()->Options().AvecDate = false;
        Fiche->RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            Lire(ARapport);
            return false;
        };
        return *Fiche;
    }

    // A run of the print panel to the printer for that data choice: the preview; in black and
    // white or in colour as *ANoirEtBlanc tells, when given.
    void Lancer(TypeChoixDonneesImp AChoix, const bool* ANoirEtBlanc)
    {
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        if (ANoirEtBlanc)
            Fiche->QRVCLImprimante1->SetImprimerNoirEtBlanc(*ANoirEtBlanc);
        Fiche->QRVCLImprimante1->SetChoixDonnees(AChoix);
        Fiche->QRVCLImprimante1ClickButton(1);
    }

    TSXbsSkinData Skin;
    TMondeImpressionCoursEssai Monde;
    TProprietes Reglages;
    Possede<TFiche> Fiche;
    // The first page of every preview drawn as a person sees it (a reference picture's test).
    bool AvecPremierePage = false;

    // The last preview.
    std::vector<TypeImpressionCours> Lignes;
    std::vector<TOpTexte> Textes;
    int32_t Images = 0;
    std::vector<TOpPolygone> Polygones;
    QImage PremierePage;
    // When set, the run's rows are rewritten before the pages are made (the rows a test wants
    // drawn, whatever the base holds).
    std::function<void(TTableImpressionCours&)> Remplacer;

private:
    void Lire(TRapport& ARapport)
    {
        if (Remplacer && Fiche->Table())
            Remplacer(const_cast<TTableImpressionCours&>(*Fiche->Table()));
        Lignes.clear();
        if (const TTableImpressionCours* t = Fiche->Table())
            for (int32_t r = 1; r <= t->Nombre(); ++r)
                Lignes.push_back(t->Ligne(r));
        ARapport.GenererPages();
        Textes.clear();
        Images = 0;
        Polygones.clear();
        if (AvecPremierePage && ARapport.NumeroDernierePage() >= 1)
            PremierePage = ImagePage(*ARapport.GetPage(1), QSize(4961, 7016));
        for (int32_t i = 1; i <= ARapport.NumeroDernierePage(); ++i)
            for (const auto& op : ARapport.GetPage(i)->Operations()) {
                if (const auto* t = std::get_if<TOpTexte>(&op))
                    Textes.push_back(*t);
                if (std::holds_alternative<TOpImage>(op))
                    ++Images;
                if (const auto* p = std::get_if<TOpPolygone>(&op))
                    Polygones.push_back(*p);
            }
        ARapport.LibererPages();
    }
};

} // namespace orv::test
