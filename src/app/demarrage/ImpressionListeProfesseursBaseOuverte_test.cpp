// The teachers list print dialog in the program with the program's print catalogue, on a copy
// of the reference base: "Imprimer" on the teacher list opens it with its counts; its PDF target
// writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "data/base/NetBaseTrans.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/listes/FicheImpEnseignantListe.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(ImpressionListeProfesseursBaseOuverte, ImprimerLaListeDesEnseignantsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    test::TBilanImpressionListe bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                const TypeRessource r = ABase.XiRessource()->Get(n);
                if (r.Genre == TypeGenreRessource::Professeur && !r.Nom.isEmpty()) {
                    ASSERT_NE(test::RelierRessourcesImpression(ABase, n, n), 0u);
                    noms << r.Nom;
                }
            }
            t->Commit();
        }
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has teachers";
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
        ASSERT_NE(liste, nullptr) << "the display shows the teacher list";
        bilan = test::ImprimerListeEnPdf<TFicheImpEnseignantListe>(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the teachers list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des enseignants"));
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_GE(bilan.Tout, bilan.Extraction);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des enseignants"))) << texte.toStdString();
    // The first teachers of the list.
    int32_t trouves = 0;
    for (const QString& n : noms)
        if (texte.contains(n))
            ++trouves;
    EXPECT_GT(trouves, 0) << texte.toStdString();
}
