// Creating courses: a new course with and without resources, its splitting mode, the right to
// create; regrouping simple courses under a new parent, one course alone coming back simple; a
// child beside a simple course and a course with a booking request refused.

#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/testing/ReferentielEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/testing/TexteQtEssai.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

class CreationCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    uint32_t Maths = F.Matiere(QStringLiteral("Maths"));
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Salle = F.Salle(QStringLiteral("101"));
};

TEST_F(CreationCours, CoursAvecEtSansRessources)
{
    const TypeOptionsOrdreCours sansRessource{TypeOptionOrdreCours::OOC_AutoriserCoursSansRessource};
    const uint32_t avant = B.XiCours()->NombreArticles();
    uint32_t cree = 0;
    EXPECT_EQ(MessageLeve([&] { Service->Creer(Maths, 2, {}, {}, false, S(1, 10), S(1, 10), 10, false, false, {}, cree); }),
              QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(MessageLeve([&] {
                  Service->Creer(Maths, 2, {Prof}, {}, false, S(1, 10), S(1, 10), 10, false, false, {}, cree);
              }),
              QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(B.XiCours()->NombreArticles(), avant);

    Service->Creer(Maths, 2, {}, {}, true, S(1, 10), S(1, 10), 10, false, false, sansRessource, cree);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Lire(cree).Fractionnement, TypeGenreFractionnement::SansSuperposition);
    EXPECT_EQ(Lire(cree).Etat, TypeEtatCours::APoser);
    EXPECT_EQ(B.XiRelationCours()->NombreRelationsDuCours(cree), 0u);

    Service->Creer(Maths, 2, {Prof, Salle}, {S(1, 20), S(3, 4)}, false, S(1, 10), S(1, 10), 10, false, true, {}, cree);
    EXPECT_EQ(Lire(cree).Fractionnement, TypeGenreFractionnement::NonFractionnable);
    EXPECT_EQ(Lire(cree).NumeroMatiere, Maths);
    EXPECT_EQ(B.XiRelationCours()->GetDomaineDeCoursEtRessource(cree, Prof), S(1, 10));
    EXPECT_EQ(B.XiRelationCours()->GetDomaineDeCoursEtRessource(cree, Salle), S(3, 4));

    // Without the right to create, or for a subject that does not exist: nothing.
    const uint32_t apres = B.XiCours()->NombreArticles();
    EXPECT_ANY_THROW(Service->Creer(0, 2, {}, {}, false, S(1, 10), S(1, 10), 10, false, false, sansRessource, cree));
    Droits->Creation = false;
    EXPECT_EQ(MessageLeve([&] {
                  Service->Creer(Maths, 2, {}, {}, false, S(1, 10), S(1, 10), 10, false, false, sansRessource, cree);
              }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(B.XiCours()->NombreArticles(), apres);
}

TEST_F(CreationCours, RegroupementSousUnNouveauPere)
{
    // One simple course alone: the new parent, left with one child, becomes that course.
    const uint32_t seul = Simple(TypeEtatCours::Pose, S(1, 10), 3);
    uint32_t cree = 0;
    Service->RegrouperCoursSimpleDansCoursPere({seul}, false, false, false, cree);
    ASSERT_TRUE(B.XiCours()->Existe(cree));
    EXPECT_EQ(Lire(cree).ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(Lire(cree).Place, 3u);
    EXPECT_EQ(Lire(cree).Etat, TypeEtatCours::Pose);
    EXPECT_FALSE(B.XiCours()->Existe(seul));

    // Two courses at different places stay two children of the new parent.
    const uint32_t a = Simple(TypeEtatCours::Pose, S(1, 5), 3);
    const uint32_t b = Simple(TypeEtatCours::Pose, S(6, 10), 7);
    F.RelationCours(a, Prof, S(1, 5));
    F.RelationCours(b, Prof, S(6, 10));
    Service->RegrouperCoursSimpleDansCoursPere({a, b}, false, false, false, cree);
    ASSERT_EQ(Lire(cree).ParenteCours, TypeParenteCours::CoursPere);
    EXPECT_EQ(B.RequetesCours()->ListeFils(cree), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(Lire(cree).DomaineCours, S(1, 10));
    EXPECT_EQ(B.XiRelationCours()->GetDomaineDeCoursEtRessource(cree, Prof), S(1, 10));
    EXPECT_EQ(Lire(a).ParenteCours, TypeParenteCours::CoursFils);

    EXPECT_EQ(MessageLeve([&] { Service->RegrouperCoursSimpleDansCoursPere({a}, false, false, false, cree); }),
              QStringLiteral("Contexte d'appel incorrect"));
}

TEST_F(CreationCours, RegroupementSousLePereDesAutres)
{
    // Simple courses only: the smallest becomes the parent, its full copy its first child, and
    // the other a child beside it.
    const uint32_t a = Simple(TypeEtatCours::Pose, S(1, 5), 3);
    const uint32_t b = Simple(TypeEtatCours::Pose, S(6, 10), 7);
    uint32_t pere = 0;
    Service->RegrouperSimpleOuFilsDansPere({b, a}, pere);
    EXPECT_EQ(pere, a);
    ASSERT_EQ(Lire(a).ParenteCours, TypeParenteCours::CoursPere);
    const std::vector<uint32_t> fils = B.RequetesCours()->ListeFils(a);
    ASSERT_EQ(fils.size(), 2u);
    EXPECT_EQ(fils.front(), b);
    EXPECT_EQ(Lire(fils.back()).DomaineCours, S(1, 5));
    EXPECT_EQ(Lire(fils.back()).Place, 3u);
    EXPECT_EQ(Lire(a).DomaineCours, S(1, 10));

    uint32_t refuse = 9;
    EXPECT_ANY_THROW(Service->RegrouperSimpleOuFilsDansPere({}, refuse));
    EXPECT_EQ(refuse, 0u);
}

TEST_F(CreationCours, RegroupementRefuseAUnFilsAvecUnSimpleEtAUnCoursDemande)
{
    // A child beside a simple course: its family is named through its parent only.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    const uint32_t simple = Simple(TypeEtatCours::Pose, S(20, 25), 3);
    uint32_t refuse = 9;
    EXPECT_ANY_THROW(Service->RegrouperSimpleOuFilsDansPere({simple, fils1}, refuse));
    EXPECT_EQ(refuse, 0u);
    EXPECT_EQ(Lire(simple).ParenteCours, TypeParenteCours::CoursSimple);
    // Beside the parent itself, the simple course joins the family (a child of it, or compacted
    // into a sibling).
    uint32_t groupe = 0;
    Service->RegrouperSimpleOuFilsDansPere({simple, pere}, groupe);
    EXPECT_EQ(groupe, pere);
    TypeCours rejoint;
    EXPECT_TRUE(!B.XiCours()->TryGet(simple, rejoint) || rejoint.ParenteCours == TypeParenteCours::CoursFils);

    // A course a booking request was made for stays as it is.
    const uint32_t a = Simple(TypeEtatCours::Pose, S(30, 35), 3);
    const uint32_t b = Simple(TypeEtatCours::Pose, S(40, 45), 7);
    TypeDemandeReservation demande;
    B.XiDemandeReservation()->InitialiserArticle(demande);
    demande.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    demande.NumeroDemandeur = Prof;
    demande.NumeroCours = b;
    (void)B.XiDemandeReservation()->CreerCS(demande);
    EXPECT_ANY_THROW(Service->RegrouperSimpleOuFilsDansPere({a, b}, refuse));
    EXPECT_EQ(Lire(a).ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(Lire(b).ParenteCours, TypeParenteCours::CoursSimple);
}

TEST_F(CreationCours, Duplication)
{
    using O = TypeOptionOperationTableau;
    // A placed fixed course copied onto weeks half outside its own: to place on the common weeks.
    const uint32_t fixe = Simple(TypeEtatCours::Pose, S(1, 10), 3);
    F.RelationCours(fixe, Prof, S(1, 10));
    // A child given alone comes back as a simple course.
    uint32_t fils1 = 0, fils2 = 0;
    (void)Famille(fils1, fils2);
    F.RelationCours(fils2, Prof, S(6, 10));
    // A course without resources on the weeks is not copied, and that is no failure.
    const uint32_t sansRessource = Simple(TypeEtatCours::Pose, S(1, 10), 8);
    TTableauNumeros copies;
    const IPtr<IResultat> r = Service->DupliquerTableau({fixe, fils2, sansRessource}, S(6, 15), copies, O::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r) << PremierEchec(r).toStdString();
    ASSERT_EQ(copies.size(), 2u);
    const TypeCours copie = Lire(copies[0]);
    EXPECT_EQ(copie.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(copie.DomainePotentiel, S(6, 10));
    EXPECT_EQ(copie.DomaineCours, S(6, 10));
    EXPECT_EQ(copie.NombreSemaines, 5u);
    EXPECT_EQ(B.XiRelationCours()->GetDomaineDeCoursEtRessource(copies[0], Prof), S(6, 10));
    EXPECT_EQ(Lire(copies[1]).ParenteCours, TypeParenteCours::CoursSimple);
    // The sources stay as they were.
    EXPECT_EQ(Lire(fixe).Etat, TypeEtatCours::Pose);
}

// A protected course copied by a user it lets in: the copy belongs to that user and keeps the
// source's access rights, and the source's owner, who would be shut out of the copy, gets a
// user right on it.
TEST_F(CreationCours, LaCopieDUnCoursProtegeResteOuverteASonProprietaire)
{
    using O = TypeOptionOperationTableau;
    TypeCopieUtilisateur martin{0, 41, QStringLiteral("Martin"), 0};
    TypeCopieUtilisateur bernard{0, 42, QStringLiteral("Bernard"), 0};
    const uint32_t proprietaire = B.XiCopieUtilisateur()->CreerCS(martin);
    const uint32_t copieur = B.XiCopieUtilisateur()->CreerCS(bernard);
    F.Connecte->Numero = 42;
    const uint32_t source = Simple(TypeEtatCours::Pose, S(1, 10), 3);
    F.RelationCours(source, Prof, S(1, 10));
    Modifier(source, [&](TypeCours& c) {
        c.Protection = TypeProtectionAcces::AccesProtege;
        c.Proprietaire = proprietaire;
    });
    TypeProtectionCours droit;
    droit.NumeroCours = source;
    droit.Administre = TypeAdministre{TypeGenreAdministre::User, copieur};
    B.XiProtectionCours()->CreerCS(droit);

    TTableauNumeros copies;
    const IPtr<IResultat> r = Service->DupliquerTableau({source}, S(1, 10), copies, O::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r) << PremierEchec(r).toStdString();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Lire(copies[0]).Proprietaire, copieur);
    EXPECT_EQ(Lire(copies[0]).Protection, TypeProtectionAcces::AccesProtege);
    std::vector<uint32_t> utilisateurs;
    for (uint32_t p : B.XiProtectionCours()->NumerosArticlesDeCoursNumero(copies[0])) {
        const TypeProtectionCours q = B.XiProtectionCours()->Get(p);
        EXPECT_EQ(q.Administre.Genre, TypeGenreAdministre::User);
        utilisateurs.push_back(q.Administre.NumeroAdministre);
    }
    EXPECT_EQ(utilisateurs, std::vector<uint32_t>{proprietaire});
    F.Connecte->Numero = 0;
}

TEST_F(CreationCours, DuplicationDUnPereMobile)
{
    using O = TypeOptionOperationTableau;
    // A mobile family on weeks 1-20: one child placed on weeks 2, 4 and 12, one waiting with four
    // lessons; copied onto weeks 1-10, it keeps two lessons of the first and four of the second.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    const TypeDomaine potentiel = S(1, 20);
    const auto mobile = [&](uint32_t ACours, TypeEtatCours AEtat, const TypeDomaine& ASemaines, uint32_t ASeances) {
        Modifier(ACours, [&](TypeCours& c) {
            c.CoursMobile = true;
            c.Etat = AEtat;
            c.DomainePotentiel = potentiel;
            c.DomaineCours = ASemaines;
            c.NombreSemaines = ASeances;
        });
    };
    mobile(pere, TypeEtatCours::Pose, TBaseEssaiVide::SemainesDe({2, 4, 12}), 7);
    mobile(fils1, TypeEtatCours::Pose, TBaseEssaiVide::SemainesDe({2, 4, 12}), 3);
    mobile(fils2, TypeEtatCours::APoser, DomaineVide, 4);
    Modifier(fils2, [&](TypeCours& c) { c.Place = B.ParametresTemps()->NONPLACE(); });
    F.RelationCours(pere, Prof, potentiel);
    F.RelationCours(fils1, Prof, potentiel);
    F.RelationCours(fils2, Prof, potentiel);

    TTableauNumeros copies;
    const IPtr<IResultat> r = Service->DupliquerTableau({pere}, S(1, 10), copies, O::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r) << PremierEchec(r).toStdString();
    ASSERT_EQ(copies.size(), 1u);
    const TypeCours copie = Lire(copies[0]);
    EXPECT_TRUE(copie.CoursMobile);
    EXPECT_EQ(copie.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(copie.DomainePotentiel, S(1, 10));
    EXPECT_TRUE(copie.DomaineCours.EstVide());
    EXPECT_EQ(copie.NombreSemaines, 6u);
    // Whether its children were merged by the compaction or not, they hold the six lessons and
    // wait on the copy's weeks.
    if (copie.ParenteCours == TypeParenteCours::CoursPere) {
        uint32_t seances = 0;
        for (uint32_t f : B.RequetesCours()->ListeFils(copies[0])) {
            const TypeCours h = Lire(f);
            EXPECT_EQ(h.Etat, TypeEtatCours::APoser);
            EXPECT_EQ(h.DomainePotentiel, S(1, 10));
            seances += h.NombreSemaines;
        }
        EXPECT_EQ(seances, 6u);
    }
    EXPECT_EQ(B.XiRelationCours()->GetDomaineDeCoursEtRessource(copies[0], Prof), S(1, 10));
    // The family copied stays as it was.
    EXPECT_EQ(Lire(fils1).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(fils2).NombreSemaines, 4u);
    EXPECT_EQ(B.RequetesCours()->ListeFils(pere).size(), 2u);
}

} // namespace
} // namespace orv
