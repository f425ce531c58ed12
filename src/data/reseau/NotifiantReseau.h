#pragma once
// TNetNotifiantReseau: hands committed modification commands to the other clients of a server,
// grouped in batches. Commands wait in a first-in first-out queue; when more than Seuil commands
// wait, a batch of NbNotifications + 1 commands is sent at once (a batch parameter of 0 sends
// everything); outside a server processing, and at its end, everything that waits is sent. A
// batch of one command is executed alone, larger ones inside a TNotificationsReseau; each is
// executed asynchronously and freed once sent. The time spent sending is traced in the simple
// trace "LenteursImportOzM".
//
// In this edition the single-workstation base creates no notifier; notifications would reach no
// party and be dropped.
//
//   TNetNotifiantReseau n(5, 2, 0);
//   n.AjouterCommandesModif(std::move(commandes));   // the notifier owns them from now on

#include "data/reseau/CommandeModification.h"
#include "platform/rtl/Possede.h"

#include <deque>
#include <memory>
#include <vector>

namespace orv {

using TListeCommandesModif = std::vector<Possede<TCommandeModification>>;

class TNetNotifiantReseau : public TObject
{
public:
    TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales);
    ~TNetNotifiantReseau() override;
    TNetNotifiantReseau(const TNetNotifiantReseau&) = delete;
    TNetNotifiantReseau& operator=(const TNetNotifiantReseau&) = delete;

    int32_t Seuil() const { return FSeuil; }
    // Ignored when 0 or less; lowers the batch parameter with it when needed.
    void SetSeuil(int32_t AValeur);
    int32_t NbNotifications() const { return FNbNotifications; }
    // Kept only when greater than 0 and not greater than the threshold.
    void SetNbNotifications(int32_t AValeur);

    // Takes the committed commands (after they were written to the file).
    void AjouterCommandesModif(TListeCommandesModif ACommandes);
    void CommencerTraitementReseau();
    void TerminerTraitementReseau();

    int32_t NombreEnAttente() const { return static_cast<int32_t>(FBuffer.size()); }
    uint32_t NbModifications() const { return FNbModifications; }
    uint32_t TempsNotification() const { return FTempsNotification; }

private:
    void EnvoyerNotifications(int32_t ANbNotifications);
    void TracerEtRemettreAZero();

    int32_t FAutorisationsSpeciales;
    std::deque<Possede<TCommandeModification>> FBuffer;
    int32_t FSeuil = 0;
    int32_t FNbNotifications = 0;
    bool FTraitementReseauEnCours = false;
    uint32_t FNbModifications = 0;
    uint32_t FTempsNotification = 0;
};

} // namespace orv
