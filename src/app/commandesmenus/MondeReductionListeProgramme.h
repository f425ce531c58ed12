#pragma once
// TMondeReductionListeProgramme: the content-reduction frame's world over the running program:
// the connected user's data-filtering switch, the visibility preferences kept with his settings
// of the open base, the groups and users of the users base, and the lists' owner visibility
// routines over the base it is handed where to read. When the frame goes, the filtering switch is applied to every
// list: the courses' visibility is computed again and the current display redrawn with its
// primary list. Each call reads the program afresh, so one object serves every opening of the
// preferences window; without an open base or users base it answers "nothing".
//
//   TMondeReductionListeProgramme monde([&familles] { return familles.Base(); });
//   TFicheReductionListe cadre(parent, monde);
//
// Threads: the user-interface thread only.

#include "screens/preferences/MondeReductionListe.h"

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;

class TMondeReductionListeProgramme final : public IMondeReductionListe
{
public:
    // ABase answers the open base at each call (null between bases).
    explicit TMondeReductionListeProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    bool FiltrageDonneesActif() const override;
    void SetFiltrageDonneesActif(bool AValeur) override;
    std::vector<TypePreferenceVisibilite> Preferences() const override;
    std::optional<QString> NomGroupe(uint32_t AIdent) const override;
    bool GroupeConsultation(uint32_t AIdent) const override;
    std::optional<QString> LoginUtilisateur(uint32_t AIdent) const override;
    bool VisibilitePersonnalisee(TypeGenreAdministre AGenre, uint32_t AIdent) const override;
    bool InverserInteret(TypeGenreAdministre AGenre, uint32_t AIdent) override;
    void AppliquerVisibiliteDonnees(TypeGenreAdministre AGenre, uint32_t AIdent, bool AVisible) override;
    void AppliquerFiltrageDonnees() override;

private:
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
};

} // namespace orv
