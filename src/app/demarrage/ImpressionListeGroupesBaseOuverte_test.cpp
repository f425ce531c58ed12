// The groups list print dialog in the program with the program's print catalogue, on a copy of
// the reference base (which has no group of its own: one grouping is made over its first class,
// and one without parts) and on a base of school size: "Imprimer" on the group list's display
// opens it with its counts; its PDF target writes the groupings each followed by its parts,
// read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/FicheImpGroupeListe.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

uint32_t CreerRegroupementEssai(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserArticle(r);
    r.Genre = TypeGenreRessource::Groupe;
    r.Nom = ANom;
    r.Code = ANom.left(3);
    return ABase.XiRessource()->CreerCS(r);
}

} // namespace

TEST(ImpressionListeGroupesBaseOuverte, ImprimerLaListeDesGroupesDepuisSonAffichage)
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
                const uint32_t sport = CreerRegroupementEssai(ABase, QStringLiteral("Sport du jeudi"));
                (void)CreerRegroupementEssai(ABase, QStringLiteral("Atelier sans partie"));
                EXPECT_NE(test::RelierRessourcesImpression(ABase, sport, premiere), 0u);
                t->Commit();
            }
            impression.Noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Groupe);
            ASSERT_FALSE(impression.Noms.isEmpty());
            ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeGroupe>(QStringLiteral("PLANNINGS.GROUPES.LISTE")), nullptr)
                << "the display shows the group list";
            impression.Bilan = test::ImprimerListeEnPdf<TFicheImpGroupeListe>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        // The counts of all fold the groupings' parts unless groups are shown with them, those of
        // the extraction do not: only a count of all is asked for.
        ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
        const test::TBilanImpressionListe& bilan = impression.Bilan;
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the groups list print dialog";
        EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des groupes"));
        EXPECT_GT(bilan.Tout, 0u);
        EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
        ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        EXPECT_TRUE(impression.Texte.contains(QStringLiteral("Liste des groupes"))) << impression.Texte.toStdString();
        int32_t trouves = 0;
        for (const QString& n : impression.Noms)
            if (impression.Texte.contains(n))
                ++trouves;
        EXPECT_GT(trouves, int32_t(impression.Noms.size()) / 2) << impression.Texte.toStdString();
        if (source.isEmpty()) {
            // The grouping with its class after it, by name: the grouping without parts first.
            const qsizetype atelier = impression.Texte.indexOf(QStringLiteral("Atelier sans partie"));
            const qsizetype sport = impression.Texte.indexOf(QStringLiteral("Sport du jeudi"));
            ASSERT_GE(atelier, 0);
            ASSERT_GE(sport, 0);
            EXPECT_LT(atelier, sport);
            EXPECT_GT(impression.Texte.indexOf(classe, sport), sport) << impression.Texte.toStdString();
        }
    }
}
