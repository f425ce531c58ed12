#include "editing/editioncours/EditionCoursProgramme.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "services/cours/EditionCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using S = test::TBaseEssaiVide;

// The rights of the test's connected user, the right to the rooms of protected courses as the
// case sets it.
class TDroitsSallesEssai : public test::TDroitsCoursEssai
{
public:
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        TypeDroitsFonctionnels d = TDroitsCoursEssai::DroitsUtilisateurConnecte();
        d.AccesSallesDesCoursProteges = Salles;
        return d;
    }
    bool Salles = true;
};

// A course service of its own over the test base, with the program's course editing. Nobody
// is connected: a course or a room protected by an owner is protected against the user.
class EditionCoursProgrammeEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Service->DefinirEditionCours(CreerEditionCoursProgramme(*Service));
        TypeCopieUtilisateur copie{0, 42, QStringLiteral("proprietaire"), 0};
        Proprietaire = B.XiCopieUtilisateur()->CreerCS(copie);
        Prof = E.F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Prof2 = E.F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Salle = E.F.Salle(QStringLiteral("Salle 1"));
        SalleProtegee = E.F.Salle(QStringLiteral("Salle protegee"));
        TypeRessource r = B.XiRessource()->Get(SalleProtegee);
        r.Protection = TypeProtectionAcces::AccesProtege;
        r.Proprietaire = Proprietaire;
        B.XiRessource()->ModifierCS(SalleProtegee, r);
    }
    void TearDown() override { Service->DefinirEditionCours({}); }

    // A placed course at that place on weeks 1 to 10, with the teacher; protected by the owner
    // when asked.
    uint32_t Cours(uint32_t APlace, bool AProtege = false, TypeEtatCours AEtat = TypeEtatCours::Pose)
    {
        const uint32_t n = E.Simple(AEtat, S::Semaines(1, 10), APlace);
        E.F.RelationCours(n, Prof, S::Semaines(1, 10));
        if (AProtege)
            E.Modifier(n, [&](TypeCours& c) {
                c.Protection = TypeProtectionAcces::AccesProtege;
                c.Proprietaire = Proprietaire;
            });
        return n;
    }
    std::vector<uint32_t> RessourcesDuCours(uint32_t ACours)
    {
        std::vector<uint32_t> r;
        for (uint32_t n : B.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours))
            r.push_back(B.XiRelationCours()->Get(n).NumeroRessource);
        return r;
    }
    TypeDomaine SemainesDe(uint32_t ACours, uint32_t ARessource)
    {
        return B.XiRelationCours()->GetDomaineDeCoursEtRessource(ACours, ARessource);
    }

    test::TEnvironnementServiceCoursEssai E;
    TBaseXiOV& B = E.B;
    IPtr<TDroitsSallesEssai> Droits = CreerPartage<TDroitsSallesEssai>();
    IPtr<TServiceCours> Service =
        CreerPartage<TServiceCours>(&E.Liste, nullptr, E.F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
    uint32_t Proprietaire = 0, Prof = 0, Prof2 = 0, Salle = 0, SalleProtegee = 0;
};

// Adding: a room protected against the user never; another room when the user holds the right
// to the rooms of protected courses or the course is free; any other resource when the course
// is free. Removing: from a free course always; from a protected one only a free room, with
// the right.
TEST_F(EditionCoursProgrammeEssai, AjoutEtRetraitSelonProtectionsEtDroit)
{
    struct Cas
    {
        const char* Nom;
        bool CoursProtege;
        uint32_t Ressource;
        bool DroitSalles;
        bool AjoutRefuse, RetraitRefuse;
    };
    const std::vector<Cas> cas = {
        {"cours libre, enseignant", false, Prof, false, false, false},
        {"cours protege, enseignant", true, Prof, true, true, true},
        {"cours libre, salle, sans droit", false, Salle, false, false, false},
        {"cours protege, salle, sans droit", true, Salle, false, true, true},
        {"cours protege, salle, avec droit", true, Salle, true, false, false},
        {"cours libre, salle protegee", false, SalleProtegee, true, true, false},
        {"cours protege, salle protegee", true, SalleProtegee, true, true, true},
    };
    uint32_t place = 0;
    IEditionCours& edition = Service->EditionCours();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Droits->Salles = c.DroitSalles;
        const uint32_t n = Cours(place++, c.CoursProtege);
        EXPECT_EQ(edition.AjoutRessourceRefuseAuCours(n, c.Ressource), c.AjoutRefuse);
        EXPECT_EQ(edition.RetraitRessourceRefuseDuCours(n, c.Ressource), c.RetraitRefuse);
    }
    // A course that no longer exists refuses nothing: the service reports it missing itself.
    EXPECT_FALSE(edition.AjoutRessourceRefuseAuCours(9999, Prof));
}

// The weeks a resource is free for a placed course: not those it already teaches there, nor
// those another placed course holds it at the same place, unless that relation is the one being
// replaced; an unplaced course keeps every week.
TEST_F(EditionCoursProgrammeEssai, SemainesAffectables)
{
    const uint32_t place = 3;
    const uint32_t cours = Cours(place);
    const uint32_t autre = E.Simple(TypeEtatCours::Pose, S::Semaines(1, 10), place);
    const uint32_t relationAutre = E.F.RelationCours(autre, Prof2, S::Semaines(1, 4));
    const uint32_t ailleurs = Cours(place + 10);
    const uint32_t nonPlace = Cours(0, false, TypeEtatCours::APoser);

    struct Cas
    {
        const char* Nom;
        uint32_t Cours, Ressource, Ignoree;
        TypeDomaine Attendu;
    };
    const std::vector<Cas> cas = {
        {"occupee par un autre cours a la meme place", cours, Prof2, 0, S::Semaines(5, 10)},
        {"la relation remplacee compte libre", cours, Prof2, relationAutre, S::Semaines(1, 10)},
        {"deja dans le cours", cours, Prof, 0, DomaineVide},
        {"a une autre place", ailleurs, Prof2, 0, S::Semaines(1, 10)},
        {"cours non place", nonPlace, Prof2, 0, S::Semaines(1, 10)},
    };
    IEditionCours& edition = Service->EditionCours();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(edition.DomaineAffectableRessourceAuCours(c.Cours, c.Ressource, S::Semaines(1, 10), c.Ignoree),
                  c.Attendu);
    }
}

// Two groups in a course, or a group without classes, parts or options, lose their relations
// through the service; a course without group is left alone.
TEST_F(EditionCoursProgrammeEssai, GroupesDuCoursReparesParLeService)
{
    const uint32_t g1 = E.F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G1"));
    const uint32_t g2 = E.F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("G2"));
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Groupes;
    };
    const std::vector<Cas> cas = {
        {"deux groupes", {g1, g2}},
        {"un groupe sans public", {g1}},
        {"sans groupe", {}},
    };
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Cours(place++);
        for (uint32_t g : c.Groupes)
            E.F.RelationCours(n, g, S::Semaines(1, 10));
        Service->EditionCours().VerifierGroupesCours(n);
        EXPECT_EQ(RessourcesDuCours(n), std::vector<uint32_t>{Prof});
    }
}

// Through the course service: a protected room is refused to a free course but may leave it,
// and a resource joins a course only on its free weeks.
TEST_F(EditionCoursProgrammeEssai, LeServiceSuitLEditionDesCours)
{
    const uint32_t cours = Cours(3);
    EXPECT_EQ(E.MessageLeve([&] { Service->AjouterRessource(cours, SalleProtegee, DomainePlein, true); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(SemainesDe(cours, SalleProtegee).EstVide());
    // Taking it out of a free course is allowed.
    E.F.RelationCours(cours, SalleProtegee, S::Semaines(1, 10));
    Service->SoustraireRessource(cours, SalleProtegee, S::Semaines(1, 5), DomainePlein, 0, false);
    EXPECT_EQ(SemainesDe(cours, SalleProtegee), S::Semaines(6, 10));

    const uint32_t autre = E.Simple(TypeEtatCours::Pose, S::Semaines(1, 10), 3);
    E.F.RelationCours(autre, Prof2, S::Semaines(1, 4));
    Service->AjouterRessource(cours, Prof2, S::Semaines(1, 10), true);
    EXPECT_EQ(SemainesDe(cours, Prof2), S::Semaines(5, 10));
}

} // namespace
} // namespace orv
