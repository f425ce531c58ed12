/*
 * Holds the parts of the teachers' report dialog that do not depend on the row type, so that its
 * template can call them as plain functions.
 */
#include "screens/impression/cfa/FicheImpEnseignantCFA.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"

namespace orv {

namespace {

// The three reports' dialog height and heading lines.
constexpr int32_t KHauteurFicheEnseignantCFA = 436;
constexpr int32_t KLignesFixesEnseignantCFA = 2;

} // namespace

TDescriptionFicheRapport DescriptionFicheEnseignantCFA(const char* AUnite, const char* ATitreFenetre,
                                                       const char* ATitrePage)
{
    return {QString::fromUtf8(AUnite), QString::fromUtf8(ATitreFenetre), QString::fromUtf8(ATitrePage),
            KHauteurFicheEnseignantCFA, KLignesFixesEnseignantCFA};
}

// Kept out of the template because it needs the panel's full type, which the dialog's header only
// forward-declares.
TypeChoixDonneesImp ChoixDonneesPanneau(const TSXSkinImprimanteListe& APanneau)
{
    return APanneau.ChoixDonnees();
}

} // namespace orv
