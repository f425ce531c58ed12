#pragma once
// The application classes of the graphical client:
//
//   - TApplicationClientGraphique (over TApplicationOVBase, ApplicationOVBase.h): sets up what a
//     client with screens needs (display engines, contextual menu, the manager of the graphical
//     objects tied to the loaded base) and tells the news service which kind of user is
//     connected.
//
// And the launch of a program with raised rights, a helper of the common application (not
// available on this platform). The waiting window is made by the application layer's dialogues
// (DonnerDialoguesApplication().CreerFichePatience).

#include "data/utilisateurs/ApplicationOVBase.h"
#include "platform/rtl/Statut.h"
#include "values/numerique/LoginCrypte.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TApplicationClientGraphique : public TApplicationOVBase
{
public:
    TApplicationClientGraphique();
    ~TApplicationClientGraphique() override;
    QString NomClasse() const override { return QStringLiteral("TApplicationClientGraphique"); }

    // The contextual menu and the manager of the loaded base's graphical objects.
    void Initialize() override;
    // Then the three display engines, registered in the extension registry.
    void LancerApplication() override;
    // The mail headings released, the menu and the manager freed, the engines removed.
    void Finalize() override;
    // The inherited answer; when it left no target and a server profile is current: everybody,
    // plus the super user's, else the profile administrator's, else the consultant's (level 3)
    // target; and the connected user's login.
    void TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin) override;

    // The display engines made by the screens and registered under their interfaces; removed.
    static void EnregistrerMoteursAffichage();
    static void RetirerMoteursAffichage();

protected:
    // The manager of the loaded base's graphical objects (its course sheets); null before
    // Initialize made it and after Finalize.
    IInterface* GestionObjetGraphiqueBaseCharge() const { return FGestionObjetGraphiqueBaseCharge.get(); }

private:
    IPtr<IInterface> FGestionObjetGraphiqueBaseCharge;
};

// Runs a program with administrator rights ("runas"), waiting for it at most AAttenteMs when not
// 0. Not available on this platform: a failure saying so.
TStatut LancerAvecDroitsAdministrateur(const QString& AProgramme, const QString& AParametres, uint32_t AAttenteMs);

} // namespace orv
