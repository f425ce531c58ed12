#pragma once
// The screens the course operations reach, as far as the program has them: the placement
// properties and course state dialogs, the current display through the display engine, the
// waiting box, the course sheet window (once start-up hands it), and the course list's selection
// kept here for the list screen. The teaching-services screen is asked through its one instance. The grouping, duration,
// memo and number input boxes are not part of the program yet: their entries do nothing and answer "cancelled", so an
// operation that needs them stops before changing anything.
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IFichePatience;
class TBaseXiOV;
class TFicheSelection;
class TGestionFicheCours;

class TEcransOperationsCoursProgramme : public IEcransOperationsCours
{
public:
    // ABase answers the open base (null between bases); AActualiserExtraction: the extraction
    // refresh run after a deletion (none: nothing runs).
    explicit TEcransOperationsCoursProgramme(std::function<TBaseXiOV*()> ABase = {},
                                             std::function<void(const QString&)> AActualiserExtraction = {});
    ~TEcransOperationsCoursProgramme() override;

    // The program's course sheet window (not owned; null: the sheet entries do nothing).
    void DefinirFicheCours(TGestionFicheCours* AFiche) { FFicheCours = AFiche; }
    TGestionFicheCours* FicheCours() const { return FFicheCours; }
    // The program's selection dialog the duration and grouping choices open (not owned; null:
    // they answer cancelled).
    void DefinirDialogueSelection(TFicheSelection* ADialogue) { FDialogueSelection = ADialogue; }

    void RafraichirAffichageCourant(int32_t A1, int32_t A2, int32_t A3, int32_t A4) override;
    void ActualiserAffichageCourant(bool AListe, bool AForcer) override;
    void AfficherFicheCours(bool AForcer) override;
    void MasquerFicheCours() override;
    void RedessinerFicheCours() override;
    void ReafficherSelectionListe() override;
    void SelectionnerDansListePrimaire(const std::set<uint32_t>& ACours) override;
    QString IdentifiantNiveau1() const override;
    QString IdentifiantNiveau2() const override;
    bool EstAffichageCourantGrille() const override;
    bool AvecListePrimaire() const override;
    bool ListeCouranteEstListeCours() const override;
    bool EcranCoursParRessourceOuvert() const override;
    bool EcranServicesActif() const override;
    void ActualiserEcranServices() override;
    void RendreAffichageCourant(const QString& A1, const QString& A2, const QString& A3) override;
    std::set<uint32_t> SelectionListeCours() const override;
    void DefinirSelectionListeCours(const std::set<uint32_t>& ACours) override;
    void ViderFiltreFamille() override;
    void ActualiserExtractionApresSuppression(const QString& ATitrePatience) override;
    bool ReactualiserSurTraitementCours(const TListeCours& ACours) override;
    bool DemanderAffichageFicheCours() override;
    bool SaisirNomRegroupement(QString& ANom) override;
    uint32_t RegroupementDeNom(const QString& ANom) override;
    bool ChoisirDuree(QWidget* AControle, uint32_t& ADuree) override;
    bool SaisirMemo(const QString& ALibelle, bool AEditable, QString& AMemo) override;
    bool SaisirNombre(const QString& ATitre, int32_t& AValeur) override;
    bool ChoisirProprietesPlacement(bool AFractionnementModifiable, bool AMobiliteModifiable, bool& AFractionnable,
                                    TypeMobiliteCours& AMobilite) override;
    bool ChoisirActionEtat(const TypeSetModificationsEtatCours& AActions, TypeModificationEtatCours& AAction) override;
    uint32_t MatierePourRessource(uint32_t ARessource) override;
    void DebuterPatience(const QString& ACaption, int32_t AMaximum) override;
    void AvancerPatience() override;
    void TerminerPatience() override;

private:
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
    std::function<void(const QString&)> FActualiserExtraction;
    std::set<uint32_t> FSelectionListeCours;
    Possede<IFichePatience> FPatience;
    TGestionFicheCours* FFicheCours = nullptr;
    TFicheSelection* FDialogueSelection = nullptr;
};

} // namespace orv
