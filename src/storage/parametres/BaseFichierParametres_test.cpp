// The parameter section inside a whole single-file base: written by the base file's formatter
// with its data items after it, and read back through the same formatter.

#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/testing/BaseFichierEssai.h"
#include "storage/testing/BaseParametresEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Round-trips the parameter section through an in-memory base file and checks that a wrong logo
// size makes the read throw. The base class here fixes the written version and declares the
// parameter data item. The fixture below it pairs such a base with its blocks, turns them into
// bytes with Image and fills them from bytes with LireImage. Both tests build one fixture to write
// and another to read, so values found after a read can only come from the bytes or from
// initialisation.
class TNetBaseOVFichierEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override
    {
        TypeVersion v = VersionCouranteParametres();
        v.SetNomApplication(QStringLiteral("Orvanel"));
        return v;
    }
    void DeclarerNetDonneesParametres() override
    {
        auto* baseXi = static_cast<TBaseXiParametresEssai*>(BaseXi());
        DeclarerNetDonnee(GetNetFichier(0)->GetSuffixe(), CreerNetDonneeParametresOV(this, baseXi->Blocs));
    }
};

// A timetable base's parameter blocks in a single-file base.
class TBaseFichierParametresEssai
{
public:
    // Net keeps working on the object behind BaseXi.get(), so BaseXi has to be built first. The
    // blocks are initialised last, with false so that the time grid gets its ordinary start values
    // and not those of a grid conversion.
    TBaseFichierParametresEssai()
        : BaseXi(TBaseXi::CreerBase<TBaseXiParametresEssai>(0u)),
          Net(Creer<TNetBaseOVFichierEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                            &TNetFichierParametresOV::Fabrique))
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetVersion(Net->GetVersionEcriture(), false);
        Net->SetIdentifiantBase(test::IdentifiantEssai);
        Net->SetNomBase(QStringLiteral("/Bases/Lycee.orv"), true);
        InitialiserParametresBase(BaseXi->Blocs, false);
    }
    ~TBaseFichierParametresEssai()
    {
        // Net was built on a raw pointer to BaseXi, so it goes first.
        Net.reset();
        BaseXi.reset();
    }

    QByteArray Image()
    {
        TMemoryStream flux;
        Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
        (void)Net->GetNetFichier(0)->Ecrire(f.get(), nullptr, false);
        return flux.Donnees();
    }
    void LireImage(const QByteArray& AImage)
    {
        TMemoryStream flux(AImage);
        Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
        IPtr<IErreur> e;
        // The loading state surrounds the read as it would for a real opening. The catch lifts it
        // and rethrows, which lets a test still see the exception.
        Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        try {
            e = Net->GetNetFichier(0)->Lire(f.get(), nullptr, nullptr);
        } catch (...) {
            Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
            throw;
        }
        Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
    }

    Possede<TBaseXiParametresEssai> BaseXi;
    Possede<TNetBaseOVFichierEssai> Net;
};

class BaseFichierParametres : public ::testing::Test
{
protected:
    // The grid conversion data is shared by the whole process; resetting it on both sides keeps
    // one test from influencing another.
    void SetUp() override { ConversionGrilleHoraire().Reinitialiser(); }
    void TearDown() override { ConversionGrilleHoraire().Reinitialiser(); }
};

} // namespace

TEST_F(BaseFichierParametres, BaseEcriteEtRelue)
{
    TBaseFichierParametresEssai a;
    a.BaseXi->Blocs.Site->FMaxChangementProf = 6;
    // FTexte counts from 0 and GetTexte from 1, so index 4 here is text 5 in the check below.
    a.BaseXi->Blocs.EtablissementEntete->FTexte[4] = QStringLiteral("Académie de Lyon");
    (*a.BaseXi->Blocs.ModificationTraduction->FTraductions)[QStringLiteral("Cours")] = QStringLiteral("Séance");
    const QByteArray image = a.Image();
    ASSERT_FALSE(image.isEmpty());

    TBaseFichierParametresEssai b;
    b.LireImage(image);
    EXPECT_EQ(b.BaseXi->Blocs.Site->MaxChangementsProf(), 6u);
    EXPECT_EQ(b.BaseXi->Blocs.EtablissementEntete->GetTexte(5), QStringLiteral("Académie de Lyon"));
    EXPECT_EQ(b.BaseXi->Blocs.ModificationTraduction->GetTraduction(QStringLiteral("Cours")), QStringLiteral("Séance"));
    EXPECT_EQ(b.BaseXi->Blocs.EtablissementEntete->BitmapLogo().height(), 84);
    // Writing the reread base must give the same bytes, which also covers the values not compared
    // one by one.
    EXPECT_EQ(b.Image(), image);
}

// A logo size beyond the section is refused: beyond the file before anything is allocated, within
// the file because the bytes of the following sections are no picture.
TEST_F(BaseFichierParametres, LogoAuDelaDeLaSectionRefuse)
{
    TBaseFichierParametresEssai a;
    a.BaseXi->Blocs.EtablissementEntete->FBitmapLogo = QImage();
    const QByteArray image = a.Image();
    const qsizetype etab = image.indexOf("ETAB");
    ASSERT_GT(etab, 0);
    // Four bytes of tag, then four of size: the logo's bytes would start 8 after the tag.
    const qsizetype apresTaille = etab + 8;
    const uint32_t dansLeFichier = uint32_t(image.size() - apresTaille - 2);
    for (const uint32_t taille : {0x7FFFFFFFu, dansLeFichier}) {
        QByteArray endommagee = image;
        // The size is stored low byte first, so 0x7FFFFFFF becomes FF FF FF 7F.
        for (int o = 0; o < 4; ++o)
            endommagee[etab + 4 + o] = char((taille >> (8 * o)) & 0xFF);
        TBaseFichierParametresEssai b;
        EXPECT_THROW(b.LireImage(endommagee), EExceptionLectureFichier) << taille;
    }
}
