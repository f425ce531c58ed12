/*
 * Keeps one map from class name to maker and turns a name into a widget: an empty name gives null,
 * a registered one runs its maker, any other gets the placeholder. Names are compared with letter
 * case, so two spellings are two entries.
 */
#include "display/arbre/RegistreClassesCadres.h"

#include "display/arbre/CadreProvisoire.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

TRegistreClassesCadres& TRegistreClassesCadres::Programme()
{
    static TRegistreClassesCadres registre;
    return registre;
}

void TRegistreClassesCadres::Enregistrer(const QString& AClasse, TFabrique AFabrique)
{
    // Registering a name a second time replaces its earlier maker.
    FFabriques[AClasse] = std::move(AFabrique);
}

void TRegistreClassesCadres::Retirer(const QString& AClasse)
{
    FFabriques.erase(AClasse);
}

bool TRegistreClassesCadres::EstEnregistree(const QString& AClasse) const
{
    return FFabriques.count(AClasse) != 0;
}

QWidget* TRegistreClassesCadres::Creer(const QString& AClasse, QWidget* AProprietaire) const
{
    if (AClasse.isEmpty())
        return nullptr;
    const auto it = FFabriques.find(AClasse);
    if (it == FFabriques.end())
        return CreerProvisoire(AClasse, AProprietaire);
    return it->second(AProprietaire);
}

QWidget* TRegistreClassesCadres::CreerProvisoire(const QString& AClasse, QWidget* AProprietaire)
{
    return FairePossede<TCadreProvisoire>(AClasse, AProprietaire).release();
}

} // namespace orv
