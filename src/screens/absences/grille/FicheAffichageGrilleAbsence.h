#pragma once
// TFicheAffichageGrilleAbsence: the display frame of "GRILLEABSENCES": the month grid of the
// selected students' absences on top (TFrameGrilleAbsence), the list of their absences over the
// month shown below it, split by a bar the user moves (the list's height is kept in the user's
// settings). The month tab opened the first time is today's (the nearest month of the year
// otherwise), later the one last shown. Each painted range and each change of the month refills
// the list; a justification turned over in the list repaints the grid. From the list's pop-up menu
// the user selects every absence, justifies the selected ones or not, chooses their letter and SMS
// templates and sends them; the send buttons in the template columns' titles run the mail merge
// over the month's absences. Its selection is the GL_GrilleAbsence entry of InfosListes, which the
// printing and the mail merge read with the month's bounds (IAffichageInfosAbsenceEleve).
//
//   TFicheAffichageGrilleAbsence::Enregistrer(registre, [&]() -> IMondeGrilleAbsence* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/AffichageInfosAbsenceEleve.h"
#include "screens/absences/MenuAbsences.h"
#include "users/parametres/AffichageListeOV.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace orv {

class IMondeGrilleAbsence;
struct IServiceAbsenceEleve;
class TAffichageListeGrilleAbsenceEleve;
class TFrameEnsembleGrille;
class TFrameGrilleAbsence;
class TInfoCommuneGrilleCoursEmploiDate;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TSXSkinSplitter;
enum class TypeMediaMessage : uint8_t;

struct TReglagesAffichageGrilleAbsence
{
    std::array<int32_t, 7> LargeursNecessaires{400, 540, 700, 850, 950, 1050, 1300};
    // The list's height when the user's settings hold none.
    int32_t HauteurListe = 95;
    int32_t HauteurLigne = 19;
    int32_t HauteurSeparateur = 3;
};

class TFicheAffichageGrilleAbsence : public TImplFrameAffichageClientGraphique,
                                     public IAffichageInfosAbsenceEleve,
                                     public virtual IAffichageListeOV, public TEcranSurMonde<TFicheAffichageGrilleAbsence, IMondeGrilleAbsence>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrilleAbsence";

    // AMonde outlives the frame.
    TFicheAffichageGrilleAbsence(QWidget* AProprietaire, IMondeGrilleAbsence& AMonde,
                                 const TReglagesAffichageGrilleAbsence& AReglages = {});
    ~TFicheAffichageGrilleAbsence() override;

    TFrameEnsembleGrille* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }
    TFrameGrilleAbsence* Frame() const { return FFrameGrille; }
    TSXSkinListe* Liste() const { return FListe; }
    TSXSkinListe* Liste() override { return FListe; }
    TAffichageListeGrilleAbsenceEleve* TableAffichage() const { return FTableAffichage.get(); }
    QWidget* PanelListe() const { return FPanelListe; }
    TSXSkinSplitter* Separateur() const { return FSplitter; }
    TSXFlatBoutonImage* BoutonLettre() const { return FBtnLettre; }
    TSXFlatBoutonImage* BoutonSMS() const { return FBtnSMS; }
    QWidget* PanelBtnLettre() const { return FPanelBtnLettre; }
    QWidget* PanelBtnSMS() const { return FPanelBtnSMS; }
    // The list's height, kept in the user's settings when the frame goes.
    int32_t HauteurListe() const { return FHauteurListe; }

    // ---- IAffichageInfosAbsenceEleve
    std::vector<uint32_t> ListeAbsencesSelectionnees() override;
    // The first and last positions of the month shown.
    TypeSemaineEtPlace SemaineEtPlaceDebut() override { return FDebut; }
    TypeSemaineEtPlace SemaineEtPlaceFin() override { return FFin; }

    // Shows month tab AOnglet's absences in the list (-1: none).
    void ActiverMois(int32_t AOnglet);
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    // The catalogue's columns applied to the list, the sort on the span, the send buttons.
    void MettreAJourColonnes() override;

    // ---- IAffichageListeOV: the month list; what the grid and the list do by themselves does
    // nothing here.
    // The columns made again.
    void InitialiserListe() override;
    void MettreAJourLignes() override {}
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_GrilleAbsence; }
    void RetaillerAffichage(const TypeInfoRetaillage*, QRect&) override {}
    // The selected absences, their rows read again first.
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>&) override {}
    void SupprimerSelection() override {}
    void ActualiserListe() override {}
    void DesactiverListe() override {}
    // The list's pop-up menu, filled as it opens.
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }

    // ---- what the controls' events run (public so that the program and tests reach them)
    void SurSelection();
    // Every row selected, the list's selection event run, the list repainted.
    void ToutSelectionner() override;
    void SurTailleColonneChangee();
    void SurBoutonCle();
    void SurSeparateurDeplace();
    void BtnLettreClick();
    void BtnSMSClick();
    // The pop-up menu's entries as they stand now (empty when an in-place input was running).
    std::vector<TypeEntreeMenuAbsences> EntreesMenu();
    void Justifier(bool AReglee);
    void ChoisirModeles(TypeMediaMessage AMedia);
    void Envoyer(TypeMediaMessage AMedia);

protected:
    ORV_INTERFACES(TImplFrameAffichageClientGraphique, IAffichageInfosAbsenceEleve, IAffichageListeOV)
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void resizeEvent(QResizeEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void CreerColonnes();
    void ActualiserGrilles();
    void SurCommitIndispo();
    void Disposer();
    void MettreAJourBoutonsEnvoi();
    void MemoriserSelection();
    void Publiposter(TypeMediaMessage AMedia);
    // The selected absences, their rows read again first.
    std::vector<uint32_t> AbsencesSelectionnees();
    void MettreAJourLignesDe(const std::vector<uint32_t>& AAbsences);

    IMondeGrilleAbsence& FMonde;
    TReglagesAffichageGrilleAbsence FReglages;
    IPtr<IServiceAbsenceEleve> FService;
    std::vector<uint32_t> FEleves;
    TypeSemaineEtPlace FDebut;
    TypeSemaineEtPlace FFin;
    Possede<TAffichageListeGrilleAbsenceEleve> FTableAffichage;
    QWidget* FPanelGrille = nullptr;
    QWidget* FPanelListe = nullptr;
    TSXSkinSplitter* FSplitter = nullptr;
    TSXSkinListe* FListe = nullptr;
    QWidget* FPanelBtnLettre = nullptr;
    QWidget* FPanelBtnSMS = nullptr;
    TSXFlatBoutonImage* FBtnLettre = nullptr;
    TSXFlatBoutonImage* FBtnSMS = nullptr;
    int32_t FHauteurListe = 0;
    TFrameEnsembleGrille* FEnsembleFrameGrille = nullptr;
    TInfoCommuneGrilleCoursEmploiDate* FCommune = nullptr;
    TFrameGrilleAbsence* FFrameGrille = nullptr;
};

} // namespace orv
