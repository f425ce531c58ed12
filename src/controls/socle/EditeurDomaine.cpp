/*
 * Paints 52 week cells between an optional label and a picture button, and answers tooltips for
 * them. RectSemaine fixes the layout that both painting and hit testing use, so a tooltip matches
 * the cell under the pointer. The cell's colours come from testing its week against the control's
 * public sets, and its text from a handler or the week number. Those sets and look fields are
 * plain members: assigning one does not repaint, so the caller has to request an update.
 */
#include "controls/socle/EditeurDomaine.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace orv {

namespace {
constexpr int MargeLibelleDomaine = 3;
// Reserved at the right by RectSemaine and given to the button by resizeEvent; both must use the
// same width or the cells would run under the button.
constexpr int LargeurBoutonDomaine = 18;
} // namespace

void AppliquerStylesFonte(QFont& AFonte, TFontStyles AStyles)
{
    AFonte.setBold(AStyles & fsBold);
    AFonte.setItalic(AStyles & fsItalic);
    AFonte.setUnderline(AStyles & fsUnderline);
    AFonte.setStrikeOut(AStyles & fsStrikeOut);
}

TFontStyles StylesDeFonte(const QFont& AFonte)
{
    TFontStyles s = 0;
    if (AFonte.bold())
        s |= fsBold;
    if (AFonte.italic())
        s |= fsItalic;
    if (AFonte.underline())
        s |= fsUnderline;
    if (AFonte.strikeOut())
        s |= fsStrikeOut;
    return s;
}

TBoutonEditionDomaine::TBoutonEditionDomaine(QWidget* AParent) : QWidget(AParent) {}

void TBoutonEditionDomaine::AffecterGlyphDepuisRessourcePng(const QString& ANom)
{
    // The name is recorded even when the picture comes back null; the button then paints nothing
    // and asks for an 18-pixel square.
    FNomGlyph = ANom;
    FGlyph = DonnerImageDepuisCache(ANom);
    update();
}

QSize TBoutonEditionDomaine::sizeHint() const
{
    return FGlyph.isNull() ? QSize(LargeurBoutonDomaine, LargeurBoutonDomaine) : FGlyph.size() + QSize(2, 2);
}

void TBoutonEditionDomaine::paintEvent(QPaintEvent*)
{
    if (FGlyph.isNull())
        return;
    QPainter p(this);
    p.drawImage((width() - FGlyph.width()) / 2, (height() - FGlyph.height()) / 2, FGlyph);
}

TEditeurDomaine::TEditeurDomaine(QWidget* AParent)
    : QWidget(AParent), FBouton(std::make_unique<TBoutonEditionDomaine>(this))
{
}

TEditeurDomaine::~TEditeurDomaine() = default;

int TEditeurDomaine::LargeurLibelle() const
{
    // Without a label no margin is taken either, and the cells start at the left edge.
    if (Libelle.isEmpty())
        return 0;
    return QFontMetrics(FontLibelle).horizontalAdvance(Libelle) + 2 * MargeLibelleDomaine;
}

QRect TEditeurDomaine::RectSemaine(uint32_t ASemaine) const
{
    if (ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee)
        return QRect();
    const int gauche = LargeurLibelle();
    const int largeur = std::max(0, width() - gauche - LargeurBoutonDomaine);
    const int n = int(TypeDomaine::NombreSemainesAnnee);
    // Both bounds are computed from the total width, so rounding leaves no gap between neighbours.
    // With 100 pixels for 52 weeks, week 1 covers 0 to 1 and week 2 covers 1 to 3, ends excluded.
    const int x0 = gauche + largeur * int(ASemaine - 1) / n;
    const int x1 = gauche + largeur * int(ASemaine) / n;
    return QRect(x0, 0, x1 - x0, height());
}

QString TEditeurDomaine::TexteBulle(uint32_t ASemaine)
{
    QString texte;
    if (CellHint && FSurAccederInfoFantome)
        FSurAccederInfoFantome(*this, ASemaine, texte);
    return texte;
}

QString TEditeurDomaine::TexteCellule(uint32_t ASemaine)
{
    QString texte;
    // A handler that leaves the text empty gives an empty cell: the week number is not a fallback
    // for it.
    if (SurAccederValeurCellule)
        SurAccederValeurCellule(*this, ASemaine, texte);
    else if (Options & Ocd_Nombres)
        texte = QString::number(ASemaine);
    return texte;
}

void TEditeurDomaine::resizeEvent(QResizeEvent*)
{
    FBouton->setGeometry(width() - LargeurBoutonDomaine, 0, LargeurBoutonDomaine, height());
}

bool TEditeurDomaine::event(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(AEvenement);
        for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s) {
            if (RectSemaine(s).contains(aide->pos())) {
                const QString bulle = TexteBulle(s);
                if (!bulle.isEmpty())
                    QToolTip::showText(aide->globalPos(), bulle, this);
                // The event is consumed on a cell even without a hint; elsewhere QWidget handles
                // it.
                return true;
            }
        }
    }
    return QWidget::event(AEvenement);
}

void TEditeurDomaine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Greying affects the label and the cell texts; the cell fills keep their colours.
    const bool grise = !isEnabled() && FGriserSiInerte;
    if (!Libelle.isEmpty()) {
        p.setFont(FontLibelle);
        p.setPen(grise ? Qt::gray : Qt::black);
        p.drawText(QRect(MargeLibelleDomaine, 0, LargeurLibelle() - MargeLibelleDomaine, height()),
                   Qt::AlignVCenter | Qt::AlignLeft, Libelle);
    }
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s) {
        const QRect r = RectSemaine(s);
        // A set holding this single week turns each membership test into an intersection.
        TypeDomaine semaine;
        semaine.Ajouter(s);
        int32_t fond = CouleurNonSelection;
        // The week's own set wins over the background set, and the unselected colour is what
        // remains.
        if (!(Domaine & semaine).EstVide())
            fond = CouleurSelection;
        else if (!(DomaineFond & semaine).EstVide())
            fond = CouleurFond;
        // The last pixel column is left unpainted and separates the cells. Hatching and cross come
        // after the fill, which would hide them, and the text goes on top.
        p.fillRect(r.adjusted(0, 0, -1, 0), QColorDeCouleur(fond));
        if (!(DomaineGrise & semaine).EstVide())
            p.fillRect(r.adjusted(0, 0, -1, 0), QBrush(Qt::gray, Qt::BDiagPattern));
        if (!(DomaineCroixDures & semaine).EstVide()) {
            p.setPen(Qt::black);
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.topRight());
        }
        const QString texte = TexteCellule(s);
        if (!texte.isEmpty()) {
            QFont f = FontNombres;
            // The contrast is computed from the fill, so the default 0xC0C0C0, luminance 181, gets
            // black text.
            int32_t couleur = CouleurTexteSurFond(fond);
            if (!(DomaineFerie & semaine).EstVide()) {
                // The holiday style replaces the styles of FontNombres, so a style of 0 also
                // removes its bold. The holiday colour is used as given, without the contrast
                // choice.
                AppliquerStylesFonte(f, StylePoliceFerie);
                couleur = CouleurPoliceFerie;
            }
            p.setFont(f);
            p.setPen(grise ? QColor(Qt::gray) : QColorDeCouleur(couleur));
            p.drawText(r, Qt::AlignCenter, texte);
        }
    }
}

} // namespace orv
