#include "solver/familles/ContraintesCharge.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeSymptome;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

TypeDomaine SemCharge(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

class ChargeHoraireEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Jour{&TMetaContrainteMaxHoraireJourRessource::Classe()};
    TMetaContrainteClassDynArray Semaine{&TMetaContrainteMaxHoraireSemaineRessource::Classe()};
};

TEST_F(ChargeHoraireEssai, UnProfesseurASixPlacesSurHuitPrendDeuxPlacesPasTrois)
{
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.MaxHeuresJour = 8; });
    const uint32_t a = F.CoursPose(F.Place(1, 0), 4, SemCharge(1, 10), {F.Prof});
    const uint32_t b = F.CoursPose(F.Place(1, 10), 2, SemCharge(1, 10), {F.Prof});
    const uint32_t deux = F.CoursAPoser(2, SemCharge(1, 10), {F.Prof});
    const uint32_t trois = F.CoursAPoser(3, SemCharge(1, 10), {F.Prof});
    std::unique_ptr<TEvaluation> e = F.Evaluer(deux, Jour);
    // Count equal to the threshold (6 = 8 - 2): nothing, on any start place of the day.
    EXPECT_TRUE(F.Diagnostic(*e, 1, 5).empty());
    e = F.Evaluer(trois, Jour);
    // One more than the threshold (6 > 8 - 3): reported with both cousins.
    const Vus attendu{{S::DMaxHeureJourRessource, SemCharge(1, 10), F.Prof, {a, b}}};
    EXPECT_EQ(F.Diagnostic(*e, 1, 5), attendu);
    EXPECT_EQ(F.Diagnostic(*e, 1, 17), attendu);
    EXPECT_TRUE(F.Diagnostic(*e, 2, 5).empty());
    EXPECT_TRUE(F.Diagnostic(*e, 1, 5, SemCharge(11, 52)).empty());
}

TEST_F(ChargeHoraireEssai, UneClasseIgnoreSesPartiesUnePartieCompteSaClasse)
{
    for (uint32_t r : {F.Classe, F.TD1})
        F.ModifierRessource(r, [](TypeRessource& R) { R.MaxHeuresJour = 4; });
    const uint32_t classe = F.CoursPose(F.Place(0, 0), 2, DomainePlein, {F.Classe});
    const uint32_t partie = F.CoursPose(F.Place(0, 4), 2, DomainePlein, {F.TD1});
    const uint32_t pourClasse = F.CoursAPoser(1, DomainePlein, {F.Classe});
    const uint32_t pourPartie = F.CoursAPoser(1, DomainePlein, {F.TD1});
    // The class: 2 places counted (its own course), below 4 - 1.
    std::unique_ptr<TEvaluation> e = F.Evaluer(pourClasse, Jour);
    EXPECT_TRUE(F.Diagnostic(*e, 0, 10).empty()) << partie;
    // The part: 4 places counted, above 4 - 1.
    e = F.Evaluer(pourPartie, Jour);
    EXPECT_EQ(F.Diagnostic(*e, 0, 10), (Vus{{S::DMaxHeureJourRessource, DomainePlein, F.TD1, {classe, partie}}}));
}

TEST_F(ChargeHoraireEssai, UneLimiteHebdomadaireSignaleATouteLaSemaine)
{
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.MaxHeuresHebdo = 5; });
    const uint32_t lundi = F.CoursPose(F.Place(0, 0), 2, SemCharge(1, 5), {F.Prof});
    const uint32_t mardi = F.CoursPose(F.Place(1, 0), 2, SemCharge(3, 8), {F.Prof});
    const uint32_t evalue = F.CoursAPoser(2, DomainePlein, {F.Prof});
    std::unique_ptr<TEvaluation> e = F.Evaluer(evalue, Semaine);
    // Weeks 3-5: 4 places > 5 - 2, at every place of the week.
    for (const auto& [j, h] : {std::pair{0, 0}, {3, 9}, {5, 18}})
        EXPECT_EQ(F.Diagnostic(*e, j, h), (Vus{{S::DMaxHeureHebdoRessource, SemCharge(3, 5), F.Prof, {lundi, mardi}}}));
    // Without a limit, no constraint.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.MaxHeuresHebdo = 0; });
    EXPECT_EQ(F.Evaluer(evalue, Semaine)->NombreContraintes(), 0);
}

class PresenceEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Annuelle{&TMetaContrainteMaxPresenceAnnuelle::Classe()};
    TMetaContrainteClassDynArray DJT{&TMetaContrainteDJT::Classe()};
};

TEST_F(PresenceEssai, LimiteAnnuelleAtteinteInterditUnNouveauJour)
{
    // Mondays of weeks 1-3 and Tuesdays of weeks 1-2 already worked: 5 days; limit 5.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParAnMaximum = 5; });
    F.CoursPose(F.Place(0, 0), 1, SemCharge(1, 3), {F.Prof});
    F.CoursPose(F.Place(1, 0), 1, SemCharge(1, 2), {F.Prof});
    const uint32_t evalue = F.CoursAPoser(1, SemCharge(1, 4), {F.Prof});
    std::unique_ptr<TEvaluation> e = F.Evaluer(evalue, Annuelle, SemCharge(1, 4));
    EXPECT_TRUE(e->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
    // Monday: a new day only in week 4.
    EXPECT_EQ(F.Diagnostic(*e, 0, 5), (Vus{{S::DMaxJoursAnnuelsRessource, SemCharge(4, 4), F.Prof, {}}}));
    // Tuesday: weeks 3 and 4 would add a day.
    EXPECT_EQ(F.Diagnostic(*e, 1, 5), (Vus{{S::DMaxJoursAnnuelsRessource, SemCharge(3, 4), F.Prof, {}}}));

    // Below the limit, the week evaluator still refuses weeks that together would pass it.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParAnMaximum = 6; });
    e = F.Evaluer(evalue, Annuelle, SemCharge(1, 4));
    EXPECT_TRUE(F.Diagnostic(*e, 2, 5).empty());
    TypeDomaine impossibles;
    const TypeDomaine choisies = e->MeilleurDomaine(TypeCoordGrille::Creer(2, 5), SemCharge(1, 4), true, impossibles);
    EXPECT_EQ(choisies, SemCharge(1, 1)); // one new Wednesday only
    EXPECT_EQ(F.Evaluer(evalue, Annuelle, SemCharge(1, 4))
                  ->MeilleurDomaine(TypeCoordGrille::Creer(0, 5), SemCharge(1, 4), true, impossibles),
              SemCharge(1, 4)); // Mondays 1-3 add nothing, week 4 is the sixth day
}

TEST_F(PresenceEssai, DemiJourneesEtJoursParSemaine)
{
    TParametresDemiPension* dp = F.Base->DemiPension();
    dp->FActivation = true;
    dp->FDebut = 8;
    dp->FFin = 9; // lunch at places 8-9: mornings start by 8, afternoons end after 10
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.DemiJoursParSemaineMaximum = 4; });
    for (int32_t j = 0; j < 4; ++j)
        F.CoursPose(F.Place(j, 1), 2, SemCharge(1, 2), {F.Prof});
    const uint32_t apresMidi = F.CoursAPoser(2, SemCharge(1, 3), {F.Prof});
    std::unique_ptr<TEvaluation> e = F.Evaluer(apresMidi, DJT);
    ASSERT_EQ(e->NombreContraintes(), 1);
    const auto& djt = static_cast<const TContrainteDJT&>(e->Contrainte(0));
    // An afternoon course on a fifth day, or on a day already worked in the morning.
    EXPECT_EQ(F.Diagnostic(*e, 4, 12), (Vus{{S::DMaxDemiJoursTravailles, SemCharge(1, 2), F.Prof, {}}}));
    EXPECT_EQ(F.Diagnostic(*e, 0, 12), (Vus{{S::DMaxDemiJoursTravailles, SemCharge(1, 2), F.Prof, {}}}));
    // A morning on a day already worked adds nothing.
    EXPECT_TRUE(F.Diagnostic(*e, 2, 4).empty());
    // A course wholly inside the midday window counts one half-day for a free day.
    int32_t jours = 0, demiJours = 0;
    djt.CompterJoursEtDemiJours(djt.MasqueDemiJournees(TypeCoordGrille::Creer(4, 9), 1), jours, demiJours);
    EXPECT_EQ(jours, 1);
    EXPECT_EQ(demiJours, 1);
    djt.CompterJoursEtDemiJours(djt.MasqueDemiJournees(TypeCoordGrille::Creer(4, 7), 5), jours, demiJours);
    EXPECT_EQ(demiJours, 2);

    // A limit of days: a fifth day is refused, not a day already worked.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) {
        R.DemiJoursParSemaineMaximum = 0;
        R.JoursParSemaineMaximum = 4;
    });
    e = F.Evaluer(apresMidi, DJT);
    EXPECT_EQ(F.Diagnostic(*e, 4, 12), (Vus{{S::DMaxJoursTravailles, SemCharge(1, 2), F.Prof, {}}}));
    EXPECT_TRUE(F.Diagnostic(*e, 0, 12).empty());
    // Both limits 0: no constraint.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParSemaineMaximum = 0; });
    EXPECT_EQ(F.Evaluer(apresMidi, DJT)->NombreContraintes(), 0);
}

} // namespace
} // namespace orv
