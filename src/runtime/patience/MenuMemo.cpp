/*
 * Fills a memo's context menu with the editing commands, and puts the object that does so in the
 * extension registry or takes it out. The enabled states are worked out once, when the menu is
 * filled, while each action works on the memo as it stands when chosen.
 */
#include "runtime/patience/MenuMemo.h"

#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/Messages.h"
#include "controls/saisie/SXSkinMemo.h"
#include "core/objet/DictionnaireExtensions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextDocument>

namespace orv {

void TMenuMemo::RemplirMenuMemo(TSXSkinMemo& AMemo, TSXSkinPopupMenu& AMenu)
{
    const QTextCursor curseur = AMemo.textCursor();
    const bool selection = curseur.hasSelection();
    const bool modifiable = !AMemo.isReadOnly();
    const QClipboard* pressePapiers = QApplication::clipboard();
    const bool texteAColler = pressePapiers != nullptr && !pressePapiers->text().isEmpty();
    // The document counts a closing paragraph mark the cursor never selects.
    const int longueur = AMemo.document()->characterCount() - 1;
    // For "abc" the count is 4 and the length 3, so a selection from 0 to 3 is everything. An
    // empty memo gives 0 and 0, which also counts as all selected and disables the entry.
    const bool toutSelectionne = curseur.selectionStart() == 0 && curseur.selectionEnd() == longueur;

    // The actions live in the menu, which the memo owns: they act on the memo as long as both live.
    TSXSkinMemo* memo = &AMemo;
    auto ajouter = [&](const QString& ALegende, bool AActif, auto AAction) {
        QAction* action = AMenu.addAction(ALegende);
        action->setEnabled(AActif);
        // With the memo as context object, the connection ends when the memo is destroyed.
        QObject::connect(action, &QAction::triggered, memo, AAction);
    };
    ajouter(saisie::MsgAnnuler(), AMemo.document()->isUndoAvailable(), [memo] { memo->undo(); });
    AMenu.addSeparator();
    ajouter(saisie::MsgCouper(), selection && modifiable, [memo] { memo->cut(); });
    ajouter(saisie::MsgCopier(), selection, [memo] { memo->copy(); });
    ajouter(saisie::MsgColler(), texteAColler && modifiable, [memo] { memo->paste(); });
    // textCursor() returns a copy, but removing its selection edits the shared document.
    ajouter(saisie::MsgSupprimer(), selection && modifiable, [memo] { memo->textCursor().removeSelectedText(); });
    AMenu.addSeparator();
    ajouter(saisie::MsgSelectionnerTout(), !toutSelectionne, [memo] { memo->selectAll(); });
}

void EnregistrerMenuMemo()
{
    TSingletonDictionnaireExtensions::AjouterExtension(
        IMenuMemo::IID, IPtr<IInterface>(static_cast<IMenuMemo*>(CreerPartage<TMenuMemo>().get())));
}

void RetirerMenuMemo()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IMenuMemo::IID);
}

} // namespace orv
