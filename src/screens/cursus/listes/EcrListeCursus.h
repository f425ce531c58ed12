#pragma once
// TFicheListeCursus: the cursus list, primary list of the cursus display: the curriculum list
// screen (TFicheListeCursusModules) over cursus. One row per cursus of the user's extraction, or
// the cursus grouped under the sub-families of a cursus family; the creation row, in-place
// edits of code, name, sub-families, owner and visibility, deletion after confirmation. Its
// selection is published in the GL_Cursus entry of InfosListes (the cursus detail and the menus
// read it), and GenreListeCourante is GL_Cursus while it exists.
//
//   TFicheListeCursus::Enregistrer(registre, [&]() -> IMondeListeCursus* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "platform/rtl/StatutOu.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/FicheListeCursusModules.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TInfoColonneOVListeCursus;
class TRegistreClassesCadres;
struct IMondeListeCursus;

// The cursus as a kind of the curriculum list screen.
struct TGenreListeCursus : TGenreTableCursus
{
    using TMonde = IMondeListeCursus;
    using TTable = TAffichageListeCursus;
    using TColonne = TInfoColonneOVListeCursus;

    static constexpr TypeGenreListe Genre = TypeGenreListe::GL_Cursus;
    static constexpr TypeEnumereListe EnumereListe = TypeEnumereListe::ListeAffichageCursus;
    static constexpr const char* SuffixeObjets = "Cursus";
    static constexpr const char16_t* CleTitre = u"SupConstCursus1";
    static constexpr const char16_t* CleTitreParCumul = u"EcrListeCursusTitreOrdonnesPar";
    static constexpr const char16_t* CleCreation = u"EcrListeCursusCliquez";
    static constexpr TCol ColBidon = TCol::ColCursusBidon;
    static constexpr bool DureeCentree = false;
    static constexpr int32_t LongueurMaxCode = 20;
    static constexpr int32_t LongueurMaxLibelle = 50;
    // The red of the name of a cursus without module nor subject (0x00BBGGRR).
    static constexpr int32_t CouleurVide = 0x000000FF;
    // The world keeps the catalogue's widths by size class.
    static constexpr bool AvecComposition = true;

    static const std::vector<TColonneCursusModules<TCol>>& Colonnes();
    static QList<uint32_t> GroupesMenuGeneral() { return {4}; }
    static void CompleterContexte(TContexte& AContexte);
    static bool Existe(TMonde& AMonde, uint32_t ANumero);
    static QString NomSelonParametres(TMonde& AMonde, uint32_t ANumero);
    // The service's creation and changes; false when it refused (it told why).
    static TStatutOu<uint32_t> Creer(TBaseXiOV& ABase, const QString& ALibelle);
    static bool ModifierCode(TBaseXiOV& ABase, uint32_t ANumero, const QString& ACode);
    static bool ModifierLibelle(TBaseXiOV& ABase, uint32_t ANumero, const QString& ALibelle);
    // The record made or changed joins the user's extraction.
    static void MarquerExtrait(TMonde& AMonde, uint32_t ANumero);
    // The extracted cursus over the usable ones.
    static QString TexteExtraction(TMonde& AMonde, const TContexte* AContexte);
};

extern template class TFicheListeCursusModules<TGenreListeCursus>;

class TFicheListeCursus final : public TFicheListeCursusModules<TGenreListeCursus>
{
public:
    static constexpr const char* NomClasse = "TFicheListeCursus";
    using TFournisseurMonde = std::function<IMondeListeCursus*()>;
    using TFicheListeCursusModules::TFicheListeCursusModules;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);
};

// Deletes the cursus of the shared GL_Cursus selection after confirmation (cursus in use and
// vanished ones are never sent to the service), then refreshes the current display
// (AActualiser, may be empty); the menus' deletion of the selection.
void SupprimerCursusSelectionnes(TBaseXiOV& ABase, const std::function<void()>& AActualiser);

} // namespace orv
