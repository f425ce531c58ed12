/*
 * Paints a block in two layers: the base block's cell colours, then a centred course count or
 * picture. The parent view chooses which of the two and supplies the pictures and text colour, so
 * under another kind of grid only the colours show.
 */
#include "screens/planning/indispoecrans/SXBlocOccupationIndispo.h"

#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/socle/Couleurs.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace orv {

namespace {

constexpr int32_t TaillePoliceNombreMaximum = 11;

} // namespace

int32_t TaillePoliceNombreOccupation(const QString& ATexte, const QSize& ATaille)
{
    // Measures with the same Arial that PeindreContenu sets, from the largest size down, so the
    // first size whose width and line height both fit is the largest.
    for (int32_t taille = TaillePoliceNombreMaximum; taille > 1; --taille) {
        QFont police(QStringLiteral("Arial"));
        police.setPixelSize(taille);
        const QFontMetrics m(police);
        if (m.horizontalAdvance(ATexte) <= ATaille.width() && m.height() <= ATaille.height())
            return taille;
    }
    // A text too large even at 2 pixels still gets 1, because QFont needs a pixel size above zero.
    return 1;
}

const QImage& ImageOccupationIndispo(const TSXGrilleCoursIndispo& AVue, int32_t ALargeur)
{
    return ALargeur < AVue.GrosseIconeOccup.width() ? AVue.PetiteIconeOccup : AVue.GrosseIconeOccup;
}

uint16_t TSXBlocOccupationIndispo::NombreCours() const
{
    const TInfoBloc* b = InfoBloc();
    // A reference number of 0x10003 gives 3. Without block info or a course the count is 0, which
    // PeindreContenu takes as nothing to add.
    return b != nullptr && b->InfoCours != nullptr ? uint16_t(b->InfoCours->NumeroRef & 0xFFFFu) : 0;
}

void TSXBlocOccupationIndispo::PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur)
{
    TSXBlocIndispo::PeindreContenu(APainter, AoRect, ACouleur);
    const uint16_t n = NombreCours();
    auto* vue = dynamic_cast<TSXGrilleCoursIndispo*>(GrilleParente());
    if (n == 0 || vue == nullptr)
        return;
    // The content is centred in the block's own coordinates, starting at 0,0, and not in AoRect.
    const QRect rect(0, 0, Rect().width(), Rect().height());
    APainter.save();
    if (vue->AffichageIndispo == TypeAffichageIndispo::ai_Nombre) {
        // The bottom line belongs to the cell below.
        const QRect zone = rect.adjusted(0, 0, 0, -1);
        const QString texte = QString::number(n);
        TypeOptionsGrillePaint p;
        vue->Options().Paint(p);
        QFont police(QStringLiteral("Arial"));
        police.setPixelSize(TaillePoliceNombreOccupation(texte, zone.size()));
        APainter.setFont(police);
        APainter.setPen(QColorDeCouleur(p.COULEUR_LEGENDE_HORAIRE));
        APainter.setBackgroundMode(Qt::TransparentMode);
        APainter.drawText(zone, Qt::AlignCenter, texte);
    } else {
        const QImage& image = ImageOccupationIndispo(*vue, rect.width());
        if (!image.isNull())
            APainter.drawImage(rect.topLeft() + QPoint((rect.width() - image.width()) / 2, (rect.height() - image.height()) / 2),
                               image);
    }
    APainter.restore();
}

} // namespace orv
