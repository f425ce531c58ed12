#include "screens/impression/listecours/BlocsCours.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace orv;

namespace {

TypeDomaine SemainesBlocsCours(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

std::vector<std::vector<uint32_t>> EnSemainesBlocsCours(const std::vector<TypeDomaine>& ABlocs)
{
    std::vector<std::vector<uint32_t>> r;
    for (const TypeDomaine& d : ABlocs)
        r.push_back(d.EnTableau());
    return r;
}

} // namespace

TEST(BlocsCours, ParSeanceUnBlocDesQueLesRessourcesPresentesChangent)
{
    struct Cas {
        const char* Nom;
        TypeDomaine Traitement;
        std::vector<TypeDomaine> Presences;
        std::vector<std::vector<uint32_t>> Attendu;
    };
    const TypeDomaine sixSemaines = SemainesBlocsCours({1, 2, 3, 4, 5, 6});
    const Cas cas[] = {
        {"une salle absente une semaine", sixSemaines,
         {sixSemaines, SemainesBlocsCours({1, 2, 4, 5, 6})},
         {{1, 2}, {3}, {4, 5, 6}}},
        {"les memes ressources partout", sixSemaines, {sixSemaines, sixSemaines}, {{1, 2, 3, 4, 5, 6}}},
        {"une semaine hors traitement ne coupe pas", SemainesBlocsCours({1, 2, 4, 5}),
         {SemainesBlocsCours({1, 2, 4, 5})}, {{1, 2, 4, 5}}},
        {"un professeur qui arrive puis repart", sixSemaines,
         {SemainesBlocsCours({3, 4})}, {{1, 2}, {3, 4}, {5, 6}}},
        {"sans ressource", SemainesBlocsCours({2, 9}), {}, {{2, 9}}},
        {"sans semaine", DomaineVide, {sixSemaines}, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EnSemainesBlocsCours(BlocsParSeance(c.Traitement, c.Presences)), c.Attendu) << c.Nom;
}

TEST(BlocsCours, ParPeriodeLesPeriodesCoupeesParLesPresences)
{
    struct Cas {
        const char* Nom;
        TypeDomaine Traitement;
        TypeDomaine SemainesCours;
        std::vector<TypeDomaine> Presences;
        std::vector<std::vector<uint32_t>> Attendu;
    };
    const TypeDomaine traitement = SemainesBlocsCours({1, 2, 3, 4, 8, 9, 10});
    const TypeDomaine dixSemaines = SemainesBlocsCours({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Cas cas[] = {
        {"sans presence", traitement, dixSemaines, {DomaineVide}, {{1, 2, 3, 4}, {8, 9, 10}}},
        {"une periode dedans, l'autre dehors", traitement, dixSemaines,
         {SemainesBlocsCours({1, 2, 3, 4})}, {{1, 2, 3, 4}, {8, 9, 10}}},
        // Inside and outside stretches of each period, and the presence weeks between the
        // periods as a run of their own.
        {"des periodes coupees", traitement, dixSemaines,
         {SemainesBlocsCours({3, 4, 5, 6, 7, 8, 9})}, {{1, 2}, {3, 4}, {5, 6, 7}, {8, 9}, {10}}},
        {"presence hors des semaines du cours ignoree", traitement, SemainesBlocsCours({1, 2, 3, 4, 8, 9, 10}),
         {SemainesBlocsCours({4, 5, 6})}, {{1, 2, 3}, {4}, {8, 9, 10}}},
        {"deux ressources", traitement, dixSemaines,
         {SemainesBlocsCours({1, 2}), SemainesBlocsCours({9, 10})}, {{1, 2}, {3, 4}, {8}, {9, 10}}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EnSemainesBlocsCours(BlocsParPeriode(c.Traitement, c.SemainesCours, c.Presences)), c.Attendu)
            << c.Nom;
    }
}

TEST(BlocsCours, CadresLignesEtSallesComptees)
{
    struct CasCadre { int32_t Indice, Nombre; uint8_t Attendu; };
    const CasCadre cadres[] = {{0, 1, 15}, {0, 2, 13}, {1, 2, 7}, {0, 3, 13}, {1, 3, 5}, {2, 3, 7}};
    for (const CasCadre& c : cadres)
        EXPECT_EQ(CodeCadreBloc(c.Indice, c.Nombre), c.Attendu) << c.Indice << "/" << c.Nombre;

    EXPECT_EQ(NombreLignesBloc(3, 0, 1, 0), 3);
    EXPECT_EQ(NombreLignesBloc(0, 0, 0, 0), 1);
    EXPECT_EQ(NombreLignesBloc(1, 2, 1, 5), 5);

    EXPECT_EQ(GrouperRessourcesRepetees({4, 4, 7, 4}),
              (std::vector<TypeRessourceComptee>{{4, 2}, {7, 1}, {4, 1}}));
    EXPECT_TRUE(GrouperRessourcesRepetees({}).empty());
    EXPECT_EQ(LibelleSalleComptee(QStringLiteral("B12"), 2), QStringLiteral("B12 (2)"));
    EXPECT_EQ(LibelleSalleComptee(QStringLiteral("B12"), 1), QStringLiteral("B12"));
}
