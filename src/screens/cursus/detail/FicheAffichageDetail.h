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
// A kind (TGenre) is TGenreFicheAffDetail over its world, line table, line and column kind: the
// members it declares (what the frame shows in its own way, TFaitsFicheAffDetail; the records it
// shows and how they are named, which label line is renamed in place, which lines the menu
// changes, and its removal) are defined for the kind in its frame's source file
// (EcrAffCursus.cpp, EcrAffModule.cpp). The frame's members are in FicheAffichageDetail.cpp,
// instantiated there for both kinds.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "screens/cursus/detail/EntreeMenuDetail.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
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

// What a kind's detail frame shows in its own way.
struct TFaitsFicheAffDetail
{
    // The frame's object name (its class name in the registry).
    const char* NomClasse = nullptr;
    // The suffix of its widgets' object names ("PanelFenetreModule").
    const char* SuffixeObjets = nullptr;
    // The list stands in a panel of its own ("PanelListe" and the suffix).
    bool AvecPanelListe = false;
    const char16_t* CleMessageAucuneSelection = nullptr;
    const char16_t* CleInvitation = nullptr;
    const char16_t* CleTitre = nullptr;
    const char16_t* CleEnlever = nullptr;
    int32_t HauteurLigne = 0;
    // The list's default column width; 0 keeps the list's own.
    int32_t LargeurColonneParDefaut = 0;
    // The list's font size, the same in every size class; 0 keeps the frame's font.
    int32_t TaillePolice = 0;
    // How far the message keeps off the frame's right edge.
    int32_t MargeMessage = 0;
    std::span<const TColonneFixeDetail> ColonnesFixes;
    int32_t LargeurTypologie = 0;
    // The menu offers the whole selection and the removal even with no line selected.
    bool MenuSansSelection = false;
    // After a removal the selection is dropped and the detail read again; else the selected lines
    // are read again, the others' selection kept.
    bool RelireApresEnlevement = false;
};

// A kind of the curriculum detail frame: its world, line table, line and column kind. The kind's
// frame source file defines the members declared here for its kind.
template <class TMondeGenre, class TTableGenre, class TLigneGenre, class TGenreColonneGenre>
struct TGenreFicheAffDetail
{
    using TMonde = TMondeGenre;
    using TTable = TTableGenre;
    using TLigne = TLigneGenre;
    using TGenreColonne = TGenreColonneGenre;

    static const TFaitsFicheAffDetail& Faits();
    // The records the kind's list has selected, and those the table shows.
    static std::vector<uint32_t> Selectionnes(TMonde& AMonde);
    static const std::vector<uint32_t>& Affiches(const TTable& ATable);
    // The title's name of one record, and its text for several.
    static QString NomElement(TMonde& AMonde, uint32_t ANumero);
    static QString TexteNombre(TMonde& AMonde, int32_t ANombre);
    // The kind's list updates the rows of these records.
    static void MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& ANumeros);
    // The creation row's text over a line.
    static QString TexteFantome(const TLigne& ALigne);
    static bool RenommableEnPlace(const TTable& ATable, int32_t ARang);
    static bool ModifiableParMenu(const TLigne& ALigne);
    static std::vector<uint32_t> EntreesModifiables(const TTable& ATable);
    static std::vector<uint32_t> LibellesModifiables(const TTable& ATable);
    // The selected lines removed after the user's confirmation; whether it was confirmed.
    static bool Enlever(TMonde& AMonde, const TTable& ATable);
};

template <class TGenre>
class TFicheAffichageDetail : public TCadreLargeurParClasse
{
public:
    using TMonde = typename TGenre::TMonde;
    using TTable = typename TGenre::TTable;
    // What the registry's factory reads the world from while a base is open.
    using TFournisseurMonde = std::function<TMonde*()>;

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
