/*
 * Checks the subject pairs from creation to lookup, on a small set of tables built afresh in each
 * test. One test covers lists, order and refusals, the other a subject paired with itself.
 */
#include "timetable/tables/RelationMatieres.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

struct IncompatibilitesEssai
{
    TTablesCoursEssai C;
    TXiRelationMatieres Relations{C.Matieres.get()};

    // The relation table is set up by hand here; its references must be declared before the first
    // pair, or unknown subjects would not be refused.
    IncompatibilitesEssai()
    {
        NumeroterIdents(Relations);
        Relations.InitialiserReferencement();
    }
    uint32_t Matiere(const char* ACode, uint32_t AMaxHeuresJour = 0)
    {
        TypeMatiere m;
        C.Matieres->InitialiserArticle(m);
        m.CodeMatiere = QString::fromUtf8(ACode);
        m.Libelle = QString::fromUtf8(ACode);
        m.MaxHeuresJour = AMaxHeuresJour;
        return C.Matieres->CreerCS(m);
    }
    // Stores one direction only; a symmetric pair takes two calls.
    uint32_t Incompatible(uint32_t A, uint32_t B)
    {
        TypeRelationMatieres r;
        r.NumeroMatiere1 = A;
        r.NumeroMatiere2 = B;
        return Relations.CreerCS(r);
    }
};

} // namespace

TEST(IncompatibilitesMatieres, PairesEtListes)
{
    IncompatibilitesEssai T;
    const uint32_t maths = T.Matiere("MATHS");
    const uint32_t eps = T.Matiere("EPS");
    const uint32_t arts = T.Matiere("ARTS");
    // The arts pair is created before the eps pair, yet eps has the lower subject number. The
    // lists below put eps first, which shows they follow the partner subject and not the article.
    const uint32_t mathsArts = T.Incompatible(maths, arts);
    const uint32_t mathsEps = T.Incompatible(maths, eps);
    T.Incompatible(arts, maths);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(T.Relations.NumeroArticleDeMatiere1EtMatiere2(maths, arts), mathsArts);
    // Only maths to eps was stored, so the reverse pair is not found.
    EXPECT_EQ(T.Relations.NumeroArticleDeMatiere1EtMatiere2(eps, maths), 0u);
    EXPECT_EQ(T.Relations.NumerosArticlesDeMatiere1Numero(maths), (V{mathsEps, mathsArts}));
    EXPECT_EQ(T.Relations.NumerosMatiere1sDeMatiere2Numero(maths), (V{arts}));
    EXPECT_EQ(T.Relations.MatieresIncompatibles(maths), (V{eps, arts}));
    EXPECT_TRUE(T.Relations.MatieresIncompatibles(99).empty());

    // Refused in turn for a duplicate pair, a zero subject and an unknown subject.
    EXPECT_THROW(T.Incompatible(maths, arts), EExceptionCreationImpossible);
    EXPECT_THROW(T.Incompatible(maths, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(T.Incompatible(99, maths), EExceptionReferencementInvalide);
}

TEST(IncompatibilitesMatieres, AvecElleMeme)
{
    IncompatibilitesEssai T;
    const uint32_t libre = T.Matiere("LIBRE");
    const uint32_t plafonnee = T.Matiere("PLAF", 2);
    T.Incompatible(libre, libre);
    T.Incompatible(plafonnee, plafonnee);
    // A subject with a daily maximum is not reported incompatible with itself.
    EXPECT_EQ(T.Relations.MatieresIncompatibles(libre), (std::vector<uint32_t>{libre}));
    EXPECT_TRUE(T.Relations.MatieresIncompatibles(plafonnee).empty());
}
