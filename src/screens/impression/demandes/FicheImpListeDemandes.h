#pragma once
// The two booking-request print dialogs, on the shell of the list prints (TFicheImpressionListe):
// TFicheImpDemandeReservationListe prints the requests of the booking-request list,
// TFicheImpSuiviDeDemandeListe the connected user's own requests of the follow-up. Their list
// print panels count what the selection, the extraction and all would print and let the user
// pick the columns, their order and widths and the target; the print order is the printed sort
// column the request list keeps (the follow-up's own sort column), the panel's one sort level
// choosing nothing. Preview or print takes the requests of the data choice (DemandesAImprimer.h)
// and prints them row by row (TImprimableDemandeReservation). With no request at all the
// dialog says so instead of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpDemandeReservationListe fiche(monde, fenetre);
//   fiche.Init({"DEMANDE", "LISTE"}, reglages, nullptr, QStringLiteral("ImpDemandeReservationListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionListeImprimable.h"

namespace orv {

class IMondeImpressionDemandes;
class TImprimableDemandeReservation;
class TLignesDemandes;

inline constexpr char NomClasseFicheImpDemandeReservationListe[] = "TFicheImpDemandeReservationListe";
inline constexpr char NomClasseFicheImpSuiviDeDemandeListe[] = "TFicheImpSuiviDeDemandeListe";

// What the two dialogs share; each gives its column manager, titles and requests.
class TFicheImpListeDemandes : public TFicheImpressionListeImprimable<TImprimableDemandeReservation, TGestionnaireColonnes>
{
public:
    ~TFicheImpListeDemandes() override;

protected:
    // The world outlives the dialog. The requests are counted here.
    TFicheImpListeDemandes(IMondeImpressionDemandes& AMonde, bool AEstSuivi, QWidget* AProprietaire);

    TImprimableDemandeReservation& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    // The requests of the data choice, their rows kept for the run.
    bool PreparerLignes() override;
    // The rows are let go once printed.
    bool LancerImpression(bool AApercu) override;

    IMondeImpressionDemandes& Monde() const { return FMonde; }

private:
    IMondeImpressionDemandes& FMonde;
    bool FEstSuivi;
    // The rows of the run being printed.
    Possede<TLignesDemandes> FLignes;
};

class TFicheImpDemandeReservationListe : public TFicheImpListeDemandes
{
public:
    explicit TFicheImpDemandeReservationListe(IMondeImpressionDemandes& AMonde, QWidget* AProprietaire = nullptr);

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
};

class TFicheImpSuiviDeDemandeListe : public TFicheImpListeDemandes
{
public:
    explicit TFicheImpSuiviDeDemandeListe(IMondeImpressionDemandes& AMonde, QWidget* AProprietaire = nullptr);

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
};

} // namespace orv
