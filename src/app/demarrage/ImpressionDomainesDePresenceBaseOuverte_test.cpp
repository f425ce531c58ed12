// The presence prints in the program with the program's print catalogue, on a copy of the
// reference base: the classes' presence display shown, "Imprimer" opens the promotions' presence
// dialog with its counts; the weeks list goes to one PDF, read back with pdftotext (its title and
// the promotions); then the calendars, chosen on a first opening,
// go to one PDF a promotion of one page each (pdfinfo).

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "display/arbre/InterfacesAffichage.h"
#include "domain/ressources/Ressource.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/presence/FicheImpDiplomeDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEleveDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEnseignantDomaineDePresence.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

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
            programme, [](TFicheImpDiplomeDomaineDePresence& AFiche) {
                test::CliquerCase(*AFiche.RBCalendrier);
                EXPECT_TRUE(AFiche.RBCalendrier->Checked());
            });
        fichiers = test::ImprimerSelectionEnPdf<TFicheImpDiplomeDomaineDePresence>(
                       programme, calendriers.path(),
                       test::CocherUnPdfParRessource,
                       TypeChoixDonneesImp::impTout)
                       .Fichiers;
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
