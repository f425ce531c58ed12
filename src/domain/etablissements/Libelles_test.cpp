// The long labels of classes and rooms: at most one per resource, the lookups and the long
// label read, and the references to the resources.

#include "data/xi/ExceptionsXi.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/etablissements/Module.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Fixture with both label tables over one set of test resources. Each test gets fresh tables, so
// numbers and labels do not carry over from one test to the next.
class LibellesLongs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before each test, but a static flag in the function makes later calls return at
        // once.
        InitialiserModule_domain_etablissements();
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&FClasses, &FSalles}) {
            test::NumeroterIdents(*t);
            // Without the declared references, the tables would accept a label for a resource that
            // does not exist.
            t->InitialiserReferencement();
        }
    }

    uint32_t LibelleClasse(uint32_t AClasse, const char* ANom)
    {
        TypeLibelleClasse l{0, AClasse, QString::fromUtf8(ANom)};
        return FClasses.CreerCS(l);
    }

    // Must stay declared before the two tables: their initialisers read T.Ressources, and members
    // are built in declaration order and destroyed in reverse.
    test::TTablesRessourcesEssai T;
    TXiLibelleClasse FClasses{T.Ressources.get()};
    TXiLibelleSalle FSalles{T.Ressources.get()};
};

TEST_F(LibellesLongs, UnLibelleAuPlusParRessource)
{
    const uint32_t seconde = T.Ressource(TypeGenreRessource::Classe, "2A");
    const uint32_t terminale = T.Ressource(TypeGenreRessource::Classe, "TA");
    const uint32_t sansLibelle = T.Ressource(TypeGenreRessource::Classe, "1A");

    const uint32_t l = LibelleClasse(seconde, "Seconde générale A");
    EXPECT_NE(LibelleClasse(terminale, "Seconde générale A"), 0u) << "two classes may share a long label";
    // The index on NumeroClasse is unique, so a second label for the same class throws, whatever
    // its text.
    EXPECT_THROW(LibelleClasse(seconde, "Autre"), Exception);

    EXPECT_EQ(FClasses.NumeroArticleDeClasseNumero(seconde), l);
    EXPECT_EQ(FClasses.NumerosArticlesDeClasseNumero(seconde), std::vector<uint32_t>({l}));
    EXPECT_EQ(FClasses.NomCompletDeClasseNumero(seconde), QStringLiteral("Seconde générale A"));
    EXPECT_EQ(FClasses.NumeroArticleDeClasseNumero(sansLibelle), 0u);
    EXPECT_TRUE(FClasses.NumerosArticlesDeClasseNumero(sansLibelle).empty());
    EXPECT_EQ(FClasses.NomCompletDeClasseNumero(sansLibelle), QString());

    // Changing the label keeps its number.
    TypeLibelleClasse modifie = FClasses.Get(l);
    modifie.NomComplet = QStringLiteral("Seconde A");
    // The record keeps its own NumeroClasse, which the unique index must not take for a duplicate
    // of itself.
    FClasses.ModifierCS(l, modifie);
    EXPECT_EQ(FClasses.NumeroArticleDeClasseNumero(seconde), l);
    EXPECT_EQ(FClasses.NomCompletDeClasseNumero(seconde), QStringLiteral("Seconde A"));
}

TEST_F(LibellesLongs, ReferencesAuxRessources)
{
    const uint32_t salle = T.Ressource(TypeGenreRessource::Salle, "B12");
    TypeLibelleSalle l{0, salle, QStringLiteral("Laboratoire de physique")};
    const uint32_t libelle = FSalles.CreerCS(l);
    EXPECT_EQ(FSalles.NumeroArticleDeSalleNumero(salle), libelle);
    EXPECT_EQ(FSalles.NomCompletDeSalleNumero(salle), QStringLiteral("Laboratoire de physique"));
    EXPECT_THROW(T.Ressources->DetruireCS(salle), EExceptionReferencementArticleSurSuppression)
        << "the label goes first";

    // Two ways to be invalid: 0 is refused by the declaration of the reference, and 999 is the
    // number of no resource here.
    for (uint32_t ressource : {0u, 999u}) {
        TypeLibelleSalle invalide{0, ressource, QStringLiteral("x")};
        EXPECT_THROW(FSalles.CreerCS(invalide), EExceptionReferencementInvalide) << ressource;
        TypeLibelleClasse invalideClasse{0, ressource, QStringLiteral("x")};
        EXPECT_THROW(FClasses.CreerCS(invalideClasse), EExceptionReferencementInvalide) << ressource;
    }

    // Once the label is gone nothing refers to the room, so the deletion refused above now
    // succeeds.
    FSalles.DetruireCS(libelle);
    T.Ressources->DetruireCS(salle);
    EXPECT_EQ(FSalles.NombreArticles(), 0u);
}

} // namespace
} // namespace orv
