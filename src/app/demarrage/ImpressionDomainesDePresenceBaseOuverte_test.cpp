// The presence prints in the program with the program's print catalogue, on a copy of the
// reference base: the classes' presence display shown, "Imprimer" opens the promotions' presence
// dialog with its counts; the weeks list goes to one PDF, read back with pdftotext (its title and
// the promotions); then the calendars, chosen on a first opening,
// go to one PDF a promotion of one page each (pdfinfo).

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "display/arbre/InterfacesAffichage.h"
#include "domain/ressources/Ressource.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/presence/FicheImpDiplomeDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEleveDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEnseignantDomaineDePresence.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// "Imprimer" on the display on show; the dialog of class TFiche prints every row to one PDF a
// resource into ADossier. The files written.
template <class TFiche>
QStringList ImprimerUnPdfParRessource(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier)
{
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    QPointer<TFiche> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFiche*>(&ABoite);
        if (!fiche) {
            ABoite.close();
            return;
        }
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        panneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
        panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        if (!pdf) {
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        pdf->OptionsPDF().OuvertureDossier = false;
        pdf->OptionsPDF().UnDocumentParRessource = true;
        QTimer::singleShot(0, fiche, [fiche] { fiche->QRVCLImprimante1->BoutonPrint->ButtonClick(); });
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    return QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

} // namespace

TEST(ImpressionDomainesDePresenceBaseOuverte, SemainesPuisCalendriersDesPromotions)
{
    QTemporaryDir semaines, calendriers;
    ASSERT_TRUE(semaines.isValid());
    ASSERT_TRUE(calendriers.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    test::TImpressionListeGenre impression;
    bool calendrierChoisi = false;
    QStringList fichiers;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe);
        ASSERT_FALSE(impression.Noms.isEmpty()) << "the reference base has promotions";
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("ETATS.CLASSES.PRESENCE"));
        impression.Bilan = test::ImprimerListeEnPdf<TFicheImpDiplomeDomaineDePresence>(programme, semaines.path());
        calendrierChoisi = test::ManipulerListe<TFicheImpDiplomeDomaineDePresence>(
            programme, [](TFicheImpDiplomeDomaineDePresence& AFiche) { AFiche.RBCalendrier->SetChecked(true); });
        fichiers = ImprimerUnPdfParRessource<TFicheImpDiplomeDomaineDePresence>(programme, calendriers.path());
    });
    if (impression.Bilan.Fichiers.size() == 1)
        impression.Texte = test::TexteDuPdf(QDir(semaines.path()).filePath(impression.Bilan.Fichiers.first()));
    test::VerifierImpressionListe(impression, programme, QStringLiteral("Impression des semaines de présence des promotions"),
                                  QStringLiteral("Semaines de présence des promotions"));
    for (const QString& n : impression.Noms)
        EXPECT_TRUE(impression.Texte.contains(n)) << n.toStdString() << "\n" << impression.Texte.toStdString();
    // The calendars: a document a promotion, of one page.
    EXPECT_TRUE(calendrierChoisi);
    ASSERT_EQ(fichiers.size(), impression.Noms.size()) << fichiers.join(u'|').toStdString() << " "
                                                       << programme.Messages.join(u'|').toStdString();
    for (const QString& f : fichiers) {
        const QString chemin = QDir(calendriers.path()).filePath(f);
        EXPECT_EQ(test::NombrePagesPdf(chemin), 1) << f.toStdString();
        EXPECT_TRUE(test::TexteDuPdf(chemin).contains(QStringLiteral("Calendrier des jours de présence"))) << f.toStdString();
    }
}
