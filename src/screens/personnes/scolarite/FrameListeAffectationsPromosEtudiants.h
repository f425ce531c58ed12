#pragma once
// TFrameListeAffectationsPromosEtudiants: the list of a student's assignments to promotions, TD
// groups and options with their entry and exit dates (TAffichageListeAffectations). Read-only in
// the schooling view; in the schooling dialog's edit mode (unless the session only consults) the
// dates are typed in place, the entry or exit date of the selected rows changed at once from the
// context menu, and the selected assignments deleted. The heading row of the parts without
// promotion can be neither selected, edited nor deleted.
//
//   auto liste = FairePossede<TFrameListeAffectationsPromosEtudiants>(parent, monde, true, eleve);
//   liste->Retailler(300);
//
// A failed deletion is told ("Impossible de supprimer ces affectations"); a change of several
// dates names the assignments it left unchanged.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace orv {

class TAffichageListeAffectations;
class TSXSkinListe;
struct IMondeAffectationsEleve;

class TFrameListeAffectationsPromosEtudiants : public TSXSkinFrame
{
public:
    // AMonde outlives the frame.
    TFrameListeAffectationsPromosEtudiants(QWidget* AProprietaire, IMondeAffectationsEleve& AMonde, bool ASurEdition,
                                           uint32_t ANumeroEtudiant);
    ~TFrameListeAffectationsPromosEtudiants() override;

    void Actualiser(uint32_t ANumeroEtudiant);
    // The list's total height plus 1 when that plus 6 stays below AHauteurMax, else AHauteurMax.
    void Retailler(int32_t AHauteurMax);

    // ---- what the list's events and the context menu run (public so that tests reach them)
    void ListeAffectationsSurSelection();
    void ListeAffectationsSurSuppression();
    void ToutSelectionner();
    void ModifierDatesSelection(bool AEntree);
    void PreparerMenu();
    // The in-place edit of a row's entry or exit date, as a click on its cell runs it.
    void EditerDate(uint32_t ARang, bool AEntree);
    // The list's selection made again from the table's.
    void ResynchroniserSelection();

    TAffichageListeAffectations& TableAffichage() { return *FTableAffichage; }
    TSXSkinListe* ListeAffectations() const { return FListeAffectations; }
    bool SurEdition() const { return FSurEdition; }
    // The context menu's items: select all, change the selection (entry, exit), delete.
    QAction* ActionToutSelectionner() const { return FActionToutSelectionner; }
    QAction* ActionModifier() const { return FActionModifier; }
    QAction* ActionSupprimer() const { return FActionSupprimer; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void InitialiserListe();
    void CreerMenu();
    bool Modifiable() const;
    bool EstLigneTitre(int32_t ARow) const;
    void RemettreNombreLignes();
    void AjusterColonnes();

    IMondeAffectationsEleve& FMonde;
    uint32_t FNumeroEtudiant;
    bool FSurEdition;
    Possede<TAffichageListeAffectations> FTableAffichage;
    TSXSkinListe* FListeAffectations = nullptr;
    QAction* FActionToutSelectionner = nullptr;
    QAction* FActionModifier = nullptr;
    QAction* FActionDateEntree = nullptr;
    QAction* FActionDateSortie = nullptr;
    QAction* FActionSupprimer = nullptr;
    Possede<QMenu> FMenuModifier;
};

} // namespace orv
