// The weeks of one resource in courses: a group brings the resources linked to it along (each on
// the weeks it is free and not already in the course through a linked part), a member that loses
// all its weeks leaves the course, and course editing checks the group relations after a group,
// a class, a TD or an option changed.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OutilsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;
using test::TBaseEssaiVide;

TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }

// A group "G1" of the classes 6A and 6B and of the TD "6C gr1", whose partner part "6C gr2"
// (same class, linked) may already be in the course; a teacher outside any group.
class DomaineRessourceCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    DomaineRessourceCours()
    {
        F.Relier(Classe6C, Td1);
        F.Relier(Classe6C, Td2);
        F.Partition(Classe6C, QStringLiteral("Groupes"), {Td1, Td2});
        F.LienPartie(Td1, Td2);
        F.Relier(Groupe, Classe6A);
        F.Relier(Groupe, Classe6B);
        F.Relier(Groupe, Td1);
    }
    // Each resource with a relation in the course, with the union of its weeks.
    std::map<uint32_t, TypeDomaine> Relations(uint32_t ACours)
    {
        std::map<uint32_t, TypeDomaine> r;
        for (uint32_t n : B.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
            const TypeRelationCours relation = B.XiRelationCours()->Get(n);
            r[relation.NumeroRessource] = Union(r[relation.NumeroRessource], relation.DomaineRelation);
        }
        return r;
    }

    uint32_t Prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Groupe = F.Ressource(G::Groupe, QStringLiteral("G1"));
    uint32_t Classe6A = F.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t Classe6B = F.Ressource(G::Classe, QStringLiteral("6B"));
    uint32_t Classe6C = F.Ressource(G::Classe, QStringLiteral("6C"));
    uint32_t Td1 = F.Ressource(G::TD, QStringLiteral("6C gr1"));
    uint32_t Td2 = F.Ressource(G::TD, QStringLiteral("6C gr2"));
};

TEST_F(DomaineRessourceCours, UnGroupeEntraineSesRessourcesLiees)
{
    enum Ressource { Aucune, RProf, RGroupe, R6A, R6B, RTd1, RTd2 };
    const auto numero = [&](Ressource ARessource) {
        const uint32_t numeros[] = {0, Prof, Groupe, Classe6A, Classe6B, Td1, Td2};
        return numeros[ARessource];
    };
    struct Cas
    {
        const char* Nom;
        Ressource Cible;
        TypeDomaine Ajouter, Enlever;
        std::vector<std::pair<Ressource, TypeDomaine>> Avant;
        std::vector<std::pair<Ressource, TypeDomaine>> Libres; // weeks a resource is free on
        bool Creer;
        bool Reussit;
        std::vector<std::pair<Ressource, TypeDomaine>> Apres;
        bool GroupesVerifies;
    };
    const std::vector<Cas> cas = {
        {"the group and each member created on the weeks added", RGroupe, S(1, 10), {}, {}, {}, true, true,
         {{RGroupe, S(1, 10)}, {R6A, S(1, 10)}, {R6B, S(1, 10)}, {RTd1, S(1, 10)}}, true},
        {"a member in the course gains the weeks", RGroupe, S(5, 10), {}, {{R6A, S(1, 4)}}, {}, true, true,
         {{RGroupe, S(5, 10)}, {R6A, S(1, 10)}, {R6B, S(5, 10)}, {RTd1, S(5, 10)}}, true},
        {"a part is not given the weeks its linked part already holds", RGroupe, S(1, 10), {},
         {{RTd2, S(1, 4)}}, {}, true, true,
         {{RGroupe, S(1, 10)}, {R6A, S(1, 10)}, {R6B, S(1, 10)}, {RTd1, S(5, 10)}, {RTd2, S(1, 4)}}, true},
        {"a member busy elsewhere follows on its free weeks only", RGroupe, S(1, 10), {}, {}, {{R6B, S(1, 5)}},
         true, true, {{RGroupe, S(1, 10)}, {R6A, S(1, 10)}, {R6B, S(1, 5)}, {RTd1, S(1, 10)}}, true},
        {"without creation a member missing from the course refuses (the check still runs, rolled back)", RGroupe, S(5, 10), {},
         {{RGroupe, S(1, 4)}}, {}, false, false, {{RGroupe, S(1, 4)}}, true},
        {"weeks taken from the group are taken from its members; one left empty leaves", RGroupe, {}, S(6, 10),
         {{RGroupe, S(1, 10)}, {R6A, S(1, 10)}, {R6B, S(6, 10)}, {RTd1, S(1, 10)}}, {}, false, true,
         {{RGroupe, S(1, 5)}, {R6A, S(1, 5)}, {RTd1, S(1, 5)}}, true},
        {"a class alone: its group relations checked", R6A, S(1, 10), {}, {}, {}, true, true, {{R6A, S(1, 10)}}, true},
        {"a TD alone", RTd1, S(1, 10), {}, {}, {}, true, true, {{RTd1, S(1, 10)}}, true},
        {"a teacher: no group check", RProf, S(1, 10), {}, {}, {}, true, true, {{RProf, S(1, 10)}}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = Simple(TypeEtatCours::Pose, S(1, 10), 2);
        for (const auto& [ressource, semaines] : c.Avant)
            F.RelationCours(cours, numero(ressource), semaines);
        Edition->Libres.clear();
        for (const auto& [ressource, semaines] : c.Libres)
            Edition->Libres[numero(ressource)] = semaines;
        Edition->GroupesVerifies.clear();

        TypeParamModifDomaineRessource ordre;
        ordre.DRCAAjouter = c.Ajouter;
        ordre.DRCAEnlever = c.Enlever;
        ordre.CreerSiInexistante = c.Creer;
        uint32_t modifies = 0;
        const IPtr<IResultat> r =
            Service->ModifierDomaineRessourceTableau({cours}, numero(c.Cible), ordre, modifies, O::OOT_ContinuerSiErreur);
        EXPECT_EQ(modifies, c.Reussit ? 1u : 0u) << PremierEchec(r).toStdString();

        std::map<uint32_t, TypeDomaine> attendues;
        for (const auto& [ressource, semaines] : c.Apres)
            attendues[numero(ressource)] = semaines;
        EXPECT_EQ(Relations(cours), attendues);
        EXPECT_EQ(Edition->GroupesVerifies, c.GroupesVerifies ? std::vector<uint32_t>{cours} : std::vector<uint32_t>{});
    }
}

} // namespace
} // namespace orv
