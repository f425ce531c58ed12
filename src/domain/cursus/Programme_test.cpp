// Teaching programmes and their contents; the conversion map of the old programme layouts,
// present only for the time of a reading.

#include "domain/cursus/Programme.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosContenus = std::vector<uint32_t>;

// Two teachers are enough to show that a programme name is unique within one resource and free
// across resources. Each test starts with no programme and no content.
class Programmes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FProf = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        FAutreProf = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    }

    // Fills only the owner and the name over an initialised record. An exception from CreerCS
    // passes through, so the tests can wrap this helper in EXPECT_THROW; Contenu works the same
    // way.
    uint32_t Programme(uint32_t ARessource, const QString& ANom)
    {
        TypeProgramme p;
        T.Programmes.InitialiserArticle(p);
        p.NoRessource = ARessource;
        p.Nom = ANom;
        return T.Programmes.CreerCS(p);
    }
    uint32_t Contenu(uint32_t AProgramme, const QString& ANom, int32_t AOrdre)
    {
        TypeProgrammeContenu c;
        T.Contenus.InitialiserArticle(c);
        c.NoProgramme = AProgramme;
        c.Nom = ANom;
        c.NoOrdre = AOrdre;
        c.NbSeance = 2;
        return T.Contenus.CreerCS(c);
    }

    TTablesCursusEssai T;
    uint32_t FProf = 0, FAutreProf = 0;
};

// Stands for a reading of a base with old programme layouts: each programme read gives its
// subject to the map, then the old relations read it back; the reading may fail halfway.
class TLectureAncienneBaseFactice
{
public:
    explicit TLectureAncienneBaseFactice(TXiProgramme& AProgrammes) : FProgrammes(AProgrammes) {}

    void LireBase(bool AEchouer)
    {
        // The guard comes before the first ChargerProgramme, which dereferences the map without
        // checking it. Being a local object, it also frees the map when the exception below leaves
        // the method.
        const TConversionProgrammesPendantLecture conversion(&FProgrammes);
        ChargerProgramme(1, 10);
        ChargerProgramme(2, 20);
        // The failure comes once the map holds two entries and before any relation is read, so
        // MatieresDesRelations gains nothing from a failed reading.
        if (AEchouer)
            throw std::runtime_error("lecture interrompue");
        // Programme 3 was never loaded, so it shows what the map gives for an unknown key: 10, 20,
        // then 0.
        for (uint32_t programme : {1u, 2u, 3u})
            MatieresDesRelations.push_back(FProgrammes.LDictionnaireConversionProgrammme8040->GetValeur(programme));
    }

    std::vector<uint32_t> MatieresDesRelations;

private:
    // May be called only while a conversion guard is alive, as the map does not exist otherwise.
    void ChargerProgramme(uint32_t ANumero, uint32_t AMatiere)
    {
        FProgrammes.LDictionnaireConversionProgrammme8040->SetValeur(ANumero, AMatiere);
    }

    TXiProgramme& FProgrammes;
};

} // namespace

TEST_F(Programmes, NomsUniquesParRessource)
{
    TypeProgramme nouveau;
    nouveau.EstDeploye = true;
    T.Programmes.InitialiserArticle(nouveau);
    EXPECT_FALSE(nouveau.EstDeploye);
    EXPECT_THROW(T.Programmes.CreerCS(nouveau), EExceptionReferencementInvalide) << "a programme needs a resource";

    const uint32_t physique = Programme(FProf, QStringLiteral("Physique"));
    const uint32_t chimie = Programme(FProf, QStringLiteral("Chimie"));
    // The names differ only in case, which the unique key ignores. The same name under the other
    // resource is accepted just after.
    EXPECT_THROW(Programme(FProf, QStringLiteral("PHYSIQUE")), EExceptionCreationImpossible);
    const uint32_t autre = Programme(FAutreProf, QStringLiteral("Physique"));

    EXPECT_EQ(T.Programmes.NumeroArticleDeRessourceEtNom(FProf, QStringLiteral("Physique")), physique);
    EXPECT_EQ(T.Programmes.NumeroArticleDeRessourceEtNom(FAutreProf, QStringLiteral("Physique")), autre);
    EXPECT_EQ(T.Programmes.NumeroArticleDeRessourceEtNom(FAutreProf, QStringLiteral("Chimie")), 0u);
    // Chimie was created after Physique but comes first, so the order is not that of creation.
    EXPECT_EQ(T.Programmes.NumerosArticlesDeRessourceNumero(FProf), (NumerosContenus{chimie, physique})) << "by name";
    // The programme named autre still belongs to this resource, which therefore cannot be deleted.
    EXPECT_THROW(T.C.R.Ressources->DetruireCS(FAutreProf), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Programmes, ContenusDansLOrdre)
{
    const uint32_t p = Programme(FProf, QStringLiteral("Physique"));
    const uint32_t q = Programme(FProf, QStringLiteral("Chimie"));
    // The ranks 3, 1, 2, 2 follow neither the creation order nor the alphabet, so a list sorted on
    // the wrong key would be noticed.
    const uint32_t optique = Contenu(p, QStringLiteral("Optique"), 3);
    const uint32_t mecanique = Contenu(p, QStringLiteral("Mécanique"), 1);
    const uint32_t atomes = Contenu(p, QStringLiteral("Atomes"), 2);
    const uint32_t ondes = Contenu(p, QStringLiteral("Ondes"), 2);  // two contents may share a rank
    Contenu(q, QStringLiteral("Atomes"), 0);                        // another programme, the same name
    // The rank 9 is free, so the refusal comes from the name alone, equal to Optique when case is
    // ignored.
    EXPECT_THROW(Contenu(p, QStringLiteral("optique"), 9), EExceptionCreationImpossible);
    EXPECT_THROW(Contenu(0, QStringLiteral("Seul"), 1), EExceptionReferencementInvalide);

    // By rank, neither by name nor by creation; equal ranks by number.
    EXPECT_EQ(T.Contenus.NumerosArticlesDeProgrammeNumero(p), (NumerosContenus{mecanique, atomes, ondes, optique}));
    EXPECT_EQ(T.Contenus.NumeroArticleDeNoProgrammeEtNom(p, QStringLiteral("Ondes")), ondes);
    EXPECT_EQ(T.Contenus.NumeroArticleDeNoProgrammeEtNom(p, QStringLiteral("Chaleur")), 0u);

    // Moving a content to the front reorders the list.
    TypeProgrammeContenu c = T.Contenus.Get(optique);
    // Rank 0 puts Optique ahead of Mécanique, which has rank 1. The record was read from the table
    // first, so its name, programme and number of sessions are kept by the change.
    c.NoOrdre = 0;
    T.Contenus.ModifierCS(optique, c);
    EXPECT_EQ(T.Contenus.NumerosArticlesDeProgrammeNumero(p), (NumerosContenus{optique, mecanique, atomes, ondes}));
    // A programme number without contents gives an empty list and raises nothing.
    EXPECT_TRUE(T.Contenus.NumerosArticlesDeProgrammeNumero(99).empty());
    // The programme still has contents, so its deletion is refused; they do not disappear along
    // with it.
    EXPECT_THROW(T.Programmes.DetruireCS(p), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Programmes, ConversionPendantLaLectureSeulement)
{
    EXPECT_FALSE(T.Programmes.LDictionnaireConversionProgrammme8040);
    TLectureAncienneBaseFactice lecture(T.Programmes);
    lecture.LireBase(false);
    EXPECT_EQ(lecture.MatieresDesRelations, (std::vector<uint32_t>{10, 20, 0})) << "0 for a programme not read";
    EXPECT_FALSE(T.Programmes.LDictionnaireConversionProgrammme8040) << "freed once the reading ends";

    // The exception has to reach the caller: the guard frees the map on the way out but does not
    // swallow the failure.
    EXPECT_THROW(lecture.LireBase(true), std::runtime_error);
    EXPECT_FALSE(T.Programmes.LDictionnaireConversionProgrammme8040) << "freed when the reading fails";

    // A reading inside another leaves the outer one its map.
    {
        const TConversionProgrammesPendantLecture externe(&T.Programmes);
        // The entry is written before the inner guard opens and closes, so finding 50 again shows
        // that the map was neither freed nor replaced by an empty one.
        T.Programmes.LDictionnaireConversionProgrammme8040->SetValeur(5, 50);
        { const TConversionProgrammesPendantLecture interne(&T.Programmes); }
        // A fatal check, because the next line dereferences the map.
        ASSERT_TRUE(T.Programmes.LDictionnaireConversionProgrammme8040);
        EXPECT_EQ(T.Programmes.LDictionnaireConversionProgrammme8040->GetValeur(5), 50u);
    }
    // The outer guard created the map, so the map goes with the end of its block.
    EXPECT_FALSE(T.Programmes.LDictionnaireConversionProgrammme8040);
}
