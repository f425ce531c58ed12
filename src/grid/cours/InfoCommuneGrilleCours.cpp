/*
 * Lays out the days of a course grid from the base's time settings and converts between weekdays,
 * columns and places. The constructor numbers the worked days once in FJoursGrille; ColonneDuJour
 * reads that table directly, JourGrilleEnJourOV searches it backwards, and PositionEnPlace goes
 * from slice to day, then to column and place. Preferences, locked weeks and hour labels are
 * instead fetched at each call.
 */
#include "grid/cours/InfoCommuneGrilleCours.h"

#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/cours/ServiceLibelleHeure.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/tables/RelationParenteCours.h"

#include <utility>

namespace orv {

namespace {
// Replaces an empty factory with one that makes the course diagnosis, so the base class receives a
// callable one either way.
TFabriqueDiagnosticGrille DiagnosticParDefaut(TFabriqueDiagnosticGrille AClasse)
{
    if (AClasse)
        return AClasse;
    return [](IContexteGrille* AContexte) { return FairePossede<TDiagnosticGrilleCours>(AContexte); };
}
} // namespace

TInfoCommuneGrilleCours::TInfoCommuneGrilleCours(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes,
                                                 IPreferencesGrilleCours* APreferences,
                                                 TFabriqueDiagnosticGrille AClasseDiagnostic)
    : TInfoCommuneGrillePlace(DiagnosticParDefaut(std::move(AClasseDiagnostic))), FXiB(AXiB), FParametresUtilisateur(APreferences)
{
    // -1 marks a day that is not worked; the loop below overwrites it for worked days only.
    FJoursGrille.fill(-1);
    const TParametresTemps& t = *FXiB->ParametresTemps();
    FNbHorairesMaster = int32_t(t.PlacesParJour());
    FNbPlagesMaster = 1;
    FTailleSequenceMaster = int32_t(t.PlacesParHeure());
    int32_t colonne = 0;
    // Columns are consecutive whatever days are skipped: Monday to Saturday worked gives 0 to 5
    // and leaves Sunday at -1, while without Wednesday, Thursday would take column 2.
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (t.JoursOuvres().EstUnJourOuvre(j))
            FJoursGrille[j] = colonne++;
    FNbJoursMaster = colonne;
    Abonner(AAbonnes);
}

TInfoCommuneGrilleCours::~TInfoCommuneGrilleCours() = default;

TypePreferencesGrilleCours TInfoCommuneGrilleCours::ParametresUtilisateur() const
{
    // Without a preferences object, default-constructed values apply.
    return FParametresUtilisateur ? FParametresUtilisateur->PreferencesGrilleCours() : TypePreferencesGrilleCours{};
}

void TInfoCommuneGrilleCours::SetServiceLibelleHeure(IPtr<IServiceLibelleHeure> AService)
{
    FServiceLibelleHeure = std::move(AService);
}

uint32_t TInfoCommuneGrilleCours::PlacesParJour() const
{
    return FXiB->ParametresTemps()->PlacesParJour();
}

uint32_t TInfoCommuneGrilleCours::NonPlace() const
{
    return FXiB->ParametresTemps()->NONPLACE();
}

TypeDomaine TInfoCommuneGrilleCours::GetDomaineSelection(const TypeDomaine& ADomaineParDefaut) const
{
    // Takes the locked weeks out of the default ones: 1 to 10 with 1 and 2 locked leaves 3 to 10.
    // The result may be empty.
    return TypeDomaine(ADomaineParDefaut.Masquee() & ~FXiB->ParametresTemps()->DomaineVerrouillage().FValeur);
}

bool TInfoCommuneGrilleCours::EstMemeCours(uint32_t ANumero1, uint32_t ANumero2) const
{
    // Not symmetric: a parent given first matches its child, but a child given first does not
    // match its parent. The test on 0 keeps a null number from passing as a parent.
    return ANumero1 == ANumero2 || (ANumero1 != 0 && FXiB->XiRelationParenteCours()->NumeroDuPere(ANumero2) == ANumero1);
}

QString TInfoCommuneGrilleCours::GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const
{
    if (AHoraire < 0 || FXiB->LibelleHeure() == nullptr)
        return {};
    return FXiB->LibelleHeure()->GetLibelleHeure(APourFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut,
                                                 uint32_t(AHoraire));
}

void TInfoCommuneGrilleCours::SetLabelHoraire(bool APourFin, TypeHoraire AHoraire, const QString& ALabel)
{
    // Labels are read from the base but changed through the service given to
    // SetServiceLibelleHeure; a negative row is ignored.
    if (AHoraire >= 0)
        ModifierHoraire(FServiceLibelleHeure.get(), APourFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut,
                        uint32_t(AHoraire), ALabel);
}

uint32_t TInfoCommuneGrilleCours::PositionEnPlace(const TypePosition& APosition) const
{
    const std::vector<int32_t> tranches = APosition.Tranches.CopierVersTableau();
    // Only the first slice decides the day; with no slice, -1 is passed instead.
    const TypeJourOV jour = GetJourOV(APosition.Plage, tranches.empty() ? -1 : tranches.front());
    const int32_t colonne = ColonneDuJour(jour);
    // A day that is not worked or a negative row has no place. Otherwise, with 20 places a day,
    // column 2 and row 4 give 2 x 20 + 4 = 44.
    if (colonne < 0 || APosition.HoraireDebut < 0)
        return NonPlace();
    return uint32_t(JourHoraireEnPlace(colonne, APosition.HoraireDebut));
}

TypeJourOV TInfoCommuneGrilleCours::JourGrilleEnJourOV(int32_t AColonne) const
{
    // The test on AColonne matters because days not worked hold -1: without it, column -1 would
    // match the first of them.
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (FJoursGrille[j] == AColonne && AColonne >= 0)
            return j;
    // Sunday is also the answer for an unknown column, so getting it does not prove that the grid
    // shows Sundays.
    return JourDimanche;
}

int32_t TInfoCommuneGrilleCours::ColonneDuJour(TypeJourOV AJour) const
{
    // The range is checked first because the day indexes the table.
    return AJour >= JourLundi && AJour <= JourDimanche ? FJoursGrille[AJour] : -1;
}

bool TInfoCommuneGrilleCours::RemplirLibellesJour(const TParametresTemps& AParametres, TypeJourOV AJour,
                                                  const TypeDomaine& ADomaine, QString& ATexteCourt, QString& ATexteLong)
{
    // On refusal both texts are left as the caller passed them.
    if (AJour < JourLundi || AJour > JourDimanche || !AParametres.JoursOuvres().EstUnJourOuvre(AJour))
        return false;
    // A date makes sense for exactly one week: Monday of week 5 alone gives 28 September when week
    // 1 starts on 31 August. Several weeks, or none, give the day's name.
    if (ADomaine.NombreSemaines() == 1) {
        const TDateTime date =
            TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ADomaine.PremiereSemaine()), AParametres.PremiereDate());
        ATexteLong = FormatDateTime(QStringLiteral("ddd dd mmmm"), date, FormatSettingsFrancais());
        ATexteCourt = FormatDateTime(QStringLiteral("ddd dd"), date, FormatSettingsFrancais());
    } else {
        ATexteLong = TJourOV::JourToStr(AJour, true, false, true);
        ATexteCourt = TJourOV::JourToStr(AJour, false, false, true);
    }
    return true;
}

} // namespace orv
