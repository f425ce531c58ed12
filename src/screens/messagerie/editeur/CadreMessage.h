#pragma once
// TCadreMessage: the base of the message frames beside a list (a letter template's letter, a sent
// letter, an SMS template's text): the frame asks the display zone for the width of its class,
// never a fixed one, and lays its controls out again at each size it gets.
//
//   class TFicheAffichageSMS : public TCadreMessage   // TCadreMessage(proprietaire, LargeursCadreSMS)
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "screens/messagerie/editeur/LargeursCadreMessage.h"

namespace orv {

class TCadreMessage : public TImplFrameAffichageClientGraphique
{
public:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;

    // The widths the frame asks for, by width class of the display zone.
    TLargeursCadreMessage Largeurs;

protected:
    TCadreMessage(QWidget* AProprietaire, const TLargeursCadreMessage& ALargeurs);

    // The controls laid out at the frame's size.
    virtual void Disposer() = 0;
};

} // namespace orv
