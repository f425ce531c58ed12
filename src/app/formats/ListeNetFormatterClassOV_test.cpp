// Which format reads a file, from its first bytes alone, and the version each reports.

#include "app/formats/ListeNetFormatterClassOV.h"
#include "app/formats/NetDataBaseFormatterOV7.h"
#include "app/formats/NetXiMultiFichierFormatter.h"
#include "app/formats/SupFormatterSMPMonoFichier.h"
#include "app/formats/SupFormatterSMPMultiFichier.h"
#include "app/formats/SupXiFormatterCompteur.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetFichier.h"
#include "data/monofichier/EntetesMonoFichier.h"
#include "data/testing/BaseNetEssai.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The image of a single-file header followed by 44 zero bytes. It is longer than the 24 bytes the
// ".smp" test needs, so that format refuses it by its words and not for lack of data.
QByteArray EnteteMonoFichier(uint16_t ASignature, const TypeVersion& AVersion)
{
    TypeEnteteNetFichier e;
    e.Signature = ASignature;
    e.VersionFichier = 1;
    e.SousVersionFichier = 1;
    e.VersionBase = AVersion;
    return e.EnOctets() + QByteArray(44, '\0');
}

// The old ".smp" header: words at 0, 2, 4 and 22, then some bytes of the section.
QByteArray EnteteSMP(uint16_t V, uint16_t SV, uint16_t R, uint16_t SR)
{
    // 40 bytes exceed the 24-byte minimum, so a refused case is refused for its numbers and not
    // its length.
    QByteArray o(40, '\0');
    const auto mot = [&o](int AOffset, uint16_t AValeur) {
        o[AOffset] = char(AValeur & 0xFF);
        o[AOffset + 1] = char(AValeur >> 8);
    };
    // The offsets are in bytes: 22 is the twelfth word, read back as Mots[11].
    mot(0, V);
    mot(2, SV);
    mot(4, R);
    mot(22, SR);
    // Offset 6 (places per day) is not part of the version.
    mot(6, 20);
    return o;
}

// One file start and what the list must answer for it. A null Classe goes with -1, when no format
// accepts the bytes; Version counts only when Reponse is 1.
struct TCasFormat
{
    const char* Nom;
    QByteArray Octets;
    TNetFormatterClass Classe;
    int32_t Reponse;
    TypeVersion Version;
};

TypeVersion V(uint32_t A, uint32_t B, uint32_t C, uint32_t D)
{
    return TypeVersion::FaireVersion(A, B, C, D);
}

} // namespace

TEST(ListeNetFormatterClassOV, ChoisitLeFormatSelonLesPremiersOctets)
{
    TypeEnteteMultiFichier compteur;
    compteur.Signature = 0xABBD;
    compteur.VersionFichier = 2;
    compteur.VersionBase = V(6, 0, 5, 0);
    compteur.IdentifiantBase = QStringLiteral("{base}");

    // The rows sit on the limits of each recognition test. Sub-version 2 and release 100 are the
    // first values refused, against limits of at most 1 and below 100. In "smp 3.0.5" the stored 7
    // is read as 0 because the file is older than 3.1, while "smp 3.1.2" keeps its 9. The row with
    // three 0xFF bytes still has the signature 0xFFFF, so only the count of four can refuse it.
    const TCasFormat cas[] = {
        // 0x0848 as an old header's version number is far above 7: the multi-file format,
        // tried first, leaves it to the current single-file one.
        {"0x0848", EnteteMonoFichier(0x0848, V(9, 0, 2, 3)), TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe(), 1,
         V(9, 0, 2, 3)},
        {"0x0D0E", EnteteMonoFichier(0x0D0E, V(7, 0, 3, 0)), TClasseNetFormatterDe<TNetDataBaseFormatterOV7>::Classe(), 1,
         V(7, 0, 3, 0)},
        {"0xABBD", compteur.EnOctets() + QByteArray(8, '\0'), TClasseNetFormatterDe<TSupXiFormatterCompteur>::Classe(), -4,
         TypeVersion()},
        {"0xFFFF", QByteArray(4, char(0xFF)) + QByteArray(30, '\1'),
         TClasseNetFormatterDe<TNetXiMultiFichierSansEnteteFormatter>::Classe(), -4, TypeVersion()},
        // Three bytes 0xFF only: not the storage without header, and no old header either.
        {"0xFFFF tronque", QByteArray(3, char(0xFF)) + QByteArray(30, '\0'), nullptr, -1, TypeVersion()},
        {"un octet", QByteArray(1, '\x48'), nullptr, -1, TypeVersion()},
        {"smp 3.0.5", EnteteSMP(3, 0, 5, 7), TClasseNetFormatterDe<TSupFormatterSMPMultiFichier>::Classe(), 1,
         V(3, 0, 5, 0)},
        {"smp 3.1.2", EnteteSMP(3, 1, 2, 9), TClasseNetFormatterDe<TSupFormatterSMPMultiFichier>::Classe(), 1,
         V(3, 1, 2, 9)},
        {"smp sous-version 2", EnteteSMP(3, 2, 2, 9), nullptr, -1, TypeVersion()},
        {"smp release 100", EnteteSMP(6, 0, 100, 0), nullptr, -1, TypeVersion()},
    };
    IPtr<IListeNetFormatterClass> liste(CreerPartage<TListeNetFormatterClassOV>());
    for (const TCasFormat& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux(c.Octets);
        // Starting at 1 rather than 0 tells a restored position from a stream merely rewound to
        // its start.
        flux.SetPosition(1);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        // The product and the version start from values that no row with answer 1 expects, so a
        // match proves that the call filled them in.
        TypeProduitSarvex produit = TypeProduitSarvex::PSX_NONASSIGNE;
        TypeVersion version = V(1, 1, 1, 1);
        TNetFormatterClass classe = nullptr;
        EXPECT_EQ(liste->LireInfosVersionFichier(&f, QStringLiteral(".orv"), produit, version, classe), c.Reponse);
        EXPECT_EQ(classe, c.Classe);
        EXPECT_EQ(flux.GetPosition(), 1) << "la position du flux est rendue";
        // For -4 and -1 the version and product are left unchecked; the class and the answer have
        // been compared above.
        if (c.Reponse == 1) {
            EXPECT_EQ(TypeVersion::ComparerNumeros(version, c.Version, 4), 0) << version.EnChaine(false, 4, QString()).toStdString();
            EXPECT_EQ(produit, TypeProduitSarvex::PSX_OV);
        }
    }
    // The ten readings, five formats and refusals alike, have no effect on the class used for
    // writing.
    EXPECT_EQ(liste->GetNetFormatterEcriture(), TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe());
}

// Compares the encoding each class announces, without building a formatter. The older classes
// shown declare ANSI, which must therefore equal Windows-1252 on whatever system runs the test.
TEST(ListeNetFormatterClassOV, LesFormatsAnciensLisentEnWindows1252)
{
    EXPECT_EQ(TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe()->GetEncodageFichier(), TEncodage::UTF8());
    EXPECT_EQ(TClasseNetFormatterDe<TNetXiMultiFichierSansEnteteFormatter>::Classe()->GetEncodageFichier(),
              TEncodage::UTF8());
    for (TNetFormatterClass c : {TClasseNetFormatterDe<TNetDataBaseFormatterOV7>::Classe(),
                                 TClasseNetFormatterDe<TSupFormatterSMPMultiFichier>::Classe(),
                                 TClasseNetFormatterDe<TSupXiFormatterCompteur>::Classe()})
        EXPECT_EQ(c->GetEncodageFichier(), TEncodage::Windows1252());
    // 316 is the 276-byte single-file header plus 40 bytes for the identifier.
    EXPECT_EQ(TClasseNetFormatterDe<TSupXiFormatterCompteur>::Classe()->GetTailleEnteteFichier(), 316);
}

TEST(NetDataBaseFormatterOV7, RenommeLesTablesDesFichiersAvant7_0_99)
{
    struct
    {
        const char* Nom;
        TypeVersion Version;
        const char* Attendu;
    } const cas[] = {
        {"sms", V(7, 0, 3, 0), "SMSENVOYE"},
        {"CourrierEnvoye", V(7, 0, 98, 5), "LETTREENVOYEE"},
        {"sms", V(7, 0, 99, 0), "sms"},
        {"sms", V(7, 1, 0, 0), "sms"},
        {"COURS", V(6, 0, 0, 0), "COURS"},
    };
    // An empty stream is enough, since the translation looks only at the name and the version.
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    Possede<TNetFormatter> lecteur =
        TClasseNetFormatterDe<TNetDataBaseFormatterOV7>::Classe()->CreerDepuisStream(&f);
    for (const auto& c : cas) {
        QString traduit;
        lecteur->TraduireNomNetDonnee(QString::fromLatin1(c.Nom), c.Version, traduit);
        EXPECT_EQ(traduit, QString::fromLatin1(c.Attendu)) << c.Nom;
    }
}

// Writes a header to bytes and reads it into a second object. The accented letter in the
// identifier takes one byte in Windows-1252, so its return also checks the code page used in both
// directions.
TEST(EnteteMultiFichier, RelitSonImageDe316Octets)
{
    TypeEnteteMultiFichier e;
    e.Signature = 0xABBD;
    e.VersionFichier = 2;
    e.VersionBase = V(6, 0, 1, 2);
    e.IdentifiantBase = QStringLiteral("Lycée {42}");
    const QByteArray octets = e.EnOctets();
    // An assertion that stops the test, because the next lines index into the image.
    ASSERT_EQ(octets.size(), 316);
    // The signature is stored low byte first: 0xABBD begins with 0xBD.
    EXPECT_EQ(uint8_t(octets[0]), 0xBD);
    EXPECT_EQ(uint8_t(octets[1]), 0xAB);
    TypeEnteteMultiFichier relu;
    ASSERT_TRUE(relu.DepuisOctets(octets));
    EXPECT_EQ(relu.IdentifiantBase, e.IdentifiantBase);
    EXPECT_EQ(TypeVersion::ComparerNumeros(relu.VersionBase, e.VersionBase, 4), 0);
    // One byte short is refused before a field is assigned.
    EXPECT_FALSE(relu.DepuisOctets(octets.left(315)));
}

// A table file of the storage with a counter whose header names another base: the error names
// the file, and the header is read all the same (the table goes on being read).
TEST(EnteteMultiFichier, IdentifiantDUneAutreBaseSignaleSansArreterLaLecture)
{
    QTemporaryDir dossier;
    // Declared before net, which receives its pointer, so that it is destroyed after net.
    auto baseXi = TBaseXi::CreerBase<test::TBaseXiEssaiNet>(0u);
    auto net = Creer<test::TNetBaseEssai<TNetBaseTrans, test::TNetXiTransSansEntete>>(0u, baseXi.get(), 0u, nullptr,
                                                                                       nullptr, nullptr);
    // This is the identifier the header is compared with: the first case below matches it, the
    // second does not.
    net->SetIdentifiantBase(QStringLiteral("{lycee}"));
    TNetFichier* fichier = net->GetNetFichier(0);
    ASSERT_NE(fichier, nullptr);
    // The suffix comes from the file object; only the stem "matieres" is chosen here, and the
    // error text is searched for it later.
    const QString nom = QDir(dossier.path()).filePath(QStringLiteral("matieres") + fichier->GetSuffixe());
    ASSERT_FALSE(fichier->SetNomFichier(nom, false));

    const struct
    {
        const char* Nom;
        QString Identifiant;
        bool Erreur;
    } cas[] = {{"même base", QStringLiteral("{lycee}"), false}, {"autre base", QStringLiteral("{college}"), true}};
    for (const auto& c : cas) {
        // The header is filled by hand because ConstruireEntete would take the identifier of the
        // base itself, and the second case needs a foreign one.
        TypeEnteteMultiFichier e;
        e.Signature = TSupXiFormatterCompteur::KSignature;
        e.VersionFichier = 2;
        e.IdentifiantBase = c.Identifiant;
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The eight bytes after the header stand where the table would be. They are not
        // deserialised; they only give the stream something beyond the header.
        f.write(e.EnOctets() + QByteArray(8, '\x01'));
        f.close();
        // Ends the opening left by the previous round, so that the file just rewritten is opened
        // afresh.
        fichier->FermerFichier();
        ASSERT_FALSE(fichier->OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, false)) << c.Nom;

        Possede<TNetFormatter> lecteur = TClasseNetFormatterDe<TSupXiFormatterCompteur>::Classe()->Creer(fichier);
        // The differing identifier must come back as an error object and not as an exception,
        // which would end the test here.
        const IPtr<IErreur> erreur = lecteur->LireEnteteFichier();
        EXPECT_EQ(bool(erreur), c.Erreur) << c.Nom;
        if (erreur) {
            EXPECT_TRUE(erreur->GetStrMessage().startsWith(QStringLiteral("IdentifiantBase différent dans le fichier")))
                << erreur->GetStrMessage().toStdString();
            EXPECT_TRUE(erreur->GetStrMessage().contains(QStringLiteral("matieres"))) << c.Nom;
        }
        // The header was read: the stream stands at the table.
        EXPECT_EQ(lecteur->GetStream()->GetPosition(), TypeEnteteMultiFichier::Taille) << c.Nom;
    }
    // Closed before the destructor of dossier removes the folder, since some systems do not delete
    // a file that is still open.
    fichier->FermerFichier();
}
