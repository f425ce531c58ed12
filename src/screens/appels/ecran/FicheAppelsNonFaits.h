#pragma once
// TFicheAppelsNonFaits: the "APPELSNONFAITS" display. For the period of its two day boxes (a day
// of the first display week, a day of the last) it lists every occurrence of a compulsory-
// attendance course whose call was not made, grouped by teacher or by day; the button over the
// first two columns swaps the grouping, a click on a group line folds or unfolds it, the list's
// expand button folds or unfolds them all. The print and the export of calls not made read its
// period and grouping through IFicheAppelsNonFaits.
//
//   TFicheAppelsNonFaits::Enregistrer(registre, [&]() -> TMondeAppelsNonFaits* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageFixe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/periode/AbonnementPeriode.h"
#include "screens/periode/BandeauPeriode.h"

#include <functional>
#include <optional>
#include <memory>

class QLabel;

namespace orv {

class TAffichageAppelsNonFaits;
class TBaseXiOV;
class TSXbsSkinButton;
class TSXSkinListe;
struct IParametresUtilisateurClient;

// What the screen of calls not made is handed. The last dates chosen in its boxes live with the
// world, so that the next screen shows them again.
struct TMondeAppelsNonFaits
{
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    TDateTime DerniereDateDebut;
    TDateTime DerniereDateFin;
    // Hands the handler to run when the user's display weeks change (empty: no longer).
    std::function<void(std::function<void()>)> DefinirSurChangementPeriode;
};

class TFicheAppelsNonFaits : public TImplFrameAffichageFixe,
                             public IFicheAppelsNonFaits,
                             public TEcranSurMonde<TFicheAppelsNonFaits, TMondeAppelsNonFaits>
{
public:
    static constexpr const char* NomClasse = "TFicheAppelsNonFaits";

    TFicheAppelsNonFaits(QWidget* AProprietaire, TMondeAppelsNonFaits& AMonde);
    ~TFicheAppelsNonFaits() override;

    // ---- IFicheAppelsNonFaits
    TypeSemaineEtPlace GetSemaineEtPlaceDebut() override;
    TypeSemaineEtPlace GetSemaineEtPlaceFin() override;
    TypeColonCumulAppelsNonFaits GetColonneCumul() override;
    TSXbsSkinComboBox* GetComboDateDebut() override { return FBandeau.Debut; }
    TSXbsSkinComboBox* GetComboDateFin() override { return FBandeau.Fin; }

    // ---- what the controls run (public so that the tests reach them)
    // The boxes refilled from the display weeks and the last dates, then Recalculer.
    void RemplirEtRecalculer();
    void Recalculer();
    void InverserRegroupement();
    void DeployerTous(bool ADeploye);
    // A click on a row (list row, title rows included): folds or unfolds its group.
    void CliquerLigne(int32_t ARow);

    TAffichageAppelsNonFaits& Table() const { return *FTable; }
    TSXSkinListe* Liste() const { return FListe; }
    TSXbsSkinButton* BoutonInverser() const { return FBtnInverser; }
    // The texts of the list's selection and extraction labels.
    QString TexteSelection() const;
    QString TexteExtraction() const;

protected:
    ORV_INTERFACES(TImplFrameAffichageFixe, IFicheAppelsNonFaits)
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    void InitialiserColonnes();
    void AfficherInfos();
    void Disposer() override;

    TMondeAppelsNonFaits& FMonde;
    Possede<TAffichageAppelsNonFaits> FTable;
    QWidget* FPanelTitre = nullptr;
    TBandeauPeriode FBandeau;
    std::optional<TAbonnementPeriode> FAbonnementPeriode;
    TSXbsSkinButton* FBtnInverser = nullptr;
    TSXSkinListe* FListe = nullptr;
};

} // namespace orv
