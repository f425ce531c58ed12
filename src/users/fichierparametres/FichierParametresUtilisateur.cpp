// The user's settings file, current layout.

#include "users/fichierparametres/FichierParametresUtilisateur.h"

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/BlocParametres.h"
#include "users/fichierparametres/DrapeauxArticles.h"
#include "users/fichierparametres/EncodageParametres.h"
#include "users/fichierparametres/Messages.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/SectionsVisibilite.h"
#include "users/visibilite/Visibilites.h"


namespace orv {

namespace {

using X = TypeSectionExterne;
using V = TypeSectionVisibilite;

void EcrireSectionExterne(const TContexteFichierParametres& c, X ASection, IFormatter* AFormatter)
{
    if (ISectionParametresUtilisateur* s = c.Sections.Section(ASection))
        s->Ecrire(AFormatter);
    else if (EstSectionVisibilite(ASection))
        EcrireSectionVisibiliteVide(AFormatter);
}

void LireSectionExterne(const TContexteFichierParametres& c, X ASection, IFormatter* AFormatter,
                        const TypeVersionParametres& AVersion)
{
    if (ISectionParametresUtilisateur* s = c.Sections.Section(ASection)) {
        if (!s->Lire(AFormatter, AVersion))
            s->Reinitialiser();
    } else if (EstSectionVisibilite(ASection) && !SauterSectionVisibilite(AFormatter))
        throw Exception(fichierparametres::MsgSectionVisibiliteTronquee());
}

} // namespace

void EcrireFichierParametres(const TContexteFichierParametres& c, IFormatter* AFormatter,
                             const TypeVersionParametres& v)
{
    TEcrivainParametres w(AFormatter);
    w.C(MagiqueFichierParametres);
    w.C(v.Version);
    w.C(v.SousVersion);
    w.C(v.Release);
    w.C(v.SousRelease);
    EcrireBlocParametres(c.Parametres, c.Visibilites, AFormatter, v);
    EcrireSectionExterne(c, X::ChoixPlanning, AFormatter);
    EcrireDrapeauxArticles(c.Parametres.Base(), AFormatter);
    EcrireSectionExterne(c, X::ColonnesListes, AFormatter);
    EcrireSectionExterne(c, X::VisibiliteMatieres, AFormatter);
    EcrireSectionVisibilite(c.Visibilites, V::Ressources, AFormatter);
    EcrireSectionExterne(c, X::VisibiliteEleves, AFormatter);
    if (!v.Avant(8, 0, 4)) {
        EcrireSectionExterne(c, X::VisibiliteModules, AFormatter);
        EcrireSectionExterne(c, X::VisibiliteCursus, AFormatter);
    }
    if (!v.Avant(8, 0, 5))
        EcrireSectionVisibilite(c.Visibilites, V::ModelesCours, AFormatter);
    if (!v.Avant(8, 0, 99)) {
        EcrireSectionVisibilite(c.Visibilites, V::Familles, AFormatter);
        EcrireSectionVisibilite(c.Visibilites, V::Calendriers, AFormatter);
    }
    EcrireSectionVisibilite(c.Visibilites, V::Preferences, AFormatter);
    EcrireSectionExterne(c, X::ParametresImpression, AFormatter);
}

TypeVersionParametres LireFichierParametres(const TContexteFichierParametres& c, IFormatter* AFormatter)
{
    if (ISectionParametresUtilisateur* impression = c.Sections.Section(X::ParametresImpression))
        impression->Reinitialiser();
    TLecteurParametres r(AFormatter);
    (void)r.C(); // the magic number, checked by whoever chose this reader
    TypeVersionParametres v;
    v.Version = r.C();
    v.SousVersion = r.C();
    v.Release = r.C();
    v.SousRelease = r.C();
    LireBlocParametres(c.Parametres, c.Visibilites, AFormatter, v);
    LireSectionExterne(c, X::ChoixPlanning, AFormatter, v);
    LireDrapeauxArticles(c.Parametres, AFormatter, c.Sections.SuiteDrapeaux());
    LireSectionExterne(c, X::ColonnesListes, AFormatter, v);
    LireSectionExterne(c, X::VisibiliteMatieres, AFormatter, v);
    (void)LireSectionVisibilite(c.Visibilites, V::Ressources, AFormatter);
    LireSectionExterne(c, X::VisibiliteEleves, AFormatter, v);
    if (!v.Avant(8, 0, 4)) {
        LireSectionExterne(c, X::VisibiliteModules, AFormatter, v);
        LireSectionExterne(c, X::VisibiliteCursus, AFormatter, v);
    }
    if (!v.Avant(8, 0, 5))
        (void)LireSectionVisibilite(c.Visibilites, V::ModelesCours, AFormatter);
    if (!v.Avant(8, 0, 99)) {
        (void)LireSectionVisibilite(c.Visibilites, V::Familles, AFormatter);
        (void)LireSectionVisibilite(c.Visibilites, V::Calendriers, AFormatter);
    }
    (void)LireSectionVisibilite(c.Visibilites, V::Preferences, AFormatter);
    LireSectionExterne(c, X::ParametresImpression, AFormatter, v);
    return v;
}

} // namespace orv
