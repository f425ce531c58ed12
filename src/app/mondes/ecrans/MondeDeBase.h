#pragma once
// TMondeDeBase<TMonde>: a family whose screens are handed one world made over the open base.
// The world is made when the base opens, or at the first request (Monde) when what it needs
// was not there yet (the user's settings are read after the opening), and freed before the base
// closes; between bases Monde() is null and the screens show the registry's placeholder.
//
// The world's making is the family's (TEcransMonde, in its own library, where the world and its
// screens are defined); whoever only asks for the world, as start-up does, includes this light
// header and names the world's class without its definition.
//
//   TMondeDeBase<TMondeListeSalleProgramme>& salles = familles.Ajouter(CreerEcransListeSalles(registre));
//   if (TMondeListeSalleProgramme* monde = salles.Monde()) ...
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"

#include <functional>
#include <memory>

namespace orv {

// What the template shares whatever the world's class: the world is kept without its type
// (freed through the function its maker gave), so that no code is made once per world here.
class TMondeDeBaseGenerique : public TFamilleEcrans
{
public:
    using TMondeEfface = std::unique_ptr<void, void (*)(void*)>;
    // The world over ABase, or null when what it needs is not there yet (asked again at the
    // next request). AParametres is null until the user's settings are read.
    using TFabriqueEffacee = std::function<TMondeEfface(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)>;

    ~TMondeDeBaseGenerique() override;

    void Ouvrir(TBaseXiOV& ABase, const TSourceParametres& AParametres) override;
    void Fermer() override;

    // The base opened (null between bases).
    TBaseXiOV* Base() const { return FBase; }

protected:
    TMondeDeBaseGenerique(QString ANom, TFabriqueEffacee AFabrique);
    // The world of the open base, made now when it can be; null between bases.
    void* MondeEfface();

private:
    TFabriqueEffacee FFabrique;
    TSourceParametres FParametres;
    TBaseXiOV* FBase = nullptr;
    TMondeEfface FMonde{nullptr, nullptr};
};

template <class TMonde>
class TMondeDeBase : public TMondeDeBaseGenerique
{
public:
    TMonde* Monde() { return static_cast<TMonde*>(MondeEfface()); }

protected:
    using TMondeDeBaseGenerique::TMondeDeBaseGenerique;
};

} // namespace orv
