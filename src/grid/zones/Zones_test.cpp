// Zone painting: the controller over a model with codes (no active code, erasing, writing, a
// forbidden zone told to the screen), and the zone selector painting days × rows over the test
// base, a cancelled zone leaving the committed codes.
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "grid/zones/InfoGrilleSelecteurZone.h"
#include "grid/testing/GrilleCoursEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/MessageGrille.h"
#include "controls/testing/GrilleModeleEssai.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace orv {
namespace {

// A grid whose cells hold codes given in code; code 9 may not be painted over.
class TGrilleCodesEssai : public test::TInfoGrilleEssai, public virtual IContexteGrilleZone
{
public:
    ORV_INTERFACES(test::TInfoGrilleEssai, IContexteGrilleZone)
    using TInfoGrilleEssai::TInfoGrilleEssai;

    // The code depends on the row alone, whatever the day; a row missing from the map reads -1.
    int32_t GetCodeZone(const TypeCelluleMaster& C) const override
    {
        const auto it = Codes.find(C.Horaire);
        return it == Codes.end() ? -1 : it->second;
    }
    TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster&, int32_t, TInfoBloc*, TypeCurseur&) const override
    {
        return TypeBasculeZone::cBasculeStart;
    }
    // Code 9 is tested first, so it stays forbidden even when 9 is also the active code.
    TypeModeModifZone ModeZone(int32_t ACode, int32_t AActif) const override
    {
        if (ACode == 9)
            return TypeModeModifZone::cZoneInterdire;
        return ACode == AActif ? TypeModeModifZone::cZoneEffacer : TypeModeModifZone::cZoneRemplacer;
    }
    // Keeps the two flags of each call in order; the cells and the code are not recorded.
    void ModifierZone(const TypeCelluleMaster&, const TypeCelluleMaster&, bool AFinal, bool AEffacer, int32_t) override
    {
        Changements.push_back({AFinal, AEffacer});
    }
    void NotifierCommit() override { ++Commits; }

    std::map<TypeHoraire, int32_t> Codes; // by row
    struct Changement { bool Final, Effacer; };
    std::vector<Changement> Changements;
    int32_t Commits = 0;
};

// Keeps the grid events it receives.
class TCibleEssai : public QObject
{
public:
    // Grid messages are kept and stop here; other events go on to QObject, which still needs them
    // for its own work.
    bool event(QEvent* E) override
    {
        if (E->type() != TEvenementMessageGrille::Type())
            return QObject::event(E);
        const auto* m = static_cast<TEvenementMessageGrille*>(E);
        Recus.push_back({m->Msg(), m->WParam(), m->LParam()});
        return true;
    }
    struct Recu { uint32_t Msg; intptr_t W, L; };
    std::vector<Recu> Recus;
};

TEST(ActionneurGrilleIndispo, DemandeDeZoneSelonLesCodes)
{
    using M = TypeModeSelectionZone;
    // Each row gives the active code, the code of the pressed cell, then the expected answer, mode
    // and message. In the last row the codes 3 and 9 differ, so the refusal comes from the 9 and
    // not from a match.
    const struct { const char* Nom; int32_t Actif; int32_t CodeCellule; M Attendu; TypeModeModifZone Mode; bool Message; } cas[] = {
        {"aucun code actif", -1, 3, M::cZoneInactive, TypeModeModifZone::cZoneRemplacer, false},
        {"la cellule a un autre code", 2, 3, M::cZoneActive, TypeModeModifZone::cZoneRemplacer, false},
        {"la cellule a le code actif", 3, 3, M::cZoneActive, TypeModeModifZone::cZoneEffacer, false},
        {"zone interdite", 3, 9, M::cZoneInactive, TypeModeModifZone::cZoneInterdire, true},
    };
    // Grid, controller and target are made anew for each row, so no mode or message carries over
    // to the next case.
    for (const auto& c : cas) {
        TInfoCommuneGrille commune;
        commune.FNbHorairesMaster = 8;
        TGrilleCodesEssai g(&commune);
        g.Dimensionner({0}, {0}, {1}, 8, 0);
        // Row 2 is the one pressed below, so the press meets the code of the case.
        g.Codes = {{2, c.CodeCellule}};
        auto* a = InstallerActionneur<TActionneurGrilleIndispo>(g, c.Actif);
        TCibleEssai cible;
        a->SetCibleMessage(&cible);
        TypeCurseur curseur = crDefaut;
        // Starts away from 0, so the check below proves that the controller set the threshold,
        // even when it refuses the zone.
        int32_t seuil = 5;
        QString hint;
        EXPECT_EQ(a->DemandeSelectionZone(ssGauche, CelluleMaster(1, 0, 0, 2), nullptr, curseur, seuil, hint), c.Attendu) << c.Nom;
        EXPECT_EQ(seuil, 0) << c.Nom;
        EXPECT_EQ(a->EnEffacement(), c.Mode) << c.Nom;
        // The message is posted, not sent: it reaches the target only once the event queue is run.
        QCoreApplication::processEvents();
        // An assertion rather than an expectation, since the first message is read just below and
        // must exist.
        ASSERT_EQ(cible.Recus.size(), c.Message ? 1u : 0u) << c.Nom;
        if (c.Message) {
            // 1070 is cMessageZoneInterdite, 1024 + 46. The first parameter is the cell's code,
            // the second the active one.
            EXPECT_EQ(cible.Recus[0].Msg, 1070u);
            EXPECT_EQ(cible.Recus[0].W, 9);
            EXPECT_EQ(cible.Recus[0].L, 3);
            // Nothing is painted afterwards.
            EXPECT_EQ(a->SelectionZone(true, CelluleMaster(1, 0, 0, 2), CelluleMaster(1, 0, 0, 3), 0), TypeMajGrille::cMajAucune);
            // Even a final step after a refused press must not reach the model.
            EXPECT_TRUE(g.Changements.empty());
        }
    }
}

TEST(ActionneurGrilleIndispo, ExtensionPuisValidation)
{
    TInfoCommuneGrille commune;
    commune.FNbHorairesMaster = 8;
    TGrilleCodesEssai g(&commune);
    g.Dimensionner({0}, {0}, {1}, 8, 0);
    g.Codes = {{2, 3}};
    // The active code 3 is also the code of row 2, so the press chooses erasing for the whole
    // drag.
    auto* a = InstallerActionneur<TActionneurGrilleIndispo>(g, 3);
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 0;
    QString hint;
    a->DemandeSelectionZone(ssGauche, CelluleMaster(1, 0, 0, 2), nullptr, curseur, seuil, hint);
    EXPECT_EQ(a->SelectionZone(false, CelluleMaster(1, 0, 0, 2), CelluleMaster(1, 0, 0, 4), 0), TypeMajGrille::cMajBlocsEtFond);
    // Extending the zone changes the model but must not commit; the release does that, once.
    EXPECT_EQ(g.Commits, 0);
    a->SelectionZone(true, CelluleMaster(1, 0, 0, 2), CelluleMaster(1, 0, 0, 5), 0);
    EXPECT_EQ(g.Commits, 1);
    // One change for each of the two steps, the drag to row 4 and the release on row 5.
    ASSERT_EQ(g.Changements.size(), 2u);
    EXPECT_FALSE(g.Changements[0].Final);
    EXPECT_TRUE(g.Changements[1].Final);
    EXPECT_TRUE(g.Changements[1].Effacer) << "pressed on a cell holding the active code";
}

// The members depend on each other in order: the shared object is built on the base of f, and the
// grid on the shared object. Reordering them would hand over objects not yet built.
struct SelecteurZone : ::testing::Test
{
    test::TBaseEssaiRelations f;
    test::TInfoCommuneGrilleCoursJourEssai commune{f.Base};
    TInfoGrilleSelecteurZone g{&commune};
    SelecteurZone()
    {
        g.Dimensionner({0}, {0}, {0, 1, 2, 3, 4, 5}, commune.FNbHorairesMaster, 0);
        g.SetDomaine(test::TBaseEssaiRelations::Semaines(1, 52));
    }
    // The codes of day d at rows 0 to 6.
    std::vector<uint32_t> Jour(const std::vector<uint32_t>& ACodes, int32_t AJour) const
    {
        // The test base has 20 places a day, so day 2 starts at place 40 and this returns places
        // 40 to 46.
        return std::vector<uint32_t>(ACodes.begin() + AJour * 20, ACodes.begin() + AJour * 20 + 7);
    }
};

TEST_F(SelecteurZone, RectangleDeJoursEtDHeures)
{
    int32_t commits = 0;
    g.SurCommit = [&] { ++commits; };
    auto* a = InstallerActionneur<TActionneurGrilleIndispo>(g, 4);
    TypeCurseur curseur = crDefaut;
    int32_t seuil = 0;
    QString hint;
    // From Monday row 4 to Wednesday row 1 (rows count from the start of the day).
    ASSERT_EQ(a->DemandeSelectionZone(ssGauche, CelluleMaster(0, 0, 0, 4), nullptr, curseur, seuil, hint),
              TypeModeSelectionZone::cZoneActive);
    // The last cell is on a later day but a higher row than the first: the corners must be sorted
    // by day and by row separately. The release comes with no drag step before it.
    a->SelectionZone(true, CelluleMaster(0, 0, 0, 4), CelluleMaster(2, 0, 0, 1), 0);
    // Rows 1 to 4 hold code 4 on each of the three days, not only at the two ends.
    const std::vector<uint32_t> rempli = {0, 4, 4, 4, 4, 0, 0};
    for (int32_t j = 0; j < 3; ++j)
        EXPECT_EQ(Jour(g.SelectionRef(), j), rempli) << "day " << j;
    // Thursday stays at 0, because the range ends at place 44, Wednesday row 4.
    EXPECT_EQ(Jour(g.SelectionRef(), 3), std::vector<uint32_t>(7, 0));
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(g.EstVide());
    EXPECT_TRUE(g.Blocs().empty());
}

TEST_F(SelecteurZone, ZoneAbandonneeLaisseLesCodesValides)
{
    // Commits code 1 on days 0 and 1, rows 0 to 2, as the state that must survive the abandoned
    // zone.
    g.ModifierZone(CelluleMaster(0, 0, 0, 0), CelluleMaster(1, 0, 0, 2), true, false, 1);
    const std::vector<uint32_t> valides = g.SelectionRef();
    // Extended, then shrunk: only the last zone shows; never released: nothing committed.
    g.ModifierZone(CelluleMaster(3, 0, 0, 0), CelluleMaster(5, 0, 0, 6), false, false, 2);
    // Day 4 was covered by the previous step; painting again from the committed codes must give it
    // back its zeros.
    g.ModifierZone(CelluleMaster(3, 0, 0, 0), CelluleMaster(3, 0, 0, 0), false, false, 2);
    EXPECT_EQ(Jour(g.Selection(), 4), std::vector<uint32_t>(7, 0));
    // Place 60 is day 3, row 0 (3 × 20), the one cell left in the shrunk zone.
    EXPECT_EQ(g.Selection()[60], 2u);
    EXPECT_EQ(g.SelectionRef(), valides);
    EXPECT_EQ(g.SelectionRef()[0], 1u);
}

} // namespace
} // namespace orv
