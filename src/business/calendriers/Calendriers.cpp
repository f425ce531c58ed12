/*
 * Works on the calendars of an open base: changes go through the calendar service and come back as
 * a TStatut, while look-ups read the calendar table directly. Some functions read a copy of a
 * record and leave the table's cursor alone; others move the cursor or depend on where it stands,
 * so the order of calls matters for those. The week texts combine the base's first date and
 * working days with a numbering setting kept here for the whole process.
 */
#include "business/calendriers/Calendriers.h"

#include "business/parcours/GardeCurseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "core/serialisation/StatutResultat.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

// One value for all open bases, not saved here; ReinitialiserCalendriers puts it back to false.
bool GNumerotationCalendaire = false;

TXiCalendrier* TableCalendriers(TBaseXiOV& ABase)
{
    return ABase.XiCalendrier();
}

IPtr<IServiceCalendrier> ServiceCalendrierOuvert(TBaseXiOV& ABase)
{
    return DonnerServiceCalendrier(ABase.ListeProxies());
}

// The searches below follow this order and stop at the first match, so P1 wins over P2 when both
// would do.
constexpr TypeGenreCalendrier PeriodesCalendrier[] = {TypeGenreCalendrier::P1, TypeGenreCalendrier::P2,
                                                      TypeGenreCalendrier::P3, TypeGenreCalendrier::P4,
                                                      TypeGenreCalendrier::P5};

// Only an empty label falls back to the default name; a label made of blanks is kept as it is.
QString NomDePeriode(const TypeCalendrier& ACalendrier, TypeGenreCalendrier APeriode)
{
    const QString& nom = ACalendrier.LibPeriodes[size_t(APeriode)];
    return nom.isEmpty() ? NomPeriodeParDefaut(APeriode) : nom;
}

bool EstRessourceACalendrier(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

// The calendar of a class, TD part or option, 0 for any other resource or a missing calendar.
uint32_t CalendrierDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ANumeroRessource, r) || !EstRessourceACalendrier(r.Genre))
        return 0;
    // The number stored in the resource is checked against the table, which lets
    // PeriodesDeRessource call Get on the result without a test of its own.
    return TableCalendriers(ABase)->Existe(r.NumeroCalendrier) ? r.NumeroCalendrier : 0;
}

// Gives the date of the first or last working day of the week, counted from the grid's first date;
// the ends of a week therefore follow the base's working days, not a fixed Monday and Sunday.
TDateTime DateJourSemaine(TBaseXiOV& ABase, uint32_t ASemaine, bool ADernier)
{
    TParametresTemps* grille = ABase.ParametresTemps();
    const TJoursOuvres& jours = grille->JoursOuvres();
    const TypeJourOV jour = ADernier ? jours.RecupererLeDernierJourOuvre() : jours.RecupererLePremierJourOuvre();
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), grille->PremiereDate());
}

// What a failure of the calendar service says when it gives no reason of its own.
QString MsgEchecServiceCalendriers()
{
    return QStringLiteral("Le service des calendriers a échoué sans donner de raison.");
}

QString TexteDate(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

} // namespace

// ---- user setting

bool NumerotationSemainesCalendaire()
{
    return GNumerotationCalendaire;
}

void DefinirNumerotationSemainesCalendaire(bool AValeur)
{
    GNumerotationCalendaire = AValeur;
}

void ReinitialiserCalendriers()
{
    GNumerotationCalendaire = false;
}

// ---- service wrappers

TStatut CreerCalendrier(TBaseXiOV& ABase, const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut)
{
    return StatutDeAppel(MsgEchecServiceCalendriers(), [&] {
        uint32_t numero = 0;
        ServiceCalendrierOuvert(ABase)->Creer(ALibelle, ANumeroModele, AEstParDefaut, numero);
        // On success the table's cursor stands on the new calendar, where LibelleCalendrierCourant
        // and NomPeriodeCourante will read it. A number that the table cannot reach is reported as
        // a failure, even though the service call returned.
        return TableCalendriers(ABase)->_Courant()->Acceder(numero)
                   ? TStatut::Succes()
                   : TStatut::Echec(QStringLiteral("L'article créé est introuvable."));
    });
}

TStatut ModifierCalendrierViaService(TBaseXiOV& ABase, uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier)
{
    return StatutDeAppel(MsgEchecServiceCalendriers(), [&] {
        ServiceCalendrierOuvert(ABase)->Modifier(ANumeroCalendrier, ACalendrier);
        // Unlike a creation, this neither reads the table again nor moves the cursor: success
        // means that the service call returned.
        return TStatut::Succes();
    });
}

TStatut SupprimerCalendriers(TBaseXiOV& ABase, const TNumerosCalendrier& ACalendriers)
{
    // An empty selection succeeds without any call to the service.
    if (ACalendriers.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgEchecServiceCalendriers(), [&] {
        // The whole selection goes in one call that asks to continue after an error, so a failure
        // does not prove that nothing was deleted.
        const IPtr<IResultat> r = ServiceCalendrierOuvert(ABase)->SupprimerTableau(
            ACalendriers, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgEchecServiceCalendriers());
    });
}

// Sorts the selection into unused calendars, which go to ASupprimer, the default calendar if it is
// in use, and the other used ones, which are only counted. The text and the need for a question
// follow from these three groups; nothing is deleted here.
TypeMessageSuppressionCalendriers MessageSuppressionCalendriers(TBaseXiOV& ABase,
                                                                const TNumerosCalendrier& ACalendriers)
{
    TypeMessageSuppressionCalendriers m;
    const uint32_t parDefaut = TableCalendriers(ABase)->NumeroDuCalendrierParDefaut();
    const QString ligne = QStringLiteral("\r\n");
    bool defautRefuse = false;
    uint32_t utilises = 0;
    for (uint32_t c : ACalendriers) {
        // Use is tested first: a default calendar that no resource uses is listed for deletion
        // like any other.
        if (!CalendrierEstUtilise(ABase, c))
            m.ASupprimer.push_back(c);
        else if (c != 0 && c == parDefaut)
            defautRefuse = true;
        else
            ++utilises;
    }
    // This line comes first and stays in front of whichever text is added below.
    if (defautRefuse)
        m.Texte = Txt_(u"EcrCalenSuppressionImpossibleDefaut") + ligne;
    const size_t n = ACalendriers.size(), d = m.ASupprimer.size();
    // The plain question also serves when the default calendar is the only obstacle: of 3
    // calendars with the default in use and 2 free, d is 2 and utilises 0, so the refusal line is
    // followed by the question for the two others.
    if (d == n || (d > 0 && utilises == 0)) {
        m.Texte += Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                   + (d == 1 ? Txt_(u"SupAffCalendrierSuppressionDuCalSelectionne")
                             : Txt_(u"SupAffCalendrierSuppressionDesCalSelectionnes"));
        m.Question = true;
    } else if (d == 0) {
        // Nothing can be deleted, so no question is asked. If the default calendar was the only
        // one selected, utilises is 0 and its own refusal line is the whole text.
        if (utilises > 0)
            m.Texte += Txt_(u"SupConstSuppression_impossible_:4") + QLatin1Char(' ') + ligne
                       + (utilises == 1 ? Txt_(u"SupAffCalendrierILEstUtilise") : Txt_(u"SupAffCalendrierILsSontUtilises"));
    } else {
        m.Texte += (utilises == 1 ? Txt_(u"SupAffCalendrierUnCalendrierSur")
                                  : QString::number(utilises) + QLatin1Char(' ') + Txt_(u"SupAffCalendrierCalendriersSur"));
        // The default calendar already has its line, so it is left out of the total: with 4
        // selected, the default in use, 1 other used and 2 free, the text says 1 out of 3.
        m.Texte += QLatin1Char(' ') + QString::number(n - (defautRefuse ? 1 : 0)) + QLatin1Char(' ')
                   + (utilises == 1 ? Txt_(u"SupConstEst_utilisé_!4") : Txt_(u"SupConstSont_utilisés_!4")) + ligne
                   + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    }
    return m;
}

// ---- look-ups

bool AccederCalendrierParLibelle(TBaseXiOV& ABase, const QString& ALibelle)
{
    TXiCalendrier* t = TableCalendriers(ABase);
    // The comparison is exact, with case and blanks. Records are read as copies, so the cursor
    // moves only on a match and stays where it was when no label fits.
    for (uint32_t n : t->FIndexParLibelle->NumerosArticles()) {
        TypeCalendrier c;
        if (t->TryGet(n, c) && c.Libelle == ALibelle)
            return t->_Courant()->Acceder(n);
    }
    return false;
}

bool DomaineDePeriodeParNoms(TBaseXiOV& ABase, const QString& ACalendrier, const QString& APeriode,
                             TypeDomaine& ADomaine)
{
    // Emptied first, so that a caller who ignores a false result does not keep an earlier domain.
    ADomaine = DomaineVide;
    TXiCalendrier* t = TableCalendriers(ABase);
    // Taken before the look-up, because AccederCalendrierParLibelle moves the cursor of this same
    // table.
    TGardeCurseur garde(t->_Courant());
    if (!AccederCalendrierParLibelle(ABase, ACalendrier))
        return false;
    // A reference into the cursor's record, not a copy: the cursor must not move while the loop
    // reads it.
    const TypeCalendrier& c = t->_Courant()->Contenu;
    const QString cherche = APeriode.trimmed().toUpper();
    // Case and outer blanks do not count, so " trimestre 1 " finds "Trimestre 1". Only labels
    // stored in the calendar are compared: a period without one is not found by its default name,
    // nor by an empty search.
    for (TypeGenreCalendrier p : PeriodesCalendrier)
        if (c.LibPeriodes[size_t(p)].trimmed().toUpper() == cherche && !c.LibPeriodes[size_t(p)].isEmpty()) {
            ADomaine = c.Periode(p);
            return true;
        }
    return false;
}

bool CalendrierEstUtilise(TBaseXiOV& ABase, uint32_t ANumeroCalendrier)
{
    if (ANumeroCalendrier == 0)
        return false;
    TXiRessource* ressources = ABase.XiRessource();
    TypeRessource masque;
    // Only the calendar number is filled in, as the key for the index by calendar.
    masque.NumeroCalendrier = ANumeroCalendrier;
    for (uint32_t n : ressources->FIndexParCalendrier->TrouverNumeros(masque)) {
        TypeRessource r;
        // A resource of another kind may carry this number too; it does not count as use, in line
        // with CalendrierDeRessource.
        if (ressources->TryGet(n, r) && EstRessourceACalendrier(r.Genre))
            return true;
    }
    return false;
}

uint32_t NombrePeriodes(TBaseXiOV& ABase, uint32_t ANumeroCalendrier, bool AbToutes)
{
    // The length of PeriodesCalendrier, given without reading the calendar, so even an unknown
    // number gets 5.
    if (AbToutes)
        return 5;
    TypeCalendrier c;
    if (!TableCalendriers(ABase)->TryGet(ANumeroCalendrier, c))
        return 0;
    uint32_t n = 0;
    // Counts the periods that have weeks, wherever they stand: with P1 and P3 filled and the
    // others empty, the result is 2.
    for (TypeGenreCalendrier p : PeriodesCalendrier)
        if (!c.Periode(p).EstVide())
            ++n;
    return n;
}

QString LibelleCalendrier(TBaseXiOV& ABase, uint32_t ANumeroCalendrier)
{
    TypeCalendrier c;
    return ANumeroCalendrier != 0 && TableCalendriers(ABase)->TryGet(ANumeroCalendrier, c) ? c.Libelle : QString();
}

QString LibelleCalendrierCourant(TBaseXiOV& ABase)
{
    // With no current calendar the number is 0 and the text is empty.
    return LibelleCalendrier(ABase, TableCalendriers(ABase)->_Courant()->Numero());
}

QString NomPeriodeParDefaut(TypeGenreCalendrier APeriode)
{
    switch (APeriode) {
    case TypeGenreCalendrier::P1:
        return Txt_(u"SupConstPériode_14");
    case TypeGenreCalendrier::P2:
        return Txt_(u"SupCalenPeriode2");
    case TypeGenreCalendrier::P3:
        return Txt_(u"SupCalenPeriode3");
    case TypeGenreCalendrier::P4:
        return Txt_(u"SupCalenPeriode4");
    case TypeGenreCalendrier::P5:
        return Txt_(u"SupCalenPeriode5");
    }
    // Reached by a value outside P1 to P5, which gets an empty name.
    return QString();
}

// Reads the calendar under the cursor, so the caller must have placed it;
// StrPeriodeDuCalendrierNumero does the same from a number and leaves the cursor alone.
QString NomPeriodeCourante(TBaseXiOV& ABase, TypeGenreCalendrier APeriode)
{
    TGestionCourant<TypeCalendrier>* c = TableCalendriers(ABase)->_Courant();
    if (c->Numero() == 0)
        return NomPeriodeParDefaut(APeriode);
    return NomDePeriode(c->Contenu, APeriode);
}

QString TStrCalendrier::StrPeriodeDuCalendrierNumero(TBaseXiOV& ABase, uint32_t ACalendrier,
                                                     TypeGenreCalendrier APeriode)
{
    TypeCalendrier c;
    if (!TableCalendriers(ABase)->TryGet(ACalendrier, c))
        return NomPeriodeParDefaut(APeriode);
    return NomDePeriode(c, APeriode);
}

// Once the resource's calendar is found, the cursor stays on it, whether or not a period matches;
// NomPeriodeDeRessource depends on this. APeriode is written only when the result is true.
bool PeriodeDeRessource(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                        TypeGenreCalendrier& APeriode)
{
    const uint32_t calendrier = CalendrierDeRessource(ABase, ANumeroRessource);
    // An empty domain is turned away here, since it would otherwise equal the first period left
    // without weeks.
    if (calendrier == 0 || ADomaine.EstVide())
        return false;
    TGestionCourant<TypeCalendrier>* c = TableCalendriers(ABase)->_Courant();
    if (!c->Acceder(calendrier))
        return false;
    for (TypeGenreCalendrier p : PeriodesCalendrier)
        if (TypeDomaine::Egal(c->Contenu.Periode(p), ADomaine)) {
            APeriode = p;
            return true;
        }
    return false;
}

QString NomPeriodeDeRessource(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroRessource)
{
    TypeGenreCalendrier p = TypeGenreCalendrier::P1;
    // The order matters: PeriodeDeRessource places the cursor on the resource's calendar, then
    // NomPeriodeCourante reads the label there.
    return PeriodeDeRessource(ABase, ADomaine, ANumeroRessource, p) ? NomPeriodeCourante(ABase, p) : QString();
}

// Adds one line for each of the five periods, those without weeks included, after whatever ALignes
// already holds; a resource without a calendar adds nothing.
void PeriodesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, QStringList& ALignes)
{
    const uint32_t calendrier = CalendrierDeRessource(ABase, ANumeroRessource);
    if (calendrier == 0)
        return;
    const TypeCalendrier c = TableCalendriers(ABase)->Get(calendrier);
    TParametresTemps* grille = ABase.ParametresTemps();
    const TJoursOuvres& jours = grille->JoursOuvres();
    // ToStrDatesOV gets the working days in the libraries' numbering, hence the conversion of both
    // ends.
    const int32_t premier = TJourOV::IJourOVEnIJourOuvreDesLibrairies(jours.RecupererLePremierJourOuvre());
    const int32_t dernier = TJourOV::IJourOVEnIJourOuvreDesLibrairies(jours.RecupererLeDernierJourOuvre());
    for (TypeGenreCalendrier p : PeriodesCalendrier)
        ALignes << NomDePeriode(c, p) + QStringLiteral(" : ")
                       + TMethodesDomaineOV::ToStrDatesOV(c.Periode(p), premier, dernier, grille->PremiereDate(),
                                                          QStringLiteral("au dd mmm yy"), QStringLiteral(", "));
}

// ---- week texts

QString TexteSemaineAvecDates(TBaseXiOV& ABase, uint32_t ASemaine)
{
    // The numbering setting changes only the number shown; the two dates come from ASemaine
    // itself.
    const QString numero = TMethodesCalendrier::NumeroSemaineEnChaine(ASemaine, ABase.ParametresTemps()->PremiereDate(),
                                                                      NumerotationSemainesCalendaire());
    return Txt_(u"SupConstSemaine1") + QLatin1Char(' ') + numero + QStringLiteral(" (") + Txt_(u"SupConstDuDate")
           + QLatin1Char(' ') + TexteDate(DateJourSemaine(ABase, ASemaine, false)) + QLatin1Char(' ')
           + Txt_(u"SupConstAuDate") + QLatin1Char(' ') + TexteDate(DateJourSemaine(ABase, ASemaine, true))
           + QLatin1Char(')');
}

QString TexteDuAuSemaine(TBaseXiOV& ABase, uint32_t ASemaine, const QString& AFormatDate)
{
    const TFormatSettings& reglages = FormatSettingsFrancais();
    return Txt_(u"SupConstDuDate") + QLatin1Char(' ')
           + FormatDateTime(AFormatDate, DateJourSemaine(ABase, ASemaine, false), reglages) + QLatin1Char(' ')
           + Txt_(u"SupConstAuDate") + QLatin1Char(' ')
           + FormatDateTime(AFormatDate, DateJourSemaine(ABase, ASemaine, true), reglages);
}

QString TexteDernierJourSemaine(TBaseXiOV& ABase, uint32_t ASemaine)
{
    // Weeks outside the year give an empty text instead of a date; TexteDernierJourDomaine relies
    // on this test for the week it passes on.
    if (ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee)
        return QString();
    return TexteDate(DateJourSemaine(ABase, ASemaine, true));
}

QString TexteDernierJourDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    return TexteDernierJourSemaine(ABase, ADomaine.DerniereSemaine());
}

// ---- course states

TCouleurEtat CouleurEtatCours(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec:
        return 255;
    case TypeEtatCours::APoser:
        return 16711680;
    case TypeEtatCours::NonPlacable:
        return 8421504;
    case TypeEtatCours::Impose:
    case TypeEtatCours::Pose:
        return 0;
    }
    // Reached by a value outside the enumeration, which gets the same colour as Impose and Pose.
    return 0;
}

} // namespace orv
