#include "editing/placement/PermutationGrille.h"

#include "business/relations/Compactage.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;
using E = TypeEtatCours;
using L = std::vector<uint32_t>;

// The solver's test base (two teachers, a class with two parts, rooms) with transactions, so
// that the search can open its simulations; every case checks that the base is left as it was.
class PermutationEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TypeEnsembleEtatCours Etats{E::EnEchec, E::Impose, E::Pose, E::APoser, E::NonPlacable};

    PermutationEssai() { TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get())); }
    ~PermutationEssai() override { TSetupBaseXi::SetBaseTrans(F.Base, {}); }

    using TypeEtatBase = std::vector<std::tuple<uint32_t, E, uint32_t, uint64_t, uint64_t, uint32_t>>;
    TypeEtatBase Instantane() const
    {
        TypeEtatBase etat;
        for (auto it = F.Base->XiCours()->Numeros(); it.Suivant();) {
            const TypeCours c = F.Base->XiCours()->Get(it.Courant());
            etat.emplace_back(it.Courant(), c.Etat, c.Place, c.DomaineCours.Masquee(), c.DomainePotentiel.Masquee(),
                              c.NombreSemaines);
        }
        for (auto it = F.Base->XiRelationCours()->Numeros(); it.Suivant();) {
            const TypeRelationCours r = F.Base->XiRelationCours()->Get(it.Courant());
            etat.emplace_back(it.Courant(), E::EnEchec, r.NumeroRessource, r.DomaineRelation.Masquee(), 0, 0);
        }
        return etat;
    }

    TPermutationGrille Permutation() { return TPermutationGrille(*F.Base, TypeReglagesPermutation()); }

    // A subject at most AMaxJour places a day.
    uint32_t Matiere(const char* ANom, uint32_t AMaxJour)
    {
        const uint32_t m = F.Matiere(QString::fromUtf8(ANom));
        TypeMatiere article = F.Base->XiMatiere()->Get(m);
        article.MaxHeuresJour = AMaxJour;
        F.Base->XiMatiere()->ModifierCS(m, article);
        return m;
    }
    uint32_t DeMatiere(uint32_t ACours, uint32_t AMatiere)
    {
        F.ModifierCours(ACours, [&](TypeCours& C) { C.NumeroMatiere = AMatiere; });
        return ACours;
    }
};

TEST_F(PermutationEssai, LesCandidatsDUneRessourceSansPereNiCoursInitial)
{
    const uint32_t initial = F.CoursPose(F.Place(0, 0), 1, DomainePlein, {F.Prof, F.Classe});
    const uint32_t autre = F.CoursPose(F.Place(1, 0), 1, DomainePlein, {F.Prof});
    const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, E::Pose, F.Place(2, 0), 1, DomainePlein);
    F.RelationCours(pere, F.Prof, DomainePlein);
    // Another teacher's course shares nothing with the initial course.
    F.CoursPose(F.Place(3, 0), 1, DomainePlein, {F.Prof2});
    const TypeEtatBase avant = Instantane();

    const L trouves = Permutation().ChercherPermutablesCours({F.Prof, F.Prof2}, initial, 0, Etats, DomainePlein);

    EXPECT_EQ(trouves, L{autre});
    EXPECT_EQ(Instantane(), avant);
    EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
}

// A class searched on a grid brings the courses of its parts unless the user shows classes alone.
TEST_F(PermutationEssai, UneClasseAmeneSesPartiesSaufSiElleEstSeuleSurLaGrille)
{
    const uint32_t initial = F.CoursPose(F.Place(0, 0), 1, DomainePlein, {F.Prof, F.Classe});
    const uint32_t dePartie = F.CoursPose(F.Place(1, 0), 1, DomainePlein, {F.Prof2, F.TD1});
    for (bool seule : {false, true}) {
        TypeReglagesPermutation reglages;
        reglages.AfficherClasseSeuleSurGrille = seule;
        const TypeEtatBase avant = Instantane();
        const L trouves =
            TPermutationGrille(*F.Base, reglages).ChercherPermutablesCours({F.Classe}, initial, 0, Etats, DomainePlein);
        EXPECT_EQ(trouves, seule ? L{} : L{dePartie}) << seule;
        EXPECT_EQ(Instantane(), avant) << seule;
    }
    // A course state left out of the states asked is no candidate.
    EXPECT_TRUE(Permutation().ChercherPermutablesCours({F.Classe}, initial, 0, {E::APoser}, DomainePlein).empty());
}

TEST_F(PermutationEssai, DesSemainesToutesVerrouilleesNeDonnentRien)
{
    const uint32_t initial = F.CoursPose(F.Place(0, 0), 1, B::Semaines(1, 10), {F.Prof});
    const uint32_t autre = F.CoursPose(F.Place(1, 0), 1, B::Semaines(1, 10), {F.Prof});
    TPermutationGrille p = Permutation();
    L sansPb, avecPb;
    p.ChercherPermutablesCours({autre}, initial, B::Semaines(1, 10), sansPb, avecPb);
    ASSERT_EQ(sansPb, L{autre}); // free weeks: the swap is possible

    F.Base->ParametresTemps()->SetDomaineVerrouillage(B::Semaines(1, 10));
    const TypeEtatBase avant = Instantane();
    p.ChercherPermutablesCours({autre}, initial, B::Semaines(1, 10), sansPb, avecPb);
    EXPECT_TRUE(sansPb.empty());
    EXPECT_TRUE(avecPb.empty());
    EXPECT_TRUE(p.ChercherPermutablesCours({F.Prof}, initial, 0, Etats, B::Semaines(1, 10)).empty());
    EXPECT_EQ(Instantane(), avant);
}

// An unplaced course of 10 lessons on weeks 1 to 20 goes to a place only when at least 10 of
// its weeks are free there.
TEST_F(PermutationEssai, UnCoursNonPlaceDeDixSeancesVeutDixSemainesLibres)
{
    struct Cas
    {
        const char* Nom;
        TypeDomaine Occupees;
        bool Permutable;
    };
    for (const Cas& cas : {Cas{"10 weeks free", B::Semaines(1, 10), true},
                           Cas{"9 weeks free", B::Semaines(1, 11), false},
                           Cas{"nothing taken", DomaineVide, true}}) {
        test::TBaseFamillesEssai& f = F;
        const uint32_t candidat = f.CoursAPoser(1, B::Semaines(1, 20), {f.Prof});
        f.ModifierCours(candidat, [](TypeCours& C) { C.NombreSemaines = 10; });
        const uint32_t place = f.Place(4, 5);
        uint32_t occupant = 0;
        if (!cas.Occupees.EstVide())
            occupant = f.CoursPose(place, 1, cas.Occupees, {f.Prof});
        const TypeEtatBase avant = Instantane();

        L sansPb, avecPb;
        Permutation().ChercherPermutablesPlace({candidat}, place, DomainePlein, sansPb, avecPb);
        EXPECT_EQ(sansPb, cas.Permutable ? L{candidat} : L{}) << cas.Nom;
        EXPECT_TRUE(avecPb.empty()) << cas.Nom;
        EXPECT_EQ(Instantane(), avant) << cas.Nom;
        // The next case starts from a base without these two.
        f.Base->XiRelationCours()->DetruireArticle(f.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(candidat)[0]);
        f.Base->XiCours()->DetruireArticle(candidat);
        if (occupant != 0) {
            f.Base->XiRelationCours()->DetruireArticle(
                f.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(occupant)[0]);
            f.Base->XiCours()->DetruireArticle(occupant);
        }
    }
}

// Maths at most 3 places a day: the maths course of Monday may swap with the English course of
// Tuesday, where maths already has 2 places, only at the price of an overrun.
TEST_F(PermutationEssai, UnDepassementHoraireDeLaMatiereEstUnProbleme)
{
    const uint32_t maths = Matiere("Maths", 3), anglais = Matiere("Anglais", 0);
    const uint32_t initial = DeMatiere(F.CoursPose(F.Place(0, 0), 2, DomainePlein, {F.Classe, F.Prof}), maths);
    const uint32_t mardi = DeMatiere(F.CoursPose(F.Place(1, 0), 2, DomainePlein, {F.Classe, F.Prof2}), anglais);
    DeMatiere(F.CoursPose(F.Place(1, 6), 2, DomainePlein, {F.Classe, F.Prof2}), maths);
    const TypeEtatBase avant = Instantane();

    bool avecPbMatiere = false;
    EXPECT_TRUE(Permutation().LesCoursSontPermutables(mardi, initial, DomainePlein, avecPbMatiere));
    EXPECT_TRUE(avecPbMatiere);
    EXPECT_EQ(Instantane(), avant);

    // Without the cap, the same swap has no problem.
    TypeMatiere m = F.Base->XiMatiere()->Get(maths);
    m.MaxHeuresJour = 0;
    F.Base->XiMatiere()->ModifierCS(maths, m);
    EXPECT_TRUE(Permutation().LesCoursSontPermutables(mardi, initial, DomainePlein, avecPbMatiere));
    EXPECT_FALSE(avecPbMatiere);
}

TEST_F(PermutationEssai, UnCoursOccupantLaPlaceNEstPasPermutable)
{
    // The candidate's teacher is busy at the initial course's place: no swap.
    const uint32_t initial = F.CoursPose(F.Place(0, 0), 1, DomainePlein, {F.Prof});
    const uint32_t candidat = F.CoursPose(F.Place(2, 0), 1, DomainePlein, {F.Prof2});
    F.CoursPose(F.Place(0, 0), 1, DomainePlein, {F.Prof2, F.Salle});
    const TypeEtatBase avant = Instantane();
    bool avecPb = true;
    EXPECT_FALSE(Permutation().LesCoursSontPermutables(candidat, initial, DomainePlein, avecPb));
    EXPECT_FALSE(avecPb);
    EXPECT_EQ(Instantane(), avant);
    EXPECT_EQ(NiveauVerrouillageCompactage(), 0u);
}

} // namespace
} // namespace orv
