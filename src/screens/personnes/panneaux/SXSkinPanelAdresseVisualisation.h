#pragma once
// The view form of a person's postal address: the lines, the postcode, town and province row,
// the département and the country as texts, or "Aucune adresse renseignée". An envelope button
// (or a context-menu item) asks the host to write a letter; a double click asks it to edit.
// RafraichissementExplicite suspends the refresh while a host fills many values.

#include "controls/mobilier/SXSkinPanel.h"
#include "screens/personnes/panneaux/BullesVisualisation.h"
#include "screens/personnes/panneaux/LargeursAdresse.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <functional>

class QAction;

namespace orv {

class TSXFlatBoutonImage;
class TSXLabel;
class TSXPopupMenu;
class TSXSkinPanel;

class TSXSkinPanelAdresseVisualisation : public TSXCustomSkinPanel,
                                         public TLargeursChampsAdresse,
                                         public TBullesVisualisation
{
public:
    using TEvenementAdresse = std::function<void(TSXSkinPanelAdresseVisualisation&)>;
    static constexpr int NbLignesMax = 10;

    explicit TSXSkinPanelAdresseVisualisation(QWidget* AParent = nullptr);
    ~TSXSkinPanelAdresseVisualisation() override;


    const QStringList& Adresse() const { return FStringsAdresse; }
    void SetAdresse(const QStringList& AAdresse);
    void SetLigneAdresse(int ALigne, const QString& ATexte);
    const QString& CodePostal() const { return FCodePostal; }
    void SetCodePostal(const QString& AValeur) { ChangerTexte(FCodePostal, AValeur); }
    const QString& Ville() const { return FVille; }
    void SetVille(const QString& AValeur) { ChangerTexte(FVille, AValeur); }
    const QString& Departement() const { return FDepartement; }
    void SetDepartement(const QString& AValeur) { ChangerTexte(FDepartement, AValeur); }
    const QString& Pays() const { return FPays; }
    void SetPays(const QString& AValeur) { ChangerTexte(FPays, AValeur); }
    const QString& Province() const { return FProvince; }
    void SetProvince(const QString& AValeur) { ChangerTexte(FProvince, AValeur); }
    bool AvecDepartement() const { return FAvecDepartement; }
    void SetAvecDepartement(bool AValeur);
    bool AvecEnveloppe() const { return FAvecBtnEnveloppe; }
    void SetAvecEnveloppe(bool AValeur);
    bool AvecMenuContextuel() const { return FAvecMenuContextuel; }
    void SetAvecMenuContextuel(bool AValeur);
    bool AccepteCourrier() const { return FAccepteCourrier; }
    void SetAccepteCourrier(bool AValeur);
    void SetGraphiqueEnveloppe(const QImage& AImage);
    const QString& HintEnveloppe() const { return FHintBtnEnveloppe; }
    void SetHintEnveloppe(const QString& AValeur);
    bool RafraichissementExplicite() const { return FNePasRafraichir; }
    // Back to false: refreshed at once.
    void SetRafraichissementExplicite(bool AValeur);

    TEvenementAdresse SurEditition;
    TEvenementAdresse SurEnveloppeClic;

    // Empties the address and the texts, then refreshes (ClearSansMAJ: without refreshing).
    void Clear();
    void ClearSansMAJ();
    // Copies the lines into their labels, shows and lays out.
    void Actualiser();
    // The no-address label's bottom when it shows; else the address block's bottom plus the
    // rows shown.
    int GetHeight() const;
    // How many times the panel was shown and laid out.
    int NombreActualisations() const { return FNombreActualisations; }

    TSXLabel* LigneAdresse(int AIndex) const { return FLignesAdresses[size_t(AIndex)]; }
    TSXLabel* LabelCodePostal() const { return FLabelCodePostal; }
    TSXLabel* LabelVille() const { return FLabelVille; }
    TSXLabel* LabelProvince() const { return FLabelProvince; }
    TSXLabel* LabelDepartement() const { return FLabelDepartement; }
    TSXLabel* LabelPays() const { return FLabelPays; }
    TSXLabel* LabelAucuneAdresse() const { return FLabelAucuneAdresse; }
    TSXSkinPanel* PanelAdresse() const { return FPanelAdresse; }
    TSXSkinPanel* PanelCodeVille() const { return FPanelCodeVille; }
    TSXSkinPanel* PanelDepartement() const { return FPanelDepartement; }
    TSXSkinPanel* PanelPays() const { return FPanelPays; }
    TSXFlatBoutonImage* BtnEnveloppe() const { return FBtnEnveloppe; }
    QAction* ItemEnvoieCourrier() const { return FItemEnvoieCourrier; }

protected:
    void changeEvent(QEvent* AEvenement) override;
    void contextMenuEvent(QContextMenuEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void LargeursChangees() override { Disposer(); }
    void ChangerTexte(QString& AChamp, const QString& AValeur);
    void Montrer();
    void Disposer();
    void ActualiserEnveloppe();
    void ActualiserBulles() override;
    void Editer();
    std::array<TSXLabel*, 6> TousLesLibelles() const;

    TSXSkinPanel* FPanelAdresse = nullptr;
    std::array<TSXLabel*, NbLignesMax> FLignesAdresses{};
    TSXSkinPanel* FPanelCodeVille = nullptr;
    TSXSkinPanel* FPanelCode = nullptr;
    TSXSkinPanel* FPanelVille = nullptr;
    TSXLabel* FLabelCodePostal = nullptr;
    TSXLabel* FLabelVille = nullptr;
    TSXSkinPanel* FPanelDepartement = nullptr;
    TSXLabel* FLabelDepartement = nullptr;
    TSXSkinPanel* FPanelPays = nullptr;
    TSXLabel* FLabelPays = nullptr;
    TSXSkinPanel* FPanelProvince = nullptr;
    TSXLabel* FLabelProvince = nullptr;
    TSXLabel* FLabelAucuneAdresse = nullptr;
    QStringList FStringsAdresse;
    QString FCodePostal;
    QString FVille;
    QString FDepartement;
    QString FPays;
    QString FProvince;
    bool FAvecDepartement = false;
    TSXFlatBoutonImage* FBtnEnveloppe = nullptr;
    QImage FGraphicEnveloppe;
    QString FHintBtnEnveloppe;
    bool FAvecBtnEnveloppe = true;
    bool FAvecMenuContextuel = false;
    bool FAccepteCourrier = true;
    bool FNePasRafraichir = false;
    TSXPopupMenu* FPopupMenuEnvoieCourrier = nullptr;
    QAction* FItemEnvoieCourrier = nullptr;
    int FNombreActualisations = 0;
};

} // namespace orv
