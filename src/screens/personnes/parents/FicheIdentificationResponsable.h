#pragma once
// TFicheIdentificationResponsable: the modal dialog that lists the stored parents a new parent's
// typed identity may stand for, each in a box with its address and up to two of its students,
// and asks to tick the one meant or "Nouveau parent". Three boxes fit; from four the vertical
// scroll bar shows and the boxes are narrower by its width.
//
//   uint32_t parent = IdentifierResponsable(monde, tape, autre);   // 0: none, new or cancelled
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "timetable/tables/Responsable.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TBoiteInfosResponsable;
class TSXbsSkinButton;
class TSXbsSkinScrollBox;
class TSXSkinRadioButton;
struct IMondeParents;

class TFicheIdentificationResponsable : public TSXSkinFormArrondie
{
public:
    // AMonde outlives the dialog; ATape: the civility, name and first names typed; AAutre: the
    // student's other parent, never proposed. The candidates are searched and their boxes made.
    TFicheIdentificationResponsable(IMondeParents& AMonde, const TypeResponsable& ATape, uint32_t AAutre,
                                    QWidget* AParent = nullptr);
    ~TFicheIdentificationResponsable() override;

    // Shows the dialog modally; the parent ticked on "Valider", else 0.
    uint32_t Executer();

    // ---- what the controls' events run (public so that tests reach them)
    void Cocher(uint32_t AResponsable);
    void BtnValiderClick();
    void BtnAnnulerClick();

    uint32_t NumeroResponsable() const { return FNumeroResponsable; }
    const std::vector<uint32_t>& Candidats() const { return FTableResponsables; }
    const std::vector<TBoiteInfosResponsable*>& Boites() const { return ListeBoitesInfos; }
    bool AvecBarreVerticale() const;

    QLabel* PanelHaut = nullptr;
    TSXbsSkinScrollBox* ScrollBoxInfos = nullptr;
    TSXSkinRadioButton* RdNouveauResponsable = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

private:
    void CreerBoites();
    void Disposer();

    IMondeParents& FMonde;
    TypeResponsable FResponsable;
    uint32_t FNumeroAutreResponsable = 0;
    uint32_t FNumeroResponsable = 0;
    std::vector<uint32_t> FTableResponsables;
    // Owned by the scroll box's content, as children.
    std::vector<TBoiteInfosResponsable*> ListeBoitesInfos;
    QWidget* FContenu = nullptr;
    bool FCochage = false;
    bool FValide = false;
};

// The entry point: 0 without showing anything when no stored parent matches.
uint32_t IdentifierResponsable(IMondeParents& AMonde, const TypeResponsable& ATape, uint32_t AAutre);

} // namespace orv
