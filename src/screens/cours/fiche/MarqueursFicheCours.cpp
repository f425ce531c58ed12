/*
 * Works out what a line of the course sheet shows while a block is dragged: its markers, the
 * colour of its label and its hint. All three follow one pattern: ask TDiagnostics for the weeks
 * in which some causes hold at the drag's place, then check whether these weeks meet the drop
 * weeks. EstEnDiagDrag decides first whether the drag counts at all; without it only the course
 * count, the room-group picture and the room's site remain. Nothing is kept between calls, so the
 * results hold only for the sheet, drag and diagnosis passed in.
 */
#include "screens/cours/fiche/MarqueursFicheCours.h"

#include "business/rubriques/EditabiliteCours.h"
#include "business/rubriques/Rubrique.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/LibelleLigneFicheCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationParenteCours.h"

namespace orv {

namespace {

using D = TypeDiagnostic;

// One row of the resource lines' table: the causes, the picture, the hint key and whether a
// class, part or option line takes the key's "DiplomeTDOpt" form.
struct TLigneMarqueur
{
    // Queried together as one set, so a row adds at most one marker however many of its causes
    // hold.
    TypeDiagnostics Causes;
    const char16_t* Image;
    const char16_t* Cle;
    // False for the rows whose keys are used as they stand on every kind of line.
    bool FormeClasse;
};

// Each row is tested on its own, so a line can carry several of these markers, and they appear in
// the order of the table. The five site causes share one row: a line with both a travel-time and a
// transition-count problem shows a single site picture.
const TLigneMarqueur KMarqueursRessource[] = {
    {{D::DOccupeVerrouille}, u"VerrouRougePetit", u"EcrFicheCoursHintRessourceVerrouilleeRougeInfo", true},
    {{D::DOccupeProtege}, u"PointRougeEnRelief", u"EcrFicheCoursHintRessourceProtegeeRougeInfo", true},
    {{D::DSitesHeureTransition, D::DSitesDureeTrajet, D::DSitesNbTransitions, D::DSitesInterdiction,
      D::DSitesIncoherence},
     u"IncompatibiliteSite", u"EcrFicheCoursHintIncompatibiliteSite", true},
    {{D::DEspacementCours}, u"Intercours", u"EcrFicheCoursHintIntercours", true},
    {{D::DDemiPension}, u"PauseDejeuner", u"EcrFicheCoursHintPauseDejeuner", true},
    {{D::DMaxHeureJourRessource}, u"MaximumHoraireRessourceJour", u"EcrFicheCoursHintMHRessourceJour", true},
    {{D::DMaxJoursTravailles}, u"MaximumJoursParSemaine", u"EcrListeProfesseurJoursParSemaineMaximum", false},
    {{D::DMaxDemiJoursTravailles}, u"MaximumDemiJourParSemaine", u"EcrListeProfesseurDemiJoursParSemaineMaximum", false},
    {{D::DMaxJoursAnnuelsRessource}, u"MaximumJoursParAn", u"EcrListeProfesseurJoursParAnMaximum", false},
    {{D::DMaxHeureHebdoRessource}, u"MaximumHoraireRessourceHebdo", u"EcrFicheCoursHintMHRessourceSemaine", true},
    {{D::DMatieresIncompatibles}, u"IncompatibiliteMatiere", u"EcrFicheCoursHintIncompatibiliteMatiere", true},
    {{D::DMaxHeureJourMatiere}, u"MaximumHoraireMatiereJour", u"EcrFicheCoursHintMHMatiereJour", true},
    {{D::DMaxHeureHebdoMatiere}, u"MaximumHoraireMatiereHebdo", u"EcrFicheCoursHintMHMatiereSemaine", true},
};

// The causes that turn a label red. They are wider than the occupation rows of the marker table:
// DOccupe, DOccupeVerrouilleSouple and DGroupeSature have no row there, so a line can be red
// without a lock or a protection marker.
constexpr TypeDiagnostics KCausesOccupation{D::DOccupe, D::DOccupeVerrouille, D::DOccupeVerrouilleSouple,
                                            D::DOccupeProtege, D::DGroupeSature};

// True when the two domains share at least one week: weeks 3-4 and 4-5 meet in week 4, weeks 3-4
// and 5-6 do not. An empty domain meets nothing, so a drop without weeks raises no cause.
bool Rencontre(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}

// Wider than its name: part (TD) and option lines count as well, because they share the class
// wording of the hints.
bool EstLigneDeClasse(const TRubrique& ARubrique)
{
    const TypeGenreRubrique g = ARubrique.GenreRubrique();
    return g == TypeGenreRubrique::RubClasse || g == TypeGenreRubrique::RubTD || g == TypeGenreRubrique::RubOption;
}

// A translated hint with the resource's name in place of its "%s".
QString FormaterHintRessource(QStringView ACle, const TRubrique& ARubrique)
{
    // The name goes in after the translation, so the key must be passed without it. A text that
    // has no "%s" comes back unchanged.
    QString texte = Txt_(ACle);
    texte.replace(QStringLiteral("%s"), ARubrique.LibelleRubrique);
    return texte;
}

// Builds the dictionary key for the line. With AFormeClasse, "EcrFicheCoursHintIntercours" stays
// as it is for a teacher line and becomes "EcrFicheCoursHintIntercoursDiplomeTDOpt" for a class,
// TD or option line. A key used with AFormeClasse therefore needs both entries in the dictionary.
QString CleSelonLigne(const char16_t* ACle, bool AFormeClasse, const TRubrique& ARubrique)
{
    QString cle = QString::fromUtf16(ACle);
    if (AFormeClasse && EstLigneDeClasse(ARubrique))
        cle += QStringLiteral("DiplomeTDOpt");
    return cle;
}

// The weeks taken by the brothers of the sheet's first course: no marker there.
TypeDomaine DomaineParenteFiche(const TypeFicheCours& AFiche)
{
    // Must come before the dereference of begin() below, which is undefined on an empty container.
    if (AFiche.Cours.empty())
        return DomaineVide;
    const uint32_t premier = *AFiche.Cours.begin();
    TBaseXiOV& base = AFiche.Base();
    // The relation table may be null and the course may no longer be in the base; in both cases no
    // week is excluded.
    if (!base.XiRelationParenteCours() || !base.XiCours()->Existe(premier))
        return DomaineVide;
    return base.XiRelationParenteCours()->DomaineCoursDesFreres(premier);
}

} // namespace

bool EstEnDiagDrag(const TypeFicheCours& AFiche, const TEtatDragFiche& ADrag)
{
    // Both conditions are needed: a block over a place of the week, and a single course, since the
    // diagnosis answers for one course. With two courses on the sheet the same drag counts as no
    // drag.
    return ADrag.Place != TEtatDragFiche::SansPlace && AFiche.Cours.size() == 1;
}

// Adds the marker that does not depend on the drag first, then those of the diagnosis, so the
// count or the room-group picture comes ahead of the others.
std::vector<TMarqueurLigneFiche> CalculerMarqueursRubrique(const TypeFicheCours& AFiche, TDiagnostics* ADiagnostics,
                                                           const TEtatDragFiche& ADrag, const TRubrique& ARubrique)
{
    std::vector<TMarqueurLigneFiche> marqueurs;
    const TypeGenreRubrique genre = ARubrique.GenreRubrique();
    // A requested-room line has no marker at all, not even the course count.
    if (genre == TypeGenreRubrique::RubSalleDemande)
        return marqueurs;

    // The count of the sheet's courses that use the line's resource, or the room group's picture.
    if (AFiche.Cours.size() > 1 || AFiche.NbCoursPeres > 0)
        marqueurs.push_back({QString(), QString::number(ARubrique.NombreCoursAssocies), QString()});
    else if (genre == TypeGenreRubrique::RubSalle && ARubrique.NumeroRessource() != 0
             && AFiche.Base().RequetesSalles()
             && AFiche.Base().RequetesSalles()->EstUnGroupeDeSalles(ARubrique.NumeroRessource()))
        marqueurs.push_back({QStringLiteral("GroupeSalle"), QString(),
                             FormaterHintRessource(u"EcrFicheCoursHintGroupeSalle", ARubrique)});

    // Not an empty result: the count or the room-group picture added above is returned even
    // without a diagnosis or a drag.
    if (!ADiagnostics || !EstEnDiagDrag(AFiche, ADrag))
        return marqueurs;
    TDiagnostics& d = *ADiagnostics;
    const uint32_t place = ADrag.Place;
    // Limits the drop weeks to the full domain. Every test below intersects with P, so an empty P
    // gives no drag marker.
    const TypeDomaine P = ADrag.Domaine & DomainePlein;
    // Leaves Texte empty, which is what tells a picture marker from a count.
    const auto ajouter = [&](const QString& AImage, const QString& AHint) { marqueurs.push_back({AImage, QString(), AHint}); };

    if (genre == TypeGenreRubrique::RubMatiere) {
        // The weeks on which the course's causes are asked. A drop on a single week asks about
        // that week; otherwise the sheet's own weeks are used, or its potential weeks when no
        // course of the sheet has a domain yet.
        TypeDomaine semaines = P;
        if (!ADrag.RemplacementSemaine)
            semaines = AFiche.EditabiliteFiche.NombreAvecDomaineCours != 0 ? AFiche.DomaineFiche
                                                                            : AFiche.DomainePotentielFiche;
        const auto cours = [&](TypeDiagnostic ACause) {
            return Rencontre(d.DomaineParDiagnosticsCours(place, TypeDiagnostics{ACause}, semaines), P);
        };
        // The unavailability hides the wish, as on the resource lines: at most one of the two is
        // shown.
        if (cours(D::DIndispoCours))
            ajouter(QStringLiteral("DiagFicheCoursIndispo"), Txt_(u"EcrFicheCoursHintIndispoCours"));
        else if (cours(D::DVoeuCours))
            ajouter(QStringLiteral("DiagFicheCoursVoeu"), Txt_(u"EcrFicheCoursHintVoeuCours"));
        const TypeDomaine feries = d.DomaineFerieCours(place, TypeGenreDomaine::DToutDomaine);
        // Weeks taken by the brothers of the course are removed before the test. With holidays in
        // weeks 10 and 11 and a brother in week 10, a drop on week 10 shows nothing and a drop on
        // week 11 shows the marker.
        if (Rencontre(TypeDomaine(feries.FValeur & ~DomaineParenteFiche(AFiche).FValeur), P))
            ajouter(QStringLiteral("JoursFeries"), Txt_(u"EcrFicheCoursHintJoursFeries"));
        if (cours(D::DPauses))
            ajouter(QStringLiteral("Pauses"), Txt_(u"SupConstPauses"));
        // The subject line stops here: the resource queries below do not concern it.
        return marqueurs;
    }

    // For a single-week drop the question is asked on the drop week itself, which may lie outside
    // the line's weeks. With a line on weeks 1-10 and a drop on week 12, the line's own weeks
    // could never meet week 12 and would hide every cause.
    const TypeDomaine semaines = ADrag.RemplacementSemaine ? P : ARubrique.DomaineRubrique();
    const uint32_t ressource = ARubrique.NumeroRessource(), relation = ARubrique.NumeroRelationCours;
    const auto ressourceA = [&](const TypeDiagnostics& ACauses) {
        return Rencontre(d.DomaineParDiagnosticsRessource(place, ACauses, semaines, ressource, relation), P);
    };
    // An unavailability hides a wish of the same resource.
    if (ressourceA({D::DIndispoRessource}))
        ajouter(QStringLiteral("DiagFicheCoursIndispo"),
                FormaterHintRessource(CleSelonLigne(u"EcrFicheCoursHintIndispoRessource", true, ARubrique), ARubrique));
    else if (ressourceA({D::DVoeuRessource}))
        ajouter(QStringLiteral("DiagFicheCoursVoeu"),
                FormaterHintRessource(CleSelonLigne(u"EcrFicheCoursHintVoeuRessource", true, ARubrique), ARubrique));
    for (const TLigneMarqueur& l : KMarqueursRessource)
        if (ressourceA(l.Causes))
            ajouter(QString::fromUtf16(l.Image),
                    FormaterHintRessource(CleSelonLigne(l.Cle, l.FormeClasse, ARubrique), ARubrique));
    return marqueurs;
}

// Red takes precedence over silver: occupation is tested before the absence of weeks on each path
// that can give both.
TypeCouleurLigneDrag CouleurLigneDrag(const TypeFicheCours& AFiche, TDiagnostics& ADiagnostics,
                                      const TEtatDragFiche& ADrag, const TRubrique& ARubrique,
                                      const TypeDomaine& ADomaineAffichage, const TypeDomaine& ADomaineSeance)
{
    const TypeGenreRubrique genre = ARubrique.GenreRubrique();
    if (!EstEnDiagDrag(AFiche, ADrag) || genre == TypeGenreRubrique::RubMatiere
        || genre == TypeGenreRubrique::RubSalleDemande)
        return TypeCouleurLigneDrag::Normale;
    const TypeDomaine P = ADrag.Domaine & DomainePlein;
    const uint32_t ressource = ARubrique.NumeroRessource(), relation = ARubrique.NumeroRelationCours;
    // The weeks of the line that are on display. They serve the silver tests only; occupation is
    // asked without regard to the display weeks.
    const TypeDomaine lignes = ARubrique.DomaineRubrique() & ADomaineAffichage;
    if (ADrag.RemplacementSemaine) {
        // As for the markers, a single-week drop asks about the drop weeks and not the line's.
        if (Rencontre(ADiagnostics.DomaineParDiagnosticsRessource(ADrag.Place, KCausesOccupation, P, ressource, relation), P))
            return TypeCouleurLigneDrag::Rouge;
        return (lignes & ADomaineSeance).EstVide() ? TypeCouleurLigneDrag::Argent : TypeCouleurLigneDrag::Normale;
    }
    // When something blocks the course on the drop weeks, only the lines whose resource is
    // occupied turn red. The others stay normal, never silver, so the lines responsible stand out.
    if (!ADiagnostics.DomaineBloquantCours(ADrag.Place, P).EstVide())
        return Rencontre(ADiagnostics.DomaineParDiagnosticsRessource(ADrag.Place, KCausesOccupation,
                                                                     ARubrique.DomaineRubrique(), ressource, relation),
                         P)
                   ? TypeCouleurLigneDrag::Rouge
                   : TypeCouleurLigneDrag::Normale;
    // Nothing blocks the drop. With a line on weeks 8-20 and weeks 1-10 displayed, lines is 8-10:
    // a drop on week 9 leaves the label normal, a drop on week 15 turns it silver.
    return (lignes & P).EstVide() ? TypeCouleurLigneDrag::Argent : TypeCouleurLigneDrag::Normale;
}

QString HintLigneFiche(const TypeFicheCours& AFiche, TDiagnostics* ADiagnostics, const TEtatDragFiche& ADrag,
                       const TRubrique& ARubrique)
{
    const TypeGenreRubrique genre = ARubrique.GenreRubrique();
    QString hint;
    if (ADiagnostics && EstEnDiagDrag(AFiche, ADrag) && genre != TypeGenreRubrique::RubMatiere
        && genre != TypeGenreRubrique::RubSalleDemande) {
        const TypeDomaine P = ADrag.Domaine & DomainePlein;
        const uint32_t ressource = ARubrique.NumeroRessource(), relation = ARubrique.NumeroRelationCours;
        // Asked on the line's weeks even for a single-week drop, unlike the markers and the
        // colour.
        const auto occupee = [&](const TypeDiagnostics& ACauses) {
            return Rencontre(ADiagnostics->DomaineParDiagnosticsRessource(ADrag.Place, ACauses, ARubrique.DomaineRubrique(),
                                                                         ressource, relation),
                             P);
        };
        const bool classe = EstLigneDeClasse(ARubrique);
        // The soft lock counts as a lock here, whereas the lock marker answers to
        // DOccupeVerrouille alone; the hint can thus mention a lock that has no picture.
        const bool verrouillee = occupee({D::DOccupeVerrouille, D::DOccupeVerrouilleSouple});
        const bool protegee = occupee({D::DOccupeProtege});
        QString cle;
        // Sets the plain occupation text, which the tests below overwrite when the course is
        // locked or protected. These class keys end in "DiplomeTDOption" and not in the suffix
        // added by CleSelonLigne, so they are written out in full.
        if (occupee({D::DOccupe}))
            cle = classe ? QStringLiteral("EcrFicheCoursHintOccupationRessourceDiplomeTDOption")
                         : QStringLiteral("EcrFicheCoursHintOccupationRessource");
        if (verrouillee && protegee)
            cle = classe ? QStringLiteral("EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfoDiplomeTDOption")
                         : QStringLiteral("EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo");
        else if (protegee)
            cle = CleSelonLigne(u"EcrFicheCoursHintRessourceProtegeeRougeInfo", true, ARubrique);
        else if (verrouillee)
            cle = CleSelonLigne(u"EcrFicheCoursHintRessourceVerrouilleeRougeInfo", true, ARubrique);
        // An empty key means no occupation was found; it must not reach the translation.
        if (!cle.isEmpty())
            hint = FormaterHintRessource(cle, ARubrique);
    }
    // Outside the drag test on purpose: the site is given at rest too, after the occupation text
    // when there is one.
    if (genre == TypeGenreRubrique::RubSalle) {
        const TSiteFicheCours site = DecrireLibelleLigne(AFiche, ARubrique).Site;
        if (site.Numero != 0)
            hint += QStringLiteral("\n") + Txt_(u"EcrCreatSite") + QLatin1Char(' ') + site.Nom;
    }
    return hint;
}

} // namespace orv
