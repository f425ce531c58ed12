#pragma once
// TFicheRechercherBase: the search for base files. The planner gives name patterns (the combo:
// "*.orv;*.smp", a plain word "ecole" searching "ecole*.*") and a start folder; the screen walks
// the folders level by level, letting pending events run before each folder so that Arreter, a
// row selection and painting reach it, and lists every matching entry with its folder, size and
// date of last change. A click on a column title lists the results again in that column's
// order (from the result table and its indexes); the Delete key deletes the selected file after
// a question, and its row leaves the list and the table (a deletion that fails is told);
// "Ouvrir" and the double click open a base file (".orv" or ".smp" anywhere in its path) through
// the base-file manager, and the screen closes once a base is loaded.
//
//   TFicheRechercherBase::RechercherBase();      // the main menu's command
//
// Threads: the user-interface thread only.

#include "app/recherche/ContexteRechercheBase.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class QFileInfo;
class QLabel;
class QTreeWidgetItem;

namespace orv {

class TParcoursRecherche;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXbsSkinListView;
class TSXFlatBoutonImage;
class TXiLigne;

class TFicheRechercherBase : public TSXSkinFormArrondie
{
public:
    explicit TFicheRechercherBase(QWidget* AParent = nullptr,
                                  TContexteRechercheBase AContexte = TContexteRechercheBase::ParDefaut());
    ~TFicheRechercherBase() override;

    // The main menu's command: the screen made by the skin manager when there is one, its band
    // PanelverrouillageAuto hidden, shown modally and freed; ABaseChargee answers whether a base
    // is loaded after an opening (the base-file manager's answer).
    static void RechercherBase(std::function<bool()> ABaseChargee);

    // The whole search from a start folder ("" for the root of the file system).
    void RechercheGenerale(const QString& ALecteur);

    void RechercherClick();
    void ArreterClick();
    void BtnModifierClick();
    void ComboRechChange();
    void ComboRechCloseUp();
    void ListeRechercheClick();
    void ListeRechercheColumnClick(int AColonne);
    void ListeRechercheKeyDown(int ATouche);
    void OuvrirFichierClick();

    const QString& RepertoireRecherche() const { return FRepertoireRecherche; }
    void SetRepertoireRecherche(const QString& ADossier);
    uint32_t CompteurFichiersTrouves() const;
    uint32_t CompteurDossiersScannes() const;
    const QStringList& RechercheTexte() const;
    bool Arret() const { return FArret; }
    // The result table of the last search; null before the first.
    TXiLigne* Table() const { return FTable.get(); }
    // The full path of a row: its folder, "/", its name.
    static QString CheminDeLigne(const QTreeWidgetItem& ALigne);

    QWidget* PanelverrouillageAuto() const { return FPanelverrouillageAuto; }
    TSXbsSkinComboBox* ComboRech() const { return FComboRech; }
    TSXbsSkinEdit* EditPath() const { return FEditPath; }
    TSXbsSkinButton* Rechercher() const { return FRechercher; }
    TSXbsSkinButton* Arreter() const { return FArreter; }
    TSXbsSkinButton* OuvrirFichier() const { return FOuvrirFichier; }
    TSXbsSkinButton* Annuler() const { return FAnnuler; }
    TSXFlatBoutonImage* BtnModifier() const { return FBtnModifier; }
    QLabel* PanelTrouve() const { return FPanelTrouve; }
    TSXbsSkinListView* ListeRecherche() const { return FListeRecherche; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

private:
    void FormCreate();
    void AjouterUnFichierALaListe(const QString& AChemin, const QFileInfo& AFichier);
    void AfficherCompteurs(bool AArrete);
    QTreeWidgetItem* AjouterLigne(const QString& ANom, const QString& ADossier, int64_t ATaille,
                                  double ADateModif, bool AEstDossier, bool AvecBlanc, uint32_t ANumero,
                                  bool AInsererTrie);
    void Disposer();

    TContexteRechercheBase FContexte;
    QString FRepertoireRecherche;
    Possede<TParcoursRecherche> FParcours;
    Possede<TXiLigne> FTable;
    bool FArret = false;
    bool FEnRecherche = false;
    int FImageFichier = -1;
    int FImageDossier = -1;

    QWidget* FPanelverrouillageAuto = nullptr;
    QWidget* FGroupBox1 = nullptr;
    QLabel* FLabel1 = nullptr;
    TSXbsSkinComboBox* FComboRech = nullptr;
    QLabel* FLabel3 = nullptr;
    TSXbsSkinEdit* FEditPath = nullptr;
    TSXFlatBoutonImage* FBtnModifier = nullptr;
    TSXbsSkinButton* FRechercher = nullptr;
    TSXbsSkinButton* FArreter = nullptr;
    QLabel* FLabel4 = nullptr;
    QLabel* FPanelTrouve = nullptr;
    TSXbsSkinListView* FListeRecherche = nullptr;
    TSXbsSkinButton* FOuvrirFichier = nullptr;
    TSXbsSkinButton* FAnnuler = nullptr;
};

} // namespace orv
