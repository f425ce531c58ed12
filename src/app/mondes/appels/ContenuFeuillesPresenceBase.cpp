/*
 * Supplies the texts and the student order of an attendance sheet, one session at a time, a
 * session being a course number with a set of weeks. Each method reads the base afresh, so the
 * methods can be called in any order and share only the base, the user's settings and the course
 * text helper. A course or student that is no longer in its table gives an empty text, a false
 * answer or a place left out of the list. Display names follow the user's label settings, whereas
 * the order of students is fixed here.
 */
#include "app/mondes/appels/ContenuFeuillesPresenceBase.h"

#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "operations/textes/StrCours.h"
#include "platform/rtl/Locale.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/impression/absences/SeanceFeuillePresence.h"
#include "screens/impression/absences/TextesFeuillePresence.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "users/parametres/ChampsTri.h"
#include "values/temps/MethodesDomaine.h"


#include <algorithm>
#include <set>

namespace orv {

namespace {

using CR = TypeCategorieRessource;
using GA = TypeGenreAffichage;
using GR = TypeGenreRessource;

// The same kinds are asked of the student and of the course in PromotionsEleve; the two lists
// could not be matched properly if the kinds differed.
const TypeListeGenreRessource KPromotions{GR::Classe, GR::TD, GR::Option};

} // namespace

// The base and the settings are kept by reference, so both must outlive this object.
TContenuFeuillesPresenceBase::TContenuFeuillesPresenceBase(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
    : FBase(ABase), FParametres(AParametres), FTextes(FairePossede<TStrCours>(ABase, AParametres))
{
}

TContenuFeuillesPresenceBase::~TContenuFeuillesPresenceBase() = default;

// Sorted by name, then first name, then number. Two students with the same names, numbered 12 and
// 7, come out as 7 then 12.
std::vector<uint32_t> TContenuFeuillesPresenceBase::ElevesDeSeance(const TSeanceFeuillePresence& ASeance) const
{
    struct TEleveTrie
    {
        QString Nom, Prenom;
        uint32_t Numero;
    };
    std::vector<TEleveTrie> eleves;
    std::set<uint32_t> vus;
    for (uint32_t n : FBase.RequetesElevesCours()->NumerosElevesDeCoursNumero(ASeance.NumeroCours, ASeance.DomaineSeance)) {
        TypeEleve e;
        // A number returned twice by the query is kept once, and one without a student record is
        // skipped because there would be no name to sort on.
        if (vus.insert(n).second && FBase.XiEleve()->TryGet(n, e))
            eleves.push_back({e.Nom, e.Prenom, n});
    }
    std::stable_sort(eleves.begin(), eleves.end(), [](const TEleveTrie& A, const TEleveTrie& B) {
        if (const int c = CompareTextFr(A.Nom, B.Nom); c != 0)
            return c < 0;
        if (const int c = CompareTextFr(A.Prenom, B.Prenom); c != 0)
            return c < 0;
        // Numbers are unique after the filter above, so this last test leaves no ties and the
        // order is the same from one print to the next.
        return A.Numero < B.Numero;
    });
    std::vector<uint32_t> numeros;
    numeros.reserve(eleves.size());
    for (const TEleveTrie& e : eleves)
        numeros.push_back(e.Numero);
    return numeros;
}

QString TContenuFeuillesPresenceBase::TitreSeance(const TSeanceFeuillePresence& ASeance) const
{
    TypeCours cours;
    if (!FBase.XiCours()->TryGet(ASeance.NumeroCours, cours))
        return QString();
    const TParametresTemps& temps = *FBase.ParametresTemps();
    // Kept at 1 or more because it is the divisor of the two remainders below.
    const uint32_t places = std::max<uint32_t>(1, temps.PlacesParJour());
    const TypeJourOV jour = FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(cours.Place);
    const TDateTime premiere = temps.PremiereDate();
    // Number of days from the first date to the course's day in week 1. If that day falls three
    // days after the first date, the offset is 3.
    const int32_t decalage = int32_t(TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, 1, premiere).Valeur() - premiere.Valeur());
    TypeDomaine semainesAnnee;
    semainesAnnee.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    // Only weeks common to the course, the session and the year are listed: a course on weeks 3 to
    // 10 in a session on weeks 5 to 12 gives weeks 5 to 10.
    const QString dates = TMethodesDomaineOV::ToStrDatesOV(cours.DomaineCours & ASeance.DomaineSeance & semainesAnnee, decalage,
                                                           decalage, premiere, QStringLiteral("au dd mmmm"),
                                                           QStringLiteral(", "));
    const TParametresLibelleHeure& heures = *FBase.LibelleHeure();
    // The last place is included in the course, hence the minus one. A zero duration is handled
    // apart, because with place 0 the unsigned subtraction would wrap round.
    const uint32_t fin = cours.Duree == 0 ? cours.Place : cours.Place + cours.Duree - 1;
    // Places run on through the whole grid while hour labels belong to one day, so the remainder
    // brings them back. With 10 places a day, a course at place 23 lasting 3 ends at 25 and is
    // labelled from place 3 to place 5.
    return TexteTitreSeance(FTextes->StrMatiereDuCours(ASeance.NumeroCours, GA::GA_Liste),
                            TJourOV::JourToStr(jour, true, false, false), dates,
                            heures.GetLibelleHeure(TypePositionPlage::H_Debut, cours.Place % places),
                            heures.GetLibelleHeure(TypePositionPlage::H_Fin, fin % places));
}

QString TContenuFeuillesPresenceBase::RessourcesSeance(const TSeanceFeuillePresence& ASeance) const
{
    bool protection = false;
    // Teachers, classes and rooms are handed over in that order, each limited to the session's
    // weeks. The value of protection is not used after the call.
    return TexteRessourcesSeance(
        {FTextes->StrProfesseursDuCours(ASeance.NumeroCours, ASeance.DomaineSeance, GA::GA_Liste),
         FTextes->StrClassesDuCoursSurDomaine(ASeance.NumeroCours, ASeance.DomaineSeance, GA::GA_Liste),
         FTextes->StrSallesDuCoursSurDomaine(ASeance.NumeroCours, ASeance.DomaineSeance, protection, false, GA::GA_Liste)});
}

bool TContenuFeuillesPresenceBase::NomEleve(uint32_t ANumeroEleve, QString& ANom) const
{
    TypeEleve e;
    if (!FBase.XiEleve()->TryGet(ANumeroEleve, e))
        return false;
    // ANom is written only when the student exists, so the caller must test the answer before
    // using it.
    ANom = FBase.RequetesVisuEleve()->GetNomEtudiantSelonParametres(
        ANumeroEleve, LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Etudiants, GA::GA_Liste));
    return true;
}

// Keeps only the groups that the student and the course share. A student in 4, 9 and 15, for a
// course given to 9, 15 and 20, is shown with 9 and 15.
QString TContenuFeuillesPresenceBase::PromotionsEleve(uint32_t ANumeroEleve, const TSeanceFeuillePresence& ASeance) const
{
    TypeCours cours;
    // The empty test comes first because the first week is needed below, and an empty set has
    // none.
    if (ASeance.DomaineSeance.EstVide() || !FBase.XiCours()->TryGet(ASeance.NumeroCours, cours))
        return QString();
    // The date of the course's day in the lesson's first week.
    const TypeJourOV jour = FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(cours.Place);
    const TDateTime date =
        TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, ASeance.DomaineSeance.PremiereSemaine(), FBase.ParametresTemps()->PremiereDate());
    // The student's groups are those of a single date, while the course's cover the whole session.
    // A student who changes group during the session is therefore matched on the group held in its
    // first week.
    const std::vector<uint32_t> deLEleve = FBase.RequetesEleves()->ListeRessourcesDeLEleveNumero(ANumeroEleve, KPromotions, date);
    const std::vector<uint32_t> duCours =
        FBase.RequetesCours()->ListeRessourcesDeCoursNumero(ASeance.NumeroCours, ASeance.DomaineSeance, KPromotions);
    std::vector<uint32_t> communes;
    for (uint32_t r : deLEleve)
        if (std::find(duCours.begin(), duCours.end(), r) != duCours.end())
            communes.push_back(r);
    // A student may attend without sharing a group with the course, and the text is then left
    // empty.
    if (communes.empty())
        return QString();
    return FBase.RequetesVisuClasse()->StrPromotionsTDOptsSelonParams(
        communes, LireChampsLibelleAffichage(FParametres.LibellesAffichage(), CR::CR_Diplomes, GA::GA_Liste),
        DonnerChampsTri(FParametres.ChampsTri(), CR::CR_Diplomes, GA::GA_Liste), GA::GA_Liste, QStringLiteral(" - "));
}

} // namespace orv
