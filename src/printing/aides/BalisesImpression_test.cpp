/*
 * Checks the tag texts, the tag list, the conversions between resource kinds and the column names
 * against fixed expected values. The tag tests share a fixture that loads a four-entry dictionary,
 * so their expected texts come either from those entries or from the literals of the tag table.
 * The last two tests load no dictionary.
 */
#include "printing/aides/BalisesImpression.h"
#include "printing/aides/ColonnesCoursManques.h"
#include "printing/aides/GenresImpression.h"

#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using BI = TypeImpBalise;
using GB = TypeGenreBalise;

class BalisesEssai : public ::testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running, so a failed load does not show up
    // as a series of wrong texts.
    void SetUp() override
    {
        // SupConstNom1 and SupConstNom both give "Nom", so two different kinds of tag are written
        // alike in these tests.
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstNom1"), QStringLiteral("Nom")},
                                          {QStringLiteral("SupConstCode"), QStringLiteral("Code")},
                                          {QStringLiteral("SupConstNom"), QStringLiteral("Nom")},
                                          {QStringLiteral("SupConstDate1"), QStringLiteral("Date")}}));
    }
    // GoogleTest builds a new fixture for each test, so the loaded entries do not pass from one
    // test to the next.
    test::TTraductionsEssai FTraductions;
};

} // namespace

TEST_F(BalisesEssai, TextesDesBalises)
{
    EXPECT_EQ(TImpBalise::GetTexteBaliseType(BI::BaliseImpNom), QStringLiteral("<<Nom>>"));
    EXPECT_EQ(TImpBalise::GetTexteBaliseType(BI::BaliseImpLibLong), QStringLiteral("<<LibelléLong>>"));
    // This is the last kind, index 38: an entry added or dropped earlier in the table would shift
    // it and fail here.
    EXPECT_EQ(TImpBalise::GetTexteBaliseType(BI::BaliseMelHFin), QStringLiteral("<<HeureFin>>"));
    // A key the dictionary does not hold gives no tag at all.
    EXPECT_EQ(TImpBalise::GetTexteBaliseType(BI::BaliseImpJour), QString());
    const TImpBalise code(GB::GenreClasseImp, BI::BaliseImpCodDiplome, false);
    EXPECT_EQ(code.TexteBalise(), QStringLiteral("<<CodePromotion>>"));
    // The menu entry comes from the dictionary while the written word above is a literal, which
    // shows that the two are looked up separately.
    EXPECT_EQ(code.TextePopup(), QStringLiteral("Code"));
    EXPECT_EQ(code.TexteGenre(), QStringLiteral("PROMOTION(S)"));
    EXPECT_EQ(TImpBalise(GB::GenreEleveImp, BI::BaliseImpNom).TexteGenre(), QStringLiteral("ETUDIANT"));
    EXPECT_EQ(TImpBalise(GB::GenreEnsembleResa, BI::BaliseMelDemande).TexteGenre(), QStringLiteral("-"));
    EXPECT_EQ(TImpBalise(GB::GenreCoursImp, BI::BaliseImpCode).TextePopup(), QStringLiteral("Code ou nom"));
}

TEST_F(BalisesEssai, Liste)
{
    TImpBaliseListe liste;
    // The method gives the last position rather than a size, hence -1 for no tag and 4 for the
    // five added below.
    EXPECT_EQ(liste.NombreDeBalises(), -1);
    liste.Add(GB::GenreClasseImp, BI::BaliseImpCode);
    liste.Add(GB::GenreClasseImp, BI::BaliseImpNomObjet);
    liste.Add(GB::GenreClasseImp, BI::BaliseImpCodDiplome, false);
    // Goes through the overload that takes ownership of a tag already built; the order of
    // insertion is the same for both.
    liste.Add(FairePossede<TImpBalise>(GB::GenreClasseImp, BI::BaliseImpNomDiplome, false));
    liste.Add(GB::GenreDomaineImp, BI::BaliseImpDate);
    EXPECT_EQ(liste.NombreDeBalises(), 4);
    // Groups start at 0, at the class tags of another genre, and at the period.
    const std::vector<bool> nouveaux = {true, false, true, false, true};
    // The captions run PROMOTION, PROMOTION, PROMOTION(S), PROMOTION(S), DOMAINE, so groups open
    // at 0, 2 and 4. The bound is inclusive because it is a position.
    for (int32_t i = 0; i <= liste.NombreDeBalises(); ++i)
        EXPECT_EQ(liste.EstNouveauGenreNumero(i), nouveaux[size_t(i)]) << i;
    // A negative position answers true before any tag is read.
    EXPECT_TRUE(liste.EstNouveauGenreNumero(-1));

    // Type and genre only: the main-genre flag does not count.
    EXPECT_TRUE(liste.Exist(TImpBalise(GB::GenreClasseImp, BI::BaliseImpCode, false)));
    EXPECT_TRUE(liste.Exist(GB::GenreClasseImp, BI::BaliseImpNomDiplome));
    // The list holds this type, but under the class genre only; both must match.
    EXPECT_FALSE(liste.Exist(GB::GenreProfesseurImp, BI::BaliseImpCode));

    // Case-sensitive presence.
    EXPECT_TRUE(liste.EstTexteBaliseNumeroPresent(4, QStringLiteral("Planning <<Date>>")));
    EXPECT_FALSE(liste.EstTexteBaliseNumeroPresent(4, QStringLiteral("Planning <<DATE>>")));
    EXPECT_EQ(liste.TypeBaliseNumero(2), BI::BaliseImpCodDiplome);
    EXPECT_EQ(liste.GenreBaliseNumero(4), GB::GenreDomaineImp);
    EXPECT_EQ(liste.TexteBaliseNumero(1), QStringLiteral("<<Nom>>"));
    EXPECT_EQ(liste.TexteGenreNumero(0), QStringLiteral("PROMOTION"));
    EXPECT_EQ(liste.TextePopupNumero(4), QStringLiteral("Date (du ... au ...)"));
}

TEST(GenresImpression, Conversions)
{
    using R = TypeGenreRessource;
    using I = TypeGenreRessourceGrilleImp;
    // Each pair is checked in both directions, so these six kinds survive a round trip.
    for (const auto& [ressource, imp] : std::vector<std::pair<R, I>>{{R::Professeur, I::ProfesseurImp},
                                                                     {R::Groupe, I::GroupeImp},
                                                                     {R::Classe, I::ClasseImp},
                                                                     {R::TD, I::TDImp},
                                                                     {R::Option, I::OptionImp},
                                                                     {R::Salle, I::SalleImp}}) {
        EXPECT_EQ(TConvertGenreImp::GenreRessourceToGenreImp(ressource), imp);
        EXPECT_EQ(TConvertGenreImp::GenreImpToGenreRessource(imp), ressource);
    }
    // Students and parents both convert to the teacher kind, so for them the way back does not
    // restore the starting value.
    EXPECT_EQ(TConvertGenreImp::GenreImpToGenreRessource(I::EleveImp), R::Professeur);
    EXPECT_EQ(TConvertGenreImp::GenreImpToGenreRessource(I::ParentImp), R::Professeur);
}

TEST(ColonnesCoursManques, NomsEtLibelles)
{
    using C = TypeColonneCoursManques;
    // The name is not the enumerator's spelling: "Manques" is shortened to "Manq".
    EXPECT_EQ(NomColonneCoursManques(C::ColCoursManquesBidon), QStringLiteral("ColCoursManqBidon"));
    EXPECT_EQ(NomColonneCoursManques(C::ColCoursManquesHOblig), QStringLiteral("ColCoursManqHOblig"));
    EXPECT_EQ(DonnerTexteTriCoursManques(C::ColCoursManquesBidon), QString());
    EXPECT_EQ(DonnerTexteTriCoursManques(C::ColCoursManquesMatiere), QStringLiteral("Matière"));
    EXPECT_EQ(DonnerTexteTriCoursManques(C::ColCoursManquesHCours), QStringLiteral("Tous"));
}

} // namespace orv
