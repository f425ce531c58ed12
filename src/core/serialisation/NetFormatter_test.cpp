/*
 * Tests the choice of a reading class, the version reading and the binding of a formatter to its
 * file, using three small formats and a registry that lists them in a fixed order. Each format
 * logs the signature it is asked about in a shared list, which lets the tests check who was asked
 * and in what order. That log outlives a single test, so a test clears it just before the call it
 * examines.
 */
#include "core/serialisation/NetFormatter.h"

#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

using namespace orv;

namespace {

// The signatures each class was asked about, in order.
std::vector<std::pair<char, uint16_t>>& Questions()
{
    // A function-level static, so the static recognition functions of all three formats can write
    // to the same log.
    static std::vector<std::pair<char, uint16_t>> q;
    return q;
}

// A format whose files begin with "OV" and carry a version after the signature.
class TFormatOV : public TNetFormatter
{
public:
    using TNetFormatter::TNetFormatter;
    static bool EstConcerneEnLecture(uint16_t ASignature, const QString&, IFormatter*)
    {
        // Logged before the answer, so refusals appear as well as the acceptance.
        Questions().push_back({'O', ASignature});
        return ASignature == 0x564F; // "OV" little-endian
    }
    static TypeProduitSarvex GetProduitSarvex() { return TypeProduitSarvex::PSX_OV; }
    int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit) override
    {
        // Skips the two signature bytes. In "OV\x06\0\0\0" the next four bytes then read as 6,
        // which becomes NoVersion.
        GetStream()->SetPosition(2);
        uint32_t v = 0;
        if (ReadLongWord(v) < 0)
            return -1;
        AVersion = TypeVersion::FaireVersion(v, 0, 0, 0);
        AProduit = GetProduitSarvex();
        return 1;
    }
};

// Accepts every file with the ".usr" suffix; its version reading raises.
class TFormatUtilisateurs : public TNetFormatter
{
public:
    using TNetFormatter::TNetFormatter;
    static bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter*)
    {
        Questions().push_back({'U', ASignature});
        // The signature is logged but plays no part in the answer, so even an empty ".usr" file
        // would be accepted.
        return ASuffixe == ".usr";
    }
    static TypeProduitSarvex GetProduitSarvex() { return TypeProduitSarvex::PSX_BASEUTILISATEUR; }
    int32_t InfosVersionFichier(TypeVersion&, TypeProduitSarvex&) override
    {
        // Moves the stream before raising, so a position that was not put back would show up as 1
        // in the caller's test.
        GetStream()->SetPosition(1);
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    }
};

// Accepts "OV" as well, but comes after TFormatOV.
class TFormatOVAncien : public TFormatOV
{
public:
    using TFormatOV::TFormatOV;
    // Hides the function inherited from TFormatOV. The class wrapper calls the one of its own T,
    // so this format logs 'A' and not 'O'.
    static bool EstConcerneEnLecture(uint16_t ASignature, const QString&, IFormatter*)
    {
        Questions().push_back({'A', ASignature});
        return ASignature == 0x564F;
    }
};

class TListeEssai : public TListeNetFormatterClass
{
protected:
    void InitialiserFormatters() override
    {
        FNetFormatterEcriture = TClasseNetFormatterDe<TFormatOV>::Classe();
        // The order matters to the tests: the suffix test comes first, so "OV" content named
        // ".usr" goes to TFormatUtilisateurs, and TFormatOVAncien is reached only when both others
        // refuse.
        FNetFormattersClassLecture = {TClasseNetFormatterDe<TFormatUtilisateurs>::Classe(),
                                      TClasseNetFormatterDe<TFormatOV>::Classe(),
                                      TClasseNetFormatterDe<TFormatOVAncien>::Classe()};
    }
};

class TFichierEssai : public TObjetInterfacable, public virtual INetFichier
{
public:
    // The formatter starts in Windows-1252 so that the switch to UTF-8 made by binding can be
    // seen. The stream is not owned and must outlive this object.
    TFichierEssai(TStream* AStream, QString ASuffixe)
        : FSuffixe(std::move(ASuffixe)),
          FFormatter(Creer<TBinaryFormatter>(TEncodage::Windows1252(), true, AStream, false))
    {
    }
    ORV_INTERFACES(TObjetInterfacable, INetFichier)
    QString GetSuffixe() override { return FSuffixe; }
    QString GetNomFichier() override { return "essai" + FSuffixe; }
    IPtr<IFormatter> GetFormatterFichier() override { return IPtr<IFormatter>(FFormatter.get()); }

    QString FSuffixe;
    Possede<TBinaryFormatter> FFormatter;
};

} // namespace

TEST(TListeNetFormatterClass, ClasseChoisieParSignature)
{
    IPtr<IListeNetFormatterClass> liste = CreerPartage<TListeEssai>();
    // Comparing pointers is enough, because Classe() returns the address of a single static
    // instance per format.
    EXPECT_EQ(liste->GetNetFormatterEcriture(), TClasseNetFormatterDe<TFormatOV>::Classe());

    TMemoryStream flux(QByteArray("OV\x06\0\0\0", 6));
    // A start position other than 0 or 2 tells a real restore from a stream left at the beginning
    // or after the signature.
    flux.SetPosition(3);
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    Questions().clear();
    EXPECT_EQ(liste->DonnerClasseLecture(&f, ".ovb"), TClasseNetFormatterDe<TFormatOV>::Classe())
        << "the first class that accepts wins";
    // TFormatOVAncien is missing from the log because the search stops at TFormatOV.
    EXPECT_EQ(Questions(), (std::vector<std::pair<char, uint16_t>>{{'U', 0x564F}, {'O', 0x564F}}));
    EXPECT_EQ(flux.GetPosition(), 3) << "the position is put back";

    Questions().clear();
    EXPECT_EQ(liste->DonnerClasseLecture(&f, ".usr"), TClasseNetFormatterDe<TFormatUtilisateurs>::Classe());

    // Two bytes is the smallest size whose signature is read; "ZZ" matches no format, so the
    // result is null.
    TMemoryStream inconnu(QByteArray("ZZ"));
    TBinaryFormatter g(TEncodage::UTF8(), true, &inconnu, false);
    EXPECT_EQ(liste->DonnerClasseLecture(&g, ".ovb"), nullptr);
}

TEST(TListeNetFormatterClass, FluxTropCourtDonneLaSignatureZero)
{
    IPtr<IListeNetFormatterClass> liste = CreerPartage<TListeEssai>();
    // Covers both sizes below the two-byte minimum, 0 and 1. The lone "O" must not be taken for
    // half a signature.
    for (const QByteArray& contenu : {QByteArray(), QByteArray("O")}) {
        TMemoryStream flux(contenu);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        Questions().clear();
        EXPECT_EQ(liste->DonnerClasseLecture(&f, ".ovb"), nullptr);
        EXPECT_EQ(Questions(), (std::vector<std::pair<char, uint16_t>>{{'U', 0}, {'O', 0}, {'A', 0}}))
            << "every class is still asked, in order";
    }
}

TEST(TListeNetFormatterClass, VersionDUnFlux)
{
    IPtr<IListeNetFormatterClass> liste = CreerPartage<TListeEssai>();
    TMemoryStream flux(QByteArray("OV\x06\0\0\0", 6));
    flux.SetPosition(5);
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    // Starts from a filled version, so that a value left unwritten would not pass for the expected
    // one.
    TypeVersion v = TypeVersion::FaireVersion(9, 9, 9, 9);
    TypeProduitSarvex p = TypeProduitSarvex::PSX_NONASSIGNE;
    TNetFormatterClass c = nullptr;
    EXPECT_EQ(liste->LireInfosVersionFichier(&f, ".ovb", p, v, c), 1);
    EXPECT_EQ(v.NoVersion, 6u);
    EXPECT_EQ(p, TypeProduitSarvex::PSX_OV);
    EXPECT_EQ(c, TClasseNetFormatterDe<TFormatOV>::Classe());
    EXPECT_EQ(flux.GetPosition(), 5);

    // A version reading that raises lets the exception through, the position restored.
    EXPECT_THROW(liste->LireInfosVersionFichier(&f, ".usr", p, v, c), EReadError);
    // The failing reader had moved the stream to 1, so finding 5 again proves the guard works
    // during an exception.
    EXPECT_EQ(flux.GetPosition(), 5);

    TMemoryStream inconnu(QByteArray("ZZZZ"));
    TBinaryFormatter g(TEncodage::UTF8(), true, &inconnu, false);
    EXPECT_EQ(liste->LireInfosVersionFichier(&g, ".ovb", p, v, c), -1);
    // The raising call before this one had set c to the users class, so null here shows that the
    // output is reset.
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(v, TypeVersion()) << "the version record is cleared";
}

TEST(TListeNetFormatterClass, VersionDUnFichier)
{
    IPtr<IListeNetFormatterClass> liste = CreerPartage<TListeEssai>();
    QTemporaryDir dir;
    TypeVersion v = TypeVersion::FaireVersion(1, 2, 3, 4);
    TypeProduitSarvex p = TypeProduitSarvex::PSX_NONASSIGNE;
    TNetFormatterClass c = nullptr;
    EXPECT_EQ(liste->LireInfosVersionFichier(dir.filePath("absent.ovb"), c, p, v), -3);
    EXPECT_EQ(v, TypeVersion());

    auto ecrire = [&dir](const QString& nom, const QByteArray& contenu) {
        // The stream closes when the lambda returns, before the registry opens the same path for
        // reading.
        TFileStream f(dir.filePath(nom), fmCreate);
        f.Write(contenu.constData(), contenu.size());
        return dir.filePath(nom);
    };
    EXPECT_EQ(liste->LireInfosVersionFichier(ecrire("base.ovb", QByteArray("OV\x07\0\0\0", 6)), c, p, v), 1);
    EXPECT_EQ(v.NoVersion, 7u);
    // The suffix selects TFormatUtilisateurs, whose EReadError becomes -2 here, while the overload
    // taking a formatter lets it through.
    EXPECT_EQ(liste->LireInfosVersionFichier(ecrire("base.usr", "??"), c, p, v), -2)
        << "an exception while reading gives -2";
    // "texte" gives the signature 0x6574 and the suffix ".txt", which no format accepts.
    EXPECT_EQ(liste->LireInfosVersionFichier(ecrire("autre.txt", "texte"), c, p, v), -1);
}

TEST(TNetFormatter, LieAuFichierEtSonEncodage)
{
    TMemoryStream flux(QByteArray("OV\x06\0\0\0", 6));
    IPtr<INetFichier> fichier = CreerPartage<TFichierEssai>(&flux, QString(".ovb"));
    IPtr<IListeNetFormatterClass> liste = CreerPartage<TListeEssai>();
    TNetFormatterClass c = liste->DonnerClasseLecture(fichier.get());
    ASSERT_EQ(c, TClasseNetFormatterDe<TFormatOV>::Classe());
    // The wrapper passes the encoding of TFormatOV, inherited from TNetFormatter as UTF-8, to the
    // constructor that also sets it on the file's formatter.
    Possede<TNetFormatter> lecteur = c->Creer(fichier.get());
    EXPECT_EQ(lecteur->GetStream(), &flux);
    EXPECT_EQ(lecteur->GetNetFichier(), fichier.get());
    EXPECT_TRUE(lecteur->GetWithExceptions());
    EXPECT_EQ(fichier->GetFormatterFichier()->GetEncodage(), TEncodage::UTF8())
        << "the class's encoding is set on the file's formatter";

    // The base reads nothing and reports nothing.
    EXPECT_FALSE(lecteur->LireEnteteFichier());
    EXPECT_FALSE(lecteur->EstSectionDonnees());
    EXPECT_FALSE(lecteur->EstSectionCommandes());
    QString nom;
    lecteur->TraduireNomNetDonnee("ARTICLES", TypeVersion(), nom);
    EXPECT_EQ(nom, "ARTICLES");
    // Starting from a plain IInterface pointer makes the query find INetFormatter at run time,
    // through the interfaces the class declares.
    auto inet = Supports<INetFormatter>(static_cast<IInterface*>(static_cast<IFormatter*>(lecteur.get())));
    EXPECT_TRUE(inet);
}
