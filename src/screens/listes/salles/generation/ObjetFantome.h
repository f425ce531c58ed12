#pragma once
// TObjetFantome: the ghost that follows the mouse while a room is dragged on the room-group
// screen: a small rounded navy panel (green while over a list that takes the room) with the
// room's name centred in white bold type.
//
// Threads: the user-interface thread only.

#include "controls/mobilier/SXSkinPanelArrondi.h"

#include <QColor>
#include <QString>

namespace orv {

class TObjetFantome : public TSXSkinPanelArrondi
{
public:
    static constexpr int Largeur = 80;
    static constexpr int Hauteur = 20;

    explicit TObjetFantome(QWidget* AParent);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    // Navy, or green while the drop would move the room.
    QColor Couleur() const { return FCouleur; }
    void SetAccepte(bool AAccepte);

protected:
    void PeindreFond(QPainter& APeintre) override;

private:
    QString FCaption;
    QColor FCouleur;
};

} // namespace orv
