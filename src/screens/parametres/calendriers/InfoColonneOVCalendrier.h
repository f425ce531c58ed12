#pragma once
// TInfoColonneOVCalendrier: a column of the calendar list, drawn and edited after its name:
// "Nom" (the name typed in place, 30 characters at most, trimmed; the creation row creates the
// calendar), "Defaut" (a green tick; a click makes the calendar the default one when the user
// administers the server profile), "Oeil" (the user's own visibility, switched by a click, even
// in consultation), "Proprio" (the owner dialog) and "Profil" (read only).
//
// A row whose calendar vanished tells so and refreshes the display; nothing else runs on it.
// Threads: the user-interface thread only.

#include "screens/parametres/listesproprietaire/InfoColonneOVListeProprietaire.h"
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSXSkinListe;
struct IMondeCalendriers;

// Longest name of a calendar.
inline constexpr int32_t LongueurMaxNomCalendrier = 30;

struct TParametresColonneCalendrier
{
    TAffichageListeCalendrier& Table;
    TSXSkinListe& Liste;
    IMondeCalendriers& Monde;
    TypeColonneCalendrier Genre = TypeColonneCalendrier::ColCalNom;
    int32_t Largeur = 0;
    QString Hint;
    bool Editable = false;
    // After an edit changed these calendars: their rows made again, selected in the table and
    // the list (the page's answer).
    std::function<void(const std::vector<uint32_t>&)> MontrerCalendriers;
    // The selection of the table and of the list emptied (the page's answer).
    std::function<void()> ViderSelection;
};

class TInfoColonneOVCalendrier : public TInfoColonneOVListeProprietaire
{
public:
    explicit TInfoColonneOVCalendrier(const TParametresColonneCalendrier& AParametres);

    TypeColonneCalendrier Genre() const { return FGenre; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

protected:
    bool EstColonneNom() const override;
    bool EstColonneOeil() const override;
    QString TitreColonne() const override;

private:
    // The name's input; true when editing goes on.
    bool EditerNom(bool ACreation, uint32_t ACalendrier, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    void EditerDefaut(uint32_t ACalendrier);
    void EditerVisibilite(uint32_t ACalendrier);

    TypeColonneCalendrier FGenre;
    TAffichageListeCalendrier& FTableAffichage;
    TSXSkinListe& FListe;
    IMondeCalendriers& FMonde;
    std::function<void(const std::vector<uint32_t>&)> FMontrerCalendriers;
    std::function<void()> FViderSelection;
};

} // namespace orv
