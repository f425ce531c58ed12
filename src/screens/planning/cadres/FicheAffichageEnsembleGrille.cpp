/*
 * Nests a panel in the display and the set of grids in the panel, and keeps both at the full
 * client area. CreerEnsemble runs after construction, so the two pointers stay null until then and
 * resizeEvent tests them. The widths given to the constructor decide whether GetTailleNecessaire
 * asks for a width or declares a fixed size.
 */
#include "screens/planning/cadres/FicheAffichageEnsembleGrille.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace orv {

TFicheAffichageEnsembleGrille::TFicheAffichageEnsembleGrille(QWidget* AProprietaire, const char* ANomClasse,
                                                             std::optional<TLargeursNecessaires> ALargeurs)
    : TImplFrameAffichageClientGraphique(AProprietaire), FLargeurs(ALargeurs)
{
    setObjectName(QString::fromLatin1(ANomClasse));
}

void TFicheAffichageEnsembleGrille::CreerEnsemble(Possede<TInfoCommuneGrilleCours> AInfoCommune, TBaseXiOV& ABase,
                                                  TParametresUtilisateur& AParametres, IMondeCadresGrille& ACadres,
                                                  bool APeindreFond)
{
    FPanelGrille = FairePossede<QWidget>(this).release(); // owned by the form
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    if (APeindreFond) {
        FPanelGrille->setAutoFillBackground(true);
        FPanelGrille->setBackgroundRole(QPalette::Window);
    }
    FPanelGrille->setGeometry(rect());
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrille>(FPanelGrille, std::move(AInfoCommune), &ABase, &AParametres, ACadres)
                               .release(); // owned by the panel
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

void TFicheAffichageEnsembleGrille::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                        bool& AAffichageFixe)
{
    AAffichageFixe = !FLargeurs;
    if (!FLargeurs)
        return;
    // IndiceLargeur counts from 1 and is clamped before it becomes an array index: 3 reads entry
    // 2, 0 reads entry 0, and 9 reads entry 6, the last of the seven. Only X is written, so the
    // caller's Y is kept.
    const size_t i = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, int32_t(FLargeurs->size())) - 1);
    ATaille.setX((*FLargeurs)[i]);
}

void TFicheAffichageEnsembleGrille::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TFicheAffichageEnsembleGrille::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    // The panel is resized first because the set takes its size from the panel's rectangle.
    if (FPanelGrille)
        FPanelGrille->setGeometry(rect());
    if (FEnsembleFrameGrille)
        FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

} // namespace orv
