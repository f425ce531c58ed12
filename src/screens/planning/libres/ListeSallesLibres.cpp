/*
 * Paints a scrolling list of rooms with their free weeks, between a title row and a fixed
 * cumulative row, and lets the weeks of a checked room be edited in place. Rows are numbered from
 * 1 and read through the Ligne callback when needed; only their count and the cumulative data are
 * stored here. The scroll bar's value fixes the first visible row, and painting, clicks and editor
 * placement all derive from it. One editor serves all rows, and FRangEdite tells which row it
 * stands on, 0 meaning none.
 */
#include "screens/planning/libres/ListeSallesLibres.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "editing/libres/MondeSallesLibres.h"
#include "platform/rtl/Possede.h"

#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QPainterPath>
#include <QScrollBar>

#include <numeric>

namespace orv {

namespace {

constexpr int32_t NombreSemainesListe = 52;

void PeindreCoche(QPainter& APeintre, const QRect& ARect)
{
    QPainterPath coche;
    const QPointF c = QRectF(ARect).center();
    coche.moveTo(c.x() - 4, c.y());
    coche.lineTo(c.x() - 1, c.y() + 3);
    coche.lineTo(c.x() + 4, c.y() - 4);
    // Saving and restoring keeps the green pen and the antialiasing from leaking into the caller's
    // next drawing.
    APeintre.save();
    APeintre.setRenderHint(QPainter::Antialiasing);
    APeintre.setPen(QPen(QColor(0, 160, 0), 2));
    APeintre.drawPath(coche);
    APeintre.restore();
}

} // namespace

TListeSallesLibres::TListeSallesLibres(QWidget* AParent, const TReglagesEcranSallesLibres& AReglages)
    : QWidget(AParent), FReglages(AReglages), FAscenseur(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("RechercheListeSalles"));
    FAscenseur->setObjectName(QStringLiteral("RechercheListeSalles3"));
    // The editor sits at fixed coordinates over one row; after a scroll it would cover another
    // room, so it is hidden first.
    connect(FAscenseur, &QScrollBar::valueChanged, this, [this] {
        MasquerEditeur();
        update();
    });
    AjusterAscenseur();
}

// Opens the week editor over a row. It needs a visible row whose room is checked and has an
// editable domain; otherwise the previous editor is closed and nothing opens.
void TListeSallesLibres::EditerSemaines(uint32_t ARang)
{
    MasquerEditeur();
    TResultatSallesLibres::TLigne l;
    const QRect r = RectangleLigne(ARang);
    if (!r.isValid() || !Ligne || !Ligne(ARang, l) || !l.Salle.Selectionnee || !l.Salle.EditeurDomaine)
        return;
    // Created at the first edit and reused afterwards, so the callbacks below must not capture
    // anything belonging to one row.
    if (!FEditeur) {
        // Owned by the list.
        FEditeur = FairePossede<TSXSkinCustomDomaine>(this).release();
        FEditeur->setObjectName(QStringLiteral("EditeurSemainesSalle"));
        FEditeur->SetInfosMois(false);
        FEditeur->SetEditionValeur(false);
        // The colour is packed with red in the low byte, then green, then blue: (255, 128, 0)
        // becomes 0x0080FF.
        FEditeur->SetCouleurSelection(FReglages.SemainesCumul.red() | (FReglages.SemainesCumul.green() << 8)
                                      | (FReglages.SemainesCumul.blue() << 16));
        FEditeur->SurAccederInfoFantome = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
            return HintSemaine && ASemaine >= 1 ? HintSemaine(uint32_t(ASemaine)) : QString();
        };
        FEditeur->SurPostModificationDomaine = [this](TSXSkinCustomDomaine& AEditeur) {
            // The row is read again through FRangEdite, because the editor may have moved to
            // another room since this callback was installed.
            TResultatSallesLibres::TLigne ligne;
            if (FRangEdite == 0 || !Ligne || !Ligne(FRangEdite, ligne) || !ligne.Salle.EditeurDomaine)
                return;
            // Only weeks where the room is free may be taken.
            ligne.Salle.EditeurDomaine->DefinirDomaineSaisi(AEditeur.Domaine() & ligne.Place.DomaineLibre);
            if (SurModificationSemaines)
                SurModificationSemaines();
            update();
        };
    }
    FRangEdite = ARang;
    FEditeur->SetMaskDomaine(l.Place.DomaineLibre);
    FEditeur->SetDomaine(l.Salle.EditeurDomaine->DomaineSaisi());
    FEditeur->setGeometry(GaucheSemaines() + 2, r.top() + 1, FReglages.LargeurSemaines - 4, r.height() - 2);
    FEditeur->show();
    FEditeur->raise();
}

// Clearing the rank matters as much as hiding: a late change notice from the editor then finds
// rank 0 and is ignored.
void TListeSallesLibres::MasquerEditeur()
{
    FRangEdite = 0;
    if (FEditeur)
        FEditeur->hide();
}

// The week column starts where the fixed columns end, so its left edge is the sum of their widths.
int32_t TListeSallesLibres::GaucheSemaines() const
{
    return std::accumulate(FReglages.LargeursColonnesSalles.begin(), FReglages.LargeursColonnesSalles.end(), 0);
}

QRect TListeSallesLibres::RectangleCumul() const
{
    const int32_t h = FReglages.HauteurLigneListe + 4;
    return QRect(0, height() - h, width() - FAscenseur->width(), h);
}

// Counts whole rows between the titles and the cumulative row. With a height of 300 and rows of
// 18, the cumulative row is 22 high and starts at 278; (278 - 18) / 18 gives 14 rows. A widget too
// low for any row gives 0.
int32_t TListeSallesLibres::LignesVisibles() const
{
    const int32_t hauteur = RectangleCumul().top() - FReglages.HauteurLigneListe;
    return std::max(0, hauteur / FReglages.HauteurLigneListe);
}

uint32_t TListeSallesLibres::PremiereLigneVisible() const
{
    return uint32_t(FAscenseur->value()) + 1;
}

// The scroll bar clamps the value, so a rank near the end appears lower down instead of at the
// top.
void TListeSallesLibres::DefilerVers(uint32_t ARang)
{
    FAscenseur->setValue(int32_t(ARang) - 1);
}

// Returns an invalid rectangle for rank 0, a rank past the end or a row scrolled out of view;
// EditerSemaines relies on this. With row 5 first and rows of 18, rank 7 gives k = 2 and a top of
// 54, since the titles take the first 18 pixels.
QRect TListeSallesLibres::RectangleLigne(uint32_t ARang) const
{
    const int32_t k = int32_t(ARang) - int32_t(PremiereLigneVisible());
    if (ARang == 0 || ARang > FNombreLignes || k < 0 || k >= LignesVisibles())
        return QRect();
    return QRect(0, FReglages.HauteurLigneListe * (k + 1), width() - FAscenseur->width(), FReglages.HauteurLigneListe);
}

QRect TListeSallesLibres::RectangleSemaine(const QRect& ALigne, uint32_t ASemaine) const
{
    const int32_t gauche = GaucheSemaines() + 2;
    const int32_t largeur = std::max(1, FReglages.LargeurSemaines - 4);
    // Both edges are computed from the full width, multiplying before dividing, so rounding never
    // adds up and neighbouring weeks share an edge. For a width of 160, week 1 covers offsets 0 to
    // 3, week 13 covers 36 to 40, and week 52 ends exactly at 160.
    const int32_t x0 = gauche + largeur * (int32_t(ASemaine) - 1) / NombreSemainesListe;
    const int32_t x1 = gauche + largeur * int32_t(ASemaine) / NombreSemainesListe;
    return QRect(x0, ALigne.top() + 2, std::max(1, x1 - x0), ALigne.height() - 4);
}

void TListeSallesLibres::DefinirNombreLignes(uint32_t ANombre)
{
    // A new count usually means other rows behind the same ranks, so an open editor could write to
    // the wrong room.
    MasquerEditeur();
    FNombreLignes = ANombre;
    AjusterAscenseur();
    update();
}

void TListeSallesLibres::DefinirCumul(const TypeDomaine& ASemaines, const QString& ATexte)
{
    FSemainesCumul = ASemaines;
    FTexteCumul = ATexte;
    update();
}

void TListeSallesLibres::AjusterAscenseur()
{
    const int32_t h = FReglages.HauteurLigneListe;
    FAscenseur->setGeometry(width() - FAscenseur->sizeHint().width(), h, FAscenseur->sizeHint().width(),
                            std::max(0, RectangleCumul().top() - h));
    // The maximum puts the last row at the bottom: 20 rows with 14 visible give 0 to 6, and value
    // 6 shows rows 7 to 20. If all rows fit, the range is empty.
    FAscenseur->setRange(0, std::max(0, int32_t(FNombreLignes) - LignesVisibles()));
    FAscenseur->setPageStep(std::max(1, LignesVisibles()));
}

void TListeSallesLibres::resizeEvent(QResizeEvent*)
{
    AjusterAscenseur();
}

void TListeSallesLibres::PeindreSemaines(QPainter& APeintre, const QRect& ARect, const TypeDomaine& ASemaines,
                                         const QColor& ACouleur, const QString& ATexte)
{
    for (uint32_t s = 1; s <= uint32_t(NombreSemainesListe); ++s) {
        const QRect r = RectangleSemaine(ARect, s);
        // Bit s stands for week s, so bit 0 is never drawn.
        if ((ASemaines.Masquee() >> s) & 1u)
            APeintre.fillRect(r, ACouleur);
        // The text holds one character per week, week 1 at index 0. It may be shorter than the
        // year, and a space draws nothing.
        if (int32_t(s) <= ATexte.size() && ATexte.at(s - 1) != QLatin1Char(' '))
            APeintre.drawText(r, Qt::AlignCenter, ATexte.mid(s - 1, 1));
    }
}

void TListeSallesLibres::PeindreLigne(QPainter& APeintre, const QRect& ARect,
                                      const TResultatSallesLibres::TLigne& ALigne)
{
    const auto& l = FReglages.LargeursColonnesSalles;
    // The cell rectangle c moves from column to column. QRect's right() is the last pixel inside,
    // hence the + 1 at each step; at least four column widths are required.
    QRect c(ARect.left(), ARect.top(), l[0], ARect.height());
    if (ALigne.Affichee.Protegee && ALigne.Affichee.ProtegeePourUtilisateur)
        APeintre.fillRect(c, FReglages.FondNonEditable);
    if (ALigne.Salle.Selectionnee)
        PeindreCoche(APeintre, c);
    APeintre.setPen(ALigne.Salle.Permutable ? Qt::black : FReglages.TexteNonPermutable);
    c = QRect(c.right() + 1, ARect.top(), l[1], ARect.height());
    APeintre.drawText(c.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, ALigne.Affichee.Nom);
    c = QRect(c.right() + 1, ARect.top(), l[2], ARect.height());
    APeintre.setPen(Qt::black);
    APeintre.drawText(c, Qt::AlignCenter, ALigne.Affichee.Acces);
    c = QRect(c.right() + 1, ARect.top(), l[3], ARect.height());
    APeintre.setPen(ALigne.Salle.Permutable ? Qt::black : FReglages.TexteNonPermutable);
    // A capacity of 0 leaves the cell blank.
    if (ALigne.Affichee.Capacite != 0)
        APeintre.drawText(c.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                          QString::number(ALigne.Affichee.Capacite));
    APeintre.setPen(Qt::black);
    const QColor semaines = ALigne.Salle.Selectionnee ? FReglages.SemainesCumul : FReglages.SemainesNonCochees;
    // Filled before the weeks are painted, otherwise this background would cover them.
    if (!ALigne.Salle.Selectionnee)
        APeintre.fillRect(QRect(GaucheSemaines(), ARect.top(), FReglages.LargeurSemaines, ARect.height()),
                          FReglages.FondNonEditable);
    PeindreSemaines(APeintre, ARect, ALigne.Place.DomaineLibre, semaines, QString());
}

void TListeSallesLibres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int32_t h = FReglages.HauteurLigneListe;
    const int32_t largeur = width() - FAscenseur->width();
    // Titles.
    QFont petite = font();
    petite.setPointSize(7);
    p.fillRect(QRect(0, 0, largeur, h), QColor(220, 220, 220));
    const auto& l = FReglages.LargeursColonnesSalles;
    PeindreCoche(p, QRect(0, 0, l[0], h));
    p.drawText(QRect(l[0], 0, l[1], h), Qt::AlignCenter, tr("Nom"));
    p.setFont(petite);
    p.drawText(QRect(l[0] + l[1], 0, l[2], h), Qt::AlignCenter, tr("Accès"));
    p.drawText(QRect(l[0] + l[1] + l[2], 0, l[3], h), Qt::AlignCenter, tr("Cap."));
    p.setFont(font());
    p.drawText(QRect(GaucheSemaines(), 0, FReglages.LargeurSemaines, h), Qt::AlignCenter, tr("Semaines libres"));
    // Rows: only the visible ones are read.
    TResultatSallesLibres::TLigne ligne;
    const uint32_t premiere = PremiereLigneVisible();
    for (int32_t k = 0; k < LignesVisibles(); ++k) {
        const uint32_t rang = premiere + uint32_t(k);
        // Painting stops at the first row the callback refuses, even if later ranks exist.
        if (rang > FNombreLignes || !Ligne || !Ligne(rang, ligne))
            break;
        PeindreLigne(p, RectangleLigne(rang), ligne);
        p.setPen(QColor(200, 200, 200));
        p.drawLine(0, RectangleLigne(rang).bottom(), largeur, RectangleLigne(rang).bottom());
    }
    // The cumulative row.
    const QRect cumul = RectangleCumul();
    p.fillRect(cumul, QColor(235, 235, 235));
    p.setPen(Qt::black);
    p.drawText(QRect(0, cumul.top(), GaucheSemaines(), cumul.height()), Qt::AlignCenter, tr(" Cumul "));
    p.setFont(petite);
    PeindreSemaines(p, cumul, FSemainesCumul, FReglages.SemainesCumul, FTexteCumul);
}

void TListeSallesLibres::mousePressEvent(QMouseEvent* AEvent)
{
    const QPoint pt = AEvent->position().toPoint();
    const int32_t h = FReglages.HauteurLigneListe;
    // The title row and the cumulative row are not rooms.
    if (pt.y() < h || pt.y() >= RectangleCumul().top())
        return;
    // Inverse of RectangleLigne: with row 5 first and rows of 18, y = 60 gives 60 / 18 - 1 = 2,
    // hence rank 7.
    const uint32_t rang = PremiereLigneVisible() + uint32_t(pt.y() / h - 1);
    if (rang > FNombreLignes)
        return;
    // A click on the weeks goes to the editor; one further left is reported through SurClic, with
    // the editor closed first.
    if (pt.x() >= GaucheSemaines())
        EditerSemaines(rang);
    else if (SurClic) {
        MasquerEditeur();
        SurClic(rang);
    }
}

// Gives a hint for the weeks of the cumulative row only. In a very narrow column, weeks widened to
// one pixel may overlap, and the lowest week wins.
QString TListeSallesLibres::HintEn(const QPoint& APoint) const
{
    const QRect cumul = RectangleCumul();
    if (!HintSemaine || !cumul.contains(APoint))
        return {};
    for (uint32_t s = 1; s <= uint32_t(NombreSemainesListe); ++s)
        if (RectangleSemaine(cumul, s).contains(APoint))
            return HintSemaine(s);
    return {};
}

bool TListeSallesLibres::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(AEvent);
        const QString texte = HintEn(aide->pos());
        if (texte.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(aide->globalPos(), texte, this);
        // Reporting the event as handled keeps QWidget from showing its own tooltip.
        return true;
    }
    return QWidget::event(AEvent);
}

void TListeSallesLibres::wheelEvent(QWheelEvent* AEvent)
{
    // An ordinary wheel notch is 120 units, hence three rows; turning away from the user is
    // positive and scrolls up. The scroll bar clamps the result at both ends.
    FAscenseur->setValue(FAscenseur->value() - AEvent->angleDelta().y() / 40);
}

} // namespace orv
