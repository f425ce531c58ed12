#pragma once
// TFicheExportICAL: the iCalendar export of the timetables of one kind of resource (teachers,
// promotions, rooms, students), one file per extracted resource, into a folder, over a chosen
// period, with the course information of each event and, for promotions, the related courses.
// The print catalogue opens it under the keys "ImpEnseignantIcal", "ImpDiplomeIcal",
// "ImpSalleIcal" and "ImpEtudiantIcal": the key gives the kind (teachers for any other key).
// Changing the kind saves the settings of the current key and moves to the new key's tree.
//
// The period starts from every week at each opening and is never saved. "Générer" asks for the
// folder when the options say so (cancelling writes nothing and keeps the dialog), writes the
// files and, when the writing went through, makes the folder the common iCalendar folder and
// closes; a failure keeps the dialog and the common folder. The folder opens afterwards when
// asked, whether or not the writing went through. Closing writes the settings into the tree.
//
//   TFicheExportICAL fiche(monde, proprietaire);
//   fiche.Init(identifiants, reglages, nullptr, QStringLiteral("ImpEnseignantIcal"));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "values/temps/Domaine.h"

namespace orv {

class TFrameGenreDonnees;
class TFrameImpCibleICAL;
class TFrameImpDomaine;
class TMondeExportICAL;
class TPanneauContenuICAL;
class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

class TFicheExportICAL : public TSXSkinFormImpression
{
public:
    // AMonde outlives the dialog.
    explicit TFicheExportICAL(TMondeExportICAL& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheExportICAL() override;

    // The kind, the settings and the controls, from the key and tree handed by Init.
    void Preparer();
    // "Générer".
    void Generer();

    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }
    const TypeDomaine& DomaineActif() const { return FDomaineActif; }

    TFrameGenreDonnees* FrameGenreDonnees() const { return FFrameGenreDonnees; }
    TFrameImpCibleICAL* FrameCible() const { return FFrameCible; }
    TFrameImpDomaine* FrameDomaine() const { return FFrameDomaine; }
    TPanneauContenuICAL* Contenu() const { return FContenu; }

    TSXSkinGroupBox* GBPeriode = nullptr;
    TSXbsSkinPageControl* PageContenu = nullptr;
    TSXSkinCheckBox* CBIgnorerCalendrierVide = nullptr;
    TSXbsSkinButton* BtnGenerer = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

private:
    void LireReglages();
    void EcrireReglages();
    void ActualiserControles();
    void AvantChangementGenre();
    void ApresChangementGenre();

    TMondeExportICAL& FMonde;
    TFrameGenreDonnees* FFrameGenreDonnees;
    TFrameImpCibleICAL* FFrameCible;
    TFrameImpDomaine* FFrameDomaine;
    TPanneauContenuICAL* FContenu;
    TypeDomaine FDomaineActif;
    TypeGenreRessourceGrilleImp FGenreImp = TypeGenreRessourceGrilleImp::ProfesseurImp;
    QString FCleCourante;
    bool FPrepare = false;
};

} // namespace orv
