/*
 * Checks two things: how the import view's settings reach the sources it creates, and how the line
 * reader loads, numbers and reloads its text. Both tests run on in-memory streams with no file.
 * Their steps build on one another, so the order of the statements matters.
 */
#include "exchange/texte/ViewSourceImportTxt.h"

#include "core/serialisation/Stream.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/texte/SourceImportClipboard.h"
#include "exchange/texte/TextStreamReader.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ViewSourceImportTxt, TheHeaderLinesAreSkippedOnlyWithAHeader)
{
    TViewSourceImportTxt vue;
    EXPECT_EQ(vue.Separateur(), QLatin1Char(','));
    EXPECT_TRUE(vue.AvecEntete());
    EXPECT_EQ(vue.NePasImporterXPremieresLignes(), 1);
    EXPECT_EQ(vue.SourceTxt(), nullptr);

    TMemoryStream flux(QByteArray("a|b\r\nc|d\r\ne|f"));
    TOptionsFormatImportExport options;
    vue.SetSeparateur(QLatin1Char('|'));
    // Two header lines are asked for while the header is still on, so the source created next must
    // skip 2.
    vue.SetNePasImporterXPremieresLignes(2);
    Possede<TSourceImportTxt> source = vue.CreerSourceTexte(flux, options);
    EXPECT_EQ(source->NbLignesIgnorees(), 2);
    EXPECT_EQ(source->SeparateurChamps(), QLatin1Char('|'));
    vue.SetSource(source.get());
    EXPECT_EQ(vue.SourceTxt(), source.get());

    // The stored count is still 2 here; turning the header off is enough to bring the skipped
    // lines to 0, for text and clipboard sources alike.
    vue.SetAvecEntete(false);
    EXPECT_EQ(vue.NbLignesAIgnorer(), 0);
    EXPECT_EQ(vue.CreerSourceTexte(flux, options)->NbLignesIgnorees(), 0);
    EXPECT_EQ(vue.CreerSourceClipboard(options)->NbLignesIgnorees(), 0);
}

TEST(TextStreamReader, LinesAreLoadedOnTheFirstNeedAndAgainAfterRewinding)
{
    TMemoryStream flux(QByteArray("un\r\ndeux\rtrois"));
    TTextStreamReader lecteur(&flux);
    // Before loading nothing is known, not even an end.
    EXPECT_FALSE(lecteur.Eof());
    EXPECT_EQ(lecteur.ReadLine(), QStringLiteral("un"));
    EXPECT_EQ(lecteur.NumeroLigne(), 1);
    EXPECT_EQ(lecteur.SautDeLigneApres(0), QStringLiteral("\r\n"));
    EXPECT_EQ(lecteur.SautDeLigneApres(1), QStringLiteral("\r"));
    EXPECT_EQ(lecteur.SautDeLigneApres(2), QString());
    EXPECT_EQ(lecteur.ReadLine(), QStringLiteral("deux"));
    EXPECT_EQ(lecteur.ReadLine(), QStringLiteral("trois"));
    EXPECT_TRUE(lecteur.Eof());
    // Reading past the end gives an empty text and leaves the line number at 3.
    EXPECT_EQ(lecteur.ReadLine(), QString());
    EXPECT_EQ(lecteur.NumeroLigne(), 3);

    // The stream changed: rewinding reads it again.
    flux.SetDonnees(QByteArray("\xEF\xBB\xBFseule"));
    lecteur.Rembobiner();
    EXPECT_FALSE(lecteur.Eof());
    EXPECT_EQ(lecteur.GetNbLignes(), 1);
    // The three leading bytes are the UTF-8 mark: they set the encoding and stay out of the text.
    EXPECT_EQ(lecteur.EncodageLu(), TEncodage::UTF8());
    EXPECT_EQ(lecteur.AllLines(), QStringList({"seule"}));
}

} // namespace
} // namespace orv
