#pragma once
// TFichePartieElevesEnCommun, the dialog of the students in common between parts: the pairs on
// the left (a heading line per class, then its pairs, with the state of their link), the
// students of the selected pair on the right with a tick per part. A double click on the link
// cell switches the pair's link; a click on a tick takes the student out of that part (or puts
// him back) in every pair of the class; "Valider" is enabled once no pair is left with students
// in common and no link.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "rules/ressources/ElevesEnCommunRegles.h"

#include <QImage>

#include <vector>

class QLabel;

namespace orv {

class TBaseXiOV;
class TSXbsSkinButton;
class TSXSkinListe;
class TSXSkinPanelTitre;

class TFichePartieElevesEnCommun : public TFicheValidee, public IFicheElevesEnCommuns
{
public:
    // ABase, whose parts and students the dialog shows, outlives it.
    explicit TFichePartieElevesEnCommun(TBaseXiOV& ABase, QWidget* AParent = nullptr);
    ~TFichePartieElevesEnCommun() override;

    void AfficherElevesEnCommun(TypeBilanElevesEnCommun& ABilan) override;

    // What the lists and buttons call (lines from 1).
    bool ListeDePartiesSurRequeteSelection(uint32_t ALigne);
    // Column 1 or 2 ticks or unticks the student of the line; never selects the line.
    bool ListeElevesSurRequeteSelection(int32_t AColonne, uint32_t ALigne);
    void BasculerLienDeLaPaire(uint32_t ALigne);
    void BoutonRetablirClick();
    void BoutonValiderClick();
    // The text of the students title: the number still in common in the pair and of the pair.
    QString TexteTitreEleves() const;

    QLabel* PremiereLigne = nullptr;
    QLabel* DeuxiemeLigne = nullptr;
    QLabel* TroisiemeLigne = nullptr;
    QLabel* TroisiemeLigneSuite = nullptr;
    QLabel* QuatriemeLigne = nullptr;
    QLabel* CinquiemeLigne = nullptr;
    QLabel* CinquiemeLignepoint = nullptr;
    TSXSkinPanelTitre* TitreListeDePartie = nullptr;
    TSXSkinPanelTitre* TitreEleveConcerne = nullptr;
    TSXSkinListe* ListeDeParties = nullptr;
    TSXSkinListe* ListeEleves = nullptr;
    TSXbsSkinButton* BoutonAnnuler = nullptr;
    TSXbsSkinButton* BoutonValider = nullptr;
    TSXbsSkinButton* BoutonRetablir = nullptr;

    QImage BitmapLien, BitmapLienAvecEtudiant, BitmapLienEtudiantsSansLienBlanc, BitmapLienEtudiantsSansLien, BitmapCoche;

private:
    class TColonneParties;
    class TColonneEleves;

    void InitialiserAffichageListeDePartiesEleveEnCommun();
    void InitialiserAffichageListeEleveEnCommun();
    void AjusterNombreLignes(TSXSkinListe* AListe, uint32_t ANombre);
    void ActualiserValider();
    void Fermer(bool AValide) override;

    TBaseXiOV& FBase;
    TypeBilanElevesEnCommun FBilan;
};

} // namespace orv
