#pragma once
// The menu form's commands on placement and lists, users and identifiers, mailing and booking
// requests, data exchange and updates, verification and developer tools, one binding per
// command; the grid commands bound to the current display's grid frames; the general items of
// the lists' context menus.
//
//   TGestionMenus gestion(menus, std::move(contexte));
//   gestion.Grille().SetEnsembleFrame(&ensemble);     // a grid screen is made
//
// It must go before the menu form; its handlers are unbound when it goes.
// Threads: the user-interface thread only.

#include "display/menus/CommandeMenu.h"
#include "platform/rtl/Possede.h"

#include <QList>

#include <memory>

class QAction;

namespace orv {

class TCommandesEchanges;
class TCommandesIdentifiants;
class TCommandesPlacement;
class TCommandesPublipostage;
class TCommandesVerification;
class TFicheMenus;
class TLiaisonGrilleMenus;
struct TContexteGestionMenus;

class TGestionMenus
{
public:
    TGestionMenus(TFicheMenus& AMenus, TContexteGestionMenus AContexte);
    ~TGestionMenus();
    TGestionMenus(const TGestionMenus&) = delete;
    TGestionMenus& operator=(const TGestionMenus&) = delete;

    TContexteGestionMenus& Contexte();
    TLiaisonGrilleMenus& Grille();
    const TCommandesPlacement& Placement() const;
    const TCommandesIdentifiants& Identifiants() const;
    const TCommandesPublipostage& Publipostage() const;
    const TCommandesEchanges& Echanges() const;
    const TCommandesVerification& Verification() const;
    // The two general items made at run time for the course extractions.
    QAction* ItemExtraireSelection() const;
    QAction* ItemAjouterALExtraction() const;
    // The commands it bound.
    QList<TypeCommandeMenu> CommandesLiees() const;
    // The picture of the lists' content command follows the filtering.
    void ActualiserInfoListe();

private:
    struct TDonnees;
    void Lier();
    Possede<TDonnees> F;
};

} // namespace orv
