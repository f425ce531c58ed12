/*
 * Builds iCalendar text for resources or for students, one calendar at a time, and either saves
 * each text to its own file or hands the texts back in memory. The generation methods turn their
 * list into calendars, ParcourirCalendriers walks them, and GenererCalendrier builds the text that
 * the caller then saves or collects. Resources are grouped by grid before the walk, whereas a
 * student's resources are looked up during it, with the cursor on that student. The calendar in
 * progress lives in members (lines, key, stamp, event count), so calls must not overlap. The table
 * of exported courses is emptied before each calendar, the caches of repeated texts once per call.
 */
#include "printing/ical/ExportIcal.h"

#include "printing/aides/CleUnique.h"
#include "printing/aides/RessourcesGrille.h"
#include "printing/ical/LignesIcal.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/ical/Messages.h"
#include "printing/ical/MethodesFuseauHoraire.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/JourFerie.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesDomaine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <set>

namespace orv {

namespace {

// Shows the progress box for the time of a generation and hides it on every way out.
class TGardeProgression
{
public:
    // A null box is accepted and turns the guard into a no-op, so callers need no test of their
    // own. The range is set before the box is shown.
    TGardeProgression(IProgression* AProgression, const QString& ATitre, uint32_t AMaximum)
        : FProgression(AProgression)
    {
        if (!FProgression)
            return;
        FProgression->SetChangeTitre(ATitre);
        FProgression->SetValeurMin(0);
        FProgression->SetValeurMax(AMaximum);
        FProgression->SetValeur(0);
        FProgression->Afficher();
    }
    ~TGardeProgression()
    {
        if (FProgression)
            FProgression->Masquer();
    }
    // A copy would hide the box when it is destroyed, while the first guard is still counting.
    TGardeProgression(const TGardeProgression&) = delete;
    TGardeProgression& operator=(const TGardeProgression&) = delete;
    void Progresser()
    {
        if (FProgression)
            FProgression->Progresser(1);
    }

private:
    IProgression* FProgression;
};

} // namespace

// ---- TExportIcal

TExportIcal::TExportIcal(const TypeDomaine& ADomaine, QString ARepertoire, bool AAvecDateCreation,
                         bool AGestionFuseauHoraire)
    : FAvecDateCreation(AAvecDateCreation),
      FDomaine(ADomaine),
      FRepertoire(std::move(ARepertoire)),
      FGestionFuseauHoraire(AGestionFuseauHoraire)
{
}

// Defined here because the header only forward-declares TLignesIcal: the owned lines can be
// deleted only where that type is complete.
TExportIcal::~TExportIcal() = default;

// The text starts with its own semicolon so that it can directly follow a property name, as in
// X-WR-CALNAME, before the colon.
QString TExportIcal::ParametreLangue()
{
    return QStringLiteral(";LANGUAGE=") + LoadResString(ExportIcal_RS_Langue);
}

// The clock set by the caller wins; without one the system's time is taken, in UTC. A caller that
// needs a local date converts the result itself, as NomFichierGenere does.
QDateTime TExportIcal::Maintenant() const
{
    return FHorloge ? FHorloge() : QDateTime::currentDateTimeUtc();
}

TDateTime TExportIcal::VersUtcSouple(TDateTime ALocal) const
{
    return TMethodesFuseauHoraire::TempsEnTempsUtcSouple(FFuseauHoraire, ALocal);
}

// ---- TExportIcalOV: calendars of a list

TExportIcalOV::TExportIcalOV(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TRenduCoursOV* ARenduCours,
                             QString ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AEstEleve,
                             bool AIgnorerCalendrierVide)
    : TExportIcal(ADomaine, std::move(ARepertoire), AAvecDateCreation, AGestionFuseauHoraire),
      FBase(ABase),
      FEstEleve(AEstEleve),
      FRenduCours(ARenduCours),
      FIgnorerCalendrierVide(AIgnorerCalendrierVide)
{
}

TExportIcalOV::~TExportIcalOV() = default;

TypeParametresAffichage TExportIcalOV::GetParamAffichage() const
{
    return TypeParametresAffichage{TypeParametreAffichage::PAI_NomTDOpt, TypeParametreAffichage::PAI_NomDiplome};
}

// For students the number is not looked at, so 0 will do. A genre without a caption of its own
// gives an empty title.
QString TExportIcalOV::TitreProgressionExportIcal(TBaseXiOV& ABase, bool AEstEleve, uint32_t ANumeroRessource)
{
    if (AEstEleve)
        return LoadResString(ExportIcal_RS_ProgressionEtudiants);
    switch (ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource)) {
    case TypeGenreRessource::Professeur: return LoadResString(ExportIcal_RS_ProgressionEnseignants);
    case TypeGenreRessource::Classe: return LoadResString(ExportIcal_RS_ProgressionPromotions);
    case TypeGenreRessource::Salle: return LoadResString(ExportIcal_RS_ProgressionSalles);
    default: return {};
    }
}

namespace {

// One calendar per grid of an existing resource.
std::vector<TExportIcalOV::TypeCalendrier> EnCalendriers(const TypeRessourcesParGrille& AGrilles)
{
    std::vector<TExportIcalOV::TypeCalendrier> r;
    r.reserve(AGrilles.size());
    // A grid without a main resource has nobody to name the calendar after and is dropped, so the
    // result can be shorter than the list of grids.
    for (const TypeRessourceGrille& g : AGrilles)
        if (g.NumeroRessourcePrincipale != 0)
            r.push_back({g.NumeroRessourcePrincipale, g.RessourcesUtiles});
    return r;
}

} // namespace

// Only one of the two lists is used: AEntrees for resources, ANumeros for students. Keeping both
// cases here lets the file and memory exports share the same walk.
void TExportIcalOV::ParcourirCalendriers(const std::vector<uint32_t>& ANumeros,
                                         const std::vector<TypeCalendrier>& AEntrees,
                                         const std::function<void(const TypeCalendrier&)>& AAction)
{
    if (!FEstEleve) {
        for (const TypeCalendrier& c : AEntrees)
            AAction(c);
        return;
    }
    TBaseXiOV& base = FBase;
    // Taken before the first Acceder, so that the cursor goes back to the caller's student even
    // when AAction throws.
    const TGardeCurseur garde{base.XiEleve()->_Courant()};
    for (const uint32_t eleve : ANumeros) {
        // A number that matches no student is passed over without a calendar; the progress count
        // then ends below its maximum, which was set from the whole list.
        if (!base.XiEleve()->_Courant()->Acceder(eleve))
            continue;
        // The lookup works on the current student, so it must come after Acceder.
        AAction(TypeCalendrier{eleve, RessourcesDeLEleveCourantSurDomaine(base, FDomaine)});
    }
}

// Common end of both file exports. True means that the folder was there or could be made, not that
// each file was written: refusals are gathered in FEchecsEcriture and the walk goes on. An
// exception from a calendar ends the walk and passes through to the caller.
bool TExportIcalOV::EcrireCalendriers(const std::vector<uint32_t>& ANumeros, const std::vector<TypeCalendrier>& AEntrees)
{
    // Emptied before the folder is tried, so that a false result does not leave the refusals of an
    // earlier export to be read.
    FEchecsEcriture.clear();
    FNomsDeLExport.clear();
    if (!QDir().mkpath(FRepertoire))
        return false;
    OublierRepetitions();
    // The caption follows the first calendar alone: a list that starts with a room and goes on
    // with teachers is announced as rooms.
    const uint32_t premier = FEstEleve ? 0 : (AEntrees.empty() ? 0 : AEntrees.front().NumeroRessourcePrincipale);
    TGardeProgression progression(FProgression, TitreProgressionExportIcal(FBase, FEstEleve, premier),
                                  uint32_t(FEstEleve ? ANumeros.size() : AEntrees.size()));
    ParcourirCalendriers(ANumeros, AEntrees, [this, &progression](const TypeCalendrier& ACalendrier) {
        InitialiserTableCours();
        EcrireFichierICAL(ACalendrier.NumeroRessourcePrincipale, ACalendrier.Ressources);
        progression.Progresser();
        FTableXiCours.clear();
    });
    return true;
}

// A list of another type counts as empty: the folder is still made, no calendar is written and the
// result is true.
bool TExportIcalOV::GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                                bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique)
{
    const auto* liste = dynamic_cast<const TListeExportIcalOV*>(&AListeAExporter);
    const std::vector<uint32_t> numeros = liste ? liste->FListeAExporter : std::vector<uint32_t>();
    FNomFichierAvecUID = ANomFichierAvecUID;
    FNomFichierAvecCleUnique = ANomFichierAvecCleUnique;
    TypeRessourcesParGrille grilles;
    // For students the grids stay empty on purpose, as the walk finds their resources itself.
    if (!FEstEleve)
        DeterminerRessourcesParGrille(FBase, numeros, AFiltreCours, true, grilles);
    return EcrireCalendriers(numeros, EnCalendriers(grilles));
}

bool TExportIcalOV::GenererICALTableauRessource(const std::vector<uint32_t>& AListeAExporter,
                                                TypeOptionsFiltreCours AFiltreCours, bool ANomFichierAvecUID,
                                                bool ANomFichierAvecCleUnique)
{
    FNomFichierAvecUID = ANomFichierAvecUID;
    FNomFichierAvecCleUnique = ANomFichierAvecCleUnique;
    TypeRessourcesParGrille grilles;
    if (!FEstEleve)
        DeterminerRessourcesParGrilleDeRessources(FBase, AListeAExporter, AFiltreCours, true, grilles);
    return EcrireCalendriers(AListeAExporter, EnCalendriers(grilles));
}

// The set both sorts the texts and merges equal ones, so ATabFlux can be shorter than the list and
// does not follow its order.
bool TExportIcalOV::GenererFluxICAL(const std::vector<uint32_t>& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                                    QStringList& ATabFlux)
{
    TypeRessourcesParGrille grilles;
    if (!FEstEleve)
        DeterminerRessourcesParGrille(FBase, AListeAExporter, AFiltreCours, false, grilles);
    std::set<QString> flux;
    // GenererCalendrier adds to this total and the return value below reads it, so it has to start
    // from zero on each call.
    FNombreEvenementsTotal = 0;
    OublierRepetitions();
    ParcourirCalendriers(AListeAExporter, EnCalendriers(grilles), [this, &flux](const TypeCalendrier& ACalendrier) {
        // Each calendar starts afresh: a resource asked twice gets its courses both times, so that
        // the two texts are one.
        InitialiserTableCours();
        flux.insert(QString::fromUtf8(GenererCalendrier(ACalendrier.NumeroRessourcePrincipale, ACalendrier.Ressources)));
    });
    FTableXiCours.clear();
    ATabFlux = QStringList(flux.begin(), flux.end());
    // With empty calendars ignored, three calendars of 0, 0 and 2 course events give true, and the
    // texts of the empty ones are still in ATabFlux. With 0, 0 and 0 the result is false.
    return !FIgnorerCalendrierVide || FNombreEvenementsTotal > 0;
}

void TExportIcalOV::OublierRepetitions()
{
    // The base or the zone may have changed since the last call.
    FContenus.clear();
    // The key is a bare time without its zone: after SetFuseauHoraire, a kept entry would give the
    // UTC text of the former zone.
    FHeuresUtc.clear();
    FModificationsUtc.clear();
}

void TExportIcalOV::InitialiserTableCours()
{
    FTableXiCours.clear();
}

// Asking also records: the first call for a course, week and calendar answers false and the next
// ones true, so ask once per event. If course 12 is found in week 3 through two resources of one
// calendar, the second find answers true; in week 4 it is new again.
bool TExportIcalOV::CoursDejaExporte(uint32_t ANumeroCours, uint32_t ASemaine)
{
    return !FTableXiCours.insert(TypeCoursExport{ANumeroCours, ASemaine, FNumeroRessourcePrincipale}).second;
}

// ---- one file

void TExportIcalOV::EcrireFichierICAL(uint32_t ANumeroRessourcePrincipale, const std::vector<uint32_t>& ARessources)
{
    const QByteArray texte = GenererCalendrier(ANumeroRessourcePrincipale, ARessources);
    // The count is set by GenererCalendrier, so the test must follow it. It counts course events,
    // so a calendar that holds nothing but holidays is left out too. No name is reserved for it,
    // and a file already in the folder under that name is not touched.
    if (FIgnorerCalendrierVide && FNombreEvenementsCalendrier == 0)
        return;
    const QString chemin =
        QDir(FRepertoire).filePath(NomUniqueDansLExport(NomFichierGenere(ANumeroRessourcePrincipale, QStringLiteral(" "))));
    // Written aside and put in place once whole: a calendar application never reads half a file,
    // and a calendar that cannot be written keeps its earlier file and holds back no other.
    if (TStatut s = EnregistrerFichierEntier(chemin, texte); !s)
        FEchecsEcriture << s.Message();
}

namespace {

// The name cut so that it holds at most AOctets bytes in the file system's encoding, never in
// the middle of a character.
QString CouperAuxOctets(QString ANom, qsizetype AOctets)
{
    // Bytes are measured again after each cut because characters differ in size: in UTF-8 "éé"
    // takes 4 bytes, so a limit of 3 leaves "é". A low surrogate goes together with its high half.
    // A limit of zero or less gives an empty name.
    while (!ANom.isEmpty() && QFile::encodeName(ANom).size() > AOctets)
        ANom.chop(ANom.size() >= 2 && ANom.at(ANom.size() - 1).isLowSurrogate() ? 2 : 1);
    return ANom;
}

const QString KExtensionIcal = QStringLiteral(".ics");

} // namespace

// ANom must end with the extension, which is cut off by length without a check. Names are compared
// in lower case because some file systems hold "Durand.ics" and "DURAND.ics" as one file, and the
// second calendar would replace the first.
QString TExportIcalOV::NomUniqueDansLExport(const QString& ANom)
{
    const QString base = ANom.chopped(KExtensionIcal.size());
    QString nom = ANom;
    for (int32_t n = 2; FNomsDeLExport.count(nom.toLower()) != 0; ++n) {
        const QString suffixe = QLatin1Char('_') + QString::number(n) + KExtensionIcal;
        // The base is cut again to make room for the suffix: "_2.ics" takes 6 bytes, which leaves
        // 249 of 255. Each try starts from the full base, so suffixes do not pile up: "a.ics",
        // "a_2.ics", "a_3.ics".
        nom = CouperAuxOctets(base, TFichierEntier::OctetsMaxNom - QFile::encodeName(suffixe).size()) + suffixe;
    }
    FNomsDeLExport.insert(nom.toLower());
    return nom;
}

QString TExportIcalOV::CleRessource(uint32_t ANumeroRessource, const QString& ASeparateur) const
{
    // A missing last element leaves a separator at the end: no file name or UID ends with a blank.
    return (FEstEleve ? TCleUnique::StrEleve(FBase, ANumeroRessource, ASeparateur)
                      : TCleUnique::StrRessource(FBase, ANumeroRessource, ASeparateur))
        .trimmed();
}

QString TExportIcalOV::NomFichierGenere(uint32_t ANumeroRessourcePrincipale, const QString& ASeparateur) const
{
    TBaseXiOV& base = FBase;
    QString s;
    if (FNomFichierAvecUID) {
        if (FEstEleve) {
            TypeEleve e;
            if (base.XiEleve()->TryGet(ANumeroRessourcePrincipale, e))
                s = e.Identifiant;
        } else {
            TypeRessource r;
            if (base.XiRessource()->TryGet(ANumeroRessourcePrincipale, r))
                s = r.Identifiant;
        }
        if (s.isEmpty())
            s = QStringLiteral(" ");
    }
    // The key also steps in when the identifier is missing or blank, whatever the options say.
    // Identifier "E12" with key "DURAND" gives "E12_DURAND" when both are asked for; without an
    // identifier the name is "DURAND" alone.
    if (FNomFichierAvecCleUnique || s.trimmed().isEmpty()) {
        const QString cle = CleRessource(ANumeroRessourcePrincipale, ASeparateur);
        s = s.trimmed().isEmpty() ? cle : s + QLatin1Char('_') + cle;
    }
    // The date is the local one: 23:30 UTC in a zone two hours ahead gives the next day's date.
    if (FAvecDateCreation)
        s += QLatin1Char('_') + Maintenant().toLocalTime().date().toString(QStringLiteral("dd-MM-yyyy"));
    // Must come before the removal below, which would otherwise drop the angle brackets: "<A>:1"
    // becomes "[A]1".
    s.replace(QLatin1Char('<'), QLatin1Char('[')).replace(QLatin1Char('>'), QLatin1Char(']'));
    static const QString interdits = QStringLiteral("?*,\"~/\\<>:|");
    s.removeIf([](QChar c) { return interdits.contains(c); });
    // A name pasted with a tab or a line break: a file name holds none.
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    // No hidden file (".bashrc.ics") nor name that begins with a blank: the leading dots and blanks go.
    qsizetype debut = 0;
    while (debut < s.size() && (s.at(debut) == QLatin1Char('.') || s.at(debut).isSpace()))
        ++debut;
    // Room is kept for the extension, so that the whole name fits the limit: 251 bytes out of 255.
    s = CouperAuxOctets(s.mid(debut).trimmed(), TFichierEntier::OctetsMaxNom - QFile::encodeName(KExtensionIcal).size());
    // A name made up of nothing but refused characters ends here. Several such calendars get the
    // same name, which NomUniqueDansLExport then numbers.
    if (s.isEmpty())
        s = QStringLiteral("Calendrier");
    return s + KExtensionIcal;
}

// ---- the period exported

TDateTime TExportIcalOV::PremierJourExporte() const
{
    const TParametresTemps& temps = *FBase.ParametresTemps();
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLePremierJourOuvre(),
                                                    int32_t(FDomaine.PremiereSemaine()), temps.PremiereDate());
}

TDateTime TExportIcalOV::DernierJourExporte() const
{
    const TParametresTemps& temps = *FBase.ParametresTemps();
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLeDernierJourOuvre(),
                                                    int32_t(FDomaine.DerniereSemaine()), temps.PremiereDate());
}

// ---- the calendar text

QByteArray TExportIcalOV::GenererCalendrier(uint32_t ANumeroRessourcePrincipale, const std::vector<uint32_t>& ARessources)
{
    // Set before any event is added: CoursDejaExporte puts this number in its key, and
    // EcrireFichierICAL reads the count afterwards.
    FNumeroRessourcePrincipale = ANumeroRessourcePrincipale;
    FNombreEvenementsCalendrier = 0;
    FCleCalendrier = CleRessource(ANumeroRessourcePrincipale, QStringLiteral(" "));
    FHorodatage = DateHeureUtcIcal(Maintenant());
    FSourceCalendrier = FairePossede<TLignesIcal>();
    // The lines exist only while this calendar is built, whatever way it ends.
    struct TFin
    {
        Possede<TLignesIcal>& Lignes;
        ~TFin() { Lignes.reset(); }
    } fin{FSourceCalendrier};

    TLignesIcal& l = *FSourceCalendrier;
    const QString langue = ParametreLangue();
    const TDateTime premier = PremierJourExporte();
    const TDateTime dernier = DernierJourExporte();
    l.Ajouter(QStringLiteral("BEGIN:VCALENDAR"));
    l.Ajouter(QStringLiteral("PRODID:") + QLatin1String(ProdIdIcal));
    l.Ajouter(QStringLiteral("VERSION:2.0"));
    l.Ajouter(QStringLiteral("METHOD:PUBLISH"));
    // The tolerant conversion is used because midnight itself can be skipped or repeated by a time
    // change. These two bounds are in UTC even when course times are not.
    l.Ajouter(QStringLiteral("X-CALSTART:") + DateHeureUtcIcal(VersUtcSouple(premier.PartieDate())));
    l.Ajouter(QStringLiteral("X-CALEND:") + DateHeureUtcIcal(VersUtcSouple(dernier.PartieDate())));

    QString nom = QStringLiteral("ORV - ") + FCleCalendrier;
    if (FEstEleve && !ARessources.empty()) {
        QStringList cles;
        for (const uint32_t r : ARessources)
            cles << TCleUnique::StrRessource(FBase, r, QStringLiteral(" ")).trimmed();
        nom += QStringLiteral(" (") + cles.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    const TParametresTemps& temps = *FBase.ParametresTemps();
    // Weeks count from 1: week 3 starts 14 days after PremiereDate. The offsets passed below are
    // days within their own week, so a first working day that falls one day into its week gives 1.
    const TDateTime debutPremiereSemaine(temps.PremiereDate().Valeur() + 7.0 * (int32_t(FDomaine.PremiereSemaine()) - 1));
    const TDateTime debutDerniereSemaine(temps.PremiereDate().Valeur() + 7.0 * (int32_t(FDomaine.DerniereSemaine()) - 1));
    nom += QStringLiteral(" - ") +
           TMethodesDomaineOV::ToStrDateOV(FDomaine, int32_t(premier.PartieDate() - debutPremiereSemaine),
                                           int32_t(dernier.PartieDate() - debutDerniereSemaine), temps.PremiereDate(),
                                           QStringLiteral("duau dd mm yyyy"));
    // The value alone is escaped, as the commas between resource keys have a meaning of their own
    // in iCalendar text.
    l.Ajouter(QStringLiteral("X-WR-CALNAME") + langue + QLatin1Char(':') + EchapperTexteIcal(nom));

    AjouterEvenements(ARessources);
    l.Ajouter(QStringLiteral("END:VCALENDAR"));
    FNombreEvenementsTotal += FNombreEvenementsCalendrier;
    // The bytes are made before fin is destroyed and frees the lines.
    return l.EnUtf8();
}

void TExportIcalOV::AjouterEvenements(const std::vector<uint32_t>& ARessources)
{
    TBaseXiOV& base = FBase;
    // Weeks form the outer loop, so courses come out week by week. Each is queried through a
    // domain of that single week, as a course is one event per week. A course shared by several of
    // the resources is met once for each of them.
    for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
        TypeDomaine uneSemaine;
        uneSemaine.Ajouter(semaine);
        if ((FDomaine & uneSemaine).EstVide())
            continue;
        for (const uint32_t ressource : ARessources)
            for (const uint32_t cours :
                 ListerCoursDeRessourceSurDomaine(base, ressource, false, false, false, 0, false, uneSemaine))
                AjouterEvenementCours(cours, semaine, ressource);
    }
    // Holidays depend on no resource: they are added once per calendar, after the courses, even
    // when ARessources is empty.
    TXiJourFerie& feries = *base.XiJourFerie();
    for (const uint32_t numero : feries.NumerosArticles()) {
        TypeJourFerie f;
        if (feries.TryGet(numero, f))
            AjouterEvenementFerie(numero, f.DateDebut, f.DateFin);
    }
}

} // namespace orv
