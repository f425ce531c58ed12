#pragma once
// TDemandeParametresInternet: the settings dialog as the senders meet it. EditerParametres shows
// it on a record; DemanderParametresSmtp (what every batch of mails asks before it sends) answers
// the stored settings when they are complete, else opens the dialog on them and stores what the
// user validates; the user's "Annuler" stops the send and stores nothing.
//
//   TDemandeParametresInternet demande;
//   TEnvoiCourriersHtmlOV lot(demande);        // the batch asks it when it sends
//   TypeParametresSmtp p = DemanderParametresSmtp();    // raises when the user gives up
//
// Threads: the user-interface thread only.

#include "mail/envoi/DemandeParametresSmtp.h"
#include "platform/rtl/Statut.h"

#include <functional>

class QWidget;

namespace orv {

class TCustomTraceur;

// Where the settings are kept: the user's settings store unless a caller hands another.
struct TReglagesParametresInternet
{
    std::function<TypeParametresSmtp()> Lire;
    std::function<TStatut(const TypeParametresSmtp&)> Ecrire;
};

class TDemandeParametresInternet : public IDemandeParametresSmtp
{
public:
    // AParent: the window the dialog shows over (none: the application's).
    explicit TDemandeParametresInternet(QWidget* AParent = nullptr, TReglagesParametresInternet AReglages = {});

    // The dialog on AParametres: true with the validated values copied into it; false, the
    // record unchanged, when the user cancels.
    bool EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur = nullptr);
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override;

private:
    QWidget* FParent;
    TReglagesParametresInternet FReglages;
};

// Usable settings for a send, the dialog opened when the stored ones are incomplete; raises
// EEnvoiCourriersAnnule ("Les paramètres internet sont incomplets.") when the user cancels.
TypeParametresSmtp DemanderParametresSmtp(QWidget* AParent = nullptr);

} // namespace orv
