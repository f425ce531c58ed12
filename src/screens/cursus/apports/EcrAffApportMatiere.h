#pragma once
// TFicheAffichageApportMatiere: the subject contributions of the promotions, TDs and options
// selected in the classes list (display "APPMATIERE"). Under each cursus they follow by period,
// every subject with its hours per course type and a check telling whether the resources take
// that contribution (TAffichageCursusDePromo). The planner assigns a cursus to the selection
// (creation row) or removes one (a heading's deletion), takes or drops a contribution by its
// cell's check, a whole course type by the header's check, or per type for the selected rows
// (context menu), and opens the course creation of a single selected resource.
//
//   TFicheAffichageApportMatiere::Enregistrer(registre, [&]() -> IMondeApportMatiere* { return monde.get(); });
//
// Every change goes through the resource-cursus service; the rows concerned are then read
// again. A course-type column shows only when some row has hours of that type, whatever the
// user's saved layout says. In consultation there is no creation row, checks change nothing,
// the context menu is empty and nothing is removed; headings still fold.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TAffichageCursusDePromo;
class TColonnes;
class TRegistreClassesCadres;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TSXbsSkinButton;
struct IMondeApportMatiere;

// One command of the context menu: its text, enabled, and what it runs or its sub-commands.
struct TEntreeMenuApportMatiere
{
    QString Texte;
    bool Actif = true;
    std::function<void()> Action;
    std::vector<TEntreeMenuApportMatiere> SousEntrees;
};

// The widths of the columns, the list's font size and row height (the same in every screen-size
// class).
struct TParametresApportMatiere
{
    int32_t LargeurMatiere = 200;
    int32_t LargeurNature = 70;
    int32_t LargeurECTS = 50;
    int32_t LargeurTypologie = 95;
    int32_t TaillePolice = 9;
    int32_t HauteurLigne = 19;
    int32_t LargeurBouton = 280;
    int32_t HauteurBouton = 25;
    int32_t HauteurTitre = 24;
    int32_t EcartTitre = 6;
};

class TFicheAffichageApportMatiere : public TCadreLargeurParClasse
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageApportMatiere";
    using TFournisseurMonde = std::function<IMondeApportMatiere*()>;

    TFicheAffichageApportMatiere(QWidget* AProprietaire, IMondeApportMatiere& AMonde);
    ~TFicheAffichageApportMatiere() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // Reads the selection again and rebuilds the rows and the list.
    void Actualiser() override;
    void ActualiserListeApportMatiere();
    void InitialiserListeApportMatiere();

    // ---- what the controls run (public so that tests reach them)
    // The edit of a cell of the list; the click's abscissa is read from PositionSouris.
    void AppliquerEdition(int32_t ACol, int32_t ARow, bool& AValide);
    // A click on the header check of a course type.
    void CocheEnteteClick(uint32_t ATypologie);
    // The removal of the cursus of the first selected line when it is a heading (confirmed).
    void ListeApportMatiereSurSuppression();
    bool ListeApportMatiereSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeApportMatiereSurRequeteSuppression(int32_t ARow);
    void ListeApportMatiereSurSelection();
    void ListeApportMatiereBoutonDeploiementClick(bool ADeploye);
    void ListeApportMatiereBoutonCleClick();
    void ListeApportMatiereColumnMoved();
    void ListeApportMatiereSurTailleColonneChangee();
    // The context menu as it stands (empty in consultation or while an input was open).
    std::vector<TEntreeMenuApportMatiere> EntreesMenu();
    // The contributions of that type taken (or dropped) for every selected subject row.
    void CocherSelection(uint32_t ATypologie, bool AEstCoche);
    void BtnCreationCoursClick();
    void BtnParamClick();

    // Where the mouse is, in the list's viewport (the check of a cell is its left 20 pixels);
    // tests replace it.
    std::function<QPoint()> PositionSouris;

    TSXSkinListe* ListeApportMatiere() const { return FListe; }
    TAffichageCursusDePromo& Table() const { return *FTableAffichage; }
    TColonnes& ListeColonnes() const { return *FListeColonnes; }
    TSXSkinPanelTitre* TitreApportMatiere() const { return FTitre; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QWidget* PanelAffichageApportMatiere() const { return FPanel; }
    TSXbsSkinButton* BtnCreationCours() const { return FBtnCreationCours; }
    const std::vector<QString>& NomsColonnesCachees() const { return FNomsColonnesCachees; }
    const TParametresApportMatiere& Parametres() const { return FParametres; }

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override
    {
        (void)AActualiserListeSecondaire;
        Actualiser();
    }
    void Disposer() override;

private:
    bool Consultation() const;
    int32_t RangDeRangee(int32_t ARow) const;
    bool EstLigneCreation(int32_t ARow) const;
    void MettreAJourBoutonCreation();
    void MettreAJourCompteurs();
    void MontrerSelection();
    void SauverColonnes();
    void AppliquerColonnes();
    void ToutSelectionner();

    IMondeApportMatiere& FMonde;
    TParametresApportMatiere FParametres;
    Possede<TAffichageCursusDePromo> FTableAffichage;
    Possede<TColonnes> FListeColonnes;
    TSXSkinPanelTitre* FTitre = nullptr;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanel = nullptr;
    TSXSkinListe* FListe = nullptr;
    TSXbsSkinButton* FBtnCreationCours = nullptr;
    std::vector<QString> FNomsColonnesCachees;
    bool FSurRafraichissement = false;
};

} // namespace orv
