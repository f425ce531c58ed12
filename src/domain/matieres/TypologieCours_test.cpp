/*
 * Tests the course types table over a freshly initialised time grid, which supplies the default
 * duration. Rows are added through the helper Type, and a test that needs the no-type article
 * stores its number in FNumeroTypologieAucun itself, because creating a type named "Aucun" does
 * not set it. The tests then check the defaults, the name rules, the filtered lists and the
 * emptying.
 */
#include "domain/matieres/TypologieCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class TypologiesCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FTemps = Creer<TParametresTemps>();
        // The grid is initialised before any type is created, since InitialiserArticle reads its
        // places per hour.
        FTemps->Initialiser();
        FTypes = FairePossede<TXiTypologieCours>(FTemps.get());
        NumeroterIdents(*FTypes);
    }

    uint32_t Type(const char* ANom)
    {
        TypeTypologieCours t;
        FTypes->InitialiserArticle(t);
        t.Nom = QString::fromUtf8(ANom);
        return FTypes->CreerCS(t);
    }

    // Declared before FTypes so that it is destroyed after the table that keeps a raw pointer to
    // it.
    Possede<TParametresTemps> FTemps;
    Possede<TXiTypologieCours> FTypes;
};

} // namespace

TEST_F(TypologiesCours, NouveauTypeDUneHeure)
{
    TypeTypologieCours t;
    // A value other than the default, to show that InitialiserArticle resets the field.
    t.AppelObligatoire = TypeAppelObligTypologieCours::aotcOui;
    FTypes->InitialiserArticle(t);
    EXPECT_EQ(t.Duree, 2) << "two places to the hour in a new grid";
    EXPECT_EQ(t.Couleur, clBtnFace);
    EXPECT_EQ(t.AppelObligatoire, TypeAppelObligTypologieCours::aotcNonRenseignee);
    EXPECT_EQ(TXiTypologieCours::CouleurParDefautTypologie(), clBtnFace);
}

TEST_F(TypologiesCours, TypeAucun)
{
    EXPECT_EQ(FTypes->DureeTypologieAucun(), 0) << "no-type article not known yet";
    const uint32_t aucun = Type("Aucun");
    const uint32_t td = Type("TD");
    EXPECT_THROW(Type("AUCUN"), Exception) << "names are unique without regard to case";
    FTypes->FNumeroTypologieAucun = aucun;
    // The article got its duration of 2 from InitialiserArticle; it becomes visible here now that
    // its number is known.
    EXPECT_EQ(FTypes->DureeTypologieAucun(), 2);
    EXPECT_TRUE(FTypes->EstTypologieAucun(aucun));
    EXPECT_FALSE(FTypes->EstTypologieAucun(td));
    EXPECT_FALSE(FTypes->EstTypologieAucun(99));
    EXPECT_FALSE(FTypes->EstModifiable(aucun));
    EXPECT_TRUE(FTypes->EstModifiable(td));
    // For the same unknown number 99, EstTypologieAucun answers false but EstModifiable raises.
    EXPECT_THROW((void)FTypes->EstModifiable(99), EExceptionArticleInexistant);

}

TEST_F(TypologiesCours, AucunEnMajusculesNonModifiable)
{
    // Only the exact name is the no-type article; any case of it cannot be modified.
    const uint32_t majuscules = Type("AUCUN");
    EXPECT_FALSE(FTypes->EstTypologieAucun(majuscules));
    EXPECT_FALSE(FTypes->EstModifiable(majuscules));
}

TEST_F(TypologiesCours, ListesSansTypeAucun)
{
    const uint32_t tp = Type("TP");
    const uint32_t aucun = Type("Aucun");
    const uint32_t cm = Type("CM");
    const uint32_t ds = Type("DS");
    FTypes->FNumeroTypologieAucun = aucun;
    // Creation order, with the second type created left out.
    EXPECT_EQ(FTypes->NumerosArticlesSaufTypologieAucun(), (std::vector<uint32_t>{tp, cm, ds}));
    // The names sort as CM, DS, TP, so the first type created comes last.
    EXPECT_EQ(FTypes->NumerosArticlesSaufTypologieAucunTriesParNom(), (std::vector<uint32_t>{cm, ds, tp}));
    EXPECT_EQ(FTypes->NumeroArticleDeNom(QStringLiteral("cm")), cm);
}

TEST_F(TypologiesCours, PreExistantsOubliesAvecLaTable)
{
    const uint32_t tp = Type("TP");
    FTypes->AjouterPreExistants(tp);
    EXPECT_TRUE(FTypes->ArticlesPreExistants().Contient(tp));
    FTypes->Vider();
    // The set is asked for the old number directly, so this proves that Vider clears it along with
    // the rows.
    EXPECT_FALSE(FTypes->ArticlesPreExistants().Contient(tp));
}
