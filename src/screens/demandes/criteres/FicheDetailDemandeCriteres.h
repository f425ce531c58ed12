#pragma once
// TTFicheDetailDemandeCriteres: the dialog "Critères de la demande" that shows what a booking
// request asks of its rooms: the capacity, the rooms asked for, the site and the room
// sub-families (one a line). The course sheet opens it modally for the request of the row
// selected in its requested-rooms rubric; the texts come from the open base (TCriteresDemande).
//
//   TTFicheDetailDemandeCriteres fiche;
//   fiche.SetInformations(criteres);
//   fiche.Executer();
//
// It may be resized, never below 200 × 120; the families' value widens with it.
// Threads: the user-interface thread only.
//
// The requester's booking requests: extraction, follow-up, criteria:
// - **The criteria dialog** (`screens/demandes/criteres`) shows a `TCriteresDemande` record; the
//   course sheet's command that opens it is not wired yet.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QLabel;

namespace orv {

class TSXbsSkinButton;

// The criteria of one request, as the user's labels show them.
struct TCriteresDemande
{
    uint32_t NumeroDemande = 0;
    uint32_t Effectif = 0;
    QStringList Salles;
    // Empty for a request without site.
    QString Site;
    QStringList SousFamilles;
};

class TTFicheDetailDemandeCriteres : public TSXSkinFormArrondie
{
public:
    explicit TTFicheDetailDemandeCriteres(QWidget* AParent = nullptr);

    // Keeps the criteria and shows them.
    void SetInformations(const TCriteresDemande& ACriteres);
    void ActualiserAffichage();
    // Shows the dialog modally until "Valider" or its close button.
    void Executer();

    QLabel* LblCapaciteValeur() const { return FLblCapaciteValeur; }
    QLabel* LblSalleValeur() const { return FLblSalleValeur; }
    QLabel* LblSiteValeur() const { return FLblSiteValeur; }
    QLabel* LblFamilleValeur() const { return FLblFamilleValeur; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TCriteresDemande FCriteres;
    QLabel* FLblCapacite = nullptr;
    QLabel* FLblSalles = nullptr;
    QLabel* FLblSite = nullptr;
    QLabel* FLblFamille = nullptr;
    QLabel* FLblCapaciteValeur = nullptr;
    QLabel* FLblSalleValeur = nullptr;
    QLabel* FLblSiteValeur = nullptr;
    QLabel* FLblFamilleValeur = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
};

} // namespace orv
