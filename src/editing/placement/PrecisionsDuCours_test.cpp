/*
 * Checks the precisions of two courses against a small school built afresh for each case. The
 * fixture creates the resources, links parts to classes and to the group, enrols the student, then
 * places K and KG on weeks 1 to 10. Two helpers call the public methods, one for a resource and
 * one for the student, and the cases compare whole lists, order included. The site case goes
 * further and edits rooms and course before asking.
 */
#include "editing/placement/PrecisionsDuCours.h"

#include "business/sites/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;
using G = TypeGenreRessource;
using P = TypeGenrePrecision;
using L = std::vector<uint32_t>;

// Classes 6A (parts A1, A2, option Latin) and 6B (part B1), a group of A1 and B1, two teachers,
// two rooms; a student of 6A and A1. Course K: both teachers, A1, B1, both rooms; course KG:
// the first teacher, the group and A1.
class PrecisionsDuCoursEssai : public ::testing::Test
{
protected:
    // Must stay the first member: the initialisers below call it, and members are initialised in
    // declaration order. The expected lists name resources in this order, which matches the sorted
    // answers as long as numbers grow with creation.
    test::TBaseEssaiVide F;
    uint32_t P1 = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t P2 = F.Ressource(G::Professeur, QStringLiteral("Martin"));
    uint32_t C6A = F.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t A1 = F.Ressource(G::TD, QStringLiteral("6A G1"));
    uint32_t A2 = F.Ressource(G::TD, QStringLiteral("6A G2"));
    uint32_t Latin = F.Ressource(G::Option, QStringLiteral("Latin"));
    uint32_t C6B = F.Ressource(G::Classe, QStringLiteral("6B"));
    uint32_t B1 = F.Ressource(G::TD, QStringLiteral("6B G1"));
    uint32_t Gr = F.Ressource(G::Groupe, QStringLiteral("Langues"));
    uint32_t S1 = F.Salle(QStringLiteral("101"));
    uint32_t S2 = F.Salle(QStringLiteral("102"));
    uint32_t Eleve = F.Eleve(QStringLiteral("Dupont"));
    uint32_t K = 0, KG = 0;

    PrecisionsDuCoursEssai()
    {
        for (uint32_t p : {A1, A2, Latin})
            F.Relier(C6A, p);
        F.Relier(C6B, B1);
        F.Partition(C6A, QStringLiteral("Groupes"), {A1, A2});
        F.Partition(C6A, QString(), {Latin});
        F.Partition(C6B, QStringLiteral("Groupes"), {B1});
        F.Relier(Gr, A1);
        F.Relier(Gr, B1);
        F.Inscrire(Eleve, C6A);
        // The student has A1 but neither A2 nor Latin, so enrolments and the parts of 6A are
        // different sets.
        F.Inscrire(Eleve, A1);
        const TypeDomaine s = B::Semaines(1, 10);
        K = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 1, s);
        for (uint32_t r : {P1, P2, A1, B1, S1, S2})
            F.RelationCours(K, r, s);
        KG = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 5, 1, s);
        for (uint32_t r : {P1, Gr, A1})
            F.RelationCours(KG, r, s);
    }

    L Precisions(P APrecision, uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines = DomainePlein)
    {
        // The 999 must disappear: a method that appended to the list instead of replacing it would
        // fail every comparison.
        L l{999};
        TPrecisionsDuCours::ChercherPrecisionsDuCours(*F.Base, APrecision, ACours, l, ASemaines, ARessource);
        return l;
    }
    L PrecisionsEleve(P APrecision, uint32_t ACours)
    {
        L l{999};
        TPrecisionsDuCours::ChercherPrecisionsDuCoursPourLEleveNumero(*F.Base, APrecision, Eleve, l, DomainePlein, ACours);
        return l;
    }
};

TEST_F(PrecisionsDuCoursEssai, AutresProfesseursEtAutresSalles)
{
    EXPECT_EQ(Precisions(P::PrecisionProf, K, P1), (L{P2}));
    // 6A is not a teacher, so leaving it out changes nothing and both teachers remain.
    EXPECT_EQ(Precisions(P::PrecisionProf, K, C6A), (L{P1, P2}));
    EXPECT_EQ(Precisions(P::PrecisionSalle, K, S1), (L{S2}));
    EXPECT_EQ(Precisions(P::PrecisionSalle, K, P1), (L{S1, S2}));
}

TEST_F(PrecisionsDuCoursEssai, ClassesSelonLaRessourceAffichee)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        uint32_t Ressource;
        L Attendu;
    };
    // K has the audiences A1 and B1 and no group; KG has A1 and Gr. From A2, the mother 6A gives
    // the parts A1, A2 and Latin, of which K has only A1. From P1, KG answers Gr alone, although
    // A1 is attached to it directly.
    const Cas cas[] = {
        {"un groupe, cours avec groupe", KG, Gr, {}},
        {"un groupe, cours sans groupe", K, Gr, {A1, B1}},
        {"une classe : ses parties", K, C6A, {A1}},
        {"une partie : celles de sa classe", K, A2, {A1}},
        {"un professeur, cours sans groupe", K, P1, {A1, B1}},
        {"un professeur, cours avec groupe", KG, P1, {Gr}},
        {"une salle", K, S1, {A1, B1}},
        {"sans ressource, cours sans groupe", K, 0, {A1, B1}},
        {"sans ressource, cours avec groupe", KG, 0, {Gr}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Precisions(P::PrecisionClasse, k.Cours, k.Ressource), k.Attendu) << k.Nom;
}

TEST_F(PrecisionsDuCoursEssai, PrecisionsDansLEmploiDuTempsDUnEleve)
{
    // The audiences A1 and B1 met with the enrolments 6A and A1 leave A1; the next check takes the
    // complement.
    EXPECT_EQ(PrecisionsEleve(P::PrecisionClasse, K), (L{A1}));
    // every class, part and option the student belongs to is left out of the other audiences
    EXPECT_EQ(PrecisionsEleve(P::PrecisionAutrePublic, K), (L{B1}));
    EXPECT_EQ(PrecisionsEleve(P::PrecisionProf, K), (L{P1, P2}));
}

TEST_F(PrecisionsDuCoursEssai, AutresPublics)
{
    // A2 leads to 6A, so 6A, A1, A2 and Latin are excluded and B1 remains. The class itself must
    // give the same answer, while a teacher excludes neither audience.
    EXPECT_EQ(Precisions(P::PrecisionAutrePublic, K, A2), (L{B1}));
    EXPECT_EQ(Precisions(P::PrecisionAutrePublic, K, C6A), (L{B1}));
    EXPECT_EQ(Precisions(P::PrecisionAutrePublic, K, P1), (L{A1, B1}));
}

TEST_F(PrecisionsDuCoursEssai, HorsDesSemainesDeReferenceAucunePrecision)
{
    // Weeks 20 to 30 miss weeks 1 to 10 entirely, so no relation of K counts, whichever kind is
    // asked.
    for (P p : {P::PrecisionProf, P::PrecisionClasse, P::PrecisionAutrePublic, P::PrecisionSalle, P::PrecisionSite})
        EXPECT_TRUE(Precisions(p, K, P1, B::Semaines(20, 30)).empty()) << int(p);
}

TEST_F(PrecisionsDuCoursEssai, SitesDuCours)
{
    InitialiserModule_business_sites();
    auto site = [&](const char* ANom) {
        TypeSite s;
        F.Base->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        return F.Base->XiSite()->CreerCS(s);
    };
    const uint32_t nord = site("Nord"), sud = site("Sud"), est = site("Est");
    for (auto [salle, s] : {std::pair{S1, nord}, {S2, sud}}) {
        // r is a copy of the record: the site reaches the base only through ModifierCS.
        TypeRessource r = F.Base->XiRessource()->Get(salle);
        r.NumeroSite = s;
        F.Base->XiRessource()->ModifierCS(salle, r);
    }
    // the sites of its rooms; in a room's timetable only a site of its own that differs
    EXPECT_EQ(Precisions(P::PrecisionSite, K, P1), (L{nord, sud}));
    TypeCours c = F.Base->XiCours()->Get(K);
    // With a site of its own, K answers est in the timetable of S1, and nord, the site of that
    // room, is not listed.
    c.NumeroSite = est;
    F.Base->XiCours()->ModifierCS(K, c);
    EXPECT_EQ(Precisions(P::PrecisionSite, K, S1), (L{est}));
    // the resource cursor is put back
    F.Base->XiRessource()->_Courant()->Acceder(P2);
    // The answer is ignored; only the cursor matters. A room has to be asked for, since the cursor
    // is not moved for the other genres.
    Precisions(P::PrecisionSite, K, S1);
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), P2);
}

} // namespace
} // namespace orv
