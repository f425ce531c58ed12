/*
 * Exercises the progress window on real widgets, with a fake course sheet and a fake session that
 * merely record what they are told. The fixture shows one more top-level window, whose enabled
 * state reveals whether the others are blocked. The tests follow the window through a failed and a
 * successful search, a click on its button, progress updates, and the release of its interfaces.
 * Each builds its own window, because the interruption flag stays raised once set.
 */
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/reseau/SessionDeTravail.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace orv {
namespace {

class TFicheCoursFactice : public IFenetreFicheCours
{
public:
    bool EstVisible() const override { return Visible; }
    void DefinirVisible(bool AVisible) override { Visible = AVisible; }
    bool Visible = true;
};

// Counts its references like a real session, and keeps the notification as a plain flag the test
// can read.
class TSessionFactice : public TObjetInterfacable, public virtual ISessionDeTravail
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISessionDeTravail)
    void ReInitialiserSession() override { Modifiee = false; }
    void DeclencherSessionModifiee() override { Modifiee = true; }
    bool GetSessionModifiee() override { return Modifiee; }
    bool Modifiee = false;
};

// A search that reports some progress, then fails.
void RechercheQuiEchoue(IProgressionOptimiseur* AProgression)
{
    // The window is updated before the throw, so the failure comes in the middle of a search that
    // has already reported.
    AProgression->SetTexteInfo(QStringLiteral("2e niveau de recherche"));
    AProgression->Progresser(10);
    throw std::runtime_error("échec de la recherche");
}

class FichePlacerEtAmenagerEssai : public ::testing::Test
{
protected:
    TFicheCoursFactice FicheCours;
    IPtr<TSessionFactice> Session = CreerPartage<TSessionFactice>();
    // Must stay declared after FicheCours and Session: members are initialised in declaration
    // order, and this one takes their addresses.
    TContexteFichePlacerEtAmenager Contexte{&FicheCours, Session.get()};
    QWidget Autre;

    FichePlacerEtAmenagerEssai() { Autre.show(); }
};

TEST_F(FichePlacerEtAmenagerEssai, LesAutresFenetresReviennentApresUneRechercheQuiALeve)
{
    // The window lives inside the block and Masquer is not called, so stack unwinding alone must
    // give everything back before the checks that follow.
    EXPECT_THROW(
        {
            TFichePlacerEtAmenager fiche(Contexte);
            fiche.Afficher();
            EXPECT_FALSE(Autre.isEnabled());
            EXPECT_FALSE(FicheCours.Visible);
            RechercheQuiEchoue(&fiche);
        },
        std::runtime_error);
    EXPECT_TRUE(Autre.isEnabled());
    EXPECT_TRUE(FicheCours.Visible);

    // Hidden at the end of a search that went well, the same.
    FicheCours.Visible = false;
    TFichePlacerEtAmenager fiche(Contexte);
    fiche.Afficher();
    EXPECT_FALSE(Autre.isEnabled());
    fiche.Masquer();
    EXPECT_TRUE(Autre.isEnabled());
    // The sheet was already hidden before the show, so it must stay hidden: restoring means
    // putting back the saved state, not showing the sheet regardless.
    EXPECT_FALSE(FicheCours.Visible);
}

TEST_F(FichePlacerEtAmenagerEssai, InterrompreLeveLeDrapeauQueLaRechercheLit)
{
    TFichePlacerEtAmenager fiche(Contexte);
    fiche.Afficher();
    // Checked after Afficher, since the client zone gets its size in the first show event.
    EXPECT_EQ(fiche.Fenetre()->Client()->size(), QSize(317, 88));
    EXPECT_EQ(fiche.BtnInterrompre()->ModalResult(), mrCancel);
    EXPECT_FALSE(EstInterrompu(&fiche));
    test::CliquerBouton(*fiche.BtnInterrompre());
    EXPECT_TRUE(fiche.Interruption());
    EXPECT_TRUE(EstInterrompu(&fiche));
    EXPECT_TRUE(InterruptionDemandee(&fiche));
    EXPECT_FALSE(EstInterrompu(nullptr));
}

TEST_F(FichePlacerEtAmenagerEssai, LaProgressionEtLeTexte)
{
    TFichePlacerEtAmenager fiche(Contexte);
    EXPECT_EQ(fiche.Fenetre()->windowTitle(), Txt_(u"EcrPlaceRechSolutionsEnCours"));
    EXPECT_EQ(fiche.Jauge()->width(), 300);
    EXPECT_EQ(fiche.Jauge()->minimum(), 0);
    EXPECT_EQ(fiche.Jauge()->maximum(), 100);
    EXPECT_EQ(fiche.Jauge()->value(), 0);
    EXPECT_EQ(fiche.LabelPasse()->text(), Txt_(u"SupConst1er_niveau_de_recherche4"));
    EXPECT_EQ(fiche.BtnInterrompre()->Caption(), Txt_(u"SupConstInterrompre1"));
    // The range is widened to 10..50 before the value is set, then a step of 5 takes it from 20 to
    // 25.
    fiche.SetValeurMin(10);
    fiche.SetValeurMax(50);
    fiche.SetValeur(20);
    fiche.Progresser(5);
    EXPECT_EQ(fiche.Jauge()->value(), 25);
    fiche.SetTexteInfo(QStringLiteral("3e niveau de recherche"));
    EXPECT_EQ(fiche.LabelPasse()->text(), QStringLiteral("3e niveau de recherche"));

    // Checked beforehand, so that the flag can only come from EtatModifie.
    EXPECT_FALSE(Session->Modifiee);
    fiche.EtatModifie();
    EXPECT_TRUE(Session->Modifiee);
}

TEST_F(FichePlacerEtAmenagerEssai, LesInterfacesNeLiberentPasLaFenetre)
{
    auto fiche = FairePossede<TFichePlacerEtAmenager>(Contexte);
    {
        // Two counted references to the same object, both dropped at the end of this block while
        // the owner still holds it.
        IPtr<IProgressionOptimiseur> progression(fiche.get());
        IPtr<IInterruptible> interruptible(progression.get());
        ASSERT_TRUE(interruptible);
        EXPECT_FALSE(interruptible->Interruption());
    }
    // Still alive after the last release; its owner frees it.
    fiche->SetValeur(3);
    EXPECT_EQ(fiche->Jauge()->value(), 3);
    TContexteFichePlacerEtAmenager sansRien;
    // With neither sheet nor session, the calls below must simply skip them; the test passes if
    // none dereferences a null pointer.
    TFichePlacerEtAmenager seule(sansRien);
    seule.EtatModifie();
    seule.Afficher();
    seule.Masquer();
}

} // namespace
} // namespace orv
