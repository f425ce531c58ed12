#pragma once
// TVerificationOrthographe: the interactive check of a document, word after word. Suivante
// selects the next misspelt word from where the check stands (merge tags passed over); the user
// then replaces it, ignores it, or ignores it everywhere for the rest of the check.
//
//   TVerificationOrthographe v(document, module, ignore);
//   while (v.Suivante()) v.Remplacer(v.Suggestions().value(0, v.Mot()));
//
// Threads: the user-interface thread.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCursor>

class QTextDocument;

namespace orv {

class TBaliseIgnore;
class TModuleCorrecteurOrthographique;

class TVerificationOrthographe
{
public:
    // From the start of the document; AIgnore may be null.
    TVerificationOrthographe(QTextDocument& ADocument, const TModuleCorrecteurOrthographique& AModule,
                             const TBaliseIgnore* AIgnore);

    // Selects the next misspelt word; false at the end of the document (nothing selected).
    bool Suivante();
    // The word selected, and the dictionary's suggestions for it.
    QString Mot() const { return FCurseur.selectedText(); }
    QStringList Suggestions() const;
    const QTextCursor& Curseur() const { return FCurseur; }

    // The word selected replaced (one undo step); the check goes on after it.
    void Remplacer(const QString& ATexte);
    void Ignorer();
    // This word is not reported again in this check.
    void IgnorerTout();

private:
    QTextDocument& FDocument;
    const TModuleCorrecteurOrthographique& FModule;
    const TBaliseIgnore* FIgnore;
    QTextCursor FCurseur;
    int FPosition = 0;
    QSet<QString> FIgnores;
};

} // namespace orv
