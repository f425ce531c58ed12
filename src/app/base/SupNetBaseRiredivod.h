#pragma once
// TSupNetBaseRiredivod: the base object of the single-workstation edition, one per base rank.
// What it adds to the graphical client's base:
//
//   - the open modes tried in turn: read-write alone while a base is created or copied for a
//     save-as, read-only alone when the user only consults, otherwise read-write then read-only;
//   - its lock failures go through the edition's manager (the cause's text, no read-only retry
//     after a failed read-write lock);
//   - after loading a base of an older version (version, sub-version, release), the per-user
//     files left next to the base file move into the base's per-user folder and the base's
//     web-publication settings are checked;
//   - the screens follow the base: before a reading the shared selection dialog forgets its
//     choices and the menu form refreshes its week-set object; at the end of a loading the
//     automatic-save timer is armed again and the week-set panel takes the user's current week
//     set; before a loaded base is closed, the menu form refreshes and the panel is hidden;
//   - a save-as never copies the connected user's settings file: the base writes it again.
//
// It derives from the graphical client's layer (TSupNetBaseClientGraphique: the table
// notifications of the base of rank 0).

#include "app/base/SupNetBaseClientGraphique.h"

namespace orv {

class TSupNetBaseRiredivod : public TSupNetBaseClientGraphique
{
public:
    using TSupNetBaseClientGraphique::TSupNetBaseClientGraphique;

    // Takes the edition's lock-failure manager (showing its messages in the environment's
    // message box).
    void AfterConstruction() override;
    void SetEnvironnement(const TEnvironnementBaseClient& AEnvironnement) override;

    TypeStrategiesOuverture StrategiesOuvertureParDefaut() override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override;
    bool PreparerChargement(TypeOptionsChargement AOptions) override;
    bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                            IProgression* AProgression) override;
    void FermerBase() override;
    // The settings file of the connected user is left out of the files a save-as copies.
    bool SansCopieInfosUtilisateur() const override { return true; }

    // What the last loading moved and kept of the per-user files of an older base.
    const TResultatMigrationFichiersUtilisateurs& DerniereMigration() const { return FDerniereMigration; }

private:
    void PrendreGestionnaireVerrouillage();

    TResultatMigrationFichiersUtilisateurs FDerniereMigration;
};

} // namespace orv
