#pragma once
// TFicheParametreCCCAStatutsEnseignants: the settings page of the apprenticeship-centre module:
// the module's switch, the teacher statuses with their annual quota and its parts, weekly
// contribution (red when the weeks worked and the flat-rate T2 do not add up to the quota) and
// T1 limits, the weeks the selected statuses work, the default status, the weeks of a T1 cycle
// and the overtime thresholds. Durations are typed in minutes and stored in hundredths of an
// hour; every change is written at once through the teacher-quota rules or the statuses' block.
// A refused change is told with the service's reason and the page shows the stored values again.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace orv {

class IMondeStatutsEnseignants;
class TRegistreClassesCadres;
class TSXSkinCustomDomaine;
class TStatut;
struct TypeDomaine;
struct TypeStatutProfesseur;

class TFicheParametreCCCAStatutsEnseignants : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreCCCAStatutsEnseignants";

    // The list's columns.
    enum TypeColonne : int { ColNom, ColQuotite, ColT1, ColT2Forfait, ColT3, ColCoeff, ColApportHebdo, ColT1MaxSemaine,
                             ColT1MaxCycle, NombreColonnes };
    // The overtime fields.
    enum TypeChampHeuresSup : int { SeuilHSA, SeuilHSS, MaxHSA, MaxHSS, T3MinHS, NombreChampsHeuresSup };

    TFicheParametreCCCAStatutsEnseignants(QWidget* AProprietaire, IMondeStatutsEnseignants& AMonde);
    ~TFicheParametreCCCAStatutsEnseignants() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeStatutsEnseignants& AMonde);

    QCheckBox* CheckBoxActiverCFA() const { return FCheckBoxActiverCFA; }
    QTableWidget* ListeStatuts() const { return FListeStatuts; }
    QComboBox* ComboStatutParDefaut() const { return FComboDefaut; }
    TSXSkinCustomDomaine* DomaineApplication() const { return FDomaineApplication; }
    QPushButton* PanelSaisieCycleT1CFA() const { return FCycle; }
    QPushButton* ChampHeuresSup(TypeChampHeuresSup AChamp) const { return FHeuresSup[size_t(AChamp)]; }
    bool EditionAutorisee() const;
    // The line of the creation of a status (-1 when the list offers none), and the first line of
    // the statuses.
    int LigneCreation() const;
    int PremiereLigneStatut() const;

    // What the in-place editors validate, on a line of the list: a name (on the creation line, a
    // new status), a duration in minutes in a column of durations.
    void AppliquerNom(int ALigne, const QString& ANom);
    void AppliquerDuree(int ALigne, TypeColonne AColonne, int32_t AMinutes);
    // The week editor's set validated for the selected statuses.
    void AppliquerSemaines(const TypeDomaine& ASemaines);
    void AppliquerCycle(int32_t ASemaines);
    void AppliquerHeuresSup(TypeChampHeuresSup AChamp, int32_t AMinutes);
    // The list's delete action over the selected statuses.
    void SupprimerSelection();

private:
    void AppliquerEtatModule();
    void RemplirListe();
    void RemplirCombo();
    void MontrerSemainesSelection();
    void MontrerValeurs();
    void EditerCellule(int ALigne, int AColonne);
    void EditerChampEntier(QPushButton* AChamp, int AIndex);
    std::vector<uint32_t> StatutsSelectionnes() const;
    const TypeStatutProfesseur* StatutDeLigne(int ALigne) const;
    // Tells a refusal; true for success.
    bool Verifier(const TStatut& AStatut);

    IMondeStatutsEnseignants& FMonde;
    std::vector<TypeStatutProfesseur> FStatuts;
    QCheckBox* FCheckBoxActiverCFA = nullptr;
    QTableWidget* FListeStatuts = nullptr;
    QComboBox* FComboDefaut = nullptr;
    TSXSkinCustomDomaine* FDomaineApplication = nullptr;
    QPushButton* FCycle = nullptr;
    std::vector<QPushButton*> FHeuresSup;
    std::vector<QWidget*> FSuiventModule;
    bool FRemplissage = false;
};

} // namespace orv
