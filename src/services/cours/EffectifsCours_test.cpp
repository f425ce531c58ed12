// Head-counts, export status, groupings, break rule and availabilities of courses: which courses
// of a family each value reaches, the grouping deleted with its last course, the refusals on
// locked weeks, and the intervals of places a rectangle of days becomes, counted by outcome.

#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using R = TypeResultatModificationDisponibilite;
using test::TBaseEssaiVide;

// Compared for equality with the message of the refusal, so a change of its wording makes these
// tests fail.
const QString SemainesToutesVerrouillees = QStringLiteral("La modification demandée est inefficace sur le domaine");

// GoogleTest builds a new fixture for each test, so the locked weeks, withdrawn rights and
// handed-in functions of one test do not reach the next.
class EffectifsCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    // Answers the number of the new grouping, the form in which the service and the course records
    // refer to it.
    uint32_t Regroupement(const QString& ANom)
    {
        TypeRegroupementCours g;
        B.XiRegroupementCours()->InitialiserArticle(g);
        g.Nom = ANom;
        return B.XiRegroupementCours()->CreerCS(g);
    }
    // The (first place, last place) of the course's records of the genre, in table order.
    std::vector<std::pair<uint32_t, uint32_t>> Intervalles(uint32_t ACours, TypeGenreDisponibilite AGenre)
    {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        for (uint32_t d : B.XiDisponibiliteCours()->NumerosArticlesDeCoursNumeroEtDeGenre(ACours, AGenre)) {
            const TypeDisponibiliteCours k = B.XiDisponibiliteCours()->Get(d);
            r.emplace_back(k.PlaceDebut, k.PlaceFin);
        }
        // Sorted by first place, then by last, so the expected lists do not depend on the order in
        // which the table gives its records.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Sets the protection and the owner in one change. The owner's record is created first, since
    // the course refers to it by its number.
    void Proteger(uint32_t ACours)
    {
        // Nobody is connected: a course owned by someone is protected against the user.
        TypeCopieUtilisateur copie{0, 42, QStringLiteral("proprietaire"), 0};
        const uint32_t proprietaire = B.XiCopieUtilisateur()->CreerCS(copie);
        Modifier(ACours, [&](TypeCours& c) {
            c.Protection = TypeProtectionAcces::AccesProtege;
            c.Proprietaire = proprietaire;
        });
    }
};

// A table of cases: a family is built, the value is applied to one member, and then the two
// children and the parent are read back to see which of them carry it. This pins down how far a
// value spreads, which differs from one value to the next.
TEST_F(EffectifsCours, ValeursSelonLaFamille)
{
    struct Cas
    {
        // Shown by SCOPED_TRACE when a check fails; without it a failure in the loop would not
        // tell which case it came from.
        const char* Nom;
        // Sets the value on the course given (0: the first child, 1: the parent); answers the
        // array result.
        std::function<IPtr<IResultat>(uint32_t)> Appliquer;
        // Tells whether a course carries the new value. It must answer false for a freshly built
        // family, or a course the change did not reach would look as if it had been; a new case
        // therefore needs a value that differs from the initial one.
        std::function<bool(const TypeCours&)> Change;
        // Chooses the course number handed to Appliquer: the first child when true, the parent
        // when false. Appliquer receives the number itself and not a position in the family.
        bool SurFils;
        // Reached: the first child, the second, the parent; refused: the message.
        std::array<bool, 3> Atteints;
        // Left empty where a success is expected.
        QString Refus;
    };
    // The cases go in pairs, child then parent, for the head-count, the export status and the
    // break rule. The parent's case gives the same outcome for all three; the child's case is what
    // tells them apart.
    const std::vector<Cas> cas = {
        {"effectif d'un fils: lui et son pere",
         [&](uint32_t n) { return Service->ModifierEffectifTableau({n}, 30, O::OOT_ContinuerSiErreur); },
         [](const TypeCours& c) { return c.EffectifCours == 30; }, true, {true, false, true}, {}},
        {"effectif d'un pere: toute la famille",
         [&](uint32_t n) { return Service->ModifierEffectifTableau({n}, 30, O::OOT_ContinuerSiErreur); },
         [](const TypeCours& c) { return c.EffectifCours == 30; }, false, {true, true, true}, {}},
        {"statut d'export d'un fils: rien, mais un succes",
         [&](uint32_t n) {
             // The child keeps its status and yet no failure is reported, hence three times false
             // with an empty refusal.
             return Service->ModifierStatusExportLumerelTableau({n}, TypeStatusExportationLumerel::SLM_NonExporte,
                                                                O::OOT_ContinuerSiErreur);
         },
         [](const TypeCours& c) { return c.StatusExportationLumerel == TypeStatusExportationLumerel::SLM_NonExporte; },
         true, {false, false, false}, {}},
        {"statut d'export d'un pere: toute la famille",
         [&](uint32_t n) {
             return Service->ModifierStatusExportLumerelTableau({n}, TypeStatusExportationLumerel::SLM_NonExporte,
                                                                O::OOT_ContinuerSiErreur);
         },
         [](const TypeCours& c) { return c.StatusExportationLumerel == TypeStatusExportationLumerel::SLM_NonExporte; },
         false, {true, true, true}, {}},
        {"pauses d'un fils: refusees",
         [&](uint32_t n) { return Service->ModifierRespecterPausesTableau({n}, true, O::OOT_ContinuerSiErreur); },
         [](const TypeCours& c) { return c.RespecterPauses; }, true, {false, false, false},
         QStringLiteral("Contexte d'appel incorrect")},
        {"pauses d'un pere: toute la famille",
         [&](uint32_t n) { return Service->ModifierRespecterPausesTableau({n}, true, O::OOT_ContinuerSiErreur); },
         [](const TypeCours& c) { return c.RespecterPauses; }, false, {true, true, true}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t fils1 = 0, fils2 = 0;
        // A new family for each case, so a value set by an earlier case cannot pass for the work
        // of this one. The call also fills in the numbers of the two children, which the next line
        // needs.
        const uint32_t pere = Famille(fils1, fils2);
        const IPtr<IResultat> r = c.Appliquer(c.SurFils ? fils1 : pere);
        EXPECT_EQ(PremierEchec(r), c.Refus);
        EXPECT_EQ(c.Change(Lire(fils1)), c.Atteints[0]);
        EXPECT_EQ(c.Change(Lire(fils2)), c.Atteints[1]);
        EXPECT_EQ(c.Change(Lire(pere)), c.Atteints[2]);
    }
}

// Separates the changes that look at locked weeks from those that do not: head-count, break rule
// and availability are refused, export status and grouping go through.
TEST_F(EffectifsCours, SemainesVerrouillees)
{
    const uint32_t n = Simple();
    // Locks weeks 1 to 10, which leaves the simple course no open week, as the refusals that
    // follow show.
    B.ParametresTemps()->SetDomaineVerrouillage(S(1, 10));
    EXPECT_EQ(PremierEchec(Service->ModifierEffectifTableau({n}, 12, O::OOT_ContinuerSiErreur)), SemainesToutesVerrouillees);
    EXPECT_EQ(PremierEchec(Service->ModifierRespecterPausesTableau({n}, true, O::OOT_ContinuerSiErreur)), SemainesToutesVerrouillees);
    // Starts at RMI_OK on purpose: finding RMI_Erreur afterwards shows that the call set it, even
    // though it left by an exception.
    R resultat = R::RMI_OK;
    // For a single course the refusal is raised, whereas the array calls above hand it back in
    // their result; hence MessageLeve here and PremierEchec there.
    EXPECT_EQ(MessageLeve([&] {
                  Service->AjouterUneDisponibilite(n, TypeGenreDisponibilite::GRVoeu, S(1, 10), 0, 0, 0, 1, resultat);
              }),
              SemainesToutesVerrouillees);
    EXPECT_EQ(resultat, R::RMI_Erreur);
    // An array call that succeeds gives an empty pointer, so EXPECT_FALSE on its result stands for
    // success.
    EXPECT_FALSE(Service->ModifierStatusExportLumerelTableau({n}, TypeStatusExportationLumerel::SLM_ExporterOZM,
                                                             O::OOT_ContinuerSiErreur));
    const uint32_t g = Regroupement(QStringLiteral("G"));
    EXPECT_FALSE(Service->ModifierRegroupementTableau({n}, g, O::OOT_ContinuerSiErreur));
    // Read back at the end: the two refused values are still the initial ones, while the grouping
    // has been written.
    EXPECT_EQ(Lire(n).EffectifCours, 0u);
    EXPECT_FALSE(Lire(n).RespecterPauses);
    EXPECT_EQ(Lire(n).NumeroRegroupement, g);

    // The break rule needs the right to modify courses, as every change of a course does.
    B.ParametresTemps()->SetDomaineVerrouillage(DomaineVide);
    // The weeks have just been unlocked, so the missing right is the one reason left for a
    // refusal.
    Droits->Modification = false;
    EXPECT_EQ(PremierEchec(Service->ModifierRespecterPausesTableau({n}, true, O::OOT_ContinuerSiErreur)),
              QStringLiteral("Droits insuffisants"));
    EXPECT_FALSE(Lire(n).RespecterPauses);
}

// Follows a grouping from two courses to one to none, then checks that a function handed in
// replaces the built-in deletion.
TEST_F(EffectifsCours, RegroupementSupprimeAvecSonDernierCours)
{
    const uint32_t cinq = Regroupement(QStringLiteral("G5"));
    const uint32_t autre = Regroupement(QStringLiteral("G6"));
    const uint32_t a = Simple();
    const uint32_t b = Simple();
    // An ASSERT, because the rest of the test means nothing unless both courses start in the same
    // grouping.
    ASSERT_FALSE(Service->ModifierRegroupementTableau({a, b}, cinq, O::OOT_AnnulerSiErreur));
    // One of two courses leaves: the grouping stays.
    EXPECT_FALSE(Service->ModifierRegroupementTableau({a}, autre, O::OOT_AnnulerSiErreur));
    EXPECT_TRUE(B.XiRegroupementCours()->Existe(cinq));
    // The last one leaves: it goes.
    EXPECT_FALSE(Service->ModifierRegroupementTableau({b}, 0, O::OOT_AnnulerSiErreur));
    EXPECT_FALSE(B.XiRegroupementCours()->Existe(cinq));
    EXPECT_EQ(Lire(b).NumeroRegroupement, 0u);
    // The other grouping is still carried by the first course, so the deletion touched the
    // abandoned one alone.
    EXPECT_TRUE(B.XiRegroupementCours()->Existe(autre));

    // The groupings' own service, when handed in, is the one asked.
    std::vector<uint32_t> demandes;
    // This function only records the numbers it is given and deletes nothing. It holds the vector
    // by reference, so the vector has to outlive the last change of grouping made through the
    // service.
    Service->DefinirSuppressionRegroupement([&](uint32_t g) { demandes.push_back(g); });
    EXPECT_FALSE(Service->ModifierRegroupementTableau({a}, 0, O::OOT_AnnulerSiErreur));
    // Exactly one request, for the grouping just left: it covers both a missing call and a
    // repeated one.
    EXPECT_EQ(demandes, std::vector<uint32_t>{autre});
}

// Days and positions in the day are both counted from 0, and a place is the day times the places
// per day, plus the position. With 10 places a day, positions 2 to 5 on days 1 to 3 become 12 to
// 15, 22 to 25 and 32 to 35.
TEST_F(EffectifsCours, DisponibilitesParIntervalles)
{
    const uint32_t parJour = B.ParametresTemps()->PlacesParJour();
    // With more than 6 places a day, positions 2 to 5 stop short of the day's end and stay
    // separate intervals, and places 4 to 6 used further down all lie in the first day.
    ASSERT_GT(parJour, 6u);
    using I = std::vector<std::pair<uint32_t, uint32_t>>;
    struct Cas
    {
        const char* Nom;
        uint32_t PremierJour, DernierJour, Debut, Fin;
        I Attendus;
    };
    // Whole days join into one interval because the last place of a day is followed directly by
    // the first of the next: with 10 places a day, days 1 to 3 give 10 to 39. Reversed days give
    // no interval and are still no error.
    const std::vector<Cas> cas = {
        {"journees entieres", 1, 3, 0, parJour - 1, I{{parJour, 4 * parJour - 1}}},
        {"une plage par jour", 1, 3, 2, 5, I{{parJour + 2, parJour + 5}, {2 * parJour + 2, 2 * parJour + 5},
                                                {3 * parJour + 2, 3 * parJour + 5}}},
        {"un seul jour", 2, 2, 1, 3, I{{2 * parJour + 1, 2 * parJour + 3}}},
        {"jours a l'envers", 3, 1, 2, 5, I{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new course for each case, as intervals left by an earlier case would mix with the
        // expected ones.
        const uint32_t n = Simple();
        // Starts as an error, so RMI_OK can only come from the call.
        R resultat = R::RMI_Erreur;
        Service->AjouterUneDisponibilite(n, TypeGenreDisponibilite::GRDisponibilite, S(1, 10), c.PremierJour,
                                         c.DernierJour, c.Debut, c.Fin, resultat);
        EXPECT_EQ(resultat, R::RMI_OK);
        EXPECT_EQ(Intervalles(n, TypeGenreDisponibilite::GRDisponibilite), c.Attendus);
        EXPECT_TRUE(Intervalles(n, TypeGenreDisponibilite::GRVoeu).empty());
    }

    // A child's availability is its parent's; taking it away empties the parent again.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    R resultat = R::RMI_Erreur;
    Service->AjouterUneDisponibilite(fils1, TypeGenreDisponibilite::GRVoeu, S(1, 10), 0, 0, 0, 2, resultat);
    EXPECT_EQ(Intervalles(pere, TypeGenreDisponibilite::GRVoeu), (I{{0, 2}}));
    EXPECT_TRUE(Intervalles(fils1, TypeGenreDisponibilite::GRVoeu).empty());
    // Asked through the other child than the one used for the addition: both lead to the same
    // parent, so the removal finds the interval and clears it.
    Service->EnleverUneDisponibilite(fils2, TypeGenreDisponibilite::GRVoeu, S(1, 10), 0, 0, 0, 2, resultat);
    EXPECT_EQ(resultat, R::RMI_OK);
    EXPECT_TRUE(Intervalles(pere, TypeGenreDisponibilite::GRVoeu).empty());

    // The direct forms work on the course given, its parent or not.
    Service->AjouterDisponibilite(fils1, 4, 6, S(1, 10), TypeGenreDisponibilite::GRVoeu);
    EXPECT_EQ(Intervalles(fils1, TypeGenreDisponibilite::GRVoeu), (I{{4, 6}}));
    // Taking place 5 out of the interval 4 to 6 cuts it in two, 4 to 4 and 6 to 6.
    Service->EnleverDisponibilite(fils1, 5, 5, S(1, 10), TypeGenreDisponibilite::GRVoeu);
    EXPECT_EQ(Intervalles(fils1, TypeGenreDisponibilite::GRVoeu), (I{{4, 4}, {6, 6}}));
    Service->SupprimerDisponibilitesDuGenre(fils1, TypeGenreDisponibilite::GRVoeu);
    EXPECT_TRUE(Intervalles(fils1, TypeGenreDisponibilite::GRVoeu).empty());
}

// One course for each outcome: free, protected against the user, and with all its weeks locked.
TEST_F(EffectifsCours, DisponibilitesComptees)
{
    const uint32_t libre = Simple();
    const uint32_t protege = Simple();
    Proteger(protege);
    const uint32_t verrouille = Simple(TypeEtatCours::APoser, S(20, 22));
    // Covers just the weeks of the third course, so the other two are not refused on that ground.
    B.ParametresTemps()->SetDomaineVerrouillage(S(20, 22));
    // The counters start at 9, a value none of the outcomes gives, so a 0 afterwards shows that
    // the call reset them.
    uint32_t totalement = 9, partiellement = 9, proteges = 9;
    const IPtr<IResultat> r = Service->AjouterUneDisponibiliteTableau(
        {libre, protege, verrouille}, TypeGenreDisponibilite::GRDisponibilite, S(1, 10), 0, 0, 0, 1, totalement,
        partiellement, proteges, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(totalement, 1u);
    EXPECT_EQ(partiellement, 0u);
    // The counters add up to 2 for three courses: the one with locked weeks is in none of them and
    // shows up only among the results checked below.
    EXPECT_EQ(proteges, 1u);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreFils(), 2);
    EXPECT_EQ(Intervalles(libre, TypeGenreDisponibilite::GRDisponibilite).size(), 1u);
    EXPECT_TRUE(Intervalles(protege, TypeGenreDisponibilite::GRDisponibilite).empty());

    // Without the right: counted nowhere. An empty array: nothing counted.
    Droits->Modification = false;
    (void)Service->EnleverUneDisponibiliteTableau({libre}, TypeGenreDisponibilite::GRDisponibilite, S(1, 10), 0, 0, 0, 1,
                                                  totalement, partiellement, proteges, O::OOT_ContinuerSiErreur);
    // The counters held 1, 0 and 1 after the first call, so a sum of 0 shows that they are reset
    // even when the right is missing.
    EXPECT_EQ(totalement + partiellement + proteges, 0u);
    // The interval added earlier is still there: the call without the right removed nothing.
    EXPECT_EQ(Intervalles(libre, TypeGenreDisponibilite::GRDisponibilite).size(), 1u);
    EXPECT_FALSE(Service->EnleverUneDisponibiliteTableau({}, TypeGenreDisponibilite::GRDisponibilite, S(1, 10), 0, 0, 0, 1,
                                                         totalement, partiellement, proteges, O::OOT_ContinuerSiErreur));
}

} // namespace
} // namespace orv
