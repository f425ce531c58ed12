#pragma once
// TMondeDisponibiliteStandardProgramme: the default availability page's world over the open base:
// its time grid, the user's pen (his settings), the main window's list, the
// standard teacher and promotion (the blank resource of their kind), their wishes and
// unavailabilities read and written over the whole year in one transaction; the host's part
// (access, alert) is THoteEcranProgramme's.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "screens/parametres/disponibilites/MondeDisponibiliteStandard.h"

namespace orv {

class TBaseXiOV;

class TMondeDisponibiliteStandardProgramme : public THoteEcranProgramme<IMondeDisponibiliteStandard>
{
public:
    // The base outlives the world.
    explicit TMondeDisponibiliteStandardProgramme(TBaseXiOV& ABase);
    ~TMondeDisponibiliteStandardProgramme() override;

    TTempsJoursHoraires Temps() override;
    bool OngletPromotions() override;
    uint32_t RessourceStandard(TypeRessourceStandard AGenre) override;
    void LireDisponibilites(uint32_t ARessource, TypeTableauParPlace& ATableau) override;
    TStatut EcrireDisponibilites(uint32_t ARessource, const TypeTableauParPlace& ATableau) override;
    TypeGenreDisponibilite GenrePinceau() override;
    void DefinirGenrePinceau(TypeGenreDisponibilite AGenre) override;
    void Patienter(const QString& ATexte, const std::function<void()>& AAction) override;
    const TParametresLibelleHeure* LibellesHeure() override;
    IServiceLibelleHeure* ServiceLibelleHeure() override;

private:
    TBaseXiOV& FBase;
    IPtr<IServiceLibelleHeure> FServiceLibelleHeure;
    // The pen while the user's settings are not loaded.
    TypeGenreDisponibilite FPinceau = TypeGenreDisponibilite::GRDisponibilite;
};

} // namespace orv
