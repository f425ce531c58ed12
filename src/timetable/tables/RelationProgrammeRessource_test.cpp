/*
 * Checks the links between programmes, subjects and resources: the order of each list, uniqueness
 * within a group, required references, and the two indexes that answer to the name IndexParIdent.
 * The fixture builds the programme, subject and resource tables and puts the link table on top.
 * Groups are created out of order on purpose, so that an order by group cannot be mistaken for an
 * order of creation.
 */
#include "timetable/tables/RelationProgrammeRessource.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;
using namespace orv::test;

namespace {

struct LiensProgrammesEssai
{
    // Must precede Liens, whose initialiser takes pointers to three tables held in T.
    TTablesCursusEssai T;
    TXiRelationProgrammeRessource Liens{T.C.Matieres.get(), &T.Programmes, T.C.R.Ressources.get()};

    // The references of Liens have to be in place once this returns, as the tests expect invalid
    // numbers to be refused.
    LiensProgrammesEssai() { T.C.Preparer({&Liens}); }

    uint32_t Programme(const char* ANom, uint32_t ARessource)
    {
        TypeProgramme p;
        // The names hold accented letters, hence the explicit conversion from UTF-8.
        p.Nom = QString::fromUtf8(ANom);
        p.NoRessource = ARessource;
        return T.Programmes.CreerCS(p);
    }
    // The arguments follow the column order of the unique index: programme, subject, group,
    // resource.
    uint32_t Lier(uint32_t AProgramme, uint32_t AMatiere, uint32_t AGroupe, uint32_t ARessource)
    {
        TypeRelationProgrammeRessource l;
        l.NumeroProgramme = AProgramme;
        l.NumeroMatiere = AMatiere;
        l.IdentRPR = AGroupe;
        l.NumeroRessource = ARessource;
        return Liens.CreerCS(l);
    }
};

} // namespace

TEST(LiensProgrammeRessource, GroupesEtListes)
{
    LiensProgrammesEssai E;
    const uint32_t anne = E.T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"), QStringLiteral("Anne"));
    const uint32_t bts = E.T.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("BTS1"));
    const uint32_t maths = E.T.UneMatiere(QStringLiteral("Maths"));
    const uint32_t eco = E.T.UneMatiere(QStringLiteral("Économie"));
    const uint32_t p1 = E.Programme("Algèbre", anne);
    const uint32_t p2 = E.Programme("Analyse", anne);

    // Group 2 is created before group 1.
    const uint32_t g2Anne = E.Lier(p1, maths, 2, anne);
    const uint32_t g1Bts = E.Lier(p1, maths, 1, bts);
    const uint32_t g1Anne = E.Lier(p1, maths, 1, anne);
    const uint32_t g2Eco = E.Lier(p1, eco, 2, bts);
    const uint32_t autre = E.Lier(p2, maths, 1, anne);

    using V = std::vector<uint32_t>;
    // Group 1 comes first, then group 2, each by link number. The subject has no influence: the
    // economics link is last because it was created last in its group.
    EXPECT_EQ(E.Liens.NumerosArticlesDeProgrammeNumero(p1), (V{g1Bts, g1Anne, g2Anne, g2Eco}));
    // The first programme's links precede the second's. Inside a programme the link number
    // decides, so the group 2 link, created earlier, comes before the group 1 link.
    EXPECT_EQ(E.Liens.NumerosArticlesDeRessourceNumero(anne), (V{g2Anne, g1Anne, autre}));
    EXPECT_EQ(E.Liens.NumerosArticlesDeMatiereNumero(maths), (V{g2Anne, g1Bts, g1Anne, autre}));
    EXPECT_EQ(E.Liens.NumerosArticlesDeMatiereNumero(eco), (V{g2Eco}));
    EXPECT_EQ(E.Liens.NumeroArticleDeProgrammeRessourceEtMatiere(p1, maths, 1, anne), g1Anne);
    // Each of these two searches differs from existing links in one or more columns: group 3 was
    // never used, and the second programme has no economics link.
    EXPECT_EQ(E.Liens.NumeroArticleDeProgrammeRessourceEtMatiere(p1, maths, 3, anne), 0u);
    EXPECT_EQ(E.Liens.NumeroArticleDeProgrammeRessourceEtMatiere(p2, eco, 1, anne), 0u);
    EXPECT_TRUE(E.Liens.NumerosArticlesDeProgrammeNumero(99).empty());
    EXPECT_TRUE(E.Liens.NumerosArticlesDeRessourceNumero(0).empty());

    // A resource once per group of a programme and subject; two groups may both hold it.
    EXPECT_THROW(E.Lier(p1, maths, 2, anne), EExceptionCreationImpossible);
    // Group 3 is still unused, so uniqueness cannot explain these three refusals; the 0 or the 99
    // does.
    EXPECT_THROW(E.Lier(0, maths, 3, anne), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Lier(p1, 0, 3, anne), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Lier(p1, maths, 3, 99), EExceptionReferencementInvalide);
    EXPECT_EQ(E.Liens.NombreArticles(), 5u);

    // What a link names cannot go while the link is there.
    EXPECT_THROW(E.T.Programmes.DetruireCS(p2), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(E.T.C.Matieres->DetruireCS(eco), EExceptionReferencementArticleSurSuppression);
    // This was the second programme's last link, so the destruction refused above now succeeds.
    E.Liens.DetruireCS(autre);
    E.T.Programmes.DetruireCS(p2);
    EXPECT_EQ(E.T.Programmes.NombreArticles(), 1u);
}

TEST(LiensProgrammeRessource, IndexParIdentSuitLesGroupes)
{
    LiensProgrammesEssai E;
    const uint32_t anne = E.T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"), QStringLiteral("Anne"));
    const uint32_t maths = E.T.UneMatiere(QStringLiteral("Maths"));
    const uint32_t p = E.Programme("Algèbre", anne);
    // Creating groups 3, 1, 2 makes the group order differ from the order of creation.
    for (uint32_t groupe : {3u, 1u, 2u})
        E.Lier(p, maths, groupe, anne);

    auto valeurs = [&](TIndexComparaison<TypeRelationProgrammeRessource>* AIndex, bool AGroupes) {
        std::vector<uint32_t> r;
        TypeRelationProgrammeRessource a;
        // The loop has no step expression because LireSuivant both reads the next article into a
        // and advances; it returns false at the end.
        for (auto it = AIndex->FromStart(); it.LireSuivant(a);)
            r.push_back(AGroupes ? a.IdentRPR : a.Ident);
        return r;
    };
    using V = std::vector<uint32_t>;
    // The table's own method hides the inherited one of the same name, so the plain call walks the
    // group numbers.
    EXPECT_EQ(valeurs(E.Liens.IndexParIdent(), true), (V{1, 2, 3}));
    // The framework's ident index is still there, in ident order.
    const V idents = valeurs(E.Liens.TXiClientServeur<TypeRelationProgrammeRessource>::IndexParIdent(), false);
    ASSERT_EQ(idents.size(), 3u);
    EXPECT_TRUE(std::is_sorted(idents.begin(), idents.end()));
    // Read by ident, the groups do not come out as 1, 2, 3, which proves that the two calls reach
    // different indexes.
    EXPECT_NE(valeurs(E.Liens.TXiClientServeur<TypeRelationProgrammeRessource>::IndexParIdent(), true), (V{1, 2, 3}));
}
