/*
 * Copies the dictionary's texts by position and writes them back the same way, which relies on one
 * enumeration order and on the module and count noted at capture.
 */
#include "screens/parametres/traduction/TextesDeLangue.h"

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

void TTextesDeLangue::Capturer()
{
    Oublier();
    TDictionnaire* dictionnaire = TDictionnaire::Acceder();
    FModule = intptr_t(dictionnaire->Module());
    FNombre = dictionnaire->Traductions().NombreArticles();
    FTextes.reserve(size_t(FNombre > 0 ? FNombre : 0));
    ModifierToutesLesTraductions([this](QString& ATexte) { FTextes.push_back(ATexte); });
}

bool TTextesDeLangue::Restaurer()
{
    TDictionnaire* dictionnaire = TDictionnaire::Acceder();
    // FNombre is -1 before Capturer and after Oublier, so Restaurer then answers false without
    // touching a text.
    if (FNombre < 0 || intptr_t(dictionnaire->Module()) != FModule
        || dictionnaire->Traductions().NombreArticles() != FNombre || FTextes.size() != size_t(FNombre))
        return false;
    size_t i = 0;
    ModifierToutesLesTraductions([this, &i](QString& ATexte) {
        if (i < FTextes.size())
            ATexte = FTextes[i];
        ++i;
    });
    return true;
}

void TTextesDeLangue::Oublier()
{
    FTextes.clear();
    FModule = 0;
    FNombre = -1;
}

} // namespace orv
