#pragma once
// TFicheImpressionGrilleEmploi: the grid print dialogs whose report prints timetables of
// resources (a TImprimableEmploi over the resources' grids): the timetable dialog and the weekly
// planning dialog. On the grid dialogs' shell it holds the printable and its options, the print
// genre, the course contents' tree, the week boxes both lay out and the iCalendar target, and it
// runs the report: the chosen resources handed to the grids, a mailing confirmed, the options
// adapted to the run and put back after it whatever happened (TInstantaneOptionsEmploi).
//
// A dialog makes the report with PreparerRapportEmploi in its Preparer and gives what differs:
//   bool ConfirmerEmailEmploi(bool) override;            // whom a mailing asks about
//   void PreparerEmail(const TTableauIndices&) override;  // before that, the printed resources
//   void ApresLancement() override;                       // after the options are put back
//
// Threads: the user-interface thread only.

#include "screens/impression/emplois/FicheImpressionGrille.h"
#include "screens/impression/emplois/InstantaneOptionsEmploi.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <cstdint>
#include <memory>

class QComboBox;

namespace orv {

class TImpChoixRenduClient;
class TImprimableEmploi;
class TOptionsImprimableEmploi;
class TRessourcesGrilles;
class TSXSkinTreeControl;
class TTableauIndices;

class TFicheImpressionGrilleEmploi : public TFicheImpressionGrille
{
public:
    ~TFicheImpressionGrilleEmploi() override;

    // The print button (preview with AApercu): the chosen resources printed to the current
    // target; nothing while a run goes on or when a mailing is not confirmed.
    void ApercuOuImprimer(bool AApercu) final;

    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    TImprimableEmploi* ImprimableEmploi() const { return FImprimableEmploi; }
    TOptionsImprimableEmploi& OptionsEmploi() const;
    // What the dialog hands a run beside the options.
    const TEtatLancementEmploi& Etat() const { return FEtat; }
    // The course contents' tree's chooser (null before the first showing).
    TImpChoixRenduClient* ChoixRendu() const { return FChoixRendu.get(); }

    // The course contents' tree (ConstruireArbreContenu).
    TSXSkinTreeControl* VCLTreeControl1 = nullptr;
    // The count of weeks (or grids) a page, its label, and the week boxes (ConstruireCasesSemaines).
    QLabel* LabelNombreParPage = nullptr;
    QComboBox* ComboBoxNombreGrilleParPage = nullptr;
    TSXSkinCheckBox* CheckBoxSemaineSansCours = nullptr;
    TSXSkinCheckBox* CheckBoxMaximiserLigne = nullptr;
    TSXSkinCheckBox* CheckBoxLibSemaineEnNumero = nullptr;

protected:
    TFicheImpressionGrilleEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const QString& ANom,
                                 const TDispositionFicheGrille& ADisposition, QWidget* AProprietaire);

    // The print genre of the list's genre (of the course grid's resource FNumeroRessourceGrille),
    // the grids' context, the report over a timetable printable, the empty targets and
    // the user's rights.
    void PreparerRapportEmploi();
    // The iCalendar target, for the genres that export and a user allowed to.
    void AjouterCibleICAL();
    // The course contents' tree (VCLTreeControl1) in the contents group at AGeometrie; a node
    // clicked goes into the course rendering at once.
    void ConstruireArbre(const QRect& AGeometrie);
    // The tree's contents made again from the rendering: the printed resource's own kind named
    // "Autres …" (promotions' with AAutresDiplomes), the lesson date with AAvecDateSeance.
    void RemplirArbre(bool AAutresDiplomes, bool AAvecDateSeance);
    // "Ignorer les semaines sans cours", "Maximiser la taille des lignes" and "Nommer les
    // semaines par leur numéro" into AGroupe at those places.
    void ConstruireCasesSemaines(QWidget* AGroupe, const QPoint& ASansCours, const QPoint& AMaximiser, const QPoint& AEnNumero);

    // "Imprimer/Mailer" asked before a mailing (ConfirmerEmail): rooms' paper copies carry no
    // "A l'attention de"; no teachers chosen per class unless a dialog offers them.
    virtual bool ConfirmerEmailEmploi(bool AApercu);
    // Before a mailing is confirmed, with the resources to print.
    virtual void PreparerEmail(const TTableauIndices& ARessources);
    // After a run, its options put back and before the contents follow the tree again.
    virtual void ApresLancement();

    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
    std::unique_ptr<TImpChoixRenduClient> FChoixRendu;
    TImprimableEmploi* FImprimableEmploi = nullptr;
    TRessourcesGrilles* FSources = nullptr;
    TEtatLancementEmploi FEtat;
    // The resource a course grid shows, printed alone (0 outside a course grid).
    uint32_t FNumeroRessourceGrille = 0;
};

} // namespace orv
