/*
 * Cuts a memo's text back to its bounds after each change, then announces the shortened text to
 * the other listeners.
 */
#include "printing/cadres/BornesMemo.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextCursor>

namespace orv {

void BornerMemo(QPlainTextEdit* AMemo, int ALignesMax, int ACaracteresParLigne)
{
    // With the memo as context, the connection ends with it.
    QObject::connect(AMemo, &QPlainTextEdit::textChanged, AMemo, [AMemo, ALignesMax, ACaracteresParLigne] {
        const QString texte = AMemo->toPlainText();
        QStringList lignes = texte.split(QLatin1Char('\n'));
        bool coupe = false;
        if (lignes.size() > ALignesMax) {
            lignes = lignes.mid(0, ALignesMax);
            coupe = true;
        }
        for (QString& l : lignes)
            if (l.size() > ACaracteresParLigne) {
                l.truncate(ACaracteresParLigne);
                coupe = true;
            }
        // Also ends the recursion: the signal emitted below comes back here with text already
        // within bounds.
        if (!coupe)
            return;
        // Read before setPlainText, which moves the cursor to the start.
        const int position = AMemo->textCursor().position();
        {
            // Keeps setPlainText from re-entering this handler before the cursor is restored.
            const QSignalBlocker bloqueur(AMemo);
            AMemo->setPlainText(lignes.join(QLatin1Char('\n')));
        }
        QTextCursor curseur = AMemo->textCursor();
        // The cut text may be shorter than the old position.
        curseur.setPosition(std::min(position, int(AMemo->toPlainText().size())));
        AMemo->setTextCursor(curseur);
        // The frames listen to the memo after the bound: they see the bounded text.
        emit AMemo->textChanged();
    });
}

} // namespace orv
