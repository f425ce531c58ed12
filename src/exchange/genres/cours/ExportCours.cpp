/*
 * Turns the courses of a base into export tuples, one for each successful call of
 * ProchainTupleExport. DeclarerChamps creates the fields; InitialiserExport, which needs them,
 * settles the options, the reference weeks and the list of courses; the calls that follow walk
 * that list. The fields and counters keep their state between calls, so a tuple that continues a
 * course changes just what differs from the previous one. FDomaineTraitementExport holds the weeks
 * of the current tuple and must be set before the fields that depend on it are filled.
 */
#include "exchange/genres/cours/ExportCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampExportBoolean.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/cours/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampExportMatiereOV.h"
#include "exchange/ov/champs/ChampExportRessourcesCoursOV.h"
#include "exchange/ov/champs/ChampExportSiteOV.h"
#include "exchange/ov/champs/ChampsExportCursusOV.h"
#include "exchange/ov/champs/ChampsExportElevesOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportCours, TExportOV)

namespace {

using P = TypeParametreAffichage;
using CR = TypeCategorieRessource;

QString Texte(const TResourceString& ATexte) { return LoadResString(ATexte); }

// Clears the single bit of the week: weeks 1 to 4 without week 1 give 2 to 4. A week that is not
// in the set changes nothing.
TypeDomaine SansSemaine(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return TypeDomaine(ADomaine.Masquee() & ~TypeDomaine::BitsIntervalle(ASemaine, ASemaine));
}

// The interval starts and ends on the same week, so the result holds that week alone. Together
// with SansSemaine it takes lessons one by one out of a course's weeks.
TypeDomaine SemaineSeule(uint32_t ASemaine) { return TypeDomaine(TypeDomaine::BitsIntervalle(ASemaine, ASemaine)); }

// An hour label written with "0" for its blanks (" 8h00" gives "08h00").
QString SansBlanc(QString ATexte) { return ATexte.replace(QLatin1Char(' '), QLatin1Char('0')); }

} // namespace

TExportCours::TExportCours() = default;

TExportCours::~TExportCours() = default;

// Creates the fields and keeps a typed pointer to each. Those that depend on a setting stay null
// when it is off, so code that uses them has to test the pointer first.
void TExportCours::DeclarerChamps()
{
    // The base class declares its own fields first, then these are added after them.
    TExportOV::DeclarerChamps();
    const auto chaine = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportString>(QString::fromLatin1(ANom), Texte(ACol), false));
    };
    const auto duree = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportDureeOV>(QString::fromLatin1(ANom), Texte(ACol)));
    };
    const auto date = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportDate>(QString::fromLatin1(ANom), Texte(ACol), false));
    };
    const auto entier = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportInteger>(QString::fromLatin1(ANom), Texte(ACol), false));
    };
    const auto matiere = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportMatiereOV>(QString::fromLatin1(ANom), Texte(ACol), false));
    };
    const auto ressources = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportRessourcesCoursOV>(QString::fromLatin1(ANom), Texte(ACol), false));
    };
    const auto eleves = [this](const char* ANom, const TResourceString& ACol) {
        return AjouterChampType(Creer<TChampExportElevesCoursOV>(QString::fromLatin1(ANom), Texte(ACol), false));
    };

    // Fields are declared before a base is handed in; the conditional ones read the open base's
    // settings through the base handed in when there is one.
    const TParametresConfiguration* configuration = XiBase() ? XiBase()->ParametresConfiguration() : nullptr;
    // Without a base both pointers are null and the conditional fields are not created, even if a
    // base handed in later has the settings on.
    const TParametresSite* sites = XiBase() ? XiBase()->ParametresSite() : nullptr;

    FNumero = chaine("NUMERO", GenresCours_RS_ColNumero);
    FDuree = duree("DUREE", GenresCours_RS_ColDuree);
    FCumul = duree("CUMUL", GenresCours_RS_ColCumul);
    FDateDebut = date("DTDEBUT", GenresCours_RS_ColDtdebut);
    FDateFin = date("DTFIN", GenresCours_RS_ColDtfin);
    FDomaine = chaine("CAL_DOMAINE", GenresCours_RS_ColCalDomaine);
    FPeriode = chaine("CAL_PERIODE", GenresCours_RS_ColCalPeriode);
    FNbSeances = entier("NBSEANCES", GenresCours_RS_ColNbseances);
    FJour = chaine("JOUR", GenresCours_RS_ColJour);
    FHeureDebut = chaine("HRDEBUT", GenresCours_RS_ColHrdebut);
    FHeureFin = chaine("HRFIN", GenresCours_RS_ColHrfin);
    FTypologie = chaine("TYPOLOGIE", GenresCours_RS_ColTypologie);
    FMatiereCode = matiere("MAT_CODE", GenresCours_RS_ColMatCode);
    FMatiereNom = matiere("MAT_NOM", GenresCours_RS_ColMatNom);
    FMatiereId = matiere("MAT_ID", GenresCours_RS_ColMatId);
    FProfCode = ressources("PROF_CODE", GenresCours_RS_ColProfCode);
    FProfNom = ressources("PROF_NOM", GenresCours_RS_ColProfNom);
    FProfPrenom = ressources("PROF_PRENOM", GenresCours_RS_ColProfPrenom);
    FProfCAS = ressources("PROF_CAS", GenresCours_RS_ColProfCas);
    FProfId = ressources("PROF_ID", GenresCours_RS_ColProfId);
    FProfPerso = ressources("PROF_PERSO", GenresCours_RS_ColProfPerso);
    // The two student fields are created together, which is why RemplirTout tests FEleveId alone
    // before it fills both.
    if (configuration != nullptr && configuration->FGestionParEleves) {
        FEleveId = eleves("ELEV_ID", GenresCours_RS_ColElevId);
        FElevePerso = eleves("ELEV_PERSO", GenresCours_RS_ColElevPerso);
    }
    FDiplomeCode = ressources("DIP_CODE", GenresCours_RS_ColDipCode);
    FDiplomeNom = ressources("DIP_NOM", GenresCours_RS_ColDipNom);
    FDiplomeId = ressources("DIP_ID", GenresCours_RS_ColDipId);
    FDiplomePerso = ressources("DIP_PERSO", GenresCours_RS_ColDipPerso);
    FSalleCode = ressources("SAL_CODE", GenresCours_RS_ColSalCode);
    FSalleNom = ressources("SAL_NOM", GenresCours_RS_ColSalNom);
    FSalleId = ressources("SAL_ID", GenresCours_RS_ColSalId);
    FPonderation = chaine("POND", GenresCours_RS_ColPond);
    FProprietaire = chaine("PROPRIO", GenresCours_RS_ColProprio);
    FMemo = chaine("MEMO", GenresCours_RS_ColMemo);
    FEffectifSaisi = entier("EFFSAISI", GenresCours_RS_ColEffsaisi);
    FEffectifCalcule = entier("EFFCALC", GenresCours_RS_ColEffcalc);
    FCapValleyDiplome = ressources("CV_DIP_CODE", GenresCours_RS_ColCvDipCode);
    FCapValleyDiplome->SetCapValley(true);
    FCapValleyTDOption = ressources("CV_TDOPT_CODE", GenresCours_RS_ColCvTdoptCode);
    FDateModif = date("DATE_MODIF", GenresCours_RS_ColDateModif);
    FAvecAppel = AjouterChampType(
        Creer<TChampExportBoolean>(QStringLiteral("AVECAPPEL"), Texte(GenresCours_RS_ColAvecappel), false));
    FCursus = AjouterChampType(
        Creer<TChampExportCursusCoursOV>(QStringLiteral("CURSUS"), Texte(GenresCours_RS_ColCursus), false));
    if (configuration != nullptr && configuration->FActivationCFA)
        FPonderationT2 = chaine("PONDT2", GenresCours_RS_ColPondt2);
    // The site column exists only for a base whose sites are active.
    if (sites != nullptr && sites->SitesActifs())
        FSite = AjouterChampType(Creer<TChampExportSiteOV>(QStringLiteral("SITE"), Texte(GenresCours_RS_ColSite), false));
    // Created without condition: InitialiserExport and ProchainTupleExport use FFamille without
    // testing it.
    FFamille = AjouterChampType(
        Creer<TChampExportFamillesOV>(QStringLiteral("Famille"), Texte(GenresCours_RS_ColFamille), TypeGenreFamilles::GF_Cours));
}

// An imposed or placed course occupies the weeks of its placement; in other states the weeks it
// could take stand for it. The comparison of states binds before the "?", so both states lead to
// DomaineCours.
TypeDomaine TExportCours::SemainesOccupees(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose ? ACours.DomaineCours
                                                                                        : ACours.DomainePotentiel;
}

// Stricter than the state alone: Place must also lie inside the weekly grid. A course marked as
// placed with a Place beyond it still uses DomaineCours, but gets no day or hours.
bool TExportCours::EstPlace(const TypeCours& ACours) const
{
    const TParametresTemps& temps = *Base().ParametresTemps();
    return (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose) &&
           ACours.Place < temps.PlacesParSemaine();
}

// A placed course is dated on its own day, whatever ADernierJourOuvre says. The flag matters for
// the others, which have no day: they take the first or the last working day of the week.
TDateTime TExportCours::DateDuJour(const TypeCours& ACours, uint32_t ASemaine, bool ADernierJourOuvre) const
{
    const TParametresTemps& temps = *Base().ParametresTemps();
    TypeJourOV jour = ADernierJourOuvre ? temps.JoursOuvres().RecupererLeDernierJourOuvre()
                                        : temps.JoursOuvres().RecupererLePremierJourOuvre();
    if (EstPlace(ACours))
        jour = Base().RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(ACours.Place);
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), temps.PremiereDate());
}

// Weeks the export keeps for a course: those it occupies, cut to the reference weeks. FDomaineRef
// and FOptions must be set before the call, as InitialiserExport does.
TypeDomaine TExportCours::SemainesExportees(const TypeCours& ACours) const
{
    TypeDomaine semaines = SemainesOccupees(ACours) & FDomaineRef & DomainePlein;
    // The date limits do not apply to an automatic export, nor to a course without a day to
    // compare. Leaving on an empty set also protects the calls for its first and last week below.
    if (SurExportAutomatique() || !EstPlace(ACours) || semaines.EstVide())
        return semaines;
    // The period of the options, when one is set, bounds the dates of a placed course.
    if (FOptions->JourDebut().Valeur() > 0 &&
        FOptions->JourDebut().Valeur() > DateDuJour(ACours, semaines.PremiereSemaine(), false).Valeur())
        semaines = SansSemaine(semaines, semaines.PremiereSemaine());
    // The set is tested again because the start limit may just have removed its sole week. One
    // week at most goes at each end: a Tuesday course in weeks 5 to 8, with a start on the
    // Wednesday of week 5, keeps weeks 6 to 8.
    if (!semaines.EstVide() && FOptions->JourFin().Valeur() > 0 &&
        FOptions->JourFin().Valeur() < DateDuJour(ACours, semaines.DerniereSemaine(), false).Valeur())
        semaines = SansSemaine(semaines, semaines.DerniereSemaine());
    return semaines;
}

// Must run before the first ProchainTupleExport. It resets the counters and rebuilds the list, so
// the same exporter can serve several exports.
void TExportCours::InitialiserExport(TCibleExport& ACible)
{
    // The cast gives null for a target with no options or with options of another type. The member
    // defaults then take over, opened to the full set of weeks, so later code can use FOptions
    // without testing it.
    FOptions = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    if (FOptions == nullptr) {
        FOptionsParDefaut.SetDomaine(DomainePlein);
        FOptions = &FOptionsParDefaut;
    }
    // Zero means that no course has been opened yet; the first call raises it to 1, so the course
    // is found at FCptData - 1. The three other counters start at 1 because the opening tuple is
    // already their first line.
    FCptData = 0;
    FCptFamLigne = 1;
    FCptSsLigne = 1;
    FCptSeances = 1;
    FListeCours.clear();
    FFamille->SetXiBase(&Base());

    TXiCours* table = Base().XiCours();
    if (SurExportAutomatique()) {
        FDomaineRef = DomainePlein;
        // Sorting by number gives a stable order, whatever order the table returns.
        std::vector<uint32_t> numeros = table->NumerosArticles();
        std::sort(numeros.begin(), numeros.end());
        for (const uint32_t n : numeros) {
            TypeCours c;
            // Parent courses give no tuple of their own, and a course without a week in the
            // reference set is left out, so it takes no rank in the numbering.
            if (table->TryGet(n, c) && c.ParenteCours != TypeParenteCours::CoursPere &&
                !(SemainesOccupees(c) & FDomaineRef).EstVide())
                FListeCours.push_back(n);
        }
    } else {
        // FDomaineRef is set before the loop because SemainesExportees reads it. The extracted
        // courses keep the order in which they were given.
        FDomaineRef = FOptions->Domaine();
        for (const uint32_t n : FCoursExtraits) {
            TypeCours c;
            if (table->TryGet(n, c) && c.ParenteCours != TypeParenteCours::CoursPere && !SemainesExportees(c).EstVide())
                FListeCours.push_back(n);
        }
    }
    // The progress is optional. Its maximum is the number of courses, not of tuples, which may be
    // higher when courses are split.
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeCours.size()));
        FProgression->SetValeur(0);
    }
}

// Accepts null, so a conditional field that was not created counts as not selected.
bool TExportCours::EstSelectionne(TCorrespondanceExport& ACorrespondance, const TChampExport* AChamp) const
{
    return AChamp != nullptr && !ACorrespondance.ChampSourceOf(AChamp).isEmpty();
}

// Gives the number of lines needed to spread the resources of the current course. It reads the
// lists filled by the last RemplirRessources, so it must be called before another course is
// loaded.
int32_t TExportCours::NombreSousLignes(TCorrespondanceExport& ACorrespondance) const
{
    // Within a group the first selected field speaks for the others, as they describe the same
    // resources in different forms.
    const auto premier = [&](std::initializer_list<TChampExportListe*> AChamps) {
        for (TChampExportListe* c : AChamps)
            if (EstSelectionne(ACorrespondance, c))
                return c->NombreDeValeurs();
        return 0;
    };
    // The longest group decides: two teachers, one class and three rooms give 3 lines.
    int32_t n = std::max({premier({FProfNom, FProfId, FProfCode, FProfPrenom, FProfPerso}),
                          premier({FDiplomeNom, FDiplomeId, FDiplomeCode, FDiplomePerso}),
                          premier({FSalleNom, FSalleId, FSalleCode}), premier({FCapValleyDiplome}),
                          premier({FCapValleyTDOption})});
    // A course with no resource, or an export with none of these columns, still needs its one
    // line.
    return std::max(n, 1);
}

// Moves the resource fields to the same rank without reading the base again. The index may pass
// the end of a shorter list: with two teachers and three rooms, index 2 is given to the teachers
// as well.
void TExportCours::ReprendreRessources(int32_t AIndex)
{
    for (TChampExportListe* c : {static_cast<TChampExportListe*>(FProfCode), static_cast<TChampExportListe*>(FProfNom),
                                 static_cast<TChampExportListe*>(FProfPrenom), static_cast<TChampExportListe*>(FProfCAS),
                                 static_cast<TChampExportListe*>(FProfId), static_cast<TChampExportListe*>(FProfPerso),
                                 static_cast<TChampExportListe*>(FDiplomeCode),
                                 static_cast<TChampExportListe*>(FDiplomeNom), static_cast<TChampExportListe*>(FDiplomeId),
                                 static_cast<TChampExportListe*>(FDiplomePerso),
                                 static_cast<TChampExportListe*>(FSalleCode), static_cast<TChampExportListe*>(FSalleNom),
                                 static_cast<TChampExportListe*>(FSalleId),
                                 static_cast<TChampExportListe*>(FCapValleyDiplome),
                                 static_cast<TChampExportListe*>(FCapValleyTDOption)})
        c->SetCurrentIndex(AIndex);
}

// Loads the resource lists for the weeks of FDomaineTraitementExport, so a lesson line shows the
// resources of its own week. The options decide how much detail goes into some of the names.
void TExportCours::RemplirRessources(uint32_t ACours)
{
    const TBaseXiOV& b = Base();
    const TypeDomaine& d = FDomaineTraitementExport;
    FProfCode->SetValeurs(b, ACours, d, CR::CR_Enseignants, {P::PAI_Code});
    FProfNom->SetValeurs(b, ACours, d, CR::CR_Enseignants, {P::PAI_Nom});
    FProfPrenom->SetValeurs(b, ACours, d, CR::CR_Enseignants, {P::PAI_Prenom, P::PAI_PrenomComplet});
    FProfCAS->SetCASs(b, ACours, d);
    FProfId->SetUIDs(b, ACours, d, CR::CR_Enseignants);
    // The surname is the base of the personalised name; title and first name are added on request,
    // each by its own option.
    TypeParametresAffichage perso{P::PAI_Nom};
    if (FOptions->ProfPersoAvecCivilite())
        perso.Inclure(P::PAI_Civilite);
    if (FOptions->ProfPersoAvecPrenom()) {
        perso.Inclure(P::PAI_Prenom);
        perso.Inclure(P::PAI_PrenomComplet);
    }
    FProfPerso->SetValeurs(b, ACours, d, CR::CR_Enseignants, perso);

    const bool complet = FOptions->AvecNomCompletTDOptions();
    // The set is taken by value, so the additions do not reach the caller's set, and one helper
    // serves the code, the name and the combined field.
    const auto avecComplet = [complet](TypeParametresAffichage AParametres) {
        if (complet) {
            AParametres.Inclure(P::PAI_Partition);
            AParametres.Inclure(P::PAI_Diplome);
        }
        return AParametres;
    };
    FDiplomeCode->SetValeurs(b, ACours, d, CR::CR_Diplomes, avecComplet({P::PAI_Code, P::PAI_CodeTDOpt, P::PAI_CodeDiplome}));
    FDiplomeNom->SetValeurs(b, ACours, d, CR::CR_Diplomes, avecComplet({P::PAI_Nom, P::PAI_NomTDOpt, P::PAI_NomDiplome}));
    FDiplomeId->SetUIDs(b, ACours, d, CR::CR_Diplomes);
    FDiplomePerso->SetValeurs(b, ACours, d, CR::CR_Diplomes,
                              avecComplet({P::PAI_Code, P::PAI_Nom, P::PAI_CodeTDOpt, P::PAI_NomTDOpt, P::PAI_CodeDiplome,
                                           P::PAI_NomDiplome}));
    FCapValleyDiplome->SetValeurs(b, ACours, d, CR::CR_Diplomes, {P::PAI_Code, P::PAI_CodeTDOpt, P::PAI_CodeDiplome});
    FCapValleyTDOption->SetValeurs(b, ACours, d, CR::CR_Diplomes, {P::PAI_CodeTDOpt});

    TypeParametresAffichage salleCode{P::PAI_Code}, salleNom{P::PAI_Nom};
    // The group option changes the code and the name alike, so the two columns keep describing the
    // rooms in the same way.
    if (FOptions->AvecNomGroupeSalle()) {
        salleCode.Inclure(P::PAI_GroupeSalle);
        salleNom.Inclure(P::PAI_GroupeSalle);
    }
    FSalleCode->SetValeurs(b, ACours, d, CR::CR_Salles, salleCode);
    FSalleNom->SetValeurs(b, ACours, d, CR::CR_Salles, salleNom);
    FSalleId->SetUIDs(b, ACours, d, CR::CR_Salles);
    // Back to the first resource, in step with FCptSsLigne, which is 1 whenever the lists are
    // reloaded.
    ReprendreRessources(0);
}

// Finds the calendar period whose weeks equal those of the course exactly; an overlap is not
// enough. It compares the weeks the course occupies in full, not those left by the export options
// or a single lesson.
QString TExportCours::PeriodeCalendrier(const TypeCours& ACours) const
{
    const TypeDomaine semaines = SemainesOccupees(ACours) & DomainePlein;
    TXiCalendrier* calendriers = Base().XiCalendrier();
    std::vector<uint32_t> numeros = calendriers->NumerosArticles();
    // Two calendars may hold the same weeks. Sorting makes the lowest number win, then the first
    // matching period inside it.
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        TypeCalendrier c;
        if (!calendriers->TryGet(n, c))
            continue;
        for (size_t p = 0; p < c.Calendrier.size(); ++p)
            if ((c.Calendrier[p] & DomainePlein) == semaines)
                return QLatin1Char('<') + c.Libelle + QLatin1Char('>') + c.LibPeriodes[p];
    }
    return QString();
}

void TExportCours::RemplirNumero()
{
    QString numero = QString::number(FCptData);
    if (FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne)
        numero += QStringLiteral(".%1").arg(FCptFamLigne, 3, 10, QLatin1Char('0'));
    if (FOptions->AvecDetailParSeance())
        numero += QStringLiteral(".%1").arg(FCptSeances, 2, 10, QLatin1Char('0'));
    if (FOptions->DeployerLesRessources())
        numero += QStringLiteral(".%1").arg(FCptSsLigne);
    FNumero->SetVal(numero);
}

// Fills the fields for a tuple that opens a course or moves to another lesson. Fields are filled
// whether selected or not, and absent values are written as empty, because the field objects still
// hold those of the previous course.
void TExportCours::RemplirTout(uint32_t ACours, const TypeCours& c)
{
    TBaseXiOV& b = Base();
    const TParametresTemps& temps = *b.ParametresTemps();
    const uint32_t parHeure = temps.PlacesParHeure();
    const TypeDomaine& d = FDomaineTraitementExport;

    RemplirNumero();
    // Durations are counted in places of the grid and handed over with the number of places per
    // hour.
    FDuree->SetEnNombreDePlaces(int32_t(c.Duree), parHeure);
    // The total uses the course's own count of weeks, not the weeks exported: 3 places over 10
    // weeks make 30 places, even on the line of a single lesson.
    FCumul->SetEnNombreDePlaces(int32_t(c.Duree * c.NombreSemaines), parHeure);
    FNbSeances->SetVal(int32_t(c.NombreSemaines));

    TypeTypologieCours typologie;
    // Zero means no typology, so the table is not searched; a number that cannot be read gives an
    // empty text too.
    FTypologie->SetVal(c.NumeroTypologie != 0 && b.XiTypologieCours()->TryGet(c.NumeroTypologie, typologie)
                           ? typologie.Nom
                           : QString());
    FMatiereCode->SetValeur(b, c.NumeroMatiere, TypeInfoRessourceExterne::tireCode);
    FMatiereNom->SetValeur(b, c.NumeroMatiere, TypeInfoRessourceExterne::tireNom);
    FMatiereId->SetValeur(b, c.NumeroMatiere, TypeInfoRessourceExterne::tireId);
    FPonderation->SetVal(LibellePonderation(b, c.NumeroPonderation, TypeFormatPonderationStr::FPDefaut, false));
    if (FPonderationT2 != nullptr)
        FPonderationT2->SetVal(LibellePonderation(b, c.NumeroPonderationT2, TypeFormatPonderationStr::FPDefaut, false));
    TypeCopieUtilisateur proprietaire;
    FProprietaire->SetVal(c.Proprietaire != 0 && b.XiCopieUtilisateur()->TryGet(c.Proprietaire, proprietaire)
                              ? proprietaire.Nom
                              : QString());
    TypeMemoCours memo;
    QString texteMemo;
    if (c.NumeroMemo != 0 && b.XiMemoCOurs()->TryGet(c.NumeroMemo, memo)) {
        texteMemo = memo.Texte;
        // Line breaks become "§" so that a memo stays on one line. The pair "\r\n" is replaced
        // first; the other way round, its "\r" would be left in the text.
        texteMemo.replace(QStringLiteral("\r\n"), QStringLiteral("§")).replace(QLatin1Char('\n'), QStringLiteral("§"));
    }
    FMemo->SetVal(texteMemo);
    FEffectifSaisi->SetVal(int32_t(c.EffectifCours));
    // Counted over the weeks of this tuple, so it can change from one lesson to the next, unlike
    // the entered number above.
    FEffectifCalcule->SetVal(int32_t(TCours::EffectifCalculeCours(b, ACours, d)));
    FDateModif->SetVal(c.DateModif);
    FAvecAppel->SetVal(c.AppelOblig);
    FCursus->SetValeurs(b, ACours, {P::PAI_Nom});
    FFamille->SetValeur(*FOptions, ACours, 0);

    // An empty set has no first or last week to ask for, so both dates are emptied instead.
    if (d.EstVide()) {
        FDateDebut->SetVal(TDateTime());
        FDateFin->SetVal(TDateTime());
    } else {
        // An unplaced course runs from the first working day of its first week to the last working
        // day of its last. For a placed one both dates fall on its own day of the week.
        FDateDebut->SetVal(DateDuJour(c, d.PremiereSemaine(), false));
        FDateFin->SetVal(DateDuJour(c, d.DerniereSemaine(), true));
    }
    // The second test protects the modulo below from a division by zero.
    if (EstPlace(c) && temps.PlacesParJour() > 0) {
        const TParametresLibelleHeure& libelles = *b.LibelleHeure();
        // Place counts through the whole week; the remainder is the place within the day. With 10
        // places a day, place 23 is place 3 of its day.
        const uint32_t place = c.Place % temps.PlacesParJour();
        FJour->SetVal(TJourOV::JourToStr(b.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place), true, false, true));
        FHeureDebut->SetVal(SansBlanc(libelles.GetLibelleHeure(TypePositionPlage::H_Debut, place)));
        // The last place is included, hence the "- 1", and a duration of 0 counts as 1 so the end
        // does not come before the start. The result is capped at the day's last place: place 8
        // with duration 4 and 10 places a day gives 9, not 11.
        FHeureFin->SetVal(SansBlanc(libelles.GetLibelleHeure(
            TypePositionPlage::H_Fin, std::min(place + std::max<uint32_t>(c.Duree, 1) - 1, temps.PlacesParJour() - 1))));
    } else {
        FJour->SetVal(QString());
        FHeureDebut->SetVal(QString());
        FHeureFin->SetVal(QString());
    }
    RemplirRessources(ACours);
    // The weeks of the tuple, while the period on the next line is looked up from those of the
    // whole course.
    FDomaine->SetVal(TMethodesDomaine::ToStrDomaine(d, FSemainesCalendaires, temps.PremiereDate()));
    FPeriode->SetVal(PeriodeCalendrier(c));
    if (FEleveId != nullptr) {
        FEleveId->SetValeurs(b, ACours, d, true);
        FElevePerso->SetValeurs(b, ACours, d, false);
    }
    if (FSite != nullptr)
        FSite->SetValeur(b, ACours, d);
}

// Moves to the next tuple and fills the fields, or returns false at the end of the list. It first
// tries to continue the current course by resource line or lesson, then by family, and opens the
// next course when none of these has anything left.
bool TExportCours::ProchainTupleExport(TCibleExport&, TCorrespondanceExport& ACorrespondance)
{
    bool ligneFamille = false, sousLigne = false, seance = false;
    const bool famillesParLigne =
        FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne && EstSelectionne(ACorrespondance, FFamille);
    // Before the first course there is nothing to continue.
    if (FCptData > 0) {
        if (FOptions->DeployerLesRessources()) {
            if (++FCptSsLigne > NombreSousLignes(ACorrespondance))
                FCptSsLigne = 1;
            else
                sousLigne = true;
        } else if (FOptions->AvecDetailParSeance()) {
            // The opening tuple has already taken the first week out of FDomaineExportCours. For
            // weeks 1 to 4, the next calls take 2, 3 and 4; the fifth count exceeds 4 and ends the
            // lessons.
            if (++FCptSeances > FNbSemainesDuCours) {
                FCptSeances = 1;
            } else {
                const uint32_t s = FDomaineExportCours.PremiereSemaine();
                FDomaineTraitementExport = SemaineSeule(s);
                FDomaineExportCours = SansSemaine(FDomaineExportCours, s);
                seance = true;
            }
        }
        // The family moves on when neither the resource lines nor the lessons gave a tuple, so
        // these turn faster than the families.
        if (!sousLigne && !seance && famillesParLigne) {
            if (++FCptFamLigne > FFamille->GetNombreLignes())
                FCptFamLigne = 1;
            else
                ligneFamille = true;
        }
    }

    TypeCours c;
    if (FCptData == 0 || (!sousLigne && !seance)) {
        if (!ligneFamille) {
            ++FCptData;
            // The bound is tested before the list is read, as the counter has just gone up and may
            // be past the last course.
            if (FCptData <= int32_t(FListeCours.size()) &&
                Base().XiCours()->TryGet(FListeCours[size_t(FCptData - 1)], c)) {
                FDomaineExportCours = SemainesExportees(c);
                if (FOptions->AvecDetailParSeance()) {
                    // Counted before the first week is taken out, so it covers every lesson of the
                    // course. FDomaineExportCours then holds what remains for the following calls.
                    FNbSemainesDuCours = int32_t(FDomaineExportCours.NombreSemaines());
                    FDomaineTraitementExport = TypeDomaine();
                    if (!FDomaineExportCours.EstVide()) {
                        const uint32_t s = FDomaineExportCours.PremiereSemaine();
                        FDomaineTraitementExport = SemaineSeule(s);
                        FDomaineExportCours = SansSemaine(FDomaineExportCours, s);
                    }
                } else {
                    // Without detail by lesson, one tuple stands for all the exported weeks.
                    FDomaineTraitementExport = FDomaineExportCours;
                }
            }
        }
    }
    if (FCptData > int32_t(FListeCours.size()))
        return false;
    const uint32_t numero = FListeCours[size_t(FCptData - 1)];
    // A family line keeps the course's values from the previous call. When resources are spread,
    // their lists return to the first rank, because the resource lines start again for the new
    // family.
    if (ligneFamille && !seance) {
        if (FOptions->DeployerLesRessources())
            RemplirRessources(numero);
        RemplirNumero();
    } else if (sousLigne) {
        // A resource line just moves the ranks; the counter starts at 1 and the index at 0.
        ReprendreRessources(FCptSsLigne - 1);
        RemplirNumero();
    } else {
        // When a lesson continues the course, c has not been read during this call, so it is read
        // here before the fields are filled.
        if (!Base().XiCours()->TryGet(numero, c))
            return false;
        RemplirTout(numero, c);
    }
    // Done after the filling, since RemplirTout sets FFamille again for the course; the rank is
    // then the one of the current family line.
    if (famillesParLigne)
        FFamille->SetCurrentFamille(FCptFamLigne - 1);
    return true;
}

// Translates a column of the course list into the fields to propose for export. A name may lead to
// several fields, as for the day and hours, and a column without a counterpart gives an empty
// list.
QStringList TExportCours::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    using C = TypeColonneCours;
    if (ANomColonne.isEmpty())
        return {};
    switch (TBaseColonneCoursHelper::ChercherTypeColonne(ANomColonne)) {
    case C::ColCoursDuree: return {QStringLiteral("DUREE")};
    case C::ColCoursDureeAnnuelle: return {QStringLiteral("CUMUL")};
    case C::ColCoursPeriode: return {QStringLiteral("CAL_PERIODE"), QStringLiteral("CAL_DOMAINE")};
    case C::ColCoursJourHeure: return {QStringLiteral("JOUR"), QStringLiteral("HRDEBUT"), QStringLiteral("HRFIN")};
    case C::ColCoursNbSeance: return {QStringLiteral("NBSEANCES")};
    case C::ColCoursTypologie: return {QStringLiteral("TYPOLOGIE")};
    case C::ColCoursFamille: return {QStringLiteral("Famille")};
    case C::ColCoursMatiere: return {QStringLiteral("MAT_NOM")};
    case C::ColCoursProf: return {QStringLiteral("PROF_PERSO")};
    case C::ColCoursClasse: return {QStringLiteral("DIP_NOM")};
    case C::ColCoursSalle: return {QStringLiteral("SAL_NOM")};
    // SITE, like PONDT2 below, is named even when DeclarerChamps did not create the field for this
    // base.
    case C::ColCoursSite: return {QStringLiteral("SITE")};
    case C::ColCoursEff: return {QStringLiteral("EFFSAISI")};
    case C::ColCoursEffCalcule: return {QStringLiteral("EFFCALC")};
    case C::ColCoursPond: return {QStringLiteral("POND")};
    case C::ColCoursPondT2: return {QStringLiteral("PONDT2")};
    case C::ColCoursProprietaire: return {QStringLiteral("PROPRIO")};
    case C::ColCoursMemo: return {QStringLiteral("MEMO")};
    case C::ColCoursDateModif: return {QStringLiteral("DATE_MODIF")};
    case C::ColCoursCursus: return {QStringLiteral("CURSUS")};
    default: return {};
    }
}

} // namespace orv
