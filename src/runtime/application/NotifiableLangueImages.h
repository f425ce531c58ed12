#pragma once
// Keeps the picture cache in the language: the letter pictures write translated texts, so a
// change of language empties the cache (pictures, then treatments) and has the application
// register its treatments again, in the new language.
//
//   auto n = CreerPartage<TNotifiableLangueImages>([this] { InitTraitementsImage(); });
//   TChangementDeLangue::EnregistrerNotifiable(n.get());

#include "core/objet/ObjetInterfacable.h"
#include "runtime/traduction/NotifiableChangementDeLangue.h"

#include <functional>

namespace orv {

class TNotifiableLangueImages : public TObjetInterfacable, public virtual INotifiableChangementDeLangue
{
public:
    ORV_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)

    // ARecreerTraitements registers the treatments again once the cache is empty.
    explicit TNotifiableLangueImages(std::function<void()> ARecreerTraitements);

    bool ChangementDeLanguePossible(HMODULE AModule) override;
    void EffectuerChangementDeLangue(HMODULE AModule) override;

private:
    std::function<void()> FRecreerTraitements;
};

} // namespace orv
