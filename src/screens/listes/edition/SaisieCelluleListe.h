#pragma once
// The in-place input over the cell being edited, as the editing procedures of the resource lists
// ask for it: a text, an integer within bounds or a duration in minutes. Handed to the
// procedures in their context, so that they run in tests without a list on screen
// (TSaisieCelluleListe is the real one, over a list control's cell).
//
//   TypeFinSaisie fin = saisie.SaisirEntier(1, 12, mois, touche);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeToucheDeValidation : uint8_t;
class TOzMCustomAbstractList;

// How an input ended: validated by a key, cancelled (Escape), or left by a click elsewhere.
enum class TypeFinSaisie : uint8_t { Validee, Annulee, ClicAilleurs };

class ISaisieCelluleListe
{
public:
    ISaisieCelluleListe() = default;
    virtual ~ISaisieCelluleListe() = default;
    ISaisieCelluleListe(const ISaisieCelluleListe&) = delete;
    ISaisieCelluleListe& operator=(const ISaisieCelluleListe&) = delete;

    // Each writes the value only when the input is validated; ATouche receives the key that
    // ended it (tvAucune when none).
    virtual TypeFinSaisie SaisirTexte(int32_t ALongueurMax, bool AToutSelectionner, bool AObligatoire, QString& ATexte,
                                      TypeToucheDeValidation& ATouche) = 0;
    virtual TypeFinSaisie SaisirEntier(int32_t AMin, int32_t AMax, int32_t& AValeur,
                                       TypeToucheDeValidation& ATouche) = 0;
    virtual TypeFinSaisie SaisirDureeMinutes(int32_t AMaximum, int32_t& AMinutes, TypeToucheDeValidation& ATouche) = 0;
    // Whether this cell is the first of the editing pass (the list entered editing on it, rather
    // than moving into it with the keyboard).
    virtual bool PremiereCellule() const = 0;
};

// The input laid over the cell (ACol, ARow) of a list control.
class TSaisieCelluleListe : public ISaisieCelluleListe
{
public:
    TSaisieCelluleListe(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, bool APremiereCellule)
        : FListe(AListe), FCol(ACol), FRow(ARow), FPremiereCellule(APremiereCellule)
    {
    }

    TypeFinSaisie SaisirTexte(int32_t ALongueurMax, bool AToutSelectionner, bool AObligatoire, QString& ATexte,
                              TypeToucheDeValidation& ATouche) override;
    TypeFinSaisie SaisirEntier(int32_t AMin, int32_t AMax, int32_t& AValeur, TypeToucheDeValidation& ATouche) override;
    TypeFinSaisie SaisirDureeMinutes(int32_t AMaximum, int32_t& AMinutes, TypeToucheDeValidation& ATouche) override;
    bool PremiereCellule() const override { return FPremiereCellule; }

private:
    TOzMCustomAbstractList* FListe;
    int32_t FCol;
    int32_t FRow;
    bool FPremiereCellule;
};

} // namespace orv
