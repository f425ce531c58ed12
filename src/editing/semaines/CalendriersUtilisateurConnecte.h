#pragma once
// The connected user's calendars as the week-set widgets read them: the calendars his
// visibility lets through, in label order, and his current calendar kept in his settings.
//
//   TCalendriersUtilisateurConnecte calendriers(*visibilites, *parametres);
//   LierCalendriersObjetDomaine(objet, base, calendriers);

#include "editing/semaines/CalendriersObjetDomaine.h"

namespace orv {

class TParametresUtilisateur;
class TVisibilites;

class TCalendriersUtilisateurConnecte : public ICalendriersUtilisateur
{
public:
    // Both must outlive the object.
    TCalendriersUtilisateurConnecte(const TVisibilites& AVisibilites, TParametresUtilisateur& AParametres)
        : FVisibilites(AVisibilites), FParametres(AParametres)
    {
    }

    uint32_t CalendrierVisibleDeRang(uint32_t ARang) const override;
    void DefinirCalendrierCourant(uint32_t ANumero) override;
    uint32_t NombreCalendriersVisibles() const override;
    uint32_t RangCalendrierVisible(uint32_t ANumero) const override;
    uint32_t CalendrierCourant() const override;

private:
    const TVisibilites& FVisibilites;
    TParametresUtilisateur& FParametres;
};

} // namespace orv
