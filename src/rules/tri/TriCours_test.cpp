#include "rules/tri/TriCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/RegroupementCours.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/tri/ClesTriCours.h"
#include "rules/tri/MondeTriCours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orv {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;
using K = TypeColonneCours;

// Records what the sort asks of the course operations and the display.
class TMondeTriCoursEssai : public IMondeTriCours
{
public:
    std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() override
    {
        Journal << QStringLiteral("lister");
        return Fiche;
    }
    void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) override
    {
        Journal << QStringLiteral("selectionner %1").arg(ACours.size());
        Rechargee = ACours;
    }
    void ReinitialiserListePrincipale() override { Journal << QStringLiteral("liste"); }

    std::vector<uint32_t> Fiche;
    std::vector<uint32_t> Rechargee;
    QStringList Journal;
};

class TriCoursTest : public ::testing::Test
{
protected:
    TBaseXiOV& b() { return *Base.Base; }
    uint32_t Cours(E AEtat, uint32_t APlace, P AParente = P::CoursSimple)
    {
        return Base.Cours(AParente, AEtat, APlace, 1, Semaines);
    }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = b().XiCours()->Get(ACours);
        AChangement(c);
        b().XiCours()->ModifierArticle(ACours, c);
    }
    void Trier(K APremier, K ASecond)
    {
        Etat.DernierChoisi1 = APremier;
        Etat.DernierChoisi2 = ASecond;
        bool aTrier = true;
        TContexteTriCours contexte(b(), Parametres);
        contexte.Monde = &Environnement;
        TrierLesCours(Etat, contexte, aTrier, 1, {}, false, false);
        EXPECT_FALSE(aTrier);
    }
    // The courses in the order of the course list.
    std::vector<uint32_t> OrdreAffiche() { return b().XiCours()->FIndexParValeurTri1EtValeurTri2->NumerosArticles(); }
    // The positions of the courses in that order.
    std::vector<size_t> Positions(std::initializer_list<uint32_t> ACours)
    {
        const std::vector<uint32_t> ordre = OrdreAffiche();
        std::vector<size_t> p;
        for (uint32_t c : ACours)
            p.push_back(size_t(std::find(ordre.begin(), ordre.end(), c) - ordre.begin()));
        return p;
    }

    test::TBaseEssaiVide Base;
    test::TParametresUtilisateurEssai Parametres;
    TMondeTriCoursEssai Environnement;
    TEtatTriCours Etat;
    TypeDomaine Semaines = test::TBaseEssaiVide::Semaines(1, 10);
};

// By day and hour: failed, to place, then the states of the courses without a place in rank
// order (a parent whose children are all unplaced reads its own state), then placed courses by
// place; a parent's children follow it.
TEST_F(TriCoursTest, JourHeureParEtatPuisParPlace)
{
    const uint32_t place12 = Cours(E::Pose, 12);
    const uint32_t nonPlacable = Cours(E::NonPlacable, 0);
    const uint32_t impose3 = Cours(E::Impose, 3);
    const uint32_t aPoser = Cours(E::APoser, 0);
    const uint32_t pere = Cours(E::Pose, 0, P::CoursPere);
    const uint32_t fils = Cours(E::APoser, 0, P::CoursFils);
    Base.Parente(pere, fils);
    const uint32_t echec = Cours(E::EnEchec, 0);
    const uint32_t imposePere = Cours(E::Impose, 0, P::CoursPere);
    const uint32_t filsImpose = Cours(E::APoser, 0, P::CoursFils);
    Base.Parente(imposePere, filsImpose);
    Trier(K::ColCoursJourHeure, K::ColCoursProf);

    const std::vector<uint32_t> attendu = {echec, aPoser, pere, fils, imposePere, filsImpose, nonPlacable, impose3, place12};
    std::vector<uint32_t> ordre = OrdreAffiche();
    ordre.erase(std::remove_if(ordre.begin(), ordre.end(),
                               [&](uint32_t c) { return std::find(attendu.begin(), attendu.end(), c) == attendu.end(); }),
                ordre.end());
    EXPECT_EQ(ordre, attendu);
    EXPECT_EQ(b().XiCours()->Get(impose3).ValeurTri1, int32_t(3) + DecalagePlaceTriCours);
    // No teacher: the second key puts the course after every teacher's.
    EXPECT_EQ(b().XiCours()->Get(impose3).ValeurTri2, CleTriSansValeurCours);
}

// A parent and its children stay adjacent whatever the criteria, the parent first.
TEST_F(TriCoursTest, BlocPereFilsAdjacent)
{
    const uint32_t avant = Cours(E::Pose, 1);
    const uint32_t pere = Cours(E::Pose, 0, P::CoursPere);
    const uint32_t fils1 = Cours(E::Pose, 15, P::CoursFils);
    const uint32_t milieu = Cours(E::Pose, 8);
    const uint32_t fils2 = Cours(E::APoser, 0, P::CoursFils);
    Base.Parente(pere, fils1);
    Base.Parente(pere, fils2);
    const uint32_t apres = Cours(E::EnEchec, 0);
    Modifier(milieu, [](TypeCours& c) { c.EffectifCours = 30; });
    Modifier(fils1, [](TypeCours& c) { c.EffectifCours = 5; });
    for (auto [premier, second] : {std::pair{K::ColCoursJourHeure, K::ColCoursProf}, {K::ColCoursEtat, K::ColCoursBidon},
                                   {K::ColCoursEff, K::ColCoursJourHeure}, {K::ColCoursBidon, K::ColCoursEtat},
                                   {K::ColCoursDateModif, K::ColCoursMobile}}) {
        Trier(premier, second);
        // The children follow the parent in the order of their own keys.
        const std::vector<size_t> p = Positions({pere, fils1, fils2});
        EXPECT_EQ(std::min(p[1], p[2]), p[0] + 1) << int(premier);
        EXPECT_EQ(std::max(p[1], p[2]), p[0] + 2) << int(premier);
        const TypeCours f = b().XiCours()->Get(fils2);
        const TypeCours pe = b().XiCours()->Get(pere);
        EXPECT_EQ(f.ValeurTri3BlocPere, int32_t(pere));
        EXPECT_EQ(f.ValeurTri1BlocPere, pe.ValeurTri1);
    }
    (void)avant;
    (void)apres;
}

// Consecutive courses of one grouping share a colour; the next grouping takes the other one;
// courses without grouping come last and keep theirs.
TEST_F(TriCoursTest, CouleursDesRegroupementsAlternent)
{
    const auto regroupement = [&](const char* ANom) {
        TypeRegroupementCours r;
        r.Nom = QString::fromUtf8(ANom);
        return b().XiRegroupementCours()->CreerCS(r);
    };
    const uint32_t langues = regroupement("Langues");
    const uint32_t arts = regroupement("Arts");
    const uint32_t sans = Cours(E::Pose, 1);
    const uint32_t l1 = Cours(E::Pose, 2);
    const uint32_t a1 = Cours(E::Pose, 3);
    const uint32_t l2 = Cours(E::Pose, 4);
    const uint32_t a2 = Cours(E::Pose, 5);
    for (auto [c, r] : {std::pair{l1, langues}, {l2, langues}, {a1, arts}, {a2, arts}})
        Modifier(c, [r = r](TypeCours& x) { x.NumeroRegroupement = r; });
    const TColor couleurSans = b().XiCours()->Get(sans).CouleurRegroupement;
    Trier(K::ColCoursRegroupement, K::ColCoursJourHeure);

    EXPECT_EQ(Positions({a1, a2, l1, l2, sans}), (std::vector<size_t>{0, 1, 2, 3, 4}));
    const auto couleur = [&](uint32_t c) { return b().XiCours()->Get(c).CouleurRegroupement; };
    EXPECT_EQ(couleur(a1), CouleurRegroupementTri1);
    EXPECT_EQ(couleur(a2), CouleurRegroupementTri1);
    EXPECT_EQ(couleur(l1), CouleurRegroupementTri2);
    EXPECT_EQ(couleur(l2), CouleurRegroupementTri2);
    EXPECT_EQ(couleur(sans), couleurSans);

    // One course sorted alone takes the colour of the course before it: moved among the arts
    // courses, the same colour as theirs.
    Modifier(l2, [arts = arts](TypeCours& x) { x.NumeroRegroupement = arts; });
    TContexteTriCours contexte(b(), Parametres);
    TrierCoursNumero(Etat, contexte, l2);
    EXPECT_EQ(Positions({a1, l2, a2, l1}), (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(couleur(l2), CouleurRegroupementTri1);
}

// The latest change first; changes before 1995 last.
TEST_F(TriCoursTest, DateModifLaPlusRecenteEnPremier)
{
    const uint32_t ancien = Cours(E::Pose, 1);
    const uint32_t recent = Cours(E::Pose, 2);
    const uint32_t jamais = Cours(E::Pose, 3);
    const uint32_t matin = Cours(E::Pose, 4);
    Modifier(ancien, [](TypeCours& c) { c.DateModif = TDateTime(46000.5); });
    Modifier(recent, [](TypeCours& c) { c.DateModif = TDateTime(46010.25); });
    Modifier(matin, [](TypeCours& c) { c.DateModif = TDateTime(46010.125); });
    Modifier(jamais, [](TypeCours& c) { c.DateModif = TDateTime(30000.0); });
    Trier(K::ColCoursDateModif, K::ColCoursBidon);
    EXPECT_EQ(Positions({recent, matin, ancien, jamais}), (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(b().XiCours()->Get(jamais).ValeurTri1, CleTriMax);
    EXPECT_EQ(b().XiCours()->Get(recent).ValeurTri1, CleTriMax - 6 * 3600 - (46010 - 34700) * 86400);
}

// The criteria by mode, the pending flag, the course sheet kept and the list refreshed.
TEST_F(TriCoursTest, ModesDrapeauFicheEtActualisation)
{
    const uint32_t c = Cours(E::Pose, 7);
    Parametres.Colonnes.ChampsListeCours1 = uint8_t(K::ColCoursEtat);
    Parametres.Colonnes.ChampsListeCours2 = 200; // not a column: the default
    Environnement.Fiche = {c};
    TContexteTriCours contexte(b(), Parametres);
    contexte.Monde = &Environnement;

    bool aTrier = false;
    TrierLesCours(Etat, contexte, aTrier, 0, {}, true, true);
    EXPECT_EQ(Etat.EnVigueur1, K::ColCoursEtat);
    EXPECT_EQ(Etat.EnVigueur2, K::ColCoursProf);
    EXPECT_TRUE(Environnement.Journal.isEmpty());
    EXPECT_EQ(b().XiCours()->Get(c).ValeurTri1, 0);

    ASSERT_TRUE(b().XiCours()->_Courant()->Acceder(c));
    const uint32_t autre = Cours(E::APoser, 0);
    ASSERT_TRUE(b().XiCours()->_Courant()->Acceder(autre));
    aTrier = true;
    TrierLesCours(Etat, contexte, aTrier, 2, {}, true, true);
    EXPECT_FALSE(aTrier);
    EXPECT_EQ(Environnement.Journal, (QStringList{"lister", "selectionner 1", "liste"}));
    EXPECT_EQ(Environnement.Rechargee, std::vector<uint32_t>{c});
    EXPECT_EQ(b().XiCours()->Get(c).ValeurTri1, RangEtatTriCours(E::Pose));
    EXPECT_EQ(b().XiCours()->_Courant()->Numero(), autre);

    // Without keeping the sheet nor refreshing, nothing is asked.
    Environnement.Journal.clear();
    aTrier = true;
    TrierLesCours(Etat, contexte, aTrier, 2, {}, false, false);
    EXPECT_TRUE(Environnement.Journal.isEmpty());

    // A sort with no world handed in sorts without keeping or refreshing anything.
    TContexteTriCours seul(b(), Parametres);
    aTrier = true;
    TrierLesCours(Etat, seul, aTrier, 2, {}, true, true);
    EXPECT_FALSE(aTrier);
    EXPECT_TRUE(Environnement.Journal.isEmpty());
}

// The waiting box is the caller's: the sort runs inside it, the sheet is listed before it and
// loaded back after it, and no dialog of the application is opened below the screens.
TEST_F(TriCoursTest, LaBoiteDAttenteEstCelleDeLAppelant)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupTriEnCours"), QStringLiteral("Tri en cours...")}}));
    test::TDialoguesEssai dialogues;
    const uint32_t c = Cours(E::Pose, 7);
    Parametres.Colonnes.ChampsListeCours1 = uint8_t(K::ColCoursEtat);
    Environnement.Fiche = {c};
    TContexteTriCours contexte(b(), Parametres);
    contexte.Monde = &Environnement;
    const TAvecPatience patience = [&](const QString& ATexte, const std::function<void()>& ATri) {
        Environnement.Journal << QStringLiteral("boîte %1").arg(ATexte);
        EXPECT_EQ(b().XiCours()->Get(c).ValeurTri1, 0) << "not sorted before the box";
        ATri();
        EXPECT_EQ(b().XiCours()->Get(c).ValeurTri1, RangEtatTriCours(E::Pose)) << "sorted inside the box";
        Environnement.Journal << QStringLiteral("fin de la boîte");
    };
    bool aTrier = true;
    TrierLesCours(Etat, contexte, aTrier, 0, patience, true, true);
    EXPECT_FALSE(aTrier);
    EXPECT_EQ(Environnement.Journal, (QStringList{"lister", "boîte Tri en cours...", "fin de la boîte",
                                                  "selectionner 1", "liste"}));
    EXPECT_TRUE(dialogues.Patience.isEmpty()) << "no waiting box opened by the rule";
    EXPECT_TRUE(dialogues.Textes.isEmpty());

    // Nothing to sort: no box.
    Environnement.Journal.clear();
    TrierLesCours(Etat, contexte, aTrier, 0, patience, false, false);
    EXPECT_TRUE(Environnement.Journal.isEmpty());
}

// The developer option sorts the duration columns by course number and ident.
TEST_F(TriCoursTest, OptionNumeroCoursDansColonne)
{
    const uint32_t c = Cours(E::Pose, 7);
    TContexteTriCours contexte(b(), Parametres);
    contexte.NumeroCoursDansColonne = true;
    contexte.Positionner(c);
    EXPECT_EQ(ClesTriCours()[size_t(K::ColCoursDureePlaceeSurPeriode)](contexte), int32_t(c));
    EXPECT_EQ(ClesTriCours()[size_t(K::ColCoursDureeAnnuelle)](contexte), int32_t(b().XiCours()->Get(c).Ident));
    contexte.NumeroCoursDansColonne = false;
    // One place over ten weeks, in half places.
    EXPECT_EQ(ClesTriCours()[size_t(K::ColCoursDureeAnnuelle)](contexte), 20);
}

// Courses filed in no family sort after every filed course, in creation order (their numbers
// are course numbers, never resource numbers).
TEST_F(TriCoursTest, FamilleSansSousFamilleParOrdreDeCreation)
{
    const uint32_t premier = Cours(E::Pose, 1);
    const uint32_t second = Cours(E::Pose, 2);
    TContexteTriCours contexte(b(), Parametres);
    const auto cle = [&](uint32_t c) {
        contexte.Positionner(c);
        return ClesTriCours()[size_t(K::ColCoursFamille)](contexte);
    };
    const int32_t n = int32_t(b().XiCours()->NombreArticles());
    EXPECT_EQ(cle(premier), CleTriMax - n + int32_t(b().XiCours()->IndexCreation()->RangDuNumero(premier)));
    EXPECT_EQ(cle(second), cle(premier) + 1);
}

} // namespace
} // namespace orv
