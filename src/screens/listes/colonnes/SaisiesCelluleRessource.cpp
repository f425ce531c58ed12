/*
 * Runs the text, password, integer and duration editors over a list's edited cell and reports each
 * one's yes-or-no answer as a TSaisieCellule, the typed value coming back through the reference
 * argument.
 */
#include "screens/listes/colonnes/SaisiesCelluleRessource.h"

#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"

#include <algorithm>

namespace orv {

namespace {

// Exactly one flag is set: true gives {true, false}, false gives {false, true}, so an input that
// was not validated counts as abandoned.
TSaisieCellule Fin(bool AValidee)
{
    return {AValidee, !AValidee};
}

} // namespace

TSaisieCellule SaisirTexteCellule(TOzMCustomAbstractList& AListe, const TypeInfosEdition& AEdition, int32_t ALongueurMax,
                                  bool AObligatoire, bool AMotDePasse, QString& ATexte)
{
    // The editors require this argument; the key stays local, so the caller cannot tell which one
    // ended the input.
    TypeToucheDeValidation touche{};
    const bool validee =
        AMotDePasse ? SaisirMotDePasseDansCellule(&AListe, AEdition.Col, AEdition.Row, ALongueurMax, AObligatoire, nullptr,
                                                  touche, ATexte)
                    : SaisirTexteDansCellule(&AListe, AEdition.Col, AEdition.Row, ALongueurMax, true, AObligatoire, nullptr,
                                             touche, ATexte);
    return Fin(validee);
}

TSaisieCellule SaisirEntierCellule(TOzMCustomAbstractList& AListe, const TypeInfosEdition& AEdition, int32_t AMin,
                                   int32_t AMax, const QString& AMessage, int32_t& AValeur)
{
    TypeToucheDeValidation touche{};
    return Fin(SaisirEntier(AListe.viewport(), AListe.CellRect(AEdition.Col, AEdition.Row), false, AMin, AMax, true, true,
                            nullptr, touche, AValeur, false, AMessage));
}

TSaisieCellule SaisirDureeCellule(TOzMCustomAbstractList& AListe, const TypeInfosEdition& AEdition, int32_t AMaxMinutes,
                                  int32_t& AMinutes)
{
    // The smaller bound wins: the default quota limit of 50000000 minutes comes down to
    // DureeMaxSaisie, while a limit below that passes unchanged.
    return Fin(SaisirDuree(AListe.viewport(), AListe.CellRect(AEdition.Col, AEdition.Row), true, false, 0, 0,
                           std::min(AMaxMinutes, DureeMaxSaisie), AMinutes));
}

} // namespace orv
