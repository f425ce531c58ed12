#pragma once
// TPlaceCatalogueImpression: where a print dialog stands in the print catalogue: the
// dialog's class, the tab and the displays of that tab it is offered on ("SALLES" and "LISTE":
// "SALLES.LISTE"), the print kind whose columns it prints (none: a plain entry) and the key its
// properties are saved under. DeclarerPlaceCatalogue declares them, one entry a display; with no
// display it declares nothing (the catalogue has its own entry naming the dialog).
//
//   DeclarerPlaceCatalogue(catalogue, {NomClasseFicheImpMatiereListe, "MATIERES", {"LISTE", "CONTRAINTES"},
//                                      TypeEnumereListe::ListeImpressionMatiere, "ImpListeMatiere"});
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct IDefinitionImpressionOV;
enum class TypeEnumereListe : uint8_t;

struct TPlaceCatalogueImpression
{
    // Latin-1 texts, all of them.
    const char* Classe = nullptr;
    const char* Onglet = nullptr;
    std::vector<const char*> Affichages;
    std::optional<TypeEnumereListe> Enumere;
    const char* Cle = nullptr;
};

// The place of a dialog the catalogue names itself: its class, no entry to declare.
inline TPlaceCatalogueImpression ClasseSeule(const char* AClasse)
{
    return {AClasse, nullptr, {}, std::nullopt, nullptr};
}

// The entries declared in ACatalogue; nothing when it is null.
void DeclarerPlaceCatalogue(IDefinitionImpressionOV* ACatalogue, const TPlaceCatalogueImpression& AEntrees);

} // namespace orv
