// The preview a list print dialog hands its report (AfficherApercuRapport through the report's
// services): Aperçu on the real list print panel opens the preview window over the report's
// pages, its print button writes the PDF, and the preview's pages are released.

#include "screens/impression/apercu/FicheApercuImp.h"
#include "screens/impression/apercu/LancerApercu.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QTemporaryDir>

namespace orv {
namespace {

// Drives the whole path with real clicks: the panel's preview button starts the report, the
// preview window opens, its print button is clicked from inside, and the checks run once the click
// has returned.
TEST(ApercuRapportListe, ApercuOuvreLaFenetreDApercuEtSonImpressionEcritLePdf)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    test::TImprimanteEssai imprimante;
    // The printable area leaves 100 units on each side of the page: 4961 - 100 = 4861 and 7016 -
    // 100 = 6916.
    imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
    QTemporaryDir dossier;
    test::TDialoguesCibleEssai dialogues;
    dialogues.DossierChoisi = dossier.path();
    dialogues.NomChoisi = QStringLiteral("liste");
    TOptionsImpressionCommunOV communes;
    TypeDroitsFonctionnels droits;
    droits.ActivationImpressions = true;
    droits.ActivationGenerationPDF = true;
    droits.ActivationEnvoiMails = true;
    QWidget hote;
    // The locals handed over here are declared before the report, so they are destroyed after it.
    // The last service is the function that opens the preview.
    TRapportListeOV r(TIdentiteRapportOV{QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")},
                      TServicesRapportListe{imprimante, dialogues, communes, droits, &hote, AfficherApercuRapport});
    auto& imprimable = r.CreerImprimable<test::TImprimableTableau>();
    imprimable.Tableaux.push_back({QStringLiteral("Eleves"), {QStringLiteral("Nom"), QStringLiteral("Classe")},
                                   {{QStringLiteral("Alice"), QStringLiteral("6A")}, {QStringLiteral("Bruno"), QStringLiteral("5B")}}});
    imprimable.OptionsListe().Titre = QStringLiteral("Liste des élèves");
    // Ownership passes to the host widget, which deletes the panel as its child; the raw pointer
    // stays valid while the host lives.
    auto* panneau = FairePossede<TSXSkinImprimanteListe>(&hote).release();
    panneau->PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
    panneau->setGeometry(0, 0, 640, 600);
    panneau->FinChargement();
    r.InitInterface(*panneau, FairePossede<TCibleRapportMailImprimante>(r, imprimante));
    panneau->SetCibleImpression(TypeCibleRapport::impCiblePDF);
    panneau->GetCiblePDF()->OptionsPDF().Repertoire = dossier.path();
    // The folder is set just above, so no confirmation is asked for it.
    panneau->GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;
    bool lance = false;
    // Button 1 gives true to the launch, any other gives false; the result is kept for the check
    // after the click.
    panneau->OnClickButton = [&](TSXSkinImprimanteListeDesign*, uint32_t ABouton) { lance = r.LancementImpression(ABouton == 1); };
    // The print panel on show in its window, as a print dialog shows it, so its preview button
    // takes the click.
    hote.resize(panneau->size());
    hote.show();
    QApplication::processEvents();
    test::TPiloteBoites pilote;
    int pages = 0;
    // Queued before the click, because the window opens and closes while that click is still being
    // handled.
    pilote.Puis([&](QWidget& ABoite) {
        auto* fiche = dynamic_cast<TFicheApercuImp*>(&ABoite);
        // A failure here leaves only this callback; the page count then stays 0 and the check
        // after the click fails too.
        ASSERT_NE(fiche, nullptr);
        // Read while the preview is still open, as the count is back to 0 afterwards.
        pages = r.NumeroDernierePage();
        test::CliquerBouton(*fiche->BtnImprimer);
    });
    test::CliquerBouton(*panneau->BoutonPreview);
    // One box seen means that printing from the preview opened no further one for the pilot to
    // handle.
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(lance);
    EXPECT_EQ(r.NumeroDernierePage(), 0) << "the preview's pages are released";
    QStringList pdfs;
    // Searches subfolders too, so the file is found wherever it was written under the chosen
    // folder.
    for (QDirIterator it(dossier.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pdfs << it.next();
    // Stops the test unless there is exactly one file, which also protects the index below.
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(test::TexteDuPdf(pdfs[0]).contains(QStringLiteral("Alice")));
}

} // namespace
} // namespace orv
