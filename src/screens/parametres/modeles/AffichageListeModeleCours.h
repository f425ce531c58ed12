#pragma once
// TAffichageListeModeleCours: the rows of the course template list, one per template the user's
// data filtering lets through, sorted by name (French collation, case ignored): the name, the
// user's eye, the owner's name and his group's, and whether the connected user may apply the
// template (a template he may not is drawn grey, its name's hint saying why). Rows are complete
// as soon as they are made. Ranks are 1-based positions in the name order.
//
//   TAffichageListeModeleCours table(contexte);
//   table.Initialiser(false);
//   const uint32_t modele = table.NumeroDuRang(1);
//
// Threads: the user-interface thread only.
//
// Course templates and the default availability:
// - `TFicheParametresModeleCours` (AUT.MODELECOURS) keeps the course templates: the list's rows
//   (`TAffichageListeModeleCours`, a template the connected user may not apply drawn grey with the
//   hint saying so) and the detail of the one selected template. The page calls the open base's
//   course-template service itself; every call goes through one routine that tells a refusal with
//   the service's reason and shows the stored template again, so the detail never shows what the
//   base does not hold. The "..." buttons open another settings window over an engine of its own
//   (`OuvrirAutreFenetreParametres`, display/parametres) and fill the combos again when it closes; a
//   column's action on a template that vanished tells so and stops. The detail's two separator lines
//   take the dark shade of the skin's colour set (the menus' separator colour) when the skin reaches
//   them; the placement help button's hint is the help sheet's own text. What the page asks outside
//   itself (access mode, access to a template, course sites, visibility, owner and access-rights
//   dialogs, help sheets, boxes, in-place input) comes through `IMondeModelesCours`.
//
// - `TFicheStandard` (AUT.DISPO) paints the week of the standard teacher or promotion (the blank
//   resource of the kind, whose intervals the resource service copies into a new resource). A stroke
//   (`TTraitDisponibiliteStandard`) starts again from the week as it was at the press at each move,
//   sets or clears only the pen's pair of flags, and is written at the release in one transaction
//   (`EcrireDisponibilitesRessource`); a refused write is told once and the grid reads the base
//   again. Its world is `IMondeDisponibiliteStandard`.
//
// - Their families (`CreerEcransModelesCours`, `CreerEcransDisponibiliteStandard`) register both
//   pages and hold their worlds while a base is open. The free-room search's template button and the
//   creation form's "..." buttons open the settings window on their pages (the form's through
//   `IParametresCreationCours::OuvrirParametres`) and fill their lists again, keeping the choices
//   that still exist.

#include "screens/parametres/listesproprietaire/AffichageListeProprietaire.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeColonneModeleCours : uint8_t { ColModNom, ColModOeil, ColModProprietaire, ColModProfil };
inline constexpr int32_t NombreColonnesModeleCours = 4;
// "Nom", "Oeil", "Proprietaire", "Profil": the columns' names in the list.
const char* NomColonneModeleCours(TypeColonneModeleCours AColonne);

struct TypeAffichageListeModeleCours : TypeLigneListeProprietaire
{
    bool Accessible = true;
};

// What the rows are made from: the base's templates and user copies, the user's visibility of a
// template, whether it passes his data filtering, whether he may apply it, and the hint of a
// template he may not apply.
struct TContexteListeModeleCours
{
    TBaseXiOV& Base;
    std::function<bool(uint32_t)> EstVisible;
    std::function<bool(uint32_t)> VisibleSelonFiltrage;
    std::function<bool(uint32_t)> Accessible;
    QString HintSansDroit;
};

class TAffichageListeModeleCours
    : public TAffichageListeProprietaire<TypeAffichageListeModeleCours, TypeColonneModeleCours, TContexteListeModeleCours>
{
public:
    // AContexte outlives the table.
    explicit TAffichageListeModeleCours(const TContexteListeModeleCours& AContexte);

    // The numbers of the selected templates, increasing.
    std::vector<uint32_t> GetModelesCoursSelectionnes() const { return GetNumerosSelectionnes(); }
    void SetSelectionSelonModelesCours(const std::vector<uint32_t>& AModeles) { SetSelectionSelonNumeros(AModeles); }

    bool ExisteDansLaBase(uint32_t ANumero) const override;

protected:
    std::vector<uint32_t> NumerosDeLaBase() const override;
    // With whether the user may apply the template.
    bool LireArticle(uint32_t ANumero, QString& ANom, uint32_t& AProprietaire,
                     TypeAffichageListeModeleCours& ALigne) const override;
    // A template the user may not apply says so instead of repeating its name.
    QString TexteColonne(const TypeAffichageListeModeleCours& ALigne, TypeColonneModeleCours AColonne) const override;
};

} // namespace orv
