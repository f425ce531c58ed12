/*
 * Runs the room queries against small bases built in memory and compares the answers with the
 * numbers handed out at creation. The first test builds two groups that share a room, a room on
 * its own and a teacher, then asks what counts as a group, which group a room belongs to and what
 * a group contains. The second isolates the search for a room's group when the neighbouring
 * relation belongs to another room.
 */
#include "timetable/requetes/RequetesSalles.h"

#include "timetable/testing/RequetesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

std::vector<uint32_t> ValeursEnsemble(const EnsembleCardinal& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

} // namespace

TEST(RequetesSalles, GroupesDeSallesEtLeursSalles)
{
    TBaseRequetesEssai b;
    const uint32_t groupe = b.Salle(QStringLiteral("Labos"), 3);
    const uint32_t autreGroupe = b.Salle(QStringLiteral("Amphis"), 2);
    const uint32_t s1 = b.Salle(QStringLiteral("L1"));
    const uint32_t s2 = b.Salle(QStringLiteral("L2"));
    const uint32_t seule = b.Salle(QStringLiteral("S"));
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"));
    b.Contenir(groupe, groupe); // a relation of the group with itself is ignored
    const uint32_t r1 = b.Contenir(groupe, s1);
    const uint32_t r2 = b.Contenir(groupe, s2);
    b.Contenir(autreGroupe, s2);
    const TRequetesSalles& q = *b.RequetesSalles;

    EXPECT_TRUE(q.EstUnGroupeDeSalles(groupe));
    EXPECT_FALSE(q.EstUnGroupeDeSalles(s1)); // one room only
    EXPECT_FALSE(q.EstUnGroupeDeSalles(prof));
    EXPECT_FALSE(q.EstUnGroupeDeSalles(999u));
    // The overload on a list filters it: s1 falls out because it stands for one room, and the last
    // entry because of its genre, although its number is that of a group.
    EXPECT_EQ(ValeursEnsemble(q.EstUnGroupeDeSalles(TypeRessourceExDynArray{
                  CreerRessourceEx(TypeGenreRessourceEx::SalleEx, s1),
                  CreerRessourceEx(TypeGenreRessourceEx::SalleEx, autreGroupe),
                  CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, groupe)})),
              std::vector<uint32_t>{autreGroupe});

    EXPECT_EQ(q.NombreOccurrences(groupe), 3);
    EXPECT_EQ(q.NombreOccurrences(prof), 0);
    EXPECT_EQ(q.NombreOccurrences(999), 0);

    // The room's own relation with itself is skipped; with two groups the smallest answers.
    EXPECT_EQ(q.NumeroGroupeDeSalles(s1), groupe);
    EXPECT_EQ(q.NumeroGroupeDeSalles(s2), groupe);
    EXPECT_EQ(q.NumeroGroupeDeSalles(seule), 0u);
    // The group is contained in nothing but itself, and that relation does not make it its own
    // group.
    EXPECT_EQ(q.NumeroGroupeDeSalles(groupe), 0u);
    EXPECT_EQ(q.NumeroGroupeDeSalles(prof), 0u);

    EXPECT_EQ(ValeursEnsemble(q.ListeSallesDuGroupeDeSalles(groupe)), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(ValeursEnsemble(q.ListeRelationsSallesDuGroupeDeSalles(groupe)), (std::vector<uint32_t>{r1, r2}));
    EXPECT_TRUE(q.ListeSallesDuGroupeDeSalles(seule).EstVide());
}

TEST(RequetesSalles, SalleAvecSaPropreRelationEtSansGroupe)
{
    TBaseRequetesEssai b;
    const uint32_t salle = b.Salle(QStringLiteral("S"));
    const uint32_t suivante = b.Salle(QStringLiteral("T"), 2);
    b.Contenir(salle, salle);
    // U is created inside the call, so this relation has nothing to do with S: it is the neighbour
    // that a lookup for S must not take for its own.
    b.Contenir(suivante, b.Salle(QStringLiteral("U")));
    // After the room's own relation comes another room's: the room has no group.
    EXPECT_EQ(b.RequetesSalles->NumeroGroupeDeSalles(salle), 0u);
}
