// The print of the weekly hours by subject in the program with the program's print catalogue:
// "Imprimer" on the promotions' weekly hours display opens its dialog with the counts of the
// promotions; its PDF target writes one list for all the promotions, read back with pdftotext:
// on a copy of the reference base the list names the promotions, on the base of school size it
// also names subjects the promotions are taught, with their totals.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "display/arbre/InterfacesAffichage.h"
#include "domain/matieres/Matiere.h"
#include "screens/impression/rapports/FicheImpOccupationMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionOccupationMatiereBaseOuverte, ImprimerLesVolumesHorairesEnPdfSurLesDeuxBases)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        test::InstallerCatalogueImpressionListe(programme);
        test::TImpressionListeGenre impression;
        QStringList matieres;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe);
            ASSERT_FALSE(impression.Noms.isEmpty()) << "the base has promotions";
            for (const uint32_t m : ABase.XiMatiere()->NumerosArticles()) {
                const QString libelle = ABase.XiMatiere()->Get(m).Libelle.trimmed();
                if (!libelle.isEmpty())
                    matieres << libelle;
            }
            (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("PLANNINGS.CLASSES.OCCUPATIONMATIERE"));
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpOccupationMatiere>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        test::VerifierImpressionListe(impression, programme,
                                      QStringLiteral("Impression des volumes horaires par matière et par semaine"),
                                      QStringLiteral("Volume horaire par matière et par semaine"));
        // One list for all: its title names the promotions (a long title may wrap, so a few).
        int32_t nommees = 0;
        for (const QString& n : impression.Noms)
            nommees += impression.Texte.contains(n) ? 1 : 0;
        EXPECT_GT(nommees, 0) << impression.Texte.toStdString();
        EXPECT_TRUE(impression.Texte.contains(QStringLiteral("Total"))) << impression.Texte.toStdString();
        if (!source.isEmpty()) {
            int32_t nommes = 0;
            for (const QString& m : matieres)
                nommes += impression.Texte.contains(m) ? 1 : 0;
            EXPECT_GT(nommes, 0) << "the promotions' subjects are listed\n" << impression.Texte.toStdString();
        }
    }
}
