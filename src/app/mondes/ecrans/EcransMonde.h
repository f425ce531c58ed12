#pragma once
// The two shapes of a family of screens, written once: a family is its world and the list of its
// screens, nothing else.
//
//   TEcransMonde<TMonde, TEcrans...>       screens handed a world made over each open base
//                                          (TMondeDeBase: made when the base opens or at the first
//                                          request, freed before it closes);
//   TEcransPermanents<TMonde, TEcrans...>  screens handed one world made for the program's life
//                                          (or a part of it, or none);
//   TMondePartage<TMonde>                  no screen of its own: a world of the open base that
//                                          the worlds of families after it read.
//
// Each of TEcrans is a screen class (its static Enregistrer(registre, world) and NomClasse), handed
// the world itself, or TEcranDuMonde<TFiche, &TMonde::Part> when the screen is handed a part of
// the family's world (what that member function answers), or TEcranSansMonde<TFiche> when it asks
// nothing of the world (its static Enregistrer(registre)). The screens are registered when the
// family is made and withdrawn when it goes; adding a screen to a family is one more entry. An
// entry whose class has a static Retirer(registre) registers several screens at once (the pages
// of a settings group, their window): its Enregistrer lays them all, its Retirer withdraws them,
// and its NomClasse names the group when the family fails.
//
//   using TEcransSalles = TEcransMonde<TMondeListeSalleProgramme, TFicheListeSalle>;
//   Possede<TMondeDeBase<TMondeListeSalleProgramme>> CreerEcransListeSalles(TRegistreClassesCadres& ARegistre)
//   {
//       return FairePossede<TEcransSalles>(ARegistre);   // the world made as TMonde(base, settings)
//   }
//
// The world is made by the family's maker: by default TMonde(base, settings) once the user's
// settings are there, or by the function handed in (null while what it needs is missing), most
// often ecrans::FabriqueMonde<TMonde>(arguments...): TMonde(base, settings, arguments...).
// The screens go into the registry of frame classes; a family whose screens live in another
// registry (the print dialogs', TRegistreFichesImpression) names it first: TEcransMondeDans<
// TRegistre, TMonde, TEcrans...>, TEcransPermanentsDans<TRegistre, TMonde, TEcrans...>; the
// registry only needs Retirer(class name), the screens' Enregistrer take it.
//
// Included by the family's own source only, where its world and screens are defined: each family
// instantiates its template once, in its own library.
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace orv {

// A screen handed a part of its family's world: what AProjection (a member function of the
// world, or nullptr for the world itself) answers.
template <class TFiche, auto AProjection = nullptr>
struct TEcranDuMonde
{
    using Fiche = TFiche;

    template <class TMonde>
    static auto Projeter(TMonde* AMonde)
    {
        if constexpr (std::is_null_pointer_v<decltype(AProjection)>)
            return AMonde;
        else {
            using TPart = decltype((AMonde->*AProjection)());
            return AMonde ? (AMonde->*AProjection)() : TPart{};
        }
    }

    template <class TMonde>
    static auto& ProjeterPermanent(TMonde& AMonde)
    {
        if constexpr (std::is_null_pointer_v<decltype(AProjection)>)
            return AMonde;
        else
            return (AMonde.*AProjection)();
    }
};

// A screen of the family that asks nothing of its world: registered by TFiche::Enregistrer(registre).
template <class TFiche>
struct TEcranSansMonde
{
    using Fiche = TFiche;
};

namespace ecrans {

template <class T>
struct TEcranDe
{
    using Type = TEcranDuMonde<T>;
};

template <class TFiche, auto AProjection>
struct TEcranDe<TEcranDuMonde<TFiche, AProjection>>
{
    using Type = TEcranDuMonde<TFiche, AProjection>;
};

template <class TFiche>
struct TEcranDe<TEcranSansMonde<TFiche>>
{
    using Type = TEcranSansMonde<TFiche>;
};

template <class T>
using EcranDe = typename TEcranDe<T>::Type;

template <class T>
inline constexpr bool SansMonde = false;
template <class TFiche>
inline constexpr bool SansMonde<TEcranSansMonde<TFiche>> = true;

// The screen E registered over what AMonde gives it (called at each request, made over the open
// base), or over nothing.
template <class E, class TRegistre, class TFournisseur>
void EnregistrerSurBase(TRegistre& ARegistre, TFournisseur AMonde)
{
    if constexpr (SansMonde<E>)
        E::Fiche::Enregistrer(ARegistre);
    else
        E::Fiche::Enregistrer(ARegistre, [AMonde] { return E::Projeter(AMonde()); });
}

// The screen E registered over its part of a world made for the program's life, or over nothing.
template <class E, class TRegistre, class TMonde>
void EnregistrerPermanent(TRegistre& ARegistre, TMonde& AMonde)
{
    if constexpr (SansMonde<E>)
        E::Fiche::Enregistrer(ARegistre);
    else
        E::Fiche::Enregistrer(ARegistre, E::ProjeterPermanent(AMonde));
}

template <class... TEcrans>
QString NomFamille()
{
    QString nom;
    ((nom += (nom.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromLatin1(EcranDe<TEcrans>::Fiche::NomClasse)),
     ...);
    return nom;
}

// A group of screens withdraws itself (every class it registered).
template <class TFiche, class TRegistre>
concept GroupeEcrans = requires(TRegistre& ARegistre) { TFiche::Retirer(ARegistre); };

template <class TFiche, class TRegistre>
void RetirerEcran(TRegistre& ARegistre)
{
    if constexpr (GroupeEcrans<TFiche, TRegistre>)
        TFiche::Retirer(ARegistre);
    else
        ARegistre.Retirer(QString::fromLatin1(TFiche::NomClasse));
}

template <class... TEcrans, class TRegistre>
void Retirer(TRegistre& ARegistre)
{
    (RetirerEcran<typename EcranDe<TEcrans>::Fiche>(ARegistre), ...);
}

} // namespace ecrans

namespace ecrans {

// The world of the open base as TMondeDeBase keeps it: its class forgotten, freed through the
// function made here.
template <class TMonde>
typename TMondeDeBaseGenerique::TFabriqueEffacee
Effacer(std::function<Possede<TMonde>(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)> AFabrique)
{
    return [fabrique = std::move(AFabrique)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
        return TMondeDeBaseGenerique::TMondeEfface(fabrique(ABase, AParametres).release(),
                                                   [](void* AMonde) { std::default_delete<TMonde>()(static_cast<TMonde*>(AMonde)); });
    };
}

// The maker of the world TMonde(base, settings, AArguments...) once the user's settings are read
// (nothing before). The arguments are kept by copy, and handed to each world made: a collaborator
// that outlives the family goes in as std::ref.
//
//   FairePossede<TEcransMonde<TMondeListeSalleProgramme, TFicheListeSalle>>(
//       ARegistre, ecrans::FabriqueMonde<TMondeListeSalleProgramme>(std::ref(ASelection)));
template <class TMonde, class... TArguments>
auto FabriqueMonde(TArguments... AArguments)
{
    return [... arguments = std::move(AArguments)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
        return AParametres ? FairePossede<TMonde>(ABase, *AParametres, arguments...) : Possede<TMonde>();
    };
}

} // namespace ecrans

template <class TRegistre, class TMonde, class... TEcrans>
class TEcransMondeDans final : public TMondeDeBase<TMonde>
{
public:
    // The world over the open base, or null while what it needs is not there (AParametres is
    // null until the user's settings are read).
    using TFabrique = std::function<Possede<TMonde>(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)>;

    // ARegistre outlives the family.
    explicit TEcransMondeDans(TRegistre& ARegistre, TFabrique AFabrique = FabriqueParDefaut())
        : TMondeDeBase<TMonde>(ecrans::NomFamille<TEcrans...>(), ecrans::Effacer<TMonde>(std::move(AFabrique))),
          FRegistre(ARegistre)
    {
        (ecrans::EnregistrerSurBase<ecrans::EcranDe<TEcrans>>(FRegistre, [this] { return this->Monde(); }), ...);
    }
    ~TEcransMondeDans() override
    {
        // The screens go first: no display asks for the world while it is freed.
        ecrans::Retirer<TEcrans...>(FRegistre);
        this->Fermer();
    }

    // TMonde(base, settings), once the user's settings are read.
    static TFabrique FabriqueParDefaut() { return ecrans::FabriqueMonde<TMonde>(); }

private:
    TRegistre& FRegistre;
};

template <class TMonde, class... TEcrans>
using TEcransMonde = TEcransMondeDans<TRegistreClassesCadres, TMonde, TEcrans...>;

template <class TMonde>
class TMondePartage final : public TMondeDeBase<TMonde>
{
public:
    using TFabrique = std::function<Possede<TMonde>(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)>;

    // ANom names the world when it fails to be made.
    TMondePartage(QString ANom, TFabrique AFabrique)
        : TMondeDeBase<TMonde>(std::move(ANom), ecrans::Effacer<TMonde>(std::move(AFabrique)))
    {
    }
};

template <class TRegistre, class TMonde, class... TEcrans>
class TEcransPermanentsDans final : public TFamilleEcrans
{
public:
    // ARegistre outlives the family; AMonde is its screens' world for the program's life.
    TEcransPermanentsDans(TRegistre& ARegistre, Possede<TMonde> AMonde)
        : TFamilleEcrans(ecrans::NomFamille<TEcrans...>()), FRegistre(ARegistre), FMonde(std::move(AMonde))
    {
        (ecrans::EnregistrerPermanent<ecrans::EcranDe<TEcrans>>(FRegistre, *FMonde), ...);
    }
    ~TEcransPermanentsDans() override { ecrans::Retirer<TEcrans...>(FRegistre); }

    // The world does not follow the bases.
    void Ouvrir(TBaseXiOV&, const TSourceParametres&) override {}
    void Fermer() override {}

    TMonde& Monde() { return *FMonde; }

private:
    TRegistre& FRegistre;
    Possede<TMonde> FMonde;
};

template <class TMonde, class... TEcrans>
using TEcransPermanents = TEcransPermanentsDans<TRegistreClassesCadres, TMonde, TEcrans...>;

} // namespace orv
