#pragma once
// TMondeListeModulesProgramme: the module list's world over the open base: the connected user's
// settings, rights and session access, the module visibility of his settings file, the column
// catalogue, the skinned boxes and in-place input, the family chooser, the owner dialog, the
// family pop-up of the global data module, the confirmed deletion of modules and the display
// engine. Its family (CreerEcransListeModules) makes it when a base has opened and frees it before the base
// closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/cursus/MondeListeCursusModulesProgramme.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/EcrListeModule.h"
#include "screens/cursus/modules/MondeListeModules.h"

#include <memory>

namespace orv {

class TParametresUtilisateur;
class TCatalogueColonnes;

// The modules as a kind of the program's curriculum list worlds.
struct TProgrammeListeModules
{
    using TInterface = IMondeListeModules;
    using TGenre = TGenreListeModules;
    static constexpr TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Modules;
    static uint8_t& ChampTri(TParametresUtilisateur& AParametres);
    static uint16_t ColonnesVisibles(const TCatalogueColonnes& ACatalogue);
};

extern template class TMondeListeCursusModulesProgramme<TProgrammeListeModules>;

class TMondeListeModulesProgramme final : public TMondeListeCursusModulesProgramme<TProgrammeListeModules>
{
public:
    // Both arguments outlive this object.
    TMondeListeModulesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    void RenseignerContexteTable(TContexteAffichageListeModule& AContexte) override;
    bool ChoisirProprietaire(TSXSkinListe& AListe) override;
    void BasculerVisibilite(uint32_t AModule) override;
    bool DetailExiste() override;
    bool Supprimer(const std::vector<uint32_t>& AModules) override;
};

} // namespace orv
