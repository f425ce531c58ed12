#pragma once
// The row table behind the module list (and the printed module lists): one row per module the
// user may see, or the modules grouped under the sub-families of a module family (the heading
// of the modules of no sub-family last, named "Sans rubrique"), sorted on one column then on
// name and code; texts computed when a row is first drawn; the heading protocol of the grouped
// lists (folding kept in the user's settings, headings that go with their last module,
// selection under its heading, type-ahead within the selection's heading).
//
//   TContexteAffichageListeModule c{contexteCursus};  CompleterContexteAffichageListeModule(c);
//   TAffichageListeModule liste(TypeColonneModule::ColModuleLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   TypeAffichageListeModule ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the module (0 on a heading); Rubriques is a heading's title, or a module
// row's sub-families in the family of the family column.
// Threads: the user-interface thread only.

#include "domain/cursus/Cursus.h"
#include "screens/cursus/listes/AffichageListeCursusModules.h"
#include "screens/cursus/modules/ColonnesModules.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TXiModule;

struct TypeAffichageListeModule : TypeLigneListeCursusModules
{
    TypeModule Module;
    QString CursusDuModule;
};

// What the module table reads besides the base: the shared families, owners and headings, the
// visibility filter and the visibility of modules for the connected user.
// CompleterContexteAffichageListeModule fills what is left empty from the open base; tests
// hand in their own.
struct TContexteAffichageListeModule : TContexteListeCursusModules
{
    using TContexteListeCursusModules::TContexteListeCursusModules;

    // Whether the module passes the user's data filtering (empty: every module passes).
    std::function<bool(uint32_t AModule)> ModuleVisibleSelonFiltrage;
    // The module's flag for the connected user (false without a record).
    std::function<bool(uint32_t AModule)> ModuleVisible;
};

void CompleterContexteAffichageListeModule(TContexteAffichageListeModule& AContexte);

// The modules as a kind of the curriculum row table.
struct TGenreTableModules
{
    using TLigne = TypeAffichageListeModule;
    using TCol = TypeColonneModule;
    using TContexte = TContexteAffichageListeModule;
    using TElement = TypeModule;

    static constexpr TCol ColCode = TCol::ColModuleCode;
    static constexpr TCol ColLibelle = TCol::ColModuleLibelle;
    static constexpr TCol ColFamille = TCol::ColModuleFamille;
    static constexpr TCol ColDuree = TCol::ColModuleDuree;
    // What the record belongs to or brings: the cursus of a module.
    static constexpr TCol ColAutre = TCol::ColModuleCursus;
    static constexpr TCol ColProprietaire = TCol::ColModuleProprietaire;
    static constexpr TCol ColProfil = TCol::ColModuleProfil;
    static constexpr TCol ColVisible = TCol::ColModuleVisible;
    // No owner's hint without the owner's name.
    static constexpr bool IndiceProprietaireIllisible = false;

    static const char* NomColonne(TCol AColonne) { return NomColonneModule(AColonne); }
    static TXiModule* Table(TBaseXiOV& ABase);
    static int32_t DureeTotale(TBaseXiOV& ABase, uint32_t ANumero);
    static TypeModule& Element(TLigne& ALigne) { return ALigne.Module; }
    static const TypeModule& Element(const TLigne& ALigne) { return ALigne.Module; }
    static const QString& TexteAutre(const TLigne& ALigne) { return ALigne.CursusDuModule; }
};

extern template class TAffichageListeCursusModules<TGenreTableModules>;

class TAffichageListeModule : public TAffichageListeCursusModules<TGenreTableModules>
{
public:
    using TAffichageListeCursusModules::TAffichageListeCursusModules;

    void SetSelectionSelonModules(const std::vector<uint32_t>& AModules) { SetSelectionSelonNumeros(AModules); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    void CalculerColonneDuGenre(T& ALigne, TypeColonneModule AColonne, bool APourAffichage) override;

private:
    bool PasseLeFiltre(uint32_t ANumero) const;
};

} // namespace orv
