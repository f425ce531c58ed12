#pragma once
// TMondeModificationTraductionProgramme: the label customisation page's world over the open
// base: its customisation block as stored, the customisation service (a refusal answers its
// reason), the keys of the four words the program captured, the access mode and the connected
// user's administration of the server profile; the host's part (access, boxes, in-place input) is
// THoteEcranProgramme's, made without the user's settings (the page's questions always asked).
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/parametres/traduction/MondeModificationTraduction.h"

namespace orv {

class TBaseXiOV;

class TMondeModificationTraductionProgramme : public THoteEcranProgramme<IMondeModificationTraduction>
{
public:
    // Both outlive the world.
    TMondeModificationTraductionProgramme(TBaseXiOV& ABase, const TLibellesPersonnalisables& ALibelles);

    bool AvecRemplacement() override;
    QString Traduction(const QString& AClef) override;
    TStatut ModifierAvecRemplacement(bool AAvecRemplacement) override;
    TStatut ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) override;
    const TLibellesPersonnalisables& Libelles() override { return FLibelles; }
    bool AdministrateurProfilServeur() override;

private:
    TBaseXiOV& FBase;
    const TLibellesPersonnalisables& FLibelles;
};

} // namespace orv
