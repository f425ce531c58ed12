// The serialisation identity check on the small stored base of the data tests (subjects and
// rooms): a sound base, the tables remembered empty across checks and their reset, a stored
// layout that loses a field, a file format that loses one, and an article whose conversion
// raises; the report read back from its file.

#include "selftest/identite/VerificateurIdentiteSerialiserDeserialiser.h"

#include "controls/testing/MessagesEssai.h"
#include "core/serialisation/BinaryFormatter.h"
#include "data/testing/BaseFichierEssai.h"
#include "platform/rtl/Cp1252.h"
#include "selftest/identite/Messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const QString Etoiles = QString::fromUtf8(MessagesIdentite::Etoiles);

// A stored subject table whose conversion back to the in-memory article loses the volume.
template <class B>
class TNetMatiereSansVolume : public test::TNetMatiereEssai<B>
{
public:
    ORV_META_CLASSE(TNetMatiereSansVolume, test::TNetMatiereEssai<B>)
    using test::TNetMatiereEssai<B>::TNetMatiereEssai;

    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* N, void* X, TypeNetCommande C) override
    {
        // The conversion's own answer is passed on unchanged, so the loss raises nothing and only
        // the comparison of stored articles can reveal it.
        IPtr<IErreur> e = test::TNetMatiereEssai<B>::DeserialiserNetArticle(N, X, C);
        static_cast<test::TypeMatiereEssai*>(X)->Volume = 0;
        return e;
    }
};

class TNetBaseSansVolume : public test::TNetBaseFichierEssai
{
public:
    using test::TNetBaseFichierEssai::TNetBaseFichierEssai;
    void CreerNetDonnees() override
    {
        // Calls the grandparent's version, skipping the one of TNetBaseFichierEssai, so that the
        // subject table registered below is the lossy one. The suffix is read from file 0 after
        // this call.
        TNetBaseMonoFichier::CreerNetDonnees();
        const QString suffixe = GetNetFichier(0)->GetSuffixe();
        AjouterNetXi(&test::FabriqueNetXiEssai<TNetMatiereSansVolume<TNetXiOV>>, MetaClasseDe<test::TXiMatiereEssai>(),
                     QStringLiteral("MATIERE"), suffixe, 1, 0, 0, 0);
        AjouterNetXi(&test::FabriqueNetXiEssai<test::TNetSalleEssai<TNetXiOV>>, MetaClasseDe<test::TXiSalleEssai>(),
                     QStringLiteral("SALLE"), suffixe, 1, 0, 0, 0);
    }
};

// A formatter whose strings read back empty: the file format loses a field.
class TFormateurSansChaines : public TBinaryFormatter
{
public:
    using TBinaryFormatter::TBinaryFormatter;
    int32_t ReadString(QString& AValeur) override
    {
        // The real reading still runs, so the stream moves past the string and the fields after it
        // are read from the right place; only the value is dropped.
        const int32_t lu = TBinaryFormatter::ReadString(AValeur);
        AValeur.clear();
        return lu;
    }
};

// Replaces every formatter of the check, but the loss is in reading alone. The images of the
// stored articles are only written, so they still match, and the difference shows up as a
// persistence error.
class TIdentiteSansChaines : public TIdentiteSerialiserDeserialiser
{
protected:
    Possede<TCustomFormatter> CreerFormateur(TMemoryStream& AFlux) override
    {
        return Creer<TFormateurSansChaines>(TEncodage::UTF8(), true, &AFlux, false);
    }
};

// The remembered tables are process-wide: each test starts without and leaves none.
class IdentiteSerialisation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        TablesVidesMemorisees().reset();
        // Written to a temporary folder instead of beside the test program, and "opening" the
        // report only records its path in Ouverts.
        FEnvironnement.FichierRapport = FDossier.filePath(QStringLiteral("rapport.txt"));
        FEnvironnement.OuvrirRapport = [this](const QString& AFichier) { Ouverts << AFichier; };
    }
    void TearDown() override { TablesVidesMemorisees().reset(); }

    // The report as its file holds it, in Windows-1252 with CR LF line ends.
    QStringList RapportLu() const
    {
        QFile f(FEnvironnement.FichierRapport);
        // An unreadable file gives a marker line, so a comparison with the expected report fails
        // with a clear text.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<absent>")};
        QString texte = DepuisCp1252(f.readAll());
        EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\n")));
        // Without removing the final line end, the split would add an empty last line that
        // Executer's list does not have.
        texte.chop(2);
        return texte.split(QStringLiteral("\r\n"));
    }

    QTemporaryDir FDossier;
    TEnvironnementIdentite FEnvironnement;
    QStringList Ouverts;
    test::TEnregistreurMessages FMessages;
};

// Two subjects and no room: no error line comes before the first row of stars, and SALLE is the
// only table listed. The list returned, the file and the path passed to the opener must agree, and
// no message may be shown.
TEST_F(IdentiteSerialisation, UneBaseSaineNeDonneQueLesEtoilesEtSesTablesVides)
{
    test::TBaseFichierEssai b;
    b.Initialiser();
    b.CreerMatiere(QStringLiteral("Mathématiques"), 120);
    b.CreerMatiere(QStringLiteral("Français"), 0);
    TIdentiteSerialiserDeserialiser v;
    const QStringList rapport = v.Executer(*b.Net, FEnvironnement);
    const QStringList attendu{Etoiles, QStringLiteral("Aucun article dans la table SALLE"), Etoiles,
                              QStringLiteral("1 tables vides")};
    EXPECT_EQ(rapport, attendu);
    EXPECT_EQ(RapportLu(), attendu);
    EXPECT_EQ(Ouverts, QStringList{FEnvironnement.FichierRapport});
    ASSERT_TRUE(TablesVidesMemorisees().has_value());
    // The record keeps the number of articles and not a mere flag: 2 for the two subjects, 0 for
    // the rooms.
    EXPECT_EQ(TablesVidesMemorisees()->value(QStringLiteral("MATIERE")), 2u);
    EXPECT_EQ(TablesVidesMemorisees()->value(QStringLiteral("SALLE")), 0u);
    EXPECT_TRUE(FMessages.Messages.isEmpty());
}

// Three checks on one record, SALLE going from 0 to 1 room and back to none. The count is
// overwritten only by a check that finds articles, so the third check leaves it at 1.
TEST_F(IdentiteSerialisation, UneTableVideNEstPlusDiteVideUneFoisVuePleine)
{
    test::TBaseFichierEssai b;
    b.Initialiser();
    const uint32_t matiere = b.CreerMatiere(QStringLiteral("Histoire"), 30);
    TIdentiteSerialiserDeserialiser v;
    EXPECT_TRUE(v.Executer(*b.Net, FEnvironnement).contains(QStringLiteral("Aucun article dans la table SALLE")));

    const uint32_t salle = b.CreerSalle(QStringLiteral("101"), b.BaseXi->Matieres->NumeroEnIdent(matiere));
    // Both rows of stars and the total remain with no empty table between them, because the record
    // itself is not empty.
    EXPECT_EQ(v.Executer(*b.Net, FEnvironnement), (QStringList{Etoiles, Etoiles, QStringLiteral("0 tables vides")}));

    // The room gone, the table stays remembered with the articles it held.
    b.BaseXi->Salles->DetruireCS(salle);
    EXPECT_EQ(v.Executer(*b.Net, FEnvironnement), (QStringList{Etoiles, Etoiles, QStringLiteral("0 tables vides")}));
    EXPECT_EQ(TablesVidesMemorisees()->value(QStringLiteral("SALLE")), 1u);
}

// The question depends on the record having entries, so the first call asks nothing and the later
// ones ask once each.
TEST_F(IdentiteSerialisation, LaQuestionDeReinitialisationOublieOuGarde)
{
    test::TBaseFichierEssai b;
    b.Initialiser();
    b.CreerMatiere(QStringLiteral("Histoire"), 30);
    // Nothing remembered yet: no question.
    TIdentiteSerialiserDeserialiser::Verifier(*b.Net, FEnvironnement);
    EXPECT_TRUE(FMessages.Messages.isEmpty());
    // SALLE remembered with an article, then the room gone.
    const uint32_t salle = b.CreerSalle(QStringLiteral("101"), 0);
    // Whatever is answered here, SALLE holds a room during this check and ends up remembered with
    // 1.
    TIdentiteSerialiserDeserialiser::Verifier(*b.Net, FEnvironnement);
    b.BaseXi->Salles->DetruireCS(salle);
    // The order matters: No keeps SALLE at 1, so it is not listed, then Yes forgets it and the
    // check finds it empty. With Yes first, SALLE would be remembered with 0 and the No round
    // would list it too.
    for (const int32_t reponse : {mrNo, mrYes}) {
        SCOPED_TRACE(reponse);
        // Drops the messages of the earlier calls, so that exactly one question is counted per
        // round.
        FMessages.Messages.clear();
        FMessages.Reponse = [reponse](const test::TMessageEnregistre&) { return reponse; };
        TIdentiteSerialiserDeserialiser::Verifier(*b.Net, FEnvironnement);
        ASSERT_EQ(FMessages.Messages.size(), 1);
        const test::TMessageEnregistre& q = FMessages.Messages.front();
        EXPECT_EQ(q.Message, QStringLiteral("Voulez-vous réinitialiser la mémorisation des tables vides ?"));
        EXPECT_TRUE(q.Titre.isEmpty());
        EXPECT_EQ(q.Type, TOzMMsgDlgType::MDTConfirmation);
        EXPECT_EQ(q.Boutons, TOzMMsgDlgButtons(MDBYes | MDBNo));
        // Yes forgets what was seen: SALLE is empty again for this check.
        EXPECT_EQ(RapportLu().contains(QStringLiteral("Aucun article dans la table SALLE")), reponse == mrYes);
    }
}

// The base is assembled by hand, since it needs TNetBaseSansVolume in place of the usual stored
// base.
TEST_F(IdentiteSerialisation, UneDispositionQuiPerdUnChampDonneSaLigneParArticle)
{
    Possede<test::TBaseXiEssaiNet> baseXi = TBaseXi::CreerBase<test::TBaseXiEssaiNet>(0u);
    Possede<TNetBaseSansVolume> net = Creer<TNetBaseSansVolume>(0u, baseXi.get(), 0u, nullptr, nullptr, nullptr,
                                                                &test::TNetFichierParametresEssai::Fabrique);
    net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
    net->SetVersion(test::VersionEcritureEssai(), false);
    // A volume of 0 comes through the lossy conversion unchanged, so this subject gives no line.
    // The one with 36 comes back with 0 and its second stored article differs from the first.
    test::TypeMatiereEssai sans{0, QStringLiteral("Sans volume"), 0};
    test::TypeMatiereEssai avec{0, QStringLiteral("Avec volume"), 36};
    baseXi->Matieres->CreerCS(sans);
    const uint32_t numero = baseXi->Matieres->CreerCS(avec);
    TIdentiteSerialiserDeserialiser v;
    const QStringList rapport = v.Executer(*net, FEnvironnement);
    ASSERT_FALSE(rapport.isEmpty());
    // The first line names the second subject, which proves that the first one passed.
    EXPECT_EQ(rapport.front(),
              QStringLiteral("Erreur comparaison NetArticle dans la table MATIERE - NumeroArticle = %1").arg(numero));
    EXPECT_EQ(rapport.at(1), Etoiles) << "only the subject whose volume was lost";
    // The stored base was given a pointer to baseXi, so it goes first.
    net.reset();
}

// An article that raises is placed between two that only lose their strings. The lines must follow
// the articles' order, and the third subject's line proves that the loop went on after the
// exception.
TEST_F(IdentiteSerialisation, UnFormatQuiPerdUnChampEtUneConversionQuiLeveSontDitsEtLaVerificationContinue)
{
    test::TBaseFichierEssai b;
    b.Initialiser();
    const uint32_t premiere = b.CreerMatiere(QStringLiteral("Physique"), 30);
    b.CreerMatiere(test::LibelleInconvertible, 10);
    const uint32_t derniere = b.CreerMatiere(QStringLiteral("Chimie"), 20);
    TIdentiteSansChaines v;
    const QStringList rapport = v.Executer(*b.Net, FEnvironnement);
    ASSERT_GE(rapport.size(), 4);
    EXPECT_EQ(rapport.at(0),
              QStringLiteral("Erreur comparaison persistance dans la table MATIERE - NumeroArticle = %1").arg(premiere));
    EXPECT_TRUE(rapport.at(1).startsWith(QStringLiteral("Exception dans la table MATIERE = "))) << rapport.at(1).toStdString();
    EXPECT_EQ(rapport.at(2),
              QStringLiteral("Erreur comparaison persistance dans la table MATIERE - NumeroArticle = %1").arg(derniere));
    EXPECT_EQ(rapport.at(3), Etoiles);
    // The article that raised gives its exception line and nothing else, because the comparisons
    // after the conversion are skipped for it.
    EXPECT_EQ(rapport.filter(QStringLiteral("Exception")).size(), 1);
    // The report is in Windows-1252: the exception's accented text comes back from the file.
    EXPECT_EQ(RapportLu(), rapport);
    QFile f(FEnvironnement.FichierRapport);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Checks the raw bytes: é is the single byte E9 in Windows-1252, where UTF-8 would have
    // written two.
    EXPECT_TRUE(f.readAll().contains("= libell\xe9 refus\xe9\r\n"));
}

TEST_F(IdentiteSerialisation, UnRapportQuiNePeutEtreEcritEstDitEtPasOuvert)
{
    test::TBaseFichierEssai b;
    b.Initialiser();
    // The folder "absent" does not exist in the temporary folder, so the file cannot be created.
    FEnvironnement.FichierRapport = FDossier.filePath(QStringLiteral("absent/rapport.txt"));
    TIdentiteSerialiserDeserialiser v;
    (void)v.Executer(*b.Net, FEnvironnement);
    EXPECT_TRUE(Ouverts.isEmpty());
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_EQ(FMessages.Messages.front().Type, TOzMMsgDlgType::MDTAlerte);
    // The warning has to name the file that could not be written.
    EXPECT_TRUE(FMessages.Messages.front().Message.contains(FEnvironnement.FichierRapport));
}

} // namespace
