// The relations of a course following a change of its weeks: a room of a room group gains no week
// in which the course already holds as many rooms of the group as it stands for, and a group's
// relation loses the weeks a class, TD or option it holds cannot follow.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OutilsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

class AdaptationRelationsCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    static TypeDomaine De(std::initializer_list<uint32_t> ASemaines) { return TBaseEssaiVide::SemainesDe(ASemaines); }

    // The weeks of each relation given, in that order (empty for one that is gone).
    std::vector<TypeDomaine> Semaines(const std::vector<uint32_t>& ARelations)
    {
        std::vector<TypeDomaine> r;
        for (uint32_t n : ARelations)
            r.push_back(B.XiRelationCours()->Existe(n) ? B.XiRelationCours()->Get(n).DomaineRelation : DomaineVide);
        return r;
    }
    // Runs the order on the course alone; it must succeed.
    void Changer(uint32_t ACours, TypeParamModifExistenceCours AOrdre)
    {
        AOrdre.PeriodeAffichage = DomainePlein;
        AOrdre.PlaceFutur = B.ParametresTemps()->NONPLACE();
        TTableauNumeros dest;
        const IPtr<IResultat> r = Service->ModifierDomainesTableau({ACours}, AOrdre, dest, O::OOT_ContinuerSiErreur);
        EXPECT_FALSE(r) << PremierEchec(r).toStdString();
        EXPECT_EQ(dest, TTableauNumeros{ACours});
    }

    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
};

TEST_F(AdaptationRelationsCours, UnGroupeDeSallesNeDonnePasPlusDeSallesQuIlEnCompte)
{
    // A room group of two rooms, a group of three, and a room of its own.
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 2);
    const uint32_t labo1 = F.Salle(QStringLiteral("Labo 1"));
    const uint32_t labo2 = F.Salle(QStringLiteral("Labo 2"));
    F.Relier(labo, labo1);
    F.Relier(labo, labo2);
    const uint32_t atelier = F.Salle(QStringLiteral("Atelier"), 3);
    const uint32_t atelier1 = F.Salle(QStringLiteral("Atelier 1"));
    const uint32_t atelier2 = F.Salle(QStringLiteral("Atelier 2"));
    F.Relier(atelier, atelier1);
    F.Relier(atelier, atelier2);
    const uint32_t seule = F.Salle(QStringLiteral("101"));
    struct Cas
    {
        const char* Nom;
        // The rooms of the course on weeks 1 to 10, in the order of the course's relations.
        std::vector<uint32_t> Salles;
        // Weeks 11 and 12 are added; each room is free on all weeks but these.
        std::map<uint32_t, TypeDomaine> Occupees;
        // The weeks among 11 and 12 each relation ends with.
        std::vector<TypeDomaine> Ajoutees;
    };
    const TypeDomaine s11_12 = S(11, 12);
    const std::vector<Cas> cas = {
        {"le groupe de deux salles tenu deux fois", {labo, labo}, {}, {s11_12, s11_12}},
        {"le groupe et ses deux salles : la troisieme relation n'a pas de salle", {labo, labo1, labo2}, {}, {s11_12, s11_12, {}}},
        {"semaine par semaine : le groupe occupe en 12, la derniere salle n'y prend que 12",
         {labo, labo1, labo2},
         {{labo, De({12})}},
         {De({11}), s11_12, De({12})}},
        {"deux salles d'un groupe de trois", {atelier1, atelier2}, {}, {s11_12, s11_12}},
        {"le groupe de trois tenu deux fois et ses deux salles", {atelier, atelier, atelier1, atelier2}, {},
         {s11_12, s11_12, s11_12, {}}},
        {"une salle hors groupe", {seule, labo1}, {}, {s11_12, s11_12}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Edition->Libres.clear();
        for (const auto& [salle, occupees] : c.Occupees)
            Edition->Libres[salle] = Moins(DomainePlein, occupees);
        // Fixed and waiting: nothing is taken off the grid, only the relations change.
        const uint32_t n = Simple(TypeEtatCours::APoser, S(1, 10));
        F.RelationCours(n, Prof, S(1, 10));
        std::vector<uint32_t> relations;
        for (uint32_t salle : c.Salles)
            relations.push_back(F.RelationCours(n, salle, S(1, 10)));
        TypeParamModifExistenceCours ordre;
        ordre.DCAAjouter = s11_12;
        Changer(n, ordre);
        EXPECT_EQ(Lire(n).DomaineCours, S(1, 12));
        std::vector<TypeDomaine> attendues;
        for (const TypeDomaine& a : c.Ajoutees)
            attendues.push_back(Union(S(1, 10), a));
        EXPECT_EQ(Semaines(relations), attendues);
    }
}

TEST_F(AdaptationRelationsCours, LaRelationDUnGroupeSuitSesMembres)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    const uint32_t langues = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    const uint32_t sport = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Sport"));
    F.Relier(langues, classe);
    F.Relier(langues, td);
    const uint32_t autreClasse = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    F.Relier(sport, autreClasse);
    struct Cas
    {
        const char* Nom;
        bool Mobile;
        uint32_t Groupe;
        uint32_t Membre;
        TypeParamModifExistenceCours Ordre;
        // The member's relation and the group's after the change.
        TypeDomaine MembreApres;
        TypeDomaine GroupeApres;
    };
    TypeParamModifExistenceCours gain;
    gain.DPAAjouter = S(11, 14);
    TypeParamModifExistenceCours retrait;
    retrait.DCAEnlever = S(9, 10);
    // The member is not free on weeks 13 and 14.
    const std::vector<Cas> cas = {
        {"mobile : la classe ne suit pas 13-14, le groupe non plus", true, langues, classe, gain, S(1, 12), S(1, 12)},
        {"mobile : un TD du groupe", true, langues, td, gain, S(1, 12), S(1, 12)},
        {"mobile : un groupe qui ne tient pas la classe garde ses semaines", true, sport, classe, gain, S(1, 12), S(1, 14)},
        {"fixe : des semaines otees aux deux", false, langues, classe, retrait, S(1, 8), S(1, 8)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Edition->Libres.clear();
        Edition->Libres[c.Membre] = S(1, 12);
        const uint32_t n = Simple(TypeEtatCours::APoser, S(1, 10));
        if (c.Mobile)
            Modifier(n, [&](TypeCours& k) {
                k.CoursMobile = true;
                k.DomaineCours = DomaineVide;
                k.NombreSemaines = 4;
                k.Place = B.ParametresTemps()->NONPLACE();
            });
        const uint32_t relationGroupe = F.RelationCours(n, c.Groupe, S(1, 10));
        const uint32_t relationMembre = F.RelationCours(n, c.Membre, S(1, 10));
        Changer(n, c.Ordre);
        EXPECT_EQ(Semaines({relationMembre, relationGroupe}), (std::vector<TypeDomaine>{c.MembreApres, c.GroupeApres}));
    }
}

} // namespace
} // namespace orv
