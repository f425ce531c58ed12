#pragma once
// TFicheListeAbsenceEleve: the list of the students' absences over the user's display weeks,
// primary list of the "ABSENCEELEVE" display. Two boxes bound the period (a working day of the
// first display week, one of the last), refilled when the display weeks change; the absences
// flat or under the sub-families of a student family (the cumulation button, the family box);
// the user justifies absences in place or from the menu, deletes them after a confirmation,
// chooses their letter and SMS templates and sends them. Its selection is the GL_AbsenceEleve
// entry of InfosListes, which the printing and the mail merge read.
//
//   TFicheListeAbsenceEleve::Enregistrer(registre, [&]() -> IMondeListeAbsenceEleve* { return monde.get(); });
//
// A deletion the service refuses for some absences deletes the others and names the absences
// kept, each with the service's reason, in one message.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "screens/absences/AffichageInfosAbsenceEleve.h"
#include "screens/absences/MenuAbsences.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeAbsenceEleve;
class TInfoColonneOVListeAbsenceEleve;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeListeAbsenceEleve;
enum class TypeMediaMessage : uint8_t;

class TFicheListeAbsenceEleve : public TImplFrameAffichageListe,
                                public IAffichageInfosAbsenceEleve,
                                public TEcranSurMonde<TFicheListeAbsenceEleve, IMondeListeAbsenceEleve>
{
public:
    static constexpr const char* NomClasse = "TFicheListeAbsenceEleve";

    TFicheListeAbsenceEleve(QWidget* AProprietaire, IMondeListeAbsenceEleve& AMonde);
    ~TFicheListeAbsenceEleve() override;

    // What the screen was handed (its rows' world, which the absences export reads).
    IMondeListeAbsenceEleve& Monde() const { return FMonde; }

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesListe(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_AbsenceEleve; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override {}
    void ActualiserListe() override { ActualiserListeAbsences(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    // ---- IAffichageInfosAbsenceEleve
    std::vector<uint32_t> ListeAbsencesSelectionnees() override;
    TypeSemaineEtPlace SemaineEtPlaceDebut() override;
    TypeSemaineEtPlace SemaineEtPlaceFin() override;

    // The period boxes filled again from the display weeks, then the list, then the cumulation
    // button.
    void ActualiserListeAbsences();
    // The rows filled again over the period (emptied while a box is empty).
    void RemplirListe();
    void MettreAJourColonnesListe(bool AUniquementLeTri);
    // The rows of these absences read again, the lines following.
    void MettreAJourLignesDe(const std::vector<uint32_t>& AAbsences);

    // ---- what the controls' events run (public so that the program and tests reach them)
    void ComboDateChange();
    void CBOrdonnerRubriquesChange();
    void BoutonCumulClick();
    void BtnLettreClick();
    void BtnSMSClick();
    void SurSelection();
    void SurSuppression();
    void SurTrierColonnes();
    void SurTailleColonneChangee(int32_t ANumero);
    void SurBoutonCle();
    // The display weeks changed.
    void SurChangementPeriode();
    // The pop-up menu's entries as they stand now (empty when an in-place input was running).
    std::vector<TypeEntreeMenuAbsences> EntreesMenu();
    void Justifier(bool AReglee);
    void ChoisirModeles(TypeMediaMessage AMedia);
    void Envoyer(TypeMediaMessage AMedia);

    TAffichageListeAbsenceEleve* TableAffichage() const { return FTableAffichage.get(); }
    TSXbsSkinComboBox* ComboDateDebut() const { return FComboDateDebut; }
    TSXbsSkinComboBox* ComboDateFin() const { return FComboDateFin; }
    TSXbsSkinComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    TSXFlatBoutonImage* BoutonLettre() const { return FBtnLettre; }
    TSXFlatBoutonImage* BoutonSMS() const { return FBtnSMS; }
    QLabel* LabelTitreOrdonnes() const { return FLabelTitreOrdonnes; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    TInfoColonneOVListeAbsenceEleve* Colonne(TypeColonneAbsenceEleve AGenre) const;

protected:
    ORV_INTERFACES(TImplFrameAffichageListe, IAffichageInfosAbsenceEleve)

private:
    void CreerColonnes();
    void AjouterColonne(TypeColonneAbsenceEleve AGenre, const QString& AHint, bool AEditable);
    void RemplirCombosDates();
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void MettreAJourBoutonsEnvoi();
    void MettreAJourSelection();
    void MemoriserSelection();
    void PlacerTitre();
    void EnvoyerDepuisBouton(TypeMediaMessage AMedia);
    std::vector<uint32_t> AbsencesSelectionnees();
    // True when an in-place input had to be closed.
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeAbsenceEleve& FMonde;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    QLabel* FLabelListeAbs = nullptr;
    QLabel* FLabelDu = nullptr;
    QLabel* FLabelAu = nullptr;
    QLabel* FLabelTitreOrdonnes = nullptr;
    TSXbsSkinComboBox* FComboDateDebut = nullptr;
    TSXbsSkinComboBox* FComboDateFin = nullptr;
    TSXbsSkinComboBox* FCBOrdonnerRubriques = nullptr;
    TSXSkinListe* FListe = nullptr;
    QWidget* FPanelBtnLettre = nullptr;
    QWidget* FPanelBtnSMS = nullptr;
    TSXFlatBoutonImage* FBtnLettre = nullptr;
    TSXFlatBoutonImage* FBtnSMS = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurAffichageCumulRubriques = false;
    bool FRemplissage = false;
    std::vector<uint32_t> FTabFamilles;
    Possede<TAffichageListeAbsenceEleve> FTableAffichage;
};

} // namespace orv
