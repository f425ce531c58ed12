#pragma once
// TFicheExportAutomatiqueICAL: the iCalendar export the program runs by itself for one kind of
// resource, at each closing or at each save of the base, and its trial. Two stores: the base's
// record of the kind (active, frequency, folder, file naming), written through the parameters
// service, and the settings of the dialog's key in the print catalogue ("ImpEnseignantAutoIcal",
// "ImpDiplomeAutoIcal", "ImpSalleAutoIcal", "ImpEtudiantAutoIcal": time zone, empty timetables,
// course information, related courses).
//
// A record of a fixed hour or an interval (frequencies this dialog does not offer) shows and is
// validated as the closing one. The frequency and file-name boxes are enabled only while the
// export is active; one file-name box always stays checked. "Valider" writes the record, then the
// settings, and closes; "Tester" writes them, then runs the kind's export at once whatever the
// record says; "Fermer" closes and writes nothing. A record the service refuses is told once
// with the service's reason and the dialog stays as the user left it, so that nobody leaves
// believing the export is set.
//
//   TFicheExportAutomatiqueICAL fiche(monde, proprietaire);
//   fiche.Init(identifiants, reglages, nullptr, QStringLiteral("ImpEnseignantAutoIcal"));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <memory>

class QLabel;

namespace orv {

class TFrameGenreDonnees;
class TMondeExportICAL;
class TOptionsCibleICAL;
class TPanneauContenuICAL;
class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXbsSkinPageControl;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFicheExportAutomatiqueICAL : public TSXSkinFormImpression
{
public:
    // AMonde outlives the dialog.
    explicit TFicheExportAutomatiqueICAL(TMondeExportICAL& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheExportAutomatiqueICAL() override;

    // The kind, the record, the settings and the controls, from the key and tree handed by Init.
    void Preparer();
    // The buttons.
    void Valider();
    void Tester();
    void Fermer();
    void Parcourir();

    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    // The record as the controls give it.
    TParametresExportAutoICAL ParametresSaisis() const;
    TOptionsCibleICAL& OptionsCibleICAL() const { return *FOptionsCibleICAL; }
    TFrameGenreDonnees* FrameGenreDonnees() const { return FFrameGenreDonnees; }
    TPanneauContenuICAL* Contenu() const { return FContenu; }

    QLabel* LabelFormat = nullptr;
    TSXSkinRadioButton* RBFuseauHoraire = nullptr;
    TSXSkinRadioButton* RBSansFuseauHoraire = nullptr;
    TSXSkinCheckBox* CBActiver = nullptr;
    TSXSkinRadioButton* RBFermeture = nullptr;
    TSXSkinRadioButton* RBEnregistrement = nullptr;
    QLabel* LabelChemin = nullptr;
    TSXbsSkinEdit* EditChemin = nullptr;
    TSXFlatBoutonImage* BtnParcourir = nullptr;
    QLabel* LabelNomFichier = nullptr;
    TSXSkinCheckBox* CBNomFichierAvecUID = nullptr;
    TSXSkinCheckBox* CBNomFichierAvecCleUnique = nullptr;
    TSXbsSkinPageControl* PageContenu = nullptr;
    TSXSkinCheckBox* CBIgnorerCalendrierVide = nullptr;
    TSXbsSkinButton* BtnTester = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;

private:
    // The record of the kind into the controls.
    void AfficherParametres();
    void ActualiserEtats();
    void LireReglages();
    // The record through the service; a refusal is told with its reason.
    bool EnregistrerParametres();
    // The record, then the key's settings.
    bool EnregistrerReglages();
    void AvantChangementGenre();
    void ApresChangementGenre();

    TMondeExportICAL& FMonde;
    TFrameGenreDonnees* FFrameGenreDonnees;
    TPanneauContenuICAL* FContenu;
    Possede<TOptionsCibleICAL> FOptionsCibleICAL;
    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
    TParametresExportAutoICAL FParametres;
    TDateTime FHeureExport;
    bool FPrepare = false;
};

} // namespace orv
