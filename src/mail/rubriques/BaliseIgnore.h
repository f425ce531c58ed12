#pragma once
// TBaliseIgnore: the tags the spell checker must not flag, compared without regard to case. The
// catalogue builds it once (TRubriquesMessageOV::ConstruireBaliseIgnore) and the editor hands it
// to its checker, which keeps it; the SMS screens read it as the set of known tags.
//
//   int n = ignore.ExecuteIgnore(texte, position);   // length of a known tag at position, or 0

#include <QSet>
#include <QString>
#include <QStringList>

namespace orv {

class TBaliseIgnore
{
public:
    explicit TBaliseIgnore(const QStringList& ABalises);

    // The checker asks before checking.
    bool NeededBeforeCheck() const { return true; }
    // At a "«": the characters up to the next "»" (or the text's end, a "»" then added) form a
    // tag; its length when it is a known tag, else 0. Any other character: 0.
    int ExecuteIgnore(const QString& ATexte, int APosition) const;
    bool ExecuteWordIgnorePostCheck(const QString& AMot) const { return Contient(AMot); }
    bool Contient(const QString& ATexte) const { return FListeBalise.contains(ATexte.toCaseFolded()); }
    int Nombre() const { return static_cast<int>(FListeBalise.size()); }

private:
    QSet<QString> FListeBalise;
};

} // namespace orv
