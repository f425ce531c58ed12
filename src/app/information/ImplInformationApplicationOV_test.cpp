/*
 * Checks the exact version texts, the edition's fixed values and the window title of the object
 * made by CreerStandard. A small set of translations is loaded before each test, so the expected
 * strings depend on those words and not on the program's real dictionary. The version texts run
 * through one table of cases; the title is read again after each change of sources on the same
 * object.
 */
#include "app/information/ImplInformationApplicationOV.h"

#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Each test gets a fresh fixture, so sources set by one test do not reach another.
class InformationApplicationOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the words these tests meet are loaded; a new case with another network kind, such
        // as AR_Client, needs its key added here.
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstRiredivod1"), QStringLiteral("Monoposte")},
                                          {QStringLiteral("SupVersionServeur"), QStringLiteral("Serveur")},
                                          {QStringLiteral("SupVersionNet"), QStringLiteral(".Net")},
                                          {QStringLiteral("EcranSupModifie"), QStringLiteral("(modifiée)")},
                                          {QStringLiteral("EcranSupEnModification"), QStringLiteral("en modification")},
                                          {QStringLiteral("EcranSupEnConsultation"), QStringLiteral("en consultation")}}));
    }
    test::TTraductionsEssai FTraductions;
    // Made before SetUp loads the words. That works because StrVersionOV and the title look their
    // words up when called, not when the object is built.
    IPtr<TInformationApplicationOV> FInfo = TInformationApplicationOV::CreerStandard();
};

// One row of the table; the first five fields stand in the order of StrVersionOV's parameters, and
// the rows are filled by position.
struct CasVersion
{
    TypeVersion Version;
    int32_t Niveau;
    TypeApplicationReseau Genre;
    bool AvecNom;
    bool AvecDetail;
    const char* Attendu;
};

TEST_F(InformationApplicationOV, StrVersionOVSelonNiveauGenreEtNumero)
{
    const auto v = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return TypeVersion::FaireVersion(a, b, c, d); };
    // Spaces count in the expected texts. For 4.1 at level 1 with neither name nor detail, one
    // space stands for the missing detail and one precedes the year, giving "  2006".
    const CasVersion cas[] = {
        {v(9, 0, 2, 8), 4, TypeApplicationReseau::AR_Defaut, true, false, "ORVANEL  2011 - 0.2.8"},
        {v(9, 0, 2, 8), 2, TypeApplicationReseau::AR_Defaut, true, false, "ORVANEL  2011 - 0"},
        {v(9, 0, 2, 8), 0, TypeApplicationReseau::AR_Defaut, true, false, "ORVANEL "},
        {v(4, 1, 0, 0), 1, TypeApplicationReseau::AR_Defaut, false, false, "  2006"},
        // Below 4 the number is written and the level is raised to 2.
        {v(3, 1, 0, 0), 1, TypeApplicationReseau::AR_Defaut, true, false, "ORVANEL  3.1"},
        {v(3, 1, 5, 0), 3, TypeApplicationReseau::AR_Defaut, true, false, "ORVANEL  3.1.5"},
        // The network kind: the own one for AR_Defaut, before or after the name.
        {v(9, 0, 2, 8), 4, TypeApplicationReseau::AR_Defaut, true, true, "ORVANEL Monoposte 2011 - 0.2.8"},
        {v(9, 0, 2, 8), 2, TypeApplicationReseau::AR_Serveur, true, true, "Serveur ORVANEL 2011 - 0"},
        {v(9, 0, 2, 8), 1, TypeApplicationReseau::AR_ServeurHttp, true, true, "ORVANEL.Net 2011"},
        // Version 10 and above: only "later than" the running one, no further numbers.
        {v(10, 3, 1, 1), 4, TypeApplicationReseau::AR_Defaut, true, false,
         "ORVANEL  version postérieure à   2011 - 0"},
        {v(12, 0, 0, 0), 1, TypeApplicationReseau::AR_Defaut, false, false, "  version postérieure à   2011 - 0"},
    };
    // toStdString gives UTF-8, so the accented literals above must be compiled as UTF-8 to match.
    // The version and level are printed because all rows share this one assertion.
    for (const CasVersion& c : cas)
        EXPECT_EQ(FInfo->StrVersionOV(c.Version, c.Niveau, c.Genre, c.AvecNom, c.AvecDetail).toStdString(),
                  std::string(c.Attendu))
            << c.Version.NoVersion << "." << c.Version.NoSousVersion << " level " << c.Niveau;
}

// The network kind is not in GetNomApplication: "Riredivod" there comes from the messages, while
// "Monoposte" appears only in texts with detail.
TEST_F(InformationApplicationOV, ValeursDeLEditionEtTexteDeVersionDuProduit)
{
    EXPECT_EQ(FInfo->GetNomProduit(), QStringLiteral("ORVANEL"));
    EXPECT_EQ(FInfo->GetNomApplication(), QStringLiteral("ORVANEL Riredivod"));
    EXPECT_EQ(FInfo->GetNomOzmMessage(), QStringLiteral("ORVANEL 2011"));
    EXPECT_EQ(FInfo->GetIDNomComposant(), QStringLiteral("RIREDIVOD"));
    EXPECT_EQ(FInfo->GetNomLogicielMajFtp(), QStringLiteral("ovm"));
    // The constructors never set this field, so its declared default is what comes back.
    EXPECT_EQ(FInfo->GetTypeApplication(), TypeApplicationSarvex::TA_Undefined);
    EXPECT_EQ(FInfo->GetTypeProduitSarvex(), TypeProduitSarvex::PSX_OV);
    EXPECT_EQ(FInfo->GetVersion().NomApplication(), QStringLiteral("ORVANEL"));
    // Whatever level and label are asked, the product's level-4 text with the name.
    EXPECT_EQ(FInfo->NumeroVersionEnChaine(FInfo->GetVersion(), 1, QStringLiteral("v")),
              QStringLiteral("ORVANEL  2011 - 0.2.8"));
}

TEST_F(InformationApplicationOV, TitreSelonUtilisateurEtBase)
{
    // CreerStandard was given no sources, so both callbacks are empty and only the version part
    // remains, with detail on and the edition's own kind.
    EXPECT_EQ(FInfo->StrTitreApplicationOV(), QStringLiteral("ORVANEL Monoposte 2011 - 0.2.8"));
    FInfo->SetSourcesTitre({[](QString& ANom, bool& AModif) {
                                ANom = QStringLiteral("Martin");
                                AModif = true;
                                return true;
                            },
                            [](QString& AFichier, bool& AModifiee) {
                                AFichier = QStringLiteral("lycee.orv");
                                AModifiee = true;
                                return true;
                            }});
    // "lycee.orv" has 9 characters and loses its last 4, leaving "lycee"; the user part comes
    // before the base part.
    EXPECT_EQ(FInfo->StrTitreApplicationOV(),
              QStringLiteral("ORVANEL Monoposte 2011 - 0.2.8 - Martin en modification - [lycee (modifiée)]"));
    // The whole structure is replaced, so the empty first member also removes the user set above,
    // and "Martin" must disappear from the title.
    FInfo->SetSourcesTitre({{}, [](QString& AFichier, bool& AModifiee) {
                                AFichier = QStringLiteral("college.orv");
                                AModifiee = false;
                                return true;
                            }});
    // With the modified flag false, the closing bracket follows the name directly.
    EXPECT_EQ(FInfo->StrTitreApplicationOV(), QStringLiteral("ORVANEL Monoposte 2011 - 0.2.8 - [college]"));
}

} // namespace
} // namespace orv
