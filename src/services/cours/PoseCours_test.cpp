// Placement and placement states of courses: a drop refused on the weeks the evaluation finds
// impossible, forced on blue or on red, a locked course staying locked, a partial drop with or
// without the part outside deleted; courses taken off the grid, excluded, re-admitted, locked
// and unlocked; two placed courses swapped.

#include "services/cours/EvaluationPlacement.h"
#include "domain/cours/RelationCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "services/testing/EvaluationPlacementEssai.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/placement/PlacementCours.h"
#include "solver/testing/EvaluationCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

using test::TEvaluationPlacementEssai;

const QString EchecTraitement = QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs");
const QString ContexteIncorrect = QStringLiteral("Contexte d'appel incorrect");

class PoseCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    // The solver splits a course through the course service of the base's list: this one.
    PoseCours() : FListeAvant(B.ListeProxies())
    {
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        Service->DefinirEvaluationPlacement(IPtr<IEvaluationPlacement>(Evaluation.get()));
    }
    ~PoseCours() override
    {
        TSetupBaseXi::SetListeProxies(F.Base, FListeAvant);
        ReinitialiserDrapeauxPlacement();
    }
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    uint32_t Pose(uint32_t APlace, TypeEtatCours AEtat = TypeEtatCours::Pose, const TypeDomaine& ASemaines = S(1, 10))
    {
        const uint32_t c = Simple(AEtat, ASemaines, APlace);
        F.RelationCours(c, Prof, ASemaines);
        return c;
    }
    // Drops the course at the place on the weeks, all of them processed.
    QString Deplacer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines, bool ABleu, bool ARouge,
                     uint32_t& ADest, uint32_t& AHors, bool ASupprimerHors = false,
                     TypeEtatCours AEtat = TypeEtatCours::Pose)
    {
        return MessageLeve([&] {
            Service->ModifierPlaceSurDomaine(ACours, ADest, AHors, APlace, AEtat, ASemaines, ABleu, ARouge, false, {},
                                             DomainePlein, ASupprimerHors);
        });
    }

    TListeProxiesServicesInvocables* FListeAvant;
    IPtr<TEvaluationPlacementEssai> Evaluation = CreerPartage<TEvaluationPlacementEssai>();
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
};

TEST_F(PoseCours, DepotSelonLEvaluationEtLeForcage)
{
    const uint32_t cible = 7;
    struct Cas
    {
        const char* Nom;
        TypeSemainesPlace Evaluation;
        bool Bleu;
        bool Rouge;
        QString Refus;
        bool Evalue;
    };
    const TypeDomaine s3 = TBaseEssaiVide::SemainesDe({3});
    const std::vector<Cas> cas = {
        {"place libre", {}, false, false, {}, true},
        {"semaine impossible", {s3, {}, {}}, false, false, EchecTraitement, true},
        {"semaine impossible hors des semaines deposees", {S(20, 21), {}, {}}, false, false, {}, true},
        {"sur bleu: impossible mais ni bloquante ni feriee", {s3, {}, {}}, true, false, {}, true},
        {"sur bleu: semaine bloquante", {s3, s3, {}}, true, false, EchecTraitement, true},
        {"sur bleu: semaine feriee", {s3, {}, s3}, true, false, EchecTraitement, true},
        {"sur rouge: sans evaluation", {s3, s3, s3}, false, true, {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Pose(2);
        Evaluation->Places = {{cible, c.Evaluation}};
        Evaluation->Appels = 0;
        uint32_t dest = 0, hors = 99;
        EXPECT_EQ(Deplacer(n, cible, S(1, 10), c.Bleu, c.Rouge, dest, hors), c.Refus);
        EXPECT_EQ(Evaluation->Appels > 0, c.Evalue);
        EXPECT_EQ(Lire(n).Place, c.Refus.isEmpty() ? cible : 2u);
        EXPECT_EQ(Lire(n).Etat, TypeEtatCours::Pose);
        if (c.Refus.isEmpty()) {
            EXPECT_EQ(dest, n);
            EXPECT_EQ(hors, 0u);
        }
        // Out of the way of the next case.
        TTableauNumeros d;
        ASSERT_FALSE(Service->SupprimerTableau({n}, DomainePlein, true, {}, O::OOT_AnnulerSiErreur));
    }
}

TEST_F(PoseCours, DepotDUnCoursVerrouilleEtDepotPartiel)
{
    // A locked course moved as "placed" stays locked.
    const uint32_t verrouille = Pose(2, TypeEtatCours::Impose);
    uint32_t dest = 0, hors = 0;
    EXPECT_EQ(Deplacer(verrouille, 9, S(1, 10), false, false, dest, hors), QString());
    EXPECT_EQ(Lire(verrouille).Place, 9u);
    EXPECT_EQ(Lire(verrouille).Etat, TypeEtatCours::Impose);

    // Half the weeks of a splittable course moved: it is split, the part outside keeps the old
    // place.
    const auto fractionnable = [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::SansSuperposition; };
    const uint32_t n = Pose(4);
    Modifier(n, fractionnable);
    EXPECT_EQ(Deplacer(n, 11, S(1, 5), false, false, dest, hors), QString());
    ASSERT_NE(dest, 0u);
    ASSERT_NE(hors, 0u);
    EXPECT_EQ(Lire(dest).Place, 11u);
    EXPECT_EQ(Lire(dest).DomaineCours, S(1, 5));
    EXPECT_EQ(Lire(hors).Place, 4u);
    EXPECT_EQ(Lire(hors).DomaineCours, S(6, 10));

    // The same with the part outside deleted: nothing is left of it.
    const uint32_t m = Pose(13);
    Modifier(m, fractionnable);
    EXPECT_EQ(Deplacer(m, 15, S(1, 5), false, false, dest, hors, true), QString());
    EXPECT_EQ(hors, 0u);
    ASSERT_NE(dest, 0u);
    ASSERT_TRUE(B.XiCours()->Existe(dest));
    EXPECT_EQ(Lire(dest).Place, 15u);
    EXPECT_EQ(Lire(dest).DomaineCours, S(1, 5));
    for (uint32_t k : B.XiRelationCours()->NumerosArticlesDeRessourceNumero(Prof))
        EXPECT_FALSE(B.XiRelationCours()->Get(k).DomaineRelation == S(6, 10)
                     && Lire(B.XiRelationCours()->Get(k).NumeroCours).Place == 13u);

    // Without the right nothing moves.
    Droits->Modification = false;
    EXPECT_EQ(Deplacer(verrouille, 2, S(1, 10), false, false, dest, hors), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Lire(verrouille).Place, 9u);
}

TEST_F(PoseCours, SurRougeLesGenantsSontDeposes)
{
    test::TEvaluationCoursEssai solveur{{&TMetaContrainteSuperposition::Classe()},
                                        {&TMetaContrainteSuperposition::Classe()}};
    const uint32_t genant = Pose(6);
    const uint32_t n = Pose(2);
    uint32_t dest = 0, hors = 0;
    EXPECT_EQ(Deplacer(n, 6, S(1, 10), true, true, dest, hors), QString());
    EXPECT_EQ(Lire(n).Place, 6u);
    EXPECT_EQ(Lire(genant).Etat, TypeEtatCours::APoser);
}

TEST_F(PoseCours, EtatsDePlacement)
{
    const TypeEnsembleEtatCours verrouillage{TypeEtatCours::Impose};
    TTableauNumeros dest;
    // Taking off: a locked course with Impose in the lock set stays and counts a success; a
    // course whose weeks miss the processed ones fails; an empty array does nothing.
    const uint32_t verrouille = Pose(2, TypeEtatCours::Impose);
    const uint32_t pose = Pose(4);
    EXPECT_FALSE(Service->DepositionnerTableau({verrouille, pose}, verrouillage, S(1, 10), dest, O::OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(verrouille).Etat, TypeEtatCours::Impose);
    EXPECT_EQ(Lire(pose).Etat, TypeEtatCours::APoser);
    EXPECT_EQ(dest, TTableauNumeros{pose});
    const uint32_t ailleurs = Pose(6);
    EXPECT_EQ(PremierEchec(Service->DepositionnerTableau({ailleurs}, {}, S(20, 22), dest, O::OOT_ContinuerSiErreur)),
              QStringLiteral("La modification demandée est inefficace sur le domaine"));
    EXPECT_EQ(Lire(ailleurs).Etat, TypeEtatCours::Pose);
    EXPECT_TRUE(dest.empty());
    EXPECT_FALSE(Service->DepositionnerTableau({}, {}, S(1, 10), dest, O::OOT_ContinuerSiErreur));
    EXPECT_TRUE(dest.empty());

    // Locking: a course to place refused, a parent whose children are all placed locks them all.
    EXPECT_EQ(PremierEchec(Service->VerrouillerTableau({pose}, O::OOT_ContinuerSiErreur)),
              QStringLiteral("Modification impossible"));
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    EXPECT_FALSE(Service->VerrouillerTableau({pere}, O::OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(fils1).Etat, TypeEtatCours::Impose);
    EXPECT_EQ(Lire(fils2).Etat, TypeEtatCours::Impose);
    EXPECT_FALSE(Service->DeverrouillerTableau({fils1}, O::OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(fils1).Etat, TypeEtatCours::Pose);
    // One child not locked: unlocking the parent fails as a whole.
    EXPECT_EQ(PremierEchec(Service->DeverrouillerTableau({pere}, O::OOT_ContinuerSiErreur)),
              QStringLiteral("Modification impossible"));
    EXPECT_EQ(Lire(fils2).Etat, TypeEtatCours::Impose);

    // Excluding: a placed course refused, a course to place excluded and admitted again.
    EXPECT_EQ(PremierEchec(Service->RendreNonPlacableTableau({ailleurs}, dest, O::OOT_ContinuerSiErreur)),
              QStringLiteral("Modification impossible"));
    EXPECT_FALSE(Service->RendreNonPlacableTableau({pose}, dest, O::OOT_ContinuerSiErreur));
    EXPECT_EQ(dest, TTableauNumeros{pose});
    EXPECT_EQ(Lire(pose).Etat, TypeEtatCours::NonPlacable);
    EXPECT_FALSE(Service->RendrePlacableTableau({pose}, dest, O::OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(pose).Etat, TypeEtatCours::APoser);

    // Every potential week locked: refused.
    B.ParametresTemps()->SetDomaineVerrouillage(S(1, 10));
    EXPECT_EQ(PremierEchec(Service->RendreNonPlacableTableau({pose}, dest, O::OOT_ContinuerSiErreur)),
              QStringLiteral("La modification demandée est inefficace sur le domaine"));
}

TEST_F(PoseCours, Permutation)
{
    const uint32_t a = Pose(2, TypeEtatCours::Impose);
    const uint32_t b = Pose(8);
    uint32_t a2 = 0, b2 = 0;
    Service->Permuter(a, b, S(1, 10), {}, a2, b2);
    EXPECT_EQ(Lire(a2).Place, 8u);
    EXPECT_EQ(Lire(a2).Etat, TypeEtatCours::Impose);
    EXPECT_EQ(Lire(b2).Place, 2u);
    EXPECT_EQ(Lire(b2).Etat, TypeEtatCours::Pose);

    // Common weeks only: the parts on weeks 6-10 swap, the rest stays where it was.
    const auto fractionnable = [](TypeCours& k) { k.Fractionnement = TypeGenreFractionnement::SansSuperposition; };
    const uint32_t e = Pose(12, TypeEtatCours::Pose, S(1, 10));
    const uint32_t f = Pose(14, TypeEtatCours::Pose, S(6, 15));
    Modifier(e, fractionnable);
    Modifier(f, fractionnable);
    uint32_t e2 = 0, f2 = 0;
    Service->Permuter(e, f, DomainePlein, {}, e2, f2);
    EXPECT_EQ(Lire(e2).Place, 14u);
    EXPECT_EQ(Lire(e2).DomaineCours, S(6, 10));
    EXPECT_EQ(Lire(f2).Place, 12u);
    EXPECT_EQ(Lire(f2).DomaineCours, S(6, 10));

    // Disjoint weeks, or a course that is not placed: refused before any change.
    const uint32_t c = Pose(10, TypeEtatCours::Pose, S(20, 25));
    const uint32_t d = Simple();
    EXPECT_EQ(MessageLeve([&] { Service->Permuter(a2, c, DomainePlein, {}, a2, b2); }), ContexteIncorrect);
    EXPECT_EQ(MessageLeve([&] { Service->Permuter(c, d, DomainePlein, {}, a2, b2); }), ContexteIncorrect);
    EXPECT_EQ(Lire(c).Place, 10u);

    // A course protected against the connected user (nobody is connected, another user owns it)
    // is not moved by a swap any more than by a drop, on either side of it.
    TypeCopieUtilisateur copie{0, 42, QStringLiteral("proprietaire"), 0};
    const uint32_t proprietaire = B.XiCopieUtilisateur()->CreerCS(copie);
    const uint32_t g = Pose(20);
    const uint32_t h = Pose(22);
    Modifier(g, [&](TypeCours& k) {
        k.Protection = TypeProtectionAcces::AccesProtege;
        k.Proprietaire = proprietaire;
    });
    const QString droits = QStringLiteral("Droits insuffisants");
    EXPECT_EQ(MessageLeve([&] { Service->Permuter(g, h, DomainePlein, {}, a2, b2); }), droits);
    EXPECT_EQ(MessageLeve([&] { Service->Permuter(h, g, DomainePlein, {}, a2, b2); }), droits);
    EXPECT_EQ(Lire(g).Place, 20u);
    EXPECT_EQ(Lire(h).Place, 22u);
}

} // namespace
} // namespace orv
