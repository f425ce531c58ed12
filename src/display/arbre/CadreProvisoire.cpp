/*
 * Builds a centred label showing a class name, hidden until AfficherDansParent, and gives it the
 * full rectangle through either interface.
 */
#include "display/arbre/CadreProvisoire.h"

namespace orv {

TCadreProvisoire::TCadreProvisoire(const QString& AClasse, QWidget* AProprietaire)
    : QLabel(AProprietaire), FClasse(AClasse)
{
    setObjectName(QStringLiteral("CadreProvisoire"));
    setAlignment(Qt::AlignCenter);
    setText(AClasse);
    hide();
}

void TCadreProvisoire::AfficherDansParent(QWidget* AParent)
{
    // Qt hides a widget when its parent changes, so show() has to come after setParent.
    setParent(AParent);
    show();
}

void TCadreProvisoire::Retirer()
{
    hide();
}

void TCadreProvisoire::Redimensionner(uint16_t, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TCadreProvisoire::Retailler(uint16_t, TRectangle& ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

} // namespace orv
