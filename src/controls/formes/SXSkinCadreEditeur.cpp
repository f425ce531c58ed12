/*
 * Keeps a QTextEdit, two outer scroll bars and a page header in step with the size of the frame.
 * Resizes, new headers and RTF texts all end in RetaillerEditeur, which lays the text out again
 * and decides whether the bars show; typing reaches it only when the text height changes. The
 * editor's own bars stay out of sight but still hold the real scroll position, which the outer
 * bars copy and drive. Two flags, one per axis, mark values set by the class itself so that they
 * are not sent back to the editor.
 */
#include "controls/formes/SXSkinCadreEditeur.h"

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/formes/BoiteDeDialogueParent.h"
#include "platform/richtext/EcrivainRtf.h"
#include "platform/richtext/LecteurRtf.h"
#include "platform/richtext/PageRtf.h"
#include "platform/rtl/Possede.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace orv {

namespace {

// Strip kept free for each bar at the right and bottom edges; the bar widgets themselves are made
// 19 pixels thick.
constexpr int LargeurBarre = 18;
// An RTF message text larger than this is not read.
constexpr qint64 TailleMaxFichierRtf = 16 * 1024 * 1024;
// At 96 dpi one pixel is 1440 / 96 = 15 twips.
constexpr int TwipsParPouce = 1440;

// A × B / C rounded half away from zero, without overflow; -1 for a null divisor.
int MulDiv(int64_t A, int64_t B, int64_t C)
{
    if (C == 0)
        return -1;
    const int64_t produit = A * B;
    // Adding half the divisor before dividing does the rounding on absolute values: -5 × 1 / 2
    // gives (10 + 2) / 4 = 3, and the sign is put back afterwards for -3.
    const int64_t quotient = (std::llabs(produit) * 2 + std::llabs(C)) / (std::llabs(C) * 2);
    return static_cast<int>((produit < 0) != (C < 0) ? -quotient : quotient);
}

} // namespace

TSXSkinCadreEditeur::TSXSkinCadreEditeur(QWidget* AParent)
    : TSXFrame(AParent), FEditeur(FairePossede<QTextEdit>(this).release()),
      FScrollBarVert(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, this).release()),
      FScrollBarHor(FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal, this).release()),
      FOuvreurLiens([](const QUrl& AUrl) { QDesktopServices::openUrl(AUrl); })
{
    resize(422, 288);
    setFocusPolicy(Qt::TabFocus);
    FEditeur->setFrameShape(QFrame::NoFrame);
    // The policy only hides the inner bars: their ranges and values stay live, and the outer bars
    // are fed from them.
    FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In a scroll area the mouse events go to the viewport, so a filter on the editor itself would
    // miss the clicks on links.
    FEditeur->viewport()->installEventFilter(this);
    FEditeur->viewport()->setMouseTracking(true);
    FScrollBarVert->resize(19, height());
    FScrollBarHor->resize(width(), 19);
    FScrollBarVert->hide();
    FScrollBarHor->hide();
    QObject::connect(FScrollBarVert, &QScrollBar::valueChanged, this, [this](int AValeur) {
        if (!FAffectationVPos)
            FEditeur->verticalScrollBar()->setValue(AValeur);
    });
    QObject::connect(FScrollBarHor, &QScrollBar::valueChanged, this, [this](int AValeur) {
        if (!FAffectationHPos)
            FEditeur->horizontalScrollBar()->setValue(AValeur);
    });
    // The editor also scrolls without the outer bars, by wheel, keys or caret moves, and these two
    // connections carry that back to them.
    QObject::connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { EditeurChangeScrollPosition(); });
    QObject::connect(FEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { EditeurChangeScrollPosition(); });
    QObject::connect(FEditeur, &QTextEdit::cursorPositionChanged, this, [this] { EditeurChangeCursorPos(); });
    QObject::connect(FEditeur->document(), &QTextDocument::contentsChanged, this, [this] { EditeurChangeCursorPos(); });
    FHauteurText = 1;
    AppliquerMarges();
    SetMode(TSXModeEditeur::SXMVisualisation);
    // A hidden widget gets its resizeEvent only when it is shown, so the first layout is done by
    // hand; until then the page size would stay at 0.
    DisposerEditeur();
}

int TSXSkinCadreEditeur::Resolution() const
{
    // The vertical resolution serves both axes, so widths and heights convert at the same scale in
    // both directions.
    return logicalDpiY();
}

void TSXSkinCadreEditeur::AppliquerMarges()
{
    const int ppi = Resolution();
    QTextFrame* racine = FEditeur->document()->rootFrame();
    QTextFrameFormat format = racine->frameFormat();
    // Margins sit on the root frame of the document, in pixels: 720 twips at 96 dpi become 48.
    format.setLeftMargin(MulDiv(FHeader.MargeGauche, ppi, TwipsParPouce));
    format.setRightMargin(MulDiv(FHeader.MargeDroite, ppi, TwipsParPouce));
    format.setTopMargin(MulDiv(FHeader.MargeHaut, ppi, TwipsParPouce));
    format.setBottomMargin(MulDiv(FHeader.MargeBas, ppi, TwipsParPouce));
    racine->setFrameFormat(format);
}

void TSXSkinCadreEditeur::SetHeader(const TEnteteEditeur& AHeader)
{
    // Stored first because both following steps read FHeader. The page size may come back changed,
    // as DisposerEditeur rewrites it from the frame: a width of 6007 twips at 96 dpi gives 400
    // pixels, then 6000 twips.
    FHeader = AHeader;
    AppliquerMarges();
    AjusterAuFormatPage();
}

void TSXSkinCadreEditeur::AjusterAuFormatPage()
{
    const int ppi = Resolution();
    // Both sizes are taken before anything is resized: a resize can reach DisposerEditeur through
    // resizeEvent, which overwrites the page size in FHeader. Negative results are raised to 0.
    const int largeur = qMax(MulDiv(FHeader.LargeurPage, ppi, TwipsParPouce), 0);
    const int hauteur = qMax(MulDiv(FHeader.HauteurPage, ppi, TwipsParPouce), 0);
    FEditeur->resize(largeur, hauteur);
    if (FTypeEditeur == TSXTypeEditeur::SXAucun) {
        resize(largeur, hauteur);
    } else if (IBoiteDeDialogueParent* boite = IBoiteDeDialogueParent::GetBoiteDeDialogueParent(this)) {
        boite->SetClientHeight(hauteur);
        boite->SetClientWidth(largeur);
    }
    // Needed even after a resize, since a frame still hidden has not had its resizeEvent yet.
    DisposerEditeur();
}

void TSXSkinCadreEditeur::SetMode(TSXModeEditeur AMode)
{
    FMode = AMode;
    if (AMode == TSXModeEditeur::SXMConception) {
        FEditeur->setReadOnly(false);
        // Must follow setReadOnly, which resets the interaction flags to its own defaults.
        FEditeur->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
        FEditeur->viewport()->setCursor(Qt::IBeamCursor);
    } else {
        // No selection, no caret, no focus: only the links answer.
        FEditeur->setReadOnly(true);
        FEditeur->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        FEditeur->setFocusPolicy(Qt::NoFocus);
        FEditeur->viewport()->setCursor(Qt::ArrowCursor);
    }
    // Gives back the focus that display mode takes away, so switching from display to editing
    // works.
    if (AMode == TSXModeEditeur::SXMConception)
        FEditeur->setFocusPolicy(Qt::StrongFocus);
}

bool TSXSkinCadreEditeur::SetTexteRtf(const QByteArray& ARtf)
{
    // Any result other than PasDeRtf counts as read. The layout is redone in both cases, because
    // the document may have changed even on failure.
    const bool lu = LireRtf(ARtf, *FEditeur->document()) != EnumResultatRtf::PasDeRtf;
    RetaillerEditeur();
    return lu;
}

QByteArray TSXSkinCadreEditeur::TexteRtf() const
{
    TPageRtf page;
    // FHeader follows the frame, so resizing the frame changes the paper size written here.
    page.LargeurPapier = FHeader.LargeurPage;
    page.HauteurPapier = FHeader.HauteurPage;
    page.MargeGauche = FHeader.MargeGauche;
    page.MargeDroite = FHeader.MargeDroite;
    page.MargeHaut = FHeader.MargeHaut;
    page.MargeBas = FHeader.MargeBas;
    return EcrireRtf(*FEditeur->document(), page);
}

void TSXSkinCadreEditeur::SetFichierRTF(const QString& ANom)
{
    // Set before reading because LireFichierRTF clears it when it refuses the name. An empty name
    // skips the reading and leaves the text as it is.
    FNomFichierRTF = ANom;
    if (!ANom.isEmpty())
        LireFichierRTF(ANom);
    AjusterAuFormatPage();
    update();
}

void TSXSkinCadreEditeur::LireFichierRTF(const QString& ANom)
{
    // Only a plain file name of the folder the program set.
    const bool nomSimple = !ANom.contains(QLatin1Char('/')) && !ANom.contains(QLatin1Char('\\')) &&
                           !ANom.contains(QLatin1Char(':')) && ANom != QLatin1String("..") && ANom != QLatin1String(".");
    // The canonical path of a folder that does not exist is empty, so an unset folder and a
    // missing one are refused by the same test below.
    const QString dossier = FDossierRTF.isEmpty() ? QString() : QFileInfo(FDossierRTF).canonicalFilePath();
    const QFileInfo fichier(QDir(dossier).filePath(ANom + QStringLiteral(".rtf")));
    // The parent of the resolved file must be the folder itself, so a symbolic link leading to
    // another folder is refused. A file of exactly 16 MiB is still accepted.
    if (!nomSimple || dossier.isEmpty() || !fichier.isFile() ||
        QFileInfo(fichier.canonicalFilePath()).absolutePath() != dossier || fichier.size() > TailleMaxFichierRtf) {
        FNomFichierRTF.clear();
        return;
    }
    QFile f(fichier.canonicalFilePath());
    // The read is capped as well, since the file can grow after its size was tested.
    if (f.open(QIODevice::ReadOnly))
        SetTexteRtf(f.read(TailleMaxFichierRtf));
}

bool TSXSkinCadreEditeur::LienOuvrable(const QString& AAdresse)
{
    // Surrounding blanks are ignored and the scheme must be exactly http in any letter case:
    // https, mailto or an http address without a host give false.
    const QUrl url(AAdresse.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}

void TSXSkinCadreEditeur::EditeurHyperLinkEvent(const QString& AAdresse)
{
    // Parsed exactly as in LienOuvrable, so the address opened is the one tested. An empty opener
    // is skipped, as calling an empty std::function throws.
    if (LienOuvrable(AAdresse) && FOuvreurLiens)
        FOuvreurLiens(QUrl(AAdresse.trimmed(), QUrl::StrictMode));
}

bool TSXSkinCadreEditeur::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == FEditeur->viewport() && AEvent->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(AEvent);
        // The event position is relative to the viewport, which is what anchorAt expects.
        const QString lien = FEditeur->anchorAt(souris->position().toPoint());
        if (souris->button() == Qt::LeftButton && !lien.isEmpty()) {
            EditeurHyperLinkEvent(lien);
            // The release on a link is consumed even when its address is not opened, so the editor
            // does not handle it too.
            return true;
        }
    }
    return TSXFrame::eventFilter(AObjet, AEvent);
}

int TSXSkinCadreEditeur::HauteurTexte() const
{
    // Rounded up so that a partly filled pixel row counts: 120.2 gives 121.
    return static_cast<int>(std::ceil(FEditeur->document()->size().height()));
}

void TSXSkinCadreEditeur::resizeEvent(QResizeEvent* AEvent)
{
    TSXFrame::resizeEvent(AEvent);
    DisposerEditeur();
}

void TSXSkinCadreEditeur::DisposerEditeur()
{
    // Hiding the bars first makes RetaillerEditeur treat them as newly shown, so it recomputes the
    // editor size and the bar lengths for the new frame size.
    FScrollBarVert->hide();
    FScrollBarHor->hide();
    // The page is the frame.
    const int ppi = Resolution();
    // The reverse of the conversion in AjusterAuFormatPage: at 96 dpi, 288 pixels high gives 4320
    // twips and 422 wide gives 6330.
    FHauteurPage = MulDiv(height(), TwipsParPouce, ppi);
    FLargeurPage = MulDiv(width(), TwipsParPouce, ppi);
    FHeader.HauteurPage = FHauteurPage;
    FHeader.LargeurPage = FLargeurPage;
    FScrollBarVert->setGeometry(width() - LargeurBarre, 0, FScrollBarVert->width(), height());
    FScrollBarHor->setGeometry(0, height() - LargeurBarre, width(), FScrollBarHor->height());
    FEditeur->setGeometry(0, 0, width(), height());
    RetaillerEditeur();
}

void TSXSkinCadreEditeur::RetaillerEditeur()
{
    const int h = height();
    const int w = width();
    // The wrapping width must be set before the height is measured, as the height depends on it.
    FEditeur->document()->setTextWidth(FEditeur->width());
    const int d = HauteurTexte();
    // isHidden gives the bar's own state even while the frame is not on screen, when isVisible
    // would be false.
    const bool vAvant = !FScrollBarVert->isHidden();
    const bool hAvant = !FScrollBarHor->isHidden();
    // The height alone decides for both bars; a text exactly as tall as the frame shows none.
    const bool visibles = d > h;
    FScrollBarVert->setVisible(visibles);
    FScrollBarHor->setVisible(visibles);
    if (visibles != vAvant) {
        // With bars, a 422 × 288 frame leaves a 404 × 270 editor. The text is then wrapped again
        // at the new width, which can change its height.
        FEditeur->resize(visibles ? w - LargeurBarre : w, visibles ? h - LargeurBarre : h);
        FEditeur->document()->setTextWidth(FEditeur->width());
    }
    QScrollBar* interneV = FEditeur->verticalScrollBar();
    QScrollBar* interneH = FEditeur->horizontalScrollBar();
    if (visibles) {
        if (!vAvant) {
            // Shortened so that the two bars do not cross in the bottom right corner.
            FScrollBarVert->resize(FScrollBarVert->width(), h - LargeurBarre);
            FScrollBarVert->raise();
        }
        // Raised before setRange, because narrowing the range can clamp the value and emit
        // valueChanged.
        FAffectationVPos = true;
        // The height is measured again after the possible rewrap: a text of 500 pixels in a 270
        // pixel editor scrolls from 0 to 230.
        FScrollBarVert->setRange(0, qMax(HauteurTexte() - FEditeur->height(), 0));
        FScrollBarVert->setPageStep(FEditeur->height());
        FScrollBarVert->setSingleStep(interneV->singleStep());
        FScrollBarVert->setValue(interneV->value());
        FAffectationVPos = false;
        if (!hAvant) {
            FScrollBarHor->resize(w - LargeurBarre, FScrollBarHor->height());
            FScrollBarHor->raise();
        }
        FAffectationHPos = true;
        FScrollBarHor->setRange(0, interneH->maximum());
        FScrollBarHor->setPageStep(qMax(interneH->pageStep(), 1));
        FScrollBarHor->setValue(interneH->value());
        FAffectationHPos = false;
    }
}

void TSXSkinCadreEditeur::EditeurChangeScrollPosition()
{
    if (!FScrollBarVert->isHidden()) {
        FAffectationVPos = true;
        FScrollBarVert->setValue(FEditeur->verticalScrollBar()->value());
        FAffectationVPos = false;
    }
    if (!FScrollBarHor->isHidden()) {
        FAffectationHPos = true;
        FScrollBarHor->setValue(FEditeur->horizontalScrollBar()->value());
        FAffectationHPos = false;
    }
}

void TSXSkinCadreEditeur::EditeurChangeCursorPos()
{
    const int d = HauteurTexte();
    // Caret moves that leave the height unchanged only copy the scroll position, which spares a
    // new layout each time.
    if (d != FHauteurText) {
        FHauteurText = d;
        RetaillerEditeur();
    } else {
        EditeurChangeScrollPosition();
    }
}

} // namespace orv
