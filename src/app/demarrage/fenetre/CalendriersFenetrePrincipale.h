#pragma once
// The main window's week panel bound to the connected user's calendars while a base is shown:
// its calendar list, the choice of the current calendar with the period buttons, the week hints.
//
//   TCalendriersFenetrePrincipale calendriers;
//   calendriers.Ouvrir(ecran.ObjetDomaine());   // the base and the user's settings loaded
//   calendriers.Fermer();                       // before the base closes

#include "platform/rtl/Possede.h"

#include <QPointer>

#include <memory>

namespace orv {

class TCalendriersUtilisateurConnecte;
class TSXSkinObjetDomaine;
class TypeFicheCours;

class TCalendriersFenetrePrincipale
{
public:
    TCalendriersFenetrePrincipale();
    ~TCalendriersFenetrePrincipale();

    // Nothing without a panel, an open base, the user's settings or his visibility.
    void Ouvrir(TSXSkinObjetDomaine* APanneau);
    void Fermer();
    // The panel's calendar follows the sheet's classes (nothing while closed).
    void SuivreFicheCours(const TypeFicheCours& AFiche);

private:
    // Guarded: the window may go before the binding.
    QPointer<QObject> FPanneau;
    Possede<TCalendriersUtilisateurConnecte> FCalendriers;
};

} // namespace orv
