#pragma once
// What start-up makes for the free-room search screen: its world over the open base
// (TMondeRechercheSallesLibresProgramme), made when a base has opened and freed before it closes,
// after the displays whose screens were handed it. Between bases the screen's displays show the
// registry's labelled placeholder. Made once with the application object, over the course
// operations' context and the course sheet's (whose lists it reads).
//
//   FMondeSallesLibres = std::make_unique<TMondeSallesLibresDemarrage>(FOperationsCours->Contexte(), *FContexteFiche);
//   TFicRechercheSallesLibres::Enregistrer(registre, [this] { return FMondeSallesLibres->Monde(); });
//   FMondeSallesLibres->Ouvrir();    // a base has opened
//   FMondeSallesLibres->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include <memory>

namespace orv {

class TContexteFicheDemarrage;
class TContexteOperationsCoursProgramme;
class TMondeRechercheSallesLibresProgramme;

class TMondeSallesLibresDemarrage
{
public:
    // Both outlive this object.
    TMondeSallesLibresDemarrage(TContexteOperationsCoursProgramme& AOperations, const TContexteFicheDemarrage& AFiche);
    ~TMondeSallesLibresDemarrage();
    TMondeSallesLibresDemarrage(const TMondeSallesLibresDemarrage&) = delete;
    TMondeSallesLibresDemarrage& operator=(const TMondeSallesLibresDemarrage&) = delete;

    // The world of the open base, made at the first request when the base had no course sheet
    // yet at its opening; null while no base is open.
    TMondeRechercheSallesLibresProgramme* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TContexteOperationsCoursProgramme& FOperations;
    const TContexteFicheDemarrage& FFiche;
    std::unique_ptr<TMondeRechercheSallesLibresProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
