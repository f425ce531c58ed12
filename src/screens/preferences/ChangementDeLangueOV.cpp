/*
 * Applies a language through the optional callbacks of a context, each tested before it is called.
 * The current language without customisations is a shortcut that only removes tags. Otherwise the
 * module file is checked, the translation applied, the texts refreshed and the language stored, in
 * that order, and a failure is alerted once the waiting box is hidden.
 */
#include "screens/preferences/ChangementDeLangueOV.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "users/parametres/ChoixLangue.h"

namespace orv {

namespace {

// Hides the waiting box when the switch ends, however it ends.
class TAttenteChangementDeLangue
{
public:
    explicit TAttenteChangementDeLangue(const TContexteChangementDeLangue& AContexte) : F(AContexte)
    {
        if (F.AfficherAttente)
            F.AfficherAttente(QStringLiteral("Changement de langue en cours ..."));
    }
    ~TAttenteChangementDeLangue()
    {
        if (F.MasquerAttente)
            F.MasquerAttente();
    }
    TAttenteChangementDeLangue(const TAttenteChangementDeLangue&) = delete;
    TAttenteChangementDeLangue& operator=(const TAttenteChangementDeLangue&) = delete;

private:
    // Held by reference, so the context has to outlive this object.
    const TContexteChangementDeLangue& F;
};

} // namespace

bool TChangementDeLangueOV::AppliquerLaLangue(TypeChoixLangue ALangue, const TContexteChangementDeLangue& AContexte)
{
    const auto& c = AContexte;
    const bool enCours = c.LangueEnCours && c.LangueEnCours() == ALangue;
    // With customisations the current language goes through the whole switch again.
    if (enCours && !(c.AvecPersonnalisations && c.AvecPersonnalisations())) {
        if (c.EnleverTousLesTags)
            c.EnleverTousLesTags();
        return true;
    }
    bool resultat = false;
    // Kept outside the block because it later tells a failed switch from a language whose file is
    // absent.
    bool fichierPresent = false;
    {
        TAttenteChangementDeLangue attente(c);
        const QString fichier = c.FichierModule ? c.FichierModule(ALangue) : QString();
        fichierPresent = !fichier.isEmpty() && c.FichierExiste && c.FichierExiste(fichier);
        // A missing callback counts as a failure: resultat stays false.
        if (fichierPresent)
            resultat = c.AppliquerModificationTraduction && c.AppliquerModificationTraduction(ALangue);
        if (resultat) {
            for (const std::function<void()>& etape : c.RafraichirTextes)
                if (etape)
                    etape();
            // Reads the language back after the switch, falling back on the requested one.
            if (c.StockerLangue)
                c.StockerLangue(c.LangueEnCours ? c.LangueEnCours() : ALangue);
        }
    }
    if (!resultat && c.Alerter)
        c.Alerter(fichierPresent
                      ? TxtOuDefaut(u"EcrPreferenceLangueEchec", QStringLiteral("Le changement de langue a échoué"))
                      : TxtOuDefaut(u"EcrPreferenceLangueIndisponible",
                                    QStringLiteral("La langue « %1 » n'est pas disponible sur ce poste."))
                            .arg(TChoixLangue::TypeChoixLangueToStr(ALangue)));
    return resultat;
}

} // namespace orv
