#pragma once
// TFicheParametresCoursManques: the dialog of the missed-courses levels. A transfer control: on
// the left the levels not used ("Sans cumul", in ascending order), on the right the levels in use
// ("Cumul (4 maxi)", outermost first, ordered by the arrows). A level joins the right list only
// while it holds fewer than four, leaves it only while it holds more than one, so there is always
// one to four levels. "Valider" keeps the right list, "Annuler" nothing.
//
//   TColonnesCumulCoursManques niveaux = ...;
//   if (ExecuterParametresCoursManques(niveaux, parent)) ... niveaux holds the choice ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/coursmanques/calcul/CoursManques.h"

#include <cstdint>

namespace orv {

class TSXSkinTransfert;
class TSXbsSkinButton;
enum class TypeListeSelection : uint8_t;

// The column of one of the dialog's two lists: the caption of its row's level.
class TInfoColonneParametresCoursManques : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneParametresCoursManques(const QString& ATitre, TSXSkinTransfert& AOwner, TypeListeSelection AListe);

    // The caption of data row ARow (from 1); empty past the list's end.
    QString TexteLigne(int32_t ARow) const;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    QString FTitre;
    TSXSkinTransfert& FOwner;
    TypeListeSelection FListe;
};

class TFicheParametresCoursManques : public TSXSkinFormArrondie
{
public:
    explicit TFicheParametresCoursManques(QWidget* AParent = nullptr);
    ~TFicheParametresCoursManques() override;

    // The right list receives these levels in order, the left one every other level.
    void Preparer(const TColonnesCumulCoursManques& ANiveaux);
    // Shows the dialog modally: its modal result (mrOk when validated).
    int32_t Executer();
    // "Valider": the right list, cut to four levels.
    void Valider();
    void Annuler();

    // The levels of the right list as they stand.
    TColonnesCumulCoursManques Niveaux() const;
    int32_t ResultatModal() const { return FModalResult; }
    // Whether the element may move from where it is now.
    bool PassageAutorise(uint32_t AElement) const;

    TSXSkinTransfert* OzMSelectionColonnes = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    void Fermer(int32_t AResultat);

    int32_t FModalResult = 0;
    TColonnesCumulCoursManques FResultat;
};

// The dialog over ANiveaux; true with ANiveaux the new levels when the user validated.
bool ExecuterParametresCoursManques(TColonnesCumulCoursManques& ANiveaux, QWidget* AParent);

} // namespace orv
