#pragma once
// TFichePonderation: the small modal dialog in which one weighting is typed, either as a
// fraction (numerator over denominator, each opened in place by a click) or as a decimal number
// with three decimals, with a live preview of the reduced fraction (or of the whole number) and
// of what one weighted hour lasts. A value above coefficient 10 shows in red and OK refuses it.
//
//   TypePonderation p;  p.Valeur = 54000;
//   if (SaisirPonderation(p)) ...            // p.Valeur holds the value entered
//
// TDialogueSaisiePonderation is the entry the program's worlds hand to every weighting edit.
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "controls/listes/TypesListe.h"
#include "presentation/ponderations/Ponderations.h"

#include <QString>

#include <cstdint>

class QLabel;

namespace orv {

class TSXbsSkinButton;
struct TypePonderation;

class TFichePonderation : public TFicheValidee
{
public:
    explicit TFichePonderation(QWidget* AParent = nullptr);

    // The value being entered, on 64 bits (it may lie beyond the stored range while typed).
    int64_t GetValeur() const { return FValeur; }
    // Keeps the value and shows its texts and preview.
    void AfficherValeur(int64_t AValeur);
    // What the dialog shows as it opens: both entry fields take the reduced fraction, the preview
    // shows only for a whole value.
    void PreparerOuverture();
    // Whether the numerator's entry opens as soon as the dialog shows (it does by default).
    void SetSaisieAuDemarrage(bool AValeur) { FSaisieAuDemarrage = AValeur; }

    // ---- the clicks (each opens its in-place entry)
    void PanelNumerateurClick();
    void PanelDenominateurClick();
    void PanelValeurDecimaleSaisieClick();
    void BtnValiderClick();

    // ---- what a validated entry does (public so that tests drive them); each answers whether
    // the other term's entry opens next
    bool NumerateurSaisi(int32_t ANumerateur, TypeToucheDeValidation AToucheFinale);
    bool DenominateurSaisi(int32_t ADenominateur, TypeToucheDeValidation AToucheFinale);
    void DecimalSaisi(double ADecimal);

    QLabel* PanelNumerateurSaisi() const { return FPanelNumerateurSaisi; }
    QLabel* PanelDenominateurSaisi() const { return FPanelDenominateurSaisi; }
    QLabel* PanelValeurDecimaleSaisie() const { return FPanelValeurDecimaleSaisie; }
    QLabel* LabelDrapeauValeurApprochee() const { return FLabelDrapeauValeurApprochee; }
    QWidget* PanelApercu() const { return FPanelApercu; }
    QWidget* PanelValeurEntiere() const { return FPanelValeurEntiere; }
    QWidget* PanelFractionSimplifiee() const { return FPanelFractionSimplifiee; }
    QLabel* LabelValeurEntiere() const { return FLabelValeurEntiere; }
    QLabel* LabelNumerateurSimplifie() const { return FLabelNumerateurSimplifie; }
    QLabel* LabelDenominateurSimplifie() const { return FLabelDenominateurSimplifie; }
    QLabel* PanelEquivalence() const { return FPanelEquivalence; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    // The preview is drawn in red (the value is too large).
    bool ApercuEnRouge() const { return FApercuEnRouge; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void showEvent(QShowEvent* AEvenement) override;

private:
    void Disposer();
    void DisposerApercu();
    void CalculerDepuisTermes();
    void AfficherTermesSimplifies();

    int64_t FValeur = 0;
    bool FSaisieAuDemarrage = true;
    bool FApercuEnRouge = false;
    QLabel* FLabelPonderation = nullptr;
    QWidget* FPanelFractionSaisie = nullptr;
    QLabel* FPanelNumerateurSaisi = nullptr;
    QWidget* FPanelBarreFractionSaisie = nullptr;
    QLabel* FPanelDenominateurSaisi = nullptr;
    QLabel* FLabelEgal = nullptr;
    QWidget* FPanelValeurDecimale = nullptr;
    QLabel* FPanelValeurDecimaleSaisie = nullptr;
    QLabel* FLabelDrapeauValeurApprochee = nullptr;
    QWidget* FPanelApercu = nullptr;
    QLabel* FLabelParentheseGauche = nullptr;
    QLabel* FLabelParentheseDroite = nullptr;
    QWidget* FPanelValeurEntiere = nullptr;
    QLabel* FLabelValeurEntiere = nullptr;
    QWidget* FPanelFractionSimplifiee = nullptr;
    QLabel* FLabelNumerateurSimplifie = nullptr;
    QWidget* FPanelBarreFractionSimplifiee = nullptr;
    QLabel* FLabelDenominateurSimplifie = nullptr;
    QLabel* FPanelEquivalence = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
};

// The key ends a term's entry: Enter gives tvRetour; Tab or the keypad's divide key
// tvTabulationAvant; Shift+Tab tvTabulationArriere; Up or Page Up tvFlecheHaut; Down or Page Down
// tvFlecheBas.
bool TesterToucheFinalePonderation(int ATouche, Qt::KeyboardModifiers AShift, TypeToucheDeValidation& AToucheFinale);

// Shows the dialog on the record's value; true when it ended with OK, the record then holding
// the value entered (never above coefficient 10).
bool SaisirPonderation(TypePonderation& APonderation);

// The program's weighting entry, as the worlds of the weighting edits answer it.
class TDialogueSaisiePonderation : public IDialogueSaisiePonderation
{
public:
    bool Saisir(uint32_t& AValeur) override;
};

} // namespace orv
