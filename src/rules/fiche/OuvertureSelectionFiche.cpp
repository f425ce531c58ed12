/*
 * Picks the translation key of the dialog's caption with a single switch; rooms, and any genre
 * without a case of its own, share the last key.
 */
#include "rules/fiche/OuvertureSelectionFiche.h"

namespace orv {

const char16_t* CleCaptionSelectionFiche(TypeGenreRessource AGenre)
{
    using R = TypeGenreRessource;
    switch (AGenre) {
    case R::Professeur: return u"SupConstEnseignants1";
    case R::Groupe: return u"SupConstRegroupements1";
    case R::Classe: return u"SupConstDiplomes2";
    case R::TD: return u"SupConstTd2";
    case R::Option: return u"SupConstOptions1";
    default: return u"SupConstSalles1";
    }
}

} // namespace orv
