// The print of the links between the parts of promotions in the program with the program's print
// catalogue, on a copy of the reference base (its class and its two TD listed) and on a base of
// school size (thirty classes with two TD each), promotions shown with their TD: "Imprimer" on the promotions' links display
// opens it with its counts; its PDF target writes each TD under its name with the title of its
// promotion's links and the other TD of its promotion, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/FicheImpDiplomeLiens.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionDiplomeLiensBaseOuverte, ImprimerLesLiensDepuisLeurAffichage)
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
        test::TBilanImpressionListe bilan;
        // Each TD's name with its promotion's.
        std::vector<std::pair<QString, QString>> tds;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            ABase.ParametresConfiguration()->FGestionParEleves = true;
            // The promotions shown with their TD, which the print then gathers.
            DonnerParametresUtilisateur()->SetAvecComposantes(TypeGenreRessource::Classe, true);
            {
                // The lists show what the user extracted: every promotion with its TD.
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                    const TypeRessource r = ABase.XiRessource()->Get(n);
                    if (r.Nom.isEmpty())
                        continue;
                    if (r.Genre == TypeGenreRessource::Classe) {
                        EXPECT_NE(test::RelierRessourcesImpression(ABase, n, n), 0u);
                    } else if (r.Genre == TypeGenreRessource::TD) {
                        const uint32_t promotion = ABase.RequetesClasses()->NumeroMere(n);
                        ASSERT_TRUE(ABase.XiRessource()->Existe(promotion));
                        EXPECT_NE(test::RelierRessourcesImpression(ABase, promotion, n), 0u);
                        tds.emplace_back(r.Nom, ABase.XiRessource()->Get(promotion).Nom);
                    }
                }
                t->Commit();
            }
            ASSERT_FALSE(tds.empty()) << "the base has TD";
            (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.CLASSES.LIENS"));
            bilan = test::ImprimerListeEnPdf<TFicheImpDiplomeLiens>(programme, dossier.path());
        });
        ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the print of the links between parts";
        EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des liens entre les parties des promotions"));
        EXPECT_GT(bilan.Tout, 0u);
        EXPECT_TRUE(bilan.Fermee) << programme.Messages.join(u'|').toStdString();
        ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
        EXPECT_TRUE(texte.contains(QStringLiteral("Liens entre les parties des promotions"))) << texte.left(2000).toStdString();
        int32_t trouves = 0;
        for (const auto& [td, promotion] : tds)
            if (texte.contains(td) && texte.contains(QStringLiteral("Liens avec les parties de ") + promotion))
                ++trouves;
        EXPECT_GT(trouves, int32_t(tds.size()) / 2) << texte.left(3000).toStdString();
    }
}
