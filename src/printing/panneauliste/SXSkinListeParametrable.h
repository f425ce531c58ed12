#pragma once
// The panel of every list print dialog on which the user arranges the printed columns: the
// columns side by side in print order at their printed widths scaled to the panel, under a
// banner stating the printable width of the page; the user drags titles to reorder, drags a
// border or types a width in millimetres in the cell under each title, and sees hatched, right
// of a separation line, what no longer fits the page. The panel knows nothing of what is
// printed: a column manager defines its columns and hears every change; the list print panel
// gives it the page width; the print run asks it which columns print at which widths.
//
//   panneau.SetNombreLignesTitre(1);
//   panneau.SetGestionnaireColonnes(gestionnaire);   // defines the columns
//   panneau.FinChargement();                         // captions, SurDefinirColonne
//   panneau.SetLargeurPageMM(190);
//   for (int32_t p = 1; p <= panneau.NbColVisibleImpression(); ++p)
//       largeurs.push_back(panneau.LargeurImpressionColonne(p));
//
// Positions are display positions of the list, from 1; widths in tenths of a millimetre live on
// the list's column definitions (LargeurMM). Threads: the user-interface thread only.

#include "controls/listes/InfoColonne.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/skin/JeuxCouleurs.h"
#include "core/objet/IPtr.h"
#include "printing/panneauliste/EchelleColonnesImp.h"
#include "printing/panneauliste/IGestionnaireColonnes.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class TOzMStringList;
class TSXSkinGroupBox;
class TSXSkinListe;

// The merged title cell of a column: display positions and title rows, bounds included.
struct TInfosFusion
{
    uint32_t ColonneDebut = 0;
    uint32_t ColonneFin = 0;
    uint32_t LigneDebut = 0;
    uint32_t LigneFin = 0;
    friend bool operator==(const TInfosFusion&, const TInfosFusion&) = default;
};

// The fixed sizes of the columns panel, in pixels.
struct TDimensionsListeParametrable
{
    int MargePanelFondDG = 5;
    int BordureFond = 7;
    int HauteurBandeau = 19;
    int HauteurZoneImprimee = 16;
    int HauteurAide = 32;
    int MargeAide = 3;
    int HauteurLigneAide = 16;
    int LargeurSeparation = 2;
    int PasHachures = 6;
};

class TSXSkinListeParametrable : public TSXCustomSkinPanel
{
public:
    explicit TSXSkinListeParametrable(QWidget* AParent = nullptr);
    ~TSXSkinListeParametrable() override;

    static const TDimensionsListeParametrable& Dimensions();

    // Events; each replaces the manager's default reaction when set.
    std::function<void(TSXSkinListeParametrable*, int32_t AAncienne, int32_t ANouvelle)> SurColonneDeplacee;
    std::function<void(TSXSkinListeParametrable*, uint8_t ATrisChanges)> SurTrierColonnes;
    std::function<void(TSXSkinListeParametrable*)> ActualiserPointeurInfosColonne;
    std::function<QString(TSXSkinListeParametrable*, int32_t ACol, int32_t ARow)> SurAccederInfoFantome;
    // Fired once, at the end of loading.
    std::function<void(TSXSkinListeParametrable*)> SurDefinirColonne;

    void SetGestionnaireColonnes(IPtr<IGestionnaireColonnes> AGestionnaire);
    TSXSkinListe* SkinListe() const { return FListe; }
    TOzMStringList* ListeInterieure() const;

    // Settings.
    double RapportPositionHorsZone() const { return FRapportPositionHorsZone; }
    // Accepted only when 0 < value ≤ 1.
    void SetRapportPositionHorsZone(double AValeur);
    int32_t NombreTris() const { return FNombreTris; }
    void SetNombreTris(int32_t AValeur);
    int32_t NombreLignesTitre() const { return FNombreLignesTitre; }
    void SetNombreLignesTitre(int32_t AValeur);
    int32_t HauteurLigneListe() const { return FHauteurLigneListe; }
    void SetHauteurLigneListe(int32_t AValeur);
    double LargeurPageMM() const { return FEchelle.LargeurPageMM; }
    // Every column keeps its width in millimetres when the page width changes; at the first
    // page, only the columns laid out without a page (no pixels) take their millimetres.
    void SetLargeurPageMM(double AValeur);
    int32_t HauteurLigneSeparation() const;
    void SetHauteurLigneSeparation(int32_t AValeur);
    int32_t LargeurListePIX() const { return FEchelle.LargeurListePIX; }
    const TEchelleColonnesImp& Echelle() const { return FEchelle; }
    // "Zone imprimée : 190 mm".
    QString TexteZoneImprimee() const;

    // Queries of the print run.
    int32_t NbColTotalListe() const;
    int32_t NbColVisibleListe() const;
    // The columns whose left edge lies inside the printable zone.
    int32_t NbColVisibleImpression() const;
    void NomColonneAffichee(int32_t APosition, QString& ANom) const;
    int32_t LargeurPixelsColonneAffichee(int32_t APosition) const;
    int32_t LargeurDiziemeMMColonneAffichee(int32_t APosition) const;
    // The printed width; the last printed column is cut at the page edge.
    int32_t LargeurImpressionColonne(int32_t APosition) const;
    bool EstColonneImprimee(const QString& ANom) const;
    int32_t PositionColonneImprimee(const QString& ANom) const;

    // Conversions at the panel's scale.
    int32_t LargeurDiziemeMMEnLargeurColonne(int32_t ALargeur) const { return FEchelle.DiziemesMMEnPixels(ALargeur); }
    int32_t LargeurColonneEnLargeurDiziemeMM(int32_t ALargeur) const { return FEchelle.PixelsEnDiziemesMM(ALargeur); }
    double LargeurColonneEnLargeurMM(int32_t ALargeur) const { return FEchelle.PixelsEnMM(ALargeur); }
    int32_t LargeurMMEnLargeurColonne(double AMillimetres) const { return FEchelle.MMEnPixels(AMillimetres); }

    // The width row's cell procedures; the column manager installs them on every column.
    void AfficherTailleColonneListe(TOzMStringList* ASender, int32_t ACol, int32_t ARow, QRect& ARect,
                                    TListOzMDrawState AState);
    void EditerTailleColonneListe(TOzMStringList* ASender, int32_t ACol, int32_t ARow,
                                  TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
    // The same, bound to this panel, as a column takes them.
    TInfoColonneCallbacks::TOzMDrawCellProc ProcedureAffichageTaille();
    TInfoColonneCallbacks::TOzMEditCellProc ProcedureEditionTaille();

    // Column groups over the title rows.
    void AjouterColonneDansGroupeColonnes(const QString& AColonne, uint32_t AIDSurColonne, int32_t ARow);
    // Hands the list a group definition kept elsewhere when it has none yet.
    void AffecterDetacherDefinitionGroupeColonnes(const QHash<QString, uint32_t>& AAssoc);
    bool TenirDefinitionGroupeColonne() const { return FTenirDefinitionGroupeColonne; }
    // The group of the title cell (0 for none) and the cell it merges into.
    uint32_t CalculerTitreColonnes(const QString& AColonne, int32_t ARow, TInfosFusion& AInfosFusion) const;

    // Moves the banner's end to where the page ends in the columns' own scale.
    void AjusterLargeurPanelZoneImprimee();

    // The parts, for the dialogs and the tests.
    TSXSkinGroupBox* GroupBoxFond() const { return FGroupBoxFond; }
    TSXSkinPanel* PanelZoneImprimee() const { return FPanelZoneImprimee; }
    TSXSkinPanel* PanelSeparation() const { return FPanelSeparation; }
    QLabel* LabelHorsZone() const { return FLabelHorsZone; }
    TSXSkinPanel* PanelInfoHaut() const { return FPanelInfoHaut; }
    TSXSkinPanel* PanelInfoBas() const { return FPanelInfoBas; }
    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }

protected:
    void InitialiserSkin(TSXbsSkinData* ASkinData) override;
    void Loaded() override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void Construire();
    void RelierListe();
    void Disposer();
    void CalculerZoneImprimee();
    void PlacerHorsZone(int32_t ALargeurBandeau);
    void SuivreBandeau();
    void StructureChangee();
    // The columns without pixels take their millimetres once the first page is known.
    void DonnerLargeursSansPage();
    void ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle);
    void TailleColonneChangee(int32_t ANumero);
    void DefilementHorizontal(int32_t AAncienne, int32_t ANouvelle);
    void PeindreBandeau();
    TInfoColonne* ColonneALaPosition(int32_t APosition) const;
    int32_t XSeparationDansListe() const;
    int32_t XFinHorsZoneDansListe() const;

    IPtr<IGestionnaireColonnes> FGestionnaireColonnes;
    TSXSkinGroupBox* FGroupBoxFond;
    TSXSkinPanel* FPanelHaut;
    TSXSkinPanel* FPanelBas;
    TSXSkinPanel* FPanelListe;
    TSXSkinListe* FListe;
    TSXSkinPanel* FPanelSeparation;
    TSXSkinPanel* FPanelInfoHaut;
    TSXSkinPanel* FPanelZoneImprimee;
    TSXSkinPanel* FPanelInfoBas;
    QLabel* FLabelHorsZone;
    TJeuxCouleurs FJeuxCouleurs;
    double FRapportPositionHorsZone = 0.8;
    TEchelleColonnesImp FEchelle;
    int32_t FLargeurListeEntierePixels = 0;
    int32_t FHauteurLigneListe = 0;
    int32_t FNombreLignesTitre = 1;
    int32_t FNombreTris = 1;
    QString FTitreZoneImprimee;
    QString FUniteZoneImprimee;
    bool FTenirDefinitionGroupeColonne = true;
};

} // namespace orv
