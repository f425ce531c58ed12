/*
 * Walks the document's blocks from FPosition and leaves the word found as the selection of
 * FCurseur, which the other methods read. Suivante does not move FPosition when it finds a word,
 * so Remplacer, Ignorer or IgnorerTout must come before the next call, or the same word is
 * selected again.
 */
#include "mail/orthographe/VerificationOrthographe.h"

#include "mail/orthographe/ModuleCorrecteurOrthographique.h"

#include <QTextBlock>
#include <QTextDocument>

namespace orv {

TVerificationOrthographe::TVerificationOrthographe(QTextDocument& ADocument, const TModuleCorrecteurOrthographique& AModule,
                                                   const TBaliseIgnore* AIgnore)
    : FDocument(ADocument), FModule(AModule), FIgnore(AIgnore), FCurseur(&ADocument)
{
}

bool TVerificationOrthographe::Suivante()
{
    for (QTextBlock b = FDocument.findBlock(FPosition); b.isValid(); b = b.next()) {
        for (const TMotFautif& m : FModule.MotsFautifs(b.text(), FIgnore)) {
            const int debut = b.position() + m.Debut;
            // The block is checked from its own start, so words before FPosition are dropped: with
            // FPosition 12 in a block at 10, a word at Debut 0 gives 10 and is passed over.
            if (debut < FPosition || FIgnores.contains(b.text().mid(m.Debut, m.Longueur)))
                continue;
            FCurseur.setPosition(debut);
            FCurseur.setPosition(debut + m.Longueur, QTextCursor::KeepAnchor);
            return true;
        }
    }
    FCurseur.clearSelection();
    // This lies past the last block, so a further call finds no valid block and answers false at
    // once.
    FPosition = FDocument.characterCount();
    return false;
}

QStringList TVerificationOrthographe::Suggestions() const
{
    return FCurseur.hasSelection() ? FModule.Suggestions(Mot()) : QStringList();
}

void TVerificationOrthographe::Remplacer(const QString& ATexte)
{
    if (!FCurseur.hasSelection())
        return;
    FCurseur.insertText(ATexte);
    // The cursor now stands after the inserted text, so the replacement itself is not checked.
    FPosition = FCurseur.position();
}

void TVerificationOrthographe::Ignorer()
{
    FPosition = FCurseur.selectionEnd();
    FCurseur.clearSelection();
}

void TVerificationOrthographe::IgnorerTout()
{
    // The word must be read before Ignorer clears the selection.
    FIgnores.insert(Mot());
    Ignorer();
}

} // namespace orv
