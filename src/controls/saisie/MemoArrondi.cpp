#include "controls/saisie/MemoArrondi.h"

#include "controls/saisie/Messages.h"

#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace orv {

TMemoArrondi::TMemoArrondi(QWidget* AParent) : QPlainTextEdit(AParent)
{
    setFrameShape(QFrame::NoFrame);
    // The skinned bars of the owner scroll the memo in place of its own.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { AppliquerLimiteLignes(); });
}

QString TMemoArrondi::MessageLignesMaximum(int ANombre)
{
    return QStringLiteral("%1 lignes maximum.").arg(ANombre);
}

QString TMemoArrondi::MessageCaracteresMaximum(int ANombre)
{
    return QStringLiteral("%1 caractères maximum par ligne.").arg(ANombre);
}

QString TMemoArrondi::MessageCollageImpossible()
{
    return QStringLiteral(
        "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");
}

void TMemoArrondi::Informer(const QString& AMessage)
{
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

int TMemoArrondi::LongueurLigne(int ALigne) const
{
    const QTextBlock bloc = document()->findBlockByNumber(ALigne);
    return bloc.isValid() ? bloc.length() - 1 : 0;
}

int TMemoArrondi::LigneCaret() const
{
    return textCursor().blockNumber();
}

void TMemoArrondi::AppliquerLimiteLignes()
{
    if (FDansLimite || FNbMaxLignes <= 0 || document()->blockCount() <= FNbMaxLignes)
        return;
    FDansLimite = true;
    QTextCursor curseur(document()->findBlockByNumber(FNbMaxLignes - 1));
    curseur.movePosition(QTextCursor::EndOfBlock);
    curseur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    curseur.removeSelectedText();
    FDansLimite = false;
}

void TMemoArrondi::keyPressEvent(QKeyEvent* AEvent)
{
    const int ligne = LigneCaret();
    const QTextCursor curseur = textCursor();
    const bool limiteCaracteres = FNbMaxCharParLigne > 0;
    switch (AEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!FWantReturns || isReadOnly())
        {
            AEvent->ignore();
            return;
        }
        if (FNbMaxLignes > 0 && document()->blockCount() >= FNbMaxLignes)
        {
            QTextCursor deplace = curseur;
            if (ligne == FNbMaxLignes - 1)
            {
                Informer(MessageLignesMaximum(FNbMaxLignes));
                deplace.movePosition(QTextCursor::EndOfBlock);
            }
            else
                deplace.movePosition(QTextCursor::NextBlock);
            setTextCursor(deplace);
            AEvent->accept();
            return;
        }
        break;
    case Qt::Key_Backspace:
        if (limiteCaracteres && ligne > 0 && curseur.atBlockStart() && !curseur.hasSelection()
            && LongueurLigne(ligne - 1) + LongueurLigne(ligne) > FNbMaxCharParLigne)
        {
            AEvent->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (limiteCaracteres && curseur.atBlockEnd() && !curseur.hasSelection()
            && ligne + 1 < document()->blockCount() && (FNbMaxLignes <= 0 || ligne < FNbMaxLignes - 1)
            && LongueurLigne(ligne) + LongueurLigne(ligne + 1) > FNbMaxCharParLigne)
        {
            AEvent->accept();
            Informer(MessageCaracteresMaximum(FNbMaxCharParLigne));
            return;
        }
        break;
    default:
    {
        const QString texte = AEvent->text();
        if (limiteCaracteres && texte.length() == 1 && texte[0].unicode() > 31 && texte[0].isPrint()
            && !(AEvent->modifiers() & Qt::ControlModifier) && LongueurLigne(ligne) >= FNbMaxCharParLigne)
        {
            AEvent->accept();
            return;
        }
        break;
    }
    }
    QPlainTextEdit::keyPressEvent(AEvent);
}

bool TMemoArrondi::canInsertFromMimeData(const QMimeData* ASource) const
{
    return !FInterdireEvtColler && ASource && ASource->hasText();
}

void TMemoArrondi::insertFromMimeData(const QMimeData* ASource)
{
    if (FInterdireEvtColler || !ASource || !ASource->hasText() || isReadOnly())
        return;
    QString texte = ASource->text();
    QTextCursor curseur = textCursor();
    if (FNbMaxCharParLigne > 0 && texte.length() > FNbMaxCharParLigne - LongueurLigne(LigneCaret()))
    {
        Informer(MessageCollageImpossible());
        texte.clear();
    }
    // The selection goes, the text takes its place and the caret follows it.
    curseur.insertText(texte);
    setTextCursor(curseur);
}

TMemoArrondi::~TMemoArrondi() = default;

TSXSkinPopupMenu* TMemoArrondi::ConstruireMenuContextuel()
{
    FSysPopupMenu.reset();
    FSysPopupMenu = FairePossede<TSXSkinPopupMenu>(this);
    QMenu& menu = *FSysPopupMenu;
    const QTextCursor curseur = textCursor();
    const bool selection = curseur.hasSelection();
    const bool modifiable = !isReadOnly();
    const QClipboard* pressePapiers = QApplication::clipboard();
    const bool texteAColler = pressePapiers != nullptr && !pressePapiers->text().isEmpty();
    const int longueur = document()->characterCount() - 1;
    const bool toutSelectionne = curseur.selectionStart() == 0 && curseur.selectionEnd() == longueur;

    auto ajouter = [&](const QString& ALegende, bool AActif, auto AAction) {
        QAction* action = menu.addAction(ALegende);
        action->setEnabled(AActif);
        QObject::connect(action, &QAction::triggered, this, AAction);
    };
    ajouter(saisie::MsgAnnuler(), document()->isUndoAvailable(), [this] { undo(); });
    menu.addSeparator();
    ajouter(saisie::MsgCouper(), selection && modifiable, [this] { cut(); });
    ajouter(saisie::MsgCopier(), selection, [this] { copy(); });
    ajouter(saisie::MsgColler(), texteAColler && modifiable, [this] { paste(); });
    ajouter(saisie::MsgSupprimer(), selection && modifiable, [this] { textCursor().removeSelectedText(); });
    menu.addSeparator();
    ajouter(saisie::MsgSelectionnerTout(), !toutSelectionne, [this] { selectAll(); });
    if (OnPopup)
        OnPopup(FSysPopupMenu.get());
    return FSysPopupMenu.get();
}

void TMemoArrondi::contextMenuEvent(QContextMenuEvent* AEvent)
{
    // From the keyboard the menu opens at the centre of the memo.
    const QPoint position = AEvent->reason() == QContextMenuEvent::Keyboard || AEvent->globalPos().x() < 0
                                    || AEvent->globalPos().y() < 0
                                ? mapToGlobal(QPoint(width() / 2, height() / 2))
                                : AEvent->globalPos();
    AEvent->accept();
    if (FPopupMenu) {
        FPopupMenu->popup(position);
        return;
    }
    ConstruireMenuContextuel()->Popup(position);
}

} // namespace orv
