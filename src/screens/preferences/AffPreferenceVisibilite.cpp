/*
 * Builds the rows of a list from preference records read through IMondeReductionListe. Remplir
 * drops the old rows, resolves a name for each record, skips those without one, then sorts; the
 * lookup by rank and the search for a customised row read what it left, so it has to run first.
 */
#include "screens/preferences/AffPreferenceVisibilite.h"

#include "platform/rtl/Locale.h"
#include "screens/preferences/MondeReductionListe.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <algorithm>
#include <optional>

namespace orv {

void TXiAffPreferenceVisibilite::Remplir(const IMondeReductionListe& AMonde)
{
    FLignes.clear();
    for (const TypePreferenceVisibilite& p : AMonde.Preferences()) {
        std::optional<QString> nom;
        if (p.GenreAdministre == TypeGenreAdministre::Grp) {
            // A consultation group leaves nom empty, the same outcome as a name that is not found,
            // and the record is skipped below.
            if (!AMonde.GroupeConsultation(p.IdentAdministre))
                nom = AMonde.NomGroupe(p.IdentAdministre);
        } else {
            nom = AMonde.LoginUtilisateur(p.IdentAdministre);
        }
        if (!nom)
            continue;
        FLignes.push_back({p.GenreAdministre, p.IdentAdministre, *nom, p.EstInteressant,
                           AMonde.VisibilitePersonnalisee(p.GenreAdministre, p.IdentAdministre)});
    }
    // Users (the greater genre) first, then names.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeAffPreferenceVisibilite& a, const TypeAffPreferenceVisibilite& b) {
        if (a.Genre != b.Genre)
            return uint8_t(a.Genre) > uint8_t(b.Genre);
        return CompareTextFr(a.Nom, b.Nom) < 0;
    });
}

TypeAffPreferenceVisibilite TXiAffPreferenceVisibilite::Ligne(uint32_t ARang) const
{
    // Rank 1 is FLignes[0]; testing ARang >= 1 first keeps 0 from wrapping to a huge index.
    return ARang >= 1 && ARang <= FLignes.size() ? FLignes[ARang - 1] : TypeAffPreferenceVisibilite();
}

bool TXiAffPreferenceVisibilite::AuMoinsUnAffichagePersonnalise() const
{
    return std::any_of(FLignes.begin(), FLignes.end(), [](const TypeAffPreferenceVisibilite& l) { return l.EstPersonalise; });
}

} // namespace orv
