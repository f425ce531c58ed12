/*
 * Feeds hand-built bytes to a base opened in a chosen format version and compares the articles
 * that reach its memory table, then takes the opposite path and compares written bytes with
 * expected ones. The helpers reproduce the two codings, fixed 22-byte records and field by field,
 * so the expected bytes don't depend on the writer under test. MatieresDe turns the table into
 * short strings that both directions can compare. Warnings come back as a returned error while the
 * articles are kept; a position that can't be trusted or a refused layout ends in an exception.
 */
#include "storage/testing/BaseNetOVEssai.h"
#include "storage/testing/DispositionsEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Low byte first: 30 becomes 1E 00 00 00. Signed volumes pass through the same cast, so -3 becomes
// FD FF FF FF.
QByteArray U32(uint32_t AValeur)
{
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r.append(char((AValeur >> (8 * i)) & 0xFF));
    return r;
}

// The count is taken after the conversion to UTF-8, so it counts bytes: "Éducation civique" has 17
// characters but announces 18.
QByteArray TexteNet(const QString& ATexte)
{
    const QByteArray utf8 = ATexte.toUtf8();
    return U32(uint32_t(utf8.size())) + utf8;
}

// A raw subject of bases before 8.0: ident, 8-bit short string of capacity 13, volume.
QByteArray MatiereBrute(uint32_t AIdent, const QByteArray& ALibelle, int32_t AVolume)
{
    // One length byte plus 13 of capacity, so ALibelle must hold at most 13 bytes. "Maths" gives
    // 05, its five letters, then eight zeros.
    QByteArray libelle(14, '\0');
    libelle[0] = char(ALibelle.size());
    for (int i = 0; i < ALibelle.size(); ++i)
        libelle[1 + i] = ALibelle[i];
    // The record takes 4 + 14 + 4 = 22 bytes, which is why holes and the file header in these
    // tests are 22 bytes long.
    return U32(AIdent) + libelle + U32(uint32_t(AVolume));
}

QByteArray MatiereChamps(uint32_t AIdent, const QString& ALibelle, int32_t AVolume)
{
    return U32(AIdent) + TexteNet(ALibelle) + U32(uint32_t(AVolume));
}

const QByteArray CanaryEcrit = QByteArrayLiteral("ArTi");
const QByteArray CanaryNonEcrit = QByteArrayLiteral("AnEc");

QStringList MatieresDe(TBaseNetOVEssai& ABase)
{
    QStringList r;
    // The expected lists rely on this walk's order, by ident rather than by position in the bytes.
    for (uint32_t n : ABase.BaseXi->Matieres->ListeArticlesParIdent()) {
        TypeMatiereEssai m{};
        ABase.BaseXi->Matieres->TryGet(n, m);
        r.append(QStringLiteral("%1:%2:%3").arg(m.ident).arg(m.Libelle).arg(m.Volume));
    }
    return r;
}

TypeVersion V(uint32_t AV, uint32_t ASV, uint32_t AR, uint32_t ASR = 0)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, ASR);
}

} // namespace

// Each format version reads its own coding: raw records with holes before 8.0.0, field by field
// from 8.0.0, a canary before each article from 8.0.2.
TEST(NetXiOVType, LitLesArticlesSelonLaVersionDeLaBase)
{
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        QByteArray Octets;
        int32_t Nombre;
    };
    // The hole of 22 FF bytes counts as a record: the first case announces 3 and yields two
    // articles. The other codings announce exactly the articles present.
    const Cas cas[] = {
        {"7.0.5 brut avec trou", V(7, 0, 5),
         MatiereBrute(1, "Maths", 30) + QByteArray(22, char(0xFF)) + MatiereBrute(2, "Chimie", 12), 3},
        {"8.0.1 champ par champ", V(8, 0, 1), MatiereChamps(1, "Maths", 30) + MatiereChamps(2, "Chimie", 12), 2},
        {"8.0.2 avec canaries", V(8, 0, 2),
         CanaryEcrit + MatiereChamps(1, "Maths", 30) + CanaryEcrit + MatiereChamps(2, "Chimie", 12), 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case, otherwise articles read by the previous one could hide a
        // failed reading.
        TBaseNetOVEssai b(c.Version);
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("MATIERE"), c.Octets, c.Nombre, 2);
        EXPECT_FALSE(e) << (e ? MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString() : "");
        EXPECT_EQ(MatieresDe(b), (QStringList{QStringLiteral("1:Maths:30"), QStringLiteral("2:Chimie:12")}));
    }
}

TEST(NetXiOVType, UnCanaryNonEcritSauteLArticleEtUnCanaryInconnuArreteLaLecture)
{
    TBaseNetOVEssai b(V(8, 0, 2));
    // The first of the two announced articles is a lone canary with no fields behind it. The
    // reader must go straight to the next canary; reading fields here would swallow the bytes of
    // article 2.
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("MATIERE"),
                                     CanaryNonEcrit + CanaryEcrit + MatiereChamps(2, "Chimie", 12), 2, 2);
    ASSERT_TRUE(e);
    EXPECT_TRUE(MessageErreurComplet(e.get(), QStringLiteral(" / ")).contains(QStringLiteral("MATIERE - Article non écrit")));
    // The returned error doesn't undo the reading: the article after the skipped one is in the
    // table.
    EXPECT_EQ(MatieresDe(b), QStringList{QStringLiteral("2:Chimie:12")});

    // Bytes that are neither canary mean the reading position is lost, so nothing after them can
    // be interpreted and the reading throws instead of returning an error.
    TBaseNetOVEssai decale(V(8, 0, 2));
    EXPECT_THROW((void)decale.LireArticles(QStringLiteral("MATIERE"), QByteArrayLiteral("XXXX") + MatiereChamps(1, "a", 1), 1, 1),
                 EExceptionLectureFichier);
}

// A text is its byte count then its UTF-8 bytes; the table's header comes first (ident counter,
// number of articles), then each article behind its canary.
TEST(NetXiOVType, EcritLesTextesCommeUnCompteEtLeursOctets)
{
    TBaseNetOVEssai b(V(9, 0, 0));
    // Both articles start with ident 0; the creation gives them 1 and 2, the values expected in
    // the bytes.
    TypeMatiereEssai abc{0, QStringLiteral("abc"), 7};
    TypeMatiereEssai vide{0, QString(), 0};
    b.BaseXi->Matieres->CreerCS(abc);
    b.BaseXi->Matieres->CreerCS(vide);
    // The two leading values are the counter and the number of articles, equal here because
    // nothing was deleted. The null text of the second article is written as a count of 0 with no
    // bytes after it, so that article takes 16 bytes against 19 for "abc".
    const QByteArray attendu = U32(2) + U32(2)                                                 //
                               + CanaryEcrit + U32(1) + QByteArray::fromHex("03000000616263") + U32(7) //
                               + CanaryEcrit + U32(2) + QByteArray::fromHex("00000000") + U32(0);
    EXPECT_EQ(b.EcrireTable(QStringLiteral("MATIERE")).toHex(), attendu.toHex());
}

TEST(NetXiOVType, UneTableEcriteSeRelitALIdentique)
{
    TBaseNetOVEssai b(V(9, 0, 0));
    // The accented label makes byte and character counts differ; a mix-up would shift everything
    // read after it.
    for (const auto& [libelle, volume] : {std::pair{QStringLiteral("Éducation civique"), 12},
                                          std::pair{QStringLiteral("Maths"), 0}}) {
        TypeMatiereEssai m{0, libelle, volume};
        b.BaseXi->Matieres->CreerCS(m);
    }
    TBaseNetOVEssai relue(V(9, 0, 0));
    const QByteArray image = b.Image();
    IPtr<IErreur> e = relue.LireImage(image);
    EXPECT_FALSE(e) << (e ? MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString() : "");
    EXPECT_EQ(MatieresDe(relue), MatieresDe(b));
    EXPECT_EQ(relue.BaseXi->Matieres->CompteurIdent(), 2u);
    // Writing the reread base again also catches differences that the strings of MatieresDe don't
    // show.
    EXPECT_EQ(relue.Image(), image);
}

// An article written with a warning is written, and the table's result keeps what the reader
// said of it, below the line naming the table.
TEST(NetXiOVType, LAvertissementDUnArticleEcritGardeSonTexte)
{
    TBaseNetOVEssai b(V(9, 0, 0));
    TypeMatiereEssai m{0, QStringLiteral("Maths"), -3};
    b.BaseXi->Matieres->CreerCS(m);
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
    TNetXi* t = b.NetXi(QStringLiteral("MATIERE"));
    // The content is written without its table header, so the number of articles is set by hand
    // and the expected bytes begin at the canary.
    t->SetNbArticles(1);
    IPtr<IErreur> e = t->EcrireContenuDonnee(&f);
    ASSERT_TRUE(e);
    const QString texte = MessageErreurComplet(e.get(), QStringLiteral(" / "));
    EXPECT_TRUE(texte.contains(QStringLiteral("Erreur conversion sérialisation MATIERE"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("volume négatif"))) << texte.toStdString();
    EXPECT_EQ(flux.Donnees().toHex(), (CanaryEcrit + MatiereChamps(1, QStringLiteral("Maths"), -3)).toHex());
}

// A warning of the reader keeps its own lines below the line naming the table, whether the
// article comes from the table's file or from a command replayed or received.
TEST(NetXiOVType, LAvertissementDUnArticleLuGardeSonTexte)
{
    TBaseNetOVEssai b(V(9, 0, 0));
    // A failed ASSERT leaves this lambda, not the test, and keeps the null error from being
    // dereferenced below.
    const auto verifier = [](const IPtr<IErreur>& AErreur) {
        ASSERT_TRUE(AErreur);
        const QString texte = MessageErreurComplet(AErreur.get(), QStringLiteral(" / "));
        EXPECT_TRUE(texte.contains(QStringLiteral("Erreur conversion déserialisation MATIERE"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("volume négatif lu"))) << texte.toStdString();
    };
    {
        SCOPED_TRACE("table");
        verifier(b.LireArticles(QStringLiteral("MATIERE"), CanaryEcrit + MatiereChamps(1, QStringLiteral("Maths"), -3), 1,
                                1));
        EXPECT_EQ(MatieresDe(b), QStringList{"1:Maths:-3"});
    }
    TNetXi* t = b.NetXi(QStringLiteral("MATIERE"));
    TypeMatiereEssai m{2, QStringLiteral("Chimie"), -4};
    // The article is serialised into the table's own container and handled from there as a
    // command. The creation carries volume -4 and the modification -5, so the final 2:Chimie:-5
    // shows that the second command replaced the first one's article.
    for (TypeNetCommande commande : {TypeNetCommande::C, TypeNetCommande::M}) {
        SCOPED_TRACE(commande == TypeNetCommande::C ? "création" : "modification");
        IPtr<IErreur> ecriture = t->SerialiserArticle_(&m, t->ConteneurNetArticle(), commande, 0);
        IPtr<IErreur> e = t->TraiterArticleCommande(t->ConteneurNetArticle(), commande, 2);
        verifier(e);
        m.Volume = -5;
    }
    EXPECT_EQ(MatieresDe(b), (QStringList{"1:Maths:-3", "2:Chimie:-5"}));
}

TEST(NetXiOVType, UneAncienneDispositionNeSEcritPas)
{
    TBaseNetOVEssai b(V(7, 0, 5));
    ASSERT_FALSE(b.LireArticles(QStringLiteral("MATIERE"), MatiereBrute(4, "Histoire", 2), 1, 4));
    // Proves that the old layout was read and the table isn't empty, so the exception below comes
    // from the writing.
    ASSERT_EQ(MatieresDe(b), QStringList{QStringLiteral("4:Histoire:2")});
    EXPECT_THROW((void)b.EcrireTable(QStringLiteral("MATIERE")), EExceptionNet);
}

// A table in a file of its own (bases before 7.0): the first record's size is a header, the
// rest of the file is the articles.
TEST(NetXiOVType, UnFichierDeTableSautePremierEnregistrement)
{
    TBaseNetOVEssai b(V(6, 0, 3));
    // No count is given: after the 22 header bytes, the remaining 66 make three records, one of
    // them a hole.
    b.LireTable(QStringLiteral("MATIERE"),
                QByteArray(22, 'x') + MatiereBrute(3, "Latin", 5) + QByteArray(22, char(0xFF)) + MatiereBrute(9, "Grec", 4));
    EXPECT_EQ(MatieresDe(b), (QStringList{QStringLiteral("3:Latin:5"), QStringLiteral("9:Grec:4")}));
    // The counter equals the highest ident read, 9, and not the number of articles, 2.
    EXPECT_EQ(b.BaseXi->Matieres->CompteurIdent(), 9u);
}

// A layout holding texts cannot be read raw: the base refuses the table rather than copy bytes
// over a text.
TEST(NetXiOVType, UneDispositionAvecTextesNeSeLitPasBrute)
{
    TBaseNetOVEssai b(V(7, 0, 5));
    TypeEnregistrementNetXi salles = EnregistrementSalleEssai();
    salles.Depuis[0] = 1;
    salles.Depuis[2] = 0;
    // The refusal comes when the table is instantiated, before any byte is supplied.
    EXPECT_THROW((void)InstancierNetXi(*b.Net, salles), EExceptionLectureFichier);
}

TEST(NetXiOVType, LesDispositionsEnregistreesOntLeurTailleEnoncee)
{
    EnregistrerDispositionsOVEssai();
    test::VerifierTaillesDispositions();
    // Field 1 is the label: it starts at 4, behind the ident, and its width of 14 is the length
    // byte plus the capacity of 13, as MatiereBrute builds it.
    const std::vector<TypeChampDisposition> champs = ChampsDisposition(DispositionNet<TypeNetMatiereEssaiAvant8_0_0>());
    ASSERT_EQ(champs.size(), 3u);
    EXPECT_EQ(champs[1].Genre, TypeGenreChampNet::gcChaineCourte);
    EXPECT_EQ(champs[1].Offset, 4);
    EXPECT_EQ(champs[1].Largeur, 14);
    EXPECT_EQ(champs[1].Capacite, 13);
    EXPECT_EQ(ChampsDisposition(DispositionNet<TypeNetMatiereEssai>())[1].Genre, TypeGenreChampNet::gcChaine);
}
