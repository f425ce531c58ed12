#include "solver/familles/ContraintesOccupation.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "solver/testing/BaseSolveurEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeSymptome;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

TypeDomaine SemOccupation(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

class SuperpositionEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Familles{&TMetaContrainteSuperposition::Classe()};
};

TEST_F(SuperpositionEssai, SymptomeSelonLEtatEtLaProtectionDuCousin)
{
    const uint32_t evalue = F.CoursAPoser(2, DomainePlein, {F.Prof});
    const uint32_t pose = F.CoursPose(F.Place(0, 4), 1, SemOccupation(1, 10), {F.Prof});
    const uint32_t impose = F.CoursPose(F.Place(1, 4), 2, SemOccupation(5, 8), {F.Prof}, TypeEtatCours::Impose);
    // Two protected cousins: one owned by another user, one by the connected user.
    uint32_t copies[3] = {};
    for (uint32_t u : {1u, 2u}) {
        TypeCopieUtilisateur copie;
        F.Base->XiCopieUtilisateur()->InitialiserArticle(copie);
        copie.NoOriginal = u;
        copie.Nom = QStringLiteral("Utilisateur %1").arg(u);
        copies[u] = F.Base->XiCopieUtilisateur()->CreerCS(copie);
    }
    F.Connecte->Numero = 2;
    const uint32_t protege = F.CoursPose(F.Place(2, 4), 1, SemOccupation(20, 30), {F.Prof});
    const uint32_t aMoi = F.CoursPose(F.Place(3, 4), 1, SemOccupation(20, 30), {F.Prof});
    for (const std::pair<uint32_t, uint32_t>& coursEtProprietaire :
         {std::pair{protege, copies[1]}, {aMoi, copies[2]}})
        F.ModifierCours(coursEtProprietaire.first, [&](TypeCours& C) {
            C.Protection = TypeProtectionAcces::AccesProtege;
            C.Proprietaire = coursEtProprietaire.second;
        });
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);

    // A course of 2 places meets a cousin of 1 place at 4 from starts 3 and 4.
    for (int32_t h : {3, 4})
        EXPECT_EQ(F.Diagnostic(*e, 0, h), (Vus{{S::DOccupe, SemOccupation(1, 10), F.Prof, {pose}}})) << h;
    EXPECT_TRUE(F.Diagnostic(*e, 0, 5).empty());
    EXPECT_TRUE(F.Diagnostic(*e, 0, 2).empty());
    // The imposed cousin (2 places at 4) from starts 3, 4, 5, in its weeks only.
    for (int32_t h : {3, 4, 5})
        EXPECT_EQ(F.Diagnostic(*e, 1, h), (Vus{{S::DOccupeVerrouille, SemOccupation(5, 8), F.Prof, {impose}}})) << h;
    EXPECT_TRUE(F.Diagnostic(*e, 1, 4, SemOccupation(9, 52)).empty());
    EXPECT_EQ(F.Diagnostic(*e, 2, 4), (Vus{{S::DOccupeProtege, SemOccupation(20, 30), F.Prof, {protege}}}));
    EXPECT_EQ(F.Diagnostic(*e, 3, 4), (Vus{{S::DOccupe, SemOccupation(20, 30), F.Prof, {aMoi}}}));

    // The week choice at the imposed cousin's place keeps the free weeks, never its weeks.
    TypeDomaine impossibles;
    const TypeDomaine choisies = e->MeilleurDomaine(TypeCoordGrille::Creer(1, 4), SemOccupation(1, 12), false, impossibles);
    EXPECT_EQ(choisies, UnionDomaines(SemOccupation(1, 4), SemOccupation(9, 12)));
    EXPECT_EQ(impossibles, SemOccupation(5, 8));
    // The direct blockers of the place.
    const TypeNumerosEtDomaines genants = e->GetGenantsDirects(TypeCoordGrille::Creer(1, 4), DomainePlein);
    ASSERT_EQ(genants.size(), 1u);
    EXPECT_EQ(genants[0].Numero, impose);
}

TEST_F(SuperpositionEssai, LaClasseEtSesPartiesSeBloquent)
{
    const uint32_t evalue = F.CoursAPoser(1, DomainePlein, {F.TD1});
    const uint32_t classe = F.CoursPose(F.Place(0, 0), 1, DomainePlein, {F.Classe});
    const uint32_t autrePartie = F.CoursPose(F.Place(0, 1), 1, DomainePlein, {F.TD2});
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    EXPECT_EQ(F.Diagnostic(*e, 0, 0), (Vus{{S::DOccupe, DomainePlein, F.TD1, {classe}}}));
    // Another part of the class does not block.
    EXPECT_TRUE(F.Diagnostic(*e, 0, 1).empty()) << autrePartie;
}

class PicOccupationEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Familles{&TMetaContrainteSuperposition::Classe(), &TMetaContraintePicOccupation::Classe()};
};

TEST_F(PicOccupationEssai, UnGroupeDeDeuxSallesComptantTroisCoursEstSature)
{
    // The evaluated course books the group itself; two courses stand in the group at (0, 5) in
    // weeks 1-4, one in weeks 5-8.
    const uint32_t evalue = F.CoursAPoser(1, SemOccupation(1, 10), {F.Labo});
    const uint32_t a = F.CoursPose(F.Place(0, 5), 1, SemOccupation(1, 8), {F.Labo});
    const uint32_t b = F.CoursPose(F.Place(0, 5), 1, SemOccupation(1, 4), {F.Labo1});
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    EXPECT_EQ(F.Diagnostic(*e, 0, 5), (Vus{{S::DGroupeSature, SemOccupation(1, 4), F.Labo, {}}})) << a << b;
    EXPECT_TRUE(F.Diagnostic(*e, 0, 6).empty());
}

TEST_F(PicOccupationEssai, PlacesSatureesConsecutivesSignaleesUneFois)
{
    const uint32_t evalue = F.CoursAPoser(3, SemOccupation(1, 10), {F.Labo});
    // Two courses on each of places 5, 6, 7 in weeks 1-4 (one course of 3 places and three of 1),
    // and place 7 saturated in weeks 1-6 by a third course there.
    F.CoursPose(F.Place(0, 5), 3, SemOccupation(1, 4), {F.Labo1});
    for (int32_t h : {5, 6, 7})
        F.CoursPose(F.Place(0, h), 1, SemOccupation(1, 4), {F.Labo2});
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    EXPECT_EQ(F.Diagnostic(*e, 0, 5), (Vus{{S::DGroupeSature, SemOccupation(1, 4), F.Labo, {}}}));
    F.CoursPose(F.Place(0, 7), 1, SemOccupation(5, 6), {F.Labo});
    F.CoursPose(F.Place(0, 7), 1, SemOccupation(5, 6), {F.Labo});
    e = F.Evaluer(evalue, Familles);
    EXPECT_EQ(F.Diagnostic(*e, 0, 5), (Vus{{S::DGroupeSature, SemOccupation(1, 4), F.Labo, {}},
                                           {S::DGroupeSature, SemOccupation(1, 6), F.Labo, {}}}));
}

TEST_F(PicOccupationEssai, LeCoursEvalueSurDeuxSallesDuGroupeCompteDeuxFois)
{
    const uint32_t evalue = F.CoursAPoser(1, SemOccupation(1, 10), {F.Labo1, F.Labo2});
    Possede<TEvaluation> e = F.Evaluer(evalue, Familles);
    EXPECT_TRUE(F.Diagnostic(*e, 0, 5).empty());
    // One more course in the group at that place makes three.
    const uint32_t autre = F.CoursPose(F.Place(0, 5), 1, SemOccupation(3, 3), {F.Labo});
    e = F.Evaluer(evalue, Familles);
    const Vus vus = F.Diagnostic(*e, 0, 5);
    ASSERT_FALSE(vus.empty()) << autre;
    EXPECT_EQ(vus.back(), (TypeElementVu{S::DGroupeSature, SemOccupation(3, 3), F.Labo, {}}));
}

} // namespace
} // namespace orv
