#pragma once
// TInfoColonneOVModeleCours: a column of the course template list, drawn and edited after its
// name: "Nom" (typed in place, 30 characters at most, trimmed; the creation row creates the
// template; grey for a template the connected user may not apply), "Oeil" (the user's own
// visibility, switched by a click, even in consultation), "Proprietaire" (the owner dialog) and
// "Profil" (read only).
//
// A row whose template vanished tells so, refreshes the display, and nothing else runs on it.
// Threads: the user-interface thread only.

#include "screens/parametres/listesproprietaire/InfoColonneOVListeProprietaire.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSXSkinListe;
struct IMondeModelesCours;

// Longest name of a course template.
inline constexpr int32_t LongueurMaxNomModeleCours = 30;

struct TParametresColonneModeleCours
{
    TAffichageListeModeleCours& Table;
    TSXSkinListe& Liste;
    IMondeModelesCours& Monde;
    TypeColonneModeleCours Genre = TypeColonneModeleCours::ColModNom;
    int32_t Largeur = 0;
    QString Hint;
    bool Editable = false;
    // After an edit changed these templates: their rows made again, selected in the table and
    // the list (the page's answer).
    std::function<void(const std::vector<uint32_t>&)> MontrerModeles;
    // The selection of the table and of the list emptied (the page's answer).
    std::function<void()> ViderSelection;
    // Told when a cell's edit starts (true) and ends (false): the page's detail ignores clicks
    // meanwhile.
    std::function<void(bool)> DefinirEnEdition;
};

class TInfoColonneOVModeleCours : public TInfoColonneOVListeProprietaire
{
public:
    explicit TInfoColonneOVModeleCours(const TParametresColonneModeleCours& AParametres);

    TypeColonneModeleCours Genre() const { return FGenre; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

protected:
    bool EstColonneNom() const override;
    bool EstColonneOeil() const override;
    QString TitreColonne() const override;

private:
    // The name's input; true when editing goes on.
    bool EditerNom(bool ACreation, uint32_t AModele, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    // After an owner change of a protected template: the owner's group joins its list (but the
    // supervisor's).
    void AjouterGroupeProprietaire(uint32_t AModele);

    TypeColonneModeleCours FGenre;
    TAffichageListeModeleCours& FTableAffichage;
    TSXSkinListe& FListe;
    IMondeModelesCours& FMonde;
    std::function<void(const std::vector<uint32_t>&)> FMontrerModeles;
    std::function<void()> FViderSelection;
    std::function<void(bool)> FDefinirEnEdition;
};

} // namespace orv
