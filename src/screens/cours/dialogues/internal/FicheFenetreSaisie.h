#pragma once
// TFicheFenetreSaisie: the window of one whole number. Its value panel shows the value (or
// "XXX" for several values); the in-place number editor opens over it on a click, and by itself
// on the window's first activation. An accepted input takes the value and sends the focus to
// "Valider"; a cancelled one changes nothing.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>

class QLabel;

namespace orv {

class TPanelSaisieValeur;
class TSXbsSkinButton;

class TFicheFenetreSaisie : public TSXSkinFormArrondie
{
public:
    explicit TFicheFenetreSaisie(QWidget* AParent = nullptr);

    // Shows the window modally: its modal result.
    int32_t Executer();
    // The title, the label, the value panel, the button texts and the width.
    void Rafraichir();
    void PanelApportClick();

    bool FEntree = true;
    QString FLibelleTitre;
    QString FLibelle;
    int32_t FValeurSaisie = 0;
    bool FValeurMultiple = false;
    bool FSigne = false;
    int32_t FValeurMin = 0;
    int32_t FValeurMax = 0;

    QWidget* PanelApportService = nullptr;
    QWidget* PanelPrincipal = nullptr;
    QLabel* LabelAffecter = nullptr;
    TPanelSaisieValeur* PanelApport = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

protected:
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void Fermer(int32_t AResultat);

    int32_t FModalResult = 0;
};

} // namespace orv
