#pragma once
// TFicheAffichageComposantes: the components of the one group selected in the groups list
// (display "COMPOSANTE" of the groups tab): its promotions, TDs and options with their
// head-counts, a promotion first and then its parts by partition. The creation line adds the
// components chosen in the shared selection box, each through the add check; the list's deletion
// and the menu remove the selected ones after one question. Without exactly one group selected
// only a message shows.
//
//   TFicheAffichageComposantes::Enregistrer(registre, [&]() -> IMondeComposantes* { return monde.get(); });
//
// In consultation (session access Consultation) the creation line adds nothing, the list has no
// deletion and the removal of the context menu is disabled.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "screens/parties/appartenances/LignesComposantes.h"

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace orv {

class TSXSkinListe;
class TSXSkinPanelTitre;
class TStatut;
struct IMondeComposantes;
enum class TypeToucheDeValidation : uint8_t;

// One component taken out of its group through the world: the group's courses protected
// against the user are told, the course sheet is read again, a refusal is told with its reason.
// The components screen's removal, also for the groups list's deletion of one link. True when
// the service accepted.
bool SoustraireComposanteAvecControle(IMondeComposantes& AMonde, uint32_t AComposante, uint32_t AGroupe);

class TFicheAffichageComposantes : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageComposantes, IMondeComposantes>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageComposantes";

    // AMonde outlives the frame.
    TFicheAffichageComposantes(QWidget* AProprietaire, IMondeComposantes& AMonde);
    ~TFicheAffichageComposantes() override;

    void Actualiser() override;
    // The creation line: the components chosen in the selection box added to the group.
    void EditerCreation(TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    // The selected components removed after one question (the list's deletion and the menu).
    void ListeComposantesSurSuppression();
    void PreparerMenu();

    // The checked operations: true when the service was called and accepted.
    bool AjouterComposanteAvecControle(uint32_t AComposante, uint32_t AGroupe);
    bool SoustraireComposanteAvecControle(uint32_t AComposante, uint32_t AGroupe);
    // One question for the relations (group → component); on Yes each is removed through the
    // checked removal. False for none or when declined.
    bool SupprimerComposantesAvecConfirmation(const std::vector<uint32_t>& ARelations);

    uint32_t Groupe() const { return FGroupe; }
    const std::vector<TypeLigneComposante>& Lignes() const { return FLignes; }

    QLabel* LabelMessageAucuneSelection = nullptr;
    TSXSkinPanelTitre* TitreListeComposantes = nullptr;
    TSXSkinListe* ListeComposantes = nullptr;
    QAction* MenuToutSelectionner = nullptr;
    QAction* MenuSupprimer = nullptr;

protected:
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    bool Consultation() const;
    void InitialiserListe();
    const TypeLigneComposante* LigneDeRang(int32_t ARow) const;
    QString NomComposante(uint32_t ARessource) const;
    void SignalerCoursProteges(int32_t ANombre);
    // The checked operations without telling: a failure carries what to tell (an empty text for
    // an addition refused silently).
    TStatut AjouterComposante(uint32_t AComposante, uint32_t AGroupe);
    TStatut SoustraireComposante(uint32_t AComposante, uint32_t AGroupe);
    void Disposer() override;

    IMondeComposantes& FMonde;
    uint32_t FGroupe = 0;
    std::vector<TypeLigneComposante> FLignes;
};

} // namespace orv
