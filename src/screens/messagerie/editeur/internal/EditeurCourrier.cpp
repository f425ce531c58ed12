#include "screens/messagerie/editeur/internal/EditeurCourrier.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

namespace orv {

TEditeurCourrier::TEditeurCourrier(QWidget* AParent) : QTextEdit(AParent)
{
    // The frame's skinned bars stand for the editor's own.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAcceptRichText(true);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
}

void TEditeurCourrier::SetPage(QSizeF APapier, QMarginsF AMarges, bool APaginer)
{
    FPapier = APapier;
    FMarges = AMarges;
    FPaginer = APaginer;
    QTextDocument* d = document();
    d->setDocumentMargin(0);
    QTextFrameFormat cadre = d->rootFrame()->frameFormat();
    cadre.setLeftMargin(AMarges.left());
    cadre.setRightMargin(AMarges.right());
    cadre.setTopMargin(APaginer ? AMarges.top() : 0);
    cadre.setBottomMargin(APaginer ? AMarges.bottom() : 0);
    // Not an edit of the letter: the page is kept beside the body.
    const bool modifie = d->isModified();
    d->rootFrame()->setFrameFormat(cadre);
    d->setPageSize(APaginer ? APapier : QSizeF(APapier.width(), -1));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(int(std::lround(APapier.width())));
    d->setModified(modifie);
    viewport()->update();
}

int TEditeurCourrier::NombrePages() const
{
    return FPaginer ? std::max(1, document()->pageCount()) : 1;
}

QPoint TEditeurCourrier::Decalage() const
{
    return QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void TEditeurCourrier::paintEvent(QPaintEvent* AEvent)
{
    QTextEdit::paintEvent(AEvent);
    if (!FPaginer)
        return;
    QPainter p(viewport());
    const QPoint o = Decalage();
    const double h = FPapier.height();
    for (int page = 0; page < NombrePages(); ++page) {
        const QRectF r(o.x(), o.y() + page * h, FPapier.width(), h);
        if (!r.intersects(QRectF(viewport()->rect())))
            continue;
        if (OnPeindrePage) {
            p.save();
            p.translate(r.topLeft());
            OnPeindrePage(p, page);
            p.restore();
        }
        // The page's edges: its right side and the break under it.
        p.setPen(QColor(160, 160, 160));
        p.drawLine(QPointF(r.right(), r.top()), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

void TEditeurCourrier::keyPressEvent(QKeyEvent* AEvent)
{
    if (OnTouche && OnTouche(*AEvent)) {
        AEvent->accept();
        return;
    }
    QTextEdit::keyPressEvent(AEvent);
}

void TEditeurCourrier::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::RightButton && OnClicDroit) {
        OnClicDroit(AEvent->globalPosition().toPoint());
        AEvent->accept();
        return;
    }
    QTextEdit::mousePressEvent(AEvent);
}

void TEditeurCourrier::contextMenuEvent(QContextMenuEvent* AEvent)
{
    // The right button is the tag menu's (mousePressEvent); the keyboard's menu key does nothing.
    AEvent->accept();
}

} // namespace orv
