// The events of a calendar: one per course and week, with its times, summary, location and
// description, and one all-day event per public holiday of the period.

#include "printing/ical/ExportIcal.h"

#include "printing/aides/ChoixRendu.h"
#include "printing/aides/CleUnique.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/ical/LignesIcal.h"
#include "printing/ical/Messages.h"
#include "printing/ical/MethodesFuseauHoraire.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/MemoCoursRegles.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/sites/SiteRegles.h"
#include "business/sites/Sites.h"
#include "business/textes/RequetesCoursTextes.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace orv {

namespace {

// Dates count in days, so a time of day is a fraction of one: 8h30 is 510 minutes, and 510 / 1440
// = 0.354.
constexpr double MinutesParJour = 24.0 * 60.0;

// Blank texts are dropped before joining, so an absent content leaves no stray separator: {"G1",
// "", "6A"} gives "G1, 6A". The texts kept are not trimmed.
QString JoindreNonVides(const QStringList& ATextes, const QString& ASeparateur)
{
    QStringList r;
    for (const QString& t : ATextes)
        if (!t.trimmed().isEmpty())
            r << t;
    return r.join(ASeparateur);
}

// The names of the current course's resources of a genre over the weeks, joined by ", ".
QStringList NomsRessourcesDuCours(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TypeDomaine& ASemaines,
                                  const std::function<QString(uint32_t)>& ANom)
{
    // No week means no name: the walk is not even started.
    QStringList noms;
    if (ASemaines.EstVide())
        return noms;
    ParcourirRessourcesDuCoursCourantDeGenre(
        ABase, AGenre,
        [&ABase, &noms, &ANom](void*) {
            const QString n = ANom(ABase.XiRessource()->_Courant()->Numero());
            if (!n.trimmed().isEmpty())
                noms << n;
            return false;
        },
        nullptr, ASemaines, false);
    return noms;
}

} // namespace

// Results are kept by the exact local value, with no trace of the zone in the key: FHeuresUtc
// holds good only as long as FFuseauHoraire does not change.
QString TExportIcalOV::HeureLocaleEnUtc(TDateTime ALocal)
{
    // The same slots come back in every calendar: the zone is asked once for each.
    const auto trouve = FHeuresUtc.find(ALocal.Valeur());
    if (trouve != FHeuresUtc.end())
        return trouve->second;
    const QString r = DateHeureUtcIcal(TMethodesFuseauHoraire::TempsEnTempsUtc(FFuseauHoraire, ALocal));
    FHeuresUtc.emplace(ALocal.Valeur(), r);
    return r;
}

// Puts the label's time on the day of ADate, whose own time part is dropped. With the zone handled
// the result is in UTC (8h30 in Paris on 1 September gives 6h30), otherwise the local time is
// written as it is. A label that cannot be read raises EExceptionExportIcal rather than giving an
// event a wrong hour.
QString TExportIcalOV::HeureCours(TDateTime ADate, const QString& ALibelleHeure)
{
    int32_t minutes = 0;
    if (!LireLibelleHeureIcal(ALibelleHeure, minutes))
        throw EExceptionExportIcal(LoadResString(ExportIcal_RS_LibelleHeureIllisible).arg(ALibelleHeure));
    const TDateTime local(ADate.PartieDate().Valeur() + minutes / MinutesParJour);
    return FGestionFuseauHoraire ? HeureLocaleEnUtc(local) : DateHeureIcal(local);
}

// Writes one event for one course in one week, or nothing when a test below refuses it.
// ARessourceTrouvee is the resource the course was found through, which may differ from the
// calendar's owner. The UID joins course, calendar key and week, so course 12 in weeks 3 and 4
// gives two separate events, and a later export with the same key gives them the same UIDs again.
void TExportIcalOV::AjouterEvenementCours(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t ARessourceTrouvee)
{
    TBaseXiOV& base = FBase;
    // The course cursor belongs to the base and is shared with the callers, hence the guard before
    // it is moved. It stays on this course until the end, because AjouterContenuCours reads the
    // course from it.
    const TGardeCurseur garde{base.XiCours()->_Courant()};
    if (!base.XiCours()->_Courant()->Acceder(ANumeroCours))
        return;
    const TypeCours cours = base.XiCours()->_Courant()->Contenu;
    const TParametresTemps& temps = *base.ParametresTemps();
    if (cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose)
        return;
    // Besides a course without a place, this stops a grid of zero places a day, by which the
    // divisions and remainders below would divide.
    if (cours.Place == temps.NONPLACE() || temps.PlacesParJour() == 0)
        return;
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    // The course does not take place that week.
    if ((cours.DomaineCours & semaine & DomainePlein).EstVide())
        return;

    // Two notions of day are used: the rank in the grid, counted from 0, for the student's
    // presence, and the calendar day for the date. With 20 places a day, place 45 is rank 2 (45 /
    // 20) and slot 5 of that day (45 % 20).
    const uint32_t jourGrille = cours.Place / temps.PlacesParJour();
    const TypeJourOV jour = base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(cours.Place);
    const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), temps.PremiereDate());

    // A student meets the course only on the days of his stay in the class, part or option it
    // was found through: on that day of this week, not on any week of the course.
    if (FEstEleve && !base.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(
                         FNumeroRessourcePrincipale, ARessourceTrouvee, semaine & cours.DomaineCours & FDomaine,
                         jourGrille, jourGrille))
        return;
    // One course can be reached through several resources of the same calendar, and must come out
    // once a week. The question comes after the presence test, so a course refused through the
    // class can still come out through an option.
    if (CoursDejaExporte(ANumeroCours, ASemaine))
        return;

    // The end is the end label of the last slot occupied, not the start of the next one. With 20
    // half-hour places a day from 8h00, place 45 and duration 3 start at slot 5 (10h30) and end
    // with slot 7 (47 % 20), at 12h00. A duration of 0 counts as 1, otherwise the end would be
    // taken from the slot before the start.
    const TParametresLibelleHeure& libelles = *base.LibelleHeure();
    const QString debut =
        HeureCours(date, libelles.GetLibelleHeure(TypePositionPlage::H_Debut, cours.Place % temps.PlacesParJour()));
    const QString fin = HeureCours(
        date, libelles.GetLibelleHeure(TypePositionPlage::H_Fin,
                                       (cours.Place + std::max<uint32_t>(cours.Duree, 1) - 1) % temps.PlacesParJour()));

    // Both times are computed before the event is opened: HeureCours may raise, and would
    // otherwise leave a BEGIN:VEVENT without its end.
    TLignesIcal& l = *FSourceCalendrier;
    l.Ajouter(QStringLiteral("BEGIN:VEVENT"));
    l.Ajouter(QStringLiteral("CATEGORIES:ORVANEL"));
    l.Ajouter(QStringLiteral("DTSTAMP:") + FHorodatage);
    // A course never stamped (date 0) has no modification to tell.
    if (cours.DateModif.Valeur() > 0) {
        // Courses that share a modification date convert it once.
        auto modification = FModificationsUtc.find(cours.DateModif.Valeur());
        if (modification == FModificationsUtc.end())
            modification = FModificationsUtc
                               .emplace(cours.DateModif.Valeur(), DateHeureUtcIcal(VersUtcSouple(cours.DateModif)))
                               .first;
        l.Ajouter(QStringLiteral("LAST-MODIFIED:") + modification->second);
    }
    // Only the key may hold characters to escape; it is not a pattern (a "%" in it stays as it is).
    l.Ajouter(QStringLiteral("UID:") + QString::number(ANumeroCours) + QLatin1Char('-') +
              EchapperTexteIcal(FCleCalendrier) + QLatin1Char('-') + QString::number(ASemaine) +
              QStringLiteral("@orvanel"));
    l.Ajouter(QStringLiteral("DTSTART:") + debut);
    l.Ajouter(QStringLiteral("DTEND:") + fin);
    AjouterContenuCours(ANumeroCours, ASemaine, ARessourceTrouvee);
    l.Ajouter(QStringLiteral("END:VEVENT"));
    // Only course events are counted; AjouterEvenementFerie leaves this number alone.
    ++FNombreEvenementsCalendrier;
}

// Adds the summary, location and description to the event the caller has opened. The course cursor
// must already be on ANumeroCours: the content is read from it without moving it there. The lines
// are first gathered in a list, so that they can be both written and kept for other weeks.
void TExportIcalOV::AjouterContenuCours(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t ARessourceTrouvee)
{
    TBaseXiOV& base = FBase;
    const TypeCours cours = base.XiCours()->_Courant()->Contenu;
    const TRenduCoursOV& rendu = *FRenduCours;
    TypeDomaine semaines;
    semaines.Ajouter(ASemaine);
    // Narrowed to the weeks when the course takes place and, outside a student's calendar, when
    // the owner takes part in it. The set may end up empty; the lists of names are then empty too.
    semaines = semaines & cours.DomaineCours & DomainePlein;
    if (!FEstEleve)
        semaines = semaines & DomaineRessourceDansCours(base, FNumeroRessourcePrincipale, ANumeroCours, false, false,
                                                        true);

    // The texts change only with the relations of the course in force that week: computed once
    // for each set of them. A student's subject follows his stays, week by week: not kept.
    std::tuple<uint32_t, uint32_t, uint32_t, std::vector<uint32_t>> cle{ANumeroCours, ARessourceTrouvee,
                                                                         FNumeroRessourcePrincipale, {}};
    // The key ends with the relation numbers met that week. If course 12 has relations {40, 41} in
    // weeks 3 and 4 and {40, 43} in week 5, its texts are computed twice for the three weeks.
    if (!FEstEleve) {
        if (!semaines.EstVide())
            ParcourirRessourcesDuCoursCourant(
                base,
                [&base, &cle](void*) {
                    std::get<3>(cle).push_back(base.XiRelationCours()->_Courant()->Numero());
                    return false;
                },
                nullptr, true, semaines, false);
        const auto trouve = FContenus.find(cle);
        if (trouve != FContenus.end()) {
            for (const QString& ligne : trouve->second)
                FSourceCalendrier->Ajouter(ligne);
            return;
        }
    }

    using G = TypeGenreRessource;
    // A virtual call: a derived writer changes here how promotions, parts and options are named.
    // The other names follow the rendering options alone.
    const TypeParametresAffichage params = GetParamAffichage();
    // A content switched off gives an empty list, so it drops out of the summary, the location and
    // the description without another test there.
    const auto noms = [&base, &semaines](bool AActif, G AGenre, const std::function<QString(uint32_t)>& ANom) {
        return AActif ? NomsRessourcesDuCours(base, AGenre, semaines, ANom) : QStringList();
    };
    const QStringList enseignants = noms(rendu.Enseignant.Actif, G::Professeur, [&base, &rendu](uint32_t n) {
        return TImpChoixRendu::StrEnseignantSelonRendu(base, n, rendu.RenduProf);
    });
    const QStringList groupes = noms(rendu.Regroupement.Actif, G::Groupe, [&base, &rendu](uint32_t n) {
        return TImpChoixRendu::StrRegroupementSelonRendu(base, n, rendu.RenduGroupe);
    });
    const auto diplome = [&base, &rendu, &params](uint32_t n) {
        return TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(base, n, rendu, params);
    };
    const QStringList promotions = noms(rendu.Diplome.Actif, G::Classe, diplome);
    const QStringList parties = noms(rendu.TD.Actif, G::TD, diplome);
    const QStringList options = noms(rendu.Option.Actif, G::Option, diplome);
    const QStringList salles = noms(rendu.Salle.Actif, G::Salle, [&base, &rendu](uint32_t n) {
        return TImpChoixRendu::StrSalleSelonRendu(base, n, rendu.RenduSalle);
    });
    // The kind of the resource the course was found through, not that of the owner, decides the
    // summary below.
    const G genreTrouve = base.XiRessource()->GenreRessourceNumero(ARessourceTrouvee);
    QStringList sites;
    const TSites tsites(base);
    // The site is told only when the base has more than one. The resource cursor is moved to the
    // resource found, under a guard, before the sites are asked for; the set names each site once,
    // in the order of the numbers.
    if (rendu.Site.Actif && tsites.GetNombreSites() > 1 && !semaines.EstVide()) {
        const TGardeCurseur garde{base.XiRessource()->_Courant()};
        base.XiRessource()->_Courant()->Acceder(ARessourceTrouvee);
        std::set<uint32_t> numeros;
        TSite::SitesDuCoursCourant(base, numeros, semaines, genreTrouve == G::Salle);
        for (const uint32_t s : numeros)
            sites << tsites.GetNomSite(s);
    }
    const uint32_t matiere = TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(base,
        FEstEleve, FNumeroRessourcePrincipale, semaines, ANumeroCours);
    // Computed even when the subject is switched off: that option governs only the description
    // line, while the summary may still fall back on this text.
    const QString texteMatiere = TImpChoixRendu::StrMatiereSelonRendu(base, matiere, rendu.RenduMatiere).trimmed();

    const QString virgule = QStringLiteral(", ");
    const QString langue = ParametreLangue();
    QStringList lignes;

    // Summary: what the calendar's owner does not know already.
    QString resume;
    // A teacher reads whom he teaches ("G1, 6A"), a room shows its teachers. Students and the
    // other kinds leave the summary empty here and take the subject just below, as do a teacher or
    // a room whose names are missing or switched off.
    if (!FEstEleve && genreTrouve == G::Professeur)
        resume = JoindreNonVides({groupes.join(virgule), promotions.join(virgule), parties.join(virgule),
                                  options.join(virgule)},
                                 virgule);
    else if (!FEstEleve && genreTrouve == G::Salle)
        resume = enseignants.join(virgule);
    if (resume.trimmed().isEmpty())
        resume = texteMatiere;
    if (rendu.Typologie.Actif) {
        const QString typologie = base.RequetesVisuTypologieCours()->StrTypologieNumero(
            TCours::GetNumeroTypologie(base, ANumeroCours), true);
        if (!typologie.trimmed().isEmpty())
            resume += QStringLiteral(" - ") + typologie;
    }
    // A published event has a summary: a course without subject nor names still says what it is.
    if (resume.trimmed().isEmpty())
        resume = LoadResString(ExportIcal_RS_CoursSansIntitule);
    // Escaping comes last, on the joined text, so names and separators go through it exactly once.
    lignes.append(QStringLiteral("SUMMARY") + langue + QLatin1Char(':') + EchapperTexteIcal(resume));

    // Sites appear only along with the room content. Either part may be missing: a site without a
    // room gives its name alone, with no leading " - ".
    if (rendu.Salle.Actif) {
        const QString lieu = JoindreNonVides({salles.join(virgule), sites.join(virgule)}, QStringLiteral(" - "));
        if (!lieu.trimmed().isEmpty())
            lignes.append(QStringLiteral("LOCATION") + langue + QLatin1Char(':') + EchapperTexteIcal(lieu));
    }

    // Description: one line per content, in the order the user chose.
    QString description;
    const auto ajouter = [&description](const QString& ALibelle, const QString& AValeur) {
        description += ALibelle + QStringLiteral(" : ") + AValeur + QLatin1Char('\n');
    };
    // The label agrees with the number of names, and an empty list adds no line.
    const auto ajouterListe = [&ajouter, &virgule](const QStringList& ANoms, const char16_t* AUn,
                                                   const char16_t* APlusieurs) {
        if (!ANoms.isEmpty())
            ajouter(Txt_(ANoms.size() == 1 ? AUn : APlusieurs), ANoms.join(virgule));
    };
    using C = TypeContenu;
    // This order also selects: a content absent from it is not described even when active, and a
    // value unknown to the switch is passed over.
    for (const int32_t element : rendu.OrdreContenu.Items()) {
        switch (static_cast<C>(element)) {
        case C::impContenuMatiere:
            if (rendu.Matiere.Actif)
                ajouter(Txt_(u"SupConstMatière2"), texteMatiere);
            break;
        // The lists need no test of their option here: a content switched off has already left its
        // list empty.
        case C::impContenuEnseignant: ajouterListe(enseignants, u"SupConstEnseignant1", u"SupConstEnseignants1"); break;
        case C::impContenuRegroupement:
            ajouterListe(groupes, u"SupConstRegroupement1", u"SupConstRegroupements1");
            break;
        case C::impContenuDiplome: ajouterListe(promotions, u"SupConstDiplome2", u"SupConstDiplomes2"); break;
        case C::impContenuTD: ajouterListe(parties, u"SupConstParties", u"SupConstParties"); break;
        case C::impContenuOption: ajouterListe(options, u"SupConstOption1", u"SupConstOptions1"); break;
        case C::impContenuPonderation:
            // Weighting, memo and headcount are read from the course cursor, which must therefore
            // still be on this course at this point.
            if (rendu.Ponderation.Actif) {
                QString ponderation;
                LibellePonderationCoursCourant(base, false, ponderation);
                if (!ponderation.isEmpty())
                    ajouter(Txt_(u"SupConstPondération2"), ponderation);
            }
            break;
        case C::impContenuMemo:
            if (rendu.Memo.Actif) {
                const QString memo = DonnerMemoCoursCourant(base, 1);
                if (!memo.isEmpty())
                    ajouter(Txt_(u"SupConstMemo1"), memo);
            }
            break;
        case C::impContenuEffectif:
            if (rendu.Effectif.Actif) {
                const QString effectif = TCours::TexteEffectifCoursCourant(base, DomainePlein);
                // A "-" is treated like an empty headcount and gives no line; "1" takes the
                // singular label.
                if (!effectif.isEmpty() && effectif != QStringLiteral("-"))
                    ajouter(Txt_(effectif == QStringLiteral("1") ? u"SupConstEtudiant1" : u"SupConstMajEtudiants"),
                            effectif);
            }
            break;
        default: break;
        }
    }
    if (!description.trimmed().isEmpty())
        lignes.append(QStringLiteral("DESCRIPTION") + langue + QLatin1Char(':') + EchapperTexteIcal(description));
    // Written before the list is moved into FContenus below; after the move there would be nothing
    // left to write.
    for (const QString& ligne : lignes)
        FSourceCalendrier->Ajouter(ligne);
    if (!FEstEleve)
        FContenus.emplace(std::move(cle), std::move(lignes));
}


// Writes one all-day event for a whole holiday period, cut to the days exported. For holidays from
// 20 December to 4 January and an export starting on 1 January, the event starts on 1 January and
// ends on 5 January, the end date being excluded.
void TExportIcalOV::AjouterEvenementFerie(uint32_t, TDateTime ADebutFerie, TDateTime AFinFerie)
{
    const TDateTime p1 = PremierJourExporte().PartieDate();
    const TDateTime p2 = DernierJourExporte().PartieDate();
    const TDateTime debutFerie = ADebutFerie.PartieDate();
    const TDateTime finFerie = AFinFerie.PartieDate();
    // Both bounds are included: a holiday that ends on the first day exported is kept.
    if (finFerie < p1 || debutFerie > p2)
        return;
    const TDateTime debut = std::max(debutFerie.Valeur(), p1.Valeur());
    const TDateTime fin = std::min(finFerie.Valeur(), p2.Valeur());
    TLignesIcal& l = *FSourceCalendrier;
    l.Ajouter(QStringLiteral("BEGIN:VEVENT"));
    l.Ajouter(QStringLiteral("CATEGORIES:ORVANEL"));
    l.Ajouter(QStringLiteral("DTSTAMP:") + FHorodatage);
    // The UID takes the real start, not the cut one, so the same holiday keeps its UID when the
    // exported period changes.
    l.Ajouter(QStringLiteral("UID:ferie-") + DateIcal(debutFerie) + QStringLiteral("@orvanel"));
    l.Ajouter(QStringLiteral("DTSTART;VALUE=DATE:") + DateIcal(debut));
    // An all-day DTEND is the day after the last one, hence the added day; a single day, 11
    // November, ends on the 12th.
    l.Ajouter(QStringLiteral("DTEND;VALUE=DATE:") + DateIcal(TDateTime(fin.Valeur() + 1.0)));
    // The real dates are compared, not the cut ones: holidays of which a single day falls in the
    // period are still named as holidays, not as a public holiday.
    l.Ajouter(QStringLiteral("SUMMARY") + ParametreLangue() + QLatin1Char(':') +
              EchapperTexteIcal(debutFerie == finFerie ? TxtOuDefaut(u"SupExportICALFerie", QStringLiteral("Jour férié"))
                                                       : TxtOuDefaut(u"SupExportICALVacances", QStringLiteral("Vacances"))));
    l.Ajouter(QStringLiteral("END:VEVENT"));
}

} // namespace orv
