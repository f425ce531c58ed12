/*
 * Keeps an arrow widget above a sort column and turns mouse gestures into reports to the list. A
 * press notes where the arrow was grabbed, moves shift only the widget, and the release turns its
 * position into a column name that goes through SetNomColonne to SetNumeroColonne, where the
 * column is settled, the arrow placed and the change reported. Two fields of the list are shared
 * by its cursors: FTrisChanges, a mask with one bit per cursor number, and FInversion, raised only
 * during a drop so that an unchanged column is still reported.
 */
#include "controls/listeskinnee/CurseurTri.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

TCurseurTri::TCurseurTri(QWidget* APanneau, int ANumeroTri, TSXSkinListe* AListe, const QImage& AImage)
    : QWidget(APanneau), FSXSkinListe(AListe), FImage(AImage), FNumeroTri(ANumeroTri)
{
    move(0, 1);
    // Leaves one pixel free above and below; the minimum of 1 keeps a valid height when the panel
    // is under 3 pixels high.
    resize(LargeurImage(), std::max(1, APanneau->height() - 2));
}

void TCurseurTri::SetImage(const QImage& AImage)
{
    FImage = AImage;
    Placer();
    update();
}

void TCurseurTri::SetLibelle(const QString& ATexte)
{
    FLibelle = ATexte;
    Placer();
    update();
}

QString TCurseurTri::NomColonne() const
{
    return FNumeroColonne > 0 ? FSXSkinListe->Liste()->NomColonne(FNumeroColonne) : QString();
}

void TCurseurTri::SetNomColonne(const QString& ANom)
{
    // A cursor that already has a column starts a new set of changes; a first placement adds to
    // the existing mask. SetNumeroColonne called directly never clears it, so two cursors changed
    // together can be reported as one set: bits 1 and 2 give 6.
    if (FNumeroColonne > 0)
        FSXSkinListe->FTrisChanges = 0;
    SetNumeroColonne(FSXSkinListe->Liste()->NumeroColonneParNom(ANom));
}

void TCurseurTri::SetNumeroColonne(int32_t ANumero)
{
    const TOzMStringList* liste = FSXSkinListe->Liste();
    if (ANumero <= 0 || ANumero > liste->TotalColCount())
        return;
    int32_t numero = ANumero;
    if (numero == ColonneInterdite || !liste->ColonneAffichee(numero)) {
        auto convient = [&](int32_t APosition) {
            const int32_t n = liste->NumeroColonneOrdre(APosition);
            return n > 0 && n != ColonneInterdite && liste->ColonneAffichee(n) ? n : 0;
        };
        const int32_t place = liste->PositionOrdreColonne(numero);
        numero = 0;
        // Walks back from the column's own place, then forward from the next one. If Classe,
        // third, is hidden, place 3 is refused and place 2, Prenom, is taken.
        for (int32_t p = place; p >= 1 && !numero; --p)
            numero = convient(p);
        for (int32_t p = place + 1; p <= liste->TotalColCount() && !numero; ++p)
            numero = convient(p);
        // No column is acceptable, so the cursor stays where it was.
        if (!numero)
            numero = FNumeroColonne;
    }
    const int32_t precedente = FNumeroColonne;
    FNumeroColonne = numero;
    // Placed before the early return, so the arrow is realigned even when its column is unchanged.
    Placer();
    if (numero == precedente && !FSXSkinListe->FInversion)
        return;
    FSXSkinListe->FTrisChanges |= uint8_t(1u << FNumeroTri);
    FSXSkinListe->SignalerChangementTri(*this, false, numero, precedente);
}

void TCurseurTri::Placer()
{
    const int largeurLibelle = FLibelle.isEmpty() ? 0 : EcartImageLibelle + fontMetrics().horizontalAdvance(FLibelle);
    const int largeur = LargeurImage() + largeurLibelle;
    int gauche = x();
    if (FNumeroColonne > 0) {
        const TOzMStringList* liste = FSXSkinListe->Liste();
        // Only the arrow is centred, not the label: a column 60 wide starting at x = 183 with an
        // arrow 10 wide gives 183 + 25 = 208. Without a column the cursor keeps its x.
        gauche = FSXSkinListe->XListeVersXVisible(liste->PositionColParNom(NomColonne())) +
                 (liste->LargeurColonne(FNumeroColonne) - LargeurImage()) / 2;
    }
    if (gauche != x() || largeur != width())
        setGeometry(gauche, y(), largeur, height());
}

void TCurseurTri::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(0, (height() - FImage.height()) / 2, FImage);
    if (!FLibelle.isEmpty())
        peintre.drawText(QRect(LargeurImage() + EcartImageLibelle, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, FLibelle);
}

int TCurseurTri::CentreBorne(int AX, bool AAvecDefilement)
{
    const int demi = LargeurImage() / 2;
    const int panneau = parentWidget()->width();
    const bool barre = FSXSkinListe->ScrollBars() == TScrollStyle::ssHorizontal || FSXSkinListe->ScrollBars() == TScrollStyle::ssBoth;
    // AX is relative to the widget, so x() brings it into panel coordinates and X0 makes up for
    // the grab point. With an arrow 10 wide grabbed at 3, X0 is 2 and the centre comes out at x()
    // + 5, so the arrow does not jump.
    int c = AX + x() + X0;
    if (c <= demi) {
        c = demi + 1;
        if (AAvecDefilement && barre)
            FSXSkinListe->PanelBas()->Defiler(0);
    } else if (c - demi > panneau - width()) {
        // The whole width, label included, must fit on the right. With a panel of 300 and a cursor
        // of 10 the left edge stops at 290, or at 289 during a drag.
        c = demi + panneau - width() - (AAvecDefilement ? 1 : 0);
        if (AAvecDefilement && barre)
            FSXSkinListe->PanelBas()->Defiler(1);
    }
    return c;
}

void TCurseurTri::mousePressEvent(QMouseEvent* AEvent)
{
    // A press during an in-place input only ends it.
    if (TerminerSaisieDynamique(false) || AEvent->button() != Qt::LeftButton)
        return;
    X0 = LargeurImage() / 2 - int(AEvent->position().x());
    raise();
    setCursor(Qt::BlankCursor);
    FDragging = true;
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* AEvent)
{
    if (!FDragging)
        return;
    const int gauche = CentreBorne(int(AEvent->position().x()), true) - LargeurImage() / 2;
    if (gauche != x())
        move(gauche, y());
}

void TCurseurTri::mouseReleaseEvent(QMouseEvent* AEvent)
{
    if (!FDragging)
        return;
    unsetCursor();
    FDragging = false;
    // No scrolling on release, or the columns would shift under the arrow just before its column
    // is read.
    const int c = CentreBorne(int(AEvent->position().x()), false);
    const QString nom = FSXSkinListe->Liste()->NomColonneALaPosition(FSXSkinListe->XVisibleVersXListe(c));
    // Raised only around this call: a drop on the cursor's own column is then reported as an
    // inversion, while later settings of the same column stay silent.
    FSXSkinListe->FInversion = true;
    SetNomColonne(nom);
    FSXSkinListe->FInversion = false;
    // When the drop finds no column, nothing was set; this brings the arrow back above its current
    // one.
    Placer();
}

// Reports the current column again for this cursor alone, the mask being assigned rather than
// added to. Qt's default handler would treat the double click as a press; here no drag starts, so
// the release that follows is ignored.
void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton || FNumeroColonne <= 0)
        return;
    FSXSkinListe->FTrisChanges = uint8_t(1u << FNumeroTri);
    FSXSkinListe->SignalerChangementTri(*this, true, FNumeroColonne, FNumeroColonne);
}

} // namespace orv
