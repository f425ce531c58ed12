/*
 * Checks the construction of the courses-of-resource table on small bases made in each test: which
 * weeks give lines, what the totals add up to, and what happens when a construction is nested,
 * interrupted or broken by an exception. A test adds courses through the fixture, runs Construire
 * on the shared state Donnees, then reads the lines back by level, 4 for a course's week and 0 for
 * a total. The two hooks of the context, the waiting box and the passing of messages, are the way
 * in for nested calls, interruptions and exceptions.
 */
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"

#include "core/objet/IPtr.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/PrecisionsDuCours.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "timetable/requetes/RequetesEleves.h"

#include <memory>
#include <stdexcept>

namespace orv {
namespace {

using namespace orv::test;
using ConstructionCoursDeRessourceEssai = CoursDeRessourceEssai;

// Both bounds are included and the weeks of ASauf left out: 1 to 12 without 10 gives 1 to 9, then
// 11 and 12. The result is ascending, as the comparisons with the lines' weeks need.
std::vector<uint32_t> SemainesEntreEssai(uint32_t ADebut, uint32_t AFin, std::initializer_list<uint32_t> ASauf = {})
{
    std::vector<uint32_t> s;
    for (uint32_t w = ADebut; w <= AFin; ++w)
        if (std::find(ASauf.begin(), ASauf.end(), w) == ASauf.end())
            s.push_back(w);
    return s;
}

TEST_F(ConstructionCoursDeRessourceEssai, UnTableauVideDonneUneTableVide)
{
    // Durand has a course but is not asked for, so an empty table shows that only the resources
    // handed in are read.
    Cours(E::Pose, Lundi, V::Semaines(1, 4), {Durand});
    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {}, A::CumulRessource));
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->NombreArticles(), 0u);
}

// Two tables, each of its own screen on its own base, build side by side: one built inside the
// other's waiting box is not refused, neither shows the other's lines, and freeing one leaves
// the other whole.
TEST_F(ConstructionCoursDeRessourceEssai, DeuxTablesSurDeuxBasesNeSeTouchentPas)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 4), {Durand});
    // The second base stands beside the fixture's, which stays the process's open one.
    InitialiserModule_storage_baseov();
    TBaseOVNetEssai image;
    ASSERT_FALSE(image.Nouvelle());
    TBaseXiOV& baseAutre = *image.BaseXi;
    TParametresTemps& temps = *baseAutre.ParametresTemps();
    // The same first date and day grid as the fixture's base, so that the one period used by the
    // lambda below covers the same weeks in both.
    temps.FPremiereDate = PremiereDate();
    temps.FPlacesParJour = F.Base->ParametresTemps()->FPlacesParJour;
    temps.FHeuresParJour = F.Base->ParametresTemps()->FHeuresParJour;
    TRemplissageBaseEssai autre(&baseAutre);
    const uint32_t dupont = autre.Ressource(G::Professeur, QStringLiteral("Dupont"));
    // The teacher's relation to itself is the row through which the lists name a teacher.
    autre.Relier(dupont, dupont);
    // Two weeks against Durand's four, so that the counts tell the two tables apart.
    const uint32_t deDupont = autre.Cours(P::CoursSimple, E::Pose, Mardi, 2, V::Semaines(1, 2));
    autre.RelationCours(deDupont, dupont, V::Semaines(1, 2));
    TParametresUtilisateur parametresAutre(baseAutre);
    TContexteCoursDeRessource contexteAutre{baseAutre, parametresAutre, TypeGenreListe::GL_Professeur, {}, {}, {}};
    // Runs the work at once, with no box and no progress object.
    contexteAutre.Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
    contexteAutre.LaisserPasserMessages = [] {};

    const auto construire = [this](ICoursDeRessource& ATable, uint32_t ARessource) {
        return ATable.Construire({ARessource}, A::OrdreChronologique, 4, TypeDeploiementCoursDeRessource::TypologieDeCours,
                                 DomainePlein, PremiereDate(), DerniereDate());
    };
    // Counts the level 4 lines only, since the displayed lines also hold the total.
    const auto semaines = [](ICoursDeRessource& ATable) {
        uint32_t n = 0;
        for (uint32_t ligne : ATable.LignesAffichees(false)) {
            L l;
            n += ATable.LireLigne(ligne, l) && l.Niveau == 4 ? 1 : 0;
        }
        return n;
    };
    TCoursDeRessourceBase la(contexteAutre, {});
    TContexteCoursDeRessource contexteIci = Contexte(TypeGenreListe::GL_Professeur);
    bool interieure = false;
    // The second table is built from inside the first one's construction, at the point where
    // messages are let through. The result is kept for a check once the outer call is over.
    contexteIci.LaisserPasserMessages = [&] { interieure = construire(la, dupont); };
    // Held by pointer so that it can be destroyed while the other table is still alive.
    auto ici = std::make_unique<TCoursDeRessourceBase>(contexteIci, TNomsCoursDeRessource{});
    ASSERT_TRUE(construire(*ici, Durand));
    EXPECT_TRUE(interieure) << "the other screen's construction was refused";
    EXPECT_EQ(semaines(*ici), 4u);
    EXPECT_EQ(semaines(la), 2u);
    ici.reset();
    EXPECT_EQ(semaines(la), 2u) << "freeing one table emptied the other";
}

TEST_F(ConstructionCoursDeRessourceEssai, UnCoursPereNeDonneAucuneLigneSesFilsEnDonnent)
{
    // Parent and child have the same teacher and the same weeks, so only the kind of course can
    // explain a missing line.
    const uint32_t pere = Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand}, P::CoursPere);
    const uint32_t fils = Cours(E::Pose, Mardi, V::Semaines(1, 2), {Durand}, P::CoursFils);
    F.Parente(pere, fils);
    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Durand}, A::OrdreChronologique));
    EXPECT_TRUE(Lignes(4, pere).empty());
    EXPECT_EQ(Semaines(Lignes(4, fils)), (std::vector<uint32_t>{1, 2}));
    const std::vector<L> total = Lignes(0);
    ASSERT_EQ(total.size(), 1u);
    // One hour for each of the child's two weeks; counting the parent as well would give four.
    EXPECT_EQ(total.front().Duree, 2 * Heure);
}

// The period's first and last days, against a course's day; week 10's Monday is a holiday.
TEST_F(ConstructionCoursDeRessourceEssai, LaPeriodeEtLesFeriesBornentLesSemainesDUnCours)
{
    const uint32_t lundi = Cours(E::Pose, Lundi, V::Semaines(1, 12), {Durand});
    const uint32_t mardi = Cours(E::Pose, Mardi, V::Semaines(1, 12), {Durand});
    // The first date is the Monday of week 1, so adding 1 gives its Tuesday, and adding 77, eleven
    // times seven days, gives the Monday of week 12.
    const TDateTime mardiSemaine1(PremiereDate().Valeur() + 1);
    const TDateTime lundiSemaine12(PremiereDate().Valeur() + 77);
    struct Cas
    {
        const char* Nom;
        TDateTime Debut, Fin;
        bool Feries;
        std::vector<uint32_t> Lundis, Mardis;
    };
    // Starting on the Tuesday loses only the Monday course's week 1; ending on the Monday of week
    // 12 loses only the Tuesday course's week 12. The holiday removes week 10 from the Mondays
    // unless holidays are counted.
    const Cas cas[] = {
        {"whole weeks", PremiereDate(), DerniereDate(), false, SemainesEntreEssai(1, 12, {10}), SemainesEntreEssai(1, 12)},
        {"holidays counted", PremiereDate(), DerniereDate(), true, SemainesEntreEssai(1, 12), SemainesEntreEssai(1, 12)},
        {"from a Tuesday", mardiSemaine1, DerniereDate(), false, SemainesEntreEssai(2, 12, {10}), SemainesEntreEssai(1, 12)},
        {"to a Monday", PremiereDate(), lundiSemaine12, false, SemainesEntreEssai(1, 12, {10}), SemainesEntreEssai(1, 11)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Parametres->SetComptabiliserJoursFeries(c.Feries);
        ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Durand}, A::OrdreChronologique,
                               V::Semaines(1, 12), c.Debut, c.Fin));
        EXPECT_EQ(Semaines(Lignes(4, lundi)), c.Lundis);
        EXPECT_EQ(Semaines(Lignes(4, mardi)), c.Mardis);
    }
    // The state still holds the last case: the end stays on the Monday given and is not stretched
    // to the end of its week.
    EXPECT_EQ(Donnees.DateFin.Valeur(), lundiSemaine12.Valeur());
}

TEST_F(ConstructionCoursDeRessourceEssai, UneListeSansEcranNeCompteAucunePeriode)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 4), {Durand});
    // The construction succeeds even though this list has no such screen; the period is then 0 to
    // 0 and no week can fall in it.
    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Salle), {Durand}, A::OrdreChronologique));
    EXPECT_EQ(Donnees.DateDebut.Valeur(), 0.0);
    EXPECT_TRUE(Lignes(4).empty());
}

TEST_F(ConstructionCoursDeRessourceEssai, UnCoursMobileSuperposableNonPlaceDonneSesSemainesDansLaSemaine)
{
    // Left to be placed and allowed on week 5 alone, so its three sessions must all land in that
    // one week.
    const uint32_t mobile = Cours(E::APoser, 0, V::Semaines(5, 5), {Martin});
    TypeCours c = F.Base->XiCours()->Get(mobile);
    c.CoursMobile = true;
    c.Fractionnement = TypeGenreFractionnement::Superposable;
    c.NombreSemaines = 3;
    F.Base->XiCours()->ModifierCS(mobile, c);

    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Martin}, A::CumulRessource));
    const std::vector<L> lignes = Lignes(4, mobile);
    ASSERT_EQ(lignes.size(), 3u);
    // An unplaced session has no real day, so its date is made up beyond the last date of the
    // year: offsets 5000, 5001 and 5002 for the three passes. They are distinct, so the three
    // lines do not merge into one.
    for (uint32_t passe = 0; passe < 3; ++passe)
        EXPECT_EQ(lignes[passe].Date.Valeur(), DerniereDate().Valeur() + 5 * 1000 + passe) << passe;

    // Not counted: unplaced courses give nothing.
    Parametres->SetComptabiliserCoursNonPlaces(false);
    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Martin}, A::CumulRessource));
    EXPECT_TRUE(Lignes(4, mobile).empty());
}

// A course of the promotion and its TD while the promotion is folded: one line a week holding
// both relations in the chronological presentation, one line per relation in the cumulated one.
TEST_F(ConstructionCoursDeRessourceEssai, LaPromotionEtSonTDDansLesDeuxPresentations)
{
    const uint32_t commun = Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand, F.Promo, G1});
    // The promotion's own row and the row linking it to its TD are two relations; the check below
    // makes sure their ranks differ, or the comparisons would prove nothing.
    const uint32_t promo = RangRelation(F.Promo, F.Promo);
    const uint32_t td = RangRelation(F.Promo, G1);
    ASSERT_NE(promo, td);

    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Classe), {F.Promo}, A::OrdreChronologique));
    std::vector<L> lignes = Lignes(4, commun);
    ASSERT_EQ(lignes.size(), 2u);
    for (const L& l : lignes) {
        // The ranks are held in ascending order, whichever relation comes first in the name order,
        // hence the min and max.
        EXPECT_EQ(TableauIndicesVersCardinaux(l.TabRangRelRessource), (std::vector<uint32_t>{std::min(promo, td), std::max(promo, td)}));
        EXPECT_EQ(l.RangRelRessourceMere, promo);
    }

    ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Classe), {F.Promo}, A::CumulRessource));
    lignes = Lignes(4, commun);
    // Two weeks times two relations. The TD's lines still carry the promotion as their parent,
    // which keeps them under it.
    ASSERT_EQ(lignes.size(), 4u);
    for (const L& l : lignes)
        EXPECT_EQ(l.RangRelRessourceMere, promo);
}

// A course whose audience changes with the weeks (the promotion on weeks 1 to 3, its TD on 4 to
// 6, a room on 2 and 5): each week's line holds the classes and rooms of that week, the ranks a
// search of the week's precisions gives, though the weeks of one audience share them.
TEST_F(ConstructionCoursDeRessourceEssai, LesRessourcesDUneLigneSontCellesDeSaSemaine)
{
    const uint32_t salle = AvecLigne(G::Salle, "B12");
    const uint32_t c = Cours(E::Pose, Lundi, V::Semaines(1, 6), {Durand});
    F.RelationCours(c, F.Promo, V::Semaines(1, 3));
    F.RelationCours(c, G1, V::Semaines(4, 6));
    // One week inside each half, so the room changes while the class does not: weeks 1 and 3, week
    // 2, weeks 4 and 6, and week 5 each have their own mix of class and room.
    TypeDomaine semainesSalle;
    semainesSalle.Ajouter(2);
    semainesSalle.Ajouter(5);
    F.RelationCours(c, salle, semainesSalle);
    for (A presentation : {A::OrdreChronologique, A::CumulRessource}) {
        ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Durand}, presentation));
        const TLecteurCoursDeRessource lecteur(Contexte(TypeGenreListe::GL_Professeur));
        // The expected ranks, searched afresh for a single week, so that they owe nothing to what
        // the construction shares between weeks.
        const auto rangs = [&](TypeGenrePrecision AGenre, uint32_t ASemaine) {
            std::vector<uint32_t> ressources;
            TypeDomaine semaine;
            semaine.Ajouter(ASemaine);
            TPrecisionsDuCours::ChercherPrecisionsDuCours(*F.Base, AGenre, c, ressources, semaine, Durand);
            std::vector<uint32_t> r;
            for (uint32_t n : ressources)
                if (const uint32_t rang = lecteur.RangRessource(n))
                    r.push_back(rang);
            // Vectors compare element by element, and the lines hold their ranks in ascending
            // order.
            std::sort(r.begin(), r.end());
            return r;
        };
        const std::vector<L> lignes = Lignes(4, c);
        ASSERT_EQ(Semaines(lignes), SemainesEntreEssai(1, 6));
        for (const L& l : lignes) {
            SCOPED_TRACE(Semaine(l));
            const std::vector<uint32_t> classes = rangs(TypeGenrePrecision::PrecisionClasse, Semaine(l));
            EXPECT_EQ(classes.size(), 1u);
            EXPECT_EQ(TableauIndicesVersCardinaux(l.TableauRessources), classes);
            EXPECT_EQ(TableauIndicesVersCardinaux(l.TableauSalles), rangs(TypeGenrePrecision::PrecisionSalle, Semaine(l)));
            // Checks the room against the weeks set above, without the search, so that two equal
            // but wrong answers cannot pass.
            EXPECT_EQ(l.TableauSalles.NombreElements == 0, Semaine(l) != 2 && Semaine(l) != 5);
        }
        // The lines are in week order, checked above, so index 0 is week 1 with the promotion and
        // index 3 is week 4 with its TD.
        EXPECT_NE(TableauIndicesVersCardinaux(lignes[0].TableauRessources), TableauIndicesVersCardinaux(lignes[3].TableauRessources))
            << "the promotion, then its TD";
    }
}

TEST_F(ConstructionCoursDeRessourceEssai, UnEtudiantCompteChaqueSemaineUneFois)
{
    const uint32_t commun = Cours(E::Pose, Lundi, V::Semaines(1, 3), {F.Promo, G1});
    // A precondition of the test: with a single path to the course, nothing could be counted
    // twice.
    ASSERT_EQ(F.Base->RequetesEleves()->NumerosRessourcesDEleveNumeroDansLeDomaine(Alice, DomainePlein).size(), 2u)
        << "the student reaches the course through the promotion and its TD";
    for (A presentation : {A::OrdreChronologique, A::CumulRessource}) {
        ASSERT_TRUE(Construire(Contexte(TypeGenreListe::GL_Eleve), {Alice}, presentation));
        const std::vector<L> lignes = Lignes(4, commun);
        EXPECT_EQ(Semaines(lignes), (std::vector<uint32_t>{1, 2, 3}));
        // In the students list this field holds the student's rank in the order by name, first
        // name and birth date, not that of a resource relation.
        for (const L& l : lignes)
            EXPECT_EQ(l.RangRelRessource, F.Base->XiEleve()->FIndexParNomPrenomEtDateNaissance->RangDuNumero(Alice));
        const std::vector<L> total = Lignes(0);
        ASSERT_EQ(total.size(), 1u);
        // Three weeks of one hour; adding up both paths would give six.
        EXPECT_EQ(total.front().Duree, 3 * Heure);
    }
}

TEST_F(ConstructionCoursDeRessourceEssai, UneSecondeConstructionPendantLaPremiereEstRefusee)
{
    const uint32_t deDurand = Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand});
    // Martin's course would leave lines in the table if the nested construction ran, which is what
    // the last checks look for.
    const uint32_t deMartin = Cours(E::Pose, Mardi, V::Semaines(1, 2), {Martin});
    TContexteCoursDeRessource c = Contexte(TypeGenreListe::GL_Professeur);
    int interieures = 0;
    // Starts true, so that only a refused nested call can make it false.
    bool interieure = true;
    c.LaisserPasserMessages = [&] {
        ++interieures;
        EXPECT_TRUE(Donnees.EnCours);
        // Uses the same Donnees as the outer call, unlike the test with two tables; the refusal
        // rests on the flag of that state.
        interieure = Construire(Contexte(TypeGenreListe::GL_Professeur), {Martin}, A::CumulRessource);
    };
    ASSERT_TRUE(Construire(c, {Durand}, A::CumulRessource));
    // Messages are let through once for each resource, and only Durand is asked for.
    EXPECT_EQ(interieures, 1);
    EXPECT_FALSE(interieure);
    EXPECT_EQ(Lignes(4, deDurand).size(), 2u);
    EXPECT_TRUE(Lignes(4, deMartin).empty()) << "the refused construction changed the table";
    EXPECT_FALSE(Donnees.EnCours);
}

// An interruption of the waiting box, and an exception, end the construction with the student and
// resource cursors where they were and the flag clear; the lines made so far stay, without totals.
TEST_F(ConstructionCoursDeRessourceEssai, UneInterruptionOuUneExceptionRemettentLesCurseurs)
{
    Cours(E::Pose, Lundi, V::Semaines(1, 2), {Durand});
    Cours(E::Pose, Mardi, V::Semaines(1, 2), {Martin});
    IPtr<TProgressionEssai> progression = CreerPartage<TProgressionEssai>();
    progression->InterruptionApres = 2;
    TContexteCoursDeRessource c = Contexte(TypeGenreListe::GL_Professeur);
    // Hands the work a real progress object, through which the construction learns that it must
    // stop.
    c.Attente = [&](const TTravailProgression& ATravail) { ATravail(progression.get()); };

    // The cursors are put on records that are not among the resources asked for, so a construction
    // that left them on its own last record would be noticed.
    F.Base->XiRessource()->_Courant()->Acceder(Sport);
    F.Base->XiEleve()->_Courant()->Acceder(Alice);
    EXPECT_FALSE(Construire(c, {Durand, Martin}, A::CumulRessource));
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), Sport);
    EXPECT_EQ(F.Base->XiEleve()->_Courant()->Numero(), Alice);
    EXPECT_FALSE(Donnees.EnCours);
    // Durand's two weeks were made before the stop, and none of Martin's two.
    EXPECT_EQ(Lignes(4).size(), 2u) << "Durand's weeks stay";
    EXPECT_TRUE(Lignes(0).empty()) << "no totals after an interruption";
    EXPECT_TRUE(progression->Interruption());

    TContexteCoursDeRessource enEchec = Contexte(TypeGenreListe::GL_Professeur);
    int appels = 0;
    enEchec.LaisserPasserMessages = [&] {
        // The first call passes and the second throws, so the exception comes when the
        // construction is already under way with two resources.
        if (++appels == 2)
            throw std::runtime_error("message");
    };
    EXPECT_THROW(Construire(enEchec, {Durand, Martin}, A::CumulRessource), std::runtime_error);
    // The cursors were not moved again since the interruption, so the same two records are
    // expected after the exception.
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), Sport);
    EXPECT_EQ(F.Base->XiEleve()->_Courant()->Numero(), Alice);
    EXPECT_FALSE(Donnees.EnCours);
    // A flag left raised would make this call a refusal.
    EXPECT_TRUE(Construire(Contexte(TypeGenreListe::GL_Professeur), {Durand}, A::CumulRessource))
        << "a construction after the failure runs";
}

} // namespace
} // namespace orv
