#pragma once
// TInfoColonneOVListeModule: one column of the module list. It reads its rows from the module
// row table, draws its title (the family column with the family button and the shown family's
// name, the eye column with the eye) and its cells (a heading across the whole line, the name
// of a module without subject in red, the owner in grey once he left the users base), and applies the
// user's in-place edits: code, name (and the creation of a module on the creation row),
// sub-families, owner, visibility.
//
//   auto col = FairePossede<TInfoColonneOVListeModule>(TParametresColonneListeModule{
//       table, liste, monde, panelFamille, TypeColonneModule::ColModuleLibelle, infos, 50, hint, true, apres});
//   liste.AjouterColonne(std::move(col));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/cursus/modules/ColonnesModules.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeModule;
class TCanevas;
class TSXSkinListe;
struct IMondeListeModules;
struct TypeAffichageListeModule;

// Longest code and name a module takes.
inline constexpr int32_t LongueurMaxCodeModule = 20;
inline constexpr int32_t LongueurMaxLibelleModule = 50;
// The red of the name of a module without subject, the grey of an owner or profile
// that left the users base (0x00BBGGRR).
inline constexpr int32_t CouleurModuleVide = 0x000000FF;
inline constexpr int32_t CouleurProprietaireModuleAbsent = 0x00808080;

struct TParametresColonneListeModule
{
    TAffichageListeModule& Table;
    TSXSkinListe& Liste;
    IMondeListeModules& Monde;
    // The family button's panel, placed in the family column's title (may be null).
    QWidget* PanelBtnFamille = nullptr;
    TypeColonneModule Genre = TypeColonneModule::ColModuleBidon;
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // After an edit changed these modules: their rows are updated, they are selected and the
    // selection is shown and published (the screen's answer).
    std::function<void(const std::vector<uint32_t>&)> MontrerModules;
};

class TInfoColonneOVListeModule : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVListeModule(const TParametresColonneListeModule& AParametres);

    TypeColonneModule Genre() const { return FGenre; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    bool LigneDuRang(int32_t ARow, TypeAffichageListeModule& ALigne);
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule);
    // The column's own input; true when the input goes on to the next line.
    bool EditerCode(const TypeAffichageListeModule& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool EditerLibelle(const TypeAffichageListeModule& ALigne, bool ACreation, int32_t ACol, int32_t ARow,
                       TypeToucheDeValidation& ATouche);
    void Refuser();
    bool LigneSuivanteEstModule(int32_t ARow);

    TypeInfosColonne FInfosColonne;
    TypeColonneModule FGenre;
    TAffichageListeModule& FTableAffichage;
    TSXSkinListe& FListeModules;
    IMondeListeModules& FMonde;
    QWidget* FPanelBtnFamille;
    std::function<void(const std::vector<uint32_t>&)> FMontrerModules;
};

} // namespace orv
