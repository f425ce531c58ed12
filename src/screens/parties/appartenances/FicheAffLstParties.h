#pragma once
// TFicheAffLstParties: the promotions, TDs and options the students selected in the students
// list belong to at a date (display "COMPOSANTE" of the students tab), grouped by promotion; with
// several students an item not all of them have is grey; the TDs and options whose promotion
// none of them is in come last under a heading. The user takes the students out of the selected
// items (at a date, or as if they never belonged) and opens, from the creation line, the dialog
// that assigns promotions, TDs and options.
//
//   TFicheAffLstParties::Enregistrer(registre, [&]() -> IMondeAffLstParties* { return monde.get(); });
//
// In consultation (session access Consultation) the list has no creation line, no selection
// and no deletion, and the removal of the context menu is disabled.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/DateTime.h"
#include "screens/parties/appartenances/LignesLstParties.h"

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace orv {

class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeAffLstParties;
enum class TypeToucheDeValidation : uint8_t;

class TFicheAffLstParties : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffLstParties, IMondeAffLstParties>
{
public:
    static constexpr const char* NomClasse = "TFicheAffLstParties";

    // AMonde outlives the frame.
    TFicheAffLstParties(QWidget* AProprietaire, IMondeAffLstParties& AMonde);
    ~TFicheAffLstParties() override;

    // Shows the selected students' lines again.
    void Actualiser() override;
    // Takes the students out of the items of the selected lines (the list's deletion and the
    // menu command).
    void ListePartieSurSuppression();
    // The creation line: the dialog of the students' promotions, TDs and options.
    void EditerCreation(TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    // Selects every line but the heading.
    void ToutSelectionner();
    void PreparerMenu();

    // The date the memberships are shown at, fixed for the frame's life.
    TDateTime Date() const { return FDate; }
    const std::vector<TypeLigneLstParties>& Lignes() const { return FLignes; }
    uint32_t NombreEleves() const { return FNombreEleves; }
    // The line's text is black (every student has it) rather than grey.
    bool LigneCommune(const TypeLigneLstParties& ALigne) const;
    // The resources of the selected lines, without the heading.
    std::vector<uint32_t> RessourcesSelectionnees() const;

    QWidget* PanelPartie = nullptr;
    QLabel* LabelCommentaire = nullptr;
    TSXSkinPanelTitre* PanelDiplomeEleve = nullptr;
    QWidget* PanelListePartie = nullptr;
    TSXSkinListe* ListePartie = nullptr;
    QAction* MenuToutSelectionner = nullptr;
    QAction* MenuSupprimer = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    bool Consultation() const;
    void InitialiserListe();
    void Construire(const std::vector<uint32_t>& AEleves);
    const TypeLigneLstParties* LigneDeRang(int32_t ARow) const;
    void DessinerLigne(TSXSkinListe* AListe, int32_t ARow, QRect& ARect, bool ASelectionnee);
    QString NomLigne(const TypeLigneLstParties& ALigne) const;
    void Disposer() override;

    IMondeAffLstParties& FMonde;
    TDateTime FDate;
    std::vector<TypeLigneLstParties> FLignes;
    uint32_t FNombreEleves = 0;
};

} // namespace orv
