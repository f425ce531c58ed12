#include "business/relations/LiensPartieRegles.h"
#include "business/relations/Module.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourceEleveRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/testing/ReferentielEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/testing/BaseOVEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace orv {
namespace {

using G = TypeGenreRessource;

// The rules asked over a base that is not the open one: the open base (rank 0) is the relations
// fixture, the other (rank 1) a small school of its own — a teacher, a class 5C with two TD
// groups linked to each other, a group holding the class, a student of 5C and a course of the
// teacher and the class, protected by a user other than the connected one. Numbers mean other
// rows in each base, so an answer read from the wrong base shows.
class ReglesSurAutreBase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    void SetUp() override
    {
        Seconde.emplace(F);
        Autre.Base = Seconde->Base;

        // Three rooms first: the resources of this base do not stand at the open base's numbers.
        for (const char* nom : {"A1", "A2", "A3"})
            (void)Autre.Salle(QString::fromLatin1(nom));
        Dupont = Autre.Ressource(G::Professeur, QStringLiteral("Dupont"));
        Autre.Relier(Dupont, Dupont);
        Classe5C = Autre.Ressource(G::Classe, QStringLiteral("5C"));
        Autre.Relier(Classe5C, Classe5C);
        TD5CG1 = Autre.Ressource(G::TD, QStringLiteral("5C G1"));
        TD5CG2 = Autre.Ressource(G::TD, QStringLiteral("5C G2"));
        RelationClasseG1 = Autre.Relier(Classe5C, TD5CG1);
        Autre.Relier(Classe5C, TD5CG2);
        Autre.Partition(Classe5C, QStringLiteral("Groupes"), {TD5CG1, TD5CG2});
        Autre.LienPartie(TD5CG2, TD5CG1);
        Cinquiemes = Autre.Ressource(G::Groupe, QStringLiteral("Cinquièmes"));
        Autre.Relier(Cinquiemes, Cinquiemes);
        Autre.Relier(Cinquiemes, Classe5C);
        Alice = Autre.Eleve(QStringLiteral("Alice"));
        Autre.Inscrire(Alice, Classe5C);

        // The users 1 and 2 of the users file, their copies in this base; 2 is the connected one.
        uint32_t copies[3] = {};
        for (uint32_t u : {1u, 2u}) {
            TypeCopieUtilisateur c;
            Autre.Base->XiCopieUtilisateur()->InitialiserArticle(c);
            c.NoOriginal = u;
            copies[u] = Autre.Base->XiCopieUtilisateur()->CreerCS(c);
        }
        F.Connecte->Numero = 2;
        const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
        Libre = Autre.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, annee);
        Protege = Autre.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, annee);
        TypeCours c = Autre.Base->XiCours()->Get(Protege);
        c.Protection = TypeProtectionAcces::AccesProtege;
        c.Proprietaire = copies[1];
        Autre.Base->XiCours()->ModifierCS(Protege, c);
        RelationProtegeDupont = Autre.RelationCours(Protege, Dupont, annee);
        Autre.RelationCours(Protege, Classe5C, annee);
    }
    // Where the cursors of a base stand.
    struct TypeCurseurs
    {
        uint32_t Ressource = 0, Relation = 0, Cours = 0, Eleve = 0;
        bool operator==(const TypeCurseurs&) const = default;
    };
    static TypeCurseurs Curseurs(TBaseXiOV& ABase)
    {
        return {ABase.XiRessource()->_Courant()->Numero(), ABase.XiRelationRessources()->_Courant()->Numero(),
                ABase.XiCours()->_Courant()->Numero(), ABase.XiEleve()->_Courant()->Numero()};
    }

    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;
    std::optional<test::TBaseEssaiSeconde> Seconde;
    test::TRemplissageBaseEssai Autre;
    uint32_t Dupont = 0, Classe5C = 0, TD5CG1 = 0, TD5CG2 = 0, Cinquiemes = 0, Alice = 0;
    uint32_t RelationClasseG1 = 0, Libre = 0, Protege = 0, RelationProtegeDupont = 0;
};

TEST_F(ReglesSurAutreBase, LesReglesLisentLaBaseDonneeSansToucherLaBaseOuverte)
{
    // Both bases' cursors somewhere the rules do not look.
    ASSERT_TRUE(B.XiRessource()->_Courant()->Acceder(F.Durand));
    ASSERT_TRUE(B.XiRelationRessources()->_Courant()->Acceder(
        TRelationRessources::NumeroRelationEntreRessources(B, F.Classe6A, F.TD6AG1)));
    ASSERT_TRUE(B.XiCours()->_Courant()->Acceder(F.MathsA));
    TBaseXiOV& A = *Autre.Base;
    ASSERT_TRUE(A.XiRessource()->_Courant()->Acceder(Dupont));
    ASSERT_TRUE(A.XiCours()->_Courant()->Acceder(Libre));
    const TypeCurseurs ouverte = Curseurs(B);
    const TypeCurseurs autre = Curseurs(A);

    struct Cas
    {
        const char* Nom;
        std::function<uint32_t(TBaseXiOV&)> Question;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"la seconde extrémité d'une relation",
         [&](TBaseXiOV& ABaseLue) { return TRelationRessources::NumeroRessourceDeRelation(ABaseLue, RelationClasseG1); },
         TD5CG1},
        {"la relation entre une classe et sa partie",
         [&](TBaseXiOV& ABaseLue) { return TRelationRessources::NumeroRelationEntreRessources(ABaseLue, Classe5C, TD5CG1); },
         RelationClasseG1},
        {"la classe d'une partie",
         [&](TBaseXiOV& ABaseLue) { return TRelationRessources::NumeroClasseDeRessource(ABaseLue, TD5CG2); }, Classe5C},
        {"le nombre de parties d'une classe",
         [&](TBaseXiOV& ABaseLue) { return TRelationRessources::NombrePartiesDeRessource(ABaseLue, Classe5C); }, 2},
        {"le groupe qui tient une classe",
         [&](TBaseXiOV& ABaseLue) {
             const std::vector<uint32_t> g = TRelationRessources::ListeGroupesDeRessource(ABaseLue, G::Classe, Classe5C);
             return g.size() == 1 ? g.front() : 0u;
         },
         Cinquiemes},
        {"une classe et ses parties apparentées",
         [&](TBaseXiOV& ABaseLue) { return uint32_t(RessourcesApparentees(ABaseLue, Classe5C, AvecParties).size()); }, 3},
        {"deux parties liées",
         [&](TBaseXiOV& ABaseLue) { return uint32_t(TLiensPartie::SontRessourcesLieesParPartie(ABaseLue, TD5CG1, TD5CG2)); },
         1},
        {"un élève dans sa classe",
         [&](TBaseXiOV& ABaseLue) { return uint32_t(EleveDansClasse(ABaseLue, Alice, Classe5C)); }, 1},
        {"la relation d'un cours et de son professeur",
         [&](TBaseXiOV& ABaseLue) { return NumeroRelationCoursEtRessource(ABaseLue, Protege, Dupont); },
         RelationProtegeDupont},
        {"un cours protégé contre l'utilisateur connecté de cette base",
         [&](TBaseXiOV& ABaseLue) { return uint32_t(CoursProtegePourUtilisateurConnecte(ABaseLue, Protege)); }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Question(A), c.Attendu);
        EXPECT_EQ(Curseurs(A), autre);
        EXPECT_EQ(Curseurs(B), ouverte);
        // The same numbers mean other rows in the open base: its answer is another.
        EXPECT_NE(c.Question(B), c.Attendu);
        EXPECT_EQ(Curseurs(B), ouverte);
    }
}

} // namespace
} // namespace orv
