// The reference file of a current timetable base (testdata/base_courante.orv): a small base
// written by this program (the articles of TBaseOVNetEssai::Remplir and RemplirTablesRestantes:
// at least one in every stored table), read back whole and written again byte for byte. A change
// of the stored form shows here first.
//
// To write the file again (after a deliberate change of a stored layout, or when Remplir holds
// more tables), from the worktree:
//   ORV_REECRIRE_REFERENCES=1 ctest --test-dir build -R orv_storage_baseov
// then look at the difference and commit it.

#include "business/grille/MarquageModifications.h"
#include "data/base/OutilsErreurs.h"
#include "storage/baseov/BaseOVCompleteEssai.h"
#include "storage/baseov/BaseOVNetEssai.h"
#include "storage/cours/NetCours.h"
#include "timetable/base/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

using namespace orv;
using namespace orv::essaibaseov;

namespace {

class FichierReferenceEssai : public ::testing::Test
{
protected:
    void SetUp() override { ViderInfosDeReplacement(); }
    void TearDown() override
    {
        ViderInfosDeReplacement();
        ReinitialiserMarquageModifications();
    }

    test::TGlobalesBaseOVEssai FGlobales;
};

QString CheminReference()
{
    return essaifichier::CheminDonneesEssai(QStringLiteral("base_courante.orv"));
}

QString MessageDe(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

// Writes the reference file from a new base filled by Remplir, written and read once (a group
// stored without calendar is read with the default one, so a base read once is what a file
// holds); stamping is suspended so that the courses carry no date of this run.
void ReecrireReference()
{
    AutoriserMarquageModifications(false);
    TBaseOVNetEssai b;
    const IPtr<IErreur> e = b.Nouvelle();
    ASSERT_FALSE(e) << MessageDe(e).toStdString();
    RemplirTablesRestantes(b, b.Remplir());
    const QByteArray premiere = b.Image();
    ASSERT_FALSE(b.Erreurs) << MessageDe(b.Erreurs).toStdString();
    TBaseOVNetEssai relue;
    const IPtr<IErreur> l = relue.LireImage(premiere);
    ASSERT_FALSE(l) << MessageDe(l).toStdString();
    const QByteArray image = relue.Image();
    ASSERT_FALSE(relue.Erreurs) << MessageDe(relue.Erreurs).toStdString();
    AutoriserMarquageModifications(true);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(CheminReference()).absolutePath()));
    QFile f(CheminReference());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << CheminReference().toStdString();
    ASSERT_EQ(f.write(image), image.size());
}

// The number of articles of every stored table of the base, by stored name.
std::map<QString, uint32_t> ArticlesParTable(TBaseOVNetEssai& ABase)
{
    std::map<QString, uint32_t> r;
    for (int32_t i = 0; i < ABase.Net->GetNbNetTables(); ++i) {
        TNetXi* t = ABase.Net->GetNetTable(i);
        r[t->NomDonnee()] = t->TableXi() ? t->TableXi()->NombreArticles() : 0u;
    }
    return r;
}

} // namespace

// Every stored table of a current base holds an article in the reference file, and reading the
// file gives back as many articles, table by table, as the base that was written held.
TEST_F(FichierReferenceEssai, LaBaseCouranteDeReferenceTientUnArticleDeChaqueTable)
{
    AutoriserMarquageModifications(false);
    TBaseOVNetEssai ecrite;
    const IPtr<IErreur> n = ecrite.Nouvelle();
    ASSERT_FALSE(n) << MessageDe(n).toStdString();
    RemplirTablesRestantes(ecrite, ecrite.Remplir());
    const std::map<QString, uint32_t> attendus = ArticlesParTable(ecrite);
    ASSERT_FALSE(attendus.empty());
    for (const auto& [table, nombre] : attendus)
        EXPECT_GT(nombre, 0u) << table.toStdString() << " has no article in the reference base";

    const QByteArray reference = essaifichier::LireFichierEssai(CheminReference());
    ASSERT_FALSE(reference.isEmpty()) << CheminReference().toStdString();
    TBaseOVNetEssai lue;
    const IPtr<IErreur> e = lue.LireImage(reference);
    ASSERT_FALSE(e) << MessageDe(e).toStdString();
    EXPECT_EQ(ArticlesParTable(lue), attendus);
}

TEST_F(FichierReferenceEssai, LaBaseCouranteDeReferenceSeRelitEtSeReecritALIdentique)
{
    if (!qEnvironmentVariableIsEmpty("ORV_REECRIRE_REFERENCES"))
        ReecrireReference();
    if (HasFatalFailure())
        return;
    const QByteArray reference = essaifichier::LireFichierEssai(CheminReference());
    ASSERT_FALSE(reference.isEmpty()) << CheminReference().toStdString();

    TBaseOVNetEssai b;
    const IPtr<IErreur> e = b.LireImage(reference);
    ASSERT_FALSE(e) << MessageDe(e).toStdString();
    TBaseXiOV& x = *b.BaseXi;
    EXPECT_EQ(x.XiPonderation()->NombreArticles(), 13u);
    EXPECT_NE(x.XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("Atelier")), 0u);
    EXPECT_NE(x.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(QStringLiteral("MARTIN")), 0u);
    EXPECT_EQ(x.XiEleve()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiRelationEleveResponsable()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiMatiereCursus()->NombreArticles(), 1u);
    ASSERT_EQ(x.XiCours()->NombreArticles(), 2u);
    bool place = false;
    for (uint32_t n : x.XiCours()->ListeArticlesParIdent()) {
        const TypeCours c = x.XiCours()->Get(n);
        if (c.ParenteCours != TypeParenteCours::CoursFils)
            continue;
        place = true;
        EXPECT_EQ(c.Place, 26u);
        EXPECT_EQ(x.XiTypologieCours()->Get(c.NumeroTypologie).Nom, QStringLiteral("Atelier"));
        EXPECT_EQ(x.XiRegroupementCours()->Get(c.NumeroRegroupement).Nom.EnChaine(), QStringLiteral("G1"));
    }
    EXPECT_TRUE(place);
    EXPECT_EQ(x.XiRelationParenteCours()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiDisponibiliteCours()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiProtectionCours()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiRelationCoursCursus()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiAbsenceEleve()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiAppel()->NombreArticles(), 1u);
    // Six blank resources, a teacher, a class with two TDs, a room.
    EXPECT_EQ(x.XiRessource()->NombreArticles(), 11u);
    EXPECT_EQ(x.XiStatutProfesseur()->NombreArticles(), 6u);
    EXPECT_EQ(x.XiSite()->NombreArticles(), 2u);
    EXPECT_EQ(x.XiTrajetSite()->NombreArticles(), 2u);
    EXPECT_EQ(x.XiEtablissement()->NombreArticles(), 2u);
    EXPECT_EQ(x.XiRelationRessourcePartition()->NombreArticles(), 2u);
    EXPECT_EQ(x.XiRelationFamille()->NombreArticles(), 1u);
    EXPECT_EQ(x.XiQuotitesProfesseur()->NombreArticles(), 1u);

    const QByteArray reecrite = b.Image();
    EXPECT_FALSE(b.Erreurs) << MessageDe(b.Erreurs).toStdString();
    EXPECT_EQ(reecrite.size(), reference.size());
    EXPECT_TRUE(reecrite == reference) << "the base read from the reference file is not written back byte for byte";
}
