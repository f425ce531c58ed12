#pragma once
// TFicheAffichageGrilleAbsence: the display frame of "GRILLEABSENCES": the month grid of the
// selected students' absences on top (TFrameGrilleAbsence), the list of their absences over the
// month shown below it, split by a bar the user moves. The month tab opened the first time is
// today's (the nearest month of the year otherwise), later the one last shown. Each painted range
// and each change of the month refills the list; a justification turned over in the list repaints
// the grid.
//
//   TFicheAffichageGrilleAbsence::Enregistrer(registre, [&]() -> IMondeGrilleAbsence* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "core/objet/IPtr.h"
#include "domain/temps/SemaineEtPlace.h"

#include <array>
#include <cstdint>
#include <functional>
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
class TRegistreClassesCadres;
class TSXSkinListe;
class TSXSkinSplitter;

struct TReglagesAffichageGrilleAbsence
{
    std::array<int32_t, 7> LargeursNecessaires{400, 540, 700, 850, 950, 1050, 1300};
    int32_t HauteurListe = 95;
    int32_t HauteurLigne = 19;
    int32_t HauteurSeparateur = 3;
};

class TFicheAffichageGrilleAbsence : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrilleAbsence";
    using TFournisseurMonde = std::function<IMondeGrilleAbsence*()>;

    // AMonde outlives the frame.
    TFicheAffichageGrilleAbsence(QWidget* AProprietaire, IMondeGrilleAbsence& AMonde,
                                 const TReglagesAffichageGrilleAbsence& AReglages = {});
    ~TFicheAffichageGrilleAbsence() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    TFrameEnsembleGrille* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }
    TFrameGrilleAbsence* Frame() const { return FFrameGrille; }
    TSXSkinListe* Liste() const { return FListe; }
    TAffichageListeGrilleAbsenceEleve* TableAffichage() const { return FTableAffichage.get(); }
    // The first and last positions of the month shown.
    const TypeSemaineEtPlace& SemaineEtPlaceDebut() const { return FDebut; }
    const TypeSemaineEtPlace& SemaineEtPlaceFin() const { return FFin; }

    // Shows month tab AOnglet's absences in the list (-1: none).
    void ActiverMois(int32_t AOnglet);
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void CreerColonnes();
    void SurCommitIndispo();
    void Disposer();

    IMondeGrilleAbsence& FMonde;
    TReglagesAffichageGrilleAbsence FReglages;
    IPtr<IServiceAbsenceEleve> FService;
    std::vector<uint32_t> FEleves;
    TypeSemaineEtPlace FDebut;
    TypeSemaineEtPlace FFin;
    std::unique_ptr<TAffichageListeGrilleAbsenceEleve> FTableAffichage;
    QWidget* FPanelGrille = nullptr;
    QWidget* FPanelListe = nullptr;
    TSXSkinSplitter* FSplitter = nullptr;
    TSXSkinListe* FListe = nullptr;
    TFrameEnsembleGrille* FEnsembleFrameGrille = nullptr;
    TInfoCommuneGrilleCoursEmploiDate* FCommune = nullptr;
    TFrameGrilleAbsence* FFrameGrille = nullptr;
};

} // namespace orv
