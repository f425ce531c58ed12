// The image of a base in a stream: whole, or only some tables, and a failure that is answered.

#include "app/base/ImageBase.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/testing/BaseFichierEssai.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A stream that takes its first ALimite bytes and refuses the rest.
class TFluxLimite : public TMemoryStream
{
public:
    explicit TFluxLimite(int64_t ALimite) : FLimite(ALimite) {}
    int64_t Write(const void* ABuffer, int64_t ACount) override
    {
        // With a limit of 10 and 8 bytes held, a write of 5 keeps 2; the next one keeps 0. The
        // inner max stops the remaining room from going negative.
        const int64_t n = std::min<int64_t>(ACount, std::max<int64_t>(0, FLimite - GetSize()));
        // A refusal is answered by a short count, not by an exception, so the writer has to notice
        // it from the returned value.
        return n > 0 ? TMemoryStream::Write(ABuffer, n) : 0;
    }

private:
    int64_t FLimite;
};

class ImageBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source.Initialiser();
        Source.CreerMatiere(QStringLiteral("Français"), 120);
        Source.CreerMatiere(QStringLiteral("Maths"), 90);
        Source.CreerSalle(QStringLiteral("B12"), 2);
        Nom = Dossier.filePath(QStringLiteral("lycee.orv"));
        // A false answer is the success here; a failed creation stops the test before its body
        // runs.
        ASSERT_FALSE(Source.CreerDansFichier(Nom));
    }

    QTemporaryDir Dossier;
    QString Nom;
    TBaseFichierEssai Source;
};

} // namespace

TEST_F(ImageBase, ImageEntiereRelueDonneLaMemeBase)
{
    TMemoryStream flux;
    ASSERT_TRUE(EcrireImageBase(Source.Net.get(), {}, &flux));

    // Writing left the position at the end of the stream; reading must start again from the file
    // name.
    flux.SetPosition(0);
    TBinaryFormatterWithSize f(TEncodage::UTF8(), true, &flux, false);
    QString nom;
    ASSERT_GE(f.ReadString(nom), 0);
    EXPECT_EQ(nom, Nom);
    TBaseFichierEssai relue;
    EXPECT_FALSE(relue.Net->LireBaseDepuisStream(&f, nullptr));
    EXPECT_EQ(relue.Matieres(), Source.Matieres());
    EXPECT_EQ(relue.Salles(), Source.Salles());
}

TEST_F(ImageBase, SeulementLesTablesDemandees)
{
    TMemoryStream entiere;
    ASSERT_TRUE(EcrireImageBase(Source.Net.get(), {}, &entiere));
    TMemoryStream partielle;
    // Lower case on purpose: table names are matched without regard to case, so this selects
    // MATIERE.
    ASSERT_TRUE(EcrireImageBase(Source.Net.get(), {QStringLiteral("matiere")}, &partielle));

    partielle.SetPosition(0);
    TBinaryFormatterWithSize f(TEncodage::UTF8(), true, &partielle, false);
    QString nom;
    ASSERT_GE(f.ReadString(nom), 0);
    TMemoryStream partie;
    // A partial image holds the copied part as one stream item after the name, hence ReadStream
    // and not a reading of the base.
    ASSERT_GE(f.ReadStream(&partie), 0);
    const QByteArray octets = partie.Donnees();
    EXPECT_TRUE(octets.contains("MATIERE"));
    EXPECT_TRUE(octets.contains("Maths"));
    // The absence of the room table also shows that the fallback to the whole base was not taken,
    // since that would have written it.
    EXPECT_FALSE(octets.contains("SALLE"));
    EXPECT_FALSE(octets.contains("B12"));
    EXPECT_LT(partielle.GetSize(), entiere.GetSize());
}

TEST_F(ImageBase, UnFluxQuiRefuseLEcritureEstUnEchec)
{
    // Limit 0 refuses the first byte, and 10 cuts the file name, whose path is longer than that;
    // 200 leaves more room before the refusal.
    for (int64_t limite : {0, 10, 200}) {
        TFluxLimite flux(limite);
        const TStatut s = EcrireImageBase(Source.Net.get(), {}, &flux);
        EXPECT_FALSE(s) << limite;
        EXPECT_FALSE(s.Message().isEmpty()) << limite;
    }
}

TEST_F(ImageBase, FormatInconnuRefuse)
{
    // With an empty list no format class is found for the parameters file, which is refused before
    // anything is written.
    Source.Net->AffecterListeNetFormatterClass({});
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EXPECT_THROW(EcrireTablesBase(Source.Net.get(), {QStringLiteral("MATIERE")}, &f), EExceptionFormatFichierInconnu);
    TMemoryStream image;
    // The exception seen just above is caught inside EcrireImageBase and comes back as a failed
    // status.
    EXPECT_FALSE(EcrireImageBase(Source.Net.get(), {QStringLiteral("MATIERE")}, &image));
}
