/*
 * Applies each line as it is read: ValiderTuple finds or creates the calendar, changes one period
 * and stores it through the calendar service, which leaves nothing for ValiderEtTransfererImport
 * to do. The period is chosen by position, not by label; FNumeroDomaine and FLibellePrecedent
 * carry that position from line to line, so the order of the lines matters. InitialiserImport
 * resets this state and has to run before the first line. In simulation a line is accepted before
 * the state or the base is touched.
 */
#include "exchange/genres/calendriers/ImportCalendrier.h"

#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/calendriers/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/base/Messages.h"
#include "exchange/ov/champs/ChampImportDomaineOV.h"
#include "exchange/ov/recherche/RechercheCalendriers.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportCalendrier, TImportOV)

namespace {

// The periods a calendar holds.
constexpr int32_t NombrePeriodesParCalendrier = 5;

} // namespace

TImportCalendrier::TImportCalendrier() = default;

TImportCalendrier::~TImportCalendrier() = default;

void TImportCalendrier::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    FCal = AjouterChampType(Creer<TChampImportString>(QStringLiteral("NOM"), false, 30));
    FPeriode = AjouterChampType(Creer<TChampImportString>(QStringLiteral("PERIODE"), true, 12));
    FSemaine = AjouterChampType(Creer<TChampImportDomaineOV>(QStringLiteral("DOMAINE"), false, 255));
}

void TImportCalendrier::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
    FNumeroDomaine = 0;
    // Needed beside the cleared name: a first line without calendar name equals the empty
    // FLibellePrecedent and would otherwise be taken for a following line, at position 1 instead
    // of 0.
    FPremiereLigne = true;
    FLibellePrecedent.clear();
    const TParametresTemps* temps = Base().ParametresTemps();
    FSemaine->SetParametresSemaines(temps != nullptr ? temps->PremiereDate() : TDateTime(), FSemainesCalendaires);
}

void TImportCalendrier::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

bool TImportCalendrier::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                     const TypeHandlerImportExport& AHandlerErreur)
{
    if (EnSimulation())
        return true;
    // A field counts as given only when a column is mapped to it and the line holds a value for
    // it.
    const auto donne = [&](const TChampImport* AChamp) {
        return ACorrespondance.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
    };
    // 1. The position: the first period on a new name, the next one on the same name.
    const QString nom = donne(FCal) ? FCal->Val().trimmed() : QString();
    if (FPremiereLigne || nom != FLibellePrecedent) {
        FNumeroDomaine = 0;
        FLibellePrecedent = nom;
        FPremiereLigne = false;
    } else {
        // Advances even if the line proves to have no period: S1, a blank and S2 under one name
        // take positions 0, 1 and 2, and position 1 keeps its content.
        ++FNumeroDomaine;
    }
    // 2. A line without period changes nothing.
    if (!donne(FPeriode))
        return true;
    const QString libellePeriode = FPeriode->Val();

    // A sixth consecutive line of one calendar would leave its five periods.
    if (FNumeroDomaine >= NombrePeriodesParCalendrier)
        return RefuserLigne(CodeImportPeriodeImpossible,
                            LoadResString(GenresCalendriers_RS_SixiemePeriode).arg(nom, libellePeriode), ANumeroLigne,
                            AHandlerErreur);

    // 3. The calendar, found or created.
    const TypeReponseRecherche calendrier = TrouverOuCreerCalendrier({Base(), FExtraction, {}}, nom);
    if (calendrier.Numero == 0)
        return RefuserLigne(CodeImportCalendrierIntrouvable,
                            Format(LoadResString(SupImportExportTableOV_RS_CodeCalendrierIntrouvable), {nom}), ANumeroLigne,
                            AHandlerErreur);
    CompterCreation(cles_rapport::Calendrier, calendrier.Cree, true);

    // 4. and 5. The period: its label and weeks, or its weeks alone.
    TypeCalendrier c = Base().XiCalendrier()->Get(calendrier.Numero);
    const auto genre = TypeGenreCalendrier(FNumeroDomaine);
    // A reference into c, so creation and nouveauLibelle must be worked out before the new label
    // is assigned.
    QString& libelle = c.LibPeriodes[size_t(genre)];
    // Without weeks in the line the domain is empty, so a label alone clears the weeks the period
    // had.
    const TypeDomaine semaines = donne(FSemaine) ? FSemaine->GetDomaine() : TypeDomaine();
    const bool creation = libelle.isEmpty();
    if (libelle == libellePeriode && c.Periode(genre) == semaines)
        return true;
    const bool nouveauLibelle = libelle != libellePeriode;
    libelle = libellePeriode;
    c.Periode(genre) = semaines;
    // 6. The calendar stored.
    const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        // c is a working copy: nothing changes in the base before this call. A failure comes back
        // as a status whose message ends the refusal text.
        DonnerServiceCalendrier(Base().ListeProxies())->Modifier(calendrier.Numero, c);
        return TStatut::Succes();
    });
    if (!statut)
        return RefuserLigne(CodeImportPeriodeImpossible,
                            Format(LoadResString(SupImportExportTableOV_RS_CodePeriodeImpossible), {libellePeriode}) +
                                QStringLiteral(" : ") + statut.Message(),
                            ANumeroLigne, AHandlerErreur);
    // Reached only once the calendar is stored. Filling an empty label is a creation; S1 renamed
    // T1, or S1 going from weeks 1..20 to 1..18, is a modification.
    if (nouveauLibelle && creation)
        AjouterCreationEntite(cles_rapport::Periode, true);
    else
        AjouterModificationEntite(cles_rapport::Periode, true);
    return true;
}

} // namespace orv
