#pragma once
// TInfoColonneOVListeCursus: one column of the cursus list. It reads its rows from the cursus
// row table, draws its title (the family column with the family button and the shown family's
// name, the eye column with the eye) and its cells (a heading across the whole line, the name
// of an empty cursus in red, the owner in grey once he left the users base), and applies the
// user's in-place edits: code, name (and the creation of a cursus on the creation row),
// sub-families, owner, visibility.
//
//   auto col = FairePossede<TInfoColonneOVListeCursus>(TParametresColonneListeCursus{
//       table, liste, monde, panelFamille, TypeColonneCursus::ColCursusLibelle, infos, 50, hint, true, apres});
//   liste.AjouterColonne(std::move(col));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeCursus;
class TCanevas;
class TSXSkinListe;
struct IMondeListeCursus;
struct TypeAffichageListeCursus;

// Longest code and name a cursus takes.
inline constexpr int32_t LongueurMaxCodeCursus = 20;
inline constexpr int32_t LongueurMaxLibelleCursus = 50;
// The red of the name of a cursus without module nor subject, the grey of an owner or profile
// that left the users base (0x00BBGGRR).
inline constexpr int32_t CouleurCursusVide = 0x000000FF;
inline constexpr int32_t CouleurProprietaireAbsent = 0x00808080;

struct TParametresColonneListeCursus
{
    TAffichageListeCursus& Table;
    TSXSkinListe& Liste;
    IMondeListeCursus& Monde;
    // The family button's panel, placed in the family column's title (may be null).
    QWidget* PanelBtnFamille = nullptr;
    TypeColonneCursus Genre = TypeColonneCursus::ColCursusBidon;
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // After an edit changed these cursus: their rows are updated, they are selected and the
    // selection is shown and published (the screen's answer).
    std::function<void(const std::vector<uint32_t>&)> MontrerCursus;
};

class TInfoColonneOVListeCursus : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVListeCursus(const TParametresColonneListeCursus& AParametres);

    TypeColonneCursus Genre() const { return FGenre; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    bool LigneDuRang(int32_t ARow, TypeAffichageListeCursus& ALigne);
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule);
    // The column's own input; true when the input goes on to the next line.
    bool EditerCode(const TypeAffichageListeCursus& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool EditerLibelle(const TypeAffichageListeCursus& ALigne, bool ACreation, int32_t ACol, int32_t ARow,
                       TypeToucheDeValidation& ATouche);
    void Refuser();
    bool LigneSuivanteEstCursus(int32_t ARow);

    TypeInfosColonne FInfosColonne;
    TypeColonneCursus FGenre;
    TAffichageListeCursus& FTableAffichage;
    TSXSkinListe& FListeCursus;
    IMondeListeCursus& FMonde;
    QWidget* FPanelBtnFamille;
    std::function<void(const std::vector<uint32_t>&)> FMontrerCursus;
};

} // namespace orv
