#pragma once
// TFicheAffichageOccupationMatiere: the "OCCUPATIONMATIERE" display of the classes tab, beside the
// class list: for the classes selected there, one row per subject with its minutes in each
// displayed week (44 pixels a week), its total, the weekly totals and the grand total. With
// nothing selected only the message saying so shows. The configuration button opens the
// settings dialog; its close button recomputes the display, cancelling leaves it as it was.
//
//   TFicheAffichageOccupationMatiere::Enregistrer(registre, [&]() -> TMondeOccupationMatiere* { ... });
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "screens/occupation/calcul/ModeleOccupationMatiere.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

namespace orv {

class TBaseXiOV;
class TFicheParametreOccupationMatiere;
class TParametresUtilisateur;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;

struct TMondeOccupationMatiere
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    // The selected resource-relation records of the class list; empty: the shared selection of
    // the class list (SelectionsDesListes).
    std::function<std::vector<uint32_t>()> Selection;
    // The name of a subject; empty: its label.
    std::function<QString(uint32_t AMatiere)> NomMatiere;
    // A class shown deployed in the class list; empty: none.
    std::function<bool(uint32_t AClasse)> EstDeployee;
    // The sort value of a subject; empty: its number.
    std::function<int64_t(uint32_t AMatiere)> ValeurTriMatiere;
    // Shows the settings dialog modally; empty: its Afficher.
    std::function<void(TFicheParametreOccupationMatiere&)> MontrerParametres;
};

class TFicheAffichageOccupationMatiere : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageOccupationMatiere";
    using TFournisseurMonde = std::function<TMondeOccupationMatiere*()>;

    TFicheAffichageOccupationMatiere(QWidget* AProprietaire, TMondeOccupationMatiere& AMonde);
    ~TFicheAffichageOccupationMatiere() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    void BtnParamClick();
    // "TotalPrMat": by total minutes; "Matiere": by the subjects' sort values.
    void TrierSur(const QString& AColonne);
    QString TexteCellule(const QString& AColonne, uint32_t ARang, bool& ARouge) const;
    uint32_t NombreLignes() const { return uint32_t(FRangs.size()); }
    int NombreCalculs() const { return FNombreCalculs; }
    const TModeleOccupationMatiere& Modele() const { return FModele; }
    TMondeOccupationMatiere& Monde() const { return FMonde; }

    QLabel* MessageAucuneSelection() const { return FMessage; }
    QWidget* PanelListes() const { return FPanelListes; }
    TSXSkinListe* ListeVolume() const { return FListeVolume; }
    TSXFlatBoutonImage* BoutonParametres() const { return FBtnParam; }

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    void ConstruireColonnes();
    void Disposer();

    TMondeOccupationMatiere& FMonde;
    TModeleOccupationMatiere FModele;
    std::vector<uint32_t> FRangs;
    QWidget* FPanelTitre = nullptr;
    QLabel* FLabelTitre = nullptr;
    TSXFlatBoutonImage* FBtnParam = nullptr;
    QWidget* FPanelListes = nullptr;
    TSXSkinListe* FListeComple = nullptr;
    TSXSkinListe* FListeVolume = nullptr;
    TSXSkinListe* FListeTotaux = nullptr;
    TSXSkinListe* FListeTotalGeneral = nullptr;
    QLabel* FLabelTotaux = nullptr;
    QLabel* FMessage = nullptr;
    int FNombreCalculs = 0;
};

} // namespace orv
