#pragma once
// TFicheParametreModificationTraduction: the settings page where the establishment renames four
// domain words (subject, teacher, promotion, grouping), singular and plural, for every user of
// the base. Each row shows the default word and the custom one, typed in place (30 characters;
// an empty word removes the customisation). Two radio buttons choose between replacing the
// words and completing them; only an administrator of the server profile outside consultation
// may change them, and the choice is stored when the page is left. A custom word that cannot be
// stored, or a mode the base refused, is told with the reason.
//
//   TFicheParametreModificationTraduction::Enregistrer(registre, [&]() -> IMondeModificationTraduction* { return monde; });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageParametre.h"

#include "controls/listes/TypesListe.h"

#include <QString>

#include <cstdint>

class QLabel;
class QRadioButton;

namespace orv {

class TInfoColonneOVParamModifTraduction;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeModificationTraduction;

// Longest custom word.
inline constexpr int32_t LongueurMaxLibellePersonnalise = 30;

class TFicheParametreModificationTraduction : public TImplFrameAffichageParametre,
                                              public TEcranSurMonde<TFicheParametreModificationTraduction, IMondeModificationTraduction>
{
public:
    static constexpr const char* NomClasse = "TFicheParametreModificationTraduction";

    TFicheParametreModificationTraduction(QWidget* AProprietaire, IMondeModificationTraduction& AMonde);
    // Stores the mode when it changed.
    ~TFicheParametreModificationTraduction() override;

    void Actualiser() override;
    // The mode chosen on the page sent when it differs from the base's; a refusal is told and
    // the buttons show the stored mode again. Whether the base now holds the page's mode.
    bool EnregistrerMode();

    // The text of a data cell as drawn (ALigne 1 to 4).
    QString TexteCellule(int32_t ALigne, bool ANouveau, bool APluriel);
    // The custom word's input for a data row of the list.
    void EditerLibelle(int32_t ACol, int32_t ARow, bool APluriel, TypeToucheDeValidation& AToucheFinale);

    // Drawing, for the columns.
    void DessinerCellule(const TInfoColonneOVParamModifTraduction& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                         TListOzMDrawState AEtat);
    void DessinerCelluleTitre(const TInfoColonneOVParamModifTraduction& AColonne, int32_t ACol, int32_t ARow,
                              QRect& ARect);

    QRadioButton* CBRemplacer() const { return FCBRemplacer; }
    QRadioButton* CBCompleter() const { return FCBCompleter; }
    TSXSkinListe* ListeTraduction() const { return FListeTraduction; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void DefinirColonnes();
    void MontrerMode();

    IMondeModificationTraduction& FMonde;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    QRadioButton* FCBRemplacer = nullptr;
    QRadioButton* FCBCompleter = nullptr;
    QLabel* FLabelCbRemplacerCompleter = nullptr;
    QLabel* FLabelExRemplacer = nullptr;
    QLabel* FLabelExCompleter = nullptr;
    TSXSkinListe* FListeTraduction = nullptr;
};

} // namespace orv
