#pragma once
// The home picture the main window shows while no base is open. The frame itself is never
// shown: creating it puts its picture panel on the host (the main window's client area), which
// the panel covers whole and follows; the window shows or hides that panel as a base is closed
// or opened. On a panel no larger than the picture in both directions, the picture is shown at
// its own size from the top-left corner (cut at the right and bottom); on a larger panel it is
// stretched over the whole panel.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QImage>
#include <QPointer>

class QLabel;

namespace orv {

class TFicheLogo : public TSXSkinFrame
{
public:
    // AHote: the widget whose whole area the picture covers; without one the panel stays in
    // the frame, unseen.
    explicit TFicheLogo(QWidget* AHote, TSXbsSkinData* ASkinData = nullptr);
    // Frees the picture panel with the frame, unless its host freed it first.
    ~TFicheLogo() override;

    // The panel laid on the host; nothing once the host freed it.
    QWidget* PanelLogo() const { return FPanelLogo.data(); }
    QLabel* Logo() const { return FLogo.data(); }
    const QImage& Image() const { return FImage; }
    // Whether the picture is stretched over the panel (rather than shown at its own size).
    bool EstEtire() const;

    // The resource name of the home picture.
    static QString NomImageAccueil();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void PanelLogoResize();

    QImage FImage;
    QPointer<QWidget> FHote;
    QPointer<QWidget> FPanelLogo;
    QPointer<QLabel> FLogo;
};

} // namespace orv
