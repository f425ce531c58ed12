// The small records of the grid: positions, course informations and their blocks, markers, and
// the subscription hub.
#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/PositionGrille.h"
#include "controls/testing/GrilleModeleEssai.h"


#include <gtest/gtest.h>

namespace orv {
namespace {

using test::PositionEssai;

std::vector<int32_t> TranchesDe(const TypePosition& P)
{
    return P.Tranches.CopierVersTableau();
}

TEST(RecordsGrille, RetaillabiliteDesCouloirsAuBordDeLaGrille)
{
    // The grid shows lanes 0 to 3.
    struct Cas
    {
        TypeCouloirs Couloirs;
        bool PlusGauche, MoinsGauche, MoinsDroite, PlusDroite;
    };
    // {1,2} can grow and shrink on both sides. {1} has one lane, so neither side can shrink. {0,1}
    // touches lane 0 and cannot grow left; {3} touches lane 3 and cannot grow right.
    const Cas cas[] = {
        {CouloirsDe({1, 2}), true, true, true, true},
        {CouloirsDe({1}), true, false, false, true},
        {CouloirsDe({0, 1}), false, true, true, true},
        {CouloirsDe({3}), true, false, false, false},
    };
    for (const Cas& c : cas) {
        const TInfoCours cours(1, PositionEssai(0, 0, 1, {1}, c.Couloirs));
        bool pg, mg, md, pd;
        cours.DeterminerRetaillabiliteCouloirs(cours.Position, 0, 3, pg, mg, md, pd);
        EXPECT_EQ(pg, c.PlusGauche) << c.Couloirs;
        EXPECT_EQ(mg, c.MoinsGauche) << c.Couloirs;
        EXPECT_EQ(md, c.MoinsDroite) << c.Couloirs;
        EXPECT_EQ(pd, c.PlusDroite) << c.Couloirs;
    }
}

TEST(RecordsGrille, RetaillabiliteDesHoraires)
{
    const TInfoCours cours(1, PositionEssai(0, 2, 1, {1}));
    bool ca, cp, fa, fp;
    // Row 2 is the first row allowed, so the start cannot move up; with a single row neither end
    // can move inward; only the end can move down, towards row 8.
    cours.DeterminerRetaillabiliteHoraires(2, 8, cours.Position, ca, cp, fa, fp);
    EXPECT_FALSE(ca); // already on the first row
    EXPECT_FALSE(cp); // one row: cannot shrink
    EXPECT_FALSE(fa);
    EXPECT_TRUE(fp);
}

TEST(RecordsGrille, EnsemblesDeCouloirs)
{
    EXPECT_EQ(CouloirsDe({0, 3, 31}), 0x80000009u);
    EXPECT_EQ(Couloir(32), 0u);
    EXPECT_EQ(Couloir(-1), 0u);
    EXPECT_TRUE(ContientCouloir(Couloir(31), 31));
    // Even with every bit set, lane 40 is refused by the range test, which also avoids a shift
    // past the 32 bits of the mask.
    EXPECT_FALSE(ContientCouloir(~0u, 40));
}

TEST(RecordsGrille, EtendrePosition)
{
    TypePosition p = PositionEssai(1, 2, 2, {1}, CouloirsDe({0}));
    const TypePosition autreJour = PositionEssai(2, 0, 8, {5}, CouloirsDe({3}));
    const TypePosition avant = p;
    EtendrePosition(p, autreJour, -1);
    EXPECT_EQ(p, avant);

    // Rows 2-3 widened by rows 5-6 become rows 2-6, duration 5: row 4 is covered though neither
    // position held it. Slices and lanes are united.
    EtendrePosition(p, PositionEssai(1, 5, 2, {3}, CouloirsDe({2})), -1);
    EXPECT_EQ(p, PositionEssai(1, 2, 5, {1, 3}, CouloirsDe({0, 2})));

    // An empty position takes the day, rows and lanes of the other, but keeps only slice 2 of its
    // three.
    TypePosition vide;
    EtendrePosition(vide, PositionEssai(1, 2, 2, {1, 2, 3}), 2);
    EXPECT_EQ(vide, PositionEssai(1, 2, 2, {2}));
}

TEST(RecordsGrille, PositionEnglobante)
{
    TInfoCours a(1, PositionEssai(0, 0, 2, {1, 2, 3}));
    TInfoCours b(2, PositionEssai(0, 4, 2, {2, 3}));
    TypePosition p;
    // The blocks stand in slices 1 and 2, and the result carries the slices of both courses. Rows
    // 0-1 and 4-5 give rows 0-5, duration 6.
    PositionEnglobante({a.InstancierInfoBloc(1), b.InstancierInfoBloc(2)}, p);
    EXPECT_EQ(TranchesDe(p), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.HoraireDebut, 0);
    EXPECT_EQ(p.Duree, 6);

    // Both blocks stand in slice 3, so the result is held to that slice. p still holds the
    // previous answer, which must not leak into this one.
    PositionEnglobante({a.InstancierInfoBloc(3), b.InstancierInfoBloc(3)}, p);
    EXPECT_EQ(TranchesDe(p), (std::vector<int32_t>{3}));
}

TEST(RecordsGrille, BlocsDuCoursEtPlacabilite)
{
    TInfoCours cours(7, PositionEssai(0, 0, 1, {1, 2}));
    // Having slices in its position does not place a course; having a block does.
    EXPECT_EQ(cours.Placabilite(), TypePlacabiliteInfoCours::cInfoCoursNonPlace);
    TInfoBloc* b = cours.InstancierInfoBloc(2);
    EXPECT_EQ(cours.InstancierInfoBloc(2), b);
    EXPECT_EQ(cours.NbBlocs(), 1);
    EXPECT_EQ(cours.Placabilite(), TypePlacabiliteInfoCours::cInfoCoursPlace);

    // The counter is not tied to this course, so the test compares it with its value beforehand.
    const int64_t effacees = NbMarquesPermutablesEffacees();
    EXPECT_TRUE(b->Marquer(TypeMarqueBloc::cBlocPermutable));
    EXPECT_FALSE(b->Marquer(TypeMarqueBloc::cBlocPermutable));
    EXPECT_TRUE(b->Marquer(TypeMarqueBloc::cBlocNormal));
    EXPECT_EQ(NbMarquesPermutablesEffacees(), effacees + 1);

    b->Marquer(TypeMarqueBloc::cBlocSelectionne);
    EXPECT_EQ(TranchesDe(cours.GetPositionMarquee(TypeMarqueBloc::cBlocSelectionne)), (std::vector<int32_t>{2}));
}

TEST(RecordsGrille, CoursSimuleEtManuel)
{
    std::vector<uint32_t> retires;
    {
        TInfoCours cours(7, PositionEssai(0, 0, 1, {1}));
        cours.InstancierInfoBloc(1);
        // The callback receives the temporary number when the simulation ends; NumeroRef then
        // returns to 7.
        cours.DeclarerSimule(900, [&](uint32_t n) { retires.push_back(n); });
        EXPECT_EQ(cours.NumeroRef, 900u);
        EXPECT_EQ(cours.Placabilite(), TypePlacabiliteInfoCours::cInfoCoursSimule);
        cours.DeclarerNonSimule();
        EXPECT_EQ(cours.NumeroRef, 7u);
        EXPECT_EQ(retires, (std::vector<uint32_t>{900}));
        EXPECT_EQ(cours.Placabilite(), TypePlacabiliteInfoCours::cInfoCoursPlace);
    }
    {
        TInfoCours manuel(42, PositionEssai(0, 0, 1, {1}));
        manuel.DeclarerManuel([&](uint32_t n) { retires.push_back(n); });
        EXPECT_EQ(manuel.Placabilite(), TypePlacabiliteInfoCours::cInfoCoursManuel);
    }
    // 42 was reported when manuel left its scope. 900 appears once: cours was no longer simulated
    // when destroyed.
    EXPECT_EQ(retires, (std::vector<uint32_t>{900, 42}));
}

TEST(RecordsGrille, CompteDeReferences)
{
    TInfoCours seul(1, TypePosition());
    EXPECT_TRUE(seul.DecRef());

    TInfoCours partage(2, TypePosition());
    // A second reference: the first DecRef only lowers the count, the second reports that none is
    // left.
    partage.AddRef();
    EXPECT_FALSE(partage.DecRef());
    EXPECT_TRUE(partage.DecRef());
}

TEST(RecordsGrille, CapturerBlocs)
{
    TInfoCours cours(1, TypePosition()), doublon(1, TypePosition());
    doublon.AddRef();
    TInfoBloc* b = doublon.InstancierInfoBloc(4);
    cours.CapturerBlocs(doublon);
    EXPECT_EQ(doublon.NbBlocs(), 0);
    ASSERT_EQ(cours.NbBlocs(), 1);
    // The block object itself moves: b stays valid and now points to its new course.
    EXPECT_EQ(b->InfoCours, &cours);
    EXPECT_EQ(cours.RefCount(), 2);
}

TEST(MarqueurGrille, CoursDontAucunBlocNEstSelectionneDonneUnMarqueurVide)
{
    TInfoCours cours(1, PositionEssai(0, 0, 2, {1, 2}));
    cours.InstancierInfoBloc(1);
    cours.InstancierInfoBloc(2);
    // The course has blocks in both slices but none is marked, so the marker stays empty and has
    // no single slice.
    const TMarqueur vide(&cours, {}, {}, true);
    EXPECT_TRUE(vide.EstVide());
    EXPECT_EQ(vide.MonoTranche, -1);

    cours.InstancierInfoBloc(2)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    const TMarqueur marqueur(&cours, {5}, {}, true);
    EXPECT_FALSE(marqueur.EstVide());
    EXPECT_EQ(marqueur.MonoTranche, 2);
    // Slice 2 comes from the marked block and 5 from the list passed in; MonoTranche follows the
    // marked block alone.
    EXPECT_EQ(TranchesDe(marqueur.PositionFixe), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(marqueur.TranchesHorsFixes().Count(), 0);
}

TEST(MarqueurGrille, ToggleTrancheSelectionnee)
{
    TMarqueur unique(PositionEssai(0, 0, 1, {3}));
    EXPECT_EQ(unique.MonoTranche, 3);
    // A marker on a single slice ignores both toggles: 4 is not added, 3 is not removed.
    unique.ToggleTrancheSelectionnee(4);
    unique.ToggleTrancheSelectionnee(3);
    EXPECT_EQ(unique.TranchesSelectionnees.Count(), 1);
    EXPECT_EQ(unique.TranchesSelectionnees.GetElement(0), 3);

    TMarqueur plusieurs(PositionEssai(0, 0, 1, {3, 5}));
    // Starting from {3, 5}, toggling 3 removes it and toggling 7 adds it.
    plusieurs.ToggleTrancheSelectionnee(3);
    plusieurs.ToggleTrancheSelectionnee(7);
    EXPECT_EQ(TranchesDe(plusieurs.PositionSelectionnee()), (std::vector<int32_t>{5, 7}));
}

TEST(MarqueurGrille, RetaillageEtInchange)
{
    TInfoCours cours(1, PositionEssai(0, 2, 3, {1}));
    cours.InstancierInfoBloc(1)->Marquer(TypeMarqueBloc::cBlocSelectionne);
    TMarqueur m(&cours, {}, {}, true);
    EXPECT_TRUE(m.EstInchange());
    // Rows 2-4 become 2-5: one edge is unchanged, so this is a pure resize.
    m.PositionFixe.Duree = 4; // stretched downwards
    EXPECT_TRUE(m.EstRetaillagePurOuInchange());
    EXPECT_FALSE(m.EstInchange());
    // Rows 0-3 instead of 2-4: both edges differ.
    m.PositionFixe.HoraireDebut = 0; // moved
    EXPECT_FALSE(m.EstRetaillagePurOuInchange());
}

TEST(FournisseurMarqueurs, UnAbonneQuiRepondFauxArreteSeulementLeDiagnostic)
{
    TFournisseurMarqueursGrille f;
    QStringList journal;
    auto a = CreerPartage<test::TAbonneEssai>(QStringLiteral("a"), false);
    auto b = CreerPartage<test::TAbonneEssai>(QStringLiteral("b"));
    a->JournalCommun = b->JournalCommun = &journal;
    f.Abonner({IPtr<IInterface>(a.get()), IPtr<IInterface>(b.get())});
    f.NotifierDiagnostic(TypeEnDiagnostic::cEnDiagModifie, nullptr);
    f.NotifierMarquage({}, TypeMarqueBloc::cBlocSelectionne, nullptr);
    // a's false answer ends the diagnosis round before b, while the marking still reaches both.
    EXPECT_EQ(journal, (QStringList{"a diag 2", "a marque 1:", "b marque 1:"}));

    journal.clear();
    f.InhiberNotificationsSelection = true;
    // The flag drops the marking and deselection notices; the temporary course notice still goes
    // out.
    f.NotifierMarquage({}, TypeMarqueBloc::cBlocSelectionne, nullptr);
    f.NotifierDeselectionComplete({}, nullptr);
    f.NotifierCreationCoursTmp(5, TypePlacabiliteInfoCours::cInfoCoursManuel);
    EXPECT_EQ(journal, (QStringList{"a tmp 5 2", "b tmp 5 2"}));
}

TEST(FournisseurMarqueurs, DesabonnerRetireLaDerniereInscription)
{
    TFournisseurMarqueursGrille f;
    QStringList journal;
    auto a = CreerPartage<test::TAbonneEssai>(QStringLiteral("a"));
    auto b = CreerPartage<test::TAbonneEssai>(QStringLiteral("b"));
    a->JournalCommun = b->JournalCommun = &journal;
    const IPtr<IInterface> ia(a.get()), ib(b.get());
    // Inscriptions are a, b, a. Removing the last a leaves a, b; removing the first would leave b,
    // a and reverse the journal.
    f.Abonner({ia, ib, ia});
    f.Desabonner({ia});
    f.NotifierEviterRect(QRect());
    EXPECT_EQ(journal, (QStringList{"a eviter", "b eviter"}));
    EXPECT_EQ(f.Abonnes().size(), 2u);
}

} // namespace
} // namespace orv
