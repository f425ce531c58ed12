#pragma once
// The news manager: the mode of the service (0 off, 1 messages shown automatically, 2 only the
// priority-3 ones), the request started once at start-up, the news window, the read marks per
// login and the dynamic menu items built at the place the main menu gives. Everything it shows
// is read from the cache file each time; while the request runs nothing is offered.
//
//   auto g = CreerPartage<TGestionInfosDynamiques>(TConfigInfosDynamiques{dossier, reglages, {}});
//   g->SetStatut(LireModeInfosDynamiques());
//   g->InitialiserDemande(demande);                 // the worker starts
//   g->AfficherNews({1, 3}, false);                 // at a menu update
//   g->GererMenusDynamiques(menu, place, baseChargee, false);
//
// Threads: the user-interface thread only; the request's worker shares only its state, and its
// end reaches the manager as a call queued on the user-interface thread
// (SurFinThreadInfosDynamiques), after the worker has left the state's lock.

#include "app/infosdyn/HTMLAffichable.h"
#include "app/infosdyn/ReglagesServiceEditeur.h"

#include "core/objet/ObjetInterfacable.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/EnsembleInteger.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QObject;

namespace orv {

class TEtatRequeteInfosDyn;
struct TParametresRequeteInfosDyn;

struct TConfigInfosDynamiques
{
    // The user's application-data folder, where the cache lies.
    QString DossierCache;
    TReglagesServiceEditeur Reglages;
    // The news window; the skinned browser form when empty.
    std::function<Possede<IHTMLAffichable>()> CreerFenetre;
    // Starts the worker over the state (the network request when empty; tests hand a stand-in
    // that ends when they say).
    std::function<void(TParametresRequeteInfosDyn, std::shared_ptr<TEtatRequeteInfosDyn>)> LancerRequete;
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
    // Shows the news in a window made for the call and freed on every path; nothing while a
    // request runs or a news window is already open. APriorites empty: every matching message,
    // with the empty login, nothing marked as seen (AForceAffichage: even when there is none).
    // Otherwise the unread messages of those priorities (repeated values count once) when the
    // state says there are some, then marked as seen. Nothing of a failure goes out.
    void AfficherNews(const QList<int32_t>& APriorites, bool AForceAffichage) override;
    // The click of the "see the news" menu item: every message, shown even when there is none.
    void SurClicNews(QObject* ASender);
    // The request's worker has ended (queued on the user-interface thread): the request and its
    // lock go; the news can show again.
    void SurFinThreadInfosDynamiques(QObject* ASender);
    // Builds (or with ASupprimer removes) the dynamic items of AMenu, at the position of APlace
    // (before it; at the end without it), once for each state of the base until removed.
    void GererMenusDynamiques(QMenu* AMenu, QAction* APlace, bool ABaseChargee, bool ASupprimer) override;

    QString FichierCache() const;
    // The running request's state, with the lock it shares with the worker (nothing before the
    // request and once its end was handled).
    std::shared_ptr<TEtatRequeteInfosDyn> EtatRequete() const { return FEtat; }
    // The news window while AfficherNews shows it, otherwise nothing.
    IHTMLAffichable* FicheBrowser() const { return FFicheBrowserInfoDynamiques.get(); }

    // The state of the read marks of this run: whether the priority messages (1, 3) were seen
    // anonymously, else which of 1 to 3 there is something to show for (removing 1 and 3 when
    // already seen); and marking them seen.
    bool IlYaDesMessagesAAfficher(EnsembleInteger& APriorites) const;
    void MarquerLesMessagesPrioritairesVus(const EnsembleInteger& APriorites);

private:
    Possede<IHTMLAffichable> CreerFenetre();
    void AfficheNewsStd(IHTMLAffichable& AFenetre, const EnsembleInteger& APriorites, const QString& ALogin,
                        bool AForceAffichage);
    void ConstruireMenus(QMenu* AMenu, QAction* APlace);

    TConfigInfosDynamiques FConfig;
    int32_t FMode = 0;
    std::shared_ptr<TEtatRequeteInfosDyn> FEtat;
    // Receives the worker's end on the user-interface thread; goes with the manager.
    Possede<QObject> FContexteFin;
    Possede<IHTMLAffichable> FFicheBrowserInfoDynamiques;
    bool FMenusBaseNonChargee = false;
    bool FMenusBaseChargee = false;
    TypeEnsCibleInfosDyn FCibles = CibleInfosDyn(TypeCibleInfosDyn::CID_Tous);
    TypeLoginCrypte FLogin;
    std::vector<TypeLoginCrypte> FLoginsPrioritairesVus;
    bool FPrioritairesVusAnonyme = false;
};

} // namespace orv
