#pragma once
// TFicheOVSMSEnvoye: the display of the SMS sent, for the recipient kind of the current tab
// (teachers, students or parents). The gateway keeps that history and serves it as a web page
// over a period, for this product or every product of the maker, in the colours of the current
// work group: the frame keeps the product and the period (the whole year or one month, or two
// dates) and shows the page inside (TVuePageSMS), loaded again at each change and at each resize
// (the page takes the height of the view it is shown in); a navigation error shows "about:blank"
// and the alert "Erreur de communication avec le serveur de SMS". Without a gateway set nothing
// is loaded and the invoice button (TFicheFacturesSMS) is disabled.
//
//   TFicheOVSMSEnvoye::Enregistrer(registre, [&]() -> IMondeSMSEnvoyes* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "platform/rtl/Possede.h"

#include <QString>

class QLabel;
class QWidget;

namespace orv {

class TPeriodesSMSEnvoyes;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;
class TVuePageSMS;
struct IMondeSMSEnvoyes;

class TFicheOVSMSEnvoye : public TImplFrameAffichageClientGraphique, public TEcranSurMonde<TFicheOVSMSEnvoye, IMondeSMSEnvoyes>
{
public:
    static constexpr const char* NomClasse = "TFicheOVSMSEnvoye";

    TFicheOVSMSEnvoye(QWidget* AProprietaire, IMondeSMSEnvoyes& AMonde);
    ~TFicheOVSMSEnvoye() override;

    void GetTailleNecessaire(const TypeInfoRetaillage&, QPoint&, bool&) override {}
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

    // ---- what the controls run (public so that tests reach them)
    void ComboBoxProduitChange();
    void ComboPeriodeChange();
    void SaisieDateDebutDateChange();
    void SaisieDateFinDateChange();
    void BtnAfficherFactureSMSClick();
    // The page loaded again for the product, period, tab and the view's height.
    void ActualiserPage();

    // The address shown ("about:blank" after a failure, empty without a gateway).
    QString AdresseAffichee() const;
    // The recipient kind of a tab's identifier: 100 teachers, 102 students, 101 parents, else 0.
    static int32_t GenreDeOnglet(const QString& AIdentifiant);

    QLabel* LabelTitre = nullptr;
    TSXbsSkinComboBox* ComboBoxProduit = nullptr;
    QLabel* LabelPeriode = nullptr;
    QLabel* LabelDu = nullptr;
    QLabel* LabelAu = nullptr;
    TSXbsSkinComboBox* ComboPeriode = nullptr;
    TSXbsSkinDateEdit* SaisieDateDebut = nullptr;
    TSXbsSkinDateEdit* SaisieDateFin = nullptr;
    TVuePageSMS* wbServeurSMS = nullptr;
    TSXbsSkinButton* BtnAfficherFactureSMS = nullptr;

private:
    void Disposer();
    // The dates of the edits; without an event of theirs.
    void MontrerDates(const QDate& ADebut, const QDate& AFin);
    QDate DateDe(const TSXbsSkinDateEdit& AEdit) const;
    // The period combo on the entry of the dates, none when they match none.
    void MontrerEntreeDesDates();

    IMondeSMSEnvoyes& FMonde;
    QWidget* PanelSMSEnvoyes = nullptr;
    QWidget* PanelTitre = nullptr;
    QWidget* PanelDetail = nullptr;
    QWidget* PanelBoutons = nullptr;
    Possede<TPeriodesSMSEnvoyes> FPeriodes;
    bool FEnChargement = false;
};

} // namespace orv
