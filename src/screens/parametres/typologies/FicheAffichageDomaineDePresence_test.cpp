// The frame of the PRESENCE display: entering it makes the 101 presence week editors and the
// presence table, leaving frees them (the sanitizer's leak check watches them), a refresh
// detaches the editors only while the PRESENCE display is current, the rebuild runs behind the
// frame's own waiting box, and the frame asks a fixed width by the width class of its zone.

#include "screens/parametres/typologies/FicheAffichageDomaineDePresence.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "presentation/presence/DomaineDePresence.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The frame with the main window's current display given by the test.
class TFicheDomaineDePresenceEssai : public TFicheAffichageDomaineDePresence
{
public:
    using TFicheAffichageDomaineDePresence::TFicheAffichageDomaineDePresence;
    using TFicheAffichageDomaineDePresence::ActualiserCadre;
    using TFicheAffichageDomaineDePresence::GetTailleNecessaire;
    QString Affichage;

protected:
    QString IdentifiantAffichageCourant(int ANiveau) const override { return ANiveau == 2 ? Affichage : QString(); }
};

class FicheAffichageDomaineDePresenceEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserDomainesDePresence();
        Hote.BaseOuverte = F.Base;
    }
    void TearDown() override { ReinitialiserDomainesDePresence(); }

    test::TBaseEssaiVide F;
    test::TDialoguesEssai Dialogues;
    test::THoteEcranEssai<> Hote;
    QWidget Parent;
};

TEST_F(FicheAffichageDomaineDePresenceEssai, EntrerFaitLesEditeursEtSortirLesLibere)
{
    auto* fiche = TImplFrameAffichage::Construire<TFicheDomaineDePresenceEssai>(&Parent, Hote);
    EXPECT_FALSE(fiche->PanelAffichageDomaineDePresence()->isVisible());
    EXPECT_EQ(ObjetDomaineDePresence(0), nullptr);

    fiche->AfficherDansParent(&Parent);
    for (int slot : {0, 1, 100})
        EXPECT_NE(ObjetDomaineDePresence(slot), nullptr) << slot;
    EXPECT_EQ(ObjetDomaineDePresence(101), nullptr);
    EXPECT_NE(TableDomainesDePresence(), nullptr);
    EXPECT_EQ(Dialogues.Patience,
              (QStringList{Txt_(u"SupAffDomaineDePresencePatienceReconstructionAffichage"), QStringLiteral("afficher"),
                           QStringLiteral("masquer")}))
        << "the frame hands its waiting box to the rebuild, shown once and hidden";

    // A list draws an editor in a row: the refresh of another display leaves it there, the
    // refresh of the presence display takes it back.
    QWidget ligne;
    const QPointer<TSXSkinCustomDomaine> editeur = ObjetDomaineDePresence(1);
    editeur->setParent(&ligne);
    fiche->Affichage = QStringLiteral("LISTE");
    fiche->ActualiserCadre(false);
    EXPECT_EQ(editeur->parentWidget(), &ligne);
    fiche->Affichage = QStringLiteral("PRESENCE");
    fiche->ActualiserCadre(false);
    EXPECT_EQ(editeur->parentWidget(), nullptr);

    editeur->setParent(&ligne);
    fiche->Retirer();
    EXPECT_TRUE(editeur.isNull()) << "leaving frees the editors, wherever they were drawn";
    EXPECT_EQ(ObjetDomaineDePresence(1), nullptr);
    EXPECT_EQ(TableDomainesDePresence(), nullptr);
}

TEST_F(FicheAffichageDomaineDePresenceEssai, UneLargeurFixeSelonLaClasse)
{
    auto* fiche = TImplFrameAffichage::Construire<TFicheDomaineDePresenceEssai>(&Parent, Hote);
    struct Cas
    {
        uint8_t Indice;
        int Largeur;
    };
    for (const Cas& c : {Cas{1, 400}, Cas{3, 700}, Cas{7, 1300}, Cas{0, 400}, Cas{9, 1300}}) {
        TypeInfoRetaillage info;
        info.IndiceLargeur = c.Indice;
        QPoint taille(10, 10);
        bool fixe = false;
        fiche->GetTailleNecessaire(info, taille, fixe);
        EXPECT_EQ(taille.x(), c.Largeur) << int(c.Indice);
        EXPECT_TRUE(fixe);
    }
}

} // namespace
} // namespace orv
