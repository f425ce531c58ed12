#pragma once
// The iCalendar writer: the timetable of resources (teachers, classes, parts, options, groups,
// rooms) or of students as iCalendar 2.0 text, one calendar per resource, holding one event
// per course and per week the course takes place in, and one all-day event per public holiday
// or holiday period of the exported weeks, clipped to them. The calendars go to files of a
// folder (one ".ics" file per calendar, UTF-8 without byte-order mark) or stay in memory.
//
//   TExportIcalOV e(base, DomainePlein, &rendu, dossier, false, true, false, false);
//   e.SetFuseauHoraire("Europe/Paris");          // times in UTC, from Paris time
//   e.GenererICALTableauRessource({durand, martin}, filtre, false, true);
//
// Course times are floating local times, or UTC times when asked: a time that the change to or
// from summer time makes skipped or repeated stops the export (EExceptionFuseauHoraire); the
// files already written stay, the calendar being built is not written. An hour label of the
// base that does not read as a time of day stops it the same way (EExceptionExportIcal). A
// calendar that cannot be written (a full disk, a folder at its name) stops nothing: its earlier
// file stays whole, the others are written, and EchecsEcriture says each one with its reason.
// The file names of one export are each used once ("_2", "_3"... before ".ics"), hold no control
// character and are cut to the file system's 255 bytes. The calendars are read from the base
// handed in by the caller (the program world, the menu command or the save that runs the
// export); the cursors of that base the export moves are put back.
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

class QDateTime;

namespace orv {

class TBaseXiOV;
class TLignesIcal;
class TListeExportIcal;
class TRenduCoursOV;
struct IProgression;

// An export that cannot go on: an hour label that is no time of day, a file that cannot be
// written.
ORV_DECLARER_EXCEPTION(EExceptionExportIcal, Exception)

// The product identifier of every calendar.
inline constexpr char ProdIdIcal[] = "-//Sarvex//Orvanel//FR";

// The current instant; the clock of the event stamps and of the date in file names.
using THorlogeIcal = std::function<QDateTime()>;

class TExportIcal
{
public:
    TExportIcal(const TypeDomaine& ADomaine, QString ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire);
    virtual ~TExportIcal();
    TExportIcal(const TExportIcal&) = delete;
    TExportIcal& operator=(const TExportIcal&) = delete;

    // One file per calendar of the list in the folder; false (nothing written) when the folder
    // neither exists nor can be made.
    virtual bool GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                             bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) = 0;

    // ";LANGUAGE=" and the language of the texts.
    static QString ParametreLangue();

    // The zone of the local times, by IANA identifier; empty for the system's.
    void SetFuseauHoraire(const QByteArray& AFuseauHoraire) { FFuseauHoraire = AFuseauHoraire; }
    const QByteArray& FuseauHoraire() const { return FFuseauHoraire; }
    void SetHorloge(THorlogeIcal AHorloge) { FHorloge = std::move(AHorloge); }
    // The progress box the files are counted in (not owned); none by default.
    void SetProgression(IProgression* AProgression) { FProgression = AProgression; }
    // The calendars of the last generation that could not be written, each its refusal (the
    // file and the reason).
    const QStringList& EchecsEcriture() const { return FEchecsEcriture; }

protected:
    QDateTime Maintenant() const;
    // A local time of the zone in UTC, any time accepted (a skipped time moves forward).
    TDateTime VersUtcSouple(TDateTime ALocal) const;

    bool FAvecDateCreation;
    TypeDomaine FDomaine;
    // The lines of the calendar being built; exists only while one calendar is built.
    Possede<TLignesIcal> FSourceCalendrier;
    QString FRepertoire;
    bool FGestionFuseauHoraire;
    QByteArray FFuseauHoraire;
    THorlogeIcal FHorloge;
    IProgression* FProgression = nullptr;
    QStringList FEchecsEcriture;
};

class TExportIcalOV : public TExportIcal
{
public:
    struct TypeCoursExport
    {
        uint32_t NumeroCours = 0;
        uint32_t NumeroSemaine = 0;
        uint32_t NumeroRessourcePrincipale = 0;
        friend bool operator<(const TypeCoursExport& A, const TypeCoursExport& B)
        {
            return std::tie(A.NumeroCours, A.NumeroSemaine, A.NumeroRessourcePrincipale) <
                   std::tie(B.NumeroCours, B.NumeroSemaine, B.NumeroRessourcePrincipale);
        }
    };
    // One calendar: the resource or student it is for, and the resources whose courses fill it.
    struct TypeCalendrier
    {
        uint32_t NumeroRessourcePrincipale = 0;
        std::vector<uint32_t> Ressources;
    };
    // The (course, week, calendar) triples already written, each once.
    using TXiCoursExport = std::set<TypeCoursExport>;

    // ABase (the base the calendars are written from) and ARenduCours are not owned and outlive
    // the writer.
    TExportIcalOV(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TRenduCoursOV* ARenduCours, QString ARepertoire,
                  bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AEstEleve, bool AIgnorerCalendrierVide);
    ~TExportIcalOV() override;

    // AListeAExporter is a TListeExportIcalOV: ranks of the resource relations (classes
    // deployed), or student numbers.
    bool GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                     bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) override;
    // The same for resource numbers (classes deployed), or student numbers.
    bool GenererICALTableauRessource(const std::vector<uint32_t>& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                                     bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique);
    // Every calendar in memory (ranks, classes not deployed, or student numbers): ATabFlux gets
    // their texts sorted, each once. False only when empty calendars are ignored and no course
    // event at all was written; the texts are given all the same.
    bool GenererFluxICAL(const std::vector<uint32_t>& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                         QStringList& ATabFlux);

    // The file name of one calendar: identifier and/or unique key as the naming options ask, the
    // date with AAvecDateCreation, characters a file name cannot hold left out and control
    // characters blanked, cut to the file system's limit, then ".ics".
    QString NomFichierGenere(uint32_t ANumeroRessourcePrincipale, const QString& ASeparateur) const;
    // The unique key of a student or resource.
    QString CleRessource(uint32_t ANumeroRessource, const QString& ASeparateur) const;
    // The display parameters of the names of classes, parts and options in the texts.
    virtual TypeParametresAffichage GetParamAffichage() const;

    // The progress caption of a kind of calendar: students, or the kind of the resource.
    static QString TitreProgressionExportIcal(TBaseXiOV& ABase, bool AEstEleve, uint32_t ANumeroRessource);

private:
    // Runs AAction on each calendar, the student current for students' calendars.
    void ParcourirCalendriers(const std::vector<uint32_t>& ANumeros, const std::vector<TypeCalendrier>& AEntrees,
                              const std::function<void(const TypeCalendrier&)>& AAction);
    bool EcrireCalendriers(const std::vector<uint32_t>& ANumeros, const std::vector<TypeCalendrier>& AEntrees);
    void InitialiserTableCours();
    void OublierRepetitions();
    void EcrireFichierICAL(uint32_t ANumeroRessourcePrincipale, const std::vector<uint32_t>& ARessources);
    // ANom (".ics" at its end) made unique within the export: "_2", "_3"... before ".ics".
    QString NomUniqueDansLExport(const QString& ANom);
    QByteArray GenererCalendrier(uint32_t ANumeroRessourcePrincipale, const std::vector<uint32_t>& ARessources);
    void AjouterEvenements(const std::vector<uint32_t>& ARessources);
    void AjouterEvenementCours(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t ARessourceTrouvee);
    void AjouterContenuCours(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t ARessourceTrouvee);
    void AjouterEvenementFerie(uint32_t ANumeroFerie, TDateTime ADebutFerie, TDateTime AFinFerie);
    bool CoursDejaExporte(uint32_t ANumeroCours, uint32_t ASemaine);
    // The start or end of the course on its date, as written in DTSTART and DTEND.
    QString HeureCours(TDateTime ADate, const QString& ALibelleHeure);
    QString HeureLocaleEnUtc(TDateTime ALocal);
    TDateTime PremierJourExporte() const;
    TDateTime DernierJourExporte() const;

    TBaseXiOV& FBase;
    TXiCoursExport FTableXiCours;
    // The file names the export has used, in lower case.
    std::set<QString> FNomsDeLExport;
    bool FEstEleve;
    bool FNomFichierAvecUID = false;
    bool FNomFichierAvecCleUnique = true;
    uint32_t FNumeroRessourcePrincipale = 0;
    const TRenduCoursOV* FRenduCours;
    bool FIgnorerCalendrierVide;
    // Course events written in the calendar being built, and in the whole call.
    uint32_t FNombreEvenementsCalendrier = 0;
    uint32_t FNombreEvenementsTotal = 0;
    // Computed once a calendar, as every event repeats them: the unique key of its resource and
    // the stamp.
    QString FCleCalendrier;
    QString FHorodatage;
    // What repeats from week to week, kept for the export: the content lines of a course as
    // found through a resource for a calendar with the same relations of the course in force
    // (key: course, resource found, calendar, those relations), and the UTC text of a local time.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t, std::vector<uint32_t>>, QStringList> FContenus;
    std::map<double, QString> FHeuresUtc;
    std::map<double, QString> FModificationsUtc;
};

} // namespace orv
