#include "timetable/requetes/RequetesRessources.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/requetes/TestRequetes.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A group over a class and a part of another class, the class with two parts.
class ConteneursRessources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Groupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
        AutreGroupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("H"));
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Td = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD"));
        Option = b.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        Autre = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6B-TD"));
        RGroupeClasse = b.Contenir(Groupe, Classe);
        RGroupeAutre = b.Contenir(Groupe, Autre);
        b.Contenir(AutreGroupe, Classe);
        RClasseTd = b.Contenir(Classe, Td);
        RClasseOption = b.Contenir(Classe, Option);
    }

    TBaseRequetesEssai b;
    uint32_t Groupe = 0, AutreGroupe = 0, Classe = 0, Td = 0, Option = 0, Autre = 0;
    uint32_t RGroupeClasse = 0, RGroupeAutre = 0, RClasseTd = 0, RClasseOption = 0;
};

} // namespace

TEST_F(ConteneursRessources, ComposantesEtGroupes)
{
    const TRequetesRessources& q = *b.RequetesRessources;
    EXPECT_EQ(q.ListeComposantesDuGroupe(Groupe), (std::vector<uint32_t>{Classe, Autre}));
    EXPECT_EQ(q.ListeComposantesDuGroupe(Classe), (std::vector<uint32_t>{Td, Option}));
    EXPECT_EQ(q.ListeRelationsDesComposantesDuGroupe(Groupe), (std::vector<uint32_t>{RGroupeClasse, RGroupeAutre}));
    EXPECT_EQ(q.ListeGroupesDeComposante(Classe), (std::vector<uint32_t>{Groupe, AutreGroupe}));
    // A class containing a part is no group.
    EXPECT_TRUE(q.ListeGroupesDeComposante(Td).empty());
    EXPECT_EQ(q.ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(Classe).CopierVersTableau(),
              (std::vector<uint32_t>{RClasseTd, RClasseOption}));
    EXPECT_EQ(q.ListeRelationsRessourcesDeRessourceNumero(Classe).size(), 4u);
    EXPECT_EQ(q.RelationsEnRessources({RClasseOption, RGroupeClasse, RClasseOption, 999}),
              (std::vector<uint32_t>{Classe, Option}));
}

TEST_F(ConteneursRessources, RelationEntreDeuxRessources)
{
    const TRequetesRessources& q = *b.RequetesRessources;
    EXPECT_EQ(q.NumeroRelationRessources(Classe, Td), RClasseTd);
    EXPECT_EQ(q.NumeroRelationRessources(Td, Classe), 0u);
    EXPECT_THROW((void)q.NumeroRelationRessources(Classe, 999), EExceptionArticleInexistant);
    EXPECT_THROW((void)q.ListeComposantesDuGroupe(999), EExceptionArticleInexistant);
    EXPECT_THROW((void)q.ListeRelationsRessourcesDeRessourceNumero(999), EExceptionArticleInexistant);
    EXPECT_TRUE(q.ListeGroupesDeComposante(999).empty());
}
