#pragma once
// TBoutonOeil: the eye a list screen puts in its list's bottom scroll-bar area. It shows whether
// the user's data filter is on (the eye and its hint) or off (the greyed eye in the colours of
// the display kind, no hint), follows the setting "FiltrageDonnees" as it changes, and opens the
// display preferences when clicked. It owns neither the list nor the settings, only its button
// and its subscription.
//
//   FOeil = FairePossede<TBoutonOeil>(liste, parametres, typeAffichage, ouvrirPreferences);

#include "core/trace/CallbackNotification.h"

#include <QPointer>

#include <cstdint>
#include <functional>

namespace orv {

class TParametresUtilisateur;
class TPublisher;
class TSXFlatBoutonImage;
class TSXSkinListe;

class TBoutonOeil
{
public:
    // AOuvrirPreferences: the display preferences, "PRFAFF" page "PRFAFFAFFICHAGE", with the main
    // window's colours refreshed once validated. ASurFiltrageModifie: run after the eye followed a
    // change of the filter, for a list the main window's refresh does not reach (a settings page).
    TBoutonOeil(TSXSkinListe* AListe, TParametresUtilisateur* AParametresUtilisateur, int32_t AAffichage,
                std::function<void()> AOuvrirPreferences = {}, std::function<void()> ASurFiltrageModifie = {});
    ~TBoutonOeil();
    TBoutonOeil(const TBoutonOeil&) = delete;
    TBoutonOeil& operator=(const TBoutonOeil&) = delete;

    TSXFlatBoutonImage* Bouton() const { return FBtnOeil; }
    // Puts a new button in place of the previous one, for the filter as it stands.
    void Placer();
    void Click();

private:
    void SurModificationFiltrage(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    QPointer<TSXSkinListe> FListe;
    TParametresUtilisateur* FParametresUtilisateur;
    TPublisher* FPublisher = nullptr;
    int32_t FAffichage;
    std::function<void()> FOuvrirPreferences;
    std::function<void()> FSurFiltrageModifie;
    QPointer<TSXFlatBoutonImage> FBtnOeil;
};

} // namespace orv
