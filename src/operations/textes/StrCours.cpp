/*
 * Builds the display texts of one course by reading its record, gathering the linked resources and
 * passing them to the name requests with the user's label and sort settings. Most methods first
 * check that the course exists and return an empty text otherwise. Those that rely on the routines
 * for the current course place the shared course cursor instead, under a guard created before the
 * move. The class and room texts come in variants that fill in the user's displayed weeks and
 * delegate to one working method. The failure reason is chosen from the course's state, its reason
 * code and the kind of the blocking resource.
 */
#include "operations/textes/StrCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/parcours/GardeCurseur.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/TextesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/ressources/Ressource.h"
#include "rules/noms/NomsRessources.h"
#include "platform/rtl/FormatTraduit.h"
#include "presentation/ponderations/Ponderations.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuCursus.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "users/parametres/ChampsTri.h"

#include <array>

namespace orv {

namespace {

using CR = TypeCategorieRessource;
using G = TypeGenreRessource;

// Handed to the name requests, while SeparateurPublicCours joins the finished names of several
// classes or groups.
const QString SeparateurNomCours = QStringLiteral(" - ");
const QString SeparateurPublicCours = QStringLiteral(", ");

// The keys of a reason that names the blocking resource, in the order of the resource kinds
// teacher, group, class, TD group, option, room.
using TClesParGenre = std::array<const char16_t*, 6>;

// The three rows of keys are indexed by PositionGenreEchec, so an entry moved in one of them would
// announce the wrong kind of resource without any compile error.
const TClesParGenre ClesPasAssezPlaces = {
    u"EcrCoursPasAssezPlacesDisponiblesEnseignant_S", u"EcrCoursPasAssezPlacesDisponiblesGroupement_S",
    u"EcrCoursPasAssezPlacesDisponiblesDiplome_S",    u"EcrCoursPasAssezPlacesDisponiblesTD_S",
    u"EcrCoursPasAssezPlacesDisponiblesOption_S",     u"EcrCoursPasAssezPlacesDisponiblesSalle_S"};
const TClesParGenre ClesDebordementMHH = {
    u"EcrCoursDebordementMHHEnseignant_S", u"EcrCoursDebordementMHHGroupement_S", u"EcrCoursDebordementMHHDiplome_S",
    u"EcrCoursDebordementMHHTD_S",         u"EcrCoursDebordementMHHOption_S",     u"EcrCoursDebordementMHHSalle_S"};
const TClesParGenre ClesDebordementMHJ = {
    u"EcrCoursDebordementMHJEnseignant_S", u"EcrCoursDebordementMHJGroupement_S", u"EcrCoursDebordementMHJDiplome_S",
    u"EcrCoursDebordementMHJTD_S",         u"EcrCoursDebordementMHJOption_S",     u"EcrCoursDebordementMHJSalle_S"};

// The position of a resource kind in a row of keys; none for the kinds a course cannot be
// blocked by.
int PositionGenreEchec(G AGenre)
{
    // A new kind needs a case here, an entry in each row of keys, a larger TClesParGenre and a
    // case in NomRessourceEchec; otherwise its reason reads empty or without a name.
    switch (AGenre) {
    case G::Professeur: return 0;
    case G::Groupe: return 1;
    case G::Classe: return 2;
    case G::TD: return 3;
    case G::Option: return 4;
    case G::Salle: return 5;
    default: return -1;
    }
}

} // namespace

// Both arguments are kept by reference, so they must outlive this object. The settings are read
// again at each call, and a change made by the user shows in the next text.
TStrCours::TStrCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
    : FBase(ABase), FParametres(AParametres)
{
}

bool TStrCours::Existe(uint32_t ANumeroCours) const
{
    TypeCours c;
    // Number 0 is turned down before the table is asked. The record read into c is dropped, as
    // only the result of the lookup matters.
    return ANumeroCours != 0 && FBase.XiCours()->TryGet(ANumeroCours, c);
}

// Reads the course without checking it, so the caller must already know that it exists. For weeks
// 1 to 10 asked and a course on weeks 8 to 12, a fixed course gives 8 to 10 and a mobile one keeps
// 1 to 10.
TypeDomaine TStrCours::SemainesRessources(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const
{
    const TypeCours c = FBase.XiCours()->Get(ANumeroCours);
    return c.CoursMobile ? ADomaine : ADomaine & c.DomaineCours;
}

QString TStrCours::StrJourEtHeureDuCours(uint32_t ANumeroCours, bool AAvecHeureFin) const
{
    QString texte;
    // The guard must exist before Acceder moves the cursor, which it shares with other users of
    // the table. It stays alive until the text is built, since the routine below reads the current
    // course rather than a number.
    TGardeCurseur garde(FBase.XiCours()->_Courant());
    if (ANumeroCours != 0 && FBase.XiCours()->_Courant()->Acceder(ANumeroCours))
        TCours::TextePlaceCoursCourant(FBase, AAvecHeureFin, texte);
    return texte;
}

QString TStrCours::StrMatiereDuCours(uint32_t ANumeroCours, TypeGenreAffichage AGenreAffichage) const
{
    if (!Existe(ANumeroCours))
        return {};
    const uint32_t matiere = FBase.XiCours()->Get(ANumeroCours).NumeroMatiere;
    // 0 and the blank subject (the first article of the table) show nothing.
    if (matiere <= 1)
        return {};
    return FBase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
        matiere, LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Matieres, AGenreAffichage),
        SeparateurNomCours);
}

QString TStrCours::StrProfesseursDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         TypeGenreAffichage AGenreAffichage) const
{
    // This check also keeps the listing below from being asked about a deleted course.
    if (!Existe(ANumeroCours))
        return {};
    const std::vector<uint32_t> professeurs = TCours::ListeRessourcesDeCoursNumeroPourAffichage(
        FBase, ANumeroCours, TypeListeGenreRessource{G::Professeur}, ADomaine, false);
    // Without a teacher, the text is empty before any label or sort setting is read.
    if (professeurs.empty())
        return {};
    return FBase.RequetesVisuProfesseur()->StrNomEnseignantSelonParametres(
        professeurs, LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Enseignants, AGenreAffichage),
        DonnerChampsTri(FParametres.ChampsTri(), CR::CR_Enseignants, AGenreAffichage), SeparateurNomCours);
}

QString TStrCours::StrClassesDuCours(uint32_t ANumeroCours, TypeGenreAffichage AGenreAffichage) const
{
    // Uses the weeks the user currently displays, so the same course can name different classes
    // when that selection changes.
    return StrClassesDuCoursSurDomaine(ANumeroCours, FParametres.DomaineAffichage(), AGenreAffichage);
}

QString TStrCours::StrClassesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                               TypeGenreAffichage AGenreAffichage) const
{
    if (!Existe(ANumeroCours))
        return {};
    // The course's own weeks bound the public even for a mobile course.
    const TypeDomaine semaines = ADomaine & FBase.XiCours()->Get(ANumeroCours).DomaineCours;
    // A course on weeks 10 to 12 asked for weeks 1 to 4 has no week in common and shows no public
    // at all.
    if (semaines.EstVide())
        return {};
    std::vector<uint32_t> publics =
        TCours::ListeRessourcesDeCoursNumeroPourAffichage(FBase, ANumeroCours, TypeListeGenreRessource{G::Groupe},
                                                          semaines, true);
    // Classes, TD groups and options are looked up only when no group was found. A course with one
    // group and one class therefore names the group alone.
    if (publics.empty())
        publics = TCours::ListeRessourcesDeCoursNumeroPourAffichage(
            FBase, ANumeroCours, TypeListeGenreRessource{G::Classe, G::TD, G::Option}, semaines, true);
    const TypeParametresAffichage classes =
        LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Diplomes, AGenreAffichage);
    const TypeParametresAffichage groupes =
        LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Regroupements, AGenreAffichage);
    QStringList noms;
    for (uint32_t r : publics) {
        // The kind is read again for each resource because the fallback list mixes three kinds.
        // Classes and their parts take the class label settings, the rest the group ones.
        const G genre = FBase.XiRessource()->GenreRessourceNumero(r);
        noms << (genre == G::Classe || genre == G::TD || genre == G::Option
                     ? FBase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(r, classes, SeparateurNomCours)
                     : FBase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(r, groupes, SeparateurNomCours));
    }
    return noms.join(SeparateurPublicCours);
}

QString TStrCours::StrSallesDuCours(uint32_t ANumeroCours, bool AAvecForcageTousLesChamps,
                                    TypeGenreAffichage AGenreAffichage) const
{
    // This variant is for callers that don't need the protection flag; the value received here is
    // discarded.
    bool protection = false;
    return StrSallesDuCours(ANumeroCours, protection, AAvecForcageTousLesChamps, AGenreAffichage);
}

QString TStrCours::StrSallesDuCours(uint32_t ANumeroCours, bool& AProtectionSurSalles, bool AAvecForcageTousLesChamps,
                                    TypeGenreAffichage AGenreAffichage) const
{
    return StrSallesDuCoursSurDomaine(ANumeroCours, FParametres.DomaineAffichage(), AProtectionSurSalles,
                                      AAvecForcageTousLesChamps, AGenreAffichage);
}

QString TStrCours::StrSallesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                              bool& AProtectionSurSalles, bool AAvecForcageTousLesChamps,
                                              TypeGenreAffichage AGenreAffichage) const
{
    // Reset before any early return, so that a missing course never leaves the caller with the
    // flag of the previous one.
    AProtectionSurSalles = false;
    QString texte;
    // Placed before Acceder so that the earlier position comes back on every exit, including the
    // early return for a missing course.
    TGardeCurseur garde(FBase.XiCours()->_Courant());
    if (ANumeroCours == 0 || !FBase.XiCours()->_Courant()->Acceder(ANumeroCours))
        return texte;
    // The site is never part of a room's name in a course's text.
    TypeParametresAffichage parametres =
        LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Salles, AGenreAffichage);
    // Works on a local copy of the label settings, after they are read, so the user's own choice
    // for rooms is not altered.
    parametres.Exclure(TypeParametreAffichage::PAI_Site);
    // Acceder has succeeded by now, which is what SemainesRessources needs. The sort fields are
    // those of the list whatever AGenreAffichage says, while the labels in parametres do follow
    // it.
    TCours::TexteSallesCoursCourant(FBase, SemainesRessources(ANumeroCours, ADomaine), parametres,
                                    DonnerChampsTri(FParametres.ChampsTri(), CR::CR_Salles, TypeGenreAffichage::GA_Liste),
                                    texte, AAvecForcageTousLesChamps, AProtectionSurSalles);
    return texte;
}

// Gives the name put into the failure sentence, in list form wherever the course is shown. Its
// cases cover the same kinds as PositionGenreEchec, so a kind that has a sentence also has a name.
QString TStrCours::NomRessourceEchec(uint32_t ARessource, G AGenre) const
{
    const TNomsRessources noms(FBase, FParametres);
    constexpr TypeGenreAffichage liste = TypeGenreAffichage::GA_Liste;
    switch (AGenre) {
    case G::Professeur: return noms.NomEnseignant(ARessource, liste);
    case G::Salle: return noms.NomSalle(ARessource, liste);
    case G::Groupe: return noms.NomGroupe(ARessource, true, liste);
    case G::Classe: return noms.NomClasse(ARessource, true, liste);
    case G::TD: return noms.NomClasseVariante(ARessource, false, liste);
    case G::Option: return noms.NomPartieSansPartition(ARessource, false, liste);
    default: return {};
    }
}

QString TStrCours::StrRaisonEchecCoursNumero(uint32_t ANumeroCours) const
{
    TypeCours c;
    if (ANumeroCours == 0 || !FBase.XiCours()->TryGet(ANumeroCours, c))
        return {};
    // The reason code counts only while the course is in failure; in another state it is ignored,
    // whatever value it holds. A parent course shows none even when in failure.
    if (c.Etat != TypeEtatCours::EnEchec || c.ParenteCours == TypeParenteCours::CoursPere)
        return {};
    // The reasons that name the resource that blocked the course.
    const auto parGenre = [&](const TClesParGenre& ACles) -> QString {
        TypeRessource r;
        // The resource may be unset or no longer in the table. The reason then reads empty rather
        // than showing a sentence with a hole in it.
        if (c.NumeroRessourceEchec == 0 || !FBase.XiRessource()->TryGet(c.NumeroRessourceEchec, r))
            return {};
        const int position = PositionGenreEchec(r.Genre);
        if (position < 0)
            return {};
        // For DebordementMHH blocked by a room, the position is 5, the key is
        // "EcrCoursDebordementMHHSalle_S" and the room's name fills the sentence.
        return FormatTraduit(Txt_(ACles[size_t(position)]), {NomRessourceEchec(c.NumeroRessourceEchec, r.Genre)});
    };
    // There is no default case, which lets a compiler with that warning enabled point out a newly
    // added reason. The return after the switch covers a value outside those listed.
    switch (c.RaisonEchec) {
    case TypeRaisonEchec::AucuneSolution:
        // The sentence is stored as two dictionary entries, joined here by a single space.
        return Txt_(u"EcrCoursAucuneSolutionRaison1") + QLatin1Char(' ') + Txt_(u"EcrCoursAucuneSolutionRaison2");
    case TypeRaisonEchec::TropDIndisponibilites: return Txt_(u"EcrCoursAucunePlageLibrePeutContenirCours");
    case TypeRaisonEchec::PasAssezPlacesDisponibles: return parGenre(ClesPasAssezPlaces);
    case TypeRaisonEchec::DebordementMHH: return parGenre(ClesDebordementMHH);
    case TypeRaisonEchec::DebordementMHJ: return parGenre(ClesDebordementMHJ);
    case TypeRaisonEchec::DebordementMMH: return Txt_(u"EcrCoursTropCoursMêmeMatière/NombreHeuresAutoriséesSemaine");
    case TypeRaisonEchec::DebordementMMJ: return Txt_(u"EcrCoursTropCoursMêmeMatière/NombreHeuresAutoriséesJour");
    case TypeRaisonEchec::TropDeCoursMemeMatiere: return Txt_(u"EcrCoursTropCoursMêmeMatière/NombreJours");
    case TypeRaisonEchec::Indetermine: return {};
    }
    return {};
}

QString TStrCours::StrCursusDuCours(uint32_t ANumeroCours) const
{
    if (!Existe(ANumeroCours))
        return {};
    const std::vector<uint32_t> cursus = FBase.XiRelationCoursCursus()->NumerosCursusDuCours(ANumeroCours);
    // A course linked to no cursus stops here, before the label and sort settings are read.
    if (cursus.empty())
        return {};
    constexpr TypeGenreAffichage liste = TypeGenreAffichage::GA_Liste;
    return FBase.RequetesVisuCursus()->StrNomCursusSelonParametres(
        cursus, LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Cursus, liste),
        DonnerChampsTri(FParametres.ChampsTri(), CR::CR_Cursus, liste), SeparateurNomCours);
}

QString TStrCours::StrEffectifCalculeDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             int32_t& AValeurEffectifCalcule) const
{
    // The output is written on every path, so a missing course gives 0 and not the caller's
    // earlier value. A count of 28 gives 28 and "28"; a count of 0 gives 0 and an empty text, so
    // the text alone cannot tell a missing course from one without students.
    AValeurEffectifCalcule =
        Existe(ANumeroCours) ? int32_t(TCours::EffectifCalculeCours(FBase, ANumeroCours, ADomaine)) : 0;
    return AValeurEffectifCalcule == 0 ? QString() : QString::number(AValeurEffectifCalcule);
}

QString TStrCours::StrPonderationT2DuCours(uint32_t ANumeroCours) const
{
    // Get is used just below on the strength of this check; the weighting number is then turned
    // into a label in the default format.
    if (!Existe(ANumeroCours))
        return {};
    return LibellePonderation(FBase, FBase.XiCours()->Get(ANumeroCours).NumeroPonderationT2,
                              TypeFormatPonderationStr::FPDefaut, false);
}

QString TStrCours::StrDerniereModifDuCours(uint32_t ANumeroCours) const
{
    QString texte;
    // Same order as for the day and hour: guard, move, then read the current course. If the move
    // fails, texte is returned still empty.
    TGardeCurseur garde(FBase.XiCours()->_Courant());
    if (ANumeroCours != 0 && FBase.XiCours()->_Courant()->Acceder(ANumeroCours))
        TCours::IntituleDerniereModificationCoursCourant(FBase, texte);
    return texte;
}

} // namespace orv
