/*
 * Checks which weeks a course is offered at a place, with the diagnosis of that place replaced by
 * canned week sets. The fixture joins an empty test base, the stub source and the
 * TDomainePlacement built on both: a test writes courses into the base, fills the stub, then calls
 * the object. The tables give the expected code, the weeks written back into the search record and
 * the flag passed by reference. They cover a search with open weeks, one with weeks fixed
 * beforehand and an imposed placement.
 */
#include "editing/placement/DomainePlacement.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/SourceDomainePlacement.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;
using S = TypeSymptome;

// The diagnosis of one place, week sets by kind.
class TSourceDomainePlacementEssai : public ISourceDomainePlacement
{
public:
    // The getters hand these sets back whatever number is asked, without cutting them to the
    // evaluated weeks.
    TypeDomaine Meilleur, Bloquant, Ferie, Tolere;
    // Entries may cover the same week, in which case their kinds add up.
    std::vector<std::pair<TypeDomaine, TypeDiagnostics>> Genres;
    TypeDomaine DomaineEvalue;
    int Evaluations = 0;

    void Evaluer(uint32_t, const TypeDomaine& ADomaine, uint32_t) override
    {
        // Kept so that a test can check which weeks were sent to evaluation, and not just the
        // outcome.
        DomaineEvalue = ADomaine;
        ++Evaluations;
    }
    TypeDomaine MeilleurDomaine(uint32_t) override { return Meilleur; }
    TypeDomaine DomaineBloquant(uint32_t) override { return Bloquant; }
    TypeDomaine DomaineFerie(uint32_t) override { return Ferie; }
    TypeDomaine DomaineTolere(uint32_t) override { return Tolere; }
    TypeDiagnostics DiagnosticsCumulRessources(uint32_t, const TypeDomaine& ADomaine) override
    {
        // Joins the kinds of the entries that share a week with ADomaine. With week 2 locked and
        // week 5 occupied, weeks 1 to 10 give both kinds, and week 5 alone gives DOccupe.
        TypeDiagnostics d;
        for (const auto& [semaines, genres] : Genres)
            if (!(semaines & ADomaine).EstVide())
                d.FBits |= genres.FBits;
        return d;
    }
    TypeDomaine DomaineParDiagnosticsCumulRessources(uint32_t, const TypeDiagnostics& AKinds,
                                                     const TypeDomaine& ADomaine) override
    {
        // The reverse question: the weeks whose entry has at least one of the kinds asked, cut to
        // ADomaine. With week 2 locked and week 5 occupied, asking for the locked kind over weeks
        // 1 to 10 gives week 2.
        uint64_t w = 0;
        for (const auto& [semaines, genres] : Genres)
            if (genres.Rencontre(AKinds))
                w |= semaines.Masquee();
        return TypeDomaine(w) & ADomaine;
    }
};

// The fields are filled by position in the tables, so their order matters. A short list such as
// {APoser, {}, s10} leaves the course not mobile, with 0 sessions.
struct TypeCoursEssai
{
    TypeEtatCours Etat = TypeEtatCours::APoser;
    TypeDomaine Cours;
    TypeDomaine Potentiel;
    bool Mobile = false;
    uint32_t NombreSemaines = 0;
};

class DomainePlacementEssai : public ::testing::Test
{
protected:
    test::TBaseEssaiVide F;
    TSourceDomainePlacementEssai Source;
    // Must stay declared after F and Source: members are built in declaration order, and this one
    // dereferences F.Base and takes Source.
    TDomainePlacement Domaine{*F.Base, Source};

    uint32_t Cours(const TypeCoursEssai& AC, TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        const bool place = AC.Etat == TypeEtatCours::Pose || AC.Etat == TypeEtatCours::Impose;
        const uint32_t n = F.Cours(AParente, AC.Etat, place ? 3 : 0, 1, AC.Potentiel);
        // Get gives a local record here, so the fields changed below reach the base through
        // ModifierCS.
        TypeCours c = F.Base->XiCours()->Get(n);
        c.DomaineCours = AC.Cours;
        c.CoursMobile = AC.Mobile;
        c.NombreSemaines = AC.NombreSemaines;
        F.Base->XiCours()->ModifierCS(n, c);
        return n;
    }
};

// The search record arrives with no weeks, so the weeks offered come from the stub's sets, the
// origin and the course itself.
TEST_F(DomainePlacementEssai, DeplacementSansSemainesFixees)
{
    using C = TypeCodeDomainePlacement;
    // Both lists hold DOccupe, and the lock is what turns an authorised place into a refused one.
    // The expected Deposer is true just in the cases whose kinds include DOccupe, even when the
    // place is refused.
    const TypeDiagnostics verrou{S::DOccupe, S::DOccupeVerrouille};
    const TypeDiagnostics occupe{S::DOccupe};
    const TypeDiagnostics sature{S::DGroupeSature};
    struct Cas
    {
        const char* Nom;
        TypeCoursEssai Cours;
        TypeDomaine Origine;
        bool SurFerie;
        TypeDomaine Meilleur, Bloquant, Ferie, Tolere;
        std::vector<std::pair<TypeDomaine, TypeDiagnostics>> Genres;
        C Code;
        TypeDomaine Semaines;
        bool Deposer;
    };
    const TypeDomaine s10 = B::Semaines(1, 10);
    // In the case of 5 sessions, weeks 1 and 2 lie outside the origin 10 to 20 and stay where they
    // are. That leaves 3 sessions to place, which take the first of the best weeks: 10, 11 and 12.
    // In the holiday cases the best weeks are 5 to 8, with 5 a holiday and 6 tolerated: 7 and 8
    // remain, or 5, 7 and 8 when holidays are accepted. If the best weeks are nothing but
    // holidays, they are kept.
    const Cas cas[] = {
        {"place libre", {TypeEtatCours::APoser, {}, s10}, s10, false, B::Semaines(2, 6), {}, {}, {}, {},
         C::Autorise, B::Semaines(2, 6), false},
        {"verrouillé sur toutes les meilleures semaines", {TypeEtatCours::APoser, {}, s10}, s10, false, s10, s10, {},
         {}, {{s10, verrou}}, C::CoursVerrouillesOuProteges, {}, true},
        {"groupe saturé partout", {TypeEtatCours::APoser, {}, s10}, s10, false, s10, s10, {}, {}, {{s10, sature}},
         C::GroupeSature, {}, false},
        {"bloqué par des cours déplaçables", {TypeEtatCours::APoser, {}, s10}, s10, false, s10, s10, {}, {},
         {{s10, occupe}}, C::Autorise, s10, true},
        {"semaines bloquées ôtées", {TypeEtatCours::APoser, {}, s10}, s10, false, s10, B::Semaines(1, 3), {}, {}, {},
         C::Autorise, B::Semaines(4, 10), false},
        {"fériés seuls gardés", {TypeEtatCours::APoser, {}, s10}, s10, false, B::Semaines(5, 6), {},
         B::Semaines(5, 6), {}, {}, C::Autorise, B::Semaines(5, 6), false},
        {"fériés ôtés puis tolérées ôtées", {TypeEtatCours::APoser, {}, s10}, s10, false, B::Semaines(5, 8), {},
         B::SemainesDe({5}), B::SemainesDe({6}), {}, C::Autorise, B::Semaines(7, 8), false},
        {"fériés gardés sur demande", {TypeEtatCours::APoser, {}, s10}, s10, true, B::Semaines(5, 8), {},
         B::SemainesDe({5}), B::SemainesDe({6}), {}, C::Autorise, B::SemainesDe({5, 7, 8}), false},
        {"mobile, 5 séances dont 2 gardées ailleurs",
         {TypeEtatCours::Pose, B::SemainesDe({1, 2, 10, 11, 12}), B::Semaines(1, 20), true, 5}, B::Semaines(10, 20),
         false, B::Semaines(10, 20), {}, {}, {}, {}, C::Autorise, B::Semaines(10, 12), false},
        {"mobile sur une seule semaine travaillée", {TypeEtatCours::APoser, {}, s10, true, 3}, B::SemainesDe({4}),
         false, B::Semaines(1, 3), {}, {}, {}, {}, C::Autorise, B::SemainesDe({4}), false},
        {"sans meilleure semaine : ses semaines", {TypeEtatCours::Pose, B::Semaines(2, 4), s10}, s10, false, {}, {},
         {}, {}, {}, C::Autorise, B::Semaines(2, 4), false},
        {"aucune semaine dans l'origine", {TypeEtatCours::APoser, {}, B::Semaines(1, 4)}, B::Semaines(20, 30), false,
         {}, {}, {}, {}, {}, C::HorsSemainesTravaillees, {}, false},
    };
    for (const Cas& k : cas) {
        // A new course for each case, and the five stub sets are overwritten below, so that
        // nothing carries over from the case before.
        const uint32_t c = Cours(k.Cours);
        Source.Meilleur = k.Meilleur;
        Source.Bloquant = k.Bloquant;
        Source.Ferie = k.Ferie;
        Source.Tolere = k.Tolere;
        Source.Genres = k.Genres;
        TypeInfosDeRecherche place{7, 0, {}};
        // Starts at the opposite of the expected value, so a call that forgets to write the flag
        // fails the case.
        bool deposer = !k.Deposer;
        EXPECT_EQ(Domaine.GetDomainePlacementCoursNumero(c, k.Origine, k.SurFerie, deposer, place, DomainePlein),
                  k.Code)
            << k.Nom;
        EXPECT_EQ(place.DomaineDeRecherche, k.Semaines) << k.Nom << " " << place.DomaineDeRecherche.EnChaine().toStdString();
        EXPECT_EQ(deposer, k.Deposer) << k.Nom;
        EXPECT_FALSE(Domaine.DomainePlacementEstFixe()) << k.Nom;
    }
}

TEST_F(DomainePlacementEssai, LesSemainesDuCoursHorsOrigineNeSontJamaisProposees)
{
    // Weeks 1 to 3 belong to the course but lie outside the origin 4 to 10. They must be absent
    // both from the possible weeks and from the weeks sent to evaluation.
    const uint32_t c = Cours({TypeEtatCours::Pose, B::Semaines(1, 6), B::Semaines(1, 10)});
    EXPECT_EQ(Domaine.GetDomainePossiblePlacementCoursNumero(c, B::Semaines(4, 10), B::Semaines(1, 10)),
              B::Semaines(4, 10));
    Source.Meilleur = B::Semaines(4, 6);
    TypeInfosDeRecherche place{7, 0, {}};
    bool deposer = false;
    Domaine.GetDomainePlacementCoursNumero(c, B::Semaines(4, 10), false, deposer, place, B::Semaines(1, 10));
    EXPECT_EQ(Source.DomaineEvalue, B::Semaines(4, 10));
}

TEST_F(DomainePlacementEssai, ToutesSesSemainesVerrouillees)
{
    // The course holds weeks 2 to 4, inside the locked weeks 1 to 5. Both entry points must refuse
    // it, although the origin still has weeks 6 to 10 unlocked.
    F.Base->ParametresTemps()->SetDomaineVerrouillage(B::Semaines(1, 5));
    const uint32_t c = Cours({TypeEtatCours::Pose, B::Semaines(2, 4), B::Semaines(1, 10)});
    TypeInfosDeRecherche place{7, 0, {}};
    bool deposer = true;
    EXPECT_EQ(Domaine.GetDomainePlacementCoursNumero(c, B::Semaines(1, 10), false, deposer, place, DomainePlein),
              TypeCodeDomainePlacement::SemainesVerrouillees);
    EXPECT_EQ(Domaine.GetDomainePlacementImposeCoursNumero(c, B::Semaines(1, 10), deposer, place, DomainePlein),
              TypeCodeDomainePlacement::SemainesVerrouillees);
    EXPECT_FALSE(deposer);
}

TEST_F(DomainePlacementEssai, SemainesFixees)
{
    using C = TypeCodeDomainePlacement;
    // A father and three sons: one on weeks 11 and 12, one on 1 to 4, and one on 5 and 6 that is
    // made Superposable below. The sons' own weeks and their brothers' weeks are what fixed weeks
    // can run into.
    const uint32_t pere = Cours({TypeEtatCours::APoser, {}, B::Semaines(1, 20)}, TypeParenteCours::CoursPere);
    const uint32_t frere = Cours({TypeEtatCours::Pose, B::Semaines(11, 12), B::Semaines(11, 12)},
                                 TypeParenteCours::CoursFils);
    const uint32_t fils = Cours({TypeEtatCours::Pose, B::Semaines(1, 4), B::Semaines(1, 10)},
                                TypeParenteCours::CoursFils);
    const uint32_t cumulable = Cours({TypeEtatCours::Pose, B::Semaines(5, 6), B::Semaines(1, 10)},
                                     TypeParenteCours::CoursFils);
    TypeCours cc = F.Base->XiCours()->Get(cumulable);
    cc.Fractionnement = TypeGenreFractionnement::Superposable;
    F.Base->XiCours()->ModifierCS(cumulable, cc);
    for (uint32_t f : {frere, fils, cumulable})
        F.Parente(pere, f);
    // Three kinds on one week, to settle which one names the refusal and whether the flag is still
    // raised.
    const TypeDiagnostics verrouSature{S::DOccupeVerrouille, S::DGroupeSature, S::DOccupe};

    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        TypeDomaine Origine, Fixees;
        std::vector<std::pair<TypeDomaine, TypeDiagnostics>> Genres;
        C Code;
        TypeDomaine Semaines;
        bool Deposer;
    };
    // Fixed weeks 4 and 5 clash through week 4, which the son already holds, and 12 and 13 through
    // week 12 of his brother. The same overlap is accepted when the fixed weeks equal the origin,
    // as with 3 and 4. The Superposable son gets a code of its own for week 6, which he holds, and
    // is accepted on his brother's weeks. A clash empties the weeks, whereas the saturated group
    // leaves 7 and 8 in the record.
    const Cas cas[] = {
        {"semaines libres", fils, B::Semaines(1, 20), B::Semaines(7, 8), {}, C::Autorise, B::Semaines(7, 8), false},
        {"égales aux semaines travaillées malgré les siennes", fils, B::Semaines(3, 4), B::Semaines(3, 4), {},
         C::Autorise, B::Semaines(3, 4), false},
        {"sur ses propres semaines", fils, B::Semaines(1, 20), B::Semaines(4, 5), {}, C::SemainesFixeesEnConflit, {},
         false},
        {"sur les semaines d'un frère", fils, B::Semaines(1, 20), B::Semaines(12, 13), {}, C::SemainesFixeesEnConflit,
         {}, false},
        {"cours cumulable sur ses semaines", cumulable, B::Semaines(1, 20), B::Semaines(6, 7), {},
         C::SemainesFixeesCumulable, {}, false},
        {"cours cumulable sur les semaines d'un frère", cumulable, B::Semaines(1, 20), B::Semaines(11, 12), {},
         C::Autorise, B::Semaines(11, 12), false},
        {"verrouillé et saturé : le groupe l'emporte", fils, B::Semaines(1, 20), B::Semaines(7, 8),
         {{B::SemainesDe({8}), verrouSature}}, C::GroupeSature, B::Semaines(7, 8), true},
    };
    for (const Cas& k : cas) {
        Source.Genres = k.Genres;
        // The third field carries the weeks fixed by the case. The call overwrites it with its
        // answer, hence a new record each time.
        TypeInfosDeRecherche place{7, 0, k.Fixees};
        bool deposer = !k.Deposer;
        EXPECT_EQ(Domaine.GetDomainePlacementCoursNumero(k.Cours, k.Origine, false, deposer, place, DomainePlein),
                  k.Code)
            << k.Nom;
        EXPECT_EQ(place.DomaineDeRecherche, k.Semaines) << k.Nom;
        EXPECT_EQ(deposer, k.Deposer) << k.Nom;
        EXPECT_TRUE(Domaine.DomainePlacementEstFixe()) << k.Nom;
    }
}

// The stub's other week sets stay empty here, so the outcome rests on the kinds alone.
TEST_F(DomainePlacementEssai, PlacementImpose)
{
    using C = TypeCodeDomainePlacement;
    const TypeDomaine s10 = B::Semaines(1, 10);
    struct Cas
    {
        const char* Nom;
        std::vector<std::pair<TypeDomaine, TypeDiagnostics>> Genres;
        C Code;
        TypeDomaine Semaines;
        bool Deposer;
    };
    // A blocking kind takes away its own weeks, and the place is refused once no week is left.
    // With week 2 locked and week 5 occupied, week 2 goes, week 5 stays, and the flag is raised
    // because of week 5. A soft lock takes no week away.
    const Cas cas[] = {
        {"groupe saturé chaque semaine", {{s10, {S::DGroupeSature}}}, C::GroupeSature, {}, false},
        {"groupe saturé certaines semaines", {{B::Semaines(1, 3), {S::DGroupeSature}}}, C::Autorise,
         B::Semaines(4, 10), false},
        {"protégé chaque semaine", {{s10, {S::DOccupeProtege}}}, C::CoursVerrouillesOuProteges, {}, false},
        {"verrou souple ignoré", {{s10, {S::DOccupeVerrouilleSouple, S::DOccupe}}}, C::Autorise, s10, true},
        {"verrouillé une semaine, occupé ailleurs",
         {{B::SemainesDe({2}), {S::DOccupeVerrouille}}, {B::SemainesDe({5}), {S::DOccupe}}}, C::Autorise,
         B::SemainesDe({1, 3, 4, 5, 6, 7, 8, 9, 10}), true},
    };
    for (const Cas& k : cas) {
        const uint32_t c = Cours({TypeEtatCours::APoser, {}, s10});
        Source.Genres = k.Genres;
        TypeInfosDeRecherche place{7, 0, {}};
        bool deposer = !k.Deposer;
        EXPECT_EQ(Domaine.GetDomainePlacementImposeCoursNumero(c, s10, deposer, place, s10), k.Code) << k.Nom;
        EXPECT_EQ(place.DomaineDeRecherche, k.Semaines) << k.Nom;
        EXPECT_EQ(deposer, k.Deposer) << k.Nom;
    }
}

} // namespace
} // namespace orv
