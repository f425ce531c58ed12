#include "controls/socle/LigneTexteMemorisee.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QThread>

#include <memory>

namespace orv {

namespace {

// Beyond this many lines the kept ones are dropped at once: a list shows a few hundred texts.
constexpr qsizetype MaxLignesMemorisees = 4096;

struct TLigne
{
    TLigne(const QString& ATexte, const QFont& APolice) : Mise(ATexte, APolice) {}
    QTextLayout Mise;
    qreal Hauteur = 0;
    qreal Avance = 0;
};

// The flags drawText handles otherwise than as one plain line.
constexpr int FlagsAutresQuUneLigne = int(Qt::TextWordWrap) | int(Qt::TextWrapAnywhere) | int(Qt::TextExpandTabs)
                                      | int(Qt::TextShowMnemonic) | int(Qt::TextHideMnemonic)
                                      | int(Qt::TextJustificationForced) | int(Qt::AlignJustify);

bool LigneSimple(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return false;
    for (QChar c : ATexte)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9C) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// The painter's font as resolved for its device, with the device's resolution (the glyphs of one
// font at two resolutions differ) and the font the system actually gives for it: two fonts of one
// description may be matched to different files (a font added or substituted meanwhile).
QString Cle(const QPainter& APeintre, const QString& ATexte)
{
    const QPaintDevice* device = APeintre.device();
    const QFontInfo donnee(APeintre.font());
    return APeintre.font().key() + QChar(0) + donnee.family() + QChar(0) + donnee.styleName() + QChar(0)
           + QString::number(donnee.pixelSize()) + QChar(0) + QString::number(device ? device->logicalDpiY() : 0)
           + QChar(0) + QString::number(int(APeintre.layoutDirection())) + QChar(0) + ATexte;
}

using TLignes = QHash<QString, std::shared_ptr<TLigne>>;

TLignes& LignesDuFil()
{
    thread_local TLignes lignes;
    return lignes;
}

// The lines hold fonts: those of the user-interface thread go with the application, before the
// font database, not at the program's exit.
void ViderLignesDuFil()
{
    LignesDuFil().clear();
}

TLigne& Ligne(const QPainter& APeintre, const QString& ATexte)
{
    TLignes& lignes = LignesDuFil();
    static const bool videeAvecLApplication = [] {
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
            qAddPostRoutine(ViderLignesDuFil);
        return true;
    }();
    (void)videeAvecLApplication;
    const QString cle = Cle(APeintre, ATexte);
    if (auto trouvee = lignes.constFind(cle); trouvee != lignes.constEnd())
        return **trouvee;
    if (lignes.size() >= MaxLignesMemorisees)
        lignes.clear();
    auto ligne = std::make_shared<TLigne>(ATexte, APeintre.font());
    // Laid out as drawText lays out a single line: left-aligned on an unbounded width, the
    // alignment done when placing it.
    ligne->Mise.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(APeintre.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    ligne->Mise.setTextOption(option);
    ligne->Mise.beginLayout();
    QTextLine l = ligne->Mise.createLine();
    l.setLineWidth(0x01000000);
    l.setPosition(QPointF(0, 0));
    ligne->Mise.endLayout();
    ligne->Hauteur = l.ascent() + l.descent();
    ligne->Avance = l.horizontalAdvance();
    return *lignes.insert(cle, std::move(ligne)).value();
}

} // namespace

bool DessinerLigneTexteMemorisee(QPainter& APeintre, const QRect& ARect, int AAlignement, const QString& ATexte)
{
    if ((AAlignement & FlagsAutresQuUneLigne) || APeintre.layoutDirection() == Qt::RightToLeft
        || APeintre.pen().style() == Qt::NoPen || !LigneSimple(ATexte) || ATexte.isRightToLeft())
        return false;
    TLigne& ligne = Ligne(APeintre, ATexte);
    if (ligne.Mise.lineCount() != 1)
        return false;
    qreal x = 0;
    qreal y = 0;
    if (AAlignement & Qt::AlignBottom)
        y = ARect.height() - ligne.Hauteur;
    else if (AAlignement & Qt::AlignVCenter)
        y = (ARect.height() - ligne.Hauteur) / 2;
    if (AAlignement & Qt::AlignRight)
        x = ARect.width() - ligne.Avance;
    else if (AAlignement & Qt::AlignHCenter)
        x = (ARect.width() - ligne.Avance) / 2;
    ligne.Mise.lineAt(0).draw(&APeintre, QPointF(ARect.x() + x, ARect.y() + y));
    return true;
}

} // namespace orv
