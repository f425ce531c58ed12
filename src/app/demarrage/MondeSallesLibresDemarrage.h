#pragma once
// What start-up installs for the free-room search screen: its world over the open base
// (TMondeRechercheSallesLibresProgramme), made when a base has opened and freed before it closes.
// Until then, and between bases, the screen's displays show the registry's labelled placeholder.
// Made once with the application object, after the course sheet's context (whose lists it reads).
//
//   FMondeSallesLibres = std::make_unique<TMondeSallesLibresDemarrage>();
//   TFicRechercheSallesLibres::Enregistrer(registre, [this] {
//       return FMondeSallesLibres->Monde() ? &FMondeSallesLibres->Relais() : nullptr; });
//
// Threads: the user-interface thread only.

#include "screens/planning/libres/MondeRechercheSallesLibresRelais.h"

#include <memory>

namespace orv {

class TBaseXi;
class TMondeRechercheSallesLibresProgramme;
enum class TypeOperationOuverture : uint8_t;

class TMondeSallesLibresDemarrage
{
public:
    TMondeSallesLibresDemarrage();
    ~TMondeSallesLibresDemarrage();
    TMondeSallesLibresDemarrage(const TMondeSallesLibresDemarrage&) = delete;
    TMondeSallesLibresDemarrage& operator=(const TMondeSallesLibresDemarrage&) = delete;

    // The world of the open base, made at the first request when the opening came before the
    // course sheet's context; null while no base is open.
    TMondeRechercheSallesLibresProgramme* Monde();
    // What the screens are made over: it lasts as long as this object and answers through the
    // world of the moment, so that a screen left over from a closed base reaches no freed world.
    IMondeRechercheSallesLibres& Relais() { return FRelais; }

    void SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation);

private:
    void Creer();

    std::unique_ptr<TMondeRechercheSallesLibresProgramme> FMonde;
    TMondeRechercheSallesLibresRelais FRelais;
    TBaseXi* FBase = nullptr;
    bool FBaseOuverte = false;
};

} // namespace orv
