#pragma once
// TDictionnaireHunspell: one Hunspell dictionary (its ".aff" and ".dic" files), words given and
// answered as QString whatever the dictionary's own encoding. Its source is the only one that
// includes Hunspell's header.

#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

namespace orv {

class TDictionnaireHunspell
{
public:
    // AChemin: the files' path without their extension ("/usr/share/hunspell/fr_FR"). Null when
    // either file is missing or unreadable.
    static Possede<TDictionnaireHunspell> Ouvrir(const QString& AChemin);
    ~TDictionnaireHunspell();
    TDictionnaireHunspell(const TDictionnaireHunspell&) = delete;
    TDictionnaireHunspell& operator=(const TDictionnaireHunspell&) = delete;

    bool EstCorrect(const QString& AMot) const;
    QStringList Suggestions(const QString& AMot) const;

private:
    struct TImpl;
    explicit TDictionnaireHunspell(Possede<TImpl> AImpl);
    Possede<TImpl> FImpl;
};

} // namespace orv
