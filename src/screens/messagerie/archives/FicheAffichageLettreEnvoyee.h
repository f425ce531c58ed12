#pragma once
// TFicheAffichageLettreEnvoyee: the frame beside the archive of sent letters in which the
// archived letter of the single selected sent letter is shown, read only, in the letter editor
// frame. It tells when the archive is missing (and the list's reprint is then disabled), and a
// password letter is shown only to an administrator of the current profile: others read the
// restricted-rights text.
//
//   TFicheAffichageLettreEnvoyee::Enregistrer(registre, [&]() -> IMondeArchivesCourriers* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "screens/cadres/CadreLargeurParClasse.h"

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

namespace orv {

class TFrameRichTextWPToolsOV;
class TRegistreClassesCadres;
struct IMondeArchivesCourriers;

class TFicheAffichageLettreEnvoyee : public TCadreLargeurParClasse
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageLettreEnvoyee";
    using TFournisseurMonde = std::function<IMondeArchivesCourriers*()>;

    TFicheAffichageLettreEnvoyee(QWidget* AProprietaire, IMondeArchivesCourriers& AMonde);
    ~TFicheAffichageLettreEnvoyee() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

    // ---- for tests and the tour
    TFrameRichTextWPToolsOV* FrameRichText() const { return FFrameRichTextOV; }
    bool EstPageCourrierActive() const { return FEstPageCourrierActive; }
    uint32_t NoLettreEnvoyee() const { return FNoLettreEnvoyee; }
    QWidget* PanelModele() const { return FPanelModele; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QLabel* LabelMessageLettreEnvoyeeAbsente() const { return FLabelMessageLettreEnvoyeeAbsente; }
    QLabel* LabelMessageVisibiliteRestreinte() const { return FLabelMessageLettreEnvoyeeVisibiliteRestreinte; }

private:
    void MontrerSelection();
    void ChargerLettre(uint32_t ANumero);
    void CacherPage();
    void Disposer() override;

    IMondeArchivesCourriers& FMonde;
    QWidget* FPanelFenetreLettreEnvoyee = nullptr;
    QWidget* FPanelLettreEnvoyee = nullptr;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelModele = nullptr;
    QLabel* FLabelMessageLettreEnvoyeeAbsente = nullptr;
    QLabel* FLabelMessageLettreEnvoyeeVisibiliteRestreinte = nullptr;
    TFrameRichTextWPToolsOV* FFrameRichTextOV = nullptr;
    bool FEstPageCourrierActive = false;
    uint32_t FNoLettreEnvoyee = 0;
};

} // namespace orv
