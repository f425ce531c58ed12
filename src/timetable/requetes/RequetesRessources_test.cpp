/*
 * Checks how resources contain one another, using a small graph built afresh for each test. The
 * fixture keeps the numbers of the resources and of the relations it creates, and the tests
 * compare query results with them. Some tests add rooms, partitions or part links first, because
 * mothers and linked parts depend on more than containment. The number 999 stands for a resource
 * or relation that does not exist.
 */
#include "timetable/requetes/RequetesRessources.h"

#include "data/xi/ExceptionsXi.h"
#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A group over a class and a part of another class, the class with two parts.
class ConteneursRessources : public ::testing::Test
{
protected:
    // Creation order matters: the lists expected in ascending order rely on resources and
    // relations created earlier having smaller numbers.
    void SetUp() override
    {
        Groupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G"));
        AutreGroupe = b.Ressource(TypeGenreRessource::Groupe, QStringLiteral("H"));
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Td = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD"));
        Option = b.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        Autre = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6B-TD"));
        // Contenir takes the container first and the component second, and gives back the number
        // of the relation, kept for the tests that compare relations.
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
    // Only direct components are listed: Td and Option, held by the class, do not appear under the
    // group.
    EXPECT_EQ(q.ListeComposantesDuGroupe(Groupe), (std::vector<uint32_t>{Classe, Autre}));
    EXPECT_EQ(q.ListeComposantesDuGroupe(Classe), (std::vector<uint32_t>{Td, Option}));
    EXPECT_EQ(q.ListeRelationsDesComposantesDuGroupe(Groupe), (std::vector<uint32_t>{RGroupeClasse, RGroupeAutre}));
    EXPECT_EQ(q.ListeGroupesDeComposante(Classe), (std::vector<uint32_t>{Groupe, AutreGroupe}));
    // A class containing a part is no group.
    EXPECT_TRUE(q.ListeGroupesDeComposante(Td).empty());
    EXPECT_EQ(q.ListeRelationsRessourcesAvecRessourceNumeroEnNumeroRessource1(Classe).CopierVersTableau(),
              (std::vector<uint32_t>{RClasseTd, RClasseOption}));
    // Two relations come from the groups that hold the class and two go to its parts.
    EXPECT_EQ(q.ListeRelationsRessourcesDeRessourceNumero(Classe).size(), 4u);
    // The repeated relation gives its resource once, the unknown 999 is skipped, and the result is
    // sorted: Classe comes first although Option's relation was passed first.
    EXPECT_EQ(q.RelationsEnRessources({RClasseOption, RGroupeClasse, RClasseOption, 999}),
              (std::vector<uint32_t>{Classe, Option}));
}

TEST_F(ConteneursRessources, RelationEntreDeuxRessources)
{
    const TRequetesRessources& q = *b.RequetesRessources;
    EXPECT_EQ(q.NumeroRelationRessources(Classe, Td), RClasseTd);
    // The relation has a direction: asked from part to class it is not found, and 0 is returned
    // without an exception.
    EXPECT_EQ(q.NumeroRelationRessources(Td, Classe), 0u);
    EXPECT_THROW((void)q.NumeroRelationRessources(Classe, 999), EExceptionArticleInexistant);
    EXPECT_THROW((void)q.ListeComposantesDuGroupe(999), EExceptionArticleInexistant);
    EXPECT_THROW((void)q.ListeRelationsRessourcesDeRessourceNumero(999), EExceptionArticleInexistant);
    // Unlike the queries above, this one accepts an unknown number and returns an empty list.
    EXPECT_TRUE(q.ListeGroupesDeComposante(999).empty());
}

TEST_F(ConteneursRessources, MereDUneRessource)
{
    const uint32_t salle = b.Salle(QStringLiteral("L1"));
    const uint32_t seule = b.Salle(QStringLiteral("S"));
    // Standing for 2 rooms makes this resource a room group, so it can be the mother of the room
    // it contains.
    const uint32_t labos = b.Salle(QStringLiteral("Labos"), 2);
    b.Contenir(labos, salle);
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
    // Containment alone does not give a part its mother. Td gets one through this partition, while
    // Autre, held by a group but in no partition, gives 0.
    b.Partition(Classe, {Td, Option});
    const TRequetesRessources& q = *b.RequetesRessources;
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource, Mere;
    };
    for (const Cas& c : {Cas{"partie", Td, Classe}, Cas{"partie sans partition", Autre, 0},
                         Cas{"salle d'un groupe", salle, labos}, Cas{"salle seule", seule, seule},
                         Cas{"classe", Classe, Classe}, Cas{"professeur", prof, prof}, Cas{"inconnue", 999, 0}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(q.NumeroMere(c.Ressource), c.Mere);
    }
}

TEST_F(ConteneursRessources, PartiesDUneRessource)
{
    // 6B has the part Autre; a second part of 6A is linked to Td, Autre is linked to Td too.
    const uint32_t classeB = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    b.Contenir(classeB, Autre);
    const uint32_t td2 = b.Ressource(TypeGenreRessource::TD, QStringLiteral("6A-TD2"));
    b.Contenir(Classe, td2);
    b.Partition(Classe, {Td, Option, td2});
    // This partition gives Autre a class other than Td's, so the link between them crosses
    // classes.
    b.Partition(classeB, {Autre});
    b.LierParties(Td, td2);
    // Here Td is the second end of the link, so Autre is expected after td2, which is reached from
    // Td.
    b.LierParties(Autre, Td);
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
    const TRequetesRessources& q = *b.RequetesRessources;

    EXPECT_TRUE(q.ListePartiesDeRessourceNumero(prof, true).empty());
    EXPECT_TRUE(q.ListePartiesDeRessourceNumero(999, true).empty());
    // The class is listed as it stands and not replaced by its own parts.
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(Groupe, false), (std::vector<uint32_t>{Classe, Autre}));
    // The order is not that of the numbers: td2 was created after Option, yet both TD parts come
    // before it.
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(Classe, false), (std::vector<uint32_t>{Td, td2, Option}));
    // The part of the other class comes only when asked for.
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(Td, false), (std::vector<uint32_t>{Td, td2}));
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(Td, true), (std::vector<uint32_t>{Td, td2, Autre}));
    const uint32_t seul = b.Ressource(TypeGenreRessource::Option, QStringLiteral("Grec"));
    // A part with no link and no partition still lists itself.
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(seul, true), std::vector<uint32_t>{seul});

    // A class is linked to parts when links name it (links between a class and parts).
    b.LierParties(Classe, Autre);
    // td2 is already listed as a component of the class, so this link must not bring it a second
    // time; only Autre is appended below.
    b.LierParties(Classe, td2);
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(Classe, true), (std::vector<uint32_t>{Td, td2, Option, Autre}));
    // A room group lists its rooms, never itself.
    const uint32_t labos = b.Salle(QStringLiteral("Labos"), 2);
    const uint32_t l1 = b.Salle(QStringLiteral("L1"));
    // A relation of the group with itself, which the list must leave out.
    b.Contenir(labos, labos);
    b.Contenir(labos, l1);
    EXPECT_EQ(q.ListePartiesDeRessourceNumero(labos, false), std::vector<uint32_t>{l1});
}
