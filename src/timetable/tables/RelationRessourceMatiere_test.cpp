/*
 * Checks the links between resources and subjects on a small set of teachers, classes and TDs. One
 * test builds five links, reads them back through each lookup, then tries insertions and a
 * deletion that must be refused. The links are entered in an order that differs from the expected
 * one, so the sorting of the lists is really exercised.
 */
#include "timetable/tables/RelationRessourceMatiere.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

struct MatieresDesRessourcesEssai
{
    TTablesCoursEssai C;
    // Declared after C because it takes raw pointers to the tables that C holds.
    TXiRelationRessourceMatiere Liens{C.Matieres.get(), C.R.Ressources.get()};

    MatieresDesRessourcesEssai() { C.Preparer({&Liens}); }

    uint32_t Matiere(const char* ACode)
    {
        TypeMatiere m;
        C.Matieres->InitialiserArticle(m);
        m.CodeMatiere = QString::fromUtf8(ACode);
        m.Libelle = QString::fromUtf8(ACode);
        return C.Matieres->CreerCS(m);
    }
    // Creates one link and returns its article number; AMatierePerso left at 0 means no personal
    // subject. Refusals reach the caller as exceptions.
    uint32_t Lier(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere, uint32_t AMatierePerso = 0)
    {
        TypeRelationRessourceMatiere l;
        Liens.InitialiserArticle(l);
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroMatiere = AMatiere;
        l.NumeroMatierePerso = AMatierePerso;
        return Liens.CreerCS(l);
    }
};

using GenreRM = TypeGenreRessource;

} // namespace

TEST(MatieresDesRessources, LiensParGenreEtListes)
{
    MatieresDesRessourcesEssai E;
    const uint32_t anne = E.C.R.Ressource(GenreRM::Professeur, QStringLiteral("Dupont"), QStringLiteral("Anne"));
    const uint32_t bts = E.C.R.Ressource(GenreRM::Classe, QStringLiteral("BTS1"));
    const uint32_t td = E.C.R.Ressource(GenreRM::TD, QStringLiteral("TD1"));
    const uint32_t maths = E.Matiere("MATHS");
    const uint32_t eco = E.Matiere("ECO");
    const uint32_t mathsAnne = E.Matiere("MATHS-A");

    // Entered first, yet expected third in the subject's list, behind the teacher's link and the
    // link of the lower-numbered resource within the same kind.
    const uint32_t btsMaths = E.Lier(GenreRM::Classe, bts, maths);
    const uint32_t anneEco = E.Lier(GenreRM::Professeur, anne, eco);
    const uint32_t anneMaths = E.Lier(GenreRM::Professeur, anne, maths, mathsAnne);
    const uint32_t tdMaths = E.Lier(GenreRM::TD, td, maths, mathsAnne);
    // The same resource and subject under another kind is another link.
    const uint32_t anneClasseMaths = E.Lier(GenreRM::Classe, anne, maths);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(E.Liens.NumeroArticleDeGenreRessourceEtMatiere(GenreRM::Professeur, anne, maths), anneMaths);
    EXPECT_EQ(E.Liens.NumeroArticleDeGenreRessourceEtMatiere(GenreRM::Classe, anne, maths), anneClasseMaths);
    // The resource has a link to eco, but as Professeur: all three parts of the key must match.
    EXPECT_EQ(E.Liens.NumeroArticleDeGenreRessourceEtMatiere(GenreRM::Classe, anne, eco), 0u);
    // By kind, then resource.
    EXPECT_EQ(E.Liens.NumerosArticlesDeMatiereNumero(maths), (V{anneMaths, anneClasseMaths, btsMaths, tdMaths}));
    EXPECT_EQ(E.Liens.NumerosArticlesDeMatierePersoNumero(mathsAnne), (V{anneMaths, tdMaths}));
    EXPECT_EQ(E.Liens.NumerosArticlesDeRessourceNumero(anne), (V{anneEco, anneMaths, anneClasseMaths}));
    // maths appears twice, once for each kind under which the resource is linked to it.
    EXPECT_EQ(E.Liens.NumerosMatieresDeRessourceNumero(anne), (V{eco, maths, maths}));
    EXPECT_TRUE(E.Liens.NumerosMatieresDeRessourceNumero(99).empty());
    EXPECT_TRUE(E.Liens.NumerosArticlesDeMatiereNumero(0).empty());

    // Refused although the existing link has a personal subject and this one has none: that field
    // is not part of the unique key.
    EXPECT_THROW(E.Lier(GenreRM::Professeur, anne, maths), EExceptionCreationImpossible);
    EXPECT_THROW(E.Lier(GenreRM::Professeur, anne, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Lier(GenreRM::Professeur, anne, 99), EExceptionReferencementInvalide);
    // A personal subject may be 0, but any other number must exist.
    EXPECT_THROW(E.Lier(GenreRM::TD, td, eco, 99), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Lier(GenreRM::TD, 0, eco), EExceptionReferencementInvalide);
    // The five refused insertions left the five original links untouched.
    EXPECT_EQ(E.Liens.NombreArticles(), 5u);
    // This subject is used only as a personal one, and that is enough to block its deletion.
    EXPECT_THROW(E.C.Matieres->DetruireCS(mathsAnne), EExceptionReferencementArticleSurSuppression);

    // Starts from a record already filled in, to show that InitialiserArticle overwrites old
    // values and does not merely rely on the initial ones.
    TypeRelationRessourceMatiere nouveau;
    nouveau.GenreRessource = GenreRM::Salle;
    nouveau.NumeroMatiere = maths;
    E.Liens.InitialiserArticle(nouveau);
    EXPECT_EQ(nouveau.GenreRessource, GenreRM::Professeur);
    EXPECT_EQ(nouveau.NumeroMatiere, 0u);
}
