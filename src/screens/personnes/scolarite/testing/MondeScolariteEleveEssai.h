/*
 * Stands in for the base, the student service and the user's answers. A test first adds resources
 * and relations, sets the refusal and answer fields, runs the screen, then checks the maps and
 * Journal. Relations holds only numbers and dates; LireRelation completes them from Ressources at
 * each read, so a later change to a resource shows at once. Changes are journaled before their
 * refusal is decided, so a refused call leaves a trace as well.
 */
#pragma once
// For tests: a world of the schooling screens over memberships and schooling values kept in
// maps, which records every service call, alert and dialog asked, and applies the accepted
// changes to its maps. A part's text with its promotion is "<P> T", without it "T".

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/TypesListe.h"
#include "domain/enums/Enumerations.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/testing/LectureEssai.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace orv::test {

// The base template supplies the host's side; the overrides of its calls below keep its behaviour
// and add a line to Journal, so that host and service calls can be checked in one sequence.
struct MondeScolariteEleveEssai : THoteEcranEssai<IMondeScolariteEleve>
{
    // Mere is the resource's own number when it has no parent, which is what TypeAppartenanceEleve
    // expects of a promotion.
    struct TRessourceEssai
    {
        TypeGenreRessource Genre{};
        uint32_t Mere = 0;
        QString Nom;
    };

    bool Droit = true;
    // The default year runs from 45000 to 45300 and today, 45100, falls inside it, so the date
    // proposed for an unset one is valid. A test of the bounds can use 44999 or 45301.
    TDateTime Premiere = TDateTime(45000);
    TDateTime Derniere = TDateTime(45300);
    TDateTime Jour = TDateTime(45100);
    std::map<uint32_t, TRessourceEssai> Ressources;
    // Keeps its entry when a relation is deleted; RelationsDEleve therefore checks Relations as
    // well.
    std::map<uint32_t, uint32_t> EleveDeRelation;
    std::map<uint32_t, TypeAppartenanceEleve> Relations;
    std::map<uint32_t, TypeScolariteEleve> Scolarites;
    std::vector<uint32_t> Selection;
    std::vector<TypeEntreeModaliteAdmission> Modalites{{7, QStringLiteral("Concours")}, {8, QStringLiteral("Dossier")}};
    // What was asked, in order ("ModifierDateEntree:<rel>", "Alerter:<texte>" …).
    std::vector<QString> Journal;
    // Refusals: the relations whose dates the service refuses, a deletion that raises, the
    // schooling values refused with their reason.
    std::set<uint32_t> RelationsRefusees;
    // The deletion is still journaled when this is set, but no relation is removed.
    bool SuppressionEnEchec = false;
    QString RaisonRefusScolarite;
    // The service's reason of a refused date, deletion or array change.
    QString RaisonRefus = QStringLiteral("Refusé par le service.");
    // Refuses an array change as a whole: no student is modified.
    bool TableauxEnEchec = false;
    bool SaisieEnCours = false;
    uint32_t ChoixPickList = 0;
    // The answers of the in-place and window date inputs (nothing: cancelled).
    bool SaisieValidee = true;
    // Written to the caller's date even when SaisieValidee is false, so a screen that ignores the
    // returned value shows up in a test.
    TDateTime DateSaisie;

    void AjouterRessource(uint32_t ANumero, TypeGenreRessource AGenre, const QString& ANom, uint32_t AMere = 0)
    {
        // Without a parent the resource becomes its own: adding 10 alone stores Mere = 10, while
        // adding 20 with parent 10 stores 10 for 20.
        Ressources[ANumero] = {AGenre, AMere == 0 ? ANumero : AMere, ANom};
    }
    // The assignment lists' promotions: P1 (10) with its group TDA (20), Q1 (11) with its option
    // OPTB (21).
    void AjouterPromotionsAffectations()
    {
        AjouterRessource(10, TypeGenreRessource::Classe, QStringLiteral("P1"));
        AjouterRessource(11, TypeGenreRessource::Classe, QStringLiteral("Q1"));
        AjouterRessource(20, TypeGenreRessource::TD, QStringLiteral("TDA"), 10);
        AjouterRessource(21, TypeGenreRessource::Option, QStringLiteral("OPTB"), 11);
    }
    void AjouterRelation(uint32_t ARelation, uint32_t AEleve, uint32_t ARessource, double AEntree = 0,
                         double ASortie = 0)
    {
        // Adding a number again replaces the earlier relation. The resource is not checked here;
        // until it is added, LireRelation answers false.
        EleveDeRelation[ARelation] = AEleve;
        TypeAppartenanceEleve a;
        a.NumeroRelation = ARelation;
        a.NumeroRessource = ARessource;
        a.DateEntree = TDateTime(AEntree);
        a.DateSortie = TDateTime(ASortie);
        Relations[ARelation] = a;
    }
    int Compter(const QString& ADebut) const
    {
        // Matches by prefix, so a short one counts more: "ModifierDateEntree:1" also counts
        // relation 10, and "SaisirDate" also counts the "SaisirDateCellule:" lines.
        return int(std::count_if(Journal.begin(), Journal.end(), [&](const QString& s) { return s.startsWith(ADebut); }));
    }

    std::vector<uint32_t> RelationsDEleve(uint32_t AEleve) override
    {
        std::vector<uint32_t> r;
        // The map's order gives increasing relation numbers, whatever the order in which the test
        // added them.
        for (const auto& [relation, eleve] : EleveDeRelation)
            if (eleve == AEleve && Relations.count(relation))
                r.push_back(relation);
        return r;
    }
    bool LireRelation(uint32_t ARelation, TypeAppartenanceEleve& A) override
    {
        const auto it = Relations.find(ARelation);
        // Both lookups come before anything is written, so A is untouched on failure and the
        // operator[] below finds an existing resource.
        if (it == Relations.end() || !Ressources.count(it->second.NumeroRessource))
            return false;
        A = it->second;
        const TRessourceEssai& r = Ressources[A.NumeroRessource];
        A.Genre = r.Genre;
        A.NumeroRessourceMere = r.Mere;
        A.Nom = r.Nom;
        // The first two characters: "TDA" gives "TD", while "P1" stays whole.
        A.Code = r.Nom.left(2);
        A.LibelleLong = r.Nom;
        A.TexteSousPromotion = r.Nom;
        // Option 21 "OPTB" under promotion 11 gives "<Q1> OPTB"; a promotion keeps its name alone.
        // The parent must have been added, or the brackets stay empty. Should operator[] insert an
        // entry here, r stays valid, as std::map does not move its elements.
        A.TexteAvecPromotion = r.Genre == TypeGenreRessource::Classe
                                   ? r.Nom
                                   : QLatin1Char('<') + Ressources[r.Mere].Nom + QStringLiteral("> ") + r.Nom;
        return true;
    }
    TDateTime PremiereDate() override { return Premiere; }
    TDateTime DerniereDate() override { return Derniere; }
    TypeChampTriAppartenance TriPromotions() override { return TypeChampTriAppartenance::Nom; }
    TypeChampTriAppartenance TriParties() override { return TypeChampTriAppartenance::Nom; }

    // Answers true once, then false: the open input is closed by the call itself.
    bool TerminerSaisieDynamique() override { return std::exchange(SaisieEnCours, false); }
    TDateTime Aujourdhui() override { return Jour; }
    TStatut ModifierDate(uint32_t ARelation, TDateTime ADate, bool AEntree)
    {
        // Journaled with the relation number but without the date, which a test reads back from
        // Relations.
        Journal.push_back(QStringLiteral("%1:%2").arg(AEntree ? QStringLiteral("ModifierDateEntree")
                                                              : QStringLiteral("ModifierDateSortie"))
                              .arg(ARelation));
        // A deleted or unknown relation is refused too; without that test the operator[] below
        // would create it.
        if (RelationsRefusees.count(ARelation) || !Relations.count(ARelation))
            return TStatut::Echec(RaisonRefus);
        (AEntree ? Relations[ARelation].DateEntree : Relations[ARelation].DateSortie) = ADate;
        return TStatut::Succes();
    }
    TStatut ModifierDateEntree(uint32_t ARelation, TDateTime ADate) override { return ModifierDate(ARelation, ADate, true); }
    TStatut ModifierDateSortie(uint32_t ARelation, TDateTime ADate) override { return ModifierDate(ARelation, ADate, false); }
    // Goes on past a refusal, as the service does; the last refusal.
    TStatut ModifierDates(const std::vector<uint32_t>& ARelations, TDateTime ADate, bool AEntree)
    {
        // Stays a success when nothing is refused, an empty list included. With relations 1, 2 and
        // 3 and 2 refused, 1 and 3 are changed and the refusal of 2 is returned. The journal gets
        // one line a relation, none for the batch.
        TStatut refus;
        for (const uint32_t r : ARelations)
            if (TStatut s = ModifierDate(r, ADate, AEntree); !s)
                refus = std::move(s);
        return refus;
    }
    TStatut ModifierDatesEntree(const std::vector<uint32_t>& A, TDateTime D) override { return ModifierDates(A, D, true); }
    TStatut ModifierDatesSortie(const std::vector<uint32_t>& A, TDateTime D) override { return ModifierDates(A, D, false); }
    // A relation the fake does not hold is left as it was too.
    std::vector<uint32_t> DatesInchangees(const std::vector<uint32_t>& ARelations, TDateTime ADate, bool AEntree) override
    {
        // Judges by the stored value, not by the refusals: if 2 was refused while holding 45050
        // and ADate is 45100, it is listed; had it held 45100 already, it would not be.
        std::vector<uint32_t> inchangees;
        for (const uint32_t r : ARelations)
            if (const auto i = Relations.find(r);
                i == Relations.end() || (AEntree ? i->second.DateEntree : i->second.DateSortie) != ADate)
                inchangees.push_back(r);
        return inchangees;
    }
    TStatut SupprimerRelations(const std::vector<uint32_t>& ARelations) override
    {
        Journal.push_back(QStringLiteral("SupprimerRelations:%1").arg(ARelations.size()));
        if (SuppressionEnEchec)
            return TStatut::Echec(RaisonRefus);
        // Erasing an unknown number does nothing, so deleting a relation twice still succeeds.
        for (const uint32_t r : ARelations)
            Relations.erase(r);
        return TStatut::Succes();
    }
    // The upper bound is ignored, so a test can return a day past the year and see the column
    // refuse it.
    bool SaisirDateCellule(TOzMStringList*, int32_t, int32_t, TDateTime, TypeToucheDeValidation& ATouche,
                           TDateTime& ADate) override
    {
        // Must come before ADate is overwritten: the journal shows the day the screen proposed,
        // for example 45100 for an unset date with the default Jour.
        Journal.push_back(QStringLiteral("SaisirDateCellule:%1").arg(ADate.Valeur()));
        // Set even for a cancelled input, so a key other than tvRetour afterwards was put there by
        // the screen.
        ATouche = TypeToucheDeValidation::tvRetour;
        ADate = DateSaisie;
        return SaisieValidee;
    }
    bool SaisirDate(const QString&, const QString&, TDateTime& ADate) override
    {
        Journal.push_back(QStringLiteral("SaisirDate"));
        ADate = DateSaisie;
        return SaisieValidee;
    }
    // The host's calls in the journal among the services', as the tests read it.
    bool Confirmer(const QString& AQuestion) override
    {
        // The question's text is not journaled, unlike the text of Message.
        Journal.push_back(QStringLiteral("Confirmer"));
        return THoteEcranEssai::Confirmer(AQuestion);
    }
    void Bip() override
    {
        THoteEcranEssai::Bip();
        Journal.push_back(QStringLiteral("Bip"));
    }
    void Message(const QString& ATexte, const QString& ATitre) override
    {
        THoteEcranEssai::Message(ATexte, ATitre);
        // The journal's word is "Alerter:", not the method's name, and the title is left out.
        Journal.push_back(QStringLiteral("Alerter:") + ATexte);
    }

    bool DroitModification() override { return Droit; }
    std::vector<uint32_t> ElevesSelectionnes() override { return Selection; }
    QString NomEleve(uint32_t AEleve) override { return QStringLiteral("ELEVE %1").arg(AEleve); }
    bool LireScolarite(uint32_t AEleve, TypeScolariteEleve& A) override
    {
        return test::LireDans(Scolarites, AEleve, A);
    }
    QString TexteDuGenre(uint32_t AEleve, TypeGenreRessource AGenre)
    {
        // Takes the student's memberships whatever their dates, by increasing relation number.
        // Their resources must have been added beforehand, since operator[] would insert an empty
        // one.
        QStringList noms;
        for (const uint32_t r : RelationsDEleve(AEleve))
            if (Ressources[Relations[r].NumeroRessource].Genre == AGenre)
                noms << Ressources[Relations[r].NumeroRessource].Nom;
        return noms.join(QLatin1Char('\n'));
    }
    QString TextePromotions(uint32_t AEleve) override { return TexteDuGenre(AEleve, TypeGenreRessource::Classe); }
    QString TexteTDs(uint32_t AEleve) override { return TexteDuGenre(AEleve, TypeGenreRessource::TD); }
    QString TexteOptions(uint32_t AEleve) override { return TexteDuGenre(AEleve, TypeGenreRessource::Option); }
    std::vector<TypeEntreeModaliteAdmission> ModalitesAdmission() override { return Modalites; }
    uint32_t EditerModalitesAdmission() override
    {
        Journal.push_back(QStringLiteral("EditerModalitesAdmission"));
        return ChoixPickList;
    }
    TStatut ModifierRedoublantTableau(const std::vector<uint32_t>& AEleves, bool ARedoublant) override
    {
        // Records the number of students and the value, not who they are: two students set to true
        // give "ModifierRedoublantTableau:2:1".
        Journal.push_back(QStringLiteral("ModifierRedoublantTableau:%1:%2").arg(AEleves.size()).arg(ARedoublant));
        if (TableauxEnEchec)
            return TStatut::Echec(RaisonRefus);
        // A student without schooling values yet gets an entry, with defaults for the other
        // fields.
        for (const uint32_t e : AEleves)
            Scolarites[e].Redoublant = ARedoublant;
        return TStatut::Succes();
    }
    TStatut ModifierModaliteAdmissionTableau(const std::vector<uint32_t>& AEleves, uint32_t AModalite) override
    {
        Journal.push_back(QStringLiteral("ModifierModaliteAdmissionTableau:%1:%2").arg(AEleves.size()).arg(AModalite));
        if (TableauxEnEchec)
            return TStatut::Echec(RaisonRefus);
        for (const uint32_t e : AEleves)
            Scolarites[e].NumeroModaliteAdmission = AModalite;
        return TStatut::Succes();
    }
    // Shared by the three single-student changes, which differ only in the field written. V is
    // deduced from both the member pointer and the value, so the two types must match exactly.
    template <class V>
    TStatut ModifierScolarite(const char* AOperation, uint32_t AEleve, V TypeScolariteEleve::*AChamp, const V& AValeur)
    {
        Journal.push_back(QString::fromLatin1(AOperation));
        // Tests null, not empty: a non-null empty string refuses the change without a reason, the
        // case where the screen has to supply its own text.
        if (!RaisonRefusScolarite.isNull())
            return TStatut::Echec(RaisonRefusScolarite);
        Scolarites[AEleve].*AChamp = AValeur;
        return TStatut::Succes();
    }
    TStatut ModifierCursus(uint32_t AEleve, const QString& ACursus) override
    {
        return ModifierScolarite("ModifierCursus", AEleve, &TypeScolariteEleve::Cursus, ACursus);
    }
    TStatut ModifierRedoublant(uint32_t AEleve, bool ARedoublant) override
    {
        return ModifierScolarite("ModifierRedoublant", AEleve, &TypeScolariteEleve::Redoublant, ARedoublant);
    }
    TStatut ModifierModaliteAdmission(uint32_t AEleve, uint32_t AModalite) override
    {
        return ModifierScolarite("ModifierModaliteAdmission", AEleve, &TypeScolariteEleve::NumeroModaliteAdmission,
                                 AModalite);
    }
    void EditerScolarite() override { Journal.push_back(QStringLiteral("EditerScolarite")); }
    void EditerPromotions(uint32_t) override { Journal.push_back(QStringLiteral("EditerPromotions")); }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        THoteEcranEssai::RafraichirAffichageCourant(AAvecListePrimaire);
        // Journaled under its own word and without AAvecListePrimaire, which only the base
        // receives; a refresh of the list alone has its separate line below.
        Journal.push_back(QStringLiteral("ActualiserAffichageCourant"));
    }
    void ActualiserListePrimaire() override { Journal.push_back(QStringLiteral("ActualiserListePrimaire")); }
};

} // namespace orv::test
