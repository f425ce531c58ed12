// Subjects of a cursus and their labels: one subject once per element, the element found through
// its genre, the nature's stored text.

#include "domain/cursus/MatiereCursus.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using NumerosMatieresCursus = std::vector<uint32_t>;

// The fixture holds one cursus, one module and two subjects, and no subject is placed anywhere
// yet. Googletest builds a new fixture for each test, so the placements made in one test are not
// seen by the next.
class MatieresCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One article goes into each of the two tables. UneMatiereUneFoisParElement asserts that
        // the cursus and the module have the same number, so an extra creation in just one of
        // these tables, ahead of these lines, would break its premise.
        FCursus = T.UnCursus(QStringLiteral("Licence"));
        FModule = T.UnModule(QStringLiteral("Analyse"));
        // Maths is created before Physique so that it has the lower number: RecherchesEtRequetes
        // expects the list by subject number to give Maths first.
        FMaths = T.UneMatiere(QStringLiteral("Maths"));
        FPhysique = T.UneMatiere(QStringLiteral("Physique"));
    }

    TTablesCursusEssai T;
    uint32_t FCursus = 0, FModule = 0, FMaths = 0, FPhysique = 0;
};

} // namespace

// The same string receives each text in turn, so a call that failed to overwrite it would leave
// the previous text and fail its check. The stored text of a nature lacks the NA_ prefix of the
// enumerator.
TEST_F(MatieresCursus, TextesDesEnumerations)
{
    QString texte;
    TypeGenreApportEnChaine(TypeGenreApport::ApportCursus, texte);
    EXPECT_EQ(texte, QStringLiteral("ApportCursus"));
    TypeGenreApportEnChaine(TypeGenreApport::ApportModule, texte);
    EXPECT_EQ(texte, QStringLiteral("ApportModule"));
    TypeNatureApportEnChaine(TypeNatureApport::NA_Obligatoire, texte);
    EXPECT_EQ(texte, QStringLiteral("Obligatoire"));
    TypeNatureApportEnChaine(TypeNatureApport::NA_AuChoix, texte);
    EXPECT_EQ(texte, QStringLiteral("AuChoix")) << "not the value name";

    // A marker text makes an untouched output visible: 7 is no value of either enumeration, and
    // the marker must survive both calls.
    texte = QStringLiteral("inchangé");
    TypeGenreApportEnChaine(TypeGenreApport(7), texte);
    TypeNatureApportEnChaine(TypeNatureApport(7), texte);
    EXPECT_EQ(texte, QStringLiteral("inchangé")) << "a value outside the enumeration writes nothing";
}

TEST_F(MatieresCursus, NouvelArticleEtReferences)
{
    // The credits and the genre are given values other than their defaults first, so that the
    // checks show InitialiserArticle putting them back.
    TypeMatiereCursus m;
    m.ECTS = 3;
    m.GenreApport = TypeGenreApport::ApportModule;
    T.MatieresCursus.InitialiserArticle(m);
    EXPECT_EQ(m.GenreApport, TypeGenreApport::ApportCursus);
    EXPECT_EQ(m.Nature, TypeNatureApport::NA_Obligatoire);
    EXPECT_EQ(m.ECTS, 0.0);

    // The module genre looks in the module table only, although a cursus of that number exists.
    const uint32_t cursus2 = T.UnCursus(QStringLiteral("Master"));
    // With a single module in the table, the number of the second cursus names no module. The
    // refusal below proves that the genre selects the table only while this holds.
    ASSERT_EQ(T.Modules.NombreArticles(), 1u);
    m.NumeroMatiere = FMaths;
    m.GenreApport = TypeGenreApport::ApportModule;
    m.NumeroElement = cursus2;
    // Exactly one reference is wrong, the element: the subject exists and a label number of 0 is
    // allowed.
    EXPECT_EQ(T.MatieresCursus.ListeReferencesInvalides(m).size(), 1);
    EXPECT_THROW(T.MatieresCursus.CreerCS(m), EExceptionReferencementInvalide);
    // Only the genre changes, and the same element number is now found among the cursus. This
    // creation places Maths in cursus2, which the rest of the test builds on.
    m.GenreApport = TypeGenreApport::ApportCursus;
    EXPECT_NE(T.MatieresCursus.CreerCS(m), 0u);

    struct Cas { const char* Quoi; uint32_t Matiere; uint32_t Element; uint32_t Libelle; };
    // Each row spoils one reference and keeps the others valid, so a refusal can come from that
    // one alone. The subject and the element refuse 0, whereas the label has to be a non-zero
    // number without an article to be refused.
    const Cas refuses[] = {
        {"no subject", 0, FModule, 0},
        {"no element", FMaths, 0, 0},
        {"an unknown label", FMaths, FModule, 42},
    };
    for (const Cas& c : refuses) {
        TypeMatiereCursus r;
        r.NumeroMatiere = c.Matiere;
        r.GenreApport = TypeGenreApport::ApportModule;
        r.NumeroElement = c.Element;
        r.NumeroLibelle = c.Libelle;
        EXPECT_THROW(T.MatieresCursus.CreerCS(r), EExceptionReferencementInvalide) << c.Quoi;
    }

    TypeLibelleMatiereCursus libelle;
    libelle.Libelle = QStringLiteral("Tronc commun");
    libelle.ECTS = 6;
    m.NumeroLibelle = T.Libelles.CreerCS(libelle);
    // The article still aims at cursus2, where Maths is already placed, so the subject has to
    // change or the unique key would refuse the creation.
    m.NumeroMatiere = FPhysique;
    const uint32_t avecLibelle = T.MatieresCursus.CreerCS(m);
    EXPECT_EQ(T.MatieresCursus.NumerosArticlesDeLibelleNumero(m.NumeroLibelle), NumerosMatieresCursus{avecLibelle});
    // An article that a placement still names cannot be deleted: avecLibelle holds the label, and
    // both placements made in this test hold cursus2.
    EXPECT_THROW(T.Libelles.DetruireCS(m.NumeroLibelle), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(T.Cursus.DetruireCS(cursus2), EExceptionReferencementArticleSurSuppression);
    EXPECT_NO_THROW(T.Cursus.DetruireCS(FCursus)) << "the other cursus holds nothing";
}

TEST_F(MatieresCursus, UneMatiereUneFoisParElement)
{
    const uint32_t dansModule = T.UneMatiereCursus(FMaths, TypeGenreApport::ApportModule, FModule);
    EXPECT_THROW(T.UneMatiereCursus(FMaths, TypeGenreApport::ApportModule, FModule), EExceptionCreationImpossible);
    // The unique key is genre, element and subject, so another nature does not make a second
    // placement of Maths in the module possible.
    EXPECT_THROW(T.UneMatiereCursus(FMaths, TypeGenreApport::ApportModule, FModule, TypeNatureApport::NA_AuChoix),
                 EExceptionCreationImpossible)
        << "the nature is not part of the key";
    // The cursus and the module have the same article number: the genre tells them apart.
    ASSERT_EQ(FCursus, FModule);
    const uint32_t dansCursus = T.UneMatiereCursus(FMaths, TypeGenreApport::ApportCursus, FCursus);
    EXPECT_NE(dansCursus, 0u);

    EXPECT_EQ(T.MatieresCursus.NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportModule, FModule, FMaths),
              dansModule);
    EXPECT_EQ(T.MatieresCursus.NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportCursus, FCursus, FMaths),
              dansCursus);
    // All three key fields have to match: the cursus holds Maths, but asking for Physique there
    // gives 0 and not a neighbouring entry.
    EXPECT_EQ(T.MatieresCursus.NumeroArticleDeGenreElementEtMatiere(TypeGenreApport::ApportCursus, FCursus, FPhysique),
              0u);
}

TEST_F(MatieresCursus, RecherchesEtRequetes)
{
    const uint32_t module2 = T.UnModule(QStringLiteral("Algèbre"));
    // Created subjects in reverse order: the lists come back by subject number.
    const uint32_t physique = T.UneMatiereCursus(FPhysique, TypeGenreApport::ApportModule, FModule);
    const uint32_t maths = T.UneMatiereCursus(FMaths, TypeGenreApport::ApportModule, FModule);
    const uint32_t mathsCursus = T.UneMatiereCursus(FMaths, TypeGenreApport::ApportCursus, FCursus);
    const uint32_t mathsModule2 = T.UneMatiereCursus(FMaths, TypeGenreApport::ApportModule, module2);

    EXPECT_EQ(T.MatieresCursus.NumerosArticlesDElementNumeroEtGenre(FModule, TypeGenreApport::ApportModule),
              (NumerosMatieresCursus{maths, physique}));
    EXPECT_EQ(T.MatieresCursus.NumerosArticlesDElementNumeroEtGenre(FCursus, TypeGenreApport::ApportCursus),
              NumerosMatieresCursus{mathsCursus});
    // The three placements share one key in the subject index, and the order expected among them
    // is that of their creation: FModule, FCursus, module2.
    EXPECT_EQ(T.MatieresCursus.NumerosArticlesDeMatiereNumero(FMaths),
              (NumerosMatieresCursus{maths, mathsCursus, mathsModule2}));
    EXPECT_EQ(T.MatieresCursus.NombreMatiereCursusDeLElementDuGenre(FModule, TypeGenreApport::ApportModule), 2);
    // The genre counts as much as the number: module2 holds Maths as a module, yet its number
    // asked as a cursus gives 0 and raises nothing.
    EXPECT_EQ(T.MatieresCursus.NombreMatiereCursusDeLElementDuGenre(module2, TypeGenreApport::ApportCursus), 0);
    EXPECT_EQ(T.MatieresCursus.NombreMatiereCursusDeMatiereNumero(FMaths), 3);
    EXPECT_EQ(T.MatieresCursus.NombreMatiereCursusDeMatiereNumero(FPhysique), 1);

    EXPECT_EQ(T.MatieresCursus.NumeroMatiereDeMatiereCursusNumero(physique), FPhysique);
    EXPECT_EQ(T.MatieresCursus.NumeroMatiereDeMatiereCursusNumero(0), 0u);
    // The deletion comes after the counts, which still include this placement. From here on
    // mathsModule2 is a number that names no article, and the walks below use it as such.
    T.MatieresCursus.DetruireCS(mathsModule2);
    EXPECT_EQ(T.MatieresCursus.NumeroMatiereDeMatiereCursusNumero(mathsModule2), 0u) << "a deleted article";

    EXPECT_FALSE(T.MatieresCursus.IlYAUneMatiereCursusDeMatiere({}, FMaths));
    // Physique does not match, so the walk has to go on to the second article to answer true.
    EXPECT_TRUE(T.MatieresCursus.IlYAUneMatiereCursusDeMatiere({physique, maths}, FMaths));
    EXPECT_FALSE(T.MatieresCursus.IlYAUneMatiereCursusDeMatiere({physique}, FMaths));
    // The walk stops at the first match; an unknown number reached before it raises.
    EXPECT_TRUE(T.MatieresCursus.IlYAUneMatiereCursusDeMatiere({maths, mathsModule2}, FMaths));
    // Physique does not match, so the walk reaches the deleted number and raises, whereas the
    // previous list ended at its first entry.
    EXPECT_THROW((void)T.MatieresCursus.IlYAUneMatiereCursusDeMatiere({physique, mathsModule2}, FMaths),
                 EExceptionArticleInexistant);
}

TEST_F(MatieresCursus, LibellesParTexte)
{
    TypeLibelleMatiereCursus l;
    l.Libelle = QStringLiteral("Option");
    const uint32_t a = T.Libelles.CreerCS(l);
    const uint32_t b = T.Libelles.CreerCS(l);  // labels may repeat
    l.Libelle = QStringLiteral("Autre");
    T.Libelles.CreerCS(l);
    // The search ignores case but compares the whole text: OPTION finds both labels in increasing
    // number, Autre is left out, and the prefix Opt finds nothing.
    EXPECT_EQ(T.Libelles.NumerosArticlesDeLibelle(QStringLiteral("OPTION")), (NumerosMatieresCursus{a, b}));
    EXPECT_TRUE(T.Libelles.NumerosArticlesDeLibelle(QStringLiteral("Opt")).empty());
}
