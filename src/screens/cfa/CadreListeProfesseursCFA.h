#pragma once
// TCadreListeProfesseursCFA: what the apprenticeship-centre teacher lists share: the title panel
// with its configuration button, the skinned list over the teacher row table, the teacher
// selection of every teacher list (SelectionsDesListes), the creation row (a name and a first
// name typed, the teacher made through the teacher service), the deletion of the selected
// teachers, the sort on the list's sort column, the in-place edits and the eye button of the
// data filter. Each list defines its columns, what its cells and titles show, its widths and its
// settings dialog.
//
// GenreListeCourant is GL_Professeur while a list exists. Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class ISaisieCelluleListe;
class TAffichageListeProfesseur;
class TBoutonOeil;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListesProfesseursCFA;
struct TContexteListesRessources;
struct TFiguresControleCFA;
struct TypeAffichageListeProfesseur;
struct TRappelsColonneCFA;
enum class TypeToucheDeValidation : uint8_t;

// Pixels of the screens.
struct TDispositionListeProfesseursCFA
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 16;
    int32_t TailleBouton = 16;
    // The base menu's button sits this far in from its title cell's left.
    int32_t RetraitBoutonGroupe = 3;
    // The base group's title text starts this far right of the button's left.
    int32_t RetraitTitreApresBouton = 17;
};

class TCadreListeProfesseursCFA : public TImplFrameAffichageListe
{
public:
    ~TCadreListeProfesseursCFA() override;

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override { ActualiserListe(); }
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Professeur; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeSurSuppression(); }
    void ActualiserListe() override;
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    // ---- what the list's events and buttons run (public so that the program and tests reach them)
    void ListeSurSelection();
    void ListeSurSuppression();
    void ListeSurTrierColonnes();
    // A column the user resized keeps that width in the catalogue, for the screen-size class.
    void ListeSurTailleColonneChangee(int32_t ANumero);
    // The end of the creation row: the teacher typed made through the teacher service (a
    // refusal beeps, tells the service's reason and keeps the typed texts). False when nothing
    // was made, which ends the creation.
    bool ListeSurTerminerCreation();
    // The name and first name typed so far on the creation row.
    const QString& NomCree() const { return FNomCree; }
    const QString& PrenomCree() const { return FPrenomCree; }
    virtual void BtnParamClick() = 0;
    // The edit of a cell of that row (rank from 1) through the input given.
    void EditerCellule(TypeColonneProf AGenre, uint32_t ARang, ISaisieCelluleListe& ASaisie,
                       TypeToucheDeValidation& ATouche, bool& AContinuer);

    // What a data cell shows, the teacher of its row computed for it.
    virtual TCelluleProfesseurCFA Cellule(TypeColonneProf AGenre, uint32_t ARang) = 0;
    // The defined columns, in definition order.
    const std::vector<TColonneProfesseurCFA>& Colonnes() const { return FColonnes; }
    // The shown columns in display order, and their title rows.
    std::vector<TypeColonneProf> ColonnesAffichees() const;
    virtual std::vector<TEnteteColonneCFA> Entetes() const = 0;
    virtual QString TitreColonne(TypeColonneProf AGenre) const;
    TAffichageListeProfesseur* TableAffichage() const { return FTable.get(); }
    TSXFlatBoutonImage* BoutonParametres() const { return FBtnParam; }
    TBoutonOeil* BoutonOeil() const { return FBoutonOeil.get(); }
    QLabel* Titre() const { return FTitre; }
    void AfficherInfos();

    TDispositionListeProfesseursCFA Disposition;
    TLargeursProfesseursCFA Largeurs;

protected:
    TCadreListeProfesseursCFA(QWidget* AProprietaire, IMondeListesProfesseursCFA& AMonde, const char* ANomClasse,
                              const QString& ANomListe);

    // The columns the list defines now, and the settings they depend on.
    virtual std::vector<TColonneProfesseurCFA> DefinirColonnes() = 0;
    virtual int32_t LargeurInitiale(TypeColonneProf AGenre) const = 0;
    // The width of a column at the engine's width level, and what the name and first name gain
    // when the title is ALargeurTitre wide and the list's columns ALargeurListe.
    virtual int32_t LargeurColonne(TypeColonneProf AGenre, int32_t ANiveau) const = 0;
    virtual int32_t SupplementNomPrenom(int32_t ALargeurTitre, int32_t ALargeurListe) const = 0;
    // The key of the title panel's text.
    virtual const char16_t* CleTitre() const = 0;
    virtual bool AvecBoutonParametres() const { return true; }
    // The hint of a column's title (empty: none).
    virtual QString HintTitre(TypeColonneProf) const { return {}; }
    // Every figure comes from here: the row's own teacher, computed for that cell.
    TFiguresControleCFA FiguresDeLigne(const TypeAffichageListeProfesseur& ALigne) const;
    bool Ligne(uint32_t ARang, TypeAffichageListeProfesseur& ALigne) const;
    // The rank (from 1) of a grid row; 0 or less on the title rows.
    int32_t RangDeLigne(int32_t ARow) const;
    // A group title is painted from that cell of row 1: what the screen shows there, and how far
    // from the left its text keeps clear (0: nothing shown).
    virtual int32_t GroupePeint(TypeColonneProf AGenre, const QRect& ACellule);
    // The columns have taken their widths: what a screen places over its title cells follows
    // them before the list paints again.
    virtual void ColonnesPlacees() {}

    IMondeListesProfesseursCFA& FMonde;

private:
    void ConstruireColonnes();
    void AppliquerLargeurs();
    void EditerCreation(TypeColonneProf AGenre, ISaisieCelluleListe& ASaisie, bool& AContinuer);

    TSXSkinListe* FListe = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXFlatBoutonImage* FBtnParam = nullptr;
    Possede<TContexteListesRessources> FContexteTable;
    Possede<TAffichageListeProfesseur> FTable;
    std::vector<TColonneProfesseurCFA> FColonnes;
    Possede<TBoutonOeil> FBoutonOeil;
    QString FNomCree, FPrenomCree;
    // The display engine's width level 1..7 of the last layout.
    int32_t FNiveauLargeur = 4;
};

} // namespace orv
