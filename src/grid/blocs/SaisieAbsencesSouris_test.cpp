// Absences painted with the mouse on the dated absence grid shown in its real view (first date
// Monday 31 August 2026, 20 places a day, Monday to Saturday): the period written runs from the
// cell pressed to the cell released, on the dates and hours under the pointer, in the weeks of
// those dates, also when the drag crosses from one week into the next.
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/InfoGrilleCoursEmploiDate.h"
#include "grid/blocs/SXGrilleCoursAbsence.h"
#include "grid/testing/ServiceAbsenceEssai.h"
#include "grid/zones/ActionneurGrilleIndispo.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/EtatSourisGrilles.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using test::TServiceAbsenceEssai;

struct SaisieAbsencesSouris : ::testing::Test
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursEmploiDate commune{f.Base, {}, nullptr};
    IPtr<TServiceAbsenceEssai> service{CreerPartage<TServiceAbsenceEssai>(f.Base)};
    uint32_t Anne = f.Eleve(QStringLiteral("Anne"));
    Possede<QWidget> Parent = FairePossede<QWidget>();
    TInfoGrilleCoursEmploiDate* Modele = nullptr;
    TSXGrilleCoursAbsence* Grille = nullptr;

    // Anne's grid over the dates given, painting settled absences.
    void Creer(std::vector<int32_t> ADates)
    {
        auto m = FairePossede<TInfoGrilleCoursEmploiDate>(&commune, service.get());
        Modele = m.get();
        Modele->SetTranches(ADates);
        Modele->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::EleveEx, Anne)}, DomainePlein);
        InstallerActionneur<TActionneurGrilleIndispo>(*Modele, cAbsenceReglee);
        Parent->resize(480, 900);
        Grille = test::CreerEnfant<TSXGrilleCoursAbsence>(Parent.get(), true, FairePossede<TRangeurBlocsParCliques>(),
                                                          FairePossede<TOptionsGrille>(), nullptr, std::move(m));
        Grille->resize(480, 900);
        Grille->MultiGrille()->EtatSouris() = TEtatSourisGrilles{};
        Grille->Reconstruire();
    }
    // The centre on screen of the cell of a date (its rank among the grid's dates) and hour.
    QPoint Centre(int32_t ARangDate, TypeHoraire AHoraire) const
    {
        const TypeRectPixels r = Grille->Geometrie().CelluleEnPixels(CelluleGrille(ARangDate, 0, 0, AHoraire), true);
        return Grille->oEcran(r).center();
    }
    void Deplacer(QPoint APoint) const
    {
        QMouseEvent e(QEvent::MouseMove, APoint, Grille->mapToGlobal(APoint), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grille, &e);
    }
    // Presses on one cell, drags through the points given and releases on the last.
    void Peindre(QPoint ADepart, const std::vector<QPoint>& AChemin) const
    {
        QTest::mousePress(Grille, Qt::LeftButton, {}, ADepart);
        for (const QPoint& p : AChemin)
            Deplacer(p);
        QTest::mouseRelease(Grille, Qt::LeftButton, {}, AChemin.empty() ? ADepart : AChemin.back());
        QCoreApplication::processEvents();
    }
    int32_t Code(int32_t ADate, TypeHoraire AHoraire) const { return Modele->GetIndispo(CelluleMaster(ADate, 0, 0, AHoraire)); }
};

TEST_F(SaisieAbsencesSouris, PeriodeDeLaCellulePresseeALaCelluleRelachee)
{
    // Friday 11 and Saturday 12 September (week 2), Monday 14 September (week 3).
    Creer({20260911, 20260912, 20260914});
    ASSERT_GE(Grille->Geometrie().NbHorairesVisibles(), 4);
    // From Friday's row 2 to Monday's row 1, through Saturday.
    Peindre(Centre(0, 2), {Centre(0, 3), Centre(1, 3), Centre(2, 1)});

    // Friday is the fifth working day (places 80 to 99), Monday the first (places 0 to 19).
    ASSERT_EQ(service->Ajouts.size(), 1u);
    EXPECT_EQ(service->Ajouts[0], (TServiceAbsenceEssai::Periode{Anne, 2, 82, 3, 1, true}));
    EXPECT_EQ(service->Suppressions, 0);
    const struct { int32_t Date; TypeHoraire Horaire; int32_t Code; } cas[] = {
        {20260911, 1, cAbsenceAucune}, {20260911, 2, cAbsenceReglee}, {20260911, 19, cAbsenceReglee},
        {20260912, 0, cAbsenceReglee}, {20260912, 19, cAbsenceReglee}, {20260914, 0, cAbsenceReglee},
        {20260914, 1, cAbsenceReglee}, {20260914, 2, cAbsenceAucune}};
    for (const auto& c : cas)
        EXPECT_EQ(Code(c.Date, c.Horaire), c.Code) << c.Date << " " << c.Horaire;
}

TEST_F(SaisieAbsencesSouris, ZoneTireeVersLArriereCommenceALaCelluleLaPlusTot)
{
    // Dragged from Monday 14 September's row 3 back to Friday 11's row 5: the period starts on Friday.
    Creer({20260911, 20260914});
    ASSERT_GE(Grille->Geometrie().NbHorairesVisibles(), 6);
    Peindre(Centre(1, 3), {Centre(1, 2), Centre(0, 5)});
    ASSERT_EQ(service->Ajouts.size(), 1u);
    EXPECT_EQ(service->Ajouts[0], (TServiceAbsenceEssai::Periode{Anne, 2, 85, 3, 3, true}));
    EXPECT_EQ(Code(20260911, 4), cAbsenceAucune);
    EXPECT_EQ(Code(20260911, 5), cAbsenceReglee);
    EXPECT_EQ(Code(20260914, 3), cAbsenceReglee);
    EXPECT_EQ(Code(20260914, 4), cAbsenceAucune);
}

} // namespace
} // namespace orv
