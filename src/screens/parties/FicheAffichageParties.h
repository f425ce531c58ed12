#pragma once
// TFicheAffichageParties: the parts of the promotions selected in the promotions list (display
// "COMPOSANTE" of the promotions tab). Three lists: the TD partitions, the TDs of the partitions
// chosen there and the options. Like items of several promotions form one line (bold when every
// promotion, or every chosen partition, has it; "*" where their values differ) and act together.
// The user creates partitions, TDs and options on the creation lines, renames and re-codes them
// in place, enters head-counts, says whether TDs count in the services, deletes the selected
// lines, and opens the automatic creation of TDs or options (TFicheCreationComposant).
//
//   TFicheAffichageParties::Enregistrer(registre, [&]() -> IMondeParties* { return monde.get(); });
//
// In consultation (session access Consultation) nothing is editable, the lists have no creation
// line and no deletion, and the creation buttons are disabled.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/SupAffParties.h"

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace orv {

class TStatut;
class TSXbsSkinButton;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TStatut;
struct IMondeParties;
struct TypeRessource;
enum class TypeToucheDeValidation : uint8_t;

class TFicheAffichageParties : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageParties, IMondeParties>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageParties";

    // AMonde outlives the frame.
    TFicheAffichageParties(QWidget* AProprietaire, IMondeParties& AMonde);
    ~TFicheAffichageParties() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.

    // ---- refreshing
    void ActualiserPartitions();
    void ActualiserTDs();
    void ActualiserOptions();

    // ---- what the lists' events run (public so that tests reach them)
    void ListePartitionSurSelection();
    void ListeTDSurSelection();
    void ListeOptionSurSelection();
    void EditerPartition(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    // AColonne: the list's column name ("1" code, "2" name, "3" head-count, the check column).
    void EditerTD(const QString& AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    void EditerOption(const QString& AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    void ListePartitionSurSuppression();
    void ListeTDSurSuppression();
    void ListeOptionSurSuppression();
    // Both creation buttons (ATD: the TD one).
    void BtnCreerTDClick(bool ATD);
    // The selected TDs counted in the services again (false) or set outside them (true).
    void ModifierHorsEnseignementSelection(bool AHorsEnseignement);
    // The shared head-count command over the TDs (ATDs) or options of the selected lines, whose
    // lines are selected again afterwards.
    void AffecterEffectifSelection(bool ATDs);

    // The commands of a list's context menu, set up again before each opening.
    struct TypeMenuListeParties
    {
        QAction* ToutSelectionner = nullptr;
        QAction* Modifier = nullptr;
        QAction* Effectif = nullptr;
        QAction* Compter = nullptr;
        QAction* NePasCompter = nullptr;
        QAction* Supprimer = nullptr;
    };
    TypeMenuListeParties MenuPartitions, MenuTD, MenuOptions;
    void PreparerMenu(TSXSkinListe& AListe);

    // The partitions the chosen partition lines stand for in every selected promotion.
    const std::vector<uint32_t>& PartitionsSelectionnees() const { return FPartitionsSelectionnees; }
    const TypeContexteParties& Contexte() const { return FContexte; }
    // The name of the check column of the TD list ("5" with student management, else "4").
    QString ColonneHorsEnseignement() const;
    // The text a cell shows (tests and hints): "*" when the merged values differ.
    QString TexteCelluleTD(const QString& AColonne, uint32_t ALigne) const;
    QString TexteCelluleOption(const QString& AColonne, uint32_t ALigne) const;
    bool LigneTDEnGras(uint32_t ALigne) const;

    TSXSkinPanelTitre* TitreGeneralPartitions = nullptr;
    QWidget* PanelParties = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QWidget* PanelFondSuperieur = nullptr;
    QWidget* PanelFenetrePartition = nullptr;
    QLabel* TitreListePartition = nullptr;
    TSXSkinListe* ListePartition = nullptr;
    QWidget* PanelFenetreTD = nullptr;
    QLabel* TitreListeTD = nullptr;
    TSXSkinListe* ListeTD = nullptr;
    TSXbsSkinButton* BtnCreerTD = nullptr;
    QWidget* PanelFondInferieur = nullptr;
    QLabel* TitreListeOptions = nullptr;
    TSXSkinListe* ListeOption = nullptr;
    TSXbsSkinButton* BtnCreerOption = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    bool Consultation() const;
    void DefinirColonnes();
    void DefinirColonnesPartitions(bool AEditable);
    void DefinirColonnesTD(bool AEditable);
    void DefinirColonnesOptions(bool AEditable);
    void AutoriserCreation(TSXSkinListe& AListe, bool AAutoriser);
    void Reselectionner();
    void CalculerPartitionsSelectionnees();
    void MettreAJourTitreTD();
    void DefinirLargeurs();
    void Disposer() override;
    std::vector<uint32_t> RessourcesDesLignes(TSXSkinListe& AListe, bool ATDs) const;
    void ReselectionnerRessources(TSXSkinListe& AListe, bool ATDs, const std::vector<uint32_t>& ARessources);
    // Deletes the TDs (ATDs) or the options of the selected lines, then selects again those kept.
    void SupprimerLignesSelectionnees(bool ATDs);
    void TerminerCreationTD();
    void TerminerCreationOption();
    // The part of a TD or option line (0-based), or nullptr.
    const TEMPLATE_ENSEMBLE<uint32_t>* RessourcesLigne(bool ATDs, uint32_t ALigne) const;
    void EditerPartie(bool ATDs, const QString& AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                      bool& AContinuer);
    // A name already in the list.
    void Refus();
    // A refusal of the service, told with its reason.
    void RefusDuService(const TStatut& AStatut);
    void CreerMenus();
    void ToutSelectionner(TSXSkinListe& AListe);

    IMondeParties& FMonde;
    TypeContexteParties FContexte;
    std::vector<uint32_t> FPartitionsSelectionnees;
    // The name typed on a creation line until the creation ends.
    QString FNomCreationTD, FNomCreationOption;
    Possede<QMenu> FSousMenuModifierTD, FSousMenuModifierOption, FSousMenuHorsEnseignement;
    bool FSurRafraichissement = false;
    bool FGestionParEleves = false;
};

} // namespace orv
