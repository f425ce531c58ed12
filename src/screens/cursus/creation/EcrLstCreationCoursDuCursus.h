#pragma once
// TFicheListeCreationCoursDuCursus: the modal dialog that shows the lines of the course
// creation from a cursus for a promotion, TD or option, lets the planner check the lines to
// create and change, one line or several selected lines at once, the sessions, their duration,
// the weeks (week editor below the list), the placement properties, the copies and the course
// template, and creates the courses on validation.
//
//   AfficherCreationCoursDuCursus(monde, promotion, caption);   // ResultatCreationCoursOk when created
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace orv {

class TLignesCreationCoursDuCursus;
class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXSkinObjetDomaine;
class TSXSkinCustomDomaine;
struct IMondeCreationCoursDuCursus;
struct TAffichageCreationCoursDuCursus;

// The modal results of the dialog.
inline constexpr int32_t ResultatCreationCoursOk = 1;
inline constexpr int32_t ResultatCreationCoursAnnule = 2;

class TFicheListeCreationCoursDuCursus : public TSXSkinFormArrondie
{
public:
    TFicheListeCreationCoursDuCursus(QWidget* AParent, IMondeCreationCoursDuCursus& AMonde, uint32_t ARessource);
    ~TFicheListeCreationCoursDuCursus() override;

    // Defines the columns and builds the lines; false when no subject line was built.
    bool Preparer();
    // Shows the dialog modally; its modal result.
    int32_t Executer();
    int32_t ResultatModal() const { return FResultatModal; }

    TLignesCreationCoursDuCursus& Lignes() { return *FLignes; }
    TSXSkinListe* ListeCreationCoursDuCursus() const { return FListe; }
    TSXSkinObjetDomaine* DomainePotentiel() const { return FDomainePotentiel; }
    TSXSkinCustomDomaine& EditeurSemaines() const;
    TSXSkinCheckBox* CBSelectionnerCours() const { return FCBSelectionnerCours; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

    // Selection of lines by their 0-based positions, as the list's selection.
    void SelectionnerLignes(const std::vector<int32_t>& AIndices);
    std::vector<TAffichageCreationCoursDuCursus*> LignesSelectionnees() const;

    // ---- handlers
    void ListeCreationCoursDuCursusSurSelection();
    // A click in a cell (column by name) of the first selected line: the check column toggles,
    // the others open their editor. False when nothing was opened or toggled.
    bool CliquerCellule(const QString& AColonne);
    void BtnCrayonNbSeanceClick();
    void BtnCrayonDureeClick();
    void BtnCrayonSPClick();
    void BtnCrayonMbClick();
    void BtnCrayonExemplaireClick();
    void BtnCrayonModeleCoursClick();
    void BtnValiderClick();
    void DomainePotentielSurPreModificationDomaine();
    void DomainePotentielSurPostModificationDomaine();
    // The two commands of the context menu and whether they are offered and enabled.
    void AjouterCours();
    void SupprimerLigneDeCours();
    struct TypeEtatMenu
    {
        bool AjouterVisible = false, SupprimerVisible = false, Actifs = false;
    };
    TypeEtatMenu EtatMenu() const;

    void ActualiserFicheSelection();
    void MettreAJourEditionValeur(bool AEditionValeur, int32_t ANb);
    void RendreBtnEnabled(bool AEnabled);
    void ActualiserLeDomainePotentiel();
    void MettreAJourSelonSelection();

    // The text of a cell as its hint shows it (columns "2" to "14").
    QString TexteCellule(int32_t AIndice, const QString& AColonne) const;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void DefinirColonnesCreationCours();
    void DessinerCellule(const QString& AColonne, int32_t ARow, QRect& ARect, bool ASelectionnee);
    void DessinerTitre(const QString& AColonne, int32_t ARow, QRect& ARect);
    void InformationSelonReglage(const QString& AMessage, const QString& ATitre);
    void AffecterNbSeance();
    void AffecterDureeSeance();
    void AffecterProprietesPlacement();
    void EditerNbSeance(TAffichageCreationCoursDuCursus& ALigne);
    void EditerProprietesPlacement(TAffichageCreationCoursDuCursus& ALigne);
    void EditerExemplaires(TAffichageCreationCoursDuCursus& ALigne);
    // The number the user types over the line's cell of that column, from AMinimum to 99; none
    // when he leaves the input.
    std::optional<int32_t> SaisirEntierDansCellule(const TAffichageCreationCoursDuCursus& ALigne, const QString& AColonne,
                                                   int32_t AValeur, int32_t AMinimum);
    // The week editor takes that number of sessions (within its bounds, where it has them).
    bool NbSeanceDansLesBornes(int32_t AValeur) const;
    // The line the pencils ask on: the first selected when several, or the single one when it
    // is a checked course line (any course line with ACocheeOuNon).
    TAffichageCreationCoursDuCursus* LigneDeQuestion(bool ACocheeOuNon) const;
    void Repeindre();
    void Terminer(int32_t AResultat);

    IMondeCreationCoursDuCursus& FMonde;
    Possede<TLignesCreationCoursDuCursus> FLignes;
    TSXSkinListe* FListe = nullptr;
    TSXSkinObjetDomaine* FDomainePotentiel = nullptr;
    TSXSkinCheckBox* FCBSelectionnerCours = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
    std::vector<TSXFlatBoutonImage*> FCrayons;
    std::set<QString> FColonnesSansEdition;
    QImage FCocheVerte, FCocheGrise;
    // The pictures of a fixed and of a variable place (column "7").
    QImage FCoursFixe, FCoursVariable;
    int32_t FValeurEnEdition = 0;
    int32_t FResultatModal = 0;
    bool FEditionCellule = false;
};

// Opens the dialog for the resource with that caption; the modal result (cancel, without
// showing the dialog, when the resource has no subject line: the planner is told why).
int32_t AfficherCreationCoursDuCursus(IMondeCreationCoursDuCursus& AMonde, uint32_t ARessource,
                                      const QString& ACaption);

} // namespace orv
