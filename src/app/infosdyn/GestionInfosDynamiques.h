#pragma once
// The news manager: the mode of the service (0 off, 1 messages shown automatically, 2 only the
// priority-3 ones), the request started once at start-up, the news window, the read marks per
// login and the dynamic menu items built at the place the main menu gives. Everything it shows
// is read from the cache file each time; while the request runs nothing is offered.
//
//   auto g = CreerPartage<TGestionInfosDynamiques>(TConfigInfosDynamiques{dossier, reglages, {}});
//   g->SetStatut(LireModeInfosDynamiques());
//   g->InitialiserDemande(demande);                 // the worker starts
//   g->AfficherInfosDynamiques({1, 3}, false);      // at a menu update
//   g->GererMenusDynamiques(menu, place, baseChargee, false);
//
// Threads: the user-interface thread only; the request's worker shares only its state.

#include "app/infosdyn/HTMLAffichable.h"
#include "app/infosdyn/ReglagesServiceEditeur.h"

#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/InfosDynamiques.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace orv {

class TEtatRequeteInfosDyn;

struct TConfigInfosDynamiques
{
    // The user's application-data folder, where the cache lies.
    QString DossierCache;
    TReglagesServiceEditeur Reglages;
    // The news window; the skinned browser form when empty.
    std::function<std::unique_ptr<IHTMLAffichable>()> CreerFenetre;
};

// The stored mode (session value "Infos Dynamiques"): anything but 0, 1 or 2 reads as 2.
int32_t LireModeInfosDynamiques();
// Stores the mode; anything outside 0..2 is stored as 2.
void EcrireModeInfosDynamiques(int32_t AMode);

class TGestionInfosDynamiques : public TObjetInterfacable, public virtual IGestionInfosDynamiques
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionInfosDynamiques)

    explicit TGestionInfosDynamiques(TConfigInfosDynamiques AConfig);
    ~TGestionInfosDynamiques() override;

    int32_t GetStatut() override { return FMode; }
    void SetStatut(int32_t AStatut) override;
    // Starts the request (nothing when the mode is 0 or no address is known).
    void InitialiserDemande(const TypeDemandeInfosDynamiques& ADemande) override;
    void NotifierChangementUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) override;

    // No request running and a cache file present.
    bool InformationsDisponibles() const;
    // Shows the window when there is something to show: APriorites empty shows every matching
    // message (AForce: even when there is none); otherwise the unread messages of those
    // priorities not yet shown in this run.
    void AfficherInfosDynamiques(const QList<int32_t>& APriorites, bool AForce);
    // Builds (or with ASupprimer removes) the dynamic items of AMenu, at the position of APlace
    // (before it; at the end without it), once for each state of the base until removed.
    void GererMenusDynamiques(QMenu* AMenu, QAction* APlace, bool ABaseChargee, bool ASupprimer);

    QString FichierCache() const;
    // The running request's state (nothing before the request or once it ended and was seen).
    std::shared_ptr<TEtatRequeteInfosDyn> EtatRequete() const { return FEtat; }

private:
    bool IlYaDesMessagesAAfficher(QList<int32_t>& APriorites) const;
    void MarquerLesMessagesPrioritairesVus(const QList<int32_t>& APriorites);
    void AfficheNews(bool AForce, const QString& ALogin, const QList<int32_t>& APriorites);
    void ConstruireMenus(QMenu* AMenu, QAction* APlace);

    TConfigInfosDynamiques FConfig;
    int32_t FMode = 0;
    std::shared_ptr<TEtatRequeteInfosDyn> FEtat;
    bool FFenetreOuverte = false;
    bool FMenusBaseNonChargee = false;
    bool FMenusBaseChargee = false;
    TypeEnsCibleInfosDyn FCibles = CibleInfosDyn(TypeCibleInfosDyn::CID_Tous);
    TypeLoginCrypte FLogin;
    std::vector<TypeLoginCrypte> FLoginsPrioritairesVus;
    bool FPrioritairesVusAnonyme = false;
};

} // namespace orv
