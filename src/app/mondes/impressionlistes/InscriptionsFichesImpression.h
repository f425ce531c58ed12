#pragma once
// TInscriptionsFichesImpression: the print dialogs' makers a print of the program registers in the
// registry of print dialogs, each under its dialog's class name, for as long as this object lives:
// its destruction takes every one of them out again, so that the registry never makes a dialog
// over a world that is gone. FabriqueFiche and FabriqueFicheTrouvee make the usual maker: the
// dialog over its world when that world is ready (its Disponible()), nothing otherwise (between
// bases, before the user's column catalogue is there), so that the print is then not offered.
//
//   FMonde(FairePossede<TMondeImpressionCursusProgramme>(...)),
//   FInscriptions(ARegistre, NomClasseFicheImpCursus, FabriqueFiche<TFicheImpCursus>(*FMonde))
//
// A print declares its world before its inscriptions, so that the makers go before the world.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"

#include <QString>

#include <utility>
#include <vector>

namespace orv {

class TInscriptionsFichesImpression
{
public:
    // ARegistre outlives this object.
    explicit TInscriptionsFichesImpression(TRegistreFichesImpression& ARegistre) : FRegistre(ARegistre) {}
    TInscriptionsFichesImpression(TRegistreFichesImpression& ARegistre, const char* AClasse,
                                  TRegistreFichesImpression::TFabrique AFabrique)
        : FRegistre(ARegistre)
    {
        Inscrire(AClasse, std::move(AFabrique));
    }
    ~TInscriptionsFichesImpression()
    {
        for (const QString& classe : FClasses)
            FRegistre.Retirer(classe);
    }
    TInscriptionsFichesImpression(const TInscriptionsFichesImpression&) = delete;
    TInscriptionsFichesImpression& operator=(const TInscriptionsFichesImpression&) = delete;

    // Registers AFabrique under the dialog's class name AClasse (Latin-1).
    void Inscrire(const char* AClasse, TRegistreFichesImpression::TFabrique AFabrique)
    {
        FClasses.push_back(QString::fromLatin1(AClasse));
        FRegistre.Enregistrer(FClasses.back(), std::move(AFabrique));
    }

private:
    TRegistreFichesImpression& FRegistre;
    std::vector<QString> FClasses;
};

// The maker of a TFiche over the world ATrouver answers at each call (null between bases): nothing
// without a world or while it is not ready.
template <class TFiche, class TTrouver>
TRegistreFichesImpression::TFabrique FabriqueFicheTrouvee(TTrouver ATrouver)
{
    return [ATrouver = std::move(ATrouver)](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        auto* monde = ATrouver();
        return monde && monde->Disponible() ? FairePossede<TFiche>(*monde, AProprietaire).release() : nullptr;
    };
}

// The maker of a TFiche over AMonde, which outlives the registration: nothing while it is not ready.
template <class TFiche, class TMonde>
TRegistreFichesImpression::TFabrique FabriqueFiche(TMonde& AMonde)
{
    return FabriqueFicheTrouvee<TFiche>([monde = &AMonde] { return monde; });
}

} // namespace orv
