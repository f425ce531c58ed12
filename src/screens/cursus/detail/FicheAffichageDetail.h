#pragma once
// TFicheAffichageDetail<TGenre>: the one detail frame of the curriculum displays, beside their
// list, the cursus detail and the module detail being its two kinds (TGenre, a traits class:
// TGenreFicheAffCursus in EcrAffCursus.h, TGenreFicheAffModule in EcrAffModule.h). It shows the
// subjects the selected records teach with their nature, credits and hours per course type (the
// kind's line table); the user adds from the creation row, renames a choice label, changes
// credits and hours in place or for the selected lines (menu), changes the optional subjects of a
// label and removes lines after confirmation; the kind's list then updates its rows. The check
// box hides the columns of course types no line uses; the user's order, visibility and widths of
// the columns (key button, drags) are kept in his settings.
//
// In consultation (session access Consultation) there is no creation row, no cell is edited,
// the delete key removes nothing and every menu command is greyed.
//
// What a kind gives (the traits class): its types (world, line table, line, column and its
// parameters), its widgets' object names and texts, its row height, font and fixed columns, the
// records it shows and how they are named, which label line is renamed in place, which lines the
// menu changes, and its removal. The members are in FicheAffichageDetail.cpp, instantiated there
// for both kinds.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "screens/cursus/detail/EntreeMenuDetail.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

namespace orv {

class TChoixColonnesDetail;
class TSXSkinCheckBox;
class TSXSkinListe;

// A column of a kind's detail shown before the course types' ones: its name, default width and
// whether it is edited in place out of consultation.
struct TColonneFixeDetail
{
    const char* Nom;
    int32_t Largeur;
    bool Editable;
};

template <class TGenre>
class TFicheAffichageDetail : public TCadreLargeurParClasse
{
public:
    using TMonde = typename TGenre::TMonde;
    using TTable = typename TGenre::TTable;

    TFicheAffichageDetail(QWidget* AProprietaire, TMonde& AMonde);
    ~TFicheAffichageDetail() override;

    // Sets the list up by the session access and builds its columns.
    void InitialiserListe();
    void MettreAJourColonnes();
    // Reads the kind's shared selection again and shows its detail, the selected lines kept.
    void ActualiserDetail();

    // ---- what the controls run (public so that tests reach them)
    void ListeSurSelection();
    bool ListeSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeSurRequeteCreation();
    // The removal of the selected lines' items, after confirmation.
    void ListeSurSuppression();
    void CBUniquementTypesUtilisesClick();
    void ToutSelectionner();
    // The context menu's commands as they stand (empty while an in-place input is open, and for
    // a kind that asks it while no line is selected).
    std::vector<TEntreeMenuDetail> EntreesMenu();
    // The menu's changes of the selected lines: credits, hours of a course type.
    void ModifierECTSSelection();
    void ModifierDureeSelection();
    // The user's choice of columns: kept when a column is moved or resized, and changed by the
    // column dialog of the key button (order, visibility, and the default widths when asked).
    void ListeColumnMoved();
    void ListeSurTailleColonneChangee();
    void ListeBoutonCleClick();

    TSXSkinListe* ListeDetail() const { return FListe; }
    TTable& Table() const { return *FTable; }
    QLabel* Titre() const { return FTitre; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QWidget* PanelFenetre() const { return FPanelFenetre; }
    // The panel around the list, for a kind that has one (null otherwise).
    QWidget* PanelListe() const { return FPanelListe; }
    TSXSkinCheckBox* CBUniquementTypesUtilises() const { return FCBUniquementTypesUtilises; }
    // The names of the typology columns hidden because no line uses their course type (made,
    // not shown).
    const std::vector<QString>& NomsColonnesCachees() const { return FNomsColonnesCachees; }

protected:
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override
    {
        (void)AActualiserListeSecondaire;
        ActualiserDetail();
    }
    void Disposer() override;

private:
    bool Consultation() const;
    bool TerminerSaisie();
    int32_t RangDeRangee(int32_t ARow) const;
    void MontrerSelection();
    void RafraichirLignesSelectionnees();
    // After an in-place edit: the selected lines read again; whether the edit may go on.
    bool ApresEdition(bool AValideeParTouche);
    // The kind's list updates the rows of the shown records.
    void MettreAJourLignesListe();
    int32_t LargeurParDefautColonne(const QString& ANom) const;

    TMonde& FMonde;
    Possede<TTable> FTable;
    Possede<TChoixColonnesDetail> FChoixColonnes;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelFenetre = nullptr;
    QWidget* FTitreListe = nullptr;
    QLabel* FTitre = nullptr;
    TSXSkinCheckBox* FCBUniquementTypesUtilises = nullptr;
    QWidget* FPanelListe = nullptr;
    TSXSkinListe* FListe = nullptr;
    std::vector<QString> FNomsColonnesCachees;
    bool FSurRafraichissement = false;
};

} // namespace orv
