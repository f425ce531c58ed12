/*
 * Feeds the print's line builder from the rows of the course list's display table. Elements()
 * walks the visible rows once, returns headings and course numbers in their order and keeps each
 * course's row in FLignes; it must run first, since Cours() and Details() look courses up there.
 * Cours() gives the state, weeks and resources of a course, while Details() points the one
 * TDetails object at a row to fill colours, texts and signs. RemplirLigneUnique() fills a course
 * printed on a single line. Some details are read through the base's shared course cursor, so
 * those steps take a cursor guard.
 */
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/parcours/GardeCurseur.h"
#include "business/sites/Sites.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/TextesCours.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "screens/impression/listecours/ChoixCoursImprimes.h"
#include "screens/impression/listecours/CouleursLignesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuCours.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "users/parametres/ChampsTri.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using C = TypeColonneCours;
using G = TypeGenreRessource;
using F = TypeFamilleLigneCours;

// A line's per-column tables are indexed by the column's own value, so they must be long enough
// for the highest column used.
size_t I(C AColonne)
{
    return size_t(AColonne);
}

// Does not answer DernierFils: being last depends on the row that follows, so Elements() notes it
// apart.
F FamilleDe(TypeParenteCours AParente)
{
    switch (AParente) {
    case TypeParenteCours::CoursPere: return F::Pere;
    case TypeParenteCours::CoursFils: return F::Fils;
    case TypeParenteCours::CoursSimple: break;
    }
    return F::Simple;
}

} // namespace

// The details of the course being built: its display row, read again for each of its lines.
class TSourceLignesCoursAffichage::TDetails final : public IDetailsLignesCours
{
public:
    explicit TDetails(TSourceLignesCoursAffichage& ASource) : FSource(ASource) {}

    // Set by Details() before the object is handed out. It points into FLignes or at a static
    // empty row; Elements() clears FLignes, so Details() must be asked again after it.
    const TypeLigneSource* Source = nullptr;

    void RemplirDetails(TypeImpressionCours& ALigne, bool APremierBloc) override;
    uint32_t CouleurEtat() override;
    QString TexteDebut(const TypeDomaine& ASemaines) override
    {
        return FSource.FBase.RequetesVisuCours()->StrDebutDateDuCours(Source->Ligne->Numero, ASemaines);
    }
    QString TexteDateSemaine(uint32_t ASemaine) override;

private:
    void RemplirSite(TypeImpressionCours& ALigne, F AFamille) const;

    TSourceLignesCoursAffichage& FSource;
};

uint32_t TSourceLignesCoursAffichage::TDetails::CouleurEtat()
{
    // The course list's state colours (0x00BBGGRR).
    switch (Source->Ligne->Cours.Etat) {
    // Blue is in the high byte and red in the low one: 0x00C08000 is blue C0, green 80 and no red.
    case TypeEtatCours::EnEchec: return 0x000000C0;
    case TypeEtatCours::APoser: return 0x00C08000;
    case TypeEtatCours::NonPlacable: return 0x00808080;
    case TypeEtatCours::Impose:
    case TypeEtatCours::Pose: break;
    }
    // Imposed and placed courses leave the switch and print in black.
    return CouleurNoireCours;
}

QString TSourceLignesCoursAffichage::TDetails::TexteDateSemaine(uint32_t ASemaine)
{
    const TParametresTemps* temps = FSource.FBase.ParametresTemps();
    // Missing time settings or a day of zero places give an empty text, ahead of the division
    // below.
    if (!temps || temps->PlacesParJour() == 0)
        return {};
    // Whole division turns the place into a grid day counted from 0: with 20 places a day, place
    // 45 falls on day 2.
    const int32_t jourGrille = int32_t(Source->Ligne->Cours.Place / temps->PlacesParJour());
    const TypeJourOV jour = temps->JoursOuvres().IJourDansLaGrilleEnIJourOV(jourGrille);
    const TypeJourOV premier = TJourOV::JourOVDuJourDeDate(temps->PremiereDate());
    // Days from the weekday of the first date forward to that of the course, 0 to 6. Adding 7
    // keeps the difference from going negative: weekday 1 with a first date on weekday 4 gives (1
    // - 4 + 7) % 7 = 4.
    const int32_t decalage = (int32_t(jour) - int32_t(premier) + 7) % 7;
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    return TMethodesDomaineOV::ToStrDatePremiereSemaineOV(semaine, decalage, temps->PremiereDate(),
                                                          QStringLiteral("\"le\" dd mmm"));
}

void TSourceLignesCoursAffichage::TDetails::RemplirSite(TypeImpressionCours& ALigne, F AFamille) const
{
    const TypeAffichageListeCours& L = *Source->Ligne;
    // Without the site column nothing is looked up and the line's site fields stay as they came.
    if (!FSource.FReglages.Colonnes.Contient(C::ColCoursSite))
        return;
    TBaseXiOV& base = FSource.FBase;
    TSites sites(base);
    TGardeCurseur garde{base.XiCours()->_Courant()};
    // The site request below takes no course number: it reads the current course, so the cursor
    // must stand on this one first.
    if (!base.XiCours()->_Courant()->Acceder(L.Numero))
        return;
    const TypeDomaine semaines = FSource.FParametres.DomaineAffichage();
    uint32_t site = 0;
    bool desSalles = false;
    const bool coherent = sites.GetNumeroSiteDeCourant(
        TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours, site, &desSalles, semaines);
    ALigne.BSiteCoherent = coherent;
    // Number 0 counts as no site: no colour flag here and no site record read below.
    ALigne.BCouleurSite = coherent && site != 0;
    // An incoherence wins over the other cases. Sites taken from the rooms are written between <<
    // and >>, and the plain site name is left for the remaining case.
    if (!coherent) {
        ALigne.StrNomSite = TxtOuDefaut(u"EcrCoursAffSiteAucunAvecIncohérence", QStringLiteral("<<Incohérence>>"));
    } else if (desSalles) {
        QString salles;
        TCours::TexteSallesCours(FSource.FBase, L.Numero, semaines,
                                 TypeParametresAffichage{TypeParametreAffichage::PAI_Site}, salles,
                                 TypeParamsChampTri{});
        ALigne.StrNomSite = QStringLiteral("<<") + salles + QStringLiteral(">>");
    } else {
        ALigne.StrNomSite = sites.GetNomSite(site);
    }
    TypeSite fiche;
    if (site != 0 && base.XiSite()->TryGet(site, fiche))
        ALigne.CouleurSite = uint32_t(fiche.Couleur);
    // Relies on BCouleurSite set above: a parent whose site is incoherent or 0 is not uniform.
    ALigne.BSitePereUniforme = AFamille == F::Pere && ALigne.BCouleurSite;
}

// The family decides what is filled: a child leaves the group, mobility and splitting values to
// its parent, a parent leaves state and room capacity to its children, and a simple course gets
// both. APremierBloc changes nothing here.
void TSourceLignesCoursAffichage::TDetails::RemplirDetails(TypeImpressionCours& ALigne, bool APremierBloc)
{
    const TypeAffichageListeCours& L = *Source->Ligne;
    const TypeCours& c = L.Cours;
    const TypeReglagesSourceLignesCours& r = FSource.FReglages;
    const bool couleur = !r.NoirEtBlanc;
    const F famille = FamilleDe(L.ParenteCours);
    const bool pere = famille == F::Pere, fils = famille == F::Fils;
    (void)APremierBloc;

    // The course's values: the texts the course list's columns say of its row.
    ALigne.Ligne = Source->Ligne;

    if (famille != F::Simple)
        ALigne.TabColFondCouleur[I(C::ColCoursDuree)] = CouleurCompactabilite(c.Compactabilite);

    {
        // The inner block ends this guard before RemplirSite takes its own on the same cursor. A
        // course that is not found leaves the image name empty.
        QString image;
        TGardeCurseur garde{FSource.FBase.XiCours()->_Courant()};
        if (FSource.FBase.XiCours()->_Courant()->Acceder(L.Numero))
            NomImageStatusExportLumerel(FSource.FBase, image);
        ALigne.StrImgExportLumerel = image;
    }

    // The site, shared by all the children, on the parent's line.
    if (ValeurSurLaLigne(famille, true))
        RemplirSite(ALigne, famille);
    // The flag passed says whether all the siblings share the typology, which settles whether this
    // line carries it.
    if (ValeurSurLaLigne(famille, L.TousLesFreresOuFilsOntLaMemeTypologie) && couleur && !L.NomTypologie.isEmpty())
        ALigne.CouleurCarreTypo = uint32_t(L.CouleurTypologie);
    // A child outside the displayed weeks takes CouleurHorsPeriode in the listed columns only; the
    // other columns keep their font colour.
    if (fils && !L.EstDansDomaineAffichage) {
        for (const C col : {C::ColCoursDuree, C::ColCoursDureePlaceeSurPeriode, C::ColCoursPeriode, C::ColCoursJourHeure,
                            C::ColCoursEtat, C::ColCoursMatiere, C::ColCoursProf, C::ColCoursClasse, C::ColCoursDemandeReservation,
                            C::ColCoursStatusExportLumerel, C::ColCoursCreateur})
            ALigne.TabColFontCouleur[I(col)] = r.CouleurHorsPeriode;
    }

    if (!fils) {
        // The group's colour fills the cell only when the list is sorted by group first; the text
        // then turns white and bold on that background.
        if (!L.Regroupement.isEmpty() && r.ColonneTri1 == C::ColCoursRegroupement && couleur) {
            ALigne.TabColFondCouleur[I(C::ColCoursRegroupement)] = uint32_t(L.CouleurRegroupement);
            ALigne.TabColFontCouleur[I(C::ColCoursRegroupement)] = CouleurBlancheCours;
            ALigne.TabColFontStyle[I(C::ColCoursRegroupement)] |= StyleGras;
        }
        if (c.Etat != TypeEtatCours::NonPlacable && c.CoursMobile)
            ALigne.TabColFontStyle[I(C::ColCoursMobile)] |= StyleGras;
        const bool fractionnable = c.Fractionnement != TypeGenreFractionnement::NonFractionnable;
        // In black and white the value goes out as text; in colour only flags are set, with no
        // motif for a course that is not placeable.
        if (r.NoirEtBlanc) {
            ALigne.StrFractionnement = TexteFractionnementNoirEtBlanc(fractionnable);
        } else {
            ALigne.BFractionnementFixe = !fractionnable;
            ALigne.BMotifFractionnement = c.Etat != TypeEtatCours::NonPlacable;
        }
    }
    ALigne.BAccesProtege = c.Protection == TypeProtectionAcces::AccesProtege;
    // CoursProtege may be unset, hence the test before the call; without it the sign is not
    // printed.
    ALigne.BImpSigneAccesProtege = ALigne.BAccesProtege && r.CoursProtege && r.CoursProtege(L.Numero);
    if (couleur) {
        ALigne.CouleurCarreMatiere = uint32_t(L.CouleurMatiere);
        ALigne.TabColFondCouleur[I(C::ColCoursCouleur)] =
            uint32_t(TCours::GetCouleur(FSource.FBase, L.Numero, TypeGenreAffichageCouleurCours(r.GenreCouleurCours),
                                        FSource.FParametres.DomaineAffichage()));
    }
    // A parent gets neither state text nor motif here.
    if (!pere) {
        ALigne.EtatCours = c.Etat;
        if (r.NoirEtBlanc)
            ALigne.StrEtat = TexteEtatNoirEtBlanc(c.Etat);
        else
            ALigne.BMotifEtat = true;
    }
    if (!pere && r.Colonnes.Contient(C::ColCoursSalle)) {
        // The call needs both variables as outputs, but only its yes or no is used. Capacity is
        // checked over DomainePlein, not just the displayed weeks.
        TypeDomaine semaines;
        TypeIntegerParSemaine places{};
        ALigne.BImpSignePbCapacite =
            TCours::DepassementCapaciteCours(FSource.FBase, L.Numero, DomainePlein, 0, semaines, places);
    }
}

// FDetails receives a reference to this object while it is still being built, and its constructor
// only stores it.
TSourceLignesCoursAffichage::TSourceLignesCoursAffichage(TAffichageListeCours& AAffichage, TBaseXiOV& ABase,
                                                         const IParametresUtilisateurClient& AParametres,
                                                         TypeReglagesSourceLignesCours AReglages)
    : FAffichage(AAffichage), FBase(ABase), FParametres(AParametres), FReglages(std::move(AReglages)),
      FDetails(std::make_unique<TDetails>(*this))
{
}

// Defined here, where TDetails is complete, so that its owning pointer can delete it.
TSourceLignesCoursAffichage::~TSourceLignesCoursAffichage() = default;

std::vector<TypeElementListeCours> TSourceLignesCoursAffichage::Elements()
{
    std::vector<TypeElementListeCours> elements;
    // Rows of an earlier call go first, so a course no longer visible is not found by Cours() or
    // Details().
    FLignes.clear();
    // Points at an entry of FLignes while later rows are added, which needs a map whose entries
    // stay put on insertion.
    TypeLigneSource* filsPrecedent = nullptr;
    const uint32_t n = FAffichage.NombreArticlesVisibles();
    for (uint32_t rang = 1; rang <= n; ++rang) {
        TypeAffichageListeCours ligne;
        // Ranks count from 1. A rank that gives no row is passed over, and a child waiting for its
        // successor goes on waiting.
        if (!FAffichage.GetElementDeRang(rang, true, ligne))
            continue;
        const bool fils = ligne.Numero != 0 && ligne.ParenteCours == TypeParenteCours::CoursFils;
        // The last child is the one no child of the same parent follows.
        if (filsPrecedent && !(fils && ligne.FNumeroPere == filsPrecedent->Ligne->FNumeroPere))
            filsPrecedent->DernierFils = true;
        // Cleared after the check, so only the child just before is compared. For a parent 10 with
        // children 11 and 12, then a course 20: row 12 leaves 11 unmarked, row 20 marks 12.
        filsPrecedent = nullptr;
        // A row without a course number is printed as a heading too, and like one it ends a run of
        // children.
        if (ligne.FNiveauCumul == NiveauEnteteRubrique || ligne.Numero == 0) {
            elements.push_back({true, ligne.Rubriques, 0});
            continue;
        }
        elements.push_back({false, {}, ligne.Numero});
        TypeLigneSource& source = FLignes[ligne.Numero];
        // Printed lines share this one row instead of copying it. Its number is used before this
        // step because ligne is emptied by the move; a number met twice keeps its last row.
        source.Ligne = std::make_shared<const TypeAffichageListeCours>(std::move(ligne));
        if (fils)
            filsPrecedent = &source;
    }
    // When the list ends on a child, no further row comes to mark it inside the loop.
    if (filsPrecedent)
        filsPrecedent->DernierFils = true;
    return elements;
}

TypeCoursLignesImpression TSourceLignesCoursAffichage::Cours(uint32_t ANumero)
{
    TypeCoursLignesImpression r;
    const auto it = FLignes.find(ANumero);
    // A number that the last Elements() did not keep gives a default-built answer rather than an
    // error.
    if (it == FLignes.end())
        return r;
    const TypeAffichageListeCours& L = *it->second.Ligne;
    const TypeCours& c = L.Cours;
    r.Famille = FamilleDe(L.ParenteCours);
    r.DernierFils = it->second.DernierFils;
    r.Etat = c.Etat;
    r.Mobile = c.CoursMobile;
    r.Fractionnable = c.Fractionnement != TypeGenreFractionnement::NonFractionnable;
    r.SemainesPlacees = c.DomaineCours;
    r.SemainesPotentielles = c.DomainePotentiel;
    const TEnsembleColonnesLignes& colonnes = FReglages.Colonnes;
    r.AvecProfs = colonnes.Contient(C::ColCoursProf);
    r.AvecClasses = colonnes.Contient(C::ColCoursClasse);
    r.AvecSalles = colonnes.Contient(C::ColCoursSalle);
    r.AvecPeriode = colonnes.Contient(C::ColCoursPeriode);

    const TypeDomaine semaines = FParametres.DomaineAffichage() & DomainePlein;
    const TypeParametresAffichage libelles = LireChampsLibelleAffichage(
        FParametres.LibellesAffichage(), TypeCategorieRessource::CR_Enseignants, TypeGenreAffichage::GA_Liste);
    const TypeParamsChampTri tri =
        DonnerChampsTri(FParametres.ChampsTri(), TypeCategorieRessource::CR_Enseignants, TypeGenreAffichage::GA_Liste);
    // One entry a relation meeting the weeks (a room booked three times comes three times,
    // side by side), in resource order.
    struct TypeRelationLue
    {
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeDomaine Semaines;
    };
    std::vector<TypeRelationLue> relations;
    // With no week displayed the relations stay empty, so the course comes without teachers,
    // classes or rooms.
    if (!semaines.EstVide())
        for (uint32_t n : FBase.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumero)) {
            TypeRelationCours rel;
            if (FBase.XiRelationCours()->TryGet(n, rel) && !(rel.DomaineRelation & semaines).EstVide())
                relations.push_back({rel.Genre, rel.NumeroRessource, rel.DomaineRelation});
        }
    // A stable sort keeps several bookings of one resource in the order they were read: resources
    // 7, 3, 7 become 3, 7, 7.
    std::stable_sort(relations.begin(), relations.end(),
                     [](const TypeRelationLue& A, const TypeRelationLue& B) { return A.Ressource < B.Ressource; });
    auto lire = [&](bool AImprimee, TypeListeGenreRessource AGenres, std::vector<TypeRessourceLigneCours>& ARessources,
                    bool AProfs) {
        // A column that is not printed leaves its list empty, so its resources cannot add lines to
        // the course.
        if (!AImprimee)
            return;
        for (const TypeRelationLue& e : relations) {
            TypeRessource ressource;
            if (!AGenres.Contient(e.Genre) || !FBase.XiRessource()->TryGet(e.Ressource, ressource))
                continue;
            QString nom = ressource.Nom;
            // Asked for one teacher at a time, as each fills an entry of its own; the name follows
            // the user's label settings for lists.
            if (AProfs)
                nom = FBase.RequetesVisuProfesseur()->StrNomEnseignantSelonParametres({e.Ressource}, libelles, tri,
                                                                                      QStringLiteral(", "));
            // The relation's full weeks go out, not just the displayed part that let it in.
            ARessources.push_back({e.Ressource, nom.trimmed(), e.Semaines});
        }
    };
    lire(r.AvecProfs, TypeListeGenreRessource{G::Professeur}, r.Profs, true);
    // Four kinds share the class column, in resource order rather than kind by kind.
    lire(r.AvecClasses, TypeListeGenreRessource{G::Groupe, G::Classe, G::TD, G::Option}, r.Classes, false);
    lire(r.AvecSalles, TypeListeGenreRessource{G::Salle}, r.Salles, false);
    return r;
}

void TSourceLignesCoursAffichage::RemplirLigneUnique(TypeImpressionCours& ALigne, uint32_t ANumero)
{
    IDetailsLignesCours& details = Details(ANumero);
    // Readable only after the call above, which sets Source for this course.
    const TypeLigneSource& source = *FDetails->Source;
    const TypeAffichageListeCours& L = *source.Ligne;
    ALigne.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS;
    ALigne.NbMaxRessources = 1;
    ALigne.TraitCours = CadreFerme;
    details.RemplirDetails(ALigne, true);
    // Comes after RemplirDetails and so replaces the font colours set there for single columns.
    ALigne.TabColFontCouleur.fill(details.CouleurEtat());
    ALigne.Cours = FamilleDe(L.ParenteCours);
    // A parent turns italic in all its columns; the OR keeps a bold style set earlier. A child
    // marked by Elements() becomes DernierFils, which FamilleDe cannot tell.
    if (ALigne.Cours == F::Pere)
        for (uint8_t& s : ALigne.TabColFontStyle)
            s = uint8_t(s | StyleItalique);
    else if (ALigne.Cours == F::Fils && source.DernierFils)
        ALigne.Cours = F::DernierFils;
    // Set for a parent as well, which RemplirDetails leaves without a state.
    ALigne.EtatCours = L.Cours.Etat;
}

// Repoints the one shared object, so a reference obtained earlier speaks of the new course from
// then on.
IDetailsLignesCours& TSourceLignesCoursAffichage::Details(uint32_t ANumero)
{
    const auto it = FLignes.find(ANumero);
    // Stands in for an unknown number, so that Source and its Ligne can be read without a null
    // test.
    static const TypeLigneSource vide{std::make_shared<const TypeAffichageListeCours>(), false};
    FDetails->Source = it == FLignes.end() ? &vide : &it->second;
    return *FDetails;
}

} // namespace orv
