// The frames beside a selection box's list: attached for a run and detached after it, taken
// by a box that frees itself, and refreshing their box from their own controls.

#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXDecoSelec.h"
#include "controls/selection/SXSelec.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>

namespace orv {

namespace {

using O = TypeOptionSelec;
const QRect BoutonDeco(300, 300, 60, 20);

class TDecoEssai : public TSXDecoSelec
{
public:
    // A real size, so that the test of the frame's place against the list compares two rectangles
    // with an area.
    TDecoEssai() { resize(120, 40); }
    TContenuSelec* Prepare = nullptr;

protected:
    void PreparerDeco(TContenuSelec* AContenu) override { Prepare = AContenu; }
};

// A frame that is its own content: as many items as its counter, the counter grown by a check
// box on the frame.
class TPackEssai : public TSXDecoSelecPack
{
public:
    // The check box is a child of the frame and is freed with it.
    TPackEssai() : Plus(new QCheckBox(QStringLiteral("Plus"), this))
    {
        resize(150, 30);
        QObject::connect(Plus, &QCheckBox::toggled, Plus, [this] {
            // Runs on each change of state, so unchecking adds 3 as well: 4, then 7, then 10.
            Nombre += 3;
            TContenuSelecPack::MettreAJourFiche(Plus);
        });
    }
    QCheckBox* Plus;
    int32_t Nombre = 4;

    bool ValiderSelection(TSXSelec*, const TTableauEntiers&, const TTableauEntiers&) override { return true; }
    bool RecalculerChoix(TSXSelec*, TTableauEntiers& P, TTableauEntiers& M, int32_t& N, bool AConserver) override
    {
        N = Nombre;
        // MettreAJourFiche asks to keep the selection, so a refresh from the check box must leave
        // P and M alone.
        if (!AConserver) {
            P.clear();
            M.clear();
        }
        return N == 0;
    }
    QString GetTexte(TSXSelec*, int32_t, int32_t R, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t) override
    {
        return QString::number(R);
    }
};

} // namespace

TEST(DecoSelec, AttacheeLeTempsDUneSaisie)
{
    // One frame serves both runs, which works only if the first run gives it back. It lives on the
    // stack and outlives each box, so a box that kept it as a child would delete an object it does
    // not own.
    TDecoEssai deco;
    for (Qt::Alignment bord : {Qt::AlignTop, Qt::AlignLeft}) {
        TSXSelec boite(nullptr, BoutonDeco, nullptr);
        test::TContenuEssai contenu(QStringList{"a", "b"});
        test::Pendant(&boite, [&](TSXSelec* B) {
            EXPECT_EQ(deco.Selec(), B);
            EXPECT_EQ(deco.ContenuSelec(), &contenu);
            // Sharing the box's window shows that the frame really became a widget inside it.
            EXPECT_EQ(deco.window(), B);
            EXPECT_TRUE(deco.isVisible());
            EXPECT_FALSE(deco.geometry().intersects(B->PanelPrincipal()->geometry())) << "beside the list";
            B->Annuler();
        });
        EXPECT_EQ(deco.ExecuterDeco(&boite, &contenu, {O::cSelecModale}, false, bord), SelecResultatAnnule);
        EXPECT_EQ(deco.Prepare, &contenu);
        EXPECT_EQ(deco.Selec(), nullptr);
        EXPECT_EQ(deco.parentWidget(), nullptr) << "detached after the run";
        EXPECT_EQ(boite.ControleParallele(), nullptr);
    }
}

TEST(DecoSelec, BoiteAutodetruiteEmporteLaFrame)
{
    // QPointer turns null when the object is destroyed, so the test can look at the frame after
    // the run without reading freed memory.
    QPointer<TPackEssai> pack = FairePossede<TPackEssai>().release(); // goes with the box
    auto* boite = CreerBoiteAutodetruite<TSXSelec>(nullptr, BoutonDeco, nullptr);
    test::Pendant(boite, [](TSXSelec* B) { B->Valider(); });
    // The Pack overload is called, so the adapter content is made here and belongs to the
    // self-freeing box during the run.
    EXPECT_EQ(pack->ExecuterDeco(boite, {O::cSelecModale, O::cSelecAutodetruire}, false, Qt::AlignBottom),
              SelecResultatOk);
    EXPECT_TRUE(pack.isNull()) << "the box freed the frame with its adapter content";
}

TEST(DecoSelec, MettreAJourFicheGardeLesCoches)
{
    TPackEssai pack;
    TSXSelec boite(nullptr, BoutonDeco, nullptr);
    TTableauEntiers plus;
    int32_t nombre = 0;
    test::Pendant(&boite, [&](TSXSelec* B) {
        B->BasculerItem(1);
        B->BasculerItem(3);
        // The click goes through the whole chain: toggled raises Nombre from 4 to 7,
        // MettreAJourFiche climbs from the check box to the frame, and the frame refreshes its
        // box.
        pack.Plus->click();
        // Count and selection are read before the box is validated, while it still runs.
        nombre = B->NbChoix();
        plus = B->SelectionPlus();
        B->Valider();
    });
    EXPECT_EQ(pack.ExecuterDeco(&boite, {O::cSelecModale, O::cSelecAvecCheck}, true, Qt::AlignTop), SelecResultatOk);
    EXPECT_EQ(nombre, 7);
    EXPECT_EQ(plus, (TTableauEntiers{1, 3}));
    // This box does not free itself, so the adapter outlives the run and stays linked to its
    // frame.
    ASSERT_NE(pack.Contenu(), nullptr);
    EXPECT_EQ(pack.Contenu()->Deco(), &pack);
}

} // namespace orv
