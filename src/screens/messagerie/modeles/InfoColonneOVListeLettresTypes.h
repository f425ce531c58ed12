#pragma once
// TInfoColonneOVListeLettresTypes: one column of the letter-template list (label or category).
// It reads its rows from the template rows, draws a recipient kind's title across its line in
// bold on the skin's light colour, the label (greyed when the file is missing, in the read-only
// look for a delivered template) and the category (blue for a delivered template), and renames a
// template from its label cell: the label typed in place, its file renamed, a refusal told.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeLettresTypes>(table, liste, monde,
//                        TypeColonneCourrier::ColCourrierLibelle, infos, 50, droit, apres));
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"
#include "screens/messagerie/modeles/InfoColonneOVModeleMessage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAffichageListeLettreType;
class TCanevas;
class TSXSkinListe;
struct IMondeModelesMessages;
struct TypeAffichageListeLettreType;

// Longest label a template takes.
inline constexpr int32_t LongueurMaxLibelleLettreType = 40;
// The blue of a delivered template's category, the grey of a template without its file (0x00BBGGRR).
inline constexpr int32_t CouleurLettreTypeLivree = 0x00FF0000;
inline constexpr int32_t CouleurLettreTypeSansFichier = 0x00808080;

const char* NomColonneCourrier(TypeColonneCourrier AColonne);

class TInfoColonneOVListeLettresTypes : public TInfoColonneOVModeleMessage
{
public:
    // AApresEdition: the templates an edit changed (their rows updated and selected by the screen).
    TInfoColonneOVListeLettresTypes(TAffichageListeLettreType& ATable, TSXSkinListe& AListe, IMondeModelesMessages& AMonde,
                                    TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos, int32_t ALargeur,
                                    bool AEditable, std::function<void(const std::vector<uint32_t>&)> AApresEdition);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // A new template from the creation row: its label typed, its category picked, a blank letter
    // of its kind stored as its file (the letter display must be on show); its number, 0 when
    // none was made (the refusal told).
    uint32_t Creer(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    // The rename of the template from its label cell (what the in-place edit runs).
    void Renommer(const TypeAffichageListeLettreType& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);

    // The recipient kinds the list shows (empty: every kind the base manages).
    std::function<TypeGenresIndividuMessage()> GenresAffiches;

private:
    bool LigneDuRang(int32_t ARow, TypeAffichageListeLettreType& ALigne);

    TAffichageListeLettreType& FTable;
    TSXSkinListe& FListe;
    IMondeModelesMessages& FMonde;
    std::function<void(const std::vector<uint32_t>&)> FApresEdition;
};

} // namespace orv
