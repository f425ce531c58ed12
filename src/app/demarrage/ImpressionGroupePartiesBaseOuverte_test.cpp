// The print of the parts of groupings in the program with the program's print catalogue, on a
// copy of the reference base (which has no group of its own: one grouping is made over its
// first class, and one without parts) and on a base of school size: "Imprimer" on the groups'
// components display opens it with the groupings counted (not their parts); its PDF target
// writes each grouping under its heading with its parts, or the no-part line, read back with
// pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/FicheImpGroupeParties.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerRegroupementParties(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserArticle(r);
    r.Genre = TypeGenreRessource::Groupe;
    r.Nom = ANom;
    r.Code = ANom.left(3);
    return ABase.XiRessource()->CreerCS(r);
}

} // namespace

TEST(ImpressionGroupePartiesBaseOuverte, ImprimerLesComposantesDepuisLeurAffichage)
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
        QString classe;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            if (source.isEmpty()) {
                IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
                uint32_t premiere = 0;
                for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                    const TypeRessource r = ABase.XiRessource()->Get(n);
                    if (r.Genre == TypeGenreRessource::Classe && !r.Nom.isEmpty()) {
                        premiere = n;
                        classe = r.Nom;
                        break;
                    }
                }
                ASSERT_NE(premiere, 0u) << "the reference base has a class";
                const uint32_t sport = CreerRegroupementParties(ABase, QStringLiteral("Sport du jeudi"));
                (void)CreerRegroupementParties(ABase, QStringLiteral("Atelier sans partie"));
                EXPECT_NE(test::RelierRessourcesImpression(ABase, sport, premiere), 0u);
                t->Commit();
            }
            impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Groupe);
            ASSERT_FALSE(impression.Noms.isEmpty());
            (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("PLANNINGS.GROUPES.COMPOSANTE"));
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpGroupeParties>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
        const test::TBilanImpressionListe& bilan = impression.Bilan;
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the print of the parts of groupings";
        EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des composantes des regroupements"));
        EXPECT_EQ(bilan.Tout, uint32_t(impression.Noms.size())) << "the groupings, not their parts";
        EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
        ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        const QString& texte = impression.Texte;
        EXPECT_TRUE(texte.contains(QStringLiteral("Composantes des regroupements"))) << texte.toStdString();
        int32_t trouves = 0;
        for (const QString& n : impression.Noms)
            if (texte.contains(n))
                ++trouves;
        EXPECT_GT(trouves, int32_t(impression.Noms.size()) / 2) << texte.toStdString();
        if (source.isEmpty()) {
            // Each grouping by its code and name, its parts under the titles, or the no-part line.
            const qsizetype atelier = texte.indexOf(QStringLiteral("Ate - Atelier sans partie"));
            const qsizetype sport = texte.indexOf(QStringLiteral("Spo - Sport du jeudi"));
            ASSERT_GE(atelier, 0) << texte.toStdString();
            ASSERT_GE(sport, 0) << texte.toStdString();
            const qsizetype aucune = texte.indexOf(QStringLiteral("Aucune composante"), atelier);
            EXPECT_GT(aucune, atelier);
            const qsizetype debutSport = texte.indexOf(QStringLiteral("Composante"), sport);
            EXPECT_GT(debutSport, sport);
            EXPECT_GT(texte.indexOf(classe, sport), sport) << texte.toStdString();
        } else {
            EXPECT_TRUE(texte.contains(QStringLiteral("Composante"))) << texte.toStdString();
        }
    }
}
