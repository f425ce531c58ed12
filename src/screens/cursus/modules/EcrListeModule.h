#pragma once
// TFicheListeModules: the module list, primary list of the module display ("MODULES" of the
// modules and cursus tab): the curriculum list screen (TFicheListeCursusModules) over modules.
// One row per module the user may see, or the modules grouped under the sub-families of a module
// family; the creation row, in-place edits of code, name, families, owner and visibility,
// deletion after confirmation. Its selection is published in the GL_Module entry of InfosListes
// (each module once, whatever the headings it shows under; the module detail and the menus read
// it), and GenreListeCourante is GL_Module while it exists.
//
//   TFicheListeModules::Enregistrer(registre, [&]() -> IMondeListeModules* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "platform/rtl/StatutOu.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/listes/FicheListeCursusModules.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TInfoColonneOVListeModule;
class TRegistreClassesCadres;
struct IMondeListeModules;

// The modules as a kind of the curriculum list screen.
struct TGenreListeModules : TGenreTableModules
{
    using TMonde = IMondeListeModules;
    using TTable = TAffichageListeModule;
    using TColonne = TInfoColonneOVListeModule;

    static constexpr TypeGenreListe Genre = TypeGenreListe::GL_Module;
    static constexpr TypeEnumereListe EnumereListe = TypeEnumereListe::ListeAffichageModule;
    static constexpr const char* SuffixeObjets = "Modules";
    static constexpr const char16_t* CleTitre = u"SupConstModules";
    static constexpr const char16_t* CleTitreParCumul = u"EcrListeModuleTitreOrdonnesPar";
    static constexpr const char16_t* CleCreation = u"EcrListeModuleCliquez";
    static constexpr TCol ColBidon = TCol::ColModuleBidon;
    static constexpr bool DureeCentree = true;
    static constexpr int32_t LongueurMaxCode = 20;
    static constexpr int32_t LongueurMaxLibelle = 50;
    // The red of the name of a module without subject (0x00BBGGRR).
    static constexpr int32_t CouleurVide = 0x000000FF;
    // The module world keeps no catalogue widths by size class: the list keeps its own layout.
    static constexpr bool AvecComposition = false;

    static const std::vector<TColonneCursusModules<TCol>>& Colonnes();
    static QList<uint32_t> GroupesMenuGeneral() { return {1, 3, 9, 34, 40}; }
    static void CompleterContexte(TContexte& AContexte);
    static bool Existe(TMonde& AMonde, uint32_t ANumero);
    static QString NomSelonParametres(TMonde& AMonde, uint32_t ANumero);
    // The service's creation and changes; false when it refused (it told why).
    static TStatutOu<uint32_t> Creer(TBaseXiOV& ABase, const QString& ALibelle);
    static bool ModifierCode(TBaseXiOV& ABase, uint32_t ANumero, const QString& ACode);
    static bool ModifierLibelle(TBaseXiOV& ABase, uint32_t ANumero, const QString& ALibelle);
    // The record made or changed joins the user's extraction.
    static void MarquerExtrait(TMonde& AMonde, uint32_t ANumero);
    // The extracted visible modules over the visible ones.
    static QString TexteExtraction(TMonde& AMonde, const TContexte* AContexte);
};

extern template class TFicheListeCursusModules<TGenreListeModules>;

class TFicheListeModules final : public TFicheListeCursusModules<TGenreListeModules>
{
public:
    static constexpr const char* NomClasse = "TFicheListeModules";
    using TFournisseurMonde = std::function<IMondeListeModules*()>;
    using TFicheListeCursusModules::TFicheListeCursusModules;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // 0 the modules of the base, 1 those the user may see, 2 the extracted ones among them.
    uint32_t NombreModulesSelonExtraction(int32_t AGenre);
};

// Deletes the modules of the shared GL_Module selection after confirmation (modules in a cursus
// and vanished ones are never sent to the service), then refreshes the current display
// (AActualiser, may be empty); the menus' deletion of the selection. Whether the user confirmed.
bool SupprimerModulesSelectionnes(TBaseXiOV& ABase, const std::function<void()>& AActualiser);

} // namespace orv
