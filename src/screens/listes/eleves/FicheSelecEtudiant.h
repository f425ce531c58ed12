#pragma once
// The box that assigns students to chosen promotions (a class, TD or option, or several) from a
// date: the selection box of the program decorated with the date, the kind of resource (classes
// or groups) and the resource whose students are offered, and, for a single TD, the box that
// hides the students already in another TD of its partition. It offers the students not yet in
// every target promotion at the date, in name order; validating assigns the ticked ones that can
// be, tells how many were left out (conflicts, or refused by the student service), and selects
// the assigned ones in the student list.
//
//   TDateTime date = aujourdHui;
//   if (AffecterEtudiantsAuxPromotions(monde, {td}, date)) …   // date: the one chosen last
//
// Threads: the user-interface thread only.

#include "controls/selection/SXDecoSelec.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TSXSkinCheckBox;
class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;
enum class TypeGenreRessource : uint8_t;

// What the box asks of the program.
class IMondeSelecEtudiant
{
public:
    IMondeSelecEtudiant() = default;
    virtual ~IMondeSelecEtudiant() = default;
    IMondeSelecEtudiant(const IMondeSelecEtudiant&) = delete;
    IMondeSelecEtudiant& operator=(const IMondeSelecEtudiant&) = delete;

    // The classes, or the groups, of the base in name order (number, name).
    virtual std::vector<std::pair<uint32_t, QString>> Ressources(bool AGroupes) = 0;
    virtual TypeGenreRessource Genre(uint32_t ARessource) = 0;
    // Every student; those with (without) a class, or a group, at the date; those of a resource.
    virtual std::vector<uint32_t> TousLesEleves() = 0;
    virtual std::vector<uint32_t> ElevesAvec(bool AGroupes, TDateTime ADate) = 0;
    virtual std::vector<uint32_t> ElevesSans(bool AGroupes, TDateTime ADate) = 0;
    virtual std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource, TDateTime ADate) = 0;
    virtual bool PresentDansToutes(uint32_t AEleve, const std::vector<uint32_t>& APromotions, TDateTime ADate) = 0;
    // In another TD of the TD's partition.
    virtual bool PresentDansLaPartitionDuTD(uint32_t AEleve, uint32_t ATD, TDateTime ADate) = 0;
    // In the order of name, first name and birth date.
    virtual std::vector<uint32_t> TrierEleves(const std::set<uint32_t>& AEleves) = 0;
    // Column 0 the name, 1 the classes, 2 the TDs, 3 the options, 4 the groups at the date.
    virtual QString Texte(uint32_t AEleve, int32_t AColonne, TDateTime ADate) = 0;
    // Removes the students none of the promotions can take at the date; how many went.
    virtual uint32_t FiltrerAffectables(std::set<uint32_t>& AEleves, const std::vector<uint32_t>& APromotions,
                                        TDateTime ADate) = 0;
    // Assigns the students from the date, going on past a refusal; the students refused.
    virtual std::set<uint32_t> Affecter(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& APromotions,
                                        TDateTime ADate) = 0;
    virtual void Informer(const QString& ATexte) = 0;
    // Adds the students to the student list's selection.
    virtual void SelectionnerEleves(const std::vector<uint32_t>& AEleves) = 0;
    virtual void AvecPatience(const std::function<void()>& ATravail) = 0;
};

class TFicheSelecEtudiant : public TSXDecoSelecPack
{
public:
    TFicheSelecEtudiant(IMondeSelecEtudiant& AMonde, std::vector<uint32_t> APromotions, TDateTime ADate);
    ~TFicheSelecEtudiant() override;

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    void Initialiser(TSXSelec* ASender) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& APolice, int32_t& ACouleur,
                     QRect& ARect, uint32_t& AFormat, int32_t AGenre) override;

    void DateEditChangementChange();
    void CBGenreRessourcesChange();
    void CBRessourcesChange();
    void CBUniquementTDHorsPartitionClick();

    TDateTime DateChangement() const { return FDateChangement; }
    const std::vector<uint32_t>& EtudiantsAffiches() const { return FListeEtudiantsAffiches; }
    bool PanelTDVisible() const;
    TSXbsSkinDateEdit* DateEditChangement() const { return FDateEdit; }
    TSXSkinCheckBox* CBUniquementTDHorsPartition() const { return FCBUniquementTD; }
    TSXbsSkinComboBox* CBGenreRessources() const { return FCBGenre; }
    TSXbsSkinComboBox* CBRessources() const { return FCBRessources; }

private:
    void RemplirCBGenreRessources();
    void RemplirCBRessources();
    void RemplirListeEtudiants();
    bool UnSeulTD() const;

    IMondeSelecEtudiant& FMonde;
    TDateTime FDateChangement;
    int FDernierGenre = -1;
    int FDerniereRessource = -1;
    std::vector<uint32_t> FSelection;
    std::vector<uint32_t> FListeRessourcesCombo;
    std::vector<uint32_t> FListeEtudiantsAffiches;
    bool FReinitialiserSelection = false;
    QWidget* FPanelDate;
    QLabel* FLabelAffecter;
    TSXbsSkinDateEdit* FDateEdit;
    QWidget* FPanelTD;
    TSXSkinCheckBox* FCBUniquementTD;
    QWidget* FPanelChoix;
    TSXbsSkinComboBox* FCBGenre;
    TSXbsSkinComboBox* FCBRessources;
};

// Runs the box over the promotions from ADate; ADate receives the date chosen last, also when
// the box was cancelled. True when it ended by validation.
bool AffecterEtudiantsAuxPromotions(IMondeSelecEtudiant& AMonde, const std::vector<uint32_t>& APromotions,
                                    TDateTime& ADate);

} // namespace orv
