#pragma once
// TMondeModificationTraductionProgramme: the label customisation page's world over the open
// base: its customisation block as stored, the customisation service (a refusal answers its
// reason), the keys of the four words the program captured, the access mode and the connected
// user's administration of the server profile, and the program's boxes and in-place input.
//
// Threads: the user-interface thread only.

#include "screens/parametres/traduction/MondeModificationTraduction.h"

namespace orv {

class TBaseXiOV;

class TMondeModificationTraductionProgramme : public IMondeModificationTraduction
{
public:
    // Both outlive the world.
    TMondeModificationTraductionProgramme(TBaseXiOV& ABase, const TLibellesPersonnalisables& ALibelles);

    bool AvecRemplacement() override;
    QString Traduction(const QString& AClef) override;
    TStatut ModifierAvecRemplacement(bool AAvecRemplacement) override;
    TStatut ModifierOuAjouterTraductions(const QString& AClef, const QString& AValeur) override;
    const TLibellesPersonnalisables& Libelles() override { return FLibelles; }
    bool Consultation() override;
    bool AdministrateurProfilServeur() override;
    void Alerte(const QString& AMessage) override;
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override;

private:
    TBaseXiOV& FBase;
    const TLibellesPersonnalisables& FLibelles;
};

} // namespace orv
