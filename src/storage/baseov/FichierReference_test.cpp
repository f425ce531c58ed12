// The reference file of a current timetable base (testdata/base_courante.orv): a small base
// written by this program (the articles of TBaseOVNetEssai::Remplir and RemplirTablesRestantes:
// at least one in every stored table), read back whole and written again byte for byte. A change
// of the stored form shows here first. Its companion testdata/base_courante_journal.orv is the
// same base saved in a file, followed by the "CMD" records of changes committed after the save:
// reading it replays them.
//
// To write the file again (after a deliberate change of a stored layout, or when Remplir holds
// more tables), from the worktree:
//   ORV_REECRIRE_REFERENCES=1 ctest --test-dir build -R orv_storage_baseov
// then look at the difference and commit it.

#include "timetable/grille/MarquageModifications.h"
#include "data/base/OutilsErreurs.h"
#include "storage/testing/BaseOVCompleteEssai.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "storage/cours/NetCours.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

using namespace orv;
using namespace orv::test;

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
    return test::CheminDonneesEssai(QStringLiteral("base_courante.orv"));
}

QString CheminJournal()
{
    return test::CheminDonneesEssai(QStringLiteral("base_courante_journal.orv"));
}

QString MessageDe(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

// The changes committed after the save of the journal reference: in one transaction a room
// created, the teacher renamed and the call deleted; then, outside any transaction, a subject
// created (written at once, alone).
void ModifierApresSauvegarde(TBaseOVNetEssai& ABase)
{
    TBaseXiOV& x = *ABase.BaseXi;
    IPtr<ITransactionBase> t = ABase.Net->CreerTransaction(false);
    TypeRessource salle;
    x.XiRessource()->InitialiserRessource(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("C3");
    salle.EffectifSaisi = 30;
    (void)x.XiRessource()->CreerCS(salle);
    for (uint32_t n : x.XiRessource()->ListeArticlesParIdent()) {
        TypeRessource r = x.XiRessource()->Get(n);
        if (r.Genre != TypeGenreRessource::Professeur || r.Nom != QStringLiteral("Dupont"))
            continue;
        r.Nom = QStringLiteral("Dupont-Moreau");
        x.XiRessource()->ModifierCS(n, r);
    }
    x.XiAppel()->DetruireCS(x.XiAppel()->ListeArticlesParIdent().front());
    t->Commit();
    (void)ABase.Services->Creer(QStringLiteral("Chimie"), QStringLiteral("CHIM"));
}

// Writes the journal reference: the base that gave AImage saved whole in a file (the same bytes
// as AImage), then the commands of ModifierApresSauvegarde appended.
void EcrireJournal(TBaseOVNetEssai& ABase, const QByteArray& AImage)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("journal.orv"));
    ABase.Net->SetNomBase(chemin, false);
    (void)ABase.Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture);
    const IPtr<IErreur> e = ABase.Net->EcrireBase(nullptr);
    ASSERT_FALSE(e) << MessageDe(e).toStdString();
    ABase.Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    ASSERT_EQ(test::LireFichierEssai(chemin), AImage) << "a base saved in a file is not its image";
    ModifierApresSauvegarde(ABase);
    const QByteArray journal = test::LireFichierEssai(chemin);
    ASSERT_EQ(journal.count(QByteArray("\x03\x00\x00\x00" "CMD", 7)), 4);
    QFile f(CheminJournal());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << CheminJournal().toStdString();
    ASSERT_EQ(f.write(journal), journal.size());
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
    f.close();
    EcrireJournal(relue, image);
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

    const QByteArray reference = test::LireFichierEssai(CheminReference());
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
    const QByteArray reference = test::LireFichierEssai(CheminReference());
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

// The journal reference is the reference base followed by the commands committed after its save:
// reading it replays them, and the base written whole again holds the changes without any
// command and writes itself back byte for byte.
TEST_F(FichierReferenceEssai, LeJournalDeReferenceSeRejoueALaLecture)
{
    const QByteArray reference = test::LireFichierEssai(CheminReference());
    const QByteArray journal = test::LireFichierEssai(CheminJournal());
    ASSERT_FALSE(reference.isEmpty()) << CheminReference().toStdString();
    ASSERT_FALSE(journal.isEmpty()) << CheminJournal().toStdString();
    const QByteArray etiquette("\x03\x00\x00\x00" "CMD", 7);
    EXPECT_TRUE(journal.startsWith(reference)) << "the journal does not start with the reference base";
    EXPECT_EQ(journal.count(etiquette), 4);

    AutoriserMarquageModifications(false);
    TBaseOVNetEssai avant;
    ASSERT_FALSE(avant.LireImage(reference));
    TBaseOVNetEssai b;
    const IPtr<IErreur> e = b.LireImage(journal);
    ASSERT_FALSE(e) << MessageDe(e).toStdString();
    TBaseXiOV& x = *b.BaseXi;
    EXPECT_EQ(x.XiRessource()->NombreArticles(), avant.BaseXi->XiRessource()->NombreArticles() + 1);
    QStringList noms;
    for (uint32_t n : x.XiRessource()->ListeArticlesParIdent())
        noms.append(x.XiRessource()->Get(n).Nom);
    EXPECT_TRUE(noms.contains(QStringLiteral("C3")));
    EXPECT_TRUE(noms.contains(QStringLiteral("Dupont-Moreau")));
    EXPECT_FALSE(noms.contains(QStringLiteral("Dupont")));
    EXPECT_EQ(x.XiAppel()->NombreArticles(), 0u);
    EXPECT_EQ(x.XiMatiere()->NombreArticles(), avant.BaseXi->XiMatiere()->NombreArticles() + 1);

    const QByteArray compactee = b.Image();
    ASSERT_FALSE(b.Erreurs) << MessageDe(b.Erreurs).toStdString();
    EXPECT_EQ(compactee.count(etiquette), 0);
    EXPECT_NE(compactee, reference);
    TBaseOVNetEssai relue;
    ASSERT_FALSE(relue.LireImage(compactee));
    EXPECT_EQ(ArticlesParTable(relue), ArticlesParTable(b));
    EXPECT_TRUE(relue.Image() == compactee) << "the base read from the journal is not written back byte for byte";
}
