#pragma once
// For tests: an in-place input that notes what it was offered and answers what the test says,
// ended the way the test says (validated by Enter, cancelled, or left by a click elsewhere).

#include "controls/listes/TypesListe.h"
#include "screens/listes/edition/SaisieCelluleListe.h"

namespace orv::test {

class TSaisieCelluleListeEssai : public ISaisieCelluleListe
{
public:
    TypeFinSaisie SaisirTexte(int32_t ALongueurMax, bool, bool, QString& ATexte, TypeToucheDeValidation& ATouche) override
    {
        ++Appels;
        Maximum = ALongueurMax;
        TexteOffert = ATexte;
        if (Fin != TypeFinSaisie::Annulee)
            ATexte = Texte;
        return Terminer(ATouche);
    }
    TypeFinSaisie SaisirEntier(int32_t AMin, int32_t AMax, int32_t& AValeur, TypeToucheDeValidation& ATouche) override
    {
        ++Appels;
        Minimum = AMin;
        Maximum = AMax;
        ValeurOfferte = AValeur;
        if (Fin != TypeFinSaisie::Annulee)
            AValeur = Valeur;
        return Terminer(ATouche);
    }
    TypeFinSaisie SaisirDureeMinutes(int32_t AMaximum, int32_t& AMinutes, TypeToucheDeValidation& ATouche) override
    {
        ++Appels;
        Maximum = AMaximum;
        ValeurOfferte = AMinutes;
        if (Fin != TypeFinSaisie::Annulee)
            AMinutes = Valeur;
        return Terminer(ATouche);
    }
    bool PremiereCellule() const override { return Premiere; }

    // What the user types and how he ends.
    QString Texte;
    int32_t Valeur = 0;
    TypeFinSaisie Fin = TypeFinSaisie::Validee;
    bool Premiere = true;
    // What the input was offered.
    int Appels = 0;
    QString TexteOffert;
    int32_t ValeurOfferte = -1;
    int32_t Minimum = 0;
    int32_t Maximum = 0;

private:
    TypeFinSaisie Terminer(TypeToucheDeValidation& ATouche) const
    {
        ATouche = Fin == TypeFinSaisie::Validee ? TypeToucheDeValidation::tvRetour : TypeToucheDeValidation::tvAucune;
        return Fin;
    }
};

} // namespace orv::test
