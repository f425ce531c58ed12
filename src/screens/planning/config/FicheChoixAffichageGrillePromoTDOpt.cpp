/*
 * Stacks two existing field-choice frames, promotions above parts, in a single panel that a host
 * can move into its own window. Both sub-frames are created for the grid form and stay hidden;
 * only their panels are taken out and shown, each under a title. The sub-frames still drive the
 * controls on those panels, so they must live as long as the panels do.
 */
#include "screens/planning/config/FicheChoixAffichageGrillePromoTDOpt.h"

#include "controls/mobilier/SXSkinPuceTitre.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/planning/config/FicheChoixChampsAffichageTDOption.h"
#include "screens/planning/config/FrameChoixChampsAffichagePromotion.h"

#include <memory>

namespace orv {

namespace {

constexpr int KHauteurPuce = 18;
constexpr int KLargeurPanel = 330;

// A panel holding a bullet title and, below it, the panel of a frame re-parented into it.
QWidget* CreerPanelAvecTitre(QWidget* AParent, const char* ANomPanel, TSXSkinPuceTitre*& APuce, const char* ANomPuce,
                             const QString& ATitre, QWidget* APanelFrame, int AY)
{
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QLatin1String(ANomPanel));
    // The Qt parent owns the title from here on; APuce hands the caller a plain pointer to it.
    APuce = FairePossede<TSXSkinPuceTitre>(panel).release();
    APuce->setObjectName(QLatin1String(ANomPuce));
    APuce->SetCaption(ATitre);
    APuce->setGeometry(0, 0, KLargeurPanel, KHauteurPuce);
    APanelFrame->setParent(panel);
    APanelFrame->move(0, KHauteurPuce + 2);
    // setParent hides a widget, so the panel has to be shown again in its new place.
    APanelFrame->show();
    // The height is read from the frame's panel, which must already have its final size.
    panel->setGeometry(0, AY, KLargeurPanel, KHauteurPuce + 2 + APanelFrame->height());
    return panel;
}

} // namespace

TFicheChoixAffichageGrillePromoTDOpt::TFicheChoixAffichageGrillePromoTDOpt(QWidget* AOwner,
                                                                           IParametresAffichagePlanning& AParametres)
    : TSXSkinFrame(AOwner)
{
    FPanelParent = new QWidget(this);
    FPanelParent->setObjectName(QStringLiteral("panelParent"));
    FFramePromotion = FairePossede<TFrameChoixChampsAffichagePromotion>(this, AParametres, TypeGenreAffichage::GA_Grille,
                                                              TypeCategorieRessource::CR_Diplomes).release();
    FFrameTDOption = FairePossede<TFicheChoixChampsAffichageTDOption>(this, AParametres, TypeGenreAffichage::GA_Grille,
                                                            TypeCategorieRessource::CR_Diplomes).release();
    // Hiding the frames does not affect their panels, which leave them just below.
    FFramePromotion->hide();
    FFrameTDOption->hide();
    QWidget* diplomes = CreerPanelAvecTitre(
        FPanelParent, "PanelDiplomes", FPuceTitrePromo, "PuceTitrePromo",
        TxtOuDefaut(u"EcrParametresListeClassesTitreAffPromo", QStringLiteral("Affichage des promotions")),
        FFramePromotion->PanelParent(), 0);
    FFramePromotion->PanelParent()->setObjectName(QStringLiteral("PanelGrillesPromo"));
    // bottom() is the last row inside the panel: with a height of 80 it is 79, so the second panel
    // starts at 82, two pixels below the first.
    QWidget* parties = CreerPanelAvecTitre(
        FPanelParent, "PanelTdOpt", FPuceTitreTdOpt, "PuceTitreTdOpt",
        TxtOuDefaut(u"EcrParametresListeClassesAffichageDuNomDesParties", QStringLiteral("Affichage du nom des parties")),
        FFrameTDOption->PanelParent(), diplomes->geometry().bottom() + 3);
    FFrameTDOption->PanelParent()->setObjectName(QStringLiteral("PanelGrillesTdOpt"));
    FPanelParent->setGeometry(0, 0, KLargeurPanel, parties->geometry().bottom() + 1);
    resize(FPanelParent->size());
}

TFicheChoixAffichageGrillePromoTDOpt::~TFicheChoixAffichageGrillePromoTDOpt()
{
    // Our panel, wherever the host put it, takes the sub-frames' panels with it; the sub-frames,
    // our children, then go with us.
    const Possede<QWidget> panel(FPanelParent.data());
}

} // namespace orv
