#pragma once
// The three-row telephone panel of a person: one row per kind of number (fixed, mobile,
// office), in that order, the kinds chosen in GenreTelephones shown. It owns its TTelephones,
// which the host fills and reads back; every change made there refreshes the rows. Its edit and
// view forms below build the rows.

#include "screens/personnes/panneaux/Telephones.h"

#include "controls/mobilier/SXSkinPanel.h"

#include <QImage>

#include <array>

namespace orv {

class TSXLabel;
class TSXSkinPanelTelephone;

class TSXSkinPanelTelephones : public TSXCustomSkinPanel
{
public:
    explicit TSXSkinPanelTelephones(QWidget* AParent = nullptr);

    TTelephones& Telephones() { return FTelephones; }
    const TTelephones& Telephones() const { return FTelephones; }
    // The values are copied into the panel's own object.
    void SetTelephones(const TTelephones& AValeur);

    const QString& FixeNumero() const { return FTelephones.FixeNumero(); }
    void SetFixeNumero(const QString& AValeur) { FTelephones.SetFixeNumero(AValeur); }
    const QString& PortableNumero() const { return FTelephones.MobileNumero(); }
    void SetPortableNumero(const QString& AValeur) { FTelephones.SetMobileNumero(AValeur); }
    const QString& PortableIndicatif() const { return FTelephones.MobileIndicatif(); }
    void SetPortableIndicatif(const QString& AValeur) { FTelephones.SetMobileIndicatif(AValeur); }
    const QString& BureauNumero() const { return FTelephones.BureauNumero(); }
    void SetBureauNumero(const QString& AValeur) { FTelephones.SetBureauNumero(AValeur); }
    bool AccepteSMS() const { return FTelephones.AccepteSMS(); }
    void SetAccepteSMS(bool AValeur) { FTelephones.SetAccepteSMS(AValeur); }

    bool GestionSMS() const { return FGestionSMS; }
    void SetGestionSMS(bool AValeur);
    bool AvecImageTitre() const { return FAvecImageTitre; }
    void SetAvecImageTitre(bool AValeur);
    TypeGenresTelephones GenreTelephones() const { return FGenresTelephones; }
    void SetGenreTelephones(TypeGenresTelephones AValeur);
    const QString& MaskEditTelNumero() const { return FMaskEditNumero; }
    void SetMaskEditTelNumero(const QString& AValeur);
    const QString& MaskEditTelIndicatif() const { return FMaskEditIndicatif; }
    void SetMaskEditTelIndicatif(const QString& AValeur);
    // The title picture of the row of that kind.
    void SetGraphiqueFixe(const QImage& AImage) { DonnerGraphique(TypeGenreTelephone::TGTFixe, AImage); }
    void SetGraphiquePortable(const QImage& AImage) { DonnerGraphique(TypeGenreTelephone::TGTPortable, AImage); }
    void SetGraphiqueBureau(const QImage& AImage) { DonnerGraphique(TypeGenreTelephone::TGTBureau, AImage); }

    // The numbers, the prefix emptied and the consent withdrawn, through Telephones.
    void Clear();

    TSXSkinPanelTelephone* Ligne(TypeGenreTelephone AGenre) const { return FLignes[size_t(AGenre)]; }
    TSXLabel* LabelTitre() const { return FLabelTitre; }
    TSXLabel* LabelAucunTelephone() const { return FLabelAucunTelephone; }
    TSXCustomSkinPanel* PanelVide() const { return FPanelVide; }

protected:
    virtual void SurTelephonesModifies() = 0;
    virtual void CreerLignes() = 0;
    // Each row takes the number and the prefix of its kind.
    virtual void ActualiserValeurs();
    virtual void ActualiserVisibilite();
    // The spacer, the no-telephone label, the title, then the rows shown.
    void Disposer();
    void DetruireLignes();
    // The bottom (right edge) of the lowest (rightmost) visible row, the labels when none.
    int BasLignes() const;
    int DroiteLignes() const;

    std::array<TSXSkinPanelTelephone*, 3> FLignes{};
    TSXLabel* FLabelTitre = nullptr;
    TSXLabel* FLabelAucunTelephone = nullptr;
    TSXCustomSkinPanel* FPanelVide = nullptr;
    std::array<QImage, 3> FGraphiques;

private:
    void DonnerGraphique(TypeGenreTelephone AGenre, const QImage& AImage);

    TTelephones FTelephones;
    QString FMaskEditNumero;
    QString FMaskEditIndicatif;
    bool FGestionSMS = true;
    bool FAvecImageTitre = false;
    TypeGenresTelephones FGenresTelephones = TypeGenresTelephones::Tous();
};

} // namespace orv
