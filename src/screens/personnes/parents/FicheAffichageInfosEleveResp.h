#pragma once
// TFicheAffichageInfosEleveResp: the parents tab of the student record. One student selected:
// "Parent 1" and "Parent 2" side by side, each with its view or "Pas de parent défini.", and the
// buttons to add, edit or detach a parent, or to add one with the other parent's name and
// address. Several students: for each level, how many students have such a parent, the
// three-state boxes of the SMS consent and of the letters about absences applied to all those
// parents at once, and the button that detaches them from the selected students. After each
// change the tab shows the base again; a refused change is told in one message.
//
//   auto onglet = FairePossede<TFicheAffichageInfosEleveResp>(parent, monde);
//   onglet->ActualiserAffichageInfosEleveResp(false);
//   TFicheAffichageInfosEleveResp::Enregistrer(registre, [&]() -> IMondeParents* { return monde; });
//
// In consultation (session access Consultation) the frame is disabled and no title button shows.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class THandleMultiSelection;
class TSXbsSkinScrollBox;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinVisualisationResponsable;
struct IMondeParents;

class TFicheAffichageInfosEleveResp : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageInfosEleveResp, IMondeParents>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageInfosEleveResp";

    // AMonde outlives the frame.
    TFicheAffichageInfosEleveResp(QWidget* AProprietaire, IMondeParents& AMonde);
    ~TFicheAffichageInfosEleveResp() override;

    // Registers the frame class NomClasse: made over the world AMonde answers (the registry's
    // placeholder while it answers none, between bases).

    // The refresh the record screen calls.
    void ActualiserAffichageInfosEleveResp(bool AActualiserListeSecondaire);

    // ---- what the controls' events run (public so that tests reach them); AColonne 0 or 1
    void BtnSaisirResponsableClic(int AColonne);
    void BtnSaisir2eConjointClic(int AColonne);
    void BtnEffacerResponsableClic(int AColonne);
    void CheckBoxMultiRespMouseUp(int ATag);

    uint32_t RelEleveResponsable(int AColonne) const { return AColonne == 0 ? FRelEleveResponsable1 : FRelEleveResponsable2; }
    const THandleMultiSelection& MultiSelection() const { return *FHandleMultiSel; }

    // The controls of one column.
    struct TypeColonneResp
    {
        QWidget* OzMPanelResp = nullptr;
        QWidget* PanelTitre = nullptr;
        QLabel* TitreResp = nullptr;
        TSXFlatBoutonImage* BtnEffacerResponsable = nullptr;
        TSXFlatBoutonImage* BtnSaisirResponsable = nullptr;
        TSXFlatBoutonImage* BtnSaisir2eConjoint = nullptr;
        QWidget* PanelInfoResp = nullptr;
        QLabel* LabelPasDeResp = nullptr;
        TSXSkinVisualisationResponsable* FrameResp = nullptr;
        QWidget* PanelMultiResp = nullptr;
        TSXSkinCheckBox* CheckBoxMultiRespSMS = nullptr;
        TSXSkinCheckBox* CheckBoxMultiRespDestinataire = nullptr;
    };
    TSXbsSkinScrollBox* ScrollBoxEleveResp = nullptr;
    QWidget* PanelEleveResp = nullptr;
    TypeColonneResp Colonnes[2];

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void AfficherUnEleve(uint32_t AEleve);
    void AfficherPlusieursEleves();
    void PlacerBoutons();
    void RetaillerScrollBox();
    void Disposer() override { RetaillerScrollBox(); }
    bool Modification() const;
    void Signaler(const QString& ATexte, const QString& ARaison);

    IMondeParents& FMonde;
    Possede<THandleMultiSelection> FHandleMultiSel;
    std::vector<uint32_t> FSelection;
    uint32_t FRelEleveResponsable1 = 0;
    uint32_t FRelEleveResponsable2 = 0;
    int FLargeurTitreResponsable = 0;
    bool FMultiSelection = false;
    bool OnActualise = false;
};

} // namespace orv
