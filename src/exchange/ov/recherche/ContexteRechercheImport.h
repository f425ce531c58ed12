#pragma once
// What the look-ups of an import are handed (the routines of this library, which find or create
// the data an imported line names): the base they search and change, the user's extraction that
// receives what they create, and the user's defaults for new articles. The import view makes it
// over the open base and the connected user's settings; tests make it over the bases they build.
// Nothing is owned; everything outlives the import's run.
//
//   TContexteRechercheImport contexte{base, &extraction, {parametres.EffectifClasseParDefaut(), 30}};
//   const TypeReponseRecherche salle = TrouverOuCreerSalle(contexte, QStringLiteral("101"), QString());
//
// Threads: the user-interface thread only, as the base.

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The user's extraction of each kind, where a look-up puts what it created so that the lists show
// it (the program answers it with its extraction of resources, subjects, cursus and modules).
struct IExtractionImport
{
    virtual ~IExtractionImport() = default;
    virtual void MarquerRessourceExtraite(uint32_t ANumeroRessource) = 0;
    virtual void MarquerMatiereExtraite(uint32_t ANumeroMatiere) = 0;
    virtual void MarquerCursusExtrait(uint32_t ANumeroCursus) = 0;
    virtual void MarquerModuleExtrait(uint32_t ANumeroModule) = 0;
};

// The user's defaults of the articles a look-up creates.
struct TParametresRechercheImport
{
    // The head-count of a new promotion.
    uint32_t EffectifClasseParDefaut = 0;
    // The capacity of a new room.
    uint32_t EffectifSallesParDefaut = 0;
};

struct TContexteRechercheImport
{
    TBaseXiOV& Base;
    // None: what is created is marked nowhere.
    IExtractionImport* Extraction = nullptr;
    TParametresRechercheImport Parametres;
};

} // namespace orv
