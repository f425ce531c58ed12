/*
 * Checks how the product's configuration derives its folders from a base file name, then how the
 * external files table behaves against real files in a temporary base folder. The table tests
 * share a fixture whose Fichier helper creates a row with the size and checksum of given bytes
 * and, unless told otherwise, writes those bytes to disk. A test then changes the file or the row
 * asked about and looks at what the table reports. Number 99 serves as a row that does not exist.
 */
#include "domain/fichierexterne/FichierExterne.h"

#include "data/xi/ExceptionsXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "domain/testing/FichiersExternesEssai.h"
#include "domain/fichierexterne/Module.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeCompteRenduActionFichierExterne;
using test::CompteRenduLeve;
using test::TDossierBaseEssai;

TEST(ConfigurationFichierExterne, RacineEtGenresDuProduit)
{
    test::TTraductionsEssai traductions; // no language module: the built-in folder names
    EXPECT_EQ(TConfigurationFichierExterneOV::RacineDeBase(QStringLiteral("/bases/Lycée.orv")),
              QStringLiteral("/bases/Lycée"));
    // Only the last extension goes and only the ends are trimmed: " Lycée 2024 .v2.orv" loses
    // ".orv" and its leading blank, but keeps ".v2" and the blank before it.
    EXPECT_EQ(TConfigurationFichierExterneOV::RacineDeBase(QStringLiteral("/bases/ Lycée 2024 .v2.orv")),
              QStringLiteral("/bases/Lycée 2024 .v2"));

    // No base object is needed to work out the folders, so null is passed.
    const IPtr<IConfigurationFichierExterne> c =
        CreerPartage<TInstanciateurConfigurationFichierExterneOV>(nullptr)->Instancier();
    c->Initialiser(QStringLiteral("/bases/Lycée.orv"));
    EXPECT_EQ(c->GetRacineRepertoireTransaction(), QStringLiteral("/bases/Lycée"));
    const struct
    {
        uint32_t Genre;
        const char* Racine;
    } cas[] = {
        {1, "/bases/Lycée/Documents joints"}, {2, "/bases/Lycée/Lettres types"},
        {3, "/bases/Lycée/Courriers envoyés"}, {4, "/bases/Lycée/FormatImp"},
        {5, "/bases/Lycée"},
    };
    // Stops the test if a kind is added or lost, since the table of cases above would no longer
    // cover them all.
    ASSERT_EQ(c->GetAssociationGenreInformations().size(), 5u);
    for (const auto& g : cas) {
        const TInfosGenreFichierExterne* i = c->GetInfosGenre(g.Genre);
        ASSERT_NE(i, nullptr) << g.Genre;
        EXPECT_EQ(i->Genre, g.Genre);
        EXPECT_EQ(i->RepertoireRacine(), QString::fromUtf8(g.Racine));
        // The main root is the same for each kind; what differs is the sub-folder. For kind 5 both
        // roots are therefore equal.
        EXPECT_EQ(i->RepertoireRacinePrincipal, QStringLiteral("/bases/Lycée"));
        EXPECT_TRUE(i->Options.EstVide());
    }
    // Numbers 0 and 6 lie just outside the registered range 1 to 5, and give null rather than a
    // default entry.
    EXPECT_EQ(c->GetInfosGenre(0), nullptr);
    EXPECT_EQ(c->GetInfosGenre(6), nullptr);
}

TEST(ConfigurationFichierExterne, UnNomDeDossierTraduitQuiNEstPasUnSimpleNomEstIgnore)
{
    test::TTraductionsEssai traductions;
    // One case for each outcome: a plain name is taken, "../../etc" is refused because it has
    // several parts, and ".." is refused although it is a single part.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupDocJointNomRepartoire"), QStringLiteral("Pièces jointes")},
                                     {QStringLiteral("SupLettreTypeNomRepartoire"), QStringLiteral("../../etc")},
                                     {QStringLiteral("SupCourrierEnvoyeNomRepartoire"), QStringLiteral("..")}}));
    TConfigurationFichierExterneOV c(nullptr);
    c.Initialiser(QStringLiteral("/bases/Lycée.orv"));
    EXPECT_EQ(c.GetInfosGenre(1)->SousRepertoireGenre, QStringLiteral("Pièces jointes"));
    EXPECT_EQ(c.GetInfosGenre(2)->SousRepertoireGenre, QStringLiteral("Lettres types"));
    EXPECT_EQ(c.GetInfosGenre(3)->SousRepertoireGenre, QStringLiteral("Courriers envoyés"));
}

TEST(ConfigurationFichierExterne, UneBaseSansNomPropreNAPasDeDossier)
{
    // Its root would be the folder the base lies in, or the process's current folder.
    test::TTraductionsEssai traductions;
    // Three ways to end up without a name: no text at all, nothing before the extension, and only
    // a blank and a tab, which trimming removes.
    for (const char* nom : {"", "/bases/.orv", "/bases/ \t.orv"}) {
        SCOPED_TRACE(nom);
        TXiFichierExterne table;
        table.SetInstanciateurConfiguration(CreerPartage<TInstanciateurConfigurationFichierExterneOV>(nullptr));
        table.ResetConfiguration(QString::fromUtf8(nom));
        EXPECT_TRUE(table.GetRacineRepertoireTransaction().isEmpty());
        // Kind 5 matters here as well: its folder is the root itself, so it has no sub-folder name
        // to fall back on.
        for (uint32_t genre = 1; genre <= 5; ++genre) {
            EXPECT_TRUE(table.GetRepertoireRacinePourGenre(genre).isEmpty()) << genre;
            EXPECT_TRUE(table.RacineGenreConfinee(genre).isEmpty()) << genre;
            const TStatutOu<QString> statut = table.CheminPhysique(genre, QStringLiteral("a.txt"));
            EXPECT_FALSE(statut.EstSucces()) << genre;
        }
    }
}

// The external files table of a temporary base folder, with the product's kinds.
class TableFichiersExternes : public ::testing::Test
{
protected:
    // The persistence and the folders are in place before a test body creates its first row.
    void SetUp() override
    {
        InitialiserModule_domain_fichierexterne();
        FTable.SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(&FTable));
        FDossier.Configurer(FTable);
    }

    // A row of the kind and a file on disk with those bytes.
    uint32_t Fichier(uint32_t AGenre, const QString& ARelatif, const QByteArray& AOctets, bool ASurDisque = true)
    {
        // Valeur needs an accepted path, so use this helper with a file only for paths inside the
        // kind's folder. EXPECT is used because the ASSERT macros return without a value, which a
        // function returning a number does not allow.
        if (ASurDisque) {
            EXPECT_TRUE(TDossierBaseEssai::Ecrire(FTable.CheminPhysique(AGenre, ARelatif).Valeur(), AOctets));
        }
        // Size and checksum come from the same bytes as the file, so a new row is in step with the
        // disk. With ASurDisque false the row exists alone.
        TypeFichierExterne f{0, AGenre, ARelatif, AOctets.size(), CheckSumFichierExterne(AOctets)};
        return FTable.CreerCS(f);
    }

    // Members are destroyed in reverse order: the table goes first, then its folder, and the
    // translations last.
    test::TTraductionsEssai FTraductions;
    TDossierBaseEssai FDossier;
    TXiFichierExterne FTable;
};

TEST_F(TableFichiersExternes, CleGenreEtCheminUnique)
{
    const uint32_t a = Fichier(2, QStringLiteral("Absence.rtf"), "a", false);
    // Differs from the first row by case alone and is refused, which shows that the unique key
    // ignores case. The next row has the same path under kind 3 and is accepted, because the kind
    // is part of the key.
    EXPECT_THROW(Fichier(2, QStringLiteral("ABSENCE.RTF"), "b", false), EExceptionCreationImpossible);
    const uint32_t autreGenre = Fichier(3, QStringLiteral("Absence.rtf"), "c", false);
    EXPECT_NE(autreGenre, 0u);

    EXPECT_EQ(FTable.NumeroArticleDeGenreEtCheminRelatif(2, QStringLiteral("absence.rtf")), a);
    EXPECT_TRUE(FTable.FichierExisteDejaEnBase(2, QStringLiteral("absence.rtf")));
    // Starts at 99 so that the check for 0 below proves the method resets the number when it finds
    // nothing.
    uint32_t n = 99;
    // The exact form compares case.
    EXPECT_FALSE(FTable.FichierExisteDejaEnBase(2, QStringLiteral("absence.rtf"), n));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(FTable.FichierExisteDejaEnBase(2, QStringLiteral("Absence.rtf"), n));
    EXPECT_EQ(n, a);
    EXPECT_FALSE(FTable.FichierExisteDejaEnBase(4, QStringLiteral("Absence.rtf")));
}

TEST_F(TableFichiersExternes, LecturesParLigne)
{
    // Created before "a.pdf" on purpose: the list must come back as a, b, which is path order and
    // not creation order.
    const uint32_t b = Fichier(1, QStringLiteral("1207\\b.pdf"), "bbb");
    const uint32_t a = Fichier(1, QStringLiteral("1207\\a.pdf"), "aa");
    Fichier(2, QStringLiteral("x.rtf"), "x");
    EXPECT_EQ(FTable.GetListeFichiersExternesDuGenre(1), (std::vector<uint32_t>{a, b}));
    EXPECT_TRUE(FTable.GetListeFichiersExternesDuGenre(7).empty());
    // Ranks start at 1 and count over the whole index; kind 1 sorts before kind 2, so "x.rtf" does
    // not shift them.
    EXPECT_EQ(FTable.Rang(a), 1u);
    EXPECT_EQ(FTable.Rang(b), 2u);
    EXPECT_EQ(FTable.NomFichier(b), QStringLiteral("b.pdf"));
    EXPECT_EQ(FTable.NomFichier(99), QString());
    EXPECT_EQ(FTable.TailleFichier(b), 3);
    EXPECT_EQ(FTable.TailleFichierSurDisque(b), 3);
    EXPECT_EQ(FTable.TailleFichier(99), 0);
    EXPECT_EQ(FTable.CheminComplet(b), FDossier.Racine() + QStringLiteral("/Documents joints/1207/b.pdf"));
    EXPECT_EQ(FTable.CheminRelatif(b, false), QStringLiteral("1207\\b.pdf"));
    // The sub-folder is joined with "\" as in stored paths, whereas the complete path checked
    // above uses "/".
    EXPECT_EQ(FTable.CheminRelatif(b, true), QStringLiteral("Documents joints\\1207\\b.pdf"));
    EXPECT_EQ(FTable.CheminRelatif(99, true), QString());
    EXPECT_EQ(FTable.GetRepertoireRacinePourGenre(4), FDossier.Racine() + QStringLiteral("/FormatImp"));
    EXPECT_EQ(FTable.GetRepertoireRacinePourGenre(9), QString());
    EXPECT_EQ(FTable.GetRacineRepertoireTransaction(), FDossier.Racine());
    EXPECT_FALSE(FTable.EstUnFichierExterneASynchroniser(a));
    EXPECT_FALSE(FTable.ExisteFichiersExternesASynchroniser());
}

TEST_F(TableFichiersExternes, ModificationEtRenommageDUneLigne)
{
    const uint32_t n = Fichier(2, QStringLiteral("a.rtf"), "abc", false);
    const TypeFichierExterne actuel = FTable.Get(n);
    // The row holds 3 bytes. The cases are: nothing changed, a real change to size 4, a new size
    // of 0, and a new size without a checksum; only the second counts as modified.
    const struct
    {
        int64_t Taille;
        const char* Checksum;
        bool Modifie;
    } cas[] = {
        {actuel.Taille, "", false},
        {4, "ABCD", true},
        {0, "ABCD", false},
        {4, "", false},
    };
    for (const auto& c : cas) {
        TypeFichierExterne nouveau = actuel;
        nouveau.Taille = c.Taille;
        // An empty checksum in a case first means "keep the row's own". The next test clears it
        // when the size differs, so the case of size 4 really arrives without a checksum, while
        // the first case stays identical to the row.
        nouveau.Checksum = c.Checksum[0] ? QString::fromUtf8(c.Checksum) : actuel.Checksum;
        if (c.Checksum[0] == 0 && c.Taille != actuel.Taille)
            nouveau.Checksum.clear();
        EXPECT_EQ(FTable.LeFichierPhysiqueExterneAEteModifie(n, nouveau), c.Modifie) << c.Taille << c.Checksum;
    }
    EXPECT_TRUE(FTable.LeFichierPhysiqueExterneAEteModifie(99, actuel));

    TypeFichierExterne renomme = actuel;
    // Only the case changes, and that is not a renaming; "b.rtf" below is one.
    renomme.CheminRelatif = QStringLiteral("A.RTF");
    EXPECT_FALSE(FTable.LeFichierPhysiqueExterneAEteRenomme(n, renomme));
    renomme.CheminRelatif = QStringLiteral("b.rtf");
    EXPECT_TRUE(FTable.LeFichierPhysiqueExterneAEteRenomme(n, renomme));
    EXPECT_FALSE(FTable.LeFichierPhysiqueExterneAEteRenomme(99, renomme));
}

TEST_F(TableFichiersExternes, GetStreamVerifieLeFichierSurDisque)
{
    const uint32_t n = Fichier(2, QStringLiteral("modele.rtf"), "contenu 1");
    {
        const Possede<TFluxSerialisable> f = FTable.GetStream(n);
        EXPECT_EQ(f->Donnees(), QByteArrayLiteral("contenu 1"));
        EXPECT_EQ(f->GetPosition(), 0);
        bool enPhase = false;
        EXPECT_TRUE(FTable.FichierSynchroneBase(n, enPhase));
        EXPECT_TRUE(enPhase);
    }
    // Same size, other bytes: out of step by the checksum.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FTable.CheminComplet(n), "contenu 2"));
    EXPECT_EQ(CompteRenduLeve([&] { (void)FTable.GetStream(n); }), C::CRFEX_FichierDesynchroniseBase);
    // Preset to true, so the false expected below must have been written by the call.
    bool enPhase = true;
    EXPECT_TRUE(FTable.FichierSynchroneBase(n, enPhase));
    EXPECT_FALSE(enPhase);

    // Missing from the disk: told as missing, with its path, not as a failed copy.
    const QString chemin = FTable.CheminComplet(n);
    ASSERT_TRUE(QFile::remove(chemin));
    EXPECT_EQ(CompteRenduLeve([&] { (void)FTable.GetStream(n); }), C::CRFEX_FichierInexistant);
    // Reads the message only. That the call throws is already checked just above, as this block
    // would pass silently without an exception.
    try {
        (void)FTable.GetStream(n);
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le fichier externe n'existe pas dans la base (%1)").arg(chemin));
    }
    // A missing file is an answer, not a failed check: the call returns true and reports the file
    // as out of step.
    EXPECT_TRUE(FTable.FichierSynchroneBase(n, enPhase));
    EXPECT_FALSE(enPhase);
    EXPECT_EQ(FTable.TailleFichierSurDisque(n), 0);

    EXPECT_EQ(CompteRenduLeve([&] { (void)FTable.GetStream(99); }), C::CRFEX_ArticleInexistant);
}

TEST_F(TableFichiersExternes, UneLigneVenueDeLaBaseNeSortJamaisDeSonDossier)
{
    // A base from elsewhere may carry any path: the table reads nothing outside the root.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FDossier.Dossier() + QStringLiteral("/secret.txt"), "secret"));
    // Size 6 and the checksum match the file outside, so nothing but the path can make the table
    // refuse it.
    TypeFichierExterne f{0, 2, QStringLiteral("..\\..\\secret.txt"), 6, CheckSumFichierExterne("secret")};
    const uint32_t n = FTable.CreerCS(f);
    EXPECT_EQ(FTable.CheminComplet(n), QString());
    // The refusal comes from the path step, before the disk is looked at, hence the copy error
    // rather than a missing file.
    EXPECT_EQ(CompteRenduLeve([&] { (void)FTable.GetStream(n); }), C::CRFEX_ErreurCopieFlux);
    EXPECT_EQ(FTable.TailleFichierSurDisque(n), 0);
    // A refused path counts as a missing file, so the row is listed as obsolete.
    EXPECT_EQ(FTable.GetListeFichiersExternesObsoletesDuGenre(2), (std::set<uint32_t>{n}));
}

TEST_F(TableFichiersExternes, FichiersObsoletesEtPresents)
{
    const uint32_t present = Fichier(1, QStringLiteral("1\\a.pdf"), "a");
    const uint32_t absent = Fichier(1, QStringLiteral("1\\b.pdf"), "b", false);
    const uint32_t autreCasse = Fichier(1, QStringLiteral("c.pdf"), "c", false);
    // The disk has "C.PDF" while the row says "c.pdf": the scan compares exactly, so that row is
    // expected among the obsolete ones.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FTable.GetRepertoireRacinePourGenre(1) + QStringLiteral("/C.PDF"), "c"));
    // A file without a row must not appear in the result, which lists rows only.
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(FTable.GetRepertoireRacinePourGenre(1) + QStringLiteral("/orphelin.pdf"), "o"));
    EXPECT_EQ(FTable.GetListeFichiersExternesObsoletesDuGenre(1), (std::set<uint32_t>{absent, autreCasse}));
    (void)present;
    // No rows: nothing, without looking at the disk.
    EXPECT_TRUE(FTable.GetListeFichiersExternesObsoletesDuGenre(3).empty());

    // The walk takes the files the set names, below a sub-folder when asked, and never
    // follows a link to a folder elsewhere.
    QTemporaryDir ailleurs;
    ASSERT_TRUE(TDossierBaseEssai::Ecrire(ailleurs.path() + QStringLiteral("/z.pdf"), "z"));
    const QString racine = FTable.GetRepertoireRacinePourGenre(1);
    // The link lies inside the kind's folder and "lien\z.pdf" is in the set below, so the file
    // would be found if the walk followed links.
    ASSERT_TRUE(QFile::link(ailleurs.path(), racine + QStringLiteral("/lien")));
    const std::set<QString> chemins{QStringLiteral("1\\a.pdf"), QStringLiteral("orphelin.pdf"),
                                    QStringLiteral("lien\\z.pdf"), QStringLiteral("absent.pdf")};
    std::set<QString> trouves;
    TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(chemins, racine, trouves);
    EXPECT_EQ(trouves, (std::set<QString>{QStringLiteral("1\\a.pdf"), QStringLiteral("orphelin.pdf")}));
    // Needed because the method adds to the set it is given and does not empty it.
    trouves.clear();
    // Searching below "/1" drops "orphelin.pdf", which lies higher up, while the path found keeps
    // its "1\" because it is still relative to the root.
    TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(chemins, racine, trouves,
                                                                racine + QStringLiteral("/1"));
    EXPECT_EQ(trouves, (std::set<QString>{QStringLiteral("1\\a.pdf")}));
}

} // namespace
} // namespace orv
