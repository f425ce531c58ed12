// Course grids over the test base: the courses a resource's timetable shows and where, a course
// met through two relations shown once, the public-holiday flag of a day, the break lines of the
// half-board settings, the diagnosis kept per duration and the resize rule.
#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/cours/InfoCoursOzm.h"
#include "grid/cours/InfoGrilleVueOngletsCours.h"
#include "grid/cours/RangeurBlocsOccup.h"
#include "grid/standard/RessourceGrilleStd.h"
#include "grid/testing/GrilleCoursEssai.h"
#include "grid/testing/GrilleStdEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "domain/cours/Cours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using test::TInfoCommuneGrilleCoursJourEssai;

TypeRessourceEx Ress(TypeGenreRessourceEx AGenre, uint32_t ANumero) { return CreerRessourceEx(AGenre, ANumero); }
TypeRessourceEx Prof(uint32_t n) { return Ress(TypeGenreRessourceEx::ProfesseurEx, n); }

// A course grid showing several resources together in every slice.
class TGrilleCoursPlusieursEssai : public TInfoGrilleCoursEmploi
{
public:
    using TInfoGrilleCoursEmploi::TInfoGrilleCoursEmploi;
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override
    {
        return FairePossede<TRessourcesGrilleMulti>(ARessources, ADomaine);
    }
};

// Course -> (slices, start row, duration) of its blocks in a grid.
struct Vu
{
    std::vector<int32_t> Tranches;
    TypeHoraire Horaire;
    TypeHoraire Duree;
    friend bool operator==(const Vu&, const Vu&) = default;
};
std::map<uint32_t, Vu> Blocs(const TInfoGrille& AGrille)
{
    std::map<uint32_t, Vu> vus;
    for (const TInfoBloc* b : AGrille.Blocs()) {
        Vu& v = vus[b->InfoCours->NumeroRef];
        v.Tranches.push_back(b->Tranche);
        v.Horaire = b->InfoCours->Position.HoraireDebut;
        v.Duree = b->InfoCours->Position.Duree;
    }
    return vus;
}

struct GrillesCours : ::testing::Test
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursJourEssai commune{f.Base};
};

TEST_F(GrillesCours, CadreDeLaGrilleDeLaBase)
{
    // Six working days (Monday to Saturday) of 20 places.
    EXPECT_EQ(commune.FNbHorairesMaster, 20);
    EXPECT_EQ(commune.FNbJoursMaster, 6);
    EXPECT_EQ(commune.FNbPlagesMaster, 1);
    const struct { int32_t Colonne; TypeJourOV Jour; } cas[] = {{0, 1}, {5, 6}, {6, 7}, {-1, 7}};
    for (const auto& c : cas)
        EXPECT_EQ(commune.JourGrilleEnJourOV(c.Colonne), c.Jour) << c.Colonne;
    EXPECT_EQ(commune.PositionEnPlace(test::PositionEssai(0, 4, 1, {2})), 44u);
    // A slice whose day is not worked: not placed.
    EXPECT_EQ(commune.PositionEnPlace(test::PositionEssai(0, 4, 1, {9})), f.Base->ParametresTemps()->NONPLACE());
    // A course and its parent are the same course.
    EXPECT_TRUE(commune.EstMemeCours(f.EPSPere, f.EPSFils1));
    EXPECT_FALSE(commune.EstMemeCours(f.EPSFils1, f.EPSPere));
}

TEST_F(GrillesCours, EmploiDuTempsDUnProfesseur)
{
    auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
    // Maths on Monday at 0, Langues on Friday (place 80), the imposed course on Saturday (place
    // 100); the course without place does not show.
    const std::map<uint32_t, Vu> attendus = {
        {f.MathsA, {{0}, 0, 2}}, {f.LanguesCours, {{4}, 0, 2}}, {f.Impose, {{5}, 0, 2}}};
    EXPECT_EQ(Blocs(*g), attendus);
    TypeNumerosEtDomaines cours;
    g->DeterminerCours(g->GetDomaineGrille(), nullptr, cours);
    EXPECT_EQ(cours.size(), 4u) << "the unplaced course is listed, without a block";
    // Blocks are courses of the base.
    const auto* ozm = dynamic_cast<const TInfoCoursOzm*>(g->Blocs().front()->InfoCours);
    ASSERT_NE(ozm, nullptr);
    EXPECT_TRUE(ozm->EstRefValide());
    // No real resource: nothing to show.
    auto vide = test::CreerEmploiEssai(commune, {Prof(0)}, DomainePlein);
    EXPECT_TRUE(vide->EstVide());
    EXPECT_TRUE(vide->Blocs().empty());
}

TEST_F(GrillesCours, CoursParDeuxRelationsMontreUneFoisSurLUnion)
{
    const uint32_t c = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 21, 1, DomainePlein);
    f.RelationCours(c, f.Petit, TBaseEssaiRelations::Semaines(1, 3));
    f.RelationCours(c, f.Petit, TBaseEssaiRelations::Semaines(6, 7));
    auto g = test::CreerEmploiEssai(commune, {Prof(f.Petit)}, TBaseEssaiRelations::Semaines(1, 20));
    TypeNumerosEtDomaines cours;
    g->DeterminerCours(g->GetDomaineGrille(), nullptr, cours);
    int32_t n = 0;
    for (const TypeNumeroEtDomaine& e : cours)
        if (e.Numero == c) {
            ++n;
            EXPECT_EQ(e.Domaine, TBaseEssaiRelations::SemainesDe({1, 2, 3, 6, 7}));
        }
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Blocs(*g).at(c), (Vu{{1}, 1, 1}));
}

TEST_F(GrillesCours, EleveVoitSesCoursSurSesSemainesDePresence)
{
    // Alice stays in 6A all year; Bruno joins 6A on Monday 28 September (week 5); Chloé stays in
    // no resource, and her number is that of a resource with courses of its own.
    const uint32_t alice = f.Eleve(QStringLiteral("Alice"));
    const uint32_t bruno = f.Eleve(QStringLiteral("Bruno"));
    f.Inscrire(alice, f.Classe6A);
    const uint32_t sejour = f.Inscrire(bruno, f.Classe6A);
    TypeRelationRessourceEleve s = f.Base->XiRelationRessourceEleve()->Get(sejour);
    s.DateEntree = EncodeDate(2026, 9, 28);
    f.Base->XiRelationRessourceEleve()->ModifierCS(sejour, s);
    // Dora leaves 6A on Friday 11 September (end of week 2).
    const uint32_t dora = f.Eleve(QStringLiteral("Dora"));
    const uint32_t depart = f.Inscrire(dora, f.Classe6A);
    TypeRelationRessourceEleve d = f.Base->XiRelationRessourceEleve()->Get(depart);
    d.DateSortie = EncodeDate(2026, 9, 11);
    f.Base->XiRelationRessourceEleve()->ModifierCS(depart, d);
    uint32_t chloe = 0;
    for (int i = 0; chloe < f.Durand; ++i)
        chloe = f.Eleve(QStringLiteral("Chloé %1").arg(i));
    ASSERT_EQ(chloe, f.Durand);

    const auto eleve = [](uint32_t n) { return Ress(TypeGenreRessourceEx::EleveEx, n); };
    const TypeDomaine annee = TBaseEssaiRelations::Semaines(1, 10);
    const struct { const char* Nom; std::vector<TypeRessourceEx> Eleves; TypeDomaine Maths; } cas[] = {
        {"toute l'année", {eleve(alice)}, annee},
        {"arrivé en semaine 5", {eleve(bruno)}, TBaseEssaiRelations::Semaines(5, 10)},
        {"sans séjour", {eleve(chloe)}, DomaineVide},
        {"partie en semaine 2", {eleve(dora)}, TBaseEssaiRelations::Semaines(1, 2)},
        // Several students: each course on the union of the weeks any of them attends it.
        {"Dora et Bruno", {eleve(dora), eleve(bruno)},
         UnionDomaines(TBaseEssaiRelations::Semaines(1, 2), TBaseEssaiRelations::Semaines(5, 10))},
        {"Bruno et Chloé", {eleve(bruno), eleve(chloe)}, TBaseEssaiRelations::Semaines(5, 10)},
    };
    for (const auto& c : cas) {
        auto g = FairePossede<TGrilleCoursPlusieursEssai>(&commune);
        g->Dimensionner({0}, {0}, {0, 1, 2, 3, 4}, commune.FNbHorairesMaster, 0);
        g->SetRessourceGrille(c.Eleves, annee);
        TypeNumerosEtDomaines cours;
        g->DeterminerCours(g->GetDomaineGrille(), nullptr, cours);
        std::map<uint32_t, TypeDomaine> parCours;
        for (const TypeNumeroEtDomaine& e : cours)
            parCours[e.Numero] = e.Domaine;
        if (c.Maths.EstVide()) {
            EXPECT_TRUE(parCours.empty()) << c.Nom;
            continue;
        }
        EXPECT_EQ(parCours[f.MathsA], c.Maths) << c.Nom;
        // The parent course is attended through its children only; Durand's other courses are
        // not the class's.
        EXPECT_EQ(parCours.count(f.EPSPere), 0u) << c.Nom;
        EXPECT_EQ(parCours.count(f.Impose), 0u) << c.Nom;
        EXPECT_EQ(parCours.count(f.EPSFils1), 1u) << c.Nom;
    }
}

TEST_F(GrillesCours, SalleMontreLesCoursDeSesDemandes)
{
    // A pending request for room 101, made for Martin's French course (room 102), weeks 3 to 6.
    TypeDemandeReservation d;
    f.Base->XiDemandeReservation()->InitialiserArticle(d);
    d.NumeroDemandeur = f.Martin;
    d.DomaineDemande.AjouterIntervalle(3, 6);
    d.NumeroCours = f.FrancaisB;
    const uint32_t demande = f.Base->XiDemandeReservation()->CreerCS(d);
    TypeRelationDemandeReservationSalleInitiale salle;
    salle.NumeroDemandeReservation = demande;
    salle.NumeroRessource = f.Salle101;
    f.Base->XiRelationDemandeReservationSalleInitiale()->CreerCS(salle);

    const TypeDomaine semaines = TBaseEssaiRelations::Semaines(1, 10);
    for (const bool avecDemandes : {false, true}) {
        test::TPreferencesGrilleCoursEssai preferences;
        if (avecDemandes)
            preferences.Valeurs.CoursAAfficherRessourceLiee.Inclure(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande);
        TInfoCommuneGrilleCoursJourEssai communeDemandes(f.Base, &preferences);
        auto g = test::CreerEmploiEssai(communeDemandes, {Ress(TypeGenreRessourceEx::SalleEx, f.Salle101)}, semaines);
        TypeNumerosEtDomaines cours;
        g->DeterminerCours(g->GetDomaineGrille(), nullptr, cours);
        std::map<uint32_t, TypeDomaine> parCours;
        for (const TypeNumeroEtDomaine& e : cours)
            parCours[e.Numero] = e.Domaine;
        // The room's own courses either way.
        EXPECT_EQ(parCours[f.MathsA], semaines) << avecDemandes;
        const TInfoCoursOzm* francais = nullptr;
        for (const TInfoBloc* b : g->Blocs())
            if (b->InfoCours->NumeroRef == f.FrancaisB)
                francais = static_cast<const TInfoCoursOzm*>(b->InfoCours);
        if (!avecDemandes) {
            EXPECT_EQ(parCours.count(f.FrancaisB), 0u);
            EXPECT_EQ(francais, nullptr);
            continue;
        }
        EXPECT_EQ(parCours[f.FrancaisB], TBaseEssaiRelations::Semaines(3, 6));
        ASSERT_NE(francais, nullptr);
        // The block remembers the slices the request shows it in (the whole grid, here).
        EXPECT_TRUE(francais->FTrancheDemandeReservation.Contient(-1));
        // A room named by a request of the course: the grid is concerned by its diagnosis.
        EXPECT_TRUE(g->ConcerneeParDiagnostic(francais));
    }
}

TEST_F(GrillesCours, JourFerieSeulementQuandToutesSesSemainesLeSont)
{
    // The holiday covers weeks 8 and 9 (19 to 30 October), Monday to Friday.
    const struct { const char* Nom; TypeDomaine Semaines; int32_t Colonne; bool Ferie; } cas[] = {
        {"lundis fériés", TBaseEssaiRelations::Semaines(8, 9), 0, true},
        {"une semaine ordinaire en plus", TBaseEssaiRelations::Semaines(8, 10), 0, false},
        {"samedi hors des congés", TBaseEssaiRelations::Semaines(8, 9), 5, false},
        {"aucune semaine", DomaineVide, 0, false},
    };
    for (const auto& c : cas) {
        auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, c.Semaines);
        EXPECT_EQ(g->CouloirsFeries(0, c.Colonne), c.Ferie ? 0x80000000u : 0u) << c.Nom;
    }
}

TEST_F(GrillesCours, DiagnosticGardeParDuree)
{
    auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
    TDiagnosticGrilleCours d(g.get());
    TInfoCours* maths = nullptr;
    for (const TInfoBloc* b : g->Blocs())
        if (b->InfoCours->NumeroRef == f.MathsA)
            maths = b->InfoCours;
    ASSERT_NE(maths, nullptr);
    const struct { TypeHoraire Duree; int32_t Evaluations; } cas[] = {{2, 1}, {2, 1}, {3, 2}, {2, 2}, {3, 2}};
    for (const auto& c : cas) {
        d.Diagnostiquer(maths, test::PositionEssai(0, 0, c.Duree, {0}));
        EXPECT_EQ(d.NbEvaluations(), c.Evaluations) << c.Duree;
        ASSERT_NE(d.GetDiagnostics(), nullptr);
    }
    // The evaluated weeks leave the locked weeks out.
    TParametresTemps* t = f.Base->ParametresTemps();
    t->SetDomaineVerrouillage(TBaseEssaiRelations::Semaines(1, 2));
    EXPECT_EQ(d.DomaineAEvaluer(maths), TBaseEssaiRelations::Semaines(3, 10));
}

TEST_F(GrillesCours, RetaillageRefuseQuandUneSemaineEstBloquee)
{
    // Durand teaches again on Monday at place 3, right after Maths (places 0 and 1) with a gap at 2.
    const uint32_t apres = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 1, DomainePlein);
    f.RelationCours(apres, f.Durand, DomainePlein);
    auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
    TDiagnosticGrilleCours d(g.get());
    TInfoCours* maths = nullptr;
    for (const TInfoBloc* b : g->Blocs())
        if (b->InfoCours->NumeroRef == f.MathsA)
            maths = b->InfoCours;
    ASSERT_NE(maths, nullptr);
    const struct { TypeHoraire Duree; bool Accepte; } cas[] = {{2, true}, {3, true}, {4, false}};
    for (const auto& c : cas)
        EXPECT_EQ(d.ValiderRetaillage(test::PositionEssai(0, 0, c.Duree, {0}), maths), c.Accepte) << c.Duree;

    // A simulated copy keeps its own duration.
    maths->DeclarerSimule(f.MathsA, [](uint32_t) {});
    EXPECT_TRUE(d.ValiderRetaillage(test::PositionEssai(0, 0, 2, {0}), maths));
    EXPECT_FALSE(d.ValiderRetaillage(test::PositionEssai(0, 0, 3, {0}), maths));
    maths->DeclarerNonSimule();
}

TEST_F(GrillesCours, VueDOngletsDemandeALaGrilleDeCours)
{
    auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
    // The tab group of Wednesday (slice 2); the tab's own slice is 0.
    TInfoGrilleVueOngletsCours vue(&commune, g.get(), 2, 0);
    const IPtr<IContexteGrilleCours> c = Supports<IContexteGrilleCours>(static_cast<IContexteGrille*>(&vue));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->XiB(), f.Base);
    EXPECT_EQ(c->GetJourOV(0, 0), TypeJourOV(3));
    EXPECT_EQ(c->GetRessourcesConcernees(), g->GetRessourcesConcernees());
    EXPECT_FALSE(c->EstAffichageAbsences());
    EXPECT_FALSE(c->EstAffichageAppels());
    EXPECT_EQ(c->GetDomaineSelection(), g->GetDomaineSelection());
    // Row 4 of the tab's slice is Wednesday's place 44 in the source.
    uint32_t place = 0;
    TypeDomaine semaines;
    c->PositionEnPlaceEtDomaine(test::PositionEssai(0, 4, 1, {0}), place, semaines);
    EXPECT_EQ(place, 44u);
    EXPECT_EQ(semaines, TBaseEssaiRelations::Semaines(1, 10));
    EXPECT_FALSE(c->EstMonoSemaine(test::PositionEssai(0, 4, 1, {0})));
    // A place given to a position of the tab keeps the tab's slice.
    TypePosition p = test::PositionEssai(0, 0, 1, {0});
    EXPECT_TRUE(c->SetPlaceEtDomaineDansPosition(65, TBaseEssaiRelations::Semaines(1, 10), p));
    EXPECT_EQ(p.HoraireDebut, 5);
    EXPECT_EQ(p.Tranches.CopierVersTableau(), (std::vector<int32_t>{0}));

    // The course grid names this model as its expanded view, an expanded-view model the tab
    // group can lay out.
    const TFabriqueInfoGrille fabrique = g->GetClasseInfoGrilleVueOnglets();
    ASSERT_TRUE(fabrique);
    const Possede<TInfoGrille> developpee = fabrique(&commune);
    EXPECT_NE(dynamic_cast<TInfoGrilleVueOngletsCours*>(developpee.get()), nullptr);
    EXPECT_NE(dynamic_cast<TInfoGrilleVueOnglets*>(developpee.get()), nullptr);
}

TEST_F(GrillesCours, RangementDOccupationSansOnglets)
{
    // Two courses of Durand at the same place: the clique layout would put them in tabs.
    const uint32_t double_ = f.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
    f.RelationCours(double_, f.Durand, DomainePlein);
    auto g = test::CreerEmploiEssai(commune, {Prof(f.Durand)}, TBaseEssaiRelations::Semaines(1, 10));
    TRangeurBlocsOccup r;
    r.Ranger(*g);
    EXPECT_EQ(r.NbGroupesOnglets(), 0);
    EXPECT_EQ(r.GetBlocsIsoles().size(), g->Blocs().size());
}

} // namespace
} // namespace orv
