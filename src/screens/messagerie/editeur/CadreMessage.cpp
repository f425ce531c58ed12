/*
 * Answers the display zone's sizing calls for message frames: the width comes from Largeurs, and
 * the rectangle received is applied before the controls are laid out.
 */
#include "screens/messagerie/editeur/CadreMessage.h"

namespace orv {

TCadreMessage::TCadreMessage(QWidget* AProprietaire, const TLargeursCadreMessage& ALargeurs)
    : TImplFrameAffichageClientGraphique(AProprietaire), Largeurs(ALargeurs)
{
}

void TCadreMessage::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    ATaille.setX(Largeurs.Pour(int(AInfo.IndiceLargeur)));
    AAffichageFixe = false;
}

void TCadreMessage::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    // Runs after setGeometry, so Disposer sees the new size.
    Disposer();
}

} // namespace orv
