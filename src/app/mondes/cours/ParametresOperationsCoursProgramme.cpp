/*
 * Answers the course operations' questions about the connected user and about single courses,
 * asking for the open base again at each query instead of keeping it. Settings queries go through
 * ParametresUtilisateurDeLaBase, name queries share AvecNomsRessources, and rights and course
 * rules are passed on to free functions taking the base. The queries on what may be changed start
 * from CoursModifiable, whose success also tells them that a base is open.
 */
#include "app/mondes/cours/ParametresOperationsCoursProgramme.h"

#include "business/relations/Protections.h"
#include "business/services/ReglesFractionnementCours.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// False without a base, without its course table or when TryGet fails; ALu is meant to be read
// only after true.
bool LireCoursProgramme(const TBaseXiOV* ABase, uint32_t ACours, TypeCours& ALu)
{
    return ABase && ABase->XiCours() && ABase->XiCours()->TryGet(ACours, ALu);
}

// The names as the user's settings of ABase show them; empty between bases.
template <class F>
QString AvecNomsRessources(TBaseXiOV* ABase, F AFonction)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    // Base and settings are tested together because both are dereferenced below, the settings to
    // make the client and the base for AFonction.
    if (!ABase || !parametres)
        return {};
    // The client lives only until this function returns, so AFonction must give back a text of its
    // own and keep no reference to its arguments.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    return AFonction(*ABase, *client);
}

} // namespace

TParametresOperationsCoursProgramme::TParametresOperationsCoursProgramme(std::function<TBaseXiOV*()> ABase,
                                                                         TFonctionDomaine ADomaineTraitement)
    : FBase(std::move(ABase)), FDomaineTraitement(std::move(ADomaineTraitement))
{
}

TypeDomaine TParametresOperationsCoursProgramme::DomaineTraitement() const
{
    // A function handed in is called even when no base is open; only its absence leads to the
    // display weeks.
    return FDomaineTraitement ? FDomaineTraitement() : DomaineAffichage();
}

TypeDomaine TParametresOperationsCoursProgramme::DomaineAffichage() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    return p ? p->DomaineAffichage() : DomainePlein;
}

TypeEnsembleEtatCours TParametresOperationsCoursProgramme::EtatsVerrouillage(bool AMonoSelection) const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    return p ? p->EtatsOuLeVerrouillageEstActif(AMonoSelection) : TypeEnsembleEtatCours{};
}

bool TParametresOperationsCoursProgramme::PlacementSurJourFerie() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    return p && p->PlacementSurJourFerie();
}

bool TParametresOperationsCoursProgramme::ConfirmerMessages() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(Base());
    // Missing settings give true here, the reverse of PlacementSurJourFerie(): without settings
    // the user is still asked to confirm.
    return !p || p->ConfirmerMessages();
}

bool TParametresOperationsCoursProgramme::DroitModificationCours() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && DroitUtilisateurModificationDeCours(*base);
}

bool TParametresOperationsCoursProgramme::DroitCreationCours() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && DroitUtilisateurCreationDeCours(*base);
}

QString TParametresOperationsCoursProgramme::NomRessource(uint32_t ARessource) const
{
    return AvecNomsRessources(Base(), [ARessource](TBaseXiOV& ABase, const IParametresUtilisateurClient& AClient) {
        // The name maker is a temporary built for this one call, so changed settings show at the
        // next query.
        return TNomsRessources(ABase, AClient).NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
    });
}

QString TParametresOperationsCoursProgramme::NomsRessources(const TListeCours& ARessources) const
{
    return AvecNomsRessources(Base(), [&ARessources](TBaseXiOV& ABase, const IParametresUtilisateurClient& AClient) {
        return TNomsRessources(ABase, AClient).ListeNomsRessources(ARessources);
    });
}

QString TParametresOperationsCoursProgramme::NomMatiereSelonParametres(uint32_t AMatiere) const
{
    return AvecNomsRessources(Base(), [AMatiere](TBaseXiOV& ABase, const IParametresUtilisateurClient& AClient) {
        // The subject queries are a separate object of the base that may be null; the name is then
        // empty, as it is without settings.
        if (!ABase.RequetesVisuMatiere())
            return QString();
        // The label fields come from the user's settings for subjects shown in lists, so the same
        // subject can read differently from one user to another.
        return ABase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
            AMatiere,
            LireChampsLibelleAffichage(AClient.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                       TypeGenreAffichage::GA_Liste),
            QStringLiteral(" - "));
    });
}

bool TParametresOperationsCoursProgramme::CoursCourantProtege() const
{
    TBaseXiOV* base = Base();
    return base != nullptr && CoursCourantProtegePourUtilisateurConnecte(*base);
}

bool TParametresOperationsCoursProgramme::CoursEstFractionnable(uint32_t ACours) const
{
    TBaseXiOV* base = Base();
    // The orv:: prefix is needed: inside the class the plain name finds this one-argument method
    // and hides the free function. DonnerMobiliteCours below needs it for the same reason.
    return base && orv::CoursEstFractionnable(*base, ACours);
}

TypeMobiliteCours TParametresOperationsCoursProgramme::DonnerMobiliteCours(uint32_t ACours) const
{
    TBaseXiOV* base = Base();
    // Without a base the course counts as Determine, a plain value that callers cannot tell from a
    // real answer.
    return base ? orv::DonnerMobiliteCours(*base, ACours) : TypeMobiliteCours::Determine;
}

bool TParametresOperationsCoursProgramme::CoursModifiable(uint32_t ACours) const
{
    TypeCours c;
    TBaseXiOV* base = Base();
    // The tests run from left to right: the base is known to be non-null before it is dereferenced
    // at the end, and a course that cannot be read stops the chain before rights and protections
    // are asked. The course is read only to prove that it exists; its content in c is not used.
    return base != nullptr && LireCoursProgramme(base, ACours, c) && DroitModificationCours()
           && !CoursProtegePourUtilisateurConnecte(*base, ACours);
}

// The splitting may change when the course may become not splittable (a course that is not
// splittable always may become splittable).
bool TParametresOperationsCoursProgramme::FractionnementModifiable(uint32_t ACours) const
{
    // CoursModifiable must stay on the left of &&: it is true only with an open base, which is
    // what allows *Base() without another test. The two methods below rely on the same order.
    return CoursModifiable(ACours) && CoursPeutEtreNonFractionnable(*Base(), ACours);
}

bool TParametresOperationsCoursProgramme::MobiliteModifiable(uint32_t ACours) const
{
    // An empty set of possible mobilities leaves nothing to choose, so the answer is false even
    // for a course the user may modify.
    return CoursModifiable(ACours) && !MobilitesPossiblesCours(*Base(), ACours).EstVide();
}

bool TParametresOperationsCoursProgramme::ProprietesPlacementModifiables(uint32_t ACours, bool AFractionnable,
                                                                         TypeMobiliteCours AMobilite) const
{
    // The wanted splitting and mobility go to the rule in one call, so they are judged as a pair
    // and not one after the other.
    return CoursModifiable(ACours)
           && ChangementFractionnementMobilitePossible(*Base(), ACours, AFractionnable, AMobilite);
}

} // namespace orv
