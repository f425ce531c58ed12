#pragma once
// TMondeImpressionElevesProgramme: what the students list print dialog asks, answered in the
// program over the student list's world of the open base: its students and the user's grouping
// of them, the students selected in the students list shown (the primary list of the current
// display), the user's column catalogue and the print catalogue's sort columns and common
// options, the system's printers and file dialogs, the report stamped with the main
// establishment and the base's file, the base's print templates. Everything is read at each
// call, so that one object serves the program's life across bases.
//
//   TMondeImpressionElevesProgramme monde([this] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpEleveListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/listes/MondeImpressionEleves.h"

#include <functional>
#include <memory>

namespace orv {

class TFormatsImpression;
class TMondeFicheListeEtudiantsProgramme;
struct IDefinitionImpressionOV;

class TMondeImpressionElevesProgramme final : public IMondeImpressionEleves
{
public:
    // AListe answers the student list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionElevesProgramme(std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                    IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeImpressionElevesProgramme() override;

    // A base is open with the student list's world, the user's column catalogue and the print
    // catalogue: the dialog can be made.
    bool Disponible() const;
    // The students selected in the list the current display shows (none when it shows no
    // students list). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;

    IMondeListesEtudiants& Etudiants() override;
    TReglagesFamilleEleves ReglagesFamille() const override;
    std::vector<uint32_t> ElevesSelectionnes() const override;
    TCatalogueColonnes& Colonnes() override;
    TTrisImpression& Tris() override;
    TIdentiteRapportOV IdentiteRapport() const override;
    TypeDroitsFonctionnels Droits() const override;
    IImprimanteCourante& Imprimante() override;
    IDialoguesCible& Dialogues() override;
    TOptionsImpressionCommunOV& OptionsCommunes() override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;

private:
    std::function<TMondeFicheListeEtudiantsProgramme*()> FListe;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    // The base's print templates of the last print format dialog.
    std::unique_ptr<TFormatsImpression> FFormats;
};

} // namespace orv
