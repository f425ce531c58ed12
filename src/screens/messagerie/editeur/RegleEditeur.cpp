#include "screens/messagerie/editeur/RegleEditeur.h"

#include "screens/messagerie/editeur/Messages.h"
#include "screens/messagerie/editeur/internal/EditeurCourrier.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr double UnitesParCm = 96.0 / 2.54;

} // namespace

TRegleEditeur::TRegleEditeur(Qt::Orientation AOrientation, TEditeurCourrier* AEditeur, QWidget* AParent)
    : QWidget(AParent), FOrientation(AOrientation), FEditeur(AEditeur)
{
    if (AOrientation == Qt::Horizontal)
        setFixedHeight(Epaisseur);
    else
        setFixedWidth(Epaisseur);
    // Repainted as the editor scrolls and its caret changes paragraph.
    const auto rafraichir = [this] { update(); };
    connect(AEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this, rafraichir);
    connect(AEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, this, rafraichir);
    connect(AEditeur, &QTextEdit::cursorPositionChanged, this, rafraichir);
    if (AOrientation == Qt::Horizontal)
        setToolTip(editeurcourrier::TxtTabulation(0));
}

void TRegleEditeur::SetPetitsNombres(bool A)
{
    FPetitsNombres = A;
    update();
}

void TRegleEditeur::SetCouleurFond(const QColor& ACouleur)
{
    FFond = ACouleur;
    update();
}

void TRegleEditeur::SetDecalageEditeur(int APixels)
{
    FDecalageEditeur = APixels;
    update();
}

double TRegleEditeur::VersRegle(double AUnites) const
{
    const QPoint o = FEditeur->Decalage();
    return FDecalageEditeur + AUnites + (FOrientation == Qt::Horizontal ? o.x() : o.y());
}

void TRegleEditeur::ChangerGenreTabulation()
{
    FGenreTabulation = FGenreTabulation == QTextOption::LeftTab    ? QTextOption::CenterTab
                       : FGenreTabulation == QTextOption::CenterTab ? QTextOption::RightTab
                                                                    : QTextOption::LeftTab;
    setToolTip(editeurcourrier::TxtTabulation(FGenreTabulation == QTextOption::CenterTab ? 1
                                              : FGenreTabulation == QTextOption::RightTab ? 2 : 0));
    update();
}

bool TRegleEditeur::AjouterTabulation(int APosition)
{
    if (FOrientation != Qt::Horizontal || FEditeur->isReadOnly())
        return false;
    const QMarginsF m = FEditeur->Marges();
    // Tab stops count from the text's left edge.
    const double x = APosition - VersRegle(m.left());
    if (x <= 0 || x >= FEditeur->Papier().width() - m.left() - m.right())
        return false;
    QTextCursor c = FEditeur->textCursor();
    QTextBlockFormat f = c.blockFormat();
    QList<QTextOption::Tab> tabs = f.tabPositions();
    tabs.append(QTextOption::Tab(std::round(x), FGenreTabulation));
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
    QTextBlockFormat ajout;
    ajout.setTabPositions(tabs);
    c.mergeBlockFormat(ajout);
    update();
    return true;
}

void TRegleEditeur::mousePressEvent(QMouseEvent* AEvent)
{
    if (!isEnabled() || AEvent->button() != Qt::LeftButton)
        return;
    const int p = FOrientation == Qt::Horizontal ? int(AEvent->position().x()) : int(AEvent->position().y());
    if (FOrientation == Qt::Horizontal && p < LargeurSelecteur)
        ChangerGenreTabulation();
    else
        AjouterTabulation(p);
}

void TRegleEditeur::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FFond);
    const bool travers = FOrientation == Qt::Horizontal;
    const double longueur = travers ? FEditeur->Papier().width() : FEditeur->Papier().height() * FEditeur->NombrePages();
    const QMarginsF m = FEditeur->Marges();
    const int e = Epaisseur;
    const auto bande = [&](double ADebut, double AFin, const QColor& ACouleur) {
        const double a = VersRegle(ADebut);
        const double b = VersRegle(AFin);
        p.fillRect(travers ? QRectF(a, 3, b - a, e - 6) : QRectF(3, a, e - 6, b - a), ACouleur);
    };
    // The page white, its margins grey.
    bande(0, longueur, Qt::white);
    if (travers) {
        bande(0, m.left(), QColor(200, 200, 200));
        bande(longueur - m.right(), longueur, QColor(200, 200, 200));
    } else if (FEditeur->Pagine()) {
        const double h = FEditeur->Papier().height();
        for (int page = 0; page < FEditeur->NombrePages(); ++page) {
            bande(page * h, page * h + m.top(), QColor(200, 200, 200));
            bande((page + 1) * h - m.bottom(), (page + 1) * h, QColor(200, 200, 200));
        }
    }
    QFont police = font();
    police.setPixelSize(FPetitsNombres ? 8 : 10);
    p.setFont(police);
    p.setPen(QColor(60, 60, 60));
    // Centimetres from the text's edge, numbered, with quarter ticks.
    const double zero = travers ? m.left() : 0.0;
    const double hauteurPage = FEditeur->Papier().height();
    for (int quart = -int(zero / UnitesParCm * 4); zero + quart * UnitesParCm / 4 <= longueur; ++quart) {
        const double u = zero + quart * UnitesParCm / 4;
        const double pos = VersRegle(u);
        if (pos < 0 || pos > (travers ? width() : height()))
            continue;
        if (quart % 4 == 0) {
            const double cm = travers ? quart / 4 : std::fmod(u, hauteurPage) / UnitesParCm;
            const QString n = QString::number(std::abs(int(std::lround(cm))));
            if (travers)
                p.drawText(QRectF(pos - 10, 0, 20, e), Qt::AlignCenter, n);
            else
                p.drawText(QRectF(0, pos - 10, e, 20), Qt::AlignCenter, n);
        } else {
            const double t = quart % 2 == 0 ? 4 : 2;
            if (travers)
                p.drawLine(QPointF(pos, e / 2.0 - t), QPointF(pos, e / 2.0 + t));
            else
                p.drawLine(QPointF(e / 2.0 - t, pos), QPointF(e / 2.0 + t, pos));
        }
    }
    if (!travers)
        return;
    // The current paragraph: its indents as triangles, its tab stops as marks.
    const QTextBlockFormat f = FEditeur->textCursor().blockFormat();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    const auto triangle = [&](double AUnites, bool AHaut) {
        const double x = VersRegle(AUnites);
        const double y = AHaut ? 0 : e;
        const double d = AHaut ? 5 : -5;
        const QPointF pts[3] = {{x - 4, y}, {x + 4, y}, {x, y + d}};
        p.drawPolygon(pts, 3);
    };
    triangle(m.left() + f.leftMargin() + f.textIndent(), true);
    triangle(m.left() + f.leftMargin(), false);
    triangle(longueur - m.right() - f.rightMargin(), false);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    for (const QTextOption::Tab& t : f.tabPositions()) {
        const double x = VersRegle(m.left() + t.position);
        p.drawLine(QPointF(x, e - 8), QPointF(x, e - 2));
        const double pied = t.type == QTextOption::RightTab ? -5 : t.type == QTextOption::CenterTab ? 0 : 5;
        if (pied != 0)
            p.drawLine(QPointF(x, e - 2), QPointF(x + pied, e - 2));
        else
            p.drawLine(QPointF(x - 3, e - 2), QPointF(x + 3, e - 2));
    }
    // The tab selector.
    p.fillRect(QRect(0, 0, LargeurSelecteur, e), FFond.darker(110));
    p.setPen(QPen(QColor(0, 0, 0), 2));
    const double cx = LargeurSelecteur / 2.0;
    p.drawLine(QPointF(cx, 5), QPointF(cx, e - 5));
    if (FGenreTabulation == QTextOption::LeftTab)
        p.drawLine(QPointF(cx, e - 5), QPointF(cx + 5, e - 5));
    else if (FGenreTabulation == QTextOption::RightTab)
        p.drawLine(QPointF(cx - 5, e - 5), QPointF(cx, e - 5));
    else
        p.drawLine(QPointF(cx - 4, e - 5), QPointF(cx + 4, e - 5));
}

} // namespace orv
