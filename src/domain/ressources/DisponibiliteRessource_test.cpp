/*
 * Checks the availability table against a teacher and a room made before each test. Articles go in
 * through one helper, and the lookups are compared with the article numbers it returned. Some
 * tests cover order and filtering by weeks, others the refusal of bad references, and the last the
 * weeks that wishes and unavailabilities take up at a given place.
 */
#include "domain/ressources/DisponibiliteRessource.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/RessourcesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using Numeros = std::vector<uint32_t>;

// Builds a week set from a literal list, so that an expected value reads like the weeks it holds.
TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

class DisponibilitesRessources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NumeroterIdents(FDispos);
        FDispos.InitialiserReferencement();
        FProf = T.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P"));
        FSalle = T.Ressource(TypeGenreRessource::Salle, QStringLiteral("S"));
    }

    // Stores one article and returns its number. The arguments follow the aggregate order of the
    // article, whose leading 0 is the identifier.
    uint32_t Dispo(uint32_t ARessource, TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                   const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d{0, AGenre, ARessource, ADebut, AFin, ASemaines};
        return FDispos.CreerCS(d);
    }

    // T must stay declared before FDispos: members are built in declaration order, and FDispos
    // takes its resources pointer from T. Destruction runs the other way, so the resources outlive
    // the table that points to them.
    TTablesRessourcesEssai T;
    TXiDisponibiliteRessource FDispos{T.Ressources.get()};
    uint32_t FProf = 0;
    uint32_t FSalle = 0;
};

} // namespace

TEST_F(DisponibilitesRessources, GenreEnTexte)
{
    QString t = QStringLiteral("inchangé");
    EnTexte(TypeGenreDisponibilite::GRDisponibilite, t);
    EXPECT_EQ(t, QStringLiteral("GRDisponibilite"));
    EnTexte(TypeGenreDisponibilite::GRVoeu, t);
    EXPECT_EQ(t, QStringLiteral("GRVoeu"));
    // 7 matches no enumerator, so the text left by the previous call has to survive.
    EnTexte(TypeGenreDisponibilite(7), t);
    EXPECT_EQ(t, QStringLiteral("GRVoeu"));
}

// The unavailability is created first and starts earlier (0 against 4 and 6), yet comes last: the
// kind outranks both the start and the creation order.
TEST_F(DisponibilitesRessources, VoeuxAvantIndisponibilites)
{
    const uint32_t indispo = Dispo(FProf, TypeGenreDisponibilite::GRDisponibilite, 0, 3, Semaines({1}));
    const uint32_t voeu = Dispo(FProf, TypeGenreDisponibilite::GRVoeu, 4, 5, Semaines({1}));
    const uint32_t sansSemaine = Dispo(FProf, TypeGenreDisponibilite::GRVoeu, 6, 7, DomaineVide);
    Dispo(FSalle, TypeGenreDisponibilite::GRVoeu, 0, 1, Semaines({2}));

    EXPECT_EQ(FDispos.NumerosArticlesDeRessourceNumero(FProf), (Numeros{voeu, sansSemaine, indispo}));
    // An article without weeks is never listed.
    EXPECT_EQ(FDispos.ListeDisponibilitesDeRessource(FProf, DomainePlein), (Numeros{voeu, indispo}));
    // The room has a wish in week 2, the teacher has nothing there, so a result here would mean
    // that resources were mixed.
    EXPECT_TRUE(FDispos.ListeDisponibilitesDeRessource(FProf, Semaines({2})).empty());
    EXPECT_TRUE(FDispos.NumerosArticlesDeRessourceNumero(99).empty());
}

TEST_F(DisponibilitesRessources, ReferenceALaRessource)
{
    // 0 stands for no resource and 99 is a number that no resource has here; both must be refused
    // at creation.
    for (uint32_t ressource : {0u, 99u}) {
        TypeDisponibiliteRessource d{0, TypeGenreDisponibilite::GRVoeu, ressource, 0, 1, DomainePlein};
        EXPECT_THROW(FDispos.CreerCS(d), EExceptionReferencementInvalide) << ressource;
    }
}

TEST_F(DisponibilitesRessources, ListeDeRessourcesSansRepetition)
{
    const uint32_t a = Dispo(FSalle, TypeGenreDisponibilite::GRVoeu, 0, 1, Semaines({2}));
    const uint32_t b = Dispo(FProf, TypeGenreDisponibilite::GRDisponibilite, 0, 1, Semaines({2, 3}));
    const uint32_t c = Dispo(FProf, TypeGenreDisponibilite::GRVoeu, 0, 1, Semaines({3}));
    // The teacher is asked for twice and before the room, yet the answer is a, b, c: article
    // numbers ascending, each once. The wish c also stays after the unavailability b, unlike in
    // the lookup for one resource.
    EXPECT_EQ(FDispos.ListeDisponibilitesDeRessources({FProf, FSalle, FProf}, Semaines({2, 3})), (Numeros{a, b, c}));
    EXPECT_EQ(FDispos.ListeDisponibilitesDeRessources({FProf, FProf}, Semaines({3})), (Numeros{b, c}));
    EXPECT_TRUE(FDispos.ListeDisponibilitesDeRessources({FProf, FSalle}, Semaines({40})).empty());
}

TEST_F(DisponibilitesRessources, SemainesIndisponiblesEtVoeuxALaPlace)
{
    Dispo(FProf, TypeGenreDisponibilite::GRDisponibilite, 10, 12, Semaines({3, 4}));
    Dispo(FProf, TypeGenreDisponibilite::GRVoeu, 11, 11, Semaines({20}));
    Dispo(FProf, TypeGenreDisponibilite::GRDisponibilite, 12, 10, DomainePlein); // start after end: no place
    // Covers the tested places but has no week, so it must add nothing to the results.
    Dispo(FProf, TypeGenreDisponibilite::GRDisponibilite, 10, 12, DomaineVide);
    Dispo(FSalle, TypeGenreDisponibilite::GRDisponibilite, 11, 11, Semaines({7}));

    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Ressources;
        uint32_t Place;
        TypeDomaine Recherche;
        TypeDomaine Indispo;
        TypeDomaine Voeux;
    };
    // The range 10 to 12 includes both ends: 10 and 12 match, 9 and 13 do not. In the first case
    // the search {4, 9} meets {3, 4} in week 4, and week 3 comes back as well, since the search
    // selects articles without trimming their weeks.
    const Cas cas[] = {
        {"article meeting the search brings all its weeks", {FProf}, 10, Semaines({4, 9}), Semaines({3, 4}), DomaineVide},
        {"article outside the search", {FProf}, 10, Semaines({9}), DomaineVide, DomaineVide},
        {"first place of the range", {FProf}, 12, DomainePlein, Semaines({3, 4}), DomaineVide},
        {"before the range", {FProf}, 9, DomainePlein, DomaineVide, DomaineVide},
        {"after the range", {FProf}, 13, DomainePlein, DomaineVide, DomaineVide},
        {"two resources united", {FProf, FSalle}, 11, DomainePlein, Semaines({3, 4, 7}), Semaines({20})},
        {"no resource", {}, 11, DomainePlein, DomaineVide, DomaineVide},
    };
    for (const Cas& c : cas) {
        // Weeks 50 and 51 belong to no expected result, so they reveal a call that adds to its
        // arguments instead of replacing them.
        TypeDomaine indispo = Semaines({50});
        TypeDomaine voeux = Semaines({51});
        FDispos.GetDomaineIndipoVoeuxRessources(c.Ressources, c.Place, c.Recherche, indispo, voeux);
        EXPECT_EQ(indispo, c.Indispo) << c.Nom;
        EXPECT_EQ(voeux, c.Voeux) << c.Nom;
    }

    // The search domain may be one of the results.
    TypeDomaine voeux;
    TypeDomaine domaine = Semaines({4});
    // The same object is the search and the first result. Emptying the result before the search
    // has been read would lose week 4 and find nothing.
    FDispos.GetDomaineIndipoVoeuxRessources({FProf}, 10, domaine, domaine, voeux);
    EXPECT_EQ(domaine, Semaines({3, 4}));
}
