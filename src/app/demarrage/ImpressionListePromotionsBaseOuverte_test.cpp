// The promotions list print dialog in the program with the program's print catalogue, on a copy of
// the reference base and of a base of school size: "Imprimer" on the promotion list opens it with
// its counts; its PDF target writes the list, read back with pdftotext; a column taken off the
// printed side stays off once the base is opened again.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"

#include "screens/impression/listes/FicheImpDiplomeListe.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListePromotionsBaseOuverte, ImprimerLaListeDesPromotionsEnPdf)
{
    test::VerifierListeDuGenreSurLesDeuxBases<TFicheImpDiplomeListe, TFicheListeClasse>(
        TypeGenreRessource::Classe, QStringLiteral("PLANNINGS.CLASSES.LISTE"), QStringLiteral("Impression de la liste des promotions"),
        QStringLiteral("Liste des promotions"), [](const test::TImpressionListeGenre& impression, bool /*ecole*/) {
            for (const QString& n : impression.Noms)
                EXPECT_TRUE(impression.Texte.contains(n)) << n.toStdString() << "\n" << impression.Texte.toStdString().substr(0, 2000);
        });
}

TEST(ImpressionListePromotionsBaseOuverte, UneColonneRetireeResteRetireeALaReouvertureDeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    QStringList avant, apresRetrait, apresReouverture;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ASSERT_FALSE(test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe).isEmpty());
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeClasse>(QStringLiteral("PLANNINGS.CLASSES.LISTE")), nullptr);
        EXPECT_TRUE(test::ManipulerListe<TFicheImpDiplomeListe>(programme, [&](TFicheImpDiplomeListe& AFiche) {
            avant = test::ColonnesImprimeesListe(AFiche);
            // The name is obligatory: it stays.
            EXPECT_FALSE(test::RetirerColonneListe(AFiche, QStringLiteral("ColClasseNom"))) << "\"<\" refuses it";
            EXPECT_EQ(test::ColonnesImprimeesListe(AFiche), avant);
            for (const QString& c : avant)
                if (c != QStringLiteral("ColClasseNom")) {
                    EXPECT_TRUE(test::RetirerColonneListe(AFiche, c)) << c.toStdString();
                    break;
                }
            apresRetrait = test::ColonnesImprimeesListe(AFiche);
        }));
        EXPECT_TRUE(CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_GE(avant.size(), 2) << avant.join(u',').toStdString();
    EXPECT_EQ(apresRetrait.size() + 1, avant.size()) << avant.join(u',').toStdString();
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeClasse>(QStringLiteral("PLANNINGS.CLASSES.LISTE")), nullptr);
        EXPECT_TRUE(test::ManipulerListe<TFicheImpDiplomeListe>(
            programme, [&](TFicheImpDiplomeListe& AFiche) { apresReouverture = test::ColonnesImprimeesListe(AFiche); }));
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(apresReouverture, apresRetrait) << "the printed columns come back with the base";
}
