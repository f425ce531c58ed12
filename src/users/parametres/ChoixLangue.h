#pragma once
// The interface languages the user may choose: their translated names, their locale
// identifiers, and the language of the interface in force (read from a resource string that
// each language module translates into its own locale identifier).
//
//   TChoixLangue::TypeChoixLangueToLCID(TypeChoixLangue::CL_LangueAnglais);   // 2057

#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <cstdint>

namespace orv {

class TChoixLangue
{
public:
    TChoixLangue() = delete;
    // "Français", "Italien" or "Anglais" in the current language; "???" for another value.
    static QString TypeChoixLangueToStr(TypeChoixLangue ALangue);
    // The language whose name is the text; French for any other text.
    static TypeChoixLangue StrToTypeChoixLangue(const QString& ATexte);
    // 1036, 1040, 2057; 0 for another value.
    static int32_t TypeChoixLangueToLCID(TypeChoixLangue ALangue);
    // The language whose identifier the interface's locale string holds; French when none.
    static TypeChoixLangue TypeChoixLangueEnCours();
};

} // namespace orv
