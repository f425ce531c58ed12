#pragma once
// What the graphical client keeps for the open base and makes again for each one: the program's
// diagnostics object (sized by the places of a week), the set of resources waiting for an update
// of their derived data and the family cumulation table (both the base's own, kept by the
// cumulations layer: TEtatOccupationBase), and the extraction level of each of the sixteen kinds
// of list. Start-up makes them when a base's settings are read and frees them when it is closed;
// freeing what was never made does nothing. Freeing them empties the set and frees the table of
// the base they were made for, even once that base is gone.
//
//   TGlobalesGraphiquesBase globales;
//   globales.InitialiserGlobalesGraphiquesBase(base, base.ParametresTemps()->PlacesParSemaine());
//   globales.LibererGlobalesGraphiquesBase();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TDiagnostics;
class TEtatOccupationBase;

class TGlobalesGraphiquesBase
{
public:
    static constexpr size_t NombreNiveauxExtraction = 16;

    TGlobalesGraphiquesBase();
    ~TGlobalesGraphiquesBase();
    TGlobalesGraphiquesBase(const TGlobalesGraphiquesBase&) = delete;
    TGlobalesGraphiquesBase& operator=(const TGlobalesGraphiquesBase&) = delete;

    // Frees what the previous base left, then makes everything anew.
    void InitialiserGlobalesGraphiquesBase(TBaseXiOV& ABase, uint32_t APlacesParSemaine);
    void LibererGlobalesGraphiquesBase();

    bool Existent() const { return FExistent; }
    // Null while they do not exist.
    TDiagnostics* Diagnostics() const { return FDiagnostics.get(); }
    std::array<uint8_t, NombreNiveauxExtraction>& NiveauxExtraction() { return FNiveauxExtraction; }

    // Releases the course sheet's cached information when the globals go; none without a sheet.
    std::function<void()> LibererInfosFiche;

private:
    bool FExistent = false;
    Possede<TDiagnostics> FDiagnostics;
    // The occupation state of the base they were made for, kept alive until they are freed.
    IPtr<TEtatOccupationBase> FEtatOccupation;
    std::array<uint8_t, NombreNiveauxExtraction> FNiveauxExtraction{};
};

} // namespace orv
