#pragma once
// Makes the three display engines when the graphical application launches: the main engine over
// the main window's work groups (filled by the main window) with the application's events
// manager, the settings and preferences engines over the trees their windows give. Registered
// in the extension registry under IFabriqueMoteursAffichage:
//
//   EnregistrerFabriqueMoteursAffichage(std::move(creation));   // before the application launches

#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/ServicesClient.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TMulticastEventsManager;

// What the engines are made with; an empty maker gives an empty tree, an empty source no events
// manager.
struct TCreationMoteursAffichage
{
    std::function<Possede<TSXGroupesDeTravail>()> GroupesParametres;
    std::function<Possede<TSXGroupesDeTravail>()> GroupesPreference;
    std::function<TMulticastEventsManager*()> GestionnaireEvenements;
    std::function<void()> CreerMenuContextuel;
    std::function<void()> LibererMenuContextuel;
};

class TFabriqueMoteursAffichage : public TObjetInterfacable, public virtual IFabriqueMoteursAffichage
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFabriqueMoteursAffichage)
    explicit TFabriqueMoteursAffichage(TCreationMoteursAffichage ACreation = {});

    IPtr<IMoteurAffichage> CreerMoteurAffichage() override;
    IPtr<IMoteurAffichageParametre> CreerMoteurAffichageParametre() override;
    IPtr<IMoteurAffichageParametresPref> CreerMoteurAffichageParametresPref() override;
    void CreerMenuContextuel() override;
    void LibererMenuContextuel() override;

private:
    TCreationMoteursAffichage FCreation;
};

void EnregistrerFabriqueMoteursAffichage(TCreationMoteursAffichage ACreation = {});
void RetirerFabriqueMoteursAffichage();

} // namespace orv
