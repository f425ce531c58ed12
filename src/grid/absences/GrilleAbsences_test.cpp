// The dated absence grid over the test base (first date Monday 31 August 2026, 20 places a day,
// Monday to Saturday): the dates of a month, the codes of one and of two students, zones over
// locked weeks, erasing, and the grid read again from the base after the absence service refused.
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/InfoGrilleCoursEmploiDate.h"
#include "grid/absences/Messages.h"
#include "grid/absences/ServiceAbsenceEleve.h"
#include "grid/testing/ServiceAbsenceEssai.h"
#include "grid/zones/ActionneurGrilleIndispo.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using test::TServiceAbsenceEssai;

struct GrilleAbsences : ::testing::Test
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursEmploiDate commune{f.Base, {}, nullptr};
    IPtr<TServiceAbsenceEssai> service{CreerPartage<TServiceAbsenceEssai>(f.Base)};
    uint32_t Anne = f.Eleve(QStringLiteral("Anne")), Bruno = f.Eleve(QStringLiteral("Bruno"));

    TypeRessourceEx Eleve(uint32_t n) const { return CreerRessourceEx(TypeGenreRessourceEx::EleveEx, n); }
    uint32_t Absence(uint32_t AEleve, uint32_t ASemaine, uint32_t APlaceDebut, uint32_t APlaceFin, bool AReglee)
    {
        TypeAbsenceEleve a;
        a.NumeroEleve = AEleve;
        a.SemaineDebut = a.SemaineFin = ASemaine;
        a.PlaceDebut = APlaceDebut;
        a.PlaceFin = APlaceFin;
        a.Reglee = AReglee;
        return f.Base->XiAbsenceEleve()->CreerCS(a);
    }
    // The September 2026 grid of the students.
    Possede<TInfoGrilleCoursEmploiDate> Grille(const std::vector<uint32_t>& AEleves)
    {
        auto g = FairePossede<TInfoGrilleCoursEmploiDate>(&commune, service.get());
        g->SetTranches(g->CalculerTranches(2026, 9));
        std::vector<TypeRessourceEx> r;
        for (uint32_t e : AEleves)
            r.push_back(Eleve(e));
        g->SetRessourceGrille(r, DomainePlein);
        return g;
    }
    static TypeCelluleMaster Cellule(int32_t ADate, TypeHoraire AHoraire) { return CelluleMaster(ADate, 0, 0, AHoraire); }
};

TEST_F(GrilleAbsences, DatesDuMois)
{
    TInfoGrilleCoursEmploiDate g(&commune);
    // August 2026: the year starts on the 31st.
    EXPECT_EQ(g.CalculerTranches(2026, 8), (std::vector<int32_t>{20260831}));
    // September 2026: every day but the four Sundays.
    const std::vector<int32_t> septembre = g.CalculerTranches(2026, 9);
    EXPECT_EQ(septembre.size(), 26u);
    EXPECT_EQ(septembre.front(), 20260901);
    EXPECT_EQ(std::count(septembre.begin(), septembre.end(), 20260906), 0);
    // The date's day and week; the dates of a day over weeks.
    EXPECT_EQ(commune.TrancheEnJour(20260901), 2);
    EXPECT_EQ(commune.TrancheEnDomaine(20260908), TBaseEssaiRelations::SemainesDe({2}));
    EXPECT_EQ(commune.JourEnTranches(1, TBaseEssaiRelations::SemainesDe({1, 3})), (std::vector<int32_t>{20260831, 20260914}));
    EXPECT_EQ(commune.GetInfoTranche(20260901).TexteCourt.right(2), QStringLiteral(" 1"));
}

TEST_F(GrilleAbsences, CodesDesEleves)
{
    // Tuesday 1 September is week 1, column 1: places 20 to 39.
    Absence(Anne, 1, 23, 24, true);
    Absence(Bruno, 1, 24, 25, false);
    const struct { const char* Nom; std::vector<uint32_t> Eleves; std::vector<int32_t> Attendus; } cas[] = {
        {"Anne", {Anne}, {-1, 1, 1, -1}},
        {"Bruno", {Bruno}, {-1, -1, 0, 0}},
        {"les deux", {Anne, Bruno}, {-1, 2, 2, 2}},
    };
    for (const auto& c : cas) {
        auto g = Grille(c.Eleves);
        std::vector<int32_t> codes;
        for (TypeHoraire h = 2; h <= 5; ++h)
            codes.push_back(g->GetIndispo(Cellule(20260901, h)));
        EXPECT_EQ(codes, c.Attendus) << c.Nom;
        EXPECT_EQ(g->GetIndispo(Cellule(20260902, 3)), -1) << c.Nom;
        EXPECT_EQ(g->GetIndispo(Cellule(20261001, 3)), -1) << c.Nom << ": a date outside the grid";
    }
}

TEST_F(GrilleAbsences, ZoneEcritPuisEfface)
{
    auto g = Grille({Anne});
    auto* a = InstallerActionneur<TActionneurGrilleIndispo>(*g, cAbsenceReglee);
    int32_t commits = 0;
    struct TCompteur
    {
        int32_t* N;
        void Compter() { ++*N; }
    } compteur{&commits};
    commune.SurCommitIndispo().Add(TCallbackCommitIndispo::De<&TCompteur::Compter>(&compteur));
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 0;
    QString hint;
    // Tuesday 10 to Wednesday 2: the end of the first date, the start of the second.
    ASSERT_EQ(a->DemandeSelectionZone(ssGauche, Cellule(20260901, 18), nullptr, curseur, seuil, hint), TypeModeSelectionZone::cZoneActive);
    a->SelectionZone(true, Cellule(20260901, 18), Cellule(20260902, 1), 0);
    EXPECT_EQ(commits, 1);
    const struct { int32_t Date; TypeHoraire Horaire; int32_t Code; } apres[] = {
        {20260901, 17, -1}, {20260901, 18, 1}, {20260901, 19, 1}, {20260902, 0, 1}, {20260902, 1, 1}, {20260902, 2, -1}};
    for (const auto& c : apres)
        EXPECT_EQ(g->GetIndispo(Cellule(c.Date, c.Horaire)), c.Code) << c.Date << " " << c.Horaire;
    // Read back from the base: the service wrote the period.
    EXPECT_EQ(f.Base->XiAbsenceEleve()->NumerosArticlesDEleveNumero(Anne).size(), 1u);

    // Pressed on a cell holding the active code: the zone erases.
    a->DemandeSelectionZone(ssGauche, Cellule(20260901, 19), nullptr, curseur, seuil, hint);
    EXPECT_EQ(a->EnEffacement(), TypeModeModifZone::cZoneEffacer);
    a->SelectionZone(true, Cellule(20260901, 19), Cellule(20260901, 19), 0);
    EXPECT_EQ(service->Suppressions, 1);
    EXPECT_EQ(g->GetIndispo(Cellule(20260902, 0)), -1);
    commune.SurCommitIndispo().Remove(TCallbackCommitIndispo::De<&TCompteur::Compter>(&compteur));
}

TEST_F(GrilleAbsences, SemaineVerrouilleeInchangee)
{
    f.Base->ParametresTemps()->SetDomaineVerrouillage(TBaseEssaiRelations::SemainesDe({1}));
    auto g = Grille({Anne});
    auto* a = InstallerActionneur<TActionneurGrilleIndispo>(*g, cAbsenceNonReglee);
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 0;
    QString hint;
    // No zone starts in a locked week, and the closed-period cursor says why.
    EXPECT_EQ(a->DemandeSelectionZone(ssGauche, Cellule(20260902, 0), nullptr, curseur, seuil, hint), TypeModeSelectionZone::cZoneInactive);
    EXPECT_EQ(curseur, cCurseurPeriodeCloturee);
    // A zone from week 1 into week 2 (drawn, not released) leaves the week-1 cells alone.
    g->ModifierZone(Cellule(20260905, 10), Cellule(20260907, 3), false, false, cAbsenceNonReglee);
    EXPECT_EQ(g->GetIndispo(Cellule(20260905, 12)), -1);
    EXPECT_EQ(g->GetIndispo(Cellule(20260907, 0)), 0);
    EXPECT_EQ(g->GetIndispo(Cellule(20260907, 4)), -1);
}

// Both writers answer the reason of a failure: a missing service, the service's refusal text.
TEST_F(GrilleAbsences, LesEcrituresRepondentLaRaisonDuRefus)
{
    using TEcriture = std::function<TStatut(IServiceAbsenceEleve*, uint32_t)>;
    const struct { const char* Nom; TEcriture Ecrire; } ecritures[] = {
        {"ajout", [](IServiceAbsenceEleve* S, uint32_t E) { return AjouterPeriodeAbsence(S, E, 1, 3, 1, 4, true); }},
        {"suppression", [](IServiceAbsenceEleve* S, uint32_t E) { return SupprimerPeriodeAbsence(S, E, 1, 3, 1, 4); }},
    };
    service->Refuses = {Bruno};
    for (const auto& e : ecritures) {
        const struct { const char* Cas; IServiceAbsenceEleve* Service; uint32_t Eleve; QString Raison; } cas[] = {
            {"sans service", nullptr, Anne, absences::MsgServiceAbsenceAbsent()},
            {"refusé", service.get(), Bruno, QStringLiteral("période refusée")},
            {"accepté", service.get(), Anne, QString()},
        };
        for (const auto& c : cas) {
            const TStatut s = e.Ecrire(c.Service, c.Eleve);
            EXPECT_EQ(s.EstSucces(), c.Raison.isEmpty()) << e.Nom << ", " << c.Cas;
            EXPECT_EQ(s.Message(), c.Raison) << e.Nom << ", " << c.Cas;
        }
    }
    // The accepted add wrote, the accepted deletion removed; the refused student has nothing.
    EXPECT_TRUE(f.Base->XiAbsenceEleve()->NumerosArticlesDEleveNumero(Anne).empty());
    EXPECT_TRUE(f.Base->XiAbsenceEleve()->NumerosArticlesDEleveNumero(Bruno).empty());
    EXPECT_EQ(service->Appels, (std::vector<uint32_t>{Bruno, Anne, Bruno, Anne}));
}

// One base at a time: each case makes its own.
TEST(GrilleAbsencesRefus, RefusRelitLaBase)
{
    const auto Cellule = [](int32_t ADate, TypeHoraire AHoraire) { return CelluleMaster(ADate, 0, 0, AHoraire); };
    // Students 1 (Anne) and 2 (Bruno).
    const struct { const char* Nom; std::vector<uint32_t> Eleves; uint32_t Refuse; size_t AbsencesAnne; std::vector<int32_t> Attendus; } cas[] = {
        // One student refused: nothing written, the grid as before.
        {"un élève refusé", {1}, 0, 0, {-1, -1}},
        // The second refused after the first was written: the grid shows the first's period,
        // which the second does not share.
        {"le second refusé", {1, 2}, 1, 1, {2, 2}},
    };
    for (const auto& c : cas) {
        TBaseEssaiRelations base;
        TInfoCommuneGrilleCoursEmploiDate communeBase(base.Base, {}, nullptr);
        IPtr<TServiceAbsenceEssai> s(CreerPartage<TServiceAbsenceEssai>(base.Base));
        const uint32_t anne = base.Eleve(QStringLiteral("Anne")), bruno = base.Eleve(QStringLiteral("Bruno"));
        std::vector<TypeRessourceEx> eleves;
        for (uint32_t e : c.Eleves)
            eleves.push_back(CreerRessourceEx(TypeGenreRessourceEx::EleveEx, e == 1 ? anne : bruno));
        s->Refuses = {eleves[c.Refuse].Numero};
        TInfoGrilleCoursEmploiDate g(&communeBase, s.get());
        QString refus;
        g.SurRefus = [&](const QString& ATexte) { refus = ATexte; };
        g.SetTranches(g.CalculerTranches(2026, 9));
        g.SetRessourceGrille(eleves, DomainePlein);

        g.ModifierZone(Cellule(20260901, 3), Cellule(20260901, 4), false, false, cAbsenceReglee);
        EXPECT_EQ(g.GetIndispo(Cellule(20260901, 3)), 1) << c.Nom << ": shown while painted";
        g.ModifierZone(Cellule(20260901, 3), Cellule(20260901, 4), true, false, cAbsenceReglee);
        EXPECT_FALSE(refus.isEmpty()) << c.Nom;
        EXPECT_EQ(base.Base->XiAbsenceEleve()->NumerosArticlesDEleveNumero(anne).size(), c.AbsencesAnne) << c.Nom;
        EXPECT_EQ((std::vector<int32_t>{g.GetIndispo(Cellule(20260901, 3)), g.GetIndispo(Cellule(20260901, 4))}), c.Attendus) << c.Nom;
        // The codes are those of a grid newly read from the base.
        const std::vector<std::vector<int32_t>> lus = g.CodesReference();
        g.CalculerCodes();
        EXPECT_EQ(g.CodesReference(), lus) << c.Nom;
    }
}

} // namespace
} // namespace orv
