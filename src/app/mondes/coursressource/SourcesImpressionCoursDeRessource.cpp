/*
 * Supplies the two printed forms of a resource's courses, the cumulative table and the timetable
 * as a list, with the callbacks through which they read the base. The constructor fills the list
 * source once, while Cumul builds a new source for the table it is given. Both share the same
 * reader, which turns resources into ranks and back, and the same e-mail filter. The callbacks
 * hold addresses of this object, the base and the settings, so they must not be called once those
 * are gone. Free functions work out the associated resources and the text of a course's place.
 */
#include "app/mondes/coursressource/SourcesImpressionCoursDeRessource.h"

#include "business/calendriers/Calendriers.h"
#include "business/effectifs/CoursSemaines.h"
#include "business/feries/JoursFeries.h"
#include "business/textes/IndexSeances.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "domain/eleves/Eleve.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ClientsMatieres.h"
#include "screens/impression/coursderessource/OptionsOZM.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/TypeTableauIndices.h"
#include "values/temps/MethodesDomaine.h"

#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Genres without a case of their own, teachers included, are treated as teachers.
TypeGenreRessourceGrilleImp GenreImpDeListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Eleve:
        return TypeGenreRessourceGrilleImp::EleveImp;
    case TypeGenreListe::GL_Classe:
        return TypeGenreRessourceGrilleImp::ClasseImp;
    case TypeGenreListe::GL_Groupe:
        return TypeGenreRessourceGrilleImp::GroupeImp;
    default:
        return TypeGenreRessourceGrilleImp::ProfesseurImp;
    }
}

TypeListeGenreRessource Genres(std::initializer_list<G> AGenres)
{
    TypeListeGenreRessource l;
    for (const G g : AGenres)
        l.Inclure(g);
    return l;
}

} // namespace

// Widens one printed resource to the resources whose courses appear with it, as the options ask.
// The result has no duplicates. It can be empty: a class with its three options off brings in
// neither itself nor its parts.
std::vector<uint32_t> RessourcesAssocieesOZM(TBaseXiOV& ABase, TypeGenreListe AGenre, uint32_t ARessource,
                                             const TOptionsOZM& AOptions)
{
    std::vector<uint32_t> r;
    if (AGenre == TypeGenreListe::GL_Eleve) {
        r = ABase.RequetesEleves()->ListeRessourcesDeLEleveNumero(ARessource, Genres({G::Classe, G::TD, G::Option}), TDateTime());
        // std::unique removes only neighbouring duplicates, hence the sort. This branch therefore
        // returns numbers in ascending order, while the other genres keep the order of discovery.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
    TXiRessource& ressources = *ABase.XiRessource();
    const TRequetesRessources& requetes = *ABase.RequetesRessources();
    // A part's or option's own class and its linked parts, each asked apart.
    auto partie = [&](uint32_t APartie, bool AClasse, bool ALiees) {
        // The part itself is added whatever the options say; they govern just its class and its
        // linked parts.
        r.push_back(APartie);
        if (AClasse)
            if (const uint32_t mere = requetes.NumeroMere(APartie); mere != 0 && mere != APartie)
                r.push_back(mere);
        if (ALiees)
            for (const uint32_t p : requetes.ListePartiesDeRessourceNumero(APartie, false))
                if (p != APartie)
                    r.push_back(p);
    };
    // By the resource's genre; a grouping's members by their own.
    auto selonGenre = [&](uint32_t AR) {
        switch (ressources.GenreRessourceNumero(AR)) {
        case G::Classe:
            // The class and its two kinds of parts are switched separately, so parts can be
            // printed without the class's own courses.
            if (AOptions.BPourDiplomeCoursDiplome)
                r.push_back(AR);
            for (const uint32_t p : ABase.RequetesClasses()->ListeTdsOptionsDeClasseNumero(AR).CopierVersTableau()) {
                const G g = ressources.GenreRessourceNumero(p);
                if ((g == G::TD && AOptions.BPourDiplomeCoursTD) || (g == G::Option && AOptions.BPourDiplomeCoursOption))
                    r.push_back(p);
            }
            break;
        case G::TD:
            partie(AR, AOptions.BPourTDCoursDiplome, AOptions.BPourTDCoursPartiesLies);
            break;
        case G::Option:
            partie(AR, AOptions.BPourOptionCoursDiplome, AOptions.BPourOptionCoursPartiesLies);
            break;
        default:
            // This also catches a grouping met as a member of another one: it is added by itself
            // and its own members are not followed, so the expansion stops after one level.
            r.push_back(AR);
            break;
        }
    };
    if (ressources.GenreRessourceNumero(ARessource) == G::Groupe) {
        // A grouping is printed in every case; the option decides only whether its members are
        // expanded by their own genre.
        r.push_back(ARessource);
        if (AOptions.BPourRegroupementCoursComposante)
            for (const uint32_t m : requetes.ListeComposantesDuGroupe(ARessource))
                selonGenre(m);
    } else {
        selonGenre(ARessource);
    }
    // Once each, in the order found.
    std::vector<uint32_t> uniques;
    // Duplicates arise when two members lead to the same class. A grouping 10 with parts 21 and 22
    // of class 5, with the class option on and linked parts off, collects 10, 21, 5, 22, 5 and
    // returns 10, 21, 5, 22. The first occurrence keeps its position, which a sort would lose.
    for (const uint32_t n : r)
        if (std::find(uniques.begin(), uniques.end(), n) == uniques.end())
            uniques.push_back(n);
    return uniques;
}

// Gives the week of an unplaced course, or the day and starting hour of a placed one. A course
// that cannot be read and a mobile course not yet placed give an empty text.
QString TextePlaceCoursDeRessource(TBaseXiOV& ABase, const TypeAffichageCoursDeRessource& ALigne)
{
    const TParametresTemps& temps = *ABase.ParametresTemps();
    TypeCours cours;
    if (!ABase.XiCours()->TryGet(ALigne.NoCours, cours))
        return {};
    // Places from NONPLACE upwards are not positions in the grid, so the modulo further down must
    // not be reached with them.
    if (ALigne.Place >= temps.NONPLACE()) {
        if (cours.CoursMobile)
            return {};
        // The week number starts at 1: a date 15 days after the first one gives 15 / 7, cut to 2,
        // plus 1, so week 3. Dates before the first are turned away beforehand, since a negative
        // value cannot be converted to an unsigned week.
        const double jours = ALigne.Date.Valeur() - temps.PremiereDate().Valeur();
        return jours < 0 ? QString() : TexteDuAuSemaine(ABase, uint32_t(jours / 7) + 1, QStringLiteral("dd/mm"));
    }
    // The minimum of 1 keeps the modulo below from dividing by zero. With 20 places a day, place
    // 45 is slot 5 of its day, and that slot gives the hour while the day comes from the line's
    // date.
    const uint32_t parJour = std::max<uint32_t>(temps.PlacesParJour(), 1);
    const QString heure = ABase.LibelleHeure()
                              ? ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, ALigne.Place % parJour)
                              : QString();
    return FormatDateTime(QStringLiteral("ddd dd/mm "), ALigne.Date, FormatSettingsFrancais()) + heure;
}

TSourcesImpressionCoursDeRessource::TSourcesImpressionCoursDeRessource(TBaseXiOV& ABase,
                                                                       TParametresUtilisateur& AParametres,
                                                                       TypeGenreListe AGenre,
                                                                       const TOptionsEmailOV* AOptionsEmail)
    : FBase(ABase), FParametres(AParametres), FGenre(AGenre), FOptionsEmail(AOptionsEmail),
      FContexte(FairePossede<TContexteCoursDeRessource>(TContexteCoursDeRessource{ABase, AParametres, AGenre, {}, {}, {}}))
{
    // The reader is made before the callbacks are filled in, as many of them go through it when
    // they are called.
    FLecteur = FairePossede<TLecteurCoursDeRessource>(*FContexte);
    RemplirEmploiEnListe();
}

TSourcesImpressionCoursDeRessource::~TSourcesImpressionCoursDeRessource() = default;

uint32_t TSourcesImpressionCoursDeRessource::RessourceDuRang(uint32_t ARang) const
{
    return FLecteur->RessourceDuRang(ARang);
}

uint32_t TSourcesImpressionCoursDeRessource::RangRessource(uint32_t ARessource) const
{
    return FLecteur->RangRessource(ARessource);
}

QString TSourcesImpressionCoursDeRessource::NomRessource(uint32_t ARessource) const
{
    // The settings adapter is made for this call and is kept in a local so that it outlives the
    // name lookup using it.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    return TNomsRessources(FBase, *client).NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
}

QString TSourcesImpressionCoursDeRessource::NomImprime(uint32_t ARessource) const
{
    // Students and resources are numbered apart: a student list prints students.
    if (FGenre != TypeGenreListe::GL_Eleve)
        return NomRessource(ARessource);
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    return DonnerNomEleveSelonParametres(FBase, *client, ARessource);
}

bool TSourcesImpressionCoursDeRessource::Retenue(uint32_t ARessource, TypeCibleEmail AFiltre) const
{
    // Without e-mail options nothing is filtered out. The options are reached by pointer and read
    // at each call, so they must outlive this object.
    return !FOptionsEmail || FOptionsEmail->RessourceATraiter(FBase, ARessource, GenreImpDeListe(FGenre), AFiltre);
}

// The returned source refers to ATable and to this object through its callbacks; both must outlive
// it. The unfolding setting, by contrast, is copied now and does not follow later changes.
TSourceCumul TSourcesImpressionCoursDeRessource::Cumul(ICoursDeRessource& ATable) const
{
    TSourceCumul s(ATable);
    s.Deploiement = FParametres.DeploiementCoursDeRessource();
    TBaseXiOV* base = &FBase;
    s.RessourceRetenue = [this](uint32_t R, TypeCibleEmail AFiltre) { return Retenue(R, AFiltre); };
    s.TextePlace = [base](const TypeAffichageCoursDeRessource& ALigne) { return TextePlaceCoursDeRessource(*base, ALigne); };
    s.EstFerie = [base](TDateTime ADate) { return EstJourFerie(*base, ADate); };
    // NomImprime is used rather than NomRessource, because in a student list the number belongs to
    // a student.
    s.NomRessource = [this](uint32_t R) { return NomImprime(R); };
    // The groupings among the line's other resources (a teacher's), or the grouping listed.
    ICoursDeRessource* table = &ATable;
    // Returns ranks, not resource numbers, sorted and without repeats. A line that cannot be read
    // gives an empty list.
    s.Composantes = [this, table](uint32_t ANumeroLigne) {
        std::vector<uint32_t> rangs;
        TypeAffichageCoursDeRessource ligne;
        if (!table->LireLigne(ANumeroLigne, ligne))
            return rangs;
        // The line stores ranks, so each one goes back to its resource before its genre can be
        // tested.
        for (const uint32_t rang : TableauIndicesVersCardinaux(ligne.TableauRessources))
            if (FLecteur->GenreRessource(FLecteur->RessourceDuRang(rang)) == G::Groupe)
                rangs.push_back(rang);
        if (FGenre == TypeGenreListe::GL_Groupe) {
            // In a grouping list the grouping is the line's main resource, found through its
            // relation rank and not among the other resources.
            const uint32_t groupe = FLecteur->RessourceDeRangRelation(ligne.RangRelRessource);
            if (groupe != 0 && FLecteur->GenreRessource(groupe) == G::Groupe)
                rangs.push_back(FLecteur->RangRessource(groupe));
        }
        std::sort(rangs.begin(), rangs.end());
        // The listed grouping may already be among the line's resources, so repeats are dropped
        // after the sort.
        rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
        return rangs;
    };
    s.TexteComposante = [this](uint32_t ARang) {
        const uint32_t groupe = FLecteur->RessourceDuRang(ARang);
        // No resource at this rank gives an empty text rather than a lone separator.
        if (groupe == 0)
            return QString();
        QStringList membres;
        for (const uint32_t m : FBase.RequetesRessources()->ListeComposantesDuGroupe(groupe))
            membres << NomRessource(m);
        // A grouping GR1 with members 3A and 3B reads "GR1 : 3A, 3B".
        return NomRessource(groupe) + QStringLiteral(" : ") + membres.join(QStringLiteral(", "));
    };
    return s;
}

// Copies the fixed settings of the grid into the list source, then installs the callbacks that
// read the base on demand. Grid values and genre are frozen here, whereas names, courses and
// addresses are looked up when the print asks for them.
void TSourcesImpressionCoursDeRessource::RemplirEmploiEnListe()
{
    TBaseXiOV& base = FBase;
    const TParametresTemps& temps = *base.ParametresTemps();
    TSourceListeCoursOZM& l = FOZM.Liste;
    l.PremiereDate = temps.PremiereDate();
    // At least 1, because JourDeLaPlace divides by this value.
    l.PlacesParJour = std::max<uint32_t>(temps.PlacesParJour(), 1);
    // The number of places per hour is used only when the settings declare it valid; otherwise 1
    // stands in.
    l.PlacesParHeure = temps.PlacesParHeureValides() ? temps.PlacesParHeure() : 1;
    // The grid's working days: a place's day is the working day of its rank in the week.
    const TJoursOuvres* jours = &temps.JoursOuvres();
    l.PremierJourOuvre = jours->RecupererLePremierJourOuvre();
    l.DernierJourOuvre = jours->RecupererLeDernierJourOuvre();
    const uint32_t parJour = l.PlacesParJour;
    // Integer division gives the rank of the day in the grid: with 20 places a day, place 45 is on
    // rank 2, which is then turned into a day of the week. The pointer captured here leads into
    // the base's time settings.
    l.JourDeLaPlace = [jours, parJour](uint32_t APlace) { return jours->IJourDansLaGrilleEnIJourOV(int32_t(APlace / parJour)); };
    const TypeGenreListe genre = FGenre;

    // A student's promotions; the printed resource and those whose courses it brings in.
    l.RessourcesAssociees = [&base](TypeGenreListe AGenre, uint32_t ARessource, const TOptionsOZM& AOptions) {
        return RessourcesAssocieesOZM(base, AGenre, ARessource, AOptions);
    };
    // The student's stay in the promotion on the course's day, over the weeks.
    l.ElevePresent = [&base, jours](uint32_t AEleve, uint32_t APromotion, TypeJourOV AJour, const TypeDomaine& ASemaines) {
        const int32_t jour = jours->IJourOVEnIJourDansLaGrille(AJour, jours->RecupererLePremierJourOuvre());
        // A negative rank means the day is not in the grid, so presence is checked over the weeks
        // without limiting the day. Otherwise the same rank is passed as first and last day, which
        // narrows the check to that day.
        if (jour < 0)
            return base.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(AEleve, APromotion, ASemaines);
        return base.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(AEleve, APromotion, ASemaines, uint32_t(jour),
                                                                              uint32_t(jour));
    };
    l.CoursDeRessource = [&base](uint32_t ARessource, const TypeDomaine& ADomaine) {
        std::vector<TypeCoursTrouveOZM> trouves;
        for (const TypeCardinalDomaine& cd : base.RequetesCours()->ListeCoursEtDomaineDeRessourceNumero(ARessource)) {
            TypeCours c;
            // A course listed for the resource but no longer readable is skipped.
            if (!base.XiCours()->TryGet(cd.Numero, c))
                continue;
            const TypeDomaine semaines = cd.Domaine & ADomaine;
            // A mobile course is kept even when its weeks miss the requested ones; another course
            // needs at least one week in common.
            if (semaines.EstVide() && !c.CoursMobile)
                continue;
            TypeCoursTrouveOZM t;
            t.NumeroCours = cd.Numero;
            t.Etat = c.Etat;
            t.Mobile = c.CoursMobile;
            // A parent course counts as one here only if it has children.
            t.CoursPere = c.ParenteCours == TypeParenteCours::CoursPere && base.RequetesCours()->NombreFils(cd.Numero) > 0;
            t.Place = c.Place;
            t.Duree = c.Duree;
            // The sessions still to place of a mobile course, not the weeks it may take.
            t.NombreSemaines = c.NombreSemaines;
            t.DomainePotentiel = c.DomainePotentiel;
            // The resource's whole set of weeks is stored, not the intersection computed above,
            // which serves just to choose the courses.
            t.DomaineRessource = cd.Domaine;
            TypePonderation p;
            // The weighting is set only when it exists and is not zero; otherwise the field keeps
            // its initial value.
            if (c.NumeroPonderation != 0 && base.XiPonderation()->TryGet(c.NumeroPonderation, p) && p.Valeur != 0)
                t.Ponderation = p.Valeur;
            trouves.push_back(t);
        }
        return trouves;
    };
    // The subject the printed resource (a student as a student) sees the course with; none when
    // it is not printed.
    l.Matiere = [this](const TypeCoursTrouveOZM& ACours, uint32_t ARessourcePrincipale, bool AEleve,
                       const TypeDomaine& ADomaine) {
        // The subject depends on who is printed and over which weeks, so a personal subject can
        // take the place of the course's own.
        const uint32_t matiere = TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(
            FBase, AEleve, ARessourcePrincipale, ADomaine, ACours.NumeroCours);
        // A subject number of 0 tells the list to show none, so an unprintable subject and a
        // missing one look the same to it.
        return matiere == 0 || MatiereNonImprimable(FBase, matiere) ? 0u : matiere;
    };
    l.LibelleMatiere = [this](uint32_t AMatiere, TypeRenduMatiere) {
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
        return DonnerNomMatiereSelonParametres(TContexteMatieres{FBase, *client, {}}, AMatiere, TypeGenreAffichage::GA_Liste);
    };
    l.LibelleRessource = [this](uint32_t ARessource, const TOptionsOZM&) { return NomRessource(ARessource); };
    // A teacher's counterparts: the groupings of the course when it has one, else its classes
    // and parts; the others': the teachers.
    l.RessourcesDuCours = [this, genre](const TypeCoursTrouveOZM& ACours, uint32_t, const TypeDomaine& ADomaine) {
        TypeRessourcesLigneOZM r;
        const TRequetesCours& requetes = *FBase.RequetesCours();
        // Turns resource numbers into sorted ranks. A rank of 0 means the reader does not know the
        // resource, and it is dropped.
        auto rangs = [this](const std::vector<uint32_t>& ARessources) {
            std::vector<uint32_t> v;
            for (const uint32_t n : ARessources)
                if (const uint32_t rang = FLecteur->RangRessource(n))
                    v.push_back(rang);
            std::sort(v.begin(), v.end());
            return v;
        };
        if (genre == TypeGenreListe::GL_Professeur) {
            r.Groupes = rangs(requetes.ListeRessourcesDeCoursNumero(ACours.NumeroCours, ADomaine, Genres({G::Groupe})));
            // The classes and parts are queried only if no grouping was found. When there is one,
            // Groupes and Ressources hold the same ranks.
            r.Ressources = !r.Groupes.empty()
                               ? r.Groupes
                               : rangs(requetes.ListeRessourcesDeCoursNumero(
                                     ACours.NumeroCours, ADomaine, Genres({G::Classe, G::TD, G::Option})));
        } else {
            r.Ressources = rangs(requetes.ListeRessourcesDeCoursNumero(ACours.NumeroCours, ADomaine, Genres({G::Professeur})));
        }
        // The rooms are kept as resource numbers as well, since the sites below are read from the
        // resource table, which is not indexed by rank.
        const std::vector<uint32_t> salles =
            requetes.ListeRessourcesDeCoursNumero(ACours.NumeroCours, ADomaine, Genres({G::Salle}));
        r.Salles = rangs(salles);
        for (const uint32_t s : salles) {
            TypeRessource salle;
            // Rooms without a site are passed over, and two rooms on the same site give that site
            // once, in the order of the rooms.
            if (FBase.XiRessource()->TryGet(s, salle) && salle.NumeroSite != 0 &&
                std::find(r.Sites.begin(), r.Sites.end(), salle.NumeroSite) == r.Sites.end())
                r.Sites.push_back(salle.NumeroSite);
        }
        return r;
    };
    l.NombreLignesMemo = [&base](uint32_t ACours) {
        const QString memo = base.XiCours()->GetTexteMemo(ACours);
        // Must count as Memo splits: trimmed first, so blank lines at the ends do not count, while
        // one in the middle does. A memo "a", blank line, "b" gives 3; a blank memo gives 0.
        return memo.trimmed().isEmpty() ? 0u : uint32_t(memo.trimmed().split(u'\n').size());
    };
    l.EstFerie = [&base](TDateTime ADate) { return EstJourFerie(base, ADate); };

    FOZM.RessourceRetenue = [this](uint32_t R, TypeCibleEmail AFiltre) { return Retenue(R, AFiltre); };
    FOZM.AdresseProfesseur = [&base](uint32_t P) {
        TypeRessource r;
        return base.XiRessource()->TryGet(P, r) ? r.Email.trimmed() : QString();
    };
    // A student's address is in the students table.
    FOZM.AdresseEleve = [&base](uint32_t AEleve) {
        TypeEleve e;
        return base.XiEleve() && base.XiEleve()->TryGet(AEleve, e) ? e.Email.trimmed() : QString();
    };
    FOZM.TexteRessource = [this](uint32_t ARang) { return NomRessource(FLecteur->RessourceDuRang(ARang)); };
    // This copies the function just assigned, so it has to come after it: copied earlier,
    // TexteSalle would be empty.
    FOZM.TexteSalle = FOZM.TexteRessource;
    FOZM.TexteSite = [&base](uint32_t ASite) {
        TypeSite s;
        // Site 0, a base without sites and an unknown number all give an empty text.
        return ASite != 0 && base.XiSite() && base.XiSite()->TryGet(ASite, s) ? QString(s.Nom) : QString();
    };
    FOZM.TexteDiplome = [this](uint32_t R) { return NomRessource(R); };
    FOZM.LibelleDebut = [&base](uint32_t APlace) {
        return base.LibelleHeure() ? base.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, APlace) : QString();
    };
    FOZM.LibelleFin = [&base](uint32_t APlace) {
        return base.LibelleHeure() ? base.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Fin, APlace) : QString();
    };
    FOZM.TextePonderation = [&base](uint32_t ACours) {
        TypeCours c;
        TypePonderation p;
        if (!base.XiCours()->TryGet(ACours, c) || c.NumeroPonderation == 0 ||
            !base.XiPonderation()->TryGet(c.NumeroPonderation, p))
            return QString();
        // A stored value of 45000 gives 1.25 and is printed "1,25"; 36000 gives "1".
        // QString::number writes a point whatever the locale, so replacing it is enough to get the
        // comma, and at most three significant digits are kept.
        return QString::number(double(p.Valeur) / 36000.0, 'g', 3).replace(u'.', u',');
    };
    FOZM.TexteTypeCours = [&base](uint32_t ACours) {
        TypeCours c;
        TypeTypologieCours t;
        return base.XiCours()->TryGet(ACours, c) && c.NumeroTypologie != 0 &&
                       base.XiTypologieCours()->TryGet(c.NumeroTypologie, t)
                   ? t.Nom
                   : QString();
    };
    // The entered head count, else the one its public gives over the weeks, else "-".
    FOZM.Effectif = [&base](uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeCours c;
        // A course that cannot be read shows the same dash as one without a head count.
        if (!base.XiCours()->TryGet(ACours, c))
            return QStringLiteral("-");
        if (c.EffectifCours > 0)
            return QString::number(c.EffectifCours);
        // The computed count depends on the weeks asked for, so the same course can show different
        // numbers for different periods; an entered count does not vary.
        const uint32_t calcule = TCours::EffectifCalculeCours(base, ACours, ADomaine);
        return calcule > 0 ? QString::number(calcule) : QStringLiteral("-");
    };
    FOZM.Memo = [&base](uint32_t ACours) {
        const QString memo = base.XiCours()->GetTexteMemo(ACours).trimmed();
        // The empty case is handled apart because splitting an empty string gives a list with one
        // empty line, which would disagree with the 0 of NombreLignesMemo.
        return memo.isEmpty() ? QStringList() : memo.split(u'\n');
    };
    // The lesson's number among those gathered with it in the order the user shows lessons
    // numbered (by teaching service when he shows none), over all weeks; the index is made once
    // for the whole print, on its first lesson.
    FOZM.NumeroSeance = [this](uint32_t ACours, uint32_t ASemaine) {
        // The numbering order is read at this moment and stays with the index, so a later change
        // of the setting does not affect this object.
        if (!FIndexSeances) {
            TypeNumeroOrdreSeance ordre = FParametres.AfficherNumeroOrdreSessionCours();
            if (ordre == TypeNumeroOrdreSeance::TNOS_Sans)
                ordre = TypeNumeroOrdreSeance::TNOS_FonctionDuService;
            FIndexSeances = FairePossede<TIndexSeances>(FBase, ordre, DomainePlein);
        }
        TDateTime debut, fin;
        uint32_t numero = 0;
        // The call also returns the dates of the session, which are not used here; numero starts
        // at 0 in case it is left unset.
        FIndexSeances->GetDatesEtNbrSeances(ACours, ASemaine, debut, fin, numero);
        return numero;
    };
    // The dates of a day over the weeks (day 0: from the first to the last working day).
    FOZM.TexteDates = [this](const TypeDomaine& ADomaine, TypeJourOV AJour, const QString& AFormat) {
        const TSourceListeCoursOZM& liste = FOZM.Liste;
        // Counts days from the first date to the day's date in week 1. If the first date is a
        // Monday, a Wednesday of that week gives 2.
        const auto decalage = [&liste](TypeJourOV J) {
            return int32_t(liste.Date(J, 1).Valeur() - liste.PremiereDate.Valeur());
        };
        // A given day yields equal bounds and so a single day per week. Day 0 spans the working
        // days: from Monday to Friday, with the first date on that Monday, the bounds are 0 and 4.
        const int32_t debut = decalage(AJour != 0 ? AJour : liste.PremierJourOuvre);
        const int32_t fin = decalage(AJour != 0 ? AJour : liste.DernierJourOuvre);
        return TMethodesDomaineOV::ToStrDateOV(ADomaine, debut, fin, liste.PremiereDate, AFormat);
    };
    // Takes a rank and resolves it first, whereas MembresGroupe below takes the resource number
    // itself.
    FOZM.TexteComposante = [this](uint32_t ARang) {
        const uint32_t groupe = FLecteur->RessourceDuRang(ARang);
        QStringList membres;
        for (const uint32_t m : FBase.RequetesRessources()->ListeComposantesDuGroupe(groupe))
            membres << NomRessource(m);
        return NomRessource(groupe) + QStringLiteral(" : ") + membres.join(QStringLiteral(", "));
    };
    FOZM.MembresGroupe = [this](uint32_t ARessource) {
        QStringList membres;
        // The genre is checked first, so a resource that is not a grouping gives an empty list.
        if (FBase.XiRessource()->GenreRessourceNumero(ARessource) == G::Groupe)
            for (const uint32_t m : FBase.RequetesRessources()->ListeComposantesDuGroupe(ARessource))
                membres << NomRessource(m);
        return membres;
    };
    FOZM.EstGroupe = [&base](uint32_t R) { return base.XiRessource()->GenreRessourceNumero(R) == G::Groupe; };
    FOZM.TitreRessource = [this](uint32_t R) { return NomImprime(R); };
    FOZM.NomDestinataire = [this](uint32_t AProfesseur, uint32_t AEleve) {
        // A teacher number other than 0 wins; the student number is read only without one.
        // Students need their own naming function because their numbers are separate from those of
        // the resources.
        if (AProfesseur != 0)
            return NomRessource(AProfesseur);
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
        return DonnerNomEleveSelonParametres(FBase, *client, AEleve);
    };
}

} // namespace orv
