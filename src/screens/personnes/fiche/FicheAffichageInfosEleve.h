#pragma once
// TFicheAffichageInfosEleve: the record of the students selected in the students list, on three
// tabs: identity, schooling and parents. Only the active tab's frame exists: a tab change frees
// the previous one and makes the next. The title names the student, or counts the students;
// without a selection only a centred message shows. A click on another tab while an in-place
// input is open only ends that input.
//
//   TFicheAffichageInfosEleve::Enregistrer(registre, [&]() -> IMondeFicheEleve* { return monde; });
//
// The display "IDENTITE" of the students tabs shows it. A new screen starts on the identity tab.
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace orv {

class TFicheAffichageInfosEleveIdent;
class TFicheAffichageInfosEleveScola;
class TRegistreClassesCadres;
class TSXbsSkinPageControl;
class TSXSkinPanelTitre;
struct IMondeFicheEleve;

enum class TypeAffichageInfosEleveActif : uint8_t { TAA_Eleve, TAA_Scolarite, TAA_Responsable };

class TFicheAffichageInfosEleve : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageInfosEleve";
    using TFournisseurMonde = std::function<IMondeFicheEleve*()>;

    // AMonde outlives the frame.
    TFicheAffichageInfosEleve(QWidget* AProprietaire, IMondeFicheEleve& AMonde);
    ~TFicheAffichageInfosEleve() override;

    // Registers the class; AMonde answers the open base's world, or null between bases.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    bool EstAffichageEleveActif() const { return FAffichageInfosEleveActif == TypeAffichageInfosEleveActif::TAA_Eleve; }
    bool EstAffichageScolariteActif() const
    {
        return FAffichageInfosEleveActif == TypeAffichageInfosEleveActif::TAA_Scolarite;
    }
    bool EstAffichageResponsableActif() const
    {
        return FAffichageInfosEleveActif == TypeAffichageInfosEleveActif::TAA_Responsable;
    }

    // ---- what the controls' events run (public so that tests reach them)
    // The tab shown changed: the frames are made again.
    void OngletInfosEleveChange();
    // A click on a tab: false when it only ended an in-place input (the tab then stays).
    bool OngletInfosEleveChanging();

    TFicheAffichageInfosEleveIdent* InfosEleveIdent() const { return FInfosEleveIdent; }
    TFicheAffichageInfosEleveScola* InfosEleveScola() const { return FInfosEleveScola; }
    QWidget* InfosEleveResp() const { return FInfosEleveResp.get(); }

    QWidget* PanelInfosEleve = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    TSXbsSkinPageControl* OngletInfosEleve = nullptr;
    QWidget* TabIdentite = nullptr;
    QWidget* PanelIdentiteEleve = nullptr;
    QWidget* TabScolarite = nullptr;
    QWidget* PanelScolariteEleve = nullptr;
    QWidget* PanelResponsablesEleve = nullptr;
    QLabel* LabelSansParents = nullptr;
    TSXSkinPanelTitre* PanelTitreEleveIdent = nullptr;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void LibererCadres();
    void Disposer();

    IMondeFicheEleve& FMonde;
    TFicheAffichageInfosEleveIdent* FInfosEleveIdent = nullptr;
    TFicheAffichageInfosEleveScola* FInfosEleveScola = nullptr;
    Possede<QWidget> FInfosEleveResp;
    std::function<void(bool)> FActualiserParents;
    TypeAffichageInfosEleveActif FAffichageInfosEleveActif = TypeAffichageInfosEleveActif::TAA_Eleve;
    bool FChangementEnCours = false;
};

} // namespace orv
