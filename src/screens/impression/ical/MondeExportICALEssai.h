/*
 * Answers the dialogs from public fields that a test sets beforehand, and notes what they ask for
 * in other public fields that the test reads afterwards. One object plays both the world and its
 * folder dialogs, so a single instance holds the whole trace. Some answers feed back: a folder
 * kept, a calendar chosen or a record accepted is what the next reading returns. No window is
 * shown and no file is written here.
 */
#pragma once
// For tests: a recording world of the iCalendar export dialogs. It keeps one settings tree per
// key, answers a folder question and a writer as told, and notes every generation, folder
// opened, calendar chosen, record written and test run.

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/DialoguesCible.h"
#include "screens/impression/ical/MondeExportICAL.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orv::test {

// The captions of the course information tree, as the program's language module gives them
// (for the pictures of the dialogs: TTraductionsEssai::Charger).
inline QHash<QString, QString> LibellesContenusCours()
{
    // The keys are all different, so the order of the pairs has no effect; several keys share the
    // caption "Nom". The accented literals reach QString as UTF-8, so the file must stay in that
    // encoding.
    return {{"SupConstMatière2", "Matière"},
            {"SupConstCode", "Code"},
            {"SupConstLibelle", "Libellé"},
            {"SupConstLibellé_long3", "Libellé long"},
            {"SupConstEnseignants1", "Enseignants"},
            {"SupConstCivilité2", "Civilité"},
            {"SupConstNomProf", "Nom"},
            {"SupImpChoixRenduNomProfesseur", "Nom"},
            {"SupConstNom", "Nom"},
            {"SupConstPrénom2", "Prénom"},
            {"SupImpChoixRenduEnMajuscule", "En majuscules"},
            {"SupImpChoixRenduPrenomComplet", "Prénom complet"},
            {"SupImpChoixRenduInitialePrenom", "Initiale du prénom"},
            {"SupConstRegroupements1", "Regroupements"},
            {"SupConstDiplomes2", "Diplômes"},
            {"SupConstTd2", "TD"},
            {"SupConstOptions1", "Options"},
            {"SupConstSalles1", "Salles"},
            {"SupConstType1", "Type de cours"},
            {"SupConstPondération2", "Pondération"},
            {"SupConstMemo1", "Mémo"}};
}

// Both interfaces are on the same object so that Dialogues() can return the world itself. The
// world owns its settings trees, so it must outlive a dialog opened on one of them.
class TMondeExportICALEssai : public TMondeExportICAL, public IDialoguesCible
{
public:
    bool ParEleves = false;
    bool Sites = false;
    QString Repertoire = QStringLiteral("/partage/ical");
    // The folder the question answers; nullopt: the user cancels.
    std::optional<QString> DossierChoisi = QStringLiteral("/partage/ical/choisi");
    // What GenererIcal answers; the request is noted in Generations even when this is false.
    bool EcritureReussie = true;
    // Copies of the requests, in call order. The Rendu pointer in a copy still points at the
    // dialog's own rendering, so it may be followed only while that dialog lives.
    std::vector<TDemandeExportIcal> Generations;
    QStringList DossiersOuverts;
    // The number of SauverReglages calls; the trees themselves are not touched by them.
    int Sauvegardes = 0;

    QStringList Calendriers{QStringLiteral("Annuel"), QStringLiteral("Semestre 1")};
    int32_t CalendrierCourant = 0;
    // Each rank passed to ChoisirCalendrier, repeats included; it is not checked against the
    // labels above.
    std::vector<int32_t> CalendriersChoisis;
    int ParametragesCalendriers = 0;

    // The current record of each kind. A test may fill it beforehand; a kind without an entry
    // reads as a default record.
    std::map<TypeGenreRessourceGrilleImp, TParametresExportAutoICAL> Parametres;
    // The reason a refusing service gives; empty: it accepts.
    QString RefusService;
    // Accepted records only, in order: a kind saved twice has two entries here but only its last
    // record in Parametres.
    std::vector<std::pair<TypeGenreRessourceGrilleImp, TParametresExportAutoICAL>> Enregistrements;
    std::vector<TypeGenreRessourceGrilleImp> Tests;
    // Empty at first, unlike DossierChoisi: the automatic export's folder question counts as
    // cancelled until a test gives a folder.
    std::optional<QString> RepertoireAutoChoisi;

    TProprietes& Arbre(const QString& ACle)
    {
        // Taken by reference so that the assignment below fills the map's own entry: a new key
        // gets an empty owner from operator[], then its tree. Later calls with that key return the
        // same tree, with what was written to it.
        Possede<TProprietes>& arbre = FArbres[ACle];
        if (!arbre)
            arbre = FairePossede<TProprietes>();
        return *arbre;
    }

    bool GestionParEleves() const override { return ParEleves; }
    bool AvecSitesActifs() const override { return Sites; }
    // Never null here, though the interface allows it: asking for an unknown key creates its tree.
    TProprietes* ReglagesDeCle(const QString& ACle) override { return &Arbre(ACle); }
    void SauverReglages() override { ++Sauvegardes; }
    QString RepertoireICAL() const override { return Repertoire; }
    void SetRepertoireICAL(const QString& ARepertoire) override { Repertoire = ARepertoire; }
    IDialoguesCible& Dialogues() override { return *this; }
    bool GenererIcal(const TDemandeExportIcal& ADemande) override
    {
        Generations.push_back(ADemande);
        return EcritureReussie;
    }
    TParametresExportAutoICAL ParametresExportAuto(TypeGenreRessourceGrilleImp AGenre) const override
    {
        const auto it = Parametres.find(AGenre);
        return it == Parametres.end() ? TParametresExportAutoICAL() : it->second;
    }
    TStatut EnregistrerParametresExportAuto(TypeGenreRessourceGrilleImp AGenre,
                                            const TParametresExportAutoICAL& AParametres) override
    {
        // Tested before anything is noted, so a refused save leaves both Enregistrements and
        // Parametres as they were.
        if (!RefusService.isEmpty())
            return TStatut::Echec(RefusService);
        Enregistrements.emplace_back(AGenre, AParametres);
        Parametres[AGenre] = AParametres;
        return TStatut::Succes();
    }
    TStatut TesterExportAuto(TypeGenreRessourceGrilleImp AGenre) override
    {
        // The run is noted and succeeds whatever RefusService says; that reason applies to saving
        // only.
        Tests.push_back(AGenre);
        return TStatut::Succes();
    }
    bool ChoisirRepertoire(QString& ADossier, const QString&) override
    {
        // On a cancel ADossier keeps the value the caller gave it.
        if (!RepertoireAutoChoisi)
            return false;
        ADossier = *RepertoireAutoChoisi;
        return true;
    }

    TDateTime PremierJour() const override { return TDateTime(46272.0); } // 7 September 2026, a Monday
    int32_t NombreSemaines() const override { return 0; }
    QStringList LibellesCalendriers() const override { return Calendriers; }
    int32_t RangCalendrierCourant() const override { return CalendrierCourant; }
    void ChoisirCalendrier(TSXSkinObjetDomaine&, int32_t ARang) override
    {
        // The domain object is left unchanged, so the choice shows only in the rank and in the
        // list of choices.
        CalendrierCourant = ARang;
        CalendriersChoisis.push_back(ARang);
    }
    QString TexteSemaine(int32_t ASemaine) const override { return QStringLiteral("Semaine %1 (du ... au ...)").arg(ASemaine); }
    bool ParametrerCalendriers() override
    {
        ++ParametragesCalendriers;
        return true;
    }

    // ---- IDialoguesCible
    bool EnregistrerLeFichierSous(QString&, QString&, bool, const QString&, const QString&) override { return false; }
    bool EnregistrerLesFichiersDans(QString& ADossier, const QString&) override
    {
        // A cancel leaves ADossier alone. An accepted folder goes back to the caller only;
        // Repertoire changes when SetRepertoireICAL is called.
        if (!DossierChoisi)
            return false;
        ADossier = *DossierChoisi;
        return true;
    }
    void OuvrirDossier(const QString& ADossier) override { DossiersOuverts << ADossier; }

private:
    // Adding a key to a std::map does not move the other entries, and each tree sits behind its
    // owner, so references given out by Arbre stay valid as long as the world lives.
    std::map<QString, Possede<TProprietes>> FArbres;
};

} // namespace orv::test
