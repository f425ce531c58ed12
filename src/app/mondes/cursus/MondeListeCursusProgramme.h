#pragma once
// TMondeListeCursusProgramme: the cursus list's world over the open base: the connected user's
// settings, rights and session access, the cursus visibility of his settings file, the column
// catalogue, the skinned boxes and in-place input, the family pop-up of the global data module
// and the display engine. Its family (CreerEcransListeCursus) makes it when a base has opened and frees it
// before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/cursus/MondeListeCursusModulesProgramme.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/EcrListeCursus.h"
#include "screens/cursus/listes/MondeListeCursus.h"

#include <memory>

namespace orv {

class TCatalogueColonnes;
class TParametresUtilisateur;

// The cursus as a kind of the program's curriculum list worlds.
struct TProgrammeListeCursus
{
    using TInterface = IMondeListeCursus;
    using TGenre = TGenreListeCursus;
    static constexpr TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Cursus;
    static uint8_t& ChampTri(TParametresUtilisateur& AParametres);
    static uint16_t ColonnesVisibles(const TCatalogueColonnes& ACatalogue);
};

extern template class TMondeListeCursusModulesProgramme<TProgrammeListeCursus>;

class TMondeListeCursusProgramme final : public TMondeListeCursusModulesProgramme<TProgrammeListeCursus>
{
public:
    // Both arguments outlive this object.
    TMondeListeCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    void RenseignerContexteTable(TContexteAffichageListeCursus& AContexte) override;
    std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) override;
    bool ChoisirProprietaire(TSXSkinListe& AListe) override;
    void BasculerVisibilite(uint32_t ACursus) override;
    bool DetailExiste() override;
    bool Supprimer(const std::vector<uint32_t>& ACursus) override;
};

} // namespace orv
