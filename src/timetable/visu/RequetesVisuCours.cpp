/*
 * Builds the short texts shown for one course from its record, the week grid and the label
 * helpers. The course is read in two ways: with Get, which raises for an unknown number, or with
 * GetArticle and a null test, which leads to an empty text. A place counts through the whole week,
 * so it is split into a day and a position within that day. Creator and last modifier share one
 * method, and the dates of the weeks rest on day offsets from the grid's first date.
 */
#include "timetable/visu/RequetesVisuCours.h"

#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/visu/Messages.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

// Modifications before this date (1 January 1995) are not shown.
constexpr double DateModifMinimale = 34700.0;

} // namespace

// Stores the pointers as given, without taking ownership or testing for null; the objects must
// outlive this one.
TRequetesVisuCours::TRequetesVisuCours(TXiCours* AXiCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
                                       TParametresTemps* AParametresTemps,
                                       TRequetesParametresTemps* ARequetesParametresTemps,
                                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                       TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                       TParametresLibelleHeure* ALibelleHeure)
    : FXiCours(AXiCours), FXiCopieUtilisateur(AXiCopieUtilisateur), FParametresTemps(AParametresTemps),
      FRequetesParametresTemps(ARequetesParametresTemps), FRequetesVisuParametresTemps(ARequetesVisuParametresTemps),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur), FLibelleHeure(ALibelleHeure)
{
}

int32_t TRequetesVisuCours::DecalageDuJour(uint8_t AJour) const
{
    // Subtracts the first date from the date of that day in week 1. With a Monday as first date,
    // Tuesday gives 1.
    const TDateTime premiere = FParametresTemps->PremiereDate();
    return int32_t(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, 1, premiere).Valeur() - premiere.Valeur());
}

QString TRequetesVisuCours::StrDureeDuCours(uint32_t ANumeroCours) const
{
    const TypeCours c = FXiCours->Get(ANumeroCours);
    QString r;
    // The helper receives twice the number of places: on a grid of two places an hour, a course of
    // one place passes 2 and reads " 0h30", with a leading space.
    FRequetesVisuParametresTemps->DureeEnChaine(c.Duree * 2, r, QString());
    return r;
}

QString TRequetesVisuCours::StrModifiant(TypeGenreModifiant AGenreModifiant, uint32_t ANumeroModifiant,
                                         const TypeParametresAffichage& AParametres) const
{
    // The kind tells which table the number belongs to, so the two must come from the same pair of
    // fields. For a user the display parameters have no effect; any other kind is read as a
    // teacher.
    if (AGenreModifiant == TypeGenreModifiant::dmUtilisateur)
        return FXiCopieUtilisateur->Get(ANumeroModifiant).Nom;
    const QString r =
        FRequetesVisuProfesseur->GetNomEnseignantSelonParametres(ANumeroModifiant, AParametres, QStringLiteral(" - "));
    // The test is on the text, so number 0 and a deleted teacher both end here instead of raising.
    return r.isEmpty() ? LoadResString(Visu_RS_EnseignantInconnu) : r;
}

QString TRequetesVisuCours::StrDernierModifiantDuCours(uint32_t ANumeroCours,
                                                       const TypeParametresAffichage& AParametres) const
{
    const TypeCours c = FXiCours->Get(ANumeroCours);
    return StrModifiant(c.GenreDernierModifiant, c.DernierModifiant, AParametres);
}

QString TRequetesVisuCours::StrCreateurDuCours(uint32_t ANumeroCours, const TypeParametresAffichage& AParametres) const
{
    const TypeCours c = FXiCours->Get(ANumeroCours);
    return StrModifiant(c.GenreCreateur, c.Createur, AParametres);
}

QString TRequetesVisuCours::StrEffectifSaisiDuCours(uint32_t ANumeroCours) const
{
    const TypeCours c = FXiCours->Get(ANumeroCours);
    return c.EffectifCours == 0 ? QString() : QString::number(c.EffectifCours);
}

QString TRequetesVisuCours::StrDebutDateDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const
{
    const TypeCours c = FXiCours->Get(ANumeroCours);
    int32_t premierJour = 0;
    int32_t dernierJour = 0;
    TypeDomaine semaines;
    // The potential weeks replace the course's own weeks when those are empty, before the cut with
    // ADomaine. A course whose own weeks all lie outside ADomaine therefore keeps an empty result
    // and does not fall back on its potential weeks.
    if (c.Place == FParametresTemps->NONPLACE()) {
        semaines = (c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours) & ADomaine;
        const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
        premierJour = DecalageDuJour(jours.RecupererLePremierJourOuvre());
        dernierJour = DecalageDuJour(jours.RecupererLeDernierJourOuvre());
    } else {
        semaines = c.DomaineCours & ADomaine;
        // Equal first and last offsets reduce each week to the single day of the course.
        premierJour = dernierJour = DecalageDuJour(FRequetesParametresTemps->PlaceDansLaGrilleEnJourOV(c.Place));
    }
    return TMethodesDomaineOV::ToStrDatesOV(semaines, premierJour, dernierJour, FParametresTemps->PremiereDate(),
                                            QStringLiteral("au dd mmm"), QStringLiteral(", "));
}

QString TRequetesVisuCours::StrDateModifDuCours(uint32_t ANumeroCours) const
{
    const TArticle<TypeCours>* a = ANumeroCours != 0 ? FXiCours->GetArticle(ANumeroCours) : nullptr;
    // A course never modified has a date below the limit and so gives an empty text too.
    if (!a || a->Contenu.DateModif.Valeur() < DateModifMinimale)
        return QString();
    const TDateTime modif = a->Contenu.DateModif;
    // Compares whole days, without the time: today at 06:00 reads "06:00:00", an earlier day reads
    // "14/03/2020 12:00:00".
    const bool aujourdhui = modif.PartieDate().Valeur() == Date().Valeur();
    return FormatDateTime(aujourdhui ? QStringLiteral("tt") : QStringLiteral("c"), modif, FormatSettingsFrancais());
}

QString TRequetesVisuCours::StrPlaceDuCours(uint32_t ANumeroCours, bool AAvecJour, bool AAvecHeureDebut,
                                            bool AAvecHeureFin) const
{
    const TArticle<TypeCours>* a = ANumeroCours != 0 ? FXiCours->GetArticle(ANumeroCours) : nullptr;
    // The unplaced value must be caught before the remainder below, which would turn it into an
    // ordinary position in the day.
    if (!a || a->Contenu.ParenteCours == TypeParenteCours::CoursPere || a->Contenu.Place == FParametresTemps->NONPLACE())
        return QString();
    const TypeCours& c = a->Contenu;
    // Position within the day: with 20 places a day, place 21 gives 1, the second place of the
    // second day.
    const uint32_t p = c.Place % FParametresTemps->PlacesParJour();
    const QChar blanc(QLatin1Char(' '));
    QString r;
    if (AAvecJour)
        r = TJourOV::JourToStr(FRequetesParametresTemps->PlaceDansLaGrilleEnJourOV(c.Place), false, false, false);
    if (AAvecHeureDebut) {
        // A non-empty text means that the day is already written: "de" follows it when an end is
        // to come, "à" otherwise. Without a day, a start with an end still gets "de" and its
        // leading blank, as in " de 08h00 à 10h00".
        if (!r.isEmpty())
            r += blanc + Txt_(AAvecHeureFin ? u"SupConstDe" : u"SupConstà1") + blanc;
        else if (AAvecHeureFin)
            r += blanc + Txt_(u"SupConstDe") + blanc;
        r += FLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, p);
    }
    if (AAvecHeureFin) {
        if (!r.isEmpty())
            r += blanc + Txt_(u"SupConstà1") + blanc;
        // The end is the end of the last place occupied, hence the minus one: from position 0 with
        // a duration of 4, that is position 3, which ends at 10h00.
        r += FLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, p + c.Duree - 1);
    }
    return r;
}

} // namespace orv
