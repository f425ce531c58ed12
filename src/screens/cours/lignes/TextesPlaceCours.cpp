/*
 * Builds the texts of one course, reading the base again at each call; the object holds only two
 * references, which must outlive it. Day, hour, duration and memo read the record through
 * LireCours and are empty when it fails. Subject, teachers, classes and rooms are left to a
 * TStrCours made for the call, with the week turned into a one-week domain.
 */
#include "screens/cours/lignes/TextesPlaceCours.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/parcours/GardeCurseur.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/textes/StrCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/TexteMemoCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

// An imposed course holds its place just as a placed one does. The day and the duration rely on
// this test; the hour looks at the place itself.
bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

TypeDomaine SemaineSeule(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

TTextesPlaceCours::TTextesPlaceCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
    : FBase(ABase), FParametres(AParametres)
{
}

QString TTextesPlaceCours::TitreColonneDetailPlaceCours(const QString& ANomColonne)
{
    // The table keeps keys, not texts, so the translation is looked up at each call.
    static const struct
    {
        const char* Nom;
        const char16_t* Cle;
    } titres[] = {
        {"JourHeureDate", u"SupConstDate1"}, {"Duree", u"SupConstDurée"},         {"Type", u"SupConstType1"},
        {"Matiere", u"SupConstMatière2"},    {"Enseignant", u"SupConstEnseignant1"}, {"Diplome", u"SupConstDiplome2"},
        {"Salle", u"SupConstSalle1"},        {"Memo", u"SupConstMemo1"},           {"Contenu", u"SupConstContenu1"},
    };
    for (const auto& t : titres)
        if (ANomColonne == QLatin1StringView(t.Nom))
            return Txt_(t.Cle);
    return {};
}

bool TTextesPlaceCours::LireCours(uint32_t ACours, TypeCours& ACoursLu) const
{
    // ACoursLu is meaningful only when this returns true; number 0 is refused without a lookup.
    return ACours != 0 && FBase.XiCours()->TryGet(ACours, ACoursLu);
}

QString TTextesPlaceCours::TexteJourCours(uint32_t ACours) const
{
    TypeCours c;
    if (!LireCours(ACours, c) || !EstPlace(c))
        return {};
    return TJourOV::JourToStr(FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place), true, false, false)
           + u' ';
}

QString TTextesPlaceCours::TexteHeureCours(uint32_t ACours) const
{
    TypeCours c;
    const TParametresTemps* temps = FBase.ParametresTemps();
    // The state is not consulted here, only the place. The test for zero places per day protects
    // the modulo below from a division by zero.
    if (!LireCours(ACours, c) || !temps || c.Place == temps->NONPLACE() || temps->PlacesParJour() == 0)
        return {};
    // The remainder is the slot within the day: with 20 places per day, place 45 is slot 5 of day
    // 2.
    return u' ' + Txt_(u"SupConstà1") + u' '
           + FBase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, c.Place % temps->PlacesParJour());
}

QString TTextesPlaceCours::TexteDureeCours(uint32_t ACours, uint32_t ASemaine, bool& AArrondie) const
{
    AArrondie = false;
    TypeCours c;
    if (!LireCours(ACours, c))
        return {};
    QString duree;
    FBase.RequetesVisuParametresTemps()->DureeEnChaine(2 * c.Duree, duree, QString());
    // The week matters only past this point: a placed or non-mobile course shows its own duration,
    // with AArrondie false.
    if (EstPlace(c) || !c.CoursMobile)
        return duree;
    // A mobile course not placed: what it takes in that week, from its placed sessions.
    TGardeCurseur garde(FBase.XiCours()->_Courant());
    // The computation below works on the course under the cursor, hence the move; the guard puts
    // the cursor back on every return. If the move fails, the course's own duration is shown.
    if (!FBase.XiCours()->_Courant()->Acceder(ACours))
        return duree;
    const int32_t minutes = DureePlaceeCoursCourantSurDomaine(FBase, SemaineSeule(ASemaine), false);
    QString temps;
    // Minutes become seconds, 90 giving 5400, widened to 64 bits before the multiplication.
    TCustomTime::TempsEnChaine(int64_t(minutes) * 60, QStringLiteral(" "), false, true, temps);
    // The texts are compared, not the numbers, so two durations that print alike leave the flag
    // false. Both formats must therefore stay the same.
    AArrondie = temps != duree;
    return temps;
}

QString TTextesPlaceCours::TexteMatiereCours(uint32_t ACours) const
{
    return TStrCours(FBase, FParametres).StrMatiereDuCours(ACours, TypeGenreAffichage::GA_Liste);
}

QString TTextesPlaceCours::TexteProfesseursCours(uint32_t ACours, uint32_t ASemaine) const
{
    return TStrCours(FBase, FParametres).StrProfesseursDuCours(ACours, SemaineSeule(ASemaine), TypeGenreAffichage::GA_Liste);
}

QString TTextesPlaceCours::TexteClassesCours(uint32_t ACours, uint32_t ASemaine) const
{
    return TStrCours(FBase, FParametres)
        .StrClassesDuCoursSurDomaine(ACours, SemaineSeule(ASemaine), TypeGenreAffichage::GA_Liste);
}

QString TTextesPlaceCours::TexteSallesCours(uint32_t ACours, uint32_t ASemaine) const
{
    // Needed for the call only; its value is not passed on.
    bool protection = false;
    return TStrCours(FBase, FParametres)
        .StrSallesDuCoursSurDomaine(ACours, SemaineSeule(ASemaine), protection, false, TypeGenreAffichage::GA_Liste);
}

QString TTextesPlaceCours::TexteMemoCours(uint32_t ACours, bool AUneLigne) const
{
    TypeCours c;
    if (!LireCours(ACours, c))
        return {};
    if (AUneLigne)
        return TMemoCours::TexteLigne1(FBase, c.NumeroMemo);
    // The whole form never cuts, so the flag is dropped. A caller asking for one line is not told
    // whether more lines follow.
    bool tronque = false;
    return TMemoCours::Texte(FBase, c.NumeroMemo, TypeGenreStrMemo::GM_Complet, 0, QString(), tronque);
}

} // namespace orv
