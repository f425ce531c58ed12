#pragma once
// TMondeImpressionParentsProgramme: what the parents list print dialog asks, answered in the
// program over the parents list's world of the open base: its row table's context and the
// user's sort columns of the list, the parents selected in the parents list shown (the primary
// list of the current display), the user's column catalogue, the print catalogue's sort columns
// and common options, the system's printers and file dialogs, the report stamped with the main
// establishment and the base's file, the base's print templates. Everything is read at each
// call, so that one object serves the program's life across bases.
//
//   TMondeImpressionParentsProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpParentListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/listes/MondeImpressionParents.h"

#include <functional>
#include <memory>

namespace orv {

class TFormatsImpression;
class TMondeListeParentsProgramme;
struct IDefinitionImpressionOV;

class TMondeImpressionParentsProgramme final : public IMondeImpressionParents
{
public:
    // AListe answers the parents list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionParentsProgramme(std::function<TMondeListeParentsProgramme*()> AListe,
                                     IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeImpressionParentsProgramme() override;

    // A base is open with the parents list's world, the user's column catalogue and the print
    // catalogue: the dialog can be made.
    bool Disponible() const;
    // The parents selected in the list the current display shows (none when it shows no parents
    // list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;

    const TContexteListesPersonnes& ContexteParents() override;
    TypeColonneParents ColonneTri1() override;
    TypeColonneParents ColonneTri2() override;
    std::vector<uint32_t> ParentsSelectionnes() const override;
    TCatalogueColonnes& Colonnes() override;
    TTrisImpression& Tris() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    TypeDroitsFonctionnels Droits() const override;
    IImprimanteCourante& Imprimante() override;
    IDialoguesCible& Dialogues() override;
    TOptionsImpressionCommunOV& OptionsCommunes() override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;

private:
    std::function<TMondeListeParentsProgramme*()> FListe;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    // The base's print templates of the last print format dialog.
    std::unique_ptr<TFormatsImpression> FFormats;
};

} // namespace orv
