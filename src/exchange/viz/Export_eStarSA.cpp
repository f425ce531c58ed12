/*
 * Exports one row per placed course that concerns the selected classes in the selected weeks.
 * DeclarerChamps creates the columns and clears the selection, so classes and weeks must be set
 * after it. InitialiserExport then fixes the list of courses and the sequence length, and each
 * call of ProchainTupleExport moves a counter on, resets the fields and has Remplir fill them for
 * the next course, until the list runs out.
 */
#include "exchange/viz/Export_eStarSA.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportMatiereOV.h"
#include "exchange/viz/ChampsExport_eStarSA.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"

#include <set>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExport_eStarSA, TExportOV)

namespace {

using G = TypeGenreRessource;

// Courses in any other state have no place to export and are left out of the list.
bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

} // namespace

TExport_eStarSA::TExport_eStarSA() = default;

TExport_eStarSA::~TExport_eStarSA() = default;

QStringList TExport_eStarSA::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    return {};
}

void TExport_eStarSA::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    FDomaineRef = TypeDomaine();
    FLesClasses.clear();
    // The column of each field is its reference name.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom) {
        const QString nom = QString::fromLatin1(ANom);
        AChamp = AjouterChampType(Creer<T>(nom, nom, false));
    };
    champ(FNumero, "NUMERO");
    // Created apart because its constructor takes only the two names, without the third argument
    // the helper passes.
    FDuree = AjouterChampType(Creer<TChampExportDuree_eStarSA>(QStringLiteral("DUREE"), QStringLiteral("DUREE")));
    champ(FJour, "JOUR");
    champ(FHeure, "HEURE");
    champ(FCodeMatiere, "CODEMAT");
    champ(FMatiere, "MATIERE");
    champ(FEnseignant, "ENSEIGNANT");
    champ(FClasse, "CLASSE");
    champ(FSalle, "SALLE");
    champ(FFrequence, "FREQUENCE");
    champ(FDiscipline, "DISCIPLINE");
    champ(FAlternance, "ALTERNANCE");
    champ(FModalite, "MODALITE");
    champ(FPonderation, "PONDERATION");
}

void TExport_eStarSA::ConstruireListeCours()
{
    const TBaseXiOV& b = Base();
    // A selected class brings its parts with it, so a course given only to a part of the class is
    // found too. The set removes parts reached twice.
    std::set<uint32_t> classesEtParties;
    for (const uint32_t classe : FLesClasses) {
        classesEtParties.insert(classe);
        for (const uint32_t partie : b.RequetesRessources()->ListePartiesDeRessourceNumero(classe, false))
            classesEtParties.insert(partie);
    }
    FListeCours.clear();
    const TypeDomaine semaines = FDomaineRef & DomainePlein;
    TXiCours* table = b.XiCours();
    for (const uint32_t numero : table->NumerosArticles()) {
        TypeCours cours;
        // Parent courses are left out, as are unplaced ones and those that do not take place in
        // any selected week.
        if (!table->TryGet(numero, cours) || cours.ParenteCours == TypeParenteCours::CoursPere || !EstPlace(cours) ||
            (cours.DomaineCours & semaines).EstVide())
            continue;
        for (const uint32_t r : b.RequetesCours()->ListeRessourcesDeCoursNumero(
                 numero, semaines, TypeListeGenreRessource{G::Classe, G::TD, G::Option}))
            if (classesEtParties.count(r) != 0) {
                FListeCours.push_back(numero);
                // One match is enough: a course shared by two selected classes still makes a
                // single row.
                break;
            }
    }
}

void TExport_eStarSA::InitialiserExport(TCibleExport& ACible)
{
    const auto* options = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    // Without OV options a sequence lasts 60 minutes, so places are converted at their clock
    // length.
    FDureeSequence = options != nullptr ? options->DureeSequenceEnMn() : 60;
    FCptData = 0;
    FListeCours.clear();
    // With no class or no week selected the list stays empty and the first call for a row ends the
    // export.
    if (!FLesClasses.empty() && !(FDomaineRef & DomainePlein).EstVide())
        ConstruireListeCours();
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeCours.size()));
        FProgression->SetValeur(0);
    }
}

bool TExport_eStarSA::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // The counter is one-based: it is 1 on the first row, which reads index 0, and with 3 courses
    // the fourth call returns false.
    ++FCptData;
    if (FCptData > int32_t(FListeCours.size()))
        return false;
    // The fields are reused from row to row; resetting them keeps a value Remplir does not set
    // from carrying over from the previous course.
    InitialiserChamps();
    Remplir(FListeCours[size_t(FCptData - 1)], FDureeSequence);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

void TExport_eStarSA::Remplir(uint32_t ACours, int32_t ADureeSequence)
{
    const TBaseXiOV& b = Base();
    const TParametresTemps& temps = *b.ParametresTemps();
    TypeCours c;
    if (!b.XiCours()->TryGet(ACours, c))
        return;
    // The number written is the row's rank in the export, not the course's number in the base.
    FNumero->SetVal(QString::number(FCptData));
    FDuree->SetEnNombreDePlaces(int32_t(c.Duree), ADureeSequence, temps.PlacesParHeure());
    // Guards the remainder below against a division by zero; day and hour then stay unset. With 10
    // places per day, place 26 has its hour taken from position 6 of the day.
    if (temps.PlacesParJour() > 0) {
        FJour->SetVal(TJourOV::JourToStr(b.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place), true, false, false));
        // vIZ reads two-digit hours: " 8h00" is written "08h00".
        QString heure = b.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, c.Place % temps.PlacesParJour());
        FHeure->SetVal(heure.replace(QLatin1Char(' '), QLatin1Char('0')));
    }
    FCodeMatiere->SetValeur(b, c.NumeroMatiere, TypeInfoRessourceExterne::tireCode);
    FMatiere->SetValeur(b, c.NumeroMatiere, TypeInfoRessourceExterne::tireNom);
    FEnseignant->SetValeurs(b, ACours, FDomaineRef);
    FClasse->SetValeurs(b, ACours, FDomaineRef);
    FSalle->SetValeurs(b, ACours, FDomaineRef);
    FFrequence->SetVal(QStringLiteral("H"));
    TypePonderation ponderation;
    QString libelle;
    // Number 0 means the course has no weighting; the column then receives an empty text, as it
    // does when the weighting cannot be read.
    if (c.NumeroPonderation != 0 && b.XiPonderation()->TryGet(c.NumeroPonderation, ponderation))
        FormaterPonderation(ponderation, TypeFormatPonderationStr::FPDefaut, libelle);
    FPonderation->SetVal(libelle);
}

} // namespace orv
