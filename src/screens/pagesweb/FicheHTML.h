#pragma once
// TFicheHTML, "Supervision des pages Web": the parameter files of a publication for teachers,
// classes and rooms, one tab each; with change tracking, a summary of the modified timetables
// and two filters (modified, up to date; unticking the only ticked one ticks the other). The
// user republishes every modified file or the selected ones (with every overlapping period of
// the same resources), deletes the selected ones with their pictures, or opens the genre's page
// in the default browser. The list sorts on two columns named by stable identifiers.
//
//   TFicheHTML fiche(monde);
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "printing/supervisionweb/SupervisionPagesHTML.h"

#include <array>
#include <functional>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinListe;
struct IMondeEcransPagesWeb;

class TFicheHTML : public TSXSkinFormArrondie
{
public:
    explicit TFicheHTML(IMondeEcransPagesWeb& AMonde, QWidget* AParent = nullptr);
    ~TFicheHTML() override;

    // The tab of the genre the timetable screens showed last, its files listed.
    void Preparer();

    const TSupervisionPagesHTML& Supervision() const { return FSupervision; }
    TSXSkinListe* Liste() const { return FListe; }

    // The commands, as their buttons run them.
    void ToutRegenerer();
    void RegenererSelection();
    void SupprimerSelection();
    void Visualiser();
    // The rows (from 0) selected.
    std::vector<int32_t> LignesSelectionnees() const;
    // Shows another tab.
    void AfficherOnglet(int AIndex);

    QWidget* Panel1 = nullptr;
    QLabel* LabelEnseignantModifies = nullptr;
    QLabel* LabelClasseModifies = nullptr;
    QLabel* LabelSalleModifies = nullptr;
    TSXbsSkinButton* BtnButtonToutRegenerer = nullptr;
    TSXbsSkinPageControl* PageControl = nullptr;
    QWidget* PanelRessource = nullptr;
    TSXSkinCheckBox* CheckBoxModifies = nullptr;
    TSXSkinCheckBox* CheckBoxAjour = nullptr;
    TSXbsSkinButton* BtnSupprimerSelection = nullptr;
    TSXbsSkinButton* BtnGenererSelection = nullptr;
    TSXbsSkinButton* BtnVisualiser = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void Construire();
    void DefinirColonnes();
    void ChangerOnglet();
    void ChargerGenreCourant();
    void CompterFichiersModifies();
    void LireContenuListe();
    void FiltreClique(TSXSkinCheckBox& ACase);
    void RemplirListe();
    void MemoriserSelection();
    void RestaurerSelection();
    void SelectionChangee();
    // Runs a command that republishes or deletes, tells its failure, then lists the genre again.
    void Executer(const std::function<void()>& ACommande);
    // Republishes the files under a waiting box the user may interrupt.
    void RegenererAvecAttente(const std::vector<TFichierARegenerer>& AFichiers);
    const TypeFichierWeb* FichierDeLigne(int32_t ARow) const;
    void Dessiner(const QString& AColonne, int32_t ARow, QRect& ARect, bool ASelectionnee);

    IMondeEcransPagesWeb& FMonde;
    TSXSkinListe* FListe = nullptr;
    TSupervisionPagesHTML FSupervision;
    std::array<QWidget*, 3> FOnglets{};
    bool FGenreCharge = false;
    TSupervisionPagesHTML::TypeContenuListe FContenuListe;
    std::vector<QString> FSelection; // the selected files' names, kept across a refill
};

} // namespace orv
