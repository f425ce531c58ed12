/*
 * Lays an editor over one list cell and turns its outcome into a TypeFinSaisie for the editing
 * procedures. Text and integer inputs pass the editor's result and final key through FinDeSaisie,
 * while the duration input, which gets no key back, works out both answers itself.
 */
#include "screens/listes/edition/SaisieCelluleListe.h"

#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/listes/TypesListe.h"

namespace orv {

namespace {

// A validated input ended by no key was left by a click elsewhere (the editor validates then).
TypeFinSaisie FinDeSaisie(bool AValidee, TypeToucheDeValidation ATouche)
{
    // Tested before the key, so that an input not validated answers Annulee whatever ATouche
    // holds.
    if (!AValidee)
        return TypeFinSaisie::Annulee;
    return ATouche == TypeToucheDeValidation::tvAucune ? TypeFinSaisie::ClicAilleurs : TypeFinSaisie::Validee;
}

} // namespace

TypeFinSaisie TSaisieCelluleListe::SaisirTexte(int32_t ALongueurMax, bool AToutSelectionner, bool AObligatoire,
                                               QString& ATexte, TypeToucheDeValidation& ATouche)
{
    const bool ok =
        SaisirTexteDansCellule(FListe, FCol, FRow, ALongueurMax, AToutSelectionner, AObligatoire, {}, ATouche, ATexte);
    return FinDeSaisie(ok, ATouche);
}

TypeFinSaisie TSaisieCelluleListe::SaisirEntier(int32_t AMin, int32_t AMax, int32_t& AValeur,
                                                TypeToucheDeValidation& ATouche)
{
    // The orv:: prefix is needed: without it the name finds this method, which hides the function
    // of the namespace.
    const bool ok = orv::SaisirEntier(FListe->viewport(), FListe->CellRect(FCol, FRow), false, AMin, AMax, true, true,
                                      {}, ATouche, AValeur, false, QString());
    return FinDeSaisie(ok, ATouche);
}

TypeFinSaisie TSaisieCelluleListe::SaisirDureeMinutes(int32_t AMaximum, int32_t& AMinutes,
                                                      TypeToucheDeValidation& ATouche)
{
    // The duration editor knows no final key: a validated input counts as Enter.
    const bool ok = SaisirDuree(FListe->viewport(), FListe->CellRect(FCol, FRow), true, false, 0, 0, AMaximum, AMinutes);
    ATouche = ok ? TypeToucheDeValidation::tvRetour : TypeToucheDeValidation::tvAucune;
    // ClicAilleurs cannot come out of a duration input, since no key tells it from Enter.
    return ok ? TypeFinSaisie::Validee : TypeFinSaisie::Annulee;
}

} // namespace orv
