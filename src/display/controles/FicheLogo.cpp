#include "display/controles/FicheLogo.h"

#include "controls/images/GraphiqueRessource.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace orv {

TFicheLogo::TFicheLogo(QWidget* AHote, TSXbsSkinData* ASkinData) : TSXSkinFrame(nullptr, ASkinData), FHote(AHote)
{
    FImage = ChargerGraphiqueRessource(TypeClasseGraphique::Png, NomImageAccueil());

    // The panel is the frame's until it is laid on its host.
    auto* panel = FairePossede<QWidget>(this).release();
    FPanelLogo = panel;
    auto* logo = FairePossede<QLabel>(panel).release();
    FLogo = logo;
    logo->setPixmap(QPixmap::fromImage(FImage));
    logo->setAlignment(Qt::AlignCenter);
    logo->setScaledContents(true);
    panel->installEventFilter(this);

    if (AHote != nullptr) {
        panel->setParent(AHote);
        panel->setGeometry(AHote->rect());
        AHote->installEventFilter(this);
        panel->show();
        panel->repaint();
    }
    logo->setGeometry(panel->rect());
    // A hidden panel is told its size only once shown: the picture is placed now.
    PanelLogoResize();
}

TFicheLogo::~TFicheLogo()
{
    if (FHote)
        FHote->removeEventFilter(this);
    // Laid on its host, the panel is no child of the frame's any more.
    if (FPanelLogo && FPanelLogo->parent() != this) {
        const Possede<QWidget> panel(FPanelLogo.data());
    }
}

QString TFicheLogo::NomImageAccueil()
{
    return QStringLiteral("RedarezADOzevideva");
}

bool TFicheLogo::EstEtire() const
{
    return FLogo && FLogo->hasScaledContents();
}

bool TFicheLogo::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Resize) {
        if (AObjet == FHote.data() && FPanelLogo && FPanelLogo->parent() == FHote.data())
            FPanelLogo->setGeometry(FHote->rect());
        else if (AObjet == FPanelLogo.data())
            PanelLogoResize();
    }
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

void TFicheLogo::PanelLogoResize()
{
    if (!FPanelLogo || !FLogo)
        return;
    const QSize panel = FPanelLogo->size();
    if (FImage.width() >= panel.width() && FImage.height() >= panel.height()) {
        // The picture at its own size from the top-left corner, cut at the right and bottom.
        FLogo->setScaledContents(false);
        FLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FLogo->setGeometry(QRect(QPoint(0, 0), FImage.size()));
    } else {
        FLogo->setScaledContents(true);
        FLogo->setAlignment(Qt::AlignCenter);
        FLogo->setGeometry(FPanelLogo->rect());
    }
}

} // namespace orv
