#pragma once
// TFrameHistoriquePromosEtudiant: paints a student's history (TAffichageHistorique) in a scrolled
// panel: one line a row, the date headings at the left edge, the promotions in bold at 35
// pixels, the parts at 70 under their promotion or at 35 with their promotion named; a green
// arrow ("FlecheProfEntrant") before an entry and a red one ("FlecheSortie") before an exit,
// none before an entry from the start of the year.
//
//   auto historique = FairePossede<TFrameHistoriquePromosEtudiant>(parent, monde, eleve);
//   historique->Retailler(300);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

class TAffichageHistorique;
class TSXbsSkinScrollBox;
struct IMondeAppartenancesEleve;
struct TypeAffichageHistorique;

// The left margin of a row's text.
int32_t MargeLigneHistorique(const TypeAffichageHistorique& ALigne);

class TFrameHistoriquePromosEtudiant : public TSXSkinFrame
{
public:
    // AMonde outlives the frame.
    TFrameHistoriquePromosEtudiant(QWidget* AProprietaire, IMondeAppartenancesEleve& AMonde, uint32_t ANumeroEtudiant);
    ~TFrameHistoriquePromosEtudiant() override;

    void Actualiser(uint32_t ANumeroEtudiant);
    // The frame's height becomes the painted panel's plus 12, or AHauteurMax when smaller (0 when
    // not positive).
    void Retailler(int32_t AHauteurMax);

    TAffichageHistorique& TableAffichage() { return *FTableAffichage; }
    // The height of one painted line, and of all of them.
    int32_t HauteurLigne() const;
    int32_t HauteurPanneau() const;
    QWidget* PanelHistorique() const { return FPanelHistorique; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void AjusterPanneau();

    uint32_t FNumeroEtudiant;
    Possede<TAffichageHistorique> FTableAffichage;
    TSXbsSkinScrollBox* FScrollBoxHistorique = nullptr;
    QWidget* FPanelHistorique = nullptr;
};

} // namespace orv
