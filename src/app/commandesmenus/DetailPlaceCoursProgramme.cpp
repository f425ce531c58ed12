/*
 * Opens the window detailing the occurrences of courses, either for the sheet's single course, for
 * one course given by number, or for several courses each with its weeks. Each way in checks its
 * input and the connected user's settings first, and returns silently if something is missing. The
 * sheet's way in then goes through the single-course one. The others build a client over the
 * settings, then a context of callbacks, and hand that context to the window. The callbacks refer
 * to the caller's base, selection dialog and operations context without owning them, so these must
 * outlive the window's use of them.
 */
#include "app/commandesmenus/DetailPlaceCoursProgramme.h"

#include "app/mondes/programmes/DocumentsJointsProgramme.h"
#include "business/feries/JoursFeries.h"
#include "business/textes/SeancesCours.h"
#include "domain/cours/Cours.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/ChoixProprietesCours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/detail/ContexteDetailPlaceCours.h"
#include "screens/cours/detail/DetailPlaceCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/numerique/BitSet.h"

#include <memory>

namespace orv {

namespace {

// The course operations take a set of weeks; a set of one keeps an edit to the occurrence it was
// made on. Week 3 gives a domain holding 3 alone.
TypeDomaine SemaineSeule(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

void AfficherDetailCoursFiche(TBaseXiOV& ABase, TFicheSelection& ADialogue, TContexteOperationsCours& AContexte)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    // The settings are only tested here, as AfficherDetailPlaceCoursProgramme looks them up again
    // for its own use.
    if (!parametres || !AContexte.Fiche)
        return;
    const std::vector<uint32_t> cours = ListerCoursFicheSansFilsRedondants(*AContexte.Fiche);
    // The count is taken after the redundant children are dropped, so a parent course on the sheet
    // with such children can still count as one. With no course or several, nothing opens and no
    // message is shown.
    if (cours.size() == 1)
        AfficherDetailPlaceCoursProgramme(ABase, ADialogue, AContexte, cours.front());
}

namespace {

// The window's context over the open base, its edits going through the course operations.
TContexteDetailPlaceCours ContexteDetailProgramme(TContexteOperationsCours& AContexte, TBaseXiOV* ABase, TFicheSelection& ADialogue,
                                                  TParametresUtilisateur* AParametres,
                                                  IParametresUtilisateurClient* AClient)
{
    TContexteDetailPlaceCours c;
    c.Base = ABase;
    c.Parametres = AClient;
    // This is the address of the settings' own member, not a copy, so what the window changes
    // through it is changed in the user's settings.
    c.Reglages = &AParametres->AffichageDetailsDesSeances;
    c.ChoisirDuree = [&AContexte](uint32_t, uint32_t& ADuree) { return AContexte.Ecrans.ChoisirDuree(nullptr, ADuree); };
    c.ModifierDuree = [&AContexte](uint32_t ACours, uint32_t ASemaine, uint32_t ADuree) {
        TListeCours liste{ACours};
        // The edit is limited to one course and one week: course 40, week 3 and duration 4 pass
        // the list {40}, the value 4 and the domain {3}, leaving the course's other weeks out of
        // the request.
        return ModifierDureeCours(AContexte, false, liste, ADuree, false, SemaineSeule(ASemaine));
    };
    c.ChoisirTypologie = [ABase, &ADialogue](uint32_t, uint32_t& ATypologie) {
        return ChoisirTypologieDansFicheSelection(ADialogue, ATypologie, CatalogueTypologies(*ABase));
    };
    c.ModifierTypologie = [&AContexte](uint32_t ACours, uint32_t ASemaine, uint32_t ATypologie) {
        return ModifierTypologieCours(AContexte, TListeCours{ACours}, ATypologie, SemaineSeule(ASemaine));
    };
    c.SaisirMemo = [&AContexte](bool AEditable, QString& AMemo) {
        return AContexte.Ecrans.SaisirMemo(Txt_(u"SupAffCoursModificationMemoLabel"), AEditable, AMemo);
    };
    c.ModifierMemo = [&AContexte](uint32_t ACours, uint32_t ASemaine, const QString& AMemo) {
        return ModifierMemoCours(AContexte, TListeCours{ACours}, AMemo, SemaineSeule(ASemaine));
    };
    // The right is asked for at each call instead of being stored when the context is built.
    c.PeutModifierCours = [&AContexte] { return AContexte.Parametres.DroitModificationCours(); };
    c.EstJourFerie = [ABase](const TDateTime& ADate) { return ABase && EstJourFerie(*ABase, ADate); };
    // The teaching content of an occurrence: its teachers' programme contents for that lesson.
    c.TexteContenu = [ABase](uint32_t ACours, uint32_t ASemaine) {
        return TexteContenusProgrammeDeLaSeance(*ABase, ACours, ASemaine, false);
    };
    c.AvecDocumentJoint = [ABase](uint32_t ACours, uint32_t ASemaine) {
        return SeanceAvecDocumentsJoints(*ABase, ACours, ASemaine);
    };
    // Nothing is sent from an occurrence: its contents' documents are listed when there are any.
    c.AfficherDocuments = [ABase](uint32_t ACours, uint32_t ASemaine) {
        AfficherDocumentsJointsProgramme(*ABase, 0, ContenusSeance(*ABase, ACours, ASemaine), false);
    };
    // On the occupation display, an occurrence lying wholly on places the user's occupation counts
    // as available has no row.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    // On another display, or without an engine, the callback is left unset, so the window has to
    // test it before calling it.
    if (moteur && moteur->DonnerIDAffichageCourant(2) == QLatin1String("OCCUPATION"))
        c.PlaceDisponibleOccupation = [disponibles = AParametres->DisponibiliteTauxOccupationSalle](uint32_t APlace) {
            // The range test must come before the narrowing: 65536 converted to 16 bits would
            // become 0 and the answer would be the one for place 0. The set tested is the lambda's
            // own copy, taken when the context was built.
            return APlace <= UINT16_MAX && TMethodesBitSet::BitIsIncluded(disponibles, uint16_t(APlace));
        };
    c.ActualiserAffichageCourant = [&AContexte] { AContexte.Ecrans.ActualiserAffichageCourant(true, false); };
    return c;
}

} // namespace

void AfficherDetailPlaceCoursProgramme(TBaseXiOV& ABase, TFicheSelection& ADialogue, TContexteOperationsCours& AContexte,
                                       uint32_t ACoursMontre)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    // A course number that is not in the base ends here, before any client or context is made.
    if (!parametres || !ABase.XiCours()->Existe(ACoursMontre))
        return;
    // The context receives only the raw pointer. This owner must therefore be declared before the
    // context and stay alive until the window's function has returned.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    const TContexteDetailPlaceCours c = ContexteDetailProgramme(AContexte, &ABase, ADialogue, parametres, client.get());
    // The full domain shows the course over all its weeks, where the function for several courses
    // takes one domain per course.
    AfficherDetailPlaceCours(c, ACoursMontre, DomainePlein, true, true);
}

void AfficherDetailPlacesCoursProgramme(TBaseXiOV& ABase, TFicheSelection& ADialogue, TContexteOperationsCours& AContexte,
                                        const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                        bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces)
{
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    // The two lists go together by position, the course at index i with the domain at index i.
    // Three courses with two domains open nothing, rather than leaving one course without its
    // weeks.
    if (!parametres || ACours.empty() || ACours.size() != ADomaines.size())
        return;
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    const TContexteDetailPlaceCours c = ContexteDetailProgramme(AContexte, &ABase, ADialogue, parametres, client.get());
    AfficherDetailPlacesCours(c, ACours, ADomaines, AAvecCoursSurFerie, AAvecCoursNonPlaces);
}

} // namespace orv
