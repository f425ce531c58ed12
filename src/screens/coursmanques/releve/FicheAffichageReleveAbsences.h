#pragma once
// TFicheAffichageReleveAbsences: the "RELEVEABSENCES" display of the students tab. For the
// current student (the first selected in the student list, which keeps him alone) and the period
// of its two day boxes, it shows his absences on the left (date and hours, hours missed,
// compulsory hours missed, justified) and on the right, per subject, the time missed during the
// absences selected on the left, during all absences of the period, and the time planned. Its
// menu selects every absence and justifies or unjustifies the selected ones through the absence
// service; selecting all updates the per-subject detail as a row click does.
//
//   TFicheAffichageReleveAbsences::Enregistrer(registre, [&]() -> TMondeReleveAbsences* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/coursmanques/releve/IFicheAffichageReleveAbsences.h"
#include "screens/periode/BandeauPeriode.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TAffichageListeAbsenceEleve;
class TAffichageListeAbsenceEleveMatiere;
class TBaseXiOV;
class TColonnes;
class TProprietes;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TSXSkinPuceTitre;
class TSeparateurReleve;
struct IMondeListeAbsenceEleve;
struct IParametresUtilisateurClient;
struct TypeEntreeMenuAbsences;

// What the absence report is handed. The last days chosen in its boxes live with the world.
struct TMondeReleveAbsences
{
    // The absence rows' world: the students and absences, the display weeks and their change,
    // the time grid, the justification service.
    IMondeListeAbsenceEleve& Absences;
    // The base the per-subject totals read.
    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    // The current student (0: none).
    std::function<uint32_t()> EleveCourant;
    // The student list keeps only its first selected student, without multi-selection.
    std::function<void()> GarderPremierEleve;
    // The saved widths of both lists' columns; null when none is kept.
    std::function<TProprietes*()> Disposition;
    TDateTime DerniereDateDebut;
    TDateTime DerniereDateFin;
};

class TFicheAffichageReleveAbsences : public TImplFrameAffichageClientGraphique,
                                      public IFicheAffichageReleveAbsences,
                                      public TEcranSurMonde<TFicheAffichageReleveAbsences, TMondeReleveAbsences>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageReleveAbsences";

    TFicheAffichageReleveAbsences(QWidget* AProprietaire, TMondeReleveAbsences& AMonde);
    ~TFicheAffichageReleveAbsences() override;

    // ---- IFicheAffichageReleveAbsences
    TSXbsSkinComboBox* GetComboDateDebut() override { return FBandeau.Debut; }
    TSXbsSkinComboBox* GetComboDateFin() override { return FBandeau.Fin; }

    // ---- what the controls run (public so that the tests reach them)
    void Rafraichir();
    // The selected absences given to the per-subject table.
    void MettreAJourDetailMatiere();
    void SurSelection();
    void SelectionnerToutesLesAbsences();
    void JustifierSelection(bool AJustifiee);
    void SurChangementDomaine();
    // The absence list's menu as it stands (empty while an in-place input was running).
    std::vector<TypeEntreeMenuAbsences> EntreesMenu();

    TAffichageListeAbsenceEleve& TableAbsences() const { return *FTableAbsences; }
    TAffichageListeAbsenceEleveMatiere& TableDetail() const { return *FTableDetail; }
    TSXSkinListe* ListeAbsences() const { return FListeAbsences; }
    TSXSkinListe* ListeDetail() const { return FListeDetail; }
    QLabel* PanelNoSelec() const { return FPanelNoSelec; }
    QWidget* PanelContent() const { return FPanelContent; }
    TSeparateurReleve* Separateur() const { return FSeparateur; }
    // The bar moved by ADecalage pixels: the absence panel follows (never under its minimum).
    void DeplacerSeparateur(int32_t ADecalage);

protected:
    ORV_INTERFACES(TImplFrameAffichageClientGraphique, IFicheAffichageReleveAbsences)
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void InitialiserColonnes();
    void InitialiserCombosDates();
    std::vector<uint32_t> AbsencesSelectionnees() const;
    // The saved widths applied to both lists; the lists' widths written back.
    void ChargerLargeurs();
    void SauverLargeurs();
    void Disposer();

    TMondeReleveAbsences& FMonde;
    Possede<TAffichageListeAbsenceEleve> FTableAbsences;
    Possede<TAffichageListeAbsenceEleveMatiere> FTableDetail;
    Possede<TColonnes> FListeColonnes;
    QLabel* FPanelNoSelec = nullptr;
    QWidget* FPanelContent = nullptr;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TSXSkinPuceTitre* FTitreListeAbsence = nullptr;
    TSXSkinPuceTitre* FTitreDetailParMatiere = nullptr;
    TBandeauPeriode FBandeau;
    TSXSkinListe* FListeAbsences = nullptr;
    TSXSkinListe* FListeDetail = nullptr;
    TSeparateurReleve* FSeparateur = nullptr;
    // The bar's left position: the absence panel's width, unless its list is narrower.
    int32_t FPositionSeparateur = 0;
    bool FRemplissage = false;
};

} // namespace orv
