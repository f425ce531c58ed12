/*
 * Builds small tables with TFichierDBase and compares the bytes with files assembled here by hand
 * from Le16, Le32, EnteteMain and DescripteurMain, so the two sides share no layout code. The
 * written files also go to disk and through dbfread, which checks them independently of the
 * model's own reader. The reading tests feed streams back through CreateFromStream and OpenFile,
 * both well-formed and altered one value at a time. The rest covers the code page 850 converter,
 * the limits on declared fields and the callback-driven RemplirContenu.
 */
#include "exchange/dbase/FichierDBase.h"

#include "core/serialisation/Stream.h"
#include "exchange/dbase/EncodageDBase.h"
#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/testing/DbfLuEssai.h"
#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// The bytes of a dBase III file written out by hand from its layout, without the file model.
QByteArray Le16(uint32_t AValeur)
{
    // The low byte comes first, as in all the header's counts: 5000 is 0x1388 and gives 88 13.
    // Bits above the sixteenth are dropped.
    QByteArray octets;
    octets.append(char(AValeur & 0xFF)).append(char((AValeur >> 8) & 0xFF));
    return octets;
}
// The low half goes first, each half being low byte first as well, so 2 gives 02 00 00 00.
QByteArray Le32(uint32_t AValeur) { return Le16(AValeur & 0xFFFF) + Le16(AValeur >> 16); }

// Makes the 32-byte header: 4 fixed bytes, the record count in 4, the offset of the first record
// in 2, the record length in 2 and 20 zeros. The offset is derived from the field count, so two
// fields give 32 + 64 + 2 = 98. ATailleArticle must include the one byte that precedes the fields
// in a record.
QByteArray EnteteMain(uint32_t ANombre, uint32_t AChamps, uint32_t ATailleArticle)
{
    return QByteArray("\x03\x5F\x04\x1C", 4) + Le32(ANombre) + Le16(32 + 32 * AChamps + 2) + Le16(ATailleArticle) +
           QByteArray(20, '\0');
}

QByteArray DescripteurMain(const QByteArray& ANom, char ALettre, uint8_t ATaille, uint8_t ADont = 0)
{
    // The name is cut to 10 bytes and then filled to 11, so at least one zero always ends it. The
    // letter therefore sits at byte 11 of the descriptor and the length at byte 16, the positions
    // the refusal test alters. The parts add up to 32 bytes: 11 + 1 + 4 + 1 + 1 + 14.
    QByteArray d = ANom.left(10).leftJustified(11, '\0', true);
    d += ALettre;
    d += QByteArray(4, '\0');
    d += char(ATaille);
    d += char(ADont);
    d += QByteArray(14, '\0');
    return d;
}

// The length is given explicitly because the second byte is zero, and a plain C string would stop
// before it.
const QByteArray KSequence("\x0D\x00", 2);
const QByteArray KFin("\x1A", 1);

// A file built by the model: its fields declared, then each record written by ARemplir.
struct TCasFormat
{
    const char* Nom;
    std::function<void(TFichierDBase&)> Declarer;
    // One function per record. Each sets just the fields it cares about; the others stay blank.
    std::vector<std::function<void(TFichierDBase&)>> Articles;
    QByteArray Attendu;
};

// Runs the writing sequence in its required order: fields first, since the header describes them,
// then the records, then Finaliser, which needs the final count. AFichier must arrive without
// fields; it is left to the caller so that its counts and fields can be compared afterwards.
QByteArray Ecrire(const TCasFormat& ACas, TFichierDBase& AFichier)
{
    TMemoryStream flux;
    ACas.Declarer(AFichier);
    AFichier.EcrireEntete(flux);
    for (const auto& remplir : ACas.Articles) {
        // Without this, a field the next function leaves alone would keep the previous record's
        // value.
        AFichier.ViderArticleDB();
        remplir(AFichier);
        AFichier.EcrireArticleDB(flux);
    }
    AFichier.Finaliser(flux);
    return flux.Donnees();
}

// An absent name raises EDBError, but a field of another kind gives null through the cast. Callers
// use the result directly, so ANom must name a numeric field.
TChampDBaseNum* Num(TFichierDBase& F, const char* ANom)
{
    return dynamic_cast<TChampDBaseNum*>(F.GetChampDuNom(QString::fromUtf8(ANom), true));
}
TChampDBaseChaine* Chaine(TFichierDBase& F, const char* ANom)
{
    return dynamic_cast<TChampDBaseChaine*>(F.GetChampDuNom(QString::fromUtf8(ANom), true));
}

class FormatDBase : public ::testing::Test
{
protected:
    // A fresh directory for each test, removed with its files when the fixture is destroyed.
    QTemporaryDir Dossier;
};

// Every case is compared byte for byte with the file written out by hand, then read back by
// dbfread (an outside reader of the format).
TEST_F(FormatDBase, FilesAreTheLayoutByteForByteAndAnOutsideReaderReadsThem)
{
    // Each record length is 1 plus the field widths: one field of 10 gives 11, and 10 with 5 gives
    // 16. That extra byte is the space opening every expected record.
    const std::vector<TCasFormat> cas = {
        {"sans enregistrement", [](TFichierDBase& F) { F.AjouterChampChaine(u"NOM"_qs, 10); }, {},
         EnteteMain(0, 1, 11) + DescripteurMain("NOM", 'C', 10) + KSequence + KFin},
        {"C 10 et C 5",
         [](TFichierDBase& F) {
             F.AjouterChampChaine(u"NOM"_qs, 10);
             F.AjouterChampChaine(u"CODE"_qs, 5);
         },
         {[](TFichierDBase& F) {
              // "ab" is filled to 10 characters, while "trop long" is cut to 5, which leaves "trop
              // " with its space.
              Chaine(F, "NOM")->EcrireChaine(u"ab"_qs, true);
              Chaine(F, "CODE")->EcrireChaine(u"trop long"_qs, true);
          }},
         EnteteMain(1, 2, 16) + DescripteurMain("NOM", 'C', 10) + DescripteurMain("CODE", 'C', 5) + KSequence +
             QByteArray(" ab        trop ") + KFin},
        {"noms de 10 et 11 caractères",
         [](TFichierDBase& F) {
             F.AjouterChampChaine(u"ABCDEFGHIJ"_qs, 1);
             // Eleven letters, one more than a descriptor holds: the expected name loses its final
             // U.
             F.AjouterChampChaine(u"KLMNOPQRSTU"_qs, 1);
         },
         {},
         EnteteMain(0, 2, 3) + DescripteurMain("ABCDEFGHIJ", 'C', 1) + DescripteurMain("KLMNOPQRST", 'C', 1) + KSequence +
             KFin},
        {"nombres N 6.2",
         [](TFichierDBase& F) { F.AjouterChampNum(u"MONTANT"_qs, 6, QString(), 2); },
         {[](TFichierDBase& F) { EXPECT_TRUE(Num(F, "MONTANT")->EcrireNum(3.5)); },
          [](TFichierDBase& F) { EXPECT_TRUE(Num(F, "MONTANT")->EcrireNum(12345.678)); },
          [](TFichierDBase& F) { EXPECT_FALSE(Num(F, "MONTANT")->EcrireNum(1234567.5)); },
          [](TFichierDBase& F) { EXPECT_TRUE(Num(F, "MONTANT")->EcrireNum(-0.004)); }},
         EnteteMain(4, 1, 7) + DescripteurMain("MONTANT", 'N', 6, 2) + KSequence + QByteArray("   3.50") +
             QByteArray("  12346") + QByteArray(" ******") + QByteArray("   0.00") + KFin},
        {"dates",
         [](TFichierDBase& F) { F.AjouterChampDate(u"DEBUT"_qs); },
         {[](TFichierDBase& F) { dynamic_cast<TChampDBaseDate*>(F.Champ(0))->EcrireDate(TDateTime(0)); },
          [](TFichierDBase& F) { dynamic_cast<TChampDBaseDate*>(F.Champ(0))->EcrireDate(EncodeDate(2009, 9, 1)); }},
         EnteteMain(2, 1, 9) + DescripteurMain("DEBUT", 'D', 8) + KSequence + QByteArray("         ") +
             QByteArray(" 20090901") + KFin},
        {"page de code 850",
         [](TFichierDBase& F) { F.AjouterChampChaine(u"NOM"_qs, 3); },
         {[](TFichierDBase& F) { Chaine(F, "NOM")->EcrireChaine(u"é€"_qs, true); },
          [](TFichierDBase& F) { Chaine(F, "NOM")->EcrireChaine(u"é"_qs, false); }},
         EnteteMain(2, 1, 4) + DescripteurMain("NOM", 'C', 3) + KSequence + QByteArray(" \x82? ") +
             QByteArray(" \xE9  ") + KFin},
    };
    // Every case goes through the same three checks: exact bytes, total size, and what dbfread
    // finds.
    for (const TCasFormat& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFichierDBase fichier(u"essai.dbf"_qs);
        const QByteArray ecrit = Ecrire(c, fichier);
        // Compared as spaced hexadecimal so that a failure shows which byte differs, even among
        // zeros and control bytes.
        EXPECT_EQ(ecrit.toHex(' '), c.Attendu.toHex(' '));
        // Header, descriptors, two closing bytes, records and the end mark. For two fields and one
        // record of 16 bytes this is 32 + 64 + 2 + 16 + 1 = 115.
        EXPECT_EQ(ecrit.size(), 32 + 32 * fichier.NombreChamps() + 2 + fichier.NombreArticles() * int(fichier.TailleArticle()) + 1);

        const QString chemin = Dossier.filePath(u"essai.dbf"_qs);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ecrit);
        // Closed before dbfread opens the path, so that buffered bytes have reached the file.
        f.close();
        QString erreur;
        const test::TDbfLu lu = test::LireAvecDbfread(chemin, &erreur);
        ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        ASSERT_EQ(int(lu.Champs.size()), fichier.NombreChamps());
        EXPECT_EQ(int(lu.Enregistrements.size()), fichier.NombreArticles());
        for (int i = 0; i < fichier.NombreChamps(); ++i) {
            // The comparison uses the descriptor's name, already cut to 10 bytes, not the longer
            // name a field may have been declared with.
            EXPECT_EQ(lu.Champs[size_t(i)].Nom, QString::fromLatin1(fichier.Champ(i)->InfoChamp().Nom));
            EXPECT_EQ(lu.Champs[size_t(i)].Longueur, fichier.Champ(i)->TailleChamp());
        }
    }
}

TEST_F(FormatDBase, AnOutsideReaderReadsTheValuesWritten)
{
    TFichierDBase fichier(u"valeurs.dbf"_qs);
    // Attendu stays empty: Ecrire does not use it, and this test judges the values dbfread returns
    // rather than the bytes.
    const TCasFormat c{"valeurs",
                       [](TFichierDBase& F) {
                           F.AjouterChampChaine(u"NOM"_qs, 8);
                           F.AjouterChampNum(u"MONTANT"_qs, 6, QString(), 2);
                           // Width 10 is exactly what 4294967295, the largest unsigned 32-bit
                           // number, needs.
                           F.AjouterChampNum(u"GRAND"_qs, 10);
                           F.AjouterChampDate(u"DEBUT"_qs);
                       },
                       {[](TFichierDBase& F) {
                            Chaine(F, "NOM")->EcrireChaine(u"Hélène"_qs, true);
                            Num(F, "MONTANT")->EcrireNum(3.5);
                            Num(F, "GRAND")->EcrireNum(4294967295.0);
                            dynamic_cast<TChampDBaseDate*>(F.Champ(3))->EcrireDate(EncodeDate(2009, 9, 1));
                        },
                        [](TFichierDBase& F) { Num(F, "MONTANT")->EcrireNum(1234567.5); }},
                       {}};
    const QByteArray ecrit = Ecrire(c, fichier);
    const QString chemin = Dossier.filePath(u"valeurs.dbf"_qs);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ecrit);
    f.close();
    QString erreur;
    const test::TDbfLu lu = test::LireAvecDbfread(chemin, &erreur);
    ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    ASSERT_EQ(lu.Enregistrements.size(), 2u);
    // The second record set MONTANT alone, and with a value too large for it. The blank text reads
    // as an empty string, while the blank number and date read as null.
    EXPECT_EQ(lu.Enregistrements[0], (QJsonArray{u"Hélène"_qs, 3.5, 4294967295.0, u"2009-09-01"_qs}));
    // The overflow mark reads as no value, never as another number.
    EXPECT_EQ(lu.Enregistrements[1], (QJsonArray{QString(), QJsonValue(), QJsonValue(), QJsonValue()}));
}

TEST(EncodageDBase, CodePage850)
{
    const TEncodageDBase e;
    ASSERT_TRUE(e.EstValide());
    // The euro sign has no place in this code page, hence the question mark. It is left out of the
    // reverse check below because a replaced character cannot be recovered.
    EXPECT_EQ(e.CharToBytes(u"éàçÉ€"_qs), QByteArray("\x82\x85\x87\x90?"));
    EXPECT_EQ(e.BytesToChars("\x82\x85\x87\x90", 4), u"éàçÉ"_qs);
}

// The bytes kept per character are the converter's own, in a text as alone: every character of
// the first planes the code page holds or lacks (its control characters included), asked twice.
TEST(EncodageDBase, ChaqueCaractereCommeLeConvertisseur)
{
    const TEncodageDBase e;
    const TEncodage convertisseur(QStringLiteral("IBM850"));
    QString tous;
    QByteArray attendu;
    // Covers U+0000 to U+05FF, 1,536 characters that each take one QChar, so no surrogate pair is
    // involved.
    for (char16_t c = 0; c < 0x600; ++c) {
        tous += QChar(c);
        attendu += convertisseur.Encoder(QString(QChar(c)));
    }
    // Equal sizes show that every character gave exactly one byte, replacements included;
    // otherwise the positions in the two texts would not correspond.
    ASSERT_EQ(attendu.size(), tous.size());
    for (int passe = 0; passe < 2; ++passe)
        EXPECT_EQ(e.CharToBytes(tous), attendu) << "pass " << passe;
    EXPECT_EQ(e.CharToBytes(tous), convertisseur.Encoder(tous));
}

// A character outside the first plane is one "?", and so is half of a pair alone.
TEST(EncodageDBase, HorsDuPremierPlanUnPointDInterrogation)
{
    const TEncodageDBase e;
    // The first text holds four UTF-16 units, as U+1F600 takes two, yet must give three bytes. The
    // next ones place a lone high half before a letter, a lone low half at the end and a high half
    // with nothing after it.
    const struct
    {
        QString Texte;
        QByteArray Octets;
    } cas[] = {
        {u"a\U0001F600b"_qs, "a?b"},
        {u"a"_qs + QChar(0xD83D) + u"b"_qs, "a?b"},
        {u"a"_qs + QChar(0xDE00), "a?"},
        {QString(QChar(0xD83D)), "?"},
        {QString(), QByteArray()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(e.CharToBytes(c.Texte), c.Octets) << c.Texte.toStdString();
}

// Reading back: the header, the fields of every kind and the records; blanks trimmed as each
// kind wants.
TEST(LectureDBase, ReadsBackWhatItWrote)
{
    TFichierDBase fichier(u"lu.dbf"_qs);
    fichier.AjouterChampChaine(u"NOM"_qs, 6, u"le nom"_qs);
    fichier.AjouterChampNum(u"NOMBRE"_qs, 4);
    fichier.AjouterChampDate(u"JOUR"_qs);
    fichier.AjouterChampBool(u"ACTIF"_qs);
    fichier.AjouterChampMemo(u"NOTE"_qs);
    Possede<TMemoryStream> flux = FairePossede<TMemoryStream>();
    fichier.EcrireEntete(*flux);
    fichier.ViderArticleDB();
    // A named variable is needed because TransfererValeur takes its text by reference, the same
    // parameter serving to write and to read.
    QString ab = u"  ab"_qs;
    fichier.Champ(0)->TransfererValeur(true, ab, true);
    fichier.Champ(1)->EcrireValeur(u"  12"_qs, true);
    dynamic_cast<TChampDBaseDate*>(fichier.Champ(2))->EcrireDate(EncodeDate(2026, 8, 31));
    // ACTIF and NOTE were not set, so they go out as the spaces ViderArticleDB left.
    fichier.EcrireArticleDB(*flux);
    fichier.Finaliser(*flux);

    // The stream is handed over here and flux is empty afterwards; the test reaches the content
    // through lu->GetStream().
    const IPtr<TFichierDBase> lu = TFichierDBase::CreateFromStream(u"lu.dbf"_qs, std::move(flux));
    ASSERT_EQ(lu->NombreChamps(), 5);
    EXPECT_EQ(lu->NombreArticles(), 1);
    // A date takes 8 bytes, a boolean 1 and a memo 10, widths the declarations did not ask for.
    // The total is 30.
    EXPECT_EQ(lu->TailleArticle(), 1u + 6 + 4 + 8 + 1 + 10);
    const TypeChampDBase genres[] = {TypeChampDBase::DBCHAINE, TypeChampDBase::DBNUM, TypeChampDBase::DBDATE,
                                     TypeChampDBase::DBBOOL, TypeChampDBase::DBMEMO};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lu->Champ(i)->GenreChamp(), genres[i]);
    // No repositioning is needed, since CreateFromStream leaves the stream at the first record.
    ASSERT_TRUE(lu->LireArticleDB(*lu->GetStream()));
    // A character field loses its blanks on both sides, any other kind its trailing ones only.
    QString nom;
    lu->GetChampDuNom(u"NOM"_qs, true)->TransfererValeur(false, nom, true);
    EXPECT_EQ(nom, u"ab"_qs);
    EXPECT_EQ(lu->GetChampDuNom(u"NOMBRE"_qs, true)->LireValeur(true), u"  12"_qs);
    EXPECT_EQ(lu->GetChampDuNom(u"JOUR"_qs, true)->LireValeur(true), u"20260831"_qs);
    EXPECT_EQ(lu->GetChampDuNom(u"ACTIF"_qs, true)->LireValeur(true), QString());
    // After the single record just the end mark remains, which is shorter than a record, so the
    // answer is false.
    EXPECT_FALSE(lu->LireArticleDB(*lu->GetStream()));

    // Fields looked up by name: absent, of another kind.
    EXPECT_EQ(lu->GetChampDuNom(u"ABSENT"_qs, false), nullptr);
    // ABSENT was just looked up without raising. The second call must still raise, even though the
    // first answer may have been remembered.
    try {
        lu->GetChampDuNom(u"ABSENT"_qs, true);
        ADD_FAILURE() << "un champ absent doit être refusé";
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message(), u"Le champ \"ABSENT\" n'existe pas dans le fichier lu.dbf."_qs);
    }
    EXPECT_EQ(lu->GetChampDuNomDeType(u"NOM"_qs, TypeChampDBase::DBCHAINE), lu->Champ(0));
    EXPECT_EQ(lu->GetChampDuNomDeType(u"ABSENT"_qs, TypeChampDBase::DBNUM), nullptr);
    try {
        lu->GetChampDuNomDeType(u"NOM"_qs, TypeChampDBase::DBNUM);
        ADD_FAILURE() << "un champ d'un autre type doit être refusé";
    } catch (const EDBError& e) {
        EXPECT_EQ(e.Message(), u"Conversion en nombre impossible.\nFichier : lu.dbf; Champ = \"NOM\""_qs);
    }
}

// A file whose counts its size does not hold, or whose descriptors are not dBase III ones, is
// refused with the reason; nothing is read past its end.
TEST(LectureDBase, RefusesWhatIsNoTableOfThisFormat)
{
    // The valid base is 71 bytes: 66 of header and descriptor, a record of 4 and the end mark.
    // Each altered copy changes a single value, so the reason reported can come from nothing else.
    const QByteArray bon = EnteteMain(1, 1, 4) + DescripteurMain("NOM", 'C', 3) + KSequence + QByteArray(" abc") + KFin;
    QByteArray lettreInconnue = bon;
    lettreInconnue[32 + 11] = 'X';
    QByteArray longueurNulle = bon;
    longueurNulle[32 + 16] = 0;
    QByteArray tropDArticles = bon;
    // Two records of 4 bytes starting at 66 would end at 74, beyond the 71 present.
    tropDArticles.replace(4, 4, Le32(2));
    QByteArray negatif = bon;
    // The count is read as a signed number, so this pattern becomes -2147483648 and must be
    // refused like an excessive one.
    negatif.replace(4, 4, Le32(0x80000000u));
    QByteArray debutLoin = bon;
    debutLoin.replace(8, 2, Le16(5000));
    QByteArray articleNul = bon;
    articleNul.replace(10, 2, Le16(0));
    QByteArray champTropLong = bon;
    // A field of 9 bytes plus the leading byte needs 10, but the header still announces records of
    // 4.
    champTropLong[32 + 16] = char(9);
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        const char* Raison;
    };
    // The cut copies stop at different stages: 20 bytes do not fill the header, while 50 hold it
    // and just 18 bytes of the descriptor.
    for (const Cas& c : {Cas{"vide", QByteArray(), "son en-tête est incomplet"},
                         Cas{"en-tête coupé", bon.left(20), "son en-tête est incomplet"},
                         Cas{"descripteur coupé", bon.left(50), "la description de ses champs est incomplète"},
                         Cas{"type inconnu", lettreInconnue,
                             "le type \"X\" du champ \"NOM\" n'est pas un type dBase III (C, D, L, M ou N)"},
                         Cas{"longueur nulle", longueurNulle, "le champ \"NOM\" a une longueur nulle"},
                         Cas{"champ hors enregistrement", champTropLong, "ses champs dépassent la longueur de ses enregistrements"},
                         Cas{"enregistrements manquants", tropDArticles, "il annonce 2 enregistrements que le fichier ne contient pas"},
                         Cas{"nombre négatif", negatif, "il annonce -2147483648 enregistrements que le fichier ne contient pas"},
                         Cas{"début hors fichier", debutLoin, "le début de ses enregistrements est mal placé"},
                         Cas{"enregistrement nul", articleNul, "la longueur de ses enregistrements est nulle"}}) {
        SCOPED_TRACE(c.Nom);
        try {
            (void)TFichierDBase::CreateFromStream(u"f.dbf"_qs, FairePossede<TMemoryStream>(c.Octets));
            ADD_FAILURE() << "le fichier doit être refusé";
        } catch (const EDBError& e) {
            EXPECT_EQ(e.Message(), u"Le fichier dBase \"f.dbf\" ne peut pas être lu : "_qs + QString::fromUtf8(c.Raison));
        }
    }
    // The unaltered base must be accepted; otherwise the refusals above would prove nothing.
    EXPECT_NO_THROW((void)TFichierDBase::CreateFromStream(u"f.dbf"_qs, FairePossede<TMemoryStream>(bon)));
}

TEST(LectureDBase, OpenFileAnswersNoneAndWhyForAFileItCannotRead)
{
    QTemporaryDir dossier;
    const TStatutOu<IPtr<TFichierDBase>> absent = TFichierDBase::OpenFile(dossier.filePath(u"absent.dbf"_qs));
    EXPECT_FALSE(absent);
    EXPECT_FALSE(absent.Message().isEmpty());
    const QString chemin = dossier.filePath(u"court.dbf"_qs);
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x03\x5F");
    f.close();
    const TStatutOu<IPtr<TFichierDBase>> court = TFichierDBase::OpenFile(chemin);
    EXPECT_FALSE(court);
    // Just the ending is compared, because the message first names the file, whose temporary path
    // changes from run to run.
    EXPECT_TRUE(court.Message().endsWith(u"son en-tête est incomplet"_qs)) << court.Message().toStdString();
}

// Declarations beyond what the one-byte length and the 16-bit counts hold are refused rather
// than wrapped.
TEST(LectureDBase, DeclarationsBeyondTheLimitsAreRefused)
{
    TFichierDBase f;
    EXPECT_THROW(f.AjouterChampChaine(u"A"_qs, 256), EDBError);
    EXPECT_THROW(f.AjouterChampChaine(u"A"_qs, 0), EDBError);
    for (int i = 0; i < 256; ++i)
        f.AjouterChampChaine(QString::number(i), 255);
    // This gives 65,281 bytes. One more field of 255 would make 65,536, a single byte over the
    // limit, while the header would still be far below its own.
    EXPECT_EQ(f.TailleArticle(), 1u + 256 * 255);
    EXPECT_THROW(f.AjouterChampChaine(u"DE_TROP"_qs, 255), EDBError);
    // A refused declaration must leave the table as it was, including the two refused before the
    // loop.
    EXPECT_EQ(f.NombreChamps(), 256);
}

TEST(FluxDBase, RemplirContenuWritesRecordsUntilTheActionIsDone)
{
    const IPtr<TFichierDBase> f = CreerPartage<TFichierDBase>(u"OZM_A_B.dbf"_qs);
    // The file owns the field, so this pointer is usable as long as f lives, including inside the
    // action below.
    TChampDBaseChaine* nom = f->AjouterChampChaine(u"NOM"_qs, 2, u"le nom"_qs);
    f->AjouterChampNum(u"N"_qs, 3);
    QStringList etapes;
    int restants = 2;
    const IPtr<IFluxImportExport> flux = f->RemplirContenu(
        [&](TFichierDBase&) { etapes << u"avant"_qs; return false; },
        [&](TFichierDBase&) {
            if (restants == 0)
                return true;
            // The value is written before it is decreased: the records hold 2, then 1, and the
            // third call finds 0 and ends the run.
            nom->EcrireChaine(QString::number(restants--), true);
            return false;
        },
        [&](TFichierDBase& AFichier) { etapes << QString::number(AFichier.NombreArticles()); return false; });
    // The last action sees a count of 2, so the call that answered true added no record.
    EXPECT_EQ(etapes, (QStringList{u"avant"_qs, u"2"_qs}));
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->GetNom(), u"OZM_A_B.dbf"_qs);
    EXPECT_EQ(flux->GetValeur(), 0.0);
    // Each record is 6 bytes: the leading space, two for NOM and three blanks for N, which no
    // action sets.
    EXPECT_EQ(flux->GetStream()->LireTout(), EnteteMain(2, 2, 6) + DescripteurMain("NOM", 'C', 2) +
                                                 DescripteurMain("N", 'N', 3) + KSequence + QByteArray(" 2     1    ") + KFin);
    EXPECT_EQ(flux->GetDescription(), u"A_B; Nom; Genre; Description\r\n"
                                      "; NOM; Chaîne de Caractère; le nom\r\n"
                                      "; N; Numérique; \r\n"_qs);
}

} // namespace
} // namespace orv
