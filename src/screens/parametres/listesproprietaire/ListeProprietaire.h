#pragma once
// The list of a settings page whose articles have an owner (calendars, course templates): its set
// up, the same on every such page, and the steps that keep the list's selection and its table's in
// step.
//
//   ConfigurerListeProprietaire(*FListe, TConfigurationListeProprietaire{!consultation, court, long,
//       hauteur, [this] { SurSuppression(); }, [this](uint32_t R) { return NomDuRang(R); }, ...});
//
// Ranks are 1-based positions of the rows under the list's fixed rows.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TSXSkinListe;

struct TConfigurationListeProprietaire
{
    // With a creation row, deletion and the ghost of the names; otherwise one fixed row.
    bool Creation = false;
    QString LibelleCreationCourt;
    QString LibelleCreationLong;
    int32_t HauteurLigne = 0;
    std::function<void()> SurSuppression;
    // The name a rank shows as the ghost of a cell (empty when the rank has no row).
    std::function<QString(uint32_t ARang)> NomDuRang;
    // A cell's hint: its column's name and its rank.
    std::function<QString(const QString& ANomColonne, uint32_t ARang)> HintDuRang;
    std::function<void()> SurSelection;
    std::function<bool()> SurTerminerCreation;
    std::function<void()> SurTerminerEdition;
};

void ConfigurerListeProprietaire(TSXSkinListe& AListe, const TConfigurationListeProprietaire& AConfiguration);

// The list's selected ranks, in the list's order.
std::vector<uint32_t> RangsSelectionnesListe(const TSXSkinListe& AListe);
// The list sized to its rows (and its two fixed rows), these ranks selected, the rest not.
void MontrerSelectionListe(TSXSkinListe& AListe, uint32_t ANombreLignes, const std::vector<uint32_t>& ARangs);
// Nothing selected in the list.
void ViderSelectionListe(TSXSkinListe& AListe);
// Every one of these rows selected in the list.
void SelectionnerToutListe(TSXSkinListe& AListe, uint32_t ANombreLignes);

// The name of the user copy AProprietaire and its group's, when the base has them; empty otherwise.
void RemplirProprietaireEtProfil(TBaseXiOV& ABase, uint32_t AProprietaire, QString& AProprietaireNom, QString& AProfil);

} // namespace orv
