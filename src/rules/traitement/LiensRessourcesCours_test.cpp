/*
 * Checks the link, group-addition and part-removal rules of TLiensRessourcesCours, then the
 * coherence check and repair of a course's groups in TGroupesDuCours, against one small school
 * built in an empty base. The fixture is built anew for each test, so a course added by one test
 * is not seen by another. Its placed courses and its one unavailability provide the collisions
 * that the code tables expect. The repair tests hand in a service that logs each request before
 * passing it on, so both the verdict and the requests made can be compared.
 */
#include "rules/traitement/GroupesDuCours.h"
#include "rules/traitement/LiensRessourcesCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/objet/IPtr.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;
using G = TypeGenreRessource;

// Students in classes 6A (G1, G2), 6B (G1), 6C (G1), 6D (G1), 6E (G1); group "Langues" holds
// 6A G1 and 6B G1, group "6A" holds 6A G1 and 6A G2. 6A G2 and 6B G1 both have a course at
// place 5; 6C and "Langues" both at place 7; "Langues" again at place 9, where 6D is
// unavailable on two weeks.
class LiensRessourcesEssai : public ::testing::Test
{
protected:
    // Must stay the first member: the initialisers below create their records in it, and members
    // are initialised in declaration order.
    test::TBaseEssaiVide F;
    uint32_t Prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Salle = F.Salle(QStringLiteral("101"));
    uint32_t C6A = F.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t A1 = F.Ressource(G::TD, QStringLiteral("6A G1"));
    uint32_t A2 = F.Ressource(G::TD, QStringLiteral("6A G2"));
    uint32_t C6B = F.Ressource(G::Classe, QStringLiteral("6B"));
    uint32_t B1 = F.Ressource(G::TD, QStringLiteral("6B G1"));
    uint32_t C6C = F.Ressource(G::Classe, QStringLiteral("6C"));
    uint32_t CC1 = F.Ressource(G::TD, QStringLiteral("6C G1"));
    uint32_t C6D = F.Ressource(G::Classe, QStringLiteral("6D"));
    uint32_t D1 = F.Ressource(G::TD, QStringLiteral("6D G1"));
    uint32_t C6E = F.Ressource(G::Classe, QStringLiteral("6E"));
    uint32_t E1 = F.Ressource(G::TD, QStringLiteral("6E G1"));
    uint32_t Langues = F.Ressource(G::Groupe, QStringLiteral("Langues"));
    uint32_t Groupe6A = F.Ressource(G::Groupe, QStringLiteral("Groupe 6A"));

    LiensRessourcesEssai()
    {
        // The first pair is spelled out so that the list's element type can be deduced; the braces
        // after it convert to that type.
        for (auto [c, p] : {std::pair{C6A, A1}, {C6A, A2}, {C6B, B1}, {C6C, CC1}, {C6D, D1}, {C6E, E1}})
            F.Relier(c, p);
        F.Partition(C6A, QStringLiteral("Groupes"), {A1, A2});
        F.Partition(C6B, QStringLiteral("Groupes"), {B1});
        F.Partition(C6C, QStringLiteral("Groupes"), {CC1});
        F.Partition(C6D, QStringLiteral("Groupes"), {D1});
        F.Partition(C6E, QStringLiteral("Groupes"), {E1});
        // Group membership goes through the same Relier call as the link from a class to its part,
        // with the group in the class's position.
        F.Relier(Langues, A1);
        F.Relier(Langues, B1);
        F.Relier(Groupe6A, A1);
        F.Relier(Groupe6A, A2);
        // A2 and B1 share no group, so this pair of courses at place 5 is what makes their link
        // fail on timetables rather than on affiliation.
        CoursPose(5, {A2});
        CoursPose(5, {B1});
        // The course is given to the class and not to CC1, so a collision found for CC1 has to
        // come from its class.
        CoursPose(7, {C6C});
        CoursPose(7, {Langues});
        CoursPose(9, {Langues});
        TypeDisponibiliteRessource d;
        // Fills the record with its defaults first; the fields set below would be lost if this ran
        // after them.
        F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = C6D;
        d.PlaceDebut = 9;
        d.PlaceFin = 9;
        // Semaines includes both ends: weeks 1 and 2 here, which fall within weeks 1 to 10 of the
        // "Langues" course at place 9.
        d.DomaineDisponibilite = B::Semaines(1, 2);
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        F.Base->XiDisponibiliteRessource()->CreerCS(d);
    }

    // Creates a placed single course over weeks 1 to 10 with each resource present in all of them,
    // so two such courses at one place overlap in ten weeks.
    uint32_t CoursPose(uint32_t APlace, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, APlace, 1, B::Semaines(1, 10));
        for (uint32_t r : ARessources)
            F.RelationCours(c, r, B::Semaines(1, 10));
        return c;
    }
};

TEST_F(LiensRessourcesEssai, CodesDuLienEntreParties)
{
    using C = TypeCodeLienPartie;
    struct Cas
    {
        const char* Nom;
        uint32_t A, B;
        C Code;
    };
    // Several rows meet more than one condition and so fix which code wins. A1 belongs to
    // "Langues", yet linking the two answers ContexteIncorrect, because the genre counts before
    // the affiliation. The class and its part are tried in both orders and give the same code.
    const Cas cas[] = {
        {"partie liée à elle-même", A1, A1, C::Erreur},
        {"ressource inexistante", 9999, A1, C::Erreur},
        {"un professeur", Prof, A1, C::ContexteIncorrect},
        {"une classe avec une salle", C6A, Salle, C::ContexteIncorrect},
        {"une partie avec un groupe", A1, Langues, C::ContexteIncorrect},
        {"une classe avec sa partie", C6A, A1, C::AffiliationIncompatible},
        {"une partie avec sa classe", A1, C6A, C::AffiliationIncompatible},
        {"deux parties d'un même groupe", A1, B1, C::AffiliationIncompatible},
        {"deux parties prises à la même heure", A2, B1, C::EmploisDuTempsIncompatibles},
        {"deux parties libres", A2, E1, C::Autorise},
    };
    // The row's name is printed on failure, since the loop makes every row report the same source
    // position.
    for (const Cas& k : cas)
        EXPECT_EQ(TLiensRessourcesCours::TesterLienPartie(*F.Base, k.A, k.B), k.Code) << k.Nom;
}

TEST_F(LiensRessourcesEssai, CodesDeLAjoutAUnGroupe)
{
    using C = TypeCodeAjoutGroupe;
    struct Cas
    {
        const char* Nom;
        uint32_t A, B;
        C Code;
    };
    // A is the resource to add and B the group. CC1 and D1 have no course or unavailability of
    // their own: CC1 is refused through 6C's course at place 7, D1 through 6D's unavailability at
    // place 9 in weeks 1 and 2. E1 passes because neither it nor 6E has either.
    const Cas cas[] = {
        {"ressource inexistante", 9999, Langues, C::Erreur},
        {"groupe ajouté à lui-même", Langues, Langues, C::Erreur},
        {"groupe inexistant", E1, 9999, C::Erreur},
        {"un professeur", Prof, Langues, C::ContexteIncorrect},
        {"dans une classe", E1, C6A, C::ContexteIncorrect},
        {"déjà membre", A1, Langues, C::DejaDansLeGroupe},
        {"une classe dont une partie est membre", C6A, Langues, C::DejaDansLeGroupe},
        {"sa classe prise à l'heure du groupe", CC1, Langues, C::EmploisDuTempsIncompatibles},
        {"sa classe indisponible à l'heure du groupe", D1, Langues, C::IndisponibilitesIncompatibles},
        {"une partie libre", E1, Langues, C::Autorise},
    };
    // Parks the cursor on a known record before the loop, so that the check after it has a
    // position to compare with.
    F.Base->XiRessource()->_Courant()->Acceder(Prof);
    for (const Cas& k : cas)
        EXPECT_EQ(TLiensRessourcesCours::TesterAjoutComposanteGroupe(*F.Base, k.A, k.B), k.Code) << k.Nom;
    // the walks put the resource cursor back
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), Prof);
}

TEST_F(LiensRessourcesEssai, DeuxPartiesDUnMemeCoursNonPlaceSeChevauchent)
{
    // Proves the pair free beforehand, so the refusal below can only come from the course added
    // next.
    EXPECT_EQ(TLiensRessourcesCours::TesterLienPartie(*F.Base, A2, E1), TypeCodeLienPartie::Autorise);
    // The course has no place, so no timetable slot is involved: A2 attends weeks 1 to 4 and E1
    // weeks 4 to 6, and week 4, where both are in the same course, is enough to refuse.
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 10));
    F.RelationCours(c, A2, B::Semaines(1, 4));
    F.RelationCours(c, E1, B::Semaines(4, 6));
    EXPECT_EQ(TLiensRessourcesCours::TesterLienPartie(*F.Base, A2, E1), TypeCodeLienPartie::EmploisDuTempsIncompatibles);
    // Same collision with the resources swapped and without the checks on their classes.
    EXPECT_FALSE(TLiensRessourcesCours::EmploisDuTempsCompatibles(*F.Base, E1, A2, false));
}

TEST_F(LiensRessourcesEssai, UnePartieUniqueDUneClasseEnCoursNEstPasSupprimable)
{
    // The argument is the class whose part would go, not the part itself. A2 has a course, but
    // with two parts in the class that does not matter.
    EXPECT_TRUE(TLiensRessourcesCours::PartieSupprimable(*F.Base, C6A)); // two parts
    EXPECT_TRUE(TLiensRessourcesCours::PartieSupprimable(*F.Base, C6E)); // one part, no course
    EXPECT_FALSE(TLiensRessourcesCours::PartieSupprimable(*F.Base, C6C)); // one part and a course
}

TEST_F(LiensRessourcesEssai, SemainesDUneRessourceEtDeSesLieesDansUnCours)
{
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 10));
    F.RelationCours(c, A1, B::Semaines(1, 3));
    F.RelationCours(c, A2, B::Semaines(6, 8));
    F.RelationCours(c, Prof, B::Semaines(1, 10));
    // The part's weeks 1 to 3 cut by the window 2 to 10 leave 2 and 3.
    EXPECT_EQ(TLiensRessourcesCours::DomaineRessourceDansCours(*F.Base, A1, c, B::Semaines(2, 10)), B::Semaines(2, 3));
    // the class through its parts
    EXPECT_EQ(TLiensRessourcesCours::DomaineRessourceDansCours(*F.Base, C6A, c, DomainePlein),
              B::SemainesDe({1, 2, 3, 6, 7, 8}));
    // The teacher attends all ten weeks, but is not linked to E1, so nothing is returned.
    EXPECT_TRUE(TLiensRessourcesCours::DomaineRessourceDansCours(*F.Base, E1, c, DomainePlein).EstVide());
}

// Keeps what the repair asks of the course service.
class TServiceCoursGroupesEssai : public test::TServiceCoursEssai
{
public:
    // Requests in call order, as text, so that a whole repair is compared in one go.
    QStringList Demandes;

    void ModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine) override
    {
        // Logged before the call is passed on, so a request that is then refused is still counted.
        Demandes << QStringLiteral("modifier %1 %2").arg(ARelation).arg(ADomaine.EnChaine());
        TServiceCoursEssai::ModifierRelationCours(ARelation, ADomaine);
    }
    void SupprimerRelationCoursPourRessource(uint32_t ACours, uint32_t ARessource) override
    {
        Demandes << QStringLiteral("supprimer %1 %2").arg(ACours).arg(ARessource);
        TServiceCoursEssai::SupprimerRelationCoursPourRessource(ACours, ARessource);
    }
};

TEST_F(LiensRessourcesEssai, GroupeDeMemeComposition)
{
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 10));
    F.RelationCours(c, A1, B::Semaines(1, 10));
    // No group holds A1 alone: "Langues" also has B1 and the 6A group also has A2. The answer is
    // then 0.
    EXPECT_EQ(TGroupesDuCours::GroupeDeMemeComposition(*F.Base, c), 0u);
    F.RelationCours(c, A2, B::Semaines(1, 10));
    EXPECT_EQ(TGroupesDuCours::GroupeDeMemeComposition(*F.Base, c), Groupe6A);
    // a part outside the potential weeks does not count
    F.RelationCours(c, B1, B::Semaines(20, 21));
    // The course runs over weeks 1 to 10, so B1 in weeks 20 and 21 is left out; if counted, A1, A2
    // and B1 would match no group.
    EXPECT_EQ(TGroupesDuCours::GroupeDeMemeComposition(*F.Base, c), Groupe6A);
}

TEST_F(LiensRessourcesEssai, CoherenceEtReparationDesGroupesDUnCours)
{
    struct Relation
    {
        uint32_t Ressource;
        TypeDomaine Semaines;
    };
    struct Cas
    {
        const char* Nom;
        TypeParenteCours Parente;
        std::vector<Relation> Relations;
        bool Incoherent;
        // %c: the course, %r: the number of its last relation
        QStringList Demandes;
    };
    const TypeDomaine s = B::Semaines(1, 10);
    const QString c6A = QString::number(Groupe6A), lang = QString::number(Langues);
    // In the last row the group attends weeks 1 to 10 and 20, but A2 only 1 to 8. Weeks 9 and 10
    // are dropped as one part is absent, while week 20 stays because it lies outside the course's
    // weeks. With two groups both are removed, even though one of them matches the parts.
    const Cas cas[] = {
        {"sans groupe", TypeParenteCours::CoursSimple, {{A1, s}, {A2, s}}, false, {}},
        {"un cours père", TypeParenteCours::CoursPere, {{Langues, s}, {Groupe6A, s}}, false, {}},
        {"deux groupes", TypeParenteCours::CoursSimple, {{A1, s}, {Langues, s}, {Groupe6A, s}}, true,
         {"supprimer %c " + lang, "supprimer %c " + c6A}},
        {"un groupe sans classe ni partie", TypeParenteCours::CoursSimple, {{Prof, s}, {Langues, s}}, true,
         {"supprimer %c " + lang}},
        {"le groupe de sa composition", TypeParenteCours::CoursSimple, {{A1, s}, {A2, s}, {Groupe6A, s}}, false, {}},
        {"un groupe d'une autre composition", TypeParenteCours::CoursSimple, {{A1, s}, {A2, s}, {Langues, s}}, true,
         {"supprimer %c " + lang}},
        {"un groupe hors des semaines du cours", TypeParenteCours::CoursSimple,
         {{A1, s}, {A2, s}, {Langues, B::Semaines(20, 21)}}, false, {}},
        {"une semaine du groupe sans une des parties", TypeParenteCours::CoursSimple,
         {{A1, s}, {A2, B::Semaines(1, 8)}, {Groupe6A, B::SemainesDe({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20})}}, true,
         {"modifier %r " + B::SemainesDe({1, 2, 3, 4, 5, 6, 7, 8, 20}).EnChaine()}},
    };
    for (const Cas& k : cas) {
        // Each row gets its own course, as a repair changes the relations of the one it works on.
        const uint32_t c = F.Cours(k.Parente, TypeEtatCours::APoser, 0, 1, s);
        // Ends up as the number of the last relation, so a row that expects "modifier %r" must
        // list the group last.
        uint32_t derniere = 0;
        for (const Relation& r : k.Relations)
            derniere = F.RelationCours(c, r.Ressource, r.Semaines);
        // Without a service only the verdict is given. Running this first also shows that it
        // repairs nothing, since the second call must still find the same incoherence.
        EXPECT_EQ(TGroupesDuCours::VerifierGroupesDuCours(*F.Base, c, nullptr), k.Incoherent) << k.Nom;
        IPtr<TServiceCoursGroupesEssai> service = CreerPartage<TServiceCoursGroupesEssai>();
        // The result tells whether an incoherence was found, so it stays true even when the
        // service has just repaired it.
        EXPECT_EQ(TGroupesDuCours::VerifierGroupesDuCours(*F.Base, c, service.get()), k.Incoherent) << k.Nom;
        QStringList attendues;
        // Taken by copy because replace changes the string in place and the table is const.
        for (QString d : k.Demandes)
            attendues << d.replace(QStringLiteral("%c"), QString::number(c))
                             .replace(QStringLiteral("%r"), QString::number(derniere));
        EXPECT_EQ(service->Demandes, attendues) << k.Nom;
    }
}

TEST_F(LiensRessourcesEssai, UnRefusDeLaReparationLaisseLeCoursEtDitLIncoherence)
{
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 10));
    F.RelationCours(c, Prof, B::Semaines(1, 10));
    F.RelationCours(c, Langues, B::Semaines(1, 10));
    IPtr<TServiceCoursGroupesEssai> service = CreerPartage<TServiceCoursGroupesEssai>();
    // Makes the service refuse the request it receives.
    service->Levee = test::TypeLevee::Refus;
    // A teacher and a group with no class or part is incoherent; the refusal must not escape from
    // the call nor turn the verdict to false.
    EXPECT_TRUE(TGroupesDuCours::VerifierGroupesDuCours(*F.Base, c, service.get()));
    EXPECT_EQ(service->Demandes.size(), 1);
}

} // namespace
} // namespace orv
