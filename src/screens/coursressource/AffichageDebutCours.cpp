/*
 * Builds and serves a table of the first and last sessions of a resource's courses. Initialiser
 * reads the courses, narrows their weeks to the resource and passes them to
 * AjouterCoursDebutCours, which creates or extends the line of a (promotion, subject) key;
 * Ordonner then rebuilds the display order. Lines stay in FLignes in creation order, while
 * FParElement and FOrdre hold indexes into it, so readers go from a line number starting at 1
 * through FOrdre. Successive calls to Initialiser accumulate until Clear. Week rulers are made on
 * demand and belong to their line.
 */
#include "screens/coursressource/AffichageDebutCours.h"

#include "business/calendriers/Calendriers.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <QFont>

#include <algorithm>
#include <set>

namespace orv {

namespace {

// The ruler's colours (0x00BBGGRR): white under the weeks of the year, grey where the line
// has no session.
constexpr int32_t KCouleurFondRegle = 0xFFFFFF;
constexpr int32_t KCouleurNonSelectionRegle = 0x808080;

// Ligne returns a reference, so the empty line it gives for a bad number must outlive the call;
// one static object serves them all.
const TypeAffichageDebutCours& LigneVide()
{
    static const TypeAffichageDebutCours vide;
    return vide;
}

} // namespace

// What a contribution reads of its course.
struct TAffichageDebutCours::TCours
{
    // Position on the timetable grid: it determines the day, and its remainder by the places per
    // day gives the place within that day.
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
};

TAffichageDebutCours::TAffichageDebutCours(TContexteDebutCours AContexte) : FContexte(std::move(AContexte)) {}

TAffichageDebutCours::~TAffichageDebutCours()
{
    LibererEditeursDomaine();
}

// The lines and both index containers are emptied together, because an index left behind would
// point at a line that is gone. The list is forgotten too, so no ruler can be made until
// Initialiser receives one again.
void TAffichageDebutCours::Clear()
{
    LibererEditeursDomaine();
    FListe = nullptr;
    FLignes.clear();
    FParElement.clear();
    FOrdre.clear();
}

// Frees the rulers but keeps the lines; EditeurDomaineDeLigne makes a new ruler from the line's
// current weeks when asked again.
void TAffichageDebutCours::LibererEditeursDomaine()
{
    for (TLigne& l : FLignes)
        l.Editeur.reset();
}

// Keeps the rulers alive, so showing a row again does not build its ruler anew.
void TAffichageDebutCours::CacherEditeursDomaine()
{
    for (TLigne& l : FLignes)
        if (l.Editeur)
            l.Editeur->hide();
}

// Adds to the lines already present. An unknown resource returns before FListe changes, leaving
// the table as it was.
void TAffichageDebutCours::Initialiser(uint32_t ANoRessource, QWidget* AListe)
{
    TBaseXiOV& base = FContexte.Base;
    TypeRessource ressource;
    if (!base.XiRessource()->TryGet(ANoRessource, ressource))
        return;
    FListe = AListe;
    const bool professeur = ressource.Genre == TypeGenreRessource::Professeur;
    // A course reached through several relations of the resource counts once.
    const std::vector<uint32_t> liste = base.XiRelationCours()->ListeCoursDeRessource(ANoRessource);
    // The set also walks the courses by ascending number, which fixes the order in which lines are
    // created.
    const std::set<uint32_t> cours(liste.begin(), liste.end());
    const TypeListeGenreRessource publics{TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                          TypeGenreRessource::TD, TypeGenreRessource::Option};
    for (uint32_t numero : cours) {
        TypeCours c;
        if (!base.XiCours()->TryGet(numero, c))
            continue;
        TypeDomaine semaines = c.DomaineCours;
        const TypeDomaine relation = base.XiRelationCours()->GetDomaineDeCoursEtRessource(numero, ANoRessource);
        // An empty relation domain means no restriction, so the course keeps all its weeks.
        // Otherwise only the common weeks count: a course on weeks 1 to 10 with a relation on 5 to
        // 20 gives 5 to 10.
        if (!relation.EstVide())
            semaines = TypeDomaine(semaines.Masquee() & relation.Masquee());
        const TCours infos{c.Place, c.Duree, c.Etat};
        // Outside the teacher case the promotion is 0, so courses of one subject share a line even
        // when they come from different resources, which InitialiserAvecParties relies on. The
        // subject is the one obtained for this resource, not necessarily the course's own number.
        if (!professeur) {
            const uint32_t matiere =
                TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(base, ANoRessource, c.NumeroMatiere,
                                                                                  true);
            AjouterCoursDebutCours(infos, 0, matiere, semaines, false);
            continue;
        }
        // A teacher's course given to two classes contributes to two lines, with the weeks of each
        // class. A course for which no such public is returned adds no line.
        for (const TypeRessourceExDomaine& r :
             base.RequetesCours()->ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(numero, semaines,
                                                                                                   publics)) {
            const uint32_t promotion = r.RessourceEx.Numero;
            const uint32_t matiere =
                TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(base, promotion, c.NumeroMatiere,
                                                                                  true);
            AjouterCoursDebutCours(infos, promotion, matiere, TypeDomaine(semaines.Masquee() & r.Domaine.Masquee()), true);
        }
    }
    // NombreLignes counts FOrdre, so new lines remain out of reach until this runs.
    Ordonner();
}

// Loads the resource itself first, then, for a class that is not unfolded, its parts. Their
// contributions also carry promotion 0 and so merge by subject: two Maths sessions of the class
// and two of a group make one line of four.
void TAffichageDebutCours::InitialiserAvecParties(uint32_t ANoRessource, QWidget* AListe)
{
    Initialiser(ANoRessource, AListe);
    TBaseXiOV& base = FContexte.Base;
    if (base.XiRessource()->GenreRessourceNumero(ANoRessource) != TypeGenreRessource::Classe)
        return;
    // The caller's answer takes precedence over the stored state when a callback is given.
    const bool deployee = FContexte.ClasseDeployee
                              ? FContexte.ClasseDeployee(ANoRessource)
                              : base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ANoRessource, false);
    if (deployee)
        return;
    const std::vector<uint32_t> parties = base.RequetesRessources()->ListePartiesDeRessourceNumero(ANoRessource, false);
    // Removing duplicates and the class itself matters because Initialiser accumulates: loading a
    // resource twice would double its sessions and durations.
    for (uint32_t partie : std::set<uint32_t>(parties.begin(), parties.end()))
        if (partie != ANoRessource)
            Initialiser(partie, AListe);
}

// Merges one course into the line of its key. A course holds one session per week, so one of 2
// places on weeks 3 to 5 adds 3 sessions and 6 places.
void TAffichageDebutCours::AjouterCoursDebutCours(const TCours& ACours, uint32_t APromotion, uint32_t AMatiere,
                                                  const TypeDomaine& ASemaines, bool AProfesseur)
{
    const TParametresTemps& temps = *FContexte.Base.ParametresTemps();
    // Places from NONPLACE upwards mean the course has no place on the grid. Empty weeks must be
    // dropped before asking for the first and last week.
    if (ACours.Place >= temps.NONPLACE() || ASemaines.EstVide())
        return;
    const uint32_t w = ASemaines.NombreSemaines();
    const uint32_t premiere = ASemaines.PremiereSemaine();
    const uint32_t derniere = ASemaines.DerniereSemaine();
    const TDateTime debut = DebutCoursEnSemaine(ACours, premiere);
    // Dates count in days, so places are divided by the places per hour and by 24: 2 places at 2
    // an hour add 1/24. The lower bound of 1 avoids a division by zero.
    const TDateTime fin = TDateTime(DebutCoursEnSemaine(ACours, derniere).Valeur() +
                                    double(ACours.Duree % std::max<uint32_t>(temps.PlacesParJour(), 1)) /
                                        (double(std::max<uint32_t>(temps.PlacesParHeure(), 1)) * 24.0));
    const std::pair<uint32_t, uint32_t> cle{APromotion, AMatiere};
    const auto trouvee = FParElement.find(cle);
    if (trouvee == FParElement.end()) {
        TLigne ligne;
        TypeAffichageDebutCours& d = ligne.Donnees;
        d.NoMatiere = AMatiere;
        d.NoPromotion = APromotion;
        d.NomElement = AProfesseur ? NomRessource(APromotion) + QStringLiteral(" - ") + NomMatiere(AMatiere)
                                   : NomMatiere(AMatiere);
        d.ValeurTri = ValeurTriMatiere(AMatiere);
        d.NbSeance = int32_t(w);
        d.Duree = w * ACours.Duree;
        d.DateDebut = debut;
        d.StrDateDebut = TexteSeance(ACours, premiere, false);
        d.DateFin = fin;
        d.StrDateFin = TexteSeance(ACours, derniere, true);
        d.Domaine = ASemaines;
        // The size is read before push_back, when it equals the index the new line will take.
        FParElement.emplace(cle, FLignes.size());
        FLignes.push_back(std::move(ligne));
        return;
    }
    TLigne& ligne = FLignes[trouvee->second];
    TypeAffichageDebutCours& d = ligne.Donnees;
    d.NbSeance += int32_t(w);
    d.Duree += w * ACours.Duree;
    // Date and text change together, so the text shown describes the session that won the
    // comparison. On equal dates the earlier contribution keeps its text.
    if (debut.Valeur() < d.DateDebut.Valeur()) {
        d.DateDebut = debut;
        d.StrDateDebut = TexteSeance(ACours, premiere, false);
    }
    if (fin.Valeur() > d.DateFin.Valeur()) {
        d.DateFin = fin;
        d.StrDateFin = TexteSeance(ACours, derniere, true);
    }
    // A union, unlike the sums above: two courses of the subject in week 4 count as two sessions
    // but mark that week once.
    d.Domaine = TypeDomaine(d.Domaine.Masquee() | ASemaines.Masquee());
    d.ValeurTri = ValeurTriMatiere(AMatiere);
    // A ruler holds its own weeks, so one made before a further Initialiser must be given the
    // enlarged domain.
    if (ligne.Editeur)
        ligne.Editeur->SetDomaine(d.Domaine);
}

// Requires FListe, which becomes the ruler's parent. The ruler starts hidden and it is up to the
// caller to place and show it.
void TAffichageDebutCours::CreerEditeur(TLigne& ALigne) const
{
    auto editeur = FairePossede<TSXSkinCustomDomaine>(FListe);
    editeur->hide();
    editeur->setObjectName(QStringLiteral("RegleDebutCours"));
    editeur->SetCellHint(true);
    QFont libelle = editeur->FontLibelle();
    libelle.setBold(false);
    libelle.setPointSize(8);
    editeur->SetFontLibelle(libelle);
    editeur->SetMaskDomaine(DomaineVide);
    editeur->SetDomaine(ALigne.Donnees.Domaine);
    editeur->SetDomaineFond(DomainePlein);
    editeur->SetCouleurFond(KCouleurFondRegle);
    editeur->SetCouleurNonSelection(KCouleurNonSelectionRegle);
    // The weeks taken in the dark colour of the list's skin colours.
    if (const auto* liste = dynamic_cast<const TOzMCustomAbstractList*>(FListe))
        editeur->SetCouleurSelection(TSXSkinListe::GetJeuxCouleurs(liste).CouleurFoncee);
    editeur->SetGriserSiInerte(false);
    editeur->SetSeparateursMois(true);
    editeur->SetPremierJourTexte(DateToStr(FContexte.Base.ParametresTemps()->PremiereDate(), FormatSettingsFrancais()));
    // The callback captures this, which holds because the table cannot be copied and frees its
    // rulers in its destructor.
    editeur->SurAccederInfoFantome = [this](TSXSkinCustomDomaine&, int32_t ASemaine) { return TexteSemaine(ASemaine); };
    ALigne.Editeur = std::move(editeur);
}

// Rebuilds the whole order, since merging a course can add lines or change a sort value.
void TAffichageDebutCours::Ordonner()
{
    FOrdre.clear();
    FOrdre.reserve(FLignes.size());
    for (const auto& [cle, indice] : FParElement)
        FOrdre.push_back(indice);
    // FParElement walks (promotion, subject) in order: equal sort values keep that order.
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [this](size_t A, size_t B) {
        return FLignes[A].Donnees.ValeurTri < FLignes[B].Donnees.ValeurTri;
    });
}

// Gives a value for comparing sessions, not a clock time: the fraction counts from the day's first
// place. With 20 places a day and 2 an hour, place 22 is place 2 of its day, hence the date plus
// 1/24. For a course not laid on the grid, 0.999 stays just inside the last working day.
TDateTime TAffichageDebutCours::DebutCoursEnSemaine(const TCours& ACours, uint32_t ASemaine) const
{
    TBaseXiOV& base = FContexte.Base;
    const TParametresTemps& temps = *base.ParametresTemps();
    // A course placed but not laid on the grid sorts after every session of its week.
    if (ACours.Etat != TypeEtatCours::Impose && ACours.Etat != TypeEtatCours::Pose)
        return TDateTime(TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLeDernierJourOuvre(),
                                                                  int32_t(ASemaine), temps.PremiereDate())
                             .Valeur() +
                         0.999);
    const TypeJourOV jour = base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(ACours.Place);
    const double jourDate =
        TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), temps.PremiereDate()).Valeur();
    return TDateTime(jourDate + double(ACours.Place % std::max<uint32_t>(temps.PlacesParJour(), 1)) /
                                    (double(std::max<uint32_t>(temps.PlacesParHeure(), 1)) * 24.0));
}

// Writes the day, date and hour of a session. The day comes from the course's place whatever its
// state, while DebutCoursEnSemaine treats courses not laid on the grid apart.
QString TAffichageDebutCours::TexteSeance(const TCours& ACours, uint32_t ASemaine, bool AFin) const
{
    TBaseXiOV& base = FContexte.Base;
    const TParametresTemps& temps = *base.ParametresTemps();
    const uint32_t parJour = std::max<uint32_t>(temps.PlacesParJour(), 1);
    const TypeJourOV jour = base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(ACours.Place);
    const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), temps.PremiereDate());
    // The end uses the last place occupied, whose closing hour is then asked for. With 20 places a
    // day, place 22 and duration 4 give (22 + 4 - 1) % 20 = 5; the start gives 2. A zero duration
    // counts as 1, so the end cannot fall before the start.
    const uint32_t place = AFin ? (ACours.Place + std::max<uint32_t>(ACours.Duree, 1) - 1) % parJour : ACours.Place % parJour;
    const QString heure = base.LibelleHeure()
                              ? base.LibelleHeure()->GetLibelleHeure(
                                    AFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut, place)
                              : QString();
    return TJourOV::JourToStr(jour, true, false, true) + QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("dd mmm"), date, FormatSettingsFrancais()) + QLatin1Char(' ') +
           Txt_(u"SupConstà1") + QLatin1Char(' ') + heure;
}

QString TAffichageDebutCours::NomMatiere(uint32_t AMatiere) const
{
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FContexte.Parametres);
    return DonnerNomMatiereSelonParametres(TContexteMatieres{FContexte.Base, *client, {}}, AMatiere,
                                           TypeGenreAffichage::GA_Liste);
}

// Asks with the same list display kind as NomMatiere, so names and sort values are obtained for
// the same context.
int64_t TAffichageDebutCours::ValeurTriMatiere(uint32_t AMatiere) const
{
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FContexte.Parametres);
    return DonnerValeurTriMatiere(TContexteMatieres{FContexte.Base, *client, {}}, AMatiere, TypeGenreAffichage::GA_Liste);
}

QString TAffichageDebutCours::NomRessource(uint32_t ARessource) const
{
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FContexte.Parametres);
    return TNomsRessources(FContexte.Base, *client).NomRessource(ARessource, true, TypeGenreAffichage::GA_Liste);
}

// Numbers start at 1 in display order. The reference points into FLignes, so a further Initialiser
// or Clear may invalidate it.
const TypeAffichageDebutCours& TAffichageDebutCours::Ligne(int32_t N) const
{
    if (N < 1 || N > NombreLignes())
        return LigneVide();
    return FLignes[FOrdre[size_t(N - 1)]].Donnees;
}

// Tests the range itself because the empty line would read as "0" rather than as an empty text.
QString TAffichageDebutCours::StrNbSeanceDeLigne(int32_t N) const
{
    return N < 1 || N > NombreLignes() ? QString() : QString::number(Ligne(N).NbSeance);
}

// At 2 places an hour, 10 places are passed as 20 half places and read as 5h.
QString TAffichageDebutCours::StrDureeDeLigne(int32_t N) const
{
    if (N < 1 || N > NombreLignes())
        return {};
    QString texte;
    // The duration text counts half places.
    FContexte.Base.RequetesVisuParametresTemps()->DureeEnChaine(Ligne(N).Duree * 2, texte, QString());
    return texte;
}

// Returns the same ruler on later calls; the line keeps ownership, so the pointer lasts until the
// rulers are freed.
TSXSkinCustomDomaine* TAffichageDebutCours::EditeurDomaineDeLigne(int32_t N)
{
    if (N < 1 || N > NombreLignes() || !FListe)
        return nullptr;
    TLigne& ligne = FLignes[FOrdre[size_t(N - 1)]];
    if (!ligne.Editeur)
        CreerEditeur(ligne);
    return ligne.Editeur.get();
}

int32_t TAffichageDebutCours::NombreEditeursDomaine() const
{
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigne& L) { return L.Editeur != nullptr; }));
}

// Lines are appended and not moved in FLignes, so this number survives a new sort, unlike the
// display number N.
uint32_t TAffichageDebutCours::NumeroDeLigne(int32_t N) const
{
    return N < 1 || N > NombreLignes() ? 0 : uint32_t(FOrdre[size_t(N - 1)] + 1);
}

// Weeks start at 1; the test comes before the conversion to unsigned, which would turn a negative
// week into a huge one.
QString TAffichageDebutCours::TexteSemaine(int32_t ASemaine) const
{
    return ASemaine < 1 ? QString() : TexteSemaineAvecDates(FContexte.Base, uint32_t(ASemaine));
}

} // namespace orv
