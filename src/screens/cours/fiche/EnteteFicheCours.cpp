/*
 * Works out what the head of the course sheet says: title, protection, state, icons, period with
 * its hint, and memo flag. RemplirEnteteFicheCours chooses by the number of courses in the model:
 * none gives a fixed title, one goes through RemplirEnteteUnCours and then RemplirPeriodeFiche,
 * and several give a count and the protection. The result is a fresh value at each call, read from
 * the base, so fields that a case does not fill keep their defaults. The model is changed in one
 * case only: when its single course is no longer in the base, it is reset and the header says so.
 */
#include "screens/cours/fiche/EnteteFicheCours.h"

#include "business/services/MobiliteCours.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "rules/traitement/ParametresTraitement.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/RequetesVisuCours.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>

namespace orv {

namespace {

const QString KBlanc = QStringLiteral(" ");

QString TexteNombreCours(int64_t ANombre)
{
    return QString::number(ANombre) + KBlanc + Txt_(u"SupConstCours");
}

// Offset in days of a week-day from the first day of the grid's weeks.
int32_t DecalageJourFiche(TypeJourOV AJour, const TDateTime& APremiereDate)
{
    // Week 1 serves as the reference, so the result is a plain day offset that can be applied to
    // any week: with a first date on a Monday, Tuesday gives 1.
    return int32_t(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, 1, APremiereDate).Valeur() - APremiereDate.Valeur());
}

// The mobile flag is tested first, so a Superposable course that is not mobile is still Determine.
TypeMobiliteCours MobiliteDuCours(const TypeCours& ACours)
{
    if (!ACours.CoursMobile)
        return TypeMobiliteCours::Determine;
    return ACours.Fractionnement == TypeGenreFractionnement::Superposable ? TypeMobiliteCours::Cumulable
                                                                          : TypeMobiliteCours::Mobile;
}

void RemplirPeriodeFiche(const TypeFicheCours& AFiche, uint32_t ANumero, const TypeCours& ACours,
                         const TContexteEnteteFicheCours& AContexte, TEnteteFicheCours& AEntete)
{
    TBaseXiOV& base = AFiche.Base();
    const TParametresTemps* temps = base.ParametresTemps();
    // Without time settings no date can be worked out, and both the period and its hint stay
    // empty.
    if (!temps)
        return;
    const TDateTime premiere = temps->PremiereDate();
    // A place below the number of places in a week is a real position in the grid. A parent is
    // kept out even if its place is in range, and shows its duration instead.
    if (ACours.Place < temps->PlacesParSemaine() && ACours.ParenteCours != TypeParenteCours::CoursPere) {
        const TypeJourOV jour = base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(ACours.Place);
        const int32_t decalage = DecalageJourFiche(jour, premiere);
        const bool uneSemaine = AFiche.DomaineFiche.NombreSemaines() == 1;
        const QString format = uneSemaine ? QStringLiteral("tiret dd mmm") : QStringLiteral("au dd mmm");
        QString ligne = TJourOV::JourToStr(jour, false, false, false);
        // The date goes in the line only when there is a single one. With several weeks the line
        // keeps the day alone and the hint lists the dates. Both ends of the range use the same
        // offset, since the course is on one day.
        if (uneSemaine)
            ligne += KBlanc + TMethodesDomaineOV::ToStrDateOV(AFiche.DomaineFiche, decalage, decalage, premiere, format);
        AEntete.HintPeriode =
            TMethodesDomaineOV::ToStrDatesOV(AFiche.DomaineFiche, decalage, decalage, premiere, format, QStringLiteral(", "));
        // " de 8h00 à 9h00": the course's hours, without its day.
        ligne += KBlanc + base.RequetesVisuCours()->StrPlaceDuCours(ANumero, false, true, true).trimmed();
        AEntete.Periode = ligne;
        return;
    }
    // Unplaced: its duration, and the dates of its potential weeks from the first to the last
    // working day in the hint.
    const uint32_t duree = AContexte.DureeDrag.value_or(ACours.Duree);
    QString texte;
    base.RequetesVisuParametresTemps()->DureeEnChaine(duree * 2, texte, QString());
    AEntete.Periode = texte.trimmed();
    const TJoursOuvres& jours = temps->JoursOuvres();
    // An unplaced course has no weeks of its own to show, so the potential weeks are used, each as
    // a range of days and not as a single date.
    AEntete.HintPeriode = TMethodesDomaineOV::ToStrDatesOV(
        AFiche.DomainePotentielFiche, DecalageJourFiche(TypeJourOV(jours.RecupererLePremierJourOuvre()), premiere),
        DecalageJourFiche(TypeJourOV(jours.RecupererLeDernierJourOuvre()), premiere), premiere,
        QStringLiteral("au dd mmm"), QStringLiteral(", "));
}

void RemplirEnteteUnCours(TypeFicheCours& AFiche, uint32_t ANumero, const TypeCours& ACours,
                          const TContexteEnteteFicheCours& AContexte, TEnteteFicheCours& AEntete)
{
    TBaseXiOV& base = AFiche.Base();
    const bool pere = ACours.ParenteCours == TypeParenteCours::CoursPere;
    // Anything but a parent counts for 1. A parent without children gives 0, and its title then
    // says 0 courses.
    const uint32_t n = pere && base.RequetesCours() ? base.RequetesCours()->NombreFils(ANumero) : 1;
    // The number takes priority over every other title. Course 12 gives "#12", and "#12 p40" while
    // it is dragged over place 40.
    if (AContexte.NumeroCoursDansTitre) {
        AEntete.Titre = AContexte.PlaceDrag ? QStringLiteral("#%1 p%2").arg(ANumero).arg(*AContexte.PlaceDrag)
                                            : QStringLiteral("#%1").arg(ANumero);
    } else if (n != 1 || AFiche.NbCoursPeres > 0) {
        AEntete.Titre = TexteNombreCours(n);
    } else {
        const bool place = ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
        QString seances;
        if (!place && ACours.CoursMobile) {
            // A mobile course not placed yet: every one of its weeks is still a session to place.
            seances = QString::number(ACours.NombreSemaines) + QStringLiteral(" / ") + QString::number(ACours.NombreSemaines);
        } else {
            // Starting from all the weeks makes the intersection neutral when there is no
            // processing. A course on weeks 1 to 10 then shows "10 / 10", and "4 / 10" if the
            // session's weeks are 1 to 4.
            TypeDomaine seance = DomainePlein;
            if (TParametresTraitement* traitement = AFiche.Contexte().Traitement())
                seance = traitement->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance);
            seances = QString::number((ACours.DomaineCours & seance).NombreSemaines()) + QStringLiteral(" / ") +
                      QString::number(ACours.DomaineCours.NombreSemaines());
        }
        AEntete.Titre = Txt_(u"EcrFicheCoursSeances") + KBlanc + seances;
    }
    AEntete.Protection = AFiche.Contexte().CoursProtege(ANumero);
    AEntete.Etat = ACours.Etat;

    // Placement properties: fixed or variable, then the mobility, then the head-count.
    QString proprietes(5, QLatin1Char(' '));
    // A course that cannot be placed keeps the default status and mobility, and so gets no extra
    // blanks.
    if (ACours.Etat != TypeEtatCours::NonPlacable) {
        AEntete.Statut = ACours.Fractionnement != TypeGenreFractionnement::NonFractionnable ? TypeIconeStatutFiche::Variable
                                                                                            : TypeIconeStatutFiche::Fixe;
        switch (MobiliteDuCours(ACours)) {
        case TypeMobiliteCours::Mobile: AEntete.Mobilite = TypeIconeMobiliteFiche::Mobile; break;
        case TypeMobiliteCours::Cumulable: AEntete.Mobilite = TypeIconeMobiliteFiche::Cumulable; break;
        case TypeMobiliteCours::Determine: break;
        }
        if (AEntete.Mobilite != TypeIconeMobiliteFiche::Aucune)
            proprietes += QString(4, QLatin1Char(' '));
    }
    const QString effectif = base.RequetesVisuCours()->StrEffectifSaisiDuCours(ANumero);
    // An empty text and a lone dash both mean that no head-count was entered, and nothing is
    // added.
    if (!effectif.isEmpty() && effectif != QStringLiteral("-"))
        proprietes += QStringLiteral(" - ") + effectif + KBlanc + Txt_(u"EcrFicheCoursEffectifEgal");
    AEntete.Site = SiteFixeDuCours(AFiche, ANumero);
    if (AEntete.Site.Numero != 0)
        proprietes += QStringLiteral(" -");
    AEntete.Proprietes = proprietes;
    RemplirPeriodeFiche(AFiche, ANumero, ACours, AContexte, AEntete);
}

} // namespace

// Counts a parent as its children: a parent of three with one simple course gives 4.
int32_t NombreCoursCompteEnFils(const TypeFicheCours& AFiche)
{
    TBaseXiOV& base = AFiche.Base();
    int32_t n = 0;
    for (uint32_t c : AFiche.Cours) {
        TypeCours cours;
        // The course's fields are read only once TryGet has succeeded. A number no longer in the
        // base still counts for one.
        if (!base.XiCours()->TryGet(c, cours) || cours.ParenteCours != TypeParenteCours::CoursPere) {
            ++n;
            continue;
        }
        // Such a parent adds nothing to the total, not even one for itself.
        if (cours.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable))
            continue;
        n += base.RequetesCours() ? int32_t(base.RequetesCours()->NombreFils(c)) : 1;
    }
    return n;
}

TEnteteFicheCours RemplirEnteteFicheCours(TypeFicheCours& AFiche, const TContexteEnteteFicheCours& AContexte)
{
    TEnteteFicheCours e;
    if (AFiche.Cours.empty()) {
        e.Titre = Txt_(u"SupConstAucun1") + KBlanc + Txt_(u"SupConstCours");
        return e;
    }
    // A single course is looked up before anything else is filled, so a stale number never reaches
    // the detailed header.
    if (AFiche.Cours.size() == 1) {
        const uint32_t numero = *AFiche.Cours.begin();
        TypeCours cours;
        if (!AFiche.Base().XiCours()->TryGet(numero, cours)) {
            // The course went meanwhile: the sheet starts again empty on its processing weeks.
            AFiche.Reinitialiser(AFiche.DomaineDeTraitement);
            // Tells the caller that the model it passed has just been emptied and that anything
            // drawn from it is out of date.
            e.ModeleReinitialise = true;
            e.Titre = Txt_(u"SupConstAucun1") + KBlanc + Txt_(u"SupConstCours");
            return e;
        }
        RemplirEnteteUnCours(AFiche, numero, cours, AContexte, e);
        e.AvecMemo = CoursAvecMemo(AFiche);
        return e;
    }
    e.Titre = TexteNombreCours(NombreCoursCompteEnFils(AFiche));
    // The number of protected courses is added only when it is a part of the whole: 1 out of 3 is
    // told, while 3 out of 3 is left to the protection mark alone.
    if (AFiche.NbCoursProteges > 0 && size_t(AFiche.NbCoursProteges) < AFiche.Cours.size())
        e.Titre += QStringLiteral(" - ") + Txt_(u"EcrFicheCoursDont") + KBlanc + QString::number(AFiche.NbCoursProteges);
    e.Protection = AFiche.NbCoursProteges > 0;
    e.AvecMemo = CoursAvecMemo(AFiche);
    return e;
}

bool CoursAvecMemo(const TypeFicheCours& AFiche)
{
    TBaseXiOV& base = AFiche.Base();
    // The tests run in this order because each needs the one before: course found, memo number
    // set, memo file present, memo found. A memo with an empty text counts as none.
    const auto avecMemo = [&base](uint32_t ACours) {
        TypeCours c;
        TypeMemoCours m;
        return base.XiCours()->TryGet(ACours, c) && c.NumeroMemo != 0 && base.XiMemoCOurs() != nullptr
            && base.XiMemoCOurs()->TryGet(c.NumeroMemo, m) && !m.Texte.isEmpty();
    };
    // A parent stands for its children.
    for (uint32_t numero : AFiche.Cours) {
        TypeCours c;
        const bool pere = base.XiCours()->TryGet(numero, c) && c.ParenteCours == TypeParenteCours::CoursPere;
        // For a parent only the children are looked at, not a memo on the parent itself. A course
        // missing from the base is treated as a simple one and gives false, and the search stops
        // at the first memo found.
        if (!pere ? avecMemo(numero) : std::ranges::any_of(base.RequetesCours()->ListeFils(numero), avecMemo))
            return true;
    }
    return false;
}

} // namespace orv
