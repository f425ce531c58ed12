#pragma once
// TFicheAffichageOccupationMatiere: the "OCCUPATIONMATIERE" display of the classes tab, beside the
// class list: for the classes selected there, one row per subject with its minutes in each
// displayed week (44 pixels a week), its total, the weekly totals and the grand total. With
// nothing selected only the message saying so shows. The configuration button opens the
// settings dialog; its close button recomputes the display, cancelling leaves it as it was. A
// double-click on a cell with minutes opens the detail of its courses.
//
//   TFicheAffichageOccupationMatiere::Enregistrer(registre, [&]() -> TMondeOccupationMatiere* { ... });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "screens/occupation/calcul/ModeleOccupationMatiere.h"
#include "screens/occupation/ecran/MiseEnFormeSemaine.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QRect;

namespace orv {

class TBaseXiOV;
class TCanevas;
class TPanelMois;
class TFicheParametreOccupationMatiere;
class TParametresUtilisateur;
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
    // The name of a class, TD group or option as the user labels it; empty: its name.
    std::function<QString(uint32_t ARessource)> NomRessource;
    // Opens the course-detail window on those courses, each over its weeks, holidays and
    // unplaced courses counted as said; empty: nothing opens.
    std::function<void(const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines, bool AAvecFeries,
                       bool AAvecNonPlaces)>
        DetailCours;
    // Every current article of the program saved before a list paints its rows and restored
    // after; empty: nothing.
    std::function<void()> SauverArticlesCourants;
    std::function<void()> RestaurerArticlesCourants;
    // Runs the computation behind the program's waiting box with that caption, which offers no
    // interruption; empty: the computation runs plainly.
    std::function<void(const QString& ALegende, const std::function<void()>& ATravail)> Attente;
};

class TFicheAffichageOccupationMatiere : public TCadreLargeurParClasse,
                                         public TEcranSurMonde<TFicheAffichageOccupationMatiere, TMondeOccupationMatiere>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageOccupationMatiere";

    TFicheAffichageOccupationMatiere(QWidget* AProprietaire, TMondeOccupationMatiere& AMonde);
    ~TFicheAffichageOccupationMatiere() override;

    void BtnParamClick();
    QString Titre() const;
    // The hint of a cell (rank 0 in the totals lists); empty: none.
    QString HintCellule(const QString& AColonne, uint32_t ARang) const;
    // A week cell or weekly total above 0, a subject's total, the grand total.
    bool CelluleOuvreDetail(const QString& AColonne, uint32_t ARang) const;
    // Opens the detail of the cell's courses; false when no course has a week left in the cell.
    bool OuvrirDetail(const QString& AColonne, uint32_t ARang);
    // "TotalPrMat": by total minutes; "Matiere": by the subjects' sort values.
    void TrierSur(const QString& AColonne);
    QString TexteCellule(const QString& AColonne, uint32_t ARang, bool& ARouge) const;
    // The subjects' rows alternate the non-editable colour; their totals are bold.
    TypeMiseEnFormeSemaine MiseEnForme(const QString& AColonne, uint32_t ARang) const;
    uint32_t NombreLignes() const { return uint32_t(FRangs.size()); }
    int NombreCalculs() const { return FNombreCalculs; }
    const TModeleOccupationMatiere& Modele() const { return FModele; }
    TMondeOccupationMatiere& Monde() const { return FMonde; }

    QLabel* MessageAucuneSelection() const { return FMessage; }
    QWidget* PanelListes() const { return FPanelListes; }
    TSXSkinListe* ListeVolume() const { return FListeVolume; }
    TSXFlatBoutonImage* BoutonParametres() const { return FBtnParam; }
    // The band naming the months over the week columns; hidden for an empty period.
    TPanelMois* PanelMois() const { return FPanelMois; }

protected:
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void Disposer() override;

private:
    // Minutes as hours and minutes; nothing for 0 or less.
    static QString TexteMinutes(int64_t AMinutes);
    void ConstruireColonnes();
    void MettreTitre();
    void PlacerBandeMois();
    void Relier(TSXSkinListe* AListe, bool ATotaux);
    void CopierSelection(TSXSkinListe* ADe, TSXSkinListe* AVers);
    // The subject's name and colour mark as the user labels subjects.
    bool DessinerMatiere(TCanevas& ACanevas, const QRect& ACellule, uint32_t ARang) const;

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
    TPanelMois* FPanelMois = nullptr;
    int FNombreCalculs = 0;
    // The class list's selection of the last refresh.
    std::vector<uint32_t> FSelection;
    // The cell under the last press, for the double-click that follows.
    QString FColonneClic;
    uint32_t FRangClic = 0;
    bool FCopieSelection = false;
};

} // namespace orv
