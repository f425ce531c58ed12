#pragma once
// The family chooser: every family of the current list's kind side by side, a tick column and a
// name column each, one row per sub-family; a tick is green when every element is under that
// sub-family, grey when some are. A click clears a tick or makes it green; "Valider" sends the
// result to the family service in one call. A button opens the families editor and builds the
// dialog again. At most three families and sixteen rows show at once; the list scrolls by whole
// families.
//
//   TDemandeChoixFamille demande{TypeGenreFamilles::GF_Professeurs, {12, 14}};
//   if (OuvrirChoixFamille(nullptr, 0, 0, demande, monde)) liste->Rafraichir();
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "screens/parametres/familles/MatriceChoixFamille.h"
#include "screens/parametres/familles/MondeChoixFamille.h"

#include <QRect>

#include <cstdint>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinListe;

// The dialog's measures.
struct TDispositionChoixFamille
{
    int32_t HauteurLigne = 19;
    int32_t LargeurNom = 220;
    int32_t LargeurCoche = 20;
    int32_t MaxLignesVisibles = 16;
    int32_t MaxFamillesVisibles = 3;
    int32_t HauteurAscenseur = 17;
    QPoint OrigineListe{5, 1};
    int32_t LargeurMin = 300;
    int32_t HauteurMin = 100;
    int32_t Marge = 4;
    QSize Bouton{75, 26};
    int32_t LargeurBoutonEdition = 150;
    int32_t MargeTexte = 2;
};

class TFicheChoixFamille : public TFicheValidee
{
public:
    TFicheChoixFamille(IMondeChoixFamille& AMonde, TDemandeChoixFamille ADemande, QWidget* AParent = nullptr);
    ~TFicheChoixFamille() override;

    static const TDispositionChoixFamille& Disposition();

    // The caption and the no-family text, then the dialog built.
    void FormShow();
    // Computes the ticks, makes the columns, sizes and places the dialog.
    void Construire();
    // The list laid out for the ticks: the list and "Valider", or the no-family text alone.
    void MettreEnPage();
    // A click at that cell of the list (grid coordinates, the title row being 0).
    void Cliquer(int32_t AColonne, int32_t ALigne);
    void BtnValiderClick();
    void BtnEditionFamilleClick();

    // The screen rectangle of the list cell the dialog was opened from: placed right of it the
    // first time.
    void LaisserVisibleSiPossibleLaCellule(const QRect& ACellule) { FCellule = ACellule; }
    // The rectangle the dialog is kept in (the main window); none: the screen.
    void DefinirZoneMaintien(const QRect& AZone) { FZone = AZone; }

    const TMatriceChoixFamille& Matrice() const { return FMatrice; }
    TSXSkinListe* ListeFamille() const { return FListe; }
    QLabel* PanelAucuneFamille() const { return FPanelAucuneFamille; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    TSXbsSkinButton* BtnEditionFamille() const { return FBtnEditionFamille; }

    // Where the last dialog stood (none before the first), until the program ends.
    static QPoint& DernierePosition();
    static constexpr int32_t PositionNonPlacee = INT32_MIN;

private:
    void DefinirColonnes();
    void DessinerCellule(uint32_t AFamille, bool ACoche, int32_t ARow, QRect& ARect);
    void Placer();
    void Fermer(bool AValide) override;

    IMondeChoixFamille& FMonde;
    TDemandeChoixFamille FDemande;
    TMatriceChoixFamille FMatrice;
    uint32_t FRangCourant = 0;
    QRect FCellule;
    QRect FZone;
    int32_t FColonneAvantDefilement = 0;

    TSXSkinListe* FListe;
    QLabel* FPanelAucuneFamille;
    TSXbsSkinButton* FBtnValider;
    TSXbsSkinButton* FBtnAnnuler;
    TSXbsSkinButton* FBtnEditionFamille;

protected:
    void AvantAffichage() override;
    void ApresAffichage() override;
};

// The caption of the chooser and its no-family text for a request.
QString TitreChoixFamille(const TDemandeChoixFamille& ADemande);
QString TexteAucuneFamille(TypeGenreFamilles AGenre);

// Makes the chooser (through the skin manager when there is one), placed beside that cell of
// AListe when given, shows it modally and frees it; true when it ended by "Valider".
bool OuvrirChoixFamille(QWidget* AListe, int32_t AColonne, int32_t ALigne, const TDemandeChoixFamille& ADemande,
                        IMondeChoixFamille& AMonde);

} // namespace orv
